// The command-line tool, run as a user would on a project file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <fstream>
#include <sstream>

#include "Analisis.h"
#include "ProyectoPrueba.h"
#include "VigaPrueba.h"

namespace {

struct Salida {
  int estado = -1;
  std::string out, err;
};

std::string Contenido(const std::filesystem::path& ruta) {
  std::ifstream f(ruta);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string Comillas(const std::string& s) {
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

class Herramienta : public ProyectoPrueba {
 protected:
  void SetUp() override {
    ProyectoPrueba::SetUp();
    DatosProyecto d = DatosDePrueba();
    d.Fecha = std::chrono::year(2024) / 3 / 5;
    EscribirDatosProyecto(p_.BDProyecto, d);
  }

  Salida Correr(const std::vector<std::string>& argumentos) {
    std::string linea = Comillas(HERRAMIENTA_ANALISIS);
    for (const std::string& a : argumentos) linea += " " + Comillas(a);
    const auto out = dir_ / "out.txt", err = dir_ / "err.txt";
    linea += " >" + Comillas(out.string()) + " 2>" + Comillas(err.string());
    Salida s;
    s.estado = WEXITSTATUS(std::system(linea.c_str()));
    s.out = Contenido(out);
    s.err = Contenido(err);
    return s;
  }

  QJsonObject Json(const std::vector<std::string>& argumentos) {
    const Salida s = Correr(argumentos);
    EXPECT_EQ(s.estado, 0) << s.err;
    EXPECT_TRUE(s.err.empty()) << s.err;
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(s.out), &e);
    EXPECT_EQ(e.error, QJsonParseError::NoError) << s.out;
    return doc.object();
  }

  void ExpectFallo(const std::vector<std::string>& argumentos, const std::string& fragmento) {
    const Salida s = Correr(argumentos);
    EXPECT_EQ(s.estado, 1) << fragmento;
    EXPECT_TRUE(s.out.empty()) << s.out;
    EXPECT_NE(s.err.find(fragmento), std::string::npos) << s.err;
    ASSERT_FALSE(s.err.empty());
    EXPECT_EQ(s.err.find('\n'), s.err.size() - 1) << "one line: " << s.err;
  }

  // Two equal spans under a uniform load, pin and rollers.
  void GuardarContinua(const std::string& nombre, uint8_t acero = 0) {
    ModeloViga v = VigaDeTramos({L, L});
    v.NombreVigaActual = nombre;
    v.OpcionConcreto = acero;
    v.FMayoracion = 1.5;
    if (acero) {
      v.B1[1] = 60;
      v.T1[1] = 12000;
    }
    v.W1[1] = v.W1[2] = static_cast<int32_t>(w);
    Apoyar(v, 1, ApoyoFijo);
    Apoyar(v, 2, RodilloEnX);
    Apoyar(v, 3, RodilloEnX);
    Nueva(v);
  }

  static constexpr double L = 5, w = 4000;
};

double N(const QJsonValue& v) { return v.toDouble(); }

}  // namespace

TEST_F(Herramienta, PrintsEndForcesReactionsAndDisplacements) {
  GuardarContinua("VIGA 1");
  const QJsonObject r = Json({ruta_, "viga 1"});  // names match without regard to case
  EXPECT_EQ(r["NT"].toInt(), 2);
  const QJsonArray tramos = r["tramos"].toArray(), juntas = r["juntas"].toArray();
  ASSERT_EQ(tramos.size(), 2);
  ASSERT_EQ(juntas.size(), 3);
  EXPECT_EQ(tramos[1].toObject()["tramo"].toInt(), 2);
  EXPECT_NEAR(N(tramos[0].toObject()["MomentoFinal"]), -w * L * L / 8, 1e-6);
  EXPECT_NEAR(N(tramos[1].toObject()["MomentoInicial"]), -w * L * L / 8, 1e-6);
  EXPECT_NEAR(N(juntas[0].toObject()["ReaccionVertical"]), 3 * w * L / 8, 1e-6);
  EXPECT_NEAR(N(juntas[1].toObject()["ReaccionVertical"]), 10 * w * L / 8, 1e-6);
  EXPECT_EQ(N(juntas[1].toObject()["ReaccionHorizontal"]), 0);
  EXPECT_EQ(N(juntas[0].toObject()["DesplazamientoJuntaY"]), 0);

  // Seventeen digits read back as the very doubles of the analysis.
  ModeloViga v = Leer("VIGA 1");
  DatosProyecto d = DatosDePrueba();
  ResultadosAnalisis res;
  AnalizarViga(v, d, res);
  EXPECT_EQ(N(juntas[1].toObject()["GiroJunta"]), res.GiroJunta[2]);
  EXPECT_EQ(N(tramos[0].toObject()["CortanteFinal"]), res.CortanteFinal[1]);
}

// Spans longer than the editor's cells take (9,999,999,999.99 m) are analysed: the
// two equal spans keep the continuous beam's coefficients at 2e10 m.
TEST_F(Herramienta, SpansLongerThanTheEditorsCellsAreAnalysed) {
  GuardarContinua("LARGA");
  const double largo = 2e10;
  p_.BDProyecto.Ejecutar("UPDATE Tramos SET LT = ?1", {largo});
  const QJsonObject r = Json({ruta_, "LARGA"});
  const QJsonArray tramos = r["tramos"].toArray(), juntas = r["juntas"].toArray();
  ASSERT_EQ(tramos.size(), 2);
  ASSERT_EQ(juntas.size(), 3);
  const double momento = w * largo * largo / 8, reaccion = w * largo / 8;
  EXPECT_NEAR(N(tramos[0].toObject()["MomentoFinal"]), -momento, 1e-6 * momento);
  EXPECT_NEAR(N(juntas[0].toObject()["ReaccionVertical"]), 3 * reaccion, 1e-6 * reaccion);
  EXPECT_NEAR(N(juntas[1].toObject()["ReaccionVertical"]), 10 * reaccion, 1e-6 * reaccion);
}

TEST_F(Herramienta, StationsCarrySectionForcesAndTheConcreteDesign) {
  GuardarContinua("C");
  GuardarContinua("S", 1);
  const QJsonObject c = Json({ruta_, "C", "--estaciones", "4"});
  const QJsonArray estaciones = c["tramos"].toArray()[0].toObject()["estaciones"].toArray();
  ASSERT_EQ(estaciones.size(), 5);
  const double R1 = 3 * w * L / 8;
  for (int k = 0; k <= 4; ++k) {
    const QJsonObject e = estaciones[k].toObject();
    const double x = L * k / 4;
    EXPECT_NEAR(N(e["x"]), x, 1e-12);
    EXPECT_NEAR(N(e["M"]), R1 * x - w * x * x / 2, 1e-6) << x;
    EXPECT_NEAR(N(e["V"]), R1 - w * x, 1e-6) << x;
    EXPECT_GE(N(e["AsSup"]), 14.0 / 4200 * 30 * 45 - 1e-12);
    EXPECT_TRUE(e["Excede"].isBool());
    EXPECT_EQ(e["estribos"].toString().left(1), "@");
  }
  // Over the middle support the factored hogging moment puts the steel on top.
  const QJsonObject apoyo = estaciones[4].toObject();
  ModeloViga v = Leer("C");
  double asSup = 0, asInf = 0;
  bool excede = true;
  DisenarFlexion(v, DatosDePrueba(), 1, -w * L * L / 8 * v.FMTramo[1], asSup, asInf, excede);
  EXPECT_NEAR(N(apoyo["AsSup"]), asSup, 1e-9);
  EXPECT_GT(N(apoyo["AsSup"]), N(apoyo["AsInf"]));

  const QJsonObject s = Json({ruta_, "S", "--estaciones", "2"});
  const QJsonObject e = s["tramos"].toArray()[1].toObject()["estaciones"].toArray()[1].toObject();
  EXPECT_TRUE(e.contains("M"));
  EXPECT_FALSE(e.contains("AsSup"));  // no concrete design for a steel beam
  EXPECT_FALSE(e.contains("estribos"));
}

TEST_F(Herramienta, FailuresPrintOneSpanishLineAndNothingElse) {
  GuardarContinua("BUENA");
  ModeloViga suelta = VigaDeTramos({4});
  suelta.NombreVigaActual = "SUELTA";
  suelta.W1[1] = 1000;
  Nueva(suelta);
  std::ofstream(dir_ / "texto.vig") << "no soy un proyecto\n";
  ExpectFallo({(dir_ / "falta.vig").string(), "BUENA"}, "falta.vig");
  ExpectFallo({(dir_ / "texto.vig").string(), "BUENA"}, "texto.vig");
  ExpectFallo({ruta_, "OTRA"}, "La viga \"OTRA\" no existe");
  ExpectFallo({ruta_, "SUELTA"}, "no tiene apoyos ni resortes");
  ExpectFallo({ruta_}, "Uso:");
  ExpectFallo({ruta_, "BUENA", "--estaciones", "0"}, "estaciones");
  ExpectFallo({ruta_, "BUENA", "--estaciones", "4x"}, "estaciones");
  ExpectFallo({ruta_, "BUENA", "--pasos", "4"}, "estaciones");
}

TEST_F(Herramienta, AnalysesEveryBeamOfTheExampleProject) {
  // A copy, so that nothing touches the program folder.
  const auto ejemplo = dir_ / "Ejemplo.vig";
  std::filesystem::copy_file(
      std::string(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/Ejemplo Demostrativo.vig", ejemplo);
  ProyectoAbierto p;
  p.BDProyecto = AbrirProyecto(ejemplo.string());
  AbrirRegistrosProyecto(p);
  ASSERT_GT(p.RsDivuz.Cantidad(), 0);
  for (p.RsDivuz.MoverPrimero(); !p.RsDivuz.AlFinal(); p.RsDivuz.MoverSiguiente()) {
    const std::string nombre = p.RsDivuz.Texto("NombreViga");
    SCOPED_TRACE(nombre);
    ModeloViga v;
    v.NombreVigaActual = nombre;
    LeerViga(p.BDProyecto, v);
    const QJsonObject r = Json({ejemplo.string(), nombre, "--estaciones", "8"});
    ASSERT_EQ(r["NT"].toInt(), v.NT);
    ASSERT_EQ(r["juntas"].toArray().size(), v.NT + 1);
    const QJsonArray tramos = r["tramos"].toArray();
    ASSERT_EQ(tramos.size(), v.NT);
    for (const QJsonValue& t : tramos) {
      // The stations run from the span's first end force to its last.
      const QJsonObject tramo = t.toObject();
      const QJsonArray estaciones = tramo["estaciones"].toArray();
      ASSERT_EQ(estaciones.size(), 9);
      const QJsonObject primera = estaciones[0].toObject(), ultima = estaciones[8].toObject();
      EXPECT_EQ(N(primera["x"]), 0);
      EXPECT_EQ(N(primera["M"]), N(tramo["MomentoInicial"]));
      const double Mf = N(tramo["MomentoFinal"]);
      EXPECT_NEAR(N(ultima["M"]), Mf, 1e-9 * (1 + std::fabs(Mf) + std::fabs(N(primera["M"]))));
      EXPECT_EQ(primera.contains("estribos"), v.OpcionConcreto == 0);
    }
  }
}

// A user's kind-3 load of 300 kgf/m given from 3 m back to 1 m on span 1 of the
// example's "V-2 ENTREPISO", its only load, with no self weight: the beam view
// draws it downward over 1 to 3 m, and the analysis takes it so, exactly as with
// its positions exchanged.
TEST_F(Herramienta, AStretchGivenBackwardsIsAnalysedAsDrawn) {
  const std::string viga = "V-2 ENTREPISO";
  const auto Ejemplo = [&](const std::string& archivo, double La, double Lb) {
    const auto ruta = dir_ / archivo;
    std::filesystem::copy_file(
        std::string(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/Ejemplo Demostrativo.vig", ruta);
    BaseDatos bd = AbrirProyecto(ruta.string());
    bd.Ejecutar("UPDATE GeneralProyecto SET PPV = 0");
    bd.Ejecutar(
        "UPDATE CargasTramos SET W1 = 0, CantW2 = 0, CantW3 = 0, W4 = 0, W5 = 0, CantW6 = 0, "
        "CantW7 = 0, CantW8 = 0 WHERE NombreViga = ?1",
        {viga});
    bd.Ejecutar(
        "UPDATE CargasTramos SET CantW3 = 1, W3_1 = 300, La3_1 = ?2, Lb3_1 = ?3 "
        "WHERE NombreViga = ?1 AND Tramo = 1",
        {viga, La, Lb});
    bd.Cerrar();
    return Correr({ruta.string(), viga, "--estaciones", "6"});
  };
  const Salida invertida = Ejemplo("invertida.vig", 3, 1), ordenada = Ejemplo("ordenada.vig", 1, 3);
  ASSERT_EQ(invertida.estado, 0) << invertida.err;
  EXPECT_EQ(invertida.out, ordenada.out);
  const QJsonObject r = QJsonDocument::fromJson(QByteArray::fromStdString(invertida.out)).object();
  double suma = 0;
  for (const QJsonValue& j : r["juntas"].toArray()) suma += N(j.toObject()["ReaccionVertical"]);
  EXPECT_NEAR(suma, 300 * 2, 1e-9);
}

// One span of 4.5 m under 8000 kgf/m, simply supported or built in at one joint,
// run backwards by a joint displaced past its neighbour or by a negative length:
// station k, counted from joint 1, gives the moment and the steel of the span run
// forwards at its station k, its x below 0 and its shear with the sign of the
// member's axes; the end forces printed stay in those axes.
TEST_F(Herramienta, ASpanRunBackwardsHasTheMomentsAndSteelOfTheSpanRunForwards) {
  const double luz = 4.5, carga = 8000;
  struct Apoyos {
    const char* que;
    int16_t primera, segunda;
    double M1, V1;  // service moment and shear at joint 1 of the forward span
  };
  const Apoyos casos[] = {
      {"simply supported", ApoyoFijo, RodilloEnX, 0, carga * luz / 2},
      {"joint 1 built in", Empotramiento, RodilloEnX, -carga * luz * luz / 8, 5 * carga * luz / 8},
      {"joint 2 built in", RodilloEnX, Empotramiento, 0, 3 * carga * luz / 8}};
  enum Forma { Adelante, Desplazada, Negativa };
  const int estaciones = 9;
  for (const Apoyos& c : casos) {
    const auto Tramo = [&](Forma forma) {
      const std::string nombre = std::string(c.que) + " " + std::to_string(forma);
      ModeloViga v = VigaDeTramos({forma == Negativa ? -luz : luz}, 0.25, 0.55);
      v.NombreVigaActual = nombre;
      v.FMayoracion = 1.4;
      v.W1[1] = static_cast<int32_t>(carga);
      Apoyar(v, 1, c.primera);
      Apoyar(v, 2, c.segunda);
      if (forma == Desplazada) Desplazar(v, 2, -2 * luz, 0);
      Nueva(v);
      return Json({ruta_, nombre, "--estaciones", std::to_string(estaciones)})["tramos"].toArray()[0].toObject();
    };
    const QJsonObject adelante = Tramo(Adelante);
    const QJsonArray a = adelante["estaciones"].toArray();
    ASSERT_EQ(a.size(), estaciones + 1) << c.que;
    for (int k = 0; k <= estaciones; ++k) {
      const double x = luz * k / estaciones;
      EXPECT_NEAR(N(a[k].toObject()["M"]), c.M1 + c.V1 * x - carga * x * x / 2, 1e-6) << c.que << " " << k;
    }
    // The forward span's faces: sagging steel at the bottom mid-span.
    EXPECT_GT(N(a[4].toObject()["AsInf"]), N(a[4].toObject()["AsSup"])) << c.que;
    for (Forma forma : {Desplazada, Negativa}) {
      SCOPED_TRACE(std::string(c.que) + (forma == Negativa ? ", LT -4.5" : ", joint 2 displaced -9"));
      const QJsonObject atras = Tramo(forma);
      const QJsonArray b = atras["estaciones"].toArray();
      ASSERT_EQ(b.size(), a.size());
      for (int k = 0; k <= estaciones; ++k) {
        const QJsonObject ea = a[k].toObject(), eb = b[k].toObject();
        EXPECT_NEAR(N(eb["x"]), -N(ea["x"]), 1e-12) << k;
        EXPECT_NEAR(N(eb["M"]), N(ea["M"]), 1e-6) << k;
        EXPECT_NEAR(N(eb["V"]), -N(ea["V"]), 1e-6) << k;
        EXPECT_NEAR(N(eb["AsSup"]), N(ea["AsSup"]), 1e-9) << k;
        EXPECT_NEAR(N(eb["AsInf"]), N(ea["AsInf"]), 1e-9) << k;
        EXPECT_EQ(eb["Excede"], ea["Excede"]) << k;
        EXPECT_EQ(eb["estribos"], ea["estribos"]) << k;
      }
      // The member's axes turned: station 0's moment is the other sign of the printed one.
      EXPECT_NEAR(N(atras["MomentoInicial"]), -c.M1, 1e-6);
      EXPECT_NEAR(N(b[0].toObject()["M"]), -N(atras["MomentoInicial"]), 1e-6);
    }
  }
}
