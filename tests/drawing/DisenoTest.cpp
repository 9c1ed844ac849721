// The design strip: stations per span and their columns, the rows of a station,
// the flag of an over-reinforced section, the reaction row, and the rows moved
// down in report pictures with the band left for the bar layout.
#include "ResultadosPrueba.h"

namespace {

void Diseno(Escena& e) { SoloResultado(e, DibujeDiseno); }

void Concreto(Escena& e) {
  e.Seccion(0.3, 0.5);
  DatosConcreto(e);
}

void Acero(Escena& e) { e.viga.OpcionConcreto = 1; }

// 7-point texts: 10 pixels high, 7.35 wide per character.
constexpr double Puntos = 7;
const int32_t H = AltoTexto(Puntos);

int32_t Xj(const Escena& e, int j) { return Px(e.vista.JuntaX[j] * e.vista.EscalaVista + e.vista.OrigenX); }

// The station texts of the "PROGRES" row of a steel beam: the only ones with two
// decimals there.
std::vector<Trazo> Progresiva(const Escena& e) {
  return QueCoinciden(TextosGirados(e), "-?[0-9]+\\.[0-9][0-9]");
}

std::vector<Trazo> EnColumna(const Escena& e, int32_t x) {
  return e.Trazos([x](const Trazo& t) { return t.tipo == Trazo::Texto && t.puntos[0].x == x; });
}

TEST(Diseno, EstacionesPorMetroDeLargoHorizontal) {
  struct Caso {
    double luz;
    size_t estaciones;
  };
  for (const Caso c : {Caso{4, 9}, Caso{1.25, 3}, Caso{0.2, 2}, Caso{5, 11}}) {
    Escena e({c.luz});
    Acero(e);
    ResultadosEnCero(e);
    Diseno(e);
    const auto p = Progresiva(e);
    ASSERT_EQ(p.size(), c.estaciones) << c.luz;
    // From 9 pixels right of the first joint to 9 pixels left of the second.
    EXPECT_EQ(p.front().puntos[0].x, Px(Xj(e, 1) + 9 - H / 2.0)) << c.luz;
    EXPECT_EQ(p.back().puntos[0].x, Px(Xj(e, 2) - 9 - H / 2.0)) << c.luz;
  }
  Escena e({5});
  Acero(e);
  ResultadosEnCero(e);
  Diseno(e);
  // Counted from the nearer joint; the mid-span station from the first.
  EXPECT_EQ(SoloTextos(Progresiva(e)),
            (std::vector<std::string>{"0.00", "0.50", "1.00", "1.50", "2.00", "2.50", "2.00",
                                      "1.50", "1.00", "0.50", "0.00"}));
}

TEST(Diseno, JuntaInteriorConDosColumnas) {
  Escena e({3, 3});
  Acero(e);
  ResultadosEnCero(e);
  Diseno(e);
  const auto p = Progresiva(e);
  ASSERT_EQ(p.size(), 14u);
  // The last station of span 1 and the first of span 2 stand 18 pixels apart.
  EXPECT_EQ(p[7].puntos[0].x - p[6].puntos[0].x, 18);
  EXPECT_EQ(p[6].puntos[0].x, Px(Xj(e, 2) - 9 - H / 2.0));
}

TEST(Diseno, FilasDeUnaEstacion) {
  struct Caso {
    double momento;  // factored, the same at every station
    const char* arriba;
    const char* abajo;
    const char* asSup;
    const char* asInf;
  };
  // Steel areas of a 0.30 x 0.50 section with d = 45 cm, f'c 250, fy 4200:
  // minimum 14/fy·b·d = 4.50, and 6.16 for 10000 kgf-m.
  const Caso casos[] = {{-1234.4, "-1234", "0", "4.50", "4.50"},
                        {0, "0", "0", "4.50", "4.50"},
                        {-10000, "-10000", "0", "6.16", "4.50"},
                        {10000, "0", "10000", "4.50", "6.16"}};
  for (const Caso& c : casos) {
    Escena e({6});
    Concreto(e);
    ResultadosEnCero(e);
    e.viga.FMTramo[1] = 1;
    MomentoConstante(e, 1, c.momento);
    Diseno(e);
    const auto col = EnColumna(e, Px(Xj(e, 1) + 9 - H / 2.0));
    ASSERT_EQ(col.size(), 7u) << c.momento;
    EXPECT_EQ(col[0].texto.substr(0, 1), "@");
    EXPECT_EQ(col[1].texto, c.asSup) << c.momento;
    EXPECT_EQ(col[2].texto, c.asInf) << c.momento;
    EXPECT_EQ(col[3].texto, c.arriba) << c.momento;
    EXPECT_EQ(col[4].texto, c.abajo) << c.momento;
    EXPECT_EQ(col[5].texto, "0");
    EXPECT_EQ(col[6].texto, "0.00");
    // Rows from the lowest joint (138) down: a top row's text stands above its
    // line, the bottom row's hangs below it.
    const int32_t R = 138 + 115;
    const auto ancho = [&](int k) { return AnchoTexto(col[k].texto, Puntos); };
    EXPECT_EQ(col[0].puntos[0].y, R);
    EXPECT_EQ(col[1].puntos[0].y, R + 35 + 4);
    EXPECT_EQ(col[2].puntos[0].y, R + 35 + ancho(2) + 8 + 4);
    EXPECT_EQ(col[3].puntos[0].y, R + 105 + 8);
    EXPECT_EQ(col[4].puntos[0].y, R + 105 + ancho(4) + 5 + 8);
    EXPECT_EQ(col[5].puntos[0].y, R + 175 + 12);
    EXPECT_EQ(col[6].puntos[0].y, R + 195 + ancho(6) + 5 + 16);
    for (const Trazo& t : col) EXPECT_EQ(t.fuente.tamano, Puntos);
  }
}

TEST(Diseno, SeccionExcedidaEnAmbasFilas) {
  Escena e({6});
  Concreto(e);
  // Steel at 12 cm from the face of a 50 cm section cannot be compressed at the
  // singly reinforced limit: above it the section is over-reinforced.
  e.proyecto.D8 = 0.12;
  double asSup = 0, asInf = 0;
  bool excede = false;
  DisenarFlexion(e.viga, e.proyecto, 1, -20000, asSup, asInf, excede);
  ASSERT_TRUE(excede);
  ResultadosEnCero(e);
  e.viga.FMTramo[1] = 1;
  MomentoConstante(e, 1, -20000);
  Diseno(e);
  // 13 stations, both steel rows of each.
  EXPECT_EQ(e.Textos(">FMáx").size(), 26u);
  EXPECT_EQ(e.Textos("-20000").size(), 13u);
}

TEST(Diseno, FilaDeReacciones) {
  Escena e({6});
  Acero(e);
  ResultadosEnCero(e);
  e.resultados.ReaccionVertical[1] = 1000;
  e.resultados.ReaccionHorizontal[1] = 250;
  e.resultados.ReaccionHorizontal[2] = -300;
  Diseno(e);
  const auto flechas = e.Rellenos(Trazo::Poligono, 0xFFCA95);
  ASSERT_EQ(flechas.size(), 6u);
  // Joint 1 at (259, 138): the arrow point 50 below it; service values.
  EXPECT_EQ(flechas[0].puntos, Pts({{259, 188}, {253, 194}, {265, 194}}));
  const auto v = e.Textos("1000");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].puntos[0], (Punto{Px(259 + H / 2.0 - 2), 188 + AnchoTexto("1000", Puntos) + 8}));
  EXPECT_EQ(v[0].escapement, 900);
  // Horizontal values level: left of an arrow pointing right, right of one pointing left.
  const auto h1 = e.Textos("250");
  const auto h2 = e.Textos("-300");
  ASSERT_EQ(h1.size(), 1u);
  ASSERT_EQ(h2.size(), 1u);
  EXPECT_EQ(h1[0].puntos[0], (Punto{259 - AnchoTexto("250", Puntos) - 14, 192}));
  EXPECT_EQ(h2[0].puntos[0], (Punto{541 + 16, 192}));
  EXPECT_EQ(h1[0].escapement, 0);
  EXPECT_EQ(e.resultados.NumeroJuntas, 2);
}

