#pragma once
// The child pieces of the control: the inner box `Text1` and the scroll-bar pictures.
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <utility>

#include "QorMText.h"

namespace qormtext {

class QorMTextPrivado;
class FilasCaja;

// Button bits of the control's mouse events (left 1, right 2, middle 4) and shift bits
// (shift 1, control 2, alt 4).
qint16 Botones(Qt::MouseButtons botones);
qint16 Mayusculas(Qt::KeyboardModifiers teclas);

// `texto` with each line break a text box holds or takes ("\r\n", "\r", the line
// separator Shift+Enter types, a paragraph separator) as "\n", every other character as
// it is: the text as the box gives it back.
QString ConSaltosDeLinea(QString texto);
// A text box's characters as they are (non-breaking spaces kept, where Qt's plain text
// turns them into blanks), each of its line breaks as "\n".
QString TextoDe(const QPlainTextEdit& caja);

// A picture of the drawn scroll bar (`FondoScroll`, `Up`, `Down`, `Fondo`, `Barra`): it
// shows its kept image, which its painter draws into; a new size gives a new image
// cleared to the background colour. Its mouse events reach the control as signals, in
// the part's own pixels; a double-click arrives as DblClick alone, between the releases
// of its two clicks. It never takes the focus of its own accord; given it, it says so.
class ParteScroll : public QWidget {
  Q_OBJECT
 public:
  ParteScroll(const QString& nombre, QWidget* padre);
  QImage imagen;
  QColor fondo;  // background the image is cleared to
  QImage& Lienzo();  // the image, made anew and cleared when the part's size changed

 signals:
  void MouseDown(qint16 Button, qint16 Shift, float x, float Y);
  void MouseMove(qint16 Button, qint16 Shift, float x, float Y);
  void MouseUp(qint16 Button, qint16 Shift, float x, float Y);
  void DblClick();
  void GotFocus();

 protected:
  void focusInEvent(QFocusEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;
};

class CajaTexto;

// The inner box's own vertical scroll bar, beneath the drawn one. The box moves it with
// its signals blocked when it brings the caret into view, so it tells of every new value
// through a call of its own, whatever moved it. Its range ends with the last line at the
// top, for every way of scrolling.
class BarraCaja : public QScrollBar {
 public:
  explicit BarraCaja(const CajaTexto& caja) : QScrollBar(Qt::Vertical), caja_(caja) {}
  std::function<void()> alMoverse;  // runs at every new value
  // Carries the range on to the last line; the page stays the rows Qt says the box shows.
  void LleveAlFinal();

 protected:
  void sliderChange(SliderChange cambio) override;

 private:
  const CajaTexto& caja_;
};

// The inner box `Text1`: its key, mouse, focus and drag-and-drop events go to the
// control's handlers first; it also keeps the settings a text box of its kind has and
// a QPlainTextEdit lacks (maximum length, link settings, drag and drop modes, icon).
class CajaTexto : public QPlainTextEdit {
  Q_OBJECT
 public:
  CajaTexto(QorMTextPrivado& control, QWidget* padre);

  int16_t Alignment = 0;
  bool RightToLeft = false;
  int32_t MaxLength = 0;  // 0: no limit; limits what the user types, pastes or drops
  QString LinkItem, LinkTopic;
  int16_t LinkMode = 0;
  int16_t LinkTimeout = 50;
  int16_t OLEDragMode = 0;
  int16_t OLEDropMode = 0;
  QPixmap MouseIcon;

  bool FijeAlineacion(int16_t valor);  // false for a value other than 0, 1, 2
  void FijeDerechaIzquierda(bool valor);
  bool HideSelection() const { return true; }  // the box's own setting, never changed
  void PongaSeleccion(QPalette& paleta) const;  // the selection's colours without focus
  void AjusteArrastre();      // drops and drags as the two modes say
  // Drags the selected text away, telling the host: OLEStartDrag before (what it allows),
  // OLEGiveFeedback as the drop target changes its answer, OLESetData when a target
  // wants a format the host declared without data, OLECompleteDrag at the end. A move
  // takes the text out of the box (a drop into the box itself moves it there).
  void ArrastreSeleccion();
  QString Seleccion() const;  // the selected characters as Text gives them

  // The box's own scrolling, in lines as shown (wrapped lines count). While the box is
  // shown every paragraph's rows are counted at its width, so the bar, Qt's own scroll
  // range and every scroll step agree with what is drawn; a big text or a new width is
  // counted in idle time, and until then (or while the box is hidden) a paragraph not
  // yet counted counts one line.
  int PrimeraLineaVisible() const;
  int CuentaLineas() const;  // starts the count of what is not counted
  int LineasDelTexto() const;  // counted or estimated, those still to be estimated included
  bool FilasExactas() const;  // every paragraph counted at the box's width
  void CuenteFilas();  // counts what is left for as long as a step may wait, the rest in idle time
  void DesplaceLineas(int lineas);  // positive downward, stops at the ends
  // `aviso` runs whenever the first visible line changes, by any means.
  void AviseDesplazamiento(std::function<void()> aviso);

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void keyReleaseEvent(QKeyEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;
  void dragEnterEvent(QDragEnterEvent* evento) override;
  void dragMoveEvent(QDragMoveEvent* evento) override;
  void dragLeaveEvent(QDragLeaveEvent* evento) override;
  void dropEvent(QDropEvent* evento) override;
  bool canInsertFromMimeData(const QMimeData* datos) const override;
  void insertFromMimeData(const QMimeData* datos) override;
  void inputMethodEvent(QInputMethodEvent* evento) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  using SenalRaton = void (QorMText::*)(qint16&, qint16&, float&, float&);
  void Reenvie(SenalRaton senal, QMouseEvent* e, Qt::MouseButtons botones);

  bool EnSeleccion(const QPoint& punto) const;
  int LineaDelFinal() const;  // the first visible line that shows the end
  void PaginaAbajo(QKeyEvent* e);

  // The first character shown, kept through new widths: the row that holds it comes to
  // the top. While the view stays where a width put it (paragraph and row), a burst of
  // widths keeps the same character rather than the start of each row it fell in.
  struct Ancla {
    int posicion = -1;
    int parrafo = -1;
    int fila = -1;
  };
  void AnclePrimerCaracter();
  void VuelvaAlAncla();
  std::pair<QTextBlock, int> FilaArriba() const;  // the view's paragraph and row, laid out

  QorMTextPrivado& control_;
  FilasCaja* diseno_;
  BarraCaja* barra_;
  Ancla ancla_;
  bool dobleClic_ = false;  // the release that ends a double-click is no Click
  int32_t efectoArrastre_ = 0;  // what the host's last OLEDragOver left in Effect
  // A left press on the selection with automatic dragging: the drag starts once the
  // pointer has moved far enough; a release before that places the caret there.
  bool arrastrePendiente_ = false;
  QPoint inicioArrastre_;
};

}  // namespace qormtext
