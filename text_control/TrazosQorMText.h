#pragma once
// What the custom and the flat look draw with: one-pixel lines in one colour, the arrow
// glyph of their buttons and the striped ground of their tracks, buttons and thumbs.
// Colours are RGB 0x00BBGGRR; everything is drawn with antialiasing off, so every pixel
// is the colour given.
#include <QImage>
#include <QPainter>
#include <cstdint>

namespace qormtext {

// A painter on a part's kept image with the smoothing off.
class TrazoParte {
 public:
  explicit TrazoParte(QImage& parte);
  QPainter& Pintor() { return pintor_; }

 private:
  QPainter pintor_;
};

// A horizontal or vertical line from (x1, y1) up to, not including, (x2, y2); a line
// from a point to itself paints nothing.
void DibujeLineaColor(QPainter& pintor, int x1, int y1, int x2, int y2, uint32_t color);
// Row y from x a to b, and column x from y a to b, both ends included.
void DibujeFila(QPainter& pintor, int y, int xa, int xb, uint32_t color);
void DibujeColumna(QPainter& pintor, int x, int ya, int yb, uint32_t color);

// The chevron of an arrow button of w x h, nine pixels wide and three thick, pointing up
// or down, centred on (w / 2, h / 2).
void DibujeFlecha(QPainter& pintor, int w, int h, bool arriba, uint32_t color);

// Columns of `base` darkening step by step to the left, the rightmost `base` itself and
// the leftmost about `factor` darker (blue in proportion), over rows ya to yb of a part
// `w` pixels wide. Nothing for a part without width.
void DibujeRayado(QPainter& pintor, uint32_t base, float factor, int w, int ya, int yb);

// round(k * n), halves to even, with the step k held in single precision as the looks'
// gradients are computed.
int32_t Paso(float k, int n);

// The rows of a track `parte` that a press below the thumb (side 0) or above it (any other
// side) holds down, from where the thumb lies (surface pixels); empty when the thumb
// touches that end of the track.
QRect TramoPresionado(const QImage& parte, float topBarra, float altoBarra, float topFondo, uint8_t lado);

// The track of the custom and the flat look: the striped ground of `base` lightened and
// the left edge in `bordeIzquierdo`.
void DibujeFondoRayado(QImage& parte, uint32_t fondoPartes, uint32_t base, uint32_t bordeIzquierdo);
// The same track with the stretch below the thumb (side 0) or above it (any other side)
// pressed: a steeper stripe, and the dark left edge of `base`.
void DibujeFondoRayadoPush(QImage& parte, uint32_t fondoPartes, uint32_t base, float topBarra,
                           float altoBarra, float topFondo, uint8_t lado);

}  // namespace qormtext
