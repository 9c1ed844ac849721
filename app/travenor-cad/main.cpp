// travenor-cad PROYECTO.vig SALIDA.Cad (--nuevo|--anexar) [--columnas] [VIGA...]
//
// Exports the named concrete beams (every concrete beam when none is named) of a
// project file, with their analysis and design results, into a CAD project:
// --nuevo makes it anew from the template (replacing the file only when all went
// well), --anexar adds the beams to it, replacing their earlier rows. The beams
// rest on beams unless --columnas is given. "--" ends the options. On success one
// line says how many beams were exported; on failure, exit status 1 and one line
// in Spanish on standard error. Every failure is raised, never ended on the
// spot, so the project file is closed on the way out.
#include <cstdio>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "CadExportar.h"
#include "Herramienta.h"
#include "ProyectoViga.h"

namespace {

constexpr const char* Uso =
    "Uso: travenor-cad PROYECTO.vig SALIDA.Cad (--nuevo|--anexar) [--columnas] [VIGA...] "
    "(\"--\" antes de un nombre que empiece por \"--\")";

struct Opciones {
  std::string proyecto, salida;
  ModoCad modo = ModoCad::Nuevo;
  ApoyoCad apoyo = ApoyoCad::SobreDivuz;
  std::vector<std::string> vigas;
};

Opciones LeaOpciones(int argc, char** argv) {
  const LineaOrdenes l = LeaLineaOrdenes(argc, argv, {}, {"--nuevo", "--anexar", "--columnas"}, Uso);
  const bool nuevo = l.marcas.count("--nuevo") > 0, anexar = l.marcas.count("--anexar") > 0;
  if (nuevo && anexar) throw ErrorQor(ErrDatosNoValidos, "Indique --nuevo o --anexar, no ambos.");
  if (l.posicionales.size() < 2 || !(nuevo || anexar)) throw ErrorQor(ErrDatosNoValidos, Uso);
  Opciones o;
  o.proyecto = l.posicionales[0];
  o.salida = l.posicionales[1];
  o.modo = nuevo ? ModoCad::Nuevo : ModoCad::Anexar;
  if (l.marcas.count("--columnas")) o.apoyo = ApoyoCad::SobreColumnas;
  o.vigas.assign(l.posicionales.begin() + 2, l.posicionales.end());
  return o;
}
// The empty CAD project of the program folder: beside the executable, or in
// <prefix>/share/travenor when installed.
std::string Plantilla() {
  const QDir junto(QCoreApplication::applicationDirPath());
  for (const QString& carpeta : {junto.filePath("Imagen"), junto.filePath("../share/travenor/Imagen")}) {
    const QString ruta = QDir(carpeta).filePath("ImagenCAD8.qor");
    if (QFileInfo(ruta).isFile()) return QDir::cleanPath(ruta).toStdString();
  }
  throw ErrorQor(ErrArchivoNoEncontrado,
                 "No se encontró la plantilla ImagenCAD8.qor en la carpeta del programa.");
}

std::vector<FilaExportar> Filas(BaseDatos& bd, const std::vector<std::string>& nombres) {
  std::vector<FilaExportar> filas;
  for (const std::string& n : nombres) filas.push_back({n, true});
  if (!filas.empty()) return filas;
  Registros rs = AbrirRegistrosExportar(bd);
  for (int k = 0; k < rs.Cantidad(); ++k) {
    rs.FijarPosicion(k);
    filas.push_back({rs.Texto("NombreViga"), true});
  }
  if (filas.empty()) throw ErrorQor(ErrDatosNoValidos, "El proyecto no tiene vigas de concreto armado.");
  return filas;
}

}  // namespace

int main(int argc, char** argv) {
  ArgumentosQt qt(argv);
  QCoreApplication app(qt.argc, qt.argv);
  return EjecuteHerramienta([&] {
    const Opciones o = LeaOpciones(argc, argv);
    BaseDatos bd = AbrirProyecto(o.proyecto);
    PedidoCad pedido;
    pedido.destino = o.salida;
    pedido.plantilla = Plantilla();
    pedido.modo = o.modo;
    pedido.apoyo = o.apoyo;
    const ResultadoCad r = ExportarVigasCAD(bd, Filas(bd, o.vigas), pedido);
    if (r.falla) throw *r.falla;
    std::printf("Se exportaron %d viga(s) a %s\n", r.exportadas, o.salida.c_str());
  });
}
