/*
 * Shows the open project's beams in a one-column list beside a tabbed picture of the selected
 * beam, with buttons to step through the list and a command panel below. Form_Load opens the
 * project named in the session and fills the list; Form_Resize places the widgets by hand and
 * draws. Choosing a row, a move button or a tab reads or redraws the beam through the shared
 * Sesion: the project handle and its RsDivuz records, the beam in Viga, the view flags in Vista.
 * cargando_ holds drawing off during the load, and pestanaDesdeCodigo_ tells tab changes made by
 * code from the user's.
 */
#include "DivuzProyecto.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

#include "Analisis.h"
#include "Congelar.h"
#include "ControlesQor.h"
#include "CuadroDibujo.h"
#include "DibujeViga.h"
#include "DibujoSesion.h"
#include "ErrorQor.h"
#include "Grid.h"
#include "Herramientas.h"
#include "InformeFalla.h"
#include "InicializarToolTips.h"
#include "LienzoImagen.h"
#include "ProyectoElegido.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "ServicioDialogos.h"
#include "Sesion.h"
#include "Twips.h"

namespace {

// What each tab draws under the beam and which view tools it offers.
struct Pestana {
  const char* titulo;
  bool diagramas, diseno, reacciones;
  bool divisiones, letras;  // ID_Aumentar / ID_Disminuir; ID_LetraMas / ID_LetraMenos / ID_LetraR
};
// Indexed by tab number minus 1: tab 1 sets no result flag, tabs 2, 3 and 4 one each, and only
// tabs 2 and 3 enable view tools.
const Pestana kPestanas[4] = {
    {"1.- Geometría y Cargas en la Viga", false, false, false, false, false},
    {"2.- Diagramas de Cortes y Momentos", true, false, false, true, false},
    {"3.- Análisis y Diseño de la Viga", false, true, false, true, true},
    {"4.- Desplazamientos de las Juntas", false, false, true, false, false},
};

// Returns the same pointer, so creating and naming a control fit in one expression.
template <class Control>
Control* Nombrado(Control* control, const QString& nombre) {
  control->setObjectName(nombre);
  return control;
}

}  // namespace

DivuzProyecto::DivuzProyecto(Sesion& sesion, QWidget* padre) : VentanaDesmontable(padre), sesion_(sesion) {
  setObjectName("DivuzProyecto");
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  CreeComandos();
  CreeControles();
  CreeHerramientas();
  CreeNavegacion();
}

DivuzProyecto::~DivuzProyecto() = default;

