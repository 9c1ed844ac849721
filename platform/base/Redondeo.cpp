#include "Redondeo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "ErrorQor.h"

namespace {

[[noreturn]] void Desbordamiento() { throw ErrorQor(ErrDesbordamiento, "Desbordamiento"); }

template <typename T>
T EnteroComprobado(double valor) {
  if (!std::isfinite(valor)) Desbordamiento();
  const double r = std::nearbyint(valor);  // default mode: halves to even
  if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
      r > static_cast<double>(std::numeric_limits<T>::max()))
    Desbordamiento();
  return static_cast<T>(r);
}

int16_t CorteComprobado(int64_t v) {
  if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
    Desbordamiento();
  return static_cast<int16_t>(v);
}

}  // namespace

double RoundQor(double valor, int decimales) {
  if (!std::isfinite(valor)) return valor;
  const double escala = std::pow(10.0, decimales);
  const double escalado = valor * escala;
  if (!std::isfinite(escalado)) return valor;
  // A tiny nudge keeps values such as 2.675 (stored as 2.67499...) rounding up,
  // as a user reading the decimal value expects.
  const double empuje = std::nextafter(std::fabs(escalado), INFINITY);
  return std::copysign(std::floor(empuje + 0.5), valor) / escala;
}

double RoundQorPar(double valor, int decimales) {
  if (!std::isfinite(valor)) return valor;
  const double escala = std::pow(10.0, decimales);
  const double escalado = std::fabs(valor * escala);
  if (!std::isfinite(escalado)) return valor;
  const double abajo = std::floor(escalado);
  // A decimal half lands a few units of the last place off .5 once scaled in binary
  // (0.115 is stored as 0.11500000000000000499): within those it counts as a tie.
  const double holgura = 8 * std::numeric_limits<double>::epsilon() * std::max(escalado, 1.0);
  const double resto = escalado - abajo;
  double entero;
  if (std::fabs(resto - 0.5) <= holgura)
    entero = std::fmod(abajo, 2.0) == 0 ? abajo : abajo + 1;
  else
    entero = std::floor(escalado + 0.5);
  return std::copysign(entero, valor) / escala;
}

int16_t EnteroCorto(double valor) { return EnteroComprobado<int16_t>(valor); }
int32_t EnteroLargo(double valor) { return EnteroComprobado<int32_t>(valor); }
uint8_t EnteroByte(double valor) { return EnteroComprobado<uint8_t>(valor); }

int16_t SumaCorta(int32_t a, int32_t b) { return CorteComprobado(int64_t{a} + b); }
int16_t ProductoCorto(int32_t a, int32_t b) { return CorteComprobado(int64_t{a} * b); }

std::string FormatoNumero(double valor, int decimales) {
  double r = RoundQor(valor, decimales);
  if (!std::isfinite(r)) Desbordamiento();  // never "inf" or "nan" in a label
  if (r == 0.0) r = 0.0;  // no "-0"
  // to_chars: the same digits as printf's "%.*f", without its locale and format parsing,
  // which the result drawings call thousands of times a picture.
  char texto[400];
  const auto fin = std::to_chars(texto, texto + sizeof texto, r, std::chars_format::fixed, decimales);
  if (fin.ec != std::errc()) Desbordamiento();
  return std::string(texto, fin.ptr);
}

std::string FormatoSignificativo(double valor, int cifras) {
  if (valor == 0 || !std::isfinite(valor)) return FormatoNumero(valor, 2);
  const int orden = static_cast<int>(std::floor(std::log10(std::fabs(valor))));
  return FormatoNumero(valor, std::clamp(cifras - 1 - orden, 2, 340));
}
