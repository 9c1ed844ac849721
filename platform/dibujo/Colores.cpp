#include "Colores.h"

#include <array>

#include <QGuiApplication>
#include <QPalette>

namespace {

constexpr uint32_t Bgr(int r, int g, int b) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
}

// The system colours of a classic desktop, for programs without an application
// palette (command-line tools, tests without QGuiApplication). The text control keeps
// its own copy (text_control/ColoresQorMText.cpp): it links nothing of the program.
constexpr std::array<uint32_t, 31> SistemaClasico = {
    Bgr(212, 208, 200), Bgr(58, 110, 165),  Bgr(10, 36, 106),   Bgr(128, 128, 128),
    Bgr(212, 208, 200), Bgr(255, 255, 255), Bgr(0, 0, 0),       Bgr(0, 0, 0),
    Bgr(0, 0, 0),       Bgr(255, 255, 255), Bgr(212, 208, 200), Bgr(212, 208, 200),
    Bgr(128, 128, 128), Bgr(10, 36, 106),   Bgr(255, 255, 255), Bgr(212, 208, 200),
    Bgr(128, 128, 128), Bgr(128, 128, 128), Bgr(0, 0, 0),       Bgr(212, 208, 200),
    Bgr(255, 255, 255), Bgr(64, 64, 64),    Bgr(212, 208, 200), Bgr(0, 0, 0),
    Bgr(255, 255, 225), Bgr(181, 181, 181), Bgr(0, 0, 128),     Bgr(166, 202, 240),
    Bgr(192, 192, 192), Bgr(49, 106, 197),  Bgr(236, 233, 216)};

uint32_t DeQColor(const QColor& c) { return Bgr(c.red(), c.green(), c.blue()); }

// The palette entry that stands for a system colour, where the palette has one.
bool DePaleta(int indice, uint32_t& resultado) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  const QPalette paleta = QGuiApplication::palette();
  QPalette::ColorGroup grupo = QPalette::Active;
  QPalette::ColorRole papel;
  switch (indice) {
    case 4: papel = QPalette::Window; break;          // menu
    case 5: papel = QPalette::Base; break;            // window
    case 7: papel = QPalette::WindowText; break;      // menu text
    case 8: papel = QPalette::Text; break;            // window text
    case 13: papel = QPalette::Highlight; break;
    case 14: papel = QPalette::HighlightedText; break;
    case 15: papel = QPalette::Button; break;         // button face
    case 16: papel = QPalette::Dark; break;           // button shadow
    case 17: papel = QPalette::Text; grupo = QPalette::Disabled; break;  // grey text
    case 18: papel = QPalette::ButtonText; break;
    case 20: papel = QPalette::Light; break;          // button highlight
    case 21: papel = QPalette::Shadow; break;
    case 22: papel = QPalette::Midlight; break;
    case 23: papel = QPalette::ToolTipText; break;
    case 24: papel = QPalette::ToolTipBase; break;
    default: return false;
  }
  resultado = DeQColor(paleta.color(grupo, papel));
  return true;
}

}  // namespace

uint32_t TraduzcaColor(uint32_t color) {
  switch (color >> 24) {
    case 0x00:
    case 0x02:  // an RGB value marked for the palette: its RGB part
      return color & 0xFFFFFFu;
    case 0x80: {
      const uint32_t indice = color & 0xFFFFFFu;
      if (indice >= SistemaClasico.size()) return 0;
      uint32_t resultado;
      return DePaleta(static_cast<int>(indice), resultado) ? resultado : SistemaClasico[indice];
    }
    default:
      return 0;
  }
}

QColor ColorQt(uint32_t color) {
  const uint32_t rgb = TraduzcaColor(color);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}
