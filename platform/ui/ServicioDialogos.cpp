#include "ServicioDialogos.h"

#include <QDir>
#include <QFileInfo>

// Every caller (the exported file, the help, the manual, the folders) gets the
// same message, so no failed open goes unsaid. A path that is not there (a folder
// the user named in the settings, say) is said to be missing: no program would
// open it.
void ServicioDialogos::NoSePudoAbrir(const QString& ruta) {
  const QString motivo = QFileInfo::exists(ruta) ? "el escritorio no tiene un programa para abrirlo "
                                                   "(instale xdg-utils).    \nÁbralo usted desde su carpeta.    "
                                                 : "no se encuentra.    ";
  Mensaje("No se pudo abrir \"" + QDir::toNativeSeparators(ruta) + "\":    \n" + motivo, BotonesMensaje::Aceptar,
          IconoMensaje::Exclamacion, "Travenor");
}
