// Travenor: the splash prepares the program's folders, then opens the main window.
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "Aplicacion.h"
#include "ComandosEditor.h"
#include "DialogosQt.h"
#include "DivuzMetalicas.h"
#include "ErrorQor.h"
#include "ExportarCAD.h"
#include "Fuentes.h"
#include "ImpreComando.h"
#include "Inicio.h"
#include "Sesion.h"
#include "Splash.h"

int main(int argc, char* argv[]) {
  AplicacionTravenor aplicacion(argc, argv);
  QApplication::setApplicationName("Travenor");
  QApplication::setOrganizationName("Qor Software");
  PrepareFuentes();
  // Qt's own dialogs and buttons (files, colours, standard buttons) in Spanish.
  QTranslator traduccion;
  if (traduccion.load(QLocale(QLocale::Spanish), "qtbase", "_",
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&traduccion);
  DialogosQt dialogos;
  aplicacion.FijarDialogos(&dialogos);
  Sesion sesion;
  sesion.Dialogos = &dialogos;
  // The windows written in libraries above the shell (beam editor, catalogs, reports,
  // CAD export) register their commands here, on sesion.Comandos, by identifier.
  RegistrarComandoReporte(sesion.Comandos);
  RegistrarComandosCAD(sesion.Comandos);
  RegistrarEditorViga(sesion.Comandos);
  RegistrarSelectorPerfiles(sesion.Comandos);
  try {
    Splash::Unica().Instancia(sesion, OrigenDelSistema()).show();
  } catch (const ErrorQor& error) {
    dialogos.Mensaje(QString::fromStdString(error.Descripcion()), BotonesMensaje::Aceptar,
                     IconoMensaje::Critico, "Travenor");
    return 1;
  }
  return aplicacion.exec();
}
