#pragma once
// One QGuiApplication for the tests that draw text (fonts need it), with the
// program's face substitutions.
#include <QGuiApplication>

#include "Fuentes.h"

inline void AsegureAplicacion() {
  static int argc = 1;
  static char nombre[] = "pruebas";
  static char* argv[] = {nombre, nullptr};
  static QGuiApplication* app = [] {
    auto* a = new QGuiApplication(argc, argv);
    PrepareFuentes();
    return a;
  }();
  (void)app;
}
