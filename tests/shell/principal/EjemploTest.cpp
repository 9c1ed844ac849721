// The example project shipped with the program: it opens, every beam loads and
// analyses, and together they show what the program can do.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <set>

#include "Analisis.h"
#include "ProyectoViga.h"

namespace {

// The example is opened from a copy, never from the program folder, and is then checked in two
// ways: each beam must load and analyse without throwing, and the beams taken together must cover
// every support type, every load type and the other listed features.
TEST(EjemploDemostrativo, EveryBeamLoadsAnalysesAndTogetherTheyShowEveryFeature) {
  // A copy, as the start-up makes, so that nothing writes into the program folder.
  QTemporaryDir dir;
  const QString copia = dir.filePath("Ejemplo Demostrativo.vig");
  // TRAVENOR_CARPETA_PROGRAMA is a build-time path. ASSERT ends the test when the shipped example
  // cannot be copied, because every later step reads the copy.
  ASSERT_TRUE(QFile::copy(QDir(TRAVENOR_CARPETA_PROGRAMA).filePath("Imagen/Ejemplo Demostrativo.vig"),
                          copia));
  // The owner gets read and write rights, so the copy can be opened for writing even when the
  // shipped file carries fewer.
  QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
  ProyectoAbierto p;
  p.BDProyecto = AbrirProyecto(copia.toStdString());
  DatosProyecto datos;
  LeerDatosProyecto(p.BDProyecto, datos);
  EXPECT_FALSE(datos.Proyecto.empty());
  EXPECT_FALSE(datos.Propietario.empty());
  EXPECT_FALSE(datos.Calculista.empty());
  EXPECT_TRUE(datos.Fecha.ok());
  EXPECT_GT(datos.FC, 0);
  EXPECT_GT(datos.FY, 0);

  AbrirRegistrosProyecto(p);
  // ASSERT rather than EXPECT, because the feature counts below mean nothing over fewer than five
  // beams.
  ASSERT_GE(p.RsDivuz.Cantidad(), 5);
  std::set<int> apoyos, cargas;
  int resortes = 0, desplazadas = 0, acciones = 0, concreto = 0, maxTramos = 0;
  bool aceroConDesignacion = false;
  for (p.RsDivuz.MoverPrimero(); !p.RsDivuz.AlFinal(); p.RsDivuz.MoverSiguiente()) {
    ModeloViga v;
    // The beam's name is placed in the model before LeerViga, which is given only the database and
    // the model.
    v.NombreVigaActual = p.RsDivuz.Texto("NombreViga");
    SCOPED_TRACE(v.NombreVigaActual);
    ASSERT_NO_THROW(LeerViga(p.BDProyecto, v));
    ResultadosAnalisis r;
    EXPECT_NO_THROW(AnalizarViga(v, datos, r));
    // The model's arrays are indexed from 1. The set collects the support code of every restrained
    // joint across all beams.
    for (int k = 1; k <= v.NumJuntasRestringidas; ++k) apoyos.insert(v.Apoyo[k]);
    resortes += v.NumJuntasResortes;
    desplazadas += v.NumJuntasDesplazadas;
    acciones += v.NumAccionesNodales;
    maxTramos = std::max<int>(maxTramos, v.NT);
    // A zero OpcionConcreto counts as concrete. Any other value counts as steel, and it satisfies
    // the steel check only when its first Designacion is non-empty.
    if (v.OpcionConcreto == 0) ++concreto;
    else aceroConDesignacion = aceroConDesignacion || !v.Designacion[1].empty();
    for (int i = 1; i <= v.NT; ++i) {
      // Load kinds 1, 4 and 5 are present when their value is nonzero. The others are present when
      // their count is positive.
      const std::pair<int, bool> tipos[] = {
          {1, v.W1[i] != 0},     {2, v.CantW2[i] > 0}, {3, v.CantW3[i] > 0},
          {4, v.W4[i] != 0},     {5, v.W5[i] != 0},    {6, v.CantW6[i] > 0},
          {7, v.CantW7[i] > 0},  {8, v.CantW8[i] > 0}};
      for (auto [tipo, hay] : tipos)
        if (hay) cargas.insert(tipo);
    }
  }
  // The sets are compared whole, so codes 1 to 4 must all appear and no other code may.
  EXPECT_EQ(apoyos, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(cargas, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_GE(resortes, 1);
  EXPECT_GE(desplazadas, 1);
  EXPECT_GE(acciones, 1);
  EXPECT_GE(concreto, 1);
  EXPECT_TRUE(aceroConDesignacion);
  EXPECT_GE(maxTramos, 4);
}

}  // namespace
