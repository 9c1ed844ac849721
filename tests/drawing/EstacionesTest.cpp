// Result drawings whose stations could not be drawn, or would take minutes, are
// refused before anything is drawn: a span beyond 32767 stations, or a beam beyond
// MaximoEstacionesDibujo stations in all at the density of the view.
#include <string>
#include <vector>

#include "DibujosResultado.h"
#include "Escena.h"

namespace {

void Luces(Escena& e, int tramos, double luz) {
  e.Luces(std::vector<double>(size_t(tramos), luz));
  e.viga.NombreVigaActual = "V-LARGA";
}

}  // namespace

TEST(Estaciones, VigaSinDibujoPosibleRechazadaAntesDeDibujar) {
  enum Resultado { Diagramas, Diseno, DisenoEnEditor };
  struct Caso {
    int tramos;
    double luz;
    Resultado que;
    int16_t divisiones;     // of the result drawn
    std::string fragmento;  // empty: drawn
  };
  const Caso casos[] = {
      {1, 3277, Diagramas, 10,
       "Desbordamiento: el tramo 1 de la viga \"V-LARGA\" mide 3277.00 m, y a 10 estaciones por metro "
       "se dibujaría con más de 32767; se dibujan tramos de hasta 3276 m."},
      {20, 3000, Diagramas, 10,
       "Desbordamiento: la viga \"V-LARGA\" mide 60000.00 m, y a 10 estaciones por metro se dibujaría con "
       "600000 estaciones; se dibujan hasta 500000, contando en cada tramo su largo en metros por 10, "
       "redondeado al entero."},
      // Spans of negative length run backwards, and count their length all the same.
      {1, -3277, Diagramas, 10, "el tramo 1 de la viga \"V-LARGA\" mide 3277.00 m, y a 10 estaciones por metro"},
      {20, -3000, Diagramas, 10, "la viga \"V-LARGA\" mide 60000.00 m, y a 10 estaciones por metro se dibujaría con "
       "600000 estaciones"},
      // 0 stands for 10 in the diagrams.
      {20, 3000, Diagramas, 0, "a 10 estaciones por metro se dibujaría con 600000 estaciones"},
      {100, 3000, Diseno, 2,
       "mide 300000.00 m, y a 2 estaciones por metro se dibujaría con 600000 estaciones; se dibujan "
       "hasta 500000, contando en cada tramo su largo en metros por 2, redondeado al entero."},
      // The design tab's tools raise the stations a metre.
      {100, 300, Diseno, 20, "a 20 estaciones por metro se dibujaría con 600000 estaciones"},
      // The editor's sketch draws no results.
      {100, 3000, DisenoEnEditor, 2, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tramos) + " x " + std::to_string(c.luz) + " m, " + std::to_string(c.que));
    Escena e({5});
    Luces(e, c.tramos, c.luz);
    e.vista.VerDiagramas = c.que == Diagramas;
    e.vista.VerDiseno = c.que != Diagramas;
    e.vista.VistaEditor = c.que == DisenoEnEditor;
    (c.que == Diagramas ? e.vista.DivisionesTramo : e.vista.DivisionesDiseno) = c.divisiones;
    e.Dibuje();
    if (c.fragmento.empty()) {
      EXPECT_TRUE(e.mensajes.empty());
      EXPECT_FALSE(e.DeTipo(Trazo::Poligono).empty());
      continue;
    }
    ASSERT_EQ(e.mensajes.size(), 1u);
    EXPECT_NE(e.mensajes[0].find(c.fragmento), std::string::npos) << e.mensajes[0];
    EXPECT_EQ(e.titulos[0], "Error Número: 6");
    // Nothing of the beam was drawn: neither bodies nor texts.
    EXPECT_TRUE(e.DeTipo(Trazo::Poligono).empty());
    EXPECT_TRUE(e.DeTipo(Trazo::Texto).empty());
  }
}

// The bound itself: its stations are drawn, one station more is not; the steel
// summary the CAD export writes is bound the same way.
TEST(Estaciones, HastaElMaximoDeLaViga) {
  struct Caso {
    int tramos;
    double luz;
    int16_t porMetro;
    bool admitida;
  };
  const Caso casos[] = {
      {50, 1000, 10, true}, {50, 1000.1, 10, false}, {100, 2500, 2, true}, {1, 2500.5, 2, true},
      {200, 1250.3, 2, false},
      // Each span's stations are rounded on their own: 45.78 a span counts 46, and
      // 49,996 m are refused; 50.4 counts 50, and 50,400 m are drawn.
      {10921, 4.578, 10, false}, {10000, 5.04, 10, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tramos) + " x " + std::to_string(c.luz) + " m at " +
                 std::to_string(c.porMetro));
    Escena e({5});
    Luces(e, c.tramos, c.luz);
    CalculeCoordenadasJuntas(e.viga, e.vista);
    if (c.admitida)
      EXPECT_NO_THROW(CompruebeEstaciones(e.viga, e.vista, c.porMetro));
    else
      EsperarError([&] { CompruebeEstaciones(e.viga, e.vista, c.porMetro); }, ErrDesbordamiento,
                   "se dibujan hasta 500000");
  }
  Escena largo({5});
  Luces(largo, 10921, 4.578);
  CalculeCoordenadasJuntas(largo.viga, largo.vista);
  EsperarError([&] { CompruebeEstaciones(largo.viga, largo.vista, 10); }, ErrDesbordamiento,
               "mide 49996.34 m, y a 10 estaciones por metro se dibujaría con 502366 estaciones; se dibujan hasta "
               "500000, contando en cada tramo su largo en metros por 10, redondeado al entero.");
  Escena e({5});
  Luces(e, 100, 3000);
  e.vista.DivisionesDiseno = 2;
  EsperarError([&] { CalculeAceroTramos(e.ctx); }, ErrDesbordamiento, "se dibujaría con 600000 estaciones");
}
