#include "BaseDatos.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

#include "ArchivosVigilados.h"
#include "ErrorQor.h"
#include "FallaMotor.h"
#include "Nombres.h"

namespace {

// The engine's failure as the user reads it, naming the file. Read at once: the
// connection keeps only its last failure.
[[noreturn]] void ErrorMotor(sqlite3* db, int rc, const std::string& archivo, bool abriendo = false) {
  FallaMotor falla{rc, 0, {}, abriendo};
  if (db) {
    // The extended code, when it belongs to this failure (a call that sets none leaves an older one).
    if (const int extendido = sqlite3_extended_errcode(db); (extendido & 0xff) == (rc & 0xff))
      falla.codigo = extendido;
    // The system's error belongs to an open or I/O failure only, and to a file beside
    // the database that its folder refused or that could be opened only for reading.
    if ((rc & 0xff) == SQLITE_IOERR || (rc & 0xff) == SQLITE_CANTOPEN || (rc & 0xff) == SQLITE_READONLY) {
      const FallaArchivo archivo = UltimaFallaArchivo();
      falla.errorSistema = archivo.errorSistema;
      falla.archivo = archivo.archivo;
    }
    falla.texto = sqlite3_errmsg(db);
  }
  LanceFallaMotor(falla, archivo);
}

int ColacionNombre(void*, int na, const void* a, int nb, const void* b) {
  return CompararNombres(std::string_view(static_cast<const char*>(a), na),
                         std::string_view(static_cast<const char*>(b), nb));
}

}  // namespace

BaseDatos::BaseDatos(const std::string& ruta, std::span<const std::string_view> tablas,
                     const std::string& nombre)
    : ruta_(ruta), nombre_(nombre.empty() ? ruta : nombre) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ruta, ec)) {
    // A path that cannot be looked through (a folder on it the user may not read)
    // hides the file rather than lacks it: its reason, as for a file not to be read.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
      LanceFallaMotor({SQLITE_CANTOPEN, ec.value(), {}, true}, nombre_);
    throw ErrorQor(ErrArchivoNoEncontrado, "No se encuentra el archivo \"" + ruta + "\".");
  }
  // Never SQLITE_OPEN_CREATE: a missing file must not be made here. A connection is
  // used by one thread only, so it needs no mutex of its own.
  OlvideFallaArchivo();
  const int rc = sqlite3_open_v2(ruta.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                 SistemaArchivosVigilado());
  try {
    if (rc != SQLITE_OK) ErrorMotor(db_, rc, nombre_, true);
    sqlite3_busy_timeout(db_, 2000);
    // Reading the schema is what tells a database from any other file.
    OlvideFallaArchivo();
    const int leido = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if ((leido & 0xff) == SQLITE_NOTADB)
      throw ErrorQor(ErrArchivoNoValido,
                     "El archivo \"" + nombre_ + "\" no es una base de datos de Travenor.");
    if (leido != SQLITE_OK) ErrorMotor(db_, leido, nombre_, true);
    sqlite3_create_collation(db_, ColacionNombres, SQLITE_UTF8, nullptr, ColacionNombre);
    ComprobarTablas(tablas);
  } catch (...) {
    Cerrar();
    throw;
  }
}

BaseDatos::~BaseDatos() { Cerrar(); }

BaseDatos::BaseDatos(BaseDatos&& otra) noexcept
    : db_(std::exchange(otra.db_, nullptr)), ruta_(std::move(otra.ruta_)), nombre_(std::move(otra.nombre_)) {}

BaseDatos& BaseDatos::operator=(BaseDatos&& otra) noexcept {
  if (this != &otra) {
    Cerrar();
    db_ = std::exchange(otra.db_, nullptr);
    ruta_ = std::move(otra.ruta_);
    nombre_ = std::move(otra.nombre_);
  }
  return *this;
}

void BaseDatos::Cerrar() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

sqlite3* BaseDatos::Manejador() const {
  if (!db_) throw ErrorQor(ErrBaseDatos, "No hay una base de datos abierta.");
  return db_;
}

