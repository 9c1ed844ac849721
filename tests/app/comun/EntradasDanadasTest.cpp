// Both command-line tools over damaged or hostile input: exit status 1, one Spanish
// line, nothing on standard output, no file left beside the project (no journal,
// no picture, no half-written file) and the project file unchanged byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "HerramientaPrueba.h"

namespace {

namespace fs = std::filesystem;

// Each test starts from a project at ruta_ holding beam "V1" of two spans; the second argument of
// Guarde is the span count, as the "\"NT\": 1" check for "--V2" shows.
class EntradasDanadas : public ProyectoHerramientas {
 protected:
  // SetUp leaves p_.BDProyecto open, so each test can add beams or settings before it closes the
  // connection itself and takes its clean copy.
  void SetUp() override {
    ProyectoHerramientas::SetUp();
    Guarde("V1", 2);
  }

  // Runs a tool over the project as the test left it and checks the failure.
  void ExpectFallo(const char* programa, const std::vector<std::string>& argumentos,
                   const std::string& fragmento) {
    // Both snapshots are taken just before the run. A file left by an earlier call in the same
    // case is part of the baseline, so only what this run adds, removes or changes fails the
    // check.
    const std::string antes = Bytes(ruta_);
    const std::set<std::string> entradas = Entradas();
    ExpectRechazo(Corra(programa, argumentos), fragmento);
    EXPECT_EQ(Entradas(), entradas);
    // The comparison is EXPECT_TRUE over ==, so a mismatch prints the short message instead of
    // dumping two binary files.
    EXPECT_TRUE(Bytes(ruta_) == antes) << "the project file changed";
  }

