/*
 * Sets how the main menu's wallpaper and the buttons' tooltips look. The first tab previews the
 * wallpaper in a fixed 320 by 240 frame, fitted to keep its proportions, while a timer steps the
 * preview's style through every value. The second tab edits the tooltip's size, colours and shape,
 * and AbrirToolTipC rebuilds a sample tooltip on its own buttons after each change. Form_Load
 * fills both tabs from the session and the wallpaper file with cargando_ set, so the change
 * handlers do not rebuild the sample partway through. Aceptar writes everything to the wallpaper
 * file first, then copies it into the session and applies the picture to the main window.
 */
#include "ConfigurarPrograma.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "Colores.h"
#include "Congelar.h"
#include "ControlesQor.h"
#include "ErrorQor.h"
#include "MenuP.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "ServicioDialogos.h"
#include "Sesion.h"
#include "Tapiz.h"
#include "Texto.h"

namespace {

const char* const kTituloImagen = "Cambiar el Tapiz del Menú Principal";
const QSize kVistaPrevia(320, 240);
// The preview's style runs from 0 to 27 and then starts again at 0.
constexpr int kUltimoEstilo = 27;
constexpr int kIntervaloEstilo = 600;  // ms

}  // namespace

// Starts as colour 0, so Color() has a value before the dialog fills the field.
CampoColor::CampoColor(QWidget* padre) : QLabel(padre) {
  setMinimumSize(44, 22);
  FijeColor(0);
}

void CampoColor::FijeColor(uint32_t color) {
  // The value is kept apart from the style sheet, which only displays it with a grey border.
  color_ = color;
  setStyleSheet(QString("QLabel { background-color: %1; border: 1px solid #808080; }")
                    .arg(ColorQt(color).name()));
}

void CampoColor::mouseReleaseEvent(QMouseEvent* evento) {
  QLabel::mouseReleaseEvent(evento);
  // Only a left button released inside the field counts, so a press dragged off the field and let
  // go outside does nothing.
  if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
    emit Click();
}

void MenuP::ConfiguracionPrograma() {
  ConfigurarPrograma::Unica().Instancia(sesion(), *this).exec();
}

// The main window is both the parent and the window that AplicarAlPrincipal changes.
ConfigurarPrograma::ConfigurarPrograma(Sesion& sesion, MenuP& principal)
    : VentanaDesmontable(&principal), sesion_(sesion), principal_(principal) {
  setObjectName("ConfigurarPrograma");
  setWindowTitle("Configurar la Pantalla");
  auto* marco = new QVBoxLayout(this);
  tab1_ = new QTabWidget(this);
  tab1_->setObjectName("Tab1");
  // Both pages exist before Form_Load, which fills their controls.
  tab1_->addTab(CreePaginaTapiz(), "Imágen del Menú Principal");
  tab1_->addTab(CreePaginaToolTip(), "ToolTip de Ayuda de los Botones");
  marco->addWidget(tab1_);

  auto* botones = new QHBoxLayout;
  marco->addLayout(botones);
  botones->addStretch(1);
  auto boton = [&](const char* nombre, const QString& texto, void (ConfigurarPrograma::*accion)()) {
    auto* b = new QorButton(this, texto);
    b->setObjectName(nombre);
    b->setToolTip(texto);
    FijeTag(b, "Tab0");
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, accion);
    botones->addWidget(b);
    return b;
  };
  command6_ = boton("Command6", " Aceptar ", &ConfigurarPrograma::Command6_Click);
  command5_ = boton("Command5", " Cancelar ", &ConfigurarPrograma::Command5_Click);

  // Created before Form_Load, which starts it.
  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  connect(timer1_, &QTimer::timeout, this, &ConfigurarPrograma::Timer1_Timer);
  tip1_ = new QorToolTip(this);
  Form_Load();
}

