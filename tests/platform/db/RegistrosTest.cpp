/*
 * Tests Registros, a cursor over the rows of a table in a BaseDatos, with an optional filter, its
 * bound parameters and an order. Each test gets a fresh database file holding GeneralViga with
 * four rows. Lista opens a cursor ordered by NombreViga under the NOMBRE collation. The tests then
 * check position, movement and lookup, and how adding, editing, deleting and changes made outside
 * the cursor show in it. Filas and other Sentencia queries read the table directly, which shows
 * what reached the database as opposed to what the cursor holds.
 */
#include "Registros.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "ErrorPrueba.h"

namespace fs = std::filesystem;

namespace {

class RegistrosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps parallel test processes off one file; the remove clears a
    // file left by an earlier run.
    ruta_ = (fs::temp_directory_path() / ("travenor_rs_" + std::to_string(::getpid()) + ".db")).string();
    fs::remove(ruta_);
    sqlite3* db = nullptr;
    sqlite3_open(ruta_.c_str(), &db);
    // The table is built through a raw connection that is closed before BaseDatos opens the same
    // file.
    sqlite3_exec(db,
                 "CREATE TABLE GeneralViga (NombreViga TEXT, NT INTEGER, OpcionConcreto INTEGER);"
                 "INSERT INTO GeneralViga VALUES ('B2', 2, 0), ('a1', 1, 1), ('C3', 3, 0), ('ñu', 4, 0);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    bd_ = BaseDatos(ruta_);
  }
  void TearDown() override {
    // The database is closed before its file is removed.
    bd_.Cerrar();
    fs::remove(ruta_);
  }
  // No filter and no parameters; the order uses the NOMBRE collation through the connection bd_
  // holds.
  Registros Lista() { return Registros(bd_, "GeneralViga", {}, {}, "NombreViga COLLATE NOMBRE"); }
  static std::vector<std::string> Nombres(Registros& rs) {
    std::vector<std::string> r;
    // Leaves the cursor past the last row, so callers that read on must move it back first.
    for (rs.MoverPrimero(); !rs.AlFinal(); rs.MoverSiguiente()) r.push_back(rs.Texto("NombreViga"));
    return r;
  }
  // Counts through a separate statement, so it sees the table itself, not the cursor's list of
  // rows.
  int Filas() {
    Sentencia s(bd_, "SELECT count(*) FROM GeneralViga");
    s.Paso();
    return s.Largo(0);
  }

  std::string ruta_;
  BaseDatos bd_;
};


// A new cursor holds every row and stands on row 0. Column names are matched regardless of case
// ("nombreviga"), and 'a1' sorts before 'B2' because case does not count.
TEST_F(RegistrosTest, OpensInNameOrderAtTheFirstRow) {
  Registros rs = Lista();
  EXPECT_EQ(rs.Cantidad(), 4);
  EXPECT_EQ(rs.Posicion(), 0);
  EXPECT_EQ(rs.Texto("nombreviga"), "a1");
  EXPECT_EQ(Nombres(rs), (std::vector<std::string>{"a1", "B2", "C3", "ñu"}));
}

// Positions run 0 to 3. Moving past the last row gives Posicion -1, and then reading or moving on
// raises ErrSinRegistroActual. Moving back from the first row raises nothing and leaves AlInicio
// true. FijarPosicion(4), one past the end, is refused, and an unknown column raises ErrBaseDatos.
TEST_F(RegistrosTest, MovesStopAtTheEndsWithoutACurrentRow) {
  Registros rs = Lista();
  rs.MoverUltimo();
  EXPECT_EQ(rs.Posicion(), 3);
  rs.MoverSiguiente();
  EXPECT_TRUE(rs.AlFinal());
  EXPECT_EQ(rs.Posicion(), -1);
  EXPECT_EQ(NumeroError([&] { rs.Texto("NombreViga"); }), ErrSinRegistroActual);
  EXPECT_EQ(NumeroError([&] { rs.MoverSiguiente(); }), ErrSinRegistroActual);
  rs.MoverPrimero();
  rs.MoverAnterior();
  EXPECT_TRUE(rs.AlInicio());
  EXPECT_EQ(NumeroError([&] { rs.FijarPosicion(4); }), ErrSinRegistroActual);
  rs.FijarPosicion(2);
  EXPECT_EQ(rs.Corto("NT"), 3);
  EXPECT_EQ(NumeroError([&] { rs.Texto("NoExiste"); }), ErrBaseDatos);

  // ?1 is bound to 10 and no row has NT above 10. The empty cursor is at both ends at once with
  // Posicion -1, and MoverPrimero raises.
  Registros vacio(bd_, "GeneralViga", "NT > ?1", {int64_t{10}});
  EXPECT_EQ(vacio.Cantidad(), 0);
  EXPECT_EQ(vacio.Posicion(), -1);
  EXPECT_TRUE(vacio.AlInicio() && vacio.AlFinal());
  EXPECT_EQ(NumeroError([&] { vacio.MoverPrimero(); }), ErrSinRegistroActual);
}

