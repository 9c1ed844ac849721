#include "ControlesQorNumero.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace {

// Typing that would carry the value beyond a limit is refused outright: more digits
// only move it further away. A value short of a limit (an empty box, a minimum
// above 0) may still be on its way there.
class ValidadorLimites : public ValidadorCelda {
 public:
  ValidadorLimites(const FormatoCelda& formato, QObject* padre)
      : ValidadorCelda(formato, padre), formato_(formato) {}
  State validate(QString& texto, int& posicion) const override {
    const State estado = ValidadorCelda::validate(texto, posicion);
    if (estado != Acceptable) return estado;
    const double valor = *LeerNumeroCelda(texto, formato_);
    if ((valor > formato_.maximo && valor >= 0) || (valor < formato_.minimo && valor < 0))
      return Invalid;
    return valor > formato_.maximo || valor < formato_.minimo ? Intermediate : Acceptable;
  }

 private:
  FormatoCelda formato_;
};

}  // namespace

QorNumero::QorNumero(QWidget* padre, const FormatoCelda& formato) : QLineEdit(padre) {
  FijarFormato(formato);
  connect(this, &QLineEdit::textEdited, this, &QorNumero::Change);
}

void QorNumero::FijarFormato(const FormatoCelda& formato) {
  formato_ = formato;
  setAlignment(formato.alineacion);
  delete validator();
  setValidator(new ValidadorLimites(formato_, this));
}

void QorNumero::FijarLimites(double minimo, double maximo) {
  FormatoCelda f = formato_;
  f.minimo = minimo;
  f.maximo = maximo;
  FijarFormato(f);
}

void QorNumero::FijarNumero(double valor) { setText(TextoNumeroCelda(valor, formato_)); }

std::optional<double> QorNumero::Numero() const { return LeerNumeroCelda(text(), formato_); }

QColor QorNumero::ColorTexto() const { return palette().color(QPalette::Text); }

void QorNumero::FijarColorTexto(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Text, color);
  setPalette(p);
}

void QorNumero::keyPressEvent(QKeyEvent* evento) {
  emit KeyDown(evento->key(), evento->modifiers());
  QLineEdit::keyPressEvent(evento);
  // Enter belongs to the box (its KeyDown handler): it presses no button of the dialog.
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) evento->accept();
}

void QorNumero::focusOutEvent(QFocusEvent* evento) {
  QLineEdit::focusOutEvent(evento);
  const Qt::FocusReason razon = evento->reason();
  if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason) return;
  bool cancelar = false;
  emit Validate(cancelar);
  if (cancelar) {
    // Taken back once the focus change in hand has ended.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    return;
  }
  emit LostFocus();
}

QorLong::QorLong(QWidget* padre, double minimo, double maximo)
    : QorNumero(padre, FormatoEntero(minimo, maximo)) {}

QorDouble::QorDouble(QWidget* padre, int decimales, QChar separadorDecimal, QChar separadorMiles,
                     bool agruparMiles, double minimo, double maximo)
    : QorNumero(padre, FormatoNumerico(minimo, maximo, decimales, separadorDecimal,
                                       separadorMiles, agruparMiles)) {}
