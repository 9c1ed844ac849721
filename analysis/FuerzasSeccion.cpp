#include <algorithm>

#include "Analisis.h"
#include "ComunAnalisis.h"
#include "Redondeo.h"

namespace {

// Moment about the station (Ms) and resultant (Vs) of the loads left of it.
struct Acumulado {
  double Ms = 0, Vs = 0;
  void Sumar(double momento, double fuerza) {
    Ms += momento;
    Vs += fuerza;
  }
};

// Uniform wn over [a, e].
void Uniforme(double wn, double a, double e, double x, Acumulado& s) {
  if (x <= a) return;
  if (x <= e) {
    const double d = x - a;
    s.Sumar(wn * d * d / 2, wn * d);
  } else {
    const double c = e - a;
    s.Sumar(wn * c * (x - (a + e) / 2), wn * c);
  }
}

// Triangle over [a, e] rising from 0 at a to wn at e.
void Creciente(double wn, double a, double e, double x, Acumulado& s) {
  if (x <= a) return;
  const double c = e - a;
  if (x <= e) {
    const double d = x - a, q = wn * d / c;
    s.Sumar((q * d / 2) * (d / 3), q * d / 2);
  } else {
    const double d = x - e;
    s.Sumar((wn * c / 2) * (c / 3 + d), wn * c / 2);
  }
}

// Triangle over [a, e] falling from wn at a to 0 at e.
void Decreciente(double wn, double a, double e, double x, Acumulado& s) {
  if (x <= a) return;
  const double c = e - a;
  if (x <= e) {
    const double d = x - a, baja = wn * d / c, qx = wn - baja;
    s.Sumar((baja * d / 2) * (2 * d / 3) + qx * d * d / 2, baja * d / 2 + qx * d);
  } else {
    const double d = x - e;
    s.Sumar((wn * c / 2) * (2 * c / 3 + d), wn * c / 2);
  }
}

// A load of kind 3, 6, 7 or 8 by the pieces of its shape.
void Parcial(const CargaParcial& c, double cos, double x, Acumulado& s) {
  const double a = c.La / cos, e = c.Lb / cos, wi = c.wIzq * cos, wd = c.wDer * cos;
  switch (c.forma) {
    case CargaUniformeParcial:
      Uniforme(wi, a, e, x, s);
      break;
    case CargaTriangularDerecha:
      Creciente(wd, a, e, x, s);
      break;
    case CargaTriangularIzquierda:
      Decreciente(wi, a, e, x, s);
      break;
    default:  // a uniform part of the smaller intensity plus a triangle of the difference
      Uniforme(std::min(wi, wd), a, e, x, s);
      if (wd > wi) Creciente(wd - wi, a, e, x, s);
      if (wi > wd) Decreciente(wi - wd, a, e, x, s);
  }
}

}  // namespace

void FuerzasSeccion(const ModeloViga& v, const ResultadosAnalisis& res, int16_t i,
                    int32_t pesoPropio, double L, double x, double cos, double /*sin*/, double& M,
                    double& V) {
  ComprobarTramo(v, i);
  if (res.MomentoInicial.size() <= static_cast<size_t>(i) ||
      res.CortanteInicial.size() <= static_cast<size_t>(i))
    DatosNoValidos("La viga no ha sido analizada: no hay fuerzas para el tramo " +
                   std::to_string(i) + ".");
  if (cos == 0 && TieneCargasPosicionadas(v, i))
    DatosNoValidos("El tramo " + std::to_string(i) +
                   " es vertical: sus cargas de los tipos 2 a 8 no tienen posición.");
  Acumulado s;
  const int32_t w = CargaEntera(static_cast<double>(v.W1[i]) + pesoPropio, v, i, CargaUniformeConPeso);
  if (w != 0) {
    const double wn = v.Gravedad[i] != 0 ? w : w * cos;
    s.Sumar(wn * x * x / 2, wn * x);  // from the first joint to the station, for any x
  }
  for (int k = 1; k <= CantidadCargas(v, i, CargaPuntual); ++k) {
    const double a = v.Lp[i][k] / cos, Pn = v.P[i][k] * cos;
    if (x >= a) s.Sumar(Pn * (x - a), Pn);
  }
  const auto parciales = [&](TipoCarga tipo) {
    for (int k = 1; k <= CantidadCargas(v, i, tipo); ++k)
      Parcial(CargaParcialDelTramo(v, i, tipo, k), cos, x, s);
  };
  parciales(CargaUniformeParcial);
  if (v.W4[i] != 0) {  // peak at mid-member
    const double wn = v.W4[i] * cos;
    Creciente(wn, 0, L / 2, x, s);
    Decreciente(wn, L / 2, L, x, s);
  }
  if (v.W5[i] != 0) {  // ramps r at both ends; with r = 0 only the plateau remains
    const double wn = v.W5[i] * cos, r = v.la5[i] / cos;
    Creciente(wn, 0, r, x, s);
    // Ramps longer than half the member overlap; the plateau, of negative
    // length, then takes wn off between them, as the fixed-end forces do.
    if (r <= L - r)
      Uniforme(wn, r, L - r, x, s);
    else
      Uniforme(-wn, L - r, r, x, s);
    Decreciente(wn, L - r, L, x, s);
  }
  for (TipoCarga tipo : {CargaTriangularDerecha, CargaTriangularIzquierda, CargaTrapezoidalParcial})
    parciales(tipo);
  // A span whose second joint lies left of its first has member axes turned half a
  // revolution: its moment is turned back with them, so that positive is the bottom
  // face in tension on every span. The shear keeps the member's sign: it is then the
  // rate of change of that moment from left to right, as on a span run forwards.
  M = SignoCaras(cos) * (res.MomentoInicial[i] + res.CortanteInicial[i] * x - s.Ms);
  V = res.CortanteInicial[i] - s.Vs;
}

double SignoCaras(double cos) { return cos < 0 ? -1 : 1; }
