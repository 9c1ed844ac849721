// The wizard's walk through the pages, and the move to the previous or next beam of
// the project.
#include "Congelar.h"
#include "ControlesQor.h"
#include "ControlesQorTab.h"
#include "Grid.h"
#include "Herramientas.h"
#include "ListaDivuz.h"
#include "ModeloEditor.h"
#include "ProyectoViga.h"
#include "ServicioDialogos.h"
#include "Sesion.h"
#include "VigaDatos.h"

void VigaDatos::IrAPagina(int pagina, int numerarJuntas) {
  tab1_->FijarTab(pagina);
  if (numerarJuntas >= 0) menu1_->Presionar("ID_NJuntas", numerarJuntas == 1);
}

void VigaDatos::MuestrePagina1() {
  IrAPagina(1, 0);
  button1_->setEnabled(false);
  button2_->setEnabled(true);
}

// Every span needs a length: a span whose cell holds 0, nothing or no number, or
// whose model length is 0, brings page 1 back with that cell active.
bool VigaDatos::LongitudesValidas(bool nombrarTramo) {
  Grid& s2 = *spreads_[Spread2];
  const ModeloViga& m = sesion_.Viga;
  for (int i = 1; i <= m.NT; ++i) {
    const std::optional<double> longitud = s2.Numero(1, i);
    const bool enModelo = size_t(i) >= m.LT.size() || m.LT[size_t(i)] != 0;
    if (longitud && *longitud != 0 && enModelo) continue;
    if (Pagina() != 1) {
      CongelarDibujo congelado(this);
      MuestrePagina1();
    }
    s2.setFocus(Qt::OtherFocusReason);
    s2.FijarModo(Grid::ModoNormal);
    s2.FijarCeldaActiva(1, i);
    sesion_.MensajeTexto = QStringLiteral("¡No pueden existir Tramos con Longitud igual a Cero (0)!");
    if (nombrarTramo)
      sesion_.MensajeTexto += "\n\nTramo " + QString::number(i) + ": " + EtiquetaTramo(m, i);
    sesion_.Dialogos->Mensaje(sesion_.MensajeTexto, BotonesMensaje::Aceptar,
                              IconoMensaje::Exclamacion, "Longitud de los Tramos");
    return false;
  }
  return true;
}

// Concrete beams walk 1, 2, 3, 4, 5, 7, 8, 9; steel beams 1, 2, 3, 4, 6, 7, 8. The
// joint numbers tool is on for the pages that list joints by number.
void VigaDatos::Button2_Click() {
  const int pagina = Pagina();
  if (pagina == 1 && !LongitudesValidas(false)) return;
  CongelarDibujo congelado(this);
  const bool acero = sesion_.Viga.OpcionConcreto != 0;
  switch (pagina) {
    case 1: IrAPagina(2, 1); button1_->setEnabled(true); break;
    case 2: IrAPagina(3, 1); break;
    case 3: IrAPagina(4, 1); break;
    case 4: IrAPagina(acero ? 6 : 5, 0); break;
    case 5:
    case 6: IrAPagina(7, 0); break;
    case 7:
      IrAPagina(8, 1);
      if (acero) button2_->setEnabled(false);
      break;
    case 8:
      IrAPagina(9, 0);
      button2_->setEnabled(false);
      break;
    default: break;
  }
}

void VigaDatos::Button1_Click() {
  CongelarDibujo congelado(this);
  const bool acero = sesion_.Viga.OpcionConcreto != 0;
  switch (Pagina()) {
    case 2:
      MuestrePagina1();
      button2_->setFocus();
      break;
    case 3: IrAPagina(2, 1); break;
    case 4: IrAPagina(3, 1); break;
    case 5:
    case 6: IrAPagina(4, 1); break;
    case 7:
      IrAPagina(acero ? 6 : 5, 0);
      button2_->setEnabled(true);
      break;
    case 8:
    case 9:
      IrAPagina(Pagina() - 1, Pagina() == 9 ? 1 : 0);
      button1_->setEnabled(true);
      button2_->setEnabled(true);
      button1_->setFocus();
      break;
    default: break;
  }
}

// The project window moves its own selection; the editor then reads and shows the
// beam of the new row. An edited beam is offered for saving first, and a save that
// fails keeps the editor on it. A beam that cannot be read closes the editor: no
// page ever shows one beam under another's name.
void VigaDatos::BtoMove_Click(int indice) {
  if (!btoMove_[size_t(indice)]->isEnabled()) return;
  if (VigaModificada && PreguntaSalvar(BotonesMensaje::SiNo) == RespuestaSi && !SalveViga())
    return;
  sesion_.SinFocoDibujo = 1;
  const bool leida = proyecto_.BtoMove_Click(indice);
  sesion_.SinFocoDibujo = 0;
  sesion_.Vista.VistaEditor = 1;
  MovimientoProyecto();
  VigaModificada = false;
  if (!leida) return (void)close();  // the project window has reported it
  try {
    Registros& rs = sesion_.Proyecto.RsDivuz;
    rs.FijarPosicion(proyecto_.Spread1().FilaActiva() - 1);
    sesion_.Viga.NombreVigaActual = rs.Texto("NombreViga");
    MuestreNombre();
    LeerViga(sesion_.Proyecto.BDProyecto, sesion_.Viga);
  } catch (const std::exception& error) {
    Informe(error);
    return (void)close();
  }
  ColoquePantalla();
  DibujeBoceto();
}
