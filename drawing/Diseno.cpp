#include "DibujosResultado.h"

// Placeholder until the result drawing lands: draws nothing.
void DibujeDiseno(Lienzo&, ContextoDibujo&) {}
