#include "PiezasQorMText.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <limits>
#include <utility>

#include "ColoresQorMText.h"
#include "FilasCaja.h"
#include "QorMTextPrivado.h"

namespace qormtext {

qint16 Botones(Qt::MouseButtons botones) {
  return qint16((botones & Qt::LeftButton ? 1 : 0) | (botones & Qt::RightButton ? 2 : 0) |
                (botones & Qt::MiddleButton ? 4 : 0));
}

qint16 Mayusculas(Qt::KeyboardModifiers teclas) {
  return qint16((teclas & Qt::ShiftModifier ? 1 : 0) | (teclas & Qt::ControlModifier ? 2 : 0) |
                (teclas & Qt::AltModifier ? 4 : 0));
}

namespace {

// The virtual-key number of a key (letters and digits are their upper-case codes).
qint16 CodigoTecla(int tecla) {
  if ((tecla >= Qt::Key_A && tecla <= Qt::Key_Z) || (tecla >= Qt::Key_0 && tecla <= Qt::Key_9))
    return qint16(tecla);
  if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F24) return qint16(112 + (tecla - Qt::Key_F1));
  switch (tecla) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

// Drop actions and effects share their bits: copy 1, move 2, link 4.
Qt::DropAction Accion(qint32 efecto) {
  if (efecto & Qt::CopyAction) return Qt::CopyAction;
  if (efecto & Qt::MoveAction) return Qt::MoveAction;
  if (efecto & Qt::LinkAction) return Qt::LinkAction;
  return Qt::IgnoreAction;
}

}  // namespace

ParteScroll::ParteScroll(const QString& nombre, QWidget* padre) : QWidget(padre) {
  setObjectName(nombre);
  // Its picture covers it whole: what lies beneath (the inner box's own bar) is not painted.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  fondo = ColorQt(TraduzcaColor(0x8000000Fu));  // button face
}

// A hidden part hears of its new size only when shown, after the pass has painted it:
// the painting takes the new size at once, and the late resize then keeps the picture.
QImage& ParteScroll::Lienzo() {
  if (imagen.size() != size()) {
    imagen = QImage(size(), QImage::Format_RGB32);
    imagen.fill(fondo);
  }
  return imagen;
}

void ParteScroll::resizeEvent(QResizeEvent*) { Lienzo(); }

void ParteScroll::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  pintor.drawImage(0, 0, imagen);
}

void ParteScroll::mousePressEvent(QMouseEvent* e) {
  emit MouseDown(Botones(e->button()), Mayusculas(e->modifiers()), float(e->position().x()),
                 float(e->position().y()));
}
void ParteScroll::mouseMoveEvent(QMouseEvent* e) {
  emit MouseMove(Botones(e->buttons()), Mayusculas(e->modifiers()), float(e->position().x()),
                 float(e->position().y()));
}
void ParteScroll::mouseReleaseEvent(QMouseEvent* e) {
  emit MouseUp(Botones(e->button()), Mayusculas(e->modifiers()), float(e->position().x()),
               float(e->position().y()));
}
void ParteScroll::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }
void ParteScroll::focusInEvent(QFocusEvent*) { emit GotFocus(); }

CajaTexto::CajaTexto(QorMTextPrivado& control, QWidget* padre) : QPlainTextEdit(padre), control_(control) {
  setObjectName(QStringLiteral("Text1"));
  auto* documento = new QTextDocument(this);
  diseno_ = new FilasCaja(documento);
  // Counted in idle time, the rows reach the bar as a new size of the box would.
  diseno_->AlAsentarse = [this] { control_.Text1_Resize(); };
  documento->setDocumentLayout(diseno_);
  diseno_->setPaintDevice(viewport());
  documento->setDefaultFont(font());
  setDocument(documento);
  diseno_->NuevoAncho(viewport()->width());  // setting the document laid it out at this width
  connect(documento, &QTextDocument::contentsChange, this, [this] { ancla_ = {}; });
  barra_ = new BarraCaja(*this);
  setVerticalScrollBar(barra_);
  connect(diseno_, &QAbstractTextDocumentLayout::documentSizeChanged, barra_, &BarraCaja::LleveAlFinal);
  QPalette paleta = palette();
  PongaSeleccion(paleta);
  setPalette(paleta);
  setFrameShape(QFrame::NoFrame);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  viewport()->setMouseTracking(true);
  AjusteArrastre();
}

