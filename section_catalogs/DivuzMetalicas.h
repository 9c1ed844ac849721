#pragma once
// The section picker "Base de Datos de Perfiles Metálicos": lists a section catalog
// in one of seven arrangements of one or two sections and hands the designation,
// area and inertia of the section the user captures to steel beam type N, the
// active row of the beam editor's steel-type grid. The last listing lives in the
// session, so the picker shows it again without reading the file, unless the file
// changed since.
#include <QDialog>
#include <functional>

#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class Grid;
class TablaComandos;
class QListWidget;
class QorButton;
class QorFrame;
class QorPanel;
class QorToolTip;
struct Sesion;

class DivuzMetalicas : public VentanaDesmontable<QDialog>, public ConVentanaUnica<DivuzMetalicas> {
  Q_OBJECT

 public:
  // `spread8` is the editor's steel-type grid: its active row is the beam type served.
  DivuzMetalicas(Sesion& sesion, Grid& spread8, QWidget* padre = nullptr);

  // Asks for a catalog of the selected arrangement and lists it.
  void TxButton2_Click();
  // Captures the section of the active row, once the user confirms.
  void TxButton4_Click();
  // The catalog manager (the command "ID_BaseDatos_Perfiles" of the session's table;
  // disabled while it has none); afterwards a listed file that changed is listed again.
  void TxButton6_Click();
  void TxButton1_Click();

  QorFrame* TxFrame1() const { return txFrame1_; }
  QListWidget* FpList1() const { return fpList1_; }
  Grid* Spread1() const { return spread1_; }
  QorButton* TxButton1() const { return txButton1_; }
  QorButton* TxButton2() const { return txButton2_; }
  QorButton* TxButton4() const { return txButton4_; }
  QorButton* TxButton6() const { return txButton6_; }
  int ArregloAnterior() const { return arregloAnterior_; }

 private:
  void Form_Load();
  void ConfigurarPantalla();
  void ColoquePantalla();
  void MuestreLista();
  // Lists `ruta` as `arreglo`; on a failure tells the user and returns false,
  // the last listing left as it was.
  bool ListeCatalogo(const QString& ruta, int arreglo);
  // A listed file changed since: listed again, or emptied when it no longer reads.
  void RevisarListado();
  void SeleccioneArreglo(int arreglo);
  int ArregloSeleccionado() const;
  void fpList1_ItemClick(int arreglo);

  Sesion& sesion_;
  Grid& spread8_;
  QorFrame* txFrame1_;
  QListWidget* fpList1_;
  Grid* spread1_;
  QorPanel* panel1_;
  QorButton* txButton1_;
  QorButton* txButton2_;
  QorButton* txButton4_;
  QorButton* txButton6_;
  QorToolTip* tip1_;
  int arregloAnterior_ = 1;
  bool arregloRestaurado_ = false;
};

// The beam editor's "Perfiles" button: opens the picker modally for the active row
// of `spread8`; after a capture redraws the sketch and marks the beam modified. The
// hourglass shows while the picker opens, the normal pointer afterwards, and the
// grid takes the focus back.
void AbrirSelectorPerfiles(Sesion& sesion, Grid& spread8, const std::function<void()>& redibujar,
                           bool& vigaModificada, QWidget* padre = nullptr);

// Registers the picker as the command "SelectorPerfiles", which the beam editor's
// "Perfiles" button runs with the editor as its window: the picker serves the
// active row of the window's grid "Spread8" and leaves DialogoAceptado set when it
// captured a section; the editor then redraws and marks its beam.
void RegistrarSelectorPerfiles(TablaComandos& comandos);
