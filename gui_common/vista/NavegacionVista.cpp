/*
 * Turns the box's key, mouse and wheel events, caught by an event filter, into changes of the
 * shared EstadoVista, and redraws through the owner's dibujar after each change. Pan mode, the two
 * drag anchors, the pointer in use and its picture (icono_) are the state kept between events.
 * Press, move and release must arrive in that order for a drag to count from its own anchor. The
 * left button goes to the owner's arrastreIzquierdo only outside pan mode.
 */
#include "NavegacionVista.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

#include "Congelar.h"
#include "CuadroDibujo.h"
#include "EstadoVista.h"
#include "PunterosVista.h"
#include "Redondeo.h"

// Rounding to one decimal keeps repeated steps on values such as 1.0, 1.1, 1.2 instead of
// drifting. Example: 9.97 gives 10.07, rounded 10.1, capped at ZoomMaximo to 10; 0.12 out gives
// 0.02, rounded 0.0, raised to 0.1.
double PasoZoom(double factor, bool acercar) {
  return acercar ? std::min(RoundQor(factor + 0.1, 1), ZoomMaximo)
                 : std::max(RoundQor(factor - 0.1, 1), ZoomMinimo);
}

void VistaInicial(EstadoVista& v) {
  v.FactorZoom = 1;
  v.PanVistaX = v.PanVistaY = 0;
  v.DivisionesTramo = 10;
  v.DivisionesDiseno = 2;
  v.FactorTexto = 1;
}

// Parented to the box, so it is deleted with it; mouse tracking lets MouseMove see moves with no
// button held, which is how pan mode gets its pointer back.
NavegacionVista::NavegacionVista(CuadroDibujo& cuadro, EstadoVista& vista, Acciones acciones)
    : QObject(&cuadro), cuadro_(cuadro), vista_(vista), acciones_(std::move(acciones)) {
  cuadro_.setMouseTracking(true);
  cuadro_.installEventFilter(this);
}

void NavegacionVista::Dibuje() { acciones_.dibujar(); }

void NavegacionVista::ZoomIn() {
  vista_.FactorZoom = PasoZoom(vista_.FactorZoom, true);
  Dibuje();
  cuadro_.setFocus(Qt::OtherFocusReason);
}

void NavegacionVista::ZoomOut() {
  vista_.FactorZoom = PasoZoom(vista_.FactorZoom, false);
  Dibuje();
  cuadro_.setFocus(Qt::OtherFocusReason);
}

void NavegacionVista::ZoomRueda(bool acercar) {
  CongelarDibujo congelado(&cuadro_);
  vista_.FactorZoom = PasoZoom(vista_.FactorZoom, acercar);
  Dibuje();
}

void NavegacionVista::ZoomExtents() {
  {
    CongelarDibujo congelado(&cuadro_);
    modoPan_ = false;
    // modoPanCambiado is optional; it is called with false even when pan mode was already off.
    if (acciones_.modoPanCambiado) acciones_.modoPanCambiado(false);
    FijePuntero(PunteroPredeterminado);
    VistaInicial(vista_);
    Dibuje();
  }
  cuadro_.setFocus(Qt::OtherFocusReason);
}

void NavegacionVista::FijarModoPan(bool activo) {
  // Entering or leaving pan mode always starts from the waiting pan picture, not the drag one.
  icono_ = Qt::OpenHandCursor;
  modoPan_ = activo;
  FijePuntero(activo ? PunteroPropio : PunteroPredeterminado);
  if (acciones_.modoPanCambiado) acciones_.modoPanCambiado(activo);
}

void NavegacionVista::FijePuntero(int puntero) {
  puntero_ = puntero;
  // PunteroPropio shows the program's own picture chosen by icono_; PunteroPredeterminado drops
  // the box's own cursor.
  if (puntero == PunteroPredeterminado) cuadro_.unsetCursor();
  else cuadro_.setCursor(puntero == PunteroFlecha ? QCursor(Qt::ArrowCursor) : CursorVista(icono_));
}

// An arrow key moves the beam 0.4 m at the current scale.
void NavegacionVista::Tecla(int tecla, bool tecladoNumerico) {
  // Example: with EscalaVista 50, each arrow press shifts the pan by 20.
  const double paso = 0.4 * vista_.EscalaVista;
  switch (tecla) {
    case Qt::Key_Plus:
      // Only the numeric keypad's + and - zoom; the main keyboard's return with nothing changed.
      if (tecladoNumerico) ZoomIn();
      return;
    case Qt::Key_Minus:
      if (tecladoNumerico) ZoomOut();
      return;
    // ZoomExtents redraws itself, so this returns rather than reaching the Dibuje below.
    case Qt::Key_Escape: return ZoomExtents();
    case Qt::Key_Left: vista_.PanVistaX += paso; break;
    case Qt::Key_Right: vista_.PanVistaX -= paso; break;
    case Qt::Key_Up: vista_.PanVistaY += paso; break;
    case Qt::Key_Down: vista_.PanVistaY -= paso; break;
    // Any other key changes nothing and skips the redraw.
    default: return;
  }
  Dibuje();
}

