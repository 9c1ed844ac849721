#include "LienzoImagen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QPen>
#include <QString>

#include "Colores.h"

namespace {

QString Texto(std::string_view texto) {
  return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

Qt::PenStyle EstiloQt(int estilo) {
  switch (estilo) {
    case PlumaRayas: return Qt::DashLine;
    case PlumaPuntos: return Qt::DotLine;
    case PlumaRayaPunto: return Qt::DashDotLine;
    case PlumaRayaPuntoPunto: return Qt::DashDotDotLine;
    case PlumaNula: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

constexpr int DotsPerMeter96 = 3780;  // 96 dots per inch

}  // namespace

LienzoImagen::LienzoImagen(int ancho, int alto)
    : imagen_(std::max(ancho, 0), std::max(alto, 0), QImage::Format_RGB32) {
  imagen_.setDotsPerMeterX(DotsPerMeter96);
  imagen_.setDotsPerMeterY(DotsPerMeter96);
  imagen_.fill(Qt::white);
}

QFont LienzoImagen::FuenteQt(const Fuente& fuente) {
  QFont f(Texto(fuente.nombre));
  // A screen font has a whole number of pixels: points at 96 dpi, rounded.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(fuente.tamano * 96.0 / 72.0))));
  f.setBold(fuente.negrita);
  f.setUnderline(fuente.subrayada);
  return f;
}

QPainter& LienzoImagen::Pintor() {
  if (!pintor_.isActive() && !imagen_.isNull()) pintor_.begin(&imagen_);
  return pintor_;
}

void LienzoImagen::Termine() {
  if (pintor_.isActive()) pintor_.end();
}

const QImage& LienzoImagen::Imagen() {
  Termine();
  return imagen_;
}

void LienzoImagen::Cls() {
  Termine();
  imagen_.fill(ColorQt(fondo_));
  PongaPosicion({0, 0});
}

double LienzoImagen::TextWidth(std::string_view texto) const {
  return QFontMetricsF(FuenteQt(FuenteActual())).horizontalAdvance(Texto(texto));
}

double LienzoImagen::TextHeight(std::string_view) const {
  return QFontMetricsF(FuenteQt(FuenteActual())).height();
}

void LienzoImagen::PrepareFiguras() {
  QPainter& p = Pintor();
  const Pluma& pluma = PenActual();
  if (pluma.propia) {
    p.setPen(QPen(ColorQt(ForeColor()), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  } else {
    p.setPen(QPen(ColorQt(pluma.color), std::max(1, pluma.ancho), EstiloQt(pluma.estilo),
                  Qt::FlatCap, Qt::MiterJoin));
  }
  if (FillStyle() == RellenoSolido)
    p.setBrush(ColorQt(FillColor()));
  else
    p.setBrush(Qt::NoBrush);
  p.setCompositionMode(DrawMode() == ModoMascara ? QPainter::RasterOp_SourceAndDestination
                                                 : QPainter::CompositionMode_SourceOver);
}

void LienzoImagen::PrepareTexto() {
  QPainter& p = Pintor();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setPen(ColorQt(ForeColor()));
  p.setFont(FuenteQt(FuenteActual()));
}

void LienzoImagen::TraceLinea(Punto desde, Punto hasta) {
  if (imagen_.isNull()) return;
  PrepareFiguras();
  pintor_.drawLine(desde.x, desde.y, hasta.x, hasta.y);
}

void LienzoImagen::TracePoligono(std::span<const Punto> puntos) {
  if (imagen_.isNull()) return;
  PrepareFiguras();
  std::vector<QPoint> qp;
  qp.reserve(puntos.size());
  for (const Punto& p : puntos) qp.emplace_back(p.x, p.y);
  pintor_.drawPolygon(qp.data(), static_cast<int>(qp.size()), Qt::OddEvenFill);
}

void LienzoImagen::TraceElipse(const Caja& caja) {
  if (imagen_.isNull()) return;
  PrepareFiguras();
  // The box's right and bottom edges lie outside the figure.
  pintor_.drawEllipse(QRect(caja.izquierda, caja.arriba, caja.derecha - caja.izquierda - 1,
                            caja.abajo - caja.arriba - 1));
}

void LienzoImagen::TraceArco(Punto desde, Punto centro, int32_t radio, double inicio,
                             double barrido) {
  if (imagen_.isNull()) return;
  PrepareFiguras();
  pintor_.setBrush(Qt::NoBrush);
  const double a = inicio * M_PI / 180.0;
  const QPointF comienzo(centro.x + radio * std::cos(a), centro.y - radio * std::sin(a));
  pintor_.drawLine(QPointF(desde.x, desde.y), comienzo);
  const QRectF caja(centro.x - radio, centro.y - radio, 2.0 * radio, 2.0 * radio);
  pintor_.drawArc(caja, static_cast<int>(std::lround(inicio * 16)),
                  static_cast<int>(std::lround(barrido * 16)));
}

void LienzoImagen::TraceTexto(Punto esquina, std::string_view texto, int32_t escapement) {
  if (imagen_.isNull()) return;
  PrepareTexto();
  const double ascenso = QFontMetricsF(pintor_.font()).ascent();
  pintor_.save();
  pintor_.translate(esquina.x, esquina.y);
  if (escapement != 0) pintor_.rotate(-escapement / 10.0);
  pintor_.drawText(QPointF(0, ascenso), Texto(texto));
  pintor_.restore();
}

void LienzoImagen::TraceTextoCaja(const Caja& caja, std::string_view texto, unsigned formato) {
  if (imagen_.isNull()) return;
  PrepareTexto();
  const QRect rect(caja.izquierda, caja.arriba, caja.derecha - caja.izquierda,
                   caja.abajo - caja.arriba);
  int alineacion = Qt::TextSingleLine;
  alineacion |= (formato & 0x1) ? Qt::AlignHCenter : Qt::AlignLeft;
  alineacion |= (formato & 0x4) ? Qt::AlignVCenter : Qt::AlignTop;
  pintor_.save();
  pintor_.setClipRect(rect);
  pintor_.drawText(rect, alineacion, Texto(texto));
  pintor_.restore();
}

void LienzoImagen::TracePixel(Punto punto, uint32_t color) {
  if (imagen_.isNull()) return;
  if (punto.x < 0 || punto.y < 0 || punto.x >= imagen_.width() || punto.y >= imagen_.height())
    return;
  Termine();
  imagen_.setPixelColor(punto.x, punto.y, ColorQt(color));
}
