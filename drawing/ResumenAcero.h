#pragma once
// The per-span steel summary of the last concrete beam designed: top and bottom
// steel areas, cm2 rounded to two decimals, at each span's left end, governing
// interior station and right end. Indexed by span 1 to NT; entry 0 stays 0.
#include <vector>

struct ResumenAcero {
  std::vector<double> AsSupIzquierda, AsSupCentro, AsSupDerecha;
  std::vector<double> AsInfIzquierda, AsInfCentro, AsInfDerecha;
};
