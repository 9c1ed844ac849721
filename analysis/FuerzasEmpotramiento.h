#pragma once
// Fixed-end forces of the span loads: the end actions of a member clamped at
// both ends. For a load in the sense of gravity M1, M2 are the (positive)
// magnitudes of the hogging clamping moments, V1 + V2 the normal resultant and
// N1 + N2 the axial one. Lengths along the member (m), positions horizontal
// from the span's first joint; intensities kgf/m, point loads kgf.
#include <cstdint>

#include "DatosProyecto.h"
#include "ModeloViga.h"

struct FuerzasExtremos {
  double M1 = 0, M2 = 0;  // kgf-m
  double V1 = 0, V2 = 0;  // kgf
  double N1 = 0, N2 = 0;  // kgf
};

// Sum over every load of span `tramo` (self weight included when PPV is set).
FuerzasExtremos FuerzasEmpotramientoTramo(const ModeloViga& viga, const DatosProyecto& datos,
                                          int16_t tramo, double L, double sin, double cos);

// One load each. FECargaUniforme replaces `f`; the others add to it.
// `gravedad` 0: vertical load; otherwise perpendicular to the member.
void FECargaUniforme(int32_t w, double sin, double cos, uint8_t gravedad, double L,
                     FuerzasExtremos& f);
void FECargaPuntual(int32_t P, double Lp, double sin, double cos, double L, FuerzasExtremos& f);
void FECargaParcial(int32_t w, double La, double Lb, double sin, double cos, double L,
                    FuerzasExtremos& f);
void FECargaTriangular(int32_t w, double sin, double cos, double L, FuerzasExtremos& f);
void FECargaTrapezoidal1(int32_t w, double la, double sin, double cos, double L,
                         FuerzasExtremos& f);
void FETriangularDerecha(int32_t w, double La, double Lb, double sin, double cos, double L,
                         FuerzasExtremos& f);
void FETriangularIzquierda(int32_t w, double La, double Lb, double sin, double cos, double L,
                           FuerzasExtremos& f);
void FECargaTrapezoidal2(int32_t wIzq, int32_t wDer, double La, double Lb, double sin, double cos,
                         double L, FuerzasExtremos& f);
