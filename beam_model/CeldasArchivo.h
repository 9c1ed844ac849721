#pragma once
// A record field read from or written to a cell of the project file, by the
// field's type: the one place that turns a column kind into a checked read.
#include <string>

#include "BaseDatos.h"
#include "ProyectoViga.h"

inline void LeerCelda(const Sentencia& s, int col, double& v) { v = s.Doble(col); }
inline void LeerCelda(const Sentencia& s, int col, int16_t& v) { v = s.Corto(col); }
inline void LeerCelda(const Sentencia& s, int col, int32_t& v) { v = s.Largo(col); }
inline void LeerCelda(const Sentencia& s, int col, uint8_t& v) { v = s.Byte(col); }
inline void LeerCelda(const Sentencia& s, int col, bool& v) { v = s.SiNo(col); }
inline void LeerCelda(const Sentencia& s, int col, std::string& v) { v = s.Texto(col); }
inline void LeerCelda(const Sentencia& s, int col, std::chrono::year_month_day& v) {
  v = FechaDeValor(s.Columna(col));
}

template <class T>
Valor ValorCelda(const T& v) {
  if constexpr (std::is_integral_v<T>) return int64_t{v};
  else return v;
}
inline Valor ValorCelda(bool v) { return SiNo(v); }
inline Valor ValorCelda(const std::chrono::year_month_day& v) { return TextoFecha(v); }

// ?1, ?2, ... ?n
inline std::string Marcas(size_t n) {
  std::string r;
  for (size_t i = 1; i <= n; ++i) r += (i > 1 ? ", ?" : "?") + std::to_string(i);
  return r;
}
