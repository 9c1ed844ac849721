#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Analisis.h"
#include "VigaPrueba.h"

namespace {

// Section 0.30 x 0.50 m, cover 0.05 m, f'c 250, fy 4200: d = 45 cm.
constexpr double b = 30, d = 45, dp = 5, fy = 4200;
const double AsMin = 14 / fy * b * d;
const double q = 1 - 0.59 * 0.18;

struct Flexion {
  double sup = 0, inf = 0;
  bool excede = false;
};

Flexion Disenar(const ModeloViga& v, const DatosProyecto& datos, double Mu) {
  Flexion f;
  DisenarFlexion(v, datos, 1, Mu, f.sup, f.inf, f.excede);
  return f;
}

std::string Estribos(const ModeloViga& v, const DatosProyecto& datos, int16_t tramo, double Vu,
                     double x, double L) {
  std::string texto;
  DisenarCortante(v, datos, tramo, Vu, x, L, texto);
  return texto;
}

}  // namespace

TEST(DisenarFlexion, WorkedValues) {
  const ModeloViga v = VigaDeTramos({5});
  const DatosProyecto datos = DatosDePrueba();
  const Flexion simple = Disenar(v, datos, -10000);
  EXPECT_NEAR(simple.sup, 6.16, 0.005);
  EXPECT_DOUBLE_EQ(simple.inf, AsMin);
  EXPECT_NEAR(AsMin, 4.50, 1e-12);
  EXPECT_FALSE(simple.excede);

  const Flexion doble = Disenar(v, datos, -30000);
  EXPECT_NEAR(doble.sup, 19.76, 0.005);
  EXPECT_NEAR(doble.inf, 6.37, 0.005);
  EXPECT_FALSE(doble.excede);

  for (double Mu : {0.0, -0.4, 0.4}) {
    const Flexion minimo = Disenar(v, datos, Mu);
    EXPECT_DOUBLE_EQ(minimo.sup, AsMin) << Mu;
    EXPECT_DOUBLE_EQ(minimo.inf, AsMin) << Mu;
  }
}

TEST(DisenarFlexion, SignOnlyChoosesTheFaces) {
  const ModeloViga v = VigaDeTramos({5});
  const DatosProyecto datos = DatosDePrueba();
  for (double Mu : {8000.0, 15000.0, 30000.0}) {
    const Flexion positivo = Disenar(v, datos, Mu), negativo = Disenar(v, datos, -Mu);
    EXPECT_EQ(positivo.inf, negativo.sup) << Mu;
    EXPECT_EQ(positivo.sup, negativo.inf) << Mu;
    EXPECT_GT(positivo.inf, positivo.sup) << Mu;
  }
}

TEST(DisenarFlexion, EitherSideOfTheSinglyReinforcedLimit) {
  const ModeloViga v = VigaDeTramos({5});
  const DatosProyecto datos = DatosDePrueba();
  const double Mlim = 250 * 0.18 * q * b * d * d;
  EXPECT_NEAR(Mlim, 2443425.75, 1e-6);
  const double MuLim = Mlim * 0.9 / 100;  // 21990.83 kgf-m
  const double As1 = Mlim / (fy * q * d);

  const Flexion debajo = Disenar(v, datos, std::floor(MuLim));
  EXPECT_FALSE(debajo.excede);
  EXPECT_DOUBLE_EQ(debajo.sup, AsMin);  // no compression steel
  EXPECT_NEAR(debajo.inf, As1, 0.01 * As1);

  const double Mu = std::ceil(MuLim) + 1000;
  const double dM = Mu * 100 / 0.9 - Mlim;
  const Flexion encima = Disenar(v, datos, Mu);
  EXPECT_NEAR(encima.inf, As1 + dM / ((d - dp) * fy), 1e-9);
  EXPECT_DOUBLE_EQ(encima.sup, AsMin);  // the little compression steel needed is below Asmin
  EXPECT_FALSE(encima.excede);
}

TEST(DisenarFlexion, Beta1FollowsTheConcreteStrength) {
  // Doubly reinforced at 1.6 times the limit moment: the compression steel and
  // the ratio check depend on beta1 through the neutral-axis depth.
  struct Caso {
    double fc, beta1;
  };
  const ModeloViga v = VigaDeTramos({5});
  for (const Caso c : {Caso{280, 0.85}, Caso{350, 0.80}, Caso{560, 0.65}, Caso{700, 0.55}}) {
    DatosProyecto datos = DatosDePrueba();
    datos.FC = c.fc;
    const double Mlim = c.fc * 0.18 * q * b * d * d;
    const double Mu = std::round(1.6 * Mlim * 0.9 / 100);
    const double dM = Mu * 100 / 0.9 - Mlim;
    const double cn = (0.18 * d / 0.85) / c.beta1;
    const double fsp = std::min(6300 * (cn - dp) / cn, fy);
    const double As = Mlim / (fy * q * d) + dM / ((d - dp) * fy);
    const double Asp = dM / ((d - dp) * fsp);
    const double rhoB = 0.85 * c.beta1 * (6300 / (6300 + fy)) * c.fc / fy;
    const double rhoMax = 0.5 * rhoB + Asp / (b * d) * (6300 - dp / d * (6300 + fy)) / fy;
    const Flexion f = Disenar(v, datos, -Mu);
    EXPECT_NEAR(f.sup, As, 1e-9) << c.fc;
    EXPECT_NEAR(f.inf, std::max(Asp, AsMin), 1e-9) << c.fc;
    EXPECT_EQ(f.excede, As / (b * d) > rhoMax) << c.fc;
  }
  // The high-strength cases exceed the allowed ratio.
  DatosProyecto alto = DatosDePrueba();
  alto.FC = 700;
  EXPECT_TRUE(Disenar(v, alto, -1.6 * 700 * 0.18 * q * b * d * d * 0.009).excede);
}

