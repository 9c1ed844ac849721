/*
 * Builds one number format from the arguments and applies it to the cell block. The minimum is 0
 * unless negatives are allowed, and the maximum is always MaximoCeldaNumerica.
 */
#include "CeldaNumerica.h"

#include "Grid.h"

void FormatoCeldaNumerica(Grid& grid, int columna1, int fila1, int columna2, int fila2,
                          int decimales, int alineacion, bool negativos, QChar separadorDecimal,
                          QChar separadorMiles, double minimoNegativo, bool agrupar) {
  FormatoCelda formato = FormatoNumerico(negativos ? minimoNegativo : 0, MaximoCeldaNumerica,
                                         decimales, separadorDecimal, separadorMiles, agrupar);
  formato.alineacion = AlineacionCodigo(alineacion);
  grid.FijarFormato(columna1, fila1, columna2, fila2, formato);
}
