/*
 * Builds the control's property pages and the dialog that holds them. Each page keeps a list of
 * fields, each a combo box, check box or text box tied to a property name. SelectionChanged reads
 * those properties from the control Primero gives into the fields and clears the page's changed
 * mark. ApplyChanges writes the fields back through Escritor. The dialog loads five pages, keeps
 * Apply enabled while any page is marked changed, and on Apply or Accept runs ApplyChanges on each
 * changed page, through the group callback when one was given.
 */
#include "PaginasQorMText.h"

#include <QCheckBox>
#include <algorithm>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaProperty>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ColoresQorMText.h"
#include "PiezasQorMText.h"

namespace qormtext {

namespace {

// Twips become pixels at 15 twips a pixel, truncating each value on its own: 120, 330, 2715, 315
// gives the rectangle at 8, 22 with size 181 x 21.
QRect Twips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }

// The system colours a colour property may take, by index.
const char* const kColoresSistema[] = {
    "Barras de desplazamiento", "Escritorio", "Barra de título activa", "Barra de título inactiva",
    "Barra de menús", "Fondo de ventana", "Marco de ventana", "Texto de menú", "Texto de ventana",
    "Texto de título activo", "Borde activo", "Borde inactivo", "Espacio de trabajo", "Resaltado",
    "Texto resaltado", "Cara de botón", "Sombra de botón", "Texto deshabilitado", "Texto de botón",
    "Texto de título inactivo", "Luz de botón", "Sombra oscura 3D", "Luz 3D", "Texto de información",
    "Fondo de información"};
// The high bit marks a colour as one of the system colours above; its low byte is the index, and
// MuestreActual reads that byte back as the list row.
constexpr uint32_t kSistema = 0x80000000u;

}  // namespace

// Only an enum property has its value converted, to the property's own type, so that an int from a
// combo box reaches an enum setter as that enum; an unknown name or any other type returns the
// value as given.
QVariant ValorPropiedad(QObject* control, const char* nombre, const QVariant& valor) {
  const QMetaObject* meta = control->metaObject();
  const int indice = meta->indexOfProperty(nombre);
  QVariant v = valor;
  if (indice >= 0 && meta->property(indice).isEnumType()) v.convert(meta->property(indice).metaType());
  return v;
}

void EscribaPropiedad(QObject* control, const char* nombre, const QVariant& valor) {
  control->setProperty(nombre, ValorPropiedad(control, nombre, valor));
}

// ---- Pages ----

PaginaPropiedades::PaginaPropiedades(const QString& titulo, QWidget* parent) : QWidget(parent) {
  setWindowTitle(titulo);
  // 5925 x 3495 twips give a fixed 395 x 233 pixels; PaginaFuente lifts these limits again.
  setFixedSize(5925 / 15, 3495 / 15);
}

void PaginaPropiedades::setChanged(bool valor) {
  // The signal fires only when the mark flips, so the dialog recomputes its Apply button only on a
  // real change.
  if (changed_ == valor) return;
  changed_ = valor;
  emit ChangedCambiado(valor);
}

void PaginaPropiedades::Escriba(const char* nombre, const QVariant& valor) {
  // With no control from Primero nothing is written.
  if (QObject* control = Primero()) Escritor(control, nombre, valor);
}

QLabel* PaginaPropiedades::Etiqueta(const char* nombre, const char* texto, int x, int y, int w, int h) {
  auto* l = new QLabel(QString::fromUtf8(texto), this);
  l->setObjectName(QLatin1String(nombre));
  l->setGeometry(Twips(x, y, w, h));
  return l;
}

QComboBox* PaginaPropiedades::Lista(const char* nombre, const char* propiedad, QStringList elementos, int x, int y,
                                    int w, int h) {
  auto* c = new QComboBox(this);
  c->setObjectName(QLatin1String(nombre));
  c->setGeometry(Twips(x, y, w, h));
  // Any index change marks the page changed, including those that filling and loading the list
  // cause; SelectionChanged clears the mark once it has loaded every field.
  connect(c, &QComboBox::currentIndexChanged, this, [this] { setChanged(true); });
  // The fields keep the order they were made in, and ApplyChanges writes their properties in that
  // order.
  campos_.push_back({c, propiedad, std::move(elementos)});
  return c;
}

