/*
 * Lists the beams of the project's export records in a grid with a tick column, previews the
 * highlighted beam beside them, and on export calls ExportarCAD70 once at least one row is ticked.
 * MostrarExportarCAD takes the single window from Unica, runs Form_Load and then exec. Form_Load
 * fills the grid from rsDivuzExportar_, picks the starting row and reads that beam into
 * sesion_.Viga. Later row changes move the record position, the session's current beam name and
 * the preview together. While a mouse button is down on the grid, pulsando_ and filaPorPrever_
 * hold a row change until the release.
 */
#include "ExportarCAD.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

#include "CadExportar.h"
#include "Comandos.h"
#include "Congelar.h"
#include "ControlesQor.h"
#include "CuadroDibujo.h"
#include "DibujoSesion.h"
#include "Grid.h"
#include "InformeFalla.h"
#include "ListaDivuz.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "ServicioDialogos.h"
#include "Sesion.h"
#include "Twips.h"

namespace {

// A ticked row's check cell.
const QColor ColorMarcada(0xFF, 0xEF, 0xC4);  // &HC4EFFF

// Sets the object name and returns the same pointer, so it nests inside En(...); Boton later finds
// buttons by these names, so a name changed here must change there too.
template <class Control>
Control* Nombrado(Control* control, const QString& nombre) {
  control->setObjectName(nombre);
  return control;
}

// Places a control at its designed position, in twips within its container.
template <class Control>
Control* En(Control* control, int x, int y, int ancho, int alto) {
  control->setGeometry(Pixeles(x), Pixeles(y), Pixeles(ancho), Pixeles(alto));
  return control;
}

}  // namespace

// A function-local static gives one VentanaUnica per process; MostrarExportarCAD takes its
// instance from here and calls Descargar on it after a failed load.
VentanaUnica<ExportarCAD>& ExportarCAD::Unica() {
  static VentanaUnica<ExportarCAD> unica;
  return unica;
}

ExportarCAD::ExportarCAD(Sesion& sesion, QWidget* padre) : VentanaDesmontable(padre), sesion_(sesion) {
  setObjectName("ExportarCAD");
  setWindowTitle("Exportar a Marbelo");
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  QFont letra("Arial");
  letra.setPointSize(9);
  setFont(letra);
  // Initial size in twips; Form_Load later sets the height to 90% of the screen's available
  // height.
  resize(Pixeles(13380), Pixeles(9120));
  // Below this the layout's sizes would turn negative.
  setMinimumSize(Pixeles(9000), Pixeles(6000));
  CreeControles();
}

