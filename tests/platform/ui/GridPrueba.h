#pragma once
// What the grid's tests share: the application object and readable texts in failures.
#include <QApplication>
#include <QString>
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
