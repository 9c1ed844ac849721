/*
 * Keeps, per picture font, each text's glyph layout and the antialiased coverage of each glyph, so
 * a label redrawn at the same turn becomes a list of coverage copies. Lista finds or makes the
 * font. Forme lays a text out into the newer generation, pulling it back from the older one and
 * starting a new generation once the newer has taken `limite_` bytes. Giro then builds the text's
 * coverage at a turn from glyphs that Busque finds or Rasterice draws on one shared 8-bit sheet.
 * The counters `nuevos_`, `viejos_` and `glifos_` rise and fall by the same Peso figures.
 */
#include "MemoriaTextos.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QString>
#include <QTransform>

#include "LienzoImagen.h"

namespace {

// Zooming makes a new size of every scaled font; past this many the fonts and
// their texts start over.
constexpr size_t MaximoFuentes = 48;
// Antialiasing and hinting reach a little past the glyph boxes.
constexpr int Margen = 4;
// A text larger than this (a title at a high zoom) is drawn each time, not kept.
constexpr double MaximoPixeles = 256.0 * 1024;
// What a kept text costs beyond its own data: the map's node and bucket.
constexpr size_t CostoNodo = 96;

// Positions start at the ascent, so the run's top left is (0, 0), and each glyph sits at the
// previous one plus its advance: advances 7 and 5 with ascent 12 give (0,12), (7,12) and width 12.
// Glyph index 0 means the raw font lacks a character; then only the metrics' width is kept, and
// Giro makes no coverage.
MemoriaTextos::Texto Disponga(const MemoriaTextos::FuenteLista& f, std::string_view texto) {
  const QString q = QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
  MemoriaTextos::Texto t;
  t.indices = f.cruda.glyphIndexesForString(q);
  t.completos = f.cruda.isValid() && !t.indices.contains(0);
  if (!t.completos) {
    t.ancho = f.metricas.horizontalAdvance(q);
    return t;
  }
  const QList<QPointF> avances = f.cruda.advancesForGlyphIndexes(t.indices);
  QPointF p(0, f.metricas.ascent());
  t.posiciones.reserve(avances.size());
  for (const QPointF& a : avances) {
    t.posiciones.append(p);
    p += a;
  }
  t.ancho = p.x();
  return t;
}

}  // namespace

MemoriaTextos::MemoriaTextos(size_t limite) : limite_(limite) {}

MemoriaTextos::FuenteLista& MemoriaTextos::Lista(const Fuente& fuente) {
  // The last font asked for is checked first, since a drawing writes runs of labels in one font.
  if (ultima_ && ultima_->clave == fuente) return *ultima_;
  const auto hallada = std::find_if(fuentes_.begin(), fuentes_.end(),
                                    [&](const auto& f) { return f->clave == fuente; });
  if (hallada != fuentes_.end()) return *(ultima_ = hallada->get());
  // Dropping every font drops its texts and glyphs too, so all three counters restart at zero and
  // the cached text, which lived in a dropped map, is forgotten.
  if (fuentes_.size() >= MaximoFuentes) {
    fuentes_.clear();
    nuevos_ = viejos_ = glifos_ = 0;
    reciente_ = nullptr;
  }
  const QFont qt = LienzoImagen::FuenteQt(fuente);
  fuentes_.push_back(std::unique_ptr<FuenteLista>(
      new FuenteLista{fuente, qt, QFontMetricsF(qt), QRawFont::fromFont(qt), {}, {}, {}}));
  return *(ultima_ = fuentes_.back().get());
}

size_t MemoriaTextos::Peso(const std::string& clave, const Texto& texto) {
  size_t b = CostoNodo + sizeof(Texto) + clave.capacity() +
             static_cast<size_t>(texto.indices.capacity()) * sizeof(quint32) +
             static_cast<size_t>(texto.posiciones.capacity()) * sizeof(QPointF);
  for (const Cobertura& c : texto.giros) b += Peso(c);
  return b;
}

size_t MemoriaTextos::Peso(const Cobertura& c) {
  size_t b = sizeof(Cobertura) + c.piezas.capacity() * sizeof(Pieza);
  for (const Pieza& p : c.piezas) b += p.glifo->valores.capacity();
  return b;
}

