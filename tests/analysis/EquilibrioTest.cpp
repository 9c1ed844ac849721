// Reactions balance the applied loads in both directions and in moment, on
// beams mixing every load kind, self weight, springs, nodal actions and sloped
// spans. The applied loads are summed here from their own resultants and
// centroids, independently of the fixed-end forces.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "Analisis.h"
#include "VigaPrueba.h"

namespace {

struct Fuerza {
  double Fx, Fy, x, y;
};

struct Totales {
  double Fx = 0, Fy = 0, Mo = 0, tamano = 0;  // Mo: about the origin, from +Y towards +X
  void Fuerza(double fx, double fy, double x, double y) {
    Fx += fx;
    Fy += fy;
    Mo += y * fx - x * fy;
    tamano += std::fabs(fx) + std::fabs(fy);
  }
};

// Joint coordinates from the span lengths and the displaced-joint rows.
void Coordenadas(const ModeloViga& v, std::vector<double>& X, std::vector<double>& Y) {
  X.assign(v.NT + 2, 0.0);
  Y.assign(v.NT + 2, 0.0);
  for (int s = 1; s <= v.NT; ++s) X[s + 1] = X[s] + v.LT[s];
  for (int k = 1; k <= v.NumJuntasDesplazadas; ++k) {
    X[v.R3[k]] += v.XX[k];
    Y[v.R3[k]] += v.YY[k];
  }
}

Totales CargasAplicadas(const ModeloViga& v, const DatosProyecto& d) {
  std::vector<double> X, Y;
  Coordenadas(v, X, Y);
  Totales t;
  for (int s = 1; s <= v.NT; ++s) {
    const double dx = X[s + 1] - X[s], dy = Y[s + 1] - Y[s], L = std::hypot(dx, dy);
    const double C = dx / L, S = dy / L;
    // A vertical load of `total` at horizontal distance h from the first joint.
    const auto vertical = [&](double total, double h) {
      t.Fuerza(0, total, X[s] + h, Y[s] + h * S / C);
    };
    const double pp = d.PPV ? v.B1[1] * v.T1[1] * d.PesoConcreto : 0;
    const double w1 = v.W1[s] + pp;
    if (v.Gravedad[s])
      t.Fuerza(-S * w1 * L, C * w1 * L, X[s] + dx / 2, Y[s] + dy / 2);
    else
      vertical(w1 * L, dx / 2);
    for (int k = 1; k <= v.CantW2[s]; ++k) vertical(v.P[s][k], v.Lp[s][k]);
    for (int k = 1; k <= v.CantW3[s]; ++k)
      vertical(v.W3_[s][k] * (v.Lb3_[s][k] - v.La3_[s][k]) / C, (v.La3_[s][k] + v.Lb3_[s][k]) / 2);
    vertical(v.W4[s] * L / 2, dx / 2);
    vertical(v.W5[s] * (L - v.la5[s] / C), dx / 2);
    for (int k = 1; k <= v.CantW6[s]; ++k) {
      const double a = v.La6_[s][k], b = v.Lb6_[s][k];
      vertical(v.W6_[s][k] * (b - a) / C / 2, a + 2 * (b - a) / 3);
    }
    for (int k = 1; k <= v.CantW7[s]; ++k) {
      const double a = v.La7_[s][k], b = v.Lb7_[s][k];
      vertical(v.W7_[s][k] * (b - a) / C / 2, a + (b - a) / 3);
    }
    for (int k = 1; k <= v.CantW8[s]; ++k) {
      const double a = v.La8_[s][k], b = v.Lb8_[s][k];
      const double wi = v.WIzq8_[s][k], wd = v.WDer8_[s][k];
      vertical((wi + wd) / 2 * (b - a) / C, a + (b - a) * (wi + 2 * wd) / (3 * (wi + wd)));
    }
  }
  for (int n = 1; n <= v.NumAccionesNodales; ++n) {
    const int j = v.R2[n];
    t.Fuerza(-v.QC3[n], v.QC2[n], X[j], Y[j]);
    t.Mo -= v.QC1[n];  // QC1 turns from +X towards +Y
  }
  return t;
}

void ExpectEquilibrio(const ModeloViga& v, const DatosProyecto& d) {
  ResultadosAnalisis r;
  AnalizarViga(v, d, r);
  std::vector<double> X, Y;
  Coordenadas(v, X, Y);
  const Totales cargas = CargasAplicadas(v, d);
  double RH = 0, RV = 0, Mo = cargas.Mo;
  for (int j = 1; j <= v.NT + 1; ++j) {
    RH += r.ReaccionHorizontal[j];
    RV += r.ReaccionVertical[j];
    // The supports push back with -R at the joint and turn it by ReaccionMomento.
    Mo += -Y[j] * r.ReaccionHorizontal[j] + X[j] * r.ReaccionVertical[j] + r.ReaccionMomento[j];
  }
  const double tol = 1e-9 * cargas.tamano;
  EXPECT_NEAR(RH, cargas.Fx, tol);
  EXPECT_NEAR(RV, cargas.Fy, tol);
  EXPECT_NEAR(Mo, 0, tol * (X[v.NT + 1] + 1));
}

}  // namespace

