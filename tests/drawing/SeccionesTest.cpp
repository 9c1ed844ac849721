// Section labels under each span, parallel to it.
#include "Escena.h"

namespace {

// Default recorder metrics at 8 points: 8.4 pixels a character, 12 high.
TEST(Secciones, TextoSegunTipoDeViga) {
  // Concrete labels read "b1xt1" with two decimals: 0.3456 becomes 0.35, and a zero or negative
  // size gives "0x0". Steel labels use the designation as given, even with t1 0. With b1 0 a steel
  // span is not labelled.
  struct Caso {
    uint8_t acero;
    double b1, t1;
    std::string designacion, texto;
  };
  const Caso casos[] = {
      {0, 0.3, 0.6, "", "0.30x0.60"},     {0, 0.25, 1.2, "", "0.25x1.20"},
      {0, 0.3, 0, "", "0x0"},             {0, -0.2, 0.5, "", "0x0"},
      {0, 0.3456, 0.5, "", "0.35x0.50"},  {1, 53.8, 8356, "IPE 300", "IPE 300"},
      {1, 53.8, 0, "W8 & 10", "W8 & 10"}, {1, 0, 8356, "IPE 300", ""},
  };
  for (const Caso& c : casos) {
    Escena e({6});
    e.viga.OpcionConcreto = c.acero;
    e.Seccion(c.b1, c.t1, c.designacion);
    e.Dibuje();
    const auto textos = e.Trazos([](const Trazo& t) {
      return t.tipo == Trazo::Texto && t.fuente.nombre == "Arial" && t.fuente.tamano == 8;
    });
    // An expected empty text means no 8-point Arial text is drawn at all.
    if (c.texto.empty()) {
      EXPECT_TRUE(textos.empty()) << c.designacion;
      continue;
    }
    ASSERT_EQ(textos.size(), 1u) << c.texto;
    EXPECT_EQ(textos[0].texto, c.texto);
  }
}

TEST(Secciones, CentradaBajoElTramoHorizontal) {
  Escena e({6});
  e.Seccion(0.3, 0.6);
  e.Dibuje();
  const auto t = e.Textos("0.30x0.60");
  ASSERT_EQ(t.size(), 1u);
  // Centre 22 below the mid-point (400, 138); width 75.6 -> 76, height 12.
  EXPECT_EQ(t[0].puntos, Pts({{362, 154}}));
  EXPECT_EQ(t[0].escapement, 0);
}

TEST(Secciones, GiraYSeApartaConElTramoInclinado) {
  // 4 m rising 3 m: 40 px/m, mid-point (400, 138), sin 0.6, cos 0.8, 36.87 degrees.
  struct Caso {
    uint8_t acero;
    std::string designacion, texto;
    Punto esquina;
  };
  const Caso casos[] = {
      // Concrete: centre (400 + 24 x 0.6, 138 + 22 x 0.8); w 76, h 12.
      {0, "", "0.30x0.60", {380, 174}},
      // Steel: centre (400 + 22 x 0.6, 155.6); "IPE300" w 50 (50.4), h 12.
      {1, "IPE300", "IPE300", {390, 166}},
  };
  for (const Caso& c : casos) {
    Escena e({4});
    e.Desplace(2, 0, 3);
    e.viga.OpcionConcreto = c.acero;
    e.Seccion(0.3, 0.6, c.designacion);
    e.Dibuje();
    const auto t = e.Textos(c.texto);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].puntos, Pts({c.esquina})) << c.texto;
    // 36.87 degrees written in tenths of a degree and rounded.
    EXPECT_EQ(t[0].escapement, 369);
  }
}

// Span 1 has no type (VT 0) and span 3 is vertical, so only span 2 is labelled.
TEST(Secciones, SinTipoOVerticalNoLleva) {
  Escena e({5, 5, 5});
  e.Seccion(0.3, 0.6);
  e.viga.VT[1] = 0;
  e.Desplace(4, -5, 2);  // span 3 stands vertically
  e.Dibuje();
  EXPECT_EQ(e.Textos("0.30x0.60").size(), 1u);
}

// Section type 7 has no sizes set, so its span reads "0x0", and no message is recorded.
TEST(Secciones, TipoInexistenteSeRotulaSinMedidas) {
  Escena e({6});
  e.Seccion(0.3, 0.6);
  e.viga.VT[1] = 7;
  e.Dibuje();
  EXPECT_EQ(e.Textos("0x0").size(), 1u);
  EXPECT_TRUE(e.mensajes.empty());
}

}  // namespace
