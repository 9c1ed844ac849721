/*
 * Paints the grid's column header as several header rows with joined cells taken from ModeloGrid,
 * and turns presses on either header into cell coordinates sent out by signals. Heights are kept
 * per header row, with a default of one text line plus padding. A cell's rectangle comes from the
 * join range the model gives: row heights are summed downward and section edges across. The row
 * header keeps QHeaderView's own painting and only widens to a set width or the corner's text.
 * Sections are fixed, unmovable and unclickable, so the headers never select by themselves.
 */
#include "GridEncabezado.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include "GridModelo.h"

// The clip keeps a joined cell's drawing inside its rect, which may cross several sections.
void PintarCeldaEncabezado(QPainter& pintor, const QWidget* widget, const QRect& rect,
                           const QString& texto) {
  QStyleOptionHeader opcion;
  opcion.initFrom(widget);
  opcion.rect = rect;
  opcion.text = texto;
  opcion.textAlignment = Qt::AlignCenter;
  opcion.position = QStyleOptionHeader::Middle;
  opcion.orientation = Qt::Horizontal;
  opcion.state |= QStyle::State_Raised;
  pintor.save();
  pintor.setClipRect(rect);
  widget->style()->drawControl(QStyle::CE_Header, &opcion, &pintor, widget);
  pintor.restore();
}

EncabezadoGrid::EncabezadoGrid(Qt::Orientation orientacion, QWidget* padre)
    : QHeaderView(orientacion, padre) {
  setSectionsClickable(false);
  setSectionsMovable(false);
  setSectionResizeMode(QHeaderView::Fixed);
  setHighlightSections(false);
  if (orientacion == Qt::Vertical) setDefaultAlignment(Qt::AlignCenter);
}

ModeloGrid* EncabezadoGrid::Modelo() const { return qobject_cast<ModeloGrid*>(model()); }

// Row 0, rows past the stored ones and rows set to zero or less take the default; for example, a
// font 16 pixels high gives 24.
int EncabezadoGrid::AltoFila(int filaEncabezado) const {
  if (filaEncabezado >= 1 && filaEncabezado <= static_cast<int>(altos_.size()) &&
      altos_[filaEncabezado - 1] > 0)
    return altos_[filaEncabezado - 1];
  return fontMetrics().height() + 8;
}

void EncabezadoGrid::FijarAltoFila(int filaEncabezado, int pixeles) {
  if (filaEncabezado < 1) return;
  // Growing fills the new rows with 0, which reads as the default height.
  if (filaEncabezado > static_cast<int>(altos_.size())) altos_.resize(filaEncabezado);
  altos_[filaEncabezado - 1] = pixeles;
  updateGeometry();
  viewport()->update();
}

int EncabezadoGrid::AltoTotal() const {
  // Without a ModeloGrid, one header row is assumed.
  const int filas = Modelo() ? Modelo()->FilasEncabezado() : 1;
  int alto = 0;
  for (int f = 1; f <= filas; ++f) alto += AltoFila(f);
  return alto;
}

void EncabezadoGrid::FijarAncho(int pixeles) {
  ancho_ = pixeles;
  updateGeometry();
}

int EncabezadoGrid::AnchoEsquina() const {
  const ModeloGrid* modelo = Modelo();
  if (!modelo) return 0;
  // The header margin is counted on both sides of the text.
  const int margenes = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
  int ancho = 0;
  for (int f = 1; f <= modelo->FilasEncabezado(); ++f)
    ancho = std::max(ancho, fontMetrics().horizontalAdvance(modelo->TextoEncabezado(0, f)) + margenes);
  return ancho;
}

QSize EncabezadoGrid::sizeHint() const {
  QSize tamano = QHeaderView::sizeHint();
  if (orientation() == Qt::Horizontal) tamano.setHeight(AltoTotal());
  // As wide as the widest label (a width set for the labels only widens it), and
  // with few rows or none as wide as the corner's text.
  else tamano.setWidth(std::max({ancho_, tamano.width(), AnchoEsquina()}));
  return tamano;
}

