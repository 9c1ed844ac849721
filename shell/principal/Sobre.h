#pragma once
// The about box "Sobre Travenor": logo, the user's name, the version and the
// maker's lines, and one button that closes it.
#include <QDialog>

#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class QorButton;
class QorLabel;
class QorPanel;
class QorToolTip;
struct Sesion;

// "Versión " and the three version numbers as plain whole numbers.
QString TextoVersion(int mayor, int menor, int revision);

class Sobre : public VentanaDesmontable<QDialog>, public ConVentanaUnica<Sobre> {
  Q_OBJECT

 public:
  Sobre(Sesion& sesion, QWidget* padre = nullptr);

  QorLabel* SSPanel1() const { return ssPanel1_; }
  QorLabel* lblVersion() const { return lblVersion_; }
  QorButton* cmdOK() const { return cmdOK_; }
  QorToolTip* Tip1() const { return tip1_; }

 private:
  void Form_Load();

  Sesion& sesion_;
  QorPanel* txPanel1_;
  QorPanel* qorPanel1_;
  QorLabel* ssPanel1_;
  QorLabel* lblVersion_;
  QorButton* cmdOK_;
  QorToolTip* tip1_;
};
