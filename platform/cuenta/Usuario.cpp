#include "Usuario.h"

#include <pwd.h>
#include <unistd.h>

#include <QSettings>

namespace {

QString NombreCompletoCuenta() {
  if (const passwd* cuenta = getpwuid(getuid())) {
    const QString gecos = QString::fromLocal8Bit(cuenta->pw_gecos).section(',', 0, 0).trimmed();
    if (!gecos.isEmpty()) return gecos;
    return QString::fromLocal8Bit(cuenta->pw_name);
  }
  return qEnvironmentVariable("USER");
}

}  // namespace

QString NombreUsuarioDelSistema() {
  const QString elegido = QSettings("Qor Software", "Travenor").value("NombreUsuario").toString();
  return elegido.isEmpty() ? NombreCompletoCuenta() : elegido;
}