void DivuzProyecto::CreeControles() {
  auto* marco = new QVBoxLayout(this);
  marco->setContentsMargins(0, 0, 0, 0);
  marco->setSpacing(0);
  // The toolbar sits on top and the area fills the rest; inside the area ConfigurarPantalla places
  // each widget, with no layout.
  toolBar1_ = Nombrado(new QToolBar("ToolBar1", this), "ToolBar1");
  toolBar1_->setIconSize(QSize(20, 20));
  toolBar1_->setMouseTracking(true);
  toolBar1_->installEventFilter(this);
  marco->addWidget(toolBar1_);
  area_ = Nombrado(new QWidget(this), "Area");
  area_->installEventFilter(this);
  marco->addWidget(area_, 1);

  qorPanel1_ = Nombrado(new QorPanel(area_), "QorPanel1");
  spread1_ = Nombrado(new Grid(qorPanel1_), "Spread1");
  spread1_->setFixedWidth(Pixeles(3300));
  spread1_->FijarColumnas(1);
  spread1_->FijarFormato(1, -1, 1, -1, FormatoDeTipo(TipoCelda::Estatico));
  spread1_->horizontalHeader()->setStretchLastSection(true);
  // Row mode while the list lacks focus, normal mode while it has it, switched by the two lambdas
  // below.
  spread1_->FijarModo(Grid::ModoFila);
  // Leaving a cell is what selects a beam from the list.
  connect(spread1_, &Grid::LeaveCell, this, &DivuzProyecto::Spread1_LeaveCell);
  connect(spread1_, &Grid::GotFocus, this, [this] { spread1_->FijarModo(Grid::ModoNormal); });
  connect(spread1_, &Grid::LostFocus, this, [this] { spread1_->FijarModo(Grid::ModoFila); });

  tab1Marco_ = Nombrado(new QWidget(area_), "Tab1Marco");
  tab1_ = Nombrado(new QTabBar(tab1Marco_), "Tab1");
  tab1_->setDrawBase(true);
  tab1_->setExpanding(false);
  for (const Pestana& p : kPestanas) tab1_->addTab(QString::fromUtf8(p.titulo));
  // A tab the user chooses, by the mouse or the keys, begins an action.
  connect(tab1_, &QTabBar::currentChanged, this, [this] {
    if (!pestanaDesdeCodigo_) sesion_.Acciones.Nueva();
    Tab1_Click();
  });
  container_ = Nombrado(new QorPanel(tab1Marco_), "Container");
  picture1_ = Nombrado(new CuadroDibujo(container_), "Picture1");

  lblNombre_ = Nombrado(new QorLabel(area_), "LblNombre");
  lblNombre_->setFrameShape(QFrame::Panel);
  lblNombre_->setFrameShadow(QFrame::Sunken);
  lblNombre_->resize(Pixeles(3300), Pixeles(360));
  const QStyle::StandardPixmap flechas[2] = {QStyle::SP_ArrowBack, QStyle::SP_ArrowForward};
  // Index 0 steps back and 1 forward; both stay disabled until an opened project with beams sets
  // them.
  for (int i = 0; i < 2; ++i) {
    btoMove_[i] = Nombrado(new QorButton(area_), QString("BtoMove%1").arg(i));
    btoMove_[i]->setIcon(style()->standardIcon(flechas[i]));
    btoMove_[i]->setEnabled(false);
    btoMove_[i]->setAutoDefault(false);
    btoMove_[i]->resize(Pixeles(480), Pixeles(360));
    connect(btoMove_[i], &QPushButton::clicked, this, [this, i] { BtoMove_Click(i); });
  }

  panel1_ = Nombrado(new QorPanel(area_), "Panel1");
  auto* botones = new QHBoxLayout(panel1_);
  botones->setContentsMargins(4, 4, 4, 4);
  CreeBotones(botones);
  panel1_->adjustSize();
  setMinimumWidth(panel1_->width() + 2 * Pixeles(120));  // the area spans the window

  txPanelP_ = Nombrado(new QorPanel(area_), "TxPanelP");
  auto* txFrameP = Nombrado(new QGroupBox("Exportando las Divuz", txPanelP_), "TxFrameP");
  auto* progreso = new QVBoxLayout(txFrameP);
  txLabel4_ = Nombrado(new QorLabel(txFrameP), "TxLabel4");
  progressBar1_ = Nombrado(new QProgressBar(txFrameP), "ProgressBar1");
  auto* ssPanel1 = Nombrado(new QorPanel(txFrameP), "SSPanel1");
  progreso->addWidget(txLabel4_);
  progreso->addWidget(progressBar1_);
  progreso->addWidget(ssPanel1);
  (new QVBoxLayout(txPanelP_))->addWidget(txFrameP);
  // Hidden until MuestreProgreso shows it.
  txPanelP_->resize(Pixeles(5400), Pixeles(1800));
  txPanelP_->hide();
  picture4_ = std::make_unique<LienzoImagen>(Pixeles(765), Pixeles(765));

  tip1_ = new QorToolTip(this);
}

QorButton* DivuzProyecto::Boton(const char* nombre) const {
  return findChild<QorButton*>(nombre);
}

