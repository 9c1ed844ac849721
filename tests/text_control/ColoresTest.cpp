// The colour helpers: stored colours to RGB, and shading.
#include <gtest/gtest.h>

#include <QPalette>

#include "AplicacionQorMText.h"
#include "ColoresQorMText.h"

namespace {

constexpr uint32_t Rgb(int r, int g, int b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; }

}  // namespace

TEST(QorMTextColores, AjusteColorSombreaCadaCanalDentroDeSuRango) {
  struct Caso {
    uint32_t color;
    int32_t cantidad;
    bool azulProporcional;
    uint32_t esperado;
  };
  const Caso casos[] = {
      {Rgb(10, 20, 96), 60, true, Rgb(70, 80, 126)},
      {Rgb(10, 20, 96), 60, false, Rgb(70, 80, 156)},
      {Rgb(10, 20, 30), -60, true, Rgb(0, 0, 21)},
      {Rgb(250, 250, 250), 30, false, Rgb(255, 255, 255)},
      {Rgb(160, 184, 233), -60, false, Rgb(100, 124, 173)},  // the custom look's frame
      {Rgb(177, 197, 237), -60, false, Rgb(117, 137, 177)},  // the flat look's frame
      {Rgb(1, 2, 3), 0, true, Rgb(1, 2, 3)},
      // Amounts far beyond a colour only saturate.
      {Rgb(1, 2, 3), 2'000'000'000, true, Rgb(255, 255, 255)},
      {Rgb(200, 200, 200), -2'000'000'000, false, Rgb(0, 0, 0)},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(qormtext::AjusteColor(c.color, c.cantidad, c.azulProporcional), c.esperado)
        << std::hex << c.color << " " << std::dec << c.cantidad;
}

TEST(QorMTextColores, TraduzcaColorDaElRgbDeLoGuardado) {
  AplicacionQorMText();
  EXPECT_EQ(qormtext::TraduzcaColor(0x00123456), 0x00123456u);
  EXPECT_EQ(qormtext::TraduzcaColor(0x80000005),
            qormtext::RgbDe(QApplication::palette().color(QPalette::Base)));
  EXPECT_EQ(qormtext::TraduzcaColor(0x80000001), Rgb(58, 110, 165));  // no palette role: the classic one
  EXPECT_EQ(qormtext::TraduzcaColor(0x80000040), 0u);  // no such system colour
  EXPECT_EQ(qormtext::TraduzcaColor(0x41000000), 0u);  // malformed
}
