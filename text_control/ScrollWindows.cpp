// The Windows look's scroll-bar parts: drawn by the widget style (`WinGetTheme` 0), or
// copied from the pictures of the Blue, Silver and Olive schemes (`WinGetTheme` 1).
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>
#include <algorithm>

#include "ImagenesXP.h"
#include "PintoresQorMText.h"
#include "TrazosQorMText.h"

namespace qormtext {

namespace {

constexpr int16_t ManualGetTheme = 1;

// ---- With the widget style ----

// Draws the sub-control `sc` of a vertical scroll bar with the style in the part's state,
// its rectangle mapped onto `zona` of the part.
void DibujeConEstilo(const EntornoPintor& entorno, QImage& parte, const QWidget* ventana,
                     QStyle::SubControl sc, uint8_t estado, QRect zona) {
  const QStyle* estilo = entorno.Estilo;
  if (!estilo || zona.isEmpty()) return;
  QStyleOptionSlider o;
  if (ventana) o.initFrom(ventana);
  o.orientation = Qt::Vertical;
  o.minimum = 0;
  o.maximum = 100;
  o.pageStep = 100;
  o.singleStep = 1;
  o.subControls = sc == QStyle::SC_ScrollBarSlider ? sc : sc | QStyle::SC_ScrollBarGroove;
  o.state = QStyle::State_None;
  if (estado != Deshabilitada) o.state |= QStyle::State_Enabled;
  if (estado == Iluminada) o.state |= QStyle::State_MouseOver;
  if (estado == Presionada) o.state |= QStyle::State_Sunken;
  if (estado == Iluminada || estado == Presionada) o.activeSubControls = sc;
  o.palette.setCurrentColorGroup(estado == Deshabilitada ? QPalette::Disabled : QPalette::Active);
  // A bar as wide as the part and long enough for every sub-control to have room.
  o.rect = QRect(0, 0, zona.width(), 4 * std::max(zona.width(), zona.height()));
  const QRect r = estilo->subControlRect(QStyle::CC_ScrollBar, &o, sc, ventana);
  if (r.isEmpty()) return;
  TrazoParte trazo(parte);
  QPainter& p = trazo.Pintor();
  p.setClipRect(zona);
  p.translate(zona.topLeft());
  p.scale(double(zona.width()) / r.width(), double(zona.height()) / r.height());
  p.translate(-r.topLeft());
  estilo->drawComplexControl(QStyle::CC_ScrollBar, &o, &p, ventana);
}

// ---- From the pictures ----

const char* Esquema(int16_t xpTheme) {
  static const char* const nombres[] = {"BLUE", "SILVER", "OLIVE"};
  return xpTheme >= 0 && xpTheme <= 2 ? nombres[xpTheme] : nullptr;
}

const char* PalabraEstado(uint8_t estado) {
  static const char* const nombres[] = {"NORMAL", "LIGHT", "PUSH"};
  return estado <= Presionada ? nombres[estado] : nullptr;
}

const QImage* Imagen(const char* familia, const char* estado, const char* esquema) {
  return ImagenXP(QStringLiteral("%1_%2_%3").arg(QLatin1String(familia), QLatin1String(estado), QLatin1String(esquema)));
}

// Copies `origen` of the picture onto `destino` of the part, stretching when the sizes
// differ; a copy of no size draws nothing.
void Copie(QPainter& p, const QImage& imagen, const QRect& destino, const QRect& origen) {
  if (destino.width() <= 0 || destino.height() <= 0) return;
  p.drawImage(destino, imagen, origen);
}

// The glyph at ((W - gw) \ 2, (H - gh) \ 2), its magenta left out.
void CopieFlecha(QPainter& p, const QImage& flecha, int w, int h) {
  QImage transparente = flecha.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < transparente.height(); ++y)
    for (int x = 0; x < transparente.width(); ++x)
      if (transparente.pixel(x, y) == MagentaXP) transparente.setPixel(x, y, 0);
  p.drawImage((w - flecha.width()) / 2, (h - flecha.height()) / 2, transparente);
}

// The nine slices of a face: the middle stretched over the part, then its edges and corners.
void CopieCara(QPainter& p, const QImage& c, int w, int h) {
  const int bw = c.width(), bh = c.height();
  Copie(p, c, {0, 0, w, h}, {5, 4, bw - 8, bh - 6});
  Copie(p, c, {2, 0, w - 2, 4}, {2, 0, bw - 5, 4});
  Copie(p, c, {2, h - 4, w - 3, 4}, {2, bh - 4, bw - 5, 4});
  Copie(p, c, {0, 2, 4, h - 4}, {0, 2, 4, bh - 4});
  Copie(p, c, {w - 4, 2, 4, h - 4}, {bw - 4, 2, 4, bh - 4});
  Copie(p, c, {0, 0, 4, 4}, {0, 0, 4, 4});
  Copie(p, c, {w - 2, 0, 2, 4}, {bw - 2, 0, 2, 4});
  Copie(p, c, {0, h - 4, 4, 4}, {0, bh - 4, 4, 4});
  Copie(p, c, {w - 3, h - 4, 3, 4}, {bw - 3, bh - 4, 3, 4});
}

void BotonManual(const EntornoPintor& entorno, QImage& parte, uint8_t estado, bool arriba) {
  const char* esquema = Esquema(entorno.XPTheme);
  if (!esquema || estado > Deshabilitada) return;
  const char* familia = arriba ? "UP" : "DOWN";
  const bool deshabilitado = estado == Deshabilitada;
  const QImage* cara = deshabilitado ? Imagen(familia, "DISABLED", "BLUE") : Imagen(familia, PalabraEstado(estado), esquema);
  const QString flecha = QLatin1String(arriba ? "ARROWUP" : "ARROWDOWN") +
                         QLatin1String(deshabilitado ? "DISABLED" : entorno.XPTheme == 2 ? "OLIVE" : "");
  TrazoParte trazo(parte);
  CopieCara(trazo.Pintor(), *cara, parte.width(), parte.height());
  CopieFlecha(trazo.Pintor(), *ImagenXP(flecha), parte.width(), parte.height());
}

void FondoManual(const EntornoPintor& entorno, QImage& parte) {
  const char* esquema = entorno.ScrollInactivo == 1 ? "BLUE" : Esquema(entorno.XPTheme);
  if (!esquema) return;
  const QImage& f = *Imagen("FONDO", "NORMAL", esquema);
  const int w = parte.width(), h = parte.height(), bw = f.width(), bh = f.height();
  TrazoParte trazo(parte);
  QPainter& p = trazo.Pintor();
  Copie(p, f, {0, 0, w - 1, h}, {1, 0, bw - 2, bh});
  Copie(p, f, {0, 0, 1, h}, {0, 0, 1, bh});
  Copie(p, f, {w - 1, 0, 1, h}, {bw - 1, 0, 1, bh});
}

void BarraManual(const EntornoPintor& entorno, QImage& parte, uint8_t estado) {
  const char* esquema = Esquema(entorno.XPTheme);
  if (!esquema || estado > Presionada) return;
  const QImage& b = *Imagen("BARRA", PalabraEstado(estado), esquema);
  const int w = parte.width(), h = parte.height(), bw = b.width(), bh = b.height();
  TrazoParte trazo(parte);
  QPainter& p = trazo.Pintor();
  // The body in bands of five rows, the last ones cut off by the part's bottom.
  for (int k = 0, bandas = h / 5 + 1; k < bandas; ++k) {
    const int y = 1 + 5 * k;
    Copie(p, b, {2, y, w, 5}, {4, 4, bw - 7, 5});
    Copie(p, b, {0, y, 3, 5}, {0, 4, 3, 5});
    Copie(p, b, {w - 3, y, 3, 5}, {bw - 3, 4, 3, 5});
  }
  // The two ends.
  Copie(p, b, {0, 0, w, 2}, {3, 0, bw - 6, 2});
  Copie(p, b, {0, 0, 3, 2}, {0, 0, 3, 2});
  Copie(p, b, {w - 3, 0, 3, 2}, {bw - 3, 0, 3, 2});
  Copie(p, b, {2, h - 3, w - 3, 3}, {3, bh - 3, bw - 6, 3});
  Copie(p, b, {0, h - 3, 3, 2}, {0, bh - 3, 3, 2});
  Copie(p, b, {w - 3, h - 3, 3, 3}, {bw - 3, bh - 3, 3, 3});
  Copie(p, b, {0, 0, 2, 4}, {0, 0, 2, 4});
  Copie(p, b, {0, h - 3, 2, 3}, {0, bh - 3, 2, 3});
  Copie(p, b, {w - 3, 0, 3, 4}, {bw - 3, 0, 3, 4});
  Copie(p, b, {w - 3, h - 3, 3, 3}, {bw - 3, bh - 3, 3, 3});
  if (h >= entorno.AnchoScroll) {
    const QImage& c = *Imagen("CENTRO", PalabraEstado(estado), esquema);
    p.drawImage((w - c.width()) / 2, (h - c.height()) / 2, c);
  }
}

// The pressed stretch of the track, below the thumb (side 0) or above it.
void FondoPushManual(const EntornoPintor& entorno, QImage& parte, uint8_t lado) {
  const char* esquema = Esquema(entorno.XPTheme);
  if (!esquema) return;
  const QImage& f = *Imagen("FONDO", "PUSH", esquema);
  const int fw = parte.width(), fh = parte.height(), bw = f.width(), bh = f.height();
  const QRect tramo = TramoPresionado(parte, entorno.TopBarra, entorno.AltoBarra, entorno.TopFondo, lado);
  // Below the thumb the copies start at its bottom and are the track's height, so they
  // reach past the track's end; above it they end at the thumb's top.
  const int y = tramo.top(), alto = lado == DebajoBarra ? fh : tramo.height();
  TrazoParte trazo(parte);
  QPainter& p = trazo.Pintor();
  Copie(p, f, {1, y, fw - 2, alto}, {1, 0, bw - 2, bh});
  Copie(p, f, {0, y, 1, alto}, {0, 0, 1, bh});
  Copie(p, f, {fw - 1, y, fw - 1, alto}, {bw - 1, 0, 1, bh});
}

bool Manual(const EntornoPintor& entorno) { return entorno.WinGetTheme == ManualGetTheme; }

void Boton(const EntornoPintor& entorno, QImage& parte, uint8_t estado, bool arriba) {
  LimpieParte(entorno, parte);
  if (parte.isNull()) return;
  if (Manual(entorno)) return BotonManual(entorno, parte, estado, arriba);
  if (estado > Deshabilitada) return;
  DibujeConEstilo(entorno, parte, entorno.Texto, arriba ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine,
                  estado, parte.rect());
}

}  // namespace

