#pragma once
// What the result drawings and the steel summary share: a span as the last
// drawing placed it, the factored section forces at a horizontal station, the
// design stations, and texts placed from their own measured size.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "CapasViga.h"
#include "ContextoDibujo.h"
#include "Primitivas.h"

// Span i as drawn: horizontal run dx from its first joint to its second (below 0
// for a span that runs backwards, its second joint left of its first), member length
// L, direction cosines c and s, and the self weight its section forces take (kgf/m).
struct TramoDibujado {
  int16_t i = 0;
  double dx = 0, L = 0, c = 0, s = 0;
  int32_t pesoPropio = 0;
  // A span without horizontal length has no direction for its stations.
  bool SinLargo() const { return dx == 0; }
  // Its stations step over this length in the direction it runs: the horizontal
  // distance of a station from the first joint has the sign of dx.
  double Largo() const { return std::fabs(dx); }
  double Sentido() const { return dx < 0 ? -1 : 1; }
};
TramoDibujado GeometriaTramo(const ContextoDibujo& ctx, int tramo);

// Factored moment (kgf-m) and shear (kgf) at horizontal distance x from the span's
// first joint; one that is no finite number is refused as CompruebeMayorado does.
struct Fuerzas {
  double M = 0, V = 0;
};
Fuerzas FuerzasFactorizadas(const ContextoDibujo& ctx, const TramoDibujado& t, double x);

// Refuses with the overflow error a factored value, or with `escala` a scale of
// factored values, that is no finite number: `que` followed by `numero` when it is
// not 0 ("el momento mayorado del tramo " 2) names it, and the message names the load
// factor FMayoracion or the nodal action that put it there.
void CompruebeMayorado(const ModeloViga& viga, double valor, const char* que, int numero, bool escala = false);

// The stations of span t at `porMetro` a metre of its horizontal length, whichever
// way it runs (rounded half to even). Beyond 16 bits the overflow error names the beam, the span, its length
// and the limit.
int16_t EstacionesTramo(const ContextoDibujo& ctx, const TramoDibujado& t, int16_t porMetro);
// Intervals between the design stations of a span: EstacionesTramo, at least 1.
int16_t IntervalosDiseno(const ContextoDibujo& ctx, const TramoDibujado& t, int16_t porMetro);

// A text's reference point, from its measured width and height.
struct Esquina {
  double x, y;
};

// Sets the font size as every label does (8 points, then `puntos`), measures the
// text and writes it turned by `angulo` degrees at the corner `donde` gives for
// that size. Returns the size measured.
template <typename Donde>
Medida Rotule(Lienzo& lienzo, std::string_view texto, double puntos, double angulo,
              Donde donde) {
  TamanoTexto(lienzo, puntos);
  const Medida m = MidaTexto(lienzo, texto);
  const Esquina e = donde(m);
  DibujeTextoGirado(lienzo, texto, Px(e.x), Px(e.y), angulo);
  return m;
}

// The support reactions of one joint as the design strip and the reactions
// drawing show them: a filled arrow per direction (fill colour and style as the
// picture has them) with the value beside it. The vertical reaction is drawn
// unless its factored value is exactly 0, the horizontal one unless it rounds to 0.
struct EstiloReacciones {
  double factor = 1;          // multiplies the service reactions
  double puntos = 8;          // font size of the values
  double finDerecha = 14;     // K units left of the joint where a right-pointing arrow's value ends
  double inicioIzquierda = 16; // K units right of the joint where a left-pointing arrow's value starts
};
void DibujeReaccionesJunta(Lienzo& lienzo, double K, double x, double y, double vertical,
                           double horizontal, const EstiloReacciones& estilo);
