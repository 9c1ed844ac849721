// Span loads: the shape of each kind with its value, the stacking of the kinds,
// loads on sloped spans and the self weight.
#include <cmath>

#include "Escena.h"

namespace {

// Expected filled shape of a load: its fill colour and its corners in the order drawn.
struct Forma {
  uint32_t relleno;
  std::vector<Punto> esquinas;
};
// Expected value label. Escapement 0 is level text, 900 is upright, and 369 follows the slope of a
// span rising 3 in 4.
struct Rotulo {
  std::string texto;
  Punto esquina;
  int32_t escapement;
};

// Every load sits on one 6 m level span: joints at (259, 138) and (541, 138),
// 47 px/m, K = 1. Default text metrics: 8.4 px a character, 12 high.
struct CasoCarga {
  const char* nombre;
  // Sets the loads of span 1 on the scene's beam model before the drawing.
  std::function<void(ModeloViga&)> carga;
  std::vector<Forma> formas;
  std::vector<Rotulo> rotulos;
};

// Fill colour per kind: R1 serves kinds 1, 6, 7 and 8, R2 the point load, and R3, R4 and R5 kinds
// 3, 4 and 5.
constexpr uint32_t R1 = 0xCFCFFA, R3 = 0xDCE1D0, R4 = 0xB9ECFF, R5 = 0xCDE4DC, R2 = 0x9F9EF0;

// Keeps solid-filled polygons but leaves out those filled 0xF3DBCF, so the result lists the load
// shapes in drawing order.
std::vector<Trazo> FormasDeCarga(const Escena& e) {
  return e.Trazos([](const Trazo& t) {
    return t.tipo == Trazo::Poligono && t.relleno == RellenoSolido && t.colorRelleno != 0xF3DBCF;
  });
}
// Every text in the drawing. The cases below expect these to be the load values alone.
std::vector<Trazo> ValoresDeCarga(const Escena& e) {
  return e.Trazos([](const Trazo& t) { return t.tipo == Trazo::Texto; });
}

// A zero-intensity kind 3 row still draws, because its count is 1, while zero intensities of kinds
// 1, 4 and 5 draw nothing. A zero point load is drawn like an upward one, with its label dropped
// to y 125.
TEST(Cargas, FormaYValorDeCadaTipo) {
  // Labels are centred from 8.4 px a character and rounded. "500" is 25.2 wide, so 400 − 12.6 =
  // 387.4 gives 388, and "-500" gives 400 − 16.8 = 383.2, so 383. The partial load from 1 to 3 m
  // runs from x 259 + 47 = 306 to 259 + 141 = 400.
  const CasoCarga casos[] = {
      {"uniforme", [](ModeloViga& v) { v.W1[1] = 500; },
       {{R1, {{259, 98}, {541, 98}, {541, 122}, {259, 122}}}},
       {{"500", {388, 106}, 0}}},
      {"parcial", [](ModeloViga& v) { v.CantW3[1] = 1; v.W3_[1][1] = 300; v.La3_[1][1] = 1; v.Lb3_[1][1] = 3; },
       {{R3, {{306, 98}, {400, 98}, {400, 122}, {306, 122}}}},
       {{"300", {340, 106}, 0}}},  // straight above the middle of its interval
      {"parcial de intensidad cero", [](ModeloViga& v) { v.CantW3[1] = 1; v.La3_[1][1] = 1; v.Lb3_[1][1] = 3; },
       {{R3, {{306, 98}, {400, 98}, {400, 122}, {306, 122}}}},
       {{"0", {349, 106}, 0}}},
      {"triangular", [](ModeloViga& v) { v.W4[1] = 400; },
       {{R4, {{259, 121}, {541, 121}, {400, 83}}}},
       {{"400", {388, 102}, 0}}},
      {"trapecial", [](ModeloViga& v) { v.W5[1] = 250; v.la5[1] = 1; },
       {{R5, {{259, 122}, {306, 98}, {494, 98}, {541, 122}}}},
       {{"250", {388, 106}, 0}}},
      {"negativa", [](ModeloViga& v) { v.W1[1] = -500; },
       {{R1, {{259, 98}, {541, 98}, {541, 122}, {259, 122}}}},
       {{"-500", {383, 106}, 0}}},
      {"triangulo con pico al final", [](ModeloViga& v) { v.CantW6[1] = 1; v.W6_[1][1] = 200; v.La6_[1][1] = 1; v.Lb6_[1][1] = 3; },
       {{R1, {{306, 122}, {400, 122}, {400, 87}}}},  // base 16 above, peak 51
       {{"200", {369, 106}, 0}}},  // centre w/2 + 6 left of the peak, 26 above the span
      {"triangulo con pico al inicio", [](ModeloViga& v) { v.CantW7[1] = 1; v.W7_[1][1] = 200; v.La7_[1][1] = 1; v.Lb7_[1][1] = 3; },
       {{R1, {{306, 122}, {400, 122}, {306, 87}}}},
       {{"200", {313, 106}, 0}}},
      {"trapecio igual", [](ModeloViga& v) { v.CantW8[1] = 1; v.WIzq8_[1][1] = 150; v.WDer8_[1][1] = 150; v.La8_[1][1] = 1; v.Lb8_[1][1] = 3; },
       {{R1, {{306, 122}, {400, 122}, {400, 107}, {306, 107}}}},
       {{"150", {340, 116}, 0}}},
      {"trapecio creciente", [](ModeloViga& v) { v.CantW8[1] = 1; v.WIzq8_[1][1] = 100; v.WDer8_[1][1] = 300; v.La8_[1][1] = 1; v.Lb8_[1][1] = 3; },
       {{R1, {{306, 122}, {400, 122}, {400, 92}, {306, 102}}}},
       {{"100", {307, 120}, 900}, {"300", {389, 118}, 900}}},
      {"trapecio decreciente", [](ModeloViga& v) { v.CantW8[1] = 1; v.WIzq8_[1][1] = 300; v.WDer8_[1][1] = -100; v.La8_[1][1] = 1; v.Lb8_[1][1] = 3; },
       {{R1, {{306, 122}, {400, 122}, {400, 102}, {306, 90}}}},
       {{"300", {307, 120}, 900}, {"-100", {389, 118}, 900}}},
      {"trapecio de signos opuestos", [](ModeloViga& v) { v.CantW8[1] = 1; v.WIzq8_[1][1] = 200; v.WDer8_[1][1] = -200; v.La8_[1][1] = 1; v.Lb8_[1][1] = 3; },
       {{R1, {{306, 122}, {400, 122}, {400, 107}, {306, 107}}}},
       {{"200", {307, 120}, 900}, {"-200", {389, 118}, 900}}},
      {"puntual hacia abajo", [](ModeloViga& v) { v.CantW2[1] = 1; v.P[1][1] = 1000; v.Lp[1][1] = 3; },
       {{R2, {{398, 87}, {402, 87}, {402, 117}, {398, 117}}}, {R2, {{400, 123}, {406, 117}, {394, 117}}}},
       {{"1000", {404, 101}, 900}}},
      {"puntual hacia arriba", [](ModeloViga& v) { v.CantW2[1] = 1; v.P[1][1] = -500; v.Lp[1][1] = 3; },
       {{R2, {{399, 93}, {401, 93}, {401, 123}, {399, 123}}}, {R2, {{400, 87}, {406, 93}, {394, 93}}}},
       {{"-500", {404, 101}, 900}}},
      {"puntual cero", [](ModeloViga& v) { v.CantW2[1] = 1; v.Lp[1][1] = 3; },
       {{R2, {{399, 93}, {401, 93}, {401, 123}, {399, 123}}}, {R2, {{400, 87}, {406, 93}, {394, 93}}}},
       {{"0", {404, 125}, 900}}},
      {"intensidades cero", [](ModeloViga& v) { v.W1[1] = 0; v.W4[1] = 0; v.W5[1] = 0; v.la5[1] = 1; }, {}, {}},
  };
  // Besides the shapes and labels, every shape must be in copy mode and every value in 8-point
  // Arial. Each drawing must end with transparent fill, the own pen selected and no message.
  for (const CasoCarga& c : casos) {
    Escena e({6});
    c.carga(e.viga);
    e.Dibuje();
    const auto formas = FormasDeCarga(e);
    ASSERT_EQ(formas.size(), c.formas.size()) << c.nombre;
    for (size_t k = 0; k < formas.size(); ++k) {
      EXPECT_EQ(formas[k].colorRelleno, c.formas[k].relleno) << c.nombre;
      EXPECT_EQ(formas[k].puntos, c.formas[k].esquinas) << c.nombre;
      EXPECT_EQ(formas[k].modo, ModoCopia);
    }
    const auto valores = ValoresDeCarga(e);
    ASSERT_EQ(valores.size(), c.rotulos.size()) << c.nombre;
    for (size_t k = 0; k < valores.size(); ++k) {
      EXPECT_EQ(valores[k].texto, c.rotulos[k].texto) << c.nombre;
      EXPECT_EQ(valores[k].puntos, Pts({c.rotulos[k].esquina})) << c.nombre;
      EXPECT_EQ(valores[k].escapement, c.rotulos[k].escapement) << c.nombre;
      EXPECT_EQ(valores[k].fuente.nombre, "Arial");
      EXPECT_DOUBLE_EQ(valores[k].fuente.tamano, 8);
    }
    EXPECT_EQ(e.lienzo.FillStyle(), RellenoTransparente) << c.nombre;
    EXPECT_TRUE(e.lienzo.PenActual().propia) << c.nombre;
    EXPECT_TRUE(e.mensajes.empty()) << c.nombre;
  }
}

// Counts of 1 with the list values left untouched still yield a shape for kinds 3, 6 and 2.
TEST(Cargas, PlumaDeCadaTipo) {
  Escena e({6});
  ModeloViga& v = e.viga;
  v.W1[1] = 1;
  v.CantW3[1] = 1;
  v.W4[1] = 1;
  v.W5[1] = 1;
  v.CantW6[1] = 1;
  v.CantW2[1] = 1;
  e.Dibuje();
  // Kinds 1 to 6 use the interior pen of width 1, each with its own colour, colour 0 for kinds 1
  // and 6. The point load keeps the scene's own pen.
  const std::pair<uint32_t, Pluma> esperadas[] = {
      {R1, {PlumaInterior, 1, 0}},         {R3, {PlumaInterior, 1, 0x376F00}},
      {R4, {PlumaInterior, 1, 0x5555}},    {R5, {PlumaInterior, 1, 0x6C4900}},
      {R1, {PlumaInterior, 1, 0}},         {R2, Pluma::Propia()},
  };
  const auto formas = FormasDeCarga(e);
  ASSERT_EQ(formas.size(), 7u);  // the point load has two
  // Only the first six shapes are compared; the seventh is the point load's second shape.
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(formas[k].colorRelleno, esperadas[k].first) << k;
    EXPECT_EQ(formas[k].pluma, esperadas[k].second) << k;
  }
}

