// The editor's controls: the nine pages on the tab control, the bottom bars, the
// sketch area with its tool bar, and the layout step that fits them to the window.
#include <QAction>
#include <QMenu>
#include <QResizeEvent>
#include <QToolBar>

#include "Comandos.h"
#include "ComandosEditor.h"
#include "Congelar.h"
#include "ControlesQor.h"
#include "ControlesQorNumero.h"
#include "ControlesQorTab.h"
#include "CuadroDibujo.h"
#include "Grid.h"
#include "Herramientas.h"
#include "IconosEditor.h"
#include "Palabras.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "Sesion.h"
#include "Twips.h"
#include "VigaDatos.h"

namespace {

// Sets the object name, and the tag and tooltip only when they are given. The defaults are null
// QStrings and are skipped, but an empty literal is not null and would still be applied. It
// returns the control so creation, naming and storing fit in one expression.
template <class Control>
Control* Nombrado(Control* control, const QString& nombre, const QString& tag = {},
                  const QString& ayuda = {}) {
  control->setObjectName(nombre);
  if (!tag.isNull()) FijeTag(control, tag);
  if (!ayuda.isNull()) control->setToolTip(ayuda);
  return control;
}

// Every design value is in twips. Pixeles converts each of the four values on its own, and
// setGeometry receives the pixel results.
void Geometria(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Pixeles(left), Pixeles(top), Pixeles(width), Pixeles(height));
}

// Sizes of the stored design, in twips.
constexpr int kAnchoFrame = 6300;
// Button height. A bottom panel is kAltoBoton + 150 = 540 tall, which is a 75 margin above and
// below a 390 button.
constexpr int kAltoBoton = 390;
constexpr int kTopGrid = 900;      // a grid below its page's count field
constexpr int kAltoTipos = 2100;   // the type lists of pages 5 and 6
// 3480 = kTopGrid 900 + kAltoTipos 2100 + 120 gap + 330 label + 30. The per-span list therefore
// starts just below the label that ends at 3450.
constexpr int kTopPorTramo = 3480; // the per-span type list below them

// The frame titles, indexed by page. The frame loop runs over pages 1 to 9, so entry 0 is never
// read.
const char* const kTitulos[10] = {
    "",
    "Datos Generales de los Tramos",
    "Juntas Desplazadas en la Viga",
    "Juntas Restringidas",
    "Juntas Restringidas con Resortes",
    "Tipos de Viga por Tramo (Concreto Armado)",
    "Tipos de Viga por Tramo (Perfiles Metálicos)",
    "Cargas de Servicio en los Tramos",
    "Acciones Nodales en las Juntas",
    "Acotamiento de la Viga en los Apoyos (Marbelo 8.0)",
};

struct BotonImagen {
  const char* nombre;
  const char* ayuda;
  IconoEditor icono;
};

// The order matters: ConecteEdicion connects ButtonP1 to ButtonP4 to ButtonP_Click(1 to 4), and
// that number is the support kind written into the restrained-joint row.
const BotonImagen kApoyos[] = {
    {"ButtonP1", " Apoyo Fijo ", IconoEditor::ApoyoFijo},
    {"ButtonP2", " Rodillo en X ", IconoEditor::RodilloX},
    {"ButtonP3", " Rodillo en Y ", IconoEditor::RodilloY},
    {"ButtonP4", " Empotramiento ", IconoEditor::Empotramiento},
};

// ConecteBotonesCarga looks up each load button as "TxButton" + (23 + load kind), so these names
// must stay in step with the values of the load kinds. ConecteEdicion finds SSCommand1 and
// SSCommand2 by name and connects them to tick and untick every span.
const BotonImagen kCargas[] = {
    {"TxButton24", BotonesCarga[0], IconoEditor::CargaUniforme},
    {"TxButton25", BotonesCarga[1], IconoEditor::CargasPuntuales},
    {"TxButton26", BotonesCarga[2], IconoEditor::CargasParciales},
    {"TxButton27", BotonesCarga[3], IconoEditor::CargaTriangular},
    {"TxButton28", BotonesCarga[4], IconoEditor::CargaTrapezoidal},
    {"TxButton29", BotonesCarga[5], IconoEditor::TriangularDerecha},
    {"TxButton30", BotonesCarga[6], IconoEditor::TriangularIzquierda},
    {"TxButton31", BotonesCarga[7], IconoEditor::TrapezoidalParcial},
    {"SSCommand1", " Seleccionar todos los Tramos ", IconoEditor::MarcarTodos},
    {"SSCommand2", " Desmarcar todos los Tramos ", IconoEditor::DesmarcarTodos},
};

