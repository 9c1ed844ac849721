#pragma once
// What the text control's tests share: their own QApplication (offscreen, a private
// runtime folder) and a shown control of a given size on a host window.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>
#include <ostream>

#include "QorMText.h"

inline QApplication& AplicacionQorMText() {
  static QTemporaryDir tiempoEjecucion;
  static int argc = 1;
  static char nombre[] = "pruebas_qormtext";
  static char* argv[] = {nombre, nullptr};
  static QApplication* app = [] {
    QFile::setPermissions(tiempoEjecucion.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", tiempoEjecucion.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

// A host window holding one control at (10, 10) with the given size, shown.
struct Anfitrion {
  std::unique_ptr<QWidget> ventana;
  QorMText* control;

  explicit Anfitrion(int ancho = 200, int alto = 100) {
    AplicacionQorMText();
    ventana = std::make_unique<QWidget>();
    ventana->resize(ancho + 40, alto + 40);
    control = new QorMText(ventana.get());
    control->setObjectName(QStringLiteral("QorMText1"));
    control->setGeometry(10, 10, ancho, alto);
    ventana->show();
    (void)QTest::qWaitForWindowExposed(ventana.get());
  }
};

inline void PrintTo(const QString& texto, std::ostream* salida) {
  *salida << '"' << texto.toStdString() << '"';
}
