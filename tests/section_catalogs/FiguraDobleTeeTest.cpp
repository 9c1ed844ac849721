// The double-T figure as the recorder sees it: outline, dimension lines and labels
// at their pixels, the scale set by depth or flange width, unequal flanges, and the
// pens given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "FiguraDobleTee.h"
#include "LienzoGrabador.h"

namespace {

std::vector<Trazo> DeTipo(const LienzoGrabador& l, Trazo::Tipo tipo) {
  std::vector<Trazo> t;
  std::copy_if(l.Trazos().begin(), l.Trazos().end(), std::back_inserter(t),
               [&](const Trazo& x) { return x.tipo == tipo; });
  return t;
}

bool HayLinea(const LienzoGrabador& l, Punto a, Punto b) {
  for (const Trazo& t : DeTipo(l, Trazo::Linea))
    if ((t.puntos[0] == a && t.puntos[1] == b) || (t.puntos[0] == b && t.puntos[1] == a)) return true;
  return false;
}

const Trazo* Texto(const LienzoGrabador& l, const std::string& texto) {
  for (const Trazo& t : l.Trazos())
    if (t.tipo == Trazo::Texto && t.texto == texto) return &t;
  return nullptr;
}

TEST(FiguraDobleTee, ExampleSectionLandsOnItsPixels) {
  LienzoGrabador l(400, 300);
  ASSERT_TRUE(DibujeFiguraDobleTee(l, {300, 12, 160, 16, 160, 16}, u'.'));
  const auto poligonos = DeTipo(l, Trazo::Poligono);
  ASSERT_EQ(poligonos.size(), 1u);
  const std::vector<Punto> esperado = {{144, 45},  {256, 45},  {256, 56},  {204, 56},
                                       {204, 244}, {256, 244}, {256, 255}, {144, 255},
                                       {144, 244}, {196, 244}, {196, 56},  {144, 56}};
  EXPECT_EQ(poligonos[0].puntos, esperado);
  EXPECT_EQ(poligonos[0].colorRelleno, 0xEFCBBAu);
  EXPECT_EQ(poligonos[0].relleno, RellenoSolido);
  EXPECT_EQ(poligonos[0].modo, ModoCopia);
  EXPECT_TRUE(poligonos[0].pluma.propia);  // outlined with the picture's own pen

  // Depth at x = 276, extension lines and barbs.
  EXPECT_TRUE(HayLinea(l, {276, 45}, {276, 255}));
  EXPECT_TRUE(HayLinea(l, {266, 45}, {286, 45}));
  EXPECT_TRUE(HayLinea(l, {266, 255}, {286, 255}));
  EXPECT_TRUE(HayLinea(l, {276, 45}, {271, 50}));
  EXPECT_TRUE(HayLinea(l, {276, 45}, {281, 50}));
  EXPECT_TRUE(HayLinea(l, {276, 255}, {271, 250}));
  EXPECT_TRUE(HayLinea(l, {276, 255}, {281, 250}));
  // Flange widths at y = 25 and 275.
  EXPECT_TRUE(HayLinea(l, {144, 25}, {256, 25}));
  EXPECT_TRUE(HayLinea(l, {144, 35}, {144, 15}));
  EXPECT_TRUE(HayLinea(l, {144, 25}, {149, 20}));
  EXPECT_TRUE(HayLinea(l, {144, 25}, {149, 30}));
  EXPECT_TRUE(HayLinea(l, {256, 25}, {251, 20}));
  EXPECT_TRUE(HayLinea(l, {144, 275}, {256, 275}));
  EXPECT_TRUE(HayLinea(l, {144, 265}, {144, 285}));
  // Top flange thickness at x = 132, bottom at the same x.
  EXPECT_TRUE(HayLinea(l, {132, 45}, {132, 56}));
  EXPECT_TRUE(HayLinea(l, {139, 45}, {124, 45}));
  EXPECT_TRUE(HayLinea(l, {132, 255}, {132, 244}));
  // Web thickness: the arrow tips on both faces, on the centre line.
  EXPECT_TRUE(HayLinea(l, {204, 150}, {209, 145}));
  EXPECT_TRUE(HayLinea(l, {196, 150}, {191, 155}));

  for (const Trazo& t : DeTipo(l, Trazo::Linea)) {
    EXPECT_EQ(t.pluma.color, 0x0000FFu);
    EXPECT_EQ(t.pluma.ancho, 1);
    EXPECT_FALSE(t.pluma.propia);
  }
  EXPECT_TRUE(l.PenActual().propia);  // the red pen is given back
  EXPECT_EQ(l.FillStyle(), RellenoTransparente);
  EXPECT_EQ(l.FuenteActual().tamano, 8);

  // Labels: 8-point text of the recorder is 8.4 pixels a character and 12 high.
  const Trazo* d = Texto(l, "d = 300.0");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->escapement, 900);
  EXPECT_EQ(d->puntos[0], (Punto{276 - 12, 150 + 38}));
  const Trazo* tw = Texto(l, "tw = 12.0");
  ASSERT_TRUE(tw);
  EXPECT_EQ(tw->puntos[0].y, 154);
  int bf = 0, tf = 0;
  for (const Trazo& t : DeTipo(l, Trazo::Texto)) {
    bf += t.texto == "bf = 160.0";
    tf += t.texto == "tf = 16.0";
  }
  EXPECT_EQ(bf, 2);
  EXPECT_EQ(tf, 2);
  const Trazo* tfArriba = Texto(l, "tf = 16.0");
  EXPECT_EQ(tfArriba->puntos[0], (Punto{144 - 38, 56 + 2}));
}