QCheckBox* PaginaPropiedades::Casilla(const char* nombre, const char* texto, const char* propiedad, int x, int y,
                                      int w, int h) {
  auto* c = new QCheckBox(QString::fromUtf8(texto), this);
  c->setObjectName(QLatin1String(nombre));
  c->setGeometry(Twips(x, y, w, h));
  connect(c, &QCheckBox::toggled, this, [this] { setChanged(true); });
  campos_.push_back({c, propiedad, {}});
  return c;
}

QPlainTextEdit* PaginaPropiedades::CajaTexto(const char* nombre, const char* propiedad, int x, int y, int w, int h) {
  // A plain multi-line box one line high: the text keeps its line breaks exactly, long
  // lines wrap, and the lines scroll inside it to the caret, under the wheel and the keys.
  auto* t = new QPlainTextEdit(this);
  t->setObjectName(QLatin1String(nombre));
  t->setGeometry(Twips(x, y, w, h));
  t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setTabChangesFocus(true);
  connect(t, &QPlainTextEdit::textChanged, this, [this] { setChanged(true); });
  campos_.push_back({t, propiedad, {}});
  return t;
}

void PaginaPropiedades::PropertyPage_Initialize() {
  // Only combo boxes have items; the list is refilled from scratch, so calling this again does not
  // add them twice.
  for (const Campo& c : campos_)
    if (auto* lista = qobject_cast<QComboBox*>(c.control)) {
      lista->clear();
      lista->addItems(c.elementos);
    }
}

void PaginaPropiedades::PropertyPage_SelectionChanged() {
  QObject* control = Primero();
  if (!control) return;
  for (const Campo& c : campos_) {
    const QVariant valor = control->property(c.propiedad);
    if (auto* lista = qobject_cast<QComboBox*>(c.control)) {
      // A value with no item shows no selection, and is not written back.
      const int indice = valor.toInt();
      // toInt turns a value that is not a number into 0. A stored 5 on the three-item Appearance
      // list is out of range, so it shows no selection.
      lista->setCurrentIndex(indice >= 0 && indice < lista->count() ? indice : -1);
    } else if (auto* casilla = qobject_cast<QCheckBox*>(c.control)) {
      // Only the low bit is read: 1 and -1 show checked, 0 and 2 unchecked.
      casilla->setChecked(valor.toInt() & 1);
    } else if (auto* texto = qobject_cast<QPlainTextEdit*>(c.control)) {
      texto->setPlainText(valor.toString());
    }
  }
  // Loading the fields set the mark through their signals; the page starts unchanged.
  setChanged(false);
}

void PaginaPropiedades::PropertyPage_ApplyChanges() {
  for (const Campo& c : campos_) {
    if (auto* lista = qobject_cast<QComboBox*>(c.control)) {
      // With no selection the property keeps its value, so a value that has no item survives
      // Apply.
      if (lista->currentIndex() >= 0) Escriba(c.propiedad, lista->currentIndex());
    } else if (auto* casilla = qobject_cast<QCheckBox*>(c.control)) {
      Escriba(c.propiedad, casilla->isChecked());
    } else if (auto* texto = qobject_cast<QPlainTextEdit*>(c.control)) {
      Escriba(c.propiedad, TextoDe(*texto));
    }
  }
}