QRect EncabezadoGrid::RectCelda(int columna, int filaEncabezado) const {
  const ModeloGrid* modelo = Modelo();
  if (!modelo || orientation() != Qt::Horizontal) return {};
  const RangoGrid r = modelo->RangoEncabezado(columna, filaEncabezado);
  if (r.columna < 1) return {};
  int y = 0;
  // y sums the rows above the join's first row; for example, a join starting at row 3 below rows
  // of 20 and 24 pixels starts at y 44.
  for (int f = 1; f < r.fila; ++f) y += AltoFila(f);
  int alto = 0;
  for (int f = r.fila; f < r.fila + r.filas; ++f) alto += AltoFila(f);
  // Sections start at 0: a join with columna 2 and columnas 3 spans sections 1 to 3, from section
  // 1's left edge to section 3's right edge.
  const int primera = r.columna - 1, ultima = r.columna + r.columnas - 2;
  const int x = sectionViewportPosition(primera);
  const int fin = sectionViewportPosition(ultima) + sectionSize(ultima);
  return QRect(x, y, fin - x, alto);
}

int EncabezadoGrid::FilaEn(int y) const {
  const int filas = Modelo() ? Modelo()->FilasEncabezado() : 1;
  int arriba = 0;
  for (int f = 1; f <= filas; ++f) {
    arriba += AltoFila(f);
    // A point above the top gives 0, and one below every row falls through to 0.
    if (y < arriba) return y >= 0 ? f : 0;
  }
  return 0;
}

std::pair<int, int> EncabezadoGrid::CeldaEn(const QPoint& punto) const {
  // logicalIndexAt gives -1 outside every section.
  const int seccion = logicalIndexAt(orientation() == Qt::Horizontal ? punto.x() : punto.y());
  if (seccion < 0) return {0, 0};
  if (orientation() == Qt::Vertical) return {seccion + 1, 0};
  return {seccion + 1, FilaEn(punto.y())};
}

void EncabezadoGrid::paintEvent(QPaintEvent* evento) {
  const ModeloGrid* modelo = Modelo();
  if (orientation() == Qt::Vertical || !modelo) return QHeaderView::paintEvent(evento);
  QPainter pintor(viewport());
  // Sections cannot move, so visual and logical indexes coincide and serve as columns; if the
  // viewport's right edge is past the last section, painting runs to the last section.
  const int primera = std::max(visualIndexAt(0), 0);
  int ultima = visualIndexAt(viewport()->width() - 1);
  if (ultima < 0) ultima = count() - 1;
  for (int f = 1; f <= modelo->FilasEncabezado(); ++f) {
    for (int c = primera + 1; c <= ultima + 1; ++c) {
      if (isSectionHidden(c - 1)) continue;
      const RangoGrid r = modelo->RangoEncabezado(c, f);
      // A joined cell is painted once: from its first row and its first visible column.
      const bool primeraVisible = r.columna == c || c == primera + 1;
      if (r.fila != f || !primeraVisible) continue;
      // RectCelda maps column c to the whole join, so a join scrolled partly out of view is still
      // drawn as one piece from its true left edge.
      PintarCeldaEncabezado(pintor, this, RectCelda(c, f), modelo->TextoEncabezado(r.columna, r.fila));
    }
  }
}

void EncabezadoGrid::mousePressEvent(QMouseEvent* evento) {
  const auto [columna, fila] = CeldaEn(evento->position().toPoint());
  // The base press handling is not called, so no section gets selected; a press outside every
  // section emits nothing.
  if (columna > 0) emit CeldaPulsada(columna, fila, evento->button());
}

void EncabezadoGrid::mouseDoubleClickEvent(QMouseEvent* evento) {
  const auto [columna, fila] = CeldaEn(evento->position().toPoint());
  if (columna > 0) emit CeldaDobleClic(columna, fila);
}
