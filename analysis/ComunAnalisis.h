#pragma once
// Checks and load readings shared by the analysis, the section forces and the
// design routines.
// The arrays are sized for NT and the row counts (the model's invariant, which
// AnalizarViga checks in full); these keep each per-span read inside them and
// turn bad data into a Spanish message that names the cause.
#include <string>
#include <vector>

#include "DatosProyecto.h"
#include "ModeloViga.h"

// Raises ErrorQor(ErrDatosNoValidos, mensaje).
[[noreturn]] void DatosNoValidos(const std::string& mensaje);

// A stored number the arithmetic read, as a refusal names it. `divide`: the
// arithmetic divides by it (a modulus, a strength, a size, a length), so a value
// near zero overflows as a large one does; a load overflows only by its size.
// `crece`: a large value overflows (not so a length that only divides).
struct Operando {
  std::string campo;  // "B1", "QC2", "FY"
  double valor;
  std::string lugar;  // " (tabla TiposDivuz, viga "V1", fila 2)"
  bool divide;
  bool crece = true;
};
Operando OperandoDeProyecto(const DatosProyecto& datos, double DatosProyecto::*campo, bool divide);
// Field `campo` of the beam at row `fila` (span, joint or list row).
Operando OperandoDeViga(const ModeloViga& viga, std::vector<double> ModeloViga::*campo, int fila,
                        bool divide);
// The header field `campo` of the beam (FMayoracion).
Operando OperandoDeViga(const ModeloViga& viga, double ModeloViga::*campo, bool divide);
// What the stiffness of span `tramo` is made of: the material's modulus (FC or
// ModuloAcero), the sizes of its type and its length.
std::vector<Operando> OperandosRigidez(const ModeloViga& viga, const DatosProyecto& datos, int tramo);
// The nodal actions, every row.
std::vector<Operando> OperandosCargas(const ModeloViga& viga);
// What a factored value is made of: the load factor FMayoracion, then the nodal
// actions. `escala`: the value divides by the factor (a drawing's scale), so a factor
// near 0 overflows it as a large one does.
std::vector<Operando> OperandosMayorados(const ModeloViga& viga, bool escala);
inline constexpr char ReviseMayorados[] = "el factor de mayoración (FMayoracion) y las cargas de la viga";

// Raises ErrorQor(ErrDesbordamiento) for a value that came out NaN or infinite,
// naming it (`que`: "el acero del tramo 2") and the stored number that made it so:
// of `operandos`, the one farthest in orders of magnitude beyond the numbers the
// program's fields enter (above 9999999999.99, or below its inverse for a divisor).
// With none beyond them the message names `revise`, what to check. Only a refusal
// builds `operandos`: no such value reaches a result.
[[noreturn]] void NoFinito(const std::string& que, const std::vector<Operando>& operandos,
                           const std::string& revise);
// What such a refusal asks to check: "el campo T1, que vale 1e+30 (tabla ...)" for
// the operand farthest beyond the numbers the fields enter, else `revise`.
std::string CampoMasLejano(const std::vector<Operando>& operandos, const std::string& revise);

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

// A stored load of kind 3, 6, 7 or 8 as it lies on its span: from its left end La
// to its right end Lb (horizontal distances from the first joint), wIzq at La and
// wDer at Lb, taken by the closed forms of kind `forma`. A load stored with its
// start after its end lies between its two positions, as it is drawn, each
// intensity at its own position: its ends are exchanged, so a kind 6 (its peak now
// at the left end) takes the shape of kind 7, and a kind 7 that of kind 6. Both the
// fixed-end forces and the section forces read the loads through this, so that the
// two agree and the load keeps the sense in which it is given.
struct CargaParcial {
  TipoCarga forma;
  int32_t wIzq, wDer;
  double La, Lb;
};
// Load k (from 1) of kind `tipo` (3, 6, 7 or 8) of span `tramo`.
CargaParcial CargaParcialDelTramo(const ModeloViga& viga, int tramo, TipoCarga tipo, int k);

// Whether the span carries loads placed by horizontal position (kinds 2 to 8),
// which have no member position on a vertical member.
bool TieneCargasPosicionadas(const ModeloViga& viga, int tramo);
