/*
 * Edits one section catalog of a given shape. It builds the controls from the shape's twip-based
 * layout, loads stored DatosCatalogo into the grid, and writes the grid back through
 * GuardeCatalogo. The lock check box switches between viewing and editing and drives a pencil
 * animation, and the total field resizes the grid. Saving renumbers the rows, and those row
 * numbers are what the hover preview and the preserved designation bytes look up. tablaModificada_
 * tracks unsaved changes, which reject() asks about. AbrirEditorCatalogo opens the catalog
 * database around the modal dialog and closes it afterwards.
 */
#include "TablaPerfiles.h"

#include <QGuiApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "CatalogoPerfiles.h"
#include "CeldaNumerica.h"
#include "ControlesQor.h"
#include "ControlesQorNumero.h"
#include "CuadroDibujo.h"
#include "DobleTee.h"
#include "ErrorQor.h"
#include "FiguraPerfilVista.h"
#include "Grid.h"
#include "ImagenesPerfiles.h"
#include "LienzoImagen.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "Redondeo.h"
#include "Sesion.h"
#include "ServicioDialogos.h"
#include "Twips.h"

namespace {

// Also passed to MuestreGuardado when loading, so a stored description is shown against the same
// limit.
constexpr int kLargoDescripcion = 70;  // what the description field takes when typed

// Layout sizes are held in twips; every widget geometry here goes through Pixeles.
QRect Rect(const RectTwips& r) {
  return QRect(Pixeles(r.izquierda), Pixeles(r.arriba), Pixeles(r.ancho), Pixeles(r.alto));
}

template <class Control>
Control* Crear(QWidget* padre, const char* nombre, const RectTwips& lugar) {
  auto* c = new Control(padre);
  c->setObjectName(nombre);
  c->setGeometry(Rect(lugar));
  return c;
}


// One frame of the unlocked table's animation: a pencil turning about its tip.
QPixmap CuadroAnimacion(int cuadro, QSize tamano) {
  // Each frame turns the drawing by 36 degrees about the picture's centre, so frames 0 to 9 make
  // one full turn.
  QPixmap imagen(tamano);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(tamano.width() / 2.0, tamano.height() / 2.0);
  p.rotate(cuadro * 36.0);
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  p.setBrush(QColor(0xF0, 0xC0, 0x30));
  p.drawRect(QRectF(-3, -12, 6, 16));
  p.setBrush(QColor(0xE0, 0x80, 0x80));
  p.drawRect(QRectF(-3, -15, 6, 3));
  p.setBrush(QColor(0x30, 0x30, 0x30));
  p.drawPolygon(QPolygonF({QPointF(-3, 4), QPointF(3, 4), QPointF(0, 10)}));
  return imagen;
}

// What a text cell saves, without blanks around: what it shows, or, while it shows
// stored bytes that are no UTF-8 unchanged, those bytes as they were (what the
// cell shows of them is a replacement character, not the text).
std::string TextoAGuardar(const QString& celda, const std::string* guardado) {
  // The stored bytes count as unchanged only when decoding them gives exactly the cell text, but
  // re-encoding that text does not give the same bytes back. Any edit to the cell makes the first
  // comparison fail, so the typed text is saved instead.
  const bool bytesAjenos = guardado && QString::fromStdString(*guardado) == celda && celda.toStdString() != *guardado;
  if (bytesAjenos) return QByteArray::fromStdString(*guardado).trimmed().toStdString();
  return celda.trimmed().toStdString();
}

QString NombreColumna(const ColumnaCatalogo& c) {
  // Header rows are tried in the order third, first, second, and the first one that is not empty
  // names the column in error messages.
  for (int f : {2, 0, 1})
    if (*c.encabezado[f]) return c.encabezado[f];
  return {};
}

}  // namespace

void MensajeErrorCatalogo(ServicioDialogos& dialogos, const ErrorQor& error) {
  // The window title carries the error number, and the message carries its description.
  dialogos.Mensaje(QString::fromStdString(error.Descripcion()) + "...    ",
                   BotonesMensaje::Aceptar, IconoMensaje::Exclamacion,
                   "Error: " + QString::number(error.Numero()));
}

