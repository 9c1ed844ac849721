#include "FallaMotor.h"

#include <sqlite3.h>

#include <string_view>

#include "Archivos.h"
#include "ErrorSistema.h"

namespace {

// What follows `antes` in SQLite's text (up to `despues` when given): the names
// it carries. Empty when the text has no such part.
std::string Entre(const std::string& texto, std::string_view antes, std::string_view despues = {}) {
  const size_t inicio = texto.find(antes);
  if (inicio == std::string::npos) return {};
  const size_t desde = inicio + antes.size();
  const size_t hasta = despues.empty() ? std::string::npos : texto.find(despues, desde);
  if (!despues.empty() && hasta == std::string::npos) return {};
  return texto.substr(desde, hasta == std::string::npos ? std::string::npos : hasta - desde);
}

[[noreturn]] void Sistema(const std::string& descripcion) {
  throw ErrorDelSistema(ErrBaseDatos, descripcion);
}

// The system's reason, or `sinError` when SQLite met none of the system's.
std::string Razon(int errorSistema, const char* sinError) {
  return errorSistema ? MotivoDelSistema(errorSistema) : sinError;
}

[[noreturn]] void EntradaSalida(const FallaMotor& f, const std::string& nombre) {
  if (f.codigo == SQLITE_IOERR_NOMEM)
    throw ErrorQor(ErrSinMemoria, "Memoria insuficiente para la base de datos" + nombre + ".");
  const std::string razon = Razon(f.errorSistema, "error de lectura o escritura en el disco");
  // The journal is the file a write keeps beside the database to undo it; SQLite
  // reads one only to learn whether an earlier write left it behind.
  if (f.enDiario)
    Sistema("No se pudo escribir el diario de la base de datos" + nombre +
            " (su archivo -journal, en la misma carpeta): " + razon + ".");
  const char* que = "No se pudo leer o escribir";
  switch (f.codigo) {
    case SQLITE_IOERR_READ:
    case SQLITE_IOERR_SHORT_READ:
    case SQLITE_IOERR_FSTAT:
    case SQLITE_IOERR_MMAP:
      que = "No se pudo leer";
      break;
    case SQLITE_IOERR_WRITE:
    case SQLITE_IOERR_FSYNC:
    case SQLITE_IOERR_DIR_FSYNC:
    case SQLITE_IOERR_TRUNCATE:
    case SQLITE_IOERR_DELETE:
    case SQLITE_IOERR_COMMIT_ATOMIC:
      que = "No se pudo escribir";
      break;
    default:
      break;
  }
  Sistema(std::string(que) + " el archivo de la base de datos" + nombre + ": " + razon + ".");
}

[[noreturn]] void NoSeAbre(const FallaMotor& f, const std::string& nombre) {
  const char* sinError = f.codigo == SQLITE_CANTOPEN_ISDIR        ? "es una carpeta"
                         : f.codigo == SQLITE_CANTOPEN_NOTEMPDIR ? "no hay una carpeta temporal donde escribir"
                                                                 : "el sistema no lo permitió";
  const std::string razon = Razon(f.errorSistema, sinError);
  // Past the opening, what cannot be opened is a file SQLite works with beside it.
  if (f.abriendo) Sistema("No se pudo abrir el archivo de la base de datos" + nombre + ": " + razon + ".");
  Sistema("No se pudo crear un archivo de trabajo de la base de datos" + nombre +
          " (su diario, en su carpeta, o un archivo temporal): " + razon + ".");
}

// Why a row was refused, from the constraint that refused it.
std::string Restriccion(const FallaMotor& f) {
  const std::string campos = Entre(f.texto, "constraint failed: ");
  switch (f.codigo) {
    case SQLITE_CONSTRAINT_NOTNULL:
      return campos.empty() ? "" : ": el campo " + campos + " no puede quedar vacío";
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID:
      return campos.empty() ? ": ya hay una fila con la misma clave"
                            : ": ya hay una fila con el mismo valor de " + campos;
    case SQLITE_CONSTRAINT_CHECK:
      return campos.empty() ? "" : ": no cumple la condición " + campos;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
      return ": falta la fila a la que se refiere";
    case SQLITE_CONSTRAINT_DATATYPE:
      return ": el valor no es del tipo del campo";
    case SQLITE_CONSTRAINT_TRIGGER:
      return f.texto.empty() ? "" : ": " + f.texto;  // the file's own message
    default:
      return "";
  }
}

// A statement the file cannot take: a table or a column it lacks, named.
[[noreturn]] void Consulta(const FallaMotor& f, const std::string& nombre) {
  if (const std::string tabla = Entre(f.texto, "no such table: "); !tabla.empty())
    throw ErrorQor(ErrTablaNoEncontrada, "No se encuentra la tabla " + tabla + " en la base de datos" + nombre + ".");
  if (const std::string campo = Entre(f.texto, "no such column: "); !campo.empty())
    throw ErrorQor(ErrBaseDatos, "No se encuentra el campo " + campo + " en la base de datos" + nombre + ".");
  if (const std::string campo = Entre(f.texto, " has no column named "); !campo.empty())
    throw ErrorQor(ErrBaseDatos, "La tabla " + Entre(f.texto, "table ", " has no column") +
                                     " de la base de datos" + nombre + " no tiene el campo " + campo + ".");
  throw ErrorQor(ErrBaseDatos, "Error de la base de datos" + nombre +
                                   ": una consulta del programa no es válida para este archivo.");
}

}  // namespace