  // The case tables write the placeholder "viga.png"; it is swapped for this absolute path when
  // the drawing arguments are built.
  std::string Png() const { return (dir_ / "viga.png").string(); }
};

TEST_F(EntradasDanadas, BothToolsRefuseWithOneLineAndLeaveNothingBehind) {
  // One damage and two ways to meet it. An empty analisis or dibujo vector means that tool is
  // skipped for the case. fragmento must appear in the refusal line of every tool that runs.
  struct Caso {
    const char* nombre;
    std::function<void(BaseDatos&)> danar;
    std::vector<std::string> analisis, dibujo;  // arguments after the project; empty: not run
    std::string fragmento;
  };
  // Returns a damager that sets one GeneralViga column on every row. The value is bound as ?1, so
  // infinities and the text "NaN" are stored as values; they never pass through SQL literal
  // syntax.
  const auto factor = [](const char* campo, Valor v) {
    return [=](BaseDatos& bd) {
      bd.Ejecutar("UPDATE GeneralViga SET " + std::string(campo) + " = ?1", {v});
    };
  };
  // Used for the positive and negative infinite factor cases.
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<std::string> estaciones = {"V1", "--estaciones", "4"};
  const std::vector<std::string> diseno = {"V1", "viga.png", "--vista", "diseno"};
  // The cases with a no-op damager test the command line instead of the data: a station count past
  // the bound, and beam names beginning with "--" before and after the separator.
  const Caso casos[] = {
      {"infinite factor", factor("FMayoracion", inf), estaciones, diseno, "FMayoracion"},
      {"minus infinite factor", factor("FMayoracion", -inf), estaciones, diseno, "FMayoracion"},
      {"huge factor", factor("FMayoracion", 1e308), estaciones, diseno, "FMayoracion"},
      {"NaN factor (stored as text)", factor("FMayoracion", std::string("NaN")), estaciones,
       diseno, "FMayoracion"},
      {"huge load",
       [](BaseDatos& bd) { bd.Ejecutar("UPDATE CargasTramos SET W1 = ?1", {1e300}); },
       estaciones, diseno, "W1"},
      {"spans too long to draw their design stations",
       [](BaseDatos& bd) { bd.Ejecutar("UPDATE Tramos SET LT = 1e6"); }, {}, diseno,
       "Desbordamiento: el tramo 1 de la viga \"V1\" mide 1000000.00 m"},
      {"spans whose joints lie beyond any number",
       [](BaseDatos& bd) { bd.Ejecutar("UPDATE Tramos SET LT = 1e308"); }, estaciones, diseno,
       "Desbordamiento: la longitud del tramo 2 no es un número finito; revise el campo LT, que vale 1e+308 "
       "(tabla Tramos, viga \"V1\", tramo 1)."},
      // Each result tab names the factor that put its values or its scale beyond any number.
      {"huge factor, diagrams", factor("FMayoracion", 1e308), {}, {"V1", "viga.png", "--vista", "diagramas"},
       "mayorado del tramo 1 no es un número finito; revise el campo FMayoracion, que vale 1e+308 (tabla "
       "GeneralViga, viga \"V1\")."},
      {"huge factor, reactions", factor("FMayoracion", 1e308), {}, {"V1", "viga.png", "--vista", "reacciones"},
       "Desbordamiento: la reacción vertical de la junta 1 no es un número finito; revise el campo FMayoracion, "
       "que vale 1e+308 (tabla GeneralViga, viga \"V1\")."},
      {"huge negative factor, design", factor("FMayoracion", -1e308), {}, diseno,
       "no es un número finito; revise el campo FMayoracion, que vale -1e+308 (tabla GeneralViga, viga \"V1\")."},
      {"a factor so near 0 that the diagrams' scale overflows", factor("FMayoracion", 1e-320), {},
       {"V1", "viga.png", "--vista", "diagramas"},
       "Desbordamiento: la escala de los momentos mayorados no es un número finito; revise el campo FMayoracion, "
       "que vale 1e-320 (tabla GeneralViga, viga \"V1\")."},
      {"stations beyond the bound", [](BaseDatos&) {}, {"LARGA", "--estaciones", "100000"}, {},
       "1000000"},
      {"a name beginning with -- before the --", [](BaseDatos&) {}, {"--V2"},
       {"--V2", "viga.png"}, "--V2"},
      {"unknown beam after --", [](BaseDatos&) {}, {"--", "--V3"}, {"--", "--V3", "viga.png"},
       "\"--V3\""},
  };
  // Saved after the table is built but before the close, so "LARGA" and "--V2" belong to the clean
  // bytes every case restores.
  Guarde("LARGA", 10);
  Guarde("--V2", 1);
  // In write-ahead-log mode a connection left open at exit leaves its -wal and -shm
  // files beside the project: the check below sees any exit path that skips a close.
  p_.BDProyecto.Ejecutar("PRAGMA journal_mode = WAL");
  // WAL mode is recorded in the file itself, so every restored copy is in WAL mode too. Closing
  // here puts all of it in the main file before limpio is read.
  p_.BDProyecto.Cerrar();
  const std::string limpio = Bytes(ruta_);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Truncating and rewriting the clean bytes keeps one case's damage from leaking into the next.
    std::ofstream(ruta_, std::ios::binary | std::ios::trunc) << limpio;
    {
      BaseDatos bd = AbrirProyecto(ruta_);
      c.danar(bd);
    }
    // The analysis gets the project followed by the case's own words, unchanged.
    std::vector<std::string> args = {ruta_};
    if (!c.analisis.empty()) {
      args.insert(args.end(), c.analisis.begin(), c.analisis.end());
      ExpectFallo(TRAVENOR_ANALISIS, args, c.fragmento);
    }
    if (!c.dibujo.empty()) {
      // args is reset because it still holds the analysis arguments.
      args = {ruta_};
      for (const std::string& a : c.dibujo) args.push_back(a == "viga.png" ? Png() : a);
      ExpectFallo(TRAVENOR_DIBUJO, args, c.fragmento);
    }
  }
}

