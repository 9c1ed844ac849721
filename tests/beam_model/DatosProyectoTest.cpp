// The project data row, the beam list and opening a project file.
#include <cfloat>
#include <limits>
#include <map>
#include <utility>

#include "OperacionesModelo.h"
#include "ProyectoPrueba.h"
#include "TablasProyecto.h"
#include "VigaCompleta.h"

namespace {

using namespace std::chrono;
using Datos = ProyectoPrueba;

// The texts hold a single quote, a double quote, a line break, non-ASCII letters and an empty
// string. Reading twice into the same record checks that a read over fields already filled gives
// the same result.
TEST_F(Datos, TheProjectDataRowReadsBackAsWritten) {
  DatosProyecto d;
  d.Proyecto = "Edificio Ñandú";
  d.Propietario = "O'Brien";
  d.Calculista = "Ing. \"Pérez\"";
  d.Comentario = "línea 1\nlínea 2";
  d.Cliente = "";
  d.Fecha = year(2024) / 12 / 31;
  d.PPV = true;
  d.OpcionEstribos = true;
  d.FC = 210;
  d.FY = 4200;
  d.D8 = 0.05;
  d.PesoConcreto = 2400;
  d.CFormaConcreto = 1.2;
  d.ModuloAcero = 2.1e6;
  d.PesoAcero = 7850;
  d.CFormaAcero = 2;
  EscribirDatosProyecto(p_.BDProyecto, d);
  // Writing leaves GeneralProyecto with exactly one row.
  EXPECT_EQ(Filas("GeneralProyecto"), 1);
  DatosProyecto leido;
  LeerDatosProyecto(p_.BDProyecto, leido);
  EXPECT_EQ(leido, d);
  LeerDatosProyecto(p_.BDProyecto, leido);
  EXPECT_EQ(leido, d);
  // The raw columns show how the record is stored: the date as day/month/year text (31/12/2024
  // here), a true yes/no as -1 (PPV) and one left false as 0 (DEFCOR).
  Sentencia s(p_.BDProyecto, "SELECT Fecha, PPV, DEFCOR FROM GeneralProyecto");
  s.Paso();
  EXPECT_EQ(s.Texto(0), "31/12/2024");
  EXPECT_EQ(s.Largo(1), -1);
  EXPECT_EQ(s.Largo(2), 0);
}

// The record is written with no date set. `leido` starts at 1/1/2024, so the expected 30/12/1899
// must come from the file, not from what the record already held.
TEST_F(Datos, ARecordNeverGivenADateStoresOneThatReadsBack) {
  DatosProyecto sinFecha;
  sinFecha.FC = 250;
  sinFecha.FY = 4200;
  sinFecha.ModuloAcero = 2.1e6;
  EscribirDatosProyecto(p_.BDProyecto, sinFecha);
  DatosProyecto leido;
  leido.Fecha = year(2024) / 1 / 1;
  LeerDatosProyecto(p_.BDProyecto, leido);
  EXPECT_EQ(leido.Fecha, year(1899) / 12 / 30);

  // An impossible date is refused before anything is written.
  DatosProyecto mala;
  mala.Proyecto = "no debe quedar";
  // There is no 30 February, so the write must throw. The read after it still finds an empty
  // Proyecto, so the refused record left the stored row as it was.
  mala.Fecha = year(2024) / 2 / 30;
  EXPECT_THROW(EscribirDatosProyecto(p_.BDProyecto, mala), ErrorQor);
  LeerDatosProyecto(p_.BDProyecto, leido);
  EXPECT_EQ(leido.Proyecto, "");
}

// Dates come stored as day/month/year or year-month-day text, with or without a time, or as a
// number of days. Each must read as its calendar day with the time dropped; day 2 counted from
// 30/12/1899 is 1/1/1900.
TEST_F(Datos, StoredDatesReadInEveryFormTheyComeIn) {
  struct Caso { Valor guardada; year_month_day fecha; };
  const Caso casos[] = {
      {std::string("05/03/2024"), year(2024) / 3 / 5},
      {std::string("5/3/2024 10:30:00"), year(2024) / 3 / 5},
      {std::string("2024-03-05"), year(2024) / 3 / 5},
      {std::string("2024-03-05 23:59:59"), year(2024) / 3 / 5},
      {45356.75, year(2024) / 3 / 5},  // days from 30/12/1899 with a time of day
      {int64_t{2}, year(1900) / 1 / 1},
  };
  for (const Caso& c : casos) {
    p_.BDProyecto.Ejecutar("UPDATE GeneralProyecto SET Fecha = ?1", {c.guardada});
    DatosProyecto d;
    LeerDatosProyecto(p_.BDProyecto, d);
    EXPECT_EQ(d.Fecha, c.fecha) << ValorTexto(c.guardada, "");
  }
  // An empty text, 31 February, a word, trailing characters and month 13 must each raise ErrTipo.
  // The unchanged d.Proyecto shows the record was not half filled.
  for (const char* mala : {"", "31/02/2024", "mañana", "05/03/2024x", "13/13/2024"}) {
    p_.BDProyecto.Ejecutar("UPDATE GeneralProyecto SET Fecha = ?1", {std::string(mala)});
    DatosProyecto d;
    d.Proyecto = "sin tocar";
    EXPECT_EQ(NumeroError([&] { LeerDatosProyecto(p_.BDProyecto, d); }), ErrTipo) << mala;
    EXPECT_EQ(d.Proyecto, "sin tocar");
  }
}

// `d` starts from a good read, so `antes` is a full record. A NULL in a required number must raise
// ErrTipo, and an empty table must raise ErrSinRegistroActual; neither may change `d`.
TEST_F(Datos, AnEmptyOrNullRowRaisesAndLeavesTheRecord) {
  DatosProyecto d;
  LeerDatosProyecto(p_.BDProyecto, d);
  const DatosProyecto antes = d;
  p_.BDProyecto.Ejecutar("UPDATE GeneralProyecto SET FC = NULL");
  EXPECT_EQ(NumeroError([&] { LeerDatosProyecto(p_.BDProyecto, d); }), ErrTipo);
  EXPECT_EQ(d, antes);
  p_.BDProyecto.Ejecutar("DELETE FROM GeneralProyecto");
  EXPECT_EQ(NumeroError([&] { LeerDatosProyecto(p_.BDProyecto, d); }), ErrSinRegistroActual);
  EXPECT_EQ(d, antes);
}

// A number no analysis can take is refused when read, naming its field; the
// record keeps what it held. The dialog's own reader takes the row as stored.
TEST_F(Datos, ImpossibleNumbersAreRefusedByField) {
  // Each case gives the column, the value stored in it, the error number expected and a piece of
  // text the message must contain.
  struct Caso { const char* columna; Valor valor; int error; const char* fragmento; };
  const double inf = std::numeric_limits<double>::infinity();
  const Caso casos[] = {
      {"FY", inf, ErrDesbordamiento, "el campo FY vale inf"},
      {"PesoConcreto", -inf, ErrDesbordamiento, "el campo PesoConcreto vale -inf"},
      {"D8", inf, ErrDesbordamiento, "el campo D8"},
      {"CFormaAcero", inf, ErrDesbordamiento, "el campo CFormaAcero"},
      {"FC", 0.0, ErrDatosNoValidos, "el campo FC vale 0 y debe ser mayor que 0"},
      {"FC", -210.0, ErrDatosNoValidos, "el campo FC vale -210"},
      {"FY", 0.0, ErrDatosNoValidos, "el campo FY vale 0 y debe ser mayor que 0"},
      {"ModuloAcero", -1.0, ErrDatosNoValidos, "el campo ModuloAcero vale -1"},
      // Below 0, with the bound named.
      {"PesoConcreto", -2147483649.0, ErrDatosNoValidos, "el campo PesoConcreto vale -2147483649 y debe ser 0 o mayor"},
      {"D8", -0.01, ErrDatosNoValidos, "el campo D8 vale -0.01 y debe ser 0 o mayor"},
      {"CFormaConcreto", -0.5, ErrDatosNoValidos, "el campo CFormaConcreto vale -0.5"},
      // A yes/no field is yes for any number but 0; one that is not finite means nothing.
      {"PPV", inf, ErrDesbordamiento, "el campo PPV vale inf, que no es un número finito"},
      {"DEFCOR", -inf, ErrDesbordamiento, "el campo DEFCOR vale -inf"},
  };
  DatosProyecto guardados;
  LeerDatosProyecto(p_.BDProyecto, guardados);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.columna) + " " + ValorTexto(c.valor, ""));
    // Each case's bad value must be the only one in the row, or an earlier bad column would raise
    // first with the wrong field named. The test relies on the update ending with `t`.
    Transaccion t(p_.BDProyecto);
    p_.BDProyecto.Ejecutar("UPDATE GeneralProyecto SET " + std::string(c.columna) + " = ?1", {c.valor});
    DatosProyecto d = guardados;
    d.Proyecto = "sin tocar";
    try {
      LeerDatosProyecto(p_.BDProyecto, d);
      // Getting here means the bad value was accepted.
      ADD_FAILURE() << "read";
    } catch (const ErrorQor& e) {
      EXPECT_EQ(e.Numero(), c.error);
      EXPECT_NE(e.Descripcion().find(c.fragmento), std::string::npos) << e.Descripcion();
      // Besides the field, the message must name the table.
      EXPECT_NE(e.Descripcion().find("GeneralProyecto"), std::string::npos) << e.Descripcion();
    }
    EXPECT_EQ(d.Proyecto, "sin tocar");
    // On the same bad row this reader must succeed and fill Proyecto from the file.
    LeerDatosGuardados(p_.BDProyecto, d);
    EXPECT_EQ(d.Proyecto, guardados.Proyecto);
  }
}

