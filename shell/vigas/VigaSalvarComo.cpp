/*
 * Runs the save-as dialog. It asks for a name new to the project file and reads the active list
 * row's stored beam into sesion_.Viga. After a Yes it copies that beam under the new name through
 * NombreVigaCopia and CopiarViga. DialogoAceptado is set only when the copy returns without error.
 */
#include "VigaSalvarComo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ControlesQor.h"
#include "DialogoNombreViga.h"
#include "ErrorQor.h"
#include "Grid.h"
#include "ListaDivuz.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "Sesion.h"
#include "ServicioDialogos.h"

VigaSalvarComo::VigaSalvarComo(Sesion& sesion, ListaDivuz& proyecto, QWidget* padre)
    : VentanaDesmontable(padre), sesion_(sesion), proyecto_(proyecto) {
  setObjectName("VigaSalvarComo");
  setWindowTitle("Salvar Como...");
  auto* marco = new QVBoxLayout(this);
  QHBoxLayout* fila = nullptr;
  // Up to 100 characters here, against 50 in the new-beam and rename dialogs.
  text1_ = MarcoNombreViga(this, marco, "Entre el Nombre de la Viga", 100, txFrame1_, fila);
  std::tie(button1_, button2_) = BotonesDialogoViga(
      this, marco, "Button1", "Button2", [this] { Button1_Click(); }, [this] { Button2_Click(); });
  tip1_ = new QorToolTip(this);
  Form_Load();
}

void VigaSalvarComo::Form_Load() {
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  sesion_.DialogoAceptado = false;
  PunteroPantalla(Puntero::Normal);
}

// Unlike the new-beam dialog, this does not check the list rows in memory.
bool VigaSalvarComo::VerifiqueNombre(const std::string& nombre) {
  return ExisteViga(sesion_.Proyecto.BDProyecto, nombre);
}

void VigaSalvarComo::Button1_Click() {
  const QString nombre = NombreEscrito(text1_);
  if (nombre.isEmpty()) return;
  ServicioDialogos& dialogos = *sesion_.Dialogos;
  try {
    if (VerifiqueNombre(nombre.toStdString())) {
      return RechaceNombreViga(
          sesion_, text1_,
          "La Viga: " + nombre + "       \nLa Viga ya Existe en el Proyecto...        ",
          "Creando Nueva Viga");
    }
    // The copy is made from the stored beam of the list's active row, whatever the
    // model held before.
    Registros& rs = sesion_.Proyecto.RsDivuz;
    // List rows count from 1 and RsDivuz positions from 0.
    rs.FijarPosicion(proyecto_.Spread1().FilaActiva() - 1);
    const std::string origen = rs.Texto("NombreViga");
    sesion_.Viga.NombreVigaActual = origen;
    // The name is set first so that LeerViga loads that stored beam, replacing whatever the
    // session's beam held.
    LeerViga(sesion_.Proyecto.BDProyecto, sesion_.Viga);
    sesion_.MensajeTexto = "Salvar Como (Crear) la Viga: " + nombre +
                           "       \nA Partir de la Viga Seleccionada: " +
                           QString::fromStdString(origen) + "       \n\n";
    sesion_.RespuestaMensaje = dialogos.Mensaje(sesion_.MensajeTexto, BotonesMensaje::SiNo,
                                                IconoMensaje::Pregunta, "Salvar Como", 1);
    // A No keeps the dialog open, with the stored source beam already read into sesion_.Viga.
    if (sesion_.RespuestaMensaje != RespuestaSi) return;
    sesion_.Proyecto.NombreVigaCopia = nombre.toStdString();
    CopiarViga(sesion_.Proyecto, sesion_.Viga);
  } catch (const ErrorQor& e) {
    InformeFallaLista(dialogos, e);
    return;
  }
  sesion_.DialogoAceptado = true;
  close();
}

void VigaSalvarComo::Button2_Click() { close(); }
