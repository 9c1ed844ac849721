/*
 * Before the Qt base class's destructor runs, disconnects every signal of each descendant object
 * (findChildren searches recursively) from the window as receiver or context.
 */
#include "VentanaDesmontable.h"

void SoltarControles(QWidget& ventana) {
  for (QObject* control : ventana.findChildren<QObject*>()) QObject::disconnect(control, nullptr, &ventana, nullptr);
}
