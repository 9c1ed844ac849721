#pragma once
// The operations that shape the beam model without touching the project file.
#include <optional>
#include <string>

#include "ModeloViga.h"

// Sizes every array for the current NT with zero values and leaves every row list
// and the beam types empty (entry 0 only). The header is not changed. NT + 1
// beyond 16 bits raises the overflow error.
void VaciarModelo(ModeloViga& m);

// Sizes every array for the current NT with the sizing defaults: one beam type of
// 0 x 0, FMTramo 1.5, supports 0.15 / 0.15 / 0.5 at every joint, no loads or list
// rows. The header is not changed. NT + 1 beyond 16 bits raises the overflow error.
void DimensionarModelo(ModeloViga& m);

// Support widths 0.15 / 0.15 m and depth 0.5 m at every joint 1 to NT + 1 (the
// per-joint arrays are sized already).
void ApoyosPorDefecto(ModeloViga& m);

// Resizes the per-span, per-joint and span-load arrays to the current NT, keeping
// the entries that remain; new entries are zero, and no span stays ticked.
void RedimensionarTramos(ModeloViga& m);

// Deletes every span load: the span-load arrays sized for the current NT and all
// zero (no load of any kind, every span's loads vertical).
void EliminarCargasTramos(ModeloViga& m);

// A new one-span concrete beam: 4 m, type 0.30 x 0.50, both joints restrained.
// Keeps NombreVigaActual and FMayoracionTC; TramoMarcado keeps its entry for span 1.
void ValoresInicialesViga(ModeloViga& m);

// Joints that keep their support dimensions, indexed 0 to NT + 1: those held
// vertically by a restraint other than "Rodillo en Y" or by a spring with vertical
// stiffness. A row naming a joint outside the beam holds none.
std::vector<bool> JuntasApoyadas(const ModeloViga& m);

// The horizontal length of each span, indexed 0 to NT: its stored length with the
// horizontal shifts of its displaced joints (rows naming no joint of the beam are
// left out). The span loads are placed along it.
std::vector<double> LargosHorizontales(const ModeloViga& m);

// Whether a load placed at x lies on a span of horizontal length largo (both ends
// included, with room for the rounding of typed decimals).
bool DentroDelTramo(double x, double largo);

// Raises ErrorQor with a Spanish description naming the table, the field and the
// row (span, joint or list row) of the first value a beam held in memory cannot
// have: a negative NT or NT + 1 beyond 16 bits, an array shorter than its count, a
// load count above its cap (10 or 5), a joint number outside 0 to NT + 1 (0 is a row
// not yet given its joint) or a span type outside 0 to NumTiposDivuz. What the user
// can mend in the editor (a value beyond its column's bounds, a load outside its
// span) passes.
void ComprobarModeloLeido(const ModeloViga& m);

// ComprobarModeloLeido, then what cannot be stored or analysed: a value outside the
// bounds its column states, a number that is not finite, and last a load placed
// outside its span (a ramp length la5 only under a trapezoid W5), named by beam,
// span and load.
void ComprobarModelo(const ModeloViga& m);

// The first load, span by span, placed outside its span: a ramp la5 under a
// trapezoid, then the slot loads in kind order. `columna` is the field's place among
// its kind's slot fields (1 for P, 2 for LP, ...), 0 for la5; `carga` is the slot,
// 0 for la5. The model must pass ComprobarModeloLeido. ComprobarModelo's refusal
// carries it as its detail.
struct CargaFuera {
  int tramo;
  TipoCarga tipo;
  int carga, columna;
  std::string campo;  // "LP1", "la5"
  double valor, largo;
  std::string viga;
};
std::optional<CargaFuera> PrimeraCargaFuera(const ModeloViga& m);
// Why no place lies on span `tramo` of horizontal length `largo` below 0, its second
// joint displaced past its first: "el tramo 2 va hacia atrás: su junta 3 queda 4 m a
// la izquierda de su junta 2". Such a span is drawn; only a load on it is refused.
std::string TramoHaciaAtras(int tramo, double largo);
