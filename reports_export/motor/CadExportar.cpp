#include "CadExportar.h"


#include <QDate>
#include <QDir>
#include <QSettings>
#include <filesystem>
#include <memory>

#include "Analisis.h"
#include "Archivos.h"
#include "DibujosResultado.h"
#include "FallaViga.h"
#include "ProyectoViga.h"


const std::vector<std::string_view> TablasCad = [] {
  std::vector<std::string_view> t{"Proyecto"};
  t.insert(t.end(), TablasVigaCad.begin(), TablasVigaCad.end());
  return t;
}();

namespace {

std::chrono::year_month_day Hoy() {
  const QDate d = QDate::currentDate();
  return std::chrono::year(d.year()) / d.month() / d.day();
}

std::string Insercion(const TablaCad& t) {
  std::string columnas, valores;
  for (size_t i = 0; i < t.columnas.size(); ++i) {
    columnas += (i ? ", " : "") + std::string(t.columnas[i]);
    valores += (i ? ", ?" : "?") + std::to_string(i + 1);
  }
  return "INSERT INTO " + std::string(t.nombre) + " (" + columnas + ") VALUES (" + valores + ")";
}

// Everything one beam writes, computed before the CAD project is touched.
struct FilasViga {
  std::string nombre;
  FilaCad datos;
  std::vector<FilaCad> tramos, ejes, estribos, refuerzo;
};

// The name as the project stores it; the beam must exist and be of concrete.
std::string NombreGuardado(BaseDatos& proyecto, const std::string& nombre) {
  Sentencia s(proyecto,
              "SELECT NombreViga, OpcionConcreto FROM GeneralViga WHERE NombreViga = ?1 COLLATE NOMBRE");
  s.Enlazar(1, nombre);
  if (!s.Paso())
    throw ErrorQor(ErrSinRegistroActual, "La viga \"" + nombre + "\" no existe en el proyecto.");
  if (s.Byte(1) != 0)
    throw ErrorQor(ErrDatosNoValidos, "La viga \"" + nombre + "\" no es de concreto armado.");
  return s.Texto(0);
}

// Reads and analyses the beam on records of its own, so that neither the beam on
// screen nor the screen's design divisions change what is written: the steel
// summary takes the design tab's default of 2 stations a metre.
FilasViga CalculeViga(BaseDatos& proyecto, const std::string& nombre, ApoyoCad apoyo) {
  ModeloViga viga;
  viga.NombreVigaActual = NombreGuardado(proyecto, nombre);
  LeerViga(proyecto, viga);
  DatosProyecto datos;
  ResultadosAnalisis resultados;
  AnalizarVigaContinua([&](DatosProyecto& d) { LeerDatosProyecto(proyecto, d); }, viga, datos,
                       resultados);
  EstadoVista vista;
  vista.DivisionesDiseno = 2;
  ResumenAcero resumen;
  ContextoDibujo ctx{viga, datos, resultados, vista, resumen, {}};
  CalculeAceroTramos(ctx);
  return {viga.NombreVigaActual, FilaVigaDatos(viga, datos), FilasVigaTramos(viga),
          FilasVigaEjes(viga, apoyo), FilasVigaEstribos(viga, datos),
          FilasVigaRefTeorico(viga, resumen)};
}

// The statements of one export, prepared once and reused for every beam.
class EscritorCad {
 public:
  explicit EscritorCad(BaseDatos& bd) : bd_(bd) {
    for (std::string_view t : TablasVigaCad)
      borrar_.push_back(std::make_unique<Sentencia>(
          bd, "DELETE FROM " + std::string(t) + " WHERE Nombre = ?1 COLLATE NOMBRE"));
    for (const TablaCad* t :
         {&TablaVigaDatos, &TablaVigaTramos, &TablaVigaEjes, &TablaVigaEstribos, &TablaVigaRefTeorico})
      insertar_.push_back(std::make_unique<Sentencia>(bd, Insercion(*t)));
  }

  // A new CAD project: its general row, and no beam in any table.
  void Inicie(const FilaCad& proyecto) {
    Transaccion tx(bd_);
    bd_.Ejecutar("DELETE FROM Proyecto");
    Sentencia fila(bd_, Insercion(TablaProyecto));
    Escriba(fila, proyecto);
    for (std::string_view t : TablasVigaCad) bd_.Ejecutar("DELETE FROM " + std::string(t));
    tx.Confirmar();
  }

  // Replaces the beam's rows, all or nothing.
  void Reemplace(const FilasViga& f) {
    Transaccion tx(bd_);
    for (auto& s : borrar_) {
      s->Reiniciar();
      s->Enlazar(1, f.nombre);
      s->Ejecutar();
    }
    Escriba(*insertar_[0], f.datos);
    for (const FilaCad& fila : f.tramos) Escriba(*insertar_[1], fila);
    for (const FilaCad& fila : f.ejes) Escriba(*insertar_[2], fila);
    for (const FilaCad& fila : f.estribos) Escriba(*insertar_[3], fila);
    for (const FilaCad& fila : f.refuerzo) Escriba(*insertar_[4], fila);
    tx.Confirmar();
  }

