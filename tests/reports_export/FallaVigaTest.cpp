// A failure of the system keeps its mark through every copy the jobs make of it,
// so that no beam is blamed for the disk however often the failure is passed on.
#include "FallaViga.h"

#include <gtest/gtest.h>

#include <functional>

#include "ErrorSistema.h"

namespace {

// Throws `e` as the thrower's static type sees it, and catches it as an ErrorQor.
ErrorQor Lanzado(const std::function<void()>& lanzar) {
  try {
    lanzar();
  } catch (const ErrorQor& e) {
    return e;
  }
  ADD_FAILURE() << "nothing raised";
  return {0, ""};
}

}  // namespace

TEST(FallaViga, ASystemFailureIsNoBeamsThroughEveryCopy) {
  const std::string disco = "No queda espacio en el disco para la base de datos \"/datos/Obra.vig\".";
  struct Caso {
    const char* nombre;
    std::function<ErrorQor(const ErrorQor&)> copiar;
    std::string descripcion;  // "" : the failure's own
  };
  const Caso casos[] = {
      {"named by one job", [](const ErrorQor& e) { return FallaDeViga("V1", e); }, ""},
      {"named by a job inside another",
       [](const ErrorQor& e) { return FallaDeViga("V2", FallaDeViga("V1", e)); }, ""},
      {"with a detail, thrown as its base",
       [](const ErrorQor& e) {
         ErrorQor copia = e;
         return FallaDeViga("V1", Lanzado([&] { throw copia.ConDetalle(1); }));
       },
       ""},
      {"described anew, then named",
       [](const ErrorQor& e) { return FallaDeViga("V1", e.ConDescripcion("Otra descripción.")); },
       "Otra descripción."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ErrorQor sistema = c.copiar(ErrorDelSistema(ErrBaseDatos, disco));
    EXPECT_TRUE(sistema.DelSistema());
    EXPECT_EQ(sistema.Descripcion(), c.descripcion.empty() ? disco : c.descripcion);
  }
  // A failure of the beam's data is the beam's.
  const ErrorQor datos = FallaDeViga("V1", ErrorQor(ErrDatosNoValidos, "La viga es inestable."));
  EXPECT_FALSE(datos.DelSistema());
  EXPECT_EQ(datos.Descripcion(), "Viga \"V1\": La viga es inestable.");
}
