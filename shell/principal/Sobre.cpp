/*
 * Builds the about dialog as an outer column. The column holds a framed row, with the logo on the
 * left and a column of labels on the right, and below it an OK button on the right that closes the
 * dialog. The constructor creates every control first and only then runs Form_Load. Form_Load
 * fills in what comes from the session and from outside the dialog: the tooltips, the version line
 * and the user's name.
 */
#include "Sobre.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ControlesQor.h"
#include "ImagenesPrograma.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "Sesion.h"

// Each number is placed by its own arg call in turn, so 2, 10, 0 gives "Versión 2.10.0".
QString TextoVersion(int mayor, int menor, int revision) {
  return QString("Versión %1.%2.%3").arg(mayor).arg(menor).arg(revision);
}

Sobre::Sobre(Sesion& sesion, QWidget* padre) : VentanaDesmontable(padre), sesion_(sesion) {
  setObjectName("Sobre");
  setWindowTitle("Sobre Travenor");
  auto* marco = new QVBoxLayout(this);
  txPanel1_ = new QorPanel(this);
  txPanel1_->setObjectName("TxPanel1");
  marco->addWidget(txPanel1_);

  auto* fila = new QHBoxLayout(txPanel1_);
  qorPanel1_ = new QorPanel(txPanel1_);
  qorPanel1_->setObjectName("QorPanel1");
  auto* logo = new QLabel(qorPanel1_);
  logo->setPixmap(LogoPrograma(96));
  (new QVBoxLayout(qorPanel1_))->addWidget(logo);
  fila->addWidget(qorPanel1_, 0, Qt::AlignTop);

  auto* textos = new QVBoxLayout;
  fila->addLayout(textos);
  auto etiqueta = [&](const char* nombre, const QString& texto) {
    auto* l = new QorLabel(txPanel1_, texto);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    textos->addWidget(l);
    return l;
  };
  // The first label starts empty and is drawn bold and two points larger; Form_Load later puts the
  // user's name in it.
  ssPanel1_ = etiqueta("SSPanel1", {});
  QFont negrita = ssPanel1_->font();
  negrita.setBold(true);
  negrita.setPointSize(negrita.pointSize() + 2);
  ssPanel1_->setFont(negrita);
  etiqueta("TxLabel1", "Qor Software");
  etiqueta("TxLabel2", "Programa desarrollado por Qor Software para Linux");
  lblVersion_ = etiqueta("lblVersion", "Versión");
  etiqueta("TxLabel4", "www.qorsoftware.example");
  etiqueta("TxLabel5", "soporte@qorsoftware.example");

  cmdOK_ = new QorButton(this, "Aceptar");
  cmdOK_->setObjectName("cmdOK");
  cmdOK_->setToolTip(" Retorno ");
  cmdOK_->setDefault(true);
  marco->addWidget(cmdOK_, 0, Qt::AlignRight);
  // cmdOK_ is also the default button, so Enter closes the dialog the same way a click does.
  connect(cmdOK_, &QPushButton::clicked, this, &QDialog::close);

  tip1_ = new QorToolTip(this);
  Form_Load();
}

void Sobre::Form_Load() {
  // Tooltips take their size, colours and placement from the session's settings before the dialog
  // is shown.
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  // The version comes from constants rather than from the session, and replaces the placeholder
  // "Versión" text given in the constructor.
  lblVersion_->setText(
      TextoVersion(TRAVENOR_VERSION_MAYOR, TRAVENOR_VERSION_MENOR, TRAVENOR_REVISION));
  ssPanel1_->setText(sesion_.NombreUsuario);
  // Form_Load leaves the screen pointer at its normal shape.
  PunteroPantalla(Puntero::Normal);
}
