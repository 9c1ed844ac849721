#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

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

TEST(DisenarFlexion, AtAndEitherSideOfTheSinglyReinforcedLimit) {
  const ModeloViga v = VigaDeTramos({5});
  const DatosProyecto datos = DatosDePrueba();
  const double Mlim = 250 * 0.18 * q * b * d * d;
  EXPECT_NEAR(Mlim, 2443425.75, 1e-6);
  const double MuLim = Mlim * 0.9 / 100;  // 21990.83 kgf-m
  const double As1 = Mlim / (fy * q * d);

  // Singly reinforced: the tension steel of the stress block, nothing on the other face.
  const auto simple = [&](double fc, double Mu) {
    const double Mn = Mu * 100 / 0.9, K = Mn / (fc * b * d * d);
    const double omega = 0.85 * (1 - std::sqrt(1 - 2 * K / 0.85));
    return Mn / (fy * (1 - 0.59 * omega) * d);
  };
  const double MuDebajo = std::floor(MuLim);
  const Flexion debajo = Disenar(v, datos, MuDebajo);
  EXPECT_FALSE(debajo.excede);
  EXPECT_DOUBLE_EQ(debajo.sup, AsMin);
  EXPECT_NEAR(debajo.inf, simple(250, MuDebajo), 1e-12);

  // One kgf-m more is beyond the limit: the lever arm of the limit plus the couple of the rest.
  const double Mu = std::ceil(MuLim);
  const double dM = Mu * 100 / 0.9 - Mlim;
  const Flexion encima = Disenar(v, datos, Mu);
  EXPECT_NEAR(encima.inf, As1 + dM / ((d - dp) * fy), 1e-9);
  EXPECT_DOUBLE_EQ(encima.sup, AsMin);  // the little compression steel needed is below Asmin
  EXPECT_FALSE(encima.excede);

  // A moment exactly at the limit is still singly reinforced. This f'c makes the
  // nominal moment of 21001 kgf-m equal the limit to the last bit.
  DatosProyecto justo = DatosDePrueba();
  justo.FC = 238.74722246465282;
  ASSERT_EQ(justo.FC * 0.18 * q * b * d * d, 21001 * 100 / 0.9);
  const Flexion limite = Disenar(v, justo, -21001);
  EXPECT_NEAR(limite.sup, simple(justo.FC, 21001), 1e-12);
  EXPECT_GT(std::fabs(limite.sup - 21001 * 100 / 0.9 / (fy * q * d)), 1e-5);  // not As1
  EXPECT_DOUBLE_EQ(limite.inf, AsMin);
  EXPECT_FALSE(limite.excede);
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
  // lies above the compression steel (10 cm). The tension steel is still the
  // limit's plus the couple of the rest; no compression steel can help.
  const ModeloViga v = VigaDeTramos({5});
  DatosProyecto datos = DatosDePrueba();
  datos.D8 = 0.10;
  const double d = 40, dp = 10, Mu = 40000;
  const double Mlim = 250 * 0.18 * q * b * d * d, dM = Mu * 100 / 0.9 - Mlim;
  const Flexion f = Disenar(v, datos, Mu);
  EXPECT_TRUE(f.excede);
  EXPECT_NEAR(f.inf, Mlim / (fy * q * d) + dM / ((d - dp) * fy), 1e-9);
  EXPECT_DOUBLE_EQ(f.sup, 14 / fy * b * d);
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

// An infinite load factor makes an infinite factored force: the overflow error,
// naming the span, instead of steel areas or stirrups written from it.
TEST(DisenoConcreto, NonFiniteForcesRaiseOverflowNamingTheSpan) {
  const ModeloViga v = VigaDeTramos({5, 4});
  const DatosProyecto datos = DatosDePrueba();
  const double inf = std::numeric_limits<double>::infinity();
  for (double fuerza : {inf, -inf, std::nan("")}) {
    double a = 0, c = 0;
    bool e = false;
    std::string texto = "sin cambio";
    EsperarError([&] { DisenarFlexion(v, datos, 2, fuerza, a, c, e); }, ErrDesbordamiento,
                 "el momento mayorado del tramo 2");
    EsperarError([&] { DisenarCortante(v, datos, 2, fuerza, 1, 4, texto); }, ErrDesbordamiento,
                 "el cortante mayorado del tramo 2");
    EXPECT_EQ(texto, "sin cambio");
  }
}

// A design step that comes out infinite names the stored number behind it: a
// strength or a size near zero, or a nodal action beyond the arithmetic behind the
// factored force; with none, what to check.
TEST(DisenoConcreto, ANonFiniteDesignNamesTheFieldThatMadeIt) {
  struct Caso {
    const char* que;
    std::function<void(ModeloViga&, DatosProyecto&)> preparar;
    double Mu;
    std::string mensaje;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Caso casos[] = {
      {"fy near zero", [](ModeloViga&, DatosProyecto& d) { d.FY = 1e-320; }, -10000,
       "el acero del tramo 1 no es un número finito; revise el campo FY, que vale 1e-320 "
       "(tabla GeneralProyecto)."},
      {"a moment from an action beyond the arithmetic, beside a load near zero",
       [](ModeloViga& v, DatosProyecto&) {
         PonerAccion(v, 1, 1e-320, 0, 0);
         PonerAccion(v, 2, 1e308, 0, 0);
       },
       1.6e308,
       "el acero del tramo 1 no es un número finito; revise el campo QC1, que vale 1e+308 "
       "(tabla AccionesNodales, viga \"V-D\", fila 2)."},
      {"an infinite moment from that action",
       [](ModeloViga& v, DatosProyecto&) { PonerAccion(v, 2, 0, -1e308, 0); }, -inf,
       "el momento mayorado del tramo 1 no es un número finito; revise el campo QC2, que vale -1e+308"},
      {"an infinite moment with every number within the fields", [](ModeloViga&, DatosProyecto&) {},
       inf,
       "el momento mayorado del tramo 1 no es un número finito; revise el factor de mayoración "
       "(FMayoracion) y las cargas de la viga."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ModeloViga v = VigaDeTramos({5});
    v.NombreVigaActual = "V-D";
    DatosProyecto datos = DatosDePrueba();
    c.preparar(v, datos);
    EsperarError([&] { Disenar(v, datos, c.Mu); }, ErrDesbordamiento, "Desbordamiento: " + c.mensaje);
  }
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
  // Spans of 5 m, 0.50 m deep: the zones reach 1 m from a pinned or built-in
  // support, where the spacing drops to d/4 = 11.25 cm.
  struct Apoyos {
    int nt;
    std::vector<std::pair<int, int16_t>> juntas;  // joint, support kind
  };
  const Apoyos tres{3, {{1, ApoyoFijo}, {2, RodilloEnX}, {3, Empotramiento}}};  // joint 4 free
  const Apoyos voladizoInicial{2, {{2, Empotramiento}, {3, ApoyoFijo}}};        // joint 1 free
  const Apoyos rodilloInicial{2, {{1, RodilloEnX}, {2, Empotramiento}}};        // joint 3 free
  const Apoyos una{1, {{2, Empotramiento}}};
  const Apoyos quintoInicial{2, {{1, 5}, {2, Empotramiento}}};  // a kind that restrains nothing; joint 3 free
  struct Caso {
    const char* que;
    const Apoyos& apoyos;
    int16_t tramo;
    double Vu, x;
    bool sismico;
    const char* texto;
  };
  const Caso casos[] = {
      {"within 2·T1 of a pinned support", tres, 1, 20000, 0.5, true, "@11"},
      {"no seismic layout asked", tres, 1, 20000, 0.5, false, "@22"},
      {"exactly 2·T1 is outside the zone", tres, 1, 20000, 1.0, true, "@22"},
      {"a roller makes no zone", tres, 1, 20000, 4.5, true, "@22"},
      {"interior span, built-in joint", tres, 2, 20000, 4.5, true, "@11"},
      {"exactly L - 2·T1 is outside", tres, 2, 20000, 4.0, true, "@22"},
      {"last span with its outer joint free", tres, 3, 20000, 0.5, true, "@22"},
      {"four legs closer than d/4 stay", tres, 1, 60000, 0.5, true, "@09 (4R)"},
      {"four legs lowered to d/4", tres, 1, 40000, 0.5, true, "@11 (4R)"},
      {"four legs outside the zone", tres, 1, 40000, 2.5, true, "@15 (4R)"},
      {"first span with joint 1 free", voladizoInicial, 1, 20000, 4.5, true, "@22"},
      {"its neighbour has zones", voladizoInicial, 2, 20000, 0.5, true, "@11"},
      {"a roller at joint 1 gives the span zones", rodilloInicial, 1, 20000, 4.5, true, "@11"},
      {"but none of its own", rodilloInicial, 1, 20000, 0.5, true, "@22"},
      {"a joint listed with kind 5 gives its end span zones", quintoInicial, 1, 20000, 4.5, true, "@11"},
      {"but none at itself", quintoInicial, 1, 20000, 0.5, true, "@22"},
      {"one span, either joint supported", una, 1, 20000, 4.5, true, "@11"},
      {"one span, free joint", una, 1, 20000, 0.5, true, "@22"},
  };
  for (const Caso& c : casos) {
    ModeloViga v = VigaDeTramos(std::vector<double>(c.apoyos.nt, 5.0));
    for (const auto& [junta, apoyo] : c.apoyos.juntas) Apoyar(v, junta, apoyo);
    EXPECT_EQ(Estribos(v, c.sismico ? sismo : DatosDePrueba(), c.tramo, c.Vu, c.x, 5), c.texto)
        << c.que;
  }
}
