#pragma once
// The result drawings that DibujeViga adds under the beam, chosen by the view flags
// (VerDiagramas, VerDiseno, VerReacciones, only when VistaEditor is 0), and the
// per-span steel summary for the CAD export.
//
// Each lives in its own file of this folder: Diagramas.cpp, Diseno.cpp,
// Reacciones.cpp, AceroTramos.cpp.
//
// The drawings read the view state DibujeViga has just written for the same
// picture, draw through the picture's settings and may throw ErrorQor; DibujeViga
// reports the failure. Primitivas.h has the shared drawing services.
#include <cstdint>

#include "ContextoDibujo.h"
#include "Lienzo.h"

// Factored moment and shear diagrams under the beam.
void DibujeDiagramas(Lienzo& lienzo, ContextoDibujo& ctx);
// Reinforced-concrete design strip.
void DibujeDiseno(Lienzo& lienzo, ContextoDibujo& ctx);
// Support reactions and joint displacements.
void DibujeReacciones(Lienzo& lienzo, ContextoDibujo& ctx);
// Per-span steel summary into ctx.resumen, without drawing; computes the joint
// coordinates of the beam first.
void CalculeAceroTramos(ContextoDibujo& ctx);

// The stations one result drawing computes, all spans together, at most: a report's
// pictures then take seconds, not minutes.
inline constexpr int32_t MaximoEstacionesDibujo = 500000;
// Refuses with the overflow error, before any work, a beam whose stations at
// `porMetro` a metre could not be drawn: a span beyond 16 bits of them, or the spans
// together beyond MaximoEstacionesDibujo. Reads JuntaX as CalculeCoordenadasJuntas
// leaves it.
void CompruebeEstaciones(const ModeloViga& viga, const EstadoVista& vista, int16_t porMetro);
