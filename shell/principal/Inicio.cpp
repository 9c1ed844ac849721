#include "Inicio.h"

#include "Archivos.h"
#include "ErrorQor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "Sesion.h"
#include "Usuario.h"

namespace {

QString CarpetaProgramaDelSistema() {
  const QString junto = QCoreApplication::applicationDirPath();
  const QString instalada = QDir(junto).filePath("../share/travenor");
  if (!QFileInfo(QDir(junto).filePath("Imagen")).isDir() &&
      QFileInfo(QDir(instalada).filePath("Imagen")).isDir())
    return QDir::cleanPath(instalada);
  return junto;
}

// Makes the folder with its parents; true when it is there.
bool AsegureCarpeta(const QString& ruta) { return QFileInfo(ruta).isDir() || QDir().mkpath(ruta); }

// The data folder under the first root where it stands or can be made: the root,
// then the documents folder, then home.
QString CarpetaDeDatos(const OrigenInicio& o) {
  QStringList probadas;
  for (const QString& base : {o.raiz, o.documentos, o.casa}) {
    if (base.isEmpty()) continue;
    const QString datos = QDir(base).filePath("Qor Software/Travenor 6.0");
    if (AsegureCarpeta(datos)) return datos;
    probadas << "\"" + datos + "\"";
  }
  throw ErrorQor(ErrRuta, ("No se pudo crear la carpeta de datos del programa en ninguno de estos "
                           "lugares: " + probadas.join(", ") +
                           ". Revise la variable TRAVENOR_RAIZ y los permisos de esas carpetas.")
                              .toStdString());
}

// A copy the user owns and may write, whatever the shipped file's permissions, put in
// the destination's place as every file of the program is; one that cannot be made
// is passed over.
void CopieArchivo(const QString& origen, const QString& destino) {
  try {
    CreeDesdePlantilla(QFile::encodeName(origen).toStdString(), QFile::encodeName(destino).toStdString());
  } catch (const ErrorQor&) {
  }
}

}  // namespace

OrigenInicio OrigenDelSistema() {
  OrigenInicio o;
  o.casa = QDir::homePath();
  // An empty root would leave the data folder relative to wherever the program was
  // started from.
  const QString raiz = qEnvironmentVariable("TRAVENOR_RAIZ");
  o.raiz = raiz.isEmpty() ? o.casa : QDir(raiz).absolutePath();
  o.documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  o.carpetaPrograma = CarpetaProgramaDelSistema();
  o.nombreUsuario = NombreUsuarioDelSistema();
  o.regional = QLocale::system();
  return o;
}

void DatosUsuario(Sesion& s, const OrigenInicio& o) {
  s.VersionPrograma = "6.0";
  // The locale's own separators: taking them by position from a formatted number
  // would pick a digit where the locale writes no thousands separator.
  s.SeparadorDecimal = o.regional.decimalPoint().at(0);
  s.SeparadorMiles = o.regional.groupSeparator().isEmpty() ? QChar(' ')
                                                           : o.regional.groupSeparator().at(0);
  s.CarpetaPrograma = QDir::cleanPath(o.carpetaPrograma);

  // Number labels of the drawings use the same separator as the dialogs.
  s.Vista.SeparadorDecimal = QString(s.SeparadorDecimal).toStdString();
  s.CarpetaDatos = CarpetaDeDatos(o);
  const QDir datos(s.CarpetaDatos);
  for (const char* sub : SubcarpetasDatos) AsegureCarpeta(datos.filePath(sub));

  VerificaTapizQor(s);

  const QDir imagen(QDir(s.CarpetaPrograma).filePath("Imagen"));
  for (const ArchivoInstalacion& a : ArchivosInstalacion) {
    const QString destino = datos.filePath(QString(a.subcarpeta) + "/" + a.archivo);
    if (!QFileInfo(destino).isFile()) CopieArchivo(imagen.filePath(a.archivo), destino);
  }

  // Replaced, not deleted first: the old file's side files are taken back through it.
  CopieArchivo(imagen.filePath("Temporal.qor"), datos.filePath("Trabajo/Temporal.mdb"));

  s.CarpetaProyectos = datos.filePath("Proyectos");
  s.CarpetaPerfiles = datos.filePath("Perfiles");
  s.NombreUsuario = o.nombreUsuario;
}

void VerificaTapizQor(const Sesion& s) {
  const QString copia = QDir(s.CarpetaDatos).filePath("Tapices/TapizQor.jpg");
  if (!QFileInfo(copia).isFile()) return;
  const QFileInfo enviada(QDir(s.CarpetaPrograma).filePath("Imagen/TapizQor.jpg"));
  const qint64 original = enviada.isFile() ? enviada.size() : 0;
  const qint64 diferencia = QFileInfo(copia).size() - original;
  if (diferencia < -10 || diferencia > 10) QFile::remove(copia);
}

QString RutaCorta(const QString& ruta) {
  return !ruta.isEmpty() && QFileInfo::exists(ruta) ? ruta : QString();
}