// The older maps are freed here; glyphs they used survive where a glyph map or another text still
// holds them. The cached text is forgotten, so the next Forme goes through the maps.
void MemoriaTextos::Renueve() {
  for (auto& f : fuentes_) {
    f->viejos = std::move(f->nuevos);
    f->nuevos.clear();
  }
  viejos_ = nuevos_;
  nuevos_ = 0;
  reciente_ = nullptr;
}

// The text is taken out of the older generation before the limit check, so a Renueve it triggers
// cannot free it, and its weight leaves `viejos_` before entering `nuevos_`. With `nuevos_`
// already at the limit, the found node is extracted, the rest of the older generation goes, and
// that node alone starts the new one.
MemoriaTextos::Texto& MemoriaTextos::Forme(FuenteLista& f, std::string_view texto) {
  if (reciente_ && fuenteReciente_ == &f && reciente_->first == texto) return reciente_->second;
  fuenteReciente_ = &f;
  if (auto i = f.nuevos.find(texto); i != f.nuevos.end()) return (reciente_ = &*i)->second;
  auto vieja = f.viejos.find(texto);
  Textos::node_type nodo;
  if (vieja != f.viejos.end()) {
    nodo = f.viejos.extract(vieja);
    viejos_ -= Peso(nodo.key(), nodo.mapped());
  }
  if (nuevos_ >= limite_) Renueve();
  Textos::iterator i;
  if (nodo)
    i = f.nuevos.insert(std::move(nodo)).position;
  else
    i = f.nuevos.emplace(std::string(texto), Disponga(f, texto)).first;
  nuevos_ += Peso(i->first, i->second);
  return (reciente_ = &*i)->second;
}

QGlyphRun MemoriaTextos::Corrida(const FuenteLista& fuente, const Texto& texto) {
  QGlyphRun corrida;
  corrida.setRawFont(fuente.cruda);
  corrida.setGlyphIndexes(texto.indices);
  corrida.setPositions(texto.posiciones);
  corrida.setUnderline(fuente.clave.subrayada);
  return corrida;
}

// The sheet only grows, to the larger of each side. The painter is ended before its image is
// replaced and then started on the new one, and fill(0) gives the clear sheet Rasterice needs.
void MemoriaTextos::Borrador(int ancho, int alto) {
  if (borrador_.width() >= ancho && borrador_.height() >= alto) return;
  if (pintor_.isActive()) pintor_.end();
  borrador_ = QImage(std::max(ancho, borrador_.width()), std::max(alto, borrador_.height()),
                     QImage::Format_Alpha8);
  borrador_.fill(0);
  // Taken before the painter starts: the sheet is not shared while it paints.
  hoja_ = borrador_.bits();
  paso_ = borrador_.bytesPerLine();
  pintor_.begin(&borrador_);
  pintor_.setPen(Qt::black);
}

// Combines all four key fields, so keys that operator== finds equal hash alike.
size_t MemoriaTextos::HashGlifo::operator()(const ClaveGlifo& c) const {
  const std::hash<double> h;
  return (size_t{c.indice} * 0x9E3779B97F4A7C15u) ^ (size_t(c.escapement) << 20) ^ h(c.dx) ^
         (h(c.dy) << 1);
}

