// The design strip: the reaction row, then at evenly spaced stations of every
// span the stirrups and steel areas (concrete beams), the factored moment split
// into its top and bottom rows, the shear and the station, as upward texts in
// fixed rows under the beam; report pictures of a concrete beam keep a band for
// the bar layout.
#include <cmath>
#include <string>

#include "Analisis.h"
#include "DibujosResultado.h"
#include "Redondeo.h"
#include "TramosResultado.h"

namespace {

constexpr uint32_t ColorReacciones = 0xFFCA95;
constexpr uint32_t Rojo = 0xFF;

// K units: the gap added once per row group, the caption columns left of the
// leftmost joint.
constexpr double g = 4;
constexpr double ColumnaFila = 35, ColumnaUnidad = 23;

// Where a text stands in its row: y in K units below the lowest joint, moved
// down by its own width (so that it hangs below the row line) and by the result
// offset of report pictures (rows from "MU(S)" down).
struct Fila {
  double y;
  bool colgada = false;
  bool desfase = false;
};

class Diseno {
 public:
  Diseno(Lienzo& lienzo, ContextoDibujo& ctx)
      : l(lienzo), ctx(ctx), v(ctx.vista), K(v.FactorSimbolos), S(v.EscalaVista),
        puntos(7 * v.FactorSimbolos * v.FactorTexto), acero(ctx.viga.OpcionConcreto != 0),
        R(acero ? 30 : 115), x0(BordeIzquierdo(v)),
        yb(LineaBase(v)) {}

  void Dibuje() {
    l.DrawMode(ModoCopia);
    l.FillStyle(RellenoTransparente);
    Leyenda("REACCION", ColumnaFila, {75});
    Leyenda("kgf", ColumnaUnidad, {65});
    l.DrawMode(ModoCopia);
    l.FillColor(ColorReacciones);
    l.FillStyle(RellenoSolido);
    Reacciones();
    // Drawn before the stations, so that a beam whose first span has none keeps them.
    LeyendasEstaciones();
    for (int i = 1; i <= ctx.viga.NT; ++i) Tramo(i);
    if (!acero && !v.DibujoPantalla) Despiece();
  }

 private:
  double Y(const Fila& f, const Medida& m) const {
    return yb + f.y * K + (f.colgada ? m.w : 0) + (f.desfase ? v.DesfaseResultados : 0);
  }

  void Leyenda(std::string_view texto, double columna, Fila f) {
    Rotule(l, texto, puntos, 90,
           [&](Medida m) { return Esquina{x0 - columna * K - m.h, Y(f, m)}; });
  }

  // A station's text centred on its column.
  void Texto(double xs, std::string_view texto, Fila f) {
    Rotule(l, texto, puntos, 90, [&](Medida m) { return Esquina{xs - m.h / 2.0, Y(f, m)}; });
  }

  void Reacciones() {
    ResultadosAnalisis& r = ctx.resultados;
    r.NumeroJuntas = SumaCorta(ctx.viga.NT, 1);
    const EstiloReacciones estilo{1, puntos, 14, 16};
    const double baja = Px(50 * K);
    for (int j = 1; j <= r.NumeroJuntas; ++j)
      DibujeReaccionesJunta(l, K, v.JuntaX.at(j) * S + v.OrigenX,
                            v.JuntaY.at(j) * S + v.OrigenY + baja, r.ReaccionVertical.at(j),
                            r.ReaccionHorizontal.at(j), estilo);
  }

  void LeyendasEstaciones() {
    if (!acero) {
      Leyenda("E(3/8)", ColumnaFila, {R});
      Leyenda("@cm", ColumnaUnidad, {R});
      Leyenda("AS(S)", ColumnaFila, {R + 35});
      Leyenda("cm2", ColumnaUnidad, {R + 35 + g});
      Leyenda("AS(I)", ColumnaFila, {R + 63 + g});
      Leyenda("cm2", ColumnaUnidad, {R + 63 + g});
    }
    Leyenda("MU(S)", ColumnaFila, {R + 105 + 2 * g, false, true});
    Leyenda("kgf-m", ColumnaUnidad, {R + 105 + 2 * g, false, true});
    Leyenda("MU(I)", ColumnaFila, {R + 105 + 5 + 2 * g, true, true});
    Leyenda("kgf-m", ColumnaUnidad, {R + 105 + 8 + 2 * g, true, true});
    Leyenda("VU", ColumnaFila, {R + 172 + 3 * g, false, true});
    Leyenda("kgf", ColumnaUnidad, {R + 172 + 3 * g, false, true});
    Leyenda("PROGRES", ColumnaFila, {R + 180 + 4 * g, true, true});
    Leyenda("m", ColumnaUnidad, {R + 195 + 5 + 4 * g, true, true});
  }

