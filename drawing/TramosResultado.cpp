/*
 * Builds the span geometry the result drawings share, turns section forces into factored values
 * checked for finiteness, counts drawing stations against the 16-bit and whole-beam limits, and
 * draws a joint's reaction arrows with their values. GeometriaTramo comes first; its TramoDibujado
 * feeds FuerzasFactorizadas, EstacionesTramo and IntervalosDiseno. A count beyond its limit raises
 * ErrorQor with ErrDesbordamiento naming the beam, and a non-finite factored value goes to
 * NoFinito.
 */
#include "TramosResultado.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "Analisis.h"
#include "ComunAnalisis.h"
#include "DibujosResultado.h"
#include "ErrorQor.h"
#include "Redondeo.h"

TramoDibujado GeometriaTramo(const ContextoDibujo& ctx, int tramo) {
  const EstadoVista& v = ctx.vista;
  TramoDibujado t;
  t.i = EnteroCorto(tramo);
  t.dx = v.JuntaX.at(tramo + 1) - v.JuntaX.at(tramo);
  const double dy = v.JuntaY.at(tramo + 1) - v.JuntaY.at(tramo);
  t.L = std::sqrt(t.dx * t.dx + dy * dy);
  // A span of zero length keeps c and s at 0.
  if (t.L != 0) {
    t.c = t.dx / t.L;
    t.s = dy / t.L;
  }
  t.pesoPropio = PesoPropioTramo(ctx.viga, ctx.proyecto, tramo);
  return t;
}

Fuerzas FuerzasFactorizadas(const ContextoDibujo& ctx, const TramoDibujado& t, double x) {
  Fuerzas f;
  // x / c turns the horizontal distance into a distance along the member: with c = 0.8, x = 4 m
  // becomes 5 m.
  FuerzasSeccion(ctx.viga, ctx.resultados, t.i, t.pesoPropio, t.L, x / t.c, t.c, t.s, f.M, f.V);
  // The span's factor is applied before the checks, so a finite force made non-finite by scaling
  // is still caught.
  const double fm = ctx.viga.FMTramo.at(t.i);
  f.M *= fm;
  f.V *= fm;
  CompruebeMayorado(ctx.viga, f.M, "el momento mayorado del tramo ", t.i);
  CompruebeMayorado(ctx.viga, f.V, "el cortante mayorado del tramo ", t.i);
  return f;
}

void CompruebeMayorado(const ModeloViga& viga, double valor, const char* que, int numero, bool escala) {
  if (std::isfinite(valor)) return;
  // With numero 0 the description stands alone, without a number.
  NoFinito(que + (numero ? std::to_string(numero) : std::string()), OperandosMayorados(viga, escala),
           ReviseMayorados);
}

namespace {

int16_t EstacionesDeLargo(const ModeloViga& viga, int tramo, double largo, int16_t porMetro) {
  try {
    return EnteroCorto(largo * porMetro);
  } catch (const ErrorQor&) {
    throw ErrorQor(ErrDesbordamiento,
                   "Desbordamiento: el tramo " + std::to_string(tramo) + " de la viga \"" +
                       viga.NombreVigaActual + "\" mide " + FormatoNumero(largo, 2) + " m, y a " +
                       std::to_string(porMetro) + " estaciones por metro se dibujaría con más de " +
                       "32767; se dibujan tramos de hasta " + FormatoNumero(INT16_MAX / porMetro, 0) +
                       " m.");
  }
}

}  // namespace

int16_t EstacionesTramo(const ContextoDibujo& ctx, const TramoDibujado& t, int16_t porMetro) {
  return EstacionesDeLargo(ctx.viga, t.i, t.Largo(), porMetro);
}

