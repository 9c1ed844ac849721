#include "Laterales.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Archivos.h"
#include "ErrorSistema.h"

namespace {

[[noreturn]] void Rechace(const std::string& destino, const char* sufijo, const std::string& causa) {
  throw ErrorDelSistema(ErrRuta, "No se pudo reemplazar \"" + destino + "\" sin recuperar " + QueEsLateral(sufijo) +
                                     " de la base de datos (su archivo " + sufijo + ", en la misma carpeta): " +
                                     causa + ".");
}

std::string NoComun(mode_t modo) {
  if (S_ISDIR(modo)) return "es una carpeta";
  if (S_ISLNK(modo)) return kEnlaceNoSeguido;
  return "no es un archivo común";
}

bool Existe(const std::string& ruta) {
  struct stat datos {};
  return ::lstat(ruta.c_str(), &datos) == 0;
}

// A regular file that begins as every SQLite database does. SQLite itself takes the
// side files of an empty file for no one's.
bool EsBaseDatos(const std::string& ruta) {
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat datos {};
  static constexpr char kCabecera[] = "SQLite format 3";  // with its final NUL, 16 bytes
  char cabecera[sizeof kCabecera] = {};
  const bool es = ::fstat(fd, &datos) == 0 && S_ISREG(datos.st_mode) &&
                  ::read(fd, cabecera, sizeof cabecera) == static_cast<ssize_t>(sizeof cabecera) &&
                  std::memcmp(cabecera, kCabecera, sizeof cabecera) == 0;
  ::close(fd);
  return es;
}

// Refuses a side file that is no regular file: no database can take it back, and
// removing it is not ours to do.
void CompruebeLaterales(const std::string& destino) {
  for (const char* sufijo : SufijosLaterales) {
    struct stat datos {};
    if (::lstat((destino + sufijo).c_str(), &datos) == 0 && !S_ISREG(datos.st_mode))
      Rechace(destino, sufijo, NoComun(datos.st_mode));
  }
}

}  // namespace

const char* QueEsLateral(const char* sufijo) {
  if (!std::strcmp(sufijo, "-journal")) return "el diario";
  if (!std::strcmp(sufijo, "-wal")) return "el registro de escritura anticipada";
  return "el índice compartido";
}

void BaseAnterior::Cierre::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

BaseAnterior::BaseAnterior(const std::string& destino, const std::string& nuevo) : destino_(destino) {
  const bool base = EsBaseDatos(destino_);
  if (!base && !EsBaseDatos(nuevo)) return;
  CompruebeLaterales(destino_);
  bool alguno = false;
  for (const char* sufijo : SufijosLaterales) alguno = alguno || Existe(destino_ + sufijo);
  if (!alguno) return;
  if (base) Recupere();
  // What is left now, beside a database whose lock is held or beside none, is
  // nobody's: SQLite would have played a journal it found hot.
  for (const char* sufijo : SufijosLaterales)
    if (::unlink((destino_ + sufijo).c_str()) != 0 && errno != ENOENT) Rechace(destino_, sufijo, MotivoDelSistema(errno));
}

BaseAnterior::~BaseAnterior() = default;

void BaseAnterior::Recupere() {
  sqlite3* db = nullptr;
  const int abierta = sqlite3_open_v2(destino_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
  db_.reset(db);
  if (abierta != SQLITE_OK) Falle(abierta);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 2000);
  std::string valor;
  // Reading it rolls back a journal left hot and finds a write-ahead log beside it.
  int rc = Paso("SELECT count(*) FROM sqlite_master", valor);
  if ((rc & 0xff) == SQLITE_NOTADB) return db_.reset();
  if (rc == SQLITE_OK) rc = Paso("PRAGMA wal_checkpoint(TRUNCATE)", valor);
  if (rc == SQLITE_OK && valor != "0") rc = SQLITE_BUSY;  // a reader kept it from the whole log
  if (rc == SQLITE_OK) rc = Paso("PRAGMA journal_mode = DELETE", valor);
  if (rc == SQLITE_OK && valor != "delete") rc = SQLITE_BUSY;  // another connection keeps the log
  if (rc == SQLITE_OK) rc = Paso("BEGIN EXCLUSIVE", valor);
  if (rc != SQLITE_OK) Falle(rc);
}

// Runs `sql` to its first row, whose first column goes to `primera`.
int BaseAnterior::Paso(const char* sql, std::string& primera) {
  sqlite3_stmt* sentencia = nullptr;
  int rc = sqlite3_prepare_v2(db_.get(), sql, -1, &sentencia, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(sentencia);
    if (rc == SQLITE_ROW) {
      const unsigned char* texto = sqlite3_column_text(sentencia, 0);
      primera = texto ? reinterpret_cast<const char*>(texto) : "";
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(sentencia);
  return rc;
}

void BaseAnterior::Falle(int codigo) const {
  const char* sufijo = SufijosLaterales[0];
  for (const char* s : SufijosLaterales)
    if (Existe(destino_ + s)) {
      sufijo = s;
      break;
    }
  const int error = db_ ? sqlite3_system_errno(db_.get()) : 0;
  switch (codigo & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      Rechace(destino_, sufijo, "la base de datos está bloqueada por otro proceso");
    case SQLITE_CORRUPT:
      Rechace(destino_, sufijo, "la base de datos está dañada");
    default:
      Rechace(destino_, sufijo, error ? MotivoDelSistema(error)
                                      : "error de la base de datos (código " + std::to_string(codigo) + ")");
  }
}
