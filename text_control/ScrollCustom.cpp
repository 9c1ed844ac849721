// The custom look's scroll-bar parts: shades of one colour, every part a gradient.
#include "ColoresQorMText.h"
#include "PintoresQorMText.h"
#include "TrazosQorMText.h"

namespace qormtext {

namespace {

// Aj and AjP differ only in the last flag they pass to AjusteColor; below, Aj gives the state
// faces and AjP the shades taken from them.
uint32_t Aj(uint32_t color, int32_t cantidad) { return AjusteColor(color, cantidad, false); }
uint32_t AjP(uint32_t color, int32_t cantidad) { return AjusteColor(color, cantidad, true); }

// An arrow button: a face darkening row by row, an outline with one corner (up) or the
// two bottom corners (down) left out, an inner shadow unless disabled, the glyph.
void DibujeBoton(const EntornoPintor& entorno, QImage& parte, uint8_t estado, bool arriba) {
  LimpieParte(entorno, parte);
  const int w = parte.width(), h = parte.height();
  // Once the part is cleared, a part with no size draws nothing more; the edge coordinates below
  // such as w - 1 and h - 2 would otherwise be negative.
  if (w <= 0 || h <= 0) return;
  const uint32_t c = entorno.WinCustomColor;
  const bool deshabilitado = estado == Deshabilitada;
  // A disabled button takes its outline and face from AjP(c, 90); every other state starts from
  // the custom colour itself.
  const uint32_t base = deshabilitado ? AjP(c, 90) : c;
  const uint32_t cara = deshabilitado ? Aj(base, 30)
                        : estado == Iluminada  ? Aj(c, 30)
                        : estado == Presionada ? Aj(c, -10)
                                               : Aj(c, 20);
  // k sets how fast the face darkens from row to row: a fixed 1.5 when hot, else 50 / h, so a
  // 17-pixel button gets about 2.94 and a taller one darkens more gently.
  const float k = estado == Iluminada ? 1.5f : 50.0f / float(h);
  const uint32_t flecha = deshabilitado ? AjP(entorno.ColorSombra, 30) : entorno.WinCustomArrowColor;

  TrazoParte trazo(parte);
  QPainter& p = trazo.Pintor();
  // Row 0 is left for the outline; each row y from 1 is shaded by Paso(k, y - 2), so the first
  // offset is taken at -1.
  for (int y = 1; y < h; ++y) DibujeFila(p, y, 0, w - 1, AjP(cara, -Paso(k, y - 2)));
  const uint32_t contorno = AjP(base, -60);
  // On the up button the top row starts at column 1, leaving the top-left corner out; the down
  // button's top row is full.
  DibujeFila(p, 0, arriba ? 1 : 0, w - 1, contorno);
  // `!arriba` is 1 for the down button, trimming both ends of the bottom row so its two bottom
  // corners stay out.
  DibujeFila(p, h - 1, 0 + !arriba, w - 1 - !arriba, contorno);
  DibujeColumna(p, 0, 1, h - 2, contorno);
  DibujeColumna(p, w - 1, 1, h - 2, contorno);
  if (!deshabilitado) {
    const uint32_t sombra = AjP(c, -30);
    // The inner shadow runs one pixel inside the bottom and right outline.
    DibujeFila(p, h - 2, 1, w - 2, sombra);
    DibujeColumna(p, w - 2, 1, h - 2, sombra);
  }
  DibujeFlecha(p, w, h, arriba, flecha);
}

}  // namespace

template <>
void PintorCustom::DibujeUp(const EntornoPintor& entorno, QImage& parte, uint8_t estado) {
  DibujeBoton(entorno, parte, estado, true);
}

template <>
void PintorCustom::DibujeDown(const EntornoPintor& entorno, QImage& parte, uint8_t estado) {
  DibujeBoton(entorno, parte, estado, false);
}

template <>
void PintorCustom::DibujeFondo(const EntornoPintor& entorno, QImage& parte) {
  // The left edge darkens once the text is scrolled away from its first line.
  const uint32_t borde = entorno.PrimeraLinea > 0 ? AjP(entorno.WinCustomColor, -60)
                                                  : AjP(entorno.ColorSombra, 30);
  // The striped track in the custom colour, edged with the colour chosen above.
  DibujeFondoRayado(parte, entorno.FondoPartes, entorno.WinCustomColor, borde);
}

template <>
void PintorCustom::DibujeBarra(const EntornoPintor& entorno, QImage& parte, uint8_t estado) {
  LimpieParte(entorno, parte);
  const int w = parte.width(), h = parte.height();
  if (w <= 0 || h <= 0) return;
  const uint32_t c = entorno.WinCustomColor;
  TrazoParte trazo(parte);
  QPainter& p = trazo.Pintor();
  // Normal, Iluminada and Presionada are 0 to 2, so only they get a face; a higher state such as
  // disabled keeps just the outline, shadow and ridges.
  if (estado <= Presionada) {
    const uint32_t cara = estado == Iluminada ? Aj(c, 30) : estado == Presionada ? Aj(c, -10) : Aj(c, 20);
    // The thumb darkens column by column across its width: 20 / w when hot, 30 / w otherwise,
    // about 1.18 and 1.76 on a 17-pixel thumb.
    const float k = (estado == Iluminada ? 20.0f : 30.0f) / float(w);
    for (int x = 0; x < w; ++x) DibujeColumna(p, x, 0, h - 1, AjP(cara, -Paso(k, x - 2)));
  }
  const uint32_t contorno = AjP(c, -60);
  DibujeFila(p, 0, 0, w - 1, contorno);
  DibujeFila(p, h - 1, 0, w - 1, contorno);
  DibujeColumna(p, 0, 1, h - 2, contorno);
  DibujeColumna(p, w - 1, 1, h - 2, contorno);
  const uint32_t sombra = AjP(c, -30);
  DibujeFila(p, h - 2, 1, w - 3, sombra);
  DibujeColumna(p, w - 2, 1, h - 2, sombra);
  // Ridges only on a thumb at least as tall as the bar is wide.
  if (h >= entorno.AnchoScroll) {
    // Four light-over-dark ridges in the middle of the thumb.
    const int gy = h / 2 - 4, gx = (w - 6) / 2;
    for (int i = 0; i < 8; ++i) DibujeFila(p, gy + i, gx, gx + 6, i % 2 ? contorno : AjP(c, 30));
  }
}

template <>
void PintorCustom::DibujeFondoPush(const EntornoPintor& entorno, QImage& parte, uint8_t lado) {
  // The pressed stretch is placed from the thumb's top and height, the track's top and the side
  // held down.
  DibujeFondoRayadoPush(parte, entorno.FondoPartes, entorno.WinCustomColor, entorno.TopBarra,
                        entorno.AltoBarra, entorno.TopFondo, lado);
}

}  // namespace qormtext
