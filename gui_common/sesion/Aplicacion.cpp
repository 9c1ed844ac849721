#include "Aplicacion.h"

#include <QtDebug>
#include <stdexcept>

#include "InformeFalla.h"

AplicacionTravenor::AplicacionTravenor(int& argc, char** argv) : QApplication(argc, argv) {}

bool AplicacionTravenor::notify(QObject* receptor, QEvent* evento) {
  auto informe = [this](const std::exception& e) {
    if (dialogos_) InformeFallaLista(*dialogos_, e);
    else qCritical("%s", e.what());
  };
  try {
    return QApplication::notify(receptor, evento);
  } catch (const std::exception& e) {
    informe(e);
  } catch (...) {
    informe(std::runtime_error("Error no identificado"));
  }
  return false;
}
