// The drawn scroll bar as a view of the inner box: its state, the thumb's size and
// place, and the painting of its parts through the current look's painter.
#include <QFontMetrics>
#include <QStyle>
#include <cmath>
#include <limits>

#include "ColoresQorMText.h"
#include "QorMTextPrivado.h"

namespace qormtext {

int Pixel(double valor) {
  if (!std::isfinite(valor)) return 0;
  constexpr double limite = 1 << 24;
  return int(std::nearbyint(std::clamp(valor, -limite, limite)));
}

int32_t QorMTextPrivado::LineasVisibles() const {
  const int alto = Text1->viewport()->height();
  const int linea = std::max(1, QFontMetrics(Text1->font()).lineSpacing());
  return Pixel(double(alto) / linea);
}

// Both edges go to their nearest pixels: a top and a height rounded apart, both halves,
// would leave a thumb that ends on the down arrow's edge a pixel over it.
void QorMTextPrivado::PongaBarra(float top, float alto) {
  TopBarra = top;
  AltoBarra = alto;
  const int arriba = Pixel(top);
  Barra->setGeometry(Barra->x(), arriba, Barra->width(), std::max(0, Pixel(double(top) + alto) - arriba));
}

void QorMTextPrivado::ActualiceScroll() {
  // The count first: rows counted anew above the view move the first visible line's
  // number (after a narrower width, paragraphs above it wrap to more rows).
  TotalLineas = std::max(1, Text1->CuentaLineas());  // an empty box has one line
  const int32_t F = Text1->PrimeraLineaVisible();
  const int64_t H = int64_t(TotalLineas) - LineasVisibles();
  PrimeraLinea = F;
  const int SH = q.height();

  if (H > 0 || !UserMode) {
    const double T = Fondo->height();
    float alto = float(UserMode ? T - (double(H) / TotalLineas) * T : T);
    if (alto < 8) alto = 8;
    float top;
    if (PrimeraLinea != 0) {
      top = float(double(PrimeraLinea) / TotalLineas * T + (Up->height() + Up->y()));
      if (float(SH - Down->height() - 1) < alto + top) top = float(SH - Down->height()) - alto - 1;
    } else {
      top = float(Up->height() + Up->y());
    }
    PongaBarra(top, alto);
    for (ParteScroll* parte : {Up, Down, Fondo, Barra}) parte->setEnabled(true);
    Barra->setVisible(ScrollBar && SH - 2 * Up->height() >= 10);
    ScrollInactivo = 0;
    PinteUp(Normal);
    PinteDown(Normal);
    PinteFondo();
    PinteBarra(Normal);
  } else {
    for (ParteScroll* parte : {Up, Down, Fondo}) parte->setEnabled(false);
    Barra->hide();
    ScrollInactivo = 1;
    PinteUp(Deshabilitada);
    PinteDown(Deshabilitada);
    PinteFondo();
  }
}

// The update run from the inner box's signals (its text changed, it was resized),
// that is from inside Qt's event delivery, which an exception must never cross: Qt
// has no clean-ups on that path, and this library has no application object of its
// own to stop one at the top. What can be thrown here is an allocation failure
// (std::bad_alloc) while a very long text is laid out to count its lines or the
// bar's parts take their new size; a painter's failure is already stopped where it
// paints. The bar is left as it was and catches up at the next change or layout
// pass.
void QorMTextPrivado::ActualiceScrollSinFallar() {
  try {
    ActualiceScroll();
  } catch (...) {
  }
}

// The box gets its real size when it is shown or resized, often after the pass that
// synchronised the bar with the size it had before: the bar follows it then.
void QorMTextPrivado::Text1_Resize() {
  if (ScrollBar && !enPasada && CargandoPropiedades == 0) ActualiceScrollSinFallar();
}

// The box's first visible line changed, by whatever means (keys, the wheel, an edit, the
// caret moved by the host, a selection dragged past an edge): the thumb follows it. A
// layout pass and the loading of properties synchronise the whole bar when they end.
void QorMTextPrivado::Text1_Scroll() {
  if (!ScrollBar || Up->isHidden() || enPasada || arrastrandoBarra || CargandoPropiedades == 1) return;
  ColoqueBarra();
}

void QorMTextPrivado::ColoqueBarra() {
  PrimeraLinea = Text1->PrimeraLineaVisible();
  const int SH = q.height();
  float top = PrimeraLinea != 0
                  ? float(double(PrimeraLinea) / std::max(1, TotalLineas) * Fondo->height() +
                          (Up->height() + Up->y()))
                  : float(Up->height() + Up->y());
  if (float(SH - Down->height() - 1) < AltoBarra + top + 1)
    top = float(SH - Down->height()) - AltoBarra - 1;
  PongaBarra(top, AltoBarra);
}

// A step that maps the thumb to lines (a page, the track, a drag) counts what is left
// first, for as long as the user may wait on it; what is still left after that lands
// where the provisional count puts it, and the thumb takes its place when the count
// settles.
void QorMTextPrivado::AsienteFilas() {
  if (Text1->FilasExactas()) return;
  Text1->CuenteFilas();
  ActualiceScroll();
}

// Page Up, Page Down and the up and down arrows move the thumb with the text; the end
// test differs from ColoqueBarra's by the one pixel and is made only off the first line.
void QorMTextPrivado::PasoBarraTecla(int keyCode) {
  if (keyCode != 33 && keyCode != 34 && keyCode != 38 && keyCode != 40) return;
  if (!ScrollBar || Up->isHidden()) return;
  if (keyCode == 33 || keyCode == 34) AsienteFilas();
  const int32_t F = Text1->PrimeraLineaVisible();
  PrimeraLinea = F;
  float top;
  if (F != 0) {
    const int SH = q.height();
    top = float(Up->y() + Up->height() + double(F) / std::max(1, TotalLineas) * Fondo->height());
    if (top + AltoBarra > float(SH - Down->height() - 1)) top = float(SH - Down->height()) - AltoBarra - 1;
  } else {
    top = float(Up->y() + Up->height());
  }
  PongaBarra(top, AltoBarra);
}

PintorQorMText* QorMTextPrivado::PintorActual() {
  if (Appearance < 0 || Appearance > 2) return nullptr;
  return pintorFijo ? pintorFijo.get() : pintores[size_t(Appearance)].get();
}

EntornoPintor QorMTextPrivado::Entorno() const {
  EntornoPintor e;
  e.Appearance = Appearance;
  e.Enabled = Enabled;
  e.WinGetTheme = WinGetTheme;
  e.XPTheme = XPTheme;
  e.WinBorderColorOption = WinBorderColorOption;
  e.WinBorderEffect = WinBorderEffect;
  e.WinBorderColor = TraduzcaColor(WinBorderColor);
  e.WinBorderOverColor = TraduzcaColor(WinBorderOverColor);
  e.WinCustomColor = TraduzcaColor(WinCustomColor);
  e.WinCustomArrowColor = TraduzcaColor(WinCustomArrowColor);
  e.WinFlatColor = TraduzcaColor(WinFlatColor);
  e.WinFlatArrowColor = TraduzcaColor(WinFlatArrowColor);
  e.ColorSombra = ColorSombra;
  e.FondoPartes = RgbDe(Up->fondo);
  e.AnchoScroll = AnchoScroll;
  e.PrimeraLinea = PrimeraLinea;
  e.ScrollInactivo = ScrollInactivo;
  e.TopBarra = TopBarra;
  e.AltoBarra = AltoBarra;
  e.TopFondo = float(Fondo->y());
  e.Estilo = ExisteUxTheme ? q.style() : nullptr;
  e.Texto = Text1;
  e.Up = Up;
  e.Down = Down;
  e.Fondo = Fondo;
  e.Barra = Barra;
  return e;
}

namespace {

// Runs a painter on a part and shows the result; a painter that throws leaves the part
// as far as it got.
template <typename Dibujo>
void Pinte(QorMTextPrivado& d, ParteScroll* parte, Dibujo dibujo) {
  PintorQorMText* pintor = d.PintorActual();
  if (!pintor) return;
  try {
    dibujo(*pintor, d.Entorno(), parte->Lienzo());
  } catch (...) {
  }
  parte->update();
}

}  // namespace

void QorMTextPrivado::PinteUp(uint8_t estado) {
  Pinte(*this, Up, [estado](PintorQorMText& p, const EntornoPintor& e, QImage& i) { p.DibujeUp(e, i, estado); });
}
void QorMTextPrivado::PinteDown(uint8_t estado) {
  Pinte(*this, Down, [estado](PintorQorMText& p, const EntornoPintor& e, QImage& i) { p.DibujeDown(e, i, estado); });
}
void QorMTextPrivado::PinteFondo() {
  Pinte(*this, Fondo, [](PintorQorMText& p, const EntornoPintor& e, QImage& i) { p.DibujeFondo(e, i); });
}
void QorMTextPrivado::PinteBarra(uint8_t estado) {
  Pinte(*this, Barra, [estado](PintorQorMText& p, const EntornoPintor& e, QImage& i) { p.DibujeBarra(e, i, estado); });
}
void QorMTextPrivado::PinteFondoPush(uint8_t lado) {
  Pinte(*this, Fondo, [lado](PintorQorMText& p, const EntornoPintor& e, QImage& i) { p.DibujeFondoPush(e, i, lado); });
}

void QorMTextPrivado::PinteParte(const QWidget* parte, uint8_t estado) {
  if (parte == Up) PinteUp(estado);
  else if (parte == Down) PinteDown(estado);
  else if (parte == Barra) PinteBarra(estado);
}

void FijePintor(QorMText& control, std::shared_ptr<PintorQorMText> pintor) {
  QorMTextPrivado::De(control).pintorFijo = std::move(pintor);
}

}  // namespace qormtext
