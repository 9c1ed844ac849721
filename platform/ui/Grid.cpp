/*
 * A table widget over a ModeloGrid that turns Qt's 0-based indexes into 1-based columns and rows
 * for its callers and its signals. Reads and writes of cells pass straight to the model.
 * Code-driven moves of the active cell set desdeCodigo_, which currentChanged checks before it
 * raises LeaveCell. When frozen columns are on, a VistaFijaGrid that shares the model and
 * selection model is laid over the left edge; ActualiceFijas copies sizes into it after each
 * layout, hide or freeze change. Mouse events from both views go through AvisarRaton,
 * TrasPresionar and TrasSoltar, so either view raises the same signals.
 */
#include "Grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "GridDelegado.h"
#include "GridEncabezado.h"
#include "GridModelo.h"

namespace {

// Packs the held buttons into bits, so left and right held together give 1 | 2 = 3; any other
// button adds nothing.
int CodigoBoton(Qt::MouseButtons botones) {
  return (botones & Qt::LeftButton ? 1 : 0) | (botones & Qt::RightButton ? 2 : 0) |
         (botones & Qt::MiddleButton ? 4 : 0);
}

// Same packing for modifiers, so Shift with Ctrl gives 3; Meta and other modifiers add nothing.
int CodigoShift(Qt::KeyboardModifiers teclas) {
  return (teclas & Qt::ShiftModifier ? 1 : 0) | (teclas & Qt::ControlModifier ? 2 : 0) |
         (teclas & Qt::AltModifier ? 4 : 0);
}

}  // namespace

// The frozen columns: a second view of the same cells, selection and cell painter,
// laid over the grid's left edge and scrolled with it up and down only. What the
// user does in it is reported by the grid as if done in the grid.
class VistaFijaGrid : public QTableView {
 public:
  // Sharing the grid's model and selection model makes both views show and select the same cells.
  // The two scrollbar connections cannot loop, because QScrollBar::setValue emits valueChanged
  // only when the value actually changes.
  explicit VistaFijaGrid(Grid* grid) : QTableView(grid), grid_(grid) {
    encabezado_ = new EncabezadoGrid(Qt::Horizontal, this);
    setHorizontalHeader(encabezado_);
    setModel(grid->model());
    setSelectionModel(grid->selectionModel());
    setItemDelegate(new DelegadoGrid(grid->modelo_, this));  // each view commits its own editors
    verticalHeader()->hide();
    // With no focus of its own, keys and the FocoCambiado test stay with the grid; a press hands
    // the focus to the grid explicitly.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    // This view never scrolls sideways; ActualiceFijas sizes it to exactly the frozen columns.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(grid->verticalScrollMode());
    setEditTriggers(grid->editTriggers());
    connect(encabezado_, &EncabezadoGrid::CeldaPulsada, grid, &Grid::EncabezadoPulsado);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, grid->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
  }

  EncabezadoGrid* Encabezado() const { return encabezado_; }
  // Public route into the protected edit, used by Grid::edit so a frozen cell's editor opens in
  // the view that shows it.
  bool Editar(const QModelIndex& indice, EditTrigger disparo, QEvent* evento) {
    return edit(indice, disparo, evento);
  }

