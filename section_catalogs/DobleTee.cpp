/*
 * Implements a dialog that computes the properties of a double-tee section from four typed
 * dimensions and appends it as a row of the catalog grid spread1_. Dimensiones reads the four
 * fields, with an empty field counting as 0, and any zero dimension stops both drawing and
 * capturing. Calcular draws the section and fills the twelve result labels through
 * DibujeSeccionDobleTee. Capturar computes the properties afresh with CalculePropiedadesDobleTee
 * and writes sixteen values into the new row. The dialog stays open after a capture, so several
 * sections can be entered in a row.
 */
#include "DobleTee.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "CatalogoPerfiles.h"
#include "ControlesQor.h"
#include "ControlesQorNumero.h"
#include "CuadroDibujo.h"
#include "Grid.h"
#include "ImagenesPerfiles.h"
#include "LienzoImagen.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "SeccionDobleTee.h"
#include "Sesion.h"
#include "ServicioDialogos.h"

namespace {

// The four inputs in tab order (d, tw, bf, tf) and the twelve results.
const char* const CaptionsDimension[4] = {"d (mm) =", "tw (mm) =", "bf (mm) =", "tf (mm) ="};
// Captions for resultados_, index for index.
const char* const CaptionsResultado[12] = {
    "A (cm2) =",  "Ix (cm4) =", "Sx (cm3) =", "Rx (cm) =",  "Iy (cm4) =", "Sy (cm3) =",
    "Ry (cm) =",  "Rt (cm) =",  "J (cm4) =",  "Cw (cm6) =", "Zx (cm3) =", "Zy (cm3) ="};


}  // namespace

// capturado is run after each captured row; it may be empty.
DobleTee::DobleTee(Sesion& sesion, Grid& spread1, std::function<void()> capturado, QWidget* padre)
    : VentanaDesmontable(padre), sesion_(sesion), spread1_(spread1), capturado_(std::move(capturado)) {
  setObjectName("DobleTee");
  setWindowTitle("Propiedades Geométricas");
  auto* exterior = new QVBoxLayout(this);
  auto* txFrame1 = new QorFrame(this, "Sección Doble Tee");
  txFrame1->setObjectName("TxFrame1");
  exterior->addWidget(txFrame1);
  auto* fila = new QHBoxLayout(txFrame1);

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(new QLabel("Designación:", txFrame1));
  text1_ = new QorText(txFrame1);
  text1_->setObjectName("Text1");
  text1_->setMaxLength(50);
  izquierda->addWidget(text1_);
  auto* txFrame2 = new QorFrame(txFrame1, "Dimensiones del Perfil");
  txFrame2->setObjectName("TxFrame2");
  auto* dimensiones = new QGridLayout(txFrame2);
  for (int i = 0; i < 4; ++i) {
    dobles_[i] = new QorDouble(txFrame2, 1, sesion_.SeparadorDecimal, sesion_.SeparadorMiles,
                               false, 0);
    dobles_[i]->setObjectName(QString("Double%1").arg(i + 1));
    // Each field starts at 0, which counts as missing until the user types a value.
    dobles_[i]->FijarNumero(0);
    dimensiones->addWidget(new QLabel(CaptionsDimension[i], txFrame2), i, 0);
    dimensiones->addWidget(dobles_[i], i, 1);
  }
  izquierda->addWidget(txFrame2);
  auto* txButton1 = NuevoBotonQor(txFrame1, "TxButton1", "Calcular el Perfil", "Calcular Propiedades",
                               "Calcular las propiedades geométricas del perfil. ");
  auto* txButton14 = NuevoBotonQor(txFrame1, "TxButton14", "Borrar los Datos", "Borrar Datos",
                                "Borrar los datos para entrar nuevo perfil. ");
  izquierda->addWidget(txButton1);
  izquierda->addWidget(txButton14);
  izquierda->addStretch();
  fila->addLayout(izquierda);

  auto* centro = new QVBoxLayout;
  // Shape2: a one-pixel border just outside the picture.
  auto* shape2 = new QFrame(txFrame1);
  shape2->setObjectName("Shape2");
  shape2->setFrameShape(QFrame::Box);
  shape2->setLineWidth(1);
  auto* dentro = new QVBoxLayout(shape2);
  dentro->setContentsMargins(1, 1, 1, 1);
  picture1_ = new CuadroDibujo(shape2);
  picture1_->setObjectName("Picture1");
  picture1_->setFocusPolicy(Qt::NoFocus);
  picture1_->setFixedSize(300, 340);
  dentro->addWidget(picture1_);
  centro->addWidget(shape2);
  auto* abajo = new QHBoxLayout;
  auto* txButton3 = NuevoBotonQor(txFrame1, "TxButton3", "Capturar", "Capturar Perfil",
                               "Capturar las dimensiones y propiedades del perfil.  ");
  auto* txButton8 = NuevoBotonQor(txFrame1, "TxButton8", {}, {}, " Retorno ");
  txButton8->setIcon(IconoRetorno());
  abajo->addWidget(txButton3);
  abajo->addWidget(txButton8);
  centro->addLayout(abajo);
  fila->addLayout(centro);

  auto* txFrame3 = new QorFrame(txFrame1, "Propiedades");
  txFrame3->setObjectName("TxFrame3");
  auto* propiedades = new QGridLayout(txFrame3);
  for (int i = 0; i < 12; ++i) {
    resultados_[i] = new QorLabel(txFrame3, "0");
    resultados_[i]->setObjectName(QString("TxLabel%1").arg(i + 1));
    resultados_[i]->setMinimumWidth(90);
    resultados_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    propiedades->addWidget(new QLabel(CaptionsResultado[i], txFrame3), i, 0);
    propiedades->addWidget(resultados_[i], i, 1);
  }
  fila->addWidget(txFrame3);
  tip1_ = new QorToolTip(this);

  setTabOrder(text1_, dobles_[0]);
  for (int i = 0; i < 3; ++i) setTabOrder(dobles_[i], dobles_[i + 1]);
  for (int i = 0; i < 4; ++i)
    connect(dobles_[i], &QorNumero::KeyDown, this, [this, i, txButton1](int tecla, Qt::KeyboardModifiers) {
      if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return;
      if (i < 3) dobles_[i + 1]->setFocus();
      else txButton1->setFocus();
    });
  connect(txButton1, &QPushButton::clicked, this, [this] { DibujePerfil(); });
  connect(txButton14, &QPushButton::clicked, this, [this] { TxButton14_Click(); });
  connect(txButton3, &QPushButton::clicked, this, [this] { TxButton3_Click(); });
  connect(txButton8, &QPushButton::clicked, this, [this] { reject(); });
  // Enter in a field moves on; it never presses a button by default.
  for (QorButton* b : findChildren<QorButton*>()) b->setAutoDefault(false);

  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  // The flag stays false unless a section is captured in this dialog.
  sesion_.DialogoAceptado = false;
  picture1_->Lienzo().Cls();
  PunteroPantalla(Puntero::Normal);
}

