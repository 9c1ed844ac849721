// The frame of each look, read from the surface's kept image: the outermost ring in the
// look's colour, or the widget style's panel whose colour the inner box takes.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "AplicacionQorMText.h"

namespace {

using Q = QorMText;

// The one colour of the outermost ring, or an invalid colour when it is not one colour.
QColor ColorAnillo(const QImage& img) {
  const QColor c = img.pixelColor(0, 0);
  const int W = img.width(), H = img.height();
  for (int x = 0; x < W; ++x)
    if (img.pixelColor(x, 0) != c || img.pixelColor(x, H - 1) != c) return {};
  for (int y = 0; y < H; ++y)
    if (img.pixelColor(0, y) != c || img.pixelColor(W - 1, y) != c) return {};
  return c;
}

QColor FondoCaja(const Q* control) { return control->hWnd()->palette().color(QPalette::Base); }

struct CasoBorde {
  Q::TypeAppearanceM appearance;
  int xpTheme;
  int opcion;
  QColor esperado;
};

}  // namespace

// Windows look without styles in each scheme and with the border colour, the custom and
// the flat look: the ring is the look's colour and the inside keeps the back colour.
TEST(QorMTextBordes, ElAnilloDeCadaAspecto) {
  const CasoBorde casos[] = {
      {Q::TypeAppearanceM::WindowsText, 0, 0, QColor(127, 157, 185)},
      {Q::TypeAppearanceM::WindowsText, 1, 0, QColor(165, 172, 178)},
      {Q::TypeAppearanceM::WindowsText, 2, 0, QColor(164, 185, 127)},
      {Q::TypeAppearanceM::WindowsText, 3, 0, QColor(0, 0, 0)},
      {Q::TypeAppearanceM::WindowsText, 2, 1, QColor(0, 0, 192)},
      {Q::TypeAppearanceM::WindowsText, 0, 7, QColor(0, 0, 192)},
      {Q::TypeAppearanceM::CustomText, 0, 0, QColor(100, 124, 173)},
      {Q::TypeAppearanceM::FlatText, 0, 0, QColor(117, 137, 177)},
  };
  for (const CasoBorde& caso : casos) {
    SCOPED_TRACE(::testing::Message() << "aspecto " << int(caso.appearance) << ", esquema " << caso.xpTheme
                                      << ", opción " << caso.opcion);
    Anfitrion a(120, 60);
    a.control->setBackColor(0x00FFFFFF);
    a.control->setWinGetTheme(Q::TypeWinGetTheme::ManualGetTheme);
    a.control->setXPTheme(Q::TypeXPTheme(caso.xpTheme));
    a.control->setWinBorderColorOption(Q::TypeWinBorderColorOption(caso.opcion));
    a.control->setAppearance(caso.appearance);
    const QImage& img = *a.control->hDC();
    ASSERT_EQ(img.size(), a.control->size());
    EXPECT_EQ(ColorAnillo(img), caso.esperado);
    EXPECT_EQ(img.pixelColor(1, 1), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(118, 58), QColor(255, 255, 255));
  }
}

// With the style: its panel covers the surface, enabled or disabled, and the inner box
// takes the colour of pixel (2, 2).
TEST(QorMTextBordes, ElPanelDelEstiloDaSuColorALaCaja) {
  Anfitrion a(120, 60);
  a.control->setBackColor(0x0080FFFF);
  ASSERT_EQ(a.control->WinGetTheme(), Q::TypeWinGetTheme::AutomaticGetTheme);
  const QImage& img = *a.control->hDC();
  EXPECT_FALSE(ColorAnillo(img).isValid());  // a panel, not a one-colour ring
  EXPECT_EQ(FondoCaja(a.control), img.pixelColor(2, 2));

  a.control->setEnabled(false);
  EXPECT_EQ(FondoCaja(a.control), img.pixelColor(2, 2));
  EXPECT_EQ(a.control->WinGetTheme(), Q::TypeWinGetTheme::AutomaticGetTheme);
}

// Without styles the theme turns manual unannounced and the ring is drawn; with them, a
// manual theme set back to automatic draws the panel again.
TEST(QorMTextBordes, SinEstilosElAnilloConEstilosOtraVezElPanel) {
  QorMText::FijeEstilosSistema(false);
  Anfitrion sin(120, 60);
  QorMText::FijeEstilosSistema(true);
  QSignalSpy anuncios(sin.control, &Q::PropertyChanged);
  sin.control->setWinGetTheme(Q::TypeWinGetTheme::AutomaticGetTheme);
  EXPECT_EQ(sin.control->WinGetTheme(), Q::TypeWinGetTheme::ManualGetTheme);
  ASSERT_EQ(anuncios.count(), 1);  // the assignment's own
  EXPECT_EQ(ColorAnillo(*sin.control->hDC()), QColor(127, 157, 185));

  Anfitrion con(120, 60);
  con.control->setWinGetTheme(Q::TypeWinGetTheme::ManualGetTheme);
  EXPECT_EQ(ColorAnillo(*con.control->hDC()), QColor(127, 157, 185));
  con.control->setWinGetTheme(Q::TypeWinGetTheme::AutomaticGetTheme);
  EXPECT_FALSE(ColorAnillo(*con.control->hDC()).isValid());
  EXPECT_EQ(FondoCaja(con.control), con.control->hDC()->pixelColor(2, 2));
}
