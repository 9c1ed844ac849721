#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "AplicacionQorMText.h"
#include "PintorGrabador.h"

// A placed control lays itself out and paints every part of its bar through the
// painter of its look.
TEST(QorMTextHumo, SeDisponeYPintaSuBarra) {
  Anfitrion a(200, 100);
  auto grabador = std::make_shared<PintorGrabador>();
  qormtext::FijePintor(*a.control, grabador);
  a.control->setAppearance(QorMText::TypeAppearanceM::CustomText);
  EXPECT_EQ(a.control->hWnd()->geometry(), QRect(5, 2, 192, 97));
  ASSERT_FALSE(grabador->llamadas.empty());
  EXPECT_EQ(grabador->llamadas.front().metodo, "DibujeBorde");
  EXPECT_EQ(grabador->llamadas.front().entorno.Appearance, 1);
}
