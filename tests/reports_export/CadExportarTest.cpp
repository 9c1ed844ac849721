// The CAD export without its window: what each table receives, how a beam replaces
// its earlier rows, and what a failure leaves on disk.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Analisis.h"
#include "CadPrueba.h"
#include "DibujosResultado.h"

namespace {

std::vector<std::string> Campos(const std::string& fila) {
  std::vector<std::string> r;
  std::string campo;
  std::istringstream s(fila);
  while (std::getline(s, campo, '|')) r.push_back(campo);
  if (!fila.empty() && fila.back() == '|') r.push_back("");
  return r;
}

double Numero(const std::string& texto) { return std::stod(texto); }

}  // namespace

using CadExportar = CadPrueba;

// The worked span: h 0.60, D8 0.04 (d 0.56), 5.00 m between supports 0.15 wide
// each side. A tie: h 0.55, D8 0.05 gives d/4 = 0.125 exactly, kept as 0.12.
// The clear span of span i runs from its left joint's right width LDer[i] to its
// right joint's left width LIzq[i + 1].
TEST_F(CadExportar, StirrupsFollowTheLayoutOfTheProject) {
  struct Anchos {
    double izquierda, derecha;  // LIzq and LDer of a joint
  };
  struct Caso {
    bool sismico;
    double h, d8;
    double sepExtremo, sepCentro, zonaExtremo;
    std::array<double, 2> zonaCentro;  // of spans 1 and 2
    std::vector<Anchos> anchos;        // of joints 1 to 3; none: 0.15 each side
  };
  const Caso casos[] = {
      {true, 0.60, 0.04, 0.14, 0.28, 1.2, {5.0 - 0.3 - 2.4, 5.0 - 0.3 - 2.4}, {}},
      {false, 0.60, 0.04, 0.28, 0.28, 0, {4.7, 4.7}, {}},
      {true, 0.55, 0.05, 0.12, 0.25, 1.1, {5.0 - 0.3 - 2.2, 5.0 - 0.3 - 2.2}, {}},
      // Supports and end zones longer than the span: a negative middle zone, as computed.
      // (d/2 = 0.575, a tie going up to the even 0.58.)
      {true, 1.20, 0.05, 0.29, 0.58, 2.4, {5.0 - 0.3 - 4.8, 5.0 - 0.3 - 4.8}, {}},
      // Every joint wider on one side than on the other.
      {true, 0.60, 0.04, 0.14, 0.28, 1.2,
       {5.0 - (0.10 + 0.25) - 2.4, 5.0 - (0.20 + 0.30) - 2.4},
       {{0.05, 0.10}, {0.25, 0.20}, {0.30, 0.35}}},
      {false, 0.60, 0.04, 0.28, 0.28, 0, {5.0 - (0.10 + 0.25), 5.0 - (0.20 + 0.30)},
       {{0.05, 0.10}, {0.25, 0.20}, {0.30, 0.35}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "sismico " << c.sismico << " h " << c.h << " anchos "
                                    << c.anchos.size());
    Datos(c.sismico, c.d8);
    ModeloViga v = VigaCad("V1", {5.0, 5.0}, 0.3, c.h);
    for (size_t j = 0; j < c.anchos.size(); ++j) {
      v.LIzq[j + 1] = c.anchos[j].izquierda;
      v.LDer[j + 1] = c.anchos[j].derecha;
    }
    Guarde(v);
    const ResultadoCad r = Exporte({"V1"}, ModoCad::Nuevo);
    ASSERT_FALSE(r.falla) << r.falla->Descripcion();
    const auto filas = Consulta("SELECT * FROM VigaEstribos ORDER BY Tramo");
    ASSERT_EQ(filas.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      const auto f = Campos(filas[i]);
      ASSERT_EQ(f.size(), 14u);
      EXPECT_EQ(f[0], "V1");
      EXPECT_EQ(f[1], std::to_string(i + 1));
      EXPECT_DOUBLE_EQ(Numero(f[2]), c.sepExtremo);
      EXPECT_DOUBLE_EQ(Numero(f[4]), c.sepCentro);
      EXPECT_DOUBLE_EQ(Numero(f[6]), c.sepExtremo);
      EXPECT_EQ(f[3] + f[5] + f[7], "222");
      EXPECT_NEAR(Numero(f[8]), c.zonaExtremo, 1e-12);
      EXPECT_NEAR(Numero(f[9]), c.zonaCentro[size_t(i)], 1e-12);
      EXPECT_NEAR(Numero(f[10]), c.zonaExtremo, 1e-12);
      EXPECT_EQ(f[11] + f[12] + f[13], "3/8\"3/8\"3/8\"");
    }
    EXPECT_EQ(Consulta("SELECT NodoSismico FROM VigaDatos")[0], c.sismico ? "-1" : "0");
  }
}

// Counts 1, NT, NT + 1, NT, NT; the general, span and joint fields; a joint without
// support widths is no beam support even on beams.
TEST_F(CadExportar, EveryTableGetsItsRowsAndFields) {
  ModeloViga v = VigaCad("V-7", {4.0, 6.0, 3.5}, 0.25, 0.55, 0.2);
  v.NumTiposDivuz = 2;
  v.B1.push_back(0.4);
  v.T1.push_back(0.7);
  v.Designacion.push_back("");
  v.VT[2] = 2;
  v.LIzq[4] = v.LDer[4] = 0;
  v.HC[3] = 0.8;
  Guarde(v);
  struct Caso {
    ApoyoCad apoyo;
    const char* colInf;
    const char* vigaEnJuntas;  // OpcionViga of joints 1 to 4
  };
  const Caso casos[] = {{ApoyoCad::SobreDivuz, "0", "-1-1-10"},
                        {ApoyoCad::SobreColumnas, "-1", "0000"}};
  for (const Caso& c : casos) {
    ASSERT_FALSE(Exporte({"V-7"}, ModoCad::Nuevo, c.apoyo).falla);
    EXPECT_EQ(Consulta("SELECT * FROM VigaDatos"),
              std::vector<std::string>{"V-7|3|50|20|50|||0|0|0|0|0|0|3/8\"|0.3|0.5|1|-1|-1"});
    EXPECT_EQ(Consulta("SELECT * FROM VigaTramos ORDER BY Numero"),
              (std::vector<std::string>{"V-7|1|4.0|0.25|0.55|0", "V-7|2|6.0|0.4|0.7|0",
                                        "V-7|3|3.5|0.25|0.55|0"}));
    const auto ejes = Consulta("SELECT * FROM VigaEjes ORDER BY Numero");
    ASSERT_EQ(ejes.size(), 4u);
    EXPECT_EQ(ejes[0], std::string("V-7|1|A|") + c.colInf + "|0.2|0.2|0|0|0|" +
                           (c.apoyo == ApoyoCad::SobreDivuz ? "-1" : "0") + "|0.4|0.5|0");
    EXPECT_EQ(ejes[2], std::string("V-7|3|C|") + c.colInf + "|0.2|0.2|0|0|0|" +
                           (c.apoyo == ApoyoCad::SobreDivuz ? "-1" : "0") + "|0.4|0.8|0");
    EXPECT_EQ(ejes[3], std::string("V-7|4|D|") + c.colInf + "|0.0|0.0|0|0|0|0|0.0|0.5|0");
    std::string vigaEnJuntas;
    for (const auto& f : ejes) vigaEnJuntas += Campos(f)[9];
    EXPECT_EQ(vigaEnJuntas, c.vigaEnJuntas);
    EXPECT_EQ(Consulta("SELECT count(*) FROM VigaEstribos")[0], "3");
    EXPECT_EQ(Consulta("SELECT Numero, Tramo FROM VigaRefTeorico ORDER BY Tramo"),
              (std::vector<std::string>{"0|1", "0|2", "0|3"}));
    EXPECT_EQ(Consulta("SELECT * FROM Proyecto"),
              std::vector<std::string>{"Torre Sur|Cliente Ñ|Dueño|Ing. Pérez|09/01/2025|250.0|4200.0|"
                                       "0.025|0.025|0.05|-1|0.04|0|-1|0|0|12"});
  }
}

// The steel summary is the design tab's: 2 stations a metre, whatever the screen
// last used; the values are the design's of this beam, not of another.
TEST_F(CadExportar, TheoreticalSteelIsTheSummaryAtTwoStationsAMetre) {
  ModeloViga v = VigaCad("V2", {6.3, 4.1});
  v.W1[1] = 4000;
  Guarde(v);
  ASSERT_FALSE(Exporte({"V2"}, ModoCad::Nuevo).falla);

  auto resumen = [&](int16_t divisiones) {
    ModeloViga m = Leer("V2");
    DatosProyecto d;
    LeerDatosProyecto(p_.BDProyecto, d);
    ResultadosAnalisis r;
    AnalizarViga(m, d, r);
    EstadoVista vista;
    vista.DivisionesDiseno = divisiones;
    ResumenAcero acero;
    ContextoDibujo ctx{m, d, r, vista, acero, {}};
    CalculeAceroTramos(ctx);
    return acero;
  };
  const ResumenAcero dos = resumen(2), otra = resumen(7);
  ASSERT_NE(dos.AsSupCentro, otra.AsSupCentro) << "the beam does not tell the divisions apart";
  const auto filas = Consulta("SELECT * FROM VigaRefTeorico ORDER BY Tramo");
  ASSERT_EQ(filas.size(), 2u);
  for (int i = 1; i <= 2; ++i) {
    const auto f = Campos(filas[i - 1]);
    const double esperado[6] = {dos.AsSupIzquierda[i], dos.AsSupCentro[i], dos.AsSupDerecha[i],
                                dos.AsInfIzquierda[i], dos.AsInfCentro[i], dos.AsInfDerecha[i]};
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(Numero(f[3 + k]), esperado[k]) << i << " " << k;
  }
  // A loaded span needs bottom steel in its middle beyond the ends'.
  EXPECT_GT(Numero(Campos(filas[0])[7]), 0);
}

// Names are data: quotes, a column's name, edge blanks; a name matches whatever
// its case. Only that beam's rows are replaced, in all thirteen tables.
TEST_F(CadExportar, ABeamReplacesOnlyItsOwnRows) {
  const std::vector<std::string> nombres = {"Nombre", "NombreViga", "A\"B", "O'Brien", " V1 ", "V-1"};
  for (size_t k = 0; k < nombres.size(); ++k)
    Guarde(VigaCad(nombres[k], std::vector<double>(k % 3 + 1, 4.0)));
  ASSERT_EQ(Exporte(nombres, ModoCad::Nuevo).exportadas, int(nombres.size()));
  const auto proyecto = Consulta("SELECT * FROM Proyecto");
  // Rows the CAD program keeps for each beam in the tables the export never fills.
  for (std::string_view t : TablasVigaCad)
    for (const auto& n : nombres) EjecuteCad("INSERT INTO " + std::string(t) + " (Nombre) VALUES (" + Literal(n) + ")");

  // Every row of the thirteen tables but those of the given names, table by table.
  auto resto = [&](const std::string& a, const std::string& b) {
    std::string sql;
    for (std::string_view t : TablasVigaCad)
      sql += "SELECT '" + std::string(t) + "', * FROM " + std::string(t) + " WHERE Nombre <> " +
             Literal(a) + " AND Nombre <> " + Literal(b) + " ORDER BY rowid;";
    return Consulta(sql);
  };
  // The rows of one name (byte for byte) in each of the thirteen tables.
  auto cuentas = [&](const std::string& nombre) {
    std::string sql;
    for (std::string_view t : TablasVigaCad)
      sql += "SELECT count(*) FROM " + std::string(t) + " WHERE Nombre = " + Literal(nombre) + ";";
    return Consulta(sql);
  };
  for (std::string reexportada : nombres) {
    SCOPED_TRACE(reexportada);
    const std::string viejo = reexportada;
    const auto otras = resto(viejo, viejo);
    // "V-1" is renamed "v-1" in the project first: the same beam by the project's rule.
    if (reexportada == "V-1") {
      RenombrarViga(p_, "V-1", "v-1");
      reexportada = "v-1";
    }
    ModeloViga m = Leer(reexportada);
    const ResultadoCad r = Exporte({reexportada}, ModoCad::Anexar);
    ASSERT_FALSE(r.falla) << r.falla->Descripcion();
    EXPECT_EQ(r.exportadas, 1);
    // Other beams, and the rows the CAD program kept for them, are untouched.
    EXPECT_EQ(resto(viejo, reexportada), otras);
    if (viejo != reexportada) {
      EXPECT_EQ(cuentas(viejo), std::vector<std::string>(13, "0"));
    }
    // VigaAuxiliares, VigaCortes, VigaDatos, VigaEjes, VigaEstribos, VigaIguales,
    // VigaParamento, VigaRefTeorico, four reinforcement tables, VigaTramos.
    const std::string nt = std::to_string(m.NT), juntas = std::to_string(m.NT + 1);
    EXPECT_EQ(cuentas(reexportada), (std::vector<std::string>{"0", "0", "1", juntas, nt, "0", "0", nt,
                                                              "0", "0", "0", "0", nt}));
    EXPECT_EQ(Consulta("SELECT * FROM Proyecto"), proyecto);
  }
}

// Marked rows only, in list order; unmarked rows move the progress too.
TEST_F(CadExportar, ProgressFollowsEveryRowAndTheCountTheMarkedOnes) {
  for (const char* n : {"A", "B", "C", "D"}) Guarde(VigaCad(n, {4.0}));
  PedidoCad pedido = Pedido(ModoCad::Nuevo);
  std::vector<double> progreso;
  pedido.progreso = [&](double v) { progreso.push_back(v); };
  const ResultadoCad r = ExportarVigasCAD(
      p_.BDProyecto, {{"A", true}, {"B", false}, {"C", true}, {"D", true}}, pedido);
  EXPECT_FALSE(r.falla);
  EXPECT_EQ(r.exportadas, 3);
  EXPECT_EQ(progreso, (std::vector<double>{25, 50, 75, 100}));
  EXPECT_EQ(Consulta("SELECT Nombre FROM VigaDatos ORDER BY rowid"),
            (std::vector<std::string>{"A", "C", "D"}));
}

// Appending to a missing file makes a new CAD project, general row included;
// appending again keeps that row and the other beams.
TEST_F(CadExportar, AppendingToAMissingFileMakesANewProject) {
  Guarde(VigaCad("A", {4.0}));
  Guarde(VigaCad("B", {4.0, 3.0}));
  ASSERT_FALSE(Exporte({"A"}, ModoCad::Anexar).falla);
  EXPECT_EQ(Consulta("SELECT Proyecto, Fecha FROM Proyecto"), std::vector<std::string>{"Torre Sur|09/01/2025"});
  PedidoCad otroDia = Pedido(ModoCad::Anexar);
  otroDia.hoy = [] { return std::chrono::year(2030) / 12 / 31; };
  ASSERT_FALSE(ExportarVigasCAD(p_.BDProyecto, {{"B", true}, {"A", true}}, otroDia).falla);
  EXPECT_EQ(Consulta("SELECT Proyecto, Fecha FROM Proyecto"), std::vector<std::string>{"Torre Sur|09/01/2025"});
  EXPECT_EQ(Consulta("SELECT Nombre, NT FROM VigaDatos ORDER BY Nombre"),
            (std::vector<std::string>{"A|1", "B|2"}));
  EXPECT_EQ(Archivos(), (std::vector<std::string>{"Obra.Cad", "Prueba.vig"}));
}

// A failing insert: the beams before stay, the failing one keeps its old rows,
// and the export stops there. A damaged beam does the same before any write.
TEST_F(CadExportar, AFailureLeavesTheFailingBeamAsItWas) {
  for (const char* n : {"A", "B", "C"}) Guarde(VigaCad(n, {4.0, 4.0}));
  ASSERT_EQ(Exporte({"A", "B", "C"}, ModoCad::Nuevo).exportadas, 3);
  const auto ejesB = Consulta("SELECT * FROM VigaEjes WHERE Nombre = 'B'");
  Guarde(VigaCad("B", {3.0, 3.0, 3.0}));
  Guarde(VigaCad("A", {5.0}));
  EjecuteCad("CREATE TRIGGER Falla BEFORE INSERT ON VigaEjes WHEN NEW.Nombre = 'B' "
             "BEGIN SELECT RAISE(ABORT, 'eje rechazado'); END");
  const ResultadoCad r = Exporte({"A", "B", "C"}, ModoCad::Anexar);
  ASSERT_TRUE(r.falla);
  EXPECT_EQ(r.falla->Numero(), ErrBaseDatos);
  EXPECT_NE(r.falla->Descripcion().find("eje rechazado"), std::string::npos) << r.falla->Descripcion();
  EXPECT_EQ(r.falla->Descripcion().rfind("Viga \"B\": ", 0), 0u) << "the failing beam is named";
  EXPECT_EQ(r.exportadas, 1);
  EXPECT_EQ(Cuenta("VigaTramos", "A"), 1);
  EXPECT_EQ(Cuenta("VigaTramos", "B"), 2);
  EXPECT_EQ(Consulta("SELECT * FROM VigaEjes WHERE Nombre = 'B'"), ejesB);
  for (std::string_view t : {"VigaDatos", "VigaEstribos", "VigaRefTeorico"})
    EXPECT_EQ(Cuenta(std::string(t), "B"), std::string(t) == "VigaDatos" ? 1 : 2) << t;

  // A beam whose span names a beam type it does not have cannot be read or analysed.
  EjecuteCad("DROP TRIGGER Falla");
  Sentencia(p_.BDProyecto, "UPDATE Tramos SET VT = 9 WHERE NombreViga = 'C'").Ejecutar();
  const ResultadoCad danada = Exporte({"B", "C"}, ModoCad::Anexar);
  ASSERT_TRUE(danada.falla);
  EXPECT_NE(danada.falla->Descripcion().find("\"C\""), std::string::npos) << danada.falla->Descripcion();
  EXPECT_EQ(danada.exportadas, 1);
  EXPECT_EQ(Cuenta("VigaTramos", "B"), 3);
  EXPECT_EQ(Cuenta("VigaTramos", "C"), 2);
}

// Nothing reaches the target unless the whole new project was written.
TEST_F(CadExportar, ANewProjectReplacesTheFileOnlyOnSuccess) {
  Guarde(VigaCad("A", {4.0}));
  Guarde(VigaCad("B", {4.0}));
  ASSERT_FALSE(Exporte({"A"}, ModoCad::Nuevo).falla);
  const std::string antes = Bytes(destino_);
  Sentencia(p_.BDProyecto, "UPDATE Tramos SET VT = 9 WHERE NombreViga = 'B'").Ejecutar();
  const ResultadoCad r = Exporte({"A", "B"}, ModoCad::Nuevo);
  ASSERT_TRUE(r.falla);
  EXPECT_EQ(Bytes(destino_), antes);
  EXPECT_EQ(Archivos(), (std::vector<std::string>{"Obra.Cad", "Prueba.vig"}));

  PedidoCad sinPlantilla = Pedido(ModoCad::Nuevo);
  sinPlantilla.plantilla = (dir_ / "no-esta.qor").string();
  const ResultadoCad copia = ExportarVigasCAD(p_.BDProyecto, {{"A", true}}, sinPlantilla);
  ASSERT_TRUE(copia.falla);
  EXPECT_NE(copia.falla->Descripcion().find("plantilla"), std::string::npos);
  EXPECT_EQ(Bytes(destino_), antes);
  EXPECT_EQ(Archivos(), (std::vector<std::string>{"Obra.Cad", "Prueba.vig"}));

  Sentencia(p_.BDProyecto, "UPDATE Tramos SET VT = 1 WHERE NombreViga = 'B'").Ejecutar();
  ASSERT_FALSE(Exporte({"A", "B"}, ModoCad::Nuevo).falla);
  EXPECT_EQ(Consulta("SELECT count(*) FROM VigaDatos")[0], "2");
  EXPECT_EQ(Archivos(), (std::vector<std::string>{"Obra.Cad", "Prueba.vig"}));
}

// A file that is not a CAD project is refused, byte for byte untouched.
TEST_F(CadExportar, AForeignFileIsRefusedUntouched) {
  Guarde(VigaCad("A", {4.0}));
  struct Caso {
    std::string contenido;
    int numero;
  };
  const std::string jet = std::string("\0\1\0\0Standard Jet DB\0", 20) + std::string(2000, '\x5a');
  const Caso casos[] = {{jet, ErrArchivoNoValido}, {"", ErrTablaNoEncontrada}};
  for (const Caso& c : casos) {
    std::ofstream(destino_, std::ios::binary) << c.contenido;
    const ResultadoCad r = Exporte({"A"}, ModoCad::Anexar);
    ASSERT_TRUE(r.falla);
    EXPECT_EQ(r.falla->Numero(), c.numero) << r.falla->Descripcion();
    EXPECT_EQ(Bytes(destino_), c.contenido);
  }
  // A database of another kind: the tables are missing.
  std::filesystem::remove(destino_);
  std::filesystem::copy_file(ruta_, destino_);
  const std::string proyecto = Bytes(destino_);
  const ResultadoCad r = Exporte({"A"}, ModoCad::Anexar);
  ASSERT_TRUE(r.falla);
  EXPECT_EQ(r.falla->Numero(), ErrTablaNoEncontrada);
  EXPECT_EQ(Bytes(destino_), proyecto);
}

// Unknown and steel beams are refused by name.
TEST_F(CadExportar, OnlyConcreteBeamsOfTheProject) {
  ModeloViga acero = VigaCad("M1", {4.0});
  acero.OpcionConcreto = 1;
  acero.B1[1] = 30;
  acero.T1[1] = 5000;
  Guarde(acero);
  Guarde(VigaCad("b", {4.0}));
  Guarde(VigaCad("a", {4.0}));
  Registros rs = AbrirRegistrosExportar(p_.BDProyecto);
  std::vector<std::string> lista;
  for (int k = 0; k < rs.Cantidad(); ++k) {
    rs.FijarPosicion(k);
    lista.push_back(rs.Texto("NombreViga"));
  }
  EXPECT_EQ(lista, (std::vector<std::string>{"a", "b"}));
  for (const char* n : {"M1", "Z"}) {
    const ResultadoCad r = Exporte({n}, ModoCad::Nuevo);
    ASSERT_TRUE(r.falla) << n;
    EXPECT_NE(r.falla->Descripcion().find(n), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(destino_));
  }
  // Named in another case, a beam is written under its stored name.
  ASSERT_FALSE(Exporte({"B"}, ModoCad::Nuevo).falla);
  EXPECT_EQ(Consulta("SELECT Nombre FROM VigaDatos"), std::vector<std::string>{"b"});
}

TEST(NombreCadPredeterminado, ReplacesTheLastExtensionOrAddsOne) {
  const std::pair<std::string, std::string> casos[] = {
      {"Edificio.vig", "Edificio.cad"}, {"Edificio A.vig", "Edificio A.cad"}, {"Obra", "Obra.cad"},
      {"Torre.2.vig", "Torre.2.cad"},   {"AB.VIG", "AB.cad"}};
  for (const auto& [proyecto, cad] : casos) EXPECT_EQ(NombreCadPredeterminado(proyecto), cad);
}
