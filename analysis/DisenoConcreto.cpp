// Strength design of the rectangular concrete section of a span, in kgf and cm.
#include <algorithm>
#include <cmath>

#include "Analisis.h"
#include "ComunAnalisis.h"
#include "Redondeo.h"

namespace {

constexpr double FactorFlexion = 0.9;
constexpr double FactorCortante = 0.85;
constexpr double CuantiaLimite = 0.18;  // mechanical ratio of the singly reinforced limit
constexpr double BrazoLimite = 1 - 0.59 * CuantiaLimite;  // lever-arm factor at that limit
constexpr double EsEpsilonCu = 6300;    // steel modulus times ultimate concrete strain
constexpr double AreaRama = 0.71;       // one leg of a 3/8" stirrup, cm2
constexpr double SeparacionMinima = 8;  // below it, four legs

struct Seccion {
  double b, h, dp, d;  // width, depth, cover to the steel, effective depth
};

// What the design of a span's section reads: the strengths, the sizes of its type,
// and the load factor and nodal actions behind its moment and shear.
std::vector<Operando> OperandosDiseno(const ModeloViga& viga, const DatosProyecto& datos, int tramo) {
  const int tipo = TipoDeTramo(viga, tramo);
  std::vector<Operando> e = {OperandoDeProyecto(datos, &DatosProyecto::FC, true),
                             OperandoDeProyecto(datos, &DatosProyecto::FY, true),
                             OperandoDeViga(viga, &ModeloViga::B1, tipo, true),
                             OperandoDeViga(viga, &ModeloViga::T1, tipo, true)};
  for (Operando& o : OperandosMayorados(viga, false)) e.push_back(std::move(o));
  return e;
}

[[noreturn]] void DisenoNoFinito(const std::string& que, const ModeloViga& viga,
                                 const DatosProyecto& datos, int tramo) {
  NoFinito(que + " del tramo " + std::to_string(tramo), OperandosDiseno(viga, datos, tramo), ReviseMayorados);
}

Seccion SeccionDelTramo(const ModeloViga& viga, const DatosProyecto& datos, int tramo) {
  ComprobarTramo(viga, tramo);
  const int t = TipoDeTramo(viga, tramo);
  if (!(datos.FC > 0) || !(datos.FY > 0))
    DatosNoValidos(
        "Las resistencias del concreto (FC) y del acero (FY) del proyecto deben ser "
        "mayores que cero.");
  const Seccion s{viga.B1[t] * 100, viga.T1[t] * 100, datos.D8 * 100,
                  (viga.T1[t] - datos.D8) * 100};
  if (!(s.b > 0) || !(s.d > 0) || !(s.dp >= 0))
    DatosNoValidos("El tipo de viga " + std::to_string(t) +
                   " no se puede diseñar: su ancho debe ser positivo y su altura mayor que el "
                   "recubrimiento D8 del proyecto.");
  return s;
}

double Beta1(double fc) { return fc > 280 ? 0.85 - 0.05 * (fc - 280) / 70 : 0.85; }

}  // namespace