TEST(Equilibrio, ReactionsBalanceTheLoadsOfMixedBeams) {
  struct Caso {
    const char* nombre;
    std::function<void(ModeloViga&, DatosProyecto&)> armar;
  };
  const Caso casos[] = {
      {"three spans, the middle one sloped 3-4-5, spring and nodal actions",
       [](ModeloViga& v, DatosProyecto& d) {
         v = VigaDeTramos({5, 4, 6});
         Desplazar(v, 3, 0, 3);
         Desplazar(v, 4, 0, 3);
         for (int s = 1; s <= 3; ++s) TodasLasCargas(v, s, v.LT[s]);
         v.Gravedad[2] = 1;
         Apoyar(v, 1, ApoyoFijo);
         PonerResorte(v, 2, 2e5, 5e5, 1e5);
         Apoyar(v, 4, RodilloEnX);
         PonerAccion(v, 2, 1500, 3000, -800);
         PonerAccion(v, 3, -600, 1000, 400);
         d.PPV = true;
         d.PesoConcreto = 2400;  // 360 kgf/m: 288 and 216 on the slope
         d.DEFCOR = true;
       }},
      {"sloped cantilever of steel, load square to the span",
       [](ModeloViga& v, DatosProyecto&) {
         v = VigaDeTramos({4, 4}, 60, 12000);
         v.OpcionConcreto = 1;
         Desplazar(v, 2, 0, -3);
         Desplazar(v, 3, 0, -3);
         TodasLasCargas(v, 1, 4);
         v.Gravedad[1] = 1;
         v.W1[2] = 700;
         Apoyar(v, 1, Empotramiento);
         PonerAccion(v, 3, 250, 1200, 300);
       }},
      {"on springs only",
       [](ModeloViga& v, DatosProyecto&) {
         v = VigaDeTramos({3, 5});
         TodasLasCargas(v, 1, 3);
         TodasLasCargas(v, 2, 5);
         PonerResorte(v, 1, 1e6, 2e6, 0);
         PonerResorte(v, 2, 0, 3e6, 5e5);
         PonerResorte(v, 3, 0, 1e6, 0);
       }},
      {"supports listed twice, on springs as well, rollers along Y",
       [](ModeloViga& v, DatosProyecto& d) {
         v = VigaDeTramos({4, 4, 4});
         Desplazar(v, 3, 0, -3);
         Desplazar(v, 4, 0, -3);
         for (int s = 1; s <= 3; ++s) TodasLasCargas(v, s, 4);
         Apoyar(v, 1, Empotramiento);
         Apoyar(v, 1, ApoyoFijo);
         Apoyar(v, 2, RodilloEnX);
         PonerResorte(v, 2, 0, 1e7, 0);
         Apoyar(v, 3, RodilloEnY);
         Apoyar(v, 4, RodilloEnX);
         PonerAccion(v, 1, 900, 900, 900);
         PonerAccion(v, 4, -300, 0, -1200);
         d.DEFCOR = true;
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ModeloViga v;
    DatosProyecto d = DatosDePrueba();
    c.armar(v, d);
    ExpectEquilibrio(v, d);
  }
}

namespace {

// The residual a refusal prints reads as the nonzero number it is, never 0.00.
void ExpectResiduoLegible(const std::string& mensaje) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(mensaje, m, std::regex(" de (-?[0-9.]+) kgf"))) << mensaje;
  EXPECT_NE(std::stod(m[1].str()), 0) << mensaje;
}

// Spans whose lengths differ beyond what the arithmetic resolves leave a moment at
// a joint nothing holds, far above 1e-6 of the loads about it: the beam is refused,
// naming it, and no result of it is kept. Long spans the arithmetic still resolves
// analyse, and their pinned end keeps no moment (w L^2 / 8 at mid-span of a lone
// span is the closed form).
TEST(Equilibrio, ABeamTheArithmeticCannotResolveIsRefused) {
  struct Caso {
    std::vector<double> luces;
    bool calculable;
  };
  const Caso casos[] = {
      {{9999999999, 5, 5}, false},
      {{5, 5, 9999999999}, false},
      {{5, 99999999, 5, 5}, false},
      {{100000, 0.05}, false},  // a residual of a few ten-thousandths of a kgf-m
      {{10000}, true},          // a lone span of 10 km
      {{999999, 5, 5}, true},
      {{4.5, 5, 5.5, 5, 4.5}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::PrintToString(c.luces));
    ModeloViga v = VigaDeTramos(c.luces);
    v.NombreVigaActual = "V-DISPAR";
    const int nt = v.NT;
    for (int s = 1; s <= nt; ++s) v.W1[s] = 2200;
    Apoyar(v, 1, ApoyoFijo);
    for (int j = 2; j <= nt + 1; ++j) Apoyar(v, j, RodilloEnX);
    ResultadosAnalisis r;
    if (!c.calculable) {
      EsperarError([&] { AnalizarViga(v, DatosDePrueba(), r); }, ErrDatosNoValidos,
                   "La viga \"V-DISPAR\" no se puede calcular con precisión");
      try {
        AnalizarViga(v, DatosDePrueba(), r);
      } catch (const ErrorQor& e) {
        ExpectResiduoLegible(e.what());
      }
      for (double x : r.MomentoInicial) EXPECT_EQ(x, 0);
      continue;
    }
    AnalizarViga(v, DatosDePrueba(), r);
    double cargas = 0, reacciones = 0;
    for (int s = 1; s <= nt; ++s) cargas += 2200 * c.luces[size_t(s - 1)];
    for (int j = 1; j <= nt + 1; ++j) reacciones += r.ReaccionVertical[j];
    EXPECT_NEAR(reacciones, cargas, 1e-9 * cargas);
    const double L = c.luces.back();
    EXPECT_NEAR(r.MomentoFinal[nt], 0, 1e-6 * 2200 * L * L);
  }
}

}  // namespace

