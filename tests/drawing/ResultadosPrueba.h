#pragma once
// Analysis results written by hand for the result drawings' tests: the member end
// forces and reactions of closed-form cases, so that what is drawn can be checked
// against known values whatever the frame analysis computes.
#include <regex>
#include <string>

#include "Analisis.h"
#include "DibujosResultado.h"
#include "Escena.h"
#include "Primitivas.h"
#include "Redondeo.h"
#include "ResultadosAnalisis.h"

// All results 0, sized for the scene's beam: what an unloaded beam gives.
inline void ResultadosEnCero(Escena& e) {
  ResultadosAnalisis& r = e.resultados;
  const int nt = e.viga.NT;
  r.NumeroJuntas = static_cast<int16_t>(nt + 1);
  for (auto* a : {&r.AxialInicial, &r.CortanteInicial, &r.MomentoInicial, &r.AxialFinal,
                  &r.CortanteFinal, &r.MomentoFinal})
    a->assign(nt + 1, 0.0);
  for (auto* a : {&r.ReaccionVertical, &r.ReaccionHorizontal, &r.ReaccionMomento,
                  &r.DesplazamientoJuntaX, &r.DesplazamientoJuntaY, &r.GiroJunta})
    a->assign(nt + 2, 0.0);
}

// Span i, level, simply supported under a uniform load w (kgf/m, W1): end shears
// and support reactions wL/2, end moments 0. The far-end shear is stored with the
// opposite sign of the shear there, as the analysis leaves it.
inline void SimplementeApoyado(Escena& e, int i, double w) {
  const double L = e.viga.LT[i];
  e.viga.W1[i] = static_cast<int32_t>(w);
  e.resultados.MomentoInicial[i] = 0;
  e.resultados.MomentoFinal[i] = 0;
  e.resultados.CortanteInicial[i] = w * L / 2;
  e.resultados.CortanteFinal[i] = w * L / 2;
  e.resultados.ReaccionVertical[i] += w * L / 2;
  e.resultados.ReaccionVertical[i + 1] += w * L / 2;
}

// Span i carrying only end moments equal to m: the same moment at every station.
inline void MomentoConstante(Escena& e, int i, double m) {
  e.resultados.MomentoInicial[i] = m;
  e.resultados.MomentoFinal[i] = m;
  e.resultados.CortanteInicial[i] = 0;
  e.resultados.CortanteFinal[i] = 0;
}

// The project data the concrete design needs: f'c 250, fy 4200, cover 0.05 m.
inline void DatosConcreto(Escena& e) { e.proyecto = DatosDePrueba(); }

// Texts written turned by 90 degrees (plus an angle), in drawing order.
inline std::vector<Trazo> TextosGirados(const Escena& e, int32_t escapement = 900) {
  return e.Trazos([=](const Trazo& t) { return t.tipo == Trazo::Texto && t.escapement == escapement; });
}

inline std::vector<std::string> SoloTextos(const std::vector<Trazo>& trazos) {
  std::vector<std::string> r;
  for (const Trazo& t : trazos) r.push_back(t.texto);
  return r;
}

inline std::vector<Trazo> QueCoinciden(const std::vector<Trazo>& trazos, const char* patron) {
  const std::regex re(patron);
  std::vector<Trazo> r;
  for (const Trazo& t : trazos)
    if (std::regex_match(t.texto, re)) r.push_back(t);
  return r;
}

// The recorder's fixed metrics, as the drawings round them.
inline int32_t AnchoTexto(const std::string& texto, double puntos) {
  Fuente f;
  f.tamano = puntos;
  return EnteroLargo(LienzoGrabador::AnchoFijo(texto, f));
}
inline int32_t AltoTexto(double puntos) {
  Fuente f;
  f.tamano = puntos;
  return EnteroLargo(LienzoGrabador::AltoFijo("", f));
}

// Draws the beam without result drawings, so that the view state describes the
// picture, then records only `dibujo` on it.
template <typename Dibujo>
void SoloResultado(Escena& e, Dibujo dibujo) {
  e.Dibuje();
  e.lienzo.Olvide();
  dibujo(e.lienzo, e.ctx);
}
