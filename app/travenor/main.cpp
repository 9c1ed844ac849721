// Travenor: the splash prepares the program's folders, then opens the main window.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "DialogosQt.h"
#include "ErrorQor.h"
#include "Fuentes.h"
#include "Inicio.h"
#include "Sesion.h"
#include "Splash.h"

int main(int argc, char* argv[]) {
  QApplication aplicacion(argc, argv);
  QApplication::setApplicationName("Travenor");
  QApplication::setOrganizationName("Qor Software");
  PrepareFuentes();
  // Qt's own dialogs and buttons (files, colours, standard buttons) in Spanish.
  QTranslator traduccion;
  if (traduccion.load(QLocale(QLocale::Spanish), "qtbase", "_",
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&traduccion);
  DialogosQt dialogos;
  Sesion sesion;
  sesion.Dialogos = &dialogos;
  try {
    Splash::Unica().Instancia(sesion, OrigenDelSistema()).show();
  } catch (const ErrorQor& error) {
    dialogos.Mensaje(QString::fromStdString(error.Descripcion()), BotonesMensaje::Aceptar,
                     IconoMensaje::Critico, "Travenor");
    return 1;
  }
  return aplicacion.exec();
}
