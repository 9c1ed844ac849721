// Factored moment and shear diagrams: two bands under the beam following each
// span's own line, one filled polygon per station interval, on a scale common to
// the whole beam (the largest scanned value 60·K long).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Analisis.h"
#include "DibujosResultado.h"
#include "Redondeo.h"
#include "ResultadosAnalisis.h"
#include "TramosResultado.h"

namespace {

constexpr uint32_t RellenoMomentos = 0xCFCFFA;
constexpr uint32_t BordeMomentos = 0x1F1FC9;
constexpr uint32_t RellenoCortantes = 0xFFD5D5;
constexpr uint32_t BordeCortantes = 0xFF0000;

// K units: the moment axis below the span's line, the shear axis below the moment
// axis, and the length of the largest value.
constexpr double BajaMomentos = 210;
constexpr double BajaCortantes = 110;
constexpr double LargoMaximo = 60;

// A span's stations: n intervals of `paso` in horizontal distance (below 0 on a
// span that runs backwards), and the factored forces at their ends (0 to n). n is 0
// for a span too short (or without horizontal length) to hold one.
struct Estacion {
  double x;
  Fuerzas f;
};
struct Estaciones {
  TramoDibujado t;
  int16_t n = 0;
  double paso = 0;
  std::vector<Estacion> puntos;
};

// The largest positive moment of a span and its station (none: 0 at 0).
struct MaximoTramo {
  double M = 0, x = 0;
};

std::string ConSigno(double valor) {
  return (RoundQor(valor, 0) > 0 ? "+" : "") + FormatoNumero(valor, 0);
}

class Diagramas {
 public:
  Diagramas(Lienzo& lienzo, ContextoDibujo& ctx)
      : l(lienzo), ctx(ctx), v(ctx.vista), K(v.FactorSimbolos), S(v.EscalaVista),
        p{lienzo, ctx.viga, ctx.proyecto, ctx.vista, v.FactorSimbolos, 0},
        tramos(std::max<int>(ctx.viga.NT, 0) + 1),
        maximos(tramos.size()) {}

  void Dibuje() {
    if (v.DivisionesTramo == 0) v.DivisionesTramo = 10;
    Explore();
    Leyendas();
    // A beam whose moments (or shears) are all 0 gets a flat band, not a division by 0.
    v.EscalaMomentos = v.MomentoMaximo > 0 ? LargoMaximo * K / v.MomentoMaximo : 0;
    v.EscalaCortantes = v.CortanteMaximo > 0 ? LargoMaximo * K / v.CortanteMaximo : 0;
    CompruebeMayorado(ctx.viga, v.EscalaMomentos, "la escala de los momentos mayorados", 0, true);
    CompruebeMayorado(ctx.viga, v.EscalaCortantes, "la escala de los cortantes mayorados", 0, true);
    l.DrawMode(ModoCopia);
    l.FillStyle(RellenoSolido);
    for (int i = 1; i <= ctx.viga.NT; ++i) DibujeTramo(i);
    l.DrawMode(ModoCopia);
    l.FillStyle(RellenoTransparente);
  }

 private:
  // Every station is evaluated once; each interval starts where the last ended.
  Estaciones DeTramo(int i) const {
    Estaciones e;
    e.t = GeometriaTramo(ctx, i);
    e.n = EstacionesTramo(ctx, e.t, v.DivisionesTramo);
    if (e.n == 0) return e;
    e.paso = e.t.dx / e.n;
    e.puntos.reserve(e.n + 1);
    double x = 0;
    for (int k = 0; k <= e.n; ++k) {
      e.puntos.push_back({x, FuerzasFactorizadas(ctx, e.t, x)});
      x += e.paso;
    }
    return e;
  }

  // The maxima of the whole beam and each span's largest positive moment, at the
  // starts of the intervals; the first of equal values wins.
  void Explore() {
    v.MomentoMaximo = 0;
    v.CortanteMaximo = 0;
    for (int i = 1; i <= ctx.viga.NT; ++i) {
      tramos[i] = DeTramo(i);
      for (int k = 0; k < tramos[i].n; ++k) {
        const auto& [x, f] = tramos[i].puntos[k];
        v.MomentoMaximo = std::max(v.MomentoMaximo, std::fabs(f.M));
        v.CortanteMaximo = std::max(v.CortanteMaximo, std::fabs(f.V));
        if (f.M > 0 && f.M > maximos[i].M) maximos[i] = {f.M, x};
      }
    }
  }

  // Two columns left of the leftmost joint, level with the lowest joint.
  void Leyendas() {
    const double x0 = BordeIzquierdo(v), yb = LineaBase(v);
    const auto leyenda = [&](const char* texto, double columna, double y, bool centrada) {
      Rotule(l, texto, 8 * K, 90, [&](Medida m) {
        return Esquina{x0 - columna * K - m.h, yb + y * K - (centrada ? m.w / 2.0 : 0)};
      });
    };
    leyenda("MOMENTOS", 35, 234, false);
    leyenda("(MU)", 23, 230, true);
    leyenda("CORTES", 35, 346, false);
    leyenda("(VU)", 23, 342, true);
  }