// With no beams the list has 0 rows and stands at -1. Beams saved as B2, A1, C3 and then reopened
// put the list at position 0 on A1, the first name in sorted order.
TEST_F(Datos, TheBeamListOpensAtTheFirstNameOrEmpty) {
  EXPECT_EQ(p_.RsDivuz.Cantidad(), 0);
  EXPECT_EQ(p_.RsDivuz.Posicion(), -1);
  for (const char* n : {"B2", "A1", "C3"}) Nueva(VigaCompleta(n, 1));
  AbrirRegistrosProyecto(p_);
  EXPECT_EQ(p_.RsDivuz.Cantidad(), 3);
  EXPECT_EQ(p_.RsDivuz.Posicion(), 0);
  EXPECT_EQ(p_.RsDivuz.Texto("NombreViga"), "A1");
}

// Name and declared type of each column, in table order: TEXT for texts, REAL for
// doubles, INTEGER for Integer, Long, Byte and Yes/No.
using Esquema = std::vector<std::pair<std::string, std::string>>;

// Appends each name with the same declared type.
void Agregar(Esquema& e, const char* tipo, std::initializer_list<const char*> nombres) {
  for (const char* n : nombres) e.emplace_back(n, tipo);
}
// Appends prefijo1 to prefijo<hasta>; ("P", 10) gives P1 to P10.
void Serie(Esquema& e, const char* tipo, const std::string& prefijo, int hasta) {
  for (int k = 1; k <= hasta; ++k) e.emplace_back(prefijo + std::to_string(k), tipo);
}

