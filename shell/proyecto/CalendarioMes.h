#pragma once
// The calendar of the date picker: one month at a time with Spanish day and month
// names, a selectable range, a look ("day style") per day of the month shown, a
// change notification whenever the date shown changes, and a double click on a day.
#include <QDate>
#include <QWidget>
#include <array>

class QComboBox;
class QSpinBox;
class QToolButton;
class DiasMes;

class CalendarioMes : public QWidget {
  Q_OBJECT

 public:
  // Day styles: today, Saturday or Sunday, any other day.
  enum EstiloDia { EstiloHoy = 1, EstiloFinSemana = 2, EstiloNormal = 3 };

  explicit CalendarioMes(QWidget* padre = nullptr);

  QDate Fecha() const { return fecha_; }
  // The date is kept within the selectable range.
  void FijarFecha(const QDate& fecha);
  QDate FechaMinima() const { return minima_; }
  QDate FechaMaxima() const { return maxima_; }
  void FijarFechaMinima(const QDate& fecha);
  void FijarFechaMaxima(const QDate& fecha);

  int MesMostrado() const { return fecha_.month(); }
  int AnoMostrado() const { return fecha_.year(); }
  int DiasDelMes() const { return fecha_.daysInMonth(); }
  // Indexed by the day number of the month shown, from 1.
  void FijarEstiloDia(int dia, int estilo);
  int EstiloDia(int dia) const;

  // The day grid and a day's place in it, for whoever points at a day.
  QWidget* Dias() const;
  QRect RectDia(int dia) const;

  static const QStringList& NombresMes();
  static const QStringList& NombresDia();  // from Sunday

 signals:
  void Cambio();
  void DobleClic();

 private:
  friend class DiasMes;
  void MostrarMes(int ano, int mes);
  void ActualizarNavegacion();

  QDate fecha_;
  QDate minima_{1900, 1, 1};
  QDate maxima_{9999, 12, 31};
  std::array<int, 32> estilos_{};
  QToolButton* anterior_;
  QToolButton* siguiente_;
  QComboBox* mes_;
  QSpinBox* ano_;
  DiasMes* dias_;
  bool navegando_ = false;  // the month and year boxes are being set from code
};
