// Moment and shear diagrams: stations per span, the common scale, the polygons'
// pens and modes, the value labels and their marks.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ResultadosPrueba.h"

namespace {

std::vector<Trazo> Momentos(const Escena& e) {
  return e.Trazos([](const Trazo& t) {
    return t.tipo == Trazo::Poligono && t.colorRelleno == 0xCFCFFA && t.pluma.color == 0x1F1FC9;
  });
}
std::vector<Trazo> Cortantes(const Escena& e) { return e.Rellenos(Trazo::Poligono, 0xFFD5D5); }

void Diagramas(Escena& e) { SoloResultado(e, DibujeDiagramas); }

// Longest ordinate of a band, in pixels, over both ends of every polygon.
int32_t OrdenadaMayor(const std::vector<Trazo>& poligonos) {
  int32_t mayor = 0;
  for (const Trazo& t : poligonos)
    mayor = std::max({mayor, std::abs(t.puntos[1].y - t.puntos[0].y),
                      std::abs(t.puntos[2].y - t.puntos[3].y)});
  return mayor;
}

int32_t Xj(const Escena& e, int j) { return Px(e.vista.JuntaX[j] * e.vista.EscalaVista + e.vista.OrigenX); }

const Trazo* Texto(const Escena& e, const std::string& texto, int32_t x) {
  for (const Trazo& t : e.lienzo.Trazos())
    if (t.tipo == Trazo::Texto && t.texto == texto && t.puntos[0].x == x) return &t;
  return nullptr;
}

TEST(Diagramas, IntervalosPorMetroDeLargoHorizontal) {
  struct Caso {
    double luz;
    int16_t divisiones, escritas;
    size_t intervalos;
  };
  const Caso casos[] = {{4, 0, 10, 40}, {4.04, 10, 10, 40}, {6, 5, 5, 30}, {0.04, 10, 10, 0}};
  for (const Caso& c : casos) {
    Escena e({c.luz});
    ResultadosEnCero(e);
    SimplementeApoyado(e, 1, 1000);
    e.vista.DivisionesTramo = c.divisiones;
    Diagramas(e);
    EXPECT_EQ(e.vista.DivisionesTramo, c.escritas) << c.luz;
    const auto m = Momentos(e);
    ASSERT_EQ(m.size(), c.intervalos) << c.luz;
    EXPECT_EQ(Cortantes(e).size(), c.intervalos) << c.luz;
    if (c.intervalos == 0) continue;
    // The bands run from joint to joint, each interval starting where the last ended.
    EXPECT_EQ(m.front().puntos[0].x, Xj(e, 1));
    EXPECT_EQ(m.back().puntos[3].x, Xj(e, 2));
    for (size_t k = 1; k < m.size(); ++k) EXPECT_EQ(m[k].puntos[0], m[k - 1].puntos[3]);
  }
}

TEST(Diagramas, ElMayorValorMide60K) {
  struct Caso {
    const char* nombre;
    std::initializer_list<double> luces;
    double zoom;
    int32_t momento, cortante;  // longest ordinates, pixels
  };
  // A span whose moment grows to its far end, which is no station: 1000·6 drawn
  // against the 1000·5.9 scanned last is 61 pixels long; its constant shear
  // stands 60 high all along.
  const Caso casos[] = {{"un tramo", {6}, 1, 60, 60},
                        {"zoom 2", {6}, 2, 120, 120},
                        {"mayor en el segundo tramo", {3, 6}, 1, 60, 60},
                        {"crece hasta el extremo", {6}, 1, 61, 60}};
  for (const Caso& c : casos) {
    Escena e(c.luces);
    ResultadosEnCero(e);
    if (std::string(c.nombre) == "crece hasta el extremo") {
      e.viga.FMTramo[1] = 1;
      e.resultados.CortanteInicial[1] = 1000;  // M = 1000·x, V = 1000
    } else {
      for (int i = 1; i <= e.viga.NT; ++i) SimplementeApoyado(e, i, 1000);
    }
    e.Dibuje();  // the zoom-1 drawing that fixes the symbol size
    e.vista.FactorZoom = c.zoom;
    Diagramas(e);
    EXPECT_EQ(OrdenadaMayor(Momentos(e)), c.momento) << c.nombre;
    EXPECT_EQ(OrdenadaMayor(Cortantes(e)), c.cortante) << c.nombre;
  }
}

TEST(Diagramas, EscalaYMaximosComunesALaViga) {
  Escena e({3, 6});
  ResultadosEnCero(e);
  SimplementeApoyado(e, 1, 1000);
  SimplementeApoyado(e, 2, 1000);
  Diagramas(e);
  // Factored (1.5): wL²/8 of the 6 m span, wL/2 at its first joint.
  EXPECT_NEAR(e.vista.MomentoMaximo, 1.5 * 1000 * 36 / 8, 1e-6);
  EXPECT_NEAR(e.vista.CortanteMaximo, 1.5 * 3000, 1e-6);
  EXPECT_DOUBLE_EQ(e.vista.EscalaMomentos, 60 / e.vista.MomentoMaximo);
  EXPECT_DOUBLE_EQ(e.vista.EscalaCortantes, 60 / e.vista.CortanteMaximo);
  // The 3 m span's largest moment is a quarter of the beam's: 15 pixels.
  const auto m = Momentos(e);
  const std::vector<Trazo> primero(m.begin(), m.begin() + 30);
  EXPECT_EQ(OrdenadaMayor(primero), 15);
}

TEST(Diagramas, PoligonosDeCadaBanda) {
  Escena e({6});
  ResultadosEnCero(e);
  SimplementeApoyado(e, 1, 1000);
  Diagramas(e);
  const auto m = Momentos(e);
  const auto v = Cortantes(e);
  ASSERT_EQ(m.size(), 60u);
  ASSERT_EQ(v.size(), 60u);
  // Moment axis 210 below the beam's line (y 138), positive moments below it;
  // shear axis 110 further down, positive shears above it.
  EXPECT_EQ(m[0].puntos[0], (Punto{259, 348}));
  EXPECT_EQ(m[0].puntos[1], (Punto{259, 348}));  // M = 0 at the support
  EXPECT_GT(m[30].puntos[1].y, 348);
  EXPECT_EQ(v[0].puntos[0], (Punto{259, 458}));
  EXPECT_EQ(v[0].puntos[1], (Punto{259, 398}));
  EXPECT_GT(v[59].puntos[2].y, 458);
  EXPECT_EQ(m[0].modo, ModoCopia);
  EXPECT_EQ(m[0].pluma, (Pluma{PlumaSolida, 1, 0x1F1FC9}));
  EXPECT_EQ(v[0].modo, ModoMascara);
  EXPECT_EQ(v[0].pluma, (Pluma{PlumaSolida, 1, 0xFF0000}));
  EXPECT_EQ(m[0].relleno, RellenoSolido);
  // Every pen goes back; the picture is left in copy mode without fill.
  EXPECT_TRUE(e.lienzo.PenActual().propia);
  EXPECT_EQ(e.lienzo.DrawMode(), ModoCopia);
  EXPECT_EQ(e.lienzo.FillStyle(), RellenoTransparente);
  EXPECT_EQ(e.lienzo.FuenteActual().tamano, 8);
}

TEST(Diagramas, Leyendas) {
  Escena e({6});
  ResultadosEnCero(e);
  SimplementeApoyado(e, 1, 1000);
  Diagramas(e);
  // Upward in two columns ending 35 and 23 pixels left of the first joint (259),
  // level with the lowest joint (138); 8-point texts are 12 high.
  struct Caso {
    const char* texto;
    Punto esquina;
  };
  const Caso casos[] = {{"MOMENTOS", {259 - 35 - 12, 138 + 234}},
                        {"(MU)", {259 - 23 - 12, Px(138 + 230 - AnchoTexto("(MU)", 8) / 2.0)}},
                        {"CORTES", {259 - 35 - 12, 138 + 346}},
                        {"(VU)", {259 - 23 - 12, Px(138 + 342 - AnchoTexto("(VU)", 8) / 2.0)}}};
  for (const Caso& c : casos) {
    const auto t = e.Textos(c.texto);
    ASSERT_EQ(t.size(), 1u) << c.texto;
    EXPECT_EQ(t[0].puntos[0], c.esquina) << c.texto;
    EXPECT_EQ(t[0].escapement, 900);
  }
}

TEST(Diagramas, MarcaYLugarDelMomentoInicial) {
  struct Caso {
    double momento;  // factored, the same at every station
    const char* texto;
    bool sobreElEje;
  };
  const Caso casos[] = {
      {12.6, "+13", true}, {0.4, "0", false}, {-0.4, "0", false}, {-1234.4, "-1234", false}};
  for (const Caso& c : casos) {
    Escena e({6});
    ResultadosEnCero(e);
    e.viga.FMTramo[1] = 1;
    MomentoConstante(e, 1, c.momento);
    Diagramas(e);
    const Trazo* t = Texto(e, c.texto, 259);
    ASSERT_NE(t, nullptr) << c.momento;
    EXPECT_EQ(t->escapement, 900);
    // Above the axis when positive, else 2 above the tip of its ordinate (60 long).
    const int32_t y = c.sobreElEje ? 348 - 4 : Px(348 - 2 + (c.momento < 0 ? -60 : 60));
    EXPECT_EQ(t->puntos[0].y, y) << c.momento;
  }
}

TEST(Diagramas, MayorMomentoPositivoDelTramo) {
  struct Caso {
    const char* nombre;
    std::function<void(Escena&)> cargue;
    const char* texto;
    int32_t x;  // of the label's corner; 0: no label
  };
  const int32_t medio = AltoTexto(8) / 2;
  const Caso casos[] = {
      // Symmetric: the station at mid-span (3 m, x 400).
      {"simple", [](Escena& e) { SimplementeApoyado(e, 1, 1000); }, "+6750", 400 - medio},
      // Every station equal: the first one wins, at the span's start.
      {"constante", [](Escena& e) { MomentoConstante(e, 1, 500 / 1.5); }, "+500", 259 - medio},
      {"negativo", [](Escena& e) { MomentoConstante(e, 1, -500); }, "+", 0}};
  for (const Caso& c : casos) {
    Escena e({6});
    ResultadosEnCero(e);
    c.cargue(e);
    Diagramas(e);
    const auto conMas = QueCoinciden(TextosGirados(e), "\\+.*");
    const auto mayores = e.Trazos([&](const Trazo& t) {
      return t.tipo == Trazo::Texto && t.texto.starts_with("+") && t.puntos[0].x != 259;
    });
    if (c.x == 0) {
      EXPECT_TRUE(conMas.empty()) << c.nombre;
      continue;
    }
    ASSERT_EQ(mayores.size(), 1u) << c.nombre;
    EXPECT_EQ(mayores[0].texto, c.texto) << c.nombre;
    EXPECT_EQ(mayores[0].puntos[0], (Punto{c.x, 348 - 4})) << c.nombre;
  }
}

TEST(Diagramas, RotulosDeCortantesYDelExtremo) {
  Escena e({3, 3});
  ResultadosEnCero(e);
  SimplementeApoyado(e, 1, 1000);
  SimplementeApoyado(e, 2, 1000);
  e.resultados.MomentoFinal[2] = 200;  // factored 300, below its axis
  Diagramas(e);
  // Each span's shear at both ends: the interior joint's twice.
  EXPECT_EQ(e.Textos("2250").size(), 4u);
  // One moment label per joint but the last's, which gets the far-end label.
  const auto inicio = e.Textos("0");
  EXPECT_EQ(inicio.size(), 2u);
  const auto extremo = e.Textos("300");
  ASSERT_EQ(extremo.size(), 1u);
  const double S = e.vista.EscalaVista;
  const double Em = e.vista.EscalaMomentos;
  const int32_t w = AnchoTexto("300", 8);
  EXPECT_EQ(extremo[0].puntos[0].y, Px(138 + 210 - 2 + 300 * Em + w + 5));
  // Half its height right of the last interval's start, 0.1 m short of the end.
  EXPECT_EQ(extremo[0].puntos[0].x, Px(2.9 * S + 400 + AltoTexto(8) / 2.0));
}

}  // namespace
