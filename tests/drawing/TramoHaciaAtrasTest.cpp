// A span that runs backwards (its second joint left of its first, by a joint displaced
// past its neighbour or by a negative length) shows the results of the same span run
// forwards, mirrored in the picture: its moments sag on the same side with the same
// labels, its shear labels read as at the same joints, each at the end of the picture
// where the forward span puts that end's label, and its design strip and steel
// summary name each face's steel as it lies.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "ResultadosPrueba.h"

namespace {

constexpr double Luz = 4.5, W = 8000, Factor = 1.4;

enum class Forma { Adelante, JuntaDesplazada, LargoNegativo };

struct Apoyos {
  const char* que;
  int primera, segunda;  // Apoyo of joints 1 and 2
};
const Apoyos Casos[] = {{"simply supported", ApoyoFijo, RodilloEnX},
                        {"joint 1 built in", Empotramiento, RodilloEnX},
                        {"joint 2 built in", RodilloEnX, Empotramiento}};

// One span of 4.5 m, 0.25 x 0.55, under 8000 kgf/m, factored by 1.4, self weight off,
// analysed; run backwards its second joint lies 4.5 m left of its first.
struct Tramo : Escena {
  Tramo(Forma forma, const Apoyos& a) : Escena({forma == Forma::LargoNegativo ? -Luz : Luz}) {
    Seccion(0.25, 0.55);
    DatosConcreto(*this);
    proyecto.PPV = false;
    Apoyo(1, a.primera);
    Apoyo(2, a.segunda);
    viga.W1[1] = static_cast<int32_t>(W);
    viga.FMTramo[1] = Factor;
    if (forma == Forma::JuntaDesplazada) Desplace(2, -2 * Luz, 0);
    AnalizarViga(viga, proyecto, resultados);
  }
};

struct Par {
  const Apoyos* apoyos;
  Forma forma;
};

std::vector<Par> Pares() {
  std::vector<Par> r;
  for (const Apoyos& a : Casos)
    for (Forma f : {Forma::JuntaDesplazada, Forma::LargoNegativo}) r.push_back({&a, f});
  return r;
}

std::string Nombre(const Par& p) {
  return std::string(p.apoyos->que) + (p.forma == Forma::LargoNegativo ? ", LT -4.5" : ", joint 2 displaced -9");
}
void PrintTo(const Par& p, std::ostream* os) { *os << Nombre(p); }

// The factored closed forms of the forward span: its reaction at each joint (the
// shear labels read it) and its moment at x m from joint 1.
struct Cerrada {
  double V1, V2, M1;  // M1: the moment at joint 1
  double Momento(double x) const { return M1 + V1 * x - Factor * W * x * x / 2; }
};
Cerrada Cierre(const Apoyos& a) {
  const double wL = W * Luz;
  if (a.primera == Empotramiento) return {Factor * 5 * wL / 8, Factor * 3 * wL / 8, -Factor * wL * Luz / 8};
  if (a.segunda == Empotramiento) return {Factor * 3 * wL / 8, Factor * 5 * wL / 8, 0};
  return {Factor * wL / 2, Factor * wL / 2, 0};
}

std::string Entero(double v) { return FormatoNumero(v, 0); }

// Mirrored about the picture's centre, where the beam stands in both forms.
int32_t Espejo(const Escena& e, int32_t x) { return Px(2 * e.vista.OrigenX) - x; }

std::vector<Punto> Lugares(const Escena& e, const std::string& texto) {
  std::vector<Punto> r;
  for (const Trazo& t : e.Textos(texto)) r.push_back(t.puntos[0]);
  return r;
}

std::vector<Trazo> PoligonosMomento(const Escena& e) { return e.Rellenos(Trazo::Poligono, 0xCFCFFA); }

class TramoHaciaAtras : public testing::TestWithParam<Par> {};

TEST_P(TramoHaciaAtras, DiagramasDelTramoHaciaAdelanteEnEspejo) {
  const Par& p = GetParam();
  const Cerrada c = Cierre(*p.apoyos);
  Tramo adelante(Forma::Adelante, *p.apoyos), atras(p.forma, *p.apoyos);
  SoloResultado(adelante, DibujeDiagramas);
  SoloResultado(atras, DibujeDiagramas);
  const int32_t h = AltoTexto(8);

  // The sagging part on the forward span's side: each moment polygon, counted from
  // joint 1, with the forward one's ordinate.
  const std::vector<Trazo> a = PoligonosMomento(adelante), b = PoligonosMomento(atras);
  ASSERT_EQ(a.size(), 45u);
  ASSERT_EQ(b.size(), a.size());
  for (size_t k = 0; k < a.size(); ++k) {
    EXPECT_NEAR(b[k].puntos[1].y - b[k].puntos[0].y, a[k].puntos[1].y - a[k].puntos[0].y, 1) << k;
    EXPECT_NEAR(b[k].puntos[0].x, Espejo(adelante, a[k].puntos[0].x), 1) << k;
  }

  // The largest positive moment at the scan stations (every 0.1 m from joint 1),
  // labelled over its station, mirrored.
  double mayor = 0;
  for (int k = 0; k < 45; ++k) mayor = std::max(mayor, c.Momento(k * 0.1));
  const std::string texto = "+" + Entero(mayor);
  const std::vector<Punto> ma = Lugares(adelante, texto), mb = Lugares(atras, texto);
  ASSERT_EQ(ma.size(), 1u);
  EXPECT_EQ(mb.size(), 1u);
  if (mb.size() == 1) {
    EXPECT_NEAR(mb[0].x + h / 2.0, Espejo(adelante, ma[0].x) - h / 2.0, 1);
    EXPECT_EQ(mb[0].y, ma[0].y);
  }

  // The end moments, hogging at a built-in joint: joint 1's start label, and the
  // far-end label at joint 2.
  for (double m : {c.M1, c.Momento(Luz)}) {
    if (RoundQor(m, 0) == 0) continue;
    EXPECT_EQ(Lugares(adelante, Entero(m)).size(), 1u) << m;
    EXPECT_EQ(Lugares(atras, Entero(m)).size(), 1u) << m;
  }

  // The shear labels: each joint's reaction, at the end of the picture where the
  // forward span puts that end's label.
  const std::string v1 = Entero(c.V1), v2 = Entero(c.V2);
  const std::vector<Punto> a1 = Lugares(adelante, v1), a2 = Lugares(adelante, v2);
  if (v1 == v2) {
    ASSERT_EQ(a1.size(), 2u);
    std::vector<Punto> b1 = Lugares(atras, v1);
    const auto porX = [](const Punto& x, const Punto& y) { return x.x < y.x; };
    std::sort(b1.begin(), b1.end(), porX);
    std::vector<Punto> esperados = a1;
    std::sort(esperados.begin(), esperados.end(), porX);
    EXPECT_EQ(b1, esperados);
  } else {
    ASSERT_EQ(a1.size(), 1u);
    ASSERT_EQ(a2.size(), 1u);
    EXPECT_EQ(Lugares(atras, v1), std::vector<Punto>{a2[0]});
    EXPECT_EQ(Lugares(atras, v2), std::vector<Punto>{a1[0]});
  }
}

// The station texts of the design strip: the stirrups, top and bottom steel, the
// factored moment's two rows, the shear and the distance from the nearer joint,
// with the column each stands in.
struct EstacionDiseno {
  int32_t x;
  std::string estribos, asSup, asInf, muS, muI, vu, progresiva;
};

std::vector<EstacionDiseno> Franja(const Escena& e, size_t cuantas) {
  const std::vector<Trazo> textos = TextosGirados(e);
  const size_t porEstacion = 7;
  EXPECT_GE(textos.size(), cuantas * porEstacion);
  std::vector<EstacionDiseno> r;
  for (size_t k = textos.size() - cuantas * porEstacion; k < textos.size(); k += porEstacion) {
    const auto texto = [&](size_t fila) { return textos[k + fila].texto; };
    r.push_back({textos[k].puntos[0].x, texto(0), texto(1), texto(2), texto(3), texto(4), texto(5), texto(6)});
  }
  return r;
}

TEST_P(TramoHaciaAtras, FranjaDeDisenoDelTramoHaciaAdelanteEnEspejo) {
  const Par& p = GetParam();
  Tramo adelante(Forma::Adelante, *p.apoyos), atras(p.forma, *p.apoyos);
  SoloResultado(adelante, DibujeDiseno);
  SoloResultado(atras, DibujeDiseno);
  // 2 stations a metre: 10 stations counted from joint 1.
  const std::vector<EstacionDiseno> a = Franja(adelante, 10), b = Franja(atras, 10);
  ASSERT_EQ(b.size(), a.size());
  const int32_t h = AltoTexto(7);
  // The forward strip's faces: its sagging steel at the bottom, mid-span.
  EXPECT_EQ(a[4].muS, "0");
  EXPECT_NE(a[4].muI, "0");
  EXPECT_GT(std::stod(a[4].asInf), std::stod(a[4].asSup));
  for (size_t k = 0; k < a.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(b[k].x + h / 2.0, Espejo(adelante, a[k].x) - h / 2.0, 1);
    EXPECT_EQ(b[k].estribos, a[k].estribos);
    EXPECT_EQ(b[k].asSup, a[k].asSup);
    EXPECT_EQ(b[k].asInf, a[k].asInf);
    EXPECT_EQ(b[k].muS, a[k].muS);
    EXPECT_EQ(b[k].muI, a[k].muI);
    // The shear keeps the sign of the member's axes, which run the other way.
    EXPECT_EQ(std::stod(b[k].vu), -std::stod(a[k].vu));
    EXPECT_EQ(b[k].progresiva, a[k].progresiva);
  }
}

TEST_P(TramoHaciaAtras, ResumenDeAceroDelTramoHaciaAdelante) {
  const Par& p = GetParam();
  Tramo adelante(Forma::Adelante, *p.apoyos), atras(p.forma, *p.apoyos);
  for (Tramo* t : {&adelante, &atras}) CalculeAceroTramos(t->ctx);
  const ResumenAcero& a = adelante.resumen;
  const ResumenAcero& b = atras.resumen;
  // The forward span's faces: sagging steel at the bottom mid-span.
  EXPECT_GT(a.AsInfCentro[1], a.AsSupCentro[1]);
  // Izquierda stays at joint 1, wherever the picture puts it.
  for (auto campo : {&ResumenAcero::AsSupIzquierda, &ResumenAcero::AsSupCentro, &ResumenAcero::AsSupDerecha,
                     &ResumenAcero::AsInfIzquierda, &ResumenAcero::AsInfCentro, &ResumenAcero::AsInfDerecha})
    EXPECT_EQ(b.*campo, a.*campo);
}

INSTANTIATE_TEST_SUITE_P(Formas, TramoHaciaAtras, testing::ValuesIn(Pares()),
                         [](const testing::TestParamInfo<Par>& i) {
                           std::string n;
                           for (char ch : Nombre(i.param))
                             if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
                           return n;
                         });

}  // namespace
