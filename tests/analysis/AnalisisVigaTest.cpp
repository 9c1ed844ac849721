#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Analisis.h"
#include "VigaPrueba.h"

namespace {

const double E250 = 15100 * std::sqrt(250.0) * 10000;  // concrete f'c 250, kgf/m2
const double I_30x50 = 0.5 * 0.5 * 0.5 * 0.3 / 12;
const double A_30x50 = 0.3 * 0.5;

ResultadosAnalisis Analizar(const ModeloViga& v, const DatosProyecto& d = DatosDePrueba()) {
  ResultadosAnalisis r;
  AnalizarViga(v, d, r);
  return r;
}

}  // namespace

TEST(AnalizarViga, FixedEndedAndCantileverSpansGiveTheWorkedValues) {
  const double L = 5, w = 1000;
  ModeloViga v = VigaDeTramos({L});
  v.W1[1] = 1000;
  Apoyar(v, 1, Empotramiento);
  Apoyar(v, 2, Empotramiento);
  ResultadosAnalisis r = Analizar(v);
  const double tol = 1e-6;
  EXPECT_NEAR(r.MomentoInicial[1], -w * L * L / 12, tol);
  EXPECT_NEAR(r.MomentoFinal[1], -w * L * L / 12, tol);
  EXPECT_NEAR(r.CortanteInicial[1], w * L / 2, tol);
  EXPECT_NEAR(r.CortanteFinal[1], w * L / 2, tol);
  EXPECT_NEAR(r.AxialInicial[1], 0, tol);
  EXPECT_NEAR(r.ReaccionVertical[1], w * L / 2, tol);
  EXPECT_NEAR(r.ReaccionVertical[2], w * L / 2, tol);
  EXPECT_NEAR(r.ReaccionMomento[1], w * L * L / 12, tol);
  EXPECT_NEAR(r.ReaccionMomento[2], -w * L * L / 12, tol);
  for (int j = 1; j <= 2; ++j) {
    EXPECT_EQ(r.DesplazamientoJuntaY[j], 0);
    EXPECT_EQ(r.GiroJunta[j], 0);
    EXPECT_EQ(r.ReaccionHorizontal[j], 0);
  }

  ModeloViga voladizo = VigaDeTramos({L});
  voladizo.W1[1] = 1000;
  Apoyar(voladizo, 1, Empotramiento);
  ResultadosAnalisis c = Analizar(voladizo);
  const double EI = E250 * I_30x50;
  EXPECT_NEAR(c.DesplazamientoJuntaY[2], w * std::pow(L, 4) / (8 * EI), 1e-12);
  EXPECT_NEAR(c.GiroJunta[2], -w * std::pow(L, 3) / (6 * EI), 1e-12);
  EXPECT_NEAR(c.MomentoInicial[1], -w * L * L / 2, tol);
  EXPECT_NEAR(c.CortanteInicial[1], w * L, tol);
  EXPECT_NEAR(c.ReaccionVertical[1], w * L, tol);
  EXPECT_NEAR(c.ReaccionMomento[1], w * L * L / 2, tol);
  // The free joint has no support: its reactions are exactly zero.
  EXPECT_EQ(c.ReaccionVertical[2], 0);
  EXPECT_EQ(c.ReaccionMomento[2], 0);
}

