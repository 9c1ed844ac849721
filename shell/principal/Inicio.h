#pragma once
// Start-up preparation: version, regional separators, program and data folders,
// the installation's files copied to the data folder and a fresh report work
// database.
#include <QLocale>
#include <QString>

struct Sesion;

// What start-up takes from the machine; tests give their own.
struct OrigenInicio {
  QString raiz;             // stands for the system drive: TRAVENOR_RAIZ made absolute,
                            // else (unset or empty) the home folder
  QString documentos;       // the user's documents folder; "" when it cannot be read
  QString casa;             // the home folder
  QString carpetaPrograma;  // where Imagen/, Reportes/, Manual/ and the help lie
  QString nombreUsuario;
  QLocale regional;
};

// The machine's values: the program folder beside the executable, or
// <prefix>/share/travenor when installed; the user's name from the settings entry
// "NombreUsuario", else the account's full name.
OrigenInicio OrigenDelSistema();

// The installation's files copied to the data folder when missing there (the
// example project, the shipped catalogs, the default wallpaper), in copy order,
// with their destination sub-folders.
struct ArchivoInstalacion {
  const char* archivo;
  const char* subcarpeta;
};
inline constexpr ArchivoInstalacion ArchivosInstalacion[] = {
    {"Ejemplo Demostrativo.vig", "Proyectos"},
    {"Cuadrada_Conduven.pfl", "Perfiles"},
    {"DobleTee_PropercaPetrolera.pfl", "Perfiles"},
    {"DobleTee_PropercaStandar.pfl", "Perfiles"},
    {"DobleTee_Sidor.pfl", "Perfiles"},
    {"Rectangular_Conduven.pfl", "Perfiles"},
    {"U_Perfiles SIDOR.pfl", "Perfiles"},
    {"TapizQor.jpg", "Tapices"},
};

inline constexpr const char* SubcarpetasDatos[] = {"Proyectos", "Perfiles", "Tapices",
                                                   "ReportesExportados", "Trabajo"};

// Sets the start-up values of the session and prepares the data folder. No step
// stops the others: a folder that cannot be made or an installation file that
// cannot be copied is passed over.
void DatosUsuario(Sesion& sesion, const OrigenInicio& origen);

// Deletes the data copy of the default wallpaper when its size differs from the
// shipped one by more than 10 bytes, so that the copy of the installation's file brings it back.
void VerificaTapizQor(const Sesion& sesion);

// On this system a path has no separate short form: the path itself when the
// file exists, else the empty text.
QString RutaCorta(const QString& ruta);