void DivuzProyecto::Form_Load() {
  sesion_.Acciones.Nueva();
  InicializarToolTips(*this);
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  // Held true through the load so that tab changes and resizes draw nothing; if AbraProyecto
  // throws it stays set, but MostrarDivuzProyecto then discards the window.
  cargando_ = true;
  ConfigurarSpread();
  AbraProyecto(sesion_.NombreProyecto);
  PrimeraPestana();
  const QRect pantalla = screen()->availableGeometry();
  // Sized to 95% by 90% of the screen and centred before being maximized, so restoring the window
  // gives that size.
  resize(int(pantalla.width() * 0.95), int(pantalla.height() * 0.90));
  move(pantalla.x() + (pantalla.width() - width()) / 2,
       pantalla.y() + (pantalla.height() - height()) / 2);
  setWindowState(Qt::WindowMaximized);
  setUpdatesEnabled(false);  // until the window is first shown
  cargando_ = false;
}

// The project is opened and its data and beam list read before anything of the
// open project changes: a project that cannot be opened, or whose list cannot be
// read, changes nothing.
void DivuzProyecto::AbraProyecto(const QString& titulo) {
  // The new handle and its data row are read into locals first; a failure here raises before
  // anything in the session changes.
  const QString ruta = QDir(sesion_.CarpetaProyectos).filePath(titulo);
  BaseDatos nueva = ::AbrirProyecto(ruta.toStdString());
  DatosProyecto datos;
  LeerDatosProyecto(nueva, datos);
  // The list reads through the session's handle, so the new handle takes its place
  // while the list is read and gives it back when that fails.
  ProyectoAbierto& p = sesion_.Proyecto;
  // On success the previous handle ends up in nueva and goes with it at the end of the function,
  // and the old records go with anterior.
  Registros anterior = std::move(p.RsDivuz);
  std::swap(p.BDProyecto, nueva);
  try {
    AbrirRegistrosProyecto(p);
  } catch (...) {
    std::swap(p.BDProyecto, nueva);
    p.RsDivuz = std::move(anterior);
    throw;
  }
  // Name, title and data change only after the new records have opened.
  sesion_.NombreProyecto = titulo;
  Caption();
  if (sesion_.ProyectoCambiado) sesion_.ProyectoCambiado();
  sesion_.Datos = datos;
  ColoquePantalla();
  Registros& rs = sesion_.Proyecto.RsDivuz;
  // Back is disabled since the first beam is selected; forward is enabled only when a second beam
  // exists.
  HabiliteMovimiento(false, false);
  if (rs.Cantidad() > 0) {
    rs.MoverPrimero();
    sesion_.Viga.NombreVigaActual = rs.Texto("NombreViga");
    MuestreNombre(QString::fromStdString(sesion_.Viga.NombreVigaActual));
    spread1_->FijarCeldaActiva(1, 1);
    HabiliteMovimiento(false, rs.Cantidad() > 1);
  }
  EstadoVista& v = sesion_.Vista;
  VistaInicial(v);
  v.VistaEditor = 0;
  v.NumerarJuntas = false;
  v.VerDiagramas = false;
}

void DivuzProyecto::Caption() {
  setWindowTitle("Travenor " + sesion_.VersionPrograma + "  Proyecto:[" + sesion_.NombreProyecto +
                 "]");
}

void DivuzProyecto::ConfigurarSpread() {
  spread1_->FijarTextoEncabezado(0, 1, "No");
  spread1_->FijarTextoEncabezado(1, 1, "Divuz Continuas");
  spread1_->FijarAltoFila(-1, 18);
  spread1_->FijarAltoEncabezado(1, 18);
  spread1_->FijarAnchoColumna(0, 4);
  // The view tools start disabled; Tab1_Click enables them per tab.
  menu1_->Mostrar("ID_Pantalla", false);
  for (const char* id : {"ID_Aumentar", "ID_Disminuir", "ID_LetraMas", "ID_LetraMenos", "ID_LetraR"})
    menu1_->Habilitar(id, false);
  menu1_->Presionar("ID_Cuadricula", sesion_.Vista.CuadriculaActiva);
}