std::shared_ptr<const MemoriaTextos::Glifo> MemoriaTextos::Rasterice(
    const QRawFont& cruda, quint32 indice, QPointF posicion, QPoint entero, const QTransform& giro) {
  const QRectF caja =
      giro.mapRect(cruda.boundingRect(indice).translated(posicion)).translated(-entero);
  // Written as a negated <= so that a NaN size also counts as too large.
  if (!((caja.width() + 2 * Margen + 1) * (caja.height() + 2 * Margen + 1) <= MaximoPixeles))
    return nullptr;
  // The box is rounded outward and widened by Margen on each side: left 2.3 and right 9.6 give
  // izquierda -2 and ancho 16.
  const int izquierda = static_cast<int>(std::floor(caja.left())) - Margen;
  const int arriba = static_cast<int>(std::floor(caja.top())) - Margen;
  const int ancho = static_cast<int>(std::ceil(caja.right())) + Margen - izquierda;
  const int alto = static_cast<int>(std::ceil(caja.bottom())) + Margen - arriba;
  Borrador(ancho, alto);
  // Whole-pixel shifts only, so the glyph falls on the same sub-pixel position as
  // when written straight onto the picture.
  QTransform dibujo = giro * QTransform::fromTranslate(-entero.x() - izquierda, -entero.y() - arriba);
  pintor_.setWorldTransform(dibujo);
  QGlyphRun corrida;
  corrida.setRawFont(cruda);
  corrida.setGlyphIndexes({indice});
  corrida.setPositions({posicion});
  pintor_.drawGlyphRun(QPointF(0, 0), corrida);
  // Kept: the rows and columns with ink; the sheet is cleared for the next glyph.
  int x0 = ancho, x1 = -1, y0 = alto, y1 = -1;
  for (int y = 0; y < alto; ++y) {
    const uint8_t* fila = hoja_ + y * paso_;
    for (int x = 0; x < ancho; ++x) {
      if (fila[x] == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = y;
    }
  }
  auto g = std::make_shared<Glifo>();
  if (y1 >= 0) {
    *g = Glifo{izquierda + x0, arriba + y0, x1 - x0 + 1, y1 - y0 + 1, {}};
    g->valores.resize(static_cast<size_t>(g->ancho) * g->alto);
    for (int y = 0; y < g->alto; ++y)
      std::memcpy(g->valores.data() + static_cast<size_t>(y) * g->ancho,
                  hoja_ + (y0 + y) * paso_ + x0, g->ancho);
  }
  // Only the ancho by alto corner drawn in is cleared, without refilling the whole sheet.
  for (int y = 0; y < alto; ++y) std::memset(hoja_ + y * paso_, 0, ancho);
  return g;
}

MemoriaTextos::Pieza MemoriaTextos::Busque(FuenteLista& f, quint32 indice, QPointF posicion,
                                           int32_t escapement, const QTransform& giro) {
  // The key holds the fractional part of the turned origin, so a glyph is rasterised once per
  // sub-pixel offset and shared by every text that meets it there: origin (10.25, 3.0) gives whole
  // part (10, 3) and offsets (0.25, 0).
  const QPointF origen = giro.map(posicion);
  const QPoint entero(static_cast<int>(std::floor(origen.x())),
                      static_cast<int>(std::floor(origen.y())));
  const ClaveGlifo clave{indice, escapement, origen.x() - entero.x(), origen.y() - entero.y()};
  if (auto i = f.glifos.find(clave); i != f.glifos.end()) return {entero.x(), entero.y(), i->second};
  auto g = Rasterice(f.cruda, indice, posicion, entero, giro);
  if (!g) return {};
  // The clearing comes before the new glyph is counted, so the count restarts from that glyph
  // alone.
  if (glifos_ > limite_ / 4) {
    for (auto& otra : fuentes_) otra->glifos.clear();  // texts keep the ones they use
    glifos_ = 0;
  }
  glifos_ += CostoNodo + sizeof(Glifo) + g->valores.capacity();
  f.glifos.emplace(clave, g);
  return {entero.x(), entero.y(), std::move(g)};
}

const MemoriaTextos::Cobertura* MemoriaTextos::Giro(FuenteLista& f, Texto& t, int32_t escapement) {
  for (const Cobertura& c : t.giros)
    if (c.escapement == escapement) return &c;
  // A turn is built whole or not at all: the first glyph too large returns none before anything is
  // kept.
  if (!t.completos || f.clave.subrayada) return nullptr;
  QTransform giro;
  // Escapement 900 rotates by -90 degrees.
  if (escapement != 0) giro.rotate(-escapement / 10.0);
  const QRectF caja = giro.mapRect(QRectF(0, 0, t.ancho, f.metricas.height()));
  if (!(caja.width() * caja.height() <= MaximoPixeles)) return nullptr;
  Cobertura c;
  c.escapement = escapement;
  for (qsizetype k = 0; k < t.indices.size(); ++k) {
    Pieza p = Busque(f, t.indices[k], t.posiciones[k], escapement, giro);
    if (!p.glifo) return nullptr;
    if (!p.glifo->valores.empty()) c.piezas.push_back(std::move(p));  // blanks leave none
  }
  // The turn's weight joins `nuevos_`, matching the text's Peso, which counts its turns when it
  // later leaves the older generation.
  nuevos_ += Peso(c);
  t.giros.push_back(std::move(c));
  return &t.giros.back();
}