TablaPerfiles::TablaPerfiles(Sesion& sesion, const FormaCatalogo& forma,
                             const std::optional<DatosCatalogo>& datos, QWidget* padre)
    : VentanaDesmontable(padre), sesion_(sesion), forma_(forma) {
  setObjectName(forma.ventana);
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
  CrearControles();
  if (forma_.calculadora)
    Boton("TxButton2")->setToolTip("Crear un nuevo perfil generando las\npropiedades geométricas. ");
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  // While this flag is set, resizeEvent does no layout, so the sizing below does not move controls
  // before the grid is filled.
  cargandoTabla_ = true;
  setWindowTitle(forma_.caption + sesion_.NombreTablaPerfiles + "]");
  ConfigurarPantalla();
  if (datos) ColoquePantalla(*datos);
  // A new catalog with no data counts as modified from the start, so closing it asks whether to
  // save.
  tablaModificada_ = !datos;
  totalModificado_ = false;
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  // Without a primary screen, a 1024 x 768 area is assumed.
  const QRect area = pantalla ? pantalla->availableGeometry() : QRect(0, 0, 1024, 768);
  const DisenoCatalogo& d = forma_.diseno;
  if (!d.marco) {
    resize(int(area.width() * 0.95), int(area.height() * 0.9));
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    setWindowState(Qt::WindowMaximized);
  } else {
    resize(Pixeles(d.anchoInterior), int(area.height() * 0.9));
  }
  cargandoTabla_ = false;
}

// The Fy label grows to the left as far as its text needs, keeping its right
// edge by the Fy field, and the description field ends short of it.
void TablaPerfiles::DeleEspacioAEtiquetaFy(QLabel& etiqueta) {
  QRect r = etiqueta.geometry();
  const int ancho = etiqueta.fontMetrics().horizontalAdvance(etiqueta.text()) + 2 * etiqueta.margin();
  // Example: a 60 px label whose text needs 80 px gets its left edge moved 20 px further left,
  // while its right edge stays where it was.
  if (ancho > r.width()) r.setLeft(r.right() + 1 - ancho);
  etiqueta.setGeometry(r);
  QRect texto = text1_->geometry();
  // The description field is kept at least one average character width clear of the label, and it
  // is never widened here.
  texto.setRight(std::min(texto.right(), r.left() - 1 - etiqueta.fontMetrics().averageCharWidth()));
  text1_->setGeometry(texto);
}

