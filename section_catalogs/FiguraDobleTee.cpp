/*
 * Draws a double-T section, with separate top and bottom flange dimensions, into a Lienzo.
 * DibujeFiguraDobleTee checks the depth and both flange widths, picks one scale that fits the
 * section into the picture less the margin, and turns every edge into a pixel position held in a
 * Figura. Contorno fills the twelve-corner outline from those positions. Cotas then draws the
 * dimension lines and their labels with a temporary pen, and Rotulo places each label from its
 * measured size. Every coordinate passes through Px before it reaches the Lienzo.
 */
#include "FiguraDobleTee.h"

#include <algorithm>
#include <string>

#include "Colores.h"
#include "Primitivas.h"
#include "Redondeo.h"

namespace {

constexpr double Margen = 90;  // both sides together
constexpr uint32_t ColorSeccion = 0xEFCBBA;
constexpr uint32_t ColorCotas = 0x0000FF;

// Positions of the figure in pixels, before rounding.
struct Figura {
  double cx, cy, s;
  // Edges, with yT the smaller y: yT and yB are the top and bottom of the section, yT1 is the
  // underside of the top flange and yB2 is the upper face of the bottom flange. xL1/xR1 and
  // xL2/xR2 are the top and bottom flange tips, xwL/xwR are the web faces, and xD is the x of the
  // depth dimension line.
  double yT, yB, yT1, yB2, xL1, xR1, xL2, xR2, xwL, xwR, xD;
};

void Segmento(Lienzo& lienzo, double x1, double y1, double x2, double y2) {
  lienzo.MoveToEx(Px(x1), Px(y1));
  lienzo.LineTo(Px(x2), Px(y2));
}

// Formats to one decimal, then swaps each '.' for the separator, so a text "152.4" with ',' and
// nombre "d = " becomes "d = 152,4".
std::string Cota(const char* nombre, double valor, QChar separador) {
  std::string texto = FormatoNumero(valor, 1);
  std::replace(texto.begin(), texto.end(), '.', static_cast<char>(separador.toLatin1()));
  return nombre + texto;
}

// Sets the label font, measures the label and writes it with its reference point
// given from its rounded width and height.
template <typename Lugar>
void Rotulo(Lienzo& lienzo, const std::string& texto, double angulo, Lugar lugar) {
  lienzo.FontSize(8);
  const double tw = Px(lienzo.TextWidth(texto));
  const double th = Px(lienzo.TextHeight(texto));
  // The callback receives the rounded label width and height and returns the reference point, so
  // each call site can centre or offset the text by its own size.
  const auto [x, y] = lugar(tw, th);
  DibujeTextoGirado(lienzo, texto, Px(x), Px(y), angulo);
}

void Contorno(Lienzo& lienzo, const Figura& f) {
  lienzo.DrawMode(ModoCopia);
  lienzo.FillColor(ColorSeccion);
  lienzo.FillStyle(RellenoSolido);
  // The corners are traced once around the outline: across the top flange, down its right tip, in
  // to the right web face, down the web, out along the bottom flange, and back up the left side,
  // closing at the top flange's left underside.
  const Punto esquinas[] = {
      {Px(f.xL1), Px(f.yT)},  {Px(f.xR1), Px(f.yT)},  {Px(f.xR1), Px(f.yT1)}, {Px(f.xwR), Px(f.yT1)},
      {Px(f.xwR), Px(f.yB2)}, {Px(f.xR2), Px(f.yB2)}, {Px(f.xR2), Px(f.yB)},  {Px(f.xL2), Px(f.yB)},
      {Px(f.xL2), Px(f.yB2)}, {Px(f.xwL), Px(f.yB2)}, {Px(f.xwL), Px(f.yT1)}, {Px(f.xL1), Px(f.yT1)}};
  lienzo.Polygon(esquinas);
  lienzo.DrawMode(ModoCopia);
  lienzo.FillStyle(RellenoTransparente);
}

void Cotas(Lienzo& lienzo, const Figura& f, const DimensionesDobleTee& s, QChar sep) {
  const double cx = f.cx, cy = f.cy;
  // Depth, right of the section.
  Segmento(lienzo, f.xD - 10, f.yT, f.xD + 10, f.yT);
  // Each arrowhead is two 5-pixel diagonals from the tip. At yT they open downward, so the arrow
  // points up at the top tick; at yB they open upward.
  Segmento(lienzo, f.xD, f.yT, f.xD - 5, f.yT + 5);
  Segmento(lienzo, f.xD, f.yT, f.xD + 5, f.yT + 5);
  Segmento(lienzo, f.xD, f.yT, f.xD, f.yB);
  Segmento(lienzo, f.xD - 10, f.yB, f.xD + 10, f.yB);
  Segmento(lienzo, f.xD, f.yB, f.xD - 5, f.yB - 5);
  Segmento(lienzo, f.xD, f.yB, f.xD + 5, f.yB - 5);
  // The rotated depth label sits one text height left of the dimension line and half its width
  // below the centre line, which centres it on mid-height if the text runs upward.
  Rotulo(lienzo, Cota("d = ", s.d, sep), 90,
         [&](double tw, double th) { return std::pair{f.xD - th, cy + tw / 2}; });
  // Top flange width, above.
  Segmento(lienzo, f.xL1, f.yT - 10, f.xL1, f.yT - 30);
  Segmento(lienzo, f.xR1, f.yT - 10, f.xR1, f.yT - 30);
  // The dimension line sits 20 pixels above the top face, midway along extension lines that run
  // from 10 to 30 pixels above it.
  Segmento(lienzo, f.xL1, f.yT - 20, f.xR1, f.yT - 20);
  Segmento(lienzo, f.xL1, f.yT - 20, f.xL1 + 5, f.yT - 25);
  Segmento(lienzo, f.xL1, f.yT - 20, f.xL1 + 5, f.yT - 15);
  Segmento(lienzo, f.xR1, f.yT - 20, f.xR1 - 5, f.yT - 25);
  Segmento(lienzo, f.xR1, f.yT - 20, f.xR1 - 5, f.yT - 15);
  // The label is centred on cx, with its reference one pixel plus a text height above the
  // dimension line. The bottom-flange label below is instead placed 2 pixels under its own line.
  Rotulo(lienzo, Cota("bf = ", s.bf1, sep), 0,
         [&](double tw, double th) { return std::pair{cx - tw / 2, f.yT - 21 - th}; });
  // Bottom flange width, below.
  Segmento(lienzo, f.xL2, f.yB + 10, f.xL2, f.yB + 30);
  Segmento(lienzo, f.xR2, f.yB + 10, f.xR2, f.yB + 30);
  Segmento(lienzo, f.xL2, f.yB + 20, f.xR2, f.yB + 20);
  Segmento(lienzo, f.xL2, f.yB + 20, f.xL2 + 5, f.yB + 15);
  Segmento(lienzo, f.xL2, f.yB + 20, f.xL2 + 5, f.yB + 25);
  Segmento(lienzo, f.xR2, f.yB + 20, f.xR2 - 5, f.yB + 15);
  Segmento(lienzo, f.xR2, f.yB + 20, f.xR2 - 5, f.yB + 25);
  Rotulo(lienzo, Cota("bf = ", s.bf2, sep), 0,
         [&](double tw, double) { return std::pair{cx - tw / 2, f.yB + 22}; });
  // Web thickness on the centre line, arrows pointing at both faces from outside.
  Segmento(lienzo, f.xwR, cy, f.xwR + 20, cy);
  Segmento(lienzo, f.xwR, cy, f.xwR + 5, cy - 5);
  Segmento(lienzo, f.xwR, cy, f.xwR + 5, cy + 5);
  // Web thickness uses outside arrows: a 20-pixel leader on each face, with its tip at the face.
  // The label starts 8 pixels right of the right face and 4 pixels below the centre line.
  Segmento(lienzo, f.xwL, cy, f.xwL - 20, cy);
  Segmento(lienzo, f.xwL, cy, f.xwL - 5, cy - 5);
  Segmento(lienzo, f.xwL, cy, f.xwL - 5, cy + 5);
  Rotulo(lienzo, Cota("tw = ", s.tw, sep), 0,
         [&](double, double) { return std::pair{f.xwR + 8, cy + 4}; });
  // Flange thicknesses, left of each flange, without arrowheads.
  Segmento(lienzo, f.xL1 - 5, f.yT, f.xL1 - 20, f.yT);
  Segmento(lienzo, f.xL1 - 5, f.yT1, f.xL1 - 20, f.yT1);
  // Each thickness is a plain bar 12 pixels left of the flange tip, between two extension lines.
  // Each label is centred on the tip's x, just under the top flange or just above the bottom
  // flange's upper face.
  Segmento(lienzo, f.xL1 - 12, f.yT, f.xL1 - 12, f.yT1);
  Rotulo(lienzo, Cota("tf = ", s.tf1, sep), 0,
         [&](double tw, double) { return std::pair{f.xL1 - tw / 2, f.yT1 + 2}; });
  Segmento(lienzo, f.xL2 - 5, f.yB, f.xL2 - 20, f.yB);
  Segmento(lienzo, f.xL2 - 5, f.yB2, f.xL2 - 20, f.yB2);
  Segmento(lienzo, f.xL2 - 12, f.yB, f.xL2 - 12, f.yB2);
  Rotulo(lienzo, Cota("tf = ", s.tf2, sep), 0,
         [&](double tw, double th) { return std::pair{f.xL2 - tw / 2, f.yB2 - th}; });
}

}  // namespace

