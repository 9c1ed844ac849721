// The Windows look's scroll-bar parts drawn by the widget style: every part in every
// state paints (what it looks like is the style's own).
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QStyle>

#include "AplicacionQorMText.h"
#include "ColoresQorMText.h"
#include "PintoresQorMText.h"

using namespace qormtext;

TEST(QorMTextPintorWindows, ElEstiloPintaCadaParteEnCadaEstado) {
  AplicacionQorMText();
  QScrollBar barra;  // a widget to take the style's palette from
  EntornoPintor e;
  e.FondoPartes = 0x030201;
  e.AnchoScroll = 18;
  e.Estilo = QApplication::style();
  e.Up = e.Down = e.Fondo = e.Barra = &barra;
  e.TopFondo = 18, e.TopBarra = 30, e.AltoBarra = 40;
  PintorWindows pintor;
  // Something of the style shows on the part: not every pixel is the cleared background.
  auto pintada = [&](const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (RgbDe(img.pixelColor(x, y)) != e.FondoPartes) return true;
    return false;
  };
  for (uint8_t inactivo : {0, 1}) {
    e.ScrollInactivo = inactivo;
    for (uint8_t estado = 0; estado <= 3; ++estado) {
      QImage up(18, 18, QImage::Format_RGB32), down = up, thumb(18, 40, QImage::Format_RGB32), track(18, 200, QImage::Format_RGB32);
      pintor.DibujeUp(e, up, estado);
      pintor.DibujeDown(e, down, estado);
      pintor.DibujeBarra(e, thumb, estado);
      pintor.DibujeFondoPush(e, track, estado % 2);
      EXPECT_TRUE(pintada(up) && pintada(down) && pintada(thumb) && pintada(track)) << int(estado);
      pintor.DibujeFondo(e, track);
      EXPECT_TRUE(pintada(track));
    }
  }
  // A part without size, and a track far longer than a 16-bit count.
  QImage vacia, larga(18, 40000, QImage::Format_RGB32);
  pintor.DibujeUp(e, vacia, Normal);
  pintor.DibujeFondoPush(e, larga, DebajoBarra);
  EXPECT_TRUE(pintada(larga));
}

// With the drawn pictures chosen, or no style at all, and a scheme that has no pictures,
// a part is left cleared, without failing.
TEST(QorMTextPintorWindows, SinEstiloNiDibujoLaParteQuedaLimpia) {
  AplicacionQorMText();
  EntornoPintor e;
  e.FondoPartes = 0x030201;
  PintorWindows pintor;
  for (auto [tema, esquema, estilo] : {std::tuple{int16_t(1), int16_t(3), true}, {int16_t(0), int16_t(0), false}}) {
    e.WinGetTheme = tema, e.XPTheme = esquema;
    e.Estilo = estilo ? QApplication::style() : nullptr;
    QImage up(18, 18, QImage::Format_RGB32);
    up.fill(Qt::red);
    pintor.DibujeUp(e, up, Normal);
    EXPECT_EQ(RgbDe(up.pixelColor(9, 9)), e.FondoPartes);
  }
}
