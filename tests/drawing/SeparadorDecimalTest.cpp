// Number labels written with the user's decimal separator: the span lengths and
// sections of the beam view, the steel areas and distances of the design strip,
// the joint displacements of the reactions view.
#include "ResultadosPrueba.h"

namespace {

std::vector<std::string> ConPunto(const Escena& e) {
  return SoloTextos(e.Trazos([](const Trazo& t) {
    return t.tipo == Trazo::Texto && std::regex_search(t.texto, std::regex("[0-9]\\.[0-9]"));
  }));
}

TEST(SeparadorDecimal, EveryLabelUsesTheUsersSeparator) {
  Escena e({6});
  e.Seccion(0.3, 0.6);
  DatosConcreto(e);
  ResultadosEnCero(e);
  SimplementeApoyado(e, 1, 1000);
  e.vista.SeparadorDecimal = ",";
  e.Dibuje();
  EXPECT_EQ(e.Textos("0,30x0,60").size(), 1u);
  EXPECT_EQ(e.Textos("6,00").size(), 1u);
  EXPECT_EQ(ConPunto(e), std::vector<std::string>{});

  SoloResultado(e, DibujeDiseno);
  EXPECT_FALSE(QueCoinciden(TextosGirados(e), "[0-9]+,[0-9][0-9]").empty());
  EXPECT_EQ(ConPunto(e), std::vector<std::string>{});

  e.resultados.DesplazamientoJuntaY[1] = 0.00125;
  SoloResultado(e, DibujeReacciones);
  EXPECT_FALSE(e.Trazos([](const Trazo& t) { return t.texto == "DY = 0,001250"; }).empty());
  EXPECT_EQ(ConPunto(e), std::vector<std::string>{});
}

}  // namespace
