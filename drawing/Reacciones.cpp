// Reactions and displacements: under every joint, at its own height, the factored
// and the service reactions as arrows with their values, and the joint's two
// displacements and rotation as upward texts (negative values in red).
#include <string>

#include "DibujosResultado.h"
#include "Redondeo.h"
#include "ResultadosAnalisis.h"
#include "TramosResultado.h"

namespace {

constexpr uint32_t ColorUltimas = 0x9F9EF0;
constexpr uint32_t ColorServicio = 0xFFCA95;
constexpr uint32_t Rojo = 0x0000FF;

class Reacciones {
 public:
  Reacciones(Lienzo& lienzo, ContextoDibujo& ctx)
      : l(lienzo), ctx(ctx), r(ctx.resultados), v(ctx.vista), K(v.FactorSimbolos),
        S(v.EscalaVista), puntos(8 * v.FactorSimbolos * v.FactorTexto),
        x0(BordeIzquierdo(v)) {}

  void Dibuje() {
    l.DrawMode(ModoCopia);
    l.FillStyle(RellenoSolido);
    l.FillColor(ColorUltimas);
    r.NumeroJuntas = SumaCorta(ctx.viga.NT, 1);
    Fila(75, "R(Última)", ctx.viga.FMayoracion, true);
    l.FillStyle(RellenoTransparente);
    l.DrawMode(ModoCopia);
    l.FillColor(ColorServicio);
    l.FillStyle(RellenoSolido);
    Fila(135, "R(Servicio)", 1, false);
    l.FillStyle(RellenoTransparente);
    for (int j = 1; j <= r.NumeroJuntas; ++j) Desplazamientos(j);
    l.ForeColor(ColorTextoBoton);
    l.DrawMode(ModoCopia);
    l.FillStyle(RellenoTransparente);
  }

 private:
  double X(int j) const { return v.JuntaX.at(j) * S + v.OrigenX; }
  double Y(int j) const { return v.JuntaY.at(j) * S + v.OrigenY; }

  // One row of reactions, `baja` K units under each joint; its captions at the
  // first joint's row. The "R(Última)" caption alone has no height term.
  void Fila(double baja, const char* leyenda, double factor, bool ultimas) {
    const double y1 = Y(1) + baja * K;
    Rotule(l, leyenda, puntos, 90, [&](Medida m) {
      return Esquina{ultimas ? x0 - 55 * K : x0 - m.h - 43 * K, y1 + m.w};
    });
    Rotule(l, "kgf", puntos, 90, [&](Medida m) {
      return Esquina{x0 - m.h - 23 * K, y1 + m.w + 0.4 * S};
    });
    const EstiloReacciones estilo{factor, puntos, 18, 18};
    for (int j = 1; j <= r.NumeroJuntas; ++j) {
      CompruebeMayorado(ctx.viga, factor * r.ReaccionVertical.at(j), "la reacción vertical de la junta ", j);
      CompruebeMayorado(ctx.viga, factor * r.ReaccionHorizontal.at(j), "la reacción horizontal de la junta ", j);
      DibujeReaccionesJunta(l, K, X(j), Y(j) + baja * K, r.ReaccionVertical.at(j),
                            r.ReaccionHorizontal.at(j), estilo);
    }
  }

  // Three texts sharing the bottom line of the DY text: DX to its left, GR to its
  // right.
  void Desplazamientos(int j) {
    const double x = X(j), y = Y(j) + 195 * K;
    Color(r.DesplazamientoJuntaY.at(j));
    const Medida dy = Rotule(l, "DY = " + NumeroRotulo(v, r.DesplazamientoJuntaY.at(j), 6), puntos,
                             90, [&](Medida m) { return Esquina{x - m.h / 2.0, y + m.w}; });
    const double base = y + dy.w;
    Color(r.DesplazamientoJuntaX.at(j));
    Rotule(l, "DX = " + NumeroRotulo(v, r.DesplazamientoJuntaX.at(j), 6), puntos, 90,
           [&](Medida m) { return Esquina{x - 1.5 * m.h, base}; });
    Color(r.GiroJunta.at(j));
    Rotule(l, "GR = " + NumeroRotulo(v, r.GiroJunta.at(j), 6), puntos, 90,
           [&](Medida m) { return Esquina{x + m.h / 2.0 + K, base}; });
  }

  void Color(double valor) { l.ForeColor(valor < 0 ? Rojo : ColorTextoBoton); }

  Lienzo& l;
  ContextoDibujo& ctx;
  ResultadosAnalisis& r;
  const EstadoVista& v;
  const double K, S, puntos;
  const double x0;  // left end of the joints' bounding box
};

}  // namespace

void DibujeReacciones(Lienzo& lienzo, ContextoDibujo& ctx) { Reacciones(lienzo, ctx).Dibuje(); }
