#pragma once
// The print options dialog "Imprimir la Viga": one beam of the project or all of
// them, and whether each beam's diagrams and displacements pictures are added.
// Accepting writes the choice and sets DialogoAceptado; cancel or the close box
// leave the choice as it was.
#include <QDialog>
#include <QStringList>

#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class QComboBox;
class QorButton;
class QorCheck;
class QorToolTip;
struct OpcionesImpresion;
struct Sesion;

class ImpreDivuz : public VentanaDesmontable<QDialog>, public ConVentanaUnica<ImpreDivuz> {
  Q_OBJECT

 public:
  // `nombres`: the beam names of the project window's list, in its order.
  ImpreDivuz(Sesion& sesion, QStringList nombres, OpcionesImpresion& opciones, QWidget* padre = nullptr);

  // "TODAS LAS DIVUZ" and the beams, the first entry selected.
  void LlenarCombo();

  QComboBox* Combo1() const { return combo1_; }
  QorCheck* Check1() const { return check1_; }
  QorCheck* Check2() const { return check2_; }
  QorButton* TxButton2() const { return txButton2_; }
  QorButton* Button2() const { return button2_; }

 private:
  void Form_Load();
  void Check1_Click();
  void TxButton2_Click();

  Sesion& sesion_;
  QStringList nombres_;
  OpcionesImpresion& opciones_;
  QComboBox* combo1_ = nullptr;
  QorCheck* check1_ = nullptr;
  QorCheck* check2_ = nullptr;
  QorButton* txButton2_ = nullptr;
  QorButton* button2_ = nullptr;
  QorToolTip* tip1_ = nullptr;
};
