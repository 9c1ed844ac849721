#include "InformeFalla.h"

#include <utility>

#include "ErrorQor.h"
#include "Palabras.h"
#include "Puntero.h"
#include "ServicioDialogos.h"
#include "Sesion.h"

void InformeFallaLista(ServicioDialogos& dialogos, const std::exception& excepcion) {
  const ErrorQor error = ErrorDeExcepcion(excepcion);
  PunteroPantalla(Puntero::Normal);
  dialogos.Mensaje(TextoEnPantalla(error) + "      ", BotonesMensaje::Aceptar,
                   IconoMensaje::Exclamacion, "Error Número: " + QString::number(error.Numero()));
}

bool EjecuteProtegido(ServicioDialogos& dialogos, const std::function<void()>& accion) {
  try {
    accion();
    return true;
  } catch (const std::exception& e) {
    InformeFallaLista(dialogos, e);
    return false;
  }
}

namespace {

bool Primera(Sesion& sesion) { return !std::exchange(sesion.FallaAvisada, true); }

}  // namespace

void NuevaAccion(Sesion& sesion) { sesion.FallaAvisada = false; }

void InformeUnaVez(Sesion& sesion, const std::exception& error) {
  if (Primera(sesion)) return InformeFallaLista(*sesion.Dialogos, error);
  PunteroPantalla(Puntero::Normal);
}

InformeError DibujoUnaVez(Sesion& sesion) {
  return [&sesion, caja = CajaDeDibujo(sesion)](const std::string& mensaje, const std::string& titulo) {
    if (Primera(sesion)) caja(mensaje, titulo);
  };
}

InformeError CajaDeDibujo(Sesion& sesion) {
  return [&sesion](const std::string& mensaje, const std::string& titulo) {
    sesion.Dialogos->Mensaje(QString::fromStdString(mensaje), BotonesMensaje::Aceptar, IconoMensaje::Exclamacion,
                             QString::fromStdString(titulo));
  };
}
