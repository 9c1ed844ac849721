/*
 * Builds a ContextoDibujo from the session, optionally checks the beam first, has DibujeViga paint
 * into the box's picture and shows it; DibujeSinViga clears the picture and paints only the
 * background grid.
 */
#include "DibujoSesion.h"

#include "CuadroDibujo.h"
#include "DibujeViga.h"
#include "ErrorQor.h"
#include "InformeFalla.h"
#include "LienzoImagen.h"
#include "OperacionesModelo.h"
#include "Palabras.h"
#include "Primitivas.h"
#include "Sesion.h"

void DibujeVigaSesion(Sesion& sesion, CuadroDibujo& cuadro, DibujoDeViga dibujo, const InformeError& informe) {
  // With no `informe` given, failures go to the session's message box (CajaDeDibujo).
  ContextoDibujo ctx{sesion.Viga,   sesion.Datos,  sesion.Resultados,
                     sesion.Vista,  sesion.Resumen, informe ? informe : CajaDeDibujo(sesion)};
  if (dibujo == DibujoDeViga::Comprobado) {
    ctx.comprobarViga = true;
    try {
      ComprobarModelo(sesion.Viga);
    } catch (const ErrorQor& rechazo) {
      // Said here in the windows' words; the painter then leaves the picture as a
      // refused beam leaves it, without a second word.
      ctx.informe(TextoEnPantalla(rechazo).toStdString() + "    ",
                  "Error Número: " + std::to_string(rechazo.Numero()));
      // From here on the painter's own reports are silenced, so the refusal already shown is not
      // reported a second time while comprobarViga stays set.
      ctx.informe = [](const std::string&, const std::string&) {};
    }
  }
  // Lienzo() is taken here, so the picture matches the box's current size before anything is
  // drawn.
  DibujeViga(cuadro.Lienzo(), ctx);
  cuadro.Mostrar();
}

void DibujeSinViga(const Sesion& sesion, CuadroDibujo& cuadro) {
  LienzoImagen& lienzo = cuadro.Lienzo();
  lienzo.Cls();
  DibujeCuadriculaFondo(lienzo, sesion.Vista, 40);
  cuadro.Mostrar();
}