// The height of a kind's shapes depends on which other kinds the span carries.
TEST(Cargas, ApilamientoSegunTiposPresentes) {
  struct Caso {
    const char* nombre;
    std::vector<int> tipos;  // kinds on the span
    int medido;              // the kind whose first corner is checked
    int32_t y;               // its first corner's y (the span line is at 138)
  };
  // Kind 4 rises over kind 5, but kind 5 does not rise over kind 4. Kinds 6 and 7 together stay at
  // the base, 122. The point load rises from 87 to 59 only with kind 1. Kind 8 over all others
  // reaches 138 − 16 − 38 − 27 − 27 − 24 − 27 = −21, a negative y.
  const Caso casos[] = {
      {"1 solo", {1}, 1, 98},
      {"3 sobre 1", {1, 3}, 3, 71},
      {"5 sobre 1 y 3", {1, 3, 4, 5}, 5, 66},    // base 72 above
      {"4 sobre 1, 3 y 5", {1, 3, 4, 5}, 4, 37},  // base 101 above
      {"4 sobre 5", {4, 5}, 4, 93},
      {"5 no sube por 4", {4, 5}, 5, 122},
      {"6 con 7", {6, 7}, 6, 122},
      {"7 con 6", {6, 7}, 7, 122},
      {"6 sobre 1, 3, 4 y 5", {1, 3, 4, 5, 6}, 6, 138 - 16 - 28 - 32 - 40 - 20},
      {"8 sobre 6 y 7", {6, 7, 8}, 8, 95},
      {"8 sobre 6", {6, 8}, 8, 95},
      {"8 sobre todos", {1, 3, 4, 5, 6, 8}, 8, 138 - 16 - 38 - 27 - 27 - 24 - 27},
      {"puntual sola", {2}, 2, 87},
      {"puntual con 1", {1, 2}, 2, 59},
      {"puntual sin 1", {2, 3, 4, 5, 6, 7, 8}, 2, 87},
  };
  // Expected fill by kind number; entry 0 is unused.
  const uint32_t rellenos[] = {0, R1, R2, R3, R4, R5, R1, R1, R1};
  for (const Caso& c : casos) {
    Escena e({6});
    ModeloViga& v = e.viga;
    for (int t : c.tipos) {
      switch (t) {
        case 1: v.W1[1] = 100; break;
        case 2: v.CantW2[1] = 1; v.P[1][1] = 100; v.Lp[1][1] = 3; break;
        case 3: v.CantW3[1] = 1; v.W3_[1][1] = 100; v.La3_[1][1] = 1; v.Lb3_[1][1] = 5; break;
        case 4: v.W4[1] = 100; break;
        case 5: v.W5[1] = 100; v.la5[1] = 1; break;
        case 6: v.CantW6[1] = 1; v.W6_[1][1] = 100; v.La6_[1][1] = 1; v.Lb6_[1][1] = 5; break;
        case 7: v.CantW7[1] = 1; v.W7_[1][1] = 100; v.La7_[1][1] = 1.5; v.Lb7_[1][1] = 5; break;
        case 8: v.CantW8[1] = 1; v.WIzq8_[1][1] = 100; v.WDer8_[1][1] = 100; v.La8_[1][1] = 2; v.Lb8_[1][1] = 5; break;
      }
    }
    e.Dibuje();
    // Kinds are drawn in the order 1, 3, 4, 5, 6, 7, 8, 2; find the measured one.
    const int orden[] = {1, 3, 4, 5, 6, 7, 8, 2};
    const auto formas = FormasDeCarga(e);
    // k counts the shapes drawn before the measured kind, adding two for a point load.
    size_t k = 0;
    for (int t : orden) {
      if (std::find(c.tipos.begin(), c.tipos.end(), t) == c.tipos.end()) continue;
      if (t == c.medido) break;
      k += t == 2 ? 2 : 1;
    }
    // Guards the index when fewer shapes were drawn than counted.
    ASSERT_LT(k, formas.size()) << c.nombre;
    EXPECT_EQ(formas[k].colorRelleno, rellenos[c.medido]) << c.nombre;
    EXPECT_EQ(formas[k].puntos[0].y, c.y) << c.nombre;
  }
}