void ExportarCAD::CreeControles() {
  frame1_ = En(Nombrado(new QorFrame(this, "Programa de Dibujo Marbelo 8.0"), "Frame1"), 210, 30,
               13095, 8985);
  spread1_ = En(Nombrado(new Grid(frame1_), "Spread1"), 210, 540, 2805, 6810);
  // Column 1 holds the tick boxes, whose text is "1" or "0"; column 2 holds the beam names that
  // FilaDeVigaSeleccionada and ColoquePantalla read and write.
  spread1_->FijarColumnas(2);
  spread1_->FijarFormato(1, -1, 1, -1, FormatoDeTipo(TipoCelda::Casilla));
  spread1_->FijarFormato(2, -1, 2, -1, FormatoDeTipo(TipoCelda::Estatico));
  spread1_->FijarAnchoColumna(1, 5);
  spread1_->FijarAnchoColumna(2, 16);
  spread1_->FijarTextoEncabezado(2, 1, "Divuz Continuas");
  connect(spread1_, &Grid::ButtonClicked, this, &ExportarCAD::Spread1_ButtonClicked);
  connect(spread1_, &Grid::LeaveCell, this, &ExportarCAD::Spread1_LeaveCell);
  // The grid is editable only while it has focus; losing focus also ends a press, so a row change
  // held back by pulsando_ is still previewed.
  connect(spread1_, &Grid::GotFocus, this, [this] { spread1_->FijarModo(Grid::ModoNormal); });
  connect(spread1_, &Grid::LostFocus, this, [this] {
    spread1_->FijarModo(Grid::ModoSoloLectura);
    SuelteBoton();
  });
  // Marks a press so that Spread1_LeaveCell holds back the preview until SuelteBoton runs on
  // release.
  connect(spread1_, &Grid::MouseDown, this, [this] { pulsando_ = true; });
  connect(spread1_, &Grid::MouseUp, this, &ExportarCAD::SuelteBoton);

  frame2_ = En(Nombrado(new QorFrame(frame1_, "En Marbelo 8.0"), "Frame2"), 3180, 540, 8985, 1845);
  option_[0] = En(Nombrado(new QorOption(frame2_, "Anexar a un Proyecto Existente"), "Option1"),
                  300, 540, 3495, 405);
  option_[1] = En(Nombrado(new QorOption(frame2_, "Crear un Nuevo Proyecto"), "Option2"), 300,
                  1050, 3495, 405);
  qorFrame1_ = En(Nombrado(new QorFrame(frame2_, "Tipos de Apoyo de la Viga Continua"), "QorFrame1"),
                  3960, 540, 6285, 1095);
  option_[2] = En(Nombrado(new QorOption(qorFrame1_, "Apoyada sobre Divuz"), "Option3"), 330, 510,
                  2595, 405);
  option_[3] = En(Nombrado(new QorOption(qorFrame1_, "Apoyada sobre Columnas"), "Option4"), 3000,
                  510, 2985, 405);
  // The first option of each pair starts selected.
  option_[0]->FijarValor(true);
  option_[2]->FijarValor(true);

  shape1_ = En(Nombrado(new QFrame(frame1_), "Shape1"), 3180, 2460, 8985, 4395);
  shape1_->setFrameShape(QFrame::Box);
  shape1_->setLineWidth(1);
  // The picture sits 30 twips inside shape1_; Form_Resize keeps the box exactly one pixel around
  // it.
  picture1_ = En(Nombrado(new CuadroDibujo(frame1_), "Picture1"), 3210, 2490, 8925, 4320);

  panel1_ = En(Nombrado(new QorPanel(frame1_), "Panel1"), 5160, 7980, 4335, 915);
  struct BotonPanel {
    const char* nombre;
    const char* titulo;
    QStyle::StandardPixmap icono;
    int x, ancho;
  };
  // Each entry gives object name, caption, icon, x and width in twips inside panel1_; the names
  // are what Boton and the tab order look up.
  const BotonPanel botones[] = {{"QorButton1", "Directorio", QStyle::SP_DirOpenIcon, 60, 1785},
                                {"TxButton1", "Exportar", QStyle::SP_DialogSaveButton, 1830, 1725},
                                {"TxButton9", "", QStyle::SP_DialogCancelButton, 3540, 735}};
  for (const BotonPanel& b : botones) {
    auto* boton = En(Nombrado(new QorButton(panel1_, b.titulo), b.nombre), b.x, 120, b.ancho, 675);
    boton->setIcon(style()->standardIcon(b.icono));
    boton->setAutoDefault(false);
  }
  Boton("TxButton9")->setToolTip(" Cancelar ");
  connect(Boton("QorButton1"), &QPushButton::clicked, this, &ExportarCAD::QorButton1_Click);
  connect(Boton("TxButton1"), &QPushButton::clicked, this, &ExportarCAD::TxButton1_Click);
  // Cancel closes the dialog, which ends the exec call in MostrarExportarCAD.
  connect(Boton("TxButton9"), &QPushButton::clicked, this, &QDialog::close);

  panel2_ = En(Nombrado(new QorPanel(frame1_), "Panel2"), 210, 7590, 1215, 705);
  // Each entry gives name, tooltip, icon, x in twips, and whether its click ticks every row (true)
  // or clears them (false).
  const std::tuple<const char*, const char*, QStyle::StandardPixmap, int, bool> marcas[] = {
      {"SSCommand1", " Marcar Todas las Losas ", QStyle::SP_DialogApplyButton, 0, true},
      {"SSCommand2", " Desmarcar Todas las Losas ", QStyle::SP_DialogResetButton, 600, false}};
  for (const auto& [nombre, ayuda, icono, x, marcar] : marcas) {
    auto* boton = En(Nombrado(new QorButton(panel2_), nombre), x, 120, 555, 465);
    boton->setIcon(style()->standardIcon(icono));
    boton->setToolTip(ayuda);
    boton->setAutoDefault(false);
    boton->setFocusPolicy(Qt::ClickFocus);
    // The binding is copied through an init-capture, since a structured binding cannot be captured
    // by name in C++17.
    connect(boton, &QPushButton::clicked, this, [this, marcar = marcar] { SSCommand_Click(marcar); });
  }

  // A progress overlay parented to the window itself, hidden at start; Form_Resize centres it and
  // raises it above frame1_.
  panelP_ = En(Nombrado(new QorPanel(this), "PanelP"), 0, 4260, 6075, 1755);
  auto* txFrameP = En(Nombrado(new QorFrame(panelP_, "Exportando las Losas a DWG/DXF"), "TxFrameP"),
                      150, 150, 5775, 1395);
  auto* ssPanel1 = En(Nombrado(new QorPanel(txFrameP), "SSPanel1"), 240, 510, 645, 615);
  auto* figura = new QLabel(ssPanel1);
  figura->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(Pixeles(480)));
  (new QHBoxLayout(ssPanel1))->addWidget(figura, 0, Qt::AlignCenter);
  txLabel4_ = En(Nombrado(new QorLabel(txFrameP, "Exportando..."), "TxLabel4"), 960, 450, 4005, 315);
  progressBar1_ = En(Nombrado(new QProgressBar(txFrameP), "ProgressBar1"), 960, 750, 4455, 345);
  progressBar1_->setRange(0, 100);
  panelP_->hide();

  // The second option of each pair takes focus only by click; the tab order runs grid, first
  // options, then the three panel buttons.
  option_[1]->setFocusPolicy(Qt::ClickFocus);
  option_[3]->setFocusPolicy(Qt::ClickFocus);
  setTabOrder(spread1_, option_[0]);
  setTabOrder(option_[0], option_[2]);
  setTabOrder(option_[2], Boton("QorButton1"));
  setTabOrder(Boton("QorButton1"), Boton("TxButton1"));
  setTabOrder(Boton("TxButton1"), Boton("TxButton9"));
  tip1_ = new QorToolTip(this);
}

