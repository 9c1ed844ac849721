#pragma once
// A failure of a file or of the system (a full disk, the file-size limit, a file
// that cannot be opened, read or written) rather than of the data the program
// works on: no beam is to blame for it. Caught as any ErrorQor, and known by
// DelSistema() in any copy; a job that names the beam it was working on leaves
// these as they are.
#include "ErrorQor.h"

class ErrorDelSistema : public ErrorQor {
 public:
  ErrorDelSistema(int numero, const std::string& descripcion) : ErrorQor(numero, descripcion) {
    delSistema_ = true;
  }
};