TEST(Cargas, ElevacionSinRedondearDelTriangularParaElTrapecioParcial) {
  // At K = 1.1 the kind-4 entry of kind 8 is 29.7, not [29.7] = 30.
  Escena e({6});
  // A first drawing at the default zoom precedes the zoom of 1.1; only the second drawing is
  // checked.
  e.Dibuje();
  e.vista.FactorZoom = 1.1;
  ModeloViga& v = e.viga;
  v.W4[1] = 100;
  v.CantW8[1] = 1;
  v.WIzq8_[1][1] = 100;
  v.WDer8_[1][1] = 100;
  v.La8_[1][1] = 1;
  v.Lb8_[1][1] = 3;
  e.Dibuje();
  const auto formas = FormasDeCarga(e);
  ASSERT_EQ(formas.size(), 2u);
  EXPECT_EQ(formas[1].puntos[0].y, 91);  // [138 - 16 x 1.1 - 27 x 1.1] = [90.7]
}

TEST(Cargas, UniformeEnTramoInclinadoSegunDireccion) {
  // 4 m rising 3 m at 40 px/m: joints (320, 198) and (480, 78); sin 0.6, cos 0.8.
  struct Caso {
    // 0 raises the box straight up by 24. 1 moves its top edge along the normal: 24 × 0.6 = 14.4
    // and 24 × 0.8 = 19.2 round to 14 left and 19 up of (320, 182), giving (306, 163).
    uint8_t gravedad;
    std::vector<Punto> esquinas;
  };
  const Caso casos[] = {
      {0, {{320, 158}, {480, 38}, {480, 62}, {320, 182}}},
      // The top edge lies 24 from the bottom one along the span's normal.
      {1, {{306, 163}, {466, 43}, {480, 62}, {320, 182}}},
  };
  for (const Caso& c : casos) {
    Escena e({4});
    e.Desplace(2, 0, 3);
    e.viga.W1[1] = 500;
    e.viga.Gravedad[1] = c.gravedad;
    e.Dibuje();
    const auto formas = FormasDeCarga(e);
    ASSERT_EQ(formas.size(), 1u);
    EXPECT_EQ(formas[0].puntos, c.esquinas) << int(c.gravedad);
    const auto valor = e.Textos("500");
    ASSERT_EQ(valor.size(), 1u);
    EXPECT_EQ(valor[0].puntos, Pts({{371, 120}}));  // 26 up the normal from the middle
    // The level label follows the slope whatever the direction setting: atan(3/4) is 36.87
    // degrees, written 369 in tenths.
    EXPECT_EQ(valor[0].escapement, 369);
  }
}

