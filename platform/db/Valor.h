#pragma once
// One field value of a database row, and its checked conversions to the model's
// types. Integer, Long and Byte columns are checked for their 16-, 32- and 8-bit
// ranges here, on every read.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using Blob = std::vector<unsigned char>;
// Null, whole number, double, text (UTF-8) or bytes.
using Valor = std::variant<std::monostate, int64_t, double, std::string, Blob>;

inline bool EsNulo(const Valor& v) { return std::holds_alternative<std::monostate>(v); }

// Each raises ErrorQor with a Spanish description naming `campo`: ErrTipo for Null
// or for text that is not a number, ErrDesbordamiento for a value outside the
// target range. Doubles go to whole numbers to the nearest, halves to even.
double ValorDoble(const Valor& v, std::string_view campo);
int16_t ValorCorto(const Valor& v, std::string_view campo);
int32_t ValorLargo(const Valor& v, std::string_view campo);
uint8_t ValorByte(const Valor& v, std::string_view campo);
// Yes/No: any nonzero value is True.
bool ValorSiNo(const Valor& v, std::string_view campo);
// Text as stored; a number is written as its decimal text.
std::string ValorTexto(const Valor& v, std::string_view campo);

// Yes/No columns store True as -1.
inline int64_t SiNo(bool b) { return b ? -1 : 0; }
