/*
 * Draws the Lienzo calls onto an RGB32 QImage. A QPainter starts lazily in Pintor and ends in
 * Termine, which runs before the image is replaced, cleared or handed out. Lines and polygons
 * drawn with a simple pen in copy or mask mode skip the painter and write pixels through a Trama.
 * Everything else goes through QPainter, whose pen, brush, composition mode and font are cached in
 * the *Puesto_ fields so that unchanged settings are not set again.
 */
#include "LienzoImagen.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPen>
#include <QString>
#include <QVarLengthArray>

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

// 96 dots per inch is 96 / 0.0254 ≈ 3779.5 dots per metre, rounded.
constexpr int DotsPerMeter96 = 3780;  // 96 dots per inch

}  // namespace

LienzoImagen::LienzoImagen(int ancho, int alto) { Redimensione(ancho, alto); }

// A negative size is clamped to 0, which gives a null image; every Trace* checks for that and
// draws nothing.
void LienzoImagen::Redimensione(int ancho, int alto) {
  Termine();
  imagen_ = QImage(std::max(ancho, 0), std::max(alto, 0), QImage::Format_RGB32);
  imagen_.setDotsPerMeterX(DotsPerMeter96);
  imagen_.setDotsPerMeterY(DotsPerMeter96);
  imagen_.fill(Qt::white);
}

// For example, 8 points is 8 × 96 / 72 ≈ 10.67, so 11 pixels; a size that rounds to 0 still gets 1
// pixel.
QFont LienzoImagen::FuenteQt(const Fuente& fuente) {
  QFont f(Texto(fuente.nombre));
  // A screen font has a whole number of pixels: points at 96 dpi, rounded.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(fuente.tamano * 96.0 / 72.0))));
  f.setBold(fuente.negrita);
  f.setUnderline(fuente.subrayada);
  return f;
}

// The cached settings are reset with each new painter, so the next Prepare* call sets all of them.
// plumaPuesta_ takes the painter's own default pen so that PongaPluma compares against what is
// actually set.
QPainter& LienzoImagen::Pintor() {
  if (!pintor_.isActive() && !imagen_.isNull()) {
    // Taken before the painter starts: the image is not shared while it paints.
    pixeles_ = reinterpret_cast<uint32_t*>(imagen_.bits());
    pintor_.begin(&imagen_);
    plumaPuesta_ = pintor_.pen();
    rellenoPuesto_ = -1;
    modoPuesto_ = -1;
    fuentePuesta_ = false;
  }
  return pintor_;
}

void LienzoImagen::Termine() {
  if (pintor_.isActive()) pintor_.end();
  pixeles_ = nullptr;
}

// Starts the painter so that pixeles_ is set. The stride is counted in 32-bit pixels, which is
// bytesPerLine / 4 for Format_RGB32.
Trama LienzoImagen::Pixeles() {
  Pintor();
  return Trama(pixeles_, imagen_.width(), imagen_.height(),
               static_cast<int>(imagen_.bytesPerLine() / 4));
}

// A wide or dashed pen, or a draw mode other than copy or mask, returns nullopt and sends the
// caller to QPainter.
std::optional<Trama> LienzoImagen::TramaRapida() {
  const Pluma& p = PenActual();
  const bool simple = p.propia || p.estilo == PlumaNula ||
                      ((p.estilo == PlumaSolida || p.estilo == PlumaInterior) && p.ancho <= 1);
  if (!simple || (DrawMode() != ModoCopia && DrawMode() != ModoMascara)) return std::nullopt;
  return Pixeles();
}

// A plain colour is swapped from &HBBGGRR to opaque 0xAARRGGBB: 0x0000FF gives 0xFFFF0000. A
// system colour is translated once and kept in a one-entry cache until Cls.
uint32_t LienzoImagen::Argb(uint32_t color) {
  if ((color >> 24) == 0)
    return 0xFF000000u | (color & 0xFFu) << 16 | (color & 0xFF00u) | (color >> 16 & 0xFFu);
  if (!sistema_ || sistema_->first != color) sistema_.emplace(color, ColorQt(color).rgb());
  return sistema_->second;
}

