// Texts written from the image back end's memory: the same pixels a painter writes
// for those glyphs, wherever and however often they are written; memory bounded.
#include <gtest/gtest.h>

#include <string>

#include <QGlyphRun>
#include <QPalette>
#include <QPainter>
#include <QRawFont>

#include "AplicacionGui.h"
#include "LienzoImagen.h"
#include "MemoriaTextos.h"

namespace {

// A picture with something on it already, so that blending with what is there shows.
QImage Fondo(int ancho, int alto) {
  QImage img(ancho, alto, QImage::Format_RGB32);
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x)
      img.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, ((x + y) * 11) % 256));
  return img;
}

void PongaFondo(LienzoImagen& l, const QImage& fondo) {
  for (int y = 0; y < fondo.height(); ++y)
    for (int x = 0; x < fondo.width(); ++x) {
      const QRgb p = fondo.pixel(x, y);
      l.SetPixel(x, y, static_cast<uint32_t>(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16));
    }
}

// What a painter writes for the text's glyphs set side by side, its top left
// corner at (x, y), turned by `escapement` tenths of a degree.
void EscribaConPintor(QImage& img, const Fuente& f, const QString& texto, int x, int y,
                      int escapement, const QColor& color) {
  const QFont qt = LienzoImagen::FuenteQt(f);
  const QRawFont cruda = QRawFont::fromFont(qt);
  const QList<quint32> glifos = cruda.glyphIndexesForString(texto);
  QList<QPointF> posiciones;
  QPointF p(0, QFontMetricsF(qt).ascent());
  for (const QPointF& avance : cruda.advancesForGlyphIndexes(glifos)) {
    posiciones.append(p);
    p += avance;
  }
  QGlyphRun corrida;
  corrida.setRawFont(cruda);
  corrida.setGlyphIndexes(glifos);
  corrida.setPositions(posiciones);
  QPainter pintor(&img);
  pintor.setPen(color);
  pintor.translate(x, y);
  pintor.rotate(-escapement / 10.0);
  pintor.drawGlyphRun(QPointF(0, 0), corrida);
}

int Diferentes(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

class MemoriaTextosTest : public ::testing::Test {
 protected:
  void SetUp() override { AsegureAplicacion(); }
};

TEST_F(MemoriaTextosTest, MismosPixelesQueElPintor) {
  struct Caso {
    Fuente fuente;
    const char* texto;
    int escapement;
    uint32_t color;  // &HBBGGRR
    int x, y;
  };
  const Caso casos[] = {
      {{"Arial", 8}, "-12345.67", 900, 0x000000, 60, 100},
      {{"Arial", 8}, "0.00", 0, 0x0000FF, 10, 10},
      {{"Tahoma", 8, true}, "Eje Ñ12", 0, 0x800000, 30, 50},
      {{"Tahoma", 9}, "AV.WAVE ff", 450, 0x008000, 60, 90},
      {{"Arial", 20}, "Wq&M", -300, 0x123456, 20, 40},
      {{"Arial", 7.5}, ">FMáx", 1800, 0xFFFFFF, 110, 60},
      {{"Arial", 8}, "kgf-m", 900, 0x000000, 3, 12},      // partly off the top
      {{"Arial", 14}, "recortado", 0, 0x0000FF, 100, 110},  // off the right and bottom
      {{"Arial", 14}, "izquierda", 2700, 0x00FF00, 8, -20},  // off the left and top
  };
  for (const Caso& c : casos) {
    const QImage fondo = Fondo(140, 120);
    LienzoImagen l(140, 120);
    PongaFondo(l, fondo);
    l.FontName(c.fuente.nombre);
    l.FontSize(c.fuente.tamano);
    l.FontBold(c.fuente.negrita);
    l.ForeColor(c.color);
    QImage esperada = fondo;
    const QColor color(c.color & 0xFF, c.color >> 8 & 0xFF, c.color >> 16 & 0xFF);
    EscribaConPintor(esperada, c.fuente, QString::fromUtf8(c.texto), c.x, c.y, c.escapement, color);
    // Written first where it is then (rasterised), then again from memory.
    l.TextOut(c.x, c.y, c.texto, c.escapement);
    EXPECT_EQ(Diferentes(l.Imagen(), esperada), 0) << c.texto << " la primera vez";
    PongaFondo(l, fondo);
    l.TextOut(c.x, c.y, c.texto, c.escapement);
    EXPECT_EQ(Diferentes(l.Imagen(), esperada), 0) << c.texto << " desde la memoria";
    EXPECT_GT(Diferentes(esperada, fondo), 0) << c.texto;
  }
}

TEST_F(MemoriaTextosTest, OtroLugarOtroColorOtraFuente) {
  // The same text kept once is written at any point in any colour; another size
  // or turn is not taken for it.
  const QImage fondo = Fondo(200, 100);
  LienzoImagen l(200, 100);
  PongaFondo(l, fondo);
  l.FontSize(10);
  QImage esperada = fondo;
  const struct {
    int x, y, escapement;
    double tamano;
    uint32_t color;
  } veces[] = {{10, 10, 0, 10, 0x0000FF}, {90, 70, 0, 10, 0xFF0000}, {150, 90, 900, 10, 0},
               {20, 50, 0, 12, 0x00FF00}, {60, 20, 0, 10, 0x000000}};
  for (const auto& v : veces) {
    l.FontSize(v.tamano);
    l.ForeColor(v.color);
    l.TextOut(v.x, v.y, "1234", v.escapement);
    EscribaConPintor(esperada, Fuente{"Arial", v.tamano}, "1234", v.x, v.y, v.escapement,
                     QColor(v.color & 0xFF, v.color >> 8 & 0xFF, v.color >> 16 & 0xFF));
  }
  EXPECT_EQ(Diferentes(l.Imagen(), esperada), 0);
}

TEST_F(MemoriaTextosTest, ColorDeSistemaLeidoEnCadaDibujo) {
  // The button-text colour comes from the palette; a drawing after the palette
  // changed (it starts with Cls) writes in the new colour.
  const QPalette antes = QGuiApplication::palette();
  // A line in the picture's own pen and a text, in the button-text colour.
  const auto dibujo = [](LienzoImagen& l) {
    l.Cls();
    l.FontSize(14);
    l.TextOut(5, 5, "IIII");
    l.MoveToEx(0, 35);
    l.LineTo(60, 35);
    return l.Imagen().pixelColor(30, 35);
  };
  LienzoImagen l(60, 40);
  QPalette p = antes;
  p.setColor(QPalette::ButtonText, QColor(200, 0, 0));
  QGuiApplication::setPalette(p);
  EXPECT_EQ(dibujo(l), QColor(200, 0, 0));
  p.setColor(QPalette::ButtonText, QColor(0, 0, 200));
  QGuiApplication::setPalette(p);
  EXPECT_EQ(dibujo(l), QColor(0, 0, 200));
  bool azul = false;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) azul |= l.Imagen().pixelColor(x, y) == QColor(0, 0, 200);
  EXPECT_TRUE(azul);
  QGuiApplication::setPalette(antes);
}

