#pragma once
// The main window: menu bar and button bar whose tools start every top-level
// command, the wallpaper, a line across the top and a panel across the bottom.
// Closing it ends the program.
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <cstdint>

#include "Comandos.h"
#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

inline constexpr int AjusteInicialMenuP = 800;  // ms after the first layout

class BarraHerramientas;
class CuadroImagen;
class QorLine;
class QorPanel;
class QorToolTip;
class QToolBar;
struct Sesion;

class MenuP : public VentanaDesmontable<QMainWindow>, public ConVentanaUnica<MenuP> {
  Q_OBJECT

 public:
  // Builds the window and runs its load step.
  explicit MenuP(Sesion& sesion, QWidget* padre = nullptr);
  ~MenuP() override;

  // Runs the tool of that identifier; an identifier without a command does nothing.
  // A failure that escapes the command is shown in the error box.
  void Menu1_ToolClick(const QString& id);
  // The commands of the tools: the window's own, and those registered on the session.
  const TablaComandos& Comandos() const { return comandos_; }

  // Reads the settings file and applies it: wallpaper, help file, save-as disabled.
  void ConfigurarPantalla1();
  // Places (and when fitting, shrinks) the wallpaper from the settings and the
  // current window size.
  void ColoqueImagen();
  // Lays out the window's controls for its current size.
  void ConfigurarPantalla();

  void ExploradorWindows();
  // Opens a file or folder with the desktop; a message says why when it cannot.
  void AbraConEscritorio(const QString& ruta);
  void ManualPrograma();
  void TemasAyuda();
  void AcercaDe();
  void Salida();
  // The settings and the repair dialogs (defined beside them).
  void ConfiguracionPrograma();
  void RepararArchivos();
  // The project-file commands (MenuPProyecto.cpp).
  void CrearNuevoProyecto();
  void AbrirProyecto();
  void ModificarProyecto();
  void SalvarComoProyecto();
  void EliminarProyecto();
  void AnalizarDivuz();

  // Sets the caption from the current project's name.
  void ActualiceTitulo();

  Sesion& sesion() { return sesion_; }
  BarraHerramientas* Menu1() const { return menu1_; }
  CuadroImagen* Image1() const { return image1_; }
  QorLine* TxLine1() const { return txLine1_; }
  QorPanel* TxPanel1() const { return txPanel1_; }
  QorToolTip* Tip1() const { return tip1_; }
  QWidget* Area() const { return area_; }  // the inner area, below the bars
  bool PantallaConfigurada() const { return pantallaConfigurada_ != 0; }
  // True once the window has settled at its first size; the layout stays put from then on.
  bool Asentada() const { return pantallaConfigurada_ != 0 && !ajusteInicial_.isActive(); }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CreeControles();
  void CreeComandos();
  void CreeHerramientas();
  void Form_Load();
  void Form_Resize();

  Sesion& sesion_;
  BarraHerramientas* menu1_ = nullptr;
  QToolBar* barraBotones_ = nullptr;
  QWidget* area_ = nullptr;
  CuadroImagen* image1_ = nullptr;
  QorLine* txLine1_ = nullptr;
  QorPanel* txPanel1_ = nullptr;
  QorToolTip* tip1_ = nullptr;
  TablaComandos comandos_;
  uint8_t cargando_ = 0;
  uint8_t pantallaConfigurada_ = 0;
  // A window manager maximises the window a moment after its first resize: the
  // resizes of that moment lay the window out again, later ones never do.
  QTimer ajusteInicial_;
};

// The tools of the main window with their own command; a tool whose command is null
// has its window in a library above the shell: it takes the handler registered on
// the session, and without one stays disabled.
using ComandoMenuP = void (MenuP::*)();
struct HerramientaMenuP {
  const char* id;
  const char* titulo;
  const char* ayuda;  // tooltip; "" none
  ComandoMenuP comando;
};
const std::vector<HerramientaMenuP>& HerramientasMenuP();
