#pragma once
// The CAD export window: the concrete beams of the open project with a tick box
// each, a preview of the beam of the selected row, the choice of a new or an
// existing CAD project and of how the beams are held up, the CAD program's projects
// folder, and the export of the ticked rows. It stays open after an export.
#include <QDialog>

#include "Registros.h"
#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class CuadroDibujo;
class Grid;
class QFrame;
class QLabel;
class QProgressBar;
class QorButton;
class QorFrame;
class QorOption;
class QorPanel;
struct PedidoCad;
class QorToolTip;
class TablaComandos;
struct ContextoComando;
struct Sesion;

class ExportarCAD : public VentanaDesmontable<QDialog> {
  Q_OBJECT

 public:
  explicit ExportarCAD(Sesion& sesion, QWidget* padre = nullptr);
  static VentanaUnica<ExportarCAD>& Unica();

  void Form_Load();
  // Fills the list from RsDivuzExportar, every row unticked.
  void ColoquePantalla();
  void InicializarToolTips();
  // Asks for the target, confirms, and exports the ticked rows.
  void ExportarCAD70();

  void QorButton1_Click();  // the CAD program's projects folder
  void TxButton1_Click();   // export
  void SSCommand_Click(bool marcar);
  void Spread1_ButtonClicked(int columna, int fila, bool presionado);
  void Spread1_LeaveCell(int columna, int fila, int nuevaColumna, int nuevaFila, bool& cancelar);

  // RsDivuzExportar: the concrete beams in the project window's list order; row k
  // of the list is its record k - 1.
  Registros& RsDivuzExportar() { return rsDivuzExportar_; }
  Grid* Spread1() const { return spread1_; }
  CuadroDibujo* Picture1() const { return picture1_; }
  QorOption* Opcion(int indice) const { return option_[indice - 1]; }  // Option1 .. Option4
  QorButton* Boton(const char* nombre) const;
  QorPanel* PanelP() const { return panelP_; }
  QProgressBar* ProgressBar1() const { return progressBar1_; }

 protected:
  void showEvent(QShowEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void CreeControles();
  void Form_Resize();
  int FilaDeVigaSeleccionada() const;
  void DibujePrevia();
  void PrevieFila(int fila);
  void SuelteBoton();
  void Informe(const std::exception& error);
  bool ElijaDestino(PedidoCad& pedido);
  void Progreso(double valor);

  Sesion& sesion_;
  Registros rsDivuzExportar_;
  QorFrame* frame1_ = nullptr;
  Grid* spread1_ = nullptr;
  QorFrame* frame2_ = nullptr;
  QorFrame* qorFrame1_ = nullptr;
  QorOption* option_[4] = {};
  CuadroDibujo* picture1_ = nullptr;
  QFrame* shape1_ = nullptr;
  QorPanel* panel1_ = nullptr;
  QorPanel* panel2_ = nullptr;
  QorPanel* panelP_ = nullptr;
  QLabel* txLabel4_ = nullptr;
  QProgressBar* progressBar1_ = nullptr;
  QorToolTip* tip1_ = nullptr;
  bool cargando_ = false;
  bool previaDibujada_ = false;
  bool conPrevia_ = false;  // a beam of the project to preview
  bool pulsando_ = false;   // a mouse button is down on the list
  int filaPorPrever_ = 0;   // the row a press entered, previewed on its release
};

// Shows the export window modally over the open project; the pointer is the
// hourglass until its load step is done.
void MostrarExportarCAD(Sesion& sesion, QWidget* padre);

// The project window's CAD export command: the export window, then the project
// window's own beam, view and drawing brought back (its restore after a command).
void ExportaDivuzCAD(ContextoComando& contexto);
// Gives the project window's CAD export button and pop-up tool their handler.
void RegistrarComandosCAD(TablaComandos& comandos);
