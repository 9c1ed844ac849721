#pragma once
// Deleting a window while it is up with the focus inside: the focus leaves each kind
// of control then, and what the control reports must reach no window that is going.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>

namespace detalle_desmontaje {

inline bool TomaElFoco(const QWidget* control) {
  return (control->focusPolicy() & Qt::TabFocus) && control->isVisible() && control->isEnabled();
}

// Watches a window as it is deleted: when its Qt class's teardown hides it, no
// control under it may still be connected to it (the window's own part is gone).
class Testigo : public QObject {
 public:
  explicit Testigo(QWidget* ventana) : ventana_(ventana) { ventana->installEventFilter(this); }
  QStringList conectados;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto != ventana_ || evento->type() != QEvent::Hide) return false;
    for (QObject* control : ventana_->findChildren<QObject*>())
      if (QObject::disconnect(control, nullptr, ventana_, nullptr))
        conectados << control->objectName() + " (" + control->metaObject()->className() + ")";
    return false;
  }

 private:
  QWidget* ventana_;
};

inline QWidget* Mostrada(QWidget* ventana) {
  ventana->show();
  ventana->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(ventana)) << ventana->objectName().toStdString();
  return ventana;
}

}  // namespace detalle_desmontaje

// Opens the window `abrir` builds, once for each kind of control in it that takes
// the focus; shown and active, the first control of that kind takes the focus and a
// key ("7": a grid starts editing its cell with it), and the window is deleted there
// and then: by the time its Qt class's teardown hides it, none of its controls is
// connected to it any more. Returns the kinds of control, by class name.
inline QStringList DestruyaConElFocoEnCadaControl(const std::function<QWidget*()>& abrir) {
  using namespace detalle_desmontaje;
  QStringList clases;
  QWidget* primera = Mostrada(abrir());
  for (const QWidget* control : primera->findChildren<QWidget*>())
    if (TomaElFoco(control) && !clases.contains(control->metaObject()->className()))
      clases << control->metaObject()->className();
  delete primera;
  for (const QString& clase : clases) {
    SCOPED_TRACE(clase.toStdString());
    QWidget* ventana = Mostrada(abrir());
    for (QWidget* control : ventana->findChildren<QWidget*>()) {
      if (clase != control->metaObject()->className() || !TomaElFoco(control)) continue;
      control->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : control, Qt::Key_7);
      break;
    }
    Testigo testigo(ventana);
    delete ventana;
    QApplication::processEvents();
    EXPECT_EQ(testigo.conectados, QStringList()) << "still connected to the window as it went";
  }
  return clases;
}
