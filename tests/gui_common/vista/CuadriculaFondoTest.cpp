// The background-grid switch of the project window.
#include "CuadriculaFondo.h"
#include "ListaVigasPrueba.h"

namespace {

struct CasoCuadricula {
  bool presionada, cargando;
  std::vector<std::string> vigas;
  int dibujos, vacios, focos;
};

// Names a case in gtest's output, as "pressed, loading, 0 beams" for the fourth one.
void PrintTo(const CasoCuadricula& c, std::ostream* salida) {
  *salida << (c.presionada ? "pressed" : "released") << (c.cargando ? ", loading" : "") << ", "
          << c.vigas.size() << " beams";
}

class Cuadricula : public ListaVigas, public ::testing::WithParamInterface<CasoCuadricula> {};

TEST_P(Cuadricula, FollowsTheToolAndRedrawsUnlessLoading) {
  const CasoCuadricula& c = GetParam();
  Proyecto(c.vigas);
  // The flag starts as the opposite of the tool's state, so the first expectation holds only if
  // CuadriculaFondo wrote it.
  s.Vista.CuadriculaActiva = !c.presionada;
  ventana->cargando = c.cargando;
  CuadriculaFondo(s, c.presionada, *ventana);
  EXPECT_EQ(s.Vista.CuadriculaActiva, c.presionada);
  EXPECT_EQ(int(ventana->dibujadas.size()), c.dibujos);
  EXPECT_EQ(ventana->vacios, c.vacios);
  EXPECT_EQ(ventana->focos, c.focos);
}

// Not loading, with beams: one drawing and one focus; without beams: one empty redraw and one
// focus instead; loading: nothing at all, beams or not.
INSTANTIATE_TEST_SUITE_P(Casos, Cuadricula,
                         ::testing::Values(CasoCuadricula{true, false, {"A", "B"}, 1, 0, 1},
                                           CasoCuadricula{false, false, {"A", "B"}, 1, 0, 1},
                                           CasoCuadricula{false, true, {"A", "B"}, 0, 0, 0},
                                           CasoCuadricula{true, true, {}, 0, 0, 0},
                                           CasoCuadricula{true, false, {}, 0, 1, 1},
                                           CasoCuadricula{false, false, {}, 0, 1, 1}));

}  // namespace
