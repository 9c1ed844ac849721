#pragma once
// The section picker's own pictures, painted: one 24 x 18 picture per arrangement
// (transparent background) and the return arrow of its button.
#include <QIcon>
#include <QPixmap>

// Arrangement 1 to 7: one double-T, two side by side, one channel, two back to back,
// two facing as a box, a square tube, a rectangular tube.
QPixmap ImagenArreglo(int arreglo);
QIcon IconoRetorno();
