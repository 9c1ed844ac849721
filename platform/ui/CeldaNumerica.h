#pragma once
// Turns a block of grid cells into number cells: the given decimals and alignment
// code (0 left, 1 right, 2 centred), the maximum 9999999999.99, the minimum 0 or,
// where negatives are allowed, `minimoNegativo`, and the locale's separators, with
// the thousands grouping shown when `agrupar`. A row of -1 formats every row of the
// columns, present and future. The beam editor and its load dialogs keep the
// defaults; the section catalog editors format whole columns with FormatoNumeroSpread.
#include <QChar>

class Grid;

inline constexpr double MaximoCeldaNumerica = 9999999999.99;
inline constexpr double MinimoCeldaNumerica = -99999999.99;

void FormatoCeldaNumerica(Grid& grid, int columna1, int fila1, int columna2, int fila2,
                          int decimales, int alineacion, bool negativos, QChar separadorDecimal,
                          QChar separadorMiles, double minimoNegativo = MinimoCeldaNumerica,
                          bool agrupar = true);

// Whole columns of the catalog editors: a wider negative minimum, no grouping.
inline void FormatoNumeroSpread(Grid& grid, int columna1, int columna2, int decimales,
                                int alineacion, bool negativos, QChar separadorDecimal,
                                QChar separadorMiles) {
  FormatoCeldaNumerica(grid, columna1, -1, columna2, -1, decimales, alineacion, negativos,
                       separadorDecimal, separadorMiles, -MaximoCeldaNumerica, false);
}
