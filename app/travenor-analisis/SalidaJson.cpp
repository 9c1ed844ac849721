/*
 * Writes one beam's analysis as JSON text built directly as strings. ResultadosJson walks spans 1
 * to NT and joints 1 to NumeroJuntas. Tramo gives a span's end forces and, when stations are asked
 * for, puts their list inside the same object. Estacion gets the section forces at one station
 * from FuerzasSeccion; when OpcionConcreto is 0, it adds the flexure and shear design of those
 * forces times the span's FMTramo. Objeto and Texto supply the braces, quotes and separators.
 */
#include "SalidaJson.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

#include "Analisis.h"

namespace {

// Enough digits to read back the same double.
std::string Numero(double v) {
  char texto[32];
  // 17 significant digits; for example 0.1 prints as 0.10000000000000001.
  std::snprintf(texto, sizeof texto, "%.17g", v);
  return texto;
}

std::string Texto(const std::string& s) {
  std::string r = "\"";
  for (char c : s) {
    // A quote or backslash gets a backslash before it, so a"b is written as "a\"b".
    if (c == '"' || c == '\\') r += '\\';
    r += c;
  }
  return r + '"';
}

using Campos = std::initializer_list<std::pair<const char*, std::string>>;

std::string Objeto(Campos campos) {
  std::string r = "{";
  for (const auto& [nombre, valor] : campos) {
    // The first field is known by r still being just "{"; every later field gets a comma before
    // it.
    if (r.size() > 1) r += ", ";
    r += Texto(nombre) + ": " + valor;
  }
  return r + "}";
}

std::string Estacion(const ModeloViga& v, const DatosProyecto& d, const ResultadosAnalisis& r,
                     int16_t s, double x) {
  const double L = r.LongitudElemento[s], C = r.CosenoTramo[s];
  double M = 0, V = 0;
  FuerzasSeccion(v, r, s, PesoPropioTramo(v, d, s), L, x, C, r.SenoTramo[s], M, V);
  if (v.OpcionConcreto != 0)
    return Objeto({{"x", Numero(x * C)}, {"M", Numero(M)}, {"V", Numero(V)}});
  double asSup = 0, asInf = 0;
  bool excede = false;
  std::string estribos;
  DisenarFlexion(v, d, s, M * v.FMTramo[s], asSup, asInf, excede);
  DisenarCortante(v, d, s, V * v.FMTramo[s], x, L, estribos);
  return Objeto({{"x", Numero(x * C)},
                 {"M", Numero(M)},
                 {"V", Numero(V)},
                 {"AsSup", Numero(asSup)},
                 {"AsInf", Numero(asInf)},
                 {"Excede", excede ? "true" : "false"},
                 {"estribos", Texto(estribos)}});
}

std::string Tramo(const ModeloViga& v, const DatosProyecto& d, const ResultadosAnalisis& r,
                  int16_t s, int estaciones) {
  std::string tramo = Objeto({{"tramo", std::to_string(s)},
                              {"MomentoInicial", Numero(r.MomentoInicial[s])},
                              {"CortanteInicial", Numero(r.CortanteInicial[s])},
                              {"AxialInicial", Numero(r.AxialInicial[s])},
                              {"MomentoFinal", Numero(r.MomentoFinal[s])},
                              {"CortanteFinal", Numero(r.CortanteFinal[s])},
                              {"AxialFinal", Numero(r.AxialFinal[s])}});
  if (estaciones <= 0) return tramo;
  std::string lista = "[";
  // Both ends are included, so estaciones = 4 on a 6 m span gives five stations at 0, 1.5, 3, 4.5
  // and 6 m.
  for (int k = 0; k <= estaciones; ++k) {
    // Equal steps along the member are equal steps horizontally.
    lista += (k ? ", " : "") + Estacion(v, d, r, s, r.LongitudElemento[s] * k / estaciones);
  }
  // Drops the closing brace Objeto wrote, so the station list joins the same object before it is
  // closed again.
  tramo.pop_back();
  return tramo + ", \"estaciones\": " + lista + "]}";
}

std::string Junta(const ResultadosAnalisis& r, int j) {
  return Objeto({{"junta", std::to_string(j)},
                 {"ReaccionVertical", Numero(r.ReaccionVertical[j])},
                 {"ReaccionHorizontal", Numero(r.ReaccionHorizontal[j])},
                 {"ReaccionMomento", Numero(r.ReaccionMomento[j])},
                 {"DesplazamientoJuntaX", Numero(r.DesplazamientoJuntaX[j])},
                 {"DesplazamientoJuntaY", Numero(r.DesplazamientoJuntaY[j])},
                 {"GiroJunta", Numero(r.GiroJunta[j])}});
}

}  // namespace

std::string ResultadosJson(const ModeloViga& viga, const DatosProyecto& datos,
                           const ResultadosAnalisis& r, int estaciones) {
  std::string tramos, juntas;
  for (int16_t s = 1; s <= viga.NT; ++s)
    tramos += (s > 1 ? ",\n    " : "") + Tramo(viga, datos, r, s, estaciones);
  for (int j = 1; j <= r.NumeroJuntas; ++j) juntas += (j > 1 ? ",\n    " : "") + Junta(r, j);
  // Each span and each joint goes on its own indented line, and the text ends with a newline.
  return "{\n  \"NT\": " + std::to_string(viga.NT) + ",\n  \"tramos\": [\n    " + tramos +
         "\n  ],\n  \"juntas\": [\n    " + juntas + "\n  ]\n}\n";
}
