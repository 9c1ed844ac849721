#include "VigaDatos.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include "ControlesQor.h"
#include "ControlesQorTab.h"
#include "ErrorQor.h"
#include "Grid.h"
#include "Herramientas.h"
#include "InformeFalla.h"
#include "ListaDivuz.h"
#include "ProyectoViga.h"
#include "QorToolTip.h"
#include "ServicioDialogos.h"
#include "Sesion.h"

void DisenoGrids(const std::array<Grid*, 13>& spreads);

namespace {

const char* const kTituloEditor = "Datos Generales de la Viga";

}  // namespace

VigaDatos::VigaDatos(Sesion& sesion, ListaDivuz& proyecto, QWidget* padre)
    : VentanaDesmontable(padre), sesion_(sesion), proyecto_(proyecto) {
  setObjectName("VigaDatos");
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  CreeControles();
  DisenoGrids(spreads_);
  ConecteEdicion();
  ConecteBotonesCarga();
}

bool VigaDatos::Form_Load() {
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  cargando_ = 1;
  ProyectoAbierto& p = sesion_.Proyecto;
  if (p.VigaNueva) {
    p.VigaNueva = false;
    try {
      LeerViga(p.BDProyecto, sesion_.Viga);
    } catch (const std::exception& error) {
      Informe(error);
      cargando_ = 0;
      return false;
    }
    // A new beam is the list's last row: no next, and a previous only when the
    // project has another beam.
    btoMove_[0]->setEnabled(proyecto_.Spread1().Filas() > 1);
    btoMove_[1]->setEnabled(false);
  } else {
    MovimientoProyecto();
  }
  MuestreNombre();
  ConfigurarSpread();
  menu1_->Mostrar("ID_Pantalla", false);
  ColoquePantalla();
  sesion_.Vista.VistaEditor = 1;
  tab1_->FijarTab(1);
  VigaModificada = false;
  CampoModificado = 0;
  setUpdatesEnabled(false);  // until the first activation
  const QRect pantalla = screen()->availableGeometry();
  resize(int(pantalla.width() * 0.92), int(pantalla.height() * 0.85));
  move(pantalla.x() + (pantalla.width() - width()) / 2,
       pantalla.y() + (pantalla.height() - height()) / 2);
  cargando_ = 0;
  return true;
}

void VigaDatos::MuestreNombre() {
  const QString nombre = QString::fromStdString(sesion_.Viga.NombreVigaActual);
  setWindowTitle(QStringLiteral("Datos Generales de la Viga: [ ") + nombre + " ]");
  lblNombre_->setText(nombre);
}

// The move buttons follow the project window's.
void VigaDatos::MovimientoProyecto() {
  for (int i = 0; i < 2; ++i) btoMove_[size_t(i)]->setEnabled(proyecto_.MovimientoHabilitado(i));
}

void VigaDatos::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  if (activado_ == 0) {
    activado_ = 1;
    setUpdatesEnabled(true);
  }
}

// Esc belongs to the sketch's home view; it never closes the editor.
void VigaDatos::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() != Qt::Key_Escape) QDialog::keyPressEvent(evento);
}

void VigaDatos::closeEvent(QCloseEvent* evento) {
  if (!Form_Unload()) return evento->ignore();
  QDialog::closeEvent(evento);
}

// Asks to save an edited beam: Cancel, or a save that failed, keeps the editor open.
bool VigaDatos::Form_Unload() {
  if (!VigaModificada) return true;
  PreguntaSalvar(BotonesMensaje::SiNoCancelar);
  if (sesion_.RespuestaMensaje == RespuestaCancelar) return false;
  if (sesion_.RespuestaMensaje == RespuestaSi) return SalveViga();
  return true;
}

int16_t VigaDatos::PreguntaSalvar(BotonesMensaje botones) {
  sesion_.MensajeTexto = "Viga: " + QString::fromStdString(sesion_.Viga.NombreVigaActual) +
                         "        \nDesea Salvar las Modificaciones en la Viga?       \n";
  sesion_.RespuestaMensaje = sesion_.Dialogos->Mensaje(
      sesion_.MensajeTexto, botones, IconoMensaje::Pregunta, kTituloEditor);
  return sesion_.RespuestaMensaje;
}

// The beam goes into its own row: the project window's active one, under the name
// the editor shows. A refused or failed save is reported; the beam stays edited.
bool VigaDatos::SalveViga() {
  if (!LongitudesValidas(true)) return false;
  ProyectoAbierto& p = sesion_.Proyecto;
  try {
    if (!CargasEnSusTramos()) return false;
    p.RsDivuz.FijarPosicion(proyecto_.Spread1().FilaActiva() - 1);
    sesion_.Viga.NombreVigaActual = lblNombre_->text().toStdString();
    p.VigaNueva = false;
    SalvarViga(p, sesion_.Viga);
  } catch (const std::exception& error) {
    Informe(error);
    return false;
  }
  return true;
}

void VigaDatos::Informe(const std::exception& error) { InformeFallaLista(*sesion_.Dialogos, error); }

void VigaDatos::TxButton2_Click() { close(); }

void VigaDatos::TxButton3_Click() {
  if (SalveViga()) VigaModificada = false;
}

int VigaDatos::Pagina() const { return tab1_->Tab(); }

void MostrarVigaDatos(Sesion& sesion, ListaDivuz& proyecto, QWidget* padre) {
  VigaDatos& editor = VigaDatos::Unica().Instancia(sesion, proyecto, padre);
  if (!editor.Form_Load()) return VigaDatos::Unica().Descargar();
  editor.exec();
}
