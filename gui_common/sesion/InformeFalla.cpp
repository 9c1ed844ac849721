/*
 * Shows failures in the exclamation box. InformeFallaLista turns any exception into an ErrorQor
 * through ErrorDeExcepcion, puts the pointer back and shows TextoEnPantalla's words under "Error
 * Número: n"; EjecuteProtegido wraps a handler in it. InformeUnaVez and DibujoUnaVez pass through
 * the session's AccionesUsuario, so a failure the present action has already said shows nothing.
 */
#include "InformeFalla.h"

#include "ErrorQor.h"
#include "Palabras.h"
#include "Puntero.h"
#include "ServicioDialogos.h"
#include "Sesion.h"

namespace {

QString TituloDeError(const ErrorQor& error) { return "Error Número: " + QString::number(error.Numero()); }

}  // namespace

void InformeFallaLista(ServicioDialogos& dialogos, const std::exception& excepcion) {
  const ErrorQor error = ErrorDeExcepcion(excepcion);
  PunteroPantalla(Puntero::Normal);
  dialogos.Mensaje(TextoEnPantalla(error) + "      ", BotonesMensaje::Aceptar, IconoMensaje::Exclamacion,
                   TituloDeError(error));
}

bool EjecuteProtegido(ServicioDialogos& dialogos, const std::function<void()>& accion) {
  try {
    accion();
    return true;
  } catch (const std::exception& e) {
    // Only std::exception is caught here; anything else thrown by the action goes on to the
    // caller.
    InformeFallaLista(dialogos, e);
    return false;
  }
}

void InformeUnaVez(Sesion& sesion, const std::exception& excepcion) {
  const ErrorQor error = ErrorDeExcepcion(excepcion);
  PunteroPantalla(Puntero::Normal);
  // The failure is known by the box's text without its six trailing blanks and by its title; Diga
  // runs the lambda before it returns, so capturing by reference holds.
  sesion.Acciones.Diga(TextoEnPantalla(error), TituloDeError(error),
                       [&] { InformeFallaLista(*sesion.Dialogos, error); });
}

InformeError DibujoUnaVez(Sesion& sesion) {
  // The inner box is built once, when DibujoUnaVez is called; the returned function holds the
  // session by reference and must not outlive it.
  return [&sesion, caja = CajaDeDibujo(sesion)](const std::string& mensaje, const std::string& titulo) {
    sesion.Acciones.Diga(QString::fromStdString(mensaje), QString::fromStdString(titulo),
                         [&] { caja(mensaje, titulo); });
  };
}

InformeError CajaDeDibujo(Sesion& sesion) {
  return [&sesion](const std::string& mensaje, const std::string& titulo) {
    sesion.Dialogos->Mensaje(QString::fromStdString(mensaje), BotonesMensaje::Aceptar, IconoMensaje::Exclamacion,
                             QString::fromStdString(titulo));
  };
}