 protected:
  // Mirrors Grid::mousePressEvent: MouseDown before the base handling, Click after it, with points
  // mapped from this viewport to the grid.
  void mousePressEvent(QMouseEvent* evento) override {
    grid_->AvisarRaton(&Grid::MouseDown, evento, evento->button(), viewport());
    grid_->setFocus(Qt::MouseFocusReason);
    QTableView::mousePressEvent(evento);
    grid_->TrasPresionar(indexAt(evento->position().toPoint()), evento->button());
  }
  void mouseReleaseEvent(QMouseEvent* evento) override {
    grid_->AvisarRaton(&Grid::MouseUp, evento, evento->button(), viewport());
    QTableView::mouseReleaseEvent(evento);
    grid_->TrasSoltar(indexAt(evento->position().toPoint()), evento->button());
  }
  void mouseMoveEvent(QMouseEvent* evento) override {
    grid_->AvisarRaton(&Grid::MouseMove, evento, evento->buttons(), viewport());
    QTableView::mouseMoveEvent(evento);
  }
  void mouseDoubleClickEvent(QMouseEvent* evento) override {
    QTableView::mouseDoubleClickEvent(evento);
    const QModelIndex indice = indexAt(evento->position().toPoint());
    // Converts the clicked index to 1-based numbers, the same way Grid::mouseDoubleClickEvent
    // does.
    if (indice.isValid()) emit grid_->DblClick(indice.column() + 1, indice.row() + 1);
  }

 private:
  Grid* grid_;
  EncabezadoGrid* encabezado_;
};

// The headers are installed before the model so they attach to it. The corner button is found as
// the first QAbstractButton child and filtered so eventFilter can draw it. AplicarSeleccion gives
// the starting selection behaviour for ModoNormal with no block options.
Grid::Grid(QWidget* padre)
    : QTableView(padre),
      modelo_(new ModeloGrid(this)),
      encabezado_(new EncabezadoGrid(Qt::Horizontal, this)),
      etiquetas_(new EncabezadoGrid(Qt::Vertical, this)) {
  setHorizontalHeader(encabezado_);
  setVerticalHeader(etiquetas_);
  setModel(modelo_);
  setItemDelegate(new DelegadoGrid(modelo_, this));
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setCornerButtonEnabled(false);
  // 12.75 points gives 17 pixels at 96 dpi.
  etiquetas_->setDefaultSectionSize(Pixeles(12.75));
  connect(modelo_, &ModeloGrid::EditadaPorUsuario, this, &Grid::Change);
  connect(encabezado_, &EncabezadoGrid::CeldaPulsada, this, &Grid::EncabezadoPulsado);
  connect(etiquetas_, &EncabezadoGrid::CeldaPulsada, this,
          [this](int fila, int, Qt::MouseButton boton) { EtiquetaPulsada(fila, boton); });
  connect(encabezado_, &EncabezadoGrid::CeldaDobleClic, this,
          [this](int columna, int) { emit DblClick(columna, 0); });
  connect(etiquetas_, &EncabezadoGrid::CeldaDobleClic, this,
          [this](int fila, int) { emit DblClick(0, fila); });
  connect(qApp, &QApplication::focusChanged, this, &Grid::FocoCambiado);
  esquina_ = findChild<QAbstractButton*>();
  if (esquina_) esquina_->installEventFilter(this);
  AplicarSeleccion();
}

// A grid that goes while it has the focus hands it back on its way out; by then it
// is no grid to follow the focus change.
Grid::~Grid() { disconnect(qApp, nullptr, this, nullptr); }

int Grid::Filas() const { return modelo_->Filas(); }
int Grid::Columnas() const { return modelo_->Columnas(); }
int Grid::FilasEncabezado() const { return modelo_->FilasEncabezado(); }

void Grid::FijarFilas(int filas) {
  // std::exchange keeps the earlier flag and restores it afterwards, so a nested call cannot clear
  // a flag set by its caller. A resize can move the current index, which would otherwise raise
  // LeaveCell.
  const bool antes = std::exchange(desdeCodigo_, true);
  modelo_->FijarFilas(filas);
  desdeCodigo_ = antes;
}

void Grid::FijarColumnas(int columnas) {
  const bool antes = std::exchange(desdeCodigo_, true);
  modelo_->FijarColumnas(columnas);
  desdeCodigo_ = antes;
}

void Grid::FijarFilasEncabezado(int filas) {
  modelo_->FijarFilasEncabezado(filas);
  // The header's fixed height depends on its row count; see updateGeometries.
  updateGeometries();
}

