#pragma once
// What the grid's tests share: the application object and readable texts in failures.
#include <QApplication>
#include <QString>
#include <QWidget>
#include <ostream>

inline QApplication& AplicacionPrueba() {
  static int argc = 1;
  static char nombre[] = "pruebas";
  static char* argv[] = {nombre, nullptr};
  static QApplication* app =
      qobject_cast<QApplication*>(QApplication::instance()) ?: new QApplication(argc, argv);
  return *app;
}

inline void PrintTo(const QString& texto, std::ostream* salida) {
  *salida << '"' << texto.toStdString() << '"';
}

// Where the keys typed into the window of `w` go: its focus widget, or the window
// itself while it has none (a window shown a moment ago may not be active yet, and
// then the application names no focus widget).
inline QWidget* Teclado(QWidget* w) {
  QWidget* ventana = w->window();
  return ventana->focusWidget() ? ventana->focusWidget() : ventana;
}
