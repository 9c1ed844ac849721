#pragma once
// Small drawing services shared by the beam painter and the result drawings.
// Colours go through TraduzcaColor (Colores.h) before a pen is made of them.
#include <cstdint>
#include <string>
#include <string_view>

#include "Colores.h"
#include "EstadoVista.h"
#include "Lienzo.h"

// A drawing coordinate: the nearest whole pixel, halves to even; NaN, infinity or
// a value beyond 32 bits raise the overflow error.
int32_t Px(double valor);

// A number label with a fixed count of decimals (FormatoNumero) written with the
// user's decimal separator, as the dialogs write numbers.
std::string NumeroRotulo(const EstadoVista& vista, double valor, int decimales);

// Selects a pen for a layer and gives the previous one back when the layer ends,
// also when it ends by an error.
class PlumaTemporal {
 public:
  PlumaTemporal(Lienzo& lienzo, const Pluma& pluma)
      : lienzo_(lienzo), anterior_(lienzo.SelectPen(pluma)) {}
  ~PlumaTemporal() { lienzo_.SelectPen(anterior_); }
  PlumaTemporal(const PlumaTemporal&) = delete;
  PlumaTemporal& operator=(const PlumaTemporal&) = delete;

 private:
  Lienzo& lienzo_;
  Pluma anterior_;
};

// One line with a pen of its own (colour used as given); the previous pen stays
// selected afterwards.
void DibujarLinea(Lienzo& lienzo, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                  uint32_t color, int ancho, int estilo);

// The light background grid: lines every `espaciado` pixels from the top left
// corner, espaciado - 1 of them each way; nothing when the grid switch is off.
void DibujeCuadriculaFondo(Lienzo& lienzo, const EstadoVista& vista, int32_t espaciado);

// Writes a text turned by `angulo` degrees counter-clockwise about its top left
// corner (x, y), in the picture's current font and fore colour.
void DibujeTextoGirado(Lienzo& lienzo, std::string_view texto, int32_t x, int32_t y,
                       double angulo);