void TablaPerfiles::CrearControles() {
  const DisenoCatalogo& d = forma_.diseno;
  // The dialog takes its layout size before any child is placed, so the twip rectangles in the
  // layout are measured against it.
  resize(Pixeles(d.anchoInterior), Pixeles(d.altoInterior));
  if (d.marco) {
    auto* marco = Crear<QorFrame>(this, "TxFrame1", d.contenedor);
    marco->FijarCaption(forma_.marco);
    contenedor_ = marco;
  } else {
    contenedor_ = Crear<QorPanel>(this, "Panel3", d.contenedor);
  }
  // In a framed layout the grid and buttons sit inside the frame; otherwise they sit on the dialog
  // itself below the top panel.
  QWidget* abajo = d.marco ? contenedor_ : this;  // where the grid and the buttons lie
  const char* etiquetas[3] = {"Descripción: ", "Total Perfiles:", forma_.etiquetaFy};
  QLabel* l[3];
  for (int i = 0; i < 3; ++i) {
    l[i] = new QLabel(etiquetas[i], contenedor_);
    l[i]->setGeometry(Rect(d.label1[i]));
  }
  text1_ = Crear<QorText>(contenedor_, "Text1", d.text1);
  DeleEspacioAEtiquetaFy(*l[2]);
  text1_->setMaxLength(kLargoDescripcion);
  if (forma_.mayusculas) text1_->FijeAutoCase(QorText::Mayusculas);
  long1_ = new QorLong(contenedor_, 0, MaximoPerfiles);
  long1_->setObjectName("Long1");
  long1_->setGeometry(Rect(d.long1));
  // Fy is limited to 16-bit range because DatosDelGrid stores it as a short integer.
  long2_ = new QorLong(contenedor_, 0, 32767);
  long2_->setObjectName("Long2");
  long2_->setGeometry(Rect(d.long2));
  check1_ = Crear<QorCheck>(contenedor_, "Check1", d.check1);
  check1_->setText("Modificar la Tabla");
  ssPanel3_ = Crear<QorPanel>(contenedor_, "SSPanel3", d.ssPanel3);
  animacion_ = new QLabel(ssPanel3_);
  animacion_->setGeometry(ssPanel3_->rect());
  animacion_->setAlignment(Qt::AlignCenter);
  reloj3_ = new QTimer(this);
  // At 250 ms per frame and ten frames, the pencil makes one turn every 2.5 seconds.
  reloj3_->setInterval(250);
  ssPanel3_->hide();

  spread1_ = Crear<Grid>(abajo, "Spread1", d.spread1);
  panel1_ = Crear<QorPanel>(abajo, "Panel1", d.panel1);
  std::vector<QorButton*> botones;
  if (forma_.calculadora)
    botones.push_back(NuevoBotonQor(panel1_, "TxButton2", "Crear", "Crear Perfil", {}));
  botones.push_back(NuevoBotonQor(panel1_, "TxButton5", "Eliminar", "Eliminar Perfil", forma_.ayudaEliminar));
  botones.push_back(NuevoBotonQor(panel1_, "TxButton4", "Salvar", "Salvar Tabla",
                               "Salvar las modificaciones realizadas. "));
  botones.push_back(NuevoBotonQor(panel1_, "TxButton1", {}, {}, " Retorno "));
  // Buttons take layout slots in the order they were pushed, so a shape without the calculator
  // puts "Eliminar" in the first slot. Each button is placed 120 twips from the panel top and is
  // 675 twips high.
  for (size_t i = 0; i < botones.size(); ++i)
    botones[i]->setGeometry(Pixeles(d.botones[i][0]), Pixeles(120), Pixeles(d.botones[i][1]),
                            Pixeles(675));
  for (QorButton* b : botones) b->setAutoDefault(false);  // Enter applies the count, nothing else
  Boton("TxButton1")->setIcon(IconoRetorno());
  Boton("TxButton4")->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Boton("TxButton5")->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  tip1_ = new QorToolTip(this);

  // The hover preview and its timer exist only for these two views. For every other view timer1_
  // stays null, which makes Spread1_Click return immediately.
  if (forma_.vista == VistaPrevia::DobleTee || forma_.vista == VistaPrevia::SeccionU) {
    txFrame3_ = Crear<QorPanel>(this, "TxFrame3", d.txFrame3);
    labelV4_ = new QorLabel(txFrame3_);
    labelV4_->setObjectName("LabelV4");
    picture5_ = new CuadroDibujo(txFrame3_);
    picture5_->setObjectName("Picture5");
    picture5_->setFocusPolicy(Qt::NoFocus);
    labelV6_ = new QorLabel(txFrame3_);
    labelV6_->setObjectName("LabelV6");
    labelV6_->setAlignment(Qt::AlignCenter);
    for (QorLabel* l : {labelV4_, labelV6_}) l->resize(l->width(), Pixeles(405));
    txFrame3_->hide();
    spread1_->viewport()->setMouseTracking(true);  // a move with no button held hides the panel
    timer1_ = new QTimer(this);
    timer1_->setSingleShot(true);
    timer1_->setInterval(200);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(spread1_, &Grid::MouseDown, this,
            [this](int b, int, int x, int y) { Spread1_MouseDown(b, x, y); });
    connect(spread1_, &Grid::MouseUp, this, [this](int b, int, int, int) { Spread1_MouseUp(b); });
    connect(spread1_, &Grid::MouseMove, this,
            [this](int b, int, int, int) { Spread1_MouseMove(b); });
  }
  if (forma_.vista != VistaPrevia::Ninguna)
    connect(spread1_, &Grid::Click, this, [this](int c, int f) { Spread1_Click(c, f); });

  connect(check1_, &QorCheck::Click, this, [this] { Check1_Click(); });
  connect(reloj3_, &QTimer::timeout, this, [this] { Animar(); });
  connect(long1_, &QorNumero::Change, this, [this] { totalModificado_ = tablaModificada_ = true; });
  connect(long1_, &QorNumero::KeyDown, this, [this](int tecla, Qt::KeyboardModifiers) {
    // Enter applies the new row count and moves focus to the grid; leaving the field applies it
    // without moving focus.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) AplicarTotal(true);
  });
  connect(long1_, &QorNumero::LostFocus, this, [this] { AplicarTotal(false); });
  if (forma_.validarTotal)
    connect(long1_, &QorNumero::Validate, this, [this](bool&) { AplicarTotal(false); });
  connect(long2_, &QorNumero::Change, this, [this] { tablaModificada_ = true; });
  connect(text1_, &QLineEdit::textChanged, this, [this] { tablaModificada_ = true; });
  connect(spread1_, &Grid::Change, this, [this](int, int) { tablaModificada_ = true; });
  connect(spread1_, &Grid::GotFocus, this, [this] { Spread1_GotFocus(); });
  // The grid is editable only while it has focus, and becomes read-only again when focus leaves
  // it.
  connect(spread1_, &Grid::LostFocus, this, [this] { spread1_->FijarModo(Grid::ModoSoloLectura); });
  connect(Boton("TxButton1"), &QPushButton::clicked, this, [this] { TxButton1_Click(); });
  connect(Boton("TxButton4"), &QPushButton::clicked, this, [this] { TxButton4_Click(); });
  connect(Boton("TxButton5"), &QPushButton::clicked, this, [this] { TxButton5_Click(); });
  if (forma_.calculadora)
    connect(Boton("TxButton2"), &QPushButton::clicked, this, [this] { TxButton2_Click(); });
  // This is only the starting state; Check1_Click then enables the total field exactly when the
  // table is unlocked.
  long1_->setEnabled(forma_.totalHabilitado);
}

