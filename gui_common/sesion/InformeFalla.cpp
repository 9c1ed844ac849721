#include "InformeFalla.h"

#include "ErrorQor.h"
#include "Puntero.h"
#include "ServicioDialogos.h"

void InformeFallaLista(ServicioDialogos& dialogos, const std::exception& excepcion) {
  const ErrorQor error = ErrorDeExcepcion(excepcion);
  PunteroPantalla(Puntero::Normal);
  dialogos.Mensaje(QString::fromStdString(error.Descripcion()) + "      ", BotonesMensaje::Aceptar,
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
