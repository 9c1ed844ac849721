#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "Analisis.h"
#include "VigaPrueba.h"

namespace {

// Results with zero end forces at every span's first joint: M and V are then
// minus the moment and the resultant of the loads left of the station.
ResultadosAnalisis SinFuerzasIniciales(int nt) {
  ResultadosAnalisis r;
  r.MomentoInicial.assign(nt + 1, 0.0);
  r.CortanteInicial.assign(nt + 1, 0.0);
  return r;
}

// A distributed load q over [a, b] (member positions): its moment about x and
// its resultant, of the part left of x.
struct Tramo {
  std::function<double(double)> q;
  double a, b;
};

void CargaALaIzquierda(const std::vector<Tramo>& tramos, double x, double& Ms, double& Vs) {
  Ms = Vs = 0;
  for (const Tramo& t : tramos) {
    const double fin = std::min(x, t.b);
    if (fin <= t.a) continue;
    Ms += Integrar([&](double u) { return t.q(u) * (x - u); }, t.a, fin);
    Vs += Integrar(t.q, t.a, fin);
  }
}

void Seccion(const ModeloViga& v, const ResultadosAnalisis& r, double L, double x, double cos,
             double& M, double& V) {
  M = V = 0;
  FuerzasSeccion(v, r, 1, 0, L, x, cos, std::sqrt(1 - cos * cos), M, V);
}

}  // namespace

TEST(FuerzasSeccion, SimpleSpanUnderUniformLoadFollowsTheParabola) {
  const double L = 6, w = 1000;
  const ModeloViga v = ContinuaUniforme(1, L, 1000);
  ResultadosAnalisis r;
  AnalizarViga(v, DatosDePrueba(), r);
  for (double x : {0.0, 1.0, 2.5, 3.0, 4.2, 6.0}) {
    double M, V;
    Seccion(v, r, L, x, 1, M, V);
    EXPECT_NEAR(M, w * x * (L - x) / 2, 1e-6) << x;
    EXPECT_NEAR(V, w * (L / 2 - x), 1e-6) << x;
  }
}

TEST(FuerzasSeccion, EachKindSubtractsTheLoadLeftOfTheStation) {
  const double L = 6;
  struct Caso {
    const char* nombre;
    std::function<void(ModeloViga&)> cargar;
    std::vector<Tramo> carga;
  };
  const Caso casos[] = {
      // The uniform load of kind 1 runs up to the station, wherever it is.
      {"kind 1", [](ModeloViga& v) { v.W1[1] = 700; }, {{[](double) { return 700.0; }, 0, 99}}},
      {"kind 3",
       [](ModeloViga& v) { PonerParcial(v, 1, 1000, 1, 4); },
       {{[](double) { return 1000.0; }, 1, 4}}},
      {"kind 4",
       [](ModeloViga& v) { v.W4[1] = 1200; },
       {{[&](double u) { return 1200 * u / (L / 2); }, 0, L / 2},
        {[&](double u) { return 1200 * (L - u) / (L / 2); }, L / 2, L}}},
      {"kind 5",
       [](ModeloViga& v) {
         v.W5[1] = 1000;
         v.la5[1] = 1.5;
       },
       {{[](double u) { return 1000 * u / 1.5; }, 0, 1.5},
        {[](double) { return 1000.0; }, 1.5, 4.5},
        {[](double u) { return 1000 * (6 - u) / 1.5; }, 4.5, 6}}},
      // Ramps longer than half the span overlap; between them the plateau of
      // negative length takes its intensity off again, as in the fixed-end forces.
      {"kind 5 with overlapping ramps",
       [](ModeloViga& v) {
         v.W5[1] = 1000;
         v.la5[1] = 4;
       },
       {{[](double u) { return 1000 * u / 4; }, 0, 4},
        {[](double) { return -1000.0; }, 2, 4},
        {[](double u) { return 1000 * (6 - u) / 4; }, 2, 6}}},
      {"kind 5 without ramps",
       [](ModeloViga& v) { v.W5[1] = 1000; },
       {{[](double) { return 1000.0; }, 0, L}}},
      {"kind 6",
       [](ModeloViga& v) { PonerTrianguloDerecha(v, 1, 900, 1.5, 4.5); },
       {{[](double u) { return 900 * (u - 1.5) / 3; }, 1.5, 4.5}}},
      {"kind 7",
       [](ModeloViga& v) { PonerTrianguloIzquierda(v, 1, 900, 0.5, 3); },
       {{[](double u) { return 900 * (3 - u) / 2.5; }, 0.5, 3}}},
      {"kind 8 rising",
       [](ModeloViga& v) { PonerTrapecio(v, 1, 400, 1000, 1, 5); },
       {{[](double u) { return 400 + 600 * (u - 1) / 4; }, 1, 5}}},
      {"kind 8 falling",
       [](ModeloViga& v) { PonerTrapecio(v, 1, 1000, 250, 2, 5.5); },
       {{[](double u) { return 1000 - 750 * (u - 2) / 3.5; }, 2, 5.5}}},
      {"kind 8 level",
       [](ModeloViga& v) { PonerTrapecio(v, 1, 600, 600, 2, 5); },
       {{[](double) { return 600.0; }, 2, 5}}},
      {"kind 6 and 7 over one stretch",
       [](ModeloViga& v) {
         PonerTrianguloDerecha(v, 1, 800, 1, 5);
         PonerTrianguloIzquierda(v, 1, 800, 1, 5);
       },
       {{[](double) { return 800.0; }, 1, 5}}},
  };
  const ResultadosAnalisis r = SinFuerzasIniciales(1);
  for (const Caso& c : casos) {
    ModeloViga v = VigaDeTramos({L});
    c.cargar(v);
    for (double x : {0.0, 0.5, 1.0, 1.7, 2.9, 3.0, 3.4, 4.5, 5.2, 6.0, 7.0}) {
      double M, V, Ms, Vs;
      Seccion(v, r, L, x, 1, M, V);
      CargaALaIzquierda(c.carga, x, Ms, Vs);
      EXPECT_NEAR(M, -Ms, 1e-7) << c.nombre << " at " << x;
      EXPECT_NEAR(V, -Vs, 1e-7) << c.nombre << " at " << x;
    }
  }
}

