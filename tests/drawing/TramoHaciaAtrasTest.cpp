// A span that runs backwards (a joint displaced past its neighbour puts its second
// joint left of its first) gets the stations of the same span run forwards, stepping
// over its horizontal length in the direction it runs: its diagrams, design strip and
// steel summary show the forward span's values, each with the sign its own member
// axes give, which turn half a revolution with it.
#include <cmath>
#include <cstdlib>

#include "ResultadosPrueba.h"

namespace {

constexpr double Luz = 4.5, W = 3000, Factor = 1.5;

// One span of 4.5 m on a pin and a roller under a uniform load, analysed; run
// backwards, its second joint is displaced 9 m left and lies 4.5 m left of its first.
struct Tramo : Escena {
  explicit Tramo(bool atras) : Escena({Luz}) {
    Seccion(0.3, 0.5);
    DatosConcreto(*this);
    Apoyo(1, ApoyoFijo);
    Apoyo(2, RodilloEnX);
    viga.W1[1] = static_cast<int32_t>(W);
    if (atras) Desplace(2, -2 * Luz, 0);
    AnalizarViga(viga, proyecto, resultados);
  }
};

// The service moment of the simple span at x m from a joint, in magnitude.
double Momento(double x) { return W * x * (Luz - x) / 2; }

std::vector<Trazo> Poligonos(const Escena& e, uint32_t relleno) { return e.Rellenos(Trazo::Poligono, relleno); }

// The ordinate of a band polygon's start, pixels down from its axis.
int32_t Ordenada(const Trazo& t) { return t.puntos[1].y - t.puntos[0].y; }

TEST(TramoHaciaAtras, DiagramasDelMismoTramoHaciaLaIzquierda) {
  Tramo adelante(false), atras(true);
  SoloResultado(adelante, DibujeDiagramas);
  SoloResultado(atras, DibujeDiagramas);
  // Scanned at 0.1 m: the largest moment at 2.2 m, the largest shear at the joints.
  for (const Tramo* t : {&adelante, &atras}) {
    EXPECT_NEAR(t->vista.MomentoMaximo, Factor * Momento(2.2), 1e-6);
    EXPECT_NEAR(t->vista.CortanteMaximo, Factor * W * Luz / 2, 1e-6);
  }
  // The backward span runs from the right of the picture to its left; its beam
  // stands where the forward one does, so each polygon is the forward one mirrored
  // about the picture's centre, its ordinate turned over with the member's axes.
  const double centro = 2 * adelante.vista.OrigenX;
  for (uint32_t relleno : {0xCFCFFAu, 0xFFD5D5u}) {
    SCOPED_TRACE(relleno);
    const std::vector<Trazo> a = Poligonos(adelante, relleno), b = Poligonos(atras, relleno);
    ASSERT_EQ(a.size(), 45u);
    ASSERT_EQ(b.size(), a.size());
    for (size_t k = 0; k < a.size(); ++k) {
      EXPECT_NEAR(b[k].puntos[0].x, centro - a[k].puntos[0].x, 1) << k;
      EXPECT_NEAR(b[k].puntos[3].x, centro - a[k].puntos[3].x, 1) << k;
      EXPECT_EQ(b[k].puntos[0].y, a[k].puntos[0].y) << k;
      EXPECT_NEAR(Ordenada(b[k]), -Ordenada(a[k]), 1) << k;
    }
    EXPECT_EQ(std::abs(Ordenada(a[a.size() / 2])), std::abs(Ordenada(b[b.size() / 2])));
    EXPECT_NE(Ordenada(a[a.size() / 2]), 0);
  }
  // The shears at both joints, wL/2 factored: on the backward span the member's
  // shear has the other sign.
  EXPECT_EQ(adelante.Textos("10125").size(), 2u);
  EXPECT_EQ(atras.Textos("-10125").size(), 2u);
}

// The station texts of the design strip: the stirrups, top and bottom steel, the
// factored moment split into its two rows, the shear and the distance from the
// nearer joint, with the column each stands in.
struct EstacionDiseno {
  int32_t x;
  std::string estribos, asSup, asInf;
  double M, V;
  std::string progresiva;
};

std::vector<EstacionDiseno> Estaciones(const Escena& e, size_t cuantas) {
  const std::vector<Trazo> textos = TextosGirados(e);
  const size_t porEstacion = 7;
  EXPECT_GE(textos.size(), cuantas * porEstacion);
  std::vector<EstacionDiseno> r;
  for (size_t k = textos.size() - cuantas * porEstacion; k < textos.size(); k += porEstacion) {
    const auto texto = [&](size_t fila) { return textos[k + fila].texto; };
    const double arriba = std::stod(texto(3)), abajo = std::stod(texto(4));
    r.push_back({textos[k].puntos[0].x, texto(0), texto(1), texto(2), arriba != 0 ? arriba : abajo,
                 std::stod(texto(5)), texto(6)});
  }
  return r;
}

TEST(TramoHaciaAtras, FranjaDeDisenoDelMismoTramoHaciaLaIzquierda) {
  Tramo adelante(false), atras(true);
  SoloResultado(adelante, DibujeDiseno);
  SoloResultado(atras, DibujeDiseno);
  // 2 stations a metre: 10 stations 0.5 m apart, the backward ones leftwards from
  // 9 pixels left of its first joint to 9 pixels right of its second.
  const std::vector<EstacionDiseno> a = Estaciones(adelante, 10), b = Estaciones(atras, 10);
  ASSERT_EQ(b.size(), a.size());
  const int32_t h = AltoTexto(7);
  const double centro = 2 * adelante.vista.OrigenX;
  EXPECT_NEAR(b.front().x + h / 2.0, atras.vista.JuntaX[1] * atras.vista.EscalaVista + atras.vista.OrigenX - 9, 1);
  EXPECT_NEAR(b.back().x + h / 2.0, atras.vista.JuntaX[2] * atras.vista.EscalaVista + atras.vista.OrigenX + 9, 1);
  EXPECT_EQ(a[4].progresiva, "2.00");
  EXPECT_NEAR(a[4].M, Factor * Momento(2), 0.5);
  for (size_t k = 0; k < a.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(b[k].x + h / 2.0, centro - (a[k].x + h / 2.0), 1);
    EXPECT_EQ(b[k].progresiva, a[k].progresiva);
    EXPECT_EQ(b[k].estribos, a[k].estribos);
    EXPECT_EQ(b[k].M, -a[k].M);
    EXPECT_EQ(b[k].V, -a[k].V);
    // The member's top is the picture's bottom: its steel goes to the other row.
    EXPECT_EQ(b[k].asSup, a[k].asInf);
    EXPECT_EQ(b[k].asInf, a[k].asSup);
  }
}

TEST(TramoHaciaAtras, ResumenDeAceroDelMismoTramo) {
  Tramo adelante(false), atras(true);
  for (Tramo* t : {&adelante, &atras}) {
    t->vista.DivisionesDiseno = 2;
    CalculeAceroTramos(t->ctx);
  }
  // The governing interior stations, 2 and 2.5 m from a joint, carry one moment.
  double asSup = 0, asInf = 0;
  bool excede = false;
  DisenarFlexion(adelante.viga, adelante.proyecto, 1, Factor * Momento(2), asSup, asInf, excede);
  const ResumenAcero& a = adelante.resumen;
  const ResumenAcero& b = atras.resumen;
  EXPECT_DOUBLE_EQ(a.AsInfCentro[1], RoundQor(asInf, 2));
  EXPECT_GT(a.AsInfCentro[1], a.AsSupCentro[1]);
  // Top and bottom exchanged with the member's axes, ends and centre alike.
  EXPECT_DOUBLE_EQ(b.AsSupCentro[1], a.AsInfCentro[1]);
  EXPECT_DOUBLE_EQ(b.AsInfCentro[1], a.AsSupCentro[1]);
  EXPECT_DOUBLE_EQ(b.AsSupIzquierda[1], a.AsInfIzquierda[1]);
  EXPECT_DOUBLE_EQ(b.AsInfIzquierda[1], a.AsSupIzquierda[1]);
  EXPECT_DOUBLE_EQ(b.AsSupDerecha[1], a.AsInfDerecha[1]);
  EXPECT_DOUBLE_EQ(b.AsInfDerecha[1], a.AsSupDerecha[1]);
  EXPECT_GT(b.AsInfIzquierda[1], 0);
}

}  // namespace
