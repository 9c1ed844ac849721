/*
 * Checks how names are compared and matched, and how database values are converted to whole
 * numbers, yes/no, text and doubles. CompararNombres is checked only by the sign of its result, in
 * both argument orders, by sorting a reversed list back into Spanish order, and by a transitivity
 * sweep over mixed names. MismoNombre is checked on pairs that must or must not count as one name.
 * The converters are run through Error, which catches ErrorQor, checks that the field name "Campo"
 * is in its description and returns its number, so each expected outcome in Esperado is either a
 * value or an error number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ErrorQor.h"
#include "Nombres.h"
#include "Valor.h"

namespace {

// Reduces a comparison to -1, 0 or 1, because the tests fix only the sign of CompararNombres and
// not its magnitude; 7 gives 1 - 0 = 1.
int Signo(int v) { return (v > 0) - (v < 0); }

TEST(CompararNombres, CaseIsIgnoredForEveryLetter) {
  struct Caso { const char* a; const char* b; int signo; };
  const Caso casos[] = {
      {"viga 1", "VIGA 1", 0}, {"ñandú", "ÑANDÚ", 0}, {"Peña", "PEÑA", 0}, {"Ça", "ça", 0},
      {"A1", "b2", -1},        {"B2", "a1", 1},       {"abc", "ABCD", -1}, {"", "a", -1},
      {"Ñ", "N", 1},           {"á", "a", 1},         {"V_1", "va", -1},   {"viga", "viga", 0},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Signo(CompararNombres(c.a, c.b)), c.signo) << c.a << " / " << c.b;
    // Swapping the arguments must flip the sign, so every row also checks antisymmetry; a row
    // expecting 0 checks that -0 is still 0.
    EXPECT_EQ(Signo(CompararNombres(c.b, c.a)), -c.signo) << c.b << " / " << c.a;
  }
  EXPECT_TRUE(MismoNombre("O'Brien", "o'brien"));
}

// Spanish alphabetical order: ñ between n and o, an accented vowel with its plain
// one (the accent only orders two names otherwise equal), case never counts.
TEST(CompararNombres, SpanishAlphabeticalOrder) {
  const std::vector<std::string> esperado = {
      "Ala", "álamo", "Árbol", "avión", "Jose", "JOSÉ", "Josue", "nube", "ÑANDÚ",
      "Ñu",  "oca",   "Pena",  "Penal", "Peña", "Peñas", "Zorro"};
  // Starting from the reverse of the expected order makes the sort move every name, so leaving the
  // input as it came cannot pass.
  std::vector<std::string> nombres(esperado.rbegin(), esperado.rend());
  std::sort(nombres.begin(), nombres.end(),
            [](const std::string& a, const std::string& b) { return CompararNombres(a, b) < 0; });
  EXPECT_EQ(nombres, esperado);
  EXPECT_TRUE(MismoNombre("ñandú", "ÑANDÚ"));
  EXPECT_TRUE(MismoNombre("José", "JOSÉ"));
  EXPECT_FALSE(MismoNombre("José", "Jose"));
  EXPECT_FALSE(MismoNombre("Peña", "Pena"));
  // Composed and decomposed spellings of one name are the same name.
  EXPECT_TRUE(MismoNombre("Pe\xc3\xb1" "a", "Pen\xcc\x83" "a"));
}

TEST(CompararNombres, AsciiAndAccentedNamesSortConsistently) {
  // The fast ASCII path and the Unicode path must give one total order.
  const char* nombres[] = {"a", "B", "á", "Z", "_x", "ñ", "N", "viga10", "Viga2", "é", "o", "Ño"};
  // All 12 × 12 × 12 = 1728 ordered triples are tried; whenever x < y and y < z, x < z must hold,
  // or the names would have no single sorted order.
  for (const char* x : nombres)
    for (const char* y : nombres)
      for (const char* z : nombres) {
        if (CompararNombres(x, y) < 0 && CompararNombres(y, z) < 0) {
          EXPECT_LT(CompararNombres(x, z), 0) << x << " " << y << " " << z;
        }
      }
}

// Returns 0 when f throws nothing, so a test expecting an error number fails on a value instead of
// aborting; an exception other than ErrorQor is not caught here.
int Error(auto&& f) {
  try {
    f();
  } catch (const ErrorQor& e) {
    EXPECT_NE(e.Descripcion().find("Campo"), std::string::npos) << e.Descripcion();
    return e.Numero();
  }
  return 0;
}

// Either a value or the number of the error raised.
struct Esperado {
  // When true, valor is the expected error number rather than a converted value.
  bool falla;
  int64_t valor;
};
Esperado Ok(int64_t v) { return {false, v}; }
Esperado Falla(int numero) { return {true, numero}; }

// The result is cast to int64_t so that one expected type serves the short, long and byte
// converters; caso names the failing row in the message.
template <typename F>
void Comprobar(const Valor& v, Esperado e, F convertir, size_t caso) {
  if (e.falla)
    EXPECT_EQ(Error([&] { convertir(v, "Campo"); }), e.valor) << "caso " << caso;
  else
    EXPECT_EQ(static_cast<int64_t>(convertir(v, "Campo")), e.valor) << "caso " << caso;
}

// Columns are the expected results of ValorCorto, ValorLargo and ValorByte. Doubles round half to
// even, then get range-checked: 2.5 gives 2, 3.5 gives 4, and 32767.5 gives 32768, which overflows
// the short but fits the long. 2147483648 overflows all three. The byte takes 0 to 255, so -1 and
// 256 overflow, while -0.5 rounds to 0 and passes. Text is trimmed (" 12 " gives 12). Text
// spelling "nan" or "-inf" is a type error, whereas a NaN double is an overflow.
TEST(Valor, WholeNumbersAreRangeCheckedAndRoundedHalfToEven) {
  const Esperado D = Falla(ErrDesbordamiento), T = Falla(ErrTipo);
  struct Caso { Valor v; Esperado corto, largo, byte; };
  const Caso casos[] = {
      {int64_t{-32768}, Ok(-32768), Ok(-32768), D},
      {int64_t{32768}, D, Ok(32768), D},
      {int64_t{255}, Ok(255), Ok(255), Ok(255)},
      {int64_t{256}, Ok(256), Ok(256), D},
      {int64_t{-1}, Ok(-1), Ok(-1), D},
      {2.5, Ok(2), Ok(2), Ok(2)},
      {3.5, Ok(4), Ok(4), Ok(4)},
      {-0.5, Ok(0), Ok(0), Ok(0)},
      {32767.5, D, Ok(32768), D},
      {int64_t{2147483648LL}, D, D, D},
      {std::nan(""), D, D, D},
      {std::string(" 12 "), Ok(12), Ok(12), Ok(12)},
      {std::string("doce"), T, T, T},
      {std::string("nan"), T, T, T},
      {std::string("-inf"), T, T, T},
      {Valor{}, T, T, T},
      {Blob{1, 2}, T, T, T},
  };
  for (size_t i = 0; i < std::size(casos); ++i) {
    Comprobar(casos[i].v, casos[i].corto, ValorCorto, i);
    Comprobar(casos[i].v, casos[i].largo, ValorLargo, i);
    Comprobar(casos[i].v, casos[i].byte, ValorByte, i);
  }
}

// -1 and 1.0 read as yes and 0 as no; SiNo(true) writes -1. Numbers turn into their shortest text.
// ValorDoble refuses trailing characters, "nan" and "infinity" with ErrTipo.
TEST(Valor, YesNoTextAndDoubles) {
  EXPECT_TRUE(ValorSiNo(int64_t{-1}, "Campo"));
  EXPECT_TRUE(ValorSiNo(1.0, "Campo"));
  EXPECT_FALSE(ValorSiNo(int64_t{0}, "Campo"));
  EXPECT_EQ(SiNo(true), -1);
  EXPECT_EQ(ValorTexto(std::string("Eje A"), "Campo"), "Eje A");
  EXPECT_EQ(ValorTexto(int64_t{12}, "Campo"), "12");
  EXPECT_EQ(ValorTexto(0.25, "Campo"), "0.25");
  EXPECT_DOUBLE_EQ(ValorDoble(std::string("4.75"), "Campo"), 4.75);
  EXPECT_EQ(Error([&] { ValorTexto(Valor{}, "Campo"); }), ErrTipo);
  for (const char* texto : {"4,75x", "nan", "infinity"})
    EXPECT_EQ(Error([&] { ValorDoble(std::string(texto), "Campo"); }), ErrTipo) << texto;
}

}  // namespace
