// Reactions and displacements: arrow shapes and values by sign, the factored and
// service rows, captions, displacement texts and their colour, text size.
#include "ResultadosPrueba.h"

namespace {

// Polygons filled in this colour are the factored ("Última") row's arrows. Servicio picks out the
// service row's arrows. The tests find arrows only by these two fill colours.
constexpr uint32_t Ultimas = 0x9F9EF0;
constexpr uint32_t Servicio = 0xFFCA95;

// Draws the whole beam first and then records only the reactions drawing, so every polygon and
// text counted below comes from that drawing alone.
void Reacciones(Escena& e) { SoloResultado(e, DibujeReacciones); }

// One 6 m span: joint 1 at (259, 138), joint 2 at (541, 138); 8-point texts 12 high.
struct Una {
  Escena e{{6}};
  // Results start at zero, so only the reactions a case sets are drawn. A load factor of 1.5 keeps
  // the factored row visible; with factor 0 its arrows disappear, as FilaUltimaPorElFactorDeCarga
  // checks.
  Una() {
    ResultadosEnCero(e);
    e.viga.FMayoracion = 1.5;
  }
};

// Each case sets one reaction at joint 1 (x 259) and lists the service polygons in drawing order.
// An up arrow draws its head first, with the apex at (259, 273), 6 each side and 6 deep, then its
// shaft from 279 to 303. A down arrow draws its shaft first. Vertical values are written turned
// (escapement 900) at x 259 + 6 - 2 = 263. Horizontal values are written level beside the joint:
// for 500, on the left at 259 - w3 - 18.
TEST(Reacciones, FlechasSegunSigno) {
  struct Caso {
    const char* nombre;
    double vertical, horizontal;  // service, joint 1
    std::vector<std::vector<Punto>> flechas;  // row 2, line y = 273
    const char* valor;
    Punto esquina;
    int32_t escapement;
  };
  // These widths use the recorder's metrics, rounded as the drawing rounds them. Turned text
  // starts at its bottom, so a vertical value's corner y is the row line plus the text's width
  // plus 8.
  const int32_t w4 = AnchoTexto("1000", 8), w3 = AnchoTexto("500", 8);
  const Caso casos[] = {
      {"arriba", 1000, 0,
       {{{259, 273}, {253, 279}, {265, 279}}, {{257, 279}, {261, 279}, {261, 303}, {257, 303}}},
       "1000", {259 + 6 - 2, 273 + w4 + 8}, 900},
      {"abajo", -1000, 0,
       {{{257, 273}, {261, 273}, {261, 294}, {257, 294}}, {{259, 298}, {253, 292}, {265, 294}}},
       "-1000", {259 + 6 - 2, 273 + AnchoTexto("-1000", 8) + 8}, 900},
      // Not 0, but rounds to 0: drawn, pointing down.
      {"redondea a cero", 0.3, 0,
       {{{257, 273}, {261, 273}, {261, 294}, {257, 294}}, {{259, 298}, {253, 292}, {265, 294}}},
       "0", {259 + 6 - 2, 273 + AnchoTexto("0", 8) + 8}, 900},
      // A horizontal reaction that rounds to 0 is not drawn.
      {"horizontal casi cero", 0, 0.4, {}, nullptr, {}, 0},
      {"hacia la derecha", 0, 500,
       {{{254, 273}, {248, 267}, {248, 279}}, {{248, 271}, {248, 275}, {224, 275}, {224, 271}}},
       "500", {259 - w3 - 18, 277}, 0},
      {"hacia la izquierda", 0, -500,
       {{{264, 273}, {270, 267}, {270, 279}}, {{270, 271}, {270, 275}, {294, 275}, {294, 271}}},
       "-500", {259 + 18, 277}, 0}};
  for (const Caso& c : casos) {
    // A fresh scene per case, so no reactions or strokes from an earlier case remain.
    Una u;
    u.e.resultados.ReaccionVertical[1] = c.vertical;
    u.e.resultados.ReaccionHorizontal[1] = c.horizontal;
    Reacciones(u.e);
    const auto flechas = u.e.Rellenos(Trazo::Poligono, Servicio);
    // The counts are asserted first, so the index loop never reads past the shorter list.
    ASSERT_EQ(flechas.size(), c.flechas.size()) << c.nombre;
    for (size_t k = 0; k < flechas.size(); ++k) EXPECT_EQ(flechas[k].puntos, c.flechas[k]) << c.nombre;
    // The factored row has the same shapes 60 higher.
    const auto ultimas = u.e.Rellenos(Trazo::Poligono, Ultimas);
    // The factored row's line is 273 - 60 = 213, the same line the "R(Última)" caption uses in
    // Leyendas.
    ASSERT_EQ(ultimas.size(), c.flechas.size()) << c.nombre;
    for (size_t k = 0; k < ultimas.size(); ++k)
      for (size_t p = 0; p < c.flechas[k].size(); ++p)
        EXPECT_EQ(ultimas[k].puntos[p].y, c.flechas[k][p].y - 60) << c.nombre;
    // A case that draws no arrow also writes no value, so the text checks are skipped.
    if (!c.valor) continue;
    const auto v = u.e.Textos(c.valor);
    ASSERT_FALSE(v.empty()) << c.nombre;
    // back() takes the last match. In "redondea a cero" both rows write "0", because 0.3 x 1.5 =
    // 0.45 also rounds to 0. The expected corner is the service row's, so that row is written
    // last.
    EXPECT_EQ(v.back().puntos[0], c.esquina) << c.nombre;
    EXPECT_EQ(v.back().escapement, c.escapement) << c.nombre;
  }
}

// With factor 1.5, the factored row shows 1500 and four polygons: two for the vertical arrow and
// two for the horizontal. With factor 0 every factored value is 0, so that row draws no arrows.
// The service row keeps its four polygons either way.
TEST(Reacciones, FilaUltimaPorElFactorDeCarga) {
  struct Caso {
    double factor;
    size_t flechasUltimas;
    const char* valorUltimo;  // nullptr: none
  };
  for (const Caso c : {Caso{1.5, 4, "1500"}, Caso{0, 0, nullptr}}) {
    Una u;
    u.e.viga.FMayoracion = c.factor;
    u.e.resultados.ReaccionVertical[2] = 1000;
    u.e.resultados.ReaccionHorizontal[2] = 0.6;  // rounds to 1: drawn only when factored
    Reacciones(u.e);
    EXPECT_EQ(u.e.Rellenos(Trazo::Poligono, Ultimas).size(), c.flechasUltimas) << c.factor;
    EXPECT_EQ(u.e.Rellenos(Trazo::Poligono, Servicio).size(), 4u) << c.factor;
    if (c.valorUltimo) {
      EXPECT_EQ(u.e.Textos(c.valorUltimo).size(), 1u) << c.factor;
    }
    // Captions are there either way.
    EXPECT_EQ(u.e.Textos("R(Última)").size(), 1u);
    EXPECT_EQ(u.e.Textos("kgf").size(), 2u);
  }
}

TEST(Reacciones, Leyendas) {
  Una u;
  Reacciones(u.e);
  const double S = u.e.vista.EscalaVista;
  struct Caso {
    const char* texto;
    // cual is the index among equal texts, in drawing order: "kgf" 0 is the factored row and 1 is
    // the service row.
    size_t cual;
    Punto esquina;
  };
  const Caso casos[] = {
      {"R(Última)", 0, {259 - 55, 213 + AnchoTexto("R(Última)", 8)}},
      {"kgf", 0, {259 - 12 - 23, Px(213 + AnchoTexto("kgf", 8) + 0.4 * S)}},
      {"R(Servicio)", 0, {259 - 12 - 43, 273 + AnchoTexto("R(Servicio)", 8)}},
      {"kgf", 1, {259 - 12 - 23, Px(273 + AnchoTexto("kgf", 8) + 0.4 * S)}}};
  for (const Caso& c : casos) {
    const auto t = u.e.Textos(c.texto);
    ASSERT_GT(t.size(), c.cual) << c.texto;
    EXPECT_EQ(t[c.cual].puntos[0], c.esquina) << c.texto;
    EXPECT_EQ(t[c.cual].escapement, 900);
  }
}

// The colour follows the value, not the text. Joint 2's turn of -1e-9 is written "0.000000" yet
// gets the below-zero colour. DY 1e-9 and DX 0 are not below zero, so they keep ColorTextoBoton.
TEST(Reacciones, DesplazamientosEnRojoSoloBajoCero) {
  Escena e({5, 5});
  ResultadosEnCero(e);
  e.Desplace(2, 0, 1);  // joint 2 one metre higher: its rows follow it
  ResultadosAnalisis& r = e.resultados;
  r.DesplazamientoJuntaY[1] = -0.001;
  r.GiroJunta[1] = 0.0005;
  r.DesplazamientoJuntaY[2] = 1e-9;
  r.GiroJunta[2] = -1e-9;  // written 0.000000, but below 0
  Reacciones(e);
  struct Caso {
    const char* texto;
    bool rojo;
  };
  const Caso casos[] = {{"DY = -0.001000", true},  {"DX = 0.000000", false},
                        {"GR = 0.000500", false},  {"DY = 0.000000", false},
                        {"GR = 0.000000", true}};
  for (const Caso& c : casos) {
    const auto t = e.Textos(c.texto);
    ASSERT_FALSE(t.empty()) << c.texto;
    EXPECT_EQ(t[0].colorTexto, c.rojo ? 0x0000FFu : ColorTextoBoton) << c.texto;
  }
  // Three texts per joint sharing the bottom line of the DY text, DX left of it
  // and GR right of it.
  const auto dy = QueCoinciden(TextosGirados(e), "DY = .*");
  // Two spans give three joints, so each pattern must match three texts; index j - 1 is joint j.
  const auto dx = QueCoinciden(TextosGirados(e), "DX = .*");
  const auto gr = QueCoinciden(TextosGirados(e), "GR = .*");
  ASSERT_EQ(dy.size(), 3u);
  ASSERT_EQ(dx.size(), 3u);
  ASSERT_EQ(gr.size(), 3u);
  const EstadoVista& v = e.vista;
  const int32_t h = AltoTexto(8);
  // The DY line of each joint lies 195 below the joint. Its baseline adds the DY text's width
  // because the text is turned. With h = 12 at 8 points, DX starts at x - 18, DY at x - 6 and GR
  // at x + 7.
  for (int j = 1; j <= 3; ++j) {
    const double x = v.JuntaX[j] * v.EscalaVista + v.OrigenX;
    const double y = v.JuntaY[j] * v.EscalaVista + v.OrigenY + 195;
    const int32_t base = Px(y + AnchoTexto(dy[j - 1].texto, 8));
    EXPECT_EQ(dy[j - 1].puntos[0], (Punto{Px(x - h / 2.0), base})) << j;
    EXPECT_EQ(dx[j - 1].puntos[0], (Punto{Px(x - 1.5 * h), base})) << j;
    EXPECT_EQ(gr[j - 1].puntos[0], (Punto{Px(x + h / 2.0 + 1), base})) << j;
  }
  // Joint 2 was raised 1 m, so its texts sit higher (smaller y) than joint 1's.
  EXPECT_LT(dy[1].puntos[0].y, dy[0].puntos[0].y);
  EXPECT_EQ(e.resultados.NumeroJuntas, 3);
  // After drawing, the canvas is left with ColorTextoBoton as fore colour and a transparent fill.
  EXPECT_EQ(e.lienzo.ForeColor(), ColorTextoBoton);
  EXPECT_EQ(e.lienzo.FillStyle(), RellenoTransparente);
}

// Text size is 8 points times FactorTexto times the zoom: 8, 4 and 16 here. Arrow length follows
// only the zoom: 273 to 303 gives 30 at zoom 1 and 60 at zoom 2.
TEST(Reacciones, TextosConFactorTextoYFlechasConElZoom) {
  struct Caso {
    double zoom, factorTexto;
    double puntos;
    int32_t largoFlecha;  // up arrow, apex to shaft end
  };
  for (const Caso c : {Caso{1, 1, 8, 30}, Caso{1, 0.5, 4, 30}, Caso{2, 1, 16, 60}}) {
    Una u;
    u.e.resultados.ReaccionVertical[1] = 1000;
    u.e.Dibuje();  // the zoom-1 drawing that fixes the symbol size
    u.e.vista.FactorZoom = c.zoom;
    u.e.vista.FactorTexto = c.factorTexto;
    Reacciones(u.e);
    for (const Trazo& t : u.e.DeTipo(Trazo::Texto)) EXPECT_EQ(t.fuente.tamano, c.puntos) << t.texto;
    const auto f = u.e.Rellenos(Trazo::Poligono, Servicio);
    ASSERT_EQ(f.size(), 2u);
    // Length runs from the head's apex (first polygon, first point) to the far end of the shaft
    // (second polygon, third point).
    EXPECT_EQ(f[1].puntos[2].y - f[0].puntos[0].y, c.largoFlecha);
  }
}

}  // namespace
