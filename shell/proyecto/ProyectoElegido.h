#pragma once
// The project file a user chose in an open dialog. A project is opened from the
// projects folder by its file title, so a file chosen in any other folder is
// refused: opening by its title would open another project, the one of that title
// in the projects folder, or none.
#include <QString>

#include "ServicioDialogos.h"

// The file dialog of a project command, titled `titulo`, on the projects folder and
// its project files. It returns any name typed, so that the command names why a
// project cannot be opened or deleted (a missing file, a folder the user may not
// read), not the dialog.
PeticionArchivo PeticionProyecto(const QString& titulo, const QString& carpetaProyectos);

// The file title of a chosen path; empty for a cancelled dialog or a path that
// names no file (a folder, "." or "..").
QString TituloArchivo(const QString& ruta);

// The title of the project file chosen at `ruta`, a path that names a file. Raises
// ErrRuta, naming the projects folder, when the file's folder (both made canonical)
// is not that folder.
QString TituloProyectoElegido(const QString& ruta, const QString& carpetaProyectos);
