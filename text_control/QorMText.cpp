/*
 * Implements the control's public face. Each accessor reads or writes state kept in the private
 * instance `d` or on its inner box `Text1`, checks the value, records a failure as a numbered
 * error instead of throwing, and emits PropertyChanged under the property's name. Font, alignment
 * and lock changes run the layout pass UserControl_Resize themselves, after announcing. The widget
 * shows only the kept surface image and turns clicks on the frame into Click and DblClick.
 */
#include "QorMText.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <cmath>
#include <limits>
#include <utility>

#include "QorMTextPrivado.h"

using qormtext::ConSaltosDeLinea;
using qormtext::Pasada;
using qormtext::QorMTextPrivado;

namespace {

// Error numbers and texts the accessors leave behind.
constexpr int ErrorDesbordamiento = 6;
constexpr int ErrorValorNoValido = 380;
constexpr int ErrorSinVinculo = 282;
const char* const TextoDesbordamiento = "Desbordamiento: el valor no cabe en 16 bits.";
const char* const TextoValorNoValido = "El valor de la propiedad no es válido.";

}  // namespace

// The private instance gets this control, which Anuncie uses to emit PropertyChanged.
QorMText::QorMText(QWidget* parent)
    : QWidget(parent), d(std::make_unique<QorMTextPrivado>(*this)) {}

// The pieces and timers go with the widget, after the instance data: nothing of theirs
// may call back into it on the way (a focused box hands the focus on as it goes).
QorMText::~QorMText() {
  // Cuts the application object's connections to this control, then each direct child's, so no
  // signal reaches a handler here while `d` and then the children are destroyed.
  disconnect(qApp, nullptr, this, nullptr);
  for (QObject* pieza : children()) pieza->disconnect(this);
}

// A value outside -32768..32767, such as 40000, records error 6 and returns false with destino
// untouched; -32768 and 32767 still fit.
bool QorMTextPrivado::Cabe16(qint32 valor, int16_t& destino) {
  if (valor < std::numeric_limits<int16_t>::min() || valor > std::numeric_limits<int16_t>::max()) {
    Falle(ErrorDesbordamiento, QString::fromUtf8(TextoDesbordamiento));
    return false;
  }
  destino = int16_t(valor);
  return true;
}

// The setters in this file call it after any change they make, so a handler of PropertyChanged
// reads the new value.
void QorMTextPrivado::Anuncie(const char* nombre) { emit q.PropertyChanged(QString::fromLatin1(nombre)); }

// Only records the failure: nothing is thrown or emitted, so callers learn of it through LastError
// and LastErrorDescription alone.
void QorMTextPrivado::Falle(int numero, const QString& descripcion) {
  numeroError = numero;
  descripcionError = descripcion;
}

quint32 QorMText::BackColor() const { return d->BackColor; }
void QorMText::setBackColor(quint32 v) { d->Asigne(&QorMTextPrivado::BackColor, v, "BackColor", Pasada::Siempre); }
quint32 QorMText::ForeColor() const { return d->ForeColor; }
void QorMText::setForeColor(quint32 v) { d->Asigne(&QorMTextPrivado::ForeColor, v, "ForeColor", Pasada::Siempre); }
bool QorMText::Enabled() const { return d->Enabled; }
void QorMText::setEnabled(bool v) { d->Asigne(&QorMTextPrivado::Enabled, v, "Enabled", Pasada::Siempre); }

// The stored 16-bit value is cast back to the enumeration, so a value outside its members comes
// back as it was stored.
QorMText::TypeAppearanceM QorMText::Appearance() const { return TypeAppearanceM(d->Appearance); }
void QorMText::setAppearance(TypeAppearanceM v) {
  d->Asigne16(&QorMTextPrivado::Appearance, qint32(v), "Appearance", Pasada::Siempre);
}
QorMText::TypeSelLength QorMText::SelLength() const { return TypeSelLength(d->SelLength); }
void QorMText::setSelLength(TypeSelLength v) {
  d->Asigne(&QorMTextPrivado::SelLength, qint32(v), "SelLength", Pasada::Nunca);
}
QorMText::TypeSelStart QorMText::SelStart() const { return TypeSelStart(d->SelStart); }
void QorMText::setSelStart(TypeSelStart v) {
  d->Asigne(&QorMTextPrivado::SelStart, qint32(v), "SelStart", Pasada::Nunca);
}