// The id is the key that Menu1_ToolClick compares. A presionable entry is a toggle whose state is
// read back through Presionada, as for ID_NJuntas and ID_PanRealtime.
struct HerramientaBoceto {
  const char* id;
  const char* titulo;
  const char* ayuda;
  bool presionable;
  IconoEditor icono;
};

// ID_Pantalla matches no branch of Menu1_ToolClick. It has no icon because it names the popup menu
// that pantalla_ carries.
const HerramientaBoceto kHerramientas[] = {
    {"ID_NJuntas", "Numeración de las Juntas", " Númeración de las Juntas ", true,
     IconoEditor::NumerarJuntas},
    {"ID_ZoomIN", "Zoom In", " Zoom In ", false, IconoEditor::ZoomIn},
    {"ID_ZoomOut", "Zoom Out", " Zoom Out ", false, IconoEditor::ZoomOut},
    {"ID_ZoomExtents", "Zoom Extents", " Zoom Extents ", false, IconoEditor::ZoomExtents},
    {"ID_PanRealtime", "Pan Realtime", " Pan Realtime ", true, IconoEditor::Pan},
    {"ID_DIzquierda", "Desplazar a la Izquierda", " Desplazar a la Izquierda ", false,
     IconoEditor::Izquierda},
    {"ID_DDerecha", "Desplazar a la Derecha", " Desplazar a la Derecha ", false,
     IconoEditor::Derecha},
    {"ID_DArriba", "Desplazar Hacia Arriba", " Desplazar Hacia Arriba ", false,
     IconoEditor::Arriba},
    {"ID_DAbajo", "Desplazar Hacia Abajo", " Desplazar Hacia Abajo ", false, IconoEditor::Abajo},
    {"ID_Pantalla", "Pantalla", "", false, IconoEditor::Ninguno},
};

}  // namespace

// The frames are built first because NuevoConteo and NuevoGrid place their controls in
// frames_[pagina]. Each frame starts 6300 by 6000 twips, and Form_Resize later sets its height.
void VigaDatos::CreeControles() {
  QStringList tabs;
  for (int i = 0; i <= 9; ++i) tabs << QStringLiteral("Tab %1").arg(i);
  tab1_ = Nombrado(new QorTabN(tabs, this), "Tab1");
  tab1_->MostrarPestanas(false);
  for (int n = 1; n <= 9; ++n) {
    frames_[size_t(n)] = Nombrado(new QorFrame(tab1_->Pagina(n), QString::fromUtf8(kTitulos[n])),
                                  QStringLiteral("Frame%1").arg(n));
    Geometria(frames_[size_t(n)], 120, 120, kAnchoFrame, 6000);
  }
  CreePagina1();
  CreePaginasJuntas();
  CreePaginasTipos();
  CreePagina7();
  CreePagina9();

  // 3060 = 75 + 1410 + 90 + 1410 + 75, the width of two 1410-wide buttons with their margins and
  // gap. Form_Resize centres this panel 60 twips above the bottom.
  panel1_ = Nombrado(new QorPanel(tab1_), "Panel1", "Tab0");
  panel1_->resize(Pixeles(3060), Pixeles(kAltoBoton + 150));
  button1_ = Nombrado(new QorButton(panel1_, "Anterior"), "Button1", "Pantalla Anterior",
                      "Ir a la pantalla anterior. ");
  button2_ = Nombrado(new QorButton(panel1_, "Siguiente"), "Button2", "Siguiente Pantalla",
                      "Ir a la siguiente pantalla. ");
  Geometria(button1_, 75, 75, 1410, kAltoBoton);
  Geometria(button2_, 1575, 75, 1410, kAltoBoton);
  button1_->setEnabled(false);
  connect(button1_, &QPushButton::clicked, this, &VigaDatos::Button1_Click);
  connect(button2_, &QPushButton::clicked, this, &VigaDatos::Button2_Click);

  // This panel has the same layout as panel1_. Form_Resize puts it on panel1_'s row, right-aligned
  // with the sketch area.
  panel3_ = Nombrado(new QorPanel(tab1_), "Panel3", "Tab0");
  panel3_->resize(Pixeles(3060), Pixeles(kAltoBoton + 150));
  auto* retorno = Nombrado(new QorButton(panel3_, "Retorno"), "TxButton2", {}, " Retorno ");
  auto* salvar = Nombrado(new QorButton(panel3_, "Salvar"), "TxButton3", "Salvar Viga",
                          "Salva las modificaciones realizadas. ");
  Geometria(retorno, 75, 75, 1410, kAltoBoton);
  Geometria(salvar, 1575, 75, 1410, kAltoBoton);
  connect(retorno, &QPushButton::clicked, this, &VigaDatos::TxButton2_Click);
  connect(salvar, &QPushButton::clicked, this, &VigaDatos::TxButton3_Click);

  CreeBoceto();
  // This runs after every button exists, the sketch's included. It stops a focused button in this
  // QDialog from becoming the default, so Enter reaches the KeyDown handlers of the count fields,
  // which apply the value and move the focus.
  for (QorButton* b : findChildren<QorButton*>()) b->setAutoDefault(false);
  tip1_ = new QorToolTip(this);
}

