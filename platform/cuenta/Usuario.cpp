/*
 * Picks the user's shown name: a saved setting first, else the account record's full name, else
 * its login.
 */
#include "Usuario.h"

#include <pwd.h>
#include <unistd.h>

#include <QSettings>

QString NombreDeCuenta(const passwd* cuenta) {
  if (!cuenta) return qEnvironmentVariable("USER");
  // Only the first comma-separated part of the comment field counts, trimmed, so "Full Name,,,"
  // gives "Full Name".
  const QString completo = QString::fromLocal8Bit(cuenta->pw_gecos).section(',', 0, 0).trimmed();
  return completo.isEmpty() ? QString::fromLocal8Bit(cuenta->pw_name) : completo;
}

QString NombreUsuarioDelSistema() {
  const QString elegido = QSettings("Qor Software", "Travenor").value("NombreUsuario").toString();
  return elegido.isEmpty() ? NombreDeCuenta(getpwuid(getuid())) : elegido;
}
