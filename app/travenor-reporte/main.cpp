// travenor-reporte PROYECTO.vig SALIDA.{pdf,htm,xlsx,rtf} [--viga NOMBRE] [--diagramas]
//                  [--desplazamientos]
//
// Fills a fresh report work database (a copy of Temporal.qor in a temporary folder)
// with the project data and the pictures of every beam, or of the one named, and
// writes the report in the format the output's suffix names. Any failure: exit
// status 1 and one line in Spanish on standard error; an existing output file is
// left as it was. Every failure is an exception that reaches main, so the
// temporary folder goes on every way out.
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "EstadoVista.h"
#include "ErrorQor.h"
#include "Fuentes.h"
#include "Herramienta.h"
#include "ImpreDatos.h"
#include "LienzoImagen.h"
#include "ReporteArchivos.h"
#include "ReporteDocumento.h"
#include "ReportePlantilla.h"
#include "ResultadosAnalisis.h"
#include "ResumenAcero.h"
#include "Usuario.h"

namespace {

struct Opciones {
  QString proyecto, salida;
  std::string viga;
  bool diagramas = false, desplazamientos = false;
};

[[noreturn]] void Falla(const std::string& mensaje) { throw ErrorQor(ErrDatosNoValidos, mensaje); }

Opciones LeaOpciones(int argc, char** argv) {
  Opciones o;
  std::vector<QString> posicionales;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--viga") {
      if (i + 1 >= argc) Falla("Falta el valor de --viga.");
      o.viga = argv[++i];
    } else if (a == "--diagramas") {
      o.diagramas = true;
    } else if (a == "--desplazamientos") {
      o.desplazamientos = true;
    } else if (a.rfind("--", 0) == 0) {
      Falla("Opción desconocida: " + a);
    } else {
      posicionales.push_back(QString::fromLocal8Bit(a));
    }
  }
  if (posicionales.size() != 2)
    Falla("Uso: travenor-reporte PROYECTO.vig SALIDA.{pdf,htm,xlsx,rtf} [--viga NOMBRE] [--diagramas] "
          "[--desplazamientos]");
  o.proyecto = posicionales[0];
  o.salida = posicionales[1];
  return o;
}

FormatoReporte Formato(const QString& salida) {
  const QString s = QFileInfo(salida).suffix().toLower();
  if (s == "pdf") return FormatoReporte::Pdf;
  if (s == "htm" || s == "html") return FormatoReporte::Html;
  if (s == "xlsx") return FormatoReporte::Excel;
  if (s == "rtf") return FormatoReporte::Rtf;
  Falla("El archivo de salida debe terminar en .pdf, .htm, .xlsx o .rtf: " + salida.toStdString());
}

// Beside the executable in the build tree, <prefix>/share/travenor when installed.
QString CarpetaPrograma() {
  const QDir junto(QCoreApplication::applicationDirPath());
  if (QFileInfo(junto.filePath("Reportes")).isDir()) return junto.path();
  return QDir::cleanPath(junto.filePath("../share/travenor"));
}

void Reporte(const Opciones& o) {
  const FormatoReporte formato = Formato(o.salida);
  const QString programa = CarpetaPrograma();
  QTemporaryDir trabajo;
  if (!trabajo.isValid()) Falla("No se pudo crear una carpeta temporal.");
  const QString temporal = trabajo.filePath("Temporal.mdb");
  if (!QFile::copy(QDir(programa).filePath("Imagen/Temporal.qor"), temporal))
    Falla("No se encuentra la plantilla Temporal.qor en " + programa.toStdString() + "/Imagen.");
  QFile::setPermissions(temporal, QFile::ReadOwner | QFile::WriteOwner);

  ProyectoAbierto proyecto;
  proyecto.BDProyecto = AbrirProyecto(o.proyecto.toStdString());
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
  ExportarDocumento(doc, formato, o.salida);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Opciones o;
  if (const int estado = EjecuteHerramienta([&] { o = LeaOpciones(argc, argv); })) return estado;
  QGuiApplication app(argc, argv);
  PrepareFuentes();
  return EjecuteHerramienta([&] { Reporte(o); });
}