MultiTextGeneral::MultiTextGeneral(QWidget* parent) : PaginaPropiedades(QStringLiteral("General"), parent) {
  setObjectName(QStringLiteral("MultiTextGeneral"));
  Label1 = Etiqueta("Label1", "Appearance:", 120, 90, 2715, 255);
  Label2 = Etiqueta("Label2", "Auto Case:", 120, 720, 2715, 255);
  lblText = Etiqueta("lblText", "Text:", 120, 1350, 2715, 255);
  Label3 = Etiqueta("Label3", "Alignment:", 120, 2010, 2715, 255);
  chkScrollBar = Casilla("chkScrollBar", "ScrollBar", "ScrollBar", 3060, 330, 2715, 285);
  txtText = CajaTexto("txtText", "Text", 120, 1620, 2715, 315);
  chkLocked = Casilla("chkLocked", "Locked", "Locked", 3060, 930, 2715, 285);
  chkEnabled = Casilla("chkEnabled", "Enabled", "Enabled", 3060, 1590, 2715, 285);
  Combo1 = Lista("Combo1", "Appearance", {"0 - Windows", "1 - Custom", "2 - Flat"}, 120, 330, 2715, 315);
  Combo2 = Lista("Combo2", "AutoCase", {"0 - None", "1 - Upper", "2 - Lower", "3 - Proper"}, 120, 960, 2715, 315);
  Combo3 = Lista("Combo3", "Alignment", {"0 - Left Justify", "1 - Right Justify", "2 - Center"}, 120, 2250, 2715, 315);
  // Tab order runs down the left column, then down the right one.
  setTabOrder(Combo1, Combo2);
  setTabOrder(Combo2, txtText);
  setTabOrder(txtText, Combo3);
  setTabOrder(Combo3, chkScrollBar);
  setTabOrder(chkScrollBar, chkLocked);
  setTabOrder(chkLocked, chkEnabled);
  // Every combo box exists by now, so each one gets its items.
  PropertyPage_Initialize();
}

XP::XP(QWidget* parent) : PaginaPropiedades(QStringLiteral(" Windows"), parent) {
  setObjectName(QStringLiteral("XP"));
  Label1 = Etiqueta("Label1", "Border Color Option:", 120, 90, 2715, 255);
  Label2 = Etiqueta("Label2", "Get Theme:", 120, 1290, 2715, 255);
  Label3 = Etiqueta("Label3", "Theme:", 120, 1980, 2715, 255);
  chkXPBorderEFfect = Casilla("chkXPBorderEFfect", "Border Efect", "WinBorderEffect", 120, 840, 2715, 285);
  Combo1 = Lista("Combo1", "WinBorderColorOption", {"0 - Use Colors", "1 - Use BorderColor"}, 120, 330, 2715, 315);
  Combo2 = Lista("Combo2", "WinGetTheme", {"0 - Automatic", "1 - Manual"}, 120, 1530, 2715, 315);
  Combo3 = Lista("Combo3", "XPTheme", {"0 - Blue", "1 - Silver", "2 - Olive"}, 120, 2220, 2715, 315);
  setTabOrder(Combo1, chkXPBorderEFfect);
  setTabOrder(chkXPBorderEFfect, Combo2);
  setTabOrder(Combo2, Combo3);
  PropertyPage_Initialize();
}

// ---- Stock pages ----

PaginaColor::PaginaColor(QWidget* parent) : PaginaPropiedades(QStringLiteral("Color"), parent) {
  setObjectName(QStringLiteral("StandardColor"));
  auto* capa = new QVBoxLayout(this);
  Propiedades = new QComboBox(this);
  Sistema = new QListWidget(this);
  for (uint32_t i = 0; i < std::size(kColoresSistema); ++i) {
    auto* elemento = new QListWidgetItem(QString::fromUtf8(kColoresSistema[i]), Sistema);
    // Each entry carries its own colour value, for instance 0x8000000D for the fourteenth,
    // "Resaltado".
    elemento->setData(Qt::UserRole, kSistema | i);
  }
  Personalizado = new QPushButton(QStringLiteral("Personalizado..."), this);
  Muestra = new QLabel(this);
  Muestra->setFixedSize(40, 20);
  Muestra->setAutoFillBackground(true);
  auto* abajo = new QHBoxLayout;
  abajo->addWidget(Muestra);
  abajo->addStretch();
  abajo->addWidget(Personalizado);
  capa->addWidget(new QLabel(QStringLiteral("Propiedad:"), this));
  capa->addWidget(Propiedades);
  capa->addWidget(Sistema);
  capa->addLayout(abajo);
  connect(Propiedades, &QComboBox::currentIndexChanged, this, [this] { MuestreActual(); });
  connect(Sistema, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* e) { Elija(e->data(Qt::UserRole).toUInt()); });
  connect(Personalizado, &QPushButton::clicked, this, [this] {
    // The picker starts from the current property's colour, translated from its stored form.
    const QColor c = QColorDialog::getColor(ColorQt(TraduzcaColor(valores_[Propiedades->currentText()])), this);
    if (c.isValid()) Elija(RgbDe(c));
  });
}

