#include <QApplication>
#include <QorMText.h>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QorMText control;
  control.setText(QStringLiteral("hola"));
  std::printf("QorMText %s: %s\n", VERSION_QORMTEXT, qPrintable(control.Text()));
  return control.Text() == QStringLiteral("hola") ? 0 : 1;
}
