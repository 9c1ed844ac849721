/*
 * Builds the wording of load-file messages and counts a beam's table entries. TramosDe and
 * JuntasDe check NT; failures raise ErrorQor naming GeneralViga's NT field.
 */
#include "TablasProyecto.h"

#include <algorithm>
#include <charconv>

#include "ErrorQor.h"

std::string TextoNumero(double v) {
  char texto[32];
  // Without a format, to_chars writes the shortest text that reads back as v; 32 characters hold
  // any double.
  const auto r = std::to_chars(texto, texto + sizeof texto, v);
  return std::string(texto, r.ptr);
}

std::string TextoIntervalo(const Intervalo& r) {
  // The upper bound is added only to an excluded lower bound: {0, 1000, true} gives "ser mayor que
  // 0 y a lo sumo 1000".
  const std::string tope = r.hasta == DBL_MAX ? "" : " y a lo sumo " + TextoNumero(r.hasta);
  if (r.sinDesde) return "ser mayor que " + TextoNumero(r.desde) + tope;
  if (r.hasta == DBL_MAX) return "ser " + TextoNumero(r.desde) + " o mayor";
  return "estar entre " + TextoNumero(r.desde) + " y " + TextoNumero(r.hasta);
}

std::string LugarEnArchivo(const TablaViga& t, const std::string& viga, int fila) {
  std::string lugar = " (tabla " + std::string(t.nombre) + ", viga \"" + viga + "\"";
  if (fila > 0) {
    const char* que = t.filas == FilasTabla::Tramos ? "tramo " : t.filas == FilasTabla::Juntas ? "junta " : "fila ";
    lugar += std::string(", ") + que + std::to_string(fila);
  }
  return lugar + ")";
}

namespace {

// The message prefix follows the error code; row 0 keeps the place to table and beam.
[[noreturn]] void NumeroDeTramos(int error, const ModeloViga& m, const char* texto) {
  throw ErrorQor(error, std::string(error == ErrDesbordamiento ? "Desbordamiento: "
                                                               : "Subíndice fuera del intervalo: ") +
                            "el campo NT vale " + std::to_string(m.NT) + texto +
                            LugarEnArchivo(TablaGeneralViga, m.NombreVigaActual, 0) + ".");
}

}  // namespace

size_t TramosDe(const ModeloViga& m) {
  if (m.NT < 0) NumeroDeTramos(ErrSubindice, m, ", un número de tramos negativo");
  return static_cast<size_t>(m.NT);
}

size_t JuntasDe(const ModeloViga& m) {
  // TramosDe refuses a negative NT first; NT = 32767 would need 32768 joints, one past int16.
  if (TramosDe(m) >= INT16_MAX) NumeroDeTramos(ErrDesbordamiento, m, ": la viga tendría más de 32767 juntas");
  return static_cast<size_t>(m.NT) + 1;
}

size_t EntradasDe(const TablaViga& t, const ModeloViga& m) {
  switch (t.filas) {
    case FilasTabla::Tramos: return TramosDe(m);
    case FilasTabla::Juntas: return JuntasDe(m);
    // A negative list count reads as 0 entries.
    case FilasTabla::Lista: return static_cast<size_t>(std::max<int16_t>(m.*t.cuenta, 0));
    case FilasTabla::Cabecera: break;
  }
  return 1;
}
