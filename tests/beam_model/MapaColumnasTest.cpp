// Every column of the project file lands in its own field and goes back to its
// own column: a file written by an outside tool with a distinct value in every
// column, the empty template's columns against the ones the program reads, and
// each load kind at its cap.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>

#include "OperacionesModelo.h"
#include "ProyectoPrueba.h"

namespace {

using MapaColumnas = ProyectoPrueba;

// Uses std::to_chars' shortest form, which reads back as the same double, so each SQL literal
// loads as exactly the value set on the model; for example, 0.015 is written as "0.015".
std::string Numero(double v) {
  char texto[32];
  return std::string(texto, std::to_chars(texto, texto + sizeof texto, v).ptr);
}

// The load kinds held in slots, as the file names their columns.
struct CampoCarga {
  // Column stem; the slot number is appended to it, so "LP" and slot 3 give column LP3.
  const char* prefijo;
  bool entero;  // Long, else Double
  // Stores a value in span i, slot k of the model; integer fields truncate through static_cast to
  // int32_t.
  void (*poner)(ModeloViga& m, int i, int k, double v);
};
// One load kind: cuenta names its count column, tope is its number of slots, cantidad returns the
// model's per-span count vector so a count can be set, and campos lists the columns repeated in
// each slot.
struct TipoCargaArchivo {
  int tipo;
  const char* cuenta;
  int tope;
  std::vector<int16_t>& (*cantidad)(ModeloViga& m);
  std::vector<CampoCarga> campos;
};
// Built once as a function-local static. The order, kinds 2, 3, 6, 7, 8, is the column order of
// `cuentas` in ArchivoCompleto and of the loop over kinds there.
const std::vector<TipoCargaArchivo>& TiposCarga() {
  using M = ModeloViga;
  static const std::vector<TipoCargaArchivo> tipos = {
      {2, "CantW2", 10, [](M& m) -> auto& { return m.CantW2; },
       {{"P", true, [](M& m, int i, int k, double v) { m.P[i][k] = static_cast<int32_t>(v); }},
        {"LP", false, [](M& m, int i, int k, double v) { m.Lp[i][k] = v; }}}},
      {3, "CantW3", 10, [](M& m) -> auto& { return m.CantW3; },
       {{"W3_", true, [](M& m, int i, int k, double v) { m.W3_[i][k] = static_cast<int32_t>(v); }},
        {"La3_", false, [](M& m, int i, int k, double v) { m.La3_[i][k] = v; }},
        {"Lb3_", false, [](M& m, int i, int k, double v) { m.Lb3_[i][k] = v; }}}},
      {6, "CantW6", 5, [](M& m) -> auto& { return m.CantW6; },
       {{"W6_", true, [](M& m, int i, int k, double v) { m.W6_[i][k] = static_cast<int32_t>(v); }},
        {"La6_", false, [](M& m, int i, int k, double v) { m.La6_[i][k] = v; }},
        {"Lb6_", false, [](M& m, int i, int k, double v) { m.Lb6_[i][k] = v; }}}},
      {7, "CantW7", 5, [](M& m) -> auto& { return m.CantW7; },
       {{"W7_", true, [](M& m, int i, int k, double v) { m.W7_[i][k] = static_cast<int32_t>(v); }},
        {"La7_", false, [](M& m, int i, int k, double v) { m.La7_[i][k] = v; }},
        {"Lb7_", false, [](M& m, int i, int k, double v) { m.Lb7_[i][k] = v; }}}},
      {8, "CantW8", 5, [](M& m) -> auto& { return m.CantW8; },
       {{"WIzq8_", true, [](M& m, int i, int k, double v) { m.WIzq8_[i][k] = static_cast<int32_t>(v); }},
        {"WDer8_", true, [](M& m, int i, int k, double v) { m.WDer8_[i][k] = static_cast<int32_t>(v); }},
        {"La8_", false, [](M& m, int i, int k, double v) { m.La8_[i][k] = v; }},
        {"Lb8_", false, [](M& m, int i, int k, double v) { m.Lb8_[i][k] = v; }}}},
  };
  return tipos;
}

// Hands out a new value for each column written: whole numbers, and places on a
// span of 4 m or more, that no other column of the file holds.
struct Valores {
  // Entero and Posicion share one counter, so no two columns get the same value. ArchivoCompleto
  // draws 248 values (101 to 348), so its positions stay under 0.35 m, inside every span.
  int siguiente = 101;
  double Entero() { return siguiente++; }
  double Posicion() { return siguiente++ / 1000.0; }
};

// A steel beam of three spans; every kind reaches its cap on some span and the
// counts of one row differ from each other.
struct ArchivoCompleto {
  // esperada is the model the reader must produce, and sql is the script that stores the same
  // values.
  ModeloViga esperada;
  std::string sql;

