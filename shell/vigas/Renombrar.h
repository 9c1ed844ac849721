#pragma once
// The rename dialog "Renombrar Divuz": shows the name of the beam at the current
// row of RsDivuz and asks for a new one that the project does not have yet. It
// writes nothing: the project window renames the beam when it was accepted.
#include <QDialog>

#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class QorButton;
class QGroupBox;
class QorLabel;
class QorText;
class QorToolTip;
struct Sesion;

class Renombrar : public VentanaDesmontable<QDialog>, public ConVentanaUnica<Renombrar> {
  Q_OBJECT

 public:
  Renombrar(Sesion& sesion, QWidget* padre = nullptr);

  // OK: the trimmed name, refused with a message when the project has it (the
  // beam's own name included, in any letter case); else, once the user confirms,
  // NuevoNombreViga takes it, DialogoAceptado is set and the dialog closes.
  void Command2_Click();
  // Cancel: closes with DialogoAceptado False.
  void Command1_Click();

  QGroupBox* QorFrame1() const { return qorFrame1_; }
  QorLabel* LabelN() const { return labelN_; }
  QorText* Text1() const { return text1_; }
  QorButton* Command2() const { return command2_; }
  QorButton* Command1() const { return command1_; }
  QorToolTip* Tip1() const { return tip1_; }

 private:
  void Form_Load();

  Sesion& sesion_;
  QGroupBox* qorFrame1_;
  QorLabel* labelN_;
  QorText* text1_;
  QorButton* command2_;
  QorButton* command1_;
  QorToolTip* tip1_;
};