  void DibujeTramo(int i) {
    const Estaciones& e = tramos[i];
    if (e.n == 0) return;
    const Direccion dir = PongaAnguloTramo(p, i);
    const double jx = v.JuntaX[i], jy = v.JuntaY[i];
    const auto X = [&](double x) { return (jx + x) * S + v.OrigenX; };
    const auto B = [&](double x) { return (jy - x * dir.t) * S + v.OrigenY + BajaMomentos * K; };
    const double Em = v.EscalaMomentos, Ec = v.EscalaCortantes, grados = v.AnguloTramoGrados;
    for (int k = 1; k <= e.n; ++k) {
      const auto& [xs, f1] = e.puntos[k - 1];
      const auto& [xe, f2] = e.puntos[k];

      l.FillColor(RellenoMomentos);
      {
        PlumaTemporal pluma(l, Pluma{PlumaSolida, 1, BordeMomentos});
        const Punto P[] = {{Px(X(xs)), Px(B(xs))},
                           {Px(X(xs) + f1.M * Em * dir.s), Px(B(xs) + f1.M * Em * dir.c)},
                           {Px(X(xe) + f2.M * Em * dir.s), Px(B(xe) + f2.M * Em * dir.c)},
                           {Px(X(xe)), Px(B(xe))}};
        l.Polygon(P);
      }
      if (k == 1) {
        const bool positivo = RoundQor(f1.M, 0) > 0;
        Rotule(l, ConSigno(f1.M), 8 * K, 90, [&](Medida m) {
          return Esquina{X(0), positivo ? B(0) + m.h / 2.0 * dir.t - 4 * K
                                        : B(0) - 2 * K + f1.M * Em};
        });
      }
      if (k == e.n && i == ctx.viga.NT) MomentoExtremo(X(xs));
      if (maximos[i].M == f1.M && RoundQor(maximos[i].x, 3) == RoundQor(xs, 3) &&
          RoundQor(f1.M, 0) > 0) {
        Rotule(l, ConSigno(f1.M), 8 * K, 90 + grados, [&](Medida m) {
          return Esquina{X(xs) - m.h / 2.0, B(xs) + m.h / 2.0 * dir.t - 4 * K};
        });
      }

      // The shear band is ANDed onto the picture, outline and fill alike.
      l.DrawMode(ModoMascara);
      l.FillColor(RellenoCortantes);
      {
        PlumaTemporal pluma(l, Pluma{PlumaSolida, 1, TraduzcaColor(BordeCortantes)});
        const double bc = BajaCortantes * K;
        const Punto Q[] = {{Px(X(xs)), Px(B(xs) + bc)},
                           {Px(X(xs) - f1.V * Ec * dir.s), Px(B(xs) + bc - f1.V * Ec * dir.c)},
                           {Px(X(xe) - f2.V * Ec * dir.s), Px(B(xe) + bc - f2.V * Ec * dir.c)},
                           {Px(X(xe)), Px(B(xe) + bc)}};
        l.Polygon(Q);
      }
      l.DrawMode(ModoCopia);
      // The end shears read as on the span run forwards, each at the end of the
      // picture its joint stands at: the first joint is the right end of a span
      // that runs backwards.
      const double signo = SignoCaras(e.t.c);
      const bool atras = e.t.Sentido() < 0;
      if (k == 1) {
        const double Vi = signo * f1.V;
        if (atras)
          CortanteDerecho(Vi, i, B(xe), dir);
        else
          CortanteIzquierdo(Vi, i);
      }
      if (k == e.n) {
        const double Vf = signo * ctx.resultados.CortanteFinal.at(i) * ctx.viga.FMTramo.at(i);
        if (atras)
          CortanteIzquierdo(Vf, i + 1);
        else
          CortanteDerecho(Vf, i + 1, B(xs), dir);
      }
    }
  }

  // A shear label 3·K left of joint j, above the shear axis.
  void CortanteIzquierdo(double V, int j) {
    Rotule(l, FormatoNumero(V, 0), 8 * K, 90 + v.AnguloTramoGrados, [&](Medida m) {
      return Esquina{v.JuntaX[j] * S + v.OrigenX - m.h - 3 * K, v.JuntaY[j] * S + v.OrigenY + 313 * K};
    });
  }

  // A shear label just right of joint j, under the shear axis measured at the
  // station next to the joint (`eje`, the moment axis there).
  void CortanteDerecho(double V, int j, double eje, const Direccion& dir) {
    Rotule(l, FormatoNumero(V, 0), 8 * K, 90 + v.AnguloTramoGrados, [&](Medida m) {
      const double lejos = m.w + 4 * K;
      return Esquina{v.JuntaX[j] * S + v.OrigenX + lejos * dir.s, eje + 112 * K + lejos * dir.c};
    });
  }

  // The moment at the beam's far end, which no interval starts at, read as the
  // section forces are; its 2 and 5 are plain pixels.
  void MomentoExtremo(double x) {
    const int nt = ctx.viga.NT;
    const double servicio = SignoCaras(tramos[nt].t.c) * ctx.resultados.MomentoFinal.at(nt);
    const double Mf = servicio * ctx.viga.FMTramo.at(nt);
    Rotule(l, FormatoNumero(Mf, 0), 8 * K, 90, [&](Medida m) {
      double y = v.JuntaY.at(nt + 1) * S + v.OrigenY + BajaMomentos * K - 2 +
                 RoundQor(Mf, 0) * v.EscalaMomentos;
      if (RoundQor(servicio, 0) > 0) y += m.w + 5;
      return Esquina{x + m.h / 2.0, y};
    });
  }

  Lienzo& l;
  ContextoDibujo& ctx;
  EstadoVista& v;
  const double K, S;
  Pase p;
  std::vector<Estaciones> tramos;  // 1 to NT
  std::vector<MaximoTramo> maximos;
};

}  // namespace

void DibujeDiagramas(Lienzo& lienzo, ContextoDibujo& ctx) { Diagramas(lienzo, ctx).Dibuje(); }
