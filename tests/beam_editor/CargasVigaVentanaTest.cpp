// Span picking over drawn beams, driven with coordinates: which spans a window on
// the sketch touches.
#include <gtest/gtest.h>

#include <cmath>

#include "EstadoVista.h"
#include "VentanaTramos.h"

namespace {

// Joints (metres, y downward) drawn at 10 pixels a metre about the point (250, 100).
EstadoVista Vista(std::vector<double> x, std::vector<double> y) {
  EstadoVista v;
  v.EscalaVista = 10;
  v.OrigenX = 250;
  v.OrigenY = 100;
  x.insert(x.begin(), 0);
  y.insert(y.begin(), 0);
  v.JuntaX = std::move(x);
  v.JuntaY = std::move(y);
  return v;
}

// Four horizontal spans of 10 m: joints at x 50, 150, 250, 350, 450 and y 100.
EstadoVista CuatroTramos() { return Vista({-20, -10, 0, 10, 20}, {0, 0, 0, 0, 0}); }

struct Caso {
  const char* nombre;
  EstadoVista vista;
  VentanaSeleccion ventana;
  std::vector<int> tramos;
};

TEST(CargasVigaVentana, AWindowTicksTheSpansItTouches) {
  // A span rising to the right: (50, 100) to (150, 50).
  const EstadoVista inclinado = Vista({-20, -10}, {0, -5});
  const EstadoVista vertical = Vista({0, 0}, {-1, 1});  // (250, 90) to (250, 110)
  const EstadoVista punto = Vista({0, 0}, {0, 0});      // both joints at (250, 100)
  const Caso casos[] = {
      {"inside a long span, no joint", CuatroTramos(), {170, 80, 40, 40}, {2}},
      {"edges exactly through joints 2 and 3", CuatroTramos(), {150, 80, 100, 40}, {}},
      {"left edge through joint 2, right edge inside span 2", CuatroTramos(), {150, 80, 50, 40}, {2}},
      {"joints 2 to 4", CuatroTramos(), {140, 80, 220, 40}, {1, 2, 3, 4}},
      {"the whole beam", CuatroTramos(), {0, 0, 500, 200}, {1, 2, 3, 4}},
      {"a click on the line", CuatroTramos(), {200, 100, 0, 0}, {}},
      {"above the beam", CuatroTramos(), {100, 20, 300, 40}, {}},
      {"crossing a sloped span", inclinado, {90, 70, 20, 20}, {1}},
      {"below a sloped span", inclinado, {90, 90, 20, 20}, {}},
      {"a vertical span's middle", vertical, {240, 95, 20, 10}, {}},
      {"a vertical span's first joint", vertical, {240, 85, 20, 10}, {1}},
      {"a span of no length, around it", punto, {240, 90, 20, 20}, {1}},
      {"a span of no length, beside it", punto, {100, 90, 20, 20}, {}},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(TramosEnVentana(c.vista, int(c.vista.JuntaX.size()) - 2, c.ventana), c.tramos)
        << c.nombre;
  }
}

// A span that the scale makes useless (no finite point) picks nothing and fails nowhere.
TEST(CargasVigaVentana, NoNumberBeyondFiniteReachesTheTests) {
  EstadoVista v = Vista({0, 1e-320}, {-1e308, 1e308});
  EXPECT_TRUE(TramosEnVentana(v, 1, {0, 0, 500, 200}).empty());
  // A slope too steep for single precision: the joint tests still answer.
  v = Vista({0, 1e-300}, {0, 0.1});
  EXPECT_EQ(TramosEnVentana(v, 1, {200, 50, 100, 100}), std::vector<int>{1});
  EXPECT_TRUE(TramosEnVentana(v, 1, {0, 50, 100, 100}).empty());
  v.JuntaX.resize(2);  // views that hold fewer joints than the beam has spans
  EXPECT_TRUE(TramosEnVentana(v, 3, {0, 0, 500, 200}).empty());
}

}  // namespace
