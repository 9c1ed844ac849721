/*
 * Exercises the beam model's sizing and checking operations on the fixture beam that VigaCompleta
 * builds. DimensionarModelo, ValoresInicialesViga and RedimensionarTramos are checked for the
 * defaults they give and for the bounds every array must then have, which EsperarDimensiones
 * checks. ComprobarModelo and ComprobarModeloLeido each run on a fresh copy damaged in one way,
 * and the error number each throws is compared with the expected one, or with none.
 * PrimeraCargaFuera is checked to report the first load beyond its span's length, searching span
 * by span.
 */
#include "OperacionesModelo.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "ErrorPrueba.h"
#include "VigaCompleta.h"

namespace {


// Every array of the model has the bounds its counts give it.
void EsperarDimensiones(const ModeloViga& m) {
  // Per-span arrays hold spans 1..NT after an unused slot 0, and per-joint arrays hold the NT + 1
  // joints the same way: NT = 3 gives s = 4 and j = 5.
  const size_t s = m.NT + 1, j = m.NT + 2;
  for (size_t n : {m.LT.size(), m.VT.size(), m.FMTramo.size(), m.TramoMarcado.size(), m.W1.size(),
                   m.Gravedad.size(), m.CantW2.size(), m.P.size(), m.Lp.size(), m.CantW3.size(),
                   m.W3_.size(), m.La3_.size(), m.Lb3_.size(), m.W4.size(), m.W5.size(), m.la5.size(),
                   m.CantW6.size(), m.W6_.size(), m.La6_.size(), m.Lb6_.size(), m.CantW7.size(),
                   m.W7_.size(), m.La7_.size(), m.Lb7_.size(), m.CantW8.size(), m.WIzq8_.size(),
                   m.WDer8_.size(), m.La8_.size(), m.Lb8_.size()})
    EXPECT_EQ(n, s);
  for (size_t n : {m.NombreEje.size(), m.LDer.size(), m.LIzq.size(), m.HC.size()}) EXPECT_EQ(n, j);
  // Each row list has one slot per row its count declares, plus the unused slot 0.
  EXPECT_EQ(m.R3.size(), m.NumJuntasDesplazadas + 1u);
  EXPECT_EQ(m.Apoyo.size(), m.NumJuntasRestringidas + 1u);
  EXPECT_EQ(m.SM10.size(), m.NumJuntasResortes + 1u);
  EXPECT_EQ(m.Designacion.size(), m.NumTiposDivuz + 1u);
  EXPECT_EQ(m.QC3.size(), m.NumAccionesNodales + 1u);
}

// Four spans cut to one before sizing: the header survives, but span, joint and list data come
// back as the sizing defaults, not as VigaCompleta's values.
TEST(DimensionarModelo, GivesTheSizingDefaultsAndKeepsTheHeader) {
  ModeloViga m = VigaCompleta("V-1", 4);
  m.NT = 1;
  DimensionarModelo(m);
  EsperarDimensiones(m);
  EXPECT_EQ(m.NombreVigaActual, "V-1");
  // 1.4 is VigaCompleta's own factor, so the beam-wide factor is kept, while FMTramo[1] is still
  // set to 1.5.
  EXPECT_DOUBLE_EQ(m.FMayoracion, 1.4);
  EXPECT_EQ(m.LT[1], 0);
  EXPECT_EQ(m.VT[1], 0);
  EXPECT_EQ(m.FMTramo[1], 1.5);
  EXPECT_EQ(m.NumTiposDivuz, 1);
  EXPECT_EQ(m.B1[1], 0);
  EXPECT_EQ(m.T1[1], 0);
  EXPECT_EQ(m.CantW2[1] + m.CantW3[1] + m.CantW8[1], 0);
  EXPECT_EQ(m.P[1][1], 0);
  EXPECT_EQ(m.NumJuntasRestringidas + m.NumJuntasDesplazadas + m.NumJuntasResortes +
                m.NumAccionesNodales, 0);
  for (int j : {1, 2}) {
    EXPECT_EQ(m.LDer[j], 0.15);
    EXPECT_EQ(m.LIzq[j], 0.15);
    EXPECT_EQ(m.HC[j], 0.5);
    EXPECT_EQ(m.NombreEje[j], "");
  }
}

// Even the steel option set here goes back to 0, and the result is one 4 m span on two fixed
// supports; FMayoracionTC keeps the fixture's 1.7.
TEST(ValoresInicialesViga, IsANewOneSpanConcreteBeam) {
  ModeloViga m = VigaCompleta("Nueva", 3);
  m.OpcionConcreto = 1;
  m.TramoMarcado[1] = true;
  ValoresInicialesViga(m);
  EsperarDimensiones(m);
  EXPECT_EQ(m.NombreVigaActual, "Nueva");
  EXPECT_DOUBLE_EQ(m.FMayoracionTC, 1.7);
  EXPECT_EQ(m.NT, 1);
  EXPECT_EQ(m.OpcionConcreto, 0);
  EXPECT_EQ(m.OpcionCarga, 0);
  EXPECT_EQ(m.FMayoracion, 1.5);
  EXPECT_EQ(m.FMTramo[1], 1.5);
  EXPECT_EQ(m.LT[1], 4.0);
  EXPECT_EQ(m.VT[1], 1);
  EXPECT_EQ(m.B1[1], 0.3);
  EXPECT_EQ(m.T1[1], 0.5);
  EXPECT_EQ(m.NombreEje[1], "1");
  EXPECT_EQ(m.NombreEje[2], "2");
  ASSERT_EQ(m.NumJuntasRestringidas, 2);
  EXPECT_EQ(m.R1[1], 1);
  EXPECT_EQ(m.R1[2], 2);
  EXPECT_EQ(m.Apoyo[1], ApoyoFijo);
  EXPECT_EQ(m.Apoyo[2], ApoyoFijo);
  EXPECT_EQ(m.CantW2[1] + m.W1[1], 0);
  EXPECT_TRUE(m.TramoMarcado[1]);  // span 1's tick is kept
  // The default beam must itself pass every check.
  EXPECT_NO_THROW(ComprobarModelo(m));

  ModeloViga vacio;  // before any beam was loaded, span 1 still has its entry
  ValoresInicialesViga(vacio);
  // NT = 1 gives two slots: the unused slot 0 and span 1.
  ASSERT_EQ(vacio.TramoMarcado.size(), 2u);
  EXPECT_FALSE(vacio.TramoMarcado[1]);
}

// Shrinking from 3 spans to 2 and growing back to 3 shows what survives each step.
TEST(RedimensionarTramos, KeepsRemainingSpansAndBringsNewOnesInEmpty) {
  ModeloViga m = VigaCompleta("R", 3);
  m.TramoMarcado[2] = true;
  // A copy taken before resizing, so spans 1 and 2 can be compared with their earlier values.
  const ModeloViga antes = m;
  m.NT = 2;
  RedimensionarTramos(m);
  EsperarDimensiones(m);
  EXPECT_EQ(m.NumJuntasRestringidas, 4);  // the row of joint 4 stays in its list
  EXPECT_EQ(m.R1[4], 4);
  // Growing back gives span 3 and joint 4 fresh zeroed entries, not the values dropped when
  // shrinking.
  m.NT = 3;
  RedimensionarTramos(m);
  EsperarDimensiones(m);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(m.LT[i], antes.LT[i]);
    EXPECT_EQ(m.CantW2[i], antes.CantW2[i]);
    EXPECT_EQ(m.P[i], antes.P[i]);
    EXPECT_EQ(m.Lb8_[i], antes.Lb8_[i]);
    // The tick on span 2 is cleared by resizing, unlike ValoresInicialesViga, which keeps span 1's
    // tick.
    EXPECT_FALSE(m.TramoMarcado[i]);
  }
  // Span 3 and joint 4 do not come back.
  EXPECT_EQ(m.LT[3], 0);
  EXPECT_EQ(m.VT[3], 0);
  EXPECT_EQ(m.FMTramo[3], 0);
  EXPECT_EQ(m.CantW2[3], 0);
  EXPECT_EQ(m.P[3][1], 0);
  EXPECT_EQ(m.NombreEje[4], "");
  EXPECT_EQ(m.HC[4], 0);
  EXPECT_EQ(m.NombreVigaActual, "R");
  // The beam-type list is not resized with the spans.
  EXPECT_EQ(m.NumTiposDivuz, 3);
}

