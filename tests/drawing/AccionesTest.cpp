// Nodal actions: moment, vertical and horizontal force arrows with their values.
#include "Escena.h"

namespace {

// Fill colour of every action arrow and head. The checks filter polygons by it, so shapes of other
// colours in the scene never enter the counts.
constexpr uint32_t ColorAccion = 0x9F9EF0;

// Expected drawing of one action at joint 2: filled polygons in drawing order, the moment's short
// straight mark, the arcs, and the single value label with its corner and escapement.
struct Esperado {
  std::vector<std::vector<Punto>> poligonos;
  std::vector<std::pair<Punto, Punto>> lineas;  // straight lines with the own pen
  std::vector<Punto> arcos;                     // centres, radius checked apart
  std::string texto;
  Punto esquina;
  // 900 marks the upright labels of vertical forces; 0 marks the level labels of moments and
  // horizontal forces.
  int32_t escapement;
};

// Joint 2 of two 5 m spans moved down 62: (400, 200). Default metrics: 8.4 px a
// character at 8 points, 12 high.
struct CasoAccion {
  const char* nombre;
  double zoom;
  // With joint numbers on, the vertical arrow and its label rise 6 px at K = 1 and 8 px at K =
  // 1.25, while the moment symbol stays where it was.
  bool numerar;
  // The three values given to joint 2's row. The cases put the moment in qc1, the vertical force
  // in qc2 and the horizontal one in qc3, and each sign picks the arrow's side or direction.
  double qc1, qc2, qc3;
  Esperado e;
};

TEST(AccionesNodales, SimbolosYEtiquetas) {
  // The case below one half is labelled 0 but draws the same downward arrow as 500. The arrow
  // follows the value's sign, not its rounded label.
  const CasoAccion casos[] = {
      {"momento positivo", 1, false, 300, 0, 0,
       {{{{414, 180}, {420, 174}, {408, 174}}}, {{{385, 174}, {387, 174}}}, {{399, 174}, {401, 174}},
        "300", {416, 150}, 0}},
      {"momento negativo", 1, false, -300, 0, 0,
       {{{{386, 180}, {392, 174}, {380, 174}}}, {}, {{399, 174}, {401, 174}}, "-300", {355, 150}, 0}},
      {"vertical hacia abajo", 1, false, 0, 500, 0,
       {{{{400, 184}, {406, 178}, {394, 178}}, {{398, 178}, {398, 160}, {402, 160}, {402, 178}}}, {}, {},
        "500", {394, 154}, 900}},
      {"vertical hacia arriba", 1, false, 0, -800, 0,
       {{{{400, 160}, {406, 166}, {394, 166}}, {{398, 184}, {398, 166}, {402, 166}, {402, 184}}}, {}, {},
        "-800", {394, 154}, 900}},
      {"horizontal a la derecha", 1, false, 0, 0, 700,
       {{{{395, 188}, {389, 194}, {389, 182}}, {{389, 186}, {371, 186}, {371, 190}, {389, 190}}}, {}, {},
        "700", {339, 184}, 0}},
      {"horizontal a la izquierda", 1, false, 0, 0, -700,
       {{{{405, 188}, {411, 194}, {411, 182}}, {{411, 186}, {429, 186}, {429, 190}, {411, 190}}}, {}, {},
        "-700", {436, 184}, 0}},
      {"con juntas numeradas", 1, true, 0, 500, 0,  // dy 14: six higher
       {{{{400, 178}, {406, 172}, {394, 172}}, {{398, 172}, {398, 154}, {402, 154}, {402, 172}}}, {}, {},
        "500", {394, 148}, 900}},
      {"momento con juntas numeradas", 1, true, 300, 0, 0,
       {{{{414, 180}, {420, 174}, {408, 174}}}, {{{385, 174}, {387, 174}}}, {{399, 174}, {401, 174}},
        "300", {416, 150}, 0}},
      // K = 1.25: c = [-2.5] = -2, n = [27.5] = 28, dy = 26.
      {"vertical a K 1.25", 1.25, false, 0, 500, 0,
       {{{{400, 181}, {408, 174}, {392, 174}}, {{398, 174}, {398, 151}, {402, 151}, {402, 174}}}, {}, {},
        "500", {392, 144}, 900}},
      // With joint numbers n = 20, dy = 18.
      {"vertical a K 1.25 numeradas", 1.25, true, 0, 500, 0,
       {{{{400, 173}, {408, 166}, {392, 166}}, {{398, 166}, {398, 143}, {402, 143}, {402, 166}}}, {}, {},
        "500", {392, 136}, 900}},
      {"menor que medio", 1, false, 0, 0.3, 0,
       {{{{400, 184}, {406, 178}, {394, 178}}, {{398, 178}, {398, 160}, {402, 160}, {402, 178}}}, {}, {},
        "0", {394, 154}, 900}},
  };
  // Each case builds a fresh two-span scene, so no stroke from an earlier case is counted.
  for (const CasoAccion& c : casos) {
    Escena e({5, 5});
    e.vista.PanVistaY = 62;
    // A first drawing is made at the default zoom and numbering. Only the second one, made after
    // the case's settings and action are in place, is checked.
    e.Dibuje();
    e.vista.FactorZoom = c.zoom;
    e.vista.NumerarJuntas = c.numerar;
    e.Accion(2, c.qc1, c.qc2, c.qc3);
    e.Dibuje();
    // Every action polygon must use the scene's own pen. A force draws two polygons, head then
    // shaft; a moment draws only its head.
    const auto poligonos = e.Rellenos(Trazo::Poligono, ColorAccion);
    ASSERT_EQ(poligonos.size(), c.e.poligonos.size()) << c.nombre;
    for (size_t k = 0; k < poligonos.size(); ++k) {
      EXPECT_EQ(poligonos[k].puntos, c.e.poligonos[k]) << c.nombre;
      EXPECT_TRUE(poligonos[k].pluma.propia);
    }
    // Only the positive moment draws a straight own-pen line; the negative one draws none.
    const auto lineas = e.Trazos([](const Trazo& t) { return t.tipo == Trazo::Linea && t.pluma.propia; });
    ASSERT_EQ(lineas.size(), c.e.lineas.size()) << c.nombre;
    for (size_t k = 0; k < lineas.size(); ++k)
      EXPECT_EQ(lineas[k].puntos, Pts({c.e.lineas[k].first, c.e.lineas[k].second})) << c.nombre;
    // Both moment cases expect two arcs, each recorded from the fixed point (414, 174) to a listed
    // point, with radius 14 and a 180-degree sweep from 0. Forces draw no arc.
    const auto arcos = e.DeTipo(Trazo::Arco);
    ASSERT_EQ(arcos.size(), c.e.arcos.size()) << c.nombre;
    for (size_t k = 0; k < arcos.size(); ++k) {
      EXPECT_EQ(arcos[k].puntos, Pts({{414, 174}, c.e.arcos[k]})) << c.nombre;
      EXPECT_EQ(arcos[k].radio, 14);
      EXPECT_EQ(arcos[k].inicio, 0);
      EXPECT_EQ(arcos[k].barrido, 180);
    }
    // Exactly one label carries the value text. Its font is 8 points times the zoom, so 10 at K =
    // 1.25.
    const auto etiqueta = e.Textos(c.e.texto);
    ASSERT_EQ(etiqueta.size(), 1u) << c.nombre;
    EXPECT_EQ(etiqueta[0].puntos, Pts({c.e.esquina})) << c.nombre;
    EXPECT_EQ(etiqueta[0].escapement, c.e.escapement) << c.nombre;
    EXPECT_DOUBLE_EQ(etiqueta[0].fuente.tamano, 8 * c.zoom);
  }
}

// Joint 2 with all three values zero draws no action polygon. Neither do joints 0 and 4, which a
// two-span beam lacks, and none of these rows leaves a message.
TEST(AccionesNodales, FilasSinComponentesOSinJuntaNoDibujan) {
  Escena e({5, 5});
  e.Accion(2, 0, 0, 0);
  e.Accion(0, 100, 100, 100);
  e.Accion(4, 100, 100, 100);
  e.Dibuje();
  EXPECT_TRUE(e.Rellenos(Trazo::Poligono, ColorAccion).empty());
  EXPECT_TRUE(e.mensajes.empty());
}

// Two rows at one joint are drawn one over the other with no offset: the two heads share their
// corners and both labels share one corner.
TEST(AccionesNodales, VariasFilasEnUnaJuntaSeSuperponen) {
  Escena e({5, 5});
  e.Accion(2, 0, 500, 0);
  e.Accion(2, 0, 900, 0);
  e.Dibuje();
  const auto poligonos = e.Rellenos(Trazo::Poligono, ColorAccion);
  ASSERT_EQ(poligonos.size(), 4u);
  EXPECT_EQ(poligonos[0].puntos, poligonos[2].puntos);
  EXPECT_EQ(e.Textos("500")[0].puntos, e.Textos("900")[0].puntos);
}

// With no action rows, no stroke at all carries the action fill colour.
TEST(AccionesNodales, SinFilasNoTocaLosAjustes) {
  Escena e({5, 5});
  e.vista.NumerarJuntas = false;
  e.Dibuje();
  EXPECT_TRUE(e.Trazos([](const Trazo& t) { return t.colorRelleno == ColorAccion; }).empty());
}

}  // namespace
