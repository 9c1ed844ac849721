/*
 * Draws the editor's button pictures as 32-pixel line-art pixmaps, one picture for each
 * IconoEditor value. IconoBoton makes a transparent pixmap and hands a painter to Dibuje, which
 * picks the picture from the enum. Supports go to Apoyo, distributed loads go to Cargas with a
 * height profile, and arrows go to Flecha. Dibuje sets the pen and brush before each picture, and
 * the helpers change them as they need.
 */
#include "IconosEditor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace {

constexpr int kLado = 32;
const QColor kTinta(0x1F, 0x3F, 0x7F);
const QColor kCarga(0xC0, 0x20, 0x20);

// A load drawn as arrows down onto a beam line, their tops following `perfil`
// (x from 0 to 1 in, height from 0 to 1 out); arrows only where `desde` <= x <= `hasta`.
void Cargas(QPainter& p, double (*perfil)(double), double desde = 0, double hasta = 1) {
  // Arrows span x 4 to 28, and the beam line sits at y 24. A full-height arrow (perfil = 1) runs
  // from y 8 down to its tip at y 22.
  const double izq = 4, der = 28, base = 24, alto = 14;
  QPolygonF borde;
  p.setPen(QPen(kCarga, 1.5));
  // Seven arrows at sixths of [desde, hasta]. perfil gets the position along the whole beam, not
  // along the loaded part, so a partial load keeps the profile's shape over the full beam.
  for (int i = 0; i <= 6; ++i) {
    const double t = desde + (hasta - desde) * i / 6.0;
    const double x = izq + (der - izq) * t, y = base - 2 - alto * perfil(t);
    borde << QPointF(x, y);
    p.drawLine(QPointF(x, y), QPointF(x, base - 2));
    p.drawLine(QPointF(x - 2, base - 5), QPointF(x, base - 2));
    p.drawLine(QPointF(x + 2, base - 5), QPointF(x, base - 2));
  }
  // The outline joins the arrow tops, giving the load diagram's upper edge.
  p.drawPolyline(borde);
  // The beam is drawn last, in ink colour, over the arrow tips.
  p.setPen(QPen(kTinta, 2));
  p.drawLine(QPointF(2, base), QPointF(30, base));
}

void Apoyo(QPainter& p, IconoEditor icono) {
  p.setPen(QPen(kTinta, 2));
  p.drawLine(4, 8, 28, 8);  // the beam
  if (icono == IconoEditor::Empotramiento) {
    p.drawLine(16, 8, 16, 26);
    // Hatch lines to the right of the wall at x 16, every 4 pixels from y 10 to 26.
    for (int y = 10; y <= 26; y += 4) p.drawLine(16, y, 22, y - 4);
    return;
  }
  // With Dibuje's NoBrush the triangle stays hollow.
  const QPolygonF triangulo{QPointF(16, 9), QPointF(9, 20), QPointF(23, 20)};
  p.drawPolygon(triangulo);
  if (icono == IconoEditor::ApoyoFijo) {
    p.drawLine(6, 22, 26, 22);
    for (int x = 8; x <= 26; x += 4) p.drawLine(x, 22, x - 3, 27);
  } else if (icono == IconoEditor::RodilloX) {
    p.drawEllipse(QPointF(12, 24), 3, 3);
    p.drawEllipse(QPointF(20, 24), 3, 3);
  } else {  // a roller that moves vertically: wheels against a wall
    p.drawEllipse(QPointF(26, 13), 3, 3);
    p.drawEllipse(QPointF(26, 21), 3, 3);
    p.drawLine(30, 8, 30, 26);
  }
}

void Flecha(QPainter& p, QPointF desde, QPointF hasta) {
  p.drawLine(desde, hasta);
  // Unit direction of the arrow. Dividing by at least 1 avoids dividing by zero when both ends
  // coincide.
  const QPointF d = (hasta - desde) / std::max(1.0, std::hypot((hasta - desde).x(), (hasta - desde).y()));
  const QPointF n(-d.y(), d.x());
  // The head reaches 6 back along the direction and 4 to each side along the normal. It is filled
  // with the caller's brush.
  p.drawPolygon(QPolygonF{hasta, hasta - 6 * d + 4 * n, hasta - 6 * d - 4 * n});
}

