// The three result views through the beam painter, on beams that give a drawing
// nothing to scale or no direction to follow: they draw and report no error.
#include "ResultadosPrueba.h"

namespace {

enum Vista { Diagramas, Diseno, Reacciones };

void Active(Escena& e, Vista v) {
  e.vista.VerDiagramas = v == Diagramas;
  e.vista.VerDiseno = v == Diseno;
  e.vista.VerReacciones = v == Reacciones;
}

// Two spans on three supports, concrete 0.30 x 0.50.
void Preparada(Escena& e) {
  e.Seccion(0.3, 0.5);
  DatosConcreto(e);
  e.viga.FMayoracion = 1.5;
  for (int j = 1; j <= e.viga.NT + 1; ++j) e.Apoyo(j, 1);
  ResultadosEnCero(e);
}

bool Plano(const Trazo& t) { return t.puntos[1] == t.puntos[0] && t.puntos[2] == t.puntos[3]; }

TEST(VistasResultado, VigaSinCargasDibujaBandasPlanas) {
  for (bool acero : {false, true}) {
    for (Vista v : {Diagramas, Diseno, Reacciones}) {
      Escena e({4, 4});
      Preparada(e);
      e.viga.OpcionConcreto = acero ? 1 : 0;
      Active(e, v);
      e.Dibuje();
      EXPECT_TRUE(e.mensajes.empty()) << v << (e.mensajes.empty() ? "" : e.mensajes[0]);
      if (v != Diagramas) continue;
      EXPECT_EQ(e.vista.EscalaMomentos, 0);
      EXPECT_EQ(e.vista.EscalaCortantes, 0);
      const auto bandas = e.Trazos([](const Trazo& t) {
        return t.tipo == Trazo::Poligono && (t.pluma.color == 0x1F1FC9 || t.pluma.color == 0xFF0000);
      });
      ASSERT_EQ(bandas.size(), 160u);
      for (const Trazo& t : bandas) EXPECT_TRUE(Plano(t));
    }
  }
}

TEST(VistasResultado, CortantesNulosConMomentos) {
  // End moments only: the moment band is drawn to scale, the shear band is flat.
  Escena e({4, 4});
  Preparada(e);
  MomentoConstante(e, 1, -1000);
  MomentoConstante(e, 2, -1000);
  Active(e, Diagramas);
  e.Dibuje();
  EXPECT_TRUE(e.mensajes.empty());
  EXPECT_EQ(e.vista.EscalaCortantes, 0);
  EXPECT_DOUBLE_EQ(e.vista.EscalaMomentos, 60 / 1500.0);
}

TEST(VistasResultado, TramoVerticalYTramoSinEstaciones) {
  struct Caso {
    const char* nombre;
    std::initializer_list<double> luces;
    bool vertical;  // joint 3 moved over joint 2
    size_t intervalos;  // of the moment band: none for span 2
  };
  // 0.04 m gives no diagram interval (0.4 taken to 0). Moving joint 3 back over
  // joint 2 makes span 3 8 m long horizontally.
  const Caso casos[] = {{"vertical", {4, 3, 5}, true, 40 + 80},
                        {"muy corto", {4, 0.04, 5}, false, 40 + 50}};
  for (const Caso& c : casos) {
    for (Vista v : {Diagramas, Diseno, Reacciones}) {
      Escena e(c.luces);
      if (c.vertical) e.Desplace(3, -3, 2);
      Preparada(e);
      SimplementeApoyado(e, 1, 1000);
      SimplementeApoyado(e, 3, 1000);
      e.viga.W1[2] = 1000;
      e.resultados.CortanteInicial[2] = 500;
      Active(e, v);
      e.Dibuje();
      EXPECT_TRUE(e.mensajes.empty()) << c.nombre << " " << v << ": "
                                      << (e.mensajes.empty() ? "" : e.mensajes[0]);
      // Nothing computed for a span without direction reaches the picture.
      for (const Trazo& t : e.DeTipo(Trazo::Texto))
        EXPECT_EQ(t.texto.find("nan"), std::string::npos) << c.nombre << " " << v;
      if (v == Diagramas) {
        const auto m = e.Trazos([](const Trazo& t) {
          return t.tipo == Trazo::Poligono && t.pluma.color == 0x1F1FC9;
        });
        EXPECT_EQ(m.size(), c.intervalos) << c.nombre;
      }
    }
  }
}

}  // namespace
