/*
 * Tests LienzoGrabador, a canvas that records each drawing call as a Trazo instead of drawing it.
 * Each Trazo carries the pen, fill color, fill style, mode and font in effect at the time. The
 * canvas tracks the current position the way the drawn canvas does, and it measures text with
 * fixed proportions.
 */
#include <gtest/gtest.h>

#include "LienzoGrabador.h"

namespace {

TEST(LienzoGrabador, AnotaLosAjustesDeCadaLlamada) {
  LienzoGrabador l;
  l.FillColor(0x123456);
  l.FillStyle(RellenoSolido);
  l.DrawMode(ModoMascara);
  l.FontName("Tahoma");
  l.FontSize(9);
  const Pluma roja{PlumaRayaPuntoPunto, 1, 0xFF};
  // SelectPen hands back the pen in place before, and putting it back makes the later LineTo carry
  // it.
  const Pluma anterior = l.SelectPen(roja);
  EXPECT_TRUE(anterior.propia);
  const Punto tri[] = {{0, 0}, {10, 0}, {5, 5}};
  l.Polygon(tri);
  l.SelectPen(anterior);
  l.MoveToEx(1, 2);
  l.LineTo(3, 4);
  // Only Polygon and LineTo leave a Trazo; setters and MoveToEx record nothing.
  ASSERT_EQ(l.Trazos().size(), 2u);
  const Trazo& p = l.Trazos()[0];
  EXPECT_EQ(p.tipo, Trazo::Poligono);
  EXPECT_EQ(p.puntos.size(), 3u);
  EXPECT_EQ(p.pluma, roja);
  EXPECT_EQ(p.colorRelleno, 0x123456u);
  EXPECT_EQ(p.relleno, RellenoSolido);
  EXPECT_EQ(p.modo, ModoMascara);
  EXPECT_EQ(p.fuente.nombre, "Tahoma");
  EXPECT_TRUE(l.Trazos()[1].pluma.propia);
  // A line records its start, the position set by MoveToEx, followed by its end.
  EXPECT_EQ(l.Trazos()[1].puntos, (std::vector<Punto>{{1, 2}, {3, 4}}));
  EXPECT_EQ(l.PosicionActual(), (Punto{3, 4}));
}

TEST(LienzoGrabador, ArcoEmpiezaEnLaPosicionYTerminaAlFinalDelBarrido) {
  struct Caso {
    double inicio, barrido;
    Punto fin;
  };
  // Centre (100, 50), radius 14, starting at (114, 50). Positive sweeps turn upward: 0 + 180 ends
  // at (86, 50) and 0 + 90 at (100, 36), while 90 - 90 ends at 0 degrees, (114, 50). The Trazo
  // holds only the start and the centre.
  for (const Caso c : {Caso{0, 180, {86, 50}}, Caso{0, 90, {100, 36}}, Caso{90, -90, {114, 50}}}) {
    LienzoGrabador l;
    l.MoveToEx(114, 50);
    l.AngleArc(100, 50, 14, c.inicio, c.barrido);
    ASSERT_EQ(l.Trazos().size(), 1u);
    EXPECT_EQ(l.Trazos()[0].puntos, (std::vector<Punto>{{114, 50}, {100, 50}}));
    EXPECT_EQ(l.PosicionActual(), c.fin) << c.inicio << " " << c.barrido;
  }
}

// Empty texts and a one-point polygon record nothing.
TEST(LienzoGrabador, TextoVacioYPoligonoDegeneradoNoSeDibujan) {
  LienzoGrabador l;
  l.TextOut(0, 0, "");
  l.DrawText("", Caja{0, 0, 10, 10}, TextoCentrado);
  const Punto uno[] = {{1, 1}};
  l.Polygon(uno);
  EXPECT_TRUE(l.Trazos().empty());
}

TEST(LienzoGrabador, MedidasFijasDelTexto) {
  LienzoGrabador l;
  l.FontSize(10);
  // Each character is 1.05 × size wide and a line is 1.5 × size high, so at size 10 "WW" is 21 by
  // 15.
  EXPECT_DOUBLE_EQ(l.TextWidth("WW"), 21);
  EXPECT_DOUBLE_EQ(l.TextHeight("WW"), 15);
  EXPECT_DOUBLE_EQ(l.TextWidth("Ñandú"), 1.05 * 10 * 5);  // characters, not bytes
}

// Cls is itself recorded, and it puts the position back at the origin.
TEST(LienzoGrabador, ClsVuelveAlOrigen) {
  LienzoGrabador l;
  l.MoveToEx(5, 5);
  l.Cls();
  EXPECT_EQ(l.PosicionActual(), (Punto{0, 0}));
  EXPECT_EQ(l.Trazos().back().tipo, Trazo::Cls);
}

}  // namespace