void DivuzProyecto::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Undoes Form_Load's setUpdatesEnabled(false) on the first show only.
  if (!yaActivada_) {
    yaActivada_ = true;
    setUpdatesEnabled(true);
  }
}

// Esc belongs to the picture's home view; it never closes the window.
void DivuzProyecto::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() != Qt::Key_Escape) QDialog::keyPressEvent(evento);
}

void DivuzProyecto::Form_Resize() {
  if (cargando_) return;
  CongelarDibujo congelado(this);
  ConfigurarPantalla();
  // The current beam is read from the database again before each drawing; a failed read is
  // reported and the picture left without a beam.
  if (sesion_.Proyecto.RsDivuz.Cantidad() > 0) {
    try {
      sesion_.Vista.DibujoPantalla = true;
      LeerViga(sesion_.Proyecto.BDProyecto, sesion_.Viga);
      DibujeSeleccionada();
    } catch (const ErrorQor& error) {
      Informe(error);
      DibujeSinVigas();
    }
  } else {
    DibujeSinVigas();
  }
  PunteroPantalla(Puntero::Normal);
}

void DivuzProyecto::ConfigurarPantalla() {
  if (isMinimized()) return;
  const int W = area_->width(), H = area_->height();
  auto px = [](int twips) { return Pixeles(twips); };
  // The bottom row: the selected beam's name and the move buttons at the left, the
  // command buttons centred but never over them. A window too narrow for both puts
  // the command buttons on a row of their own above, so that none leaves the window.
  const int filaNombre = H - panel1_->height() - px(60);
  lblNombre_->move(px(120), filaNombre + (panel1_->height() - lblNombre_->height()) / 2);
  btoMove_[0]->move(lblNombre_->x() + lblNombre_->width() + px(60), lblNombre_->y());
  btoMove_[1]->move(btoMove_[0]->x() + btoMove_[0]->width() + px(30), lblNombre_->y());
  const int libre = btoMove_[1]->x() + btoMove_[1]->width() + px(120);
  // With px(120) at 8 pixels, W of 1000, a panel 400 wide and libre of 300 give 300 + 400 + 8 ≤
  // 1000, so the panel sits at max(300, 300) = 300 on the name's row. With W of 600 it does not
  // fit, so it goes one row up at max(100, 8) = 100.
  if (libre + panel1_->width() + px(120) <= W)
    panel1_->move(std::max((W - panel1_->width()) / 2, libre), filaNombre);
  else
    panel1_->move(std::max((W - panel1_->width()) / 2, px(120)), filaNombre - panel1_->height() - px(30));
  const int arriba = px(30);
  // Heights are clamped at 0 so a very small area gives no negative sizes; the list panel ends
  // just above the command panel.
  qorPanel1_->setGeometry(px(120), arriba, spread1_->width() + px(30),
                          std::max(panel1_->y() - arriba - px(15), 0));
  spread1_->setGeometry(px(15), px(15), spread1_->width(),
                        std::max(qorPanel1_->height() - px(30), 0));
  const int izquierda = qorPanel1_->x() + qorPanel1_->width() + px(60);
  // The tab frame takes the width right of the list, less 240 twips at the edge; the picture
  // container starts 660 twips down, below the tab strip.
  tab1Marco_->setGeometry(izquierda, arriba, std::max(W - izquierda - px(240), 0),
                          qorPanel1_->height());
  tab1_->setGeometry(0, 0, tab1Marco_->width(), tab1_->sizeHint().height());
  container_->setGeometry(px(90), px(660), std::max(tab1Marco_->width() - 2 * px(90), 0),
                          std::max(tab1Marco_->height() - px(660) - px(90), 0));
  picture1_->setGeometry(px(15), px(15), std::max(container_->width() - px(30), 0),
                         std::max(container_->height() - px(30), 0));
  // Centred across over the picture container and up and down in the area.
  txPanelP_->move(tab1Marco_->x() + container_->x() + (container_->width() - txPanelP_->width()) / 2,
                  (H - txPanelP_->height()) / 2);
  navegacion_->FijePuntero(PunteroPredeterminado);
}

