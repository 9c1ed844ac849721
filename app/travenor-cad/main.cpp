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
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "CadExportar.h"
#include "ProyectoViga.h"

namespace {

struct Opciones {
  std::string proyecto, salida;
  std::optional<ModoCad> modo;
  ApoyoCad apoyo = ApoyoCad::SobreDivuz;
  std::vector<std::string> vigas;
};

[[noreturn]] void Falla(const std::string& mensaje) {
  std::string linea = mensaje;
  for (char& c : linea)
    if (c == '\n' || c == '\r') c = ' ';
  while (!linea.empty() && linea.back() == ' ') linea.pop_back();
  std::fprintf(stderr, "%s\n", linea.c_str());
  std::exit(1);
}

Opciones LeaOpciones(int argc, char** argv) {
  Opciones o;
  std::vector<std::string> posicionales;
  bool opciones = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (opciones && a == "--") {
      opciones = false;
    } else if (opciones && (a == "--nuevo" || a == "--anexar")) {
      const ModoCad modo = a == "--nuevo" ? ModoCad::Nuevo : ModoCad::Anexar;
      if (o.modo && *o.modo != modo) Falla("Indique --nuevo o --anexar, no ambos.");
      o.modo = modo;
    } else if (opciones && a == "--columnas") {
      o.apoyo = ApoyoCad::SobreColumnas;
    } else if (opciones && a.rfind("--", 0) == 0) {
      Falla("Opción desconocida: " + a);
    } else {
      posicionales.push_back(a);
    }
  }
  if (posicionales.size() < 2 || !o.modo)
    Falla("Uso: travenor-cad PROYECTO.vig SALIDA.Cad (--nuevo|--anexar) [--columnas] [VIGA...]");
  o.proyecto = posicionales[0];
  o.salida = posicionales[1];
  o.vigas.assign(posicionales.begin() + 2, posicionales.end());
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
  QCoreApplication app(argc, argv);
  const Opciones o = LeaOpciones(argc, argv);
  int exportadas = 0;
  try {
    BaseDatos bd = AbrirProyecto(o.proyecto);
    PedidoCad pedido;
    pedido.destino = o.salida;
    pedido.plantilla = Plantilla();
    pedido.modo = *o.modo;
    pedido.apoyo = o.apoyo;
    const ResultadoCad r = ExportarVigasCAD(bd, Filas(bd, o.vigas), pedido);
    if (r.falla) throw *r.falla;
    exportadas = r.exportadas;
  } catch (const ErrorQor& e) {
    Falla(e.Descripcion());
  } catch (const std::exception& e) {
    Falla(e.what());
  }
  std::printf("Se exportaron %d viga(s) a %s\n", exportadas, o.salida.c_str());
  return 0;
}
