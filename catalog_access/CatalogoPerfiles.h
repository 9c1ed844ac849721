#pragma once
// The section catalogs as every catalog window reaches them: the catalog opened
// last and its recordset, the current catalog's path and title, and the section
// picker's last listing, which lives for the whole run. One plain record, kept in
// the session.
#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "BaseDatos.h"
#include "ErrorQor.h"
#include "Registros.h"

// One listed section, as the picker shows it: the designation with its "1 " or "2 "
// prefix, and area (cm2) and inertia (cm4) already multiplied for the arrangement.
struct PerfilListado {
  QString Nombre;
  double Area = 0;
  double Inercia = 0;
};

struct CatalogoPerfiles {
  BaseDatos BDCatalogo;         // the catalog opened last
  Registros RsCatalogo;         // the recordset opened last on it
  QString RutaTablaPerfiles;    // full path of the current catalog
  QString NombreTablaPerfiles;  // its file name without folder
  bool TablaPerfilesNueva = false;  // it was just made from its shape's template

  // The picker's last listing: ListaPerfilesCantidad is its size (at most 32767).
  std::vector<PerfilListado> ListaPerfiles;
  uint8_t ArregloPerfil = 0;  // arrangement 1 to 7 of the listing; 0 until the picker opens
  // The file listed and its state then, so that a change made since is noticed.
  QString ArchivoListado;
  std::filesystem::file_time_type ModificacionListado{};
  std::uintmax_t TamanoListado = 0;
  uint32_t CambiosListado = 0;  // the database's own change counter
};

inline constexpr char TablaGeneralPerfil[] = "GeneralPerfil";
inline constexpr char TablaDatosPerfil[] = "DatosPerfil";
inline constexpr int MaximoPerfiles = 32767;

// Opens an existing catalog file (never creating one) into BDCatalogo, after checking
// that it is an SQLite database with both catalog tables; the recordset of the
// catalog it replaces is dropped. A failure raises ErrorQor and keeps the catalog
// held before.
void AbrirBaseCatalogo(CatalogoPerfiles& catalogo, const QString& ruta);

// Opens RsCatalogo on a table of BDCatalogo, ordered by `orden` when given, at its
// first row with an exact count. A failure raises ErrorQor and keeps the recordset
// held before.
void AbrirRegistrosCatalogo(CatalogoPerfiles& catalogo, const std::string& tabla,
                            const std::string& orden = {});

// Reads row `fila` (1 for the first in Numero order) of a catalog's sections with
// `leer`; a failure is raised again naming the row, as the user finds it.
template <class Lectura>
auto LeaFilaCatalogo(size_t fila, Lectura&& leer) {
  try {
    return leer();
  } catch (const ErrorQor& e) {
    throw ErrorQor(e.Numero(), "Fila " + std::to_string(fila) + " de la tabla de perfiles: " + e.Descripcion());
  }
}

// Column `i` of a catalog row as a number, times `factor`; an infinite one (stored
// as 9e999, or a huge one multiplied) raises ErrDesbordamiento naming its field, as a
// number out of its range.
double NumeroCatalogo(const Sentencia& s, int i, double factor = 1);

// The picker's seven arrangements of one or two sections.
struct ArregloSeccion {
  const char* texto;        // the list item
  const char* prefijo;      // file-name prefix of its catalogs
  const char* designacion;  // "1 " or "2 " before the designation
  const char* campoInercia; // the field that holds the inertia about the bending axis
  int factor;               // sections side by side
};
inline constexpr ArregloSeccion Arreglos[] = {
    {"Perfil Doble Tee", "DobleTee_", "1 ", "InerciaX", 1},
    {"Perfil Doble Tee", "DobleTee_", "2 ", "InerciaX", 2},
    {"Perfil en U", "U_", "1 ", "InerciaX", 1},
    {"Perfil en U", "U_", "2 ", "InerciaX", 2},
    {"Perfil en U", "U_", "2 ", "InerciaX", 2},
    {"Perfil Tubular Cuadrado", "Cuadrada_", "1 ", "Inercia", 1},
    {"Perfil Tubular Rectangular ", "Rectangular_", "1 ", "InerciaX", 1},
};
inline constexpr int NumArreglos = int(std::size(Arreglos));
// Arrangement n, 1 to 7.
const ArregloSeccion& Arreglo(int n);
// The open dialog's filter of the catalogs whose names begin with `prefijo`:
// "Tabla de Perfiles (DobleTee_?*.pfl)" and the like.
QString FiltroCatalogo(const QString& prefijo);
// The filter of arrangement n's catalogs.
QString FiltroArreglo(int n);

// Reads every section of the catalog at `ruta` as arrangement `arreglo` lists it.
// Raises ErrorQor when the file is no catalog, lacks Designacion, Area or the
// arrangement's inertia field, has a Null or a number out of range in one of them
// (naming the row and the field), or holds more than
// 32767 sections. The catalog is closed afterwards, whatever happened; nothing
// else of `catalogo` changes.
std::vector<PerfilListado> LeaListaPerfiles(CatalogoPerfiles& catalogo, const QString& ruta,
                                            int arreglo);

// Makes `lista` the last listing: of arrangement `arreglo`, read from `ruta`, which
// becomes the current catalog.
void FijeListaPerfiles(CatalogoPerfiles& catalogo, const QString& ruta, int arreglo,
                       std::vector<PerfilListado> lista);

// True when the listed file was changed, replaced or removed since it was listed.
bool ListadoCambiado(const CatalogoPerfiles& catalogo);
