// The flat look's scroll-bar parts: plain faces of one colour on light stripes.
#include "ColoresQorMText.h"
#include "PintoresQorMText.h"
#include "TrazosQorMText.h"

namespace qormtext {

namespace {

// Only the AjusteColor form with its last flag set is given a short name here; the faces call
// AjusteColor with the flag cleared.
uint32_t AjP(uint32_t color, int32_t cantidad) { return AjusteColor(color, cantidad, true); }

// The face of a button or the thumb by state; a disabled part has none.
std::optional<uint32_t> Cara(uint32_t cf, uint8_t estado) {
  // Normal is the flat colour itself, hot and pressed are shifted by 30 and -10; any other state,
  // disabled included, gets no value and so no face.
  switch (estado) {
    case Normal: return cf;
    case Iluminada: return AjusteColor(cf, 30, false);
    case Presionada: return AjusteColor(cf, -10, false);
    default: return std::nullopt;
  }
}

// An arrow button: stripes, a plain face inside a box two pixels in, the dark edges on
// the sides facing the text and the end of the bar, the glyph.
void DibujeBoton(const EntornoPintor& entorno, QImage& parte, uint8_t estado, bool arriba) {
  LimpieParte(entorno, parte);
  const int w = parte.width(), h = parte.height();
  if (w <= 0 || h <= 0) return;
  const uint32_t cf = entorno.WinFlatColor;
  TrazoParte trazo(parte);
  QPainter& p = trazo.Pintor();
  // The stripes cover the whole part first, so a part with no face still shows them under its box
  // and glyph.
  DibujeRayado(p, AjusteColor(cf, 250, false), 30, w, 0, h - 1);
  const auto cara = Cara(cf, estado);
  if (cara)
    for (int y = 2; y <= h - 3; ++y) DibujeFila(p, y, 2, w - 3, *cara);
  const uint32_t borde = AjP(cf, -60);
  // The up button is edged dark on its top and left, the down button on its left and bottom.
  if (arriba) {
    DibujeFila(p, 0, 0, w - 1, borde);
    DibujeColumna(p, 0, 0, h - 1, borde);
  } else {
    DibujeColumna(p, 0, 0, h - 1, borde);
    DibujeFila(p, h - 1, 0, w - 1, borde);
  }
  const uint32_t caja = AjP(cf, -30);
  DibujeFila(p, 2, 2, w - 3, caja);
  DibujeColumna(p, 2, 2, h - 3, caja);
  DibujeColumna(p, w - 3, 2, h - 3, caja);
  DibujeFila(p, h - 3, 2, w - 3, caja);
  // A part with a face takes the arrow colour; a faceless, disabled part takes a shade of the
  // shadow colour.
  DibujeFlecha(p, w, h, arriba, cara ? entorno.WinFlatArrowColor : AjP(entorno.ColorSombra, 30));
}

}  // namespace

template <>
void PintorFlat::DibujeUp(const EntornoPintor& entorno, QImage& parte, uint8_t estado) {
  DibujeBoton(entorno, parte, estado, true);
}

template <>
void PintorFlat::DibujeDown(const EntornoPintor& entorno, QImage& parte, uint8_t estado) {
  DibujeBoton(entorno, parte, estado, false);
}

template <>
void PintorFlat::DibujeFondo(const EntornoPintor& entorno, QImage& parte) {
  DibujeFondoRayado(parte, entorno.FondoPartes, entorno.WinFlatColor, AjP(entorno.WinFlatColor, -60));
}

template <>
void PintorFlat::DibujeBarra(const EntornoPintor& entorno, QImage& parte, uint8_t estado) {
  LimpieParte(entorno, parte);
  const int w = parte.width(), h = parte.height();
  if (w <= 0 || h <= 0) return;
  const uint32_t cf = entorno.WinFlatColor;
  TrazoParte trazo(parte);
  QPainter& p = trazo.Pintor();
  DibujeRayado(p, AjusteColor(cf, 250, false), 30, w, 0, h - 1);
  // The thumb's face runs its full height but only columns 2 to w - 3.
  if (const auto cara = Cara(cf, estado))
    for (int x = 2; x <= w - 3; ++x) DibujeColumna(p, x, 0, h - 1, *cara);
  // Only the left edge is dark; the box's columns stop at h - 2, one row short of its bottom row.
  DibujeColumna(p, 0, 0, h - 1, AjP(cf, -60));
  const uint32_t caja = AjP(cf, -30);
  DibujeFila(p, 0, 2, w - 3, caja);
  DibujeFila(p, h - 1, 2, w - 3, caja);
  DibujeColumna(p, 2, 0, h - 2, caja);
  DibujeColumna(p, w - 3, 0, h - 2, caja);
  // Grip lines on a thumb at least AnchoScroll - 2 tall: rows h / 2 - 3, -1, +1 and +3, six pixels
  // from (w - 4) / 2; with h = 30 and w = 17, rows 12, 14, 16, 18 and columns 6 to 11.
  if (h >= entorno.AnchoScroll - 2) {
    const int gx = (w - 4) / 2;
    for (int dy : {-3, -1, 1, 3}) DibujeFila(p, h / 2 + dy, gx, gx + 5, entorno.WinFlatArrowColor);
  }
}

template <>
void PintorFlat::DibujeFondoPush(const EntornoPintor& entorno, QImage& parte, uint8_t lado) {
  // The pressed stretch is placed from the thumb's top and height, the track's top and the side
  // held down, in the flat colour.
  DibujeFondoRayadoPush(parte, entorno.FondoPartes, entorno.WinFlatColor, entorno.TopBarra,
                        entorno.AltoBarra, entorno.TopFondo, lado);
}

}  // namespace qormtext
