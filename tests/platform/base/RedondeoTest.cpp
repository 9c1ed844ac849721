/*
 * Checks the rounding and number-formatting functions. RoundQor sends halves away from zero, and
 * RoundQorPar sends a decimal half to the even digit. The integer conversions send halves to the
 * even neighbour and throw ErrorQor with ErrDesbordamiento for values out of range, NaN or
 * infinite. The short arithmetic throws instead of wrapping. The formatters give fixed or
 * significant decimals, with no negative zero and no "inf" or "nan" text.
 */
#include "Redondeo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ErrorQor.h"

TEST(RoundQor, HalvesGoAwayFromZeroAtAnyDecimals) {
  struct Caso { double valor; int decimales; double esperado; };
  const Caso casos[] = {
      {2.5, 0, 3}, {-2.5, 0, -3}, {3.5, 0, 4}, {0.4999, 0, 0},
      {2.675, 2, 2.68}, {1.005, 2, 1.01}, {-1.005, 2, -1.01}, {123.456, 1, 123.5},
      {0.0, 3, 0.0}, {1234.5, -1, 1230},
  };
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(RoundQor(c.valor, c.decimales), c.esperado) << c.valor << " " << c.decimales;
}

TEST(RoundQorPar, DecimalHalvesGoToTheEvenDigit) {
  struct Caso { double valor; int decimales; double esperado; };
  const Caso casos[] = {
      {0.125, 2, 0.12}, {0.135, 2, 0.14}, {0.115, 2, 0.12}, {0.145, 2, 0.14},
      {-0.125, 2, -0.12}, {2.5, 0, 2}, {3.5, 0, 4}, {0.5 / 4, 2, 0.12},
      // not halves: the nearest, whichever way
      {0.1251, 2, 0.13}, {0.1249, 2, 0.12}, {0.14, 2, 0.14}, {0.56 / 4, 2, 0.14},
      {0.56 / 2, 2, 0.28}, {1234567.125, 2, 1234567.12},
  };
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(RoundQorPar(c.valor, c.decimales), c.esperado) << c.valor << " " << c.decimales;
}

TEST(EnteroCorto, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(EnteroCorto(0.5), 0);
  EXPECT_EQ(EnteroCorto(1.5), 2);
  EXPECT_EQ(EnteroCorto(2.5), 2);
  EXPECT_EQ(EnteroCorto(-2.5), -2);
  // 32767.4 rounds down to the int16 maximum, and -2147483648.0 is exactly the lowest int32.
  EXPECT_EQ(EnteroCorto(32767.4), 32767);
  EXPECT_EQ(EnteroLargo(-2147483648.0), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(EnteroByte(254.6), 255);
}

TEST(EnteroCorto, OutOfRangeNanAndInfinityOverflow) {
  // 32767.5 rounds to the even 32768 and -32768.6 to -32769, each one past the int16 range.
  const double malos[] = {32767.5, -32768.6, 1e9, std::nan(""), INFINITY, -INFINITY};
  for (double v : malos) {
    try {
      EnteroCorto(v);
      ADD_FAILURE() << v;
    } catch (const ErrorQor& e) {
      EXPECT_EQ(e.Numero(), ErrDesbordamiento);
    }
  }
  // 2147483647.6 rounds to 2147483648, one past the int32 maximum; -0.6 rounds to -1, below the
  // range EnteroByte accepts.
  EXPECT_THROW(EnteroLargo(2147483647.6), ErrorQor);
  EXPECT_THROW(EnteroByte(-0.6), ErrorQor);
}

TEST(AritmeticaCorta, StopsInsteadOfWrapping) {
  EXPECT_EQ(SumaCorta(32766, 1), 32767);
  // 32767 + 1 and 3 × 11000 = 33000 both pass the int16 maximum of 32767.
  EXPECT_THROW(SumaCorta(32767, 1), ErrorQor);
  EXPECT_EQ(ProductoCorto(3, 10000), 30000);
  EXPECT_THROW(ProductoCorto(3, 11000), ErrorQor);
}

TEST(FormatoNumero, FixedDecimalsWithoutNegativeZero) {
  EXPECT_EQ(FormatoNumero(1234.5, 0), "1235");
  // -0.4 rounds to a negative zero, which must print as "0", not "-0".
  EXPECT_EQ(FormatoNumero(-0.4, 0), "0");
  EXPECT_EQ(FormatoNumero(2.675, 2), "2.68");
  EXPECT_EQ(FormatoNumero(0.0000125, 6), "0.000013");
  EXPECT_EQ(FormatoNumero(-3.14159, 2), "-3.14");
  // No label ever reads "inf" or "nan".
  for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::nan("")})
    EXPECT_THROW(
        try { FormatoNumero(v, 2); } catch (const ErrorQor& e) {
          // The number is checked here, then rethrown so that EXPECT_THROW still sees an ErrorQor.
          EXPECT_EQ(e.Numero(), ErrDesbordamiento);
          throw;
        },
        ErrorQor);
}

TEST(FormatoSignificativo, ASmallValueKeepsItsDigits) {
  struct Caso {
    double valor;
    const char* texto;
  };
  const Caso casos[] = {
      {0.0051234, "0.00512"}, {-0.0051234, "-0.00512"}, {3.2e-9, "0.00000000320"},
      {0.009999, "0.01000"},  {12.3456, "12.35"},       {-98765.4321, "-98765.43"},
      {0.5, "0.500"},         {0, "0.00"},
  };
  // With three significant digits, 0.0051234 gives 0.00512 and 3.2e-9 needs eleven decimals.
  // 0.009999 rounds up and keeps three digits as 0.01000, 12.3456 and -98765.4321 keep two
  // decimals, and 0 gives 0.00.
  for (const Caso& c : casos) EXPECT_EQ(FormatoSignificativo(c.valor, 3), c.texto) << c.valor;
  // The smallest subnormal double needs hundreds of decimals, so only its start is checked.
  EXPECT_EQ(FormatoSignificativo(4.9e-324, 3).substr(0, 6), "0.0000");
  EXPECT_THROW(FormatoSignificativo(std::numeric_limits<double>::infinity(), 3), ErrorQor);
}
