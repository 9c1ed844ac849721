#pragma once
// The beam editor: a nine-page data wizard for the project window's current beam,
// beside a live sketch of it. It edits the session's beam model in place and writes
// it only through the project file's beam writer: on "Salvar", on closing and on
// moving to another beam once the user agrees. It never runs the analysis.
//
// For the editing windows built on it:
// - Spread(Spread1..Spread12), Long(Long1..Long7), Double1(), Option(1..2) are the
//   page controls, named as the window names them; a count field or Double1 change
//   sets CampoModificado, an edit of the model sets VigaModificada
//   (MarqueModificada), and DibujeBoceto() redraws the sketch. An edit is marked
//   before its redraw: a redraw that fails leaves it marked.
// - Cargando() is true while the load step fills the pages: handlers raised by the
//   filling (option clicks) must neither mark the beam modified nor redraw.
// - SalveViga() is the one save path (button, close, move): it reports a refused
//   or failed save and answers false, leaving the beam modified and the editor open.
//   A span without a length is refused before anything is written.
#include <QDialog>
#include <QEvent>
#include <QPoint>
#include <array>
#include <cstdint>
#include <exception>

#include "ModeloViga.h"
#include "ServicioDialogos.h"
#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class BarraHerramientas;
class CuadroDibujo;
class Grid;
class NavegacionVista;
class ListaDivuz;
class QLabel;
class QToolBar;
class QMenu;
class QorButton;
class QorDouble;
class QorFrame;
class QorLabel;
class QorLong;
class QorOption;
class QorPanel;
class QorTabN;
class QorToolTip;
struct Sesion;

class VigaDatos : public VentanaDesmontable<QDialog>, public ConVentanaUnica<VigaDatos> {
  Q_OBJECT

 public:
  VigaDatos(Sesion& sesion, ListaDivuz& proyecto, QWidget* padre = nullptr);

  // The twelve grids by their control names, with what each holds and its page.
  enum GridEditor : int {
    Spread1 = 1,  // axis names, one row per joint (page 1)
    Spread2,      // span lengths (page 1)
    Spread3,      // displaced joints: joint, delta X, delta Y (page 2)
    Spread4,      // restrained joints: joint, support kind (page 3)
    Spread5,      // spring joints: joint, RdX, RdY, RdZ (page 4)
    Spread6,      // concrete beam types: B, H (page 5)
    Spread7,      // concrete type of each span (page 5)
    Spread8,      // steel beam types: designation, area, inertia (page 6)
    Spread9,      // steel type of each span (page 6)
    Spread10,     // span tick list for the loads (page 7)
    Spread11,     // nodal actions: joint, moment, vertical, horizontal (page 8)
    Spread12,     // support dimensions at each joint: left, right, height (page 9)
  };
  // The seven count fields by their control names; each sizes one grid of its page.
  enum CampoConteo : int {
    Long1 = 1,  // number of spans (page 1)
    Long2,      // displaced joints (page 2)
    Long3,      // restrained joints (page 3)
    Long4,      // spring joints (page 4)
    Long5,      // concrete beam types (page 5)
    Long6,      // steel beam types (page 6)
    Long7,      // joints with nodal actions (page 8)
  };

  // Load step: fills the pages from the beam in memory (read again for a new beam).
  // False, after the failure was reported, when the beam cannot be read: the
  // editor is then not to be shown.
  bool Form_Load();

  // Sets up the twelve grids: corner texts, empty rows, number cells, row heights.
  void ConfigurarSpread();
  // Fills every page from the beam model, bringing the model into the shape the
  // editor works with (arrays sized to their counts, no span ticked, type 1 for
  // untyped spans, default concrete sections, no support dimensions at joints
  // without vertical support).
  void ColoquePantalla();

  // Wizard: next and previous page along the beam's material.
  void Button2_Click();
  void Button1_Click();
  // "Retorno" (closes, asking to save an edited beam) and "Salvar".
  void TxButton2_Click();
  void TxButton3_Click();
  // Previous (0) or next (1) beam of the project window's list.
  void BtoMove_Click(int indice);

  // Page 7: a load button opens the dialog of its kind for the ticked spans.
  void BotonCarga_Click(TipoCarga tipo);

  // The sketch.
  void Menu1_ToolClick(const QString& id);
  void MostrarJuntas();
  void EjecuteZoomIn();
  void EjecuteZoomOut();
  void EjecuteZoomExtents();
  void EjecutePanRealtime();
  void ZoomMouseWheel(bool acercar);
  void Picture1_KeyDown(int tecla, bool tecladoNumerico);
  void DibujeBoceto();
  // Page 7, outside pan mode: a left drag on the sketch draws the span window ZoomW
  // from its first corner to the pointer; its release ticks every span the window
  // touches, or unticks all when it touches none.
  void Picture1_VentanaTramos(QEvent::Type tipo, const QPoint& punto);
  void SeleccioneZoom();
  QWidget* ZoomW() const { return zoomW_; }

