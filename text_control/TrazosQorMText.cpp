#include "TrazosQorMText.h"

#include <algorithm>
#include <cmath>

#include "ColoresQorMText.h"

namespace qormtext {

TrazoParte::TrazoParte(QImage& parte) : pintor_(&parte) {
  pintor_.setRenderHint(QPainter::Antialiasing, false);
  pintor_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void DibujeLineaColor(QPainter& pintor, int x1, int y1, int x2, int y2, uint32_t color) {
  // The end point is left out whichever way the line runs.
  QRect run;
  if (y1 == y2 && x1 != x2)
    run = x2 > x1 ? QRect(x1, y1, x2 - x1, 1) : QRect(x2 + 1, y1, x1 - x2, 1);
  else if (x1 == x2 && y1 != y2)
    run = y2 > y1 ? QRect(x1, y1, 1, y2 - y1) : QRect(x1, y2 + 1, 1, y1 - y2);
  else
    return;
  pintor.fillRect(run, ColorQt(color));
}

void DibujeFila(QPainter& pintor, int y, int xa, int xb, uint32_t color) {
  DibujeLineaColor(pintor, xa, y, xb + 1, y, color);
}

void DibujeColumna(QPainter& pintor, int x, int ya, int yb, uint32_t color) {
  DibujeLineaColor(pintor, x, ya, x, yb + 1, color);
}

void DibujeFlecha(QPainter& pintor, int w, int h, bool arriba, uint32_t color) {
  const int cx = w / 2, cy = h / 2;
  // Rows of the up glyph relative to cy for columns cx, cx +- 1, cx +- 2, cx +- 3; the
  // down glyph mirrors them about row cy.
  struct Tramo { int dx, desde, hasta; };
  static constexpr Tramo tramos[] = {{0, -3, -1}, {1, -2, 0}, {2, -1, 1}, {3, 0, 2}};
  const int signo = arriba ? 1 : -1;
  for (const Tramo& t : tramos) {
    const int ya = cy + signo * (arriba ? t.desde : t.hasta);
    const int yb = cy + signo * (arriba ? t.hasta : t.desde);
    DibujeColumna(pintor, cx - t.dx, ya, yb, color);
    if (t.dx) DibujeColumna(pintor, cx + t.dx, ya, yb, color);
  }
  pintor.fillRect(QRect(cx - 4, cy + signo, 1, 1), ColorQt(color));
  pintor.fillRect(QRect(cx + 4, cy + signo, 1, 1), ColorQt(color));
}

int32_t Paso(float k, int n) {
  // The product is taken in double: in single precision 50/24 * 18 would become the tie
  // 37.5 and round to 38 instead of 37.
  return int32_t(std::nearbyint(double(k) * n));
}

void DibujeRayado(QPainter& pintor, uint32_t base, float factor, int w, int ya, int yb) {
  if (w <= 0) return;
  const float k = factor / float(w);
  for (int n = 0; n < w; ++n)
    DibujeColumna(pintor, w - 1 - n, ya, yb, AjusteColor(base, -Paso(k, n), true));
}

QRect TramoPresionado(const QImage& parte, float topBarra, float altoBarra, float topFondo, uint8_t lado) {
  const int h = parte.height();
  // Rows are clamped to the track before the conversion: a thumb far outside it must not
  // overflow an int.
  auto fila = [h](double y) { return int(std::clamp(std::nearbyint(y), 0.0, double(h))); };
  if (lado == 0) {
    const int debajo = fila(double(topBarra) + double(altoBarra) - double(topFondo));
    return QRect(0, debajo, parte.width(), h - debajo);
  }
  return QRect(0, 0, parte.width(), fila(double(topBarra) - double(topFondo)));
}

void DibujeFondoRayado(QImage& parte, uint32_t fondoPartes, uint32_t base, uint32_t bordeIzquierdo) {
  parte.fill(ColorQt(fondoPartes));
  if (parte.width() <= 0 || parte.height() <= 0) return;
  TrazoParte trazo(parte);
  DibujeRayado(trazo.Pintor(), AjusteColor(base, 250, false), 30, parte.width(), 0, parte.height() - 1);
  DibujeColumna(trazo.Pintor(), 0, 0, parte.height() - 1, bordeIzquierdo);
}

void DibujeFondoRayadoPush(QImage& parte, uint32_t fondoPartes, uint32_t base, float topBarra,
                           float altoBarra, float topFondo, uint8_t lado) {
  const uint32_t oscuro = AjusteColor(base, -60, true);
  DibujeFondoRayado(parte, fondoPartes, base, oscuro);
  const QRect tramo = TramoPresionado(parte, topBarra, altoBarra, topFondo, lado);
  if (tramo.isEmpty()) return;
  TrazoParte trazo(parte);
  DibujeRayado(trazo.Pintor(), AjusteColor(base, 250, false), 60, parte.width(), tramo.top(), tramo.bottom());
  DibujeColumna(trazo.Pintor(), 0, 0, parte.height() - 1, oscuro);
}

}  // namespace qormtext
