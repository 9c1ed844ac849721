#pragma once
// The catalog editor window of one section shape (TablaDobleTee, TablaSeccionU,
// TablaTubularCuadrada, TablaTubularRectangular): the catalog's description, yield
// strength and sections in a grid, unlocked with "Modificar la Tabla", resized by
// its count, edited, saved, rows deleted, closed with the save question. The
// double-T editor opens the property calculator; the double-T and channel editors
// preview a stored section while the left button is held on its row. The catalog
// BDCatalogo is open for the window's whole life (AbrirEditorCatalogo).
#include <QDialog>
#include <map>
#include <optional>
#include <string>

#include "ArchivoCatalogo.h"
#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class CuadroDibujo;
class Grid;
class QLabel;
class QTimer;
class QorButton;
class QorCheck;
class QorFrame;
class QorLabel;
class QorLong;
class QorPanel;
class QorText;
class QorToolTip;
struct Sesion;

class TablaPerfiles : public VentanaDesmontable<QDialog>, public ConVentanaUnica<TablaPerfiles> {
  Q_OBJECT

 public:
  // `datos`: the catalog as read from BDCatalogo, or nothing for a catalog just
  // made from its template (it counts as changed from the start).
  TablaPerfiles(Sesion& sesion, const FormaCatalogo& forma,
                const std::optional<DatosCatalogo>& datos, QWidget* padre = nullptr);

  // The save: reads and checks every cell first, then rewrites the catalog in one
  // transaction. False, with the file as it was, when the description is empty
  // (focus there) or the save failed (message, focus in the grid).
  bool TxButton4_Click();
  // Deletes the active row once the user confirms.
  void TxButton5_Click();
  // The double-T property calculator.
  void TxButton2_Click();
  void TxButton1_Click() { reject(); }
  // Closing: asks to save a changed catalog; Cancel, or a save that wrote nothing,
  // keeps the window open.
  void reject() override;

  // The count typed in Long1 becomes the grid's row count (once per change).
  void AplicarTotal(bool porEnter);

  const FormaCatalogo& Forma() const { return forma_; }
  bool TablaModificada() const { return tablaModificada_; }
  bool TotalModificado() const { return totalModificado_; }
  Grid* Spread1() const { return spread1_; }
  QorText* Text1() const { return text1_; }
  QorLong* Long1() const { return long1_; }
  QorLong* Long2() const { return long2_; }
  QorCheck* Check1() const { return check1_; }
  QorPanel* SSPanel3() const { return ssPanel3_; }
  QWidget* Contenedor() const { return contenedor_; }  // Panel3 or TxFrame1
  QorPanel* Panel1() const { return panel1_; }
  QorButton* Boton(const char* nombre) const;
  QorPanel* TxFrame3() const { return txFrame3_; }
  CuadroDibujo* Picture5() const { return picture5_; }
  QorLabel* LabelV6() const { return labelV6_; }
  QTimer* Timer1() const { return timer1_; }

 protected:
  void resizeEvent(QResizeEvent* evento) override;  // Form_Resize

 private:
  void CrearControles();
  void DeleEspacioAEtiquetaFy(QLabel& etiqueta);
  void ConfigurarPantalla();
  void ColoquePantalla(const DatosCatalogo& datos);
  void Check1_Click();
  void Spread1_GotFocus();
  // The count field follows the grid's rows without arming the apply.
  void TotalSegunGrid();
  DatosCatalogo DatosDelGrid() const;
  // The number row `fila` was loaded or last saved with; none for a row added since.
  std::optional<int> NumeroGuardado(int fila) const;
  // The texts as stored, byte for byte: a cell the user left as shown is saved so.
  void RecuerdeTextos(const DatosCatalogo& datos);
  void Renumerar();
  void Animar();
  // The preview.
  void Spread1_MouseDown(int boton, int x, int y);
  void Spread1_MouseUp(int boton);
  void Spread1_MouseMove(int boton);
  void Spread1_Click(int columna, int fila);
  void Timer1_Timer();

  Sesion& sesion_;
  const FormaCatalogo& forma_;
  QWidget* contenedor_;
  QorText* text1_;
  QorLong* long1_;
  QorLong* long2_;
  QorCheck* check1_;
  QorPanel* ssPanel3_;
  QLabel* animacion_;
  QTimer* reloj3_;
  Grid* spread1_;
  QorPanel* panel1_;
  QorPanel* txFrame3_ = nullptr;
  QorLabel* labelV4_ = nullptr;
  CuadroDibujo* picture5_ = nullptr;
  QorLabel* labelV6_ = nullptr;
  QTimer* timer1_ = nullptr;
  QorToolTip* tip1_;
  std::string descripcion_;                   // as stored
  std::map<int, std::string> designaciones_;  // as stored, by stored number
  bool tablaModificada_ = false;
  bool totalModificado_ = false;
  bool cargandoTabla_ = false;
  bool ratonPresionado_ = false;
  int ratonX_ = 0, ratonY_ = 0;  // pixels of the grid
  int cuadro_ = 0;                // the animation's frame
};

// Opens the catalog at RutaTablaPerfiles as BDCatalogo, reads it (unless
// TablaPerfilesNueva) and shows the editor of `tipo` modally; closes the catalog
// afterwards. A catalog that cannot be opened or read gets the catalog message and
// no editor; returns whether the editor was shown.
bool AbrirEditorCatalogo(Sesion& sesion, TipoSeccion tipo, QWidget* padre);

// A catalog failure as the catalog windows report it: the description and
// "...    ", the exclamation icon, the title "Error: " and the number.
class ErrorQor;
class ServicioDialogos;
void MensajeErrorCatalogo(ServicioDialogos& dialogos, const ErrorQor& error);