// Numbers no analysis can take, in the project data or a beam's tables, and a beam
// the arithmetic cannot resolve: each of the four tools refuses the beam with one
// line naming the field or the beam, writes nothing and leaves the project as it was.
TEST_F(EntradasDanadas, ImpossibleNumbersAreRefusedByEveryTool) {
  // Each case is a list of SQL statements applied in order to the clean project, plus the fragment
  // that every tool's refusal must contain.
  struct Caso {
    const char* nombre;
    std::vector<const char*> sql;
    std::string fragmento;
    // With diseno set, "--estaciones 4" is added, so the analysis goes on to the design step where
    // this case fails.
    bool diseno = false;  // the design refuses it: travenor-analisis is asked for stations
    // A steel beam is refused by the CAD export for its material, so that tool expects "no es de
    // concreto armado" instead of the case's fragment.
    bool acero = false;   // a steel beam, which the CAD export refuses as such
  };
  const Caso casos[] = {
      {"infinite fy", {"UPDATE GeneralProyecto SET FY = 9e999"}, "el campo FY vale inf"},
      {"infinite concrete weight", {"UPDATE GeneralProyecto SET PesoConcreto = 9e999"},
       "el campo PesoConcreto vale inf"},
      {"zero f'c", {"UPDATE GeneralProyecto SET FC = 0"}, "el campo FC vale 0"},
      {"negative steel modulus", {"UPDATE GeneralProyecto SET ModuloAcero = -2"}, "el campo ModuloAcero"},
      {"a concrete weight below the whole numbers", {"UPDATE GeneralProyecto SET PesoConcreto = -2147483649"},
       "el campo PesoConcreto vale -2147483649 y debe ser 0 o mayor"},
      {"self weight asked for by infinity", {"UPDATE GeneralProyecto SET PPV = 9e999"},
       "el campo PPV vale inf, que no es un número finito"},
      {"a point load on a span whose negative length runs it backwards",
       {"UPDATE Tramos SET LT = -4 WHERE Tramo = 1",
        "UPDATE CargasTramos SET CantW2 = 1, P1 = 500, LP1 = 1 WHERE Tramo = 1"},
       "la carga 1 del tipo 2 (el campo LP1 vale 1) no tiene lugar en su tramo, porque el tramo 1 va hacia atrás: "
       "su junta 2 queda 4 m a la izquierda de su junta 1 (tabla CargasTramos, viga \"V1\", tramo 1)."},
      {"point load beyond its span",
       {"UPDATE CargasTramos SET CantW2 = 1, P1 = 500, LP1 = 1e6 WHERE Tramo = 2"},
       "la carga 1 del tipo 2 está fuera de su tramo: el campo LP1 vale 1e+06 y debe estar entre 0 "
       "y 4"},
      {"partial load before its span",
       {"UPDATE CargasTramos SET CantW3 = 1, W3_1 = 500, La3_1 = -0.5, Lb3_1 = 2 WHERE Tramo = 1"},
       "el campo La3_1 vale -0.5"},
      {"a self weight beyond the whole numbers",
       {"UPDATE GeneralProyecto SET PPV = -1, PesoConcreto = 9999999999", "UPDATE TiposDivuz SET T1 = 2"},
       "Desbordamiento: el peso propio (B1 x T1 x PesoConcreto) del tramo 1 de la viga \"V1\""},
      {"a partial trapezoid from the least whole number to the largest",
       {"UPDATE CargasTramos SET CantW8 = 1, WIzq8_1 = -2147483648, WDer8_1 = 2147483647, La8_1 = 0, "
        "Lb8_1 = 1 WHERE Tramo = 2"},
       "Desbordamiento: la diferencia WDer8_1 - WIzq8_1 del tramo 2 de la viga \"V1\""},
      {"a span the arithmetic cannot resolve beside one of 4 m",
       {"UPDATE Tramos SET LT = 9999999999 WHERE Tramo = 1"},
       "La viga \"V1\" no se puede calcular con precisión"},
      {"steel stored as 2 with an empty size, which stays 0",
       {"UPDATE GeneralViga SET OpcionConcreto = 2", "UPDATE TiposDivuz SET B1 = NULL, T1 = NULL"},
       "El tipo de viga 1 del tramo 1 debe tener área e inercia mayores que cero.", false, true},
      {"a steel modulus near zero",
       {"UPDATE GeneralViga SET OpcionConcreto = 1", "UPDATE GeneralProyecto SET ModuloAcero = 1e-320"},
       "Desbordamiento: la flexibilidad del tramo 1 no es un número finito; revise el campo ModuloAcero, que vale "
       "1e-320 (tabla GeneralProyecto).",
       false, true},
      {"a width beyond the arithmetic", {"UPDATE TiposDivuz SET B1 = 1e308"},
       "Desbordamiento: la rigidez del tramo 1 no es un número finito; revise el campo B1, que vale 1e+308 "
       "(tabla TiposDivuz, viga \"V1\", fila 1)."},
      {"a depth beyond the arithmetic", {"UPDATE TiposDivuz SET T1 = 1e308"},
       "revise el campo T1, que vale 1e+308 (tabla TiposDivuz, viga \"V1\", fila 1)."},
      {"two vertical actions on one joint whose sum overflows",
       {"INSERT INTO AccionesNodales (NombreViga, R2, QC1, QC2, QC3) VALUES ('V1', 2, 0, -1e308, 0), "
        "('V1', 2, 0, -1.5e308, 0)"},
       "Desbordamiento: un resultado del análisis no es un número finito; revise el campo QC2, que vale -1.5e+308 "
       "(tabla AccionesNodales, viga \"V1\", fila "},
      {"fy near zero", {"UPDATE GeneralProyecto SET FY = 1e-320"},
       "no es un número finito; revise el campo FY, que vale 1e-320 (tabla GeneralProyecto).", true},
      {"a moment at the end joint whose factored moment overflows",
       {"UPDATE GeneralViga SET FMayoracion = 1.5",
        "INSERT INTO AccionesNodales (NombreViga, R2, QC1, QC2, QC3) VALUES ('V1', 3, 1e308, 0, 0)"},
       "no es un número finito; revise el campo QC1, que vale 1e+308 (tabla AccionesNodales, viga \"V1\", fila 1).",
       true},
  };
  // This test does not switch to WAL, so closing here is enough for the clean bytes to be
  // complete.
  p_.BDProyecto.Cerrar();
  const std::string limpio = Bytes(ruta_);
  const std::string pdf = (dir_ / "v.pdf").string(), cad = (dir_ / "v.Cad").string();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Restore, damage, then close explicitly. The four tools below then read the same committed
    // file.
    std::ofstream(ruta_, std::ios::binary | std::ios::trunc) << limpio;
    BaseDatos bd = AbrirProyecto(ruta_);
    for (const char* sql : c.sql) bd.Ejecutar(sql);
    bd.Cerrar();
    std::vector<std::string> analisis = {ruta_, "V1"};
    if (c.diseno) analisis.insert(analisis.end(), {"--estaciones", "4"});
    // The same damaged project goes to all four tools. Each call takes its own snapshot, so a
    // refusal that still wrote v.pdf or v.Cad is blamed on the tool that wrote it.
    ExpectFallo(TRAVENOR_ANALISIS, analisis, c.fragmento);
    ExpectFallo(TRAVENOR_DIBUJO, {ruta_, "V1", Png(), "--vista", "diseno"}, c.fragmento);
    ExpectFallo(TRAVENOR_REPORTE, {ruta_, pdf, "--viga", "V1"}, c.fragmento);
    ExpectFallo(TRAVENOR_CAD, {ruta_, cad, "--nuevo", "V1"}, c.acero ? "no es de concreto armado" : c.fragmento);
  }
}

