// What the eight span-load dialogs share: the frame, OK and Cancel, the load step,
// and the opener that shows the dialog of a load kind.
#include "DialogosCarga.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "ControlesQor.h"
#include "OperacionesModelo.h"
#include "QorToolTip.h"
#include "ServicioDialogos.h"
#include "Sesion.h"

// Builds the frame whose grid layout `campos_` each family fills, plus the OK and Cancel buttons.
DialogoCarga::DialogoCarga(Sesion& sesion, QWidget* padre, const char* forma, const char* titulo,
                           const char* marco)
    : VentanaDesmontable(padre), sesion_(sesion) {
  setObjectName(forma);
  setWindowTitle(QString::fromUtf8(titulo));
  auto* ventana = new QVBoxLayout(this);
  carga1_ = new QorFrame(this, QString::fromUtf8(marco));
  carga1_->setObjectName("Carga1");
  campos_ = new QGridLayout(carga1_);
  ventana->addWidget(carga1_);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  auto boton = [&](const char* nombre, const char* ayuda, QStyle::StandardPixmap imagen) {
    auto* b = new QorButton(this);
    b->setObjectName(nombre);
    b->setToolTip(ayuda);
    b->setIcon(style()->standardIcon(imagen));
    b->setIconSize(QSize(24, 24));
    // Without autoDefault, the dialog has no default button. Enter in a field therefore goes to
    // that field's handler instead of pressing OK.
    b->setAutoDefault(false);
    botones->addWidget(b);
    return b;
  };
  txButton1_ = boton("TxButton1", " Aceptar ", QStyle::SP_DialogApplyButton);
  txButton9_ = boton("TxButton9", " Cancelar ", QStyle::SP_DialogCancelButton);
  ventana->addLayout(botones);
  connect(txButton1_, &QPushButton::clicked, this, &DialogoCarga::TxButton1_Click);
  connect(txButton9_, &QPushButton::clicked, this, &DialogoCarga::TxButton9_Click);
  tip1_ = new QorToolTip(this);
}

void DialogoCarga::Form_Load() {
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  Prepare();
  // Prefill happens only when a marked span is found (a nonzero answer). CargaAceptada is cleared
  // last, so an OK from an earlier showing does not carry over.
  if (const int tramo = PrimerTramoMarcado(sesion_.TramoSeleccionado, sesion_.Viga.NT))
    Prellenar(tramo);
  sesion_.CargaAceptada = false;
}

void DialogoCarga::TxButton1_Click() {
  // Every value is read and checked before anything is written, so a refused value writes nothing.
  if (!LeaValores()) return;
  Escriba();
  // The flag is set before accept(), so it is already in place when exec() returns to Muestre.
  sesion_.CargaAceptada = true;
  accept();
}

// This calls QDialog::reject directly, not the override; the override calls this method, so the
// direct call avoids looping back.
void DialogoCarga::TxButton9_Click() { QDialog::reject(); }

// Esc and the close box end the dialog as Cancel does.
void DialogoCarga::reject() { TxButton9_Click(); }

void DialogoCarga::RechaceMagnitud(const QString& donde) {
  // The message includes the limits of a signed 32-bit integer, the range MagnitudEntera accepts.
  sesion_.MensajeTexto = donde + " debe estar entre -2147483648 y 2147483647    ";
  sesion_.Dialogos->Mensaje(sesion_.MensajeTexto, BotonesMensaje::Aceptar,
                            IconoMensaje::Exclamacion, windowTitle());
}

bool DialogoCarga::PosicionEnTramos(double x, const QString& donde) {
  const TramoMasCorto t = TramoMarcadoMasCorto(sesion_.Viga, sesion_.TramoSeleccionado);
  // Span number 0 means no span is marked, and then any place is accepted.
  if (t.tramo == 0 || DentroDelTramo(x, t.largo)) return true;
  sesion_.MensajeTexto = donde + " " + LimitesDelTramo(t.largo, t.tramo);
  sesion_.Dialogos->Mensaje(sesion_.MensajeTexto, BotonesMensaje::Aceptar,
                            IconoMensaje::Exclamacion, windowTitle());
  return false;
}

namespace {

template <class Dialogo>
bool Muestre(Sesion& sesion, QWidget* padre) {
  // Each dialog class keeps one instance that is reused across showings. The load step runs before
  // every exec(), and the answer is read back from the session.
  Dialogo& d = Dialogo::Unica().Instancia(sesion, padre);
  d.Form_Load();
  d.exec();
  return sesion.CargaAceptada;
}

}  // namespace

bool MostrarDialogoCarga(Sesion& sesion, TipoCarga tipo, QWidget* padre) {
  switch (tipo) {
    case CargaUniforme: return Muestre<Carga01>(sesion, padre);
    case CargaPuntual: return Muestre<Carga02>(sesion, padre);
    case CargaUniformeParcial: return Muestre<Carga03>(sesion, padre);
    case CargaTriangular: return Muestre<Carga04>(sesion, padre);
    case CargaTrapezoidal: return Muestre<Carga05>(sesion, padre);
    case CargaTriangularDerecha: return Muestre<Carga06>(sesion, padre);
    case CargaTriangularIzquierda: return Muestre<Carga07>(sesion, padre);
    case CargaTrapezoidalParcial: return Muestre<Carga08>(sesion, padre);
  }
  // A kind outside the eight shows nothing and answers false.
  return false;
}
