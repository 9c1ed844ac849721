#include "FallaMotor.h"

#include <sqlite3.h>

#include <cerrno>
#include <string_view>

#include "Archivos.h"
#include "ErrorSistema.h"
#include "Laterales.h"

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

// One of the files SQLite keeps beside the database, named by its suffix.
bool AlLado(ArchivoDeBase archivo) {
  return archivo == ArchivoDeBase::Diario || archivo == ArchivoDeBase::Wal || archivo == ArchivoDeBase::Compartido;
}

// The system's reason, or `sinError` when SQLite met none of the system's. SQLite
// opens the files beside the database without following a link in their place, and
// a link is all the system's "too many links" means there.
std::string Razon(const FallaMotor& f, const char* sinError) {
  if (f.errorSistema == ELOOP && AlLado(f.archivo)) return kEnlaceNoSeguido;
  return f.errorSistema ? MotivoDelSistema(f.errorSistema) : sinError;
}

// The file a failure met, as the message names it: the database, or a file SQLite
// keeps beside it, by what it is and its suffix. The journal is the file a write
// keeps to undo it; SQLite reads one only to learn whether an earlier write left it.
std::string QueArchivo(ArchivoDeBase archivo, const std::string& nombre) {
  const auto junto = [&nombre](const char* sufijo) {
    return std::string(QueEsLateral(sufijo)) + " de la base de datos" + nombre + " (su archivo " + sufijo +
           ", en la misma carpeta)";
  };
  switch (archivo) {
    case ArchivoDeBase::Diario:
      return junto("-journal");
    case ArchivoDeBase::Wal:
      return junto("-wal");
    case ArchivoDeBase::Compartido:
      return junto("-shm");
    case ArchivoDeBase::Temporal:
      return "un archivo temporal de la base de datos" + nombre;
    case ArchivoDeBase::Principal:
      break;
  }
  return "el archivo de la base de datos" + nombre;
}

[[noreturn]] void EntradaSalida(const FallaMotor& f, const std::string& nombre) {
  if (f.codigo == SQLITE_IOERR_NOMEM)
    throw ErrorQor(ErrSinMemoria, "Memoria insuficiente para la base de datos" + nombre + ".");
  const std::string razon = Razon(f, "error de lectura o escritura en el disco");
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
    case SQLITE_IOERR_COMMIT_ATOMIC:
      que = "No se pudo escribir";
      break;
    case SQLITE_IOERR_DELETE:
      que = "No se pudo borrar";
      break;
    default:
      break;
  }
  Sistema(std::string(que) + " " + QueArchivo(f.archivo, nombre) + ": " + razon + ".");
}

[[noreturn]] void NoSeAbre(const FallaMotor& f, const std::string& nombre) {
  const char* sinError = f.codigo == SQLITE_CANTOPEN_ISDIR        ? "es una carpeta"
                         : f.codigo == SQLITE_CANTOPEN_NOTEMPDIR ? "no hay una carpeta temporal donde escribir"
                                                                 : "el sistema no lo permitió";
  const std::string razon = Razon(f, sinError);
  if (f.abriendo || f.archivo != ArchivoDeBase::Principal)
    Sistema("No se pudo abrir " + QueArchivo(f.archivo, nombre) + ": " + razon + ".");
  // Past the opening, with no file noted, what cannot be opened is a file SQLite works
  // with beside it.
  Sistema("No se pudo crear un archivo de trabajo de la base de datos" + nombre +
          " (su diario, en su carpeta, o un archivo temporal): " + razon + ".");
}

// A file SQLite makes beside the database (its journal) that the folder refused: the
// database itself may be written, its folder may not.
[[noreturn]] void CarpetaSinEscritura(const FallaMotor& f, const std::string& nombre) {
  const ArchivoDeBase archivo = f.archivo == ArchivoDeBase::Principal ? ArchivoDeBase::Diario : f.archivo;
  Sistema("No se pudo crear " + QueArchivo(archivo, nombre) + ": permiso denegado en la carpeta.");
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
      if (f.codigo == SQLITE_READONLY_DIRECTORY) CarpetaSinEscritura(f, nombre);
      // A file beside it that SQLite could open only for reading (a folder as its -shm):
      // the database itself may be written.
      if (AlLado(f.archivo)) NoSeAbre(f, nombre);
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