QString Grid::Texto(int columna, int fila) const { return modelo_->Texto(columna, fila); }

void Grid::FijarTexto(int columna, int fila, const QString& texto) {
  modelo_->FijarTexto(columna, fila, texto);
}

std::optional<double> Grid::Numero(int columna, int fila) const {
  return modelo_->Numero(columna, fila);
}

void Grid::FijarNumero(int columna, int fila, double valor) {
  modelo_->FijarNumero(columna, fila, valor);
}

void Grid::FijarConservarValores(bool conservar) { modelo_->FijarConservarValores(conservar); }

void Grid::EliminarFila(int fila) {
  const bool antes = std::exchange(desdeCodigo_, true);
  modelo_->EliminarFila(fila);
  desdeCodigo_ = antes;
}

void Grid::FijarBloqueo(bool bloqueadas) { modelo_->FijarBloqueo(bloqueadas); }
bool Grid::Bloqueadas() const { return modelo_->Bloqueadas(); }

QString Grid::TextoEncabezado(int columna, int filaEncabezado) const {
  return modelo_->TextoEncabezado(columna, filaEncabezado);
}

void Grid::FijarTextoEncabezado(int columna, int filaEncabezado, const QString& texto) {
  modelo_->FijarTextoEncabezado(columna, filaEncabezado, texto);
  // Only column 0's text is drawn in the corner, so other columns need no relayout.
  if (columna != 0) return;
  updateGeometries();  // the row header takes the corner's text
  if (esquina_) esquina_->update();
}

void Grid::UnirEncabezado(int columna, int filaEncabezado, int columnas, int filas) {
  modelo_->UnirEncabezado(RangoGrid{columna, filaEncabezado, columnas, filas});
  encabezado_->viewport()->update();
  if (esquina_) esquina_->update();
}

void Grid::UnirCeldas(int columna, int fila, int columnas, int filas) {
  // setSpan takes a 0-based row first; UnirCeldas(2, 3, 2, 1) spans row index 2 across column
  // indexes 1 and 2.
  setSpan(fila - 1, columna - 1, filas, columnas);
}

// Columns run inclusive, and nothing runs when columna1 > columna2. If either row is negative,
// each column gets a single call with row -1: (2, -1, 4, -1) calls accion(2,-1), accion(3,-1),
// accion(4,-1).
template <typename Accion>
void Grid::PorBloque(int columna1, int fila1, int columna2, int fila2, Accion accion) {
  for (int c = columna1; c <= columna2; ++c) {
    if (fila1 < 0 || fila2 < 0) {
      accion(c, -1);
      continue;
    }
    for (int f = fila1; f <= fila2; ++f) accion(c, f);
  }
}

void Grid::FijarFormato(int columna1, int fila1, int columna2, int fila2,
                        const FormatoCelda& formato) {
  PorBloque(columna1, fila1, columna2, fila2,
            [&](int c, int f) { modelo_->FijarFormato(c, f, formato); });
}

const FormatoCelda& Grid::Formato(int columna, int fila) const {
  return modelo_->Formato(columna, fila);
}

void Grid::FijarColorFondo(int columna1, int fila1, int columna2, int fila2, const QColor& color) {
  PorBloque(columna1, fila1, columna2, fila2,
            [&](int c, int f) { modelo_->FijarColorFondo(c, f, color); });
}

QColor Grid::ColorFondo(int columna, int fila) const { return modelo_->ColorFondo(columna, fila); }

void Grid::FijarColorTexto(int columna1, int fila1, int columna2, int fila2, const QColor& color) {
  PorBloque(columna1, fila1, columna2, fila2,
            [&](int c, int f) { modelo_->FijarColorTexto(c, f, color); });
}

void Grid::FijarBorde(int columna1, int fila1, int columna2, int fila2, const QColor& color) {
  PorBloque(columna1, fila1, columna2, fila2,
            [&](int c, int f) { modelo_->FijarColorBorde(c, f, color); });
}

