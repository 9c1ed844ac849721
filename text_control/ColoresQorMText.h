#pragma once
// Colours of the control: stored as assigned (0x00BBGGRR, or 0x80000000 plus a
// system-colour index) and turned into RGB only when drawn.
#include <QColor>
#include <cstdint>

namespace qormtext {

// The RGB value (0x00BBGGRR) of a stored colour: a plain colour unchanged, a system
// colour its current value, anything untranslatable black (0).
uint32_t TraduzcaColor(uint32_t color);

// `color` (RGB) with `cantidad` added to each channel, each kept within 0-255; with
// `azulProporcional` blue changes by blue * cantidad / 192 instead.
uint32_t AjusteColor(uint32_t color, int32_t cantidad, bool azulProporcional);

// The RGB value of a colour given by its channels.
constexpr uint32_t Bgr(int r, int g, int b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; }

inline QColor ColorQt(uint32_t rgb) {
  return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

inline uint32_t RgbDe(const QColor& color) {
  return uint32_t(color.red()) | uint32_t(color.green()) << 8 | uint32_t(color.blue()) << 16;
}

}  // namespace qormtext