// The label spans 120 to 3120 and the field starts 60 twips further right. Long1 is capped at 1000
// spans, and the other counts at 32767, the top of the 16-bit counts in the model. The field is
// stored in longs_ under its enum so the handlers can find it.
QorLong* VigaDatos::NuevoConteo(CampoConteo n, int pagina, const char* etiqueta, int top) {
  QorFrame* marco = frames_[size_t(pagina)];
  auto* rotulo = new QorLabel(marco, QString::fromUtf8(etiqueta));
  rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Geometria(rotulo, 120, top, 3000, 330);
  auto* campo = Nombrado(new QorLong(marco, 0, n == Long1 ? 1000 : 32767),
                         QStringLiteral("Long%1").arg(n));
  Geometria(campo, 3180, top, 1200, 330);
  campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  longs_[size_t(n)] = campo;
  return campo;
}

// The grid is stored in spreads_ under its enum, and its object name carries the enum's value.
Grid* VigaDatos::NuevoGrid(GridEditor n, int pagina, int left, int top, int width, int height) {
  auto* grid = Nombrado(new Grid(frames_[size_t(pagina)]), QStringLiteral("Spread%1").arg(n));
  Geometria(grid, left, top, width, height);
  spreads_[size_t(n)] = grid;
  return grid;
}

void VigaDatos::CreePagina1() {
  NuevoConteo(Long1, 1, "Número de Tramos = ", 360);
  options_[1] = Nombrado(new QorOption(frames_[1], "La Viga es de Concreto Armado"), "Option1");
  options_[2] = Nombrado(new QorOption(frames_[1], "La Viga es Metálica"), "Option2");
  Geometria(options_[1], 240, 810, 5000, 330);
  Geometria(options_[2], 240, 1170, 5000, 330);
  options_[1]->FijarValor(true);
  // Spread1 spans 240 to 2790 and Spread2 starts 120 twips later, at 2910. It ends at 6060,
  // leaving 240 inside the 6300-wide frame.
  NuevoGrid(Spread1, 1, 240, 1620, 2550, 3000);
  NuevoGrid(Spread2, 1, 2910, 1620, 3150, 3000);
}