// The search begins at the first row whatever the current one is. From row 3 it still finds NT 2
// at B2, row 1, and a miss leaves the position unchanged. "ÑU" matches 'ñu' because texts compare
// as names.
TEST_F(RegistrosTest, FindComparesTextsAsNames) {
  Registros rs = Lista();
  rs.FijarPosicion(1);
  EXPECT_TRUE(rs.BuscarPrimero("NombreViga", std::string("ÑU")));
  EXPECT_EQ(rs.Posicion(), 3);
  EXPECT_FALSE(rs.BuscarPrimero("NombreViga", std::string("Z9")));
  EXPECT_EQ(rs.Posicion(), 3);
  EXPECT_TRUE(rs.BuscarPrimero("NT", int64_t{2}));
  EXPECT_EQ(rs.Texto("NombreViga"), "B2");
}

// The list in SQL and a lookup in C++ go by one collation: the row a name is found
// at is the row it is listed at.
TEST_F(RegistrosTest, SpanishOrderInTheListAndItsRowNumbers) {
  // The rows are written before the cursor opens, so they are listed in collation order rather
  // than appended.
  bd_.Ejecutar(
      "INSERT INTO GeneralViga VALUES ('Zorro', 5, 0), ('ÑANDÚ', 6, 0), ('nube', 7, 0), "
      "('oca', 8, 0), ('Álamo', 9, 0)");
  Registros rs = Lista();
  const std::vector<std::string> orden = {"a1", "Álamo", "B2", "C3", "nube", "ÑANDÚ", "ñu", "oca", "Zorro"};
  EXPECT_EQ(Nombres(rs), orden);
  // Row 5 is sought as "ñandú" to show that a different spelling of case still lands on the row
  // where the list put 'ÑANDÚ'.
  for (size_t fila = 0; fila < orden.size(); ++fila) {
    rs.MoverPrimero();
    EXPECT_TRUE(rs.BuscarPrimero("NombreViga", std::string(fila == 5 ? "ñandú" : orden[fila])));
    EXPECT_EQ(rs.Posicion(), static_cast<int>(fila)) << orden[fila];
  }
}

// An added row goes into the table at once but joins the cursor at the end (row 4), not in name
// order. Requery rereads in order, which puts 'A0' first. The column "nt" is matched regardless of
// case.
TEST_F(RegistrosTest, AnAddedRowStaysLastUntilRequery) {
  Registros rs = Lista();
  rs.Agregar({{"NombreViga", std::string("A0")}, {"nt", int64_t{5}}});
  EXPECT_EQ(Filas(), 5);
  EXPECT_EQ(rs.Posicion(), 4);
  EXPECT_EQ(Nombres(rs).back(), "A0");
  rs.Requery();
  EXPECT_EQ(rs.Posicion(), 0);
  EXPECT_EQ(rs.Texto("NombreViga"), "A0");
  EXPECT_EQ(rs.Corto("NT"), 5);
  // Column names come from the table: an unknown one is refused before any SQL runs.
  EXPECT_EQ(NumeroError([&] { rs.Agregar({{"NombreViga) VALUES ('x'); --", std::string("y")}}); }),
            ErrBaseDatos);
  // The count is unchanged, so the refused insert wrote nothing.
  EXPECT_EQ(Filas(), 5);
}

// Editar changes the current row's NT in the table as well as in the cursor. BorrarActual removes
// B2 from both, makes the following row current and drops Cantidad to 3. No row has NT 9
// afterwards because the edited row is the one deleted.
TEST_F(RegistrosTest, EditAndDeleteActOnTheCurrentRowOnly) {
  Registros rs = Lista();
  rs.FijarPosicion(1);  // B2
  rs.Editar({{"NT", int64_t{9}}});
  EXPECT_EQ(rs.Corto("NT"), 9);
  rs.BorrarActual();
  EXPECT_EQ(rs.Texto("NombreViga"), "C3");  // the next row is current
  EXPECT_EQ(rs.Cantidad(), 3);
  EXPECT_EQ(Filas(), 3);
  rs.Requery();
  EXPECT_EQ(Nombres(rs), (std::vector<std::string>{"a1", "C3", "ñu"}));
  Sentencia s(bd_, "SELECT count(*) FROM GeneralViga WHERE NT = 9");
  s.Paso();
  EXPECT_EQ(s.Largo(0), 0);
}

// RefrescarFila rereads one row by rowid after an UPDATE made outside the cursor. QuitarFila takes
// a row out of the cursor by rowid; because a1 stood before the current row, C3 moves from
// position 2 to 1.
TEST_F(RegistrosTest, RowsChangedElsewhereAreBroughtInLine) {
  Registros rs = Lista();
  rs.FijarPosicion(2);  // C3
  bd_.Ejecutar("UPDATE GeneralViga SET NT = 7 WHERE NombreViga = 'C3'");
  rs.RefrescarFila(rs.RowidActual());
  EXPECT_EQ(rs.Corto("NT"), 7);
  rs.FijarPosicion(0);
  const int64_t a1 = rs.RowidActual();
  rs.FijarPosicion(2);
  rs.QuitarFila(a1);
  EXPECT_EQ(rs.Texto("NombreViga"), "C3");  // still current, now one up
  EXPECT_EQ(rs.Posicion(), 1);
}

}  // namespace
