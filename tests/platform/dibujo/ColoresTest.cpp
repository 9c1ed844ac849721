/*
 * Tests TraduzcaColor and ColorQt. TraduzcaColor keeps plain colors as their low 24 bits, reads
 * the values the tests treat as system colors from the application palette or from a fixed table,
 * and turns anything it cannot translate into black. ColorQt builds a QColor whose red is the low
 * byte and whose blue is the third.
 */
#include <gtest/gtest.h>

#include <QPalette>

#include "AplicacionGui.h"
#include "Colores.h"

namespace {

TEST(TraduzcaColor, ColoresSimplesSinCambio) {
  // 0x02123456 comes back as 0x123456: only the low 24 bits are kept.
  for (uint32_t c : {0x0u, 0xFFu, 0xEAE1D9u, 0xFFFFFFu, 0x02123456u}) {
    EXPECT_EQ(TraduzcaColor(c), c & 0xFFFFFFu) << std::hex << c;
  }
}

TEST(TraduzcaColor, IntraducibleEsNegro) {
  for (uint32_t c : {0x8000001Fu, 0x80FFFFFFu, 0x01000005u, 0xFF0000FFu}) {
    EXPECT_EQ(TraduzcaColor(c), 0u) << std::hex << c;
  }
}

// The application must exist before the palette is read.
TEST(TraduzcaColor, ColorDeSistemaDesdeLaPaleta) {
  AsegureAplicacion();
  const QColor ventana = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
  // Packs red into the low byte and blue into the third, the layout TraduzcaColor returns.
  const uint32_t esperado = static_cast<uint32_t>(ventana.red()) | ventana.green() << 8 | ventana.blue() << 16;
  EXPECT_EQ(TraduzcaColor(0x80000005u), esperado);
  const QColor boton = QGuiApplication::palette().color(QPalette::Active, QPalette::ButtonText);
  EXPECT_EQ(ColorQt(0x80000012u), boton);
  // An index the palette has no role for comes from the classic table.
  EXPECT_EQ(TraduzcaColor(0x80000001u), 0xA56E3Au);
}

// For example, 0xF3DBCF splits into blue F3, green DB and red CF.
TEST(ColorQt, BytesAzulVerdeRojo) {
  EXPECT_EQ(ColorQt(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(ColorQt(0xFF0000), QColor(0, 0, 255));
  EXPECT_EQ(ColorQt(0xF3DBCF), QColor(0xCF, 0xDB, 0xF3));
}

}  // namespace
