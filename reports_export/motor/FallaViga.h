#pragma once
// A failure met while one beam of a whole-project job was worked on, reported with
// the beam's name so that the user knows which beam to mend.
#include <string>

#include "ErrorQor.h"

inline ErrorQor FallaDeViga(const std::string& nombre, const std::exception& e) {
  const ErrorQor error = ErrorDeExcepcion(e);
  // A full disk or the file-size limit is no beam's doing, and no beam can mend it.
  if (error.DelSistema()) return error;
  const std::string citado = "\"" + nombre + "\"";
  // Read failures already say where they were met.
  if (error.Descripcion().find("viga " + citado) != std::string::npos) return error;
  return error.ConDescripcion("Viga " + citado + ": " + error.Descripcion());
}
