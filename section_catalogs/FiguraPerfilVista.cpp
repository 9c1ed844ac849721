/*
 * Draws the catalog editors' section previews. DibujeDobleTee and DibujeSeccionU both run
 * DibujeFigura, which clears the picture, lays the background grid, fills the outline, draws the
 * dimension marks and writes the four values. Each stage selects its own pen and puts the previous
 * one back. Rotulo positions every text from its rounded measured size.
 */
#include "FiguraPerfilVista.h"

#include <algorithm>
#include <string>

#include "Lienzo.h"
#include "Primitivas.h"
#include "Redondeo.h"

namespace {

constexpr uint32_t ColorFondo = 0xEFE8E2;
constexpr uint32_t ColorContorno = 0x3F3D2E;
constexpr uint32_t ColorRelleno = 0xB6B19C;
constexpr uint32_t ColorCotas = 0x0000FF;

// The nearest pixel, halves to the even neighbour.
int32_t N(double v) { return EnteroLargo(v); }

void Linea(Lienzo& lienzo, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  lienzo.MoveToEx(x1, y1);
  lienzo.LineTo(x2, y2);
}

std::string Valor(double v, int decimales, QChar separador) {
  std::string texto = FormatoNumero(v, decimales);
  std::replace(texto.begin(), texto.end(), '.', static_cast<char>(separador.toLatin1()));
  return texto;
}

// Writes a text at a reference point computed from its measured width and height.
template <typename Lugar>
void Rotulo(Lienzo& lienzo, const std::string& texto, double angulo, Lugar lugar) {
  lienzo.FontSize(7);
  const double w = N(lienzo.TextWidth(texto)), h = N(lienzo.TextHeight(texto));
  const auto [x, y] = lugar(w, h);
  DibujeTextoGirado(lienzo, texto, x, y, angulo);
}

void DibujeFigura(Lienzo& lienzo, const CotasPerfil& s, bool dobleTee, QChar separador) {
  lienzo.Cls();
  DibujarFondoP(lienzo, 30);
  // Only exact zeros stop here, after the picture has already been cleared and gridded. d must not
  // be zero because the scale divides by it.
  if (s.d == 0 || s.bf == 0 || s.tf == 0 || s.tw == 0) return;
  const double W = lienzo.ScaleWidth(), H = lienzo.ScaleHeight();
  // The scale follows the height alone. H=300 and d=200 give 0.87 for a double-T, so the figure is
  // 174 pixels tall whatever its flange width.
  const double S = (dobleTee ? 0.58 : 0.6) * H / s.d;
  // X0 and Y0 centre the section's bounding box: W=400, bf=150 and S=0.87 give X0 = round(134.75)
  // = 135.
  const int32_t X0 = N((W - s.bf * S) / 2), Y0 = N((H - s.d * S) / 2);
  const double xR = X0 + s.bf * S, yB = Y0 + s.d * S, yF = Y0 + s.tf * S,
               yG = Y0 + (s.d - s.tf) * S, ym = Y0 + s.d / 2 * S;
  // For a double-T the web is centred on the flange. For a channel its left face is X0, so the web
  // forms the left edge.
  const double xl = dobleTee ? X0 + (s.bf - s.tw) / 2 * S : X0;
  const double xr = dobleTee ? X0 + (s.bf + s.tw) / 2 * S : X0 + s.tw * S;
  const int32_t L = dobleTee ? 15 : 10;

  lienzo.FillColor(ColorRelleno);
  lienzo.FillStyle(RellenoSolido);
  Pluma anterior = lienzo.SelectPen({PlumaInterior, 1, ColorContorno});
  // These eight points make the channel: a C with its web on the left, closing back to X0,Y0. A
  // double-T appends four more points, which cut the notch on the left of the web.
  std::vector<Punto> contorno = {{X0, Y0}, {N(xR), Y0}, {N(xR), N(yF)}, {N(xr), N(yF)},
                                 {N(xr), N(yG)}, {N(xR), N(yG)}, {N(xR), N(yB)}, {X0, N(yB)}};
  if (dobleTee)
    contorno.insert(contorno.end(), {{X0, N(yG)}, {N(xl), N(yG)}, {N(xl), N(yF)}, {X0, N(yF)}});
  lienzo.Polygon(contorno);
  lienzo.SelectPen(anterior);
  lienzo.FillStyle(RellenoTransparente);

  anterior = lienzo.SelectPen({PlumaSolida, 1, ColorCotas});
  const int32_t iR = N(xR), iB = N(yB), iF = N(yF), iM = N(ym), il = N(xl), ir = N(xr);
  Linea(lienzo, X0 - 13, Y0 - 5, X0 - 13, N(yB + 5));
  Linea(lienzo, X0 - 15, Y0, X0 - 3, Y0);
  Linea(lienzo, X0 - 15, iB, X0 - 3, iB);
  Linea(lienzo, X0 - 5, N(yB + 15), N(xR + 5), N(yB + 15));
  Linea(lienzo, X0, N(yB + 6), X0, N(yB + 20));
  Linea(lienzo, iR, N(yB + 6), iR, N(yB + 20));
  Linea(lienzo, il, iM, N(xl - L), iM);
  Linea(lienzo, il, iM, N(xl - 5), N(ym - 5));
  Linea(lienzo, il, iM, N(xl - 5), N(ym + 5));
  Linea(lienzo, ir, iM, N(xr + L), iM);
  Linea(lienzo, ir, iM, N(xr + 5), N(ym + 5));
  Linea(lienzo, ir, iM, N(xr + 5), N(ym - 5));
  Linea(lienzo, N(xR + 15), Y0 - 5, N(xR + 15), N(yF + 5));
  Linea(lienzo, N(xR + 6), Y0, N(xR + 18), Y0);
  Linea(lienzo, N(xR + 6), iF, N(xR + 18), iF);
  lienzo.SelectPen(anterior);

  lienzo.FontName("Arial");
  lienzo.ForeColor(ColorTextoBoton);
  const int32_t ymr = iM;
  // Depth and flange width are written with no decimals and the thicknesses with one. The rotated
  // depth text sits left of its line, offset half its width from mid-height.
  Rotulo(lienzo, Valor(s.d, 0, separador), 90, [&](double w, double h) {
    return std::pair{N(X0 - 14 - h), N(ymr + w / 2)};
  });
  Rotulo(lienzo, Valor(s.bf, 0, separador), 0, [&](double w, double h) {
    return std::pair{N(N(X0 + s.bf / 2 * S) - w / 2), N(N(yB + 16) - h - 1)};
  });
  Rotulo(lienzo, Valor(s.tw, 1, separador), 0, [&](double, double h) {
    return std::pair{N(xr + 10), N(ymr - h)};
  });
  Rotulo(lienzo, Valor(s.tf, 1, separador), 0, [&](double, double h) {
    return std::pair{N(xR + 20), N(N(Y0 + s.tf / 2 * S) - h / 2)};
  });
}

}  // namespace

void DibujarFondoP(Lienzo& lienzo, int espaciado) {
  const Pluma anterior = lienzo.SelectPen({PlumaSolida, 1, ColorFondo});
  const double W = lienzo.ScaleWidth(), H = lienzo.ScaleHeight();
  // Both loops run 30 pixels past the picture. With espaciado 30 and W=400 the vertical lines fall
  // at 0, 30, ..., 420, fifteen in all.
  for (int32_t x = 0; x <= N(W + 30); x += espaciado) Linea(lienzo, x, 0, x, N(H));
  for (int32_t y = 0; y <= N(H + 30); y += espaciado) Linea(lienzo, 0, y, N(W), y);
  lienzo.SelectPen(anterior);
}

void DibujeDobleTee(Lienzo& lienzo, const CotasPerfil& seccion, QChar separadorDecimal) {
  DibujeFigura(lienzo, seccion, true, separadorDecimal);
}

void DibujeSeccionU(Lienzo& lienzo, const CotasPerfil& seccion, QChar separadorDecimal) {
  DibujeFigura(lienzo, seccion, false, separadorDecimal);
}
