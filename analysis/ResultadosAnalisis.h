#pragma once
// Results of the last beam analysis: the frame model it built, the member end
// forces, the reactions and the joint displacements. All service (unfactored)
// values; callers multiply moments and shears by FMTramo and reactions by
// FMayoracion. Every array is used from index 1; entry 0 exists and is never read.
//
// Axes: X along the beam from its first joint, Y in the sense of gravity loads.
// Signs:
//  - AxialInicial / AxialFinal: axial force, positive in tension.
//  - MomentoInicial / MomentoFinal: bending moment, positive when sagging
//    (tension on the +Y side).
//  - CortanteInicial: dM/dx at the first joint; CortanteFinal: the shear at the
//    second joint with the opposite sign. Both are the transverse force of the
//    joint on the member, positive against +Y on a horizontal member.
//  - ReaccionVertical / ReaccionHorizontal: force the beam puts on its support
//    or spring, positive in +Y / +X (an upward-acting support under gravity
//    loads gives a positive ReaccionVertical). ReaccionMomento: couple of the
//    support on the beam, positive turning from +Y towards +X. All three are
//    exactly 0 at a joint, and in a direction, that no support or spring holds.
//  - DesplazamientoJuntaX / DesplazamientoJuntaY in +X / +Y (m); GiroJunta (rad)
//    positive turning from +Y towards +X.
#include <cstdint>
#include <vector>

struct ResultadosAnalisis {
  int16_t NumeroJuntas = 0;  // NT + 1

  // Per joint, 0 to NumeroJuntas: coordinates, m.
  std::vector<double> CoordenadaX, CoordenadaY;

  // Per span, 0 to NT: member s runs from JuntaInicial(s) = s to JuntaFinal(s) = s + 1.
  std::vector<int16_t> JuntaInicial, JuntaFinal;
  std::vector<double> LongitudElemento;        // m
  std::vector<double> CosenoTramo, SenoTramo;  // direction from first to second joint

  // Member end forces in member axes, per span 0 to NT (kgf, kgf-m).
  std::vector<double> AxialInicial, CortanteInicial, MomentoInicial;
  std::vector<double> AxialFinal, CortanteFinal, MomentoFinal;

  // Per joint, 0 to NumeroJuntas.
  std::vector<double> ReaccionVertical, ReaccionHorizontal, ReaccionMomento;  // kgf, kgf, kgf-m
  std::vector<double> DesplazamientoJuntaX, DesplazamientoJuntaY, GiroJunta;  // m, m, rad
};
