#include "ControlesQor.h"

#include <QButtonGroup>
#include <QEvent>
#include <QImageReader>
#include <QPainter>
#include <QVariant>
#include <algorithm>

void FijeTag(QWidget* control, const QString& tag) { control->setProperty("Tag", tag); }

QString Tag(const QWidget* control) { return control->property("Tag").toString(); }

QorLabel::QorLabel(QWidget* padre, const QString& texto) : QLabel(texto, padre) {
  setAlignment(Qt::AlignCenter);
}

QorButton::QorButton(QWidget* padre, const QString& texto) : QPushButton(texto, padre) {}

QorFrame::QorFrame(QWidget* padre, const QString& caption) : QGroupBox(caption, padre) {}

QorOption::QorOption(QWidget* padre, const QString& caption) : QRadioButton(caption, padre) {
  connect(this, &QRadioButton::toggled, this, [this](bool seleccionada) {
    if (seleccionada) emit Click();
  });
  UnaseAlGrupoDelPadre();
}

bool QorOption::event(QEvent* evento) {
  if (evento->type() == QEvent::ParentChange) UnaseAlGrupoDelPadre();
  return QRadioButton::event(evento);
}

// Qt's own exclusion looks for the selected option among every button under the
// parent, those inside a frame within it too: an option beside a frame holding
// another selected option would clear when clicked, and selecting it would clear
// the frame's option. An explicit group per parent keeps each set to its own.
void QorOption::UnaseAlGrupoDelPadre() {
  static const QString nombre = "GrupoQorOption";
  if (QButtonGroup* anterior = group(); anterior && anterior->objectName() == nombre)
    anterior->removeButton(this);
  QWidget* padre = parentWidget();
  if (!padre) return;
  auto* grupo = padre->findChild<QButtonGroup*>(nombre, Qt::FindDirectChildrenOnly);
  if (!grupo) {
    grupo = new QButtonGroup(padre);
    grupo->setObjectName(nombre);
  }
  grupo->addButton(this);
}

QorCheck::QorCheck(QWidget* padre, const QString& caption) : QCheckBox(caption, padre) {
  connect(this, &QCheckBox::toggled, this, &QorCheck::Click);
}

QorPanel::QorPanel(QWidget* padre) : QFrame(padre) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
}

QorLine::QorLine(QWidget* padre) : QFrame(padre) {
  setFrameShape(QFrame::HLine);
  setFrameShadow(QFrame::Sunken);
  setFixedHeight(2);
  setFocusPolicy(Qt::StrongFocus);  // the main window parks the focus on it
}

CuadroImagen::CuadroImagen(QWidget* padre) : QWidget(padre) {}

bool CuadroImagen::CargarImagen(const QString& ruta) {
  QImageReader lector(ruta);
  lector.setAutoTransform(true);
  const QImage leida = lector.read();
  imagen_ = leida.isNull() ? QPixmap() : QPixmap::fromImage(leida);
  if (modo_ == ModoImagen::Propia && !imagen_.isNull()) resize(imagen_.size());
  update();
  return !imagen_.isNull();
}

void CuadroImagen::QuitarImagen() {
  imagen_ = QPixmap();
  update();
}

void CuadroImagen::FijeModo(ModoImagen modo) {
  modo_ = modo;
  if (modo_ == ModoImagen::Propia && !imagen_.isNull()) resize(imagen_.size());
  update();
}

void CuadroImagen::paintEvent(QPaintEvent*) {
  if (imagen_.isNull()) return;
  QPainter pintor(this);
  pintor.setRenderHint(QPainter::SmoothPixmapTransform);
  pintor.drawPixmap(rect(), imagen_);
}

QorText::QorText(QWidget* padre) : QLineEdit(padre) {
  connect(this, &QLineEdit::textEdited, this, &QorText::Editado);
}

void QorText::MuestreGuardado(const QString& texto, int largo) {
  setMaxLength(std::max<int>(largo, static_cast<int>(texto.size())));
  setText(texto);
}

bool QorText::event(QEvent* evento) {
  antes_ = text();
  return QLineEdit::event(evento);
}

void QorText::Editado(const QString& texto) {
  if (caso_ == SinCaso) return;
  // What the edit put in lies between the end and the start it shares with the
  // text before; the shared end reaches no further left than the cursor, where
  // typing leaves it.
  const qsizetype comun = std::min(texto.size(), antes_.size());
  qsizetype fin = 0;
  while (fin < comun && fin < texto.size() - cursorPosition() &&
         texto[texto.size() - 1 - fin] == antes_[antes_.size() - 1 - fin])
    ++fin;
  qsizetype inicio = 0;
  while (inicio < comun - fin && texto[inicio] == antes_[inicio]) ++inicio;
  const QString puesto = texto.mid(inicio, texto.size() - inicio - fin);
  const QString convertido = caso_ == Mayusculas ? puesto.toUpper() : puesto.toLower();
  if (convertido == puesto) return;
  const int cursor = cursorPosition() + int(convertido.size() - puesto.size());
  // setText clears the modified state the user's edit set; windows that save only
  // the fields the user changed read it back.
  setText(texto.left(inicio) + convertido + texto.right(fin));  // kept to the maximum length
  setModified(true);
  setCursorPosition(std::clamp(cursor, 0, int(text().size())));
}

QorButton* NuevoBotonQor(QWidget* padre, const char* nombre, const QString& texto,
                         const QString& tag, const QString& ayuda) {
  auto* b = new QorButton(padre, texto);
  b->setObjectName(nombre);
  FijeTag(b, tag);
  b->setToolTip(ayuda);
  return b;
}