template <>
void PintorWindows::DibujeUp(const EntornoPintor& entorno, QImage& parte, uint8_t estado) {
  Boton(entorno, parte, estado, true);
}

template <>
void PintorWindows::DibujeDown(const EntornoPintor& entorno, QImage& parte, uint8_t estado) {
  Boton(entorno, parte, estado, false);
}

template <>
void PintorWindows::DibujeFondo(const EntornoPintor& entorno, QImage& parte) {
  LimpieParte(entorno, parte);
  if (parte.isNull()) return;
  if (Manual(entorno)) return FondoManual(entorno, parte);
  DibujeConEstilo(entorno, parte, entorno.Fondo, QStyle::SC_ScrollBarGroove,
                  entorno.ScrollInactivo == 1 ? Deshabilitada : Normal, parte.rect());
}

template <>
void PintorWindows::DibujeBarra(const EntornoPintor& entorno, QImage& parte, uint8_t estado) {
  LimpieParte(entorno, parte);
  if (parte.isNull()) return;
  if (Manual(entorno)) return BarraManual(entorno, parte, estado);
  if (estado > Presionada) return;
  DibujeConEstilo(entorno, parte, entorno.Texto, QStyle::SC_ScrollBarSlider, estado, parte.rect());
}

// The track, then the stretch between the thumb and the end held down drawn pressed.
template <>
void PintorWindows::DibujeFondoPush(const EntornoPintor& entorno, QImage& parte, uint8_t lado) {
  DibujeFondo(entorno, parte);
  if (parte.isNull()) return;
  if (Manual(entorno)) return FondoPushManual(entorno, parte, lado);
  const QRect tramo = TramoPresionado(parte, entorno.TopBarra, entorno.AltoBarra, entorno.TopFondo, lado);
  DibujeConEstilo(entorno, parte, entorno.Texto,
                  lado == DebajoBarra ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage, Presionada, tramo);
}

}  // namespace qormtext