bool DibujeFiguraDobleTee(Lienzo& lienzo, const DimensionesDobleTee& s, QChar separadorDecimal) {
  const double W = lienzo.ScaleWidth(), H = lienzo.ScaleHeight();
  // Only d, bf1 and bf2 are tested here. Writing the test as !(x > 0) also rejects NaN.
  if (!(s.d > 0 && s.bf1 > 0 && s.bf2 > 0)) return false;
  // One scale serves both axes, taken as the tightest of three fits. For W=400, H=300, bf1=200,
  // bf2=150 and d=300 the fits are 1.55, 2.07 and 0.70, so the depth sets 0.70 pixels per unit and
  // the figure is 210 pixels tall.
  const double escala = std::min({(W - Margen) / s.bf1, (W - Margen) / s.bf2, (H - Margen) / s.d});
  if (!(escala > 0)) return false;  // a smaller picture would mirror the figure

  Figura f{};
  f.s = escala;
  f.cx = Px(W) / 2;  // whole-number division, as the centre has always been found
  f.cy = Px(H) / 2;
  f.yT = f.cy - s.d / 2 * escala;
  f.yB = f.cy + s.d / 2 * escala;
  f.yT1 = f.cy - (s.d / 2 - s.tf1) * escala;
  f.yB2 = f.cy + (s.d / 2 - s.tf2) * escala;
  f.xL1 = f.cx - s.bf1 / 2 * escala;
  f.xR1 = f.cx + s.bf1 / 2 * escala;
  f.xL2 = f.cx - s.bf2 / 2 * escala;
  f.xR2 = f.cx + s.bf2 / 2 * escala;
  f.xwL = f.cx - s.tw / 2 * escala;
  f.xwR = f.cx + s.tw / 2 * escala;
  // The depth line stands 20 pixels right of the centre plus half of AnchoMayorDobleTee(s),
  // scaled.
  f.xD = f.cx + AnchoMayorDobleTee(s) / 2.0 * escala + 20;

  Contorno(lienzo, f);
  // This pen is selected only after the outline is filled, so the outline keeps the picture's own
  // pen. The object lives until the function returns.
  PlumaTemporal roja(lienzo, Pluma{PlumaSolida, 1, TraduzcaColor(ColorCotas)});
  Cotas(lienzo, f, s, separadorDecimal);
  return true;
}