void PaginaColor::PropertyPage_SelectionChanged() {
  QObject* control = Primero();
  if (!control) return;
  valores_.clear();
  cambiados_.clear();
  // Blocking the combo box keeps clearing and refilling it from calling MuestreActual for each
  // step; it is called once after the loop.
  const QSignalBlocker bloqueo(Propiedades);
  Propiedades->clear();
  const QMetaObject* meta = control->metaObject();
  for (int i = 0; i < meta->propertyCount(); ++i) {
    const QMetaProperty p = meta->property(i);
    const QString nombre = QLatin1String(p.name());
    // Only writable unsigned properties whose names end in "Color" are listed, with the values
    // they hold now.
    if (p.metaType().id() == QMetaType::UInt && nombre.endsWith(QLatin1String("Color")) && p.isWritable()) {
      Propiedades->addItem(nombre);
      valores_[nombre] = p.read(control).toUInt();
    }
  }
  MuestreActual();
  setChanged(false);
}

void PaginaColor::Elija(uint32_t color) {
  const QString nombre = Propiedades->currentText();
  if (nombre.isEmpty()) return;
  // valores_ drives the swatch and the list; cambiados_ keeps only the colours picked, the ones
  // Apply writes.
  valores_[nombre] = cambiados_[nombre] = color;
  MuestreActual();
  setChanged(true);
}

void PaginaColor::MuestreActual() {
  const uint32_t color = valores_[Propiedades->currentText()];
  QPalette paleta = Muestra->palette();
  paleta.setColor(QPalette::Window, ColorQt(TraduzcaColor(color)));
  Muestra->setPalette(paleta);
  // A custom colour clears the list's selection; a system one selects its row, read from the low
  // byte.
  Sistema->setCurrentRow((color & kSistema) ? int(color & 0xFF) : -1);
}

void PaginaColor::PropertyPage_ApplyChanges() {
  // Each picked colour is written under its property's name, then forgotten, so a second Apply
  // writes nothing.
  for (const auto& [nombre, color] : cambiados_) Escriba(nombre.toLatin1().constData(), color);
  cambiados_.clear();
}

PaginaFuente::PaginaFuente(QWidget* parent) : PaginaPropiedades(QStringLiteral("Fuente"), parent) {
  setObjectName(QStringLiteral("StandardFont"));
  // These lift the fixed size set by the base constructor, so the embedded font dialog takes the
  // room it needs.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  auto* capa = new QVBoxLayout(this);
  Fuente = new QFontDialog(this);
  // Qt::Widget makes the dialog a plain child that the layout holds, not a window of its own.
  Fuente->setWindowFlags(Qt::Widget);
  Fuente->setOption(QFontDialog::NoButtons);
  Fuente->setSizeGripEnabled(false);
  capa->addWidget(Fuente);
  connect(Fuente, &QFontDialog::currentFontChanged, this, [this] { setChanged(true); });
}

void PaginaFuente::PropertyPage_SelectionChanged() {
  if (QObject* control = Primero()) Fuente->setCurrentFont(control->property("Font").value<QFont>());
  setChanged(false);
}

void PaginaFuente::PropertyPage_ApplyChanges() { Escriba("Font", Fuente->currentFont()); }

