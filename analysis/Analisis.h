#pragma once
// Beam analysis: plane-frame direct-stiffness analysis of the beam model, the
// section forces at any station and the reinforced-concrete design of a section.
// Plain C++: the engine reads the records it is given and nothing else.
//
// Failures raise ErrorQor: ErrDatosNoValidos with a Spanish message naming the
// cause for a model that cannot be analysed or designed (no supports, unstable
// arrangement, zero length, area or inertia, a type or joint number out of
// range, ...), ErrDesbordamiento for a whole number out of range.
#include <cstdint>
#include <functional>
#include <string>

#include "DatosProyecto.h"
#include "ModeloViga.h"
#include "ResultadosAnalisis.h"

// Analyses the beam and replaces every field of `resultados`. The model is
// checked before anything is solved. Time and memory grow linearly with the
// spans; the working storage is kept per thread and reused by the next run.
// On failure `resultados` holds all-zero arrays sized for this beam (empty ones
// when NT itself is out of range), never the results of another beam.
void AnalizarViga(const ModeloViga& viga, const DatosProyecto& datos,
                  ResultadosAnalisis& resultados);

// Rereads the project data into `datos` (the program passes a reader of the open
// project, e.g. one calling LeerDatosProyecto), then runs AnalizarViga. The reader
// keeps this library free of the database layer; its failures pass through.
using LectorDatosProyecto = std::function<void(DatosProyecto&)>;
void AnalizarVigaContinua(const LectorDatosProyecto& leerDatos, const ModeloViga& viga,
                          DatosProyecto& datos, ResultadosAnalisis& resultados);

// Self weight of a span in kgf/m, 0 unless PPV is set: B1*T1*PesoConcreto for a
// concrete beam, PesoAcero*B1/10000 for a steel one, rounded half to even. The
// fixed-end forces, every caller of FuerzasSeccion and the load drawing use it.
int32_t PesoPropioTramo(const ModeloViga& viga, const DatosProyecto& datos, int tramo);

// Service moment M (kgf-m) and shear V (kgf) at station x (m along the member from
// the span's first joint) of a span of the beam last analysed: in the member's axes
// V = CortanteInicial less the loads left of x and M = MomentoInicial +
// CortanteInicial*x less their moment, V its rate of change. M is then taken times
// SignoCaras(cos), so that it is positive with the bottom face in tension (sagging)
// whichever way the span runs; V keeps the member's sign, the rate of change of M
// from left to right either way. `pesoPropio` is PesoPropioTramo of the span; L,
// cos and sin describe the member as drawn (sin is not needed). Raises
// ErrDatosNoValidos when cos is 0 and the span carries loads placed by horizontal
// position. Every reader of a span's moments and steel takes them from here.
void FuerzasSeccion(const ModeloViga& viga, const ResultadosAnalisis& resultados, int16_t tramo,
                    int32_t pesoPropio, double L, double x, double cos, double sin, double& M,
                    double& V);

// -1 for a span that runs backwards, its second joint left of its first (cos below
// 0): its member axes stand turned half a revolution, and a member end moment or
// end shear times this value reads as on the same span run forwards. 1 otherwise.
double SignoCaras(double cos);

// Longitudinal steel (cm2) of the span's rectangular section for the factored
// moment Mu (kgf-m; negative stretches the top face). Excede is set when the
// tension steel ratio of a doubly reinforced section exceeds the allowed maximum,
// or when the section cannot take compression steel at all.
void DisenarFlexion(const ModeloViga& viga, const DatosProyecto& datos, int16_t tramo, double Mu,
                    double& AsSup, double& AsInf, bool& Excede);

// Stirrup label ("@22", "@09 (4R)") of the span's section for the factored shear
// Vu (kgf) at station x of a member of length L (both m, along the member).
void DisenarCortante(const ModeloViga& viga, const DatosProyecto& datos, int16_t tramo, double Vu,
                     double x, double L, std::string& texto);
