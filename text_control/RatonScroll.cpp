// The drawn scroll bar under the mouse: hot parts watched by `Timer1`, the arrows and the
// track with their auto-repeat by `Timer2`, and the thumb's drag. Everything scrolls the
// inner box a line at a time and lets the thumb follow, or moves the thumb and scrolls
// the box to it.
#include <QScopedValueRollback>
#include <functional>

#include "QorMTextPrivado.h"

namespace qormtext {
namespace {

constexpr int IntervaloRepeticion = 50;
constexpr int IntervaloTrasSoltar = 450;

bool Dentro(const QWidget* parte, float X, float Y) {
  return X >= 0 && X < parte->width() && Y >= 0 && Y < parte->height();
}

// A track target in the track's own pixels; a drag far off the screen is held at a bound.
int16_t PuntoDe(float Y) { return int16_t(std::clamp(Pixel(Y), -32768, 32767)); }

}  // namespace

void QorMTextPrivado::ConecteRaton() {
  using P = QorMTextPrivado;
  const auto conecte = [this](ParteScroll* parte, auto baja, auto mueve, auto sube) {
    QObject::connect(parte, &ParteScroll::MouseDown, &q, std::bind_front(baja, this));
    QObject::connect(parte, &ParteScroll::MouseMove, &q, std::bind_front(mueve, this));
    QObject::connect(parte, &ParteScroll::MouseUp, &q, std::bind_front(sube, this));
  };
  conecte(Up, &P::Up_MouseDown, &P::Up_MouseMove, &P::Up_MouseUp);
  conecte(Down, &P::Down_MouseDown, &P::Down_MouseMove, &P::Down_MouseUp);
  conecte(Fondo, &P::Fondo_MouseDown, &P::Fondo_MouseMove, &P::Fondo_MouseUp);
  conecte(Barra, &P::Barra_MouseDown, &P::Barra_MouseMove, &P::Barra_MouseUp);
  QObject::connect(Up, &ParteScroll::DblClick, &q, [this] { Up_DblClick(); });
  QObject::connect(Down, &ParteScroll::DblClick, &q, [this] { Down_DblClick(); });
  for (ParteScroll* parte : {FondoScroll, Up, Down, Fondo, Barra})
    QObject::connect(parte, &ParteScroll::GotFocus, &q, [this] { FondoScroll_GotFocus(); });
  QObject::connect(Timer1, &QTimer::timeout, &q, [this] { Timer1_Timer(); });
  QObject::connect(Timer2, &QTimer::timeout, &q, [this] { Timer2_Timer(); });
  QObject::connect(Timer3, &QTimer::timeout, &q, [this] { Timer3_Timer(); });
}

// A disabled or hidden box does not take it; nothing else to do then.
void QorMTextPrivado::EnfoqueTexto() { Text1->setFocus(Qt::MouseFocusReason); }

void QorMTextPrivado::FondoScroll_GotFocus() { EnfoqueTexto(); }

// Hot tracking: one part at a time; another part becomes hot only once `Timer1` has
// seen the pointer leave the first.
void QorMTextPrivado::Ilumine(ParteScroll* parte, float X, float Y) {
  if (!Dentro(parte, X, Y) || ParteIluminada) return;
  hWndParteIluminada = parte;
  Timer1->start();
  PinteParte(parte, Iluminada);
  ParteIluminada = true;
}

// While the pointer stays on the hot part the tick just ends: nothing runs inside it.
// Elsewhere the part goes back to normal, also one still held down.
void QorMTextPrivado::Timer1_Timer() {
  if (LeaCursor().ventana == hWndParteIluminada) return;
  PinteParte(hWndParteIluminada, Normal);
  ParteIluminada = false;
  Timer1->stop();
}

void QorMTextPrivado::DetengaRepeticion() {
  Timer2->stop();
  Timer2->setInterval(IntervaloTrasSoltar);
}

// The arrows.

void QorMTextPrivado::PasoFlecha(ParteScroll* flecha, int lineas) {
  PinteParte(flecha, Presionada);
  Text1->DesplaceLineas(lineas);
  ColoqueBarra();
}

void QorMTextPrivado::PresioneFlecha(ParteScroll* flecha, int lineas, uint8_t modo) {
  PasoFlecha(flecha, lineas);
  ModoRepeticion = modo;
  Timer2->start();
  EnfoqueTexto();
}

void QorMTextPrivado::SuelteFlecha(ParteScroll* flecha, float X, float Y) {
  PinteParte(flecha, Dentro(flecha, X, Y) ? Iluminada : Normal);
  DetengaRepeticion();
  EnfoqueTexto();
}

void QorMTextPrivado::Up_MouseDown(qint16 Button, qint16, float, float) {
  if (Button == 1) PresioneFlecha(Up, -1, 0);
}
void QorMTextPrivado::Down_MouseDown(qint16 Button, qint16, float, float) {
  if (Button == 1) PresioneFlecha(Down, 1, 1);
}

// The second click of a double-click scrolls one more line and starts no repeat.
void QorMTextPrivado::Up_DblClick() {
  PasoFlecha(Up, -1);
  EnfoqueTexto();
}
void QorMTextPrivado::Down_DblClick() {
  PasoFlecha(Down, 1);
  EnfoqueTexto();
}

void QorMTextPrivado::Up_MouseUp(qint16 Button, qint16, float X, float Y) {
  if (Button == 1) SuelteFlecha(Up, X, Y);
}
void QorMTextPrivado::Down_MouseUp(qint16 Button, qint16, float X, float Y) {
  if (Button == 1) SuelteFlecha(Down, X, Y);
}

void QorMTextPrivado::Up_MouseMove(qint16 Button, qint16, float X, float Y) {
  if (Button != 1) Ilumine(Up, X, Y);
}
void QorMTextPrivado::Down_MouseMove(qint16 Button, qint16, float X, float Y) {
  if (Button != 1) Ilumine(Down, X, Y);
}

// The auto-repeat: the arrows repeat until released, wherever the pointer is; the track
// repeats until the thumb reaches the pressed point, then stops as if released.
void QorMTextPrivado::Timer2_Timer() {
  Timer2->setInterval(IntervaloRepeticion);
  const float objetivo = float(PuntoFondo + Fondo->y());
  switch (ModoRepeticion) {
    case 0:
    case 1:
      Text1->DesplaceLineas(ModoRepeticion == 0 ? -1 : 1);
      ColoqueBarra();
      break;
    case 2:
      if (TopBarra + AltoBarra >= objetivo) return Fondo_MouseUp(1, 0, 0, 0);
      Text1->DesplaceLineas(1);
      ColoqueBarra();
      PinteFondoPush(DebajoBarra);
      break;
    case 3:
      if (objetivo >= TopBarra) return Fondo_MouseUp(1, 0, 0, 0);
      Text1->DesplaceLineas(-1);
      ColoqueBarra();
      PinteFondoPush(EncimaBarra);
      break;
    default:
      break;
  }
}

// The track: a press below the thumb, then (with the thumb where it now is) a press above
// it, each scrolls one line toward the point and starts the repeat. A press on the
// thumb's bottom edge itself scrolls nothing.
void QorMTextPrivado::PresioneFondo(int lineas, uint8_t modo, float Y) {
  PuntoFondo = PuntoDe(Y);
  ModoRepeticion = modo;
  Text1->DesplaceLineas(lineas);
  ColoqueBarra();
  Timer2->start();
  PinteFondoPush(lineas > 0 ? DebajoBarra : EncimaBarra);
}

void QorMTextPrivado::Fondo_MouseDown(qint16 Button, qint16, float, float Y) {
  if (Button != 1) return;
  AsienteFilas();
  if (TopBarra + AltoBarra < float(Fondo->y() + Y)) PresioneFondo(1, 2, Y);
  if (float(Fondo->y() + Y) < TopBarra) PresioneFondo(-1, 3, Y);
}

// Held down, the target follows the pointer; the direction stays the one of the press.
void QorMTextPrivado::Fondo_MouseMove(qint16 Button, qint16, float, float Y) {
  if (Button == 1) PuntoFondo = PuntoDe(Y);
}

void QorMTextPrivado::Fondo_MouseUp(qint16 Button, qint16, float, float) {
  if (Button != 1) return;
  PinteFondo();
  DetengaRepeticion();
}

// The thumb.

void QorMTextPrivado::Barra_MouseDown(qint16 Button, qint16, float, float Y) {
  if (Button != 1) return;
  AsienteFilas();
  PinteBarra(Presionada);
  PuntoAgarre = Y;
}

void QorMTextPrivado::Barra_MouseMove(qint16 Button, qint16, float X, float Y) {
  if (Button == 1) ArrastreBarra(Y);
  else Ilumine(Barra, X, Y);
}

// The thumb goes where the pointer takes it, held within the track, and the box scrolls
// to the line of the thumb's place: a step down by the change of that line, a step up
// to one line above it, so after a step up the text keeps one line above the thumb's
// line until a track end (or the bar reading the box again) sets it straight. Past the
// bottom the box goes as far as it goes, the last line at the top. Nothing is
// repainted; the thumb keeps its height.
void QorMTextPrivado::ArrastreBarra(float Y) {
  const QScopedValueRollback arrastre(arrastrandoBarra, true);
  const int32_t F0 = Text1->PrimeraLineaVisible();
  const float N = Y - PuntoAgarre + TopBarra;
  const int SH = q.height();
  if (N <= float(Up->height())) {
    PongaBarra(float(Up->height() + 1), AltoBarra);
    if (F0 != 0) Text1->DesplaceLineas(-F0);
    PrimeraLinea = 0;
  } else if (float(SH - Down->height()) < N + AltoBarra) {
    PongaBarra(float(SH - Down->height() - 1) - AltoBarra, AltoBarra);
    Text1->DesplaceLineas(TotalLineas - F0);
    PrimeraLinea = Text1->PrimeraLineaVisible();
  } else {
    PongaBarra(N, AltoBarra);
    const int32_t P = PrimeraLinea;
    PrimeraLinea = Pixel(double(TopBarra - float(Up->y() + Up->height())) * TotalLineas / Fondo->height());
    if (Y > PuntoAgarre) Text1->DesplaceLineas(PrimeraLinea - P);
    else if (Y < PuntoAgarre) Text1->DesplaceLineas(PrimeraLinea - F0 - 1);
  }
  EnfoqueTexto();
}

// The release puts a thumb that ends past the track's bottom on the down arrow's edge.
void QorMTextPrivado::Barra_MouseUp(qint16 Button, qint16, float X, float Y) {
  if (Button != 1) return;
  const int SH = q.height();
  if (float(SH - Down->height() - 1) < AltoBarra + TopBarra + 1)
    PongaBarra(float(SH - Down->height()) - AltoBarra - 1, AltoBarra);
  PinteBarra(Dentro(Barra, X, Y) ? Iluminada : Normal);
}

}  // namespace qormtext