bool BaseDatos::ExisteTabla(std::string_view tabla) {
  Sentencia s(*this,
              "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
  s.Enlazar(1, std::string(tabla));
  return s.Paso();
}

void BaseDatos::ComprobarTablas(std::span<const std::string_view> tablas) {
  for (std::string_view t : tablas)
    if (!ExisteTabla(t))
      throw ErrorQor(ErrTablaNoEncontrada, "El archivo \"" + nombre_ + "\" no es válido: le falta la tabla " +
                                               std::string(t) + ".");
}

BaseDatos AbrirIntacta(const std::string& ruta, std::span<const std::string_view> tablas) {
  std::string hallazgo;
  try {
    BaseDatos bd(ruta, tablas);
    Sentencia revision(bd, "PRAGMA quick_check(1)");
    hallazgo = revision.Paso() ? revision.Texto(0) : "";
    if (hallazgo == "ok") return bd;
  } catch (const ErrorQor& e) {
    if (e.Descripcion().find(ruta) != std::string::npos) throw;
    throw ErrorQor(e.Numero(), "No se puede usar el archivo \"" + ruta + "\": " + e.Descripcion());
  }
  throw ErrorQor(ErrArchivoNoValido, "El archivo \"" + ruta + "\" está dañado (" + hallazgo + ").");
}

int BaseDatos::Ejecutar(std::string_view sql, std::initializer_list<Valor> parametros) {
  Sentencia s(*this, sql);
  s.EnlazarTodos(parametros);
  return s.Ejecutar();
}

int64_t BaseDatos::UltimoRowid() const { return sqlite3_last_insert_rowid(Manejador()); }

Sentencia::Sentencia(BaseDatos& bd, std::string_view sql) : db_(bd.Manejador()), archivo_(bd.Nombre()) {
  const char* resto = nullptr;
  OlvideFallaArchivo();
  const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &st_, &resto);
  if (rc != SQLITE_OK) ErrorMotor(db_, rc, archivo_);
  // One statement per call: a second one in the text would run unseen.
  for (const char* p = resto; p && p < sql.data() + sql.size(); ++p)
    if (*p != ' ' && *p != '\n' && *p != '\t' && *p != ';' && *p != '\r') {
      sqlite3_finalize(st_);
      throw ErrorQor(ErrBaseDatos, "Error de la base de datos: se esperaba una sola sentencia.");
    }
  if (!st_) throw ErrorQor(ErrBaseDatos, "Error de la base de datos: sentencia vacía.");
}

Sentencia::~Sentencia() { sqlite3_finalize(st_); }