quint32 QorMText::WinBorderColor() const { return d->WinBorderColor; }
void QorMText::setWinBorderColor(quint32 v) {
  d->Asigne(&QorMTextPrivado::WinBorderColor, v, "WinBorderColor", Pasada::SoloWindows);
}
bool QorMText::WinBorderEffect() const { return d->WinBorderEffect; }
void QorMText::setWinBorderEffect(bool v) {
  d->Asigne(&QorMTextPrivado::WinBorderEffect, v, "WinBorderEffect", Pasada::SoloWindows);
}
quint32 QorMText::WinBorderOverColor() const { return d->WinBorderOverColor; }
void QorMText::setWinBorderOverColor(quint32 v) {
  d->Asigne(&QorMTextPrivado::WinBorderOverColor, v, "WinBorderOverColor", Pasada::Nunca);
}
QorMText::TypeMousePointer QorMText::MousePointer() const { return TypeMousePointer(d->MousePointer); }
void QorMText::setMousePointer(TypeMousePointer v) {
  d->Asigne(&QorMTextPrivado::MousePointer, qint32(v), "MousePointer", Pasada::Nunca);
}
QorMText::TypeWinGetTheme QorMText::WinGetTheme() const { return TypeWinGetTheme(d->WinGetTheme); }
void QorMText::setWinGetTheme(TypeWinGetTheme v) {
  d->Asigne16(&QorMTextPrivado::WinGetTheme, qint32(v), "WinGetTheme", Pasada::SoloWindows);
}
QorMText::TypeXPTheme QorMText::XPTheme() const { return TypeXPTheme(d->XPTheme); }
void QorMText::setXPTheme(TypeXPTheme v) { d->Asigne16(&QorMTextPrivado::XPTheme, qint32(v), "XPTheme", Pasada::SoloWindows); }
QorMText::TypeWinBorderColorOption QorMText::WinBorderColorOption() const {
  return TypeWinBorderColorOption(d->WinBorderColorOption);
}
void QorMText::setWinBorderColorOption(TypeWinBorderColorOption v) {
  d->Asigne16(&QorMTextPrivado::WinBorderColorOption, qint32(v), "WinBorderColorOption", Pasada::SoloWindows);
}
bool QorMText::ScrollBar() const { return d->ScrollBar; }
void QorMText::setScrollBar(bool v) { d->Asigne(&QorMTextPrivado::ScrollBar, v, "ScrollBar", Pasada::Siempre); }
quint32 QorMText::WinCustomColor() const { return d->WinCustomColor; }
void QorMText::setWinCustomColor(quint32 v) {
  d->Asigne(&QorMTextPrivado::WinCustomColor, v, "WinCustomColor", Pasada::Siempre);
}
quint32 QorMText::WinCustomArrowColor() const { return d->WinCustomArrowColor; }
void QorMText::setWinCustomArrowColor(quint32 v) {
  d->Asigne(&QorMTextPrivado::WinCustomArrowColor, v, "WinCustomArrowColor", Pasada::Siempre);
}
quint32 QorMText::WinFlatColor() const { return d->WinFlatColor; }
void QorMText::setWinFlatColor(quint32 v) {
  d->Asigne(&QorMTextPrivado::WinFlatColor, v, "WinFlatColor", Pasada::Siempre);
}
quint32 QorMText::WinFlatArrowColor() const { return d->WinFlatArrowColor; }
void QorMText::setWinFlatArrowColor(quint32 v) {
  d->Asigne(&QorMTextPrivado::WinFlatArrowColor, v, "WinFlatArrowColor", Pasada::Siempre);
}
bool QorMText::Show_Caret() const { return d->Show_Caret; }
void QorMText::setShow_Caret(bool v) { d->Asigne(&QorMTextPrivado::Show_Caret, v, "Show_Caret", Pasada::Nunca); }