void DivuzProyecto::ColoquePantalla() {
  Registros& rs = sesion_.Proyecto.RsDivuz;
  spread1_->FijarRedibujo(false);
  spread1_->FijarFilas(rs.Cantidad());
  if (rs.Cantidad() > 0) {
    rs.MoverPrimero();
    // The loop's last step moves the cursor past the final record; AbraProyecto moves it back to
    // the first, and ColoqueDivuzSpread reads its beam before calling this.
    for (int fila = 1; fila <= rs.Cantidad(); ++fila, rs.MoverSiguiente())
      spread1_->FijarTexto(1, fila, QString::fromStdString(rs.Texto("NombreViga")));
  }
  spread1_->FijarRedibujo(true);
}

void DivuzProyecto::TxButton2_Click() { close(); }

void DivuzProyecto::MuestreNombre(const QString& nombre) { lblNombre_->setText(nombre); }

void DivuzProyecto::HabiliteMovimiento(bool anterior, bool siguiente) {
  btoMove_[0]->setEnabled(anterior);
  btoMove_[1]->setEnabled(siguiente);
}

bool DivuzProyecto::MovimientoHabilitado(int indice) const {
  // Any index other than 1 asks about the back button.
  return btoMove_[indice == 1 ? 1 : 0]->isEnabled();
}

void DivuzProyecto::Informe(const ErrorQor& error) { InformeUnaVez(sesion_, error); }

void DivuzProyecto::Analice() {
  BaseDatos& bd = sesion_.Proyecto.BDProyecto;
  // The analysis is given a callback that reads the project data row from this project's database
  // into the record it is handed.
  AnalizarVigaContinua([&bd](DatosProyecto& d) { LeerDatosProyecto(bd, d); }, sesion_.Viga,
                       sesion_.Datos, sesion_.Resultados);
}

// Draws the beam in memory with the drawing of the active tab, analysed first on a
// result tab so that the results shown are this beam's. A beam that cannot be
// analysed is reported and drawn without results.
void DivuzProyecto::DibujeSeleccionada() {
  // Only tabs 2 to 4 analyse, and only while the project has beams.
  if (PestanaActiva() > 1 && sesion_.Proyecto.RsDivuz.Cantidad() > 0) {
    try {
      Analice();
    } catch (const ErrorQor& error) {
      Informe(error);
      EstadoVista& v = sesion_.Vista;
      // The three result flags are cleared only for this drawing and then restored, so the tab
      // keeps its choice for the next beam.
      const bool antes[3] = {v.VerDiagramas, v.VerDiseno, v.VerReacciones};
      v.VerDiagramas = v.VerDiseno = v.VerReacciones = false;
      DibujeVigaPantalla();
      v.VerDiagramas = antes[0];
      v.VerDiseno = antes[1];
      v.VerReacciones = antes[2];
      return;
    }
  }
  DibujeVigaPantalla();
}

void DivuzProyecto::DibujeVigaPantalla() {
  if (sesion_.Proyecto.RsDivuz.Cantidad() == 0) return DibujeSinVigas();
  DibujeVigaSesion(sesion_, *picture1_, DibujoDeViga::Comprobado, DibujoUnaVez(sesion_));
}

void DivuzProyecto::DibujeSinVigas() { DibujeSinViga(sesion_, *picture1_); }

void DivuzProyecto::MuestreProgreso(float porcentaje, const QString& etiqueta) {
  txPanelP_->raise();
  txPanelP_->show();
  // repaint paints at once, so the panel updates even while the caller keeps the event loop busy.
  progressBar1_->setValue(qRound(porcentaje));
  txLabel4_->setText(etiqueta);
  txPanelP_->repaint();
}

void DivuzProyecto::OculteProgreso() {
  txPanelP_->hide();
  txPanelP_->lower();
}