Sentencia& Sentencia::Enlazar(int i, const Valor& v) {
  int rc = SQLITE_OK;
  if (const auto* e = std::get_if<int64_t>(&v)) {
    rc = sqlite3_bind_int64(st_, i, *e);
  } else if (const auto* d = std::get_if<double>(&v)) {
    // The engine would store a NaN as Null, which no reader takes back.
    if (std::isnan(*d))
      throw ErrorQor(ErrDesbordamiento,
                     "Desbordamiento: no se puede guardar un valor que no es un número.");
    rc = sqlite3_bind_double(st_, i, *d);
  } else if (const auto* s = std::get_if<std::string>(&v)) {
    rc = sqlite3_bind_text64(st_, i, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  } else if (const auto* b = std::get_if<Blob>(&v)) {
    rc = sqlite3_bind_blob64(st_, i, b->data(), b->size(), SQLITE_TRANSIENT);
  } else {
    rc = sqlite3_bind_null(st_, i);
  }
  if (rc != SQLITE_OK) ErrorMotor(db_, rc, archivo_);
  return *this;
}

Sentencia& Sentencia::EnlazarTodos(std::initializer_list<Valor> valores) {
  int i = 1;
  for (const Valor& v : valores) Enlazar(i++, v);
  return *this;
}

bool Sentencia::Paso() {
  OlvideFallaArchivo();
  const int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  ErrorMotor(db_, rc, archivo_);
}

int Sentencia::Ejecutar() {
  while (Paso()) {
  }
  return sqlite3_changes(db_);
}

void Sentencia::Reiniciar() { sqlite3_reset(st_); }

int Sentencia::Columnas() const { return sqlite3_column_count(st_); }

std::string Sentencia::NombreColumna(int i) const { return std::string(Campo(i)); }

std::string_view Sentencia::Campo(int i) const {
  const char* n = sqlite3_column_name(st_, i);
  return n ? n : "";
}

int Sentencia::IndiceColumna(std::string_view nombre) const {
  const int n = Columnas();
  for (int i = 0; i < n; ++i)
    if (MismoNombre(Campo(i), nombre)) return i;
  throw ErrorQor(ErrBaseDatos, "No se encuentra el campo " + std::string(nombre) + ".");
}

Valor Sentencia::Columna(int i) const {
  switch (sqlite3_column_type(st_, i)) {
    case SQLITE_INTEGER:
      return int64_t{sqlite3_column_int64(st_, i)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(st_, i);
    case SQLITE_TEXT: {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
      return std::string(t, static_cast<size_t>(sqlite3_column_bytes(st_, i)));
    }
    case SQLITE_BLOB: {
      const auto* b = static_cast<const unsigned char*>(sqlite3_column_blob(st_, i));
      return Blob(b, b + sqlite3_column_bytes(st_, i));
    }
    default:
      return std::monostate{};
  }
}

bool Sentencia::Nula(int i) const { return sqlite3_column_type(st_, i) == SQLITE_NULL; }

// Numbers stored as numbers skip the general conversion; ranges are checked all the same.
double Sentencia::Doble(int i) const {
  const int tipo = sqlite3_column_type(st_, i);
  if (tipo == SQLITE_FLOAT || tipo == SQLITE_INTEGER) return sqlite3_column_double(st_, i);
  return ValorDoble(Columna(i), Campo(i));
}

template <typename T>
T Sentencia::Entero(int i, T (*convertir)(const Valor&, std::string_view)) const {
  if (sqlite3_column_type(st_, i) == SQLITE_INTEGER) {
    const int64_t v = sqlite3_column_int64(st_, i);
    if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max())
      return static_cast<T>(v);
  }
  return convertir(Columna(i), Campo(i));
}

int16_t Sentencia::Corto(int i) const { return Entero<int16_t>(i, ValorCorto); }
int32_t Sentencia::Largo(int i) const { return Entero<int32_t>(i, ValorLargo); }
uint8_t Sentencia::Byte(int i) const { return Entero<uint8_t>(i, ValorByte); }
bool Sentencia::SiNo(int i) const { return ValorSiNo(Columna(i), Campo(i)); }
std::string Sentencia::Texto(int i) const { return ValorTexto(Columna(i), Campo(i)); }

namespace {

// Under a file-size limit (ulimit -f) below the database's own size, a write to its
// pages beyond the limit would stop halfway, and so would the rollback that puts
// them back: the file would stay half written, its journal beside it, until opened
// without the limit. Such a transaction is refused before it writes anything.
void CompruebeLimiteDeTamano(const BaseDatos& bd) {
  rlimit limite{};
  if (::getrlimit(RLIMIT_FSIZE, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY) return;
  const char* ruta = sqlite3_db_filename(bd.Manejador(), "main");
  struct stat datos {};
  if (ruta && *ruta && ::stat(ruta, &datos) == 0 && static_cast<rlim_t>(datos.st_size) > limite.rlim_cur)
    LanceFallaMotor({SQLITE_IOERR_WRITE, EFBIG, {}}, bd.Nombre());
}

}  // namespace

// A savepoint acts as BEGIN outside a transaction and nests inside one.
Transaccion::Transaccion(BaseDatos& bd) : bd_(bd) {
  CompruebeLimiteDeTamano(bd_);
  bd_.Ejecutar("SAVEPOINT travenor");
}

Transaccion::~Transaccion() {
  if (!activa_) return;
  sqlite3* db = bd_.Abierta() ? bd_.Manejador() : nullptr;
  if (!db) return;
  if (!sqlite3_get_autocommit(db)) {
    sqlite3_exec(db, "ROLLBACK TO travenor; RELEASE travenor", nullptr, nullptr, nullptr);
    return;
  }
  // A write the disk refused (a full disk, the file-size limit) ends the transaction
  // on its own, with the file half written and its journal beside it, and closing
  // would leave them so: a read puts the journal back into the file and removes it.
  sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
}

void Transaccion::Confirmar() {
  bd_.Ejecutar("RELEASE travenor");
  activa_ = false;
}

std::string Comillas(std::string_view nombre) {
  std::string citado = "\"";
  for (const char c : nombre) {
    if (c == '"') citado += '"';
    citado += c;
  }
  return citado + '"';
}