TEST(AnalizarViga, SimpleSpanAndNodalActions) {
  const double L = 6, w = 1000, P = 2000, EI = E250 * I_30x50, EA = E250 * A_30x50;
  ResultadosAnalisis r = Analizar(ContinuaUniforme(1, L, 1000));
  EXPECT_NEAR(r.MomentoInicial[1], 0, 1e-6);
  EXPECT_NEAR(r.MomentoFinal[1], 0, 1e-6);
  EXPECT_NEAR(r.ReaccionVertical[1], w * L / 2, 1e-6);
  EXPECT_NEAR(r.GiroJunta[1], -w * L * L * L / (24 * EI), 1e-12);
  EXPECT_NEAR(r.GiroJunta[2], w * L * L * L / (24 * EI), 1e-12);

  ModeloViga voladizo = VigaDeTramos({L});
  Apoyar(voladizo, 1, Empotramiento);
  PonerAccion(voladizo, 2, 0, P, 0);
  ResultadosAnalisis c = Analizar(voladizo);
  EXPECT_NEAR(c.DesplazamientoJuntaY[2], P * L * L * L / (3 * EI), 1e-12);
  EXPECT_NEAR(c.MomentoInicial[1], -P * L, 1e-6);
  EXPECT_NEAR(c.CortanteInicial[1], P, 1e-6);
  EXPECT_NEAR(c.CortanteFinal[1], -P, 1e-6);
  EXPECT_NEAR(c.MomentoFinal[1], 0, 1e-6);
  EXPECT_NEAR(c.ReaccionMomento[1], P * L, 1e-6);
  EXPECT_EQ(c.ReaccionVertical[2], 0);  // the load stands on a free joint

  // A positive QC3 pushes towards -X: the member is compressed.
  ModeloViga axial = VigaDeTramos({L});
  Apoyar(axial, 1, ApoyoFijo);
  Apoyar(axial, 2, RodilloEnX);
  PonerAccion(axial, 2, 0, 0, 500);
  ResultadosAnalisis a = Analizar(axial);
  EXPECT_NEAR(a.DesplazamientoJuntaX[2], -500 * L / EA, 1e-15);
  EXPECT_NEAR(a.AxialInicial[1], -500, 1e-6);
  EXPECT_NEAR(a.AxialFinal[1], -500, 1e-6);
  EXPECT_NEAR(a.ReaccionHorizontal[1], -500, 1e-6);

  // A moment applied at a built-in joint goes straight into its support.
  PonerAccion(voladizo, 1, 700, 0, 0);
  EXPECT_NEAR(Analizar(voladizo).ReaccionMomento[1], P * L + 700, 1e-6);
}

// A stored negative length runs the span backwards from its first joint, as a joint
// displaced past its neighbour makes it: a simple span of -4.5 m carries its uniform
// load as one of 4.5 m does, in magnitude, and gives exactly the results of the same
// geometry made by displacing its second joint 9 m left.
TEST(AnalizarViga, ANegativeLengthRunsTheSpanBackwards) {
  const double L = 4.5, w = 1000;
  const ModeloViga negativa = ContinuaUniforme(1, -L, 1000);
  ModeloViga desplazada = ContinuaUniforme(1, L, 1000);
  Desplazar(desplazada, 2, -2 * L, 0);
  const ResultadosAnalisis r = Analizar(negativa), d = Analizar(desplazada);
  EXPECT_DOUBLE_EQ(r.LongitudElemento[1], L);
  EXPECT_EQ(r.CosenoTramo[1], -1);
  for (int j = 1; j <= 2; ++j) {
    EXPECT_NEAR(r.ReaccionVertical[j], w * L / 2, 1e-6) << j;
    EXPECT_NEAR(r.ReaccionHorizontal[j], 0, 1e-6) << j;
  }
  EXPECT_NEAR(std::abs(r.CortanteInicial[1]), w * L / 2, 1e-6);
  EXPECT_NEAR(std::abs(r.CortanteFinal[1]), w * L / 2, 1e-6);
  EXPECT_NEAR(r.MomentoInicial[1], 0, 1e-6);
  EXPECT_NEAR(r.MomentoFinal[1], 0, 1e-6);
  double M = 0, V = 0;
  FuerzasSeccion(negativa, r, 1, 0, L, L / 2, r.CosenoTramo[1], r.SenoTramo[1], M, V);
  // Sagging, its bottom face in tension: positive, as on the span run forwards.
  EXPECT_NEAR(M, w * L * L / 8, 1e-6);
  EXPECT_NEAR(V, 0, 1e-6);

  for (auto campo : {&ResultadosAnalisis::CoordenadaX, &ResultadosAnalisis::CoordenadaY,
                     &ResultadosAnalisis::LongitudElemento, &ResultadosAnalisis::CosenoTramo,
                     &ResultadosAnalisis::SenoTramo, &ResultadosAnalisis::MomentoInicial,
                     &ResultadosAnalisis::CortanteInicial, &ResultadosAnalisis::AxialInicial,
                     &ResultadosAnalisis::MomentoFinal, &ResultadosAnalisis::CortanteFinal,
                     &ResultadosAnalisis::AxialFinal, &ResultadosAnalisis::ReaccionVertical,
                     &ResultadosAnalisis::ReaccionHorizontal, &ResultadosAnalisis::ReaccionMomento,
                     &ResultadosAnalisis::DesplazamientoJuntaX, &ResultadosAnalisis::DesplazamientoJuntaY,
                     &ResultadosAnalisis::GiroJunta})
    EXPECT_EQ(r.*campo, d.*campo);
}

