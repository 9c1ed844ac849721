#include "ServicioDialogos.h"

#include <QDir>
#include <QFileInfo>

CausaNoAbierto CausaDeLanzador(int estado) {
  switch (estado) {
    case 1: return CausaNoAbierto::OrdenRechazada;
    case 2: return CausaNoAbierto::NoEncontrado;
    case 3: return CausaNoAbierto::SinPrograma;
    case 4: return CausaNoAbierto::AccionFallida;
    default: return CausaNoAbierto::FinAnormal;
  }
}

namespace {

QString Motivo(CausaNoAbierto causa) {
  switch (causa) {
    case CausaNoAbierto::SinLanzador:
      return "el escritorio no tiene un programa para abrirlo (instale xdg-utils).";
    case CausaNoAbierto::OrdenRechazada:
      return "el lanzador del escritorio (xdg-open) no aceptó la orden.";
    case CausaNoAbierto::NoEncontrado: return "no se encuentra.";
    case CausaNoAbierto::SinPrograma:
      return "falta en el escritorio un programa que se necesita para abrirlo.";
    case CausaNoAbierto::AccionFallida:
      return "el programa que debía abrirlo falló o se negó a abrirlo.";
    case CausaNoAbierto::FinAnormal: break;
  }
  return "el lanzador del escritorio (xdg-open) terminó con una falla.";
}

}  // namespace

// Every caller (the exported file, the help, the manual, the folders) gets the
// same message, so no failed open goes unsaid. A path that is not there (a folder
// the user named in the settings, say) is said to be missing whatever the launcher
// said: no program would open it. Only a missing launcher asks for one.
void ServicioDialogos::NoSePudoAbrir(const QString& ruta, CausaNoAbierto causa) {
  const bool existe = QFileInfo::exists(ruta);
  const QString motivo = Motivo(existe ? causa : CausaNoAbierto::NoEncontrado);
  const QString consejo = existe ? "    \nÁbralo usted desde su carpeta.    " : "    ";
  Mensaje("No se pudo abrir \"" + QDir::toNativeSeparators(ruta) + "\":    \n" + motivo + consejo,
          BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, "Travenor");
}