PaginaImagen::PaginaImagen(QWidget* parent) : PaginaPropiedades(QStringLiteral("Imagen"), parent) {
  setObjectName(QStringLiteral("StandardPicture"));
  auto* capa = new QVBoxLayout(this);
  Vista = new QLabel(this);
  Vista->setMinimumSize(64, 64);
  Vista->setFrameShape(QFrame::Box);
  Vista->setAlignment(Qt::AlignCenter);
  Examinar = new QPushButton(QStringLiteral("Examinar..."), this);
  Ninguna = new QPushButton(QStringLiteral("Ninguna"), this);
  capa->addWidget(new QLabel(QStringLiteral("MouseIcon"), this));
  capa->addWidget(Vista);
  auto* botones = new QHBoxLayout;
  botones->addWidget(Examinar);
  botones->addWidget(Ninguna);
  botones->addStretch();
  capa->addLayout(botones);
  capa->addStretch();
  connect(Examinar, &QPushButton::clicked, this, [this] {
    const QString ruta = QFileDialog::getOpenFileName(this, QStringLiteral("Imagen del puntero"), QString(),
                                                      QStringLiteral("Imágenes (*.png *.bmp *.ico *.cur *.xpm *.jpg)"));
    QPixmap imagen;
    if (!ruta.isEmpty() && imagen.load(ruta)) Fije(imagen);
  });
  connect(Ninguna, &QPushButton::clicked, this, [this] { Fije(QPixmap()); });
}

void PaginaImagen::Fije(const QPixmap& imagen) {
  imagen_ = imagen;
  Vista->setPixmap(imagen);
  setChanged(true);
}

void PaginaImagen::PropertyPage_SelectionChanged() {
  // An invalid variant means no new picture. A null QPixmap from "Ninguna" is a valid variant, so
  // Apply does write an empty picture.
  imagen_ = QVariant();
  if (QObject* control = Primero()) Vista->setPixmap(control->property("MouseIcon").value<QPixmap>());
  setChanged(false);
}

void PaginaImagen::PropertyPage_ApplyChanges() {
  // The property is written only when a picture was chosen or cleared since the last load.
  if (imagen_.isValid()) Escriba("MouseIcon", imagen_);
  imagen_ = QVariant();
}

// ---- The dialog ----

DialogoPropiedades::DialogoPropiedades(QList<QObject*> controles, QWidget* parent, EscritorPropiedad escritor,
                                       GrupoCambios grupo)
    : QDialog(parent), grupo_(std::move(grupo)) {
  setObjectName(QStringLiteral("DialogoPropiedades"));
  setWindowTitle(QStringLiteral("Propiedades de QorMText"));
  Pestanas = new QTabWidget(this);
  // The pages are made without a parent; addTab gives them the tab widget as parent.
  Paginas = {new MultiTextGeneral, new XP, new PaginaColor, new PaginaFuente, new PaginaImagen};
  Aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  Aplicar = new QPushButton(QStringLiteral("Aplicar"), this);
  Aceptar->setDefault(true);
  Aplicar->setEnabled(false);
  for (PaginaPropiedades* pagina : Paginas) {
    pagina->SelectedControls = controles;
    if (escritor) pagina->Escritor = escritor;
    Pestanas->addTab(pagina, pagina->windowTitle());
    // Each page knows the controls and the writer before it loads its fields from them.
    pagina->PropertyPage_SelectionChanged();
    connect(pagina, &PaginaPropiedades::ChangedCambiado, this, [this] {
      // Apply stays enabled while any page is marked changed, not just the one that signalled.
      Aplicar->setEnabled(std::any_of(Paginas.begin(), Paginas.end(), [](PaginaPropiedades* p) { return p->Changed(); }));
    });
  }
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(Aceptar);
  botones->addWidget(Cancelar);
  botones->addWidget(Aplicar);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(Pestanas);
  capa->addLayout(botones);
  connect(Aceptar, &QPushButton::clicked, this, [this] {
    Aplique();
    accept();
  });
  connect(Cancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(Aplicar, &QPushButton::clicked, this, &DialogoPropiedades::Aplique);
}

void DialogoPropiedades::Aplique() {
  // With no page changed there is nothing to write, and the group callback is not called.
  if (std::none_of(Paginas.begin(), Paginas.end(), [](PaginaPropiedades* p) { return p->Changed(); })) return;
  const auto aplique = [this] {
    for (PaginaPropiedades* pagina : Paginas)
      if (pagina->Changed()) {
        pagina->PropertyPage_ApplyChanges();
        pagina->setChanged(false);
      }
  };
  // When a group callback was given, it receives the whole pass over the changed pages as one
  // callable.
  if (grupo_) grupo_(aplique);
  else aplique();
}

}  // namespace qormtext
