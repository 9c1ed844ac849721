#include "PunterosVista.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace {

// A 32 x 32 four-way arrow, black on a white outline so that it shows on any
// drawing, with the hot spot at its centre.
QPixmap Flechas(bool arrastre) {
  QPixmap imagen(32, 32);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(16, 16);
  QPolygonF punta{QPointF(16, 1), QPointF(11, 7), QPointF(21, 7)};
  for (const QPen& pluma : {QPen(Qt::white, 4), QPen(Qt::black, 1.5)}) {
    p.setPen(pluma);
    p.drawLine(QPointF(16, 5), QPointF(16, 27));
    p.drawLine(QPointF(5, 16), QPointF(27, 16));
  }
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(Qt::black);
  for (int giro = 0; giro < 4; ++giro) {
    QTransform t;
    t.translate(c.x(), c.y()).rotate(90 * giro).translate(-c.x(), -c.y());
    p.drawPolygon(t.map(punta));
  }
  if (arrastre) p.drawRect(QRectF(12, 12, 8, 8));
  return imagen;
}

}  // namespace

QCursor CursorVista(Qt::CursorShape imagen) {
  return QCursor(Flechas(imagen == Qt::ClosedHandCursor), 16, 16);
}
