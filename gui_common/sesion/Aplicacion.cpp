#include "Aplicacion.h"

#include <QtDebug>
#include <stdexcept>

#include "InformeFalla.h"
#include "Senales.h"

AplicacionTravenor::AplicacionTravenor(int& argc, char** argv) : QApplication(argc, argv) {
  // A write beyond the file-size limit is a failure told in the error box, never the
  // end of the program with its edits and a half-written file.
  FalleLaEscrituraSobreElLimite();
}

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