void Dibuje(QPainter& p, IconoEditor icono) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kTinta, 2));
  p.setBrush(Qt::NoBrush);
  switch (icono) {
    case IconoEditor::Ninguno: return;
    case IconoEditor::ApoyoFijo:
    case IconoEditor::RodilloX:
    case IconoEditor::RodilloY:
    case IconoEditor::Empotramiento: return Apoyo(p, icono);
    // Uniform load: every arrow at full height.
    case IconoEditor::CargaUniforme: return Cargas(p, [](double) { return 1.0; });
    case IconoEditor::CargasPuntuales: {
      p.setPen(QPen(kCarga, 2));
      p.setBrush(kCarga);
      for (double x : {9.0, 22.0}) Flecha(p, QPointF(x, 4), QPointF(x, 21));
      p.setPen(QPen(kTinta, 2));
      p.drawLine(2, 24, 30, 24);
      return;
    }
    // Full height, but only between 0.3 and 0.8 of the beam, which is x 11.2 to 23.2.
    case IconoEditor::CargasParciales: return Cargas(p, [](double) { return 1.0; }, 0.3, 0.8);
    case IconoEditor::CargaTriangular:
      // Peaks at mid-span (t = 0.5 gives 1) and falls to 0 at both ends.
      return Cargas(p, [](double t) { return 1 - std::abs(2 * t - 1); });
    case IconoEditor::CargaTrapezoidal:
      // Rises over the first third and falls over the last, flat between. For example, t = 1/6
      // gives 0.5.
      return Cargas(p, [](double t) { return std::min({1.0, 3 * t, 3 * (1 - t)}); });
    case IconoEditor::TriangularDerecha: return Cargas(p, [](double t) { return t; }, 0.2, 0.9);
    case IconoEditor::TriangularIzquierda:
      return Cargas(p, [](double t) { return 1 - t; }, 0.1, 0.8);
    case IconoEditor::TrapezoidalParcial:
      // Heights run from 0.52 at t = 0.2 to 0.94 at t = 0.9, so there is no zero end.
      return Cargas(p, [](double t) { return 0.4 + 0.6 * t; }, 0.2, 0.9);
    case IconoEditor::MarcarTodos:
    case IconoEditor::DesmarcarTodos:
      // Three rows of checkbox and text line. Only MarcarTodos draws a tick in each box.
      for (int y : {5, 13, 21}) {
        p.drawRect(6, y, 7, 7);
        p.drawLine(16, y + 4, 27, y + 4);
        if (icono == IconoEditor::MarcarTodos) p.drawPolyline(QPolygonF{QPointF(7, y + 3), QPointF(9.5, y + 6), QPointF(14, y - 1)});
      }
      return;
    case IconoEditor::NumerarJuntas: {
      QFont letra;
      letra.setPixelSize(14);
      letra.setBold(true);
      p.setFont(letra);
      p.drawLine(3, 22, 29, 22);
      p.drawText(QRectF(0, 2, 16, 16), Qt::AlignCenter, "1");
      p.drawText(QRectF(16, 2, 16, 16), Qt::AlignCenter, "2");
      return;
    }
    case IconoEditor::ZoomIn:
    case IconoEditor::ZoomOut:
    case IconoEditor::ZoomExtents:
      p.drawEllipse(QPointF(13, 13), 8, 8);
      p.drawLine(19, 19, 28, 28);
      if (icono == IconoEditor::ZoomExtents) {
        p.drawRect(QRectF(9, 9, 8, 8));
      } else {
        p.drawLine(9, 13, 17, 13);
        if (icono == IconoEditor::ZoomIn) p.drawLine(13, 9, 13, 17);
      }
      return;
    case IconoEditor::Pan:
      p.setBrush(kTinta);
      Flecha(p, QPointF(16, 16), QPointF(16, 3));
      Flecha(p, QPointF(16, 16), QPointF(16, 29));
      Flecha(p, QPointF(16, 16), QPointF(3, 16));
      Flecha(p, QPointF(16, 16), QPointF(29, 16));
      return;
    case IconoEditor::Izquierda:
    case IconoEditor::Derecha:
    case IconoEditor::Arriba:
    case IconoEditor::Abajo: {
      p.setBrush(kTinta);
      const QPointF centro(16, 16);
      // A 12-pixel offset each way from the centre, so the arrow spans from 4 to 28 on its axis.
      const QPointF hacia = icono == IconoEditor::Izquierda ? QPointF(-12, 0)
                            : icono == IconoEditor::Derecha ? QPointF(12, 0)
                            : icono == IconoEditor::Arriba  ? QPointF(0, -12)
                                                            : QPointF(0, 12);
      Flecha(p, centro - hacia, centro + hacia);
      return;
    }
  }
}

}  // namespace

QIcon IconoBoton(IconoEditor icono) {
  QPixmap imagen(kLado, kLado);
  // The transparent fill lets only the strokes show. Ninguno yields a fully transparent icon.
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  Dibuje(p, icono);
  return QIcon(imagen);
}