int Grid::Pixeles(double puntos) const {
  // Points to pixels at the vertical logical dpi, rounded: 12.75 points is 17 px at 96 dpi and 21
  // px at 120 dpi.
  return static_cast<int>(std::lround(puntos * logicalDpiY() / 72.0));
}

void Grid::FijarAltoFila(int fila, double puntos) {
  // Row -1 changes the default for new rows and resizes every present row; row 0 and rows past the
  // end are ignored.
  if (fila < 0) {
    etiquetas_->setDefaultSectionSize(Pixeles(puntos));
    for (int f = 0; f < Filas(); ++f) etiquetas_->resizeSection(f, Pixeles(puntos));
  } else if (fila >= 1 && fila <= Filas()) {
    setRowHeight(fila - 1, Pixeles(puntos));
  }
}

void Grid::FijarAltoEncabezado(int filaEncabezado, double puntos) {
  encabezado_->FijarAltoFila(filaEncabezado, Pixeles(puntos));
  updateGeometries();
}

void Grid::FijarAnchoColumna(int columna, double caracteres) {
  // Characters times the width of '0', plus 5 pixels: 10 characters at 7 px each gives 75.
  const int ancho =
      static_cast<int>(std::lround(caracteres * fontMetrics().horizontalAdvance(u'0') + 5));
  if (columna == 0) {
    etiquetas_->FijarAncho(ancho);
    updateGeometries();
  }
  else if (columna <= Columnas()) setColumnWidth(columna - 1, ancho);
}

void Grid::OcultarColumna(int columna, bool oculta) {
  setColumnHidden(columna - 1, oculta);
  // A hidden column must also leave the frozen view.
  ActualiceFijas();
}

void Grid::FijarColumnasFijas(int columnas) {
  columnasFijas_ = std::max(columnas, 0);
  // The frozen view is made once and kept; setting 0 later only hides it, through ActualiceFijas.
  // Scrolling by pixels lets scrollTo shift by exactly the covered width.
  if (columnasFijas_ > 0 && !fijas_) {
    fijas_ = new VistaFijaGrid(this);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &Grid::ActualiceFijas);
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int fila, int, int alto) { fijas_->setRowHeight(fila, alto); });
  }
  ActualiceFijas();
}

int Grid::AnchoFijas() const {
  int ancho = 0;
  // Capped at the column count, so a freeze wider than the grid sums only the columns that exist.
  for (int c = 0; c < std::min(columnasFijas_, Columnas()); ++c)
    if (!isColumnHidden(c)) ancho += columnWidth(c);
  return ancho;
}

// The frozen view shows the frozen columns only, at the grid's widths and heights.
void Grid::ActualiceFijas() {
  if (!fijas_) return;
  fijas_->setVisible(columnasFijas_ > 0);
  for (int c = 0; c < Columnas(); ++c) {
    // A column shows in the frozen view only when it is frozen and not hidden in the grid.
    fijas_->setColumnHidden(c, c >= columnasFijas_ || isColumnHidden(c));
    fijas_->setColumnWidth(c, columnWidth(c));
  }
  fijas_->verticalHeader()->setDefaultSectionSize(etiquetas_->defaultSectionSize());
  for (int f = 0; f < Filas(); ++f) fijas_->setRowHeight(f, rowHeight(f));
  for (int f = 1; f <= FilasEncabezado(); ++f)
    fijas_->Encabezado()->FijarAltoFila(f, encabezado_->AltoFila(f));
  fijas_->Encabezado()->setFixedHeight(encabezado_->AltoTotal());
  const int marco = frameWidth();
  // Placed inside the frame, right of the row labels, and as tall as the header plus the viewport,
  // so it covers the grid's own drawing of those columns.
  fijas_->setGeometry(marco + etiquetas_->width(), marco, AnchoFijas(),
                      encabezado_->height() + viewport()->height());
}

