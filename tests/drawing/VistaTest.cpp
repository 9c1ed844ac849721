// Joint coordinates and the view transform the painter leaves in the view state.
#include <cmath>

#include "Escena.h"

namespace {

// The base scale is rounded to whole pixels per metre: 800 × 0.35 / 6 = 46.67 gives 47, and the
// one span is centred on OrigenX, so its joints at ±3 m land 3 × 47 = 141 px either side of 400.
TEST(Transformacion, UnTramoDeSeisMetrosEnOchocientosPixeles) {
  Escena e({6});
  e.Dibuje();
  EXPECT_DOUBLE_EQ(e.vista.EscalaVista, 47);  // [800 x 0.35 / 6]
  EXPECT_DOUBLE_EQ(e.vista.FactorSimbolos, 1);
  EXPECT_DOUBLE_EQ(e.vista.OrigenX, 400);
  EXPECT_DOUBLE_EQ(e.vista.OrigenY, 0.23 * 600);
  EXPECT_DOUBLE_EQ(e.vista.JuntaX[1] * 47 + e.vista.OrigenX, 400 - 141);
  EXPECT_DOUBLE_EQ(e.vista.JuntaX[2] * 47 + e.vista.OrigenX, 400 + 141);
  EXPECT_TRUE(e.mensajes.empty());
}

// Each case gives only the span lengths, so the default 800-pixel canvas and a level beam leave
// the span-count factor as the only thing that changes the scale.
TEST(Transformacion, FactorDeTramosSegunCantidad) {
  struct Caso {
    std::initializer_list<double> luces;
    double escala;
  };
  // Base scale = [width x f / (width + height of the beam)], f by span count.
  const Caso casos[] = {{{4}, 70},             // 0.35: 800 x 0.35 / 4
                        {{4, 4}, 50},          // 0.5
                        {{4, 4, 4}, 47},       // 0.7: 46.67
                        {{4, 4, 4, 4}, 38},    // 0.75: 37.5 goes to the even 38
                        {{2, 2, 2, 2, 2, 2}, 50}};
  // The last case checks the factor for six spans: 800 × 0.75 / 12 = 50.
  for (const Caso& c : casos) {
    Escena e(c.luces);
    e.Dibuje();
    EXPECT_DOUBLE_EQ(e.vista.EscalaVista, c.escala) << e.viga.NT << " tramos";
  }
}

// A point counts as inside when it lies within the recorder's scale width and height, edges
// included.
bool Dentro(const Punto& p, const LienzoGrabador& l) {
  return p.x >= 0 && p.y >= 0 && p.x <= l.ScaleWidth() && p.y <= l.ScaleHeight();
}

// A beam so long that the whole-number scale would be 0 pixels per metre is drawn at
// its exact scale; every beam that gets at least one whole pixel keeps it.
TEST(Transformacion, VigaLargaConservaLaEscalaExacta) {
  struct Caso {
    const char* nombre;
    std::vector<double> luces;
    double ancho, alto;
    int junta;  // moved by (dx, dy) when not 0
    double dx, dy;
    double escala;
    bool nivelada;  // every span body lies in the picture
  };
  // The last three cases pin the rounding: 800 × 0.35 / 560 = 0.5 rounds to the even 0, so the
  // exact 0.5 is kept, while 0.56 and 1.75 round to 1 and 2 and keep them.
  const Caso casos[] = {
      {"1000 tramos de 5 m", std::vector<double>(1000, 5), 1920, 1080, 0, 0, 0, 1920 * 0.75 / 5000, true},
      {"un tramo de 10 km", {10000}, 800, 600, 0, 0, 0, 800 * 0.35 / 10000, true},
      {"junta elevada 1e6 m", {5, 5}, 800, 600, 2, 0, 1e6, 800 * 0.5 / (1e6 + 10), false},
      {"junta corrida 1e6 m", {5, 5}, 800, 600, 3, 1e6, 0, 800 * 0.5 / (1e6 + 10), true},
      {"media unidad va al par 0", {560}, 800, 600, 0, 0, 0, 0.5, true},
      {"0.56 sigue en 1", {500}, 800, 600, 0, 0, 0, 1, true},
      {"1.75 sigue en 2", {160}, 800, 600, 0, 0, 0, 2, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Escena e({1}, c.ancho, c.alto);
    e.Luces(c.luces);
    // Joint 0 means no joint is moved. Raising a joint 1e6 m puts the height into the divisor, 10
    // + 1e6.
    if (c.junta) e.Desplace(c.junta, c.dx, c.dy);
    e.Dibuje();
    EXPECT_TRUE(e.mensajes.empty()) << (e.mensajes.empty() ? "" : e.titulos[0] + " " + e.mensajes[0]);
    EXPECT_NEAR(e.vista.EscalaVista, c.escala, 1e-12 * c.escala);
    EXPECT_DOUBLE_EQ(e.vista.FactorSimbolos, 1);
    const auto lineas = e.Trazos([&](const Trazo& t) {
      return t.tipo == Trazo::Linea && Dentro(t.puntos[0], e.lienzo) && Dentro(t.puntos[1], e.lienzo);
    });
    EXPECT_GE(lineas.size(), c.luces.size() + 1) << "an axis line at every joint";
    // Span bodies are checked against the canvas only where the case says they all fit in it.
    if (!c.nivelada) continue;
    const auto cuerpos = e.Rellenos(Trazo::Poligono, 0xF3DBCF);
    EXPECT_EQ(cuerpos.size(), c.luces.size());
    for (const Trazo& t : cuerpos)
      for (const Punto& p : t.puntos) EXPECT_TRUE(Dentro(p, e.lienzo)) << p.x << ", " << p.y;
  }
}

// Both ways, the box is 10 m wide and 1 m high. The coordinates are centred in it, so joints 1 and
// 3 sit at +0.5 and the raised joint at -0.5. The 1-based arrays hold a slot at index 0, so JuntaY
// has size 4. The scale is 800 × 0.5 / (10 + 1) = 36.36, which gives 36.
TEST(CoordenadasJuntas, JuntaDesplazadaCentraLaCajaYMideSuAlto) {
  // Joint 2 raised 1 m by one row, or by two rows that add up to it.
  for (bool dosFilas : {false, true}) {
    Escena e({5, 5});
    if (dosFilas) {
      e.Desplace(2, 0, 0.4);
      e.Desplace(2, 0, 0.6);
    } else {
      e.Desplace(2, 0, 1);
    }
    e.Dibuje();
    const EstadoVista& v = e.vista;
    EXPECT_DOUBLE_EQ(v.AnchoViga, 10);
    EXPECT_DOUBLE_EQ(v.AltoViga, 1);
    ASSERT_EQ(v.JuntaY.size(), 4u);
    EXPECT_DOUBLE_EQ(v.JuntaY[1], 0.5);
    EXPECT_DOUBLE_EQ(v.JuntaY[2], -0.5);
    EXPECT_DOUBLE_EQ(v.JuntaY[3], 0.5);
    EXPECT_DOUBLE_EQ(v.JuntaX[1], -5);
    EXPECT_DOUBLE_EQ(v.EscalaVista, 36);  // [800 x 0.5 / 11]: the height counts
  }
}

// Rows for joint 0 and joint 7 lie outside joints 1 to 3 and are ignored. The coordinates are
// computed directly, without a drawing.
TEST(CoordenadasJuntas, FilaSinJuntaDeLaVigaNoMueveNada) {
  Escena e({5, 5});
  e.Desplace(0, 3, 3);
  e.Desplace(7, 3, 3);
  CalculeCoordenadasJuntas(e.viga, e.vista);
  EXPECT_DOUBLE_EQ(e.vista.AnchoViga, 10);
  EXPECT_DOUBLE_EQ(e.vista.AltoViga, 0);
}

// A zoom of 0 would collapse the scale, so it is read as 1 and the view keeps 1 afterwards.
TEST(Transformacion, ZoomCeroSeTomaComoUnoYQuedaEscrito) {
  Escena e({6});
  e.vista.FactorZoom = 0;
  e.Dibuje();
  EXPECT_DOUBLE_EQ(e.vista.FactorZoom, 1);
  EXPECT_DOUBLE_EQ(e.vista.EscalaVista, 47);
  EXPECT_DOUBLE_EQ(e.vista.FactorSimbolos, 1);
}

// At zoom 1 the scale is 800 × 0.5 / 10 = 40, and 1/40 is kept as the reference. At zoom 1.5 the
// scale is 60, and the symbol factor is 60 × (1/40) = 1.5.
TEST(Transformacion, ZoomEscalaLosSimbolosDesdeElUltimoDibujoAZoomUno) {
  Escena e({5, 5});
  e.Dibuje();
  EXPECT_DOUBLE_EQ(e.vista.EscalaVista, 40);
  e.vista.FactorZoom = 1.5;
  e.Dibuje();
  EXPECT_DOUBLE_EQ(e.vista.EscalaVista, 60);
  EXPECT_DOUBLE_EQ(e.vista.FactorSimbolos, 1.5);
  EXPECT_DOUBLE_EQ(e.vista.EscalaReferencia, 1.0 / 40);
  // A zoom near 1 but not exactly 1 keeps the reference.
  e.vista.FactorZoom = 1.0000001;
  e.Dibuje();
  EXPECT_DOUBLE_EQ(e.vista.EscalaReferencia, 1.0 / 40);
}

// The first drawing is not at zoom 1, so no reference scale exists yet, and the symbol factor
// stays 0 without an error message.
TEST(Transformacion, SinDibujoAZoomUnoLosSimbolosQuedanEnCero) {
  Escena e({5, 5});
  e.vista.FactorZoom = 2;
  e.Dibuje();
  EXPECT_DOUBLE_EQ(e.vista.FactorSimbolos, 0);
  EXPECT_TRUE(e.mensajes.empty());
}

// Editor view 0 puts the axis at 0.23 of the 600-pixel height and view 1 at height / 2.2. The pan
// is then added to both coordinates.
TEST(Transformacion, OrigenSegunVistaYDesplazamiento) {
  struct Caso {
    uint8_t editor;
    double panX, panY, x, y;
  };
  const Caso casos[] = {{0, 0, 0, 400, 0.23 * 600},
                        {1, 0, 0, 400, 600 / 2.2},
                        {0, -30, 25, 370, 0.23 * 600 + 25},
                        {1, 10, -5, 410, 600 / 2.2 - 5}};
  for (const Caso& c : casos) {
    Escena e({6});
    e.vista.VistaEditor = c.editor;
    e.vista.PanVistaX = c.panX;
    e.vista.PanVistaY = c.panY;
    e.Dibuje();
    EXPECT_DOUBLE_EQ(e.vista.OrigenX, c.x);
    EXPECT_DOUBLE_EQ(e.vista.OrigenY, c.y);
  }
}

// The offset is 0 when the steel option is 1 or when the drawing is for the screen.
TEST(Transformacion, DesfaseDeResultados) {
  struct Caso {
    double ancho;
    bool pantalla;
    uint8_t acero;
    double desfase;
  };
  // Two 5 m spans: 40 px/m in 800 pixels, 20 px/m in 400.
  const Caso casos[] = {{800, false, 0, 160},  // 5 x 40 = 200, lowered to 160
                        {400, false, 0, 100},
                        {800, false, 1, 0},
                        {800, true, 0, 0}};
  for (const Caso& c : casos) {
    Escena e({5, 5}, c.ancho);
    e.vista.DibujoPantalla = c.pantalla;
    e.viga.OpcionConcreto = c.acero;
    e.Dibuje();
    EXPECT_DOUBLE_EQ(e.vista.DesfaseResultados, c.desfase) << c.ancho << " " << int(c.acero);
  }
}

// The joint rises 3 m over 4 m, so the span's angle is atan(3/4), reported in both radians and
// degrees.
TEST(Transformacion, AnguloDelTramoInclinado) {
  Escena e({4});
  e.Desplace(2, 0, 3);  // rises 3 m over 4 m
  e.Seccion(0.3, 0.6);
  e.Dibuje();
  EXPECT_NEAR(e.vista.AnguloTramo, std::atan(0.75), 1e-12);
  EXPECT_NEAR(e.vista.AnguloTramoGrados, std::atan(0.75) * 180 / 3.14159265358979, 1e-12);
}

}  // namespace
