#pragma once
// Checks shared by the analysis, the section forces and the design routines.
// The arrays are sized for NT and the row counts (the model's invariant, which
// AnalizarViga checks in full); these keep each per-span read inside them and
// turn bad data into a Spanish message that names the cause.
#include <string>

#include "ModeloViga.h"

// Raises ErrorQor(ErrDatosNoValidos, mensaje).
[[noreturn]] void DatosNoValidos(const std::string& mensaje);

// Raises ErrorQor(ErrDesbordamiento) for a value that came out NaN or infinite,
// naming it (`que`: "el momento mayorado del tramo 2") and what to check: no such
// value reaches a result.
[[noreturn]] void NoFinito(const std::string& que, const std::string& revise);

// A load of span `tramo` in whole kgf/m as the loads are kept (EnteroLargo); beyond
// 32 bits the overflow error names what (`que`: "la carga uniforme W1 más el peso
// propio"), its value, the span and the beam.
int32_t CargaEntera(double valor, const ModeloViga& viga, int tramo, const std::string& que);
inline constexpr char CargaUniformeConPeso[] = "la carga uniforme W1 más el peso propio";

// Span number within 1 to NT.
void ComprobarTramo(const ModeloViga& viga, int tramo);

// The beam type of a span: VT rounded half to even, checked against 1 to NumTiposDivuz.
int TipoDeTramo(const ModeloViga& viga, int tramo);

// The number of loads of a counted kind (2, 3, 6, 7, 8) on a span, checked
// against the slots the model holds.
int CantidadCargas(const ModeloViga& viga, int tramo, TipoCarga tipo);

// Whether the span carries loads placed by horizontal position (kinds 2 to 8),
// which have no member position on a vertical member.
bool TieneCargasPosicionadas(const ModeloViga& viga, int tramo);
