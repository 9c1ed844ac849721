#include "ProyectoElegido.h"

#include <QFileInfo>

#include "ErrorQor.h"

QString TituloArchivo(const QString& ruta) {
  const QString titulo = QFileInfo(ruta).fileName();
  return titulo == "." || titulo == ".." ? QString() : titulo;
}

QString TituloProyectoElegido(const QString& ruta, const QString& carpetaProyectos) {
  // The folder as chosen, not the file's own target: a link in the projects folder
  // opens through that folder, a link elsewhere is elsewhere.
  const QString carpeta = QFileInfo(QFileInfo(ruta).absolutePath()).canonicalFilePath();
  if (carpeta.isEmpty() || carpeta != QFileInfo(carpetaProyectos).canonicalFilePath())
    throw ErrorQor(ErrRuta, ("El archivo \"" + ruta + "\" no está en la carpeta de proyectos \"" +
                             carpetaProyectos + "\": cópielo a esa carpeta para abrirlo desde allí.")
                                .toStdString());
  return TituloArchivo(ruta);
}
