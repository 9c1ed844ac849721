#pragma once
// The view state shared by every picture of a beam: the inputs the windows set
// before they call DibujeViga, and the outputs each drawing leaves for the result
// drawings and the windows' zoom, pan and pointer handlers. Arrays are used from
// index 1; entry 0 exists and is never read.
//
// The per-span highlight read by the span bodies is ModeloViga::TramoMarcado, sized
// with the beam's other per-span arrays.
#include <cstdint>
#include <string>
#include <vector>

struct EstadoVista {
  // Inputs.
  double FactorZoom = 1;      // multiplies the base scale; 0 is taken as 1 and written back
  double PanVistaX = 0;       // pixels added to the origin
  double PanVistaY = 0;
  uint8_t VistaEditor = 0;    // 1: beam higher in the picture, no result drawing
  bool DibujoPantalla = true; // screen drawing: grid allowed, result offset 0
  bool CuadriculaActiva = true;  // the user's background-grid switch
  bool NumerarJuntas = false;    // joint numbers; also moves the nodal force arrows
  bool VerDiagramas = false;     // result drawing under the beam: at most one set
  bool VerDiseno = false;
  bool VerReacciones = false;
  double FactorTexto = 1;        // text size factor of the design strip and reactions
  int16_t DivisionesTramo = 10;  // diagram stations per span; 0 is taken as 10
  int16_t DivisionesDiseno = 2;  // design stations per metre of horizontal length
  std::string SeparadorDecimal = ".";  // the user's, UTF-8, in every number label

  // Outputs of the last drawing, whatever picture it went to.
  std::vector<double> JuntaX, JuntaY;  // 0 to NT + 1, metres, centred; JuntaY grows downward
  double AnchoViga = 0;                // joints' bounding box, metres
  double AltoViga = 0;
  double EscalaVista = 0;        // pixels per metre
  double EscalaReferencia = 0;   // 1 / EscalaVista of the last drawing at zoom exactly 1
  double FactorSimbolos = 0;     // K: symbol and text size factor, 1 at zoom 1
  double OrigenX = 0;            // screen point of the bounding box's centre
  double OrigenY = 0;
  double DesfaseResultados = 0;  // extra downward shift of the result area, pixels
  double AnguloTramo = 0;        // the span being drawn, radians, positive rising right
  double AnguloTramoGrados = 0;

  // Written by the moment and shear diagrams for their own scales.
  double MomentoMaximo = 0;      // largest absolute factored moment, kgf-m
  double CortanteMaximo = 0;     // largest absolute factored shear, kgf
  double EscalaMomentos = 0;     // pixels per kgf-m
  double EscalaCortantes = 0;    // pixels per kgf
};
