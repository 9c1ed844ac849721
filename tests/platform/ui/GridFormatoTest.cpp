// Number cells: what they show for a value, what they read from a text, what a user's
// entry leaves in them and what the editor lets the user type.
#include <gtest/gtest.h>

#include <limits>

#include "GridFormato.h"
#include "GridPrueba.h"

namespace {

// Upper limit of every number format Numerico builds, so "12345678901" falls above it while
// "9999999999.994" rounds down onto it and is accepted.
const double Max = 9999999999.99;

// Fixes the maximum at Max and lets a case vary only the minimum, decimals, separators and
// grouping; the defaults give '.' for decimals, ',' for thousands and no grouping.
FormatoCelda Numerico(double minimo, int decimales, QChar decimal = u'.', QChar miles = u',',
                      bool agrupar = false) {
  return FormatoNumerico(minimo, Max, decimales, decimal, miles, agrupar);
}

struct CasoTexto {
  double valor;
  FormatoCelda formato;
  const char* esperado;
};

// With grouping on, 999 stays "999" and 1000 becomes "1,000"; with it off 1000 stays whole, and
// FormatoEntero, which takes no decimals argument, shows 41.6 as "42".
TEST(FormatoCelda, TextoDeUnNumeroSigueDecimalesSeparadoresYAgrupacion) {
  const CasoTexto casos[] = {
      {1234.5, Numerico(0, 2, u',', u'.', true), "1.234,50"},
      {-1234567.125, Numerico(-1e8, 2, u'.', u',', true), "-1,234,567.13"},  // half away from 0
      {2.675, Numerico(0, 2), "2.68"},
      {-0.004, Numerico(-1e8, 2), "0.00"},  // never "-0.00"
      {999, Numerico(0, 0, u'.', u',', true), "999"},
      {1000, Numerico(0, 0, u'.', u',', true), "1,000"},
      {1000, Numerico(0, 0, u'.', u',', false), "1000"},
      {1000, Numerico(0, 1, u'.', u'.', true), "1000.0"},  // same separators: no grouping
      {41.6, FormatoEntero(0, 99999999), "42"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(TextoNumeroCelda(c.valor, c.formato), QString::fromUtf8(c.esperado)) << c.valor;
}

struct CasoLectura {
  const char* texto;
  FormatoCelda formato;
  std::optional<double> esperado;
};

// Reading ignores surrounding spaces and takes a trailing decimal point, but gives nullopt for
// empty text, letters, exponents, more than one decimal separator ("1,2,3" with ',' as decimal), a
// bare sign, digits of another script and a space inside the number.
TEST(FormatoCelda, LecturaDeUnTextoAceptaSoloNumerosEnElFormatoDeLaCelda) {
  const CasoLectura casos[] = {
      {"1.234,50", Numerico(0, 2, u',', u'.', true), 1234.5},
      {" 12 ", Numerico(0, 2), 12.0},
      {"-0.5", Numerico(-1, 2), -0.5},
      {"12.", Numerico(0, 2), 12.0},
      {"", Numerico(0, 2), std::nullopt},
      {"abc", Numerico(0, 2), std::nullopt},
      {"1e5", Numerico(0, 2), std::nullopt},
      {"1,2,3", Numerico(0, 2, u',', u'.'), std::nullopt},
      {"-", Numerico(-1, 2), std::nullopt},
      {"١٢", Numerico(0, 2), std::nullopt},  // digits of another script
      {"1 000", Numerico(0, 2), std::nullopt},
  };
  for (const auto& c : casos)
    EXPECT_EQ(LeerNumeroCelda(QString::fromUtf8(c.texto), c.formato), c.esperado) << c.texto;
}

struct CasoEntrada {
  const char* entrada;
  FormatoCelda formato;
  std::optional<const char*> esperado;  // nothing: refused
};

// An entry is held to the cell's limits: an empty entry passes as "", an integer format refuses
// "2.5" instead of rounding it, and a text format cuts the entry to its length, keeping spaces.
TEST(FormatoCelda, EntradaDelUsuarioSeRedondeaORechaza) {
  const CasoEntrada casos[] = {
      {"5", Numerico(0, 2), "5.00"},
      {"3.456", Numerico(0, 2), "3.46"},
      {"-1", Numerico(0, 2), std::nullopt},
      {"-1", Numerico(-99999999.99, 2), "-1.00"},
      {"12345678901", Numerico(0, 2), std::nullopt},  // above the maximum
      {"9999999999.994", Numerico(0, 2), "9999999999.99"},
      {"", Numerico(0, 2), ""},
      {"x", Numerico(0, 2), std::nullopt},
      {"3", FormatoEntero(0, 4), "3"},
      {"5", FormatoEntero(0, 4), std::nullopt},
      {"2.5", FormatoEntero(0, 4), std::nullopt},
      {"abcdefg", FormatoTexto(5), "abcde"},
      {"  ", FormatoTexto(5), "  "},
  };
  for (const auto& c : casos) {
    const std::optional<QString> obtenido = TextoEntrada(QString::fromUtf8(c.entrada), c.formato);
    // An empty optional is a refusal; an accepted empty entry is a present "" and is checked in
    // the other branch.
    if (!c.esperado) {
      EXPECT_FALSE(obtenido) << c.entrada;
    } else {
      ASSERT_TRUE(obtenido) << c.entrada;
      EXPECT_EQ(*obtenido, QString::fromUtf8(*c.esperado)) << c.entrada;
    }
  }
}

struct CasoValidador {
  const char* texto;
  FormatoCelda formato;
  QValidator::State esperado;
};

// The validator checks as the user types: a lone "-" is Intermediate where negatives are allowed,
// while "1.255", which TextoEntrada would round, or a grouped "1,234.5" with grouping off, is
// Invalid.
TEST(FormatoCelda, ElEditorSoloDejaEscribirLoQueLaCeldaPuedeTener) {
  const FormatoCelda conNegativos = Numerico(-99999999.99, 2);
  const CasoValidador casos[] = {
      {"-", conNegativos, QValidator::Intermediate},
      {"", conNegativos, QValidator::Acceptable},  // an emptied cell commits
      {"-1.25", conNegativos, QValidator::Acceptable},
      {"1.255", conNegativos, QValidator::Invalid},
      {"1.2.3", conNegativos, QValidator::Invalid},
      {"a", conNegativos, QValidator::Invalid},
      {"-1", Numerico(0, 2), QValidator::Invalid},
      {"1234567890", Numerico(0, 2), QValidator::Acceptable},
      {"12345678901", Numerico(0, 2), QValidator::Invalid},
      {"1,234.5", Numerico(0, 2, u'.', u',', true), QValidator::Acceptable},
      {"1,234.5", Numerico(0, 2, u'.', u',', false), QValidator::Invalid},
      {"1.0", FormatoEntero(0, 99999999), QValidator::Invalid},
      {"12,5", Numerico(0, 1, u',', u'.'), QValidator::Acceptable},
  };
  for (const auto& c : casos) {
    // validate takes the text and the cursor position by reference, so both must be lvalues; the
    // position starts at 0 for these whole-text checks.
    ValidadorCelda validador(c.formato, nullptr);
    QString texto = QString::fromUtf8(c.texto);
    int posicion = 0;
    EXPECT_EQ(validador.validate(texto, posicion), c.esperado) << c.texto;
  }
}

}  // namespace