namespace {

// Hogging support moments of n equal spans under w on a pin and rollers, from the
// three-moment equation M(i-1) + 4 M(i) + M(i+1) = w L^2 / 2 with M(0) = M(n) = 0,
// solved by forward elimination of the tridiagonal system.
std::vector<double> TresMomentos(int tramos, double L, double w) {
  const int n = tramos - 1;  // interior supports
  std::vector<double> diagonal(size_t(n), 4.0), derecha(size_t(n), w * L * L / 2), M(size_t(n) + 2, 0.0);
  for (int i = 1; i < n; ++i) {
    const double t = 1.0 / diagonal[size_t(i - 1)];
    diagonal[size_t(i)] -= t;
    derecha[size_t(i)] -= t * derecha[size_t(i - 1)];
  }
  for (int i = n; i >= 1; --i) M[size_t(i)] = (derecha[size_t(i - 1)] - M[size_t(i + 1)]) / diagonal[size_t(i - 1)];
  return M;  // joint j of the beam is M[j - 1]
}

// Analyses the beam, or reports the refusal as a failure of the case.
bool Analizada(const ModeloViga& v, ResultadosAnalisis& r) {
  try {
    AnalizarViga(v, DatosDePrueba(), r);
    return true;
  } catch (const ErrorQor& e) {
    ADD_FAILURE() << e.what();
    return false;
  }
}

}  // namespace

