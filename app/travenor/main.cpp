// Travenor: the splash prepares the program's folders, then opens the main window.
#include "Aplicacion.h"
#include "ComandosEditor.h"
#include "DialogosQt.h"
#include "ExportarCAD.h"
#include "Fuentes.h"
#include "Inicio.h"
#include "Sesion.h"
#include "Splash.h"

int main(int argc, char* argv[]) {
  AplicacionTravenor aplicacion(argc, argv);
  QApplication::setApplicationName("Travenor");
  QApplication::setOrganizationName("Qor Software");
  PrepareFuentes();
  DialogosQt dialogos;
  aplicacion.FijarDialogos(&dialogos);
  Sesion sesion;
  sesion.Dialogos = &dialogos;
  // The windows written in libraries above the shell (beam editor, catalogs, reports,
  // CAD export) register their commands here, on sesion.Comandos, by identifier.
  RegistrarEditorViga(sesion.Comandos);
  RegistrarComandosCAD(sesion.Comandos);
  Splash::Unica().Instancia(sesion, OrigenDelSistema()).show();
  return aplicacion.exec();
}
