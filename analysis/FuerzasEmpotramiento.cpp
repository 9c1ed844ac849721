/*
 * Computes the end moments, shears and axial forces of a member clamped at both ends, for each
 * kind of span load, and sums them for a span. Each load's horizontal positions are divided by cos
 * to become distances along the member. Its intensity splits into a normal part (times cos) and an
 * axial part (times sin). The moments come from closed forms. AgregarCortantes and AgregarAxiales
 * then share the resultants between the ends. Triangles and trapezoids are built from the uniform
 * and triangular pieces, and FuerzasEmpotramientoTramo adds the self weight to W1 before reading
 * the span's stored loads.
 */
#include "FuerzasEmpotramiento.h"

#include <algorithm>

#include "Analisis.h"
#include "ComunAnalisis.h"
#include "ErrorQor.h"
#include "Redondeo.h"

namespace {

// Geometry of a load stretch along the member: a from the first end to its
// start, c its length, b from its end to the second end.
struct Tramo3 {
  double a, c, b;
};

// Example: La = 1, Lb = 3 on a member with cos = 0.8 and L = 5 gives a = 1.25, c = 2.5 and b = 5 -
// 3.75 = 1.25.
Tramo3 Estiramiento(double La, double Lb, double cos, double L) {
  const double a = La / cos;
  return {a, (Lb - La) / cos, L - Lb / cos};
}

// End shears: simple-beam reactions of the load's normal resultant R at distance
// p from the first end and q from the second, corrected by the end moments.
void AgregarCortantes(double R, double p, double q, double L, double M1, double M2,
                      FuerzasExtremos& f) {
  // Example: R = 1000 at p = 1, q = 3, L = 4 with M1 = 562.5 and M2 = 187.5 gives V1 = 750 + 93.75
  // = 843.75 and V2 = 250 - 93.75 = 156.25; the moment terms cancel in the sum, so V1 + V2 stays
  // R.
  f.V1 += R * q / L - (M2 - M1) / L;
  f.V2 += R * p / L + (M2 - M1) / L;
}

void AgregarAxiales(double Ra, double p, double q, double L, FuerzasExtremos& f) {
  f.N1 += Ra * q / L;
  f.N2 += Ra * p / L;
}

// The triangular routines work with the normal and axial parts rounded to
// whole kgf/m, and take a stretch reaching past the second end as ending there.
struct PartesRedondeadas {
  double wn, wa;
  Tramo3 t;
};

PartesRedondeadas Triangulo(int32_t w, double La, double Lb, double sin, double cos, double L) {
  PartesRedondeadas r{static_cast<double>(EnteroLargo(w * cos)),
                      static_cast<double>(EnteroLargo(w * sin)), Estiramiento(La, Lb, cos, L)};
  // A stretch reaching past the second end gives a negative b, which is set to 0 here.
  if (r.t.b < 0) r.t.b = 0;
  return r;
}

}  // namespace

void FECargaUniforme(int32_t w, double sin, double cos, uint8_t gravedad, double L,
                     FuerzasExtremos& f) {
  // With gravedad set, w already acts perpendicular to the member and has no axial part; otherwise
  // the vertical w splits by cos and sin.
  const double wn = gravedad != 0 ? w : w * cos;
  const double wa = gravedad != 0 ? 0.0 : w * sin;
  // wn L²/12 at each end: wn = 1200 and L = 5 give 2500.
  f.M1 = f.M2 = wn * L * L / 12;
  f.V1 = f.V2 = wn * L / 2;
  f.N1 = f.N2 = wa * L / 2;
}

void FECargaPuntual(int32_t P, double Lp, double sin, double cos, double L, FuerzasExtremos& f) {
  const double Pn = P * cos, Pa = P * sin;
  const double a = Lp / cos, b = L - a;
  // Example: P = 1000, cos = 1, Lp = 1, L = 4 gives a = 1, b = 3, M1 = 1000·1·9/16 = 562.5 and M2
  // = 1000·1·3/16 = 187.5.
  const double M1 = Pn * a * b * b / (L * L);
  const double M2 = Pn * a * a * b / (L * L);
  f.M1 += M1;
  f.M2 += M2;
  AgregarCortantes(Pn, a, b, L, M1, M2, f);
  AgregarAxiales(Pa, a, b, L, f);
}