  // Editing the model. Count fields: a commit applies the field's value only while
  // CampoModificado is set.
  void ValorLong(CampoConteo n);
  void Long_Change(CampoConteo n);
  void Long_KeyDown(CampoConteo n, int tecla);
  void Long_Validate(CampoConteo n);
  // Grid n's cell edit, block fill, focus in and out.
  void Spread_Change(GridEditor n, int columna, int fila);
  void Spread_BlockSelected(GridEditor n, int columna1, int fila1, int columna2, int fila2);
  void Spread_GotFocus(GridEditor n);
  void Spread_LostFocus(GridEditor n);
  // The span tick list and its two buttons (tick all, tick none).
  void Spread10_ButtonClicked(int columna, int fila);
  void SSCommand1_Click();
  void SSCommand2_Click();
  // Page commands: support kind 1 to 4 into the active restrained row, the load
  // factor, the material, deleting every span load, the section picker.
  void ButtonP_Click(int tipo);
  void Double1_Change();
  void Double1_KeyDown(int tecla);
  void Double1_Validate();
  void Option_Click(int n);
  void ButtonE_Click();
  void TxButton5_Click();
  // The steel-type row the section picker fills: Spread8's active row, kept within
  // the beam's types (row 1 when none is active, which it then becomes).
  int FilaTipoAcero();
  // How many times the sketch was redrawn since the window was made.
  int Redibujos() const { return redibujos_; }

  bool SalveViga();
  void MarqueModificada() { VigaModificada = true; }
  bool Cargando() const { return cargando_ != 0; }

  // Fields shared with the editing handlers.
  bool VigaModificada = false;
  uint8_t CampoModificado = 0;
  bool ModoPan() const;

  int Pagina() const;
  QorTabN* Tab1() const { return tab1_; }
  QorFrame* Frame(int n) const { return frames_[size_t(n)]; }
  Grid* Spread(GridEditor n) const { return spreads_[size_t(n)]; }
  QorLong* Long(CampoConteo n) const { return longs_[size_t(n)]; }
  QorDouble* Double1() const { return double1_; }
  QorOption* Option(int n) const { return options_[size_t(n)]; }
  QorButton* Boton(const char* nombre) const;
  QorButton* Button1() const { return button1_; }
  QorButton* Button2() const { return button2_; }
  QorButton* BtoMove(int i) const { return btoMove_[size_t(i)]; }
  QorLabel* LblNombre() const { return lblNombre_; }
  CuadroDibujo* Picture1() const { return picture1_; }
  BarraHerramientas* Menu1() const { return menu1_; }
  QToolBar* ToolBar1() const { return toolBar1_; }
  QMenu* Pantalla() const { return pantalla_; }
  QorPanel* Panel(const char* nombre) const;
  NavegacionVista* Navegacion() const { return navegacion_; }
  QorToolTip* Tip1() const { return tip1_; }

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void CreeControles();
  void CreePagina1();
  void CreePaginasJuntas();
  void CreePaginasTipos();
  void CreePagina7();
  void CreePagina9();
  void CreeBoceto();
  void CreeHerramientas();
  void CreeNavegacion();
  void ConecteBotonesCarga();
  QorLong* NuevoConteo(CampoConteo n, int pagina, const char* etiqueta, int top);
  void ConecteEdicion();
  void LleneGrid(GridEditor n);
  void RotuleTramos();
  void MarqueTramo(int tramo, bool marcado);
  void ValorLista(CampoConteo n);
  void ValorTipos(CampoConteo n);
  void AvisoRechazo(const QString& texto, const QString& titulo);
  Grid* NuevoGrid(GridEditor n, int pagina, int left, int top, int width, int height);
  void Form_Resize();
  bool Form_Unload();
  void MuestreNombre();
  void MovimientoProyecto();
  void IrAPagina(int pagina, int numerarJuntas);
  // Page 1 with the wizard's buttons as it opens: no previous, a next.
  void MuestrePagina1();
  // False, with the span-length message (naming the span when asked) and page 1
  // shown on the first span without a length.
  bool LongitudesValidas(bool nombrarTramo);
  // False, after a message naming it as its load dialog does, when a load lies
  // outside its span (as earlier builds could store it).
  bool CargasEnSusTramos();
  void Desplace(double dx, double dy);
  void Informe(const std::exception& error);
  // Asks whether to save the edited beam; the answer is also kept in RespuestaMensaje.
  int16_t PreguntaSalvar(BotonesMensaje botones);

  Sesion& sesion_;
  ListaDivuz& proyecto_;
  QorTabN* tab1_ = nullptr;
  std::array<QorFrame*, 10> frames_{};
  std::array<Grid*, 13> spreads_{};
  std::array<QorLong*, 8> longs_{};
  std::array<QorOption*, 3> options_{};
  QorDouble* double1_ = nullptr;
  QorPanel* panel1_ = nullptr;
  QorPanel* panel3_ = nullptr;
  QorPanel* panel4_ = nullptr;
  QorPanel* container_ = nullptr;
  QorPanel* qorPanel1_ = nullptr;
  QorButton* button1_ = nullptr;
  QorButton* button2_ = nullptr;
  QorButton* buttonE_ = nullptr;
  std::array<QorButton*, 2> btoMove_{};
  QorLabel* lblNombre_ = nullptr;
  CuadroDibujo* picture1_ = nullptr;
  BarraHerramientas* menu1_ = nullptr;
  QToolBar* toolBar1_ = nullptr;
  QMenu* pantalla_ = nullptr;
  QorToolTip* tip1_ = nullptr;
  NavegacionVista* navegacion_ = nullptr;
  QWidget* zoomW_ = nullptr;
  QPoint esquinaVentana_;  // XVentana, YVentana
  uint8_t cargando_ = 0;
  int redibujos_ = 0;
  uint8_t activado_ = 0;
};

// Shows the editor modally on the session's current beam (the project window has
// read it, or for a new beam has stored it as its last list row with VigaNueva
// set). Returns when the editor has closed, or at once when it could not load.
void MostrarVigaDatos(Sesion& sesion, ListaDivuz& proyecto, QWidget* padre);