QWidget* ConfigurarPrograma::CreePaginaTapiz() {
  auto* pagina = new QWidget;
  auto* fila = new QHBoxLayout(pagina);
  // The frame holds the picture's box. image1_ starts at the frame's full size, and
  // AjustarImagenTapiz later shrinks and centres it inside the frame.
  marcoVista_ = new QFrame(pagina);
  marcoVista_->setObjectName("VistaPrevia");
  marcoVista_->setFixedSize(kVistaPrevia);
  fila->addWidget(marcoVista_, 0, Qt::AlignTop);
  image1_ = new CuadroImagen(marcoVista_);
  image1_->setObjectName("Image1");
  image1_->FijeModo(ModoImagen::Estirada);
  image1_->setGeometry(QRect(QPoint(0, 0), kVistaPrevia));

  auto* txFrame1 = new QGroupBox("Seleccione las Opciones", pagina);
  txFrame1->setObjectName("TxFrame1");
  fila->addWidget(txFrame1, 1);
  auto* opciones = new QVBoxLayout(txFrame1);
  abrir_ = new QorButton(txFrame1, "Capturar Imagen");
  abrir_->setObjectName("Abrir");
  abrir_->setAutoDefault(false);
  connect(abrir_, &QPushButton::clicked, this, &ConfigurarPrograma::Abrir_Click);
  opciones->addWidget(abrir_);
  check1_ = new QCheckBox("Ajustar la Imagen", txFrame1);
  check1_->setObjectName("Check1");
  opciones->addWidget(check1_);

  // Each option's id in its group is the alignment value it stands for.
  auto grupo = [&](const char* nombre, const QString& titulo,
                   std::initializer_list<std::pair<const char*, const char*>> botones) {
    auto* caja = new QGroupBox(titulo, txFrame1);
    caja->setObjectName(nombre);
    auto* columna = new QVBoxLayout(caja);
    auto* g = new QButtonGroup(caja);
    // Ids follow the listed order. Vertical: Centrado 0, Al tope 1, Al fondo 2. Horizontal: A la
    // izquierda 0, Centrado 1, A la derecha 2, so Option4 has id 1.
    int valor = 0;
    for (const auto& [objeto, texto] : botones) {
      auto* o = new QRadioButton(QString::fromUtf8(texto), caja);
      o->setObjectName(objeto);
      g->addButton(o, valor++);
      columna->addWidget(o);
    }
    opciones->addWidget(caja);
    return g;
  };
  vertical_ = grupo("TxFrame3_0", "Alineación Vertical",
                    {{"Option1", "Centrado"}, {"Option2", "Al tope"}, {"Option3", "Al fondo"}});
  horizontal_ =
      grupo("TxFrame3_1", "Alineación Horizontal",
            {{"Option5", "A la izquierda"}, {"Option4", "Centrado"}, {"Option6", "A la derecha"}});
  opciones->addStretch(1);
  return pagina;
}