QorButton* TablaPerfiles::Boton(const char* nombre) const {
  return panel1_->findChild<QorButton*>(nombre);
}

void TablaPerfiles::ConfigurarPantalla() {
  Grid& g = *spread1_;
  g.FijarConservarValores(true);
  g.FijarColumnas(forma_.Columnas());
  g.FijarFilasEncabezado(4);
  for (int c = 1; c <= forma_.Columnas(); ++c) {
    const ColumnaCatalogo& col = forma_.Columna(c);
    for (int f = 1; f <= 4; ++f) g.FijarTextoEncabezado(c, f, col.encabezado[f - 1]);
    if (col.ancho > 0) g.FijarAnchoColumna(c, col.ancho);
    // A column without a field holds integers from 0 to 99999999, a field with negative decimals
    // is text of up to 50 characters, and every other field is numeric with its own decimals.
    if (!col.campo)
      g.FijarFormato(c, -1, c, -1, FormatoEntero(0, 99999999));
    else if (col.decimales < 0)
      g.FijarFormato(c, -1, c, -1, FormatoTexto(50));
    else
      FormatoNumeroSpread(g, c, c, col.decimales, col.alineacion, false, sesion_.SeparadorDecimal,
                          sesion_.SeparadorMiles);
  }
  if (forma_.anchoEtiquetas > 0) g.FijarAnchoColumna(0, forma_.anchoEtiquetas);
  g.FijarTextoEncabezado(0, 1, "No");
  g.FijarFilas(0);
  g.FijarColumnasFijas(forma_.columnasFijas);
  g.FijarModo(Grid::ModoSoloLectura);
  for (const UnionEncabezado& u : forma_.uniones)
    g.UnirEncabezado(u.columna, u.fila, u.columnas, u.filas);
  g.FijarAltoFila(-1, 18);
  for (int f = 1; f <= 4; ++f) g.FijarAltoEncabezado(f, 14);
  // When the stored numbers live in column 1, that column is hidden and row numbers are kept
  // there; otherwise they go in the row header column 0.
  if (forma_.columnaNumero == 1) g.OcultarColumna(1, true);
  if (forma_.bordeDesignacion)
    g.FijarBorde(forma_.columnaDesignacion, -1, forma_.columnaDesignacion, -1, QColor(158, 182, 206));
  g.FijarBloqueo(true);  // the table opens viewed, as its clear lock switch says
}

