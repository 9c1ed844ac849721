#include "ProyectoElegido.h"

#include <QDir>
#include <QFileInfo>

#include "ErrorQor.h"

PeticionArchivo PeticionProyecto(const QString& titulo, const QString& carpetaProyectos) {
  PeticionArchivo peticion{titulo, carpetaProyectos, QString(), "Travenor (*.vig)"};
  peticion.cualquierNombre = true;
  return peticion;
}

QString TituloArchivo(const QString& ruta) {
  const QString titulo = QFileInfo(ruta).fileName();
  return titulo == "." || titulo == ".." ? QString() : titulo;
}

namespace {

// A folder by its canonical path; by its path made absolute and clean when that
// cannot be had (a folder above it the user may not read), so that the opening
// itself tells why the project cannot be read.
QString Carpeta(const QString& ruta) {
  const QFileInfo carpeta(ruta);
  const QString canonica = carpeta.canonicalFilePath();
  return canonica.isEmpty() ? QDir::cleanPath(carpeta.absoluteFilePath()) : canonica;
}

}  // namespace

QString TituloProyectoElegido(const QString& ruta, const QString& carpetaProyectos) {
  // The folder as chosen, not the file's own target: a link in the projects folder
  // opens through that folder, a link elsewhere is elsewhere.
  if (Carpeta(QFileInfo(ruta).absolutePath()) != Carpeta(carpetaProyectos))
    throw ErrorQor(ErrRuta, ("El archivo \"" + ruta + "\" no está en la carpeta de proyectos \"" +
                             carpetaProyectos + "\": cópielo a esa carpeta para abrirlo desde allí.")
                                .toStdString());
  return TituloArchivo(ruta);
}
