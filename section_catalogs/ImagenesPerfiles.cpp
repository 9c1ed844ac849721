/*
 * Paints small steel-coloured section pictograms with antialiasing on transparent pixmaps.
 * ImagenArreglo draws one of seven numbered arrangements of double-Ts, channels or tubes, and
 * IconoRetorno draws a hooked return arrow.
 */
#include "ImagenesPerfiles.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor Acero(0x4a, 0x6f, 0xa5);

// A double-T 8 wide and 14 high with its left edge at x.
void DobleTee(QPainter& p, double x) {
  QPainterPath i;
  i.addRect(x, 2, 8, 2.5);
  i.addRect(x + 3, 4.5, 2, 9);
  i.addRect(x, 13.5, 8, 2.5);
  p.fillPath(i, Acero);
}

// A channel 6 wide and 14 high; its web on the left unless `espejo`.
void Canal(QPainter& p, double x, bool espejo) {
  QPainterPath u;
  u.addRect(x, 2, 6, 2.5);
  u.addRect(espejo ? x + 4 : x, 4.5, 2, 9);
  u.addRect(x, 13.5, 6, 2.5);
  p.fillPath(u, Acero);
}

void Tubo(QPainter& p, const QRectF& exterior) {
  QPainterPath t;
  t.addRoundedRect(exterior, 2, 2);
  // QPainterPath fills with the odd-even rule by default, so the inner rounded rectangle, 2.5
  // pixels in on each side, becomes the tube's hollow.
  t.addRoundedRect(exterior.adjusted(2.5, 2.5, -2.5, -2.5), 1, 1);
  p.fillPath(t, Acero);
}

}  // namespace

// Codes 4 and 5 pair mirrored channels. Code 4 puts the webs back to back, 2 pixels apart; code 5
// turns both webs outward, so the flanges face each other. Any code other than 1 to 7 gives an
// empty transparent image.
QPixmap ImagenArreglo(int arreglo) {
  QPixmap imagen(24, 18);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  switch (arreglo) {
    case 1: DobleTee(p, 8); break;
    case 2: DobleTee(p, 2); DobleTee(p, 14); break;
    case 3: Canal(p, 9, false); break;
    case 4: Canal(p, 5, true); Canal(p, 13, false); break;
    case 5: Canal(p, 4, false); Canal(p, 14, true); break;
    case 6: Tubo(p, QRectF(5, 2, 14, 14)); break;
    case 7: Tubo(p, QRectF(3, 3, 18, 12)); break;
    default: break;
  }
  return imagen;
}

QIcon IconoRetorno() {
  QPixmap imagen(24, 24);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x20, 0x60, 0x20), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The arrowhead's tip at (4, 11) is also where the shaft starts. The shaft runs right and curves
  // back down to end at (15, 20).
  p.drawPolyline(QPolygonF({QPointF(10, 5), QPointF(4, 11), QPointF(10, 17)}));
  p.drawPath([] {
    QPainterPath c;
    c.moveTo(4, 11);
    c.lineTo(15, 11);
    c.cubicTo(21, 11, 21, 20, 15, 20);
    return c;
  }());
  return QIcon(imagen);
}
