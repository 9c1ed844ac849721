/*
 * Paints the program's pictures with QPainter instead of loading files: a splash pixmap, a square
 * logo and the tool icons. One helper draws a continuous beam on four supports with a dashed
 * moment curve, scaled to whatever rectangle it is given, and all three pictures reuse it. Tool
 * icons come from the current style's standard pixmaps, looked up by command id, except the
 * analysis tool, which gets the painted beam.
 */
#include "ImagenesPrograma.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

// A continuous beam of three spans on four supports, with its moment curve, drawn
// in the rectangle given.
void PinteViga(QPainter& p, const QRectF& r, const QColor& color, qreal grueso) {
  // The beam sits 35% down the rectangle, which leaves room below for the supports and for the
  // moment curve that reaches the bottom edge.
  const qreal y = r.top() + r.height() * 0.35;
  p.setPen(QPen(color, grueso, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
  const qreal lado = r.height() * 0.22;
  // Running i from 0 to 3 places four supports at thirds of the width, ends included, which gives
  // three equal spans.
  for (int i = 0; i <= 3; ++i) {
    const qreal x = r.left() + r.width() * i / 3.0;
    QPolygonF triangulo;
    // The apex starts one pen width below the beam line, so the triangle starts just under the
    // stroke.
    triangulo << QPointF(x, y + grueso) << QPointF(x - lado / 2, y + lado)
              << QPointF(x + lado / 2, y + lado);
    p.setBrush(color);
    p.drawPolygon(triangulo);
  }
  QPainterPath momento;
  momento.moveTo(r.left(), y);
  // Each span gets one cubic curve from support to support, with both control points pulled down
  // to the bottom edge at 30% and 70% of the span; for a width of 300 from x 0, the second span
  // runs from 100 to 200 with controls at 130 and 170.
  for (int i = 0; i < 3; ++i) {
    const qreal x0 = r.left() + r.width() * i / 3.0, x1 = r.left() + r.width() * (i + 1) / 3.0;
    momento.cubicTo(QPointF(x0 + (x1 - x0) * 0.3, r.bottom()),
                    QPointF(x0 + (x1 - x0) * 0.7, r.bottom()), QPointF(x1, y));
  }
  QColor tenue = color;
  tenue.setAlpha(150);
  // The support loop left a solid brush set, and without this reset the moment path would be drawn
  // filled.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(tenue, grueso * 0.6, Qt::DashLine));
  p.drawPath(momento);
}

}  // namespace

QPixmap ImagenSplash(const QSize& tamano) {
  QPixmap imagen(tamano);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fondo(0, 0, tamano.width(), tamano.height());
  fondo.setColorAt(0, QColor(0x0B, 0x2A, 0x4A));
  fondo.setColorAt(1, QColor(0x1F, 0x5F, 0x8B));
  p.fillRect(imagen.rect(), fondo);
  const qreal w = tamano.width(), h = tamano.height();
  // The beam fills a lower band with 8% margins on each side, running from 58% to 88% of the
  // height.
  PinteViga(p, QRectF(w * 0.08, h * 0.58, w * 0.84, h * 0.3), QColor(0xE8, 0xEE, 0xF4), 4);
  p.setPen(Qt::white);
  QFont titulo("Arial", 1, QFont::Bold);
  // The pixel size overrides the point size of 1 given above; a 400-pixel-high splash gets a
  // 64-pixel title.
  titulo.setPixelSize(int(h * 0.16));
  p.setFont(titulo);
  p.drawText(QRectF(0, h * 0.14, w, h * 0.22), Qt::AlignCenter, "Travenor 6.0");
  QFont subtitulo("Arial");
  subtitulo.setPixelSize(int(h * 0.05));
  p.setFont(subtitulo);
  p.drawText(QRectF(0, h * 0.38, w, h * 0.08), Qt::AlignCenter,
             "Análisis y Diseño de Vigas Continuas");
  subtitulo.setPixelSize(int(h * 0.035));
  p.setFont(subtitulo);
  p.drawText(QRectF(0, h * 0.9, w * 0.97, h * 0.08), Qt::AlignRight | Qt::AlignVCenter,
             "Qor Software");
  return imagen;
}

QPixmap LogoPrograma(int lado) {
  QPixmap logo(lado, lado);
  logo.fill(QColor(0x0B, 0x2A, 0x4A));
  QPainter p(&logo);
  p.setRenderHint(QPainter::Antialiasing);
  // The pen grows with the side but never drops below 1.5; a 40-pixel logo gets 1.5 instead of
  // 1.0, and a 120-pixel logo gets 3.
  PinteViga(p, QRectF(lado * 0.12, lado * 0.42, lado * 0.76, lado * 0.4), Qt::white,
            qMax<qreal>(1.5, lado / 40.0));
  QFont letra("Arial", 1, QFont::Bold);
  letra.setPixelSize(int(lado * 0.28));
  p.setFont(letra);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, lado * 0.06, lado, lado * 0.34), Qt::AlignCenter, "T6");
  return logo;
}

QIcon IconoHerramienta(const QString& id, const QStyle* estilo) {
  if (id == "ID_AnalizarDivuz") {
    QPixmap icono(24, 24);
    icono.fill(Qt::transparent);
    QPainter p(&icono);
    p.setRenderHint(QPainter::Antialiasing);
    PinteViga(p, QRectF(2, 6, 20, 14), QColor(0x1F, 0x3F, 0x7F), 2);
    return QIcon(icono);
  }
  // The table is static, so it is built once and shared by every call.
  static const struct {
    const char* id;
    QStyle::StandardPixmap pixmap;
  } kIconos[] = {
      {"ID_Proyecto_Nuevo", QStyle::SP_FileIcon},
      {"ID_Proyecto_Abrir", QStyle::SP_DialogOpenButton},
      {"ID_Proyecto_Modificar", QStyle::SP_FileDialogDetailedView},
      {"ID_Proyecto_Salvarcomo", QStyle::SP_DialogSaveButton},
      {"ID_Proyecto_Eliminar", QStyle::SP_TrashIcon},
      {"ID_Salida", QStyle::SP_DialogCloseButton},
      {"ID_Ayuda_Temas", QStyle::SP_DialogHelpButton},
      {"ID_Explorador", QStyle::SP_DirOpenIcon},
      {"ID_Manual", QStyle::SP_FileDialogContentsView},
      {"ID_Acerca", QStyle::SP_MessageBoxInformation},
  };
  for (const auto& i : kIconos)
    if (id == i.id) return estilo->standardIcon(i.pixmap);
  // An id with no entry, such as ID_ConfigurarPantalla, gets a null icon.
  return {};
}