  // Each field is set on the model, then its row is appended, so a column read into the wrong
  // field shows up as a difference on load. NT is set first; the loops below index per-span
  // vectors up to span 3 without resizing them.
  ArchivoCompleto() {
    ModeloViga& m = esperada;
    // Ñ, a space and double quotes in the name; inside the single-quoted literal n the double
    // quotes need no escaping.
    m.NombreVigaActual = "Ñ-1 \"Sur\"";
    m.NT = 3;
    VaciarModelo(m);
    m.OpcionConcreto = 1;
    m.OpcionCarga = 3;
    m.FMayoracionTC = 1.75;
    m.FMayoracion = 1.25;
    const std::string n = "'Ñ-1 \"Sur\"'";
    sql += "INSERT INTO GeneralViga (NombreViga, NT, OpcionConcreto, OpcionCarga, FMayoracionTC,"
           " FMayoracion) VALUES (" + n + ", 3, 1, 3, 1.75, 1.25);\n";
    // 5.5, 4.75 and 6.25 are exact in binary, so they survive text formatting unchanged.
    m.LT = {0, 5.5, 4.75, 6.25};
    m.VT = {0, 2, 1, 2};
    // Tramos rows hold no factor column, so each span's factor is expected to be the beam's
    // FMayoracion of 1.25.
    m.FMTramo = {0, 1.25, 1.25, 1.25};
    for (int i = 1; i <= 3; ++i)
      sql += "INSERT INTO Tramos (NombreViga, Tramo, LT, VT) VALUES (" + n + ", " + std::to_string(i) +
             ", " + Numero(m.LT[i]) + ", " + Numero(m.VT[i]) + ");\n";
    m.NombreEje = {"", "A", "B", "C", "D"};
    m.LDer = {0, 0.11, 0.12, 0.13, 0.14};
    m.LIzq = {0, 0.21, 0.22, 0.23, 0.24};
    m.HC = {0, 0.61, 0.62, 0.63, 0.64};
    for (int j = 1; j <= 4; ++j)
      sql += "INSERT INTO Juntas (NombreViga, Numero, NombreEje, LDer, LIzq, HC) VALUES (" + n + ", " +
             std::to_string(j) + ", '" + m.NombreEje[j] + "', " + Numero(m.LDer[j]) + ", " +
             Numero(m.LIzq[j]) + ", " + Numero(m.HC[j]) + ");\n";
    // Every joint held vertically, so its support sizes are stored as they are.
    m.NumJuntasRestringidas = 3;
    m.R1 = {0, 1, 2, 4};
    // The SQL pairs joint 1 with code 4, joint 2 with 1 and joint 4 with 2, so these expectations
    // hold only while Empotramiento, ApoyoFijo and RodilloEnX carry those codes.
    m.Apoyo = {0, Empotramiento, ApoyoFijo, RodilloEnX};
    m.NumJuntasResortes = 1;
    m.R10 = {0, 3};
    m.SH10 = {0, 1100};
    m.SV10 = {0, 2200};
    m.SM10 = {0, 3300};
    m.NumJuntasDesplazadas = 1;
    m.R3 = {0, 2};
    m.XX = {0, 0.015};
    m.YY = {0, -0.025};
    m.NumAccionesNodales = 1;
    m.R2 = {0, 3};
    m.QC1 = {0, -150.5};
    m.QC2 = {0, 2500};
    m.QC3 = {0, 35};
    m.NumTiposDivuz = 2;
    // With OpcionConcreto 1 the type sizes are arbitrary distinct numbers, so a swap of B1 and T1
    // shows up.
    m.B1 = {0, 28.5, 39.1};
    m.T1 = {0, 1940, 3890};
    m.Designacion = {"", "IPE 200", "IPE 240"};
    sql += "INSERT INTO Juntasrestringidas (NombreViga, R1, Apoyo) VALUES (" + n + ", 1, 4), (" + n +
           ", 2, 1), (" + n + ", 4, 2);\n"
           "INSERT INTO JuntasResortes (NombreViga, R10, SH10, SV10, SM10) VALUES (" + n +
           ", 3, 1100, 2200, 3300);\n"
           "INSERT INTO JuntasDesplazadas (NombreViga, R3, XX, YY) VALUES (" + n + ", 2, 0.015, -0.025);\n"
           "INSERT INTO AccionesNodales (NombreViga, R2, QC1, QC2, QC3) VALUES (" + n +
           ", 3, -150.5, 2500, 35);\n"
           "INSERT INTO TiposDivuz (NombreViga, Tipo, B1, T1, Designacion) VALUES (" + n +
           ", 1, 28.5, 1940, 'IPE 200'), (" + n + ", 2, 39.1, 3890, 'IPE 240');\n";

    // Rows are spans 1 to 3; columns are kinds 2, 3, 6, 7, 8 with caps 10, 10, 5, 5, 5. Each kind
    // reaches its cap once: kind 2 on span 1, kind 3 on span 2, kind 6 on span 1, kind 7 on span
    // 2, kind 8 on span 3.
    const int cuentas[3][5] = {{10, 9, 5, 4, 3}, {9, 10, 4, 5, 2}, {7, 6, 3, 2, 5}};
    Valores v;
    for (int i = 1; i <= 3; ++i) {
      // `columna` grows both lists in step, so the INSERT names exactly the columns given values;
      // slots past a count are never written.
      std::string columnas = "NombreViga, Tramo", valores = n + ", " + std::to_string(i);
      auto columna = [&](const std::string& nombre, double valor) {
        columnas += ", " + nombre;
        valores += ", " + Numero(valor);
      };
      m.W1[i] = static_cast<int32_t>(v.Entero());
      // Gravedad is 1, 0, 1 for spans 1 to 3.
      m.Gravedad[i] = static_cast<uint8_t>(i % 2);
      m.W4[i] = static_cast<int32_t>(v.Entero());
      m.W5[i] = static_cast<int32_t>(v.Entero());
      m.la5[i] = v.Posicion();
      columna("W1", m.W1[i]);
      columna("Gravedad", m.Gravedad[i]);
      columna("W4", m.W4[i]);
      columna("W5", m.W5[i]);
      columna("la5", m.la5[i]);
      for (size_t t = 0; t < TiposCarga().size(); ++t) {
        const TipoCargaArchivo& tipo = TiposCarga()[t];
        const int cuenta = cuentas[i - 1][t];
        tipo.cantidad(m)[i] = static_cast<int16_t>(cuenta);
        columna(tipo.cuenta, cuenta);
        // Only slots 1 to cuenta are filled, each with its fields in the order of campos.
        for (int k = 1; k <= cuenta; ++k)
          for (const CampoCarga& c : tipo.campos) {
            const double valor = c.entero ? v.Entero() : v.Posicion();
            c.poner(m, i, k, valor);
            columna(c.prefijo + std::to_string(k), valor);
          }
      }
      sql += "INSERT INTO CargasTramos (" + columnas + ") VALUES (" + valores + ");\n";
    }
    // PPV and OpcionEstribos stored as -1 and DEFCOR as 0; the test expects the first two true and
    // the last false.
    sql += "INSERT INTO GeneralProyecto (Proyecto, Propietario, Fecha, Calculista, Comentario, Cliente,"
           " PPV, DEFCOR, FC, FY, D8, PesoConcreto, CFormaConcreto, ModuloAcero, PesoAcero, CFormaAcero,"
           " OpcionEstribos) VALUES ('Torre', 'Dueño', '05/03/2024', 'Ing. Pérez', 'Nota', 'Cliente', -1,"
           " 0, 250, 4200, 0.05, 2500, 1.2, 2100000, 7850, 2.5, -1);\n";
  }
};

// Every row of the ten tables as text, each table's rows sorted.
std::map<std::string, std::vector<std::string>> Contenido(BaseDatos& bd) {
  // Each row becomes "column=value|" with NULL kept apart from empty text. Each table's rows are
  // sorted, so row order cannot cause a mismatch between two snapshots.
  std::map<std::string, std::vector<std::string>> r;
  for (std::string_view t : TablasProyecto) {
    Sentencia s(bd, "SELECT * FROM " + std::string(t));
    auto& filas = r[std::string(t)];
    while (s.Paso()) {
      std::string fila;
      for (int i = 0; i < s.Columnas(); ++i)
        fila += s.NombreColumna(i) + "=" + (s.Nula(i) ? std::string("NULL") : s.Texto(i)) + "|";
      filas.push_back(fila);
    }
    std::sort(filas.begin(), filas.end());
  }
  return r;
}

// The sqlite3 shell runs with -bail, so any failing statement gives a nonzero status and stops the
// test at the ASSERT.
TEST_F(MapaColumnas, AFileWrittenByAnOutsideToolLoadsIntoItsFieldsAndSavesBackTheSameRows) {
  const ArchivoCompleto archivo;
  const std::string ruta = (dir_ / "Externo.vig").string();
  const std::string script = (dir_ / "externo.sql").string();
  std::ofstream(script) << ".read '" TRAVENOR_FUENTES "/resources/Imagen/ImagenViga.qor.sql'\n"
                        << archivo.sql;
  const std::string orden = std::string("'") + SQLITE3_SHELL + "' -bail '" + ruta + "' < '" + script + "'";
  ASSERT_EQ(std::system(orden.c_str()), 0);

  // A project of its own for the file written outside, not the fixture's p_.
  ProyectoAbierto p;
  p.BDProyecto = AbrirProyecto(ruta);
  // Snapshot taken before anything is read or written, to compare with after saving.
  const auto antes = Contenido(p.BDProyecto);
  ModeloViga m;
  m.NombreVigaActual = archivo.esperada.NombreVigaActual;
  LeerViga(p.BDProyecto, m);
  // The whole-model comparison first; the spot checks below narrow down which field differs.
  EXPECT_EQ(m, archivo.esperada);
  // Spot checks that say which field went wrong.
  EXPECT_EQ(m.LT, archivo.esperada.LT);
  EXPECT_EQ(m.B1, archivo.esperada.B1);
  EXPECT_EQ(m.Lp[1], archivo.esperada.Lp[1]);
  EXPECT_EQ(m.WDer8_[3], archivo.esperada.WDer8_[3]);

  DatosProyecto d;
  LeerDatosProyecto(p.BDProyecto, d);
  EXPECT_EQ(d.Propietario, "Dueño");
  EXPECT_EQ(d.Comentario, "Nota");
  EXPECT_EQ(d.Fecha, std::chrono::year(2024) / 3 / 5);
  EXPECT_TRUE(d.PPV && d.OpcionEstribos && !d.DEFCOR);
  EXPECT_EQ((std::vector<double>{d.FC, d.FY, d.D8, d.PesoConcreto, d.CFormaConcreto, d.ModuloAcero,
                                 d.PesoAcero, d.CFormaAcero}),
            (std::vector<double>{250, 4200, 0.05, 2500, 1.2, 2100000, 7850, 2.5}));

  // Saving the beam and the project data back must leave every table equal to the snapshot: no
  // column moved, added or dropped.
  SalvarViga(p, m);
  EscribirDatosProyecto(p.BDProyecto, d);
  EXPECT_EQ(Contenido(p.BDProyecto), antes);
}

// Column name -> declared type of one table of the empty template.
std::map<std::string, std::string> Plantilla(BaseDatos& bd, std::string_view tabla) {
  std::map<std::string, std::string> r;
  Sentencia s(bd, "SELECT name, type FROM pragma_table_info(?1)");
  s.Enlazar(1, std::string(tabla));
  while (s.Paso()) r[s.Texto(0)] = s.Texto(1);
  return r;
}

// Fecha is stored as TEXT; every class not listed maps to INTEGER.
const char* TipoDeclarado(Clase clase) {
  switch (clase) {
    case Clase::Doble: return "REAL";
    case Clase::Texto:
    case Clase::Fecha: return "TEXT";
    default: return "INTEGER";
  }
}

// Expected columns come from the program's own column descriptions. Comparing whole maps fails on
// a column missing from either side or a type that differs.
TEST_F(MapaColumnas, TheColumnsReadAreExactlyThoseOfTheTemplate) {
  std::map<std::string, std::string> datos;
  for (const ColumnaDatos& c : tablas::GeneralProyecto) datos[std::string(c.nombre)] = TipoDeclarado(c.clase());
  EXPECT_EQ(datos, Plantilla(p_.BDProyecto, TablaDatosProyecto));
  for (const TablaViga& t : TablasViga) {
    // Each beam table has NombreViga; tables keyed by a number add that column as INTEGER.
    std::map<std::string, std::string> leidas{{"NombreViga", "TEXT"}};
    if (!t.numero.empty()) leidas[std::string(t.numero)] = "INTEGER";
    auto tipo = [](const ColumnaViga& c) { return TipoDeclarado(c.clase()); };
    for (const ColumnaViga& c : t.columnas) leidas[std::string(c.nombre)] = tipo(c);
    // A load list contributes its count column plus its fields for slots 1 to tope; for example,
    // tope 10 with P and LP gives P1..P10 and LP1..LP10.
    for (const CargaConLista& carga : t.cargas) {
      leidas[std::string(carga.cuenta.nombre)] = tipo(carga.cuenta);
      for (int k = 1; k <= carga.tope; ++k)
        for (const ColumnaViga& c : carga.campos) leidas[std::string(c.nombre) + std::to_string(k)] = tipo(c);
    }
    EXPECT_EQ(leidas, Plantilla(p_.BDProyecto, t.nombre)) << t.nombre;
  }
}

TEST_F(MapaColumnas, EveryLoadKindReadsAtItsCapAndRefusesOneMore) {
  ModeloViga base;
  base.NombreVigaActual = "Cargas";
  // The beam is saved once with initial values; each kind starts from a copy of it.
  ValoresInicialesViga(base);
  Nueva(base);
  for (const TipoCargaArchivo& tipo : TiposCarga()) {
    SCOPED_TRACE(tipo.cuenta);
    ModeloViga esperada = base;
    std::string sql = "UPDATE CargasTramos SET " + std::string(tipo.cuenta) + " = " + std::to_string(tipo.tope);
    // A fresh Valores per kind, so values restart at 101.
    Valores v;
    tipo.cantidad(esperada)[1] = static_cast<int16_t>(tipo.tope);
    for (int k = 1; k <= tipo.tope; ++k)
      for (const CampoCarga& c : tipo.campos) {
        const double valor = c.entero ? v.Entero() : v.Posicion();
        c.poner(esperada, 1, k, valor);
        sql += ", " + (c.prefijo + std::to_string(k)) + " = " + Numero(valor);
      }
    p_.BDProyecto.Ejecutar(sql);
    EXPECT_EQ(Leer("Cargas"), esperada);

    // One slot over the cap must be refused with ErrDatosNoValidos, naming the count column, the
    // table, the span and the beam.
    p_.BDProyecto.Ejecutar("UPDATE CargasTramos SET " + std::string(tipo.cuenta) + " = " +
                           std::to_string(tipo.tope + 1));
    try {
      Leer("Cargas");
      ADD_FAILURE() << "una carga de más no se rechaza";
    } catch (const ErrorQor& e) {
      EXPECT_EQ(e.Numero(), ErrDatosNoValidos);
      for (const std::string& parte : {std::string(tipo.cuenta), std::string("CargasTramos"),
                                      std::string("tramo 1"), std::string("\"Cargas\"")})
        EXPECT_NE(e.Descripcion().find(parte), std::string::npos) << e.Descripcion();
    }
    // The count goes back to 0 so the next kind, whose expected model copies base, reads this kind
    // as empty; the slot values written stay in the row, beyond a count of 0.
    p_.BDProyecto.Ejecutar("UPDATE CargasTramos SET " + std::string(tipo.cuenta) + " = 0");
  }
}

}  // namespace
