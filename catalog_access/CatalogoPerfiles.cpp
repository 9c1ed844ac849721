/*
 * Opens section catalogs held in SQLite files, lists their sections for the picker, and remembers
 * which file was listed and in what state. LeaListaPerfiles opens the file into the shared
 * CatalogoPerfiles, reads one section per row through LeaFilaCatalogo and NumeroCatalogo, and
 * closes it again on the way out. FijeListaPerfiles then stores the result together with the
 * file's modification time, size and change counter. ListadoCambiado later compares those against
 * a fresh reading. Both LeaListaPerfiles and FijeListaPerfiles check the arrangement number
 * through Arreglo before touching the record.
 */
#include "CatalogoPerfiles.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <string_view>

#include "ErrorQor.h"

namespace {

// A file's state as a listing remembers it; a missing file has none.
struct EstadoArchivo {
  std::filesystem::file_time_type modificacion{};
  std::uintmax_t tamano = 0;
  uint32_t cambios = 0;
  bool existe = false;
};

// SQLite counts every committed change in bytes 24 to 27 of the file's header: it
// tells two writes apart within the file system's clock tick.
uint32_t ContadorCambios(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly) || !archivo.seek(24)) return 0;
  const QByteArray b = archivo.read(4);
  if (b.size() != 4) return 0;
  // The bytes are read big-endian, so bytes 00 00 01 02 give 258. A file that cannot be opened, or
  // is shorter than 28 bytes, yields 0.
  return uint32_t(uint8_t(b[0])) << 24 | uint32_t(uint8_t(b[1])) << 16 |
         uint32_t(uint8_t(b[2])) << 8 | uint32_t(uint8_t(b[3]));
}

EstadoArchivo Estado(const QString& ruta) {
  std::error_code error;
  const std::filesystem::path camino(ruta.toStdString());
  EstadoArchivo estado;
  estado.modificacion = std::filesystem::last_write_time(camino, error);
  // A file whose time cannot be read counts as missing, with every field at its default.
  if (error) return {};
  estado.tamano = std::filesystem::file_size(camino, error);
  estado.cambios = ContadorCambios(ruta);
  // existe follows only the outcome of file_size; the change counter is read either way.
  estado.existe = !error;
  return estado;
}

// Closes the catalog when the listing ends, however it ends.
struct CierreCatalogo {
  CatalogoPerfiles& catalogo;
  ~CierreCatalogo() {
    // The recordset is dropped before the database closes, since it refers into that database.
    catalogo.RsCatalogo = Registros();
    catalogo.BDCatalogo.Cerrar();
  }
};

}  // namespace

void AbrirBaseCatalogo(CatalogoPerfiles& catalogo, const QString& ruta) {
  static constexpr std::string_view tablas[] = {TablaGeneralPerfil, TablaDatosPerfil};
  // The new database is built first, so a failure throws before the held catalog and recordset are
  // touched.
  BaseDatos abierta(ruta.toStdString(), tablas);
  catalogo.RsCatalogo = Registros();  // it pointed into the catalog being replaced
  catalogo.BDCatalogo = std::move(abierta);
}

void AbrirRegistrosCatalogo(CatalogoPerfiles& catalogo, const std::string& tabla,
                            const std::string& orden) {
  catalogo.RsCatalogo = Registros(catalogo.BDCatalogo, tabla, {}, {}, orden);
}

double NumeroCatalogo(const Sentencia& s, int i, double factor) {
  // For example, a stored 1e308 with factor 2 overflows to infinity and raises ErrDesbordamiento.
  const double valor = s.Doble(i) * factor;
  if (!std::isfinite(valor))
    throw ErrorQor(ErrDesbordamiento, "Desbordamiento: el valor del campo " + s.NombreColumna(i) +
                                          " está fuera de su intervalo.");
  return valor;
}

const ArregloSeccion& Arreglo(int n) {
  if (n < 1 || n > NumArreglos)
    throw ErrorQor(ErrSubindice, "El subíndice está fuera del intervalo: arreglo " +
                                     std::to_string(n) + ".");
  // Arrangement n sits at index n - 1, so 1 reads the first entry and 7 the last.
  return Arreglos[n - 1];
}

QString FiltroCatalogo(const QString& prefijo) {
  return QString("Tabla de Perfiles (%1?*.pfl)").arg(prefijo);
}

QString FiltroArreglo(int n) { return FiltroCatalogo(Arreglo(n).prefijo); }

std::vector<PerfilListado> LeaListaPerfiles(CatalogoPerfiles& catalogo, const QString& ruta,
                                            int arreglo) {
  const ArregloSeccion& a = Arreglo(arreglo);
  AbrirBaseCatalogo(catalogo, ruta);
  // Arreglo runs first, and the guard exists only once the open has succeeded. So a bad
  // arrangement or a failed open leaves the previously held catalog open.
  CierreCatalogo cierre{catalogo};
  // Only the three fields shown are read; a catalog without one of them is refused
  // even when it holds no section.
  Sentencia s(catalogo.BDCatalogo, std::string("SELECT Designacion, Area, ") + a.campoInercia +
                                       " FROM DatosPerfil ORDER BY Numero");
  std::vector<PerfilListado> lista;
  while (s.Paso()) {
    // The limit is checked before each push: 32767 rows are accepted, and a 32768th raises.
    if (lista.size() == MaximoPerfiles)
      throw ErrorQor(ErrDesbordamiento, "La tabla tiene más de " + std::to_string(MaximoPerfiles) +
                                            " perfiles.");
    lista.push_back(LeaFilaCatalogo(lista.size() + 1, [&] {
      return PerfilListado{QString(a.designacion) + QString::fromStdString(s.Texto(0)),
                           NumeroCatalogo(s, 1, a.factor), NumeroCatalogo(s, 2, a.factor)};
    }));
  }
  return lista;
}

void FijeListaPerfiles(CatalogoPerfiles& catalogo, const QString& ruta, int arreglo,
                       std::vector<PerfilListado> lista) {
  // This call is made only for its check, so a bad arrangement raises before any field changes.
  Arreglo(arreglo);
  // The state is read before the listing is stored. If the file is missing now, existe is false,
  // and the next ListadoCambiado reports a change.
  const EstadoArchivo estado = Estado(ruta);
  catalogo.ListaPerfiles = std::move(lista);
  catalogo.ArregloPerfil = static_cast<uint8_t>(arreglo);
  catalogo.RutaTablaPerfiles = ruta;
  catalogo.NombreTablaPerfiles = QFileInfo(ruta).fileName();
  catalogo.ArchivoListado = ruta;
  catalogo.ModificacionListado = estado.modificacion;
  catalogo.TamanoListado = estado.tamano;
  catalogo.CambiosListado = estado.cambios;
}

bool ListadoCambiado(const CatalogoPerfiles& catalogo) {
  // Nothing has been listed yet, so there is nothing to compare.
  if (catalogo.ArchivoListado.isEmpty()) return false;
  const EstadoArchivo estado = Estado(catalogo.ArchivoListado);
  // The counter catches a write that leaves both the modification time and the size unchanged.
  return !estado.existe || estado.modificacion != catalogo.ModificacionListado ||
         estado.tamano != catalogo.TamanoListado || estado.cambios != catalogo.CambiosListado;
}