TEST(Cargas, EnTramoInclinadoLosTriangulosSeInclinanYLasPuntualesNo) {
  Escena e({4});
  e.Desplace(2, 0, 3);
  ModeloViga& v = e.viga;
  v.CantW6[1] = 1;
  v.W6_[1][1] = 200;
  // Positions are taken on the horizontal run: 2 m of the 4 m run lands at (400, 138).
  v.La6_[1][1] = 0;
  v.Lb6_[1][1] = 2;
  v.CantW2[1] = 1;
  v.P[1][1] = 100;
  v.Lp[1][1] = 2;
  e.Dibuje();
  const auto formas = FormasDeCarga(e);
  ASSERT_EQ(formas.size(), 3u);
  // Kind 6 from (320, 198) to the middle (400, 138), base raised 16, peak 35 along the normal.
  EXPECT_EQ(formas[0].puntos, Pts({{320, 182}, {400, 122}, {379, 94}}));
  // The point-load shaft at the middle stays upright.
  EXPECT_EQ(formas[1].puntos, Pts({{398, 87}, {402, 87}, {402, 117}, {398, 117}}));
  // The distributed load's label takes the slope, 369, while the point load's label stays upright
  // at 900.
  EXPECT_EQ(e.Textos("200")[0].escapement, 369);
  EXPECT_EQ(e.Textos("100")[0].escapement, 900);
}