void Grid::FijarModo(ModoOperacion modo) {
  if (modo == modo_) return;
  modo_ = modo;
  // Only ModoNormal lets cells be edited; read-only and row modes do not.
  modelo_->FijarEditable(modo == ModoNormal);
  AplicarSeleccion();
}

void Grid::FijarOpcionesBloque(int opciones) {
  opcionesBloque_ = opciones;
  AplicarSeleccion();
}

// Row mode highlights the whole active row; block selection needs a contiguous mode.
void Grid::AplicarSeleccion() {
  // ModoFila always gets whole rows with single selection. Otherwise BloqueCeldas picks contiguous
  // selection, e.g. options 4 in ModoNormal give SelectItems with ContiguousSelection.
  const bool fila = modo_ == ModoFila;
  const auto comportamiento = fila ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems;
  const auto modo = !fila && (opcionesBloque_ & BloqueCeldas) ? QAbstractItemView::ContiguousSelection
                                                                : QAbstractItemView::SingleSelection;
  for (QAbstractItemView* vista : {static_cast<QAbstractItemView*>(this),
                                   static_cast<QAbstractItemView*>(fijas_)}) {
    // The frozen view exists only after columns were first frozen.
    if (!vista) continue;
    vista->setSelectionBehavior(comportamiento);
    vista->setSelectionMode(modo);
  }
  // Reselects the current cell so the highlight matches the new behaviour; in row mode that is the
  // whole row.
  const QModelIndex actual = currentIndex();
  if (!actual.isValid()) return;
  selectionModel()->select(actual, QItemSelectionModel::ClearAndSelect |
                                       (fila ? QItemSelectionModel::Rows
                                             : QItemSelectionModel::NoUpdate));
}

int Grid::ColumnaActiva() const {
  return currentIndex().isValid() ? currentIndex().column() + 1 : 0;
}

int Grid::FilaActiva() const { return currentIndex().isValid() ? currentIndex().row() + 1 : 0; }

void Grid::FijarCeldaActiva(int columna, int fila) {
  // 1-based input; a cell outside the grid gives an invalid index and nothing happens.
  const QModelIndex indice = modelo_->index(fila - 1, columna - 1);
  if (!indice.isValid()) return;
  const bool antes = std::exchange(desdeCodigo_, true);
  setCurrentIndex(indice);
  desdeCodigo_ = antes;
  AplicarSeleccion();
  scrollTo(indice);
}

void Grid::LimpiarSeleccion() {
  selectionModel()->clearSelection();
  AplicarSeleccion();
}

QRect Grid::RectCelda(int columna, int fila) const {
  return visualRect(modelo_->index(fila - 1, columna - 1));
}

QRect Grid::RectEncabezado(int columna, int filaEncabezado) const {
  return encabezado_->RectCelda(columna, filaEncabezado);
}

QRect Grid::RectEtiqueta(int fila) const {
  const int y = etiquetas_->sectionViewportPosition(fila - 1);
  return QRect(0, y, etiquetas_->width(), etiquetas_->sectionSize(fila - 1));
}

void Grid::currentChanged(const QModelIndex& actual, const QModelIndex& anterior) {
  // Only a user's move between two valid cells is reported. If a handler cancels, the earlier cell
  // is made current again with the flag set. The return skips the base handling, so the view never
  // acts on the refused move.
  if (!desdeCodigo_ && anterior.isValid() && actual.isValid()) {
    bool cancelar = false;
    emit LeaveCell(anterior.column() + 1, anterior.row() + 1, actual.column() + 1,
                   actual.row() + 1, cancelar);
    if (cancelar) {
      const bool antes = std::exchange(desdeCodigo_, true);
      selectionModel()->setCurrentIndex(anterior, QItemSelectionModel::ClearAndSelect);
      desdeCodigo_ = antes;
      return;
    }
  }
  QTableView::currentChanged(actual, anterior);
  // Row mode keeps the whole active row selected after each move.
  if (modo_ == ModoFila && actual.isValid())
    selectionModel()->select(actual, QItemSelectionModel::ClearAndSelect |
                                         QItemSelectionModel::Rows);
}