QorButton* DobleTee::Boton(const char* nombre) const { return findChild<QorButton*>(nombre); }

DimensionesDobleTee DobleTee::Dimensiones() const {
  // A field with no number reads as 0.
  const auto valor = [this](int i) { return dobles_[i]->Numero().value_or(0); };
  const double d = valor(0), tw = valor(1), bf = valor(2), tf = valor(3);
  // bf and tf fill the struct's last two fields as well as bf1 and tf1.
  return {d, tw, bf, tf, bf, tf};
}

void DobleTee::DibujePerfil() {
  const DimensionesDobleTee s = Dimensiones();
  // A zero dimension leaves the picture and the result labels untouched; only zeros are rejected
  // here.
  if (s.d == 0 || s.tw == 0 || s.bf1 == 0 || s.tf1 == 0) return;
  picture1_->Lienzo().Cls();
  DibujeSeccionDobleTee(picture1_->Lienzo(), s, resultados_, *sesion_.Dialogos,
                        sesion_.SeparadorDecimal, sesion_.SeparadorMiles);
  picture1_->Mostrar();
}

void DobleTee::TxButton14_Click() {
  sesion_.RespuestaMensaje = sesion_.Dialogos->Mensaje(
      "Entrar un Nuevo Perfil?     ", BotonesMensaje::SiNo, IconoMensaje::Pregunta, "Creando Perfiles");
  // Only on yes are the name, the four dimensions, the results and the picture reset; the focus
  // returns to the name either way.
  if (sesion_.RespuestaMensaje == RespuestaSi) {
    text1_->clear();
    for (QorDouble* d : dobles_) d->FijarNumero(0);
    for (QLabel* l : resultados_) l->setText("0");
    picture1_->Lienzo().Cls();
    picture1_->Mostrar();
  }
  text1_->setFocus();
}

void DobleTee::TxButton3_Click() {
  // Surrounding blanks are dropped; a name that is empty after trimming only beeps.
  const QString designacion = text1_->text().trimmed();
  if (designacion.isEmpty()) {
    sesion_.Dialogos->Pitido();
    text1_->setFocus();
    return;
  }
  const DimensionesDobleTee s = Dimensiones();
  // A zero dimension ends the capture without any message.
  if (s.d == 0 || s.tw == 0 || s.bf1 == 0 || s.tf1 == 0) return;
  // The row takes the properties of the dimensions shown now, at full precision.
  const std::optional<PropiedadesDobleTee> p = CalculePropiedadesDobleTee(s);
  // When the properties cannot be computed, an error box is shown and no row is added.
  if (!p) {
    sesion_.Dialogos->Mensaje("Error en la Geometría del Perfil...    ", BotonesMensaje::Aceptar,
                              IconoMensaje::Exclamacion, "Error en Geometría");
    return;
  }
  sesion_.MensajeTexto =
      "Designación: " + designacion + "\n" + "Capturar la Sección y sus Propiedades...    ";
  sesion_.RespuestaMensaje = sesion_.Dialogos->Mensaje(
      sesion_.MensajeTexto, BotonesMensaje::SiNo, IconoMensaje::Pregunta, "Capturar Secciones");
  if (sesion_.RespuestaMensaje == RespuestaSi) {
    // Once the grid holds MaximoPerfiles rows, it only beeps and adds nothing.
    if (spread1_.Filas() >= MaximoPerfiles) {
      sesion_.Dialogos->Pitido();
    } else {
      // The new row is appended after the last one and made active at its designation cell in
      // column 2.
      const int fila = spread1_.Filas() + 1;
      spread1_.FijarFilas(fila);
      spread1_.FijarCeldaActiva(2, fila);
      spread1_.FijarTexto(2, fila, designacion);
      const double valores[16] = {p->A,  s.d,  s.bf1, s.tf1, s.tw, p->Ix, p->Sx, p->rx,
                                  p->Iy, p->Sy, p->ry, p->rT, p->J, p->Cw, p->Zx, p->Zy};
      // Columns 3 to 18 take the sixteen values in order: column 3 gets A, column 4 gets d, and
      // column 18 gets Zy.
      for (int c = 3; c <= 18; ++c) spread1_.FijarNumero(c, fila, valores[c - 3]);
      sesion_.DialogoAceptado = true;
      // The dialog stays open after the callback, ready for the next section.
      if (capturado_) capturado_();
    }
  }
  // The focus goes back to d for the next section, whatever the answer was.
  dobles_[0]->setFocus();
}
