#pragma once
// The date picker "Calendario de Fechas": one month of a calendar, a button that
// jumps to today, accept and cancel. It takes the date from the session's
// FechaCalendario and, on acceptance, gives the chosen date back there with
// DialogoAceptado set.
#include <QDate>
#include <QDialog>

#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class CalendarioMes;
class QorButton;
class QorToolTip;
struct Sesion;

class Calendario : public VentanaDesmontable<QDialog>, public ConVentanaUnica<Calendario> {
  Q_OBJECT

 public:
  // `hoy` is today's date; tests give their own.
  explicit Calendario(Sesion& sesion, QDate hoy = QDate::currentDate(), QWidget* padre = nullptr);

  // Gives every day of the month shown its style: today, weekend or other.
  void ColoresCalendario();
  void Fecha_Click();     // today
  void Command2_Click();  // accept
  void Command1_Click();  // cancel

  CalendarioMes* CSCalendar1() const { return csCalendar1_; }
  QorButton* Fecha() const { return fecha_; }
  QorButton* Command2() const { return command2_; }
  QorButton* Command1() const { return command1_; }

 private:
  void Form_Load();
  void CSCalendar1_Change();
  void MarqueHoy();

  Sesion& sesion_;
  QDate hoy_;
  CalendarioMes* csCalendar1_;
  QorButton* fecha_;
  QorButton* command2_;
  QorButton* command1_;
  QorToolTip* tip1_;
  int mesRecordado_ = 0;  // the month and year last coloured on a change
  int anoRecordado_ = 0;
};

// The latest date the picker offers when it opens: ten years ahead up to 2034, then
// the end of 2035, and never before today.
QDate FechaMaximaCalendario(const QDate& hoy);