void VigaDatos::CreePaginasJuntas() {
  NuevoConteo(Long2, 2, "Juntas Desplazadas = ", 360);
  NuevoGrid(Spread3, 2, 240, kTopGrid, 5820, 3000);
  NuevoConteo(Long3, 3, "Juntas Restringidas = ", 360);
  // Spread4 is narrower, 240 + 3600 = 3840, leaving 240 before the support buttons at 4080. Each
  // button is 600 square and steps down by 660: 900, 1560, 2220 and 2880.
  NuevoGrid(Spread4, 3, 240, kTopGrid, 3600, 3000);
  for (int i = 0; i < 4; ++i) {
    const BotonImagen& b = kApoyos[i];
    auto* boton = Nombrado(new QorButton(frames_[3]), b.nombre, {}, b.ayuda);
    boton->setIcon(IconoBoton(b.icono));
    boton->setIconSize(QSize(Pixeles(420), Pixeles(420)));
    Geometria(boton, 4080, kTopGrid + i * 660, 600, 600);
  }
  NuevoConteo(Long4, 4, "Juntas con Resortes = ", 360);
  NuevoGrid(Spread5, 4, 240, kTopGrid, 5820, 3000);
  // The nodal actions count sits on page 8, although it is built with the joint lists.
  NuevoConteo(Long7, 8, "Juntas con Acciones Nodales = ", 360);
  NuevoGrid(Spread11, 8, 240, kTopGrid, 5820, 3000);
}

// Pages 5 and 6 share one layout. Only the type list's width differs: the steel list is 5820 wide
// against 3600 because it has a designation column as well as the two dimensions.
void VigaDatos::CreePaginasTipos() {
  for (int pagina : {5, 6}) {
    const bool concreto = pagina == 5;
    NuevoConteo(concreto ? Long5 : Long6, pagina, "Tipos de Divuz = ", 360);
    NuevoGrid(concreto ? Spread6 : Spread8, pagina, 240, kTopGrid, concreto ? 3600 : 5820,
              kAltoTipos);
    auto* entre = new QorLabel(frames_[size_t(pagina)], "Entre los Tipos de Divuz por Tramo");
    entre->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Geometria(entre, 240, kTopGrid + kAltoTipos + 120, 5000, 330);
    NuevoGrid(concreto ? Spread7 : Spread9, pagina, 240, kTopPorTramo, 3600, 2000);
  }
  auto* perfiles = Nombrado(new QorButton(frames_[6], "Perfiles"), "TxButton5",
                            "Perfiles Metálicos", "Capturar un Tipo de perfil. ");
  // The button is at 4560, to the right of the count field, which ends at 3180 + 1200 = 4380.
  Geometria(perfiles, 4560, 330, 1500, kAltoBoton);
  // The picker is a command of the catalogs, registered by the program.
  perfiles->setEnabled(sesion_.Comandos.Habilitado(ComandoSelectorPerfiles, ContextoComando{sesion_, this}));
}

void VigaDatos::CreePagina7() {
  QorFrame* marco = frames_[7];
  auto* rotulo = Nombrado(new QorLabel(marco, "Seleccione los Tramos para entrar las Cargas"),
                          "QorLabel10");
  Geometria(rotulo, 240, 360, 5820, 330);
  NuevoGrid(Spread10, 7, 240, 780, 2760, 3000);
  for (int i = 0; i < 10; ++i) {
    const BotonImagen& b = kCargas[i];
    auto* boton = Nombrado(new QorButton(marco), b.nombre, {}, b.ayuda);
    boton->setIcon(IconoBoton(b.icono));
    boton->setIconSize(QSize(Pixeles(480), Pixeles(480)));
    // The buttons fill two columns, x = 3240 or 4020, with rows every 720 from 780. For example, i
    // = 5 gives column 1 and row 2, which is (4020, 2220).
    Geometria(boton, 3240 + (i % 2) * 780, 780 + (i / 2) * 720, 660, 660);
  }
  buttonE_ = Nombrado(new QorButton(marco, "Eliminar"), "ButtonE", "Eliminar Cargas",
                      "Eliminar las cargas de la viga. ");
  // The top set here is replaced by Form_Resize, which aligns this button's bottom with Spread10's
  // bottom.
  Geometria(buttonE_, 3240, 4500, 1440, kAltoBoton);
  // This panel holds the load factor. Form_Resize moves it to 90 twips below Spread10.
  panel4_ = Nombrado(new QorPanel(marco), "Panel4", "Tab0");
  Geometria(panel4_, 240, 4000, 5820, 540);
  auto* factor = Nombrado(new QorLabel(panel4_, "Factor de Mayoración ="), "QorLabel11");
  factor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Geometria(factor, 60, 105, 3000, 330);
  double1_ = Nombrado(new QorDouble(panel4_, 2, sesion_.SeparadorDecimal, sesion_.SeparadorMiles,
                                    false, 0, 1000),
                      "Double1");
  Geometria(double1_, 3120, 105, 1200, 330);
}

