#pragma once
// Draws the session's beam into a picture box with the session's view state and
// shows it; a drawing that fails is shown in an exclamation message box. Outside
// the editor's sketch a beam that could not be stored or analysed is not drawn, and
// its refusal is shown so.
class CuadroDibujo;
struct Sesion;

void DibujeVigaSesion(Sesion& sesion, CuadroDibujo& cuadro);

// The picture box of a window with no beam to show: cleared, with the background
// grid when the user's grid switch is on.
void DibujeSinViga(const Sesion& sesion, CuadroDibujo& cuadro);