// Ends painting so that the returned image holds everything drawn.
const QImage& LienzoImagen::Imagen() {
  Termine();
  return imagen_;
}

void LienzoImagen::Cls() {
  Termine();
  sistema_.reset();  // a new drawing reads the palette again
  imagen_.fill(ColorQt(fondo_));
  PongaPosicion({0, 0});
}

double LienzoImagen::TextWidth(std::string_view texto) const {
  return textos_.Forme(Lista(), texto).ancho;
}

// The text is ignored; the result is the line height of the current font.
double LienzoImagen::TextHeight(std::string_view) const { return Lista().metricas.height(); }

void LienzoImagen::PongaPluma(const QPen& pluma) {
  if (pluma == plumaPuesta_) return;
  pintor_.setPen(pluma);
  plumaPuesta_ = pluma;
}

void LienzoImagen::PrepareFiguras() {
  QPainter& p = Pintor();
  const Pluma& pluma = PenActual();
  // Width 0 is Qt's one-pixel cosmetic pen, its fastest line.
  const uint32_t color = ColorDePluma();
  // Every pen of width 1 or less, and the picture's own pen, becomes Qt's cosmetic width-0 pen.
  const int ancho = pluma.propia || pluma.ancho <= 1 ? 0 : pluma.ancho;
  const Qt::PenStyle estilo = pluma.propia ? Qt::SolidLine : EstiloQt(pluma.estilo);
  PongaPluma(QPen(ColorQt(color), ancho, estilo, Qt::FlatCap, Qt::MiterJoin));
  if (rellenoPuesto_ != FillStyle() || colorRellenoPuesto_ != FillColor()) {
    if (FillStyle() == RellenoSolido)
      p.setBrush(ColorQt(FillColor()));
    else
      p.setBrush(Qt::NoBrush);
    rellenoPuesto_ = FillStyle();
    colorRellenoPuesto_ = FillColor();
  }
  // Mask mode ANDs the source with the picture; any other mode paints over it.
  if (modoPuesto_ != DrawMode()) {
    p.setCompositionMode(DrawMode() == ModoMascara ? QPainter::RasterOp_SourceAndDestination
                                                   : QPainter::CompositionMode_SourceOver);
    modoPuesto_ = DrawMode();
  }
}

// Text is always drawn in copy mode, whatever DrawMode says, in the fore colour. The font is set
// on first use after a painter starts, or when it differs from the painter's.
void LienzoImagen::PrepareTexto() {
  QPainter& p = Pintor();
  if (modoPuesto_ != ModoCopia) {
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    modoPuesto_ = ModoCopia;
  }
  PongaPluma(QPen(ColorQt(ForeColor())));
  const QFont& fuente = Lista().qt;
  if (!fuentePuesta_ || p.font() != fuente) {
    p.setFont(fuente);
    fuentePuesta_ = true;
  }
}

void LienzoImagen::TraceLinea(Punto desde, Punto hasta) {
  if (imagen_.isNull() || PenActual().estilo == PlumaNula) return;
  const Punto extremos[] = {desde, hasta};
  // The fast path is taken only when t->Cabe accepts both ends.
  if (auto t = TramaRapida(); t && t->Cabe(extremos)) {
    t->Linea(desde, hasta, Argb(ColorDePluma()), DrawMode() == ModoMascara);
    return;
  }
  PrepareFiguras();
  pintor_.drawLine(desde.x, desde.y, hasta.x, hasta.y);
}

void LienzoImagen::TracePoligono(std::span<const Punto> puntos) {
  if (imagen_.isNull()) return;
  if (auto t = TramaRapida(); t && t->Cabe(puntos)) {
    const bool mascara = DrawMode() == ModoMascara;
    // The fill goes first so that the outline stays on top of it.
    if (FillStyle() == RellenoSolido) t->Relleno(puntos, Argb(FillColor()), mascara);
    if (PenActual().estilo != PlumaNula) t->Contorno(puntos, Argb(ColorDePluma()), mascara);
    return;
  }
  PrepareFiguras();
  QVarLengthArray<QPoint, 8> qp;
  for (const Punto& p : puntos) qp.append(QPoint(p.x, p.y));
  // The Qt path fills with the odd-even rule.
  pintor_.drawPolygon(qp.data(), static_cast<int>(qp.size()), Qt::OddEvenFill);
}

