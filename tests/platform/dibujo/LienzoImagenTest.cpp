// The QPainter back end, checked by what lands in the image.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "AplicacionGui.h"
#include "LienzoImagen.h"

namespace {

// The one QGuiApplication must exist before any LienzoImagen draws text, since fonts need it.
class LienzoImagenTest : public ::testing::Test {
 protected:
  void SetUp() override { AsegureAplicacion(); }

  // Pixels of the rectangle that are not the white background.
  static int Tinta(const QImage& img, const QRect& zona) {
    int n = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
      for (int x = zona.left(); x <= zona.right(); ++x)
        if (img.pixelColor(x, y) != Qt::white) ++n;
    return n;
  }
  // Bounding box of the non-white pixels.
  static QRect Caja(const QImage& img) {
    // Starts empty and grows by union, so an all-white image gives a null QRect.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, y) != Qt::white) r |= QRect(x, y, 1, 1);
    return r;
  }
};

// The fill 0xF3DBCF lands as QColor(CF, DB, F3) because the low byte is red. The outline at x 10
// is black in both styles.
TEST_F(LienzoImagenTest, PoligonoRellenoOSoloContorno) {
  for (int estilo : {RellenoSolido, RellenoTransparente}) {
    LienzoImagen l(100, 100);
    l.FillColor(0xF3DBCF);
    l.FillStyle(estilo);
    const Punto cuadro[] = {{10, 10}, {60, 10}, {60, 60}, {10, 60}};
    l.Polygon(cuadro);
    const QImage& img = l.Imagen();
    EXPECT_EQ(img.pixelColor(35, 35), estilo == RellenoSolido ? QColor(0xCF, 0xDB, 0xF3) : QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(10, 35), QColor(Qt::black));  // the picture's own pen
    EXPECT_EQ(img.pixelColor(80, 80), QColor(Qt::white));
  }
}

// The null pen keeps the outline out of the mask, so only the fill combines. Yellow (255, 255, 0)
// ANDed with cyan (0, 255, 255) gives (0, 255, 0), and outside the inner square the yellow stays.
TEST_F(LienzoImagenTest, ModoMascaraCombinaConLoQueHay) {
  LienzoImagen l(40, 40);
  l.FillStyle(RellenoSolido);
  l.FillColor(0x00FFFF);  // yellow
  const Punto todo[] = {{0, 0}, {39, 0}, {39, 39}, {0, 39}};
  l.Polygon(todo);
  l.DrawMode(ModoMascara);
  l.FillColor(0xFFFF00);  // cyan
  l.SelectPen(Pluma{PlumaNula, 1, 0});
  const Punto centro[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
  l.Polygon(centro);
  EXPECT_EQ(l.Imagen().pixelColor(20, 20), QColor(0, 255, 0));  // yellow AND cyan
  EXPECT_EQ(l.Imagen().pixelColor(5, 20), QColor(255, 255, 0));
}

// The pen 0xFF is red. Over x 0 to 98 the dashed line must leave both many red and some white
// pixels.
TEST_F(LienzoImagenTest, LineaConPlumaPropiaYRayada) {
  LienzoImagen l(100, 20);
  l.SelectPen(Pluma{PlumaRayaPuntoPunto, 1, 0xFF});
  l.MoveToEx(0, 10);
  l.LineTo(99, 10);
  int rojos = 0, blancos = 0;
  for (int x = 0; x < 99; ++x) (l.Imagen().pixelColor(x, 10) == QColor(255, 0, 0) ? rojos : blancos)++;
  EXPECT_GT(rojos, 30);
  EXPECT_GT(blancos, 10);  // gaps of the dash-dot-dot pattern
  EXPECT_EQ(l.PosicionActual(), (Punto{99, 10}));
}

// For the box (10, 20)–(25, 33), ink covers x 10 to 24 and y 20 to 32.
TEST_F(LienzoImagenTest, ElipseDentroDeSuCaja) {
  LienzoImagen l(60, 60);
  l.FillStyle(RellenoSolido);
  l.FillColor(0x8080FF);
  l.Ellipse(10, 20, 25, 33);
  const QRect r = Caja(l.Imagen());
  EXPECT_EQ(r, QRect(QPoint(10, 20), QPoint(24, 32)));  // right and bottom edges excluded
}

// The arc starts at the position, the centre plus the radius to the right, and sweeps over the top
// to (16, 30), so the ink spans x 16 to 44 and y 16 to 30, within a pixel.
TEST_F(LienzoImagenTest, ArcoSuperiorDesdeLaPosicion) {
  LienzoImagen l(60, 60);
  l.MoveToEx(44, 30);
  l.AngleArc(30, 30, 14, 0, 180);
  const QRect r = Caja(l.Imagen());
  EXPECT_NEAR(r.top(), 16, 1);
  EXPECT_NEAR(r.bottom(), 30, 1);  // only the upper half
  EXPECT_NEAR(r.left(), 16, 1);
  EXPECT_NEAR(r.right(), 44, 1);
}

// At angle 0 the ink lies right of and below (100, 100), is wider than it is tall, and ends within
// TextWidth.
TEST_F(LienzoImagenTest, TextoHorizontalYGiradoDesdeSuEsquina) {
  LienzoImagen l(200, 200);
  l.FontSize(12);
  l.TextOut(100, 100, "MMMM", 0);
  const QRect h = Caja(l.Imagen());
  EXPECT_GE(h.left(), 100);
  EXPECT_GE(h.top(), 100);
  EXPECT_GT(h.width(), h.height());
  EXPECT_LE(h.right(), 100 + l.TextWidth("MMMM") + 1);

  LienzoImagen g(200, 200);
  g.FontSize(12);
  // Turned, the ink stays above y 101 and right of x 99, is taller than it is wide, and spans no
  // more than TextHeight across.
  g.TextOut(100, 100, "MMMM", 900);  // reads upward from (100, 100)
  const QRect v = Caja(g.Imagen());
  EXPECT_GE(v.left(), 99);
  EXPECT_LE(v.bottom(), 101);
  EXPECT_GT(v.height(), v.width());
  EXPECT_LE(v.right(), 100 + g.TextHeight("MMMM") + 1);
}

// ForeColor 0xFF is red; the scan stops at the first red pixel.
TEST_F(LienzoImagenTest, TextoEnElColorDelTexto) {
  LienzoImagen l(100, 40);
  l.ForeColor(0xFF);
  l.FontSize(14);
  l.TextOut(5, 5, "IIII");
  bool rojo = false;
  const QImage& img = l.Imagen();
  for (int y = 0; y < img.height() && !rojo; ++y)
    for (int x = 0; x < img.width() && !rojo; ++x) rojo = img.pixelColor(x, y) == QColor(255, 0, 0);
  EXPECT_TRUE(rojo);
}

// The centred "A" must lie within 4 pixels of the box centre (150, 30). The long text is clipped
// to its box, x 100 to 139, and left alignment starts within 3 pixels of the box's left edge.
TEST_F(LienzoImagenTest, TextoEnCajaCentradoYRecortado) {
  LienzoImagen l(300, 60);
  l.FontSize(10);
  l.DrawText("A", ::Caja{0, 0, 300, 60}, TextoCentrado);
  const QRect r = Caja(l.Imagen());
  EXPECT_NEAR(r.center().x(), 150, 4);
  EXPECT_NEAR(r.center().y(), 30, 4);

  LienzoImagen c(300, 60);
  c.FontSize(10);
  c.DrawText("WWWWWWWWWWWWWWWW", ::Caja{100, 20, 140, 40}, TextoCentrado);
  const QRect rc = Caja(c.Imagen());
  EXPECT_GE(rc.left(), 100);
  EXPECT_LE(rc.right(), 139);

  LienzoImagen i(300, 60);
  i.FontSize(10);
  i.DrawText("A", ::Caja{100, 0, 300, 60}, TextoIzquierda);
  EXPECT_LE(Caja(i.Imagen()).left(), 103);

  // A box one line high, as the title's: the tilde of Ñ is drawn whole although it
  // rises above the ascent the face states.
  auto tinta = [](const char* texto) {
    // The box is exactly TextHeight tall, so ink rising above its top would be lost if the box
    // clipped it; "Ñ" must out-ink "N" by more than 20 pixels.
    LienzoImagen l(300, 80);
    l.FontName("Tahoma");
    l.FontSize(22);
    const int32_t alto = static_cast<int32_t>(l.TextHeight(texto));
    l.DrawText(texto, ::Caja{10, 30, 290, 30 + alto}, TextoIzquierda);
    return Tinta(l.Imagen(), l.Imagen().rect());
  };
  EXPECT_GT(tinta("Ñ"), tinta("N") + 20);
}

// An ampersand is drawn as a glyph rather than dropped: "A&B" is more than 3 pixels wider than
// "AB", and "&&" leaves ink.
TEST_F(LienzoImagenTest, AmpersandSeDibujaComoSeEscribio) {
  auto ancho = [](const char* texto) {
    LienzoImagen l(300, 40);
    l.FontSize(10);
    l.DrawText(texto, ::Caja{0, 0, 300, 40}, TextoIzquierda);
    return Caja(l.Imagen()).width();
  };
  EXPECT_GT(ancho("A&B"), ancho("AB") + 3);
  EXPECT_GT(ancho("&&"), 0);
}

// Through the face substitutions PrepareFuentes sets up, Arial resolves to Liberation Sans, while
// Tahoma stays itself.
TEST_F(LienzoImagenTest, FuentesDelPrograma) {
  EXPECT_EQ(QFontInfo(LienzoImagen::FuenteQt(Fuente{"Arial", 8})).family(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(LienzoImagen::FuenteQt(Fuente{"Tahoma", 8})).family(), "Tahoma");
  // Points at 96 dpi, a whole number of pixels: 8 points are 11 pixels.
  EXPECT_EQ(LienzoImagen::FuenteQt(Fuente{"Arial", 8}).pixelSize(), 11);
  // Size 0 still gives 1 pixel. Doubling the point size roughly doubles the width, within 0.25.
  EXPECT_EQ(LienzoImagen::FuenteQt(Fuente{"Arial", 0}).pixelSize(), 1);
  LienzoImagen l(10, 10);
  l.FontSize(8);
  EXPECT_NEAR(l.TextHeight("A"), 13, 2);
  l.FontSize(16);
  const double doble = l.TextWidth("Travenor");
  l.FontSize(8);
  EXPECT_NEAR(doble / l.TextWidth("Travenor"), 2, 0.25);
}

// SetPixel with 0 paints black. BackColor 0xFF0000 is blue in this byte order, and Cls repaints
// the whole image with it.
TEST_F(LienzoImagenTest, ClsPintaElFondo) {
  LienzoImagen l(20, 20);
  l.SetPixel(3, 3, 0);
  EXPECT_EQ(l.Imagen().pixelColor(3, 3), QColor(Qt::black));
  l.BackColor(0xFF0000);
  l.Cls();
  EXPECT_EQ(l.Imagen().pixelColor(3, 3), QColor(0, 0, 255));
}

// A zero-width canvas has a null image, and drawing and text calls on it must return without
// failing.
TEST_F(LienzoImagenTest, ImagenVaciaNoFalla) {
  LienzoImagen l(0, 50);
  l.Cls();
  l.MoveToEx(0, 0);
  l.LineTo(10, 10);
  l.TextOut(0, 0, "x");
  EXPECT_DOUBLE_EQ(l.ScaleWidth(), 0);
  EXPECT_TRUE(l.Imagen().isNull());
}

}  // namespace

namespace {

// Coordinates near ±2,000,000,000 must still put the line at y 10 and the band at y 2 to 5 inside
// the 50 × 20 image, leaving y 15 white.
TEST_F(LienzoImagenTest, FigurasMuyLejanasSeRecortanSinDemora) {
  LienzoImagen l(50, 20);
  l.MoveToEx(-2'000'000'000, 10);
  l.LineTo(2'000'000'000, 10);
  l.FillStyle(RellenoSolido);
  l.FillColor(0xFF);
  const Punto banda[] = {{-2'000'000'000, 2}, {2'000'000'000, 2}, {2'000'000'000, 5}, {-2'000'000'000, 5}};
  l.Polygon(banda);
  const QImage& img = l.Imagen();
  EXPECT_EQ(img.pixelColor(25, 10), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(25, 3), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(25, 15), QColor(Qt::white));
}

// The copy keeps the pixels of the moment it was taken. The canvas itself shows both the pixel and
// the line drawn after it, so SetPixel between drawing calls does not stop later drawing from
// landing.
TEST_F(LienzoImagenTest, PixelSinDetenerLaPintura) {
  LienzoImagen l(20, 20);
  l.MoveToEx(0, 0);
  l.LineTo(19, 0);
  const QImage copia = l.Imagen();  // shares the pixels until the next change
  l.SetPixel(5, 5, 0xFF);
  l.MoveToEx(0, 9);
  l.LineTo(19, 9);
  EXPECT_EQ(copia.pixelColor(5, 5), QColor(Qt::white));
  EXPECT_EQ(copia.pixelColor(5, 9), QColor(Qt::white));
  EXPECT_EQ(l.Imagen().pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_EQ(l.Imagen().pixelColor(5, 9), QColor(Qt::black));
}

}  // namespace

namespace {

// Redimensione gives a blank image of the new size, so the earlier line is gone, and drawing
// afterwards reaches the new width.
TEST_F(LienzoImagenTest, RedimensionarDaUnaImagenNueva) {
  LienzoImagen l(20, 20);
  l.MoveToEx(0, 5);
  l.LineTo(19, 5);
  l.Redimensione(40, 10);
  EXPECT_DOUBLE_EQ(l.ScaleWidth(), 40);
  EXPECT_DOUBLE_EQ(l.ScaleHeight(), 10);
  EXPECT_EQ(Caja(l.Imagen()), QRect());
  l.MoveToEx(0, 5);
  l.LineTo(39, 5);
  EXPECT_EQ(l.Imagen().pixelColor(38, 5), QColor(Qt::black));
}

}  // namespace