bool Grid::Contiene(const QWidget* widget) const {
  // isAncestorOf also covers cell editors, which are descendants of the grid.
  return widget && (widget == this || isAncestorOf(widget));
}

// The grid has the focus while it or its cell editor has it.
void Grid::FocoCambiado(QWidget*, QWidget* actual) {
  // Only a change between inside and outside raises a signal; focus moving among the grid's own
  // widgets does not.
  const bool ahora = Contiene(actual);
  if (ahora == conFoco_) return;
  conFoco_ = ahora;
  if (ahora) {
    emit GotFocus();
    return;
  }
  if (currentIndex().isValid()) {
    // Leaving the grid cannot be refused: cancelar is never read here.
    bool cancelar = false;
    emit LeaveCell(ColumnaActiva(), FilaActiva(), -1, -1, cancelar);
  }
  emit LostFocus();
}

void Grid::AvisarRaton(void (Grid::*senal)(int, int, int, int), const QMouseEvent* evento,
                       Qt::MouseButtons botones, const QWidget* origen) {
  // senal picks MouseDown, MouseUp or MouseMove. Points are mapped from the source viewport to the
  // grid, so a Ctrl left press gives boton 1 and shift 2, with the header and frame offsets added
  // to x and y.
  const QPoint punto = origen->mapTo(this, evento->position().toPoint());
  emit(this->*senal)(CodigoBoton(botones), CodigoShift(evento->modifiers()), punto.x(), punto.y());
}

void Grid::TrasPresionar(const QModelIndex& indice, Qt::MouseButton boton) {
  // Only a left press is remembered; any button on a valid cell raises Click.
  pulsada_ = boton == Qt::LeftButton ? indice : QModelIndex();
  if (indice.isValid()) emit Click(indice.column() + 1, indice.row() + 1);
}

void Grid::TrasSoltar(const QModelIndex& indice, Qt::MouseButton boton) {
  // A tick box or button acts only when the left button is pressed and released on the same cell;
  // dragging off cancels it.
  if (boton == Qt::LeftButton && indice.isValid() && indice == pulsada_) PulsarCelda(indice);
  pulsada_ = QModelIndex();
  // A left release ends a drag, so any block it made is reported.
  if (boton == Qt::LeftButton) AvisarBloque();
}

void Grid::mousePressEvent(QMouseEvent* evento) {
  // MouseDown comes before the base handling, which may move the active cell and raise LeaveCell;
  // Click comes after it.
  AvisarRaton(&Grid::MouseDown, evento, evento->button(), viewport());
  QTableView::mousePressEvent(evento);
  TrasPresionar(indexAt(evento->position().toPoint()), evento->button());
}

void Grid::mouseReleaseEvent(QMouseEvent* evento) {
  AvisarRaton(&Grid::MouseUp, evento, evento->button(), viewport());
  QTableView::mouseReleaseEvent(evento);
  TrasSoltar(indexAt(evento->position().toPoint()), evento->button());
}

void Grid::mouseMoveEvent(QMouseEvent* evento) {
  AvisarRaton(&Grid::MouseMove, evento, evento->buttons(), viewport());
  QTableView::mouseMoveEvent(evento);
}

void Grid::mouseDoubleClickEvent(QMouseEvent* evento) {
  // The base handling may open an editor (DoubleClicked is an edit trigger) before DblClick is
  // emitted.
  QTableView::mouseDoubleClickEvent(evento);
  const QModelIndex indice = indexAt(evento->position().toPoint());
  if (indice.isValid()) emit DblClick(indice.column() + 1, indice.row() + 1);
}