 private:
  static void Escriba(Sentencia& s, const FilaCad& fila) {
    s.Reiniciar();
    for (size_t i = 0; i < fila.size(); ++i) s.Enlazar(int(i) + 1, fila[i]);
    s.Ejecutar();
  }

  BaseDatos& bd_;
  std::vector<std::unique_ptr<Sentencia>> borrar_, insertar_;
};

// A new CAD project starts as a copy of the template in a file beside the target,
// which takes the target's place only once it is complete.
std::unique_ptr<ReemplazoArchivo> CopiaDePlantilla(const std::string& destino,
                                                   const std::string& plantilla) {
  const std::optional<std::string> bytes = LeaArchivoRegular(plantilla, 64 << 20);
  if (!bytes)
    throw ErrorQor(ErrArchivoNoEncontrado,
                   "No se pudo leer la plantilla de proyectos de Marbelo \"" + plantilla + "\".");
  auto nuevo = std::make_unique<ReemplazoArchivo>(destino);
  nuevo->Escriba(*bytes);
  return nuevo;
}

}  // namespace

ResultadoCad ExportarVigasCAD(BaseDatos& proyecto, const std::vector<FilaExportar>& filas,
                              const PedidoCad& pedido) {
  ResultadoCad resultado;
  try {
    CompruebeDestinoCad(proyecto, pedido);
    // Appending to a file that is not there makes it as a new CAD project, general row included.
    const bool nuevo = pedido.modo == ModoCad::Nuevo || !std::filesystem::exists(pedido.destino);
    std::unique_ptr<ReemplazoArchivo> trabajo;
    if (nuevo) trabajo = CopiaDePlantilla(pedido.destino, pedido.plantilla);
    BaseDatos cad = nuevo ? BaseDatos(trabajo->Temporal(), TablasCad, pedido.destino)
                           : AbrirIntacta(pedido.destino, TablasCad);
    // A file nobody else sees until it is complete need not reach the disk at each
    // beam: it is flushed once, before it takes the target's name.
    if (nuevo) cad.Ejecutar("PRAGMA synchronous = OFF");
    EscritorCad escritor(cad);
    if (nuevo) {
      DatosProyecto datos;
      LeerDatosProyecto(proyecto, datos);
      escritor.Inicie(FilaProyecto(datos, pedido.hoy ? pedido.hoy() : Hoy()));
    }
    const double paso = filas.empty() ? 0 : 100.0 / filas.size();
    double valor = paso;
    for (const FilaExportar& fila : filas) {
      if (pedido.progreso) pedido.progreso(valor);
      valor += paso;
      if (!fila.marcada) continue;
      try {
        escritor.Reemplace(CalculeViga(proyecto, fila.nombre, pedido.apoyo));
      } catch (const std::exception& error) {
        throw FallaDeViga(fila.nombre, error);
      }
      ++resultado.exportadas;
    }
    cad.Cerrar();
    if (nuevo) trabajo->Confirme();
  } catch (const ErrorQor& error) {
    resultado.falla = error;
  } catch (const std::exception& error) {
    resultado.falla = ErrorQor(ErrBaseDatos, error.what());
  }
  return resultado;
}

void CompruebeDestinoCad(const BaseDatos& proyecto, const PedidoCad& pedido) {
  std::vector<std::string> entradas = pedido.entradas;
  entradas.insert(entradas.end(), {proyecto.Ruta(), pedido.plantilla});
  CompruebeDestino(pedido.destino, entradas);
}

Registros AbrirRegistrosExportar(BaseDatos& proyecto) {
  return Registros(proyecto, "GeneralViga", "OpcionConcreto = 0", {}, "NombreViga COLLATE NOMBRE");
}

std::string NombreCadPredeterminado(const std::string& nombreProyecto) {
  const size_t punto = nombreProyecto.rfind('.');
  const bool conExtension = punto != std::string::npos && punto > 0;
  return (conExtension ? nombreProyecto.substr(0, punto) : nombreProyecto) + ".cad";
}

std::string CarpetaProyectosCad() {
  const QString elegida = QSettings("Qor Software", "Travenor").value("CarpetaMarbelo").toString();
  if (!elegida.isEmpty()) return elegida.toStdString();
  const QString raiz = qEnvironmentVariable("TRAVENOR_RAIZ");
  const QDir base(raiz.isEmpty() ? QDir::homePath() : QDir(raiz).absolutePath());
  return base.filePath("Qor Software/Marbelo8/Proyectos").toStdString();
}
