#include "ServicioDialogos.h"

#include <QDir>

// Every caller (the exported file, the help, the manual, the folders) gets the
// same message, so no failed open goes unsaid.
void ServicioDialogos::NoSePudoAbrir(const QString& ruta) {
  Mensaje("No se pudo abrir \"" + QDir::toNativeSeparators(ruta) +
              "\":    \nel escritorio no tiene un programa para abrirlo "
              "(instale xdg-utils).    \nÁbralo usted desde su carpeta.    ",
          BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, "Travenor");
}
