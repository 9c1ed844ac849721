/*
 * Finds the spans that a rubber-band window touches on the sketch. Each span's joints are mapped
 * to sketch pixels with the view's scale and origin, then reduced to single precision so they
 * compare on the same terms as the float window. A span is kept when a joint lies inside, the span
 * lies wholly inside, or its line crosses the left or right edge between top and bottom.
 */
#include "VentanaTramos.h"

#include <cfloat>
#include <cmath>
#include <optional>

#include "EstadoVista.h"

namespace {

// A value as the window's single precision holds it; nothing when it has no
// finite single-precision value.
std::optional<float> Simple(double v) {
  // Values beyond float range are rejected rather than converted to infinity.
  if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return std::nullopt;
  return float(v);
}

struct PuntoSimple {
  std::optional<float> x, y;
  bool Valido() const { return x && y; }
};

}  // namespace

std::vector<int> TramosEnVentana(const EstadoVista& v, int nt, const VentanaSeleccion& w) {
  std::vector<int> tramos;
  const float left = w.left, top = w.top, right = w.left + w.width, bottom = w.top + w.height;
  auto dentro = [&](const PuntoSimple& p) {
    return p.Valido() && *p.x > left && right > *p.x && *p.y > top && bottom > *p.y;
  };
  // Also stops when the joint arrays lack joint i + 1.
  for (int i = 1; i <= nt && size_t(i) + 1 < v.JuntaX.size() && size_t(i) + 1 < v.JuntaY.size();
       ++i) {
    const size_t a = size_t(i), b = a + 1;
    const double dx = v.JuntaX[b] - v.JuntaX[a], dy = v.JuntaY[b] - v.JuntaY[a];
    const double largo = std::hypot(dx, dy);
    // The slope s / c exists only for a span with horizontal extent.
    std::optional<double> pendiente;
    if (std::isfinite(largo) && largo > 0 && dx != 0) {
      const double c = dx / largo, s = dy / largo;
      if (c != 0 && std::isfinite(s / c)) pendiente = s / c;
    }
    const double x1 = v.EscalaVista * v.JuntaX[a] + v.OrigenX;
    const double y1 = v.EscalaVista * v.JuntaY[a] + v.OrigenY;
    const double x2 = v.EscalaVista * v.JuntaX[b] + v.OrigenX;
    const double y2 = v.EscalaVista * v.JuntaY[b] + v.OrigenY;
    const PuntoSimple p1{Simple(x1), Simple(y1)}, p2{Simple(x2), Simple(y2)};
    bool toca = dentro(p1) || dentro(p2);
    if (p1.Valido() && p2.Valido()) {
      // Joint 1 is past the left and top edges, and joint 2 is before the right and bottom edges.
      toca = toca || (*p1.x > left && right > *p2.x && *p1.y > top && bottom > *p2.y);
      if (pendiente) {
        // The line's height at the left edge is taken from joint 1, and at the right edge from
        // joint 2. For example, y1 = 10, x1 = 0, slope 0.5 and left = 20 give hL = 20.
        const std::optional<float> hL = Simple(y1 + (left - x1) * *pendiente);
        const std::optional<float> hR = Simple(y2 + (right - x2) * *pendiente);
        // Counts only when the joints lie on opposite sides of the left edge.
        toca = toca || (hL && *p1.x < left && *p2.x > left && *hL > top && bottom > *hL);
        toca = toca || (hR && right > *p1.x && right < *p2.x && *hR > top && bottom > *hR);
      }
    }
    if (toca) tramos.push_back(i);
  }
  return tramos;
}
