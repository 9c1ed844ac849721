#pragma once
// The eight span-load dialogs Carga01 to Carga08. Each edits the loads of its kind
// of every span marked 1 in TramoSeleccionado: it shows the first marked span's
// loads, and OK gives every marked span those same loads, replacing what they had
// of that kind; other spans and other kinds are never touched. OK first reads and
// checks every value, so a refused value writes nothing. CargaAceptada is False
// from the load step on and True only after OK; Cancel, Esc and the close box
// write nothing. The dialogs change the model in memory only.
#include <QDialog>
#include <optional>

#include "FormasCarga.h"
#include "Palabras.h"
#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class Grid;
class QGridLayout;
class QorButton;
class QorDouble;
class QorFrame;
class QorLabel;
class QorLong;
class QorOption;
class QorToolTip;
struct Sesion;

class DialogoCarga : public VentanaDesmontable<QDialog> {
  Q_OBJECT

 public:
  // Load step: tooltips, the family's set-up, prefill from the first marked span,
  // CargaAceptada False. Called before each showing.
  void Form_Load();
  void TxButton1_Click();  // OK
  void TxButton9_Click();  // Cancel

  QorFrame* Carga1() const { return carga1_; }
  QorButton* TxButton1() const { return txButton1_; }
  QorButton* TxButton9() const { return txButton9_; }
  QorToolTip* Tip1() const { return tip1_; }

 protected:
  DialogoCarga(Sesion& sesion, QWidget* padre, const char* forma, const char* titulo,
               const char* marco);
  void reject() override;  // Esc

  virtual void Prepare() {}
  virtual void Prellenar(int tramo) = 0;
  // Reads and checks every value; false, after its message, when one cannot be stored.
  virtual bool LeaValores() = 0;
  // Writes the values read into every marked span.
  virtual void Escriba() = 0;
  // Refuses a magnitude beyond the model's whole numbers: names `donde`.
  void RechaceMagnitud(const QString& donde);
  // Whether place x lies on every marked span; if not, refuses it naming `donde`
  // and the shortest marked span.
  bool PosicionEnTramos(double x, const QString& donde);

  Sesion& sesion_;
  QGridLayout* campos_;  // the fields inside Carga1

 private:
  QorFrame* carga1_;
  QorButton* txButton1_;
  QorButton* txButton9_;
  QorToolTip* tip1_;
};

// Kinds 2, 3, 6, 7, 8: the count field Long1 and one grid row per load.
class DialogoCargaMultiple : public DialogoCarga {
  Q_OBJECT

 public:
  const FormaCargaMultiple& Forma() const { return forma_; }
  QorLong* Long1() const { return long1_; }
  QorLabel* Car() const { return car_; }
  Grid* Spread1() const { return spread1_; }
  uint8_t CampoModificado = 0;

  void Long1_KeyDown(int tecla);
  void Long1_LostFocus();

 protected:
  DialogoCargaMultiple(Sesion& sesion, TipoCarga tipo, QWidget* padre);
  void Prepare() override;
  void Prellenar(int tramo) override;
  bool LeaValores() override;
  void Escriba() override;

 private:
  // The count typed, brought back to the cap with a message when above it.
  int Cuente(bool conTope);
  void ApliqueCuenta(bool conTope);
  const FormaCargaMultiple& forma_;
  QorLabel* car_;
  QorLong* long1_;
  Grid* spread1_;
  FilasCarga filas_;  // read by OK
};

// Kinds 1, 4, 5: the magnitude field Long1 and, for kind 1 the direction, for
// kind 5 the ramp length Double1.
class DialogoCargaSimple : public DialogoCarga {
  Q_OBJECT

 public:
  const FormaCargaSimple& Forma() const { return forma_; }
  QorDouble* Long1() const { return long1_; }
  QorLabel* QorLabel1() const { return qorLabel1_; }
  QorOption* Option1() const { return option1_; }
  QorOption* Option2() const { return option2_; }
  QorDouble* Double1() const { return double1_; }

  void Long1_KeyDown(int tecla);
  // Red for a negative magnitude, the window-text colour otherwise.
  void ColoreeMagnitud();

 protected:
  DialogoCargaSimple(Sesion& sesion, TipoCarga tipo, QWidget* padre);
  void Prellenar(int tramo) override;
  bool LeaValores() override;
  void Escriba() override;

 private:
  const FormaCargaSimple& forma_;
  QorLabel* qorLabel1_;
  QorDouble* long1_;
  QorOption* option1_ = nullptr;
  QorOption* option2_ = nullptr;
  QorDouble* double1_ = nullptr;
  ValorCargaSimple valor_;  // read by OK
};

// The eight windows, one instance each.
class Carga01 : public DialogoCargaSimple, public ConVentanaUnica<Carga01> {
  Q_OBJECT
 public:
  explicit Carga01(Sesion& sesion, QWidget* padre = nullptr) : DialogoCargaSimple(sesion, CargaUniforme, padre) {}
};
class Carga02 : public DialogoCargaMultiple, public ConVentanaUnica<Carga02> {
  Q_OBJECT
 public:
  explicit Carga02(Sesion& sesion, QWidget* padre = nullptr) : DialogoCargaMultiple(sesion, CargaPuntual, padre) {}
};
class Carga03 : public DialogoCargaMultiple, public ConVentanaUnica<Carga03> {
  Q_OBJECT
 public:
  explicit Carga03(Sesion& sesion, QWidget* padre = nullptr) : DialogoCargaMultiple(sesion, CargaUniformeParcial, padre) {}
};
class Carga04 : public DialogoCargaSimple, public ConVentanaUnica<Carga04> {
  Q_OBJECT
 public:
  explicit Carga04(Sesion& sesion, QWidget* padre = nullptr) : DialogoCargaSimple(sesion, CargaTriangular, padre) {}
};
class Carga05 : public DialogoCargaSimple, public ConVentanaUnica<Carga05> {
  Q_OBJECT
 public:
  explicit Carga05(Sesion& sesion, QWidget* padre = nullptr) : DialogoCargaSimple(sesion, CargaTrapezoidal, padre) {}
};
class Carga06 : public DialogoCargaMultiple, public ConVentanaUnica<Carga06> {
  Q_OBJECT
 public:
  explicit Carga06(Sesion& sesion, QWidget* padre = nullptr) : DialogoCargaMultiple(sesion, CargaTriangularDerecha, padre) {}
};
class Carga07 : public DialogoCargaMultiple, public ConVentanaUnica<Carga07> {
  Q_OBJECT
 public:
  explicit Carga07(Sesion& sesion, QWidget* padre = nullptr) : DialogoCargaMultiple(sesion, CargaTriangularIzquierda, padre) {}
};
class Carga08 : public DialogoCargaMultiple, public ConVentanaUnica<Carga08> {
  Q_OBJECT
 public:
  explicit Carga08(Sesion& sesion, QWidget* padre = nullptr) : DialogoCargaMultiple(sesion, CargaTrapezoidalParcial, padre) {}
};

// Shows the dialog of load kind `tipo` (1 to 8) modally over `padre` for the spans
// marked in TramoSeleccionado; answers CargaAceptada.
bool MostrarDialogoCarga(Sesion& sesion, TipoCarga tipo, QWidget* padre);
