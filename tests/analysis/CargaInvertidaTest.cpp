// A load stretch stored with its start after its end lies between its two
// positions, as the beam view draws it, each intensity at its own position. On a
// span clamped at both ends its end moments are the fixed-end moments, so the
// analysis and the section forces are checked against the load's influence lines.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Analisis.h"
#include "VigaPrueba.h"

namespace {

struct Caso {
  const char* nombre;
  std::function<void(ModeloViga&)> invertida;  // as stored: start after end
  std::function<void(ModeloViga&)> ordenada;   // its ends exchanged, as the load is drawn
  std::function<double(double)> w;             // kgf/m at horizontal distance u
  double desde, hasta;                         // the stretch, horizontally
};

// Multiples of 5, so that their parts on the 3-4-5 slope are whole.
const Caso casos[] = {
    {"kind 3", [](ModeloViga& v) { PonerParcial(v, 1, 300, 3, 1); },
     [](ModeloViga& v) { PonerParcial(v, 1, 300, 1, 3); }, [](double) { return 300.0; }, 1, 3},
    // Its peak stays over Lb6_, now the left end: the shape of kind 7.
    {"kind 6", [](ModeloViga& v) { PonerTrianguloDerecha(v, 1, 900, 3.5, 1); },
     [](ModeloViga& v) { PonerTrianguloIzquierda(v, 1, 900, 1, 3.5); },
     [](double u) { return 900 * (3.5 - u) / 2.5; }, 1, 3.5},
    {"kind 6 upward", [](ModeloViga& v) { PonerTrianguloDerecha(v, 1, -500, 3, 0.5); },
     [](ModeloViga& v) { PonerTrianguloIzquierda(v, 1, -500, 0.5, 3); },
     [](double u) { return -500 * (3 - u) / 2.5; }, 0.5, 3},
    // Its peak stays over La7_, now the right end: the shape of kind 6.
    {"kind 7", [](ModeloViga& v) { PonerTrianguloIzquierda(v, 1, 1000, 3, 0.5); },
     [](ModeloViga& v) { PonerTrianguloDerecha(v, 1, 1000, 0.5, 3); },
     [](double u) { return 1000 * (u - 0.5) / 2.5; }, 0.5, 3},
    {"kind 8 rising to the right", [](ModeloViga& v) { PonerTrapecio(v, 1, 1200, 300, 3, 0.5); },
     [](ModeloViga& v) { PonerTrapecio(v, 1, 300, 1200, 0.5, 3); },
     [](double u) { return 300 + 900 * (u - 0.5) / 2.5; }, 0.5, 3},
    {"kind 8 falling to the right", [](ModeloViga& v) { PonerTrapecio(v, 1, 200, 1000, 3.5, 1.5); },
     [](ModeloViga& v) { PonerTrapecio(v, 1, 1000, 200, 1.5, 3.5); },
     [](double u) { return 1000 - 800 * (u - 1.5) / 2; }, 1.5, 3.5},
};

struct Geometria {
  const char* nombre;
  double subida;  // of the second joint over the first; the span is 4 m horizontally
};
const Geometria geometrias[] = {{"horizontal", 0}, {"inclined 3-4-5", 3}};
constexpr double Lh = 4;

ModeloViga Empotrada(const Geometria& g, const std::function<void(ModeloViga&)>& cargar) {
  ModeloViga v = VigaDeTramos({Lh});
  if (g.subida != 0) Desplazar(v, 2, 0, g.subida);
  Apoyar(v, 1, Empotramiento);
  Apoyar(v, 2, Empotramiento);
  cargar(v);
  return v;
}

ResultadosAnalisis Analizar(const ModeloViga& v) {
  ResultadosAnalisis r;
  AnalizarViga(v, DatosDePrueba(), r);
  return r;
}

void Seccion(const ModeloViga& v, const ResultadosAnalisis& r, double u, double& M, double& V) {
  M = V = 0;
  const double cos = r.CosenoTramo[1];
  FuerzasSeccion(v, r, 1, 0, r.LongitudElemento[1], u / cos, cos, r.SenoTramo[1], M, V);
}

// Horizontal stations: the span's ends, and either side of and at both ends of the stretch.
std::vector<double> Estaciones(const Caso& c) {
  const double d = 1e-7;
  return {0,         c.desde - d, c.desde, c.desde + d, (c.desde + c.hasta) / 2,
          c.hasta - d, c.hasta,   c.hasta + d, Lh};
}

// What a clamped-clamped member of length L makes of the load: the normal
// intensity qn(s) = w cos at member distance s = u / cos, integrated against the
// influence lines of the end moments and of the first end's shear.
struct Cerrada {
  double L, cos;
  std::function<double(double)> qn;
  double a, b;  // the stretch along the member

