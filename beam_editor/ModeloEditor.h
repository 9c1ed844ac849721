#pragma once
// The shape in which the editor works on a beam, and the texts it shows for it.
#include <QString>

#include "ModeloViga.h"

// Brings the beam into the editor's shape, in memory only: the per-span and
// per-joint arrays and every row list sized to their counts (entries kept), no span
// ticked, at least one beam type (0.30 x 0.50), a concrete type's zero width or
// depth given 0.30 or 0.50, type 1 for a span without type, every span's load
// factor the beam's, and zero support dimensions at each joint that no restraint
// other than "Rodillo en Y" and no spring with vertical stiffness holds.
void AjusteModeloEditor(ModeloViga& m);

// A span's row label: the axis names of its two joints joined by " - ".
QString EtiquetaTramo(const ModeloViga& m, int tramo);
