// travenor-reporte PROYECTO.vig SALIDA.{pdf,htm,xlsx,rtf} [--viga NOMBRE] [--diagramas]
//                  [--desplazamientos]
//
// Fills a fresh report work database (a copy of Temporal.qor in a temporary folder)
// with the project data and the pictures of every beam, or of the one named, and
// writes the report in the format the output's suffix names. Any failure: exit
// status 1 and one line in Spanish on standard error; an existing output file is
// left as it was. Every failure is an exception that reaches main, so the
// temporary folder goes on every way out; a signal that stops the tool removes it too.
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "EstadoVista.h"
#include "Archivos.h"
#include "ErrorQor.h"
#include "Fuentes.h"
#include "Herramienta.h"
#include "ImpreDatos.h"
#include "LienzoImagen.h"
#include "ReporteArchivos.h"
#include "ReporteDocumento.h"
#include "ReportePlantilla.h"
#include "ReporteXlsx.h"
#include "ResultadosAnalisis.h"
#include "ResumenAcero.h"
#include "Usuario.h"

namespace {

constexpr const char* Uso =
    "Uso: travenor-reporte PROYECTO.vig SALIDA.{pdf,htm,xlsx,rtf} [--viga NOMBRE] [--diagramas] "
    "[--desplazamientos] (\"--\" antes de un nombre que empiece por \"--\")";

// Paths are kept in the file system's own bytes, as the command line gave them: a
// name that is not UTF-8 still names its file.
struct Opciones {
  std::string proyecto, salida;
  std::string viga;
  bool diagramas = false, desplazamientos = false;
};

[[noreturn]] void Falla(const std::string& mensaje) { throw ErrorQor(ErrDatosNoValidos, mensaje); }

Opciones LeaOpciones(int argc, char** argv) {
  const LineaOrdenes l =
      LeaLineaOrdenes(argc, argv, {"--viga"}, {"--diagramas", "--desplazamientos"}, Uso);
  if (l.posicionales.size() != 2) Falla(Uso);
  Opciones o;
  o.proyecto = l.posicionales[0];
  o.salida = l.posicionales[1];
  if (const auto v = l.valores.find("--viga"); v != l.valores.end()) o.viga = v->second;
  o.diagramas = l.marcas.count("--diagramas") > 0;
  o.desplazamientos = l.marcas.count("--desplazamientos") > 0;
  return o;
}

FormatoReporte Formato(const std::string& salida) {
  const QString s = QFileInfo(QFile::decodeName(salida.c_str())).suffix().toLower();
  if (s == "pdf") return FormatoReporte::Pdf;
  if (s == "htm" || s == "html") return FormatoReporte::Html;
  if (s == "xlsx") return FormatoReporte::Excel;
  if (s == "rtf") return FormatoReporte::Rtf;
  Falla("El archivo de salida debe terminar en .pdf, .htm, .xlsx o .rtf: " + salida);
}

// Beside the executable in the build tree, <prefix>/share/travenor when installed.
QString CarpetaPrograma() {
  const QDir junto(QCoreApplication::applicationDirPath());
  if (QFileInfo(junto.filePath("Reportes")).isDir()) return junto.path();
  return QDir::cleanPath(junto.filePath("../share/travenor"));
}

// The work database: a copy of the template Temporal.qor, checked first so that a
// damaged template is named by its own path, never by its copy's.
QString CopieTrabajo(const QString& programa, const CarpetaPropia& trabajo) {
  const std::string plantilla = QFile::encodeName(QDir(programa).filePath("Imagen/Temporal.qor")).toStdString();
  AbrirIntacta(plantilla, TablasTemporal);
  const QString temporal = trabajo.Archivo("Temporal.mdb");
  CreeDesdePlantilla(plantilla, QFile::encodeName(temporal).toStdString());
  return temporal;
}

void Reporte(const Opciones& o) {
  const FormatoReporte formato = Formato(o.salida);
  CompruebeDestino(o.salida, {o.proyecto});
  const QString programa = CarpetaPrograma();
  const CarpetaPropia trabajo("travenor-reporte-XXXXXX");
  if (!trabajo.Valida())
    Falla("No se pudo crear una carpeta temporal en " + QFile::encodeName(trabajo.Lugar()).toStdString() + ": " +
          trabajo.Motivo() + ".");
  const QString temporal = CopieTrabajo(programa, trabajo);

  ProyectoAbierto proyecto;
  proyecto.BDProyecto = AbrirProyecto(o.proyecto);
  AbrirRegistrosProyecto(proyecto);
  if (proyecto.RsDivuz.Cantidad() == 0) Falla("El proyecto no tiene vigas.");
  ModeloViga viga;
  DatosProyecto datos;
  LeerDatosProyecto(proyecto.BDProyecto, datos);
  ResultadosAnalisis resultados;
  EstadoVista vista;
  ResumenAcero resumen;
  OpcionesImpresion opciones;
  opciones.AnexarDiagramas = o.diagramas ? 1 : 0;
  opciones.AnexarDesplazamientos = o.desplazamientos ? 1 : 0;
  if (!o.viga.empty()) {
    if (!proyecto.RsDivuz.BuscarPrimero("NombreViga", o.viga))
      Falla("La viga \"" + o.viga + "\" no existe en el proyecto.");
    opciones.VigaImprimir = static_cast<int16_t>(proyecto.RsDivuz.Posicion() + 1);
  }
  DatosImpresion d{proyecto, viga, datos, resultados, vista, resumen,
                   NombreUsuarioDelSistema(), "6.0", temporal};
  LienzoImagen superficie(LadoSuperficieReposo, LadoSuperficieReposo);
  LlenarDatosReporte(d, opciones, superficie);
  const DocumentoReporte doc = DocumentoDeReporte(RutaPlantillaReporte(programa), temporal);
  ExportarDocumento(doc, formato, o.salida, {o.proyecto});
}

}  // namespace

int main(int argc, char** argv) {
  ArgumentosQt qt(argv);
  Opciones o;
  if (const int estado = EjecuteHerramienta([&] { o = LeaOpciones(argc, argv); })) return estado;
  QGuiApplication app(qt.argc, qt.argv);
  PrepareFuentes();
  CalleLibroAlCerrar(true);
  return EjecuteHerramienta([&] { Reporte(o); });
}
