#pragma once
// The user's name the program shows and writes in its reports.
#include <QString>

struct passwd;

// The settings entry "NombreUsuario" (~/.config/Qor Software/Travenor.conf), else
// the account's full name, else its login.
QString NombreUsuarioDelSistema();

// The name an account record gives: the first field of its comment (the full
// name), else its login; with no record, the login variable USER.
QString NombreDeCuenta(const passwd* cuenta);
