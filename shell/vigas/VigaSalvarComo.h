#pragma once
// The save-as dialog "Salvar Como...": writes a copy of the project window's
// selected beam, as stored, under a name the project does not have yet.
#include <QDialog>
#include <string>

#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class ListaDivuz;
class QorButton;
class QGroupBox;
class QorText;
class QorToolTip;
struct Sesion;

class VigaSalvarComo : public VentanaDesmontable<QDialog>, public ConVentanaUnica<VigaSalvarComo> {
  Q_OBJECT

 public:
  VigaSalvarComo(Sesion& sesion, ListaDivuz& proyecto, QWidget* padre = nullptr);

  // True when the project already has a beam of that name, letter case aside.
  bool VerifiqueNombre(const std::string& nombre);

  // OK: the trimmed name, refused with a message when the project has it; else the
  // beam of the list's active row is read from the project file and, once the user
  // confirms, copied under the name (DialogoAceptado set, the dialog closes). A
  // No keeps the dialog open.
  void Button1_Click();
  // Cancel: closes with DialogoAceptado False.
  void Button2_Click();

  QGroupBox* TxFrame1() const { return txFrame1_; }
  QorText* Text1() const { return text1_; }
  QorButton* Button1() const { return button1_; }
  QorButton* Button2() const { return button2_; }
  QorToolTip* Tip1() const { return tip1_; }

 private:
  void Form_Load();

  Sesion& sesion_;
  ListaDivuz& proyecto_;
  QGroupBox* txFrame1_;
  QorText* text1_;
  QorButton* button1_;
  QorButton* button2_;
  QorToolTip* tip1_;
};