QWidget* ConfigurarPrograma::CreePaginaToolTip() {
  auto* pagina = new QWidget;
  auto* owlFrame1 = new QGroupBox("Descripción de la Ayuda de los Botones", pagina);
  owlFrame1->setObjectName("OwlFrame1");
  (new QVBoxLayout(pagina))->addWidget(owlFrame1);
  auto* rejilla = new QGridLayout(owlFrame1);

  auto etiqueta = [&](const char* nombre, const QString& texto, int fila) {
    auto* l = new QLabel(texto, owlFrame1);
    l->setObjectName(nombre);
    rejilla->addWidget(l, fila, 0);
  };
  auto boton = [&](const char* nombre, const QString& texto, const QString& ayuda) {
    auto* b = new QorButton(owlFrame1, texto);
    b->setObjectName(nombre);
    b->setToolTip(ayuda);
    b->setAutoDefault(false);
    return b;
  };
  auto campo = [&](const char* nombre) {
    auto* c = new CampoColor(owlFrame1);
    c->setObjectName(nombre);
    return c;
  };

  check3_ = new QCheckBox("ToolTip Centrado", owlFrame1);
  check3_->setObjectName("Check3");
  rejilla->addWidget(check3_, 0, 0, 1, 2);
  check4_ = new QCheckBox("ToolTip Tradicional", owlFrame1);
  check4_->setObjectName("Check4");
  rejilla->addWidget(check4_, 0, 2, 1, 2);

  etiqueta("OwlLabel1", "Tamaño de  la Letra:", 1);
  combo1_ = new QComboBox(owlFrame1);
  combo1_->setObjectName("Combo1");
  rejilla->addWidget(combo1_, 1, 1);

  etiqueta("OwlLabel2", "Color de Fondo:", 2);
  txLabel1_ = campo("TxLabel1");
  rejilla->addWidget(txLabel1_, 2, 1);
  // Its text goes to the sample tooltip, not to the dialog's own.
  lColor_ = boton("LColor", "...", {});
  rejilla->addWidget(lColor_, 2, 2);

  etiqueta("OwlLabel4", "Color de la Letra:", 3);
  txLabel2_ = campo("TxLabel2");
  rejilla->addWidget(txLabel2_, 3, 1);
  owlButton3_ = boton("OwlButton3", "...", " Seleccionar el Color de la Letra ");
  rejilla->addWidget(owlButton3_, 3, 2);

  auto* sugeridos = new QHBoxLayout;
  rejilla->addLayout(sugeridos, 4, 0, 1, 4);
  // Five suggested background colours, named TxLabel3 to TxLabel7 by position, each taken from
  // ColoresFondoSugeridos; a click copies the colour into the background field.
  for (int n = 0; n < 5; ++n) {
    sugeridos_[n] = campo(QString("TxLabel%1").arg(n + 3).toUtf8().constData());
    sugeridos_[n]->FijeColor(ColoresFondoSugeridos[n]);
    sugeridos_[n]->setToolTip(" Haga Clic para Seleccionar el Color ");
    connect(sugeridos_[n], &CampoColor::Click, this,
            [this, n] { TxLabelSugerido_Click(sugeridos_[n]); });
    sugeridos->addWidget(sugeridos_[n]);
  }

  auto* pista =
      new QLabel("Para Visualizar coloque el Cursor del Ratón sobre el Botón!", owlFrame1);
  pista->setObjectName("OwlLabel3");
  rejilla->addWidget(pista, 5, 0, 1, 4);
  // The sample button: its tooltip comes only from tip2_, so it shows the settings being edited.
  owlButton1_ = boton("OwlButton1", "Botón", {});
  rejilla->addWidget(owlButton1_, 6, 0, 1, 2);
  owlButton2_ = boton("OwlButton2", "Valores por Defecto", {});
  rejilla->addWidget(owlButton2_, 6, 2, 1, 2);
  rejilla->setRowStretch(7, 1);

  connect(check3_, &QCheckBox::toggled, this, &ConfigurarPrograma::Check3_Click);
  connect(check4_, &QCheckBox::toggled, this, &ConfigurarPrograma::Check4_Click);
  connect(combo1_, &QComboBox::currentIndexChanged, this, &ConfigurarPrograma::Combo1_Click);
  connect(lColor_, &QPushButton::clicked, this, &ConfigurarPrograma::LColor_Click);
  connect(owlButton3_, &QPushButton::clicked, this, &ConfigurarPrograma::OwlButton3_Click);
  connect(owlButton2_, &QPushButton::clicked, this, &ConfigurarPrograma::OwlButton2_Click);
  return pagina;
}

// Returns the radio button for an alignment id, or null for an id the group does not hold.
QRadioButton* ConfigurarPrograma::OpcionVertical(int alineacion) const {
  return static_cast<QRadioButton*>(vertical_->button(alineacion));
}

QRadioButton* ConfigurarPrograma::OpcionHorizontal(int alineacion) const {
  return static_cast<QRadioButton*>(horizontal_->button(alineacion));
}

void ConfigurarPrograma::Form_Load() {
  // While this is 1, setting the check boxes and the combo box below does not rebuild the sample;
  // AbrirToolTipC then runs once with everything in place.
  cargando_ = 1;
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  ConfiguraToolTip();
  AbrirToolTipC();
  // Runs before AjustarImagenTapiz because it records the box's full size and loads the picture
  // that the fit needs.
  ColoqueTapiz();
  AjustarImagenTapiz();
  carpetaTapices_ = QDir(sesion_.CarpetaDatos).filePath("Tapices");
  tab1_->setCurrentIndex(0);
  PunteroPantalla(Puntero::Normal);
  cargando_ = 0;
  // The style animation starts only once everything is loaded.
  timer1_->start(kIntervaloEstilo);
}