void LanceFallaMotor(const FallaMotor& f, const std::string& archivo) {
  const std::string nombre = archivo.empty() ? "" : " \"" + archivo + "\"";
  switch (f.codigo & 0xff) {
    case SQLITE_NOTADB:
      throw ErrorQor(ErrArchivoNoValido, "El archivo" + nombre + " no es una base de datos válida.");
    case SQLITE_CORRUPT: {
      const std::string objeto = Entre(f.texto, "malformed database schema (", ")");
      throw ErrorQor(ErrArchivoNoValido, "El archivo de la base de datos" + nombre + " está dañado" +
                                             (objeto.empty() ? "" : ": la definición de " + objeto + " no es válida") +
                                             ".");
    }
    case SQLITE_IOERR:
      EntradaSalida(f, nombre);
    case SQLITE_CANTOPEN:
      NoSeAbre(f, nombre);
    case SQLITE_FULL:
      Sistema("No queda espacio en el disco para la base de datos" + nombre + ".");
    case SQLITE_READONLY:
      Sistema("La base de datos" + nombre + " es de sólo lectura" +
              (f.codigo == SQLITE_READONLY_DBMOVED ? ": el archivo se movió o se borró mientras estaba abierto"
                                                   : "") + ".");
    case SQLITE_PERM:
      Sistema("No se puede usar la base de datos" + nombre + ": permiso denegado.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      Sistema("La base de datos" + nombre + " está bloqueada por otro proceso.");
    case SQLITE_NOLFS:
      Sistema("La base de datos" + nombre + " es más grande de lo que el sistema admite.");
    case SQLITE_NOMEM:
      throw ErrorQor(ErrSinMemoria, "Memoria insuficiente para la base de datos" + nombre + ".");
    case SQLITE_CONSTRAINT:
      throw ErrorQor(ErrBaseDatos, "Una tabla de la base de datos" + nombre + " no acepta el valor dado" +
                                       Restriccion(f) + ".");
    case SQLITE_MISMATCH:
      throw ErrorQor(ErrBaseDatos, "Un valor no es del tipo que espera la base de datos" + nombre + ".");
    case SQLITE_TOOBIG:
      throw ErrorQor(ErrBaseDatos, "Un valor es demasiado grande para la base de datos" + nombre + ".");
    case SQLITE_ERROR:
      Consulta(f, nombre);
    default:
      throw ErrorQor(ErrBaseDatos, "Error de la base de datos" + nombre + " (código " +
                                       std::to_string(f.codigo) + ").");
  }
}
