#pragma once
// The user's name the program shows and writes in its reports.
#include <QString>

// The settings entry "NombreUsuario" (~/.config/Qor Software/Travenor.conf), else
// the account's full name, else its login.
QString NombreUsuarioDelSistema();
