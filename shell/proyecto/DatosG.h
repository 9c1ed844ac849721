#pragma once
// The project data dialog: edits the one GeneralProyecto row of the open project.
// A new project, or one whose table is empty, gets the default row written as the
// dialog opens. Saving rewrites the row in one transaction; closing with unsaved
// changes asks first.
#include <QDate>
#include <QDialog>
#include <chrono>

#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QorButton;
class QorText;
class QorToolTip;
struct DatosProyecto;
struct Sesion;

class DatosG : public VentanaDesmontable<QDialog>, public ConVentanaUnica<DatosG> {
  Q_OBJECT

 public:
  // `hoy` is today's date; tests give their own.
  explicit DatosG(Sesion& sesion, QDate hoy = QDate::currentDate(), QWidget* padre = nullptr);

  // Reads or writes the project data row and fills the fields. The session's open
  // project must be open; a database failure raises ErrorQor and the dialog is not
  // to be shown.
  void Form_Load();

  bool Modificado() const { return modificado_; }
  // Writes the fields as the project data row; false, with a message and the row
  // unchanged, when a field holds no number or the write fails.
  bool TxButton2_Click();
  void TxButton1_Click();
  void Fecha_Click();

  QorText* Text(int i) const { return textos_[i - 1]; }        // 1 to 5
  QDateEdit* DateTime1() const { return dateTime1_; }
  QCheckBox* Check(int i) const { return checks_[i - 1]; }     // 1 to 3
  QLineEdit* Double(int i) const { return dobles_[i - 1]; }    // 1 to 8
  QorButton* Fecha() const { return fecha_; }
  QorButton* TxButton2() const { return txButton2_; }
  QorButton* TxButton1() const { return txButton1_; }

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;  // Esc closes as the close box does

 private:
  void CreeControles();
  void Llenar(const DatosProyecto& datos);
  bool Leer(DatosProyecto& datos);
  void Check2_Click();

  Sesion& sesion_;
  QDate hoy_;
  QorText* textos_[5];
  QDateEdit* dateTime1_;
  QCheckBox* checks_[3];
  QLineEdit* dobles_[8];
  QorButton* fecha_;
  QorButton* txButton2_;
  QorButton* txButton1_;
  QorToolTip* tip1_;
  bool modificado_ = false;
};

// Opens the project data dialog modally on the session's open project; a failure to
// read or write the row while it opens is reported and the dialog is not shown.
void MostrarDatosG(Sesion& sesion, QWidget* padre, QDate hoy = QDate::currentDate());

// The project data written for a new project or an empty table: today's date, the
// user as engineer and the usual materials; the shear form factors and the stirrup
// switch keep the values of `actuales`.
DatosProyecto DatosPredeterminados(const DatosProyecto& actuales, QDate hoy,
                                   const QString& usuario);

QDate FechaQt(std::chrono::year_month_day fecha);
std::chrono::year_month_day FechaProyecto(QDate fecha);
