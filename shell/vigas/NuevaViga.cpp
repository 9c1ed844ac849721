/*
 * Runs the new-beam dialog. The constructor builds it and calls Form_Load, which sizes the scroll
 * bar to the beam count under the cargando_ guard. Accepting builds the candidate with
 * NombreNuevaViga, checks it against the list and the project file, then writes a default beam,
 * and only after that replaces the session's beam. Moving the bar repositions RsDivuz and the
 * project window's list together.
 */
#include "NuevaViga.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ControlesQor.h"
#include "DialogoNombreViga.h"
#include "ErrorQor.h"
#include "Grid.h"
#include "ListaDivuz.h"
#include "Nombres.h"
#include "OperacionesModelo.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "Sesion.h"
#include "ServicioDialogos.h"
#include "Texto.h"

QString NombreNuevaViga(const QString& escrito) {
  QString nombre = RecorteBlancos(escrito).toUpper();
  // Example: the typed text `  viga "a" ` gives VIGA ''A''.
  nombre.replace(u'"', QStringLiteral("''"));
  return nombre;
}

NuevaViga::NuevaViga(Sesion& sesion, ListaDivuz& proyecto, QWidget* padre)
    : VentanaDesmontable(padre), sesion_(sesion), proyecto_(proyecto) {
  setObjectName("NuevaViga");
  setWindowTitle("Crear Nueva Viga");
  auto* marco = new QVBoxLayout(this);
  QHBoxLayout* fila = nullptr;
  text1_ = MarcoNombreViga(this, marco, "Nombre de la Nueva Viga", 50, txFrame1_, fila);
  vScroll1_ = new QScrollBar(Qt::Vertical, txFrame1_);
  vScroll1_->setObjectName("VScroll1");
  // Form_Load replaces this range with one step per beam.
  vScroll1_->setRange(1, 100);
  vScroll1_->setValue(1);
  vScroll1_->setEnabled(false);
  vScroll1_->setToolTip(" Ver las Vigas del Proyecto ");
  fila->addWidget(vScroll1_);
  std::tie(button1_, button2_) = BotonesDialogoViga(
      this, marco, "Button1", "Button2", [this] { Button1_Click(); }, [this] { Button2_Click(); });
  tip1_ = new QorToolTip(this);
  connect(vScroll1_, &QScrollBar::valueChanged, this, &NuevaViga::VScroll1_Change);
  Form_Load();
}

void NuevaViga::Form_Load() {
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  // While this is set, VScroll1_Change ignores the value changes the next lines cause, so opening
  // the dialog reselects nothing.
  cargando_ = true;
  const int vigas = sesion_.Proyecto.RsDivuz.Cantidad();
  // With no beams the range is 1..1; with 3 beams it is 1..3 and the bar starts on the list's
  // active row. The bar can be used only when there are two or more beams.
  vScroll1_->setRange(1, std::max(vigas, 1));
  if (vigas > 0) vScroll1_->setValue(proyecto_.Spread1().FilaActiva());
  vScroll1_->setEnabled(vigas > 1);
  sesion_.Proyecto.VigaSalvada = false;
  PunteroPantalla(Puntero::Normal);
  cargando_ = false;
}

bool NuevaViga::NombreTomado(const QString& candidato) const {
  const std::string nombre = candidato.toStdString();
  const Grid& lista = proyecto_.Spread1();
  for (int fila = 1; fila <= lista.Filas(); ++fila)
    if (MismoNombre(RecorteBlancos(lista.Texto(1, fila)).toStdString(), nombre)) return true;
  return ExisteViga(sesion_.Proyecto.BDProyecto, nombre);
}

void NuevaViga::Button1_Click() {
  // This is only the empty check; the candidate is then built again from the raw text.
  if (NombreEscrito(text1_).isEmpty()) return;
  // The candidate stays apart from NombreVigaActual until its beam is written, so
  // a refused name never names the beam in memory.
  const QString candidato = NombreNuevaViga(text1_->text());
  try {
    if (NombreTomado(candidato)) {
      return RechaceNombreViga(
          sesion_, text1_,
          "Nombre de la Viga: " + candidato +
              "\nExiste una Viga con el mismo Nombre en el Proyecto!      \n\n",
          "Creando una Nueva Viga");
    }
    // A copy is filled and written, so a throw from ValoresInicialesViga or SalvarViga leaves
    // sesion_.Viga as it was.
    ModeloViga nueva = sesion_.Viga;
    nueva.NombreVigaActual = candidato.toStdString();
    ValoresInicialesViga(nueva);
    sesion_.Proyecto.VigaNueva = true;  // the beam gets its own GeneralViga row
    SalvarViga(sesion_.Proyecto, nueva);
    sesion_.Viga = std::move(nueva);
  } catch (const ErrorQor& e) {
    InformeFallaLista(*sesion_.Dialogos, e);
    text1_->setFocus();
    return;
  }
  close();
}

void NuevaViga::Button2_Click() { close(); }

void NuevaViga::VScroll1_Change(int valor) {
  if (cargando_) return;
  try {
    // List rows count from 1 and RsDivuz positions from 0, so value 3 is position 2.
    sesion_.Proyecto.RsDivuz.FijarPosicion(valor - 1);
    proyecto_.ColoqueDivuzSpread(valor);
    proyecto_.Spread1().FijarCeldaActiva(1, valor);
    // The move buttons follow the selection, as for any other selection.
    MovimientoSegunPosicion(proyecto_, valor - 1, sesion_.Proyecto.RsDivuz.Cantidad());
  } catch (const ErrorQor& e) {
    InformeFallaLista(*sesion_.Dialogos, e);
  }
}