void CompruebeEstaciones(const ModeloViga& viga, const EstadoVista& vista, int16_t porMetro) {
  int64_t estaciones = 0;
  double largo = 0;
  for (int i = 1; i <= viga.NT; ++i) {
    // fabs makes a span that runs backwards count its length as positive.
    const double deTramo = std::fabs(vista.JuntaX.at(i + 1) - vista.JuntaX.at(i));
    // Each span must also fit 16 bits; the total is summed in 64 bits so it cannot overflow before
    // the comparison.
    estaciones += EstacionesDeLargo(viga, i, deTramo, porMetro);
    largo += deTramo;
  }
  if (estaciones > MaximoEstacionesDibujo)
    throw ErrorQor(ErrDesbordamiento,
                   "Desbordamiento: la viga \"" + viga.NombreVigaActual + "\" mide " + FormatoNumero(largo, 2) +
                       " m, y a " + std::to_string(porMetro) + " estaciones por metro se dibujaría con " +
                       std::to_string(estaciones) + " estaciones; se dibujan hasta " +
                       std::to_string(MaximoEstacionesDibujo) + ", contando en cada tramo su largo en metros por " +
                       std::to_string(porMetro) + ", redondeado al entero.");
}

int16_t IntervalosDiseno(const ContextoDibujo& ctx, const TramoDibujado& t, int16_t porMetro) {
  const int16_t n = EstacionesTramo(ctx, t, porMetro);
  // A span whose stations round to 0 still gets one interval.
  return n == 0 ? 1 : n;
}

namespace {

// A polygon of corners given in K units from (x, y); `lado` -1 mirrors it left.
using Esquinas = std::initializer_list<std::pair<double, double>>;
void Poligono(Lienzo& l, double K, double x, double y, Esquinas esquinas, double lado = 1) {
  std::vector<Punto> p;
  p.reserve(esquinas.size());
  // lado scales only the horizontal offsets, so −1 mirrors the shape about x.
  for (const auto& [n, m] : esquinas) p.push_back({Px(x + lado * n * K), Px(y + m * K)});
  l.Polygon(p);
}

void FlechaArriba(Lienzo& l, double K, double x, double y) {
  Poligono(l, K, x, y, {{0, 0}, {-6, 6}, {6, 6}});
  Poligono(l, K, x, y, {{-2, 6}, {2, 6}, {2, 30}, {-2, 30}});
}

// The two base corners of the head are not level, as users know the arrow.
void FlechaAbajo(Lienzo& l, double K, double x, double y) {
  Poligono(l, K, x, y, {{-2, 0}, {2, 0}, {2, 21}, {-2, 21}});
  Poligono(l, K, x, y, {{0, 25}, {-6, 19}, {6, 21}});
}

// Left of the joint pointing right (lado -1), or right of it pointing left (1).
void FlechaHorizontal(Lienzo& l, double K, double x, double y, double lado) {
  Poligono(l, K, x, y, {{5, 0}, {11, -6}, {11, 6}}, lado);
  Poligono(l, K, x, y, {{11, -2}, {11, 2}, {35, 2}, {35, -2}}, lado);
}

}  // namespace

void DibujeReaccionesJunta(Lienzo& l, double K, double x, double y, double vertical,
                           double horizontal, const EstiloReacciones& e) {
  const double v = e.factor * vertical;
  if (v != 0) {
    // A value that rounds to 0 still gets its arrow, pointing down.
    if (RoundQor(vertical, 0) * e.factor > 0)
      FlechaArriba(l, K, x, y);
    else
      FlechaAbajo(l, K, x, y);
    // The value is written at 90 degrees, beside the arrow.
    Rotule(l, FormatoNumero(v, 0), e.puntos, 90, [&](Medida m) {
      return Esquina{x + m.h / 2.0 - 2 * K, y + m.w + 8 * K};
    });
  }
  // The horizontal arrow is skipped when the rounded value is 0, e.g. 0.4.
  if (RoundQor(horizontal, 0) * e.factor == 0) return;
  const double h = e.factor * horizontal;
  // The direction comes from the unrounded sign: positive draws the arrow left of the joint
  // pointing right, with its value ending finDerecha K units left of the joint.
  const bool derecha = horizontal > 0;
  FlechaHorizontal(l, K, x, y, derecha ? -1 : 1);
  Rotule(l, FormatoNumero(h, 0), e.puntos, 0, [&](Medida m) {
    return Esquina{derecha ? x - m.w - e.finDerecha * K : x + e.inicioIzquierda * K,
                   y + 4 * K};
  });
}