void TablaPerfiles::ColoquePantalla(const DatosCatalogo& datos) {
  // Remembers the stored texts first, so that a later save can return unchanged non-UTF-8 bytes as
  // they were.
  RecuerdeTextos(datos);
  if (datos.general) {
    text1_->MuestreGuardado(QString::fromStdString(datos.descripcion), kLargoDescripcion);
    long2_->FijarValor(QString::number(datos.fy));
  }
  // An empty catalog leaves the grid with zero rows and the total field untouched.
  if (datos.secciones.empty()) return;
  Grid& g = *spread1_;
  const int n = int(datos.secciones.size());
  long1_->FijarValor(QString::number(n));
  g.FijarRedibujo(false);
  g.FijarFilas(n);
  const std::vector<int> columnas = ColumnasPropiedad(forma_);
  for (int f = 1; f <= n; ++f) {
    const SeccionCatalogo& s = datos.secciones[f - 1];
    if (forma_.columnaNumero == 1) g.FijarNumero(1, f, s.numero);
    else g.FijarTexto(0, f, QString::number(s.numero));
    g.FijarTexto(forma_.columnaDesignacion, f, QString::fromStdString(s.designacion));
    // The stored values follow the order of ColumnasPropiedad, and the same order is used when
    // they are read back in DatosDelGrid.
    for (size_t i = 0; i < columnas.size(); ++i) g.FijarNumero(columnas[i], f, s.valores[i]);
  }
  g.FijarRedibujo(true);
}

void TablaPerfiles::Check1_Click() {
  // A check value of 1 unlocks the table; the grid's lock, the animation and the total field all
  // follow that one state.
  const bool abierta = check1_->Valor() == 1;
  spread1_->FijarBloqueo(!abierta);
  ssPanel3_->setVisible(abierta);
  if (abierta) {
    // The first frame is drawn immediately so the panel is not blank for the first 250 ms.
    Animar();
    reloj3_->start();
  } else {
    reloj3_->stop();
  }
  long1_->setEnabled(abierta);
  spread1_->setFocus();
}

void TablaPerfiles::Animar() {
  animacion_->setPixmap(CuadroAnimacion(cuadro_, animacion_->size()));
  cuadro_ = (cuadro_ + 1) % 10;
}

void TablaPerfiles::Spread1_GotFocus() {
  spread1_->FijarModo(Grid::ModoNormal);
  spread1_->FijarOpcionesBloque(Grid::BloqueNinguno);
}

void TablaPerfiles::AplicarTotal(bool porEnter) {
  // Only a total changed since the last application resizes the grid; repeated Enter or focus loss
  // does nothing.
  if (!totalModificado_) return;
  const std::optional<double> total = long1_->Numero();
  // An empty total, or one below 0 or above MaximoPerfiles, is ignored without a message.
  if (!total || *total < 0 || *total > MaximoPerfiles) return;  // refused: the grid stays
  Grid& g = *spread1_;
  const int antes = g.Filas(), n = int(*total);
  // Example: going from 5 to 8 rows adds rows 6 to 8; going to 3 removes rows 4 and 5 along with
  // their data.
  g.FijarFilas(n);
  // Rows added have no stored number yet.
  if (forma_.columnaNumero == 0)
    for (int f = antes + 1; f <= n; ++f) g.FijarTexto(0, f, QString(""));
  for (int f = 1; f <= n; ++f)
    for (int c : ColumnasPropiedad(forma_))
      if (g.Texto(c, f).trimmed().isEmpty()) g.FijarNumero(c, f, 0);
  if (porEnter) g.setFocus();
  totalModificado_ = false;
}

void TablaPerfiles::TotalSegunGrid() { long1_->FijarValor(QString::number(spread1_->Filas())); }

void TablaPerfiles::TxButton5_Click() {
  Grid& g = *spread1_;
  // With no rows there is nothing to delete, so the user hears only a beep.
  if (g.Filas() == 0) return sesion_.Dialogos->Pitido();
  g.FijarModo(Grid::ModoOperacion(forma_.modoEliminar));
  // With no active row, the first row is the one proposed for deletion.
  const int fila = std::max(g.FilaActiva(), 1);
  g.FijarCeldaActiva(forma_.columnaDesignacion, fila);
  sesion_.MensajeTexto = forma_.eliminarInicio + g.Texto(forma_.columnaDesignacion, fila).trimmed() +
                         forma_.eliminarMarca + "\n" + forma_.eliminarPregunta;
  sesion_.RespuestaMensaje =
      sesion_.Dialogos->Mensaje(sesion_.MensajeTexto, BotonesMensaje::SiNo, IconoMensaje::Exclamacion,
                                "Eliminando Perfiles de la Tabla", 2);
  if (sesion_.RespuestaMensaje == RespuestaSi) {
    g.EliminarFila(fila);
    TotalSegunGrid();
    tablaModificada_ = true;
  }
  g.setFocus();
  // Restores normal editing mode in place of the deletion mode set above.
  if (g.hasFocus()) Spread1_GotFocus();
}

