#pragma once
// Draws the session's beam into a picture box with the session's view state and
// shows it; a drawing that fails is shown in an exclamation message box. Every
// picture but the editor's sketch draws only a beam that could be stored and
// analysed: a refused beam leaves the background grid, and its refusal is said in
// the windows' words (TextoEnPantalla).
#include "ContextoDibujo.h"

class CuadroDibujo;
struct Sesion;

// The editor's sketch shows the beam being mended, refused or not.
enum class DibujoDeViga { Comprobado, Boceto };

// `informe` takes the failure's text and title in place of the message box.
void DibujeVigaSesion(Sesion& sesion, CuadroDibujo& cuadro, DibujoDeViga dibujo = DibujoDeViga::Comprobado,
                      const InformeError& informe = {});

// The picture box of a window with no beam to show: cleared, with the background
// grid when the user's grid switch is on.
void DibujeSinViga(const Sesion& sesion, CuadroDibujo& cuadro);