TEST(FiguraDobleTee, ScaleFollowsTheGoverningDimensionAndTheBottomFlangeItsOwn) {
  struct Caso {
    double ancho, alto;
    DimensionesDobleTee s;
    int32_t izquierda1, derecha1, izquierda2, derecha2, arriba, abajo, xD;
  } casos[] = {
      // Wide and shallow in a tall picture: the flange spans the width less 90.
      {400, 600, {100, 8, 300, 10, 300, 10}, 45, 355, 45, 355, 248, 352, 375},
      // Unequal flanges: the wider bottom flange sets the scale and the depth line.
      {400, 300, {300, 12, 100, 16, 200, 20}, 165, 235, 130, 270, 45, 255, 290},
  };
  for (const Caso& c : casos) {
    LienzoGrabador l(c.ancho, c.alto);
    ASSERT_TRUE(DibujeFiguraDobleTee(l, c.s, u','));
    const auto poligonos = DeTipo(l, Trazo::Poligono);
    ASSERT_EQ(poligonos.size(), 1u);
    const std::vector<Punto>& p = poligonos[0].puntos;
    EXPECT_EQ(p[0], (Punto{c.izquierda1, c.arriba}));
    EXPECT_EQ(p[1], (Punto{c.derecha1, c.arriba}));
    EXPECT_EQ(p[6], (Punto{c.derecha2, c.abajo}));
    EXPECT_EQ(p[7], (Punto{c.izquierda2, c.abajo}));
    EXPECT_TRUE(HayLinea(l, {c.xD, c.arriba}, {c.xD, c.abajo}));
    EXPECT_TRUE(HayLinea(l, {c.izquierda2, c.abajo + 20}, {c.derecha2, c.abajo + 20}));
  }
  // The bottom flange's labels and thickness mark follow bf2 and tf2, with the
  // user's decimal comma.
  LienzoGrabador l(400, 300);
  DibujeFiguraDobleTee(l, {300, 12, 100, 16, 200, 20.5}, u',');
  EXPECT_TRUE(Texto(l, "bf = 100,0"));
  EXPECT_TRUE(Texto(l, "bf = 200,0"));
  EXPECT_TRUE(Texto(l, "tf = 20,5"));
}

TEST(FiguraDobleTee, APictureNoLargerThanTheMarginsOrAZeroDimensionDrawsNothing) {
  struct Caso {
    double ancho, alto;
    DimensionesDobleTee s;
  } casos[] = {{60, 60, {300, 10, 150, 15, 150, 15}},
               {90, 300, {300, 10, 150, 15, 150, 15}},
               {400, 300, {0, 10, 150, 15, 150, 15}},
               {400, 300, {300, 10, 0, 15, 150, 15}}};
  for (const Caso& c : casos) {
    LienzoGrabador l(c.ancho, c.alto);
    EXPECT_FALSE(DibujeFiguraDobleTee(l, c.s, u'.'));
    EXPECT_TRUE(l.Trazos().empty());
    EXPECT_TRUE(l.PenActual().propia);
  }
}

}  // namespace
