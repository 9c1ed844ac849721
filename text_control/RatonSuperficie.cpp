// Hover: the pointer coming onto the control's surface and leaving the control, with the
// hover frame of the Windows look.
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

#include "QorMTextPrivado.h"

namespace qormtext {

BajoCursor QorMTextPrivado::LeaCursor() const {
  if (SondaCursor) return SondaCursor();
  const QPoint posicion = QCursor::pos();
  return {posicion, QApplication::widgetAt(posicion)};
}

void QorMTextPrivado::DibujeBordeOver() {
  if (PintorQorMText* pintor = PintorActual()) pintor->DibujeBordeOver(Entorno(), superficie);
  q.update();
}

// Entry happens only on the surface itself, with no button held; the moving in raises
// MouseEnter and no MouseMove.
void QorMTextPrivado::UserControl_MouseMove(qint16 Button, qint16 Shift, float X, float Y) {
  if (Button != 0) return;
  if (!(X >= 0 && X < q.width() && Y >= 0 && Y < q.height())) return;
  if (MouseDentro) {
    emit q.MouseMove(Button, Shift, X, Y);
    return;
  }
  Timer3->start();
  MouseDentro = true;
  if (Appearance == 0 && WinBorderEffect) DibujeBordeOver();
  emit q.MouseEnter();
}

// The pointer is still inside over the surface, or anywhere within its rectangle with
// the right and bottom bounds counted in (over the box or the bar, which lie inside).
void QorMTextPrivado::Timer3_Timer() {
  const BajoCursor cursor = LeaCursor();
  if (cursor.ventana == &q) return;
  const QPoint O = q.mapToGlobal(QPoint(0, 0));
  const QPoint& C = cursor.posicion;
  if (O.x() <= C.x() && C.x() <= O.x() + q.width() && O.y() <= C.y() && C.y() <= O.y() + q.height()) return;
  MouseDentro = false;
  Timer3->stop();
  if (Appearance == 0 && WinBorderEffect) {
    PinteBorde();
    q.update();
  }
  emit q.MouseExit();  // last: a host may let the control go from here
}

}  // namespace qormtext

void QorMText::mouseMoveEvent(QMouseEvent* evento) {
  const QPointF p = evento->position();
  d->UserControl_MouseMove(qormtext::Botones(evento->buttons()), qormtext::Mayusculas(evento->modifiers()),
                           float(p.x()), float(p.y()));
}