// Two point loads on the single default span must survive growing to four spans, and the new span
// 4 starts with none.
TEST(RedimensionarTramos, GrowingKeepsTheLoadsOfSpanOne) {
  ModeloViga m;
  ValoresInicialesViga(m);
  m.CantW2[1] = 2;
  m.P[1][1] = 500; m.Lp[1][1] = 1.0;
  m.P[1][2] = 700; m.Lp[1][2] = 3.0;
  m.NT = 4;
  RedimensionarTramos(m);
  EsperarDimensiones(m);
  EXPECT_EQ(m.CantW2[1], 2);
  EXPECT_EQ(m.P[1][2], 700);
  EXPECT_EQ(m.Lp[1][2], 3.0);
  EXPECT_EQ(m.CantW2[4], 0);
}

// NT = 32767 would need NT + 1 = 32768 joints, which no 16-bit count holds, so both operations
// refuse it; NT = 32766 still fits, giving per-joint arrays of 32768 slots.
TEST(SizingOperations, StopWithOverflowWhenTheJointCountLeaves16Bits) {
  // Both operations take only the model, so they can share one loop.
  for (auto op : {DimensionarModelo, RedimensionarTramos}) {
    ModeloViga m;
    m.NT = 32767;
    EXPECT_EQ(NumeroError([&] { op(m); }), ErrDesbordamiento);
  }
  ModeloViga m;
  m.NT = 32766;
  DimensionarModelo(m);
  EXPECT_EQ(m.HC.size(), 32768u);
}

