// Plane-frame analysis of the beam by the direct stiffness method: three degrees
// of freedom per joint (3j - 2 along X, 3j - 1 along Y, 3j rotation), supports as
// a stiff penalty on the diagonal, springs added to it, span loads through their
// fixed-end forces.
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "Analisis.h"
#include "ComunAnalisis.h"
#include "ErrorQor.h"
#include "Estabilidad.h"
#include "FuerzasEmpotramiento.h"
#include "OperacionesModelo.h"
#include "Redondeo.h"
#include "SolucionBanda.h"
#include "TablasProyecto.h"

namespace {

constexpr double Penalizacion = 1e20;
// Three equations a joint, numbered in 16 bits.
constexpr int MaximoTramos = INT16_MAX / 3 - 1;

using Direcciones = std::array<bool, 3>;  // X, Y, rotation

struct Material {
  double E, G, f;
};

Material MaterialDeViga(const ModeloViga& viga, const DatosProyecto& datos) {
  Material m{};
  if (viga.OpcionConcreto == 0) {
    if (!(datos.FC > 0))
      DatosNoValidos("La resistencia del concreto (FC) del proyecto debe ser mayor que cero.");
    m.E = 15100 * std::sqrt(datos.FC) * 10000;
    m.G = m.E / (2 * (1 + 0.2));
    m.f = datos.CFormaConcreto;
  } else {
    if (!(datos.ModuloAcero > 0))
      DatosNoValidos("El módulo de elasticidad del acero del proyecto debe ser mayor que cero.");
    m.E = datos.ModuloAcero * 10000;
    m.G = m.E / (2 * (1 + 0.3));
    m.f = datos.CFormaAcero;
  }
  if (datos.DEFCOR && !(m.f >= 0))
    DatosNoValidos("El factor de forma de la sección del proyecto no puede ser negativo.");
  return m;
}

void ComprobarJunta(int j, int juntas, const char* lista) {
  if (j < 1 || j > juntas)
    DatosNoValidos("La junta " + std::to_string(j) + " de " + lista +
                   " no existe en la viga, que tiene las juntas 1 a " + std::to_string(juntas) +
                   ".");
}

// Bending terms of a member with optional shear deformation (beta).
struct Rigidez {
  double a, b, d, e, g;  // EA/L, 12EIc/L3, 6EIc/L2, 4EIc(1+beta/2)/L, 2EIc(1-beta)/L
};

Rigidez RigidezMiembro(const Material& m, bool defcor, double A, double I, double L) {
  const double beta = defcor && A > 0 ? 6 * m.E * I * m.f / (L * L * A * m.G) : 0;
  const double EIc = m.E * I / (1 + 2 * beta);
  return {m.E * A / L, 12 * EIc / (L * L * L), 6 * EIc / (L * L), 4 * EIc * (1 + beta / 2) / L,
          2 * EIc * (1 - beta) / L};
}

// Working data of one run. It is kept per thread between runs only so that
// repeated analyses reuse its storage; every run refills all of it.
struct Modelo {
  int juntas = 0, ecuaciones = 0;
  Material material{};
  std::vector<double> area, inercia;           // per span
  std::vector<Direcciones> restringido;        // per joint, by the support rows
  std::vector<std::array<double, 3>> resorte;  // per joint, summed spring stiffness
  // Per joint, held by a support or by a spring of positive stiffness: the
  // directions that take a reaction.
  std::vector<Direcciones> sujeto;
  std::vector<FuerzasExtremos> empotramiento;  // per span
  std::vector<double> cargas;  // by degree of freedom; the displacements once solved
  MatrizBanda rigidez;
};

// Every array of the record sized for the beam and all zeros; storage already
// held is reused, so repeated runs allocate nothing for the results.
void EnCero(ResultadosAnalisis& r, int nt, int juntas) {
  r.NumeroJuntas = static_cast<int16_t>(juntas);
  const size_t t = static_cast<size_t>(nt) + 1, j = static_cast<size_t>(juntas) + 1;
  for (auto* v :
       {&r.CoordenadaX, &r.CoordenadaY, &r.ReaccionVertical, &r.ReaccionHorizontal,
        &r.ReaccionMomento, &r.DesplazamientoJuntaX, &r.DesplazamientoJuntaY, &r.GiroJunta})
    v->assign(j, 0.0);
  for (auto* v :
       {&r.LongitudElemento, &r.CosenoTramo, &r.SenoTramo, &r.AxialInicial, &r.CortanteInicial,
        &r.MomentoInicial, &r.AxialFinal, &r.CortanteFinal, &r.MomentoFinal})
    v->assign(t, 0.0);
  r.JuntaInicial.assign(t, 0);
  r.JuntaFinal.assign(t, 0);
}

// The stored numbers that place the joints of span `tramo`: the lengths of the
// spans up to it and the offsets of its joints and those before them.
std::vector<Operando> OperandosPosicion(const ModeloViga& v, int tramo) {
  std::vector<Operando> e;
  for (int s = 1; s <= tramo; ++s) e.push_back(OperandoDeViga(v, &ModeloViga::LT, s, false));
  for (int k = 1; k <= v.NumJuntasDesplazadas; ++k)
    if (v.R3[k] <= tramo + 1)
      for (auto campo : {&ModeloViga::XX, &ModeloViga::YY}) e.push_back(OperandoDeViga(v, campo, k, false));
  return e;
}
constexpr char RevisePosicion[] = "las longitudes de los tramos y los desplazamientos de las juntas";

// A joint placed beyond any number by the lengths and offsets that lead to it.
[[noreturn]] void LongitudNoFinita(const ModeloViga& v, int tramo) {
  NoFinito("la longitud del tramo " + std::to_string(tramo), OperandosPosicion(v, tramo), RevisePosicion);
}

// A span without length. Its own length and offsets may still give it one that the
// sum placing its joints loses beside a far larger number (5 m after a span of
// 1e17 m): then that number is named, not joints that coincide.
[[noreturn]] void LongitudNula(const ModeloViga& v, int tramo) {
  const double propio = LargosHorizontales(v)[static_cast<size_t>(tramo)];
  if (propio == 0)
    DatosNoValidos("El tramo " + std::to_string(tramo) + " tiene longitud nula: sus juntas coinciden.");
  DatosNoValidos("El tramo " + std::to_string(tramo) + " mide " + TextoNumero(propio) +
                 " m a lo largo de X, que se pierden en la suma que sitúa sus juntas; revise " +
                 CampoMasLejano(OperandosPosicion(v, tramo), RevisePosicion) + ".");
}

void Geometria(const ModeloViga& v, const Modelo& m, ResultadosAnalisis& r) {
  double suma = 0;
  for (int s = 1; s <= v.NT; ++s) {
    r.CoordenadaX[s] = suma;
    suma += v.LT[s];
  }
  r.CoordenadaX[m.juntas] = suma;
  for (int k = 1; k <= v.NumJuntasDesplazadas; ++k) {
    ComprobarJunta(v.R3[k], m.juntas, "las juntas desplazadas");
    r.CoordenadaX[v.R3[k]] += v.XX[k];
    r.CoordenadaY[v.R3[k]] += v.YY[k];
  }
  for (int s = 1; s <= v.NT; ++s) {
    r.JuntaInicial[s] = static_cast<int16_t>(s);
    r.JuntaFinal[s] = static_cast<int16_t>(s + 1);
    const double dx = r.CoordenadaX[s + 1] - r.CoordenadaX[s];
    const double dy = r.CoordenadaY[s + 1] - r.CoordenadaY[s];
    const double L = std::hypot(dx, dy);
    if (!std::isfinite(L)) LongitudNoFinita(v, s);
    if (!(L > 0)) LongitudNula(v, s);
    r.LongitudElemento[s] = L;
    r.CosenoTramo[s] = dx / L;
    r.SenoTramo[s] = dy / L;
    if (r.CosenoTramo[s] == 0 && TieneCargasPosicionadas(v, s))
      DatosNoValidos("El tramo " + std::to_string(s) +
                     " es vertical: sus cargas de los tipos 2 a 8 no tienen posición.");
  }
}

// The member's stiffness terms and their inverses must be numbers, or the solution
// comes out infinite or NaN; so must its area times its inertia, beyond which the
// supports are lost in the solution. The refusal names the size, modulus or length
// that put them beyond the arithmetic.
void ComprobarRigidez(const ModeloViga& v, const DatosProyecto& datos, const Modelo& m,
                      const ResultadosAnalisis& r, int s) {
  const Rigidez k =
      RigidezMiembro(m.material, datos.DEFCOR, m.area[s], m.inercia[s], r.LongitudElemento[s]);
  bool rigidez = std::isfinite(m.area[s] * m.inercia[s]), flexibilidad = true;
  for (double termino : {k.a, k.b, k.d, k.e}) {
    rigidez = rigidez && std::isfinite(termino);
    flexibilidad = flexibilidad && std::isfinite(1 / termino);
  }
  if (!rigidez || !flexibilidad)
    NoFinito((rigidez ? "la flexibilidad del tramo " : "la rigidez del tramo ") + std::to_string(s),
             OperandosRigidez(v, datos, s),
             "el material del proyecto, el tipo de viga y la longitud del tramo");
}

void Secciones(const ModeloViga& v, const DatosProyecto& datos, Modelo& m,
               const ResultadosAnalisis& r) {
  m.area.assign(static_cast<size_t>(v.NT) + 1, 0.0);
  m.inercia.assign(static_cast<size_t>(v.NT) + 1, 0.0);
  const bool concreto = v.OpcionConcreto == 0;
  for (int s = 1; s <= v.NT; ++s) {
    const int t = TipoDeTramo(v, s);
    m.area[s] = concreto ? v.B1[t] * v.T1[t] : v.B1[t] * 1e-4;
    m.inercia[s] = concreto ? v.T1[t] * v.T1[t] * v.T1[t] * v.B1[t] / 12 : v.T1[t] * 1e-8;
    // Sizes above zero whose area or inertia rounds to 0 are left to ComprobarRigidez,
    // which names them as beyond the arithmetic.
    if (!(v.B1[t] > 0) || !(v.T1[t] > 0))
      DatosNoValidos("El tipo de viga " + std::to_string(t) + " del tramo " + std::to_string(s) +
                     " debe tener área e inercia mayores que cero.");
    ComprobarRigidez(v, datos, m, r, s);
  }
}

void Sujeciones(const ModeloViga& v, Modelo& m) {
  m.restringido.assign(static_cast<size_t>(m.juntas) + 1, Direcciones{});
  m.resorte.assign(static_cast<size_t>(m.juntas) + 1, {0.0, 0.0, 0.0});
  for (int r = 1; r <= v.NumJuntasRestringidas; ++r) {
    ComprobarJunta(v.R1[r], m.juntas, "los apoyos");
    Direcciones& d = m.restringido[v.R1[r]];
    switch (v.Apoyo[r]) {
      case ApoyoFijo:
        d[0] = d[1] = true;
        break;
      case RodilloEnX:
        d[1] = true;
        break;
      case RodilloEnY:
        d[0] = true;
        break;
      case Empotramiento:
        d[0] = d[1] = d[2] = true;
        break;
      default:
        break;  // an unknown kind restrains nothing
    }
  }
  for (int r = 1; r <= v.NumJuntasResortes; ++r) {
    ComprobarJunta(v.R10[r], m.juntas, "los resortes");
    auto& k = m.resorte[v.R10[r]];
    k[0] += v.SH10[r];
    k[1] += v.SV10[r];
    k[2] += v.SM10[r];
  }
  m.sujeto = m.restringido;
  for (int j = 1; j <= m.juntas; ++j)
    for (int dir = 0; dir < 3; ++dir) m.sujeto[j][dir] = m.sujeto[j][dir] || m.resorte[j][dir] > 0;
}

// Fixed-end forces into the load vector (global axes), then the nodal actions.
void Cargas(const ModeloViga& v, const DatosProyecto& datos, Modelo& m,
            const ResultadosAnalisis& r) {
  std::vector<double>& F = m.cargas;
  F.assign(static_cast<size_t>(m.ecuaciones) + 1, 0.0);
  m.empotramiento.assign(static_cast<size_t>(v.NT) + 1, FuerzasExtremos{});
  for (int s = 1; s <= v.NT; ++s) {
    const double C = r.CosenoTramo[s], S = r.SenoTramo[s];
    const FuerzasExtremos fe =
        FuerzasEmpotramientoTramo(v, datos, static_cast<int16_t>(s), r.LongitudElemento[s], S, C);
    m.empotramiento[s] = fe;
    const int g = 3 * s - 3;  // member degrees of freedom are g + 1 .. g + 6
    F[g + 1] += C * fe.N1 - S * fe.V1;
    F[g + 2] += S * fe.N1 + C * fe.V1;
    F[g + 3] += -fe.M1;
    F[g + 4] += C * fe.N2 - S * fe.V2;
    F[g + 5] += S * fe.N2 + C * fe.V2;
    F[g + 6] += fe.M2;
  }
  for (int n = 1; n <= v.NumAccionesNodales; ++n) {
    const int j = v.R2[n];
    ComprobarJunta(j, m.juntas, "las acciones nodales");
    F[3 * j] -= v.QC1[n];
    F[3 * j - 1] += v.QC2[n];
    F[3 * j - 2] -= v.QC3[n];  // a positive QC3 acts towards -X
  }
}

void Rigideces(const ModeloViga& v, const DatosProyecto& datos, Modelo& m,
               const ResultadosAnalisis& r, const std::vector<int>& fijados) {
  MatrizBanda& K = m.rigidez;
  K.Dimensionar(m.ecuaciones);
  for (int s = 1; s <= v.NT; ++s) {
    const double C = r.CosenoTramo[s], S = r.SenoTramo[s];
    const Rigidez k =
        RigidezMiembro(m.material, datos.DEFCOR, m.area[s], m.inercia[s], r.LongitudElemento[s]);
    const double xx = k.b * S * S + k.a * C * C, yy = k.b * C * C + k.a * S * S;
    const double xy = (k.b - k.a) * C * S, xr = k.d * S, yr = k.d * C;
    // Upper triangle of the member matrix, row p, columns p .. 6.
    const double filas[6][6] = {{xx, -xy, xr, -xx, xy, xr},
                                {yy, -yr, xy, -yy, -yr},
                                {k.e, -xr, yr, k.g},
                                {xx, -xy, -xr},
                                {yy, yr},
                                {k.e}};
    const int g = 3 * s - 3;
    for (int p = 0; p < 6; ++p)
      for (int c = 0; c < 6 - p; ++c) K(g + 1 + p, c + 1) += filas[p][c];
  }
  for (int j = 1; j <= m.juntas; ++j)
    for (int dir = 0; dir < 3; ++dir) {
      const int grado = 3 * j - 2 + dir;
      if (m.restringido[j][dir]) K(grado, 1) += Penalizacion;  // once, however often listed
      K(grado, 1) += m.resorte[j][dir];
    }
  for (int grado : fijados) K(grado, 1) += Penalizacion;
}

void FuerzasExtremo(const DatosProyecto& datos, const Modelo& m, const std::vector<double>& D,
                    int nt, ResultadosAnalisis& r) {
  for (int s = 1; s <= nt; ++s) {
    const double C = r.CosenoTramo[s], S = r.SenoTramo[s], L = r.LongitudElemento[s];
    const Rigidez k = RigidezMiembro(m.material, datos.DEFCOR, m.area[s], m.inercia[s], L);
    const FuerzasExtremos& fe = m.empotramiento[s];
    const int g = 3 * s - 3;
    const double u1 = C * D[g + 1] + S * D[g + 2], v1 = -S * D[g + 1] + C * D[g + 2];
    const double u2 = C * D[g + 4] + S * D[g + 5], v2 = -S * D[g + 4] + C * D[g + 5];
    const double t1 = D[g + 3], t2 = D[g + 6], dv = v1 - v2;
    const double axial = k.a * (u2 - u1);
    const double corte = k.b * dv - k.d * (t1 + t2);
    r.AxialInicial[s] = axial + fe.N1;
    r.AxialFinal[s] = axial - fe.N2;
    r.MomentoInicial[s] = k.d * dv - k.e * t1 - k.g * t2 - fe.M1;
    r.MomentoFinal[s] = -k.d * dv + k.g * t1 + k.e * t2 - fe.M2;
    r.CortanteInicial[s] = -corte + fe.V1;
    r.CortanteFinal[s] = corte + fe.V2;
  }
}

// What the solution must balance, well above round-off: 1e-6 of the forces of the
// loads about a joint. A beam whose spans or loads differ beyond what the
// arithmetic resolves (a span of 1e10 m beside one of 5 m) leaves a moment at a
// pinned end far above it, and is refused instead of drawn.
constexpr double ToleranciaEquilibrio = 1e-6;

struct EscalaCargas {
  double intensidad = 0;  // kgf/m: the largest mean load of a span, fixed-end moments included
  double fuerza = 0;      // kgf: the largest nodal force
  double momento = 0;     // kgf-m: the largest nodal moment
};

EscalaCargas Escala(const ModeloViga& v, const Modelo& m, const ResultadosAnalisis& r) {
  EscalaCargas e;
  for (int s = 1; s <= v.NT; ++s) {
    const FuerzasExtremos& f = m.empotramiento[s];
    const double L = r.LongitudElemento[s];
    e.intensidad = std::max(e.intensidad, (std::fabs(f.V1) + std::fabs(f.V2) + std::fabs(f.N1) +
                                           std::fabs(f.N2)) / L +
                                              (std::fabs(f.M1) + std::fabs(f.M2)) / (L * L));
  }
  for (int n = 1; n <= v.NumAccionesNodales; ++n) {
    e.fuerza = std::max({e.fuerza, std::fabs(v.QC2[n]), std::fabs(v.QC3[n])});
    e.momento = std::max(e.momento, std::fabs(v.QC1[n]));
  }
  return e;
}

[[noreturn]] void SinPrecision(const ModeloViga& v, const ResultadosAnalisis& r, const std::string& que) {
  double corto = r.LongitudElemento[1], largo = corto;
  for (int s = 2; s <= v.NT; ++s) {
    corto = std::min(corto, r.LongitudElemento[s]);
    largo = std::max(largo, r.LongitudElemento[s]);
  }
  DatosNoValidos("La viga \"" + v.NombreVigaActual + "\" no se puede calcular con precisión: " + que +
                 "; sus tramos (de " + TextoNumero(RoundQor(corto, 3)) + " a " + TextoNumero(RoundQor(largo, 3)) +
                 " m) o sus cargas son demasiado dispares.");
}

// Every joint direction without support or spring balances: no force and no
// moment left at a free or pinned end.
void ComprobarEquilibrio(const ModeloViga& v, const Modelo& m, const ResultadosAnalisis& r,
                         const std::vector<std::array<double, 3>>& suma) {
  const EscalaCargas e = Escala(v, m, r);
  static const char* const kQue[3] = {"una fuerza horizontal de ", "una fuerza vertical de ",
                                      "un momento de "};
  static const char* const kUnidad[3] = {" kgf", " kgf", " kgf-m"};
  for (int j = 1; j <= m.juntas; ++j) {
    double L = 0;
    if (j > 1) L = std::max(L, r.LongitudElemento[j - 1]);
    if (j <= v.NT) L = std::max(L, r.LongitudElemento[j]);
    const double fuerza = e.intensidad * L + e.fuerza + (L > 0 ? e.momento / L : 0);
    const double escala[3] = {fuerza, fuerza, fuerza * L + e.momento};
    for (int dir = 0; dir < 3; ++dir) {
      if (m.restringido[j][dir] || m.resorte[j][dir] != 0) continue;
      if (std::fabs(suma[j][dir]) > ToleranciaEquilibrio * escala[dir])
        SinPrecision(v, r, "en la junta " + std::to_string(j) + ", sin apoyo que lo tome, queda " +
                               kQue[dir] + FormatoSignificativo(suma[j][dir], 3) + kUnidad[dir]);
    }
  }
}

void ComprobarFinitos(const ModeloViga& viga, const ResultadosAnalisis& r) {
  for (const auto* v :
       {&r.AxialInicial, &r.CortanteInicial, &r.MomentoInicial, &r.AxialFinal, &r.CortanteFinal,
        &r.MomentoFinal, &r.ReaccionVertical, &r.ReaccionHorizontal, &r.ReaccionMomento,
        &r.DesplazamientoJuntaX, &r.DesplazamientoJuntaY, &r.GiroJunta})
    for (double x : *v)
      if (!std::isfinite(x))
        NoFinito("un resultado del análisis", OperandosCargas(viga),
                 "las dimensiones, las cargas y los resortes de la viga");
}

// What the member end forces meeting at each joint and the nodal actions standing
// on it leave there, by direction.
std::vector<std::array<double, 3>> SumasEnJuntas(const ModeloViga& v, const Modelo& m,
                                                 const ResultadosAnalisis& r) {
  std::vector<std::array<double, 3>> suma(static_cast<size_t>(m.juntas) + 1, {0.0, 0.0, 0.0});
  for (int s = 1; s <= v.NT; ++s) {
    const double C = r.CosenoTramo[s], S = r.SenoTramo[s];
    auto& a = suma[s];
    a[0] += r.AxialInicial[s] * C - r.CortanteInicial[s] * S;
    a[1] += r.AxialInicial[s] * S + r.CortanteInicial[s] * C;
    a[2] -= r.MomentoInicial[s];
    auto& b = suma[s + 1];
    b[0] += -r.AxialFinal[s] * C - r.CortanteFinal[s] * S;
    b[1] += -r.AxialFinal[s] * S + r.CortanteFinal[s] * C;
    b[2] += r.MomentoFinal[s];
  }
  for (int n = 1; n <= v.NumAccionesNodales; ++n) {
    auto& a = suma[v.R2[n]];
    a[0] -= v.QC3[n];
    a[1] += v.QC2[n];
    a[2] += v.QC1[n];
  }
  return suma;
}

// The force the beam puts on each support or spring, counted once per direction
// however many rows name the joint. A spring of stiffness 0 or less changes the
// matrix but takes no reaction.
void Reacciones(const ModeloViga& v, const Modelo& m, ResultadosAnalisis& r) {
  const std::vector<std::array<double, 3>> suma = SumasEnJuntas(v, m, r);
  for (int j = 1; j <= m.juntas; ++j) {
    r.ReaccionHorizontal[j] = m.sujeto[j][0] ? suma[j][0] : 0;
    r.ReaccionVertical[j] = m.sujeto[j][1] ? suma[j][1] : 0;
    r.ReaccionMomento[j] = m.sujeto[j][2] ? suma[j][2] : 0;
  }
  ComprobarFinitos(v, r);
}

// The supports are springs of Penalizacion on the diagonal. Rounded against a
// member's stiffness k, the penalty is resolved only to about k times the double's
// precision; beyond the balance the solution is checked to, the supports are lost
// in the member's arithmetic, and the solution fails: the elimination meets a
// direction of no stiffness, or a free end is left unbalanced. Such a beam may
// still solve by chance (a span fixed at both ends, a beam without loads, whose
// cleaned solution is exact), so the stiffness is named only in place of a failed
// solution's own words: no beam the solution takes is refused.
constexpr double RigidezSinApoyos = ToleranciaEquilibrio * Penalizacion / DBL_EPSILON;

void NombrarApoyosPerdidos(const ModeloViga& v, const DatosProyecto& datos, const Modelo& m,
                           const ResultadosAnalisis& r, bool penalizada) {
  int tramo = 0;
  double mayor = RigidezSinApoyos;
  for (int s = 1; penalizada && s <= v.NT; ++s) {
    const Rigidez k =
        RigidezMiembro(m.material, datos.DEFCOR, m.area[s], m.inercia[s], r.LongitudElemento[s]);
    if (const double termino = std::max({k.a, k.b, k.e}); termino > mayor) {
      mayor = termino;
      tramo = s;
    }
  }
  if (tramo == 0) return;
  // Large sizes and moduli make a member stiff, and so does a short span.
  std::vector<Operando> operandos = OperandosRigidez(v, datos, tramo);
  for (Operando& o : operandos) {
    o.divide = o.campo == "LT";
    o.crece = !o.divide;
  }
  DatosNoValidos("La viga \"" + v.NombreVigaActual + "\" no se puede calcular: la rigidez del tramo " +
                 std::to_string(tramo) + " es tanta que sus apoyos, rígidos hasta " + TextoNumero(Penalizacion) +
                 " en el cálculo, se pierden en ella; revise " +
                 CampoMasLejano(operandos, "el material del proyecto, el tipo de viga y la longitud del tramo") +
                 ".");
}

void Resolver(const ModeloViga& v, const DatosProyecto& datos, Modelo& m, ResultadosAnalisis& r) {
  ResolverBanda(m.rigidez, m.cargas);
  // The balance is the solver's, checked before the cleaning: on short stiff spans
  // the cleaning alone leaves a joint far more than round-off (stiffness x 1e-10).
  FuerzasExtremo(datos, m, m.cargas, v.NT, r);
  ComprobarFinitos(v, r);
  ComprobarEquilibrio(v, m, r, SumasEnJuntas(v, m, r));
  LimpiarSolucion(m.cargas);
  const std::vector<double>& D = m.cargas;
  for (int j = 1; j <= m.juntas; ++j) {
    r.DesplazamientoJuntaX[j] = D[3 * j - 2];
    r.DesplazamientoJuntaY[j] = D[3 * j - 1];
    r.GiroJunta[j] = D[3 * j];
  }
  FuerzasExtremo(datos, m, D, v.NT, r);
  Reacciones(v, m, r);
}

void Analizar(const ModeloViga& v, const DatosProyecto& datos, Modelo& m, ResultadosAnalisis& r) {
  m.material = MaterialDeViga(v, datos);
  Geometria(v, m, r);
  Secciones(v, datos, m, r);
  Sujeciones(v, m);
  Cargas(v, datos, m, r);
  const std::vector<int> fijados =
      GradosParaEstabilizar(r.CoordenadaX, r.CoordenadaY, m.sujeto, m.cargas);

  Rigideces(v, datos, m, r, fijados);
  try {
    Resolver(v, datos, m, r);
  } catch (const ErrorQor&) {
    const bool penalizada = !fijados.empty() || std::any_of(m.restringido.begin(), m.restringido.end(),
                                                            [](const Direcciones& d) { return d[0] || d[1] || d[2]; });
    NombrarApoyosPerdidos(v, datos, m, r, penalizada);
    throw;
  }
}

}  // namespace

void AnalizarViga(const ModeloViga& viga, const DatosProyecto& datos,
                  ResultadosAnalisis& resultados) {
  thread_local Modelo m;
  bool dimensionado = false;
  try {
    if (viga.NT > MaximoTramos)
      throw ErrorQor(ErrDesbordamiento, "Desbordamiento: la viga \"" + viga.NombreVigaActual + "\" tiene " +
                                            std::to_string(viga.NT) + " tramos, y se calculan hasta " +
                                            std::to_string(MaximoTramos) + ".");
    m.juntas = SumaCorta(viga.NT, 1);
    m.ecuaciones = ProductoCorto(3, m.juntas);
    dimensionado = viga.NT >= 0;
    ComprobarModelo(viga);
    EnCero(resultados, viga.NT, m.juntas);
    Analizar(viga, datos, m, resultados);
  } catch (...) {
    if (dimensionado)
      EnCero(resultados, viga.NT, m.juntas);
    else
      resultados = {};
    throw;
  }
}

void AnalizarVigaContinua(const LectorDatosProyecto& leerDatos, const ModeloViga& viga,
                          DatosProyecto& datos, ResultadosAnalisis& resultados) {
  leerDatos(datos);
  AnalizarViga(viga, datos, resultados);
}
