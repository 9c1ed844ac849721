#include "DibujoSesion.h"

#include "CuadroDibujo.h"
#include "DibujeViga.h"
#include "LienzoImagen.h"
#include "Primitivas.h"
#include "ServicioDialogos.h"
#include "Sesion.h"

void DibujeVigaSesion(Sesion& sesion, CuadroDibujo& cuadro) {
  ContextoDibujo ctx{sesion.Viga, sesion.Datos, sesion.Resultados, sesion.Vista, sesion.Resumen,
                     [&sesion](const std::string& mensaje, const std::string& titulo) {
                       sesion.Dialogos->Mensaje(QString::fromStdString(mensaje),
                                                BotonesMensaje::Aceptar,
                                                IconoMensaje::Exclamacion,
                                                QString::fromStdString(titulo));
                     }};
  // The editor's sketch shows a beam being mended; the other windows draw only a beam
  // that could be stored and analysed.
  ctx.comprobarViga = sesion.Vista.VistaEditor == 0;
  DibujeViga(cuadro.Lienzo(), ctx);
  cuadro.Mostrar();
}

void DibujeSinViga(const Sesion& sesion, CuadroDibujo& cuadro) {
  LienzoImagen& lienzo = cuadro.Lienzo();
  lienzo.Cls();
  DibujeCuadriculaFondo(lienzo, sesion.Vista, 40);
  cuadro.Mostrar();
}
