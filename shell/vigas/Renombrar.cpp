/*
 * Runs the rename dialog, which only collects a confirmed new name. Form_Load shows the name at
 * RsDivuz's current position, so the caller must position it before opening, and it clears
 * DialogoAceptado. OK checks the project file and asks Yes/No; on Yes it leaves the name in
 * NuevoNombreViga with DialogoAceptado set, for the caller to act on.
 */
#include "Renombrar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "ControlesQor.h"
#include "DialogoNombreViga.h"
#include "ErrorQor.h"
#include "ListaDivuz.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "Sesion.h"
#include "ServicioDialogos.h"

Renombrar::Renombrar(Sesion& sesion, QWidget* padre) : VentanaDesmontable(padre), sesion_(sesion) {
  setObjectName("Renombrar");
  setWindowTitle("Renombrar Divuz");
  auto* marco = new QVBoxLayout(this);
  qorFrame1_ = new QGroupBox("Renombrar la Viga Seleccionada", this);
  qorFrame1_->setObjectName("QorFrame1");
  marco->addWidget(qorFrame1_);
  auto* campos = new QGridLayout(qorFrame1_);
  auto etiqueta = [&](const char* nombre, const QString& texto) {
    auto* l = new QorLabel(qorFrame1_, texto);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
  };
  campos->addWidget(etiqueta("TxLabel1", "Nombre Actual:"), 0, 0);
  // The label stays empty until Form_Load; the sunken panel shows the current name as read-only
  // text.
  labelN_ = etiqueta("LabelN", {});
  labelN_->setFrameShape(QFrame::Panel);
  labelN_->setFrameShadow(QFrame::Sunken);
  campos->addWidget(labelN_, 0, 1);
  campos->addWidget(etiqueta("TxLabel2", "Nuevo Nombre:"), 1, 0);
  text1_ = CajaNombreViga(qorFrame1_, "Text1", 50);
  campos->addWidget(text1_, 1, 1);

  // The first button returned is the accept one, so here Command2 accepts and Command1 cancels.
  std::tie(command2_, command1_) = BotonesDialogoViga(
      this, marco, "Command2", "Command1", [this] { Command2_Click(); },
      [this] { Command1_Click(); });
  tip1_ = new QorToolTip(this);
  Form_Load();
}

void Renombrar::Form_Load() {
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  const Registros& rs = sesion_.Proyecto.RsDivuz;
  // With no current row the label stays empty.
  if (rs.Posicion() >= 0) labelN_->setText(QString::fromStdString(rs.Texto("NombreViga")));
  sesion_.DialogoAceptado = false;
  PunteroPantalla(Puntero::Normal);
}

void Renombrar::Command2_Click() {
  const QString nombre = NombreEscrito(text1_);
  if (nombre.isEmpty()) return;
  ServicioDialogos& dialogos = *sesion_.Dialogos;
  try {
    // Only the project file is asked, not the list in memory.
    if (ExisteViga(sesion_.Proyecto.BDProyecto, nombre.toStdString())) {
      return RechaceNombreViga(
          sesion_, text1_,
          "Nombre: " + nombre +
              "       \nEste Nombre ya Existe en las Divuz del Proyecto...       \n",
          "Renombrar");
    }
  } catch (const ErrorQor& e) {
    InformeFallaLista(dialogos, e);
    return;
  }
  sesion_.MensajeTexto = "Renombrar la Viga: " + labelN_->text() + "   Por el Nombre: " + nombre +
                         "       \nEsta Usted Seguro?       \n";
  sesion_.RespuestaMensaje = dialogos.Mensaje(sesion_.MensajeTexto, BotonesMensaje::SiNo,
                                              IconoMensaje::Pregunta, "Renombrar", 1);
  // Any answer but Yes keeps the dialog open for another name.
  if (sesion_.RespuestaMensaje != RespuestaSi) {
    text1_->setFocus();
    return;
  }
  // Nothing is renamed here; the caller reads these fields after the dialog closes.
  sesion_.NuevoNombreViga = nombre.toStdString();
  sesion_.DialogoAceptado = true;
  close();
}

void Renombrar::Command1_Click() { close(); }