void NavegacionVista::MouseDown(Qt::MouseButton boton, const QPoint& punto) {
  if (boton == Qt::LeftButton) {
    icono_ = Qt::ClosedHandCursor;
    puntoArrastre_ = punto;
    // Press, move and release are passed on only outside pan mode (Izquierdo).
    Izquierdo(QEvent::MouseButtonPress, punto);
  } else if (boton == Qt::MiddleButton) {
    puntoArrastreCentro_ = punto;
    icono_ = Qt::ClosedHandCursor;
    // The middle drag shows the drag picture at once, pan mode or not.
    FijePuntero(PunteroPropio);
  } else if (boton == Qt::RightButton) {
    // A right click leaves the pointer as it is.
    if (acciones_.menu) acciones_.menu(cuadro_.mapToGlobal(punto));
    return;
  }
  // The drag picture set above only appears when the program's own pointer is already showing.
  if (puntero_ == PunteroPropio) FijePuntero(PunteroPropio);  // shows the new picture
}

void NavegacionVista::Izquierdo(QEvent::Type tipo, const QPoint& punto) {
  // Nothing reaches the owner in pan mode or when it gave no handler.
  if (!modoPan_ && acciones_.arrastreIzquierdo) acciones_.arrastreIzquierdo(tipo, punto);
}

void NavegacionVista::Desplace(QPoint& desde, const QPoint& hasta) {
  // Example: a drag from (100,50) to (130,50) adds 30 to PanVistaX and moves the anchor to
  // (130,50), so the next move counts from there; an unchanged point redraws nothing.
  if (hasta == desde) return;
  vista_.PanVistaX += hasta.x() - desde.x();
  vista_.PanVistaY += hasta.y() - desde.y();
  desde = hasta;
  Dibuje();
}

void NavegacionVista::MouseMove(Qt::MouseButtons botones, const QPoint& punto) {
  // One button alone drags; two together move nothing.
  if (botones == Qt::MiddleButton) return Desplace(puntoArrastreCentro_, punto);
  if (botones == Qt::LeftButton) {
    if (modoPan_) Desplace(puntoArrastre_, punto);
    else Izquierdo(QEvent::MouseMove, punto);
    return;
  }
  // After a middle release set the default pointer, the first buttonless move in pan mode brings
  // the pan picture back.
  if (botones == Qt::NoButton && modoPan_ && puntero_ != PunteroPropio) FijePuntero(PunteroPropio);
}

void NavegacionVista::MouseUp(Qt::MouseButton boton, const QPoint& punto) {
  if (boton == Qt::LeftButton) {
    icono_ = Qt::OpenHandCursor;
    // Releasing the left button goes back to the waiting pan picture.
    if (puntero_ == PunteroPropio) FijePuntero(PunteroPropio);
    Izquierdo(QEvent::MouseButtonRelease, punto);
  } else if (boton == Qt::MiddleButton) {
    puntoArrastreCentro_ = punto;
    // The pointer goes back to the default even in pan mode; the buttonless-move rule restores it.
    FijePuntero(PunteroPredeterminado);
  }
}

bool NavegacionVista::eventFilter(QObject* objeto, QEvent* evento) {
  // Only the box's own events are handled; anything else passes through untouched.
  if (objeto != &cuadro_) return false;
  switch (evento->type()) {
    case QEvent::KeyPress: {
      auto* tecla = static_cast<QKeyEvent*>(evento);
      Tecla(tecla->key(), tecla->modifiers() & Qt::KeypadModifier);
      // Esc and the arrows are consumed; every other key, the keypad's + and - included, still
      // reaches the box.
      return tecla->key() == Qt::Key_Escape || tecla->key() == Qt::Key_Left ||
             tecla->key() == Qt::Key_Right || tecla->key() == Qt::Key_Up ||
             tecla->key() == Qt::Key_Down;
    }
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(evento);
      // A click gives the box the focus, which the wheel needs before it zooms.
      cuadro_.setFocus(Qt::MouseFocusReason);
      MouseDown(m->button(), m->position().toPoint());
      return true;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(evento);
      MouseMove(m->buttons(), m->position().toPoint());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(evento);
      MouseUp(m->button(), m->position().toPoint());
      return true;
    }
    case QEvent::Wheel: {
      // One zoom step per notch (120 units), only while the box has the focus.
      auto* rueda = static_cast<QWheelEvent*>(evento);
      // Without the focus the wheel is swallowed and nothing accumulates.
      if (!cuadro_.hasFocus()) return true;
      // Example: two events of 60 leave 60 pending and then make one step in; one event of -240
      // makes two steps out.
      ruedaPendiente_ += rueda->angleDelta().y();
      for (; ruedaPendiente_ >= 120; ruedaPendiente_ -= 120) ZoomRueda(true);
      for (; ruedaPendiente_ <= -120; ruedaPendiente_ += 120) ZoomRueda(false);
      return true;
    }
    // A partial notch left over does not carry into the next time the box has the focus; returning
    // false still lets the box see the event.
    case QEvent::FocusOut: ruedaPendiente_ = 0; return false;
    default: return false;
  }
}
