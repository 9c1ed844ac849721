#pragma once
// The number of the ErrorQor an action raises (0 when it raises none); every
// error must carry a description for the user.
#include <gtest/gtest.h>

#include "ErrorQor.h"

inline int NumeroError(auto&& accion) {
  try {
    accion();
  } catch (const ErrorQor& e) {
    EXPECT_FALSE(e.Descripcion().empty());
    return e.Numero();
  }
  return 0;
}
