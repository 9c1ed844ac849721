#pragma once
// The double-T property calculator "Propiedades Geométricas": the user enters a
// designation and the four dimensions of a section with equal flanges; the window
// draws it with its twelve properties and appends it, on request, as a new row of
// the double-T catalog editor's grid. DialogoAceptado tells the editor whether a
// section was captured.
#include <QDialog>
#include <array>
#include <functional>

#include "PropiedadesDobleTee.h"
#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class CuadroDibujo;
class Grid;
class QLabel;
class QorButton;
class QorDouble;
class QorText;
class QorToolTip;
struct Sesion;

class DobleTee : public VentanaDesmontable<QDialog>, public ConVentanaUnica<DobleTee> {
  Q_OBJECT

 public:
  // `spread1` is the editor's grid; `capturado` runs after each row appended.
  DobleTee(Sesion& sesion, Grid& spread1, std::function<void()> capturado,
           QWidget* padre = nullptr);

  // "Calcular el Perfil": draws the section and shows its properties.
  void DibujePerfil();
  // "Borrar los Datos", once the user confirms.
  void TxButton14_Click();
  // "Capturar": computes the section from the four fields and appends it.
  void TxButton3_Click();

  QorText* Text1() const { return text1_; }
  QorDouble* Dimension(int i) const { return dobles_[i - 1]; }  // Double1 .. Double4
  QLabel* Resultado(int i) const { return resultados_[i - 1]; }  // TxLabel1 .. TxLabel12
  CuadroDibujo* Picture1() const { return picture1_; }
  QorButton* Boton(const char* nombre) const;

 private:
  DimensionesDobleTee Dimensiones() const;

  Sesion& sesion_;
  Grid& spread1_;
  std::function<void()> capturado_;
  QorText* text1_;
  std::array<QorDouble*, 4> dobles_;
  std::array<QLabel*, 12> resultados_;
  CuadroDibujo* picture1_;
  QorToolTip* tip1_;
};