void DivuzProyecto::RestaurarTrasComando() {
  Registros& rs = sesion_.Proyecto.RsDivuz;
  bool leida = rs.Cantidad() > 0;
  try {
    if (leida) {
      // List rows count from 1 and records from 0: active row 3 is record 2.
      rs.FijarPosicion(spread1_->FilaActiva() - 1);
      sesion_.Viga.NombreVigaActual = rs.Texto("NombreViga");
      LeerViga(sesion_.Proyecto.BDProyecto, sesion_.Viga);
    }
  } catch (const ErrorQor& error) {
    Informe(error);  // the view is reset all the same, with no beam drawn
    leida = false;
  }
  EstadoVista& v = sesion_.Vista;
  VistaDeSeleccion(v);
  // The project window's own placement, with no joint numbers: the editor's sketch
  // shares this record and may have left its numbering switched on.
  v.VistaEditor = 0;
  v.NumerarJuntas = false;
  // The drawing of the active tab, whatever the command left set (a report leaves
  // the flag of its last picture).
  const int pestana = PestanaActiva();
  // Tab 1 leaves all three flags cleared.
  v.VerDiagramas = pestana == 2;
  v.VerDiseno = pestana == 3;
  v.VerReacciones = pestana == 4;
  {
    CongelarDibujo congelado(picture1_);
    menu1_->Presionar("ID_PanRealtime", false);
    navegacion_->FijarModoPan(false);
    VistaInicial(v);
    if (leida) DibujeSeleccionada();  // analysed afresh on a result tab
    else DibujeSinVigas();
  }
  PunteroPantalla(Puntero::Normal);
  FocoDibujo();
}

void DivuzProyecto::FocoDibujo() { picture1_->setFocus(Qt::OtherFocusReason); }

void DivuzProyecto::ReinicieVista() { VistaDeSeleccion(sesion_.Vista); }

void DivuzProyecto::Spread1_LeaveCell(int, int fila, int, int nuevaFila, bool&) {
  // Only a move to another row selects; nuevaFila of -1, or a move within the same row, does
  // nothing.
  if (nuevaFila == -1 || nuevaFila == fila) return;
  sesion_.Acciones.Nueva();
  SeleccioneDesdeLista(nuevaFila);
}

void DivuzProyecto::SeleccioneDesdeLista(int fila) {
  try {
    // A failed selection is reported and the picture emptied, and the view is not reset.
    SeleccioneFila(sesion_, *this, fila);
  } catch (const ErrorQor& error) {
    Informe(error);
    return DibujeSinVigas();
  }
  ReinicieVista();
  DibujeSeleccionada();
}

void DivuzProyecto::ColoqueDivuzSpread(int fila) {
  Registros& rs = sesion_.Proyecto.RsDivuz;
  // Row 1 is record 0; the name label is set before LeerViga, whose ErrorQor goes on to the
  // caller.
  rs.FijarPosicion(fila - 1);
  sesion_.Viga.NombreVigaActual = rs.Texto("NombreViga");
  MuestreNombre(QString::fromStdString(sesion_.Viga.NombreVigaActual));
  LeerViga(sesion_.Proyecto.BDProyecto, sesion_.Viga);
  ColoquePantalla();
  ReinicieVista();
  DibujeSeleccionada();
}

bool DivuzProyecto::BtoMove_Click(int indice) {
  const int filas = spread1_->Filas();
  if (filas == 0) return false;
  sesion_.Acciones.Nueva();
  sesion_.Vista.VistaEditor = 0;
  // The clamp holds the ends. With 5 rows and row 5 active, forward stays at 5, leaving back
  // enabled and forward disabled. From row 2, back gives row 1 and disables back.
  const int fila = std::clamp(spread1_->FilaActiva() + (indice == 1 ? 1 : -1), 1, filas);
  spread1_->FijarCeldaActiva(1, fila);
  HabiliteMovimiento(fila > 1, fila < filas);
  // The return is false when there are no rows or when the beam could not be read.
  bool leida = true;
  try {
    ColoqueDivuzSpread(fila);
  } catch (const ErrorQor& error) {
    Informe(error);
    DibujeSinVigas();
    leida = false;
  }
  // The picture takes focus only while SinFocoDibujo is 0.
  if (sesion_.SinFocoDibujo == 0) FocoDibujo();
  return leida;
}

