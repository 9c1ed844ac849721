/*
 * A date-picker dialog built around a CalendarioMes. Form_Load sets the range of dates, then the
 * session's date, then the day colours. A change to another month or year colours the days again,
 * and accepting writes the chosen date back to the session. Both the buttons and a double click on
 * a day end up in the same accept and cancel handlers.
 */
#include "Calendario.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "CalendarioMes.h"
#include "ControlesQor.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "Sesion.h"
#include "Twips.h"

QDate FechaMaximaCalendario(const QDate& hoy) {
  const QDate tope(2035, 12, 31);
  // Example: a date in 2024 gives 2034-12-31, while any date from 2035 on gives 2035-12-31.
  // std::max then raises the result to today when today is later, so 2040-03-05 gives 2040-03-05.
  const QDate maxima = tope <= QDate(hoy.year(), 12, 31) ? tope : QDate(hoy.year() + 10, 12, 31);
  return std::max(maxima, hoy);
}

Calendario::Calendario(Sesion& sesion, QDate hoy, QWidget* padre)
    : VentanaDesmontable(padre), sesion_(sesion), hoy_(hoy) {
  setObjectName("Calendario");
  setWindowTitle("Calendario de Fechas");
  resize(Pixeles(7080), Pixeles(6600));
  auto* txFrame1 = new QGroupBox("Calendario de Fechas", this);
  txFrame1->setObjectName("TxFrame1");
  csCalendar1_ = new CalendarioMes(txFrame1);
  csCalendar1_->setObjectName("CSCalendar1");
  QFont arial("Arial");
  arial.setPointSize(10);
  csCalendar1_->setFont(arial);
  (new QVBoxLayout(txFrame1))->addWidget(csCalendar1_);

  fecha_ = new QorButton(this, "Fijar la Fecha Actual");
  fecha_->setObjectName("Fecha");
  fecha_->setToolTip(" Insertar una Fecha ");
  command2_ = new QorButton(this);
  command2_->setObjectName("Command2");
  command2_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  command2_->setToolTip(" Aceptar ");
  command1_ = new QorButton(this);
  command1_->setObjectName("Command1");
  command1_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  command1_->setToolTip(" Cancelar ");
  // With auto-default off, no button becomes the default when it takes focus, so Enter alone
  // neither accepts nor cancels the dialog.
  for (QorButton* b : {fecha_, command2_, command1_}) b->setAutoDefault(false);

  auto* botones = new QHBoxLayout;
  botones->addWidget(fecha_);
  botones->addStretch(1);
  botones->addWidget(command2_);
  botones->addWidget(command1_);
  auto* marco = new QVBoxLayout(this);
  marco->addWidget(txFrame1, 1);
  marco->addLayout(botones);

  tip1_ = new QorToolTip(this);
  connect(fecha_, &QPushButton::clicked, this, &Calendario::Fecha_Click);
  connect(command2_, &QPushButton::clicked, this, &Calendario::Command2_Click);
  connect(command1_, &QPushButton::clicked, this, &Calendario::Command1_Click);
  connect(csCalendar1_, &CalendarioMes::DobleClic, this, &Calendario::Command2_Click);
  connect(csCalendar1_, &CalendarioMes::Cambio, this, &Calendario::CSCalendar1_Change);
  Form_Load();
}

void Calendario::Form_Load() {
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  // The range is set before the date, so FijarFecha clamps the session's date into it; a session
  // date in 2019, for example, opens at 2021-01-01.
  csCalendar1_->FijarFechaMaxima(FechaMaximaCalendario(hoy_));
  csCalendar1_->FijarFechaMinima(QDate(2021, 1, 1));
  csCalendar1_->FijarFecha(sesion_.FechaCalendario);
  ColoresCalendario();
  // The flag is cleared on load so that cancelling or closing the window leaves it false; only
  // Command2_Click sets it.
  sesion_.DialogoAceptado = false;
}

void Calendario::ColoresCalendario() {
  const int ano = csCalendar1_->AnoMostrado(), mes = csCalendar1_->MesMostrado();
  // QDate numbers Saturday 6 and Sunday 7. Every other day is reset to normal, which also clears a
  // today mark left from another month.
  for (int d = 1; d <= csCalendar1_->DiasDelMes(); ++d) {
    const int dia = QDate(ano, mes, d).dayOfWeek();  // Saturday 6, Sunday 7
    csCalendar1_->FijarEstiloDia(
        d, dia >= 6 ? CalendarioMes::EstiloFinSemana : CalendarioMes::EstiloNormal);
  }
  // Today is marked last so that its style wins over the weekend style.
  MarqueHoy();
}

void Calendario::MarqueHoy() {
  if (csCalendar1_->AnoMostrado() == hoy_.year() && csCalendar1_->MesMostrado() == hoy_.month())
    csCalendar1_->FijarEstiloDia(hoy_.day(), CalendarioMes::EstiloHoy);
}

// Another month or year in view gets its own colours; the same month only keeps
// today marked.
void Calendario::CSCalendar1_Change() {
  if (csCalendar1_->MesMostrado() != mesRecordado_ || csCalendar1_->AnoMostrado() != anoRecordado_) {
    mesRecordado_ = csCalendar1_->MesMostrado();
    anoRecordado_ = csCalendar1_->AnoMostrado();
    PunteroEspera espera;
    ColoresCalendario();
  }
  MarqueHoy();
}

void Calendario::Fecha_Click() {
  // The session's date becomes today at once, even if the dialog is cancelled afterwards.
  sesion_.FechaCalendario = hoy_;
  // The range is widened before the jump so that today is never clamped away: the latest date is
  // at least today.
  csCalendar1_->FijarFechaMaxima(std::max(QDate(2030, 12, 31), hoy_));
  csCalendar1_->FijarFechaMinima(QDate(2000, 1, 1));
  csCalendar1_->FijarFecha(hoy_);
  ColoresCalendario();
  csCalendar1_->setFocus();
}

// The chosen day itself goes back: no round trip through a text form.
void Calendario::Command2_Click() {
  // The date is read straight from the calendar, and the session is written before accept() closes
  // the dialog.
  sesion_.FechaCalendario = csCalendar1_->Fecha();
  sesion_.DialogoAceptado = true;
  accept();
}

void Calendario::Command1_Click() { reject(); }
