#pragma once
// The maker's number boxes: QorLong (whole numbers) and QorDouble (decimals with the
// locale's separators). The value is the text the box shows; typing is kept to what
// the box's format admits, within its minimum and maximum.
//
// Events: Change for the user's edits only (a value set from code raises none);
// KeyDown for every key pressed in the box; Validate and then LostFocus when the
// focus moves to another control of the window. A Validate handler that cancels
// keeps the focus in the box, and LostFocus is not raised. Switching to another
// window or a message box is not a loss of focus.
#include <QColor>
#include <QLineEdit>
#include <optional>

#include "GridFormato.h"

class QorNumero : public QLineEdit {
  Q_OBJECT

 public:
  // The value as text (the box's default property).
  QString Valor() const { return text(); }
  void FijarValor(const QString& valor) { setText(valor); }
  // The value as the box shows a number: its decimals, separators and grouping.
  void FijarNumero(double valor);
  // The number typed; nothing when the box is empty or holds no number.
  std::optional<double> Numero() const;

  double Minimo() const { return formato_.minimo; }
  double Maximo() const { return formato_.maximo; }
  void FijarLimites(double minimo, double maximo);
  const FormatoCelda& Formato() const { return formato_; }

  QColor ColorTexto() const;
  void FijarColorTexto(const QColor& color);

 signals:
  void Change();
  void KeyDown(int tecla, Qt::KeyboardModifiers shift);
  void Validate(bool& cancelar);
  void LostFocus();

 protected:
  QorNumero(QWidget* padre, const FormatoCelda& formato);
  void FijarFormato(const FormatoCelda& formato);
  void keyPressEvent(QKeyEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;

 private:
  FormatoCelda formato_;
};

class QorLong : public QorNumero {
  Q_OBJECT
 public:
  explicit QorLong(QWidget* padre = nullptr, double minimo = 0, double maximo = 2147483647);
};

class QorDouble : public QorNumero {
  Q_OBJECT
 public:
  explicit QorDouble(QWidget* padre = nullptr, int decimales = 2, QChar separadorDecimal = u'.',
                     QChar separadorMiles = u',', bool agruparMiles = false,
                     double minimo = -9999999999.99, double maximo = 9999999999.99);
  int Decimales() const { return Formato().decimales; }
};
