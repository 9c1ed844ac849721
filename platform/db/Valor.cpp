/*
 * Converts a Valor to a double, a 16-, 32- or 8-bit integer, Yes/No or text, raising ErrorQor
 * through the three helpers below. Integer targets go through Entero, which range-checks stored
 * whole numbers itself and sends everything else through ValorDoble to the rounding function it is
 * given. ValorSiNo and ValorTexto read whole numbers directly and hand other kinds to ValorDoble
 * or format them.
 */
#include "Valor.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "ErrorQor.h"
#include "Redondeo.h"

namespace {

[[noreturn]] void Nulo(std::string_view campo) {
  throw ErrorQor(ErrTipo, "Uso no válido de Null: el campo " + std::string(campo) +
                              " no tiene valor.");
}

[[noreturn]] void NoNumerico(std::string_view campo) {
  throw ErrorQor(ErrTipo, "No coinciden los tipos: el campo " + std::string(campo) +
                              " no contiene un número.");
}

[[noreturn]] void FueraDeIntervalo(std::string_view campo) {
  throw ErrorQor(ErrDesbordamiento, "Desbordamiento: el valor del campo " + std::string(campo) +
                                        " está fuera de su intervalo.");
}

// Only spaces are trimmed from both ends, then the whole remainder must parse: " 12.5 " gives
// 12.5, while "", "   " and "12abc" raise ErrTipo.
double TextoANumero(const std::string& s, std::string_view campo) {
  const char* ini = s.data();
  const char* fin = s.data() + s.size();
  while (ini < fin && *ini == ' ') ++ini;
  while (fin > ini && fin[-1] == ' ') --fin;
  double d = 0;
  const auto [p, ec] = std::from_chars(ini, fin, d);
  // "nan" and "inf" parse, but are no value a user ever typed.
  if (ini == fin || ec != std::errc() || p != fin || !std::isfinite(d)) NoNumerico(campo);
  return d;
}

// A stored whole number is compared with T's limits, so 40000 as Corto or -1 as Byte raises
// ErrDesbordamiento. Any other value becomes a double first, and an ErrorQor from desdeDoble is
// reported as ErrDesbordamiento.
template <typename T>
T Entero(const Valor& v, std::string_view campo, T (*desdeDoble)(double)) {
  if (const auto* e = std::get_if<int64_t>(&v)) {
    if (*e < std::numeric_limits<T>::min() || *e > std::numeric_limits<T>::max())
      FueraDeIntervalo(campo);
    return static_cast<T>(*e);
  }
  const double d = ValorDoble(v, campo);
  try {
    return desdeDoble(d);
  } catch (const ErrorQor&) {
    FueraDeIntervalo(campo);
  }
}

}  // namespace

// Null and a Blob both fail here; Null gets its own message.
double ValorDoble(const Valor& v, std::string_view campo) {
  if (const auto* e = std::get_if<int64_t>(&v)) return static_cast<double>(*e);
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* s = std::get_if<std::string>(&v)) return TextoANumero(*s, campo);
  if (EsNulo(v)) Nulo(campo);
  NoNumerico(campo);
}

int16_t ValorCorto(const Valor& v, std::string_view campo) {
  return Entero<int16_t>(v, campo, EnteroCorto);
}

int32_t ValorLargo(const Valor& v, std::string_view campo) {
  return Entero<int32_t>(v, campo, EnteroLargo);
}

uint8_t ValorByte(const Valor& v, std::string_view campo) {
  return Entero<uint8_t>(v, campo, EnteroByte);
}

// Text goes through TextoANumero, so "0" and " 0 " are False and "abc" raises ErrTipo.
bool ValorSiNo(const Valor& v, std::string_view campo) {
  if (const auto* e = std::get_if<int64_t>(&v)) return *e != 0;
  return ValorDoble(v, campo) != 0.0;
}

std::string ValorTexto(const Valor& v, std::string_view campo) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* e = std::get_if<int64_t>(&v)) return std::to_string(*e);
  if (const auto* d = std::get_if<double>(&v)) {
    char texto[32];
    // std::to_chars writes the shortest text that reads back as the same double, which fits in the
    // 32 bytes.
    const auto r = std::to_chars(texto, texto + sizeof texto, *d);
    return std::string(texto, r.ptr);
  }
  if (EsNulo(v)) Nulo(campo);
  throw ErrorQor(ErrTipo, "No coinciden los tipos: el campo " + std::string(campo) +
                              " no contiene texto.");
}