// Columns are appended in the order the tables declare them, so the order of calls matters.
// CargasTramos comes to 112: NombreViga, 4 columns, 10 P, 10 LP, 1 count, 30 for load 3, W4, W5,
// la5, 16 each for loads 6 and 7, 1 count, and 20 for load 8.
std::map<std::string, Esquema> EsquemaProyecto() {
  const char *T = "TEXT", *R = "REAL", *I = "INTEGER";
  std::map<std::string, Esquema> t;
  Agregar(t["GeneralProyecto"], T, {"Proyecto", "Propietario", "Fecha", "Calculista", "Comentario", "Cliente"});
  Agregar(t["GeneralProyecto"], I, {"PPV", "DEFCOR"});
  Agregar(t["GeneralProyecto"], R, {"FC", "FY", "D8", "PesoConcreto", "CFormaConcreto", "ModuloAcero",
                                    "PesoAcero", "CFormaAcero"});
  Agregar(t["GeneralProyecto"], I, {"OpcionEstribos"});
  // NombreViga is the first column of each of these nine tables, so it goes in before any of their
  // other columns.
  for (const char* tabla : {"GeneralViga", "Tramos", "Juntas", "JuntasDesplazadas", "Juntasrestringidas",
                            "JuntasResortes", "TiposDivuz", "CargasTramos", "AccionesNodales"})
    Agregar(t[tabla], T, {"NombreViga"});
  Agregar(t["GeneralViga"], I, {"NT", "OpcionConcreto", "OpcionCarga"});
  Agregar(t["GeneralViga"], R, {"FMayoracionTC", "FMayoracion"});
  Agregar(t["Tramos"], I, {"Tramo"});
  Agregar(t["Tramos"], R, {"LT", "VT"});
  Agregar(t["Juntas"], I, {"Numero"});
  Agregar(t["Juntas"], T, {"NombreEje"});
  Agregar(t["Juntas"], R, {"LDer", "LIzq", "HC"});
  Agregar(t["JuntasDesplazadas"], I, {"R3"});
  Agregar(t["JuntasDesplazadas"], R, {"XX", "YY"});
  Agregar(t["Juntasrestringidas"], I, {"R1", "Apoyo"});
  Agregar(t["JuntasResortes"], I, {"R10"});
  Agregar(t["JuntasResortes"], R, {"SH10", "SV10", "SM10"});
  Agregar(t["TiposDivuz"], I, {"Tipo"});
  Agregar(t["TiposDivuz"], R, {"B1", "T1"});
  Agregar(t["TiposDivuz"], T, {"Designacion"});
  Agregar(t["AccionesNodales"], I, {"R2"});
  Agregar(t["AccionesNodales"], R, {"QC1", "QC2", "QC3"});
  Esquema& c = t["CargasTramos"];
  Agregar(c, I, {"Tramo", "W1", "Gravedad", "CantW2"});
  Serie(c, I, "P", 10);
  Serie(c, R, "LP", 10);
  Agregar(c, I, {"CantW3"});
  Serie(c, I, "W3_", 10);
  Serie(c, R, "La3_", 10);
  Serie(c, R, "Lb3_", 10);
  Agregar(c, I, {"W4", "W5"});
  Agregar(c, R, {"la5"});
  // Loads 6 and 7 share one layout: a count, then five each of W, La and Lb.
  for (const std::string k : {"6", "7"}) {
    Agregar(c, I, {("CantW" + k).c_str()});
    Serie(c, I, "W" + k + "_", 5);
    Serie(c, R, "La" + k + "_", 5);
    Serie(c, R, "Lb" + k + "_", 5);
  }
  Agregar(c, I, {"CantW8"});
  Serie(c, I, "WIzq8_", 5);
  Serie(c, I, "WDer8_", 5);
  Serie(c, R, "La8_", 5);
  Serie(c, R, "Lb8_", 5);
  return t;
}