TEST(Diseno, DesfaseYDespieceEnImagenesDeReporte) {
  struct Caso {
    const char* nombre;
    double luz;
    bool acero;
    double desfase;  // 5 pixels per metre, at most 160; 0 for steel
  };
  const Caso casos[] = {{"concreto a 47 px/m", 6, false, 160},
                        {"concreto a 20 px/m", 14, false, 100},
                        {"acero", 6, true, 0}};
  for (const Caso& c : casos) {
    Escena pantalla({c.luz}), reporte({c.luz});
    for (Escena* e : {&pantalla, &reporte}) {
      Concreto(*e);
      if (c.acero) Acero(*e);
      ResultadosEnCero(*e);
    }
    reporte.vista.DibujoPantalla = false;
    Diseno(pantalla);
    Diseno(reporte);
    EXPECT_EQ(reporte.vista.DesfaseResultados, c.desfase) << c.nombre;
    const auto y = [](const Escena& e, const char* texto) { return e.Textos(texto).at(0).puntos[0].y; };
    EXPECT_EQ(y(reporte, "REACCION"), y(pantalla, "REACCION")) << c.nombre;
    for (const char* bajada : {"MU(S)", "MU(I)", "VU", "PROGRES"})
      EXPECT_EQ(y(reporte, bajada) - y(pantalla, bajada), c.desfase) << c.nombre << " " << bajada;
    if (c.acero) {
      EXPECT_TRUE(reporte.Textos("AS(I)").empty());
      EXPECT_EQ(y(reporte, "MU(S)"), 138 + 30 + 105 + 8);
    } else {
      EXPECT_EQ(y(reporte, "AS(I)"), y(pantalla, "AS(I)")) << c.nombre;
    }
    const auto despiece = [](const Escena& e) {
      return e.Trazos([](const Trazo& t) { return t.tipo == Trazo::Linea && t.pluma.color == 0xFF; });
    };
    EXPECT_TRUE(despiece(pantalla).empty()) << c.nombre;
    EXPECT_TRUE(pantalla.Textos("DESPIECE").empty());
    if (c.acero) {
      EXPECT_TRUE(despiece(reporte).empty());
      EXPECT_TRUE(reporte.Textos("DESPIECE").empty());
      continue;
    }
    // Midway between the "AS(I)" unit caption and the "MU(S)" caption, 10 higher,
    // 10 beyond the end joints.
    const int32_t yA = 138 + 115 + 63 + 4;
    const int32_t yM = Px(138 + 115 + 105 + 8 + c.desfase);
    const int32_t yL = Px(yA + (yM - yA) / 2.0 - 10);
    const auto linea = despiece(reporte);
    ASSERT_EQ(linea.size(), 1u) << c.nombre;
    EXPECT_EQ(linea[0].puntos, Pts({{Xj(reporte, 1) - 10, yL}, {Xj(reporte, 2) + 10, yL}}));
    EXPECT_EQ(linea[0].pluma, (Pluma{PlumaRayaPuntoPunto, 1, 0xFF}));
    EXPECT_EQ(y(reporte, "Superior"), yL - 10);
    EXPECT_EQ(y(reporte, "Inferior"), yL + AnchoTexto("Inferior", Puntos) + 10);
    EXPECT_EQ(y(reporte, "DESPIECE"), Px(yL + AnchoTexto("DESPIECE", Puntos) / 2.0));
  }
}

}  // namespace
