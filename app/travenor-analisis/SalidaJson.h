#pragma once
// The analysis of one beam as JSON: member end forces per span, reactions and
// displacements per joint (service values), and with stations the section
// forces and, for a concrete beam, the design of the factored values.
#include <string>

#include "DatosProyecto.h"
#include "ModeloViga.h"
#include "ResultadosAnalisis.h"

// `estaciones` K > 0 adds K + 1 equally spaced stations per span, "x" being the
// horizontal distance from the span's first joint (m); 0 adds none.
std::string ResultadosJson(const ModeloViga& viga, const DatosProyecto& datos,
                           const ResultadosAnalisis& r, int estaciones);
