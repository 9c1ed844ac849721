#pragma once
// The project workspace: the beams of the open project in a list on the left, the
// selected beam drawn under one of four tabs (loads, moment and shear diagrams,
// design strip, reactions and displacements), view tools on top, beam commands at
// the bottom. A result tab always shows the results of the beam on screen.
#include <QDialog>
#include <memory>

#include "Comandos.h"
#include "ListaDivuz.h"
#include "NavegacionVista.h"
#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class BarraHerramientas;
class LienzoImagen;
class CuadroDibujo;
class QHBoxLayout;
class QMenu;
class QTabBar;
class QToolBar;
class QorButton;
class QorLabel;
class QorPanel;
class QorToolTip;
class QProgressBar;
struct Sesion;

class DivuzProyecto : public VentanaDesmontable<QDialog>, public ListaDivuz, public ConVentanaUnica<DivuzProyecto> {
  Q_OBJECT

 public:
  explicit DivuzProyecto(Sesion& sesion, QWidget* padre = nullptr);
  ~DivuzProyecto() override;  // where LienzoImagen is complete

  // Opens the project named by the session, reads its data and beam list and fills
  // the list. Raises ErrorQor when the project cannot be opened; the project open
  // before then stays, and the window is not to be shown.
  void Form_Load();

  // Layout for the current size; the list from RsDivuz; the list's and tools' set-up.
  void ConfigurarPantalla();
  void ConfigurarSpread();
  void TxButton2_Click();

  // Beam selection and tabs.
  void Spread1_LeaveCell(int columna, int fila, int nuevaColumna, int nuevaFila, bool& cancelar);
  bool BtoMove_Click(int indice) override;
  void Tab1_Click();
  // Sets the tab from code, with a click's tab handling; no action of the user's.
  void FijarPestana(int pestana);

  // View navigation.
  void Menu1_ToolClick(const QString& id);
  void EjecuteZoomIn();
  void EjecuteZoomOut();
  void EjecuteZoomExtents();
  void EjecutePanRealtime();
  void ZoomMouseWheel(bool acercar);
  void Picture1_KeyDown(int tecla, bool teclado_numerico);

  // Another project in the workspace.
  void AbrirProyecto();

  // Beam commands: a new beam opened at once in the beam editor ("Crear"), the
  // selected beam in the editor ("Editar", ID_Editar), a copy of it under a new name
  // ("Anexar"). The editor is the session's command "VigaDatos".
  void TxButton3_Click();
  void TxButton19_Click();
  void TxButton20_Click();

  // ListaDivuz.
  Grid& Spread1() override { return *spread1_; }
  void MuestreNombre(const QString& nombre) override;
  void HabiliteMovimiento(bool anterior, bool siguiente) override;
  bool MovimientoHabilitado(int indice) const override;
  void ColoquePantalla() override;
  void ColoqueDivuzSpread(int fila) override;
  int PestanaActiva() const override;
  void PrimeraPestana() override;
  void DibujeVigaPantalla() override;
  void DibujeSinVigas() override;
  void FocoDibujo() override;
  bool Cargando() const override { return cargando_; }
  void RestaurarTrasComando() override;
  LienzoImagen& Picture4() override { return *picture4_; }
  void MuestreProgreso(float porcentaje, const QString& etiqueta) override;
  void OculteProgreso() override;
  QorPanel* TxPanelP() const { return txPanelP_; }

  // The commands of the tools and buttons; a test may register more on the session
  // before the window is built.
  const TablaComandos& Comandos() const { return comandos_; }

  // The pointer of Picture1: 0 default, 1 arrow, 99 the pan or drag picture.
  static constexpr int PunteroPredeterminado = NavegacionVista::PunteroPredeterminado;
  static constexpr int PunteroFlecha = NavegacionVista::PunteroFlecha;
  static constexpr int PunteroPropio = NavegacionVista::PunteroPropio;
  int Puntero() const { return navegacion_->Puntero(); }
  Qt::CursorShape IconoPuntero() const { return navegacion_->IconoPuntero(); }
  bool ModoPan() const { return navegacion_->ModoPan(); }

  CuadroDibujo* Picture1() const { return picture1_; }
  QTabBar* Tab1() const { return tab1_; }
  QorLabel* LblNombre() const { return lblNombre_; }
  QorButton* BtoMove(int i) const { return btoMove_[i]; }
  QorButton* Boton(const char* nombre) const;
  BarraHerramientas* Menu1() const { return menu1_; }
  QToolBar* ToolBar1() const { return toolBar1_; }
  QMenu* Pantalla() const { return pantalla_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void CreeControles();
  void CreeComandos();
  void CreeBotones(QHBoxLayout* fila);
  void CreeHerramientas();
  void CreeNavegacion();
  ContextoComando Contexto();
  void EjecuteComando(const QString& id);
  void ActualiceComandos();
  void Form_Resize();
  void Caption();
  void AbraProyecto(const QString& titulo);
  void SeleccioneDesdeLista(int fila);
  void ReinicieVista();
  void DibujeSeleccionada();
  void Analice();
  void Informe(const class ErrorQor& error);
  void CambieDivisiones(const QString& id);
  void SeleccioneAgregada();
  void AbrirEditor();

  Sesion& sesion_;
  QWidget* area_ = nullptr;
  QorPanel* qorPanel1_ = nullptr;
  Grid* spread1_ = nullptr;
  QWidget* tab1Marco_ = nullptr;
  QTabBar* tab1_ = nullptr;
  QorPanel* container_ = nullptr;
  CuadroDibujo* picture1_ = nullptr;
  BarraHerramientas* menu1_ = nullptr;
  QToolBar* toolBar1_ = nullptr;
  QMenu* pantalla_ = nullptr;
  QorLabel* lblNombre_ = nullptr;
  QorButton* btoMove_[2] = {nullptr, nullptr};
  QorPanel* panel1_ = nullptr;
  QorPanel* txPanelP_ = nullptr;
  QorLabel* txLabel4_ = nullptr;
  QProgressBar* progressBar1_ = nullptr;
  QorToolTip* tip1_ = nullptr;
  std::unique_ptr<LienzoImagen> picture4_;
  NavegacionVista* navegacion_ = nullptr;
  TablaComandos comandos_;

  bool cargando_ = false;
  bool yaActivada_ = false;
  bool pestanaDesdeCodigo_ = false;  // FijarPestana is changing the tab
};

// Shows the project window modally on the session's current project; a project that
// cannot be opened is reported and the window is not shown.
void MostrarDivuzProyecto(Sesion& sesion, QWidget* padre);
