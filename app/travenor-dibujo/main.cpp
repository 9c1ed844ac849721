// travenor-dibujo PROYECTO.vig NOMBRE_VIGA salida.png [--ancho W --alto H] [--zoom Z]
//                 [--vista diagramas|diseno|reacciones] [--reporte]
//
// Reads the project data and the beam, analyses it and paints its beam view into
// a PNG with the painter the windows use; --vista adds the result drawing of that
// tab, --reporte draws it as a report picture (no grid, the bar-layout band). Any
// failure: exit status 1 and one line in Spanish on standard error; nothing is
// written.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include "Analisis.h"
#include "DibujeViga.h"
#include "ErrorQor.h"
#include "Fuentes.h"
#include "LienzoImagen.h"
#include "ProyectoViga.h"

namespace {

struct Opciones {
  std::string proyecto, viga, salida;
  int ancho = 1600, alto = 900;
  double zoom = 1;
  std::string vista;     // "diagramas", "diseno", "reacciones" or empty: the beam only
  bool reporte = false;
};

[[noreturn]] void Falla(const std::string& mensaje) {
  std::string linea = mensaje;
  for (char& c : linea)
    if (c == '\n' || c == '\r') c = ' ';
  std::fprintf(stderr, "%s\n", linea.c_str());
  std::exit(1);
}

int Entero(const std::string& texto, const char* opcion) {
  bool ok = false;
  const int v = QString::fromStdString(texto).toInt(&ok);
  // Beyond this a picture no longer fits in memory comfortably.
  if (!ok || v < 1 || v > 20000)
    Falla(std::string("El valor de ") + opcion + " debe ser un número entero de 1 a 20000: " + texto);
  return v;
}

double Zoom(const std::string& texto) {
  bool ok = false;
  const double v = QString::fromStdString(texto).toDouble(&ok);
  if (!ok || !(v > 0) || v > 1000) Falla("El valor de --zoom debe ser un número mayor que 0 y hasta 1000: " + texto);
  return v;
}

std::string Vista(const std::string& texto) {
  if (texto != "diagramas" && texto != "diseno" && texto != "reacciones")
    Falla("El valor de --vista debe ser diagramas, diseno o reacciones: " + texto);
  return texto;
}

Opciones LeaOpciones(int argc, char** argv) {
  Opciones o;
  std::vector<std::string> posicionales;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool conValor = a == "--ancho" || a == "--alto" || a == "--zoom" || a == "--vista";
    if (conValor && i + 1 >= argc) Falla("Falta el valor de " + a + ".");
    if (a == "--ancho")
      o.ancho = Entero(argv[++i], "--ancho");
    else if (a == "--alto")
      o.alto = Entero(argv[++i], "--alto");
    else if (a == "--zoom")
      o.zoom = Zoom(argv[++i]);
    else if (a == "--vista")
      o.vista = Vista(argv[++i]);
    else if (a == "--reporte")
      o.reporte = true;
    else if (a.rfind("--", 0) == 0)
      Falla("Opción desconocida: " + a);
    else
      posicionales.push_back(a);
  }
  if (posicionales.size() != 3)
    Falla("Uso: travenor-dibujo PROYECTO.vig NOMBRE_VIGA salida.png [--ancho W --alto H] [--zoom Z] "
          "[--vista diagramas|diseno|reacciones] [--reporte]");
  o.proyecto = posicionales[0];
  o.viga = posicionales[1];
  o.salida = posicionales[2];
  return o;
}

QImage Dibuje(const Opciones& o) {
  BaseDatos bd = AbrirProyecto(o.proyecto);
  if (!ExisteViga(bd, o.viga)) Falla("La viga \"" + o.viga + "\" no existe en el proyecto " + o.proyecto + ".");
  ModeloViga viga;
  viga.NombreVigaActual = o.viga;
  LeerViga(bd, viga);
  DatosProyecto datos;
  ResultadosAnalisis resultados;
  AnalizarVigaContinua([&](DatosProyecto& d) { LeerDatosProyecto(bd, d); }, viga, datos, resultados);

  EstadoVista vista;
  vista.VerDiagramas = o.vista == "diagramas";
  vista.VerDiseno = o.vista == "diseno";
  vista.VerReacciones = o.vista == "reacciones";
  vista.DibujoPantalla = !o.reporte;
  ResumenAcero resumen;
  std::string error;
  ContextoDibujo ctx{viga, datos, resultados, vista, resumen,
                     [&](const std::string& mensaje, const std::string& titulo) {
                       error = titulo + ": " + mensaje;
                     }};
  LienzoImagen lienzo(o.ancho, o.alto);
  // Symbols keep the size of the zoom-1 view, as in the windows.
  if (o.zoom != 1) DibujeViga(lienzo, ctx);
  vista.FactorZoom = o.zoom;
  DibujeViga(lienzo, ctx);
  while (!error.empty() && error.back() == ' ') error.pop_back();
  if (!error.empty()) Falla("No se pudo dibujar la viga: " + error);
  return lienzo.Imagen();
}

void Guarde(const QImage& imagen, const std::string& ruta) {
  // Written beside the target and renamed over it only when complete.
  QSaveFile archivo(QString::fromStdString(ruta));
  if (!archivo.open(QIODevice::WriteOnly) || !imagen.save(&archivo, "PNG") || !archivo.commit())
    Falla("No se pudo escribir el archivo " + ruta + ".");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const Opciones o = LeaOpciones(argc, argv);
  QGuiApplication app(argc, argv);
  PrepareFuentes();
  try {
    Guarde(Dibuje(o), o.salida);
  } catch (const ErrorQor& e) {
    Falla(e.Descripcion());
  } catch (const std::exception& e) {
    Falla(e.what());
  }
  return 0;
}
