#include "DibujosResultado.h"

// Placeholder until the steel summary lands: computes nothing.
void CalculeAceroTramos(ContextoDibujo&) {}
