/*
 * Builds the fixed-size print options dialog: a combo of "all beams" followed by the list's names,
 * two tick boxes, and accept and cancel buttons. Form_Load runs from the constructor to fill the
 * combo and clear the session's acceptance flag. Only TxButton2_Click writes into the caller's
 * OpcionesImpresion and sets that flag; the cancel button just closes.
 */
#include "ImpreDivuz.h"

#include <QComboBox>
#include <QStyle>

#include "ControlesQor.h"
#include "ImpreDatos.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "Sesion.h"
#include "Twips.h"

namespace {

// Geometry in the form's units, each value passed through Pixeles.
QRect Caja(int izquierda, int arriba, int ancho, int alto) {
  return QRect(Pixeles(izquierda), Pixeles(arriba), Pixeles(ancho), Pixeles(alto));
}

}  // namespace

ImpreDivuz::ImpreDivuz(Sesion& sesion, QStringList nombres, OpcionesImpresion& opciones, QWidget* padre)
    : VentanaDesmontable(padre), sesion_(sesion), nombres_(std::move(nombres)), opciones_(opciones) {
  setObjectName("ImpreDivuz");
  setWindowTitle("Imprimir la Viga");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
  setFixedSize(Pixeles(5550), Pixeles(4275));
  QFont letra("Arial");
  letra.setPointSize(9);
  setFont(letra);

  auto* marco = new QorFrame(this, "Opciones de la Exportación");
  marco->setObjectName("TxFrame3");
  marco->setGeometry(Caja(180, 30, 5145, 3975));
  auto* etiqueta = new QorLabel(marco, "Exportar:");
  etiqueta->setObjectName("QorLabel1");
  etiqueta->setGeometry(Caja(540, 660, 1035, 315));
  combo1_ = new QComboBox(marco);
  combo1_->setObjectName("Combo1");
  combo1_->setGeometry(Caja(1590, 660, 2385, 330));
  check1_ = new QorCheck(marco, "Anexar Diagrama de Cortes y Momentos");
  check1_->setObjectName("Check1");
  check1_->setGeometry(Caja(450, 1350, 4185, 405));
  check2_ = new QorCheck(marco, "Anexar Desplazamientos de las Juntas");
  check2_->setObjectName("Check2");
  check2_->setGeometry(Caja(450, 1860, 4185, 405));
  // Starts disabled; Check1_Click enables it only while Check1 reads 1.
  check2_->setEnabled(false);
  txButton2_ = new QorButton(marco);
  txButton2_->setObjectName("TxButton2");
  txButton2_->setGeometry(Caja(1800, 2640, 735, 675));
  txButton2_->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  txButton2_->setIconSize(QSize(32, 32));
  txButton2_->setToolTip(" Aceptar ");
  button2_ = new QorButton(marco);
  button2_->setObjectName("Button2");
  button2_->setGeometry(Caja(2550, 2640, 735, 675));
  button2_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  button2_->setIconSize(QSize(32, 32));
  button2_->setToolTip(" Cancelar ");
  setTabOrder(combo1_, check1_);
  setTabOrder(check1_, check2_);
  setTabOrder(check2_, txButton2_);
  setTabOrder(txButton2_, button2_);
  tip1_ = new QorToolTip(this);

  connect(check1_, &QorCheck::Click, this, [this] { Check1_Click(); });
  connect(txButton2_, &QPushButton::clicked, this, [this] { TxButton2_Click(); });
  connect(button2_, &QPushButton::clicked, this, &QDialog::close);
  // Called last, once combo1_ and tip1_ exist, as it fills the one and uses the other.
  Form_Load();
}

void ImpreDivuz::Form_Load() {
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  LlenarCombo();
  // Cleared so that a close by cancel or by the close box tells ComandoReporte nothing was
  // accepted.
  sesion_.DialogoAceptado = false;
  PunteroPantalla(Puntero::Normal);
}

void ImpreDivuz::LlenarCombo() {
  combo1_->addItem("TODAS LAS DIVUZ");
  // The names follow the "all" entry at index 0, at indexes 1 onward, in the list's order.
  combo1_->addItems(nombres_);
  combo1_->setCurrentIndex(0);
}

// Unticking the first box does not clear the second: its tick is handed back, and
// the fill ignores it without diagrams.
void ImpreDivuz::Check1_Click() { check2_->setEnabled(check1_->Valor() == 1); }

void ImpreDivuz::TxButton2_Click() {
  // The combo index is taken as is: 0 means all beams, k the k-th name; with names V1, V2,
  // choosing V2 stores 2.
  opciones_.VigaImprimir = static_cast<int16_t>(combo1_->currentIndex());
  opciones_.AnexarDiagramas = static_cast<uint8_t>(check1_->Valor());
  opciones_.AnexarDesplazamientos = static_cast<uint8_t>(check2_->Valor());
  sesion_.DialogoAceptado = true;
  close();
}
