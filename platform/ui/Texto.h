#pragma once
// Blanks are spaces only: trimming leaves tabs and line breaks where they are.
#include <QString>

inline QString RecorteBlancos(const QString& texto) {
  qsizetype inicio = 0, fin = texto.size();
  while (inicio < fin && texto[inicio] == u' ') ++inicio;
  while (fin > inicio && texto[fin - 1] == u' ') --fin;
  return texto.mid(inicio, fin - inicio);
}