TEST(AnalizarViga, SlopedCantileverWorksInItsOwnAxes) {
  // A 3-4-5 member built in at joint 1, its tip at (4, 3): a tip force splits
  // into an axial part P·L/EA and a transverse part P·L³/3EI along the member.
  const double L = 5, C = 0.8, S = 0.6, EI = E250 * I_30x50, EA = E250 * A_30x50;
  struct Caso {
    double qc2, qc3;  // QC3 acts towards -X
  };
  for (const Caso c : {Caso{2000, 0}, Caso{0, 1500}, Caso{-700, -400}}) {
    ModeloViga v = VigaDeTramos({4});
    Desplazar(v, 2, 0, 3);
    Apoyar(v, 1, Empotramiento);
    PonerAccion(v, 2, 0, c.qc2, c.qc3);
    const ResultadosAnalisis r = Analizar(v);
    const double Fx = -c.qc3, Fy = c.qc2;
    const double axial = Fx * C + Fy * S, transversal = -Fx * S + Fy * C;
    const double u = axial * L / EA, w = transversal * L * L * L / (3 * EI);
    SCOPED_TRACE(testing::Message() << "QC2 " << c.qc2 << ", QC3 " << c.qc3);
    EXPECT_NEAR(r.DesplazamientoJuntaX[2], C * u - S * w, 1e-12);
    EXPECT_NEAR(r.DesplazamientoJuntaY[2], S * u + C * w, 1e-12);
    EXPECT_NEAR(r.GiroJunta[2], -transversal * L * L / (2 * EI), 1e-12);
    EXPECT_NEAR(r.AxialInicial[1], axial, 1e-6);
    EXPECT_NEAR(r.AxialFinal[1], axial, 1e-6);
    EXPECT_NEAR(r.MomentoInicial[1], -transversal * L, 1e-6);
    EXPECT_NEAR(r.CortanteInicial[1], transversal, 1e-6);
    EXPECT_NEAR(r.MomentoFinal[1], 0, 1e-6);
    EXPECT_NEAR(r.ReaccionHorizontal[1], Fx, 1e-6);
    EXPECT_NEAR(r.ReaccionVertical[1], Fy, 1e-6);
    EXPECT_NEAR(r.ReaccionMomento[1], transversal * L, 1e-6);
  }
}

TEST(AnalizarViga, EqualSpanContinuousBeamsGiveTheClassicCoefficients) {
  struct Caso {
    int tramos;
    std::vector<double> reacciones;  // times wL, joints 1 .. n + 1
    std::vector<double> momentos;    // hogging support moments over wL², joints 2 .. n
  };
  const Caso casos[] = {
      {2, {3.0 / 8, 10.0 / 8, 3.0 / 8}, {1.0 / 8}},
      {3, {0.4, 1.1, 1.1, 0.4}, {0.1, 0.1}},
      {4, {11.0 / 28, 32.0 / 28, 26.0 / 28, 32.0 / 28, 11.0 / 28}, {3.0 / 28, 2.0 / 28, 3.0 / 28}},
      {5,
       {15.0 / 38, 43.0 / 38, 37.0 / 38, 37.0 / 38, 43.0 / 38, 15.0 / 38},
       {4.0 / 38, 3.0 / 38, 3.0 / 38, 4.0 / 38}},
  };
  const double L = 5, w = 1200;
  for (const Caso& c : casos) {
    const ResultadosAnalisis r = Analizar(ContinuaUniforme(c.tramos, L, 1200));
    for (int j = 1; j <= c.tramos + 1; ++j)
      EXPECT_NEAR(r.ReaccionVertical[j], c.reacciones[j - 1] * w * L, 1e-6)
          << c.tramos << " spans, joint " << j;
    for (int j = 2; j <= c.tramos; ++j) {
      EXPECT_NEAR(r.MomentoFinal[j - 1], -c.momentos[j - 2] * w * L * L, 1e-6)
          << c.tramos << " spans, joint " << j;
      EXPECT_NEAR(r.MomentoInicial[j], -c.momentos[j - 2] * w * L * L, 1e-6);
    }
    EXPECT_NEAR(r.MomentoInicial[1], 0, 1e-6);
    EXPECT_NEAR(r.MomentoFinal[c.tramos], 0, 1e-6);
  }
}

