#pragma once
// Rounding shared by the engine, the drawings and the reports.
#include <cstdint>
#include <string>

// Rounds to a whole number of decimals, halves away from zero.
double RoundQor(double valor, int decimales);
// The same, but a value halfway in its decimal writing (0.125 to two decimals) goes
// to the even last digit (0.12), as the CAD project's stirrup spacings are rounded.
double RoundQorPar(double valor, int decimales);

// The nearest whole number, halves to the even neighbour; NaN, infinity or a
// value outside the target range raise ErrorQor(ErrDesbordamiento).
int16_t EnteroCorto(double valor);
int32_t EnteroLargo(double valor);
uint8_t EnteroByte(double valor);

// Checked 16-bit arithmetic for counts, span and joint numbers.
int16_t SumaCorta(int32_t a, int32_t b);
int16_t ProductoCorto(int32_t a, int32_t b);

// A number written with a fixed count of decimals ("0", "0.00", "0.000000"),
// halves away from zero and a point as decimal separator; "-0" is written "0".
// NaN or infinity raise ErrorQor(ErrDesbordamiento).
std::string FormatoNumero(double valor, int decimales);
// A number written with at least `cifras` significant digits and at least two
// decimals, as FormatoNumero writes it: a small value that is not 0 never reads 0.00.
std::string FormatoSignificativo(double valor, int cifras);
