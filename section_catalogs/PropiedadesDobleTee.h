#pragma once
// The twelve section properties of a double-T (I) section from its plate dimensions,
// with no fillets: the values the section calculator shows and stores.
#include <array>
#include <optional>

// Dimensions in mm: overall depth, web thickness, and width and thickness of the
// top (1) and bottom (2) flanges.
struct DimensionesDobleTee {
  double d = 0, tw = 0, bf1 = 0, tf1 = 0, bf2 = 0, tf2 = 0;
};

// In calculator order: A cm2, Ix cm4, Sx cm3, rx cm, Iy cm4, Sy cm3, ry cm, rT cm,
// J cm4, Cw cm6, Zx cm3, Zy cm3. Ix and Iy are taken about mid-depth and the web's
// centre line; rT, J and Cw use the top flange alone.
struct PropiedadesDobleTee {
  double A = 0, Ix = 0, Sx = 0, rx = 0, Iy = 0, Sy = 0, ry = 0, rT = 0, J = 0, Cw = 0, Zx = 0,
         Zy = 0;
  std::array<double, 12> Valores() const { return {A, Ix, Sx, rx, Iy, Sy, ry, rT, J, Cw, Zx, Zy}; }
};

// B, the wider flange in whole millimetres (halves to even): bf1 rounded, or bf2
// rounded when bf1 rounded is less than bf2.
double AnchoMayorDobleTee(const DimensionesDobleTee& s);

// The twelve values, or nothing when the geometry has none: a zero depth, flange
// width or top flange thickness, a negative web height d - tf1 - tf2, or any value
// not finite or a negative one under a root.
std::optional<PropiedadesDobleTee> CalculePropiedadesDobleTee(const DimensionesDobleTee& s);