// findChild by object name; it returns null when no child has that name.
QorButton* ExportarCAD::Boton(const char* nombre) const { return findChild<QorButton*>(nombre); }

void ExportarCAD::InicializarToolTips() {
  FijeTag(Boton("QorButton1"), "Directorio de Marbelo");
  Boton("QorButton1")->setToolTip("Visualizar el directorio de\nMarbelo 8.0 ");
  FijeTag(Boton("TxButton1"), "Exportar a Marbelo");
  Boton("TxButton1")->setToolTip("Exportar las vigas seleccionadas al\nprograma Marbelo 8.0 ");
}

// cargando_ stays set through the whole load, so every resize in it, including the one at its end,
// leaves Form_Resize without laying out.
void ExportarCAD::Form_Load() {
  InicializarToolTips();
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  cargando_ = true;
  spread1_->FijarAltoFila(-1, 18);
  spread1_->FijarAltoEncabezado(1, 18);
  rsDivuzExportar_ = AbrirRegistrosExportar(sesion_.Proyecto.BDProyecto);
  ColoquePantalla();
  EstadoVista& v = sesion_.Vista;
  v.VistaEditor = 1;
  v.DibujoPantalla = true;
  v.VerDiagramas = false;
  v.VerDiseno = false;
  // The preview shows the beam of the highlighted row: the one selected in the
  // project window when it is in the list (a steel beam is not), else the first.
  // An empty list previews the project window's beam, if the project has one.
  const int fila = FilaDeVigaSeleccionada();
  try {
    if (fila > 0) {
      spread1_->FijarCeldaActiva(2, fila);
      // Records are counted from zero and grid rows from one: grid row 3 is record position 2.
      rsDivuzExportar_.FijarPosicion(fila - 1);
      sesion_.Viga.NombreVigaActual = rsDivuzExportar_.Texto("NombreViga");
    }
    // With an empty list (fila 0), a preview exists only if the session's current beam name is
    // still found in the project.
    conPrevia_ = fila > 0 || ExisteViga(sesion_.Proyecto.BDProyecto, sesion_.Viga.NombreVigaActual);
    if (conPrevia_) LeerViga(sesion_.Proyecto.BDProyecto, sesion_.Viga);
  } catch (const std::exception& error) {
    // A failure is reported and the load carries on, so the window still opens with cargando_
    // cleared.
    Informe(error);
  }
  PunteroPantalla(Puntero::Normal);
  resize(width(), int(screen()->availableGeometry().height() * 0.9));
  cargando_ = false;
}