TEST(FuerzasSeccion, PointLoadsAndStretchEnds) {
  ModeloViga v = VigaDeTramos({6});
  PonerPuntual(v, 1, 1000, 2);
  PonerParcial(v, 1, 500, 3, 4);
  const ResultadosAnalisis r = SinFuerzasIniciales(1);
  double M, V;
  Seccion(v, r, 6, 2, 1, M, V);  // a point load exactly at the station counts
  EXPECT_EQ(V, -1000);
  Seccion(v, r, 6, 3, 1, M, V);  // a stretch starting at the station adds nothing
  EXPECT_EQ(V, -1000);
  EXPECT_EQ(M, -1000);
  Seccion(v, r, 6, 4, 1, M, V);  // a stretch ending at the station is taken whole
  EXPECT_EQ(V, -1500);
  EXPECT_EQ(M, -1000 * 2 - 500 * 0.5);

  // At the first joint a point load standing there comes off the shear only.
  PonerPuntual(v, 1, 300, 0);
  ResultadosAnalisis extremos = SinFuerzasIniciales(1);
  extremos.MomentoInicial[1] = -800;
  extremos.CortanteInicial[1] = 2500;
  Seccion(v, extremos, 6, 0, 1, M, V);
  EXPECT_EQ(M, -800);
  EXPECT_EQ(V, 2500 - 300);
}

TEST(FuerzasSeccion, InclinedSpanPlacesLoadsAlongTheMember) {
  // cos 0.8: 2 m horizontally is 2.5 m along the member; intensities scale by cos.
  ModeloViga v = VigaDeTramos({4});
  PonerPuntual(v, 1, 1000, 2);
  v.W1[1] = 100;
  v.Gravedad[1] = 1;  // square to the span: no cos factor
  ResultadosAnalisis r = SinFuerzasIniciales(1);
  r.MomentoInicial[1] = 300;
  r.CortanteInicial[1] = 2000;
  double M, V;
  Seccion(v, r, 5, 3.5, 0.8, M, V);
  EXPECT_NEAR(M, 300 + 2000 * 3.5 - 800 * 1.0 - 100 * 3.5 * 3.5 / 2, 1e-9);
  EXPECT_NEAR(V, 2000 - 800 - 100 * 3.5, 1e-9);
}

TEST(FuerzasSeccion, EndOfEverySpanMatchesItsEndForces) {
  ModeloViga v = VigaDeTramos({5, 4, 6});
  Desplazar(v, 3, 0, 3);
  Desplazar(v, 4, 0, 3);
  for (int s = 1; s <= 3; ++s) TodasLasCargas(v, s, v.LT[s]);
  Apoyar(v, 1, Empotramiento);
  Apoyar(v, 2, RodilloEnX);
  PonerResorte(v, 3, 0, 4e5, 0);
  Apoyar(v, 4, RodilloEnX);
  DatosProyecto d = DatosDePrueba();
  d.PPV = true;
  ResultadosAnalisis r;
  AnalizarViga(v, d, r);
  for (int16_t s = 1; s <= 3; ++s) {
    const double L = r.LongitudElemento[s];
    double M = 0, V = 0;
    FuerzasSeccion(v, r, s, PesoPropioTramo(v, d, s), L, L, r.CosenoTramo[s], r.SenoTramo[s], M, V);
    EXPECT_NEAR(M, r.MomentoFinal[s], 1e-6) << "span " << s;
    EXPECT_NEAR(V, -r.CortanteFinal[s], 1e-6) << "span " << s;
  }
}

TEST(FuerzasSeccion, RefusesWhatItCannotPlace) {
  ModeloViga v = VigaDeTramos({4});
  PonerPuntual(v, 1, 1000, 2);
  const ResultadosAnalisis r = SinFuerzasIniciales(1);
  double M, V;
  EsperarError([&] { FuerzasSeccion(v, r, 1, 0, 4, 1, 0, 1, M, V); }, ErrDatosNoValidos,
               "vertical");
  EsperarError([&] { FuerzasSeccion(v, r, 2, 0, 4, 1, 1, 0, M, V); }, ErrDatosNoValidos, "tramo 2");
  EsperarError([&] { FuerzasSeccion(v, ResultadosAnalisis{}, 1, 0, 4, 1, 1, 0, M, V); },
               ErrDatosNoValidos, "analizada");
}