void DisenarFlexion(const ModeloViga& viga, const DatosProyecto& datos, int16_t tramo, double Mu,
                    double& AsSup, double& AsInf, bool& Excede) {
  const auto [b, h, dp, d] = SeccionDelTramo(viga, datos, tramo);
  if (!std::isfinite(Mu)) DisenoNoFinito("el momento mayorado", viga, datos, tramo);
  const double fc = datos.FC, fy = datos.FY;
  const double Mn = RoundQor(std::fabs(Mu), 0) * 100 / FactorFlexion;
  const double Mlim = fc * CuantiaLimite * BrazoLimite * b * d * d;
  double traccion, compresion = 0;
  Excede = false;
  if (Mn <= Mlim) {
    // Below the limit K stays under 0.161, so the root's argument is positive.
    const double K = Mn / (fc * b * d * d);
    const double omega = 0.85 * (1 - std::sqrt(1 - 2 * K / 0.85));
    traccion = Mn / (fy * (1 - 0.59 * omega) * d);
  } else {
    const double dM = Mn - Mlim;
    traccion = Mlim / (fy * BrazoLimite * d);
    if (d > dp) traccion += dM / ((d - dp) * fy);
    const double beta1 = Beta1(fc);
    const double c = (CuantiaLimite * d / 0.85) / beta1;  // neutral axis at the limit
    if (d > dp && std::isfinite(c) && c > dp) {
      const double fsp = std::min(EsEpsilonCu * (c - dp) / c, fy);
      compresion = dM / ((d - dp) * fsp);
      const double rho = traccion / (b * d), rhoP = compresion / (b * d);
      const double rhoB = 0.85 * beta1 * (EsEpsilonCu / (EsEpsilonCu + fy)) * fc / fy;
      const double rhoMax = 0.5 * rhoB + rhoP * (EsEpsilonCu - (dp / d) * (EsEpsilonCu + fy)) / fy;
      Excede = rho > rhoMax;
    } else {
      // Steel at d' would not be compressed: the section cannot take this moment,
      // and only the minimum goes on the compression face.
      Excede = true;
    }
  }
  const bool negativo = Mu < 0;
  AsSup = negativo ? traccion : compresion;
  AsInf = negativo ? compresion : traccion;
  const double AsMin = 14 / fy * b * d;
  AsSup = std::max(AsSup, AsMin);
  AsInf = std::max(AsInf, AsMin);
  if (!std::isfinite(AsSup + AsInf)) DisenoNoFinito("el acero", viga, datos, tramo);
}

namespace {

// Whether joint j is listed among the restrained joints; with `soloFijos`, only
// as a pinned or built-in support.
bool JuntaApoyada(const ModeloViga& viga, int j, bool soloFijos) {
  for (int r = 1; r <= viga.NumJuntasRestringidas; ++r)
    if (viga.R1[r] == j &&
        (!soloFijos || viga.Apoyo[r] == ApoyoFijo || viga.Apoyo[r] == Empotramiento))
      return true;
  return false;
}

// An end span whose outer joint is free (a cantilever end) takes no seismic zone.
bool TramoConZonas(const ModeloViga& viga, int i) {
  const bool primero = i == 1, ultimo = i == viga.NT;
  if (primero && ultimo) return JuntaApoyada(viga, 1, false) || JuntaApoyada(viga, 2, false);
  if (primero) return JuntaApoyada(viga, 1, false);
  if (ultimo) return JuntaApoyada(viga, i + 1, false);
  return true;
}

}  // namespace

void DisenarCortante(const ModeloViga& viga, const DatosProyecto& datos, int16_t tramo, double Vu,
                     double x, double L, std::string& texto) {
  const auto [b, h, dp, d] = SeccionDelTramo(viga, datos, tramo);
  if (!std::isfinite(Vu)) DisenoNoFinito("el cortante mayorado", viga, datos, tramo);
  const double Vc = 0.53 * std::sqrt(datos.FC) * b * d;
  const double Vs = std::fabs(Vu) / FactorCortante - Vc;
  int ramas = 2;
  double s = d / 2;
  if (Vs > 0) {
    s = AreaRama * ramas * datos.FY * d / Vs;
    if (s < SeparacionMinima) {
      ramas = 4;
      s = AreaRama * ramas * datos.FY * d / Vs;
    }
    s = std::min(s, d / 2);
  }
  if (datos.OpcionEstribos && TramoConZonas(viga, tramo)) {
    const double zona = 2 * viga.T1[TipoDeTramo(viga, tramo)];
    if (x < zona && JuntaApoyada(viga, tramo, true)) s = std::min(s, d / 4);
    if (x > L - zona && JuntaApoyada(viga, tramo + 1, true)) s = std::min(s, d / 4);
  }
  if (!std::isfinite(s)) DisenoNoFinito("la separación de los estribos", viga, datos, tramo);
  std::string cm = FormatoNumero(s, 0);
  if (cm.size() < 2) cm.insert(0, 2 - cm.size(), '0');
  texto = "@" + cm + (ramas == 4 ? " (4R)" : "");
}
