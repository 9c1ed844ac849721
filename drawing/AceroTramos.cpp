// The per-span steel summary the CAD export writes: top and bottom steel at each
// span's ends and at its governing interior station, from the same stations,
// forces and flexure design as the design strip.
#include <algorithm>

#include "Analisis.h"
#include "DibujeViga.h"
#include "DibujosResultado.h"
#include "Redondeo.h"
#include "TramosResultado.h"

namespace {

void Resuma(ContextoDibujo& ctx, const TramoDibujado& t) {
  ResumenAcero& r = ctx.resumen;
  const int i = t.i;
  const int16_t n = IntervalosDiseno(ctx, t, ctx.vista.DivisionesDiseno);
  double x = 0;
  for (int k = 0; k <= n; ++k) {
    const Fuerzas f = FuerzasFactorizadas(ctx, t, x);
    double asSup = 0, asInf = 0;
    bool excede = false;
    DisenarFlexion(ctx.viga, ctx.proyecto, t.i, f.M, asSup, asInf, excede);
    if (k == 0) {
      r.AsSupIzquierda[i] = RoundQor(asSup, 2);
      r.AsInfIzquierda[i] = RoundQor(asInf, 2);
    } else if (k < n) {
      // The governing station has the most bottom steel. The kept value is rounded,
      // the station's is not: of two equal interior stations the later one can win.
      if (r.AsInfCentro[i] < asInf) {
        r.AsSupCentro[i] = RoundQor(asSup, 2);
        r.AsInfCentro[i] = RoundQor(asInf, 2);
      }
    } else {
      r.AsSupDerecha[i] = RoundQor(asSup, 2);
      r.AsInfDerecha[i] = RoundQor(asInf, 2);
    }
    x += t.dx / n;
  }
}

}  // namespace

void CalculeAceroTramos(ContextoDibujo& ctx) {
  CalculeCoordenadasJuntas(ctx.viga, ctx.vista);
  CompruebeEstaciones(ctx.viga, ctx.vista, ctx.vista.DivisionesDiseno);
  const int nt = std::max<int>(ctx.viga.NT, 0);
  ResumenAcero& r = ctx.resumen;
  for (auto* a : {&r.AsSupIzquierda, &r.AsSupCentro, &r.AsSupDerecha, &r.AsInfIzquierda,
                  &r.AsInfCentro, &r.AsInfDerecha})
    a->assign(nt + 1, 0.0);
  for (int i = 1; i <= nt; ++i) {
    // A span without horizontal length has no stations: its values stay 0.
    const TramoDibujado t = GeometriaTramo(ctx, i);
    if (!t.SinLargo()) Resuma(ctx, t);
  }
}
