/*
 * Sets the program-wide pointer by first emptying Qt's override-cursor stack, so at most one wait
 * cursor is ever stacked.
 */
#include "Puntero.h"

#include <QApplication>
#include <QCursor>

void PunteroPantalla(Puntero puntero) {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (puntero == Puntero::Espera) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

Puntero PunteroActual() {
  const QCursor* c = QApplication::overrideCursor();
  return c && c->shape() == Qt::WaitCursor ? Puntero::Espera : Puntero::Normal;
}