// 0 for an empty list.
int ExportarCAD::FilaDeVigaSeleccionada() const {
  // Example: rows "A", "B", "C" with "B" selected give 2; a name not in the list gives 1; an empty
  // grid gives 0.
  const QString seleccionada = QString::fromStdString(sesion_.Viga.NombreVigaActual);
  for (int fila = 1; fila <= spread1_->Filas(); ++fila)
    if (spread1_->Texto(2, fila) == seleccionada) return fila;
  return spread1_->Filas() > 0 ? 1 : 0;
}

void ExportarCAD::ColoquePantalla() {
  Registros& rs = rsDivuzExportar_;
  // Redrawing is off while rows are filled, and every tick starts at "0".
  spread1_->FijarRedibujo(false);
  spread1_->FijarFilas(rs.Cantidad());
  for (int fila = 1; fila <= rs.Cantidad(); ++fila) {
    rs.FijarPosicion(fila - 1);
    spread1_->FijarTexto(1, fila, "0");
    spread1_->FijarTexto(2, fila, QString::fromStdString(rs.Texto("NombreViga")));
  }
  spread1_->FijarRedibujo(true);
}

void ExportarCAD::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Only the first show draws; later previews come from Form_Resize and row changes.
  if (previaDibujada_) return;
  previaDibujada_ = true;
  DibujePrevia();
}

void ExportarCAD::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  Form_Resize();
}

void ExportarCAD::Form_Resize() {
  if (cargando_) return;
  CongelarDibujo congelado(this);
  const int W = width(), H = height();
  // Each geometry depends on the one set before it: frame1_ fills the window, panel1_ is centred
  // at its foot, the grid stretches down to panel1_, frame2_ lies right of the grid, and the
  // picture fills the space under frame2_ down to the grid's bottom.
  frame1_->resize(W - 2 * frame1_->x(), H - frame1_->y() - Pixeles(240));
  panel1_->move((frame1_->width() - panel1_->width()) / 2,
                frame1_->height() - panel1_->height() - Pixeles(30));
  spread1_->resize(spread1_->width(), panel1_->y() - spread1_->y() - Pixeles(15));
  const int izquierda2 = spread1_->x() + spread1_->width() + Pixeles(60);
  frame2_->setGeometry(izquierda2, spread1_->y() - Pixeles(15),
                       frame1_->width() - izquierda2 - spread1_->x(), frame2_->height());
  const int izquierda = spread1_->x() + spread1_->width() + Pixeles(75);
  const int arriba = frame2_->y() + frame2_->height() + Pixeles(60);
  picture1_->setGeometry(izquierda, arriba, frame2_->x() + frame2_->width() - izquierda - Pixeles(15),
                         spread1_->y() + spread1_->height() - arriba - Pixeles(15));
  shape1_->setGeometry(picture1_->geometry().adjusted(-1, -1, 1, 1));
  panel2_->move(spread1_->x(), spread1_->y() + spread1_->height() + Pixeles(30));
  panelP_->move((W - panelP_->width()) / 2, (H - panelP_->height()) / 2);
  panelP_->raise();
  DibujePrevia();
}

// The beam in memory in the preview, placed as in the beam editor. A beam that
// cannot be drawn, or that the project window's tabs would refuse, is reported
// once for the user's action; the window stays usable.
void ExportarCAD::DibujePrevia() {
  // conPrevia_, decided in Form_Load, chooses between drawing the session's beam and an empty
  // drawing.
  if (conPrevia_) return DibujeVigaSesion(sesion_, *picture1_, DibujoDeViga::Comprobado, DibujoUnaVez(sesion_));
  DibujeSinViga(sesion_, *picture1_);
}

void ExportarCAD::Informe(const std::exception& error) { InformeUnaVez(sesion_, error); }

