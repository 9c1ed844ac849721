// The per-span steel summary as a pure function of the beam, its results and the
// design stations per metre.
#include "ResultadosPrueba.h"

namespace {

struct Resumen {
  double supIzq, supCen, supDer, infIzq, infCen, infDer;
};

Resumen DeTramo(const ResumenAcero& r, int i) {
  return {r.AsSupIzquierda.at(i), r.AsSupCentro.at(i), r.AsSupDerecha.at(i),
          r.AsInfIzquierda.at(i), r.AsInfCentro.at(i), r.AsInfDerecha.at(i)};
}

void ExpectResumen(const Resumen& r, const Resumen& e, const std::string& caso) {
  EXPECT_DOUBLE_EQ(r.supIzq, e.supIzq) << caso;
  EXPECT_DOUBLE_EQ(r.supCen, e.supCen) << caso;
  EXPECT_DOUBLE_EQ(r.supDer, e.supDer) << caso;
  EXPECT_DOUBLE_EQ(r.infIzq, e.infIzq) << caso;
  EXPECT_DOUBLE_EQ(r.infCen, e.infCen) << caso;
  EXPECT_DOUBLE_EQ(r.infDer, e.infDer) << caso;
}

// Steel of a 0.30 x 0.50 section with d = 45 cm, f'c 250, fy 4200, rounded to two
// decimals: the minimum 14/fy·b·d, and the singly reinforced areas of 10000 and
// 20250 kgf-m.
constexpr double Min = 4.50, A10000 = 6.16, A20250 = 13.18;

TEST(AceroTramos, ResumenPorTramo) {
  struct Caso {
    const char* nombre;
    double luz;
    std::function<void(Escena&)> cargue;
    Resumen esperado;
  };
  const Caso casos[] = {
      // 13 stations 0.5 m apart: mid-span (wL²/8 = 13500, factored 20250) is one of them.
      {"6 m simple", 6, [](Escena& e) { SimplementeApoyado(e, 1, 3000); },
       {Min, Min, Min, Min, A20250, Min}},
      // 0.7 m: 1.4 stations per span taken to 1, so no interior station.
      {"0.7 m", 0.7, [](Escena& e) { MomentoConstante(e, 1, -10000 / 1.5); },
       {A10000, 0, A10000, Min, 0, Min}},
      {"0.2 m", 0.2, [](Escena& e) { MomentoConstante(e, 1, -10000 / 1.5); },
       {A10000, 0, A10000, Min, 0, Min}},
      // 0.75 m: 1.5 taken to the even 2; the midpoint gives both centre values.
      {"0.75 m", 0.75, [](Escena& e) { MomentoConstante(e, 1, -10000 / 1.5); },
       {A10000, A10000, A10000, Min, Min, Min}},
      {"sin cargas", 4, [](Escena&) {}, {Min, Min, Min, Min, Min, Min}}};
  for (const Caso& c : casos) {
    Escena e({c.luz});
    e.Seccion(0.3, 0.5);
    DatosConcreto(e);
    ResultadosEnCero(e);
    c.cargue(e);
    e.vista.DivisionesDiseno = 2;
    CalculeAceroTramos(e.ctx);
    ASSERT_EQ(e.resumen.AsInfCentro.size(), 2u) << c.nombre;
    ExpectResumen(DeTramo(e.resumen, 1), c.esperado, c.nombre);
    ExpectResumen(DeTramo(e.resumen, 0), {0, 0, 0, 0, 0, 0}, c.nombre);
  }
}

TEST(AceroTramos, SigueLasEstacionesPorMetro) {
  // A moment growing along the span: the governing interior station is the last
  // one before the end, which depends on the stations per metre.
  struct Caso {
    int16_t porMetro;
    double ultimaInterior;  // m
  };
  for (const Caso c : {Caso{2, 3.5}, Caso{4, 3.75}, Caso{1, 3}}) {
    Escena e({4});
    e.Seccion(0.3, 0.5);
    DatosConcreto(e);
    ResultadosEnCero(e);
    e.viga.FMTramo[1] = 1;
    e.resultados.CortanteInicial[1] = 5000;  // M = 5000·x
    e.vista.DivisionesDiseno = c.porMetro;
    CalculeAceroTramos(e.ctx);
    double asSup = 0, asInf = 0;
    bool excede = false;
    DisenarFlexion(e.viga, e.proyecto, 1, 5000 * c.ultimaInterior, asSup, asInf, excede);
    EXPECT_DOUBLE_EQ(e.resumen.AsInfCentro[1], RoundQor(asInf, 2)) << c.porMetro;
    EXPECT_DOUBLE_EQ(e.resumen.AsSupCentro[1], Min) << c.porMetro;
    EXPECT_GT(e.resumen.AsInfDerecha[1], e.resumen.AsInfCentro[1]) << c.porMetro;
  }
}

TEST(AceroTramos, CentroComparaLoGuardadoRedondeadoConLaEstacionSinRedondear) {
  // Negative moments growing along a 4 m span: the top steel differs at every
  // station while the bottom steel is the minimum, d/10 cm2 for b = 30 cm, at all
  // of them. Whether a later interior station replaces the kept one depends on
  // how the minimum rounds.
  struct Caso {
    double canto;             // m; d = canto - 0.05
    double estacionCentro;    // m: the station the centre values come from
  };
  // 4.504 is kept as 4.50, less than the next station's 4.504: the last interior
  // station wins. 4.506 is kept as 4.51: the first one stays.
  for (const Caso c : {Caso{0.5004, 3.5}, Caso{0.5006, 0.5}}) {
    Escena e({4});
    e.Seccion(0.3, c.canto);
    DatosConcreto(e);
    ResultadosEnCero(e);
    e.viga.FMTramo[1] = 1;
    e.resultados.CortanteInicial[1] = -5000;  // M = -5000·x
    e.vista.DivisionesDiseno = 2;
    CalculeAceroTramos(e.ctx);
    double asSup = 0, asInf = 0;
    bool excede = false;
    DisenarFlexion(e.viga, e.proyecto, 1, -5000 * c.estacionCentro, asSup, asInf, excede);
    EXPECT_NEAR(asInf, (c.canto - 0.05) * 10, 1e-9) << c.canto;
    EXPECT_DOUBLE_EQ(e.resumen.AsSupCentro[1], RoundQor(asSup, 2)) << c.canto;
    EXPECT_DOUBLE_EQ(e.resumen.AsInfCentro[1], RoundQor(asInf, 2)) << c.canto;
  }
}

TEST(AceroTramos, ReconstruyeTodoYSaltaElTramoVertical) {
  Escena e({4, 3, 5});
  e.Seccion(0.3, 0.5);
  DatosConcreto(e);
  // Joint 3 moved over joint 2 and up: span 2 is vertical, and carries a load.
  e.Desplace(3, -3, 2);
  ResultadosEnCero(e);
  SimplementeApoyado(e, 1, 1000);
  e.viga.W1[2] = 1000;
  e.vista.DivisionesDiseno = 2;
  // Left over from another beam: replaced whole.
  e.resumen.AsInfCentro.assign(10, 99);
  CalculeAceroTramos(e.ctx);
  ASSERT_EQ(e.resumen.AsSupIzquierda.size(), 4u);
  ASSERT_EQ(e.resumen.AsInfCentro.size(), 4u);
  ExpectResumen(DeTramo(e.resumen, 2), {0, 0, 0, 0, 0, 0}, "vertical");
  EXPECT_DOUBLE_EQ(e.resumen.AsInfIzquierda[3], Min);
  EXPECT_GT(e.resumen.AsInfCentro[1], 0);
  // The joint coordinates now describe this beam.
  EXPECT_EQ(e.vista.JuntaX[3], e.vista.JuntaX[2]);
  EXPECT_DOUBLE_EQ(e.vista.AltoViga, 2);
}

}  // namespace