bool CajaTexto::FijeAlineacion(int16_t valor) {
  static constexpr Qt::Alignment alineaciones[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
  if (valor < 0 || valor > 2) return false;
  Alignment = valor;
  QTextOption opcion = document()->defaultTextOption();
  opcion.setAlignment(alineaciones[valor]);
  document()->setDefaultTextOption(opcion);
  return true;
}

void CajaTexto::FijeDerechaIzquierda(bool valor) {
  RightToLeft = valor;
  setLayoutDirection(valor ? Qt::RightToLeft : Qt::LeftToRight);
}

// Without the focus the box draws its selection in the inactive colours: to hide it,
// those are a clear ground and the text's own colour.
void CajaTexto::PongaSeleccion(QPalette& paleta) const {
  paleta.setColor(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
  paleta.setColor(QPalette::Inactive, QPalette::HighlightedText, paleta.color(QPalette::Inactive, QPalette::Text));
}

// Both separators in one pass from the first, and a text without either is not copied:
// a big text read back or assigned costs no more than Qt's own plain text.
QString ConSaltosDeLinea(QString texto) {
  if (texto.contains(u'\r'))
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const auto separador = [](QChar c) { return c == QChar::LineSeparator || c == QChar::ParagraphSeparator; };
  const qsizetype primero = std::find_if(texto.cbegin(), texto.cend(), separador) - texto.cbegin();
  if (primero == texto.size()) return texto;
  for (auto c = texto.begin() + primero; c != texto.end(); ++c)
    if (separador(*c)) *c = QLatin1Char('\n');
  return texto;
}

QString TextoDe(const QPlainTextEdit& caja) { return ConSaltosDeLinea(caja.document()->toRawText()); }

QString CajaTexto::Seleccion() const { return ConSaltosDeLinea(textCursor().selectedText()); }

void CajaTexto::AjusteArrastre() { setAcceptDrops(OLEDropMode != 0); }

int CajaTexto::PrimeraLineaVisible() const { return verticalScrollBar()->value(); }

int CajaTexto::CuentaLineas() const {
  if (isVisible()) diseno_->Programe();
  return LineasDelTexto();
}

int CajaTexto::LineasDelTexto() const { return document()->lineCount() + diseno_->FilasPendientes(); }

bool CajaTexto::FilasExactas() const { return diseno_->Asentado(); }

void CajaTexto::CuenteFilas() { diseno_->Adelante(); }

void CajaTexto::DesplaceLineas(int lineas) {
  QScrollBar* barra = verticalScrollBar();
  barra->setValue(barra->value() + lineas);
}

// The box scrolls as a text box of its kind does, from its first line to its last line at
// the top. Qt's own range ends where the last row fills the box's last row (a hidden
// box's at the last line): it is carried on to the last line.
void BarraCaja::LleveAlFinal() {
  const int fin = std::max(minimum(), caja_.LineasDelTexto() - 1);
  if (fin != maximum()) setMaximum(fin);
}

// Qt sets its range as the text or the box changes, and may leave it as it was while
// the line count moves (the text laid out in idle time): each time, it is carried on.
void BarraCaja::sliderChange(SliderChange cambio) {
  QScrollBar::sliderChange(cambio);
  if (cambio != SliderValueChange) LleveAlFinal();
  else if (alMoverse) alMoverse();
}

void CajaTexto::AviseDesplazamiento(std::function<void()> aviso) { barra_->alMoverse = std::move(aviso); }

// The UTF-16 units that `MaxLength` leaves room for, the selection replaced; any number
// without a limit.
static qsizetype Libre(const QPlainTextEdit& caja, int32_t maximo) {
  if (maximo <= 0) return std::numeric_limits<qsizetype>::max();
  const QTextCursor cursor = caja.textCursor();
  return maximo - (caja.document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart()));
}

// Whether `anadidos` more units fit within `MaxLength`, the selection replaced.
static bool Cabe(const QPlainTextEdit& caja, int32_t maximo, qsizetype anadidos) {
  return Libre(caja, maximo) >= anadidos;
}

// `texto` cut to what `MaxLength` leaves room for: a character beyond the basic plane (a
// pair of surrogates) goes in whole or stays out, never as its first half alone.
static QString Quepa(const QPlainTextEdit& caja, int32_t maximo, QString texto) {
  qsizetype libre = std::max<qsizetype>(0, Libre(caja, maximo));
  if (texto.size() <= libre) return texto;
  if (libre > 0 && texto.at(libre - 1).isHighSurrogate() && texto.at(libre).isLowSurrogate()) --libre;
  texto.truncate(libre);
  return texto;
}

// A new width lays the text out anew, lazily, every paragraph one row until counted
// again, and Qt keeps the view's row number within its paragraph (or, past a range
// shrunk to that count, pulls the view to another paragraph): the view is put back on the
// row that now holds the first character it showed.
void CajaTexto::resizeEvent(QResizeEvent* e) {
  const bool nuevoAncho = e->oldSize().width() != e->size().width();
  if (nuevoAncho) {
    AnclePrimerCaracter();
    const int filas = viewport()->height() / std::max(1, fontMetrics().lineSpacing()) + 1;
    diseno_->EspereAncho(viewport()->width(), firstVisibleBlock().blockNumber() + filas);
  }
  QPlainTextEdit::resizeEvent(e);
  diseno_->EspereAncho(-1);
  barra_->LleveAlFinal();
  if (nuevoAncho) VuelvaAlAncla();
  control_.Text1_Resize();
}

std::pair<QTextBlock, int> CajaTexto::FilaArriba() const {
  const QTextBlock arriba = firstVisibleBlock();
  document()->documentLayout()->blockBoundingRect(arriba);
  const int filas = arriba.layout()->lineCount();
  return {arriba, std::clamp(verticalScrollBar()->value() - arriba.firstLineNumber(), 0, std::max(0, filas - 1))};
}

void CajaTexto::AnclePrimerCaracter() {
  const auto [arriba, fila] = FilaArriba();
  if (arriba.blockNumber() == ancla_.parrafo && fila == ancla_.fila && arriba.contains(ancla_.posicion)) return;
  const QTextLine linea = arriba.layout()->lineAt(fila);
  ancla_ = {arriba.position() + (linea.isValid() ? linea.textStart() : 0), -1, -1};
}

void CajaTexto::VuelvaAlAncla() {
  const QTextBlock bloque = document()->findBlock(ancla_.posicion);
  if (!bloque.isValid()) return;
  document()->documentLayout()->blockBoundingRect(bloque);  // Qt lays it out at the new width
  const QTextLine linea = bloque.layout()->lineForTextPosition(ancla_.posicion - bloque.position());
  verticalScrollBar()->setValue(bloque.firstLineNumber() + (linea.isValid() ? linea.lineNumber() : 0));
  const auto [arriba, fila] = FilaArriba();
  ancla_.parrafo = arriba.blockNumber();
  ancla_.fila = fila;
}

void CajaTexto::showEvent(QShowEvent* e) {
  QPlainTextEdit::showEvent(e);
  barra_->LleveAlFinal();
  control_.Text1_Resize();
}

void CajaTexto::keyPressEvent(QKeyEvent* e) {
  QorMText& q = control_.q;
  qint16 keyCode = CodigoTecla(e->key());
  qint16 shift = Mayusculas(e->modifiers());
  control_.PasoBarraTecla(keyCode);
  emit q.KeyDown(keyCode, shift);

  const QString texto = e->text();
  if (texto.size() == 1) {
    const char16_t original = texto[0].unicode();
    qint16 keyAscii = qint16(original);
    if (keyAscii == 27) keyAscii = 0;
    if (control_.AutoCase == 1 && keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 32;
    else if (control_.AutoCase == 2 && keyAscii >= 'A' && keyAscii <= 'Z') keyAscii += 32;
    emit q.KeyPress(keyAscii);
    if (keyAscii == 0) {
      // Nothing goes in; Esc still reaches the window (a dialog's cancel).
      e->setAccepted(original != 27);
      return;
    }
    const QChar caracter{char16_t(quint16(keyAscii))};
    const bool inserta = caracter.isPrint() || caracter == u'\r';
    if (inserta && !isReadOnly() && !Cabe(*this, MaxLength, 1)) return;
    if (caracter.unicode() != original) {
      // The host or the case rule changed the key: that character goes in instead.
      if (inserta && !isReadOnly()) insertPlainText(caracter == u'\r' ? QStringLiteral("\n") : QString(caracter));
      return;
    }
  } else if (texto.size() > 1 && !isReadOnly() && !Cabe(*this, MaxLength, texto.size())) {
    return;  // a key's text (a character beyond the basic plane, say) goes in whole or not at all
  }
  if (e->matches(QKeySequence::MoveToNextPage) || e->matches(QKeySequence::SelectNextPage)) return PaginaAbajo(e);
  QPlainTextEdit::keyPressEvent(e);
}

// The first line that shows the last row on the box's last whole row, as Ctrl+End leaves
// it, counting the rows from the end; rows are not whole pixels tall, and one that loses
// less than a pixel still counts as whole.
int CajaTexto::LineaDelFinal() const {
  const QTextDocument* doc = document();
  const qreal alto = viewport()->height();
  qreal ocupado = 0;
  int filas = 0;
  for (QTextBlock b = doc->lastBlock(); b.isValid(); b = b.previous()) {
    if (!b.isVisible()) continue;
    doc->documentLayout()->blockBoundingRect(b);  // lays the paragraph out
    const QTextLayout* disposicion = b.layout();
    for (int i = disposicion->lineCount() - 1; i >= 0; --i) {
      ocupado += disposicion->lineAt(i).height();
      if (ocupado >= alto + 1) return doc->lineCount() - filas;
      ++filas;
    }
  }
  return 0;
}

// Page Down moves the caret a page and the view with it, but the view goes no further
// than brings the end into view: Qt would turn a whole page past it, toward the last
// line at the top. A view whose rows are all text is not past it, and is not measured.
void CajaTexto::PaginaAbajo(QKeyEvent* e) {
  QScrollBar* barra = verticalScrollBar();
  const int antes = barra->value();
  QPlainTextEdit::keyPressEvent(e);
  const int filas = viewport()->height() / std::max(1, fontMetrics().lineSpacing()) + 1;
  if (barra->value() <= antes || barra->value() + filas < document()->lineCount()) return;
  const int tope = std::max(antes, LineaDelFinal());
  if (barra->value() > tope) barra->setValue(tope);
}

void CajaTexto::keyReleaseEvent(QKeyEvent* e) {
  QPlainTextEdit::keyReleaseEvent(e);
  qint16 keyCode = CodigoTecla(e->key());
  qint16 shift = Mayusculas(e->modifiers());
  control_.PasoBarraTecla(keyCode);
  emit control_.q.KeyUp(keyCode, shift);
}

void CajaTexto::focusInEvent(QFocusEvent* e) {
  QPlainTextEdit::focusInEvent(e);
  control_.Text1_GotFocus();
}

// Mouse positions reach the host in the box's own pixels, its top-left corner 0, 0.
void CajaTexto::Reenvie(SenalRaton senal, QMouseEvent* e, Qt::MouseButtons botones) {
  const QPointF p = e->position() + viewport()->pos();
  qint16 boton = Botones(botones), shift = Mayusculas(e->modifiers());
  float x = float(p.x()), y = float(p.y());
  emit (control_.q.*senal)(boton, shift, x, y);
}

bool CajaTexto::EnSeleccion(const QPoint& punto) const {
  const QTextCursor cursor = textCursor();
  const int posicion = cursorForPosition(punto).position();
  return cursor.hasSelection() && posicion >= cursor.selectionStart() && posicion <= cursor.selectionEnd();
}

// A left press on the selection: without automatic dragging it places the caret there,
// as anywhere else; with it, it may pick the text up (our drag, not the box's own, so
// that the host hears of it).
void CajaTexto::mousePressEvent(QMouseEvent* e) {
  const QPoint punto = e->position().toPoint();
  if (e->button() == Qt::LeftButton && EnSeleccion(punto)) {
    if (OLEDragMode != 0) {
      arrastrePendiente_ = true;
      inicioArrastre_ = punto;
      return Reenvie(&QorMText::MouseDown, e, e->button());
    }
    QTextCursor caret = textCursor();
    caret.setPosition(cursorForPosition(punto).position());
    setTextCursor(caret);
  }
  QPlainTextEdit::mousePressEvent(e);
  Reenvie(&QorMText::MouseDown, e, e->button());
}

void CajaTexto::mouseMoveEvent(QMouseEvent* e) {
  if (!arrastrePendiente_) QPlainTextEdit::mouseMoveEvent(e);
  Reenvie(&QorMText::MouseMove, e, e->buttons());
  if (arrastrePendiente_ && (e->buttons() & Qt::LeftButton) &&
      (e->position().toPoint() - inicioArrastre_).manhattanLength() >= QApplication::startDragDistance()) {
    arrastrePendiente_ = false;
    ArrastreSeleccion();
  }
}

void CajaTexto::mouseReleaseEvent(QMouseEvent* e) {
  if (std::exchange(arrastrePendiente_, false)) setTextCursor(cursorForPosition(inicioArrastre_));
  QPlainTextEdit::mouseReleaseEvent(e);
  Reenvie(&QorMText::MouseUp, e, e->button());
  if (e->button() != Qt::LeftButton) return;
  if (std::exchange(dobleClic_, false)) return;
  if (viewport()->rect().contains(e->position().toPoint())) emit control_.q.Click();
}

void CajaTexto::mouseDoubleClickEvent(QMouseEvent* e) {
  QPlainTextEdit::mouseDoubleClickEvent(e);
  dobleClic_ = e->button() == Qt::LeftButton;
  emit control_.q.DblClick();
}

// Drops: mode 0 takes none, mode 2 inserts the text itself, mode 1 (manual) tells the
// host, whose handlers say by `Effect` what the drop does.
namespace {

template <typename Evento>
qint32 ArrastreSobre(QorMText& q, Evento* e, const QPoint& origen, qint16 estado) {
  qint32 efecto = qint32(e->possibleActions());
  qint16 boton = Botones(e->buttons()), shift = Mayusculas(e->modifiers());
  const QPointF p = e->position() + QPointF(origen);
  float x = float(p.x()), y = float(p.y());
  emit q.OLEDragOver(const_cast<QMimeData*>(e->mimeData()), efecto, boton, shift, x, y, estado);
  if (Accion(efecto) == Qt::IgnoreAction) {
    e->ignore();
  } else {
    e->setDropAction(Accion(efecto));
    e->accept();
  }
  return efecto;
}

}  // namespace

void CajaTexto::dragEnterEvent(QDragEnterEvent* e) {
  if (OLEDropMode == 2) return QPlainTextEdit::dragEnterEvent(e);
  if (OLEDropMode != 1) return e->ignore();
  efectoArrastre_ = ArrastreSobre(control_.q, e, viewport()->pos(), 0);
}

void CajaTexto::dragMoveEvent(QDragMoveEvent* e) {
  if (OLEDropMode == 2) return QPlainTextEdit::dragMoveEvent(e);
  if (OLEDropMode != 1) return e->ignore();
  efectoArrastre_ = ArrastreSobre(control_.q, e, viewport()->pos(), 2);
}

void CajaTexto::dragLeaveEvent(QDragLeaveEvent* e) {
  if (OLEDropMode == 2) return QPlainTextEdit::dragLeaveEvent(e);
  if (OLEDropMode != 1) return;
  qint32 efecto = efectoArrastre_;
  qint16 boton = 0, shift = 0, estado = 1;
  float x = 0, y = 0;
  emit control_.q.OLEDragOver(nullptr, efecto, boton, shift, x, y, estado);
}

void CajaTexto::dropEvent(QDropEvent* e) {
  if (OLEDropMode == 2) return QPlainTextEdit::dropEvent(e);
  if (OLEDropMode != 1) return e->ignore();
  qint32 efecto = efectoArrastre_;
  qint16 boton = Botones(e->buttons()), shift = Mayusculas(e->modifiers());
  const QPointF p = e->position() + QPointF(viewport()->pos());
  float x = float(p.x()), y = float(p.y());
  emit control_.q.OLEDragDrop(const_cast<QMimeData*>(e->mimeData()), efecto, boton, shift, x, y);
  if (Accion(efecto) == Qt::IgnoreAction) return e->ignore();
  e->setDropAction(Accion(efecto));
  e->accept();
}

bool CajaTexto::canInsertFromMimeData(const QMimeData* datos) const {
  return datos->hasText() && QPlainTextEdit::canInsertFromMimeData(datos);
}

// Pasted or dropped text is cut to what `MaxLength` leaves room for, its line breaks
// counted as the box holds them; when none of it fits, the selection stays.
void CajaTexto::insertFromMimeData(const QMimeData* datos) {
  if (!datos->hasText() || isReadOnly()) return;
  const QString texto = ConSaltosDeLinea(datos->text());
  const QString cabe = Quepa(*this, MaxLength, texto);
  if (cabe.isEmpty() && !texto.isEmpty()) return;
  insertPlainText(cabe);
}

// What the input method commits (a character the keyboard has no key for, an emoji say)
// is cut as a paste is.
void CajaTexto::inputMethodEvent(QInputMethodEvent* e) {
  const QString cabe = Quepa(*this, MaxLength, e->commitString());
  if (isReadOnly() || cabe.size() == e->commitString().size()) return QPlainTextEdit::inputMethodEvent(e);
  QInputMethodEvent recortado(e->preeditString(), e->attributes());
  recortado.setCommitString(cabe, e->replacementStart(), e->replacementLength());
  QPlainTextEdit::inputMethodEvent(&recortado);
  e->setAccepted(recortado.isAccepted());
}

// A copy, a cut and a drag carry the selection as Text gives it: Qt's own data would turn
// non-breaking spaces into blanks.
QMimeData* CajaTexto::createMimeDataFromSelection() const {
  auto* datos = new QMimeData;
  datos->setText(Seleccion());
  return datos;
}

namespace {

// The clipboard format number a host knows a MIME type by (text 1, bitmap 2, files 15,
// rich text -16639); 0 for a type without one.
qint16 FormatoDatos(const QString& tipo) {
  if (tipo == QLatin1String("text/plain")) return 1;
  if (tipo == QLatin1String("application/x-qt-image")) return 2;
  if (tipo == QLatin1String("text/uri-list")) return 15;
  if (tipo == QLatin1String("text/rtf")) return -16639;
  return 0;
}

// The data of a drag from the box. A format the host declared in OLEStartDrag without
// data (an empty value) is asked of it through OLESetData when a target wants it.
class DatosArrastre : public QMimeData {
 public:
  explicit DatosArrastre(QorMText& control) : control_(control) {}

 protected:
  QVariant retrieveData(const QString& tipo, QMetaType clase) const override {
    qint16 formato = FormatoDatos(tipo);
    if (formato != 0 && !pidiendo_ && formats().contains(tipo) &&
        QMimeData::retrieveData(tipo, clase).toByteArray().isEmpty()) {
      pidiendo_ = true;
      emit control_.OLESetData(const_cast<DatosArrastre*>(this), formato);
      pidiendo_ = false;
    }
    return QMimeData::retrieveData(tipo, clase);
  }

 private:
  QorMText& control_;
  mutable bool pidiendo_ = false;  // the host's handler may read the data itself
};

}  // namespace

void CajaTexto::ArrastreSeleccion() {
  QorMText& q = control_.q;
  auto* datos = new DatosArrastre(q);
  datos->setText(Seleccion());
  // A locked box gives copies only: its text does not leave it.
  qint32 permitidos = isReadOnly() ? qint32(Qt::CopyAction) : qint32(Qt::CopyAction | Qt::MoveAction);
  emit q.OLEStartDrag(datos, permitidos);
  if (Accion(permitidos) == Qt::IgnoreAction) {
    delete datos;
    return;
  }
  // The viewport is the source the box's own drops know, so a move within the box is
  // done by the drop.
  QDrag arrastre(viewport());
  arrastre.setMimeData(datos);
  QObject::connect(&arrastre, &QDrag::actionChanged, this, [&q](Qt::DropAction accion) {
    qint32 efecto = accion;
    bool cursoresPredeterminados = true;
    emit q.OLEGiveFeedback(efecto, cursoresPredeterminados);
  });
  // A drop into the box itself has already moved the text, leaving nothing selected.
  qint32 efecto = arrastre.exec(Qt::DropActions(permitidos));
  if (efecto == Qt::MoveAction && !isReadOnly()) textCursor().removeSelectedText();
  emit q.OLECompleteDrag(efecto);
}

}  // namespace qormtext
