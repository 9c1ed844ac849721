// The export of the window's ticked rows: the target chosen through the file
// dialogs, the confirmation, the progress panel and the closing message. The
// writing itself is ExportarVigasCAD, on records of its own: the beam shown in the
// preview and the view state stay as they are.
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>

#include "CadExportar.h"
#include "ControlesQor.h"
#include "ExportarCAD.h"
#include "Grid.h"
#include "ImpreDatos.h"
#include "Palabras.h"
#include "Puntero.h"
#include "ServicioDialogos.h"
#include "Sesion.h"

namespace {

const QString FiltroCad = "Marbelo (*.Cad)";

// A name typed without an extension is given the CAD project's.
QString ConExtension(const QString& ruta) {
  return QFileInfo(ruta).suffix().isEmpty() ? ruta + ".Cad" : ruta;
}

// The failure box of the export: its description in the windows' words, and its
// number in the title.
void InformeFallaCad(ServicioDialogos& dialogos, const ErrorQor& falla) {
  dialogos.Mensaje(TextoEnPantalla(falla) + "       ", BotonesMensaje::Aceptar,
                   IconoMensaje::Exclamacion, "Error:" + QString::number(falla.Numero()));
}

}  // namespace

// Asks until the user settles on a target (into `pedido.destino`) or cancels
// (false). A target the export may not write (a file it reads, a folder, a
// read-only file) is refused before any question, and the dialog comes back.
// Nothing is written or removed here: a new project replaces the file only once
// it is complete.
bool ExportarCAD::ElijaDestino(PedidoCad& pedido) {
  ServicioDialogos& dialogos = *sesion_.Dialogos;
  const bool nuevo = pedido.modo == ModoCad::Nuevo;
  const PeticionArchivo peticion{
      nuevo ? "Crear Nuevo Proyecto en Marbelo 8.0" : "Abrir un Proyecto en Marbelo 8.0",
      QString::fromStdString(CarpetaProyectosCad()),
      QString::fromStdString(NombreCadPredeterminado(sesion_.NombreProyecto.toStdString())),
      FiltroCad, true};
  for (;;) {
    const QString elegida = nuevo ? dialogos.GuardarArchivo(peticion) : dialogos.AbrirArchivo(peticion);
    if (elegida.isEmpty()) return false;
    const QString ruta = ConExtension(elegida);
    const QString nombre = QFileInfo(ruta).fileName();
    pedido.destino = ruta.toStdString();
    try {
      CompruebeDestinoCad(sesion_.Proyecto.BDProyecto, pedido);
    } catch (const ErrorQor& rechazo) {
      InformeFallaCad(dialogos, rechazo);
      continue;
    }
    if (nuevo && QFileInfo::exists(ruta)) {
      if (dialogos.Mensaje("El Proyecto: " + nombre + "  Ya Existe...       \n"
                           "¿Desea Usted Reemplazarlo?        \n",
                           BotonesMensaje::SiNo, IconoMensaje::Exclamacion,
                           "Crear Proyecto en Marbelo", 2) != RespuestaSi)
        continue;
    } else if (!nuevo && !QFileInfo::exists(ruta)) {
      if (dialogos.Mensaje("El Proyecto: " + nombre + "  No Existe...       \n"
                           "¿Desea Usted Crearlo?        \n",
                           BotonesMensaje::SiNo, IconoMensaje::Pregunta,
                           "Abrir un Proyecto en Marbelo 8.0") != RespuestaSi)
        continue;
    }
    return true;
  }
}

// The ticked beams go in once the user confirms, into a new project or an existing
// one alike; No leaves every file as it was.
void ExportarCAD::ExportarCAD70() {
  PedidoCad pedido;
  pedido.plantilla = QDir(sesion_.CarpetaPrograma).filePath("Imagen/ImagenCAD8.qor").toStdString();
  pedido.entradas = {RutaTemporal(sesion_.CarpetaDatos).toStdString()};
  pedido.modo = Opcion(2)->Valor() ? ModoCad::Nuevo : ModoCad::Anexar;
  pedido.apoyo = Opcion(3)->Valor() ? ApoyoCad::SobreDivuz : ApoyoCad::SobreColumnas;
  pedido.progreso = [this](double valor) { Progreso(valor); };
  if (!ElijaDestino(pedido)) return PunteroPantalla(Puntero::Normal);
  ServicioDialogos& dialogos = *sesion_.Dialogos;
  if (dialogos.Mensaje(QFileInfo(QString::fromStdString(pedido.destino)).fileName() + "       \n" +
                           "Anexar las Divuz Seleccionadas a Marbelo?       ",
                       BotonesMensaje::SiNo, IconoMensaje::Pregunta, "Exportar a Marbelo 8.0") != RespuestaSi)
    return spread1_->setFocus(Qt::OtherFocusReason);

  // Row k is record k - 1 of the export list: the name written is the record's.
  std::vector<FilaExportar> filas;
  const int posicion = rsDivuzExportar_.Posicion();
  for (int fila = 1; fila <= spread1_->Filas(); ++fila) {
    rsDivuzExportar_.FijarPosicion(fila - 1);
    filas.push_back({rsDivuzExportar_.Texto("NombreViga"), spread1_->Texto(1, fila) == "1"});
  }
  if (posicion >= 0) rsDivuzExportar_.FijarPosicion(posicion);

  const ResultadoCad r = [&] {
    PunteroEspera espera;
    panelP_->raise();
    panelP_->show();
    panelP_->repaint();
    const ResultadoCad resultado = ExportarVigasCAD(sesion_.Proyecto.BDProyecto, filas, pedido);
    panelP_->hide();
    return resultado;
  }();
  if (r.falla) {
    InformeFallaCad(dialogos, *r.falla);
  } else {
    dialogos.Mensaje("Se Exportaron (" + QString::number(r.exportadas) +
                         ") Viga(s) con Éxito a Marbelo8.0!        \n",
                     BotonesMensaje::Aceptar, IconoMensaje::Informacion, "Exportar a Marbelo 8.0");
  }
}

void ExportarCAD::Progreso(double valor) {
  progressBar1_->setValue(int(valor + 0.5));
  progressBar1_->repaint();
}
