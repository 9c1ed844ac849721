#pragma once
// The pictures of the Windows look's Blue, Silver and Olive schemes: button faces, tracks,
// thumbs, grips and arrow glyphs. The control paints them itself, once per process, and
// keeps them by name (`UP_NORMAL_BLUE`, `FONDO_PUSH_OLIVE`, `ARROWDOWNDISABLED`, ...).
#include <QImage>
#include <QString>
#include <map>

namespace qormtext {

// The glyphs' transparent colour, RGB(255, 0, 255).
constexpr QRgb MagentaXP = 0xFFFF00FF;

// The kept picture of that name, in any case; null for a name that has none.
const QImage* ImagenXP(const QString& nombre);

// Paints the whole set anew, keyed by the names in upper case. ImagenXP keeps the set it
// painted the first time it was asked.
std::map<QString, QImage> PinteImagenesXP();

}  // namespace qormtext