// ComprobarModeloLeido refuses what a beam in memory cannot hold; ComprobarModelo
// also what the editor mends before the beam can be stored or analysed.
TEST(ComprobarModelo, RefusesWhatCannotBeStoredOrAnalysed) {
  struct Caso {
    const char* que;
    void (*estropear)(ModeloViga&);
    int error;
    // The error expected from ComprobarModeloLeido, or Igual when it is the same as
    // ComprobarModelo's.
    int leido;  // ComprobarModeloLeido
  };
  constexpr int Igual = -1;  // leido: as ComprobarModelo
  // The cases whose leido is 0 are those only ComprobarModelo refuses: a load placed outside its
  // span. A joint or beam type of 0 passes both checks, and so does a ramp position when its load
  // W5 is 0.
  const Caso casos[] = {
      {"sano", [](ModeloViga&) {}, 0, Igual},
      {"junta 0 aún sin dar", [](ModeloViga& m) { m.R3[1] = 0; }, 0, Igual},
      {"tipo 0 aún sin dar", [](ModeloViga& m) { m.VT[2] = 0; }, 0, Igual},
      {"NT negativo", [](ModeloViga& m) { m.NT = -1; }, ErrSubindice, Igual},
      {"NT + 1 desborda", [](ModeloViga& m) { m.NT = 32767; }, ErrDesbordamiento, Igual},
      {"arreglo corto", [](ModeloViga& m) { m.LT.pop_back(); }, ErrSubindice, Igual},
      {"lista corta", [](ModeloViga& m) { m.NumAccionesNodales = 4; }, ErrSubindice, Igual},
      {"11 cargas puntuales", [](ModeloViga& m) { m.CantW2[1] = 11; }, ErrDatosNoValidos, Igual},
      {"6 trapecios", [](ModeloViga& m) { m.CantW8[2] = 6; }, ErrDatosNoValidos, Igual},
      {"cuenta negativa", [](ModeloViga& m) { m.CantW6[1] = -1; }, ErrDatosNoValidos, Igual},
      {"junta fuera", [](ModeloViga& m) { m.R1[2] = 5; }, ErrDatosNoValidos, Igual},
      {"resorte fuera", [](ModeloViga& m) { m.R10[1] = -1; }, ErrDatosNoValidos, Igual},
      {"acción fuera", [](ModeloViga& m) { m.R2[1] = 99; }, ErrDatosNoValidos, Igual},
      {"tipo 4 de 3", [](ModeloViga& m) { m.VT[1] = 4; }, ErrDatosNoValidos, Igual},
      {"tipo enorme", [](ModeloViga& m) { m.VT[1] = 1e12; }, ErrDesbordamiento, Igual},
      {"tipo infinito", [](ModeloViga& m) { m.VT[1] = INFINITY; }, ErrDesbordamiento, Igual},
      // A negative length runs the span backwards: its loads have no place on it.
      {"longitud negativa con cargas", [](ModeloViga& m) { m.LT[3] = -1; }, ErrDatosNoValidos, 0},
      {"desplazamiento infinito", [](ModeloViga& m) { m.XX[1] = -INFINITY; }, ErrDesbordamiento, Igual},
      {"puntual fuera", [](ModeloViga& m) { m.Lp[2][1] = 99; }, ErrDatosNoValidos, 0},
      {"rampa fuera", [](ModeloViga& m) { m.W5[1] = 10, m.la5[1] = -1; }, ErrDatosNoValidos, 0},
      {"rampa sin trapecio", [](ModeloViga& m) { m.W5[1] = 0, m.la5[1] = -1; }, 0, Igual},
      {"canto infinito", [](ModeloViga& m) { m.T1[1] = -INFINITY; }, ErrDesbordamiento, Igual},
      {"ancho sin número", [](ModeloViga& m) { m.B1[1] = NAN; }, ErrDesbordamiento, Igual},
  };
  // Each case damages a fresh three-span beam, so no damage carries over to the next case.
  for (const Caso& c : casos) {
    ModeloViga m = VigaCompleta("C", 3);
    c.estropear(m);
    EXPECT_EQ(NumeroError([&] { ComprobarModelo(m); }), c.error) << c.que;
    // With the same damage, the check for a beam read from a file refuses a subset of what the
    // full check refuses.
    EXPECT_EQ(NumeroError([&] { ComprobarModeloLeido(m); }), c.leido == Igual ? c.error : c.leido) << c.que;
  }
}

