#pragma once
// Whether supports and springs keep the beam from moving as a rigid body.
// Every member joins two consecutive joints rigidly, so the whole beam (or the
// lone joint of a beam without spans) has exactly three rigid-body motions:
// sliding along X, along Y and turning. Each must be held by some support or
// spring, or else carry no load at all.
#include <array>
#include <vector>

// `sujeto[j][dir]`: joint j (1 .. number of joints) is held in direction dir
// (0 X, 1 Y, 2 rotation) by a support or a spring. `cargas` is the load vector
// by degree of freedom (3j - 2, 3j - 1, 3j), from index 1.
// Raises ErrDatosNoValidos naming the free motion when the loads push the beam
// along it. Returns the degrees of freedom to hold as well so that the
// unloaded free motions (a straight beam on rollers under vertical loads) are
// fixed and the system can be solved; they are not supports and get no reaction.
std::vector<int> GradosParaEstabilizar(const std::vector<double>& X, const std::vector<double>& Y,
                                       const std::vector<std::array<bool, 3>>& sujeto,
                                       const std::vector<double>& cargas);