TEST(AnalizarViga, UnequalSpansFollowTheThreeMomentEquation) {
  // Spans of 4 m and 6 m under 1000 kgf/m on three supports.
  const double L1 = 4, L2 = 6, w = 1000;
  ModeloViga v = VigaDeTramos({L1, L2});
  v.W1[1] = v.W1[2] = 1000;
  Apoyar(v, 1, ApoyoFijo);
  Apoyar(v, 2, RodilloEnX);
  Apoyar(v, 3, RodilloEnX);
  const ResultadosAnalisis r = Analizar(v);
  const double MB = -w * (L1 * L1 * L1 + L2 * L2 * L2) / (8 * (L1 + L2));
  EXPECT_NEAR(r.MomentoFinal[1], MB, 1e-6);
  EXPECT_NEAR(r.ReaccionVertical[1], w * L1 / 2 + MB / L1, 1e-6);
  EXPECT_NEAR(r.ReaccionVertical[2], w * (L1 + L2) / 2 - MB / L1 - MB / L2, 1e-6);
  EXPECT_NEAR(r.ReaccionVertical[3], w * L2 / 2 + MB / L2, 1e-6);
  // Whatever E and I are.
  ModeloViga acero = v;
  acero.OpcionConcreto = 1;
  acero.B1[1] = 50;
  acero.T1[1] = 8000;
  EXPECT_NEAR(Analizar(acero).MomentoFinal[1], MB, 1e-6);
}

TEST(AnalizarViga, ShearDeformationAddsTheShearTerm) {
  DatosProyecto d = DatosDePrueba();
  d.DEFCOR = true;
  const double EI = E250 * I_30x50, GA = E250 / 2.4 * A_30x50, f = d.CFormaConcreto;
  const double L = 3, P = 5000, w = 2000;

  ModeloViga voladizo = VigaDeTramos({L});
  Apoyar(voladizo, 1, Empotramiento);
  PonerAccion(voladizo, 2, 0, P, 0);
  EXPECT_NEAR(Analizar(voladizo, d).DesplazamientoJuntaY[2],
              P * L * L * L / (3 * EI) + f * P * L / GA, 1e-12);

  // Simply supported, mid-span deflection of the two-span model of the span.
  ModeloViga simple = VigaDeTramos({L / 2, L / 2});
  simple.W1[1] = simple.W1[2] = 2000;
  Apoyar(simple, 1, ApoyoFijo);
  Apoyar(simple, 3, RodilloEnX);
  EXPECT_NEAR(Analizar(simple, d).DesplazamientoJuntaY[2],
              5 * w * std::pow(L, 4) / (384 * EI) + f * w * L * L / (8 * GA), 1e-12);
}

TEST(AnalizarViga, RepeatedSupportRowsAndSupportsOnSpringsCountOnce) {
  const double L = 6, w = 1000;
  ModeloViga v = ContinuaUniforme(1, L, 1000);
  Apoyar(v, 1, ApoyoFijo);
  PonerResorte(v, 2, 0, 1e6, 0);
  const ResultadosAnalisis r = Analizar(v);
  EXPECT_NEAR(r.ReaccionVertical[1], w * L / 2, 1e-6);
  EXPECT_NEAR(r.ReaccionVertical[2], w * L / 2, 1e-6);
  EXPECT_EQ(r.ReaccionHorizontal[2], 0);  // neither the roller nor the spring holds X
}