// Ordinary beams at the edges of what the editor's cells hold pass every check, and
// so do the stored values a meaning is given to beyond them: no spans, a load factor
// of any size or sign, a span of any length or sign, a support kind that restrains nothing,
// joints displaced beyond its cells, any material or load direction other than 0.
// The analysis and the drawings refuse what overflows, by their own messages.
TEST(ComprobarModelo, TakesEveryValueTheEditorHoldsOrTheFileMeans) {
  struct Caso {
    const char* que;
    void (*poner)(ModeloViga&);
  };
  const Caso casos[] = {
      {"factor 0", [](ModeloViga& m) { m.FMayoracion = 0; }},
      {"factor 0.01", [](ModeloViga& m) { m.FMayoracion = 0.01; }},
      {"factor 5", [](ModeloViga& m) { m.FMayoracion = 5; }},
      {"factor 6", [](ModeloViga& m) { m.FMayoracion = 6; }},
      {"factor 1000", [](ModeloViga& m) { m.FMayoracion = 1000; }},
      {"factor 1000.01", [](ModeloViga& m) { m.FMayoracion = 1000.01; }},
      {"factores enormes", [](ModeloViga& m) { m.FMayoracion = m.FMayoracionTC = DBL_MAX; }},
      {"factor 1e-320", [](ModeloViga& m) { m.FMayoracion = 1e-320; }},
      {"factor 0.009", [](ModeloViga& m) { m.FMayoracion = 0.009; }},
      {"factor negativo", [](ModeloViga& m) { m.FMayoracion = -1.5; }},
      {"factor TC negativo", [](ModeloViga& m) { m.FMayoracionTC = -DBL_MAX; }},
      {"apoyos 0, 5 y -1", [](ModeloViga& m) { m.Apoyo[1] = 0, m.Apoyo[2] = 5, m.Apoyo[3] = -1; }},
      {"tramo de 1e10 m", [](ModeloViga& m) { m.LT[2] = 1e10; }},
      {"tramo de 1e308 m", [](ModeloViga& m) { m.LT[2] = 1e308; }},
      {"tramo de -4.5 m, hacia atrás, sin cargas posicionadas",
       [](ModeloViga& m) {
         // A span of negative length passes only when every positioned load kind on it is emptied;
         // W1 and W4 are left in place.
         m.LT[2] = -4.5;
         m.W5[2] = m.CantW2[2] = m.CantW3[2] = m.CantW6[2] = m.CantW7[2] = m.CantW8[2] = 0;
       }},
      {"acero", [](ModeloViga& m) { m.OpcionConcreto = 1; }},
      {"acero 2", [](ModeloViga& m) { m.OpcionConcreto = 2; }},
      {"acero 255", [](ModeloViga& m) { m.OpcionConcreto = 255; }},
      {"sin tramos",
       [](ModeloViga& m) {
         // With no spans there is one joint, so each list is cut to its first row, which refers to
         // joint 1 in every list of the fixture.
         m.NT = 0;
         m.NumJuntasDesplazadas = m.NumJuntasRestringidas = m.NumJuntasResortes = m.NumAccionesNodales = 1;
       }},
      {"tramo de 9999999999.99 m", [](ModeloViga& m) { m.LT[3] = 9999999999.99; }},
      {"tramo de 1.8 m", [](ModeloViga& m) { m.LT[2] = 1.8; }},
      {"desplazamientos extremos", [](ModeloViga& m) { m.XX[1] = -99999999.99, m.YY[2] = 9999999999.99; }},
      {"XX de 9.2e18", [](ModeloViga& m) { m.XX[2] = 9.2e18; }},
      {"YY de 1e308 y -1e8", [](ModeloViga& m) { m.YY[1] = 1e308, m.YY[2] = -1e8; }},
      {"resortes extremos", [](ModeloViga& m) { m.SH10[1] = 9999999999.99, m.SM10[2] = -99999999.99; }},
      {"acciones extremas", [](ModeloViga& m) { m.QC1[1] = -99999999.99, m.QC3[3] = 9999999999.99; }},
      {"secciones extremas", [](ModeloViga& m) { m.B1[1] = 9999999999.99, m.T1[3] = 0.01; }},
      {"apoyos extremos", [](ModeloViga& m) { m.LIzq[1] = 0, m.HC[2] = 9999999999.99; }},
      {"perpendicular", [](ModeloViga& m) { m.Gravedad[2] = 1; }},
      {"perpendicular 2", [](ModeloViga& m) { m.Gravedad[2] = 2; }},
      {"tipo 3 de 3", [](ModeloViga& m) { m.VT[1] = 3; }},
  };
  // Each value is set on a fresh three-span beam and must raise nothing.
  for (const Caso& c : casos) {
    ModeloViga m = VigaCompleta("C", 3);
    c.poner(m);
    EXPECT_NO_THROW(ComprobarModelo(m)) << c.que;
  }
  // The smallest fixture, one span with two joints, whose lists still refer to its last joint.
  EXPECT_NO_THROW(ComprobarModelo(VigaCompleta("Uno", 1)));
}