void VigaDatos::CreePagina9() { NuevoGrid(Spread12, 9, 240, 420, 4800, 3000); }

// The container holds the tool bar and the picture. qorPanel1_ sits inside the picture at its top
// left.
void VigaDatos::CreeBoceto() {
  container_ = Nombrado(new QorPanel(tab1_), "Container", "Tab0");
  toolBar1_ = Nombrado(new QToolBar("ToolBar1", container_), "ToolBar1");
  toolBar1_->setIconSize(QSize(20, 20));
  picture1_ = Nombrado(new CuadroDibujo(container_), "Picture1");
  // StrongFocus lets the picture take the keys that Picture1_KeyDown passes to the view
  // navigation.
  picture1_->setFocusPolicy(Qt::StrongFocus);
  qorPanel1_ = Nombrado(new QorPanel(picture1_), "QorPanel1", "Tab0");
  for (int i = 0; i < 2; ++i) {
    btoMove_[size_t(i)] = Nombrado(new QorButton(qorPanel1_), QStringLiteral("BtoMove%1").arg(i),
                                   {}, i == 0 ? " Losa Anterior " : " Siguiente Losa ");
    btoMove_[size_t(i)]->setIcon(IconoBoton(i == 0 ? IconoEditor::Izquierda : IconoEditor::Derecha));
    // With no focus, a click on a move button leaves the keyboard focus on the picture.
    btoMove_[size_t(i)]->setFocusPolicy(Qt::NoFocus);
    Geometria(btoMove_[size_t(i)], 45 + i * 510, 45, 480, 360);
    connect(btoMove_[size_t(i)], &QPushButton::clicked, this, [this, i] { BtoMove_Click(i); });
  }
  lblNombre_ = Nombrado(new QorLabel(qorPanel1_), "LblNombre");
  lblNombre_->setFrameShape(QFrame::Panel);
  lblNombre_->setFrameShadow(QFrame::Sunken);
  Geometria(lblNombre_, 1095, 45, 3300, 360);
  // 4440 = 45 + 480 + 30 + 480 + 60 + 3300 + 45 across the two move buttons and the name label.
  // 450 = 45 + 360 + 45.
  Geometria(qorPanel1_, 3, 3, 4440, 450);
  CreeHerramientas();
  // This comes last: NavegacionVista takes picture1_, and its callbacks use menu1_ and pantalla_.
  CreeNavegacion();
}

// Each action is registered once in menu1_ and then placed on both the tool bar and the pantalla_
// popup. Their clicks reach Menu1_ToolClick through ToolClick.
void VigaDatos::CreeHerramientas() {
  menu1_ = new BarraHerramientas(this);
  for (const HerramientaBoceto& h : kHerramientas) {
    QAction* a = menu1_->Agregar(h.id, QString::fromUtf8(h.titulo), QString::fromUtf8(h.ayuda),
                                 h.presionable);
    if (h.icono != IconoEditor::Ninguno) a->setIcon(IconoBoton(h.icono));
  }
  toolBar1_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  menu1_->Colocar(toolBar1_, {"ID_NJuntas", "", "ID_ZoomIN", "ID_ZoomOut", "", "ID_ZoomExtents",
                              "", "ID_PanRealtime", "", "ID_DIzquierda", "ID_DDerecha",
                              "ID_DArriba", "ID_DAbajo", "ID_Pantalla"});
  pantalla_ = new QMenu("Pantalla", this);
  pantalla_->setObjectName("ID_Pantalla");
  menu1_->Colocar(pantalla_, {"ID_NJuntas", "", "ID_ZoomIN", "ID_ZoomOut", "", "ID_PanRealtime",
                              "", "ID_ZoomExtents"});
  connect(menu1_, &BarraHerramientas::ToolClick, this, &VigaDatos::Menu1_ToolClick);
}

