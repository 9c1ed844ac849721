#pragma once
// The frame's equilibrium equations K·d = F. K is symmetric and each member
// couples only the six degrees of freedom of its two joints, so its upper band
// is six diagonals wide: storage and work grow linearly with the beam.
#include <cstddef>
#include <vector>

inline constexpr int AnchoBanda = 6;

class MatrizBanda {
 public:
  MatrizBanda() = default;
  explicit MatrizBanda(int orden) { Dimensionar(orden); }
  // All zeros for `orden` equations, reusing the storage already held.
  void Dimensionar(int orden) {
    orden_ = orden;
    k_.assign(static_cast<std::size_t>(orden + 1) * AnchoBanda, 0.0);
  }
  int Orden() const { return orden_; }
  // Entry of row `fila` and column fila + c - 1, 1 <= c <= AnchoBanda (c = 1 is the diagonal).
  double& operator()(int fila, int c) {
    return k_[static_cast<std::size_t>(fila) * AnchoBanda + c - 1];
  }
  double operator()(int fila, int c) const {
    return k_[static_cast<std::size_t>(fila) * AnchoBanda + c - 1];
  }

 private:
  int orden_ = 0;
  std::vector<double> k_;
};

// Gauss elimination without row exchanges, then back substitution, in place:
// K is overwritten and `x`, the loads from index 1, becomes the solution. A zero
// pivot whose row is empty and unloaded gives 0 there; any other zero or negative
// pivot means the beam cannot stand and raises ErrDatosNoValidos naming the joint
// and direction.
void ResolverBanda(MatrizBanda& K, std::vector<double>& x);

// Every value of magnitude below 1e-10 set to exactly 0: the displacements the
// results are made of. This moves a joint's balance by up to its stiffness times
// 1e-10, so a check of the arithmetic's balance looks at the solution before it.
void LimpiarSolucion(std::vector<double>& x);
