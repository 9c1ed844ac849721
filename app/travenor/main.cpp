// Travenor: the splash prepares the program's folders, then opens the main window.
#include <QApplication>

#include "ComandosEditor.h"
#include "DialogosQt.h"
#include "Fuentes.h"
#include "Inicio.h"
#include "Sesion.h"
#include "Splash.h"

int main(int argc, char* argv[]) {
  QApplication aplicacion(argc, argv);
  QApplication::setApplicationName("Travenor");
  QApplication::setOrganizationName("Qor Software");
  PrepareFuentes();
  DialogosQt dialogos;
  Sesion sesion;
  sesion.Dialogos = &dialogos;
  // The windows of the libraries above the shell, which the shell opens by command.
  RegistrarEditorViga(sesion.Comandos);
  Splash::Unica().Instancia(sesion, OrigenDelSistema()).show();
  return aplicacion.exec();
}