void FECargaParcial(int32_t w, double La, double Lb, double sin, double cos, double L,
                    FuerzasExtremos& f) {
  const double wn = w * cos, wa = w * sin;
  const auto [a, c, b] = Estiramiento(La, Lb, cos, L);
  // p and q are the distances from the stretch's centroid to each end; over the whole member (a =
  // b = 0, c = L) both moments reduce to wn L²/12.
  const double p = a + c / 2, q = b + c / 2;
  const double k = wn * c / (12 * L * L);
  const double M1 = k * (12 * p * q * q + c * c * (L - 3 * q));
  const double M2 = k * (12 * q * p * p + c * c * (L - 3 * p));
  f.M1 += M1;
  f.M2 += M2;
  AgregarCortantes(wn * c, p, q, L, M1, M2, f);
  AgregarAxiales(wa * c, p, q, L, f);
}

void FETriangularDerecha(int32_t w, double La, double Lb, double sin, double cos, double L,
                         FuerzasExtremos& f) {
  const auto [wn, wa, t] = Triangulo(w, La, Lb, sin, cos, L);
  const auto [a, c, b] = t;
  const double k = wn * c / (60 * L * L);
  const double M1 =
      k * (10 * b * b * (3 * a + 2 * c) + c * c * (10 * b + 5 * a + 2 * c) + 20 * a * b * c);
  const double M2 =
      k * (10 * a * a * (3 * b + c) + c * c * (15 * b + 10 * a + 3 * c) + 40 * a * b * c);
  f.M1 += M1;
  f.M2 += M2;
  // Resultant at two thirds of the stretch.
  AgregarCortantes(wn * c / 2, a + 2 * c / 3, b + c / 3, L, M1, M2, f);
  AgregarAxiales(wa * c / 2, a + 2 * c / 3, b + c / 3, L, f);
}

void FETriangularIzquierda(int32_t w, double La, double Lb, double sin, double cos, double L,
                           FuerzasExtremos& f) {
  const auto [wn, wa, t] = Triangulo(w, La, Lb, sin, cos, L);
  const auto [a, c, b] = t;
  const double k = wn * c / (60 * L * L);
  const double M1 =
      k * (10 * b * b * (3 * a + c) + c * c * (15 * a + 10 * b + 3 * c) + 40 * a * b * c);
  const double M2 =
      k * (10 * a * a * (3 * b + 2 * c) + c * c * (10 * a + 5 * b + 2 * c) + 20 * a * b * c);
  f.M1 += M1;
  f.M2 += M2;
  // Resultant at one third of the stretch.
  AgregarCortantes(wn * c / 2, a + c / 3, b + 2 * c / 3, L, M1, M2, f);
  AgregarAxiales(wa * c / 2, a + c / 3, b + 2 * c / 3, L, f);
}

void FECargaTriangular(int32_t w, double sin, double cos, double L, FuerzasExtremos& f) {
  const double Lh = L * cos;
  // Positions are horizontal: the rising half ends at Lh/2, where the falling half starts, both
  // peaking at w.
  FETriangularDerecha(w, 0, Lh / 2, sin, cos, L, f);
  FETriangularIzquierda(w, Lh / 2, Lh, sin, cos, L, f);
}

void FECargaTrapezoidal1(int32_t w, double la, double sin, double cos, double L,
                         FuerzasExtremos& f) {
  const double Lh = L * cos;
  FETriangularDerecha(w, 0, la, sin, cos, L, f);
  // With ramps longer than half the span this plateau gets Lb < La, a negative length whose load
  // takes w off where the ramps overlap.
  FECargaParcial(w, la, Lh - la, sin, cos, L, f);
  FETriangularIzquierda(w, Lh - la, Lh, sin, cos, L, f);
}