TEST(Cargas, VariasDelMismoTipoALaMismaAltura) {
  Escena e({6});
  ModeloViga& v = e.viga;
  v.CantW3[1] = 2;
  // Entry 0 of each list is unused. With CantW3 = 2, entries 1 and 2 give loads on 0–4 m and 2–6
  // m.
  v.W3_[1] = {0, 100, 200};
  v.La3_[1] = {0, 0, 2};
  v.Lb3_[1] = {0, 4, 6};
  e.Dibuje();
  const auto formas = FormasDeCarga(e);
  ASSERT_EQ(formas.size(), 2u);
  EXPECT_EQ(formas[0].puntos[0].y, formas[1].puntos[0].y);
  ASSERT_EQ(e.Textos("100").size(), 1u);
  // The interval middles at 2 m and 4 m fall at 259 + 94 = 353 and 259 + 188 = 447, less 13, which
  // is half the 25.2 px of a three-character label rounded.
  EXPECT_EQ(e.Textos("100")[0].puntos[0].x, 353 - 13);  // over its own interval's middle
  EXPECT_EQ(e.Textos("200")[0].puntos[0].x, 447 - 13);
}

TEST(Cargas, TramoVerticalNoLlevaCargas) {
  Escena e({5, 5});
  // Joint 3, moved 5 m back and 3 m up, stands over joint 2, so span 2 is vertical.
  e.Desplace(3, -5, 3);
  e.proyecto.PPV = true;
  e.proyecto.PesoConcreto = 2500;
  e.Seccion(0.3, 0.5);
  for (int i : {1, 2}) e.viga.W1[i] = 100 * i;
  e.Dibuje();
  EXPECT_EQ(e.Textos("100").size(), 1u);
  EXPECT_TRUE(e.Textos("200").empty());
  // 0.3 × 0.5 × 2500 = 375.
  EXPECT_EQ(e.Textos("375").size(), 1u);  // self weight on span 1 only
}

