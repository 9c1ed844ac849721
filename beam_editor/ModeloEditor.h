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

// A new span count (at least 1): the per-span and per-joint arrays follow it keeping
// the spans and joints that remain, no span is ticked, and a new span has type 1 and
// the beam's load factor. The joint lists are not touched.
void CambieTramos(ModeloViga& m, int tramos);

// The editor's row lists besides the spans: what their count fields set.
enum class ListaEditor { Desplazadas, Restringidas, Resortes, Acciones };
// The list's count and arrays for `cuenta` entries, keeping those that remain; a
// new entry is joint 0 with zero values, and a restraint without kind gets
// "Apoyo Fijo".
void CambieLista(ModeloViga& m, ListaEditor lista, int cuenta);

// A new beam-type count (0 counts as 1): the types that remain are kept, a span
// whose type is gone gets type 1 (every span, when the count was 0), and with
// `secciones` a type without width or depth gets 0.30 or 0.50.
void CambieTipos(ModeloViga& m, int cuenta, bool secciones);

// A span's row label: the axis names of its two joints joined by " - ".
QString EtiquetaTramo(const ModeloViga& m, int tramo);
