// A stored beam is read as its file means it. The same beam stored in another form
// the file gives a meaning to (other keys, rows beyond its spans, an empty concrete
// size, a material, load direction or yes/no field stored as another number than
// the program writes) gives the tools the same results: the analysis output and the
// pictures of the three result tabs, byte for byte. A beam without spans goes
// through every tool.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "HerramientaPrueba.h"

namespace {

using Sql = std::vector<std::string>;

class FormasGuardadas : public ProyectoHerramientas {
 protected:
  void SetUp() override {
    ProyectoHerramientas::SetUp();
    DatosProyecto d = DatosDePrueba();
    d.PPV = d.DEFCOR = d.OpcionEstribos = true;
    EscribirDatosProyecto(p_.BDProyecto, d);
    // Three spans, the middle one sloped, two beam types; a perpendicular and a
    // vertical uniform load, a point load.
    ModeloViga v = VigaDeTramos({4, 5, 3});
    v.NombreVigaActual = "V1";
    v.NumTiposDivuz = 2;
    v.B1.push_back(0.25);
    v.T1.push_back(0.6);
    v.Designacion.emplace_back();
    v.VT[2] = 2;
    Desplazar(v, 3, 0, 1);
    Desplazar(v, 4, 0, 1);
    v.W1 = {0, 1200, 900, 700};
    v.Gravedad = {0, 0, 1, 0};
    PonerPuntual(v, 3, 2500, 1.5);
    Apoyar(v, 1, Empotramiento);
    Apoyar(v, 2, RodilloEnX);
    Apoyar(v, 3, RodilloEnX);
    Apoyar(v, 4, ApoyoFijo);
    Nueva(v);
    p_.BDProyecto.Cerrar();
    limpio_ = Bytes(ruta_);
  }

  // The analysis output and the three result pictures of V1, the project changed by
  // `sql` (each form run once).
  std::vector<std::string> Salidas(const Sql& sql) {
    auto [hecha, nueva] = salidas_.try_emplace(sql);
    if (nueva) hecha->second = Corridas(sql);
    return hecha->second;
  }

  std::vector<std::string> Corridas(const Sql& sql) {
    std::ofstream(ruta_, std::ios::binary | std::ios::trunc) << limpio_;
    {
      BaseDatos bd = AbrirProyecto(ruta_);
      for (const std::string& s : sql) bd.Ejecutar(s);
    }
    const Corrida a = Corra(TRAVENOR_ANALISIS, {ruta_, "V1", "--estaciones", "6"});
    EXPECT_EQ(a.estado, 0) << a.error;
    std::vector<std::string> r = {a.salida};
    const std::string png = Ruta("v.png");
    for (const char* vista : {"diagramas", "diseno", "reacciones"}) {
      const Corrida d = Corra(TRAVENOR_DIBUJO, {ruta_, "V1", png, "--vista", vista});
      EXPECT_EQ(d.estado, 0) << vista << ": " << d.error;
      r.push_back(Bytes(png));
      std::filesystem::remove(png);
    }
    return r;
  }

