#pragma once
// What the window tests share: the application object (GridPrueba.h), a private
// runtime folder, and a way to act on a modal window once it is up.
#include <QApplication>
#include <QDir>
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

// Runs `accion` on the first modal window that comes up within a few seconds;
// called before the code that opens it modally.
inline void AlAbrirseModal(std::function<void(QWidget*)> accion, int intentos = 200) {
  QTimer::singleShot(10, [accion, intentos] {
    if (QWidget* modal = QApplication::activeModalWidget()) accion(modal);
    else if (intentos > 0) AlAbrirseModal(accion, intentos - 1);
  });
}
