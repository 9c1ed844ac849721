// travenor-dibujo PROYECTO.vig NOMBRE_VIGA salida.png [--ancho W --alto H] [--zoom Z]
//                 [--vista diagramas|diseno|reacciones] [--reporte] [--]
//
// Reads the project data and the beam, analyses it and paints its beam view into
// a PNG with the painter the windows use; --vista adds the result drawing of that
// tab, --reporte draws it as a report picture (no grid, the bar-layout band). Any
// failure: exit status 1 and one line in Spanish on standard error; nothing is
// written.
#include <string>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include "Archivos.h"
#include "DibujeViga.h"
#include "ErrorQor.h"
#include "Fuentes.h"
#include "Herramienta.h"
#include "LienzoImagen.h"

namespace {

constexpr const char* Uso =
    "Uso: travenor-dibujo PROYECTO.vig NOMBRE_VIGA salida.png [--ancho W --alto H] [--zoom Z] "
    "[--vista diagramas|diseno|reacciones] [--reporte] (\"--\" antes de un nombre que empiece "
    "por \"--\")";

struct Opciones {
  std::string proyecto, viga, salida;
  int ancho = 1600, alto = 900;
  double zoom = 1;
  std::string vista;     // "diagramas", "diseno", "reacciones" or empty: the beam only
  bool reporte = false;
};

[[noreturn]] void Rechace(const std::string& mensaje) { throw ErrorQor(ErrDatosNoValidos, mensaje); }

int Entero(const std::string& texto, const char* opcion) {
  bool ok = false;
  const int v = QString::fromStdString(texto).toInt(&ok);
  // Beyond this a picture no longer fits in memory comfortably.
  if (!ok || v < 1 || v > 20000)
    Rechace(std::string("El valor de ") + opcion + " debe ser un número entero de 1 a 20000: " + texto);
  return v;
}

// Symbol sizes are 16-bit whole pixels that grow with the zoom: the tallest, the
// span-load band of 40 pixels at zoom 1, passes 32767 just above 819. Up to here
// every beam draws.
constexpr double ZoomMaximo = 800;

double Zoom(const std::string& texto) {
  bool ok = false;
  const double v = QString::fromStdString(texto).toDouble(&ok);
  if (!ok || !(v > 0) || v > ZoomMaximo)
    Rechace("El valor de --zoom debe ser un número mayor que 0 y hasta " +
            std::to_string(static_cast<int>(ZoomMaximo)) + ": " + texto);
  return v;
}

std::string Vista(const std::string& texto) {
  if (texto != "diagramas" && texto != "diseno" && texto != "reacciones")
    Rechace("El valor de --vista debe ser diagramas, diseno o reacciones: " + texto);
  return texto;
}

Opciones LeaOpciones(int argc, char** argv) {
  const LineaOrdenes l =
      LeaLineaOrdenes(argc, argv, {"--ancho", "--alto", "--zoom", "--vista"}, {"--reporte"}, Uso);
  if (l.posicionales.size() != 3) Rechace(Uso);
  Opciones o;
  o.proyecto = l.posicionales[0];
  o.viga = l.posicionales[1];
  o.salida = l.posicionales[2];
  for (const auto& [opcion, valor] : l.valores) {
    if (opcion == "--ancho") o.ancho = Entero(valor, "--ancho");
    if (opcion == "--alto") o.alto = Entero(valor, "--alto");
    if (opcion == "--zoom") o.zoom = Zoom(valor);
    if (opcion == "--vista") o.vista = Vista(valor);
  }
  o.reporte = l.marcas.count("--reporte") > 0;
  return o;
}

QImage Dibuje(const Opciones& o) {
  VigaAnalizada a = AnaliceVigaDelProyecto(o.proyecto, o.viga);
  EstadoVista vista;
  vista.VerDiagramas = o.vista == "diagramas";
  vista.VerDiseno = o.vista == "diseno";
  vista.VerReacciones = o.vista == "reacciones";
  vista.DibujoPantalla = !o.reporte;
  ResumenAcero resumen;
  std::string error;
  // The window's box title ("Error Número: ...") is no word for a tool's line.
  ContextoDibujo ctx{a.viga, a.datos, a.resultados, vista, resumen,
                     [&](const std::string& mensaje, const std::string&) { error = mensaje; }};
  LienzoImagen lienzo(o.ancho, o.alto);
  // Symbols keep the size of the zoom-1 view, as in the windows.
  if (o.zoom != 1) DibujeViga(lienzo, ctx);
  vista.FactorZoom = o.zoom;
  DibujeViga(lienzo, ctx);
  while (!error.empty() && error.back() == ' ') error.pop_back();
  if (!error.empty()) Rechace("No se pudo dibujar la viga: " + error);
  return lienzo.Imagen();
}

void Guarde(const QImage& imagen, const std::string& ruta) {
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !imagen.save(&buffer, "PNG"))
    throw ErrorQor(ErrRuta, "No se pudo escribir el archivo " + ruta + ".");
  ReemplaceArchivo(ruta, std::string_view(png.constData(), static_cast<size_t>(png.size())));
}

}  // namespace

int main(int argc, char** argv) {
  ArgumentosQt qt(argv);
  return EjecuteHerramienta([&] {
    const Opciones o = LeaOpciones(argc, argv);
    CompruebeDestino(o.salida, {o.proyecto});
    QGuiApplication app(qt.argc, qt.argv);
    PrepareFuentes();
    Guarde(Dibuje(o), o.salida);
  });
}
