// The single-value load dialogs: one magnitude per span, with the direction of a
// uniform load or the ramp length of a trapezoid.
#include <QGridLayout>

#include "Colores.h"
#include "ControlesQor.h"
#include "ControlesQorNumero.h"
#include "DialogosCarga.h"
#include "Sesion.h"

// The direction options and the ramp field exist only when the form asks for them. Otherwise their
// pointers stay null, and every later use checks them first.
DialogoCargaSimple::DialogoCargaSimple(Sesion& sesion, TipoCarga tipo, QWidget* padre)
    : DialogoCarga(sesion, padre, FormaSimple(tipo).forma, FormaSimple(tipo).titulo,
                   FormaSimple(tipo).marco),
      forma_(FormaSimple(tipo)) {
  auto etiqueta = [this](const char* nombre, const char* texto) {
    auto* l = new QorLabel(Carga1(), QString::fromUtf8(texto));
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };
  qorLabel1_ = etiqueta("QorLabel1", forma_.etiqueta);
  long1_ = new QorDouble(Carga1(), 0, sesion.SeparadorDecimal, sesion.SeparadorMiles, true);
  long1_->setObjectName("Long1");
  long1_->FijarValor("0");
  campos_->addWidget(qorLabel1_, 0, 0);
  campos_->addWidget(long1_, 0, 1);
  if (forma_.direccion) {
    option1_ = new QorOption(Carga1(), "Carga es de Gravedad");
    option1_->setObjectName("Option1");
    option2_ = new QorOption(Carga1(), "Perpendicular al Tramo");
    option2_->setObjectName("Option2");
    // Gravity is the default direction.
    option1_->FijarValor(true);
    campos_->addWidget(option1_, 1, 0, 1, 2);
    campos_->addWidget(option2_, 2, 0, 1, 2);
  }
  if (forma_.rampa) {
    double1_ = new QorDouble(Carga1(), 2, sesion.SeparadorDecimal, sesion.SeparadorMiles, false, 0,
                             100);
    double1_->setObjectName("Double1");
    double1_->FijarValor("0");
    campos_->addWidget(etiqueta("QorLabel2", "La (m) ="), 1, 0);
    campos_->addWidget(double1_, 1, 1);
  }
  connect(long1_, &QorNumero::KeyDown, this, [this](int tecla) { Long1_KeyDown(tecla); });
  connect(long1_, &QorNumero::LostFocus, this, &DialogoCargaSimple::ColoreeMagnitud);
}

void DialogoCargaSimple::Prellenar(int tramo) {
  const ModeloViga& m = sesion_.Viga;
  const size_t i = size_t(tramo);
  // `forma_.magnitud` is a member pointer that picks this load kind's magnitude vector out of the
  // model.
  const auto& magnitudes = m.*forma_.magnitud;
  if (i < magnitudes.size()) long1_->FijarNumero(magnitudes[i]);
  if (double1_ && i < m.la5.size()) double1_->FijarNumero(m.la5[i]);
  // Each read is guarded by its vector's size, so a span beyond a vector leaves that field as it
  // was. A nonzero Gravedad selects the perpendicular option.
  if (option1_ && i < m.Gravedad.size()) (m.Gravedad[i] != 0 ? option2_ : option1_)->FijarValor(true);
  if (long1_->Numero().value_or(0) < 0) ColoreeMagnitud();
}

void DialogoCargaSimple::ColoreeMagnitud() {
  constexpr uint32_t kRojo = 0x0000FF, kTextoVentana = 0x80000008;
  long1_->FijarColorTexto(ColorQt(long1_->Numero().value_or(0) < 0 ? kRojo : kTextoVentana));
}

void DialogoCargaSimple::Long1_KeyDown(int tecla) {
  if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return;
  ColoreeMagnitud();
  // Enter recolours the magnitude, then moves to the ramp field when there is one.
  if (double1_) double1_->setFocus(Qt::OtherFocusReason);
}

bool DialogoCargaSimple::LeaValores() {
  const std::optional<int32_t> magnitud = MagnitudEntera(long1_->Numero().value_or(0));
  if (!magnitud) {
    long1_->setFocus(Qt::OtherFocusReason);
    // The message names the label without its "=" sign.
    RechaceMagnitud("La " + qorLabel1_->text().remove(u'=').trimmed());
    return false;
  }
  const double rampa = double1_ ? double1_->Numero().value_or(0) : 0;
  // A ramp is a place on the span only under a load.
  if (*magnitud != 0 && double1_ && !PosicionEnTramos(rampa, CampoRampa)) {
    double1_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  valor_.magnitud = *magnitud;
  // 1 means the perpendicular option is chosen; 0 means gravity, or a form without direction
  // options.
  valor_.gravedad = option1_ && !option1_->Valor() ? 1 : 0;
  valor_.rampa = rampa;
  return true;
}

void DialogoCargaSimple::Escriba() {
  // Writes the same value into every span marked in TramoSeleccionado.
  EscribaCargaSimple(sesion_.Viga, forma_, sesion_.TramoSeleccionado, valor_);
}
