/*
 * Computes a double-T section's twelve properties from its plate dimensions in millimetres,
 * converting each result to centimetre units by a power of ten. Any input, or any result, that is
 * not finite produces no value at all. Worked example: with d 200, tw 6, bf 100 and tf 10 for both
 * flanges, the web height h is 180, A is 30.8 cm2, Ix is about 2098.27 cm4 and Sx is about 209.83
 * cm3.
 */
#include "PropiedadesDobleTee.h"

#include <cmath>
#include <cstdint>
#include <limits>

double AnchoMayorDobleTee(const DimensionesDobleTee& s) {
  const double b1 = std::nearbyint(s.bf1);  // the default rounding mode: halves to even
  // Example: bf1 99.6 rounds to 100, and since 100 is less than a bf2 of 120, B is 120. With bf1
  // 120.5 (rounding to 120) and bf2 100, B stays 120.
  return b1 < s.bf2 ? std::nearbyint(s.bf2) : b1;
}

std::optional<PropiedadesDobleTee> CalculePropiedadesDobleTee(const DimensionesDobleTee& s) {
  const auto [d, tw, bf1, tf1, bf2, tf2] = s;
  for (double v : {d, tw, bf1, tf1, bf2, tf2})
    if (!std::isfinite(v)) return std::nullopt;
  const double h = d - tf1 - tf2;
  // h is the clear web height between the flanges. A zero here, or a negative h, would make a
  // divisor zero or a dimension negative further down.
  if (d == 0 || bf1 == 0 || bf2 == 0 || tf1 == 0 || h < 0) return std::nullopt;
  const double B = AnchoMayorDobleTee(s);  // a 32-bit whole number of millimetres
  // B divides Sy, and it must fit a 32-bit signed whole number.
  if (B == 0 || std::abs(B) > std::numeric_limits<int32_t>::max()) return std::nullopt;

  PropiedadesDobleTee p;
  // Dividing mm2 by 100 gives cm2. Later, 100 * p.A converts this back to mm2 for the plastic
  // moduli.
  p.A = (h * tw + bf1 * tf1 + bf2 * tf2) / 100;
  p.Ix = (bf2 * tf2 * std::pow(d / 2 - tf2 / 2, 2) + bf2 * std::pow(tf2, 3) / 12 +
          bf1 * tf1 * std::pow(d / 2 - tf1 / 2, 2) + bf1 * std::pow(tf1, 3) / 12 +
          tw * std::pow(h, 3) / 12) / 10000;
  // Ix is in cm4 and d / 10 is the depth in cm, so Sx = Ix / (half the depth) in cm3.
  p.Sx = 2 * p.Ix / (d / 10);
  p.Iy = (std::pow(bf2, 3) * tf2 / 12 + std::pow(bf1, 3) * tf1 / 12 + h * std::pow(tw, 3) / 12) /
         10000;
  p.Sy = 2 * p.Iy / (B / 10);
  const double alma = d - 2 * tf1;  // the web between the flanges of a symmetric section
  const double raizT = (alma * std::pow(tw, 3) + std::pow(bf1, 3) * tf1) / 12 /
                       (bf1 * tf1 + alma * tw / 6);
  // These are checked before taking the square roots, so a square root is never taken of a
  // negative number or of a division by zero.
  if (p.A == 0 || p.Ix / p.A < 0 || p.Iy / p.A < 0 || raizT < 0) return std::nullopt;
  p.rx = std::sqrt(p.Ix / p.A);
  p.ry = std::sqrt(p.Iy / p.A);
  p.rT = std::sqrt(raizT) / 10;
  // alfa and D depend only on the web-to-top-flange thickness ratio and on tf1; like rT and Cw,
  // they use the top flange only.
  const double alfa = -0.042 + 0.2204 * (tw / tf1) - 0.0725 * std::pow(tw / tf1, 2);
  const double D = (tf1 * tf1 + 0.25 * tw * tw) / tf1;
  p.J = (2.0 / 3.0 * bf1 * std::pow(tf1, 3) + alma * std::pow(tw, 3) / 3 +
         2 * alfa * std::pow(D, 4) - 0.42 * std::pow(tf1, 4)) / 10000;
  // bf1^3 and (d - tf1)^2 combine into mm6, and dividing by 1000000 gives cm6.
  p.Cw = std::pow(bf1, 3) * std::pow(d - tf1, 2) * tf1 / 24 / 1000000;
  p.Zx = (d * d * tw / 4 + (100 * p.A - d * tw) * (d - tf1) / 2) / 1000;
  p.Zy = (alma * tw * tw / 4 + (100 * p.A - alma * tw) * bf1 / 4) / 1000;
  // This final check catches overflow or a zero denominator in raizT, J, Cw and the rest, which
  // the earlier checks do not cover.
  for (double v : p.Valores())
    if (!std::isfinite(v)) return std::nullopt;
  return p;
}
