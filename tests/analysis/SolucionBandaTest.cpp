#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SolucionBanda.h"
#include "VigaPrueba.h"

namespace {

MatrizBanda Diagonal(const std::vector<double>& diagonal) {
  MatrizBanda K(static_cast<int>(diagonal.size()));
  for (size_t i = 0; i < diagonal.size(); ++i) K(static_cast<int>(i) + 1, 1) = diagonal[i];
  return K;
}

}  // namespace

TEST(ResolverBanda, FullSixDiagonalBandGivesTheKnownSolution) {
  // A diagonally dominant symmetric band matrix, all six diagonals filled, and
  // the load that the chosen solution needs.
  const int n = 20;
  MatrizBanda K(n);
  std::vector<std::vector<double>> denso(n + 1, std::vector<double>(n + 1, 0.0));
  for (int i = 1; i <= n; ++i)
    for (int c = 1; c <= AnchoBanda && i + c - 1 <= n; ++c) {
      const double v = c == 1 ? 40.0 + i : std::sin(i * 7.0 + c) * 3;
      K(i, c) = v;
      denso[i][i + c - 1] = denso[i + c - 1][i] = v;
    }
  std::vector<double> x(n + 1), F(n + 1, 0.0);
  for (int i = 1; i <= n; ++i) x[i] = std::cos(i * 1.3) * 2e-3;
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= n; ++k) F[i] += denso[i][k] * x[k];
  ResolverBanda(K, F);
  for (int i = 1; i <= n; ++i) EXPECT_NEAR(F[i], x[i], 1e-15) << i;
}

TEST(ResolverBanda, DiagonalSystemsAndCleaning) {
  struct Caso {
    double k, P, esperado;
  };
  const Caso casos[] = {
      {2.0, 6.0, 3.0},       {0.0, 0.0, 0.0},  // nothing reaches or loads it
      {1.0, 5e-11, 0.0},                       // below 1e-10: exactly zero
      {1.0, -2e-10, -2e-10},                   // kept
      {1.0, 1e-10, 1e-10},                     // the threshold itself is kept
      {1e20, 1000, 0.0},                       // a support's penalty
  };
  std::vector<double> diagonal, cargas{0};
  for (const Caso& c : casos) {
    diagonal.push_back(c.k);
    cargas.push_back(c.P);
  }
  MatrizBanda K = Diagonal(diagonal);
  ResolverBanda(K, cargas);
  LimpiarSolucion(cargas);
  for (size_t i = 0; i < std::size(casos); ++i)
    EXPECT_EQ(cargas[i + 1], casos[i].esperado) << casos[i].k << " " << casos[i].P;
}

TEST(ResolverBanda, ALoadedOrNegativeZeroStiffnessIsAnError) {
  // Degree of freedom 5 is joint 2 vertically, 6 its rotation.
  for (const auto& [k, P, fragmento] :
       {std::tuple{0.0, 1.0, "junta 2 no tiene rigidez vertical"},
        std::tuple{-3.0, 0.0, "junta 2 no tiene rigidez vertical"}}) {
    MatrizBanda K = Diagonal({1, 1, 1, 1, k, 1});
    std::vector<double> cargas{0, 0, 0, 0, 0, P, 0};
    EsperarError([&] { ResolverBanda(K, cargas); }, ErrDatosNoValidos, fragmento);
  }
  MatrizBanda acoplada = Diagonal({1, 1, 1, 1, 1, 0, 1});
  acoplada(6, 2) = 1;  // nothing on its diagonal but a coupling term
  std::vector<double> ceros(8, 0.0);
  EsperarError([&] { ResolverBanda(acoplada, ceros); }, ErrDatosNoValidos, "rigidez de giro");
}
