#include "ColoresQorMText.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <array>

namespace qormtext {
namespace {

// The system colours of a classic desktop, where the application's palette has no role
// for one. The program's draw layer keeps the same table; this library links nothing of
// the program, so it holds its own copy on purpose.
constexpr std::array<uint32_t, 31> SistemaClasico = {
    Bgr(212, 208, 200), Bgr(58, 110, 165),  Bgr(10, 36, 106),   Bgr(128, 128, 128),
    Bgr(212, 208, 200), Bgr(255, 255, 255), Bgr(0, 0, 0),       Bgr(0, 0, 0),
    Bgr(0, 0, 0),       Bgr(255, 255, 255), Bgr(212, 208, 200), Bgr(212, 208, 200),
    Bgr(128, 128, 128), Bgr(10, 36, 106),   Bgr(255, 255, 255), Bgr(212, 208, 200),
    Bgr(128, 128, 128), Bgr(128, 128, 128), Bgr(0, 0, 0),       Bgr(212, 208, 200),
    Bgr(255, 255, 255), Bgr(64, 64, 64),    Bgr(212, 208, 200), Bgr(0, 0, 0),
    Bgr(255, 255, 225), Bgr(181, 181, 181), Bgr(0, 0, 128),     Bgr(166, 202, 240),
    Bgr(192, 192, 192), Bgr(49, 106, 197),  Bgr(236, 233, 216)};

// The palette entry that stands for a system colour, where the palette has one.
bool DePaleta(uint32_t indice, uint32_t& resultado) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  QPalette::ColorGroup grupo = QPalette::Active;
  QPalette::ColorRole papel;
  switch (indice) {
    case 4: papel = QPalette::Window; break;      // menu
    case 5: papel = QPalette::Base; break;        // window
    case 7: papel = QPalette::WindowText; break;  // menu text
    case 8: papel = QPalette::Text; break;        // window text
    case 13: papel = QPalette::Highlight; break;
    case 14: papel = QPalette::HighlightedText; break;
    case 15: papel = QPalette::Button; break;  // button face
    case 16: papel = QPalette::Dark; break;    // button shadow
    case 17: papel = QPalette::Text; grupo = QPalette::Disabled; break;  // grey text
    case 18: papel = QPalette::ButtonText; break;
    case 20: papel = QPalette::Light; break;  // button highlight
    case 21: papel = QPalette::Shadow; break;
    case 22: papel = QPalette::Midlight; break;
    case 23: papel = QPalette::ToolTipText; break;
    case 24: papel = QPalette::ToolTipBase; break;
    default: return false;
  }
  resultado = RgbDe(QGuiApplication::palette().color(grupo, papel));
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
      return DePaleta(indice, resultado) ? resultado : SistemaClasico[indice];
    }
    default:
      return 0;
  }
}

uint32_t AjusteColor(uint32_t color, int32_t cantidad, bool azulProporcional) {
  // Wide arithmetic: an amount far beyond a colour's range only saturates.
  const int64_t c = color & 0xFFFFFFu;
  const int64_t n = cantidad;
  const int64_t r = (c & 0xFF) + n;
  const int64_t g = ((c >> 8) & 0xFF) + n;
  const int64_t azul = (c >> 16) & 0xFF;
  const int64_t b = azulProporcional ? azul + (azul * n) / 192 : azul + n;
  const auto canal = [](int64_t v) { return uint32_t(std::clamp<int64_t>(v, 0, 255)); };
  return canal(r) | canal(g) << 8 | canal(b) << 16;
}

}  // namespace qormtext