  Cerrada(const Caso& c, double L_, double cos_)
      : L(L_), cos(cos_), qn([w = c.w, cos_](double s) { return w(s * cos_) * cos_; }),
        a(c.desde / cos_), b(c.hasta / cos_) {}

  double M1() const {
    return Integrar([&](double s) { return qn(s) * s * (L - s) * (L - s) / (L * L); }, a, b);
  }
  double M2() const {
    return Integrar([&](double s) { return qn(s) * s * s * (L - s) / (L * L); }, a, b);
  }
  double V1() const {
    return Integrar([&](double s) { return qn(s) * (L - s) * (L - s) * (L + 2 * s) / (L * L * L); },
                    a, b);
  }
  // Sagging moment and shear at member distance x: the first end's forces less
  // the load left of x.
  void Seccion(double x, double& M, double& V) const {
    M = -M1() + V1() * x;
    V = V1();
    const double fin = std::min(x, b);
    if (fin <= a) return;
    M -= Integrar([&](double s) { return qn(s) * (x - s); }, a, fin);
    V -= Integrar(qn, a, fin);
  }
};

}  // namespace

TEST(CargaInvertida, GivesTheResultsOfItsEndsExchanged) {
  for (const Geometria& g : geometrias)
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.nombre) + ", " + g.nombre);
      const ModeloViga vi = Empotrada(g, c.invertida), vo = Empotrada(g, c.ordenada);
      const ResultadosAnalisis ri = Analizar(vi), ro = Analizar(vo);
      const double tol = 1e-9;
      for (int j = 1; j <= 2; ++j) {
        EXPECT_NEAR(ri.ReaccionVertical[j], ro.ReaccionVertical[j], tol) << "joint " << j;
        EXPECT_NEAR(ri.ReaccionHorizontal[j], ro.ReaccionHorizontal[j], tol) << "joint " << j;
        EXPECT_NEAR(ri.ReaccionMomento[j], ro.ReaccionMomento[j], tol) << "joint " << j;
      }
      for (double u : Estaciones(c)) {
        double Mi, Vi, Mo, Vo;
        Seccion(vi, ri, u, Mi, Vi);
        Seccion(vo, ro, u, Mo, Vo);
        EXPECT_NEAR(Mi, Mo, tol) << "at " << u;
        EXPECT_NEAR(Vi, Vo, tol) << "at " << u;
      }
    }
}

TEST(CargaInvertida, FollowsTheClosedFormsOfTheLoadAsDrawn) {
  for (const Geometria& g : geometrias)
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.nombre) + ", " + g.nombre);
      const ModeloViga v = Empotrada(g, c.invertida);
      const ResultadosAnalisis r = Analizar(v);
      const double L = r.LongitudElemento[1], cos = r.CosenoTramo[1];
      const Cerrada f(c, L, cos);
      const double tol = 1e-6;
      EXPECT_NEAR(r.MomentoInicial[1], -f.M1(), tol);
      EXPECT_NEAR(r.MomentoFinal[1], -f.M2(), tol);

      // The reactions balance the load, in force and in moment about the first joint.
      const double carga = Integrar(c.w, c.desde, c.hasta) / cos;
      const double momento = Integrar([&](double u) { return c.w(u) * u; }, c.desde, c.hasta) / cos;
      EXPECT_NEAR(r.ReaccionVertical[1] + r.ReaccionVertical[2], carga, tol);
      EXPECT_NEAR(Lh * r.ReaccionVertical[2] - g.subida * r.ReaccionHorizontal[2] +
                      r.ReaccionMomento[1] + r.ReaccionMomento[2],
                  momento, tol);

      // The section forces follow the load as drawn and meet the end moments at the joints.
      for (double u : Estaciones(c)) {
        double M, V, Me, Ve;
        Seccion(v, r, u, M, V);
        f.Seccion(u / cos, Me, Ve);
        EXPECT_NEAR(M, Me, tol) << "at " << u;
        EXPECT_NEAR(V, Ve, tol) << "at " << u;
      }
      double M, V;
      Seccion(v, r, Lh, M, V);
      EXPECT_NEAR(M, r.MomentoFinal[1], tol);
      for (double u : {c.desde, c.hasta}) {  // no jump where nothing turns the member
        double Mantes, Mdespues;
        Seccion(v, r, u - 1e-7, Mantes, V);
        Seccion(v, r, u + 1e-7, Mdespues, V);
        EXPECT_NEAR(Mantes, Mdespues, 1e-3) << "at " << u;
      }
    }
}
