// Joint coordinates and the view transform the painter leaves in the view state.
#include <cmath>

#include "Escena.h"

namespace {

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
  for (const Caso& c : casos) {
    Escena e(c.luces);
    e.Dibuje();
    EXPECT_DOUBLE_EQ(e.vista.EscalaVista, c.escala) << e.viga.NT << " tramos";
  }
}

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

TEST(CoordenadasJuntas, FilaSinJuntaDeLaVigaNoMueveNada) {
  Escena e({5, 5});
  e.Desplace(0, 3, 3);
  e.Desplace(7, 3, 3);
  CalculeCoordenadasJuntas(e.viga, e.vista);
  EXPECT_DOUBLE_EQ(e.vista.AnchoViga, 10);
  EXPECT_DOUBLE_EQ(e.vista.AltoViga, 0);
}

TEST(Transformacion, ZoomCeroSeTomaComoUnoYQuedaEscrito) {
  Escena e({6});
  e.vista.FactorZoom = 0;
  e.Dibuje();
  EXPECT_DOUBLE_EQ(e.vista.FactorZoom, 1);
  EXPECT_DOUBLE_EQ(e.vista.EscalaVista, 47);
  EXPECT_DOUBLE_EQ(e.vista.FactorSimbolos, 1);
}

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

TEST(Transformacion, SinDibujoAZoomUnoLosSimbolosQuedanEnCero) {
  Escena e({5, 5});
  e.vista.FactorZoom = 2;
  e.Dibuje();
  EXPECT_DOUBLE_EQ(e.vista.FactorSimbolos, 0);
  EXPECT_TRUE(e.mensajes.empty());
}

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

TEST(Transformacion, AnguloDelTramoInclinado) {
  Escena e({4});
  e.Desplace(2, 0, 3);  // rises 3 m over 4 m
  e.Seccion(0.3, 0.6);
  e.Dibuje();
  EXPECT_NEAR(e.vista.AnguloTramo, std::atan(0.75), 1e-12);
  EXPECT_NEAR(e.vista.AnguloTramoGrados, std::atan(0.75) * 180 / 3.14159265358979, 1e-12);
}

}  // namespace
