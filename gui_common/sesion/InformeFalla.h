#pragma once
// The error box of a failed command, and the guard that runs a handler and shows
// whatever escapes it there, so that no failure reaches the event loop.
#include <exception>
#include <functional>

#include "ContextoDibujo.h"

class ServicioDialogos;
struct Sesion;

// Reports a failed command: the description (a refused stored value named as the
// windows show it, TextoEnPantalla) followed by six blanks, the
// exclamation icon and the title "Error Número: " with the number (see
// ErrorDeExcepcion for exceptions other than ErrorQor). The pointer goes back to
// the arrow first, so no failure leaves the hourglass behind.
void InformeFallaLista(ServicioDialogos& dialogos, const std::exception& error);

// Runs `accion`; an exception it raises is reported in the error box. False when
// it failed.
bool EjecuteProtegido(ServicioDialogos& dialogos, const std::function<void()>& accion);

// A failed drawing's exclamation box, with the text and title the painter gives.
InformeError CajaDeDibujo(Sesion& sesion);

// The windows' failure boxes of a beam and its drawings, each failure once for each
// action of the user's (AccionesUsuario, held by the session): a window begins an
// action where the user acts.
// InformeFallaLista, unless the present action has said this failure.
void InformeUnaVez(Sesion& sesion, const std::exception& error);
// A drawing's report of its failure (CajaDeDibujo), under the same rule.
InformeError DibujoUnaVez(Sesion& sesion);
