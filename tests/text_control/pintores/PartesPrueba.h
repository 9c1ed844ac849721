#pragma once
// What the painter tests share: part images, the painters' environment with the default
// colours of the custom and the flat look, and pixel reading.
#include <QImage>
#include <set>
#include <utility>

#include "ColoresQorMText.h"
#include "PintorQorMText.h"

namespace qormtext::prueba {

constexpr uint32_t Rgb(int r, int g, int b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; }

constexpr uint32_t kFondoPartes = Rgb(1, 2, 3);  // no shade of the looks comes out as this
constexpr uint32_t kCustom = Rgb(160, 184, 233), kFlat = Rgb(177, 197, 237);
constexpr uint32_t kFlecha = Rgb(10, 20, 44), kSombra = Rgb(128, 128, 128);
constexpr uint32_t kBlanco = Rgb(255, 255, 255);

inline EntornoPintor Entorno() {
  EntornoPintor e;
  e.WinCustomColor = kCustom;
  e.WinCustomArrowColor = kFlecha;
  e.WinFlatColor = kFlat;
  e.WinFlatArrowColor = kFlecha;
  e.ColorSombra = kSombra;
  e.FondoPartes = kFondoPartes;
  e.AnchoScroll = 18;
  return e;
}

inline QImage Parte(int w, int h) { return QImage(w, h, QImage::Format_RGB32); }
inline uint32_t Pixel(const QImage& img, int x, int y) { return RgbDe(img.pixelColor(x, y)); }
inline uint32_t AjP(uint32_t c, int n) { return AjusteColor(c, n, true); }
inline uint32_t Aj(uint32_t c, int n) { return AjusteColor(c, n, false); }

using Puntos = std::set<std::pair<int, int>>;
inline Puntos PixelesDe(const QImage& img, uint32_t color) {
  Puntos p;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (Pixel(img, x, y) == color) p.insert({x, y});
  return p;
}

}  // namespace qormtext::prueba
