/*
 * Solves the frame's banded equations in place and tidies the answer. ResolverBanda eliminates row
 * by row and checks each pivot through ComprobarPivote only after every earlier row has updated
 * it. It stores each row's multipliers where the row's off-diagonal entries were, and the back
 * substitution reads them from there.
 */
#include "SolucionBanda.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ComunAnalisis.h"

namespace {

constexpr double PivoteNulo = 1e-20;
constexpr double Despreciable = 1e-10;

[[noreturn]] void SinRigidez(int grado) {
  static const char* const direcciones[] = {"horizontal", "vertical", "de giro"};
  // Degree g belongs to joint (g + 2) / 3 and direction (g - 1) % 3: g = 5 gives joint 2,
  // vertical.
  DatosNoValidos("La viga es inestable: la junta " + std::to_string((grado + 2) / 3) +
                 " no tiene rigidez " + direcciones[(grado - 1) % 3] +
                 ". Revise los apoyos y los resortes.");
}

// The pivot of row i, made usable: an exactly zero pivot is accepted only for
// a degree of freedom that nothing reaches and nothing loads.
void ComprobarPivote(MatrizBanda& K, int i, int columnas, double carga) {
  double& pivote = K(i, 1);
  if (pivote > 0) return;
  if (pivote < 0 || carga != 0) SinRigidez(i);
  for (int c = 2; c <= columnas; ++c)
    if (K(i, c) != 0) SinRigidez(i);
  // Tiny but not zero, so the later division gives x[i] = 0 / 1e-20 = 0 rather than 0 / 0.
  pivote = PivoteNulo;
}

}  // namespace

void ResolverBanda(MatrizBanda& K, std::vector<double>& x) {
  const int n = K.Orden();
  x.resize(static_cast<size_t>(n) + 1);
  x[0] = 0;
  for (int i = 1; i <= n; ++i) {
    const int columnas = std::min(AnchoBanda, n - i + 1);
    ComprobarPivote(K, i, columnas, x[i]);
    for (int c = 2; c <= columnas; ++c) {
      const int m = i + c - 1;
      const double t = K(i, c) / K(i, 1);
      for (int q = c; q <= columnas; ++q) K(m, q - c + 1) -= t * K(i, q);
      K(i, c) = t;
      x[m] -= t * x[i];
    }
    x[i] /= K(i, 1);
  }
  for (int r = n - 1; r >= 1; --r) {
    const int columnas = std::min(AnchoBanda, n - r + 1);
    for (int c = 2; c <= columnas; ++c) x[r] -= K(r, c) * x[r + c - 1];
  }
}

void LimpiarSolucion(std::vector<double>& x) {
  for (double& v : x)
    if (std::fabs(v) < Despreciable) v = 0;
}