void ConfigurarPrograma::ConfiguraToolTip() {
  combo1_->clear();
  // The index is the stored size code, from 0 for the first entry to 7 for the last; PuntosToolTip
  // turns a code into points.
  combo1_->addItems({"6", "7", "8", "9", "10", "11", "12", "14"});
  combo1_->setCurrentIndex(sesion_.ToolTip.TamanoLetraToolTip);
  txLabel1_->FijeColor(sesion_.ToolTip.ColorFondoToolTip);
  txLabel2_->FijeColor(sesion_.ToolTip.ColorTextoToolTip);
  check3_->setChecked(sesion_.ToolTip.ToolTipCentrado);
  check4_->setChecked(sesion_.ToolTip.ToolTipTradicional);
}

void ConfigurarPrograma::AbrirToolTipC() {
  // A fresh control, so that the sample's registrations are not stacked up.
  delete tip2_;
  tip2_ = new QorToolTip(this);
  tip2_->setObjectName("Tip2");
  // The sample is built from the controls, not from the session; Forma is 0 for the traditional
  // shape and 1 otherwise.
  tip2_->Centrado = check3_->isChecked();
  tip2_->Forma = check4_->isChecked() ? 0 : 1;
  // An empty combo box (index -1) counts as code 0.
  const int codigo = std::max(0, combo1_->currentIndex());
  tip2_->Fuente.setPointSize(PuntosToolTip(uint8_t(codigo)));
  // The session's size code follows the combo box on every rebuild, before Aceptar is pressed.
  sesion_.ToolTip.TamanoLetraToolTip = uint8_t(codigo);
  tip2_->ColorFondo = txLabel1_->Color();
  tip2_->ColorTexto = txLabel2_->Color();
  tip2_->Agregar(owlButton1_, "ToolTip Ejemplo de la descripción del botón seleccionado. ",
                 "Mensaje del Botón", 0);
  tip2_->Agregar(owlButton2_, " Colocar los Valores por Defecto ", {}, 0);
  tip2_->Agregar(lColor_, " Seleccionar un Color de Fondo ", {}, 0);
}

void ConfigurarPrograma::ColoqueTapiz() {
  // Taken before any fit, while image1_ still has the frame's full size; Abrir_Click restores this
  // size before it fits a new picture.
  altoVistaPrevia_ = image1_->height();
  anchoVistaPrevia_ = image1_->width();
  rutaTapiz_ = LeaRegistrosTapiz(RutaArchivoTapiz(sesion_.CarpetaDatos)).Archivo;
  // The stored path may carry surrounding blanks; it is kept as stored and trimmed only for
  // loading.
  const QString ruta = RecorteBlancos(rutaTapiz_);
  // An empty path, a missing file or a file that does not load leaves the preview without a
  // picture.
  if (ruta.isEmpty() || !QFileInfo(ruta).isFile() || !image1_->CargarImagen(ruta))
    image1_->QuitarImagen();
  // An id that no button has leaves the group without a choice, and Command6_Click then stores 0.
  if (QAbstractButton* o = vertical_->button(sesion_.AlineacionVerticalTapiz)) o->setChecked(true);
  if (QAbstractButton* o = horizontal_->button(sesion_.AlineacionHorizontalTapiz))
    o->setChecked(true);
  image1_->FijeEstilo(sesion_.EstiloImagenTapiz);
  check1_->setChecked(sesion_.AjustarTapiz);
}

void ConfigurarPrograma::AjustarImagenTapiz() {
  // Without a picture the box keeps its size and position.
  if (!image1_->TieneImagen()) return;
  // The box's scale is the smaller of its two ratios to the picture; in whole
  // numbers, so that an exact fit is not lost to rounding.
  const qint64 pw = image1_->width(), ph = image1_->height();
  const qint64 iw = image1_->TamanoImagen().width(), ih = image1_->TamanoImagen().height();
  // For a 320×240 box and an 800×400 picture, 240·800 = 192000 is more than 320·400 = 128000, so
  // the width fills and the height becomes 400·320/800 = 160. A 300×600 picture gives 72000 ≤
  // 192000, so the box becomes 120×240. The 64-bit products keep large pictures from overflowing.
  if (ph * iw <= pw * ih)
    image1_->resize(int(iw * ph / ih), int(ph));
  else
    image1_->resize(int(pw), int(ih * pw / iw));
  CentreVistaPrevia();
}

