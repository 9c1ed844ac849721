#pragma once
// The dialog "Configurar la Pantalla": the main window's wallpaper with a preview,
// and the look of the buttons' tooltips with a sample. Accepting writes the
// settings file and places the new wallpaper in the main window.
#include <QDialog>
#include <QLabel>
#include <QString>
#include <cstdint>

#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class CuadroImagen;
class MenuP;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QTabWidget;
class QTimer;
class QorButton;
class QorToolTip;
struct Sesion;

// A field that shows a colour value (&HBBGGRR, or a system colour) as its back colour.
class CampoColor : public QLabel {
  Q_OBJECT

 public:
  explicit CampoColor(QWidget* padre = nullptr);
  uint32_t Color() const { return color_; }
  void FijeColor(uint32_t color);

 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* evento) override;

 private:
  uint32_t color_ = 0;
};

// The five preset background colours, in the order of their fields.
inline constexpr uint32_t ColoresFondoSugeridos[] = {0xE4FFCA, 0xF2FFE6, 0xEAFFFF, 0xFFE1C4,
                                                     0xEAFFFF};
// The default tooltip text colour: the system colour of button text.
inline constexpr uint32_t ColorTextoBotones = 0x80000012;

class ConfigurarPrograma : public VentanaDesmontable<QDialog>, public ConVentanaUnica<ConfigurarPrograma> {
  Q_OBJECT

 public:
  ConfigurarPrograma(Sesion& sesion, MenuP& principal);

  // Show the stored wallpaper and tooltip settings.
  void ColoqueTapiz();
  void ConfiguraToolTip();
  // Sets up the sample tooltip Tip2 from the tooltip page.
  void AbrirToolTipC();

  void Abrir_Click();     // choose the picture
  void Command6_Click();  // accept
  void Command5_Click();  // cancel
  void Check3_Click();
  void Check4_Click();
  void Combo1_Click();
  void LColor_Click();      // colour dialog for the background
  void OwlButton3_Click();  // colour dialog for the text
  void OwlButton2_Click();  // the tooltip page's defaults
  void TxLabelSugerido_Click(CampoColor* sugerido);
  void Timer1_Timer();  // steps the preview's display style

  const QString& RutaTapiz() const { return rutaTapiz_; }
  QSize TamanoVistaPrevia() const { return {int(anchoVistaPrevia_), int(altoVistaPrevia_)}; }

  QTabWidget* Tab1() const { return tab1_; }
  CuadroImagen* Image1() const { return image1_; }
  QorButton* Abrir() const { return abrir_; }
  QCheckBox* Check1() const { return check1_; }
  QRadioButton* OpcionVertical(int alineacion) const;    // Option1, Option2, Option3
  QRadioButton* OpcionHorizontal(int alineacion) const;  // Option5, Option4, Option6
  QTimer* Timer1() const { return timer1_; }
  QCheckBox* Check3() const { return check3_; }
  QCheckBox* Check4() const { return check4_; }
  QComboBox* Combo1() const { return combo1_; }
  CampoColor* TxLabel1() const { return txLabel1_; }
  CampoColor* TxLabel2() const { return txLabel2_; }
  CampoColor* Sugerido(int n) const { return sugeridos_[n]; }  // TxLabel3 .. TxLabel7 as 0 .. 4
  QorButton* LColor() const { return lColor_; }
  QorButton* OwlButton1() const { return owlButton1_; }
  QorButton* OwlButton2() const { return owlButton2_; }
  QorButton* OwlButton3() const { return owlButton3_; }
  QorButton* Command6() const { return command6_; }
  QorButton* Command5() const { return command5_; }
  QorToolTip* Tip1() const { return tip1_; }
  QorToolTip* Tip2() const { return tip2_; }

 private:
  QWidget* CreePaginaTapiz();
  QWidget* CreePaginaToolTip();
  void Form_Load();
  void AjustarImagenTapiz();
  void CentreVistaPrevia();
  void ElijaColor(CampoColor* campo);
  // Refuses, with a message, a picture that cannot be used; true when it can.
  bool ImagenAceptable(const QString& ruta);
  void AplicarAlPrincipal();

  Sesion& sesion_;
  MenuP& principal_;
  QString rutaTapiz_;
  QString carpetaTapices_;
  double altoVistaPrevia_ = 0, anchoVistaPrevia_ = 0;
  int16_t contadorEstilo_ = 0;
  uint8_t cargando_ = 0;

  QTabWidget* tab1_;
  QWidget* marcoVista_;
  CuadroImagen* image1_;
  QorButton* abrir_;
  QCheckBox* check1_;
  QButtonGroup* vertical_;
  QButtonGroup* horizontal_;
  QTimer* timer1_;
  QCheckBox* check3_;
  QCheckBox* check4_;
  QComboBox* combo1_;
  CampoColor* txLabel1_;
  CampoColor* txLabel2_;
  CampoColor* sugeridos_[5];
  QorButton* lColor_;
  QorButton* owlButton1_;
  QorButton* owlButton2_;
  QorButton* owlButton3_;
  QorButton* command6_;
  QorButton* command5_;
  QorToolTip* tip1_;
  QorToolTip* tip2_ = nullptr;
};
