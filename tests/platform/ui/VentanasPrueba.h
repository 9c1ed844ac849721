#pragma once
// What the window tests share: the application object (GridPrueba.h), a private
// runtime folder, and a way to act on a modal window once it is up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "GridPrueba.h"

inline QApplication& AplicacionVentanas() {
  static QTemporaryDir tiempoEjecucion;
  static bool preparado = [] {
    QFile::setPermissions(tiempoEjecucion.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", tiempoEjecucion.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
  }();
  (void)preparado;
  return AplicacionPrueba();
}

namespace detalle_modal {

// A window by its object name, else its class name ("QMessageBox").
inline QString Nombre(QWidget* w) {
  return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

inline void Cierre(QWidget* w) {
  if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
  else w->close();
}

// Once a test has failed on a modal window, closes every modal window that comes up
// until that test ends, so that none waits for a hand that never comes.
inline void CierreHastaElFin(const ::testing::TestInfo* prueba) {
  QTimer::singleShot(10, [prueba] {
    if (::testing::UnitTest::GetInstance()->current_test_info() != prueba) return;
    if (QWidget* modal = QApplication::activeModalWidget()) Cierre(modal);
    CierreHastaElFin(prueba);
  });
}

}  // namespace detalle_modal

// Runs `accion` on the modal window `nombre` (object or class name) once it is up;
// called before the code that opens it modally. When another modal window comes up
// instead, or none within about two seconds, the test fails at once naming the one
// it waited for, and modal windows are closed until the test ends.
inline void AlAbrirseModal(const QString& nombre, std::function<void(QWidget*)> accion,
                           int intentos = 200) {
  const ::testing::TestInfo* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
  QTimer::singleShot(10, [nombre, accion, intentos, prueba] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && (modal->objectName() == nombre || nombre == modal->metaObject()->className()))
      return accion(modal);
    if (!modal && intentos > 0) return AlAbrirseModal(nombre, accion, intentos - 1);
    if (modal) {
      ADD_FAILURE() << "waited for the modal window " << nombre.toStdString() << ", "
                    << detalle_modal::Nombre(modal).toStdString() << " came up instead";
      detalle_modal::Cierre(modal);
    } else {
      ADD_FAILURE() << "the modal window " << nombre.toStdString() << " never came up";
    }
    detalle_modal::CierreHastaElFin(prueba);
  });
}

// Fails, naming it, when a modal window comes up within `intentos` looks 10 ms apart.
inline void NingunModal(int intentos) {
  const ::testing::TestInfo* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
  QTimer::singleShot(10, [intentos, prueba] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "no modal window expected, " << detalle_modal::Nombre(modal).toStdString()
                    << " came up";
      detalle_modal::Cierre(modal);
      detalle_modal::CierreHastaElFin(prueba);
    } else if (intentos > 0) {
      NingunModal(intentos - 1);
    }
  });
}

// The least width at which a window manager's title bar shows the window's title
// whole: the title in the bold face title bars use, beside the bar's icon and its
// three buttons (at least a line height each).
inline int AnchoBarraTitulo(const QWidget* w) {
  QFont negrita = w->font();
  negrita.setBold(true);
  const QFontMetrics medida(negrita);
  return medida.horizontalAdvance(w->windowTitle()) + 4 * medida.height();
}
