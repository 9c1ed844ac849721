// Figures of the text control: prints what each operation takes.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "QorMText.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  QorMText control;
  control.resize(300, 400);
  control.show();
  QElapsedTimer reloj;
  reloj.start();
  control.setText(QStringLiteral("línea\n").repeated(100000));
  std::printf("Text de 100.000 líneas: %.2f ms\n", reloj.nsecsElapsed() / 1e6);
  return 0;
}