// Ellipses always go through QPainter.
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
  // Qt counts arc angles in sixteenths of a degree, counter-clockwise: 90 degrees becomes 1440.
  pintor_.drawArc(caja, static_cast<int>(std::lround(inicio * 16)),
                  static_cast<int>(std::lround(barrido * 16)));
}

void LienzoImagen::TraceTexto(Punto esquina, std::string_view texto, int32_t escapement) {
  if (imagen_.isNull()) return;
  MemoriaTextos::FuenteLista& fuente = Lista();
  MemoriaTextos::Texto& t = textos_.Forme(fuente, texto);
  // When Giro returns a coverage, its glyph pieces are blended straight into the pixels in the
  // fore colour. The offsets are summed in 64 bits.
  if (const MemoriaTextos::Cobertura* c = textos_.Giro(fuente, t, escapement)) {
    Trama trama = Pixeles();
    const uint32_t color = Argb(ForeColor());
    for (const MemoriaTextos::Pieza& p : c->piezas) {
      const MemoriaTextos::Glifo& g = *p.glifo;
      trama.Cobertura(int64_t{esquina.x} + p.x + g.izquierda, int64_t{esquina.y} + p.y + g.arriba,
                      g.valores.data(), g.ancho, g.alto, color);
    }
    return;
  }
  PrepareTexto();
  QTransform giro;
  giro.translate(esquina.x, esquina.y);
  // Qt rotates clockwise on the screen, so the angle is negated: escapement 900 turns the text a
  // quarter turn counter-clockwise.
  if (escapement != 0) giro.rotate(-escapement / 10.0);
  pintor_.setWorldTransform(giro);
  if (t.completos)
    pintor_.drawGlyphRun(QPointF(0, 0), MemoriaTextos::Corrida(fuente, t));
  else  // Qt finds a face that has them
    pintor_.drawText(QPointF(0, fuente.metricas.ascent()), Texto(texto));
  // Cleared so that later figures are not turned.
  pintor_.resetTransform();
}

void LienzoImagen::TraceTextoCaja(const Caja& caja, std::string_view texto, unsigned formato) {
  if (imagen_.isNull()) return;
  PrepareTexto();
  const QRect rect(caja.izquierda, caja.arriba, caja.derecha - caja.izquierda,
                   caja.abajo - caja.arriba);
  int alineacion = Qt::TextSingleLine;
  // Bit 0x1 centres horizontally and bit 0x4 centres vertically: TextoCentrado (0x25) gives
  // HCenter | VCenter and TextoIzquierda (0x24) gives Left | VCenter.
  alineacion |= (formato & 0x1) ? Qt::AlignHCenter : Qt::AlignLeft;
  alineacion |= (formato & 0x4) ? Qt::AlignVCenter : Qt::AlignTop;
  // Only the sides clip: a face's accents on capitals (Ñ, Á) may rise above the
  // ascent it states, and the box is one line of that height.
  pintor_.setClipRect(rect.adjusted(0, -rect.height(), 0, rect.height()));
  pintor_.drawText(rect, alineacion, Texto(texto));
  pintor_.setClipping(false);
}

void LienzoImagen::TracePixel(Punto punto, uint32_t color) {
  if (imagen_.isNull()) return;
  // Points outside the picture are ignored.
  if (punto.x < 0 || punto.y < 0 || punto.x >= imagen_.width() || punto.y >= imagen_.height())
    return;
  Pintor();
  // Written straight into the pixels, so DrawMode and the pen do not apply.
  pixeles_[static_cast<ptrdiff_t>(punto.y) * (imagen_.bytesPerLine() / 4) + punto.x] = Argb(color);
}
