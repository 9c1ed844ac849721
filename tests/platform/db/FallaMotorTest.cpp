// SQLite's failures as the user reads them: worded by the extended result code and
// the system's error behind it, naming the file once, never in SQLite's English.
#include "FallaMotor.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cerrno>
#include <string>

#include "ErrorSistema.h"

namespace {

// Holds what Lance recovered from the raised ErrorQor. Every field stays at its default when
// nothing was raised, so a missing throw also fails each comparison made afterward.
struct Lanzado {
  // The ErrorQor's Numero(); compared against constants such as ErrBaseDatos or
  // ErrArchivoNoValido.
  int numero = 0;
  // True only when the raised object's dynamic type is ErrorDelSistema or derives from it.
  bool delSistema = false;
  std::string descripcion;
};

// Calls LanceFallaMotor with the given failure and file path, and captures the error it raises.
// The default path matches the quoted name the table's expected sentences are built on.
Lanzado Lance(const FallaMotor& falla, const std::string& archivo = "/datos/Obra.vig") {
  try {
    // Only ErrorQor is caught, so any other exception escapes this function and fails the test
    // through gtest itself.
    LanceFallaMotor(falla, archivo);
  } catch (const ErrorQor& e) {
    // The dynamic_cast on the reference's address yields nullptr for an ErrorQor that is not an
    // ErrorDelSistema. That is how the system-error flag is read without throwing.
    return {e.Numero(), dynamic_cast<const ErrorDelSistema*>(&e) != nullptr, e.Descripcion()};
  }
  // ADD_FAILURE is non-fatal, so the loop goes on and reports the remaining cases too.
  ADD_FAILURE() << "nothing raised";
  return {};
}

// The file-size limit of the process while a case runs (RLIM_INFINITY: none).
class LimiteDelProceso {
 public:
  // Saves the current soft and hard file-size limits first, so the destructor can put both back.
  explicit LimiteDelProceso(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &antes_);
    // Lowers or raises only the soft limit and keeps the saved hard maximum.
    const rlimit nuevo{bytes, antes_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &nuevo);
  }
  // Restores the saved limits when the object leaves scope. Declaring one per loop iteration
  // returns the process to its earlier limit before the next case.
  ~LimiteDelProceso() { ::setrlimit(RLIMIT_FSIZE, &antes_); }

 private:
  rlimit antes_{};
};

