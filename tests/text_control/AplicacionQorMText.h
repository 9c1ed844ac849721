#pragma once
// What the text control's tests share: their own QApplication (offscreen, a private
// runtime folder) and a shown control of a given size on a host window.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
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

// A host window holding one control at (10, 10) with the given size, and a line edit
// below it to take the focus away, shown and active.
struct Anfitrion {
  std::unique_ptr<QWidget> ventana;
  QorMText* control;
  QLineEdit* otro;

  explicit Anfitrion(int ancho = 200, int alto = 100) {
    AplicacionQorMText();
    ventana = std::make_unique<QWidget>();
    ventana->resize(ancho + 40, alto + 60);
    control = new QorMText(ventana.get());
    control->setObjectName(QStringLiteral("QorMText1"));
    control->setGeometry(10, 10, ancho, alto);
    otro = new QLineEdit(ventana.get());
    otro->setGeometry(10, alto + 15, ancho, 20);
    ventana->show();
    QApplication::setActiveWindow(ventana.get());
    (void)QTest::qWaitForWindowActive(ventana.get());
  }

  void EnfoqueOtro() { otro->setFocus(Qt::TabFocusReason); }
  void EnfoqueControl() { control->setFocus(Qt::TabFocusReason); }
};

// Types `texto` into `w` key by key, any letter (ñ, Ñ) with its own key and text, a line
// feed with Enter and a line separator with Shift+Enter.
inline void Teclee(QWidget* w, const QString& texto) {
  for (QChar c : texto) {
    if (c == u'\n' || c == QChar::LineSeparator)
      QTest::keyClick(w, Qt::Key_Return, c == u'\n' ? Qt::NoModifier : Qt::ShiftModifier);
    else
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
  }
}

inline void PrintTo(const QString& texto, std::ostream* salida) {
  *salida << '"' << texto.toStdString() << '"';
}
