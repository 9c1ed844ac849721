/*
 * Checks the fixed-end force routines, each of which adds its end moments, shears and axial forces
 * into a FuerzasExtremos instead of overwriting it, so a case starts from a fresh zeroed object or
 * sums several loads on purpose. Expected values come from closed forms, or from integrating the
 * load against the influence lines of a clamped-clamped member. Further tests check that a span's
 * total matches its loads called one by one, and that self weight rounds half to even. They also
 * check that non-finite or out-of-range inputs raise the overflow error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Analisis.h"
#include "FuerzasEmpotramiento.h"
#include "VigaPrueba.h"

namespace {

// Shared span length used by most cases and by the influence lines of PorLineasDeInfluencia.
constexpr double L = 6.0;

void ExpectIguales(const FuerzasExtremos& f, const FuerzasExtremos& e, const std::string& caso) {
  // The 1 keeps an absolute floor of 1e-9 where every expected value is zero; otherwise the
  // tolerance scales with the largest expected moments and first shear.
  const double tol = 1e-9 * (1 + std::fabs(e.M1) + std::fabs(e.M2) + std::fabs(e.V1));
  EXPECT_NEAR(f.M1, e.M1, tol) << caso;
  EXPECT_NEAR(f.M2, e.M2, tol) << caso;
  EXPECT_NEAR(f.V1, e.V1, tol) << caso;
  EXPECT_NEAR(f.V2, e.V2, tol) << caso;
  EXPECT_NEAR(f.N1, e.N1, tol) << caso;
  EXPECT_NEAR(f.N2, e.N2, tol) << caso;
}

// Clamped-clamped member of length L under the distributed load q over [a, b]:
// the load integrated against the end-moment and end-reaction influence lines.
// `piezas` equal pieces put the integration's breaks where q has its kinks.
FuerzasExtremos PorLineasDeInfluencia(const std::function<double(double)>& q, double a, double b,
                                      int piezas = 1) {
  FuerzasExtremos f;
  // Unit load at x gives the end moment a b^2 / L^2; at x = 2 on 6 m that is 2·16/36 = 0.8889, the
  // 888.89 of the worked test. N1 and N2 stay zero, as the member is horizontal.
  f.M1 = Integrar([&](double x) { return q(x) * x * (L - x) * (L - x) / (L * L); }, a, b, piezas);
  f.M2 = Integrar([&](double x) { return q(x) * x * x * (L - x) / (L * L); }, a, b, piezas);
  // Reaction influence line (L - x)^2 (L + 2x) / L^3: at x = 2 it is 16·10/216 = 0.7407.
  f.V1 = Integrar([&](double x) { return q(x) * (L - x) * (L - x) * (L + 2 * x) / (L * L * L); }, a,
                  b, piezas);
  f.V2 = Integrar([&](double x) { return q(x) * x * x * (3 * L - 2 * x) / (L * L * L); }, a, b,
                  piezas);
  return f;
}

// Symmetric loads give equal moments and shears at both ends and no axial force.
FuerzasExtremos Simetricas(double M, double V) { return {M, M, V, V, 0, 0}; }

}  // namespace

TEST(FuerzasEmpotramiento, ClassicFormulasOnAHorizontalSpan) {
  // b is measured from the second joint, so a + b = L; al is the ramp length as a fraction of the
  // span.
  const double w = 1000, P = 1000, a = 2, b = L - a, la = 1.5;
  const double al = la / L;
  struct Caso {
    const char* nombre;
    std::function<void(FuerzasExtremos&)> cargar;
    FuerzasExtremos esperado;
  };
  const Caso casos[] = {
      {"uniform", [&](auto& f) { FECargaUniforme(1000, 0, 1, 0, L, f); },
       Simetricas(w * L * L / 12, w * L / 2)},
      {"point",
       [&](auto& f) { FECargaPuntual(1000, a, 0, 1, L, f); },
       {P * a * b * b / (L * L), P * a * a * b / (L * L), P * b * b * (L + 2 * a) / (L * L * L),
        P * a * a * (L + 2 * b) / (L * L * L), 0, 0}},
      {"triangle peaking at mid-span", [&](auto& f) { FECargaTriangular(1000, 0, 1, L, f); },
       Simetricas(5 * w * L * L / 96, w * L / 4)},
      {"full triangle rising right",
       [&](auto& f) { FETriangularDerecha(1000, 0, L, 0, 1, L, f); },
       {w * L * L / 30, w * L * L / 20, 3 * w * L / 20, 7 * w * L / 20, 0, 0}},
      {"full triangle falling right",
       [&](auto& f) { FETriangularIzquierda(1000, 0, L, 0, 1, L, f); },
       {w * L * L / 20, w * L * L / 30, 7 * w * L / 20, 3 * w * L / 20, 0, 0}},
      {"symmetric trapezoid", [&](auto& f) { FECargaTrapezoidal1(1000, la, 0, 1, L, f); },
       Simetricas(w * L * L / 12 * (1 - 2 * al * al + al * al * al), w * (L - la) / 2)},
      // Ramps of 4 m on 6 m overlap over [2, 4], where the plateau of negative
      // length takes 1000 off the two ramps.
      {"symmetric trapezoid with overlapping ramps",
       [&](auto& f) { FECargaTrapezoidal1(1000, 4, 0, 1, L, f); },
       PorLineasDeInfluencia(
           [](double x) {
             // Between 2 and 4 the sum is 1000x/4 + 1000(6-x)/4 - 1000 = 500, constant. Three
             // pieces break the integration at 2 and 4, where the slopes change.
             return (x <= 4 ? 1000 * x / 4 : 0) + (x >= 2 ? 1000 * (6 - x) / 4 : 0) -
                    (x >= 2 && x <= 4 ? 1000 : 0);
           },
           0, L, 3)},
      {"partial uniform", [&](auto& f) { FECargaParcial(1000, 1, 4, 0, 1, L, f); },
       PorLineasDeInfluencia([](double) { return 1000.0; }, 1, 4)},
      {"partial triangle rising right",
       [&](auto& f) { FETriangularDerecha(900, 1.5, 4.5, 0, 1, L, f); },
       PorLineasDeInfluencia([](double x) { return 900 * (x - 1.5) / 3; }, 1.5, 4.5)},
      {"partial triangle falling right",
       [&](auto& f) { FETriangularIzquierda(900, 0.5, 3, 0, 1, L, f); },
       PorLineasDeInfluencia([](double x) { return 900 * (3 - x) / 2.5; }, 0.5, 3)},
      {"partial trapezoid rising",
       [&](auto& f) { FECargaTrapezoidal2(400, 1000, 1, 5, 0, 1, L, f); },
       PorLineasDeInfluencia([](double x) { return 400 + 600 * (x - 1) / 4; }, 1, 5)},
      {"partial trapezoid falling",
       [&](auto& f) { FECargaTrapezoidal2(1000, 250, 2, 5.5, 0, 1, L, f); },
       PorLineasDeInfluencia([](double x) { return 1000 - 750 * (x - 2) / 3.5; }, 2, 5.5)},
  };
  // A new f per case, since the routines add into what they receive.
  for (const Caso& c : casos) {
    FuerzasExtremos f;
    c.cargar(f);
    ExpectIguales(f, c.esperado, c.nombre);
  }
}

TEST(FuerzasEmpotramiento, WorkedValuesOfTheSixMetreSpan) {
  FuerzasExtremos f;
  FECargaPuntual(1000, 2, 0, 1, L, f);
  // 1000·2·4²/36 = 888.89, 1000·2²·4/36 = 444.44, 1000·16·10/216 = 740.74, 1000·4·14/216 = 259.26.
  EXPECT_NEAR(f.M1, 888.89, 0.005);
  EXPECT_NEAR(f.M2, 444.44, 0.005);
  EXPECT_NEAR(f.V1, 740.74, 0.005);
  EXPECT_NEAR(f.V2, 259.26, 0.005);
  FuerzasExtremos t;
  FECargaTrapezoidal1(1000, 1.5, 0, 1, L, t);
  // al = 0.25: 1000·36/12·(1 - 0.125 + 0.015625) = 2671.875, and each shear is 1000·(6 - 1.5)/2 =
  // 2250.
  ExpectIguales(t, Simetricas(2671.875, 2250), "kind 5 with ramps of 1.5 m");
}

TEST(FuerzasEmpotramiento, ComposedKindsAgreeWithTheirParts) {
  struct Tramo {
    double La, Lb, sin, cos, L;
  };
  // Positions are horizontal; on the 3-4-5 spans the horizontal projection is 4 m, so the last
  // case loads the whole member.
  const Tramo tramos[] = {{1, 4, 0, 1, 6}, {0.5, 3.5, 0.6, 0.8, 5}, {0, 4, 0.6, 0.8, 5}};
  for (const Tramo& t : tramos) {
    FuerzasExtremos seis7, tres, ocho, uniforme, trapecio0;
    // Both triangles go into the same object, so seis7 holds their sum.
    FETriangularDerecha(1000, t.La, t.Lb, t.sin, t.cos, t.L, seis7);
    FETriangularIzquierda(1000, t.La, t.Lb, t.sin, t.cos, t.L, seis7);
    FECargaParcial(1000, t.La, t.Lb, t.sin, t.cos, t.L, tres);
    ExpectIguales(seis7, tres, "kind 6 + kind 7 = kind 3");
    FECargaTrapezoidal2(1000, 1000, t.La, t.Lb, t.sin, t.cos, t.L, ocho);
    ExpectIguales(ocho, tres, "kind 8 with equal ends = kind 3");
    // Ramps of length 0 leave a uniform load over the whole span.
    FECargaTrapezoidal1(1000, 0, t.sin, t.cos, t.L, trapecio0);
    FECargaUniforme(1000, t.sin, t.cos, 0, t.L, uniforme);
    ExpectIguales(trapecio0, uniforme, "kind 5 with ramps of 0");
  }
}

TEST(FuerzasEmpotramiento, InclinedSpanSplitsLoadsByDirection) {
  // 3-4-5 member: horizontal length 4 m, member 5 m.
  const double sin = 0.6, cos = 0.8, Lm = 5;
  FuerzasExtremos vertical, perpendicular, puntual;
  // The argument after cos picks the direction: 0 is vertical, split into 800 normal and 600 axial
  // per metre; 1 is square to the member, all normal.
  FECargaUniforme(1000, sin, cos, 0, Lm, vertical);
  ExpectIguales(vertical,
                {800 * Lm * Lm / 12, 800 * Lm * Lm / 12, 800 * Lm / 2, 800 * Lm / 2, 600 * Lm / 2,
                 600 * Lm / 2},
                "vertical uniform load");
  FECargaUniforme(1000, sin, cos, 1, Lm, perpendicular);
  ExpectIguales(perpendicular, Simetricas(1000 * Lm * Lm / 12, 1000 * Lm / 2),
                "load perpendicular to the span");
  // 2 m horizontally is 2.5 m along the member.
  FECargaPuntual(1000, 2, sin, cos, Lm, puntual);
  // The 1000 load splits into 1000·cos normal and 1000·sin axial; 25 is Lm².
  const double a = 2.5, b = 2.5, Pn = 800, Pa = 600;
  ExpectIguales(puntual, {Pn * a * b * b / 25, Pn * a * a * b / 25, Pn / 2, Pn / 2, Pa / 2, Pa / 2},
                "point load at mid-member");
}

TEST(FuerzasEmpotramiento, TriangularIntensitiesRoundHalfToEven) {
  // cos 0.5: w 5 -> 2.5 -> 2 and w 7 -> 3.5 -> 4 before the closed forms.
  const double cos = 0.5, sin = std::sqrt(0.75), Lm = 4;
  struct Caso {
    int32_t w;
    double wn;
  };
  for (const Caso c : {Caso{5, 2}, Caso{7, 4}, Caso{1000, 500}}) {
    FuerzasExtremos f;
    // Lm·cos = 2 m horizontally covers the whole member, so the full-triangle closed forms apply
    // with the rounded intensity wn.
    FETriangularDerecha(c.w, 0, Lm * cos, sin, cos, Lm, f);
    EXPECT_DOUBLE_EQ(f.M1, c.wn * Lm * Lm / 30) << c.w;
    EXPECT_DOUBLE_EQ(f.M2, c.wn * Lm * Lm / 20) << c.w;
  }
}

TEST(FuerzasEmpotramiento, EdgeCasesAddNothingOrGoToOneEnd) {
  FuerzasExtremos vacio, f;
  // A zero-length load leaves all six values at zero.
  FECargaParcial(1000, 3, 3, 0, 1, L, f);  // start equals end
  ExpectIguales(f, vacio, "zero-length partial load");
  FuerzasExtremos inicio, fin;
  FECargaPuntual(1000, 0, 0, 1, L, inicio);
  // A load on a joint goes straight into that end's shear, with no end moments.
  ExpectIguales(inicio, {0, 0, 1000, 0, 0, 0}, "point load at the first joint");
  FECargaPuntual(1000, L, 0, 1, L, fin);
  ExpectIguales(fin, {0, 0, 0, 1000, 0, 0}, "point load at the second joint");
  FuerzasExtremos triangulo, ocho;
  FETriangularDerecha(800, 1, 5, 0, 1, L, triangulo);
  // With one end 0 the trapezoid is the rising triangle of 800.
  FECargaTrapezoidal2(0, 800, 1, 5, 0, 1, L, ocho);
  ExpectIguales(ocho, triangulo, "kind 8 with one end 0 is a pure triangle");
}

TEST(FuerzasEmpotramiento, SpanSumsEveryKindAndSelfWeight) {
  ModeloViga v = VigaDeTramos({6});
  DatosProyecto d = DatosDePrueba();
  d.PPV = true;
  v.W1[1] = 640;  // + 0.3 x 0.5 x 2400 = 360 of self weight
  PonerPuntual(v, 1, 1000, 2);
  PonerParcial(v, 1, 1000, 1, 4);
  v.W4[1] = 1200;
  v.W5[1] = 1000;
  v.la5[1] = 1.5;
  PonerTrianguloDerecha(v, 1, 900, 1.5, 4.5);
  PonerTrianguloIzquierda(v, 1, 900, 0.5, 3);
  PonerTrapecio(v, 1, 400, 1000, 1, 5);
  FuerzasExtremos esperado;
  // 640 of W1 plus 360 of self weight give the 1000 uniform load.
  FECargaUniforme(1000, 0, 1, 0, L, esperado);
  FECargaPuntual(1000, 2, 0, 1, L, esperado);
  FECargaParcial(1000, 1, 4, 0, 1, L, esperado);
  // W4 pairs with the mid-span-peak triangle, and W5 with la5 pairs with the symmetric trapezoid.
  FECargaTriangular(1200, 0, 1, L, esperado);
  FECargaTrapezoidal1(1000, 1.5, 0, 1, L, esperado);
  FETriangularDerecha(900, 1.5, 4.5, 0, 1, L, esperado);
  FETriangularIzquierda(900, 0.5, 3, 0, 1, L, esperado);
  FECargaTrapezoidal2(400, 1000, 1, 5, 0, 1, L, esperado);
  ExpectIguales(FuerzasEmpotramientoTramo(v, d, 1, L, 0, 1), esperado, "all kinds");

  // Nothing on the span: the six stay zero.
  ExpectIguales(FuerzasEmpotramientoTramo(VigaDeTramos({6}), DatosDePrueba(), 1, L, 0, 1), {},
                "no loads");
}

TEST(PesoPropioTramo, ConcreteAndSteelRoundHalfToEven) {
  struct Caso {
    uint8_t acero;
    double B1, T1, peso;
    bool ppv;
    int32_t esperado;
  };
  const Caso casos[] = {
      {0, 0.3, 0.5, 2400, true, 360},  {0, 0.25, 0.5, 2404, true, 300},
      {0, 0.25, 0.5, 2412, true, 302}, {0, 0.3, 0.5, 2400, false, 0},
      {1, 53.8, 8000, 7850, true, 42},  // 7850 x 53.8 cm2 / 10000 = 42.23
  };
  for (const Caso& c : casos) {
    ModeloViga v = VigaDeTramos({5}, c.B1, c.T1);
    v.OpcionConcreto = c.acero;
    DatosProyecto d = DatosDePrueba();
    d.PPV = c.ppv;
    d.PesoConcreto = d.PesoAcero = c.peso;
    EXPECT_EQ(PesoPropioTramo(v, d, 1), c.esperado) << c.B1 << " x " << c.T1;
  }
}

TEST(PesoPropioTramo, TypeNumberRoundsHalfToEven) {
  ModeloViga v = VigaDeTramos({5, 5, 5});
  v.NumTiposDivuz = 3;
  v.B1 = {0, 0.2, 0.3, 0.4};
  v.T1 = {0, 0.5, 0.5, 0.5};
  // Type 2 weighs 0.3·0.5·2000 = 300, and type 3 weighs 0.4·0.5·2000 = 400.
  v.VT = {0, 1.5, 2.5, 2.6};  // types 2, 2 and 3
  DatosProyecto d = DatosDePrueba();
  d.PPV = true;
  d.PesoConcreto = 2000;
  EXPECT_EQ(PesoPropioTramo(v, d, 1), 300);
  EXPECT_EQ(PesoPropioTramo(v, d, 2), 300);
  EXPECT_EQ(PesoPropioTramo(v, d, 3), 400);
}

TEST(PesoPropioTramo, NonFiniteOrHugeValuesRaiseTheOverflowError) {
  DatosProyecto d = DatosDePrueba();
  d.PPV = true;
  ModeloViga nan = VigaDeTramos({5}, std::nan(""), 0.5);
  // A NaN width makes the weight non-finite.
  EsperarError([&] { PesoPropioTramo(nan, d, 1); }, ErrDesbordamiento, "");
  // 0.3·0.5·1e12 = 1.5e11 is beyond the 32-bit range.
  d.PesoConcreto = 1e12;
  ModeloViga v = VigaDeTramos({5});
  EsperarError([&] { PesoPropioTramo(v, d, 1); }, ErrDesbordamiento, "");

  // W1 plus the self weight, and the difference of the kind-8 ends, are 32-bit.
  d.PesoConcreto = 2400;
  // 360 of self weight added to the 32-bit maximum passes it.
  v.W1[1] = std::numeric_limits<int32_t>::max();
  EsperarError([&] { FuerzasEmpotramientoTramo(v, d, 1, 5, 0, 1); }, ErrDesbordamiento, "");
  FuerzasExtremos f;
  // The end difference max - (-10) exceeds the 32-bit range.
  EsperarError(
      [&] { FECargaTrapezoidal2(-10, std::numeric_limits<int32_t>::max(), 0, 1, 0, 1, 5, f); },
      ErrDesbordamiento, "");
  // A NaN cos makes the scaled intensity non-finite.
  EsperarError([&] { FETriangularDerecha(100, 0, 1, std::nan(""), std::nan(""), 5, f); },
               ErrDesbordamiento, "");
}