// A support kind other than 1 to 4 restrains nothing: a simple span with such rows
// at its joints, one at a joint it would otherwise leave free, keeps the simple
// span's results and takes no reaction there.
TEST(AnalizarViga, SupportKindsOtherThanOneToFourRestrainNothing) {
  const double L = 6, w = 1000;
  const ResultadosAnalisis simple = Analizar(ContinuaUniforme(1, L, 1000));
  for (const int16_t tipo : {int16_t{0}, int16_t{5}, int16_t{-3}, int16_t{32767}}) {
    SCOPED_TRACE(tipo);
    ModeloViga v = ContinuaUniforme(1, L, 1000);
    Apoyar(v, 2, tipo);  // beside the roller: holds neither X nor the rotation
    Apoyar(v, 1, tipo);
    const ResultadosAnalisis r = Analizar(v);
    EXPECT_NEAR(r.ReaccionVertical[1], w * L / 2, 1e-6);
    EXPECT_NEAR(r.ReaccionVertical[2], w * L / 2, 1e-6);
    for (int j = 1; j <= 2; ++j) {
      EXPECT_EQ(r.ReaccionMomento[j], 0);
      EXPECT_EQ(r.GiroJunta[j], simple.GiroJunta[j]);
    }
    EXPECT_EQ(r.ReaccionHorizontal[2], 0);
    EXPECT_EQ(r.MomentoFinal, simple.MomentoFinal);
  }
}

TEST(AnalizarViga, SpringReactionIsStiffnessTimesDisplacement) {
  // A sloped span carrying axial force, on springs at its lower joint.
  ModeloViga v = VigaDeTramos({4, 5});
  Desplazar(v, 2, 0, 3);
  Desplazar(v, 3, 0, 3);
  v.W1[1] = 1000;
  v.W1[2] = 1500;
  Apoyar(v, 1, ApoyoFijo);
  PonerResorte(v, 2, 2e5, 5e5, 1e5);
  Apoyar(v, 3, RodilloEnX);
  const ResultadosAnalisis r = Analizar(v);
  ASSERT_NE(r.AxialInicial[1], 0);
  const double tol = 1e-9 * 10000;
  EXPECT_NEAR(r.ReaccionHorizontal[2], 2e5 * r.DesplazamientoJuntaX[2], tol);
  EXPECT_NEAR(r.ReaccionVertical[2], 5e5 * r.DesplazamientoJuntaY[2], tol);
  EXPECT_NEAR(r.ReaccionMomento[2], -1e5 * r.GiroJunta[2], tol);
  // The total vertical load of both spans reaches the supports and the spring.
  const double total = 1000 * 5 + 1500 * 5;
  EXPECT_NEAR(r.ReaccionVertical[1] + r.ReaccionVertical[2] + r.ReaccionVertical[3], total, 1e-6);
  EXPECT_NEAR(r.ReaccionHorizontal[1] + r.ReaccionHorizontal[2], 0, 1e-6);
}

TEST(AnalizarViga, SpringsWithoutPositiveStiffnessGiveNoReaction) {
  // A cantilever whose tip stands on a spring of stiffness 0 or a weak negative
  // one: the spring changes the stiffness, never the reactions.
  const double L = 5, P = 2000, EI = E250 * I_30x50;
  for (double k : {0.0, -1000.0}) {
    ModeloViga v = VigaDeTramos({L});
    Apoyar(v, 1, Empotramiento);
    PonerResorte(v, 2, k, k, k);
    PonerAccion(v, 2, 0, P, 0);
    const ResultadosAnalisis r = Analizar(v);
    // The tip's stiffness in deflection and rotation, springs added on the diagonal.
    const double kvv = 12 * EI / (L * L * L) + k, kgg = 4 * EI / L + k, kvg = 6 * EI / (L * L);
    EXPECT_NEAR(r.DesplazamientoJuntaY[2], P * kgg / (kvv * kgg - kvg * kvg), 1e-12) << k;
    EXPECT_NE(r.GiroJunta[2], 0);
    EXPECT_EQ(r.ReaccionVertical[2], 0) << k;
    EXPECT_EQ(r.ReaccionHorizontal[2], 0) << k;
    EXPECT_EQ(r.ReaccionMomento[2], 0) << k;
  }
}