// The template is opened from a copy, so the shipped file is not changed. The test checks the
// number of tables, each table's column names and declared types in cid order, and that no table
// has rows.
TEST_F(Datos, TheTemplateHoldsTheTenTablesWithTheirColumnsInOrderAndNoRows) {
  const std::string copia = (dir_ / "Plantilla.vig").string();
  std::filesystem::copy_file(std::string(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/ImagenViga.qor", copia);
  BaseDatos bd = AbrirProyecto(copia);
  const auto esperado = EsquemaProyecto();
  // The expected schema and TablasProyecto must list the same number of tables.
  ASSERT_EQ(esperado.size(), TablasProyecto.size());
  EXPECT_EQ(esperado.at("CargasTramos").size(), 112u);
  Sentencia tablas(bd, "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
  tablas.Paso();
  EXPECT_EQ(tablas.Largo(0), 10);
  for (const auto& [tabla, columnas] : esperado) {
    Sentencia s(bd, "SELECT name, type FROM pragma_table_info(?1) ORDER BY cid");
    s.Enlazar(1, tabla);
    Esquema hay;
    while (s.Paso()) hay.emplace_back(s.Texto(0), s.Texto(1));
    EXPECT_EQ(hay, columnas) << tabla;
    Sentencia filas(bd, "SELECT count(*) FROM " + tabla);
    filas.Paso();
    EXPECT_EQ(filas.Largo(0), 0) << tabla;
  }
}

// Dropping TiposDivuz and closing the file makes `antes` the exact bytes on disk. The open must
// fail naming the table, and the bytes must not change.
TEST_F(Datos, AFileMissingATableIsRefusedUntouched) {
  p_.BDProyecto.Ejecutar("DROP TABLE TiposDivuz");
  p_.BDProyecto.Cerrar();
  const std::string antes = Bytes(ruta_);
  try {
    AbrirProyecto(ruta_);
    ADD_FAILURE();
  } catch (const ErrorQor& e) {
    EXPECT_EQ(e.Numero(), ErrTablaNoEncontrada);
    EXPECT_NE(e.Descripcion().find("TiposDivuz"), std::string::npos) << e.Descripcion();
  }
  EXPECT_EQ(Bytes(ruta_), antes);
  // A path with no file must fail with ErrArchivoNoEncontrado and must not create the file.
  const std::string falta = (dir_ / "Otro.vig").string();
  EXPECT_EQ(NumeroError([&] { AbrirProyecto(falta); }), ErrArchivoNoEncontrado);
  EXPECT_FALSE(std::filesystem::exists(falta));
}

}  // namespace

namespace {

// Every project the program ships (the example in its Imagen folder) opens, and
// each of its beams loads.
TEST_F(Datos, EveryBeamOfTheShippedProjectsLoads) {
  namespace fs = std::filesystem;
  // The .vig files are counted so that, with none, the test reports itself skipped instead of
  // passing with nothing checked.
  int proyectos = 0;
  for (const auto& e : fs::directory_iterator(std::string(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen")) {
    if (e.path().extension() != ".vig") continue;
    ++proyectos;
    const fs::path copia = dir_ / e.path().filename();
    fs::copy_file(e.path(), copia);
    SCOPED_TRACE(e.path().filename().string());
    ProyectoAbierto p;
    p.BDProyecto = AbrirProyecto(copia.string());
    DatosProyecto d;
    EXPECT_NO_THROW(LeerDatosProyecto(p.BDProyecto, d));
    AbrirRegistrosProyecto(p);
    EXPECT_GT(p.RsDivuz.Cantidad(), 0);
    // Each listed beam is loaded by its name and must pass ComprobarModelo. Its NT must equal the
    // list's NT column.
    for (int i = 0; i < p.RsDivuz.Cantidad(); ++i) {
      p.RsDivuz.FijarPosicion(i);
      ModeloViga m;
      m.NombreVigaActual = p.RsDivuz.Texto("NombreViga");
      EXPECT_NO_THROW(LeerViga(p.BDProyecto, m)) << m.NombreVigaActual;
      EXPECT_NO_THROW(ComprobarModelo(m)) << m.NombreVigaActual;
      EXPECT_EQ(m.NT, p.RsDivuz.Corto("NT")) << m.NombreVigaActual;
    }
  }
  if (proyectos == 0) GTEST_SKIP() << "no project ships yet";
}

// A yes/no field stored as any number but 0 is yes: the row reads as the one that
// stores -1 there, and 0 as the one that stores 0.
TEST_F(Datos, AYesNoFieldIsYesForAnyNumberButZero) {
  // `si` and `no` are the records read with -1 and 0 stored. They must differ, or the comparisons
  // below would prove nothing.
  DatosProyecto si, no;
  auto leer = [&](const char* columna, const Valor& valor) {
    Transaccion t(p_.BDProyecto);
    p_.BDProyecto.Ejecutar("UPDATE GeneralProyecto SET " + std::string(columna) + " = ?1", {valor});
    DatosProyecto d;
    LeerDatosProyecto(p_.BDProyecto, d);
    return d;
  };
  for (const char* columna : {"PPV", "DEFCOR", "OpcionEstribos"}) {
    si = leer(columna, int64_t{-1});
    no = leer(columna, int64_t{0});
    ASSERT_NE(si, no) << columna;
    // Positive, negative, fractional, huge and byte-sized numbers must all read as yes. A real 0.0
    // must read as no, like the integer 0.
    for (const Valor& v : {Valor{int64_t{1}}, Valor{int64_t{2}}, Valor{int64_t{-3}}, Valor{0.5}, Valor{1e300},
                           Valor{int64_t{255}}}) {
      SCOPED_TRACE(std::string(columna) + " " + ValorTexto(v, ""));
      EXPECT_EQ(leer(columna, v), si);
    }
    EXPECT_EQ(leer(columna, 0.0), no) << columna;
  }
}

// Every value the project data dialog's fields hold, at their edges, is read, and so
// is every finite value beyond them: the analysis refuses what overflows, by its own
// message. So are the yes/no values other writers store.
TEST_F(Datos, TheEdgesOfTheDialogsFieldsAndBeyondAreRead) {
  // The first twelve pairs sit at the dialog's limits, the next eight are finite values beyond
  // them, and the last four are yes/no forms other writers store.
  const std::vector<std::pair<const char*, Valor>> bordes = {
      {"FC", 0.001},          {"FC", 9999999999.0},   {"FY", 1.0},          {"FY", 9999999999.0},
      {"D8", 0.0},            {"D8", 100.0},          {"PesoConcreto", 0.0}, {"PesoConcreto", 9999999999.0},
      {"ModuloAcero", 1.0},   {"PesoAcero", 0.0},     {"CFormaConcreto", 0.0}, {"CFormaAcero", 9999999999.0},
      {"FC", 1e308},          {"FY", 1e300},          {"D8", 100.5},        {"PesoConcreto", 1e10},
      {"ModuloAcero", DBL_MAX}, {"PesoAcero", 1e10},  {"CFormaConcreto", 1e300}, {"CFormaAcero", 1e12},
      {"PPV", int64_t{1}},    {"PPV", int64_t{-1}},   {"DEFCOR", 0.0},      {"OpcionEstribos", -1.0},
  };
  for (const auto& [columna, valor] : bordes) {
    SCOPED_TRACE(std::string(columna) + " " + ValorTexto(valor, ""));
    Transaccion t(p_.BDProyecto);
    p_.BDProyecto.Ejecutar("UPDATE GeneralProyecto SET " + std::string(columna) + " = ?1", {valor});
    DatosProyecto d;
    EXPECT_NO_THROW(LeerDatosProyecto(p_.BDProyecto, d));
    // Only double fields are compared: the column set here must read back exactly the stored
    // number. The yes/no pairs are checked only to read without throwing.
    for (const ColumnaDatos& c : tablas::GeneralProyecto) {
      if (const auto* campo = std::get_if<double DatosProyecto::*>(&c.campo); campo && c.nombre == columna) {
        EXPECT_EQ(d.**campo, std::get<double>(valor)) << "read as stored";
      }
    }
  }
}

}  // namespace