TEST(DisenarFlexion, CompressionSteelInsideTheTensionZoneFlagsTheSection) {
  // Cover 0.10 m on a 0.50 m depth: the neutral axis at the limit (9.97 cm)
  // lies above the compression steel (10 cm).
  const ModeloViga v = VigaDeTramos({5});
  DatosProyecto datos = DatosDePrueba();
  datos.D8 = 0.10;
  const Flexion f = Disenar(v, datos, 40000);
  EXPECT_TRUE(f.excede);
  EXPECT_TRUE(std::isfinite(f.inf));
  EXPECT_GT(f.inf, 14 / fy * b * 40);
  EXPECT_DOUBLE_EQ(f.sup, 14 / fy * b * 40);
}

TEST(DisenoConcreto, SectionsThatCannotBeDesignedAreRefused) {
  ModeloViga v = VigaDeTramos({5});
  DatosProyecto datos = DatosDePrueba();
  double a, c;
  bool e;
  std::string texto;
  datos.FY = 0;
  EsperarError([&] { DisenarFlexion(v, datos, 1, 1000, a, c, e); }, ErrDatosNoValidos, "(FY)");
  datos = DatosDePrueba();
  datos.D8 = 0.5;
  EsperarError([&] { DisenarCortante(v, datos, 1, 1000, 1, 5, texto); }, ErrDatosNoValidos,
               "tipo de viga 1");
  v.VT[1] = 2;
  EsperarError([&] { DisenarFlexion(v, DatosDePrueba(), 1, 1000, a, c, e); }, ErrDatosNoValidos,
               "tipo de viga 2");
}

TEST(DisenarCortante, SpacingsAndLegs) {
  ModeloViga v = VigaDeTramos({5});
  Apoyar(v, 1, ApoyoFijo);
  Apoyar(v, 2, ApoyoFijo);
  const DatosProyecto datos = DatosDePrueba();
  struct Caso {
    double Vu;
    const char* texto;
  };
  const Caso casos[] = {
      {20000, "@22"},        {-20000, "@22"}, {60000, "@09 (4R)"},
      {100000, "@05 (4R)"},  {0, "@23"},  // d/2 = 22.5 cm; a half rounds away from zero
      {11313 * 0.85, "@23"},              // the concrete alone carries it
  };
  for (const Caso& c : casos) EXPECT_EQ(Estribos(v, datos, 1, c.Vu, 2.5, 5), c.texto) << c.Vu;

  // A deep section prints every digit: 112.6 cm.
  ModeloViga alta = VigaDeTramos({8}, 0.3, 2.5);
  const double dAlta = 245, Vc = 0.53 * std::sqrt(250.0) * b * dAlta;
  const double Vu = 0.85 * (Vc + 0.71 * 2 * fy * dAlta / 112.6);
  EXPECT_EQ(Estribos(alta, datos, 1, Vu, 4, 8), "@113");
}

TEST(DisenarCortante, SeismicZonesNearPinnedAndBuiltInSupports) {
  DatosProyecto sismo = DatosDePrueba();
  sismo.OpcionEstribos = true;
  // Three spans of 5 m: pinned at 1, roller at 2, built in at 3, free joint 4.
  ModeloViga v = VigaDeTramos({5, 5, 5});
  Apoyar(v, 1, ApoyoFijo);
  Apoyar(v, 2, RodilloEnX);
  Apoyar(v, 3, Empotramiento);
  struct Caso {
    int16_t tramo;
    double x;
    bool sismico;
    const char* texto;
  };
  const Caso casos[] = {
      {1, 0.5, true, "@11"},   // within 2·T1 of a pinned support
      {1, 0.5, false, "@22"},  // no seismic layout asked
      {1, 1.0, true, "@22"},   // exactly 2·T1 is outside the zone
      {1, 4.5, true, "@22"},   // the roller at joint 2 makes no zone
      {2, 4.5, true, "@11"},   // interior span, built-in joint 3
      {2, 4.0, true, "@22"},   // exactly L - 2·T1 is outside
      {3, 0.5, true, "@22"},   // last span, its outer joint 4 free: no zone at all
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Estribos(v, c.sismico ? sismo : DatosDePrueba(), c.tramo, 20000, c.x, 5), c.texto)
        << "span " << c.tramo << " at " << c.x;

  // One span: it takes zones when either joint is supported.
  ModeloViga una = VigaDeTramos({5});
  Apoyar(una, 2, Empotramiento);
  EXPECT_EQ(Estribos(una, sismo, 1, 20000, 4.5, 5), "@11");
  EXPECT_EQ(Estribos(una, sismo, 1, 20000, 0.5, 5), "@22");
}