// Properties that live on the inner box.

QFont QorMText::Font() const { return d->Text1->font(); }
// The font is replaced whole on the inner box and announced; the layout pass then runs with the
// new font in place.
void QorMText::setFont(const QFont& v) {
  d->Text1->setFont(v);
  d->Anuncie("Font");
  d->UserControl_Resize();
}

namespace {

// Font members: the attribute set on the inner box's font, announced under the
// member's own name, then the layout pass.
template <typename Cambio>
void CambieFuente(QorMTextPrivado& d, const char* nombre, Cambio cambio) {
  // Works on a copy of the box's font and sets the whole font back, since changing the copy alone
  // would leave the box as it was.
  QFont fuente = d.Text1->font();
  cambio(fuente);
  d.Text1->setFont(fuente);
  d.Anuncie(nombre);
  d.UserControl_Resize();
}

}  // namespace

bool QorMText::FontUnderline() const { return Font().underline(); }
void QorMText::setFontUnderline(bool v) {
  CambieFuente(*d, "FontUnderline", [v](QFont& f) { f.setUnderline(v); });
}
bool QorMText::FontStrikethru() const { return Font().strikeOut(); }
void QorMText::setFontStrikethru(bool v) {
  CambieFuente(*d, "FontStrikethru", [v](QFont& f) { f.setStrikeOut(v); });
}
// For a font sized in pixels, pointSizeF is -1, so this getter then returns -1.
float QorMText::FontSize() const { return float(Font().pointSizeF()); }
void QorMText::setFontSize(float v) {
  // Checked before the font is touched: NaN, 0 or -3 record error 380 with nothing announced,
  // while 2048 itself is accepted.
  if (!std::isfinite(v) || v <= 0 || v > 2048) {  // the box takes no such size
    d->Falle(ErrorValorNoValido, QString::fromUtf8(TextoValorNoValido));
    return;
  }
  CambieFuente(*d, "FontSize", [v](QFont& f) { f.setPointSizeF(v); });
}
QString QorMText::FontName() const { return Font().family(); }
void QorMText::setFontName(const QString& v) {
  CambieFuente(*d, "FontName", [&v](QFont& f) { f.setFamily(v); });
}
bool QorMText::FontItalic() const { return Font().italic(); }
void QorMText::setFontItalic(bool v) {
  CambieFuente(*d, "FontItalic", [v](QFont& f) { f.setItalic(v); });
}
bool QorMText::FontBold() const { return Font().bold(); }
void QorMText::setFontBold(bool v) {
  CambieFuente(*d, "FontBold", [v](QFont& f) { f.setBold(v); });
}

QorMText::TypeAlignment QorMText::Alignment() const { return TypeAlignment(d->Text1->Alignment); }
void QorMText::setAlignment(TypeAlignment v) {
  int16_t corto;
  // The checks run in order. A value outside 16 bits, say 70000, records error 6; one that fits
  // but is not 0, 1 or 2, say 3, records error 380. Either way nothing is announced.
  if (!d->Cabe16(qint32(v), corto)) return;
  if (!d->Text1->FijeAlineacion(corto)) {
    d->Falle(ErrorValorNoValido, QString::fromUtf8(TextoValorNoValido));
    return;
  }
  d->Anuncie("Alignment");
  d->UserControl_Resize();
}
bool QorMText::HideSelection() const { return d->Text1->HideSelection(); }
bool QorMText::Locked() const { return d->Text1->isReadOnly(); }
void QorMText::setLocked(bool v) {
  d->Text1->setReadOnly(v);
  d->Anuncie("Locked");
  d->UserControl_Resize();
}
bool QorMText::RightToLeft() const { return d->Text1->RightToLeft; }
void QorMText::setRightToLeft(bool v) {
  d->Text1->FijeDerechaIzquierda(v);
  d->Anuncie("RightToLeft");
}
qint32 QorMText::MaxLength() const { return d->Text1->MaxLength; }
void QorMText::setMaxLength(qint32 v) {
  if (v < 0) {  // the box takes no negative length
    d->Falle(ErrorValorNoValido, QString::fromUtf8(TextoValorNoValido));
    return;
  }
  // Stored as given, 0 meaning no limit; the text already in the box is not shortened here.
  d->Text1->MaxLength = v;
  d->Anuncie("MaxLength");
}