void ConfigurarPrograma::CentreVistaPrevia() {
  // The 320×160 box from the fit example moves to (0, 40); halving an odd difference drops a
  // pixel.
  image1_->move((marcoVista_->width() - image1_->width()) / 2,
                (marcoVista_->height() - image1_->height()) / 2);
}

bool ConfigurarPrograma::ImagenAceptable(const QString& ruta) {
  QString motivo;
  // The length is checked first, so an over-long path is refused without reading the file; only
  // after that is the whole picture decoded as a test.
  if (!RutaTapizCabe(ruta))
    motivo = QString("La Ruta de la Imagen es Demasiado Larga (más de %1 caracteres):")
                 .arg(MaximoRutaTapiz);
  else if (QImageReader(ruta).read().isNull())
    motivo = "El Archivo no es una Imagen que se Pueda Leer:";
  if (motivo.isEmpty()) return true;
  PunteroPantalla(Puntero::Normal);
  sesion_.Dialogos->Mensaje(motivo + "       \n" + ruta + "       \n", BotonesMensaje::Aceptar,
                            IconoMensaje::Exclamacion, kTituloImagen);
  return false;
}

void ConfigurarPrograma::Abrir_Click() {
  const QString elegida = sesion_.Dialogos->AbrirArchivo(
      {kTituloImagen,
       carpetaTapices_,
       {},
       "Archivos de Dibujo (*.bmp *.jpg *.jpeg *.png *.gif *.dib *.wmf *.emf)"});
  if (elegida.isEmpty()) return;
  PunteroEspera espera;
  // The next file dialog starts in this folder, even when the picture is refused below.
  carpetaTapices_ = QFileInfo(elegida).absolutePath();
  if (!ImagenAceptable(elegida)) return;
  {
    CongelarDibujo congelado(this);
    // Paths differ by case on this system, so the comparison keeps it.
    if (elegida != rutaTapiz_) {
      // A new picture resets both alignments to Centrado and unchecks Ajustar la Imagen; choosing
      // the same path again keeps the current choices.
      image1_->CargarImagen(elegida);
      // Restores the full frame size recorded by ColoqueTapiz, because AjustarImagenTapiz fits
      // against the box's current size.
      image1_->resize(int(anchoVistaPrevia_), int(altoVistaPrevia_));
      OpcionVertical(0)->setChecked(true);
      OpcionHorizontal(1)->setChecked(true);
      rutaTapiz_ = elegida;
      check1_->setChecked(false);
      AjustarImagenTapiz();
    }
    // The style goes back to 0 in both cases, and the running timer moves it on at its next tick.
    image1_->FijeEstilo(0);
  }
}

void ConfigurarPrograma::Timer1_Timer() {
  // Counts 1, 2 and so on up to 27, then 0; the style shown on the preview when Aceptar is pressed
  // is the one saved.
  if (++contadorEstilo_ > kUltimoEstilo) contadorEstilo_ = 0;
  image1_->FijeEstilo(contadorEstilo_);
  if (timer1_->interval() != kIntervaloEstilo) timer1_->setInterval(kIntervaloEstilo);
}

// The check boxes and the combo box rebuild the sample only outside Form_Load and
// OwlButton2_Click.
void ConfigurarPrograma::Check3_Click() {
  if (cargando_ == 0) AbrirToolTipC();
}

void ConfigurarPrograma::Check4_Click() {
  if (cargando_ == 0) AbrirToolTipC();
}

void ConfigurarPrograma::Combo1_Click() {
  if (cargando_ == 0) AbrirToolTipC();
}

// Not held back by cargando_, so a click always rebuilds the sample.
void ConfigurarPrograma::TxLabelSugerido_Click(CampoColor* sugerido) {
  txLabel1_->FijeColor(sugerido->Color());
  AbrirToolTipC();
}

void ConfigurarPrograma::ElijaColor(CampoColor* campo) {
  // The colour choice starts from the field's colour; cancelling it leaves the field and the
  // sample as they were.
  const std::optional<uint32_t> color = sesion_.Dialogos->ElegirColor(campo->Color());
  if (!color) return;
  campo->FijeColor(*color);
  AbrirToolTipC();
}

void ConfigurarPrograma::LColor_Click() { ElijaColor(txLabel1_); }

