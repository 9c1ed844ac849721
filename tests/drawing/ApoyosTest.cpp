// Support symbols by kind and the three spring symbols, hanging below the joint.
#include "Escena.h"

namespace {

constexpr uint32_t ColorApoyo = 0xAAC6FF, ColorRueda = 0x8080FF;

// One 6 m span: joint 1 at (259, 138), the body's lower edge at 150.
TEST(Apoyos, SimboloPorTipo) {
  struct Caso {
    int tipo;
    std::vector<Punto> rueda;     // ellipse box, empty when none
    std::vector<Punto> poligono;  // empty when none
  };
  const Caso casos[] = {
      {ApoyoFijo, {}, {{259, 150}, {247, 162}, {271, 162}}},
      {RodilloEnX, {{252, 155}, {267, 168}}, {{259, 150}, {249, 160}, {269, 160}}},
      {RodilloEnY, {{241, 144}, {254, 158}}, {{259, 150}, {249, 140}, {249, 160}}},
      {Empotramiento, {}, {{255, 123}, {255, 154}, {263, 154}, {263, 123}}},  // on the axis
      {0, {}, {}},
      {5, {}, {}},
  };
  for (const Caso& c : casos) {
    Escena e({6});
    e.Apoyo(1, c.tipo);
    e.Dibuje();
    const auto ruedas = e.Rellenos(Trazo::Elipse, ColorRueda);
    const auto apoyos = e.Rellenos(Trazo::Poligono, ColorApoyo);
    if (c.rueda.empty()) {
      EXPECT_TRUE(ruedas.empty()) << c.tipo;
    } else {
      ASSERT_EQ(ruedas.size(), 1u) << c.tipo;
      EXPECT_EQ(ruedas[0].puntos, c.rueda) << c.tipo;
    }
    if (c.poligono.empty()) {
      EXPECT_TRUE(apoyos.empty()) << c.tipo;
    } else {
      ASSERT_EQ(apoyos.size(), 1u) << c.tipo;
      EXPECT_EQ(apoyos[0].puntos, c.poligono) << c.tipo;
      EXPECT_TRUE(apoyos[0].pluma.propia);
    }
    EXPECT_TRUE(e.mensajes.empty());
  }
}

TEST(Apoyos, CrecenConElZoomYSiguenAlCuerpo) {
  Escena e({6});
  e.Apoyo(1, RodilloEnX);
  e.Dibuje();
  e.vista.FactorZoom = 2;  // K = 2: joint 1 at x 118, body edge at 138 + 24
  e.Dibuje();
  const auto ruedas = e.Rellenos(Trazo::Elipse, ColorRueda);
  ASSERT_EQ(ruedas.size(), 1u);
  EXPECT_EQ(ruedas[0].puntos, Pts({{104, 172}, {134, 198}}));  // 30 by 26: twice 15 by 13
}

TEST(Apoyos, FilasSinJuntaSeSaltanYLasRepetidasSeSuperponen) {
  Escena e({6});
  e.Apoyo(0, ApoyoFijo);
  e.Apoyo(9, ApoyoFijo);
  e.Apoyo(2, ApoyoFijo);
  e.Apoyo(2, Empotramiento);
  e.Dibuje();
  const auto apoyos = e.Rellenos(Trazo::Poligono, ColorApoyo);
  ASSERT_EQ(apoyos.size(), 2u);
  EXPECT_EQ(apoyos[0].puntos.size(), 3u);  // the triangle first, the block over it
  EXPECT_EQ(apoyos[1].puntos.size(), 4u);
  EXPECT_EQ(apoyos[0].puntos[0], (Punto{541, 150}));
  EXPECT_TRUE(e.mensajes.empty());
}

TEST(Resortes, CadaRigidezPositivaDibujaSuSimbolo) {
  struct Caso {
    double sh, sv, sm;
    size_t lineas, elipses, blancas;
  };
  const Caso casos[] = {
      {0, 1000, 0, 2, 3, 3},   // stem and ground, three white coils
      {1000, 0, 0, 2, 3, 0},   // stem and wall, three outline coils
      {0, 0, 1000, 0, 3, 0},   // three rings
      {1, 1, 1, 4, 9, 3},
      {0, 0, 0, 0, 0, 0},
      {-5, -5, -5, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    Escena e({6});
    e.Resorte(1, c.sh, c.sv, c.sm);
    e.Dibuje();
    const auto lineas = e.Trazos([](const Trazo& t) { return t.tipo == Trazo::Linea && t.pluma.propia; });
    EXPECT_EQ(lineas.size(), c.lineas);
    EXPECT_EQ(e.DeTipo(Trazo::Elipse).size(), c.elipses);
    EXPECT_EQ(e.Rellenos(Trazo::Elipse, 0xFFFFFF).size(), c.blancas);
  }
}

TEST(Resortes, PosicionesBajoLaJunta) {
  Escena e({6});
  e.Resorte(1, 1, 1, 1);
  e.Dibuje();
  const auto lineas = e.Trazos([](const Trazo& t) { return t.tipo == Trazo::Linea && t.pluma.propia; });
  ASSERT_EQ(lineas.size(), 4u);
  EXPECT_EQ(lineas[0].puntos, Pts({{259, 145}, {259, 152}}));  // vertical stem
  EXPECT_EQ(lineas[1].puntos, Pts({{250, 170}, {269, 170}}));  // ground
  EXPECT_EQ(lineas[2].puntos, Pts({{259, 143}, {259, 152}}));  // horizontal stem
  EXPECT_EQ(lineas[3].puntos, Pts({{245, 150}, {245, 161}}));  // wall
  const auto elipses = e.DeTipo(Trazo::Elipse);
  ASSERT_EQ(elipses.size(), 9u);
  const std::vector<std::vector<Punto>> cajas = {
      {{254, 152}, {264, 158}}, {{254, 158}, {264, 164}}, {{254, 164}, {264, 170}},
      {{256, 152}, {262, 158}}, {{251, 152}, {257, 158}}, {{246, 152}, {252, 158}},
      {{257, 152}, {263, 158}}, {{255, 150}, {265, 160}}, {{253, 148}, {267, 162}}};
  for (size_t k = 0; k < cajas.size(); ++k) {
    EXPECT_EQ(elipses[k].puntos, cajas[k]) << k;
    // Only the vertical spring's coils are filled, even after it set the colour.
    EXPECT_EQ(elipses[k].relleno, k < 3 ? RellenoSolido : RellenoTransparente) << k;
  }
  EXPECT_EQ(e.lienzo.FillStyle(), RellenoTransparente);
}

}  // namespace
