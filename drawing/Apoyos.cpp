// Supports by kind and the springs of the spring joints, hanging below the joints.
#include "CapasViga.h"
#include "Primitivas.h"

namespace {

constexpr uint32_t ColorApoyo = 0xAAC6FF;
constexpr uint32_t ColorRueda = 0x8080FF;
constexpr uint32_t Blanco = 0xFFFFFF;

// Points and boxes given in multiples of K from a reference point.
struct Simbolo {
  Pase& p;
  double x, y;
  // For example, with K 2 and reference x 100, En(-12, 12) gives the pixel (76, y + 24).
  Punto En(double n, double m) const { return {Px(x + n * p.K), Px(y + m * p.K)}; }
  void Elipse(double n1, double m1, double n2, double m2) const {
    const Punto a = En(n1, m1), b = En(n2, m2);
    p.lienzo.Ellipse(a.x, a.y, b.x, b.y);
  }
  void Linea(double n1, double m1, double n2, double m2) const {
    const Punto a = En(n1, m1), b = En(n2, m2);
    p.lienzo.MoveToEx(a.x, a.y);
    p.lienzo.LineTo(b.x, b.y);
  }
};

void Relleno(Lienzo& l, uint32_t color) {
  l.FillColor(color);
  l.FillStyle(RellenoSolido);
}

// Draws one support symbol at joint j; an unknown kind returns without setting any fill.
void DibujeApoyo(Pase& p, int j, int tipo) {
  Lienzo& l = p.lienzo;
  // Kinds 1 to 3 hang from the body's lower edge, kind 4 stands on the axis.
  const Simbolo s{p, p.X(j), p.Y(j) + p.d};
  switch (tipo) {
    case ApoyoFijo: {
      Relleno(l, ColorApoyo);
      const Punto t[] = {s.En(0, 0), s.En(-12, 12), s.En(12, 12)};
      l.Polygon(t);
      break;
    }
    case RodilloEnX: {
      Relleno(l, ColorRueda);
      s.Elipse(-7, 5, 8, 18);
      Relleno(l, ColorApoyo);
      const Punto t[] = {s.En(0, 0), s.En(-10, 10), s.En(10, 10)};
      l.Polygon(t);
      break;
    }
    case RodilloEnY: {
      Relleno(l, ColorRueda);
      s.Elipse(-18, -6, -5, 8);
      Relleno(l, ColorApoyo);
      const Punto t[] = {s.En(0, 0), s.En(-10, -10), s.En(-10, 10)};
      l.Polygon(t);
      break;
    }
    case Empotramiento: {
      // The fixed end is a vertical bar centred on the joint itself, not on the body's lower edge.
      const Simbolo e{p, p.X(j), p.Y(j)};
      Relleno(l, ColorApoyo);
      const Punto b[] = {e.En(-4, -15), e.En(-4, 16), e.En(4, 16), e.En(4, -15)};
      l.Polygon(b);
      break;
    }
    default:
      return;
  }
  // Each drawn kind leaves the fill solid, so it is cleared here and later layers draw outlines
  // only.
  l.FillStyle(RellenoTransparente);
}

}  // namespace

void DibujeApoyos(Pase& p) {
  // R1 maps each restrained-joint entry to a joint number; numbers outside 1 to NT + 1 are
  // skipped.
  for (int i = 1; i <= p.viga.NumJuntasRestringidas; ++i) {
    const int j = p.viga.R1.at(i);
    if (p.JuntaValida(j)) DibujeApoyo(p, j, p.viga.Apoyo.at(i));
  }
}

void DibujeResortes(Pase& p) {
  Lienzo& l = p.lienzo;
  // Each of SV10, SH10 and SM10 that is positive adds its own symbol, so one joint may show up to
  // three.
  for (int i = 1; i <= p.viga.NumJuntasResortes; ++i) {
    const int j = p.viga.R10.at(i);
    if (!p.JuntaValida(j)) continue;
    const Simbolo s{p, p.X(j), p.Y(j)};
    if (p.viga.SV10.at(i) > 0) {
      // The vertical spring's coils are filled white, and the fill is cleared again before the
      // other two symbols are drawn.
      Relleno(l, Blanco);
      s.Linea(0, 7, 0, 14);
      for (double m : {14, 20, 26}) s.Elipse(-5, m, 5, m + 6);
      s.Linea(-9, 32, 10, 32);
      l.FillStyle(RellenoTransparente);
    }
    if (p.viga.SH10.at(i) > 0) {
      s.Linea(0, 5, 0, 14);
      for (double n : {-3, -8, -13}) s.Elipse(n, 14, n + 6, 20);
      s.Linea(-14, 12, -14, 23);
    }
    if (p.viga.SM10.at(i) > 0) {
      // Draws three circles of radius 3, 5 and 7, all centred at (1, 17) in multiples of K from
      // the joint.
      for (double r : {3, 5, 7}) s.Elipse(1 - r, 17 - r, 1 + r, 17 + r);
    }
  }
}
