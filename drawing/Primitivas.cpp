/*
 * Thin drawing helpers over Lienzo: pixel rounding, number labels with the view's decimal
 * separator, single lines, the background grid and rotated text. Pens are swapped through
 * PlumaTemporal, so each routine leaves the picture's previous pen selected.
 */
#include "Primitivas.h"

#include "Redondeo.h"

int32_t Px(double valor) { return EnteroLargo(valor); }

std::string NumeroRotulo(const EstadoVista& vista, double valor, int decimales) {
  std::string texto = FormatoNumero(valor, decimales);
  // Only the first '.' is replaced; a text without one comes back unchanged.
  if (const auto punto = texto.find('.'); punto != std::string::npos)
    texto.replace(punto, 1, vista.SeparadorDecimal);
  return texto;
}

void DibujarLinea(Lienzo& lienzo, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                  uint32_t color, int ancho, int estilo) {
  PlumaTemporal pluma(lienzo, Pluma{estilo, ancho, color});
  lienzo.MoveToEx(x1, y1);
  lienzo.LineTo(x2, y2);
}

void DibujeCuadriculaFondo(Lienzo& lienzo, const EstadoVista& vista, int32_t espaciado) {
  if (!vista.CuadriculaActiva) return;
  // The spacing is also the line count: for espaciado 20, k runs 2 to 20, giving 19 lines each way
  // at 20, 40 … 380, whatever the canvas size.
  const int16_t lineas = EnteroCorto(espaciado);
  PlumaTemporal pluma(lienzo, Pluma{PlumaSolida, 1, TraduzcaColor(0xEAE1D9)});
  const int32_t alto = Px(lienzo.ScaleHeight());
  const int32_t ancho = Px(lienzo.ScaleWidth());
  // The count of lines comes from the spacing itself, as users have always seen it.
  double p = 0;
  for (int k = 2; k <= lineas; ++k) {
    p += espaciado;
    lienzo.MoveToEx(Px(p), 0);
    lienzo.LineTo(Px(p), alto);
  }
  p = 0;
  for (int k = 2; k <= lineas; ++k) {
    p += espaciado;
    lienzo.MoveToEx(0, Px(p));
    lienzo.LineTo(ancho, Px(p));
  }
}

void DibujeTextoGirado(Lienzo& lienzo, std::string_view texto, int32_t x, int32_t y,
                       double angulo) {
  // TextOut takes the angle in tenths of a degree, rounded: 90 becomes 900.
  lienzo.TextOut(x, y, texto, EnteroLargo(angulo * 10));
}