TEST(Cargas, PesoPropioSobreElTramo) {
  struct Caso {
    bool ppv;
    uint8_t acero;
    double b1, t1;
    std::string texto;
    // The span's type from the list; 0 or 4 draws the self weight as 0.
    double tipo = 1;
  };
  const Caso casos[] = {
      {true, 0, 0.3, 0.6, "450"},   // 0.3 x 0.6 x 2500
      {true, 1, 53.8, 0, "42"},     // 7850 x 53.8 / 10000, inertia not used
      {true, 0, 0, 0, "0"},         // written even when 0
      {false, 0, 0.3, 0.6, ""},
      {true, 0, 0.3, 0.6, "0", 0},  // a span without a type of the list, as while it is entered
      {true, 0, 0.3, 0.6, "0", 4},
  };
  for (const Caso& c : casos) {
    Escena e({6});
    e.proyecto.PPV = c.ppv;
    e.proyecto.PesoConcreto = 2500;
    e.proyecto.PesoAcero = 7850;
    e.viga.OpcionConcreto = c.acero;
    e.Seccion(c.b1, c.t1, "X");
    e.viga.VT[1] = c.tipo;
    e.Dibuje();
    EXPECT_TRUE(e.mensajes.empty());
    // Only texts between y 130 and 140, near the span line at 138, count as the self-weight label.
    const auto valores = e.Trazos([](const Trazo& t) { return t.tipo == Trazo::Texto && t.puntos[0].y > 130 && t.puntos[0].y < 140; });
    if (c.texto.empty()) {
      EXPECT_TRUE(valores.empty());
      continue;
    }
    ASSERT_EQ(valores.size(), 1u) << c.texto;
    EXPECT_EQ(valores[0].texto, c.texto);
    // Centred one pixel below the span's middle (400, 138).
    const double w = std::round(1.05 * 8 * c.texto.size());
    EXPECT_EQ(valores[0].puntos[0].y, 133);
    EXPECT_NEAR(valores[0].puntos[0].x, 400 - w / 2, 0.5);
  }
}

}  // namespace
