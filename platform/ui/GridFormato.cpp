/*
 * Builds cell formats and converts between a number and the text a number cell shows, using the
 * cell's separators, grouping, decimals and limits. TextoEntrada is the commit rule:
 * LeerNumeroCelda parses the entry, the value is rounded to the cell's decimals and checked
 * against the limits, and TextoNumeroCelda writes it back. ValidadorCelda is the keystroke rule
 * and checks only characters and digit counts, leaving the limits to TextoEntrada.
 */
#include "GridFormato.h"

#include <cmath>

#include "Redondeo.h"

FormatoCelda FormatoTexto(int largoMaximo) {
  FormatoCelda f;
  f.largoMaximo = largoMaximo;
  return f;
}

FormatoCelda FormatoEntero(double minimo, double maximo) {
  FormatoCelda f;
  f.tipo = TipoCelda::Entero;
  f.minimo = minimo;
  f.maximo = maximo;
  f.alineacion = Qt::AlignRight | Qt::AlignVCenter;
  return f;
}

FormatoCelda FormatoNumerico(double minimo, double maximo, int decimales, QChar separadorDecimal,
                             QChar separadorMiles, bool agruparMiles) {
  // Numero starts from the Entero format, so it takes the same limits and right alignment.
  FormatoCelda f = FormatoEntero(minimo, maximo);
  f.tipo = TipoCelda::Numero;
  f.decimales = decimales;
  f.separadorDecimal = separadorDecimal;
  f.separadorMiles = separadorMiles;
  f.agruparMiles = agruparMiles;
  return f;
}

FormatoCelda FormatoDeTipo(TipoCelda tipo) {
  FormatoCelda f;
  f.tipo = tipo;
  if (tipo == TipoCelda::Casilla || tipo == TipoCelda::Boton)
    f.alineacion = Qt::AlignCenter;
  return f;
}

Qt::Alignment AlineacionCodigo(int codigo) {
  switch (codigo) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

namespace {

bool EsNumerica(const FormatoCelda& f) {
  return f.tipo == TipoCelda::Numero || f.tipo == TipoCelda::Entero;
}

int Decimales(const FormatoCelda& f) { return f.tipo == TipoCelda::Numero ? f.decimales : 0; }

bool Agrupa(const FormatoCelda& f) {
  // Grouping is off when both separators are the same character, since the text could then not be
  // read back.
  return f.tipo == TipoCelda::Numero && f.agruparMiles && f.separadorMiles != f.separadorDecimal;
}

// Digits allowed before the decimal separator: those of the larger limit.
int DigitosEnteros(const FormatoCelda& f) {
  const double mayor = std::max(std::fabs(f.minimo), std::fabs(f.maximo));
  // For example, limits -500 and 12345.9 give floor(12345.9) = 12345, which allows five digits.
  return QString::number(static_cast<qint64>(std::floor(mayor))).size();
}

}  // namespace

QString TextoNumeroCelda(double valor, const FormatoCelda& formato) {
  QString texto = QString::fromStdString(FormatoNumero(valor, Decimales(formato)));
  const bool negativo = texto.startsWith(u'-');
  // The sign is taken off so grouping counts only digits, and it is put back afterwards.
  if (negativo) texto.remove(0, 1);
  const qsizetype punto = texto.indexOf(u'.');
  QString entera = punto < 0 ? texto : texto.left(punto);
  const QString fraccion = punto < 0 ? QString() : texto.mid(punto + 1);
  if (Agrupa(formato))
    for (qsizetype i = entera.size() - 3; i > 0; i -= 3) entera.insert(i, formato.separadorMiles);
  QString resultado = negativo ? QStringLiteral("-") + entera : entera;
  if (!fraccion.isEmpty()) resultado += formato.separadorDecimal + fraccion;
  return resultado;
}

std::optional<double> LeerNumeroCelda(const QString& texto, const FormatoCelda& formato) {
  QString limpio = texto.trimmed();
  // Thousands separators are dropped before the decimal one becomes '.', so with '.' for thousands
  // and ',' for decimals, "1.234,5" reads 1234.5.
  if (formato.separadorMiles != formato.separadorDecimal) limpio.remove(formato.separadorMiles);
  limpio.replace(formato.separadorDecimal, u'.');
  if (limpio.isEmpty()) return std::nullopt;
  // Only a plain decimal: no exponent, no second point, no blanks inside.
  qsizetype i = limpio.startsWith(u'-') ? 1 : 0;
  bool digitos = false, punto = false;
  for (; i < limpio.size(); ++i) {
    const QChar c = limpio[i];
    if (c.isDigit() && c.unicode() < 128) digitos = true;
    else if (c == u'.' && !punto) punto = true;
    else return std::nullopt;
  }
  if (!digitos) return std::nullopt;
  bool ok = false;
  const double valor = limpio.toDouble(&ok);
  if (!ok || !std::isfinite(valor)) return std::nullopt;
  return valor;
}

std::optional<QString> TextoEntrada(const QString& entrada, const FormatoCelda& formato) {
  if (!EsNumerica(formato)) return entrada.left(formato.largoMaximo);
  if (entrada.trimmed().isEmpty()) return QString();
  const std::optional<double> valor = LeerNumeroCelda(entrada, formato);
  if (!valor) return std::nullopt;
  // Entero refuses a fraction rather than rounding it: "3.5" fails, while "3.0" gives 3.
  if (formato.tipo == TipoCelda::Entero && *valor != std::floor(*valor)) return std::nullopt;
  const double redondo = RoundQor(*valor, Decimales(formato));
  // The limits are checked on the rounded value, the one the cell will hold.
  if (redondo < formato.minimo || redondo > formato.maximo) return std::nullopt;
  return TextoNumeroCelda(redondo, formato);
}

ValidadorCelda::ValidadorCelda(const FormatoCelda& formato, QObject* padre)
    : QValidator(padre), formato_(formato) {}

QValidator::State ValidadorCelda::validate(QString& texto, int&) const {
  // An emptied cell is a finished entry: Enter commits it, and what the cell then
  // holds is its window's to say.
  if (texto.isEmpty()) return Acceptable;
  qsizetype i = 0;
  if (texto.startsWith(u'-')) {
    // A minus is refused outright when the minimum is not negative.
    if (formato_.minimo >= 0) return Invalid;
    i = 1;
  }
  int enteros = 0, fraccion = 0;
  bool punto = false;
  for (; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (c.isDigit() && c.unicode() < 128) {
      (punto ? fraccion : enteros)++;
    } else if (c == formato_.separadorDecimal && !punto && Decimales(formato_) > 0) {
      punto = true;
    } else if (c == formato_.separadorMiles && Agrupa(formato_) && !punto) {
      continue;
    } else {
      return Invalid;
    }
  }
  // Too many digits makes the text Invalid, so the keystroke is refused; for example, maximum 999
  // with no decimals refuses a fourth digit.
  if (enteros > DigitosEnteros(formato_) || fraccion > Decimales(formato_)) return Invalid;
  // A text of the right shape that is not yet a number, such as a lone "-", is Intermediate, so
  // typing can go on.
  return LeerNumeroCelda(texto, formato_) ? Acceptable : Intermediate;
}