// Table-driven test. Each case sets a file-size limit, raises one FallaMotor, and checks the
// Spanish sentence, the error number and whether the error counts as a system one.
TEST(FallaMotor, EachCodeAndSystemErrorHasItsSpanishReason) {
  // The file name wrapped in double quotes, exactly as every expected sentence embeds it.
  const std::string f = "\"/datos/Obra.vig\"";
  struct Caso {
    const char* nombre;
    FallaMotor falla;
    // The description can depend on the limit in force when the error is raised. With 16 * 1024 =
    // 16384 the expected text reads "16 KB", while 1000, not a whole number of KB, reads "1000
    // bytes". The same EFBIG with no limit gives a different sentence.
    rlim_t limite;  // the process's file-size limit meanwhile
    int numero;
    bool delSistema;
    std::string descripcion;
  };
  // RLIM_INFINITY leaves file size unlimited, so the EFBIG case without a limit takes the other
  // wording.
  const rlim_t sinLimite = RLIM_INFINITY;
  const Caso casos[] = {
      {"unreadable project", {SQLITE_CANTOPEN, EACCES, "unable to open database file", true}, sinLimite,
       ErrBaseDatos, true, "No se pudo abrir el archivo de la base de datos " + f + ": permiso denegado."},
      {"journal that cannot be made", {SQLITE_CANTOPEN, EROFS, "unable to open database file", false}, sinLimite,
       ErrBaseDatos, true,
       "No se pudo crear un archivo de trabajo de la base de datos " + f +
           " (su diario, en su carpeta, o un archivo temporal): el sistema de archivos es de sólo lectura."},
      {"a folder where the file was", {SQLITE_CANTOPEN_ISDIR, 0, "unable to open database file", true}, sinLimite,
       ErrBaseDatos, true, "No se pudo abrir el archivo de la base de datos " + f + ": es una carpeta."},
      {"write beyond the file-size limit", {SQLITE_IOERR_WRITE, EFBIG, "disk I/O error", false}, 16 * 1024,
       ErrBaseDatos, true,
       "No se pudo escribir el archivo de la base de datos " + f +
           ": el archivo llegó al límite de tamaño de archivo del proceso (RLIMIT_FSIZE, ulimit -f) de 16 KB."},
      {"limit of odd bytes", {SQLITE_IOERR_TRUNCATE, EFBIG, "disk I/O error", false}, 1000, ErrBaseDatos, true,
       "No se pudo escribir el archivo de la base de datos " + f +
           ": el archivo llegó al límite de tamaño de archivo del proceso (RLIMIT_FSIZE, ulimit -f) de 1000 bytes."},
      {"file beyond the file system's size", {SQLITE_IOERR_WRITE, EFBIG, "disk I/O error", false}, sinLimite,
       ErrBaseDatos, true,
       "No se pudo escribir el archivo de la base de datos " + f + ": el archivo excede el tamaño permitido."},
      {"read failure", {SQLITE_IOERR_SHORT_READ, EIO, "disk I/O error", false}, sinLimite, ErrBaseDatos, true,
       "No se pudo leer el archivo de la base de datos " + f + ": error de lectura o escritura en el disco."},
      {"a folder where the journal goes",
       {SQLITE_IOERR_READ, EISDIR, "disk I/O error", false, ArchivoDeBase::Diario}, sinLimite, ErrBaseDatos,
       true,
       "No se pudo leer el diario de la base de datos " + f +
           " (su archivo -journal, en la misma carpeta): es una carpeta."},
      {"a link in the place of the journal, once the file is open",
       {SQLITE_CANTOPEN, ELOOP, "unable to open database file", false, ArchivoDeBase::Diario}, sinLimite,
       ErrBaseDatos, true,
       "No se pudo abrir el diario de la base de datos " + f +
           " (su archivo -journal, en la misma carpeta): es un enlace simbólico, que el programa no sigue."},
      {"a loop of links on the way to the file", {SQLITE_CANTOPEN, ELOOP, "unable to open database file", true},
       sinLimite, ErrBaseDatos, true,
       "No se pudo abrir el archivo de la base de datos " + f + ": demasiados enlaces simbólicos en la ruta."},
      {"a -shm opened only for reading",
       {SQLITE_READONLY_CANTINIT, EISDIR, "attempt to write a readonly database", false,
        ArchivoDeBase::Compartido},
       sinLimite, ErrBaseDatos, true,
       "No se pudo abrir el índice compartido de la base de datos " + f +
           " (su archivo -shm, en la misma carpeta): es una carpeta."},
      {"a temporary file beyond the file-size limit",
       {SQLITE_IOERR_WRITE, EFBIG, "disk I/O error", false, ArchivoDeBase::Temporal}, 16 * 1024, ErrBaseDatos,
       true,
       "No se pudo escribir un archivo temporal de la base de datos " + f +
           ": el archivo llegó al límite de tamaño de archivo del proceso (RLIMIT_FSIZE, ulimit -f) de 16 KB."},
      {"lock failure of no system error", {SQLITE_IOERR_LOCK, 0, "disk I/O error", false}, sinLimite,
       ErrBaseDatos, true,
       "No se pudo leer o escribir el archivo de la base de datos " + f +
           ": error de lectura o escritura en el disco."},
      {"uncommon system error", {SQLITE_IOERR_FSYNC, EXDEV, "disk I/O error", false}, sinLimite, ErrBaseDatos,
       true, "No se pudo escribir el archivo de la base de datos " + f + ": error del sistema EXDEV."},
      {"full disk", {SQLITE_FULL, 0, "database or disk is full", false}, sinLimite, ErrBaseDatos, true,
       "No queda espacio en el disco para la base de datos " + f + "."},
      {"read-only", {SQLITE_READONLY, 0, "attempt to write a readonly database", false}, sinLimite,
       ErrBaseDatos, true, "La base de datos " + f + " es de sólo lectura."},
      {"moved while open", {SQLITE_READONLY_DBMOVED, 0, "attempt to write a readonly database", false},
       sinLimite, ErrBaseDatos, true,
       "La base de datos " + f + " es de sólo lectura: el archivo se movió o se borró mientras estaba abierto."},
      {"locked", {SQLITE_BUSY, 0, "database is locked", false}, sinLimite, ErrBaseDatos, true,
       "La base de datos " + f + " está bloqueada por otro proceso."},
      {"not a database", {SQLITE_NOTADB, 0, "file is not a database", true}, sinLimite, ErrArchivoNoValido,
       false, "El archivo " + f + " no es una base de datos válida."},
      {"damaged", {SQLITE_CORRUPT, 0, "database disk image is malformed", false}, sinLimite,
       ErrArchivoNoValido, false, "El archivo de la base de datos " + f + " está dañado."},
      {"damaged definition of a table",
       {SQLITE_CORRUPT, 0, "malformed database schema (Graficos) - near \"x\": syntax error", true}, sinLimite,
       ErrArchivoNoValido, false,
       "El archivo de la base de datos " + f + " está dañado: la definición de Graficos no es válida."},
      {"no memory", {SQLITE_NOMEM, 0, "out of memory", false}, sinLimite, ErrSinMemoria, false,
       "Memoria insuficiente para la base de datos " + f + "."},
      {"empty field", {SQLITE_CONSTRAINT_NOTNULL, 0, "NOT NULL constraint failed: Tramos.LT", false},
       sinLimite, ErrBaseDatos, false,
       "Una tabla de la base de datos " + f + " no acepta el valor dado: el campo Tramos.LT no puede quedar vacío."},
      {"repeated key", {SQLITE_CONSTRAINT_UNIQUE, 0, "UNIQUE constraint failed: VigaDatos.Nombre", false},
       sinLimite, ErrBaseDatos, false,
       "Una tabla de la base de datos " + f +
           " no acepta el valor dado: ya hay una fila con el mismo valor de VigaDatos.Nombre."},
      {"the file's trigger", {SQLITE_CONSTRAINT_TRIGGER, 0, "eje rechazado", false}, sinLimite, ErrBaseDatos,
       false, "Una tabla de la base de datos " + f + " no acepta el valor dado: eje rechazado."},
      {"missing table", {SQLITE_ERROR, 0, "no such table: Tramos", false}, sinLimite, ErrTablaNoEncontrada,
       false, "No se encuentra la tabla Tramos en la base de datos " + f + "."},
      {"missing column", {SQLITE_ERROR, 0, "no such column: Lb8_5", false}, sinLimite, ErrBaseDatos, false,
       "No se encuentra el campo Lb8_5 en la base de datos " + f + "."},
      {"missing column to write",
       {SQLITE_ERROR, 0, "table CargasTramos has no column named Lb8_5", false}, sinLimite, ErrBaseDatos, false,
       "La tabla CargasTramos de la base de datos " + f + " no tiene el campo Lb8_5."},
      {"other statement failure", {SQLITE_ERROR, 0, "near \"FORM\": syntax error", false}, sinLimite,
       ErrBaseDatos, false,
       "Error de la base de datos " + f + ": una consulta del programa no es válida para este archivo."},
      {"uncommon code", {SQLITE_PROTOCOL, 0, "locking protocol", false}, sinLimite, ErrBaseDatos, false,
       "Error de la base de datos " + f + " (código 15)."},
  };
  // Cases run in table order, each within its own limit.
  for (const Caso& c : casos) {
    // Tags any failure inside this iteration with the case's name, since every case shares the
    // same assertions.
    SCOPED_TRACE(c.nombre);
    // Must stay alive across the Lance call, because the sentence is built while the limit is in
    // force.
    const LimiteDelProceso limite(c.limite);
    const Lanzado l = Lance(c.falla);
    EXPECT_EQ(l.descripcion, c.descripcion);
    EXPECT_EQ(l.numero, c.numero);
    EXPECT_EQ(l.delSistema, c.delSistema);
  }
  // Unnamed, the file leaves no empty quotes.
  EXPECT_EQ(Lance({SQLITE_FULL, 0, "database or disk is full", false}, "").descripcion,
            "No queda espacio en el disco para la base de datos.");
}

