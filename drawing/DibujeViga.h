#pragma once
// The beam painter and the joint coordinates of the view.
#include "ContextoDibujo.h"
#include "Lienzo.h"

// Repaints the whole picture from the beam model, the project data, the analysis
// results and the view state: grid, span bodies, axis lines, span lengths, supports
// and springs, section labels, span loads, axis names, nodal actions, title, joint
// numbers, then the result drawings chosen by the view flags. Writes the view
// state's outputs. With ctx.comprobarViga, a beam that ComprobarModelo refuses is
// not drawn: the picture keeps its grid and the refusal is reported as a failure.
// A failure while drawing stops the drawing, releases the
// picture's update freeze, refreshes it and is reported through ctx.informe; the
// call then returns normally.
void DibujeViga(Lienzo& lienzo, ContextoDibujo& ctx);

// Rebuilds JuntaX and JuntaY (0 to NT + 1) centred on the joints' bounding box,
// JuntaY growing downward, and sets AnchoViga and AltoViga.
void CalculeCoordenadasJuntas(const ModeloViga& viga, EstadoVista& vista);