QString QorMText::LinkItem() const { return d->Text1->LinkItem; }
void QorMText::setLinkItem(const QString& v) {
  d->Text1->LinkItem = v;
  d->Anuncie("LinkItem");
}
QString QorMText::LinkTopic() const { return d->Text1->LinkTopic; }
void QorMText::setLinkTopic(const QString& v) {
  d->Text1->LinkTopic = v;
  d->Anuncie("LinkTopic");
}
qint16 QorMText::LinkTimeout() const { return d->Text1->LinkTimeout; }
// Link settings are stored on the box and announced with no check, so any LinkTimeout, negative
// included, is kept.
void QorMText::setLinkTimeout(qint16 v) {
  d->Text1->LinkTimeout = v;
  d->Anuncie("LinkTimeout");
}

namespace {

// A 16-bit setting of the inner box that accepts the members 0..maximo of its
// enumeration only.
bool FijeModo(QorMTextPrivado& d, qint32 valor, int16_t maximo, int16_t& destino,
              const char* nombre) {
  // The value fails with error 6 outside 16 bits and with error 380 outside 0..maximo. Only on
  // success is destino written, the name announced and true returned. Example: with maximo 2, a
  // value of 2 is kept, while 3 or -1 fail.
  int16_t corto;
  if (!d.Cabe16(valor, corto)) return false;
  if (corto < 0 || corto > maximo) {
    d.Falle(ErrorValorNoValido, QString::fromUtf8(TextoValorNoValido));
    return false;
  }
  destino = corto;
  d.Anuncie(nombre);
  return true;
}

}  // namespace

QorMText::TypeLinkMode QorMText::LinkMode() const { return TypeLinkMode(d->Text1->LinkMode); }
void QorMText::setLinkMode(TypeLinkMode v) {
  FijeModo(*d, qint32(v), 3, d->Text1->LinkMode, "LinkMode");
}
QorMText::TypeOleDragMode QorMText::OLEDragMode() const {
  return TypeOleDragMode(d->Text1->OLEDragMode);
}
void QorMText::setOLEDragMode(TypeOleDragMode v) {
  // The box's drag settings are adjusted only when the new mode was accepted.
  if (FijeModo(*d, qint32(v), 1, d->Text1->OLEDragMode, "OLEDragMode")) d->Text1->AjusteArrastre();
}
QorMText::TypeOleDropMode QorMText::OLEDropMode() const {
  return TypeOleDropMode(d->Text1->OLEDropMode);
}
void QorMText::setOLEDropMode(TypeOleDropMode v) {
  if (FijeModo(*d, qint32(v), 2, d->Text1->OLEDropMode, "OLEDropMode")) d->Text1->AjusteArrastre();
}
QPixmap QorMText::MouseIcon() const { return d->Text1->MouseIcon; }
void QorMText::setMouseIcon(const QPixmap& v) {
  d->Text1->MouseIcon = v;
  d->Anuncie("MouseIcon");
}

QString QorMText::Text() const { return TextoDe(*d->Text1); }

// A case rule outside the enumeration takes no text: the box keeps what it holds. The
// rule reads the text as the box will give it back, so that it settles at once: read back
// and applied again, it changes nothing.
void QorMText::setText(const QString& v) {
  // Line breaks are made "\n" before the case rule runs, so a "\r\n" reaches ConviertaCaso as one
  // "\n".
  if (d->AutoCase >= 0 && d->AutoCase <= 3) d->AsigneTextoCaja(d->ConviertaCaso(ConSaltosDeLinea(v)));
  // Text is announced in both cases, including when the box kept its old text.
  d->Anuncie("Text");
}