// Every result code SQLite has, with and without a system error: a Spanish
// sentence naming the file once, none of SQLite's English reasons in it.
TEST(FallaMotor, NoCodeShowsSqlitesEnglish) {
  const std::string archivo = "/datos/Obra.vig";
  // Walks primary codes 1 to 28 and extensions 0 to 33. Many of the combinations are not real
  // SQLite codes, which checks the wording for codes nothing else covers.
  for (int primario = 1; primario <= 28; ++primario) {
    for (int extension = 0; extension < 34; ++extension) {
      // Extended codes put the extension in the second byte. For example, 19 | (7 << 8) = 1811 is
      // SQLITE_CONSTRAINT_TRIGGER.
      const int codigo = primario | (extension << 8);
      // Zero stands for no system error; the four errno values cover the kinds the table words
      // specially.
      for (int error : {0, EIO, EACCES, ENOSPC, EFBIG}) {
        SCOPED_TRACE(std::to_string(codigo) + " / " + std::to_string(error));
        // The English text SQLite gives for the code. Each description is then checked not to
        // contain it.
        const std::string ingles = sqlite3_errstr(codigo);
        // The boolean alternates with the extension's parity, so both values are exercised across
        // the sweep.
        const std::string d = Lance({codigo, error, ingles, extension % 2 == 0}, archivo).descripcion;
        // ASSERT is fatal and leaves the whole test. That keeps the later d.back() from running on
        // an empty string.
        ASSERT_FALSE(d.empty());
        // Skipped for the trigger code, because that description quotes the failure's message text
        // verbatim, as the table's "eje rechazado" case shows.
        if (codigo != SQLITE_CONSTRAINT_TRIGGER) {
          EXPECT_EQ(d.find(ingles), std::string::npos) << d;
        }
        // Position of the opening quote; the name itself begins one character later.
        const size_t primera = d.find("\"" + archivo + "\"");
        EXPECT_NE(primera, std::string::npos) << d;
        // Searching from primera + 2 passes over the first mention, so any second mention fails.
        // For example, with the quote at 10 and the name at 11, the search starts at 12.
        EXPECT_EQ(d.find(archivo, primera + 2), std::string::npos) << d;
        // Catches English fragments leaking from SQLite's messages even where they differ from
        // sqlite3_errstr's text.
        EXPECT_EQ(d.find("database"), std::string::npos) << d;
        EXPECT_EQ(d.find("error:"), std::string::npos) << d;
        // Every sentence must end in a period, including the fallback forms for uncommon codes.
        EXPECT_EQ(d.back(), '.') << d;
      }
    }
  }
}

}  // namespace
