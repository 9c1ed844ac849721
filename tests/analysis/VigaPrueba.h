#pragma once
// Beams built by hand for the analysis tests, and the closed-form helpers the
// expected values come from.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DatosProyecto.h"
#include "ErrorQor.h"
#include "ModeloViga.h"
#include "OperacionesModelo.h"

// A concrete beam of the given span lengths, every span of type 1 (b x h, m), no
// supports and no loads.
inline ModeloViga VigaDeTramos(const std::vector<double>& luces, double b = 0.3, double h = 0.5) {
  ModeloViga v;
  v.NT = static_cast<int16_t>(luces.size());
  DimensionarModelo(v);
  v.B1[1] = b;
  v.T1[1] = h;
  int s = 1;
  for (double L : luces) {
    v.LT[s] = L;
    v.VT[s++] = 1;
  }
  return v;
}

inline void Apoyar(ModeloViga& v, int junta, int16_t apoyo) {
  ++v.NumJuntasRestringidas;
  v.R1.push_back(static_cast<int16_t>(junta));
  v.Apoyo.push_back(apoyo);
}

// Equal spans under a uniform load w on a pin and rollers.
inline ModeloViga ContinuaUniforme(int tramos, double L, int32_t w) {
  ModeloViga v = VigaDeTramos(std::vector<double>(tramos, L));
  for (int s = 1; s <= tramos; ++s) v.W1[s] = w;
  Apoyar(v, 1, ApoyoFijo);
  for (int j = 2; j <= tramos + 1; ++j) Apoyar(v, j, RodilloEnX);
  return v;
}

inline void PonerResorte(ModeloViga& v, int junta, double sh, double sv, double sm) {
  ++v.NumJuntasResortes;
  v.R10.push_back(static_cast<int16_t>(junta));
  v.SH10.push_back(sh);
  v.SV10.push_back(sv);
  v.SM10.push_back(sm);
}

// QC1 moment (kgf-m), QC2 vertical (kgf, +Y), QC3 horizontal (kgf, acts towards -X).
inline void PonerAccion(ModeloViga& v, int junta, double qc1, double qc2, double qc3) {
  ++v.NumAccionesNodales;
  v.R2.push_back(static_cast<int16_t>(junta));
  v.QC1.push_back(qc1);
  v.QC2.push_back(qc2);
  v.QC3.push_back(qc3);
}

inline void Desplazar(ModeloViga& v, int junta, double xx, double yy) {
  ++v.NumJuntasDesplazadas;
  v.R3.push_back(static_cast<int16_t>(junta));
  v.XX.push_back(xx);
  v.YY.push_back(yy);
}

inline void PonerPuntual(ModeloViga& v, int s, int32_t P, double Lp) {
  const int k = ++v.CantW2[s];
  v.P[s][k] = P;
  v.Lp[s][k] = Lp;
}

inline void PonerParcial(ModeloViga& v, int s, int32_t w, double La, double Lb) {
  const int k = ++v.CantW3[s];
  v.W3_[s][k] = w;
  v.La3_[s][k] = La;
  v.Lb3_[s][k] = Lb;
}

inline void PonerTrianguloDerecha(ModeloViga& v, int s, int32_t w, double La, double Lb) {
  const int k = ++v.CantW6[s];
  v.W6_[s][k] = w;
  v.La6_[s][k] = La;
  v.Lb6_[s][k] = Lb;
}

inline void PonerTrianguloIzquierda(ModeloViga& v, int s, int32_t w, double La, double Lb) {
  const int k = ++v.CantW7[s];
  v.W7_[s][k] = w;
  v.La7_[s][k] = La;
  v.Lb7_[s][k] = Lb;
}

inline void PonerTrapecio(ModeloViga& v, int s, int32_t wIzq, int32_t wDer, double La, double Lb) {
  const int k = ++v.CantW8[s];
  v.WIzq8_[s][k] = wIzq;
  v.WDer8_[s][k] = wDer;
  v.La8_[s][k] = La;
  v.Lb8_[s][k] = Lb;
}

// One load of every kind on span s of horizontal length h; intensities are
// multiples of 5 so that their parts on a 3-4-5 slope are whole numbers.
inline void TodasLasCargas(ModeloViga& v, int s, double h) {
  v.W1[s] = 500;
  PonerPuntual(v, s, 2000, 0.3 * h);
  PonerPuntual(v, s, -700, 0.9 * h);
  PonerParcial(v, s, 800, 0.1 * h, 0.6 * h);
  v.W4[s] = 600;
  v.W5[s] = 400;
  v.la5[s] = 0.25 * h;
  PonerTrianguloDerecha(v, s, 900, 0.2 * h, 0.7 * h);
  PonerTrianguloIzquierda(v, s, 1000, 0.4 * h, h);
  PonerTrapecio(v, s, 300, 1200, 0.05 * h, 0.55 * h);
  PonerTrapecio(v, s, 1500, 100, 0.5 * h, 0.95 * h);
}

// Concrete f'c 250, steel fy 4200, cover 0.05 m; no self weight, no shear deformation.
inline DatosProyecto DatosDePrueba() {
  DatosProyecto d;
  d.FC = 250;
  d.FY = 4200;
  d.D8 = 0.05;
  d.PesoConcreto = 2400;
  d.CFormaConcreto = 1.2;
  d.ModuloAcero = 2.1e6;
  d.PesoAcero = 7850;
  d.CFormaAcero = 1.0;
  return d;
}

// Runs `accion` and checks that it raises ErrorQor with `numero` and a message
// containing `fragmento`.
inline void EsperarError(const std::function<void()>& accion, int numero,
                         const std::string& fragmento) {
  try {
    accion();
    ADD_FAILURE() << "no error; expected: " << fragmento;
  } catch (const ErrorQor& e) {
    EXPECT_EQ(e.Numero(), numero) << e.what();
    EXPECT_NE(std::string(e.what()).find(fragmento), std::string::npos) << e.what();
  }
}

// Integral of f over [a, b] by three-point Gauss-Legendre on n equal pieces:
// exact for polynomials up to degree five on each piece.
inline double Integrar(const std::function<double(double)>& f, double a, double b, int n = 1) {
  static const double x[] = {-0.7745966692414834, 0.0, 0.7745966692414834};
  static const double w[] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
  double suma = 0;
  const double h = (b - a) / n;
  for (int k = 0; k < n; ++k) {
    const double centro = a + (k + 0.5) * h;
    for (int q = 0; q < 3; ++q) suma += w[q] * f(centro + x[q] * h / 2) * h / 2;
  }
  return suma;
}
