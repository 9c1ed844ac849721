/*
 * Replaces Qt's tooltips with one balloon label per tooltip object. Agregar records a control and
 * filters its events. A ToolTip event on a recorded control calls Mostrar, which builds the
 * parentless label on first use, restyles it from the public fields, fills it with escaped text
 * under a bold title and places it with PosicionGlobo. PrepararToolTips fills those fields from
 * the settings and moves each named child's own tooltip into a record.
 */
#include "QorToolTip.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QWidget>
#include <array>

#include "Colores.h"
#include "ControlesQor.h"
#include "Texto.h"

QorToolTip::QorToolTip(QWidget* ventana) : QObject(ventana) {
  setObjectName("Tip1");
  Fuente = QFont("Arial", 10);
}

// The label has no parent, so the window never deletes it; the QPointer is null if it is already
// gone.
QorToolTip::~QorToolTip() { delete globo_.data(); }

void QorToolTip::Agregar(QWidget* control, const QString& texto, const QString& titulo,
                         int opcion) {
  // Duplicates are not checked; RegistroDe finds the first record of a control.
  registros_.push_back({control, texto, titulo, opcion});
  control->installEventFilter(this);
}

const QorToolTip::Registro* QorToolTip::RegistroDe(const QWidget* control) const {
  for (const Registro& r : registros_)
    if (r.control == control) return &r;
  return nullptr;
}

QLabel* QorToolTip::Globo() const { return globo_.data(); }

QPoint PosicionGlobo(const QPoint& cursor, const QSize& globo, const QRect& pantalla) {
  QPoint p = cursor + QPoint(2, 18);
  // No room below the pointer (a button at the bottom of the screen): above it.
  if (p.y() + globo.height() > pantalla.bottom() + 1) p.setY(cursor.y() - globo.height() - 4);
  // The max keeps the upper bound from falling below the lower; a balloon wider than the screen
  // sits at its left edge.
  p.setX(std::clamp(p.x(), pantalla.left(), std::max(pantalla.left(), pantalla.right() + 1 - globo.width())));
  p.setY(std::clamp(p.y(), pantalla.top(), std::max(pantalla.top(), pantalla.bottom() + 1 - globo.height())));
  return p;
}

void QorToolTip::Mostrar(const QWidget* control, const QPoint& posicionGlobal) {
  const Registro* r = RegistroDe(control);
  if (!r) return;
  if (!globo_) {
    globo_ = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    globo_->setObjectName("GloboToolTip");
    globo_->setTextFormat(Qt::RichText);
    globo_->setMargin(4);
  }
  const QColor fondo = ColorQt(ColorFondo), letra = ColorQt(ColorTexto);
  // The first arg fills both %2s, so the border takes the text colour.
  globo_->setStyleSheet(QString("QLabel { background-color: %1; color: %2; border: 1px solid %2;"
                                " border-radius: %3px; }")
                            .arg(fondo.name(), letra.name())
                            .arg(Forma == 0 ? 0 : 6));
  globo_->setFont(Fuente);
  globo_->setAlignment(Centrado ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  // Escaping shows < and & literally; rich text ignores bare line breaks.
  QString html = r->texto.toHtmlEscaped().replace("\n", "<br>");
  if (!r->titulo.isEmpty()) html = "<b>" + r->titulo.toHtmlEscaped() + "</b><br>" + html;
  globo_->setText(html);
  // Sized before placing, so PosicionGlobo sees this text's size.
  globo_->adjustSize();
  const QScreen* pantalla = QGuiApplication::screenAt(posicionGlobal);
  if (!pantalla) pantalla = control->screen();
  globo_->move(pantalla ? PosicionGlobo(posicionGlobal, globo_->size(), pantalla->availableGeometry())
                        : posicionGlobal + QPoint(2, 18));
  globo_->show();
}

void QorToolTip::Ocultar() {
  if (globo_) globo_->hide();
}

bool QorToolTip::eventFilter(QObject* objeto, QEvent* evento) {
  auto* control = qobject_cast<QWidget*>(objeto);
  switch (evento->type()) {
    case QEvent::ToolTip:
      if (control && RegistroDe(control)) {
        Mostrar(control, static_cast<QHelpEvent*>(evento)->globalPos());
        // Consuming the event keeps Qt's own tooltip from showing.
        return true;
      }
      break;
    case QEvent::Leave:
    // Any filtered control's leave, press or hide hides the balloon.
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
      Ocultar();
      break;
    default:
      break;
  }
  return QObject::eventFilter(objeto, evento);
}

int PuntosToolTip(uint8_t codigo) {
  static constexpr std::array<int, 8> kPuntos = {6, 7, 8, 9, 10, 11, 12, 14};
  // Example: code 2 gives 8 points; a code past 7 gives 10.
  return codigo < kPuntos.size() ? kPuntos[codigo] : kPuntos[4];
}

void PrepararToolTips(QWidget& forma, QorToolTip& tip, AjustesToolTip& ajustes) {
  tip.Centrado = ajustes.ToolTipCentrado;
  tip.Forma = ajustes.ToolTipTradicional ? 0 : 1;
  // Code 4 gives 10 points, the default.
  if (ajustes.TamanoLetraToolTip >= 8) ajustes.TamanoLetraToolTip = 4;
  if (ajustes.ColorFondoToolTip == 0) ajustes.ColorFondoToolTip = ColorFondoToolTipPredeterminado;
  tip.Fuente.setPointSize(PuntosToolTip(ajustes.TamanoLetraToolTip));
  tip.ColorFondo = ajustes.ColorFondoToolTip;
  tip.ColorTexto = ajustes.ColorTextoToolTip;
  tip.Fuente.setFamily("Arial");

  for (QWidget* control : forma.findChildren<QWidget*>()) {
    const QString nombre = control->objectName();
    // Unnamed and Qt-internal "qt_" children are skipped.
    if (nombre.isEmpty() || nombre.startsWith("qt_")) continue;
    const QString texto = control->toolTip();
    // Only spaces count as blank here; the text is recorded untrimmed.
    if (RecorteBlancos(texto).isEmpty()) continue;
    const QString tag = Tag(control);
    const QString titulo = tag.startsWith("Tab0") ? QString() : RecorteBlancos(tag);
    control->setToolTip(QString());
    tip.Agregar(control, texto, titulo, 0);
  }
}
