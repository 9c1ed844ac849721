#include "Lienzo.h"

#include <cmath>

namespace {

Punto PuntoDelArco(int32_t x, int32_t y, int32_t radio, double grados) {
  const double a = grados * M_PI / 180.0;
  // Screen y grows downward, so counter-clockwise on the screen subtracts the sine.
  return {static_cast<int32_t>(std::nearbyint(x + radio * std::cos(a))),
          static_cast<int32_t>(std::nearbyint(y - radio * std::sin(a)))};
}

}  // namespace

void Lienzo::AngleArc(int32_t x, int32_t y, int32_t radio, double inicio, double barrido) {
  TraceArco(posicion_, {x, y}, radio, inicio, barrido);
  posicion_ = PuntoDelArco(x, y, radio, inicio + barrido);
}
