// The user's name from an account record: stand-in records whose full name differs
// from their login, as a machine's account database holds them.
#include <gtest/gtest.h>
#include <pwd.h>

#include <string>

#include "Usuario.h"

namespace {

TEST(Cuenta, TheFullNameComesBeforeTheLogin) {
  struct Caso {
    std::string login, comentario;  // pw_name, pw_gecos
    const char* esperado;
  };
  const Caso casos[] = {
      {"anun", "Ana Núñez,Oficina 3,555-0101,", "Ana Núñez"},
      {"lperez", "  Luis Pérez  ", "Luis Pérez"},
      {"obra", "", "obra"},
      {"obra2", ",,,", "obra2"},
  };
  for (Caso c : casos) {
    SCOPED_TRACE(c.login);
    passwd cuenta{};
    cuenta.pw_name = c.login.data();
    cuenta.pw_gecos = c.comentario.data();
    EXPECT_EQ(NombreDeCuenta(&cuenta).toStdString(), c.esperado);
  }
}

TEST(Cuenta, WithoutARecordTheLoginVariable) {
  const QByteArray antes = qgetenv("USER");
  qputenv("USER", "sin-registro");
  EXPECT_EQ(NombreDeCuenta(nullptr), "sin-registro");
  if (antes.isNull()) qunsetenv("USER");
  else qputenv("USER", antes);
}

}  // namespace
