/*
 * Main window: registers the commands, builds the menu bar and the button toolbar from them, loads
 * the wallpaper, and lays out the picture, the top line and the bottom panel over a grey central
 * area. Commands must be registered before the tools, because each action reads its title, help
 * and enabled state from the registry. Resizes of the area arrive through an event filter. The
 * first one does the layout and starts a single-shot timer, and while that timer runs each further
 * resize lays the picture out again from its own size. A tool click runs the command with the id
 * that was clicked, with the session and this window as its context.
 */
#include "MenuP.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include "Congelar.h"
#include "ControlesQor.h"
#include "ErrorQor.h"
#include "Herramientas.h"
#include "ImagenesPrograma.h"
#include "Inicio.h"
#include "Puntero.h"
#include "Sesion.h"
#include "ServicioDialogos.h"
#include "Sobre.h"
#include "Tapiz.h"

namespace {

struct MenuPrincipal {
  const char* id;
  const char* titulo;
  QStringList herramientas;  // "" a separator
};

// The menu bar gets these menus in this order, each with its tools placed in the order listed.
const MenuPrincipal kMenus[] = {
    {"ID_Proyecto", "&PROYECTO",
     {"ID_Proyecto_Nuevo", "ID_Proyecto_Abrir", "ID_Proyecto_Modificar", "",
      "ID_Proyecto_Salvarcomo", "", "ID_Proyecto_Eliminar", "", "ID_ConfigurarPantalla", "",
      "ID_Salida"}},
    {"ID_Análisis", "&ANÁLISIS_DISEÑO", {"ID_AnalizarDivuz"}},
    {"ID_BaseDatos", "&PERFILES_METÁLICOS", {"ID_BaseDatos_Perfiles"}},
    {"ID_&Mantenimiento", "&MANTENIMIENTO", {"ID_Mantenimiento_Reparar", "", "ID_Explorador"}},
    {"ID_Ayuda", "&AYUDA", {"ID_Ayuda_Temas", "", "ID_Manual", "", "ID_Acerca"}},
};

const QStringList kBotones = {"ID_Proyecto_Nuevo", "ID_Proyecto_Abrir", "ID_Proyecto_Modificar",
                              "", "ID_AnalizarDivuz", "", "ID_Ayuda_Temas", "", "ID_Explorador"};

}  // namespace

// The session holds a callback that captures this window, so it is cleared here to stop the
// session from calling into a destroyed window.
MenuP::~MenuP() { sesion_.ProyectoCambiado = nullptr; }

MenuP::MenuP(Sesion& sesion, QWidget* padre) : VentanaDesmontable(padre), sesion_(sesion) {
  sesion_.ProyectoCambiado = [this] { ActualiceTitulo(); };
  setObjectName("MenuP");
  // Commands first, then controls, then tools, and Form_Load last, because it uses the picture,
  // the tooltip and the tools.
  CreeComandos();
  CreeControles();
  CreeHerramientas();
  Form_Load();
}

void MenuP::CreeControles() {
  area_ = new QWidget(this);
  area_->setObjectName("Area");
  area_->setAttribute(Qt::WA_StyledBackground);
  area_->setStyleSheet("#Area { background-color: #808080; }");  // the application workspace grey
  setCentralWidget(area_);
  image1_ = new CuadroImagen(area_);
  image1_->setObjectName("Image1");
  txLine1_ = new QorLine(area_);
  txLine1_->setObjectName("TxLine1");
  txPanel1_ = new QorPanel(area_);
  txPanel1_->setObjectName("TxPanel1");
  txPanel1_->setFixedHeight(26);
  tip1_ = new QorToolTip(this);
  // Without this filter a resize of the central area would never reach Form_Resize.
  area_->installEventFilter(this);
  ajusteInicial_.setSingleShot(true);
  ajusteInicial_.setInterval(AjusteInicialMenuP);
}

void MenuP::CreeComandos() {
  for (const HerramientaMenuP& h : HerramientasMenuP()) {
    AccionComando accion;
    // A tool with no member function is still registered, with an empty action.
    if (h.comando) accion = [this, c = h.comando](ContextoComando&) { (this->*c)(); };
    comandos_.Registrar({QString::fromUtf8(h.id), QString::fromUtf8(h.titulo),
                         QString::fromUtf8(h.ayuda), std::move(accion), {}});
  }
  comandos_.Completar(sesion_.Comandos);
}

void MenuP::CreeHerramientas() {
  menu1_ = new BarraHerramientas(this);
  const ContextoComando contexto{sesion_, this};
  for (const Comando& c : comandos_.Todos()) {
    QAction* a = menu1_->Agregar(c.id, c.titulo, c.ayuda);
    a->setIcon(IconoHerramienta(c.id, style()));
    // The enabled state is checked once here, at creation.
    a->setEnabled(comandos_.Habilitado(c.id, contexto));
  }
  for (const MenuPrincipal& m : kMenus)
    menu1_->Colocar(menu1_->AgregarMenu(menuBar(), QString::fromUtf8(m.id),
                                        QString::fromUtf8(m.titulo)),
                    m.herramientas);
  barraBotones_ = addToolBar("Botones");
  barraBotones_->setObjectName("BarraBotones");
  barraBotones_->setMovable(false);
  barraBotones_->setIconSize(QSize(24, 24));
  menu1_->Colocar(barraBotones_, kBotones);
  connect(menu1_, &BarraHerramientas::ToolClick, this, &MenuP::Menu1_ToolClick);
}

