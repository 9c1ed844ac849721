// The CAD export tool run as a user runs it, on the example project: the rows it
// writes, read back with the sqlite3 shell, and its status and one line on failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QProcess>
#include <QStringList>

#include "SobrantesBase.h"

namespace {

namespace fs = std::filesystem;

struct Salida {
  int estado;
  std::string salida, error;
};

Salida Corra(const QString& programa, const std::vector<std::string>& argumentos) {
  QStringList args;
  for (const auto& a : argumentos) args << QString::fromStdString(a);
  QProcess proceso;
  proceso.start(programa, args);
  EXPECT_TRUE(proceso.waitForFinished(60000));
  return {proceso.exitCode(), proceso.readAllStandardOutput().toStdString(),
          proceso.readAllStandardError().toStdString()};
}

std::string Bytes(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class TravenorCad : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("travenor_cad_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    proyecto_ = (dir_ / "Ejemplo.vig").string();
    fs::copy_file(std::string(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/Ejemplo Demostrativo.vig", proyecto_);
    cad_ = (dir_ / "Ejemplo.Cad").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Rows of Proyecto and of the five tables the export fills.
  std::string Cuentas() {
    const Salida s = Corra(SQLITE3_SHELL, {cad_,
        "SELECT (SELECT count(*) FROM Proyecto) || ' ' || (SELECT count(*) FROM VigaDatos) || ' ' || "
        "(SELECT count(*) FROM VigaTramos) || ' ' || (SELECT count(*) FROM VigaEjes) || ' ' || "
        "(SELECT count(*) FROM VigaEstribos) || ' ' || (SELECT count(*) FROM VigaRefTeorico)"});
    EXPECT_EQ(s.estado, 0) << s.error;
    return s.salida;
  }

  fs::path dir_;
  std::string proyecto_, cad_;
};

// The example holds four concrete beams of 5, 3, 2 and 2 spans and one of steel.
TEST_F(TravenorCad, ExportsEveryConcreteBeamOfTheExample) {
  Salida s = Corra(TRAVENOR_CAD, {proyecto_, cad_, "--nuevo"});
  ASSERT_EQ(s.estado, 0) << s.error;
  EXPECT_EQ(s.salida, "Se exportaron 4 viga(s) a " + cad_ + "\n");
  EXPECT_EQ(Cuentas(), "1 4 12 16 12 12\n");
  s = Corra(TRAVENOR_CAD, {proyecto_, cad_, "--anexar", "--columnas"});
  ASSERT_EQ(s.estado, 0) << s.error;
  EXPECT_EQ(Cuentas(), "1 4 12 16 12 12\n");
  const Salida ejes = Corra(SQLITE3_SHELL, {cad_, "SELECT DISTINCT OpcionColInf FROM VigaEjes"});
  EXPECT_EQ(ejes.salida, "-1\n");
  // Named beams only, by the project's name rule.
  s = Corra(TRAVENOR_CAD, {proyecto_, cad_, "--nuevo", "v-3 volado"});
  ASSERT_EQ(s.estado, 0) << s.error;
  EXPECT_EQ(Cuentas(), "1 1 2 3 2 2\n");
}

// "V-2 ENTREPISO" made one span of 4.5 m under 8000 kgf/m alone, with the self weight
// off, simply supported or built in at one joint, then run backwards by a joint
// displaced past its neighbour or by a negative length: each exports the steel row of
// the span run forwards, the Izquierda values at joint 1 wherever the picture puts it,
// and its length row says LT as stored.
TEST_F(TravenorCad, ASpanRunBackwardsGetsTheSteelOfTheSpanRunForwards) {
  const std::string viga = "'V-2 ENTREPISO'";
  const std::string unTramo =
      "UPDATE GeneralProyecto SET PPV = 0; UPDATE GeneralViga SET NT = 1 WHERE NombreViga = " + viga +
      "; UPDATE CargasTramos SET W1 = 8000, W4 = 0, W5 = 0, CantW2 = 0, CantW3 = 0, CantW6 = 0, CantW7 = 0, "
      "CantW8 = 0 WHERE NombreViga = " + viga + "; DELETE FROM Juntasrestringidas WHERE R1 > 2 AND NombreViga = " +
      viga + "; DELETE FROM JuntasResortes WHERE NombreViga = " + viga +
      "; DELETE FROM AccionesNodales WHERE NombreViga = " + viga + "; ";
  const auto apoyos = [&](int primera, int segunda) {
    return "UPDATE Juntasrestringidas SET Apoyo = CASE R1 WHEN 1 THEN " + std::to_string(primera) + " ELSE " +
           std::to_string(segunda) + " END WHERE NombreViga = " + viga + "; ";
  };
  struct Forma {
    const char* que;
    std::string sql;
    const char* largo;  // VigaTramos.L
  };
  const Forma formas[] = {
      {"forwards", "UPDATE Tramos SET LT = 4.5 WHERE Tramo = 1 AND NombreViga = " + viga, "4.5"},
      {"joint 2 displaced 9 m left",
       "UPDATE Tramos SET LT = 4.5 WHERE Tramo = 1 AND NombreViga = " + viga +
           "; INSERT INTO JuntasDesplazadas VALUES (" + viga + ", 2, -9, 0)",
       "4.5"},
      {"LT -4.5", "UPDATE Tramos SET LT = -4.5 WHERE Tramo = 1 AND NombreViga = " + viga, "-4.5"},
  };
  struct Apoyos {
    const char* que;
    int primera, segunda;
  };
  const Apoyos casos[] = {{"simply supported", 1, 2}, {"joint 1 built in", 4, 2}, {"joint 2 built in", 2, 4}};
  const std::string limpio = Bytes(proyecto_);
  for (const Apoyos& c : casos) {
    std::string adelante;
    for (const Forma& f : formas) {
      SCOPED_TRACE(std::string(c.que) + ", " + f.que);
      std::ofstream(proyecto_, std::ios::binary | std::ios::trunc) << limpio;
      const Salida cambio = Corra(SQLITE3_SHELL, {proyecto_, unTramo + apoyos(c.primera, c.segunda) + f.sql});
      ASSERT_EQ(cambio.estado, 0) << cambio.error;
      const Salida s = Corra(TRAVENOR_CAD, {proyecto_, cad_, "--nuevo", "V-2 ENTREPISO"});
      ASSERT_EQ(s.estado, 0) << s.error;
      EXPECT_EQ(s.salida, "Se exportaron 1 viga(s) a " + cad_ + "\n");
      const Salida acero = Corra(SQLITE3_SHELL, {cad_,
          "SELECT AsSupIzquierda, AsSupCentro, AsSupDerecha, AsInfIzquierda, AsInfCentro, AsInfDerecha, "
          "AsInfCentro > AsSupCentro, AsSupIzquierda > AsInfIzquierda, AsSupDerecha > AsInfDerecha "
          "FROM VigaRefTeorico"});
      if (adelante.empty()) {
        adelante = acero.salida;
        // Sagging steel at the bottom mid-span, hogging steel at the top of a built-in joint.
        const std::string caras = std::string("|1|") + (c.primera == 4 ? "1" : "0") + "|" +
                                  (c.segunda == 4 ? "1" : "0") + "\n";
        EXPECT_TRUE(adelante.ends_with(caras)) << adelante;
      }
      EXPECT_EQ(acero.salida, adelante);
      EXPECT_EQ(Corra(SQLITE3_SHELL, {cad_, "SELECT L FROM VigaTramos"}).salida, f.largo + std::string("\n"));
    }
  }
}

// A new project over an older one opens as exported, whatever its writers left
// beside the older one: the older file takes its journal and its log back first, a
// side file beside no database goes, and a folder in a side file's place is refused,
// named, with everything left as it was.
TEST_F(TravenorCad, ANewProjectReadsAsExportedWhateverLayBesideTheOldOne) {
  const fs::path vacia = dir_ / "vacia";
  fs::create_directory(vacia);
  const std::string fresca = (vacia / "Ejemplo.Cad").string();
  ASSERT_EQ(Corra(TRAVENOR_CAD, {proyecto_, fresca, "--nuevo"}).estado, 0);
  const std::string exportado = Volcado(fresca);
  for (const CasoSobrante& c : kSobrantes) {
    SCOPED_TRACE(c.nombre);
    QuiteConLaterales(cad_);
    ASSERT_EQ(Corra(TRAVENOR_CAD, {proyecto_, cad_, "--nuevo", "V-1 AZOTEA"}).estado, 0);
    DejeSobrante(cad_, c.sobrante);
    const std::string antes = EstadoJunto(cad_);
    const Salida s = Corra(TRAVENOR_CAD, {proyecto_, cad_, "--nuevo"});
    if (c.rechazo) {
      EXPECT_EQ(s.estado, 1);
      EXPECT_EQ(s.error, "No se pudo reemplazar \"" + cad_ + "\" sin recuperar " +
                             (c.rechazo == std::string("-wal") ? "el registro de escritura anticipada" : "el diario") +
                             " de la base de datos (su archivo " + c.rechazo + ", en la misma carpeta): es una carpeta.\n");
      EXPECT_EQ(EstadoJunto(cad_), antes);
    } else {
      EXPECT_EQ(s.estado, 0) << s.error;
      EXPECT_EQ(s.salida, "Se exportaron 4 viga(s) a " + cad_ + "\n");
      EXPECT_EQ(Laterales(cad_), "");
      EXPECT_EQ(PrimeraDiferencia(Volcado(cad_), exportado), "");
    }
    std::vector<std::string> archivos;
    for (const auto& e : fs::directory_iterator(dir_)) archivos.push_back(e.path().filename().string());
    EXPECT_EQ(archivos.size(), c.rechazo ? 4u : 3u) << "a new file left beside the target";
  }
}

TEST_F(TravenorCad, FailuresExitWithOneSpanishLineAndLeaveTheTargetAlone) {
  ASSERT_EQ(Corra(TRAVENOR_CAD, {proyecto_, cad_, "--nuevo", "V-4 CUMBRERA"}).estado, 0);
  const std::string antes = Bytes(cad_);
  struct Caso {
    std::vector<std::string> args;
    std::string fragmento;
  };
  const Caso casos[] = {
      {{proyecto_, cad_}, "Uso: travenor-cad"},
      {{proyecto_, cad_, "--nuevo", "--anexar"}, "no ambos"},
      {{proyecto_, cad_, "--nuevo", "--hoja"}, "Opción desconocida: --hoja"},
      {{(dir_ / "falta.vig").string(), cad_, "--nuevo"}, "falta.vig"},
      {{proyecto_, cad_, "--nuevo", "V-9"}, "V-9"},
      {{proyecto_, cad_, "--anexar", "VM-1 CORREA METALICA"}, "no es de concreto"},
      {{proyecto_, proyecto_, "--anexar"}, "es el mismo archivo que"},
  };
  for (const Caso& c : casos) {
    const Salida s = Corra(TRAVENOR_CAD, c.args);
    EXPECT_EQ(s.estado, 1) << c.fragmento;
    EXPECT_NE(s.error.find(c.fragmento), std::string::npos) << s.error;
    EXPECT_EQ(std::count(s.error.begin(), s.error.end(), '\n'), 1) << s.error;
    EXPECT_EQ(Bytes(cad_), antes) << c.fragmento;
  }
  std::vector<std::string> archivos;
  for (const auto& e : fs::directory_iterator(dir_)) archivos.push_back(e.path().filename().string());
  std::sort(archivos.begin(), archivos.end());
  EXPECT_EQ(archivos, (std::vector<std::string>{"Ejemplo.Cad", "Ejemplo.vig"}));
}

}  // namespace