void TablaPerfiles::TxButton2_Click() {
  // The calculator writes into this grid itself and calls back to update the total; an accepted
  // calculator marks the table as modified.
  DobleTee::Unica().Instancia(sesion_, *spread1_, [this] { TotalSegunGrid(); }, this).exec();
  if (sesion_.DialogoAceptado) tablaModificada_ = true;
  spread1_->setFocus();
}

DatosCatalogo TablaPerfiles::DatosDelGrid() const {
  const Grid& g = *spread1_;
  DatosCatalogo datos;
  datos.general = true;
  datos.descripcion = TextoAGuardar(text1_->text(), &descripcion_);
  const std::optional<double> fy = long2_->Numero();
  // A blank Fy stops the save with an ErrorQor, which TxButton4_Click shows as a message.
  if (!fy) throw ErrorQor(ErrTipo, "La Resistencia Fy no tiene un valor");
  datos.fy = EnteroCorto(*fy);
  const std::vector<int> columnas = ColumnasPropiedad(forma_);
  datos.secciones.resize(g.Filas());
  for (int f = 1; f <= g.Filas(); ++f) {
    SeccionCatalogo& s = datos.secciones[f - 1];
    // Rows are saved numbered 1 to n in grid order, so any deleted rows leave no gaps in the
    // numbering.
    s.numero = int16_t(f);  // the number it is saved with
    const std::optional<int> numero = NumeroGuardado(f);
    // The designation is matched through the number the row was loaded or last saved with, not
    // through its position in the grid.
    const auto guardada = numero ? designaciones_.find(*numero) : designaciones_.end();
    s.designacion = TextoAGuardar(g.Texto(forma_.columnaDesignacion, f),
                                  guardada == designaciones_.end() ? nullptr : &guardada->second);
    for (int c : columnas) {
      const std::optional<double> v = g.Numero(c, f);
      if (!v)
        throw ErrorQor(ErrTipo, QString("La celda de la fila %1, columna %2 (%3) no tiene un número")
                                    .arg(f).arg(c).arg(NombreColumna(forma_.Columna(c)))
                                    .toStdString());
      s.valores.push_back(*v);
    }
  }
  return datos;
}

bool TablaPerfiles::TxButton4_Click() {
  // An empty description stops the save with no message, and only the focus moves to the field.
  if (text1_->text().trimmed().isEmpty()) {
    text1_->setFocus();
    return false;
  }
  try {
    const DatosCatalogo datos = DatosDelGrid();
    GuardeCatalogo(sesion_.BDCatalogo, forma_, datos);
    // Once saved, the written texts become the reference for the next save's byte comparison.
    RecuerdeTextos(datos);
  } catch (const ErrorQor& error) {
    MensajeErrorCatalogo(*sesion_.Dialogos, error);
    spread1_->setFocus();
    return false;
  }
  // Renumbering happens only after a successful save, so that row numbers keep matching the stored
  // sections.
  Renumerar();
  tablaModificada_ = false;
  spread1_->setFocus();
  return true;
}

std::optional<int> TablaPerfiles::NumeroGuardado(int fila) const {
  const Grid& g = *spread1_;
  const QString texto = forma_.columnaNumero == 1 ? g.Texto(1, fila) : g.Texto(0, fila);
  bool ok = false;
  const int n = texto.trimmed().toInt(&ok);
  // Blank text, non-numeric text, or a number outside the 16-bit range means the row has no stored
  // section.
  if (!ok || n < -32768 || n > 32767) return std::nullopt;
  return n;
}

void TablaPerfiles::RecuerdeTextos(const DatosCatalogo& datos) {
  descripcion_ = datos.descripcion;
  designaciones_.clear();
  for (const SeccionCatalogo& s : datos.secciones) designaciones_.emplace(s.numero, s.designacion);
}

