#pragma once
// Span picking on the editor's sketch: which spans a window drawn over the sketch
// touches, from the view state's outputs of the last drawing.
#include <vector>

struct EstadoVista;

// The window, in sketch pixels, as the sketch's rubber band holds it (single precision).
struct VentanaSeleccion {
  float left = 0, top = 0, width = 0, height = 0;
};

// Spans 1 to `nt` (in order) that the window touches, all comparisons strict: the
// whole span inside, its line crossing the window's left or right edge between top
// and bottom, or either joint inside. A span without horizontal extent (both joints
// on one vertical, or at one point) has no slope: only the joint tests apply to it.
std::vector<int> TramosEnVentana(const EstadoVista& vista, int nt, const VentanaSeleccion& ventana);