TEST(AnalizarViga, StraightBeamOnRollersTakesVerticalLoads) {
  // No support holds X, but nothing pushes the beam along it.
  ModeloViga rodillos = ContinuaUniforme(3, 5, 1000);
  for (int r = 1; r <= rodillos.NumJuntasRestringidas; ++r) rodillos.Apoyo[r] = RodilloEnX;
  const ResultadosAnalisis r = Analizar(rodillos);
  const ResultadosAnalisis fijo = Analizar(ContinuaUniforme(3, 5, 1000));
  for (int j = 1; j <= 4; ++j) {
    EXPECT_NEAR(r.ReaccionVertical[j], fijo.ReaccionVertical[j], 1e-6);
    EXPECT_EQ(r.DesplazamientoJuntaX[j], 0);
    EXPECT_EQ(r.ReaccionHorizontal[j], 0);
  }

  // A beam without spans, supports or loads comes out all zero.
  ModeloViga sola = VigaDeTramos({5});
  const ResultadosAnalisis cero = Analizar(sola);
  EXPECT_EQ(cero.DesplazamientoJuntaY[2], 0);
  EXPECT_EQ(cero.MomentoInicial[1], 0);
}

// A beam without spans is its joint 1 alone: its actions reach its support or its
// springs, and the results are sized for that one joint.
TEST(AnalizarViga, BeamWithoutSpansHasOnlyItsJoint) {
  ModeloViga v = VigaDeTramos({});
  Apoyar(v, 1, Empotramiento);
  PonerAccion(v, 1, 250, 1000, 400);
  ResultadosAnalisis r;
  AnalizarViga(v, DatosDePrueba(), r);
  ASSERT_EQ(r.NumeroJuntas, 1);
  EXPECT_EQ(r.MomentoInicial.size(), 1u);
  EXPECT_NEAR(r.ReaccionVertical[1], 1000, 1e-9);
  EXPECT_NEAR(r.ReaccionHorizontal[1], -400, 1e-9);
  EXPECT_NEAR(r.ReaccionMomento[1], 250, 1e-9);
  EXPECT_EQ(r.DesplazamientoJuntaY[1], 0);

  // On springs alone, each takes its action as stiffness times displacement.
  ModeloViga resortes = VigaDeTramos({});
  PonerResorte(resortes, 1, 2e5, 5e5, 1e5);
  PonerAccion(resortes, 1, 250, 1000, 400);
  AnalizarViga(resortes, DatosDePrueba(), r);
  ASSERT_EQ(r.NumeroJuntas, 1);
  EXPECT_NEAR(r.ReaccionVertical[1], 1000, 1e-9);
  EXPECT_NEAR(r.ReaccionHorizontal[1], -400, 1e-9);
  EXPECT_NEAR(r.ReaccionMomento[1], 250, 1e-9);
  EXPECT_NEAR(std::abs(r.DesplazamientoJuntaY[1]), 1000 / 5e5, 1e-12);
  EXPECT_NEAR(r.ReaccionVertical[1], 5e5 * r.DesplazamientoJuntaY[1], 1e-9);
  EXPECT_NEAR(r.ReaccionHorizontal[1], 2e5 * r.DesplazamientoJuntaX[1], 1e-9);
  EXPECT_NEAR(r.ReaccionMomento[1], -1e5 * r.GiroJunta[1], 1e-9);

  AnalizarViga(VigaDeTramos({}), DatosDePrueba(), r);  // nothing at all: all zero
  EXPECT_EQ(r.ReaccionVertical[1], 0);
  EXPECT_EQ(r.DesplazamientoJuntaY[1], 0);
}

TEST(AnalizarViga, RerunGivesIdenticalResults) {
  ModeloViga v = ContinuaUniforme(4, 4.5, 900);
  PonerPuntual(v, 2, 3000, 1.2);
  const ResultadosAnalisis a = Analizar(v), b = Analizar(v);
  EXPECT_EQ(a.MomentoInicial, b.MomentoInicial);
  EXPECT_EQ(a.ReaccionVertical, b.ReaccionVertical);
  EXPECT_EQ(a.DesplazamientoJuntaY, b.DesplazamientoJuntaY);
}
