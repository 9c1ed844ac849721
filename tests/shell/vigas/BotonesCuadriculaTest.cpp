// The tooltips of the project window's beam buttons and the background-grid switch.
#include <QWidget>

#include "ControlesQor.h"
#include "CuadriculaFondo.h"
#include "InicializarToolTips.h"
#include "ListaVigasPrueba.h"
#include "QorToolTip.h"

namespace {

// Builds a window with eight buttons named as the project window's, gives TxButton2 its own
// tooltip, then runs the two tooltip steps and checks what the tooltip control registered for
// each.
TEST_F(ListaVigas, BeamButtonsGetTheirTitlesAndTextsBeforeTheTooltipsAreRegistered) {
  QWidget ventanaBotones;
  const char* nombres[] = {"TxButton3",  "TxButton19", "TxButton20", "TxButton21",
                           "TxButton22", "TxButton15", "QorButton1", "TxButton2"};
  // The buttons are children of ventanaBotones, so they go with it at the end of the test.
  for (const char* n : nombres) (new QorButton(&ventanaBotones, "x"))->setObjectName(n);
  // TxButton2 is not one of the seven titled buttons, so its own text is what gets registered,
  // with an empty title.
  ventanaBotones.findChild<QWidget*>("TxButton2")->setToolTip(" Retorno ");
  QorToolTip tip(&ventanaBotones);

  // InicializarToolTips must run first: the titles and texts it gives are what PrepararToolTips
  // then registers with tip.
  InicializarToolTips(ventanaBotones);
  PrepararToolTips(ventanaBotones, tip, s.ToolTip);

  const struct {
    const char* boton;
    const char* titulo;
    const char* texto;
  } esperados[] = {
      {"TxButton3", "Crear Viga", "Crear una nueva viga en el proyecto. "},
      {"TxButton19", "Editar Viga", "Editar la viga seleccionada. "},
      {"TxButton20", "Crear Viga", "Crear Viga a partir de la seleccionada. "},
      {"TxButton21", "Renombrar Viga", "Renombrar la viga seleccionada. "},
      {"TxButton22", "Eliminar Viga", "Eliminar la viga seleccionada. "},
      {"TxButton15", "Exportar Resultados", "Exportar Resultados del Análisis y Diseño. "},
      {"QorButton1", "Exportar a Marbelo", " Exportar las vigas al programa\nMarbelo 8.0 "},
      {"TxButton2", "", " Retorno "},  // not one of the seven: no title
  };
  for (const auto& e : esperados) {
    SCOPED_TRACE(e.boton);
    const QWidget* boton = ventanaBotones.findChild<QWidget*>(e.boton);
    const QorToolTip::Registro* r = tip.RegistroDe(boton);
    // ASSERT_NE returns from the whole test, so one unregistered button also skips the checks of
    // every button after it.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->titulo, QString::fromUtf8(e.titulo));
    EXPECT_EQ(r->texto, QString::fromUtf8(e.texto));
    EXPECT_EQ(boton->toolTip(), "");  // the tooltip control shows it instead
  }
}

// presionada is the tool state handed to CuadriculaFondo, cargando the window's loading flag,
// vigas the project's beams; the three counts are what the test window must record.
struct CasoCuadricula {
  bool presionada, cargando;
  std::vector<std::string> vigas;
  int dibujos, vacios, focos;
};

void PrintTo(const CasoCuadricula& c, std::ostream* salida) {
  *salida << (c.presionada ? "pressed" : "released") << (c.cargando ? ", loading" : "") << ", "
          << c.vigas.size() << " beams";
}

class Cuadricula : public ListaVigas, public ::testing::WithParamInterface<CasoCuadricula> {};

TEST_P(Cuadricula, FollowsTheToolAndRedrawsUnlessLoading) {
  const CasoCuadricula& c = GetParam();
  Proyecto(c.vigas);
  // The flag starts opposite to the tool so that the check below proves CuadriculaFondo set it,
  // even in the loading cases.
  s.Vista.CuadriculaActiva = !c.presionada;
  ventana->cargando = c.cargando;
  CuadriculaFondo(s, c.presionada, *ventana);
  EXPECT_EQ(s.Vista.CuadriculaActiva, c.presionada);
  EXPECT_EQ(int(ventana->dibujadas.size()), c.dibujos);
  EXPECT_EQ(ventana->vacios, c.vacios);
  EXPECT_EQ(ventana->focos, c.focos);
}

// With beams and not loading there is one drawing and one focus; with no beams, one vacios call
// takes the drawing's place; while loading nothing is drawn or focused, in either tool state and
// with or without beams.
INSTANTIATE_TEST_SUITE_P(Casos, Cuadricula,
                         ::testing::Values(CasoCuadricula{true, false, {"A", "B"}, 1, 0, 1},
                                           CasoCuadricula{false, false, {"A", "B"}, 1, 0, 1},
                                           CasoCuadricula{false, true, {"A", "B"}, 0, 0, 0},
                                           CasoCuadricula{true, true, {}, 0, 0, 0},
                                           CasoCuadricula{true, false, {}, 0, 1, 1},
                                           CasoCuadricula{false, false, {}, 0, 1, 1}));

}  // namespace