void MenuP::Form_Load() {
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  // While this flag is 1, Form_Resize returns early, so the resize and maximize below trigger no
  // layout.
  cargando_ = 1;
  ActualiceTitulo();
  setUpdatesEnabled(false);  // until the first layout
  ConfigurarPantalla1();
  sesion_.Vista.CuadriculaActiva = true;
  const QRect pantalla = screen()->availableGeometry();
  // A window at 90% of the available area, centred: 1920 by 1040 gives 1728 by 936, offset by 96
  // and 52. Maximizing then keeps this as the size the window restores to.
  const QSize tamano(int(pantalla.width() * 0.9), int(pantalla.height() * 0.9));
  resize(tamano);
  move(pantalla.x() + (pantalla.width() - tamano.width()) / 2,
       pantalla.y() + (pantalla.height() - tamano.height()) / 2);
  setWindowState(Qt::WindowMaximized);
  cargando_ = 0;
}

void MenuP::ActualiceTitulo() {
  setWindowTitle("Travenor 6.0  Proyecto: [" + sesion_.NombreProyecto + "]");
}

bool MenuP::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == area_ && evento->type() == QEvent::Resize) Form_Resize();
  return QMainWindow::eventFilter(objeto, evento);
}

void MenuP::Form_Resize() {
  // Updates are turned off before the loading check, so a resize during loading leaves them off
  // until a later resize turns them back on.
  setUpdatesEnabled(false);
  if (cargando_ == 1) return;
  // Only the first resize after loading does the layout and starts the timer. Once the timer has
  // run out, resizes only repaint.
  if (pantallaConfigurada_ == 0) {
    ConfigurarPantalla();
    pantallaConfigurada_ = 1;
    ajusteInicial_.start();
  } else if (ajusteInicial_.isActive()) {
    image1_->FijeModo(ModoImagen::Propia);  // start again from the picture's own size
    ConfigurarPantalla();
  }
  setUpdatesEnabled(true);
  update();
  PunteroPantalla(Puntero::Normal);
}

void MenuP::ConfigurarPantalla() {
  CongelarDibujo congelado(this);
  // The picture is placed first, then the line across the top and the panel across the bottom of
  // the area.
  ColoqueImagen();
  const int sw = area_->width(), sh = area_->height();
  txLine1_->setGeometry(0, 0, sw, txLine1_->height());
  txLine1_->setFocus();
  txPanel1_->setGeometry(0, sh - txPanel1_->height(), sw, txPanel1_->height());
  // Lowering keeps the picture beneath the line and the panel.
  image1_->lower();
}

void MenuP::ConfigurarPantalla1() {
  // ColoqueImagen later reads the picture's width and height, so it is loaded in its own-size
  // mode.
  image1_->FijeModo(ModoImagen::Propia);
  LeaAjustesTapiz(sesion_, [this](const QString& ruta) { return image1_->CargarImagen(ruta); });
  image1_->FijeEstilo(sesion_.EstiloImagenTapiz);
  sesion_.ArchivoAyuda = QDir(sesion_.CarpetaPrograma).filePath("AyudaTravenor.html");
  menu1_->Habilitar("ID_Proyecto_Salvarcomo", false);
}

void MenuP::ColoqueImagen() {
  // Placement comes from the session's fit and alignment settings, the area's size, the panel's
  // height and the picture's current size.
  const ColocacionTapiz c = CalculeColocacionTapiz(
      sesion_.AjustarTapiz, sesion_.AlineacionVerticalTapiz, sesion_.AlineacionHorizontalTapiz,
      area_->width(), area_->height(), txPanel1_->height(), image1_->width(), image1_->height());
  image1_->FijeModo(c.modo);
  image1_->setGeometry(c.izquierda, c.arriba, c.ancho, c.alto);
}

void MenuP::Menu1_ToolClick(const QString& id) {
  ContextoComando contexto{sesion_, this};
  comandos_.Ejecutar(id, contexto);
}

// Opens a file or folder with the desktop's program for it (a missing one opens
// nothing); the dialog service says so when the desktop cannot open it.
void MenuP::AbraConEscritorio(const QString& ruta) {
  // The wait pointer stays on while the desktop is asked to open the path.
  PunteroEspera espera;
  if (!ruta.isEmpty() && QFileInfo::exists(ruta)) sesion_.Dialogos->AbrirConEscritorio(ruta);
}

void MenuP::ExploradorWindows() {
  AbraConEscritorio(sesion_.CarpetaDatos);
}

void MenuP::ManualPrograma() {
  const QString manual = QDir(sesion_.CarpetaPrograma).filePath("Manual/AyudaTravenor6.pdf");
  const QString ruta = RutaCorta(manual);
  // RutaCorta gives the empty text when the manual is missing. The fallback path then does not
  // exist either, so nothing opens.
  AbraConEscritorio(ruta.isEmpty() ? manual : ruta);
}

void MenuP::TemasAyuda() { AbraConEscritorio(sesion_.ArchivoAyuda); }

// The single about dialog runs modally over this window.
void MenuP::AcercaDe() { Sobre::Unica().Instancia(sesion_, this).exec(); }

void MenuP::Salida() { close(); }