// After "--" a beam whose name begins with "--" is named like any other.
TEST_F(EntradasDanadas, DoubleDashEndsTheOptions) {
  // "--V2" has one span. V1 has two, so the span count in the output shows which beam was
  // analysed.
  Guarde("--V2", 1);
  p_.BDProyecto.Cerrar();
  // Without the "--", "--V2" would be read as an option. After it, the name is taken as a beam
  // like any other.
  const Corrida a = Corra(TRAVENOR_ANALISIS, {ruta_, "--", "--V2"});
  EXPECT_EQ(a.estado, 0) << a.error;
  EXPECT_NE(a.salida.find("\"NT\": 1"), std::string::npos) << a.salida;
  // The options come before "--"; the beam name and the picture path come after it and are still
  // read in position.
  const Corrida d = Corra(TRAVENOR_DIBUJO, {ruta_, "--vista", "diagramas", "--", "--V2", Png()});
  EXPECT_EQ(d.estado, 0) << d.error;
  EXPECT_TRUE(fs::is_regular_file(Png()));
  // Only the project and the new picture may remain. No -wal, -shm or other temporary file may be
  // left in the folder.
  EXPECT_EQ(Entradas(), (std::set<std::string>{"Prueba.vig", "viga.png"}));
}

}  // namespace