// The number cells show the numbers just stored, which the preview looks up.
void TablaPerfiles::Renumerar() {
  Grid& g = *spread1_;
  for (int f = 1; f <= g.Filas(); ++f) {
    if (forma_.columnaNumero == 1) g.FijarNumero(1, f, f);
    else g.FijarTexto(0, f, QString::number(f));
  }
}

void TablaPerfiles::reject() {
  // Because reject() handles every close, including Escape, unsaved changes are always asked about
  // first.
  if (tablaModificada_) {
    sesion_.MensajeTexto = "Desea Salvar las Modificaciones?      ";
    sesion_.RespuestaMensaje = sesion_.Dialogos->Mensaje(
        sesion_.MensajeTexto, BotonesMensaje::SiNoCancelar, IconoMensaje::Pregunta, "Tabla de Perfiles");
    if (sesion_.RespuestaMensaje == RespuestaCancelar) {
      spread1_->setFocus();
      return;
    }
    // Answering Yes closes the dialog only if the save succeeds; answering No closes it and
    // discards the changes.
    if (sesion_.RespuestaMensaje == RespuestaSi && !TxButton4_Click()) return;
  }
  QDialog::reject();
}

void TablaPerfiles::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  // Also skips layout while the constructor is still loading.
  if (cargandoTabla_) return;
  const DisenoCatalogo& d = forma_.diseno;
  const double W = Twips(width()), H = Twips(height());
  const auto Lugar = [](QWidget* w, double izquierda, double arriba, double ancho, double alto) {
    w->setGeometry(Pixeles(izquierda), Pixeles(arriba), Pixeles(std::max(ancho, 0.0)),
                   Pixeles(std::max(alto, 0.0)));
  };
  const double p1w = d.panel1.ancho, p1h = d.panel1.alto;
  if (!d.marco) {
    // Without a frame: the button panel is centred 120 twips above the bottom, and the grid fills
    // the space from below the top panel to 30 twips above the buttons, with 60 twips of margin on
    // each side.
    const double p1Top = H - p1h - 120;
    Lugar(panel1_, (W - p1w) / 2, p1Top, p1w, p1h);
    Lugar(contenedor_, 60, 0, d.contenedor.ancho, d.contenedor.alto);
    const double gTop = d.contenedor.alto;
    Lugar(spread1_, 60, gTop, W - 120, p1Top - gTop - 30);
  } else {
    // With a frame, the frame stretches to 240 twips above the window bottom. The button panel
    // sits 60 twips inside the frame's bottom and the grid ends 90 twips above the button panel.
    // The animation panel aligns with the grid's right edge, 120 twips below it.
    const double fw = d.contenedor.ancho, fh = std::max(H - d.contenedor.arriba - 240, 0.0);
    Lugar(contenedor_, d.contenedor.izquierda, d.contenedor.arriba, fw, fh);
    const double p1Top = fh - p1h - 60;
    Lugar(panel1_, (fw - p1w) / 2, p1Top, p1w, p1h);
    const double gAlto = std::max(p1Top - d.spread1.arriba - 90, 0.0);
    Lugar(spread1_, d.spread1.izquierda, d.spread1.arriba, d.spread1.ancho, gAlto);
    Lugar(ssPanel3_, d.spread1.izquierda + d.spread1.ancho - d.ssPanel3.ancho,
          d.spread1.arriba + gAlto + 120, d.ssPanel3.ancho, d.ssPanel3.alto);
  }
  PunteroPantalla(Puntero::Normal);
}

void TablaPerfiles::Spread1_MouseDown(int boton, int x, int y) {
  // Button 1 is the left button; only it arms the preview.
  if (boton != 1) return;
  ratonX_ = x;
  ratonY_ = y;
  ratonPresionado_ = true;
}

void TablaPerfiles::Spread1_MouseUp(int boton) {
  if (boton != 1) return;
  ratonPresionado_ = false;
  txFrame3_->hide();
}

void TablaPerfiles::Spread1_MouseMove(int boton) {
  if (boton == 0 && txFrame3_->isVisible()) txFrame3_->hide();
}