void FECargaTrapezoidal2(int32_t wIzq, int32_t wDer, double La, double Lb, double sin, double cos,
                         double L, FuerzasExtremos& f) {
  // Example: wIzq = 200, wDer = 500 gives a rising triangle of 300 over a uniform 200. The
  // subtraction is done in double, so no int32 arithmetic overflows.
  const int32_t diferencia = EnteroLargo(static_cast<double>(wDer) - wIzq);
  if (diferencia > 0) FETriangularDerecha(diferencia, La, Lb, sin, cos, L, f);
  // Negated in double as well, since negating the int32 minimum would overflow.
  if (diferencia < 0)
    FETriangularIzquierda(EnteroLargo(-static_cast<double>(diferencia)), La, Lb, sin, cos, L, f);
  FECargaParcial(std::min(wIzq, wDer), La, Lb, sin, cos, L, f);
}

int32_t PesoPropioTramo(const ModeloViga& viga, const DatosProyecto& datos, int tramo) {
  if (!datos.PPV) return 0;
  ComprobarTramo(viga, tramo);
  const int t = TipoDeTramo(viga, tramo);
  if (viga.OpcionConcreto == 0)
    return CargaEntera(viga.B1[t] * viga.T1[t] * datos.PesoConcreto, viga, tramo,
                       "el peso propio (B1 x T1 x PesoConcreto)");
  return CargaEntera(datos.PesoAcero * viga.B1[t] / 10000, viga, tramo,
                     "el peso propio (PesoAcero x B1 / 10000)");
}

namespace {

// A load of kind 3, 6, 7 or 8 by the closed forms of its shape.
void FECargaDeTramo(const CargaParcial& c, double sin, double cos, double L, FuerzasExtremos& f) {
  switch (c.forma) {
    case CargaUniformeParcial:
      FECargaParcial(c.wIzq, c.La, c.Lb, sin, cos, L, f);
      break;
    case CargaTriangularDerecha:
      FETriangularDerecha(c.wDer, c.La, c.Lb, sin, cos, L, f);
      break;
    case CargaTriangularIzquierda:
      FETriangularIzquierda(c.wIzq, c.La, c.Lb, sin, cos, L, f);
      break;
    // Kind 8, the partial trapezoid, takes this branch.
    default:
      FECargaTrapezoidal2(c.wIzq, c.wDer, c.La, c.Lb, sin, cos, L, f);
  }
}

}  // namespace

FuerzasExtremos FuerzasEmpotramientoTramo(const ModeloViga& v, const DatosProyecto& datos,
                                          int16_t i, double L, double sin, double cos) {
  FuerzasExtremos f;
  // W1 and the self weight are summed in double and must fit in 32 bits before use.
  const int32_t w = CargaEntera(static_cast<double>(v.W1[i]) + PesoPropioTramo(v, datos, i), v, i,
                                CargaUniformeConPeso);
  // Must stay before every other load: FECargaUniforme replaces f, so running it later would erase
  // what was added.
  if (w != 0) FECargaUniforme(w, sin, cos, v.Gravedad[i], L, f);
  for (int k = 1; k <= CantidadCargas(v, i, CargaPuntual); ++k)
    FECargaPuntual(v.P[i][k], v.Lp[i][k], sin, cos, L, f);
  const auto parciales = [&](TipoCarga tipo) {
    for (int k = 1; k <= CantidadCargas(v, i, tipo); ++k)
      FECargaDeTramo(CargaParcialDelTramo(v, i, tipo, k), sin, cos, L, f);
  };
  parciales(CargaUniformeParcial);
  if (v.W4[i] != 0) FECargaTriangular(v.W4[i], sin, cos, L, f);
  if (v.W5[i] != 0) FECargaTrapezoidal1(v.W5[i], v.la5[i], sin, cos, L, f);
  parciales(CargaTriangularDerecha);
  parciales(CargaTriangularIzquierda);
  for (int k = 1; k <= CantidadCargas(v, i, CargaTrapezoidalParcial); ++k) {
    try {
      FECargaDeTramo(CargaParcialDelTramo(v, i, CargaTrapezoidalParcial, k), sin, cos, L, f);
    } catch (const ErrorQor&) {
      // Its one whole-number step is the difference of its ends: name it.
      const std::string n = std::to_string(k);
      // Throws an overflow error naming the difference when that difference is beyond 32 bits;
      // otherwise the caught error is rethrown unchanged.
      CargaEntera(static_cast<double>(v.WDer8_[i][k]) - v.WIzq8_[i][k], v, i,
                  "la diferencia WDer8_" + n + " - WIzq8_" + n);
      throw;
    }
  }
  return f;
}
