#pragma once
// The error box of a failed command, and the guard that runs a handler and shows
// whatever escapes it there, so that no failure reaches the event loop.
#include <exception>
#include <functional>

class ServicioDialogos;

// Reports a failed command: the description followed by six blanks, the
// exclamation icon and the title "Error Número: " with the number (see
// ErrorDeExcepcion for exceptions other than ErrorQor). The pointer goes back to
// the arrow first, so no failure leaves the hourglass behind.
void InformeFallaLista(ServicioDialogos& dialogos, const std::exception& error);

// Runs `accion`; an exception it raises is reported in the error box. False when
// it failed.
bool EjecuteProtegido(ServicioDialogos& dialogos, const std::function<void()>& accion);