// The stored section under the number the row was loaded or last saved with; a row
// added since has none.
void TablaPerfiles::Spread1_Click(int columna, int fila) {
  // A preview needs the left button held on a data cell and a preview view that exists.
  if (!timer1_ || !ratonPresionado_ || columna < 1 || fila < 1) return;
  const std::optional<int> n = NumeroGuardado(spread1_->FilaActiva());
  if (!n) return;
  try {
    AbrirRegistrosCatalogo(sesion_, TablaDatosPerfil, "Numero");
    // The timer starts only when the row's stored number is found, and the found record stays
    // current for Timer1_Timer to read.
    if (sesion_.RsCatalogo.BuscarPrimero("Numero", int64_t(*n))) timer1_->start();
  } catch (const ErrorQor&) {
    // A catalog that cannot be read now shows no preview.
  }
}

void TablaPerfiles::Timer1_Timer() {
  txFrame3_->hide();
  const int pw = txFrame3_->width(), ph = txFrame3_->height();
  // The heading label spans the top and the designation label spans the bottom, and the picture
  // fills the space between them with one pixel of margin on each side.
  labelV4_->setGeometry(0, 0, pw, labelV4_->height());
  labelV6_->setGeometry(0, ph - labelV6_->height(), pw, labelV6_->height());
  const int arriba = labelV4_->y() + labelV4_->height();
  picture5_->setGeometry(1, arriba, pw - 2, labelV6_->y() - arriba);
  labelV4_->clear();
  labelV6_->clear();
  // In twips, as the window lays out.
  const QPoint grid = spread1_->mapTo(this, QPoint(0, 0));
  const double gx = Twips(grid.x()), gy = Twips(grid.y()), rx = Twips(ratonX_), ry = Twips(ratonY_);
  const double anchoP = Twips(pw), altoP = Twips(ph);
  double arribaP = gy + ry + 200, izquierda = gx + rx + 200;
  // The panel goes 200 twips below and right of the pointer, and flips left or up when it would
  // come within 100 twips of the window edge. Example: a 12000-twip window with the pointer at
  // 10000 and a 3000-twip panel gives 13200 > 11900, so left becomes 6800.
  if (izquierda + anchoP > Twips(width()) - 100) izquierda = gx + rx - anchoP - 200;
  if (arribaP + altoP > Twips(height()) - 100) arribaP = gy + ry - altoP - 200;
  txFrame3_->move(Pixeles(izquierda), Pixeles(arribaP));
  try {
    const Registros& rs = sesion_.RsCatalogo;
    labelV6_->setText(QString::fromStdString(rs.Texto("Designacion")));
    // The dimensions are read from the record that Spread1_Click found.
    const CotasPerfil s{rs.Doble("DimensionD"), rs.Doble("DimensionBF"), rs.Doble("DimensionTF"),
                        rs.Doble("DimensionTw")};
    if (forma_.vista == VistaPrevia::DobleTee)
      DibujeDobleTee(picture5_->Lienzo(), s, sesion_.SeparadorDecimal);
    else
      DibujeSeccionU(picture5_->Lienzo(), s, sesion_.SeparadorDecimal);
  } catch (const ErrorQor&) {
    return;  // a section with an empty value shows nothing
  }
  // The panel is shown only after the figure is fully drawn.
  picture5_->Mostrar();
  txFrame3_->raise();
  txFrame3_->show();
}

bool AbrirEditorCatalogo(Sesion& sesion, TipoSeccion tipo, QWidget* padre) {
  std::optional<DatosCatalogo> datos;
  try {
    AbrirBaseCatalogo(sesion, sesion.RutaTablaPerfiles);
    // A new catalog is opened but not read, so the editor gets no data and starts empty.
    if (!sesion.TablaPerfilesNueva) datos = LeaCatalogo(sesion.BDCatalogo, Forma(tipo));
  } catch (const ErrorQor& error) {
    // On failure the recordset is cleared and the database closed, so no half-opened catalog
    // remains in the session.
    sesion.RsCatalogo = Registros();
    sesion.BDCatalogo.Cerrar();
    PunteroPantalla(Puntero::Normal);
    MensajeErrorCatalogo(*sesion.Dialogos, error);
    return false;
  }
  // Runs the shared editor instance modally; the recordset and database stay open while it runs
  // and are released afterwards.
  TablaPerfiles::Unica().Instancia(sesion, Forma(tipo), datos, padre).exec();
  sesion.RsCatalogo = Registros();
  sesion.BDCatalogo.Cerrar();
  return true;
}