  // The stations spread from 9 pixels inside the span's first joint to 9 pixels
  // inside its second, leftwards on a span that runs backwards. A span without
  // horizontal length has none.
  void Tramo(int i) {
    const TramoDibujado t = GeometriaTramo(ctx, i);
    if (t.SinLargo()) return;
    const int16_t n = IntervalosDiseno(ctx, t, v.DivisionesDiseno);
    const double margen = t.Sentido() * 9 / S;
    double x = 0, desde = margen;
    for (int k = 0; k <= n; ++k) {
      Estacion(t, x, (v.JuntaX[i] + desde) * S + v.OrigenX);
      x += t.dx / n;
      desde += (t.dx - 2 * margen) / n;
    }
  }

  void Estacion(const TramoDibujado& t, double x, double xs) {
    const Fuerzas f = FuerzasFactorizadas(ctx, t, x);
    if (!acero) {
      std::string estribos;
      DisenarCortante(ctx.viga, ctx.proyecto, t.i, f.V, x / t.c, t.L, estribos);
      double asSup = 0, asInf = 0;
      bool excede = false;
      DisenarFlexion(ctx.viga, ctx.proyecto, t.i, f.M, asSup, asInf, excede);
      Texto(xs, estribos, {R});
      Texto(xs, excede ? ">FMáx" : NumeroRotulo(v, asSup, 2), {R + 35 + g});
      Texto(xs, excede ? ">FMáx" : NumeroRotulo(v, asInf, 2), {R + 35 + 8 + g, true});
    }
    Texto(xs, f.M < 0 ? FormatoNumero(f.M, 0) : "0", {R + 105 + 2 * g, false, true});
    Texto(xs, f.M < 0 ? "0" : FormatoNumero(f.M, 0), {R + 105 + 5 + 2 * g, true, true});
    Texto(xs, FormatoNumero(f.V, 0), {R + 175 + 3 * g, false, true});
    // Measured from the nearer joint; the mid-span station counts from the first.
    const double desde = std::fabs(x);
    Texto(xs, NumeroRotulo(v, desde <= t.Largo() / 2 ? desde : t.Largo() - desde, 2),
          {R + 195 + 5 + 4 * g, true, true});
  }

  // Room for the bar layout, midway between the "AS(I)" unit caption and the
  // "MU(S)" caption: a red line across the beam with its captions.
  void Despiece() {
    const double yA = Px(yb + (R + 63 + g) * K);
    const double yM = Px(yb + (R + 105 + 2 * g) * K + v.DesfaseResultados);
    const double yL = yA + (yM - yA) / 2 - 10 * K;
    const int nt = ctx.viga.NT;
    DibujarLinea(l, Px(v.JuntaX.at(1) * S + v.OrigenX - 10 * K), Px(yL),
                 Px(v.JuntaX.at(nt + 1) * S + v.OrigenX + 10 * K), Px(yL), Rojo, 1,
                 PlumaRayaPuntoPunto);
    const auto leyenda = [&](std::string_view texto, double columna, auto y) {
      Rotule(l, texto, puntos, 90,
             [&](Medida m) { return Esquina{x0 - columna * K - m.h, y(m)}; });
    };
    leyenda("DESPIECE", ColumnaFila, [&](Medida m) { return yL + m.w / 2.0; });
    leyenda("Superior", ColumnaUnidad, [&](Medida) { return yL - 10 * K; });
    leyenda("Inferior", ColumnaUnidad, [&](Medida m) { return yL + m.w + 10 * K; });
  }

  Lienzo& l;
  ContextoDibujo& ctx;
  const EstadoVista& v;
  const double K, S, puntos;
  const bool acero;
  const double R;  // K units from the lowest joint to the first station row
  const double x0, yb;
};

}  // namespace

void DibujeDiseno(Lienzo& lienzo, ContextoDibujo& ctx) { Diseno(lienzo, ctx).Dibuje(); }
