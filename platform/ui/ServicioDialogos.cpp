#include "ServicioDialogos.h"

#include <QDir>

#include "Puntero.h"

// Every caller (the exported file, the help, the manual, the folders) gets the
// same message, so no failed open goes unsaid. The wait pointer lasts while the
// desktop starts the program, not while the message is up.
bool ServicioDialogos::AbrirConEscritorio(const QString& ruta) {
  bool abierto = false;
  {
    PunteroEspera espera;
    abierto = LanzarEscritorio(ruta);
  }
  if (abierto) return true;
  Mensaje("No se pudo abrir \"" + QDir::toNativeSeparators(ruta) +
              "\":    \nel escritorio no tiene un programa para abrirlo "
              "(instale xdg-utils).    \nÁbralo usted desde su carpeta.    ",
          BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, "Travenor");
  return false;
}
