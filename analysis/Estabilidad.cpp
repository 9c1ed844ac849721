#include "Estabilidad.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ComunAnalisis.h"

namespace {

using Vector3 = std::array<double, 3>;
using Matriz3 = std::array<Vector3, 3>;

// A motion below this share of the largest restraint counts as free.
constexpr double ToleranciaRango = 1e-10;
// Loads whose work on a free motion is below this share of their size are balanced.
constexpr double ToleranciaTrabajo = 1e-9;

// Eigenvalues and eigenvectors (columns of `v`) of a symmetric 3x3 matrix, by Jacobi rotations.
void Autovalores(Matriz3 a, Vector3& lambda, Matriz3& v) {
  v = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  for (int barrido = 0; barrido < 50; ++barrido) {
    const double fuera = std::fabs(a[0][1]) + std::fabs(a[0][2]) + std::fabs(a[1][2]);
    if (fuera == 0) break;
    for (int p = 0; p < 2; ++p)
      for (int q = p + 1; q < 3; ++q) {
        if (a[p][q] == 0) continue;
        const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
        const double t = std::copysign(1.0, theta) / (std::fabs(theta) + std::hypot(theta, 1.0));
        const double c = 1 / std::hypot(t, 1.0), s = t * c;
        for (int k = 0; k < 3; ++k) {  // a = a * J
          const double akp = a[k][p], akq = a[k][q];
          a[k][p] = c * akp - s * akq;
          a[k][q] = s * akp + c * akq;
        }
        for (int k = 0; k < 3; ++k) {  // a = J^T * a
          const double apk = a[p][k], aqk = a[q][k];
          a[p][k] = c * apk - s * aqk;
          a[q][k] = s * apk + c * aqk;
        }
        for (int k = 0; k < 3; ++k) {
          const double vkp = v[k][p], vkq = v[k][q];
          v[k][p] = c * vkp - s * vkq;
          v[k][q] = s * vkp + c * vkq;
        }
      }
  }
  lambda = {a[0][0], a[1][1], a[2][2]};
}

// The motions are described by (slide X, slide Y, turn times Lc) about the
// joints' centre, Lc the largest distance of a joint from it, so that the
// restraint of each direction of a joint is a row of size about 1.
struct Geometria {
  const std::vector<double>& X;
  const std::vector<double>& Y;
  double x0 = 0, y0 = 0, Lc = 1;

  Vector3 Fila(int j, int dir) const {
    // A turn theta (from +Y towards +X) moves a joint by (theta*dy, -theta*dx).
    if (dir == 0) return {1, 0, (Y[j] - y0) / Lc};
    if (dir == 1) return {0, 1, -(X[j] - x0) / Lc};
    return {0, 0, 1};
  }
};

void Agregar(Matriz3& G, const Vector3& f) {
  for (int p = 0; p < 3; ++p)
    for (int q = 0; q < 3; ++q) G[p][q] += f[p] * f[q];
}

// Eigenvectors of the motions the rows of G leave free.
std::vector<Vector3> MovimientosLibres(const Matriz3& G) {
  Vector3 lambda;
  Matriz3 v;
  Autovalores(G, lambda, v);
  const double escala = std::max(1.0, *std::max_element(lambda.begin(), lambda.end()));
  std::vector<Vector3> libres;
  for (int k = 0; k < 3; ++k)
    if (lambda[k] <= ToleranciaRango * escala) libres.push_back({v[0][k], v[1][k], v[2][k]});
  return libres;
}

[[noreturn]] void Inestable(const Vector3& libre, bool sinSujecion) {
  if (sinSujecion)
    DatosNoValidos("La viga no tiene apoyos ni resortes: no se puede analizar con cargas.");
  static const char* const movimientos[] = {"desplazamiento horizontal", "desplazamiento vertical",
                                            "giro"};
  // Any turn in the motion makes it a turn about some point.
  const int mayor = std::fabs(libre[2]) > 1e-6                   ? 2
                    : std::fabs(libre[0]) >= std::fabs(libre[1]) ? 0
                                                                 : 1;
  DatosNoValidos(std::string("La viga es inestable: sus apoyos y resortes no impiden su ") +
                 movimientos[mayor] + " como cuerpo rígido bajo las cargas aplicadas.");
}

}  // namespace

std::vector<int> GradosParaEstabilizar(const std::vector<double>& X, const std::vector<double>& Y,
                                       const std::vector<std::array<bool, 3>>& sujeto,
                                       const std::vector<double>& cargas) {
  const int juntas = static_cast<int>(sujeto.size()) - 1;
  Geometria geo{X, Y};
  for (int j = 1; j <= juntas; ++j) {
    geo.x0 += X[j] / juntas;
    geo.y0 += Y[j] / juntas;
  }
  double radio = 0;
  for (int j = 1; j <= juntas; ++j)
    radio = std::max({radio, std::fabs(X[j] - geo.x0), std::fabs(Y[j] - geo.y0)});
  if (radio > 0) geo.Lc = radio;

  Matriz3 G{};
  bool sinSujecion = true;
  for (int j = 1; j <= juntas; ++j)
    for (int dir = 0; dir < 3; ++dir)
      if (sujeto[j][dir]) {
        Agregar(G, geo.Fila(j, dir));
        sinSujecion = false;
      }
  for (const Vector3& libre : MovimientosLibres(G)) {
    double trabajo = 0, tamano = 0;
    for (int j = 1; j <= juntas; ++j)
      for (int dir = 0; dir < 3; ++dir) {
        const Vector3 f = geo.Fila(j, dir);
        // Turning moves the rotation degree of freedom by theta = turn / Lc.
        const double u =
            (f[0] * libre[0] + f[1] * libre[1] + f[2] * libre[2]) / (dir == 2 ? geo.Lc : 1.0);
        trabajo += cargas[3 * j - 2 + dir] * u;
        tamano += std::fabs(cargas[3 * j - 2 + dir] * u);
      }
    if (std::fabs(trabajo) > ToleranciaTrabajo * tamano) Inestable(libre, sinSujecion);
  }

  // Hold the unloaded free motions at the first joint, one direction at a time.
  std::vector<int> grados;
  for (int dir = 0; dir < 3 && !MovimientosLibres(G).empty(); ++dir) {
    const size_t antes = MovimientosLibres(G).size();
    Matriz3 prueba = G;
    Agregar(prueba, geo.Fila(1, dir));
    if (MovimientosLibres(prueba).size() < antes) {
      G = prueba;
      grados.push_back(1 + dir);
    }
  }
  return grados;
}
