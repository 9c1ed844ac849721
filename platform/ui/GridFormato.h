#pragma once
// Cell kinds and number formats of the grid, and the conversions between a cell's
// text and its number. Kept apart from the widget so the rules can be tested alone.
#include <QChar>
#include <QString>
#include <QValidator>
#include <optional>

enum class TipoCelda {
  Texto,     // free text up to a maximum length
  Entero,    // whole number between a minimum and a maximum
  Numero,    // number with decimals, limits, separators and optional grouping
  Casilla,   // tick box; its text is "1" when ticked, "0" when not
  Boton,     // push button; a click raises ButtonClicked
  Estatico,  // shown only, never edited
};

struct FormatoCelda {
  TipoCelda tipo = TipoCelda::Texto;
  int largoMaximo = 255;  // Texto
  double minimo = 0;      // Entero, Numero
  double maximo = 99999999;
  int decimales = 0;  // Numero
  QChar separadorDecimal = u'.';
  QChar separadorMiles = u',';
  bool agruparMiles = false;
  Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter;
};

FormatoCelda FormatoTexto(int largoMaximo);
FormatoCelda FormatoEntero(double minimo, double maximo);
FormatoCelda FormatoNumerico(double minimo, double maximo, int decimales, QChar separadorDecimal,
                             QChar separadorMiles, bool agruparMiles);
FormatoCelda FormatoDeTipo(TipoCelda tipo);

// Horizontal alignment from the codes the windows pass: 0 left, 1 right, 2 centred;
// the cell text is always centred vertically.
Qt::Alignment AlineacionCodigo(int codigo);

// The text a number cell shows for a value: its decimals (halves away from zero),
// its decimal separator and, when asked, its thousands grouping.
QString TextoNumeroCelda(double valor, const FormatoCelda& formato);

// The number written in a cell's text with the cell's separators; nothing for an
// empty text or one that is not a number.
std::optional<double> LeerNumeroCelda(const QString& texto, const FormatoCelda& formato);

// What a user's entry leaves in the cell: the text cut to its maximum length, or the
// number rounded to the cell's decimals and shown in its format. Nothing when the
// entry is refused (not a number, outside the limits); an empty entry empties the cell.
std::optional<QString> TextoEntrada(const QString& entrada, const FormatoCelda& formato);

// Keeps typing in a number cell to digits, the separators and a leading minus where
// negatives are allowed; the limits are checked when the entry is committed. An
// empty text is a complete entry, as TextoEntrada takes it.
class ValidadorCelda : public QValidator {
 public:
  ValidadorCelda(const FormatoCelda& formato, QObject* padre);
  State validate(QString& texto, int& posicion) const override;

 private:
  FormatoCelda formato_;
};