void Grid::keyPressEvent(QKeyEvent* evento) {
  const QModelIndex actual = currentIndex();
  // Space on a tick box toggles it and skips the base handling, which would otherwise start
  // editing through AnyKeyPressed.
  if (evento->key() == Qt::Key_Space && actual.isValid() &&
      modelo_->Formato(actual.column() + 1, actual.row() + 1).tipo == TipoCelda::Casilla) {
    PulsarCelda(actual);
    return;
  }
  QTableView::keyPressEvent(evento);
}

void Grid::keyReleaseEvent(QKeyEvent* evento) {
  QTableView::keyReleaseEvent(evento);
  // Releasing Shift ends a keyboard-extended block, so it is reported then.
  if (evento->key() == Qt::Key_Shift) AvisarBloque();
}

// A click on a tick box turns it over; a click on a button cell presses it.
void Grid::PulsarCelda(const QModelIndex& indice) {
  const int c = indice.column() + 1, f = indice.row() + 1;
  const TipoCelda tipo = modelo_->Formato(c, f).tipo;
  // Other cell kinds, and cells the model will not edit, ignore the press.
  if ((tipo != TipoCelda::Casilla && tipo != TipoCelda::Boton) || !modelo_->Editable(c, f))
    return;
  if (tipo == TipoCelda::Boton) {
    emit ButtonClicked(c, f, true);
    return;
  }
  // Only the text "1" counts as ticked; any other text, even an empty one, turns into "1" and
  // raises ButtonClicked with true.
  const bool marcada = modelo_->Texto(c, f) != u"1";
  modelo_->setData(indice, marcada ? QStringLiteral("1") : QStringLiteral("0"), Qt::EditRole);
  emit ButtonClicked(c, f, marcada);
}

// A block of more than one cell chosen by dragging or with Shift and the arrows.
void Grid::AvisarBloque() {
  // Dragging from B2 to C3 gives one range over indexes 1..2 both ways, and so BlockSelected(2, 2,
  // 3, 3). A single cell or a split selection is not reported.
  if (!(opcionesBloque_ & BloqueCeldas) || modo_ == ModoFila) return;
  const QItemSelection seleccion = selectionModel()->selection();
  if (seleccion.size() != 1) return;
  const QItemSelectionRange& r = seleccion.first();
  if (r.width() * r.height() < 2) return;
  emit BlockSelected(r.left() + 1, r.top() + 1, r.right() + 1, r.bottom() + 1);
}

void Grid::SeleccionarBloque(int columna1, int fila1, int columna2, int fila2) {
  // Negative bounds mean the whole extent: (-1, 3, -1, 3) selects row 3 across every column. An
  // empty grid selects nothing.
  if (Filas() == 0 || Columnas() == 0) return;
  const int f1 = fila1 < 0 ? 0 : fila1 - 1, f2 = fila2 < 0 ? Filas() - 1 : fila2 - 1;
  const int c1 = columna1 < 0 ? 0 : columna1 - 1, c2 = columna2 < 0 ? Columnas() - 1 : columna2 - 1;
  selectionModel()->select(QItemSelection(modelo_->index(f1, c1), modelo_->index(f2, c2)),
                           QItemSelectionModel::ClearAndSelect);
}

void Grid::EncabezadoPulsado(int columna, int filaEncabezado, Qt::MouseButton boton) {
  if (boton == Qt::LeftButton && (opcionesBloque_ & BloqueColumnas) && modo_ != ModoFila) {
    // Selects every column under a joined header cell, with header row 0 treated as row 1. A cell
    // joined over columns 2 to 4 selects them and raises BlockSelected(2, -1, 4, -1).
    const RangoGrid r = modelo_->RangoEncabezado(columna, std::max(filaEncabezado, 1));
    const int ultima = r.columna + r.columnas - 1;
    SeleccionarBloque(r.columna, -1, ultima, -1);
    emit BlockSelected(r.columna, -1, ultima, -1);
  }
  // Click is raised for every button, whether or not a block was selected.
  emit Click(columna, 0);
}