// The first load outside its span, span by span, as the editor names it: its kind,
// slot, field and the place among its kind's fields, its value and the span's length
// along X.
TEST(PrimeraCargaFuera, NamesTheFirstLoadByKindSlotAndField) {
  ModeloViga m = VigaCompleta("C", 3);
  // The untouched fixture has every load inside its span.
  ASSERT_FALSE(PrimeraCargaFuera(m));
  // The bound is the span's length along X that LargosHorizontales gives, not LT.
  const double largo2 = LargosHorizontales(m)[2];
  // Two faults, on spans 3 and 2, so the span order of the search decides which one is reported.
  m.La8_[3][1] = -0.25;
  m.Lb3_[2][2] = largo2 + 0.5;
  auto f = PrimeraCargaFuera(m);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->tramo, 2);
  EXPECT_EQ(f->tipo, CargaUniformeParcial);
  // carga is the load's slot; columna 3 is Lb3_'s place after W3_ and La3_.
  EXPECT_EQ(f->carga, 2);
  EXPECT_EQ(f->columna, 3);
  EXPECT_EQ(f->campo, "Lb3_2");
  EXPECT_EQ(f->valor, largo2 + 0.5);
  EXPECT_EQ(f->largo, largo2);
  // A value equal to the length is inside, so span 3's fault comes next.
  m.Lb3_[2][2] = largo2;
  f = PrimeraCargaFuera(m);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->tramo, 3);
  EXPECT_EQ(f->tipo, CargaTrapezoidalParcial);
  EXPECT_EQ(f->columna, 3);
  // La8_ is third among the trapezoid fields, after WIzq8_ and WDer8_.
  EXPECT_EQ(f->campo, "La8_1");
  m.W5[1] = 700;
  // A ramp end far past span 1 moves the first fault to span 1; the ramp has one value per span,
  // so its slot and column are 0.
  m.la5[1] = 1e6;
  f = PrimeraCargaFuera(m);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->tramo, 1);
  EXPECT_EQ(f->tipo, CargaTrapezoidal);
  EXPECT_EQ(f->carga, 0);
  EXPECT_EQ(f->columna, 0);
  EXPECT_EQ(f->campo, "la5");
}

}  // namespace