void ExportarCAD::Spread1_LeaveCell(int, int fila, int, int nuevaFila, bool&) {
  // -1 or the same row means the cell changed without a row change, so nothing is previewed.
  if (nuevaFila == -1 || nuevaFila == fila) return;
  sesion_.Acciones.Nueva();
  // A box shown while the button is down would take its release, and with it the
  // click on a tick box: a row entered by a press is previewed as it is released.
  if (pulsando_) filaPorPrever_ = nuevaFila;
  else PrevieFila(nuevaFila);
}

void ExportarCAD::SuelteBoton() {
  pulsando_ = false;
  // std::exchange clears the held row, so it is previewed once; 0 means none is held, since grid
  // rows start at 1.
  if (const int fila = std::exchange(filaPorPrever_, 0)) PrevieFila(fila);
}

void ExportarCAD::PrevieFila(int fila) {
  try {
    // On a failure the report is shown and the drawing is not redone, so the earlier preview
    // stays.
    rsDivuzExportar_.FijarPosicion(fila - 1);
    sesion_.Viga.NombreVigaActual = rsDivuzExportar_.Texto("NombreViga");
    LeerViga(sesion_.Proyecto.BDProyecto, sesion_.Viga);
  } catch (const std::exception& error) {
    return Informe(error);
  }
  DibujePrevia();
}

void ExportarCAD::Spread1_ButtonClicked(int columna, int fila, bool) {
  if (columna != 1) return;
  // The check cell's colour follows its text: "1" gives ColorMarcada, anything else white.
  spread1_->FijarColorFondo(1, fila, 1, fila,
                            spread1_->Texto(1, fila) == "1" ? ColorMarcada : QColor(Qt::white));
}

void ExportarCAD::SSCommand_Click(bool marcar) {
  for (int fila = 1; fila <= spread1_->Filas(); ++fila) spread1_->FijarTexto(1, fila, marcar ? "1" : "0");
  // Focus returns to the grid, whose GotFocus puts it back in normal mode.
  spread1_->setFocus(Qt::OtherFocusReason);
}

void ExportarCAD::QorButton1_Click() {
  sesion_.Dialogos->AbrirConEscritorio(QString::fromStdString(CarpetaProyectosCad()));
}

void ExportarCAD::TxButton1_Click() {
  sesion_.Acciones.Nueva();
  bool alguna = false;
  // The loop stops at the first ticked row; it only decides whether any exists.
  for (int fila = 1; fila <= spread1_->Filas() && !alguna; ++fila) alguna = spread1_->Texto(1, fila) == "1";
  if (alguna) {
    ExportarCAD70();
  } else {
    sesion_.MensajeTexto = "No ha Seleccionado Divuz para Exportar a Marbelo!        \n";
    sesion_.Dialogos->Mensaje(sesion_.MensajeTexto, BotonesMensaje::Aceptar,
                              IconoMensaje::Exclamacion, "Exportar Viga a Marbelo 8.0");
  }
  spread1_->setFocus(Qt::OtherFocusReason);
}

void MostrarExportarCAD(Sesion& sesion, QWidget* padre) {
  PunteroPantalla(Puntero::Espera);
  ExportarCAD& ventana = ExportarCAD::Unica().Instancia(sesion, padre);
  try {
    ventana.Form_Load();
  } catch (const std::exception& error) {
    ExportarCAD::Unica().Descargar();  // the next opening starts with a fresh load step
    return InformeFallaLista(*sesion.Dialogos, error);
  }
  // What the user does in the window is part of the action that opened it, and the
  // project window's restore as it closes is no new action.
  AccionesUsuario::Abierta accion(sesion.Acciones);
  // Modal: returns when the window closes.
  ventana.exec();
}

void ExportaDivuzCAD(ContextoComando& contexto) {
  MostrarExportarCAD(contexto.sesion, contexto.ventana);
  // The list may be absent; it is restored only after the window has closed.
  if (contexto.lista) contexto.lista->RestaurarTrasComando();
}

void RegistrarComandosCAD(TablaComandos& comandos) {
  // Both identifiers run the same handler.
  for (const char* id : {"QorButton1", "ID_Marbelo"}) comandos.Asignar(id, ExportaDivuzCAD);
}