// Tabs count from 1; with no current tab this gives 0.
int DivuzProyecto::PestanaActiva() const { return tab1_->currentIndex() + 1; }

void DivuzProyecto::FijarPestana(int pestana) {
  // Choosing the tab already current emits no currentChanged, so Tab1_Click is called directly to
  // redraw.
  if (PestanaActiva() == pestana) return Tab1_Click();
  // The flag is raised while the index changes so the connected lambda starts no new action;
  // std::exchange keeps an outer caller's value for restoring.
  const bool antes = std::exchange(pestanaDesdeCodigo_, true);
  tab1_->setCurrentIndex(pestana - 1);
  pestanaDesdeCodigo_ = antes;
}

void DivuzProyecto::PrimeraPestana() { FijarPestana(1); }

void DivuzProyecto::Tab1_Click() {
  const int t = PestanaActiva();
  // Guards against 0, the value with no current tab, before indexing kPestanas.
  if (t < 1 || t > 4) return;
  {
    CongelarDibujo congelado(picture1_);
    const Pestana& p = kPestanas[t - 1];
    EstadoVista& v = sesion_.Vista;
    v.VerDiagramas = p.diagramas;
    v.VerDiseno = p.diseno;
    v.VerReacciones = p.reacciones;
    if (t == 3) v.FactorTexto = 1;
    for (const char* id : {"ID_Aumentar", "ID_Disminuir"}) menu1_->Habilitar(id, p.divisiones);
    for (const char* id : {"ID_LetraMas", "ID_LetraMenos", "ID_LetraR"})
      menu1_->Habilitar(id, p.letras);
    if (t == 2 || t == 3) {
      v.DivisionesTramo = 10;
      v.DivisionesDiseno = 2;
    }
    v.DibujoPantalla = true;
    if (!cargando_) DibujeSeleccionada();  // while loading, the first resize draws
  }
  if (!cargando_) FocoDibujo();
}

void DivuzProyecto::AbrirProyecto() {
  const QString ruta =
      sesion_.Dialogos->AbrirArchivo(PeticionProyecto("Abrir un Proyecto Existente", sesion_.CarpetaProyectos));
  // An empty title means nothing was chosen; only the cursor is reset.
  if (TituloArchivo(ruta).isEmpty()) return PunteroPantalla(Puntero::Normal);
  PunteroEspera espera;
  CongelarDibujo congelado(this);
  try {
    AbraProyecto(TituloProyectoElegido(ruta, sesion_.CarpetaProyectos));
  } catch (const ErrorQor& error) {
    return Informe(error);  // the project open until now stays, as shown
  }
  try {
    // AbraProyecto already set the first beam's name in the session; here the beam itself is read,
    // then tab 1 is set, which draws because cargando_ is false.
    if (sesion_.Proyecto.RsDivuz.Cantidad() > 0) {
      sesion_.Vista.DibujoPantalla = true;
      LeerViga(sesion_.Proyecto.BDProyecto, sesion_.Viga);
    }
    PrimeraPestana();
  } catch (const ErrorQor& error) {
    Informe(error);
    DibujeSinVigas();
  }
}

void MostrarDivuzProyecto(Sesion& sesion, QWidget* padre) {
  // Builds or reuses the single window, and runs it modally only after a good load.
  DivuzProyecto& ventana = DivuzProyecto::Unica().Instancia(sesion, padre);
  try {
    ventana.Form_Load();
  } catch (const ErrorQor& error) {
    DivuzProyecto::Unica().Descargar();  // the next opening starts with a fresh load step
    InformeFallaLista(*sesion.Dialogos, error);
    return;
  }
  ventana.exec();
}