// findChild searches every descendant by object name and returns null when none matches. This is
// why the names given through Nombrado must stay exact.
QorButton* VigaDatos::Boton(const char* nombre) const { return findChild<QorButton*>(nombre); }

QorPanel* VigaDatos::Panel(const char* nombre) const { return findChild<QorPanel*>(nombre); }

// The base handler runs first, so Form_Resize reads the dialog's new size.
void VigaDatos::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  Form_Resize();
}

// Frames keep 120 twips from the left and top, the sketch area 60 to their right and
// 120 from the right edge, the page buttons 60 above the bottom edge, centred. No
// size goes below zero however small the window.
void VigaDatos::Form_Resize() {
  if (cargando_ || isMinimized()) return;
  CongelarDibujo congelado(this);
  auto px = [](int twips) { return Pixeles(twips); };
  auto no = [](int v) { return std::max(v, 0); };
  tab1_->setGeometry(rect());
  panel1_->move((tab1_->width() - panel1_->width()) / 2,
                tab1_->height() - panel1_->height() - px(60));
  QorFrame* f1 = frames_[1];
  // The frame keeps its created width and grows down to 60 twips above the page buttons. no()
  // keeps the height at zero or above when the window is very short.
  f1->setGeometry(px(120), px(120), f1->width(), no(panel1_->y() - px(120) - px(60)));
  // With the frame at 120 and 6300 wide, the sketch area starts at 120 + 6300 + 60 = 6480 twips,
  // converted piece by piece to pixels.
  const int izquierda = f1->x() + f1->width() + px(60);
  container_->setGeometry(izquierda, f1->y(), no(tab1_->width() - izquierda - px(120)),
                          f1->height());
  // The tool bar's height comes from its size hint, which is in pixels. The picture starts below
  // the tool bar inside 15-twip margins.
  const int barra = toolBar1_->sizeHint().height();
  toolBar1_->setGeometry(px(15), px(15), no(container_->width() - px(30)), barra);
  picture1_->setGeometry(px(15), px(15) + barra, no(container_->width() - px(30)),
                         no(container_->height() - px(30) - barra));
  panel3_->move(container_->x() + container_->width() - panel3_->width(), panel1_->y());
  qorPanel1_->move(3, 3);
  // Every page shows its own frame, so all of them take page 1's geometry.
  for (int n = 2; n <= 9; ++n) frames_[size_t(n)]->setGeometry(f1->x(), f1->y(), f1->width(), f1->height());
  // The grid keeps its left, top and width and is stretched to `abajo` pixels above its frame's
  // bottom.
  auto hastaAbajo = [&](GridEditor n, int abajo) {
    Grid* g = spreads_[size_t(n)];
    g->resize(g->width(), no(g->parentWidget()->height() - g->y() - abajo));
  };
  // Spread6 and Spread8 are left out because they keep their kAltoTipos height, with the per-span
  // lists placed below them.
  for (GridEditor n : {Spread1, Spread2, Spread3, Spread4, Spread5, Spread7, Spread9, Spread11,
                       Spread12})
    hastaAbajo(n, px(210));
  Grid* s10 = spreads_[Spread10];
  // Spread10 stops panel4_'s height + 210 above the bottom. panel4_ then sits 90 below the grid,
  // which leaves 120 under it.
  hastaAbajo(Spread10, panel4_->height() + px(210));
  panel4_->move(s10->x(), s10->y() + s10->height() + px(90));
  buttonE_->move(buttonE_->x(), s10->y() + s10->height() - buttonE_->height());
  // The picture's size may have changed, so the sketch is redrawn for the new area.
  DibujeBoceto();
  PunteroPantalla(Puntero::Normal);
}
