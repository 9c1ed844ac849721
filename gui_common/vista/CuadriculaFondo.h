#pragma once
// The background-grid switch of the project window's tool ID_Cuadricula.
class ListaDivuz;
struct Sesion;

// The grid of every on-screen beam drawing follows the tool's pressed state; unless
// the window is loading, the picture is redrawn (the beam, or the grid alone when
// the project has no beams) and takes the focus.
void CuadriculaFondo(Sesion& sesion, bool presionada, ListaDivuz& ventana);