void ConfigurarPrograma::OwlButton3_Click() { ElijaColor(txLabel2_); }

void ConfigurarPrograma::OwlButton2_Click() {
  // Each of the five resets would rebuild the sample, so cargando_ holds them back until the
  // single rebuild at the end; index 4 is the entry 10.
  cargando_ = 1;
  combo1_->setCurrentIndex(4);
  txLabel1_->FijeColor(ColorFondoToolTipPredeterminado);
  txLabel2_->FijeColor(ColorTextoBotones);
  check3_->setChecked(false);
  check4_->setChecked(false);
  cargando_ = 0;
  AbrirToolTipC();
}

void ConfigurarPrograma::AplicarAlPrincipal() {
  // The main window's picture follows the preview: if the preview has a picture, the trimmed
  // stored path is loaded; if not, the picture is removed.
  CuadroImagen* fondo = principal_.Image1();
  CongelarDibujo congelado(&principal_);
  if (image1_->TieneImagen()) {
    fondo->FijeModo(ModoImagen::Propia);  // so that it takes the new picture's own size
    fondo->CargarImagen(RecorteBlancos(rutaTapiz_));
  } else {
    fondo->QuitarImagen();
  }
  // The style comes from the session, so Command6_Click must update the session first.
  fondo->FijeEstilo(sesion_.EstiloImagenTapiz);
  principal_.ColoqueImagen();
}

void ConfigurarPrograma::Command6_Click() {
  sesion_.MensajeTexto = "Tapiz de la Pantalla: " + rutaTapiz_ + "       \n" +
                         "Asumir por Defecto estas Opciones?       ";
  sesion_.RespuestaMensaje =
      sesion_.Dialogos->Mensaje(sesion_.MensajeTexto, BotonesMensaje::SiNo, IconoMensaje::Pregunta,
                                "Configurar la Pantalla del Menu", 1);
  // Any answer other than Yes keeps the dialog open with nothing saved.
  if (sesion_.RespuestaMensaje != RespuestaSi) {
    PunteroPantalla(Puntero::Normal);
    return;
  }
  RegistrosTapiz r;
  r.Archivo = rutaTapiz_;
  // A group without a choice (-1) becomes 0; the flags below are stored as -1 for true and 0 for
  // false.
  r.AlineacionVertical = uint8_t(std::max(0, vertical_->checkedId()));
  r.AlineacionHorizontal = uint8_t(std::max(0, horizontal_->checkedId()));
  r.Ajustar = check1_->isChecked() ? -1 : 0;
  r.Estilo = uint8_t(image1_->Estilo());
  r.TamanoLetra = uint8_t(std::max(0, combo1_->currentIndex()));
  r.ColorFondo = txLabel1_->Color();
  r.ColorTexto = txLabel2_->Color();
  r.Centrado = check3_->isChecked() ? -1 : 0;
  r.Tradicional = check4_->isChecked() ? -1 : 0;
  // The file first: when it cannot be written nothing is applied either.
  try {
    PunteroEspera espera;
    EscribaRegistrosTapiz(RutaArchivoTapiz(sesion_.CarpetaDatos), r);
  } catch (const ErrorQor& e) {
    // The dialog stays open, and the session keeps its previous values.
    sesion_.Dialogos->Mensaje(QString::fromStdString(e.Descripcion()) + "       ",
                              BotonesMensaje::Aceptar, IconoMensaje::Critico,
                              "Configurar la Pantalla del Menu");
    return;
  }
  // The session takes the new values only after the file has been written.
  sesion_.AlineacionVerticalTapiz = r.AlineacionVertical;
  sesion_.AlineacionHorizontalTapiz = r.AlineacionHorizontal;
  sesion_.AjustarTapiz = r.Ajustar != 0;
  sesion_.EstiloImagenTapiz = r.Estilo;
  sesion_.ToolTip = {r.TamanoLetra, r.ColorFondo, r.ColorTexto, r.Centrado != 0,
                     r.Tradicional != 0};
  PunteroEspera espera;
  // Runs after the session update because AplicarAlPrincipal reads the style from the session.
  AplicarAlPrincipal();
  close();
}

void ConfigurarPrograma::Command5_Click() { close(); }