QorMText::TypeAutoCase QorMText::AutoCase() const { return TypeAutoCase(d->AutoCase); }
void QorMText::setAutoCase(TypeAutoCase v) {
  int16_t corto;
  // An overflowing value records error 6 and keeps the old rule. Any value that fits is stored,
  // including 0 and values outside 0..3.
  if (!d->Cabe16(qint32(v), corto)) return;
  d->AutoCase = corto;
  // Only values 1 to 3 rewrite the current text now, reading it back through Text(); with 0 the
  // text stays as it is.
  if (corto >= 1 && corto <= 3) d->AsigneTextoCaja(d->ConviertaCaso(Text()));
  d->Anuncie("AutoCase");
}

QWidget* QorMText::chWnd() { return this; }
QPlainTextEdit* QorMText::hWnd() const { return d->Text1; }
// Hands out the kept surface image that paintEvent copies; drawing into it shows only after a
// repaint.
QImage* QorMText::hDC() const { return &d->superficie; }

int QorMText::LastError() const { return d->numeroError; }
QString QorMText::LastErrorDescription() const { return d->descripcionError; }
// Clearing is recorded as a failure of number 0 with an empty description.
void QorMText::ClearError() { d->Falle(0, QString()); }

bool QorMText::UserMode() const { return d->UserMode; }
void QorMText::setUserMode(bool enUso) { d->UserMode = enUso; }

void QorMText::Refresh() {
  // Only schedules repaints. The control and its five parts show their kept images again and no
  // painter runs.
  update();
  for (QWidget* parte : {d->FondoScroll, d->Up, d->Down, d->Fondo, d->Barra}) parte->update();
}

namespace {

bool SinVinculo(QorMTextPrivado& d) {
  // Records error 282 and reports false; each Link call below ends here, whatever its argument.
  d.Falle(ErrorSinVinculo, QString::fromUtf8("No hay ningún vínculo abierto con otra aplicación."));
  return false;
}

}  // namespace

bool QorMText::LinkExecute(const QString&) { return SinVinculo(*d); }
bool QorMText::LinkPoke() { return SinVinculo(*d); }
bool QorMText::LinkRequest() { return SinVinculo(*d); }
bool QorMText::LinkSend() { return SinVinculo(*d); }
void QorMText::OLEDrag() { d->Text1->ArrastreSeleccion(); }

// Every size change reruns the layout pass, so the surface image follows the new size.
void QorMText::resizeEvent(QResizeEvent*) { d->UserControl_Resize(); }

// Properties read or initialised since the last pass show at the first showing.
void QorMText::showEvent(QShowEvent*) {
  // Without a pending pass, the kept surface is already current, so showing only repaints it.
  if (d->pasadaPendiente) d->UserControl_Resize();
  update();
}

void QorMText::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  // The surface image is drawn whole at the origin; anything not put into it does not appear.
  pintor.drawImage(0, 0, d->superficie);
}

// A click on the frame, outside the inner box and the bar, gives the box the focus.
void QorMText::mousePressEvent(QMouseEvent* evento) {
  d->Text1->setFocus(Qt::MouseFocusReason);
  // The event is accepted so the press goes no further, to the parent widget.
  evento->accept();
}

// The release that ends a double-click raises no Click: the DblClick stands for it.
void QorMText::mouseReleaseEvent(QMouseEvent* evento) {
  // Only the left button raises Click, and only for a release inside the control; pressing on the
  // frame and releasing outside it raises nothing.
  if (evento->button() != Qt::LeftButton) return;
  // The flag is read and reset in one step, so a double-click swallows exactly one release: press,
  // release, press, release gives Click, then DblClick, and no second Click.
  if (std::exchange(d->dobleClicMarco, false)) return;
  if (rect().contains(evento->position().toPoint())) emit Click();
}

void QorMText::mouseDoubleClickEvent(QMouseEvent* evento) {
  d->Text1->setFocus(Qt::MouseFocusReason);
  // Only a left double-click marks its release to be skipped, since the release handler ignores
  // other buttons anyway; DblClick itself is raised for any button.
  d->dobleClicMarco = evento->button() == Qt::LeftButton;
  emit DblClick();
}