  std::string limpio_;
  std::map<Sql, std::vector<std::string>> salidas_;
};

TEST_F(FormasGuardadas, EachFormGivesTheResultsOfTheBeamTheProgramStores) {
  struct Caso {
    const char* que;
    Sql escrita, otra;  // the program's own form and another
    Sql distinta;       // a form that means another beam
  };
  const Sql acero = {"UPDATE GeneralViga SET OpcionConcreto = 1", "UPDATE TiposDivuz SET B1 = 60, T1 = 9000"};
  const auto con = [](Sql base, const Sql& mas) {
    base.insert(base.end(), mas.begin(), mas.end());
    return base;
  };
  const Caso casos[] = {
      {"keys 0, 10, 20",
       {},
       {"UPDATE Tramos SET Tramo = (Tramo - 1) * 10", "UPDATE CargasTramos SET Tramo = (Tramo - 1) * 10",
        "UPDATE Juntas SET Numero = (Numero - 1) * 10", "UPDATE TiposDivuz SET Tipo = (Tipo - 1) * 10"},
       {"UPDATE Tramos SET Tramo = -Tramo"}},
      {"keys negative, fractional, beyond 16 bits and empty",
       {},
       {"UPDATE Tramos SET Tramo = Tramo - 40000.5", "UPDATE CargasTramos SET Tramo = Tramo + 40000",
        "UPDATE Juntas SET Numero = NULL WHERE Numero = 1", "UPDATE TiposDivuz SET Tipo = Tipo / 8.0"},
       {"UPDATE Tramos SET Tramo = -Tramo"}},
      {"rows beyond the spans and joints, repeated",
       {},
       {"INSERT INTO Tramos SELECT NombreViga, 99, 1, 2 FROM Tramos",
        "INSERT INTO CargasTramos (NombreViga, Tramo, W1) SELECT NombreViga, 99, 5 FROM CargasTramos",
        "INSERT INTO Juntas (NombreViga, Numero, NombreEje) SELECT NombreViga, 99, 'X' FROM Juntas"},
       {"INSERT INTO Tramos SELECT NombreViga, -1, 1, 2 FROM Tramos WHERE Tramo = 1"}},
      {"an empty concrete size",
       {},
       {"UPDATE TiposDivuz SET B1 = NULL, T1 = NULL WHERE Tipo = 1"},
       {"UPDATE TiposDivuz SET B1 = 0.4 WHERE Tipo = 1"}},
      {"a size of 0 or less",
       {},
       {"UPDATE TiposDivuz SET B1 = 0, T1 = -2 WHERE Tipo = 1"},
       {"UPDATE TiposDivuz SET T1 = 0.7 WHERE Tipo = 1"}},
      {"perpendicular stored as 2",
       {},
       {"UPDATE CargasTramos SET Gravedad = 2 WHERE Gravedad = 1"},
       {"UPDATE CargasTramos SET Gravedad = 0"}},
      {"steel stored as 2", acero, con(acero, {"UPDATE GeneralViga SET OpcionConcreto = 2"}),
       {"UPDATE GeneralViga SET OpcionConcreto = 0"}},
      {"self weight stored as 2", {}, {"UPDATE GeneralProyecto SET PPV = 2"}, {"UPDATE GeneralProyecto SET PPV = 0"}},
      {"shear deformation stored as 0.5",
       {},
       {"UPDATE GeneralProyecto SET DEFCOR = 0.5"},
       {"UPDATE GeneralProyecto SET DEFCOR = 0"}},
      {"the beam moved 2e9 m left and down, beyond what the editor's cells hold",
       {},
       {"UPDATE JuntasDesplazadas SET XX = XX - 2e9, YY = YY - 2e9",
        "INSERT INTO JuntasDesplazadas VALUES ('V1', 1, -2e9, -2e9), ('V1', 2, -2e9, -2e9)"},
       {"UPDATE JuntasDesplazadas SET YY = 0"}},
      {"a negative length, which runs span 1 backwards as joints displaced past their neighbours do",
       {"INSERT INTO JuntasDesplazadas VALUES ('V1', 2, -8, 0), ('V1', 3, -8, 0), ('V1', 4, -8, 0)"},
       {"UPDATE Tramos SET LT = -4 WHERE Tramo = 1"},
       {}},
      {"every key 0, as a writer that does not set them leaves them",
       {},
       {"UPDATE Tramos SET Tramo = 0", "UPDATE CargasTramos SET Tramo = 0", "UPDATE Juntas SET Numero = 0",
        "UPDATE TiposDivuz SET Tipo = 0"},
       {"CREATE TEMP TABLE copia AS SELECT * FROM CargasTramos", "DELETE FROM CargasTramos",
        "INSERT INTO CargasTramos SELECT * FROM copia ORDER BY Tramo DESC", "DROP TABLE copia",
        "UPDATE CargasTramos SET Tramo = 0"}},
      {"a load row stored twice under key 1, read in the order stored",
       {"UPDATE CargasTramos SET Tramo = Tramo + 1 WHERE Tramo >= 2",
        "INSERT INTO CargasTramos SELECT * FROM CargasTramos WHERE Tramo = 1",
        "UPDATE CargasTramos SET Tramo = 2 WHERE rowid = (SELECT max(rowid) FROM CargasTramos)"},
       {"INSERT INTO CargasTramos SELECT * FROM CargasTramos WHERE Tramo = 1"},
       {}},
      {"a support kind 5, which restrains nothing",
       {"DELETE FROM Juntasrestringidas WHERE R1 = 3"},
       {"UPDATE Juntasrestringidas SET Apoyo = 5 WHERE R1 = 3"},
       {}},
      // Nothing reads FMayoracionTC: the other form tells the header row is read.
      {"FMayoracionTC stored as -1",
       {"UPDATE GeneralViga SET FMayoracionTC = 0"},
       {"UPDATE GeneralViga SET FMayoracionTC = -1"},
       {"UPDATE GeneralViga SET FMayoracionTC = 0, FMayoracion = 1.4"}},
      {"stirrups stored as 1 and -7",
       {"UPDATE GeneralProyecto SET OpcionEstribos = 1"},
       {"UPDATE GeneralProyecto SET OpcionEstribos = -7"},
       {"UPDATE GeneralProyecto SET OpcionEstribos = 0"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const std::vector<std::string> escrita = Salidas(c.escrita);
    const std::vector<std::string> otra = Salidas(c.otra);
    ASSERT_EQ(otra.size(), escrita.size());
    EXPECT_TRUE(otra[0] == escrita[0]) << "the analysis output differs:\n" << otra[0];
    for (size_t k = 1; k < escrita.size(); ++k) {
      EXPECT_FALSE(escrita[k].empty());
      EXPECT_TRUE(otra[k] == escrita[k]) << "picture " << k;
    }
    EXPECT_FALSE(Salidas(c.distinta) == escrita) << "the form tells nothing apart";
  }
}

// The design fields of every station ("AsSup": 1.2, "Excede": false, ...), in order.
std::vector<std::string> Diseno(const std::string& salida) {
  static const std::regex campo("\"(AsSup|AsInf|Excede|estribos)\": [^,}]*");
  std::vector<std::string> r;
  for (auto i = std::sregex_iterator(salida.begin(), salida.end(), campo); i != std::sregex_iterator(); ++i)
    r.push_back(i->str());
  return r;
}

// A load factor beyond the editor's 1000 is the factor it says: twice 1000 with half
// the loads designs every station as 1000 with the whole loads, from half the
// service forces.
TEST_F(FormasGuardadas, ALoadFactorBeyondTheEditorsFieldScalesTheDesign) {
  const Sql sinPesoPropio = {"UPDATE GeneralProyecto SET PPV = 0"};
  const Sql mil = {"UPDATE GeneralProyecto SET PPV = 0", "UPDATE GeneralViga SET FMayoracion = 1000"};
  const Sql dosMil = {"UPDATE GeneralProyecto SET PPV = 0", "UPDATE GeneralViga SET FMayoracion = 2000",
                      "UPDATE CargasTramos SET W1 = W1 / 2, P1 = P1 / 2"};
  const std::string entera = Salidas(mil)[0], media = Salidas(dosMil)[0];
  const std::vector<std::string> diseno = Diseno(entera);
  ASSERT_GT(diseno.size(), 20u) << entera;
  EXPECT_EQ(Diseno(media), diseno);
  EXPECT_NE(Diseno(Salidas(sinPesoPropio)[0]), diseno) << "the factor tells nothing apart";
  static const std::regex momento("\"M\": ([-0-9.e+]+)");
  std::vector<double> m, mMedia;
  for (auto [texto, lista] : {std::pair{&entera, &m}, std::pair{&media, &mMedia}})
    for (auto i = std::sregex_iterator(texto->begin(), texto->end(), momento); i != std::sregex_iterator(); ++i)
      lista->push_back(std::stod((*i)[1]));
  ASSERT_EQ(mMedia.size(), m.size());
  for (size_t k = 0; k < m.size(); ++k) EXPECT_NEAR(mMedia[k], m[k] / 2, 1e-6 * (1 + std::abs(m[k]))) << k;
}

// A load factor of any sign or size is the factor it says. A negative one designs
// every station with the faces' steel swapped, as its factored moments change sign;
// one near 0 leaves every station the minimum steel 14 / fy x b x d on both faces. The
// drawings of every result tab take both.
TEST_F(FormasGuardadas, ALoadFactorOfAnySignOrSizeIsUsedAsAFactor) {
  struct Acero {
    double sup, inf;
    std::string excede;
  };
  static const std::regex estacion("\"AsSup\": ([-0-9.e+]+), \"AsInf\": ([-0-9.e+]+), \"Excede\": (\\w+)");
  const auto aceros = [](const std::string& salida) {
    std::vector<Acero> r;
    for (auto i = std::sregex_iterator(salida.begin(), salida.end(), estacion); i != std::sregex_iterator(); ++i)
      r.push_back({std::stod((*i)[1]), std::stod((*i)[2]), (*i)[3]});
    return r;
  };
  // Loads that need more than the minimum steel.
  const std::string cargas = "UPDATE CargasTramos SET W1 = W1 * 3, P1 = P1 * 3";
  const std::vector<Acero> base = aceros(Salidas({cargas, "UPDATE GeneralViga SET FMayoracion = 1.5"})[0]);
  ASSERT_GT(base.size(), 20u);
  const std::vector<Acero> negativo = aceros(Salidas({cargas, "UPDATE GeneralViga SET FMayoracion = -1.5"})[0]);
  ASSERT_EQ(negativo.size(), base.size());
  int distintas = 0;
  for (size_t k = 0; k < base.size(); ++k) {
    EXPECT_EQ(negativo[k].sup, base[k].inf) << k;
    EXPECT_EQ(negativo[k].inf, base[k].sup) << k;
    EXPECT_EQ(negativo[k].excede, base[k].excede) << k;
    distintas += base[k].sup != base[k].inf;
  }
  EXPECT_GT(distintas, 0) << "no station tells the faces apart";
  // Seven stations a span; span 2 is of type 2 (0.25 x 0.60), the others of type 1
  // (0.30 x 0.50); the cover is 0.05 m and fy 4200 kgf/cm2.
  const std::vector<Acero> minimo = aceros(Salidas({cargas, "UPDATE GeneralViga SET FMayoracion = 1e-300"})[0]);
  ASSERT_EQ(minimo.size(), 21u);
  for (size_t k = 0; k < minimo.size(); ++k) {
    const double esperado = 14.0 / 4200 * (k / 7 == 1 ? 25 * 55 : 30 * 45);
    EXPECT_NEAR(minimo[k].sup, esperado, 1e-9) << k;
    EXPECT_NEAR(minimo[k].inf, esperado, 1e-9) << k;
    EXPECT_EQ(minimo[k].excede, "false") << k;
  }
}

// Project values beyond the dialog's fields are analysed with their meaning: an fy of
// 1e300 changes only the steel areas, and an f'c or steel modulus above
// 9,999,999,999 gives finite results, through every tool.
TEST_F(FormasGuardadas, ProjectValuesBeyondTheDialogsFieldsAreAnalysed) {
  static const std::regex diseno(", \"(AsSup|AsInf|Excede|estribos)\": [^,}]*");
  const std::string normal = Salidas({})[0], fy = Salidas({"UPDATE GeneralProyecto SET FY = 1e300"})[0];
  EXPECT_EQ(std::regex_replace(fy, diseno, ""), std::regex_replace(normal, diseno, ""));
  EXPECT_NE(fy, normal) << "fy tells nothing apart";
  struct Caso {
    Sql sql;
    bool concreto;  // the CAD export takes concrete beams only
  };
  const Caso casos[] = {
      {{"UPDATE GeneralProyecto SET FC = 2e10, PesoConcreto = 1e4, CFormaConcreto = 1e12"}, true},
      {{"UPDATE GeneralViga SET OpcionConcreto = 1", "UPDATE TiposDivuz SET B1 = 60, T1 = 9000",
        "UPDATE GeneralProyecto SET ModuloAcero = 2e10, PesoAcero = 2e10"},
       false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sql.back());
    const std::string salida = Salidas(c.sql)[0];
    EXPECT_EQ(salida.find("inf"), std::string::npos) << salida;
    EXPECT_EQ(salida.find("nan"), std::string::npos) << salida;
    const std::string pdf = Ruta("v.pdf"), cad = Ruta("v.Cad");
    const Corrida r = Corra(TRAVENOR_REPORTE, {ruta_, pdf, "--viga", "V1", "--diagramas"});
    EXPECT_EQ(r.estado, 0) << r.error;
    std::filesystem::remove(pdf);
    if (!c.concreto) continue;
    const Corrida cadHecho = Corra(TRAVENOR_CAD, {ruta_, cad, "--nuevo", "V1"});
    EXPECT_EQ(cadHecho.estado, 0) << cadHecho.error;
    std::filesystem::remove(cad);
  }
}

// A beam of no spans: its joint 1, fixed, with an action. The analysis gives that
// joint's reactions, every picture is the cleared picture, and the report and the
// CAD export take it.
TEST_F(FormasGuardadas, ABeamWithoutSpansGoesThroughEveryTool) {
  const Sql sinTramos = {"UPDATE GeneralViga SET NT = 0", "DELETE FROM Juntasrestringidas WHERE R1 > 1",
                         "DELETE FROM JuntasDesplazadas WHERE R3 > 1",
                         "INSERT INTO AccionesNodales VALUES ('V1', 1, 250, 1000, 400)"};
  const std::vector<std::string> s = Salidas(sinTramos);
  EXPECT_NE(s[0].find("\"NT\": 0"), std::string::npos) << s[0];
  EXPECT_NE(s[0].find("\"ReaccionVertical\": 1000,"), std::string::npos) << s[0];
  EXPECT_NE(s[0].find("\"ReaccionMomento\": 250,"), std::string::npos) << s[0];
  EXPECT_EQ(s[0].find("\"junta\": 2"), std::string::npos) << s[0];
  EXPECT_FALSE(s[1].empty());
  EXPECT_TRUE(s[2] == s[1] && s[3] == s[1]) << "each tab shows the same cleared picture";

  const std::string pdf = Ruta("v.pdf"), cad = Ruta("v.Cad");
  const Corrida r = Corra(TRAVENOR_REPORTE, {ruta_, pdf, "--viga", "V1", "--diagramas", "--desplazamientos"});
  EXPECT_EQ(r.estado, 0) << r.error;
  EXPECT_GT(std::filesystem::file_size(pdf), 0u);
  const Corrida c = Corra(TRAVENOR_CAD, {ruta_, cad, "--nuevo", "V1"});
  EXPECT_EQ(c.estado, 0) << c.error;
  EXPECT_TRUE(std::filesystem::is_regular_file(cad));
}

}  // namespace