TEST_F(MemoriaTextosTest, TextosQueElPintorEscribeSinMemoria) {
  // A glyph the face lacks (Qt takes it from another face) and underlined text
  // are still written.
  for (const bool subrayada : {false, true}) {
    LienzoImagen l(120, 40);
    l.FontSize(12);
    l.FontUnderline(subrayada);
    l.TextOut(5, 5, subrayada ? "___ abc" : "\u6F22\u5B57", 0);
    int tinta = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 120; ++x) tinta += l.Imagen().pixelColor(x, y) != Qt::white;
    EXPECT_GT(tinta, 10) << subrayada;
  }
}

TEST_F(MemoriaTextosTest, MemoriaAcotada) {
  constexpr size_t limite = 64 * 1024;
  MemoriaTextos m(limite);
  size_t mayor = 0;
  for (int k = 0; k < 4000; ++k) {
    // A new size now and then, beyond the fonts it keeps.
    const Fuente f{"Arial", 6 + (k / 50) * 0.25};
    MemoriaTextos::FuenteLista& fuente = m.Lista(f);
    MemoriaTextos::Texto& t = m.Forme(fuente, std::to_string(k * 7919));
    ASSERT_NE(m.Giro(fuente, t, (k % 4) * 900), nullptr);
    mayor = std::max(mayor, m.Bytes());
  }
  // Two generations of texts and a quarter for glyphs, each of which may pass its
  // share by the text or glyph that fills it (a few kB here).
  EXPECT_LE(mayor, 2 * limite + limite / 4 + 16 * 1024);
  EXPECT_GT(mayor, limite);  // it did fill up
}

TEST_F(MemoriaTextosTest, LoQueSeUsaSobrevive) {
  // A text written every round stays while thousands of others come and go, and
  // keeps measuring the same.
  MemoriaTextos m(32 * 1024);
  MemoriaTextos::FuenteLista& f = m.Lista(Fuente{"Arial", 8});
  const double ancho = m.Forme(f, "REACCION").ancho;
  ASSERT_GT(ancho, 0);
  const MemoriaTextos::Cobertura* primera = m.Giro(f, m.Forme(f, "REACCION"), 900);
  ASSERT_NE(primera, nullptr);
  ASSERT_FALSE(primera->piezas.empty());
  const MemoriaTextos::Glifo* glifo = primera->piezas[0].glifo.get();
  for (int k = 0; k < 3000; ++k) {
    m.Forme(f, "x" + std::to_string(k));
    if (k % 50 == 0) {
      MemoriaTextos::Texto& t = m.Forme(f, "REACCION");
      EXPECT_EQ(t.ancho, ancho);
      ASSERT_EQ(t.giros.size(), 1u) << k;  // kept, not rasterised again
      EXPECT_EQ(t.giros[0].piezas[0].glifo.get(), glifo);
    }
  }
}

TEST_F(MemoriaTextosTest, TextoDemasiadoGrandeNoSeGuarda) {
  MemoriaTextos m;
  MemoriaTextos::FuenteLista& f = m.Lista(Fuente{"Arial", 300});
  MemoriaTextos::Texto& t = m.Forme(f, "TITULO MUY GRANDE");
  EXPECT_EQ(m.Giro(f, t, 0), nullptr);
  // Still written, by the painter.
  LienzoImagen l(400, 400);
  l.FontSize(300);
  l.TextOut(0, 0, "TITULO MUY GRANDE", 0);
  int negros = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 400; ++x) negros += l.Imagen().pixelColor(x, y) == Qt::black;
  EXPECT_GT(negros, 5000);
}

}  // namespace
