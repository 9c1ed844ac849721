#pragma once
// A failure of SQLite as the user reads it: what could not be done with which
// file, and why, in Spanish. Worded from SQLite's extended result code and the
// system's error behind it; SQLite's own (English) text is read only for the names
// it carries (a table, a column, a trigger's message) and is never shown.
#include <string>

#include "ArchivosVigilados.h"

struct FallaMotor {
  int codigo = 0;        // SQLite's extended result code
  int errorSistema = 0;  // errno behind an open or I/O failure; 0 when none
  std::string texto;     // sqlite3_errmsg's text
  bool abriendo = false; // met while the file was being opened
  // The file an open or I/O failure met: the database, or a file SQLite keeps
  // beside it, which the message names instead.
  ArchivoDeBase archivo = ArchivoDeBase::Principal;
};

// Raises the failure as an ErrorQor naming `archivo` once (nothing when empty): a
// file that is no database or a damaged one ErrArchivoNoValido, a missing table
// ErrTablaNoEncontrada, a lack of memory ErrSinMemoria, any other ErrBaseDatos. A
// failure of the file or the system (it cannot be opened, read or written, the
// disk is full, the file-size limit is reached, it is read-only or locked) is an
// ErrorDelSistema.
[[noreturn]] void LanceFallaMotor(const FallaMotor& falla, const std::string& archivo);