// Many short stiff spans: the solution balances every joint, the beam is analysed
// and its support moments are those of the three-moment equation, within what the
// cleaning of displacements below 1e-10 moves an end moment: (12 EI / L^2 + 6 EI / L)
// times 1e-10.
TEST(Equilibrio, ManyShortSpansFollowTheThreeMomentEquation) {
  struct Caso {
    int tramos;
    double luz;
  };
  const Caso casos[] = {{16, 1}, {17, 1}, {40, 1.5}, {200, 1}, {200, 0.5}, {120, 2}, {3, 0.5}};
  const double w = 1000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tramos) + " spans of " + std::to_string(c.luz) + " m");
    ModeloViga v = VigaDeTramos(std::vector<double>(size_t(c.tramos), c.luz), 0.3, 0.6);
    for (int s = 1; s <= c.tramos; ++s) v.W1[s] = int32_t(w);
    Apoyar(v, 1, ApoyoFijo);
    for (int j = 2; j <= c.tramos + 1; ++j) Apoyar(v, j, RodilloEnX);
    ResultadosAnalisis r;
    if (!Analizada(v, r)) continue;
    const std::vector<double> M = TresMomentos(c.tramos, c.luz, w);
    const double EI = 15100 * std::sqrt(250.0) * 10000 * 0.3 * 0.6 * 0.6 * 0.6 / 12, L = c.luz;
    const double tol = 1e-6 * w * L * L + 1e-10 * (12 * EI / (L * L) + 6 * EI / L);
    for (int j = 2; j <= c.tramos; ++j) {
      EXPECT_NEAR(r.MomentoFinal[j - 1], -M[size_t(j - 1)], tol) << "joint " << j;
      EXPECT_NEAR(r.MomentoInicial[j], -M[size_t(j - 1)], tol) << "joint " << j;
    }
  }
}

// A short back span holding a long cantilever at 2000 kgf/m: the root moment is
// w L^2 / 2 and the back span's end support takes it as a couple of reactions.
TEST(Equilibrio, AShortBackSpanHoldsALongCantilever) {
  const double w = 2000, atras = 0.15;
  for (double L : {10.0, 12.0}) {
    SCOPED_TRACE(L);
    ModeloViga v = VigaDeTramos({atras, L}, 0.3, 0.6);
    v.W1[1] = v.W1[2] = int32_t(w);
    Apoyar(v, 1, ApoyoFijo);
    Apoyar(v, 2, RodilloEnX);
    ResultadosAnalisis r;
    if (!Analizada(v, r)) continue;
    const double raiz = w * L * L / 2;
    EXPECT_NEAR(r.MomentoInicial[2], -raiz, 1e-6 * raiz);
    EXPECT_NEAR(r.MomentoFinal[1], -raiz, 1e-6 * raiz);
    EXPECT_NEAR(r.MomentoFinal[2], 0, 1e-6 * raiz);
    // Moments about joint 2 of the back span: R1 * a = w a^2 / 2 - w L^2 / 2.
    EXPECT_NEAR(r.ReaccionVertical[1], (w * atras * atras / 2 - raiz) / atras, 1e-6 * raiz / atras);
    EXPECT_NEAR(r.ReaccionVertical[1] + r.ReaccionVertical[2], w * (atras + L), 1e-6 * raiz / atras);
  }
}
