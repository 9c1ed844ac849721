// The words a refusal ends with: the whole interval a field takes, and why a load
// on a span that runs backwards has no place.
#include <gtest/gtest.h>

#include <cfloat>

#include "ErrorQor.h"
#include "OperacionesModelo.h"
#include "TablasProyecto.h"
#include "VigaCompleta.h"

TEST(TextoIntervalo, SaysEveryBoundOfTheInterval) {
  struct Caso {
    Intervalo intervalo;
    const char* texto;
    double fuera;  // a value beyond the upper bound, where there is one
  };
  const Caso casos[] = {
      {{0, DBL_MAX, true}, "ser mayor que 0", 0},
      {{0, 5, true}, "ser mayor que 0 y a lo sumo 5", 5.01},
      {{0, DBL_MAX}, "ser 0 o mayor", 0},
      {{1, 4}, "estar entre 1 y 4", 4.5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(TextoIntervalo(c.intervalo), c.texto);
    if (c.fuera != 0) {
      EXPECT_FALSE(c.intervalo.Contiene(c.fuera));  // the bound said is the one kept
    }
  }
}

// A joint displaced past its neighbour makes the span between them run backwards:
// a load on it is refused naming that span and its joints, never bounds from 0 to
// a negative length; the span alone is no refusal.
TEST(ComprobarModelo, ALoadOnASpanThatRunsBackwardsNamesTheSpanAndItsJoints) {
  ModeloViga m = VigaCompleta("V-ATRAS", 3);
  m.NumJuntasDesplazadas = 1;
  m.R3 = {0, 3};
  m.XX = {0, -1e4};
  m.YY = {0, 0};
  const double largo = LargosHorizontales(m)[2];
  ASSERT_LT(largo, 0);
  for (int s = 1; s <= m.NT; ++s) {
    m.CantW2[s] = m.CantW3[s] = m.CantW6[s] = m.CantW7[s] = m.CantW8[s] = 0;
    m.W4[s] = m.W5[s] = 0;
  }
  EXPECT_NO_THROW(ComprobarModelo(m));
  m.CantW2[2] = 1;
  m.Lp[2][1] = 1.5;
  try {
    ComprobarModelo(m);
    ADD_FAILURE() << "taken";
  } catch (const ErrorQor& e) {
    EXPECT_EQ(e.Descripcion(), "La viga no es válida: la carga 1 del tipo 2 (el campo LP1 vale 1.5) no tiene lugar "
                               "en su tramo, porque el tramo 2 va hacia atrás: su junta 3 queda " +
                                   TextoNumero(-largo) +
                                   " m a la izquierda de su junta 2 (tabla CargasTramos, viga \"V-ATRAS\", tramo 2).");
  }
}