void Grid::EtiquetaPulsada(int fila, Qt::MouseButton boton) {
  if (boton == Qt::LeftButton) {
    if ((opcionesBloque_ & BloqueFilas) && modo_ != ModoFila) {
      SeleccionarBloque(-1, fila, -1, fila);
      emit BlockSelected(-1, fila, -1, fila);
    } else {
      // As a click on the row's cell: the row becomes the active row.
      setFocus(Qt::MouseFocusReason);
      // Keeps the active column, or uses column 1 when there is no active cell.
      setCurrentIndex(modelo_->index(fila - 1, std::max(ColumnaActiva(), 1) - 1));
    }
  }
  emit Click(0, fila);
}

void Grid::EsquinaPulsada() {
  if ((opcionesBloque_ & BloqueTodo) && modo_ != ModoFila) {
    SeleccionarBloque(-1, -1, -1, -1);
    emit BlockSelected(-1, -1, -1, -1);
  }
  emit Click(0, 0);
}

void Grid::PintarEsquina(QWidget* esquina) {
  QPainter pintor(esquina);
  int y = 0;
  for (int f = 1; f <= FilasEncabezado(); ++f) {
    const RangoGrid r = modelo_->RangoEncabezado(0, f);
    int alto = 0;
    // A joined corner cell is drawn once, from its top row, with the heights of all its rows added
    // up. Joined over rows 1 and 2 of 20 px each, it is drawn at y 0 with height 40, and row 2
    // draws nothing.
    for (int g = r.fila; g < r.fila + r.filas; ++g) alto += encabezado_->AltoFila(g);
    if (r.fila == f)
      PintarCeldaEncabezado(pintor, esquina, QRect(0, y, esquina->width(), alto),
                            modelo_->TextoEncabezado(0, f));
    y += encabezado_->AltoFila(f);
  }
}

bool Grid::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == esquina_) {
    if (evento->type() == QEvent::Paint) {
      PintarEsquina(esquina_);
      // Taking the paint event keeps the button from drawing itself over the corner text.
      return true;
    }
    if (evento->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
      EsquinaPulsada();
      return true;
    }
  }
  return QTableView::eventFilter(objeto, evento);
}

void Grid::updateGeometries() {
  // The header height is fixed before the base layout so the viewport is placed below every header
  // row; the frozen view then copies the new sizes.
  encabezado_->setFixedHeight(encabezado_->AltoTotal());
  QTableView::updateGeometries();
  ActualiceFijas();
}

// A frozen cell is always in view sideways; any other cell is brought out from
// under the frozen columns.
void Grid::scrollTo(const QModelIndex& indice, ScrollHint pista) {
  if (!fijas_ || columnasFijas_ == 0 || !indice.isValid()) return QTableView::scrollTo(indice, pista);
  const int lado = horizontalScrollBar()->value();
  QTableView::scrollTo(indice, pista);
  // Restores the sideways position, so bringing a frozen cell into view never scrolls the grid
  // sideways.
  if (indice.column() < columnasFijas_) return horizontalScrollBar()->setValue(lado);
  // Frozen width 120 with the cell's left edge at 80 gives 40 covered pixels; the view scrolls 40
  // pixels back so the cell starts at 120.
  const int tapada = AnchoFijas() - visualRect(indice).left();
  if (tapada > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - tapada);
}

bool Grid::edit(const QModelIndex& indice, EditTrigger disparo, QEvent* evento) {
  // A frozen cell is edited in the frozen view, where its editor shows above the grid.
  if (fijas_ && indice.isValid() && indice.column() < columnasFijas_)
    return fijas_->Editar(indice, disparo, evento);
  return QTableView::edit(indice, disparo, evento);
}
