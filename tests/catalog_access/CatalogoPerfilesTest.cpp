// Catalog access: opening files that are and are not catalogs, recordsets at their
// first row, the templates' columns, and the picker's listing read into a separate
// list that replaces the last one only when it is whole.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

#include "CatalogoPerfiles.h"
#include "ArchivosPrueba.h"
#include "CatalogoPrueba.h"
#include "ErrorQor.h"

namespace {

// Column names in table order, taken from the statement's result shape without stepping any row.
std::vector<std::string> Columnas(const QString& ruta, const char* tabla) {
  BaseDatos bd(ruta.toStdString());
  Sentencia s(bd, std::string("SELECT * FROM ") + tabla);
  std::vector<std::string> nombres;
  for (int i = 0; i < s.Columnas(); ++i) nombres.push_back(s.NombreColumna(i));
  return nombres;
}

// Each template must have GeneralPerfil's two columns and its shape's DatosPerfil columns, spelled
// and ordered exactly as listed, with no rows in either table.
TEST(CatalogoPerfiles, TemplatesHoldTheFieldsOfTheirShapeInOrderAndNoRows) {
  const std::vector<std::string> general = {"DescripcionTabla", "ResistenciaFY"};
  struct Caso {
    const char* plantilla;
    std::vector<std::string> campos;
  } casos[] = {
      {"SeccionDobleTee.qor",
       {"Numero", "Designacion", "Area", "DimensionD", "DimensionBF", "DimensionTF", "DimensionTw",
        "InerciaX", "ModuloSeccionX", "RadioGiroX", "InerciaY", "ModuloSeccionY", "RadioGiroY",
        "ConstanteFlexionRT", "CosntanteTorsionJ", "ConstanteAlabeoCW", "ModuloPlasticoZX",
        "ModuloPlasticoZY"}},
      {"SeccionU.qor",
       {"Numero", "Designacion", "Area", "DimensionD", "DimensionBF", "DimensionTF", "DimensionTw",
        "InerciaX", "ModuloSeccionX", "RadioGiroX", "InerciaY", "ModuloSeccionY", "RadioGiroY",
        "CosntanteTorsionJ", "ConstanteAlabeoCW"}},
      {"SeccionTubularCuadrada.qor",
       {"Numero", "Designacion", "Area", "Espesor", "Radio", "Inercia", "ModuloSeccion",
        "RadioGiro", "MOduloPlastico"}},
      {"SeccionTubularRectangular.qor",
       {"Numero", "Designacion", "Area", "Espesor", "Radio", "InerciaX", "ModuloSeccionX",
        "RadioGiroX", "InerciaY", "ModuloSeccionY", "RadioGiroY"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.plantilla);
    const QString ruta = EnImagen(c.plantilla);
    EXPECT_EQ(Columnas(ruta, "GeneralPerfil"), general);
    EXPECT_EQ(Columnas(ruta, "DatosPerfil"), c.campos);
    CatalogoPerfiles cat;
    AbrirBaseCatalogo(cat, ruta);
    AbrirRegistrosCatalogo(cat, TablaGeneralPerfil);
    EXPECT_EQ(cat.RsCatalogo.Cantidad(), 0);
    AbrirRegistrosCatalogo(cat, TablaDatosPerfil, "Numero");
    EXPECT_EQ(cat.RsCatalogo.Cantidad(), 0);
    // An empty recordset opens already at its end.
    EXPECT_TRUE(cat.RsCatalogo.AlFinal());
  }
}

// Each bad file gets its own error number, and the catalog opened before it, with its one-row
// recordset, must still be in place afterwards.
TEST(CatalogoPerfiles, AFileThatIsNoCatalogIsRefusedAndTheOpenCatalogStays) {
  QTemporaryDir dir;
  const QString bueno = CatalogoDobleTee(dir, "DobleTee_Bueno.pfl", {{"IPE 100", 10.32, 171}});
  const QString texto = dir.filePath("DobleTee_Texto.pfl");
  Escriba(texto, "no soy una base de datos");
  const QString sinDatos = dir.filePath("DobleTee_SinDatos.pfl");
  // GeneralPerfil exists but DatosPerfil does not, which gives the missing-table error.
  ShellSqlite(sinDatos, "CREATE TABLE GeneralPerfil (DescripcionTabla TEXT, ResistenciaFY INTEGER);");
  // This path is never created.
  const QString falta = dir.filePath("DobleTee_Falta.pfl");
  struct Caso {
    QString ruta;
    int numero;
  } casos[] = {{falta, ErrArchivoNoEncontrado},
               {texto, ErrArchivoNoValido},
               {sinDatos, ErrTablaNoEncontrada}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta.toStdString());
    CatalogoPerfiles cat;
    AbrirBaseCatalogo(cat, bueno);
    AbrirRegistrosCatalogo(cat, TablaDatosPerfil, "Numero");
    try {
      AbrirBaseCatalogo(cat, c.ruta);
      ADD_FAILURE() << "abrió";
    } catch (const ErrorQor& e) {
      EXPECT_EQ(e.Numero(), c.numero) << e.Descripcion();
    }
    EXPECT_TRUE(cat.BDCatalogo.Abierta());
    EXPECT_EQ(cat.BDCatalogo.Ruta(), bueno.toStdString());
    EXPECT_EQ(cat.RsCatalogo.Cantidad(), 1);
  }
  EXPECT_FALSE(QFileInfo::exists(falta));  // opening never makes a file
}

TEST(CatalogoPerfiles, RecordsetOpensAtItsFirstRowWithAnExactCount) {
  QTemporaryDir dir;
  CatalogoPerfiles cat;
  AbrirBaseCatalogo(cat, CatalogoDobleTee(dir, "DobleTee_Uno.pfl", {{"IPE 80", 7.64, 80.14}}));
  AbrirRegistrosCatalogo(cat, TablaDatosPerfil, "Numero");
  ASSERT_EQ(cat.RsCatalogo.Cantidad(), 1);
  // Position 0 is the first row.
  EXPECT_EQ(cat.RsCatalogo.Posicion(), 0);
  EXPECT_EQ(cat.RsCatalogo.Texto("Designacion"), "IPE 80");
  // A second catalog replaces the first, and the recordset on the first goes with it.
  AbrirBaseCatalogo(cat, CatalogoDobleTee(dir, "DobleTee_Vacio.pfl", {}));
  EXPECT_EQ(cat.RsCatalogo.Cantidad(), 0);
  EXPECT_FALSE(cat.RsCatalogo.Abierto());
  // A table name the catalog lacks throws ErrorQor.
  EXPECT_THROW(AbrirRegistrosCatalogo(cat, "NoExiste"), ErrorQor);
}

// The arrangement sets the prefix and the multiplier: 1 gives the section as it is, while 2 and 5
// double area and inertia, so IPE 300's 53.81 becomes 107.62. Arrangement 6 reads the square
// tube's Inercia, and rows come out in Numero order, not insertion order.
TEST(CatalogoPerfiles, ListingReadsEveryArrangementAsItsSectionsAreShown) {
  QTemporaryDir dir;
  // Written by the sqlite3 shell from the template's SQL, as a user's own tool would.
  const QString cuadrada = dir.filePath("Cuadrada_Shell.pfl");
  // The catalog is built with the sqlite3 shell from the template's SQL, not through the library.
  ShellSqlite(cuadrada, ".read '" TRAVENOR_FUENTES "/resources/Imagen/SeccionTubularCuadrada.qor.sql'");
  ShellSqlite(cuadrada,
              "INSERT INTO DatosPerfil (Numero, Designacion, Area, Inercia) VALUES "
              "(2, '100x100x5', 18.36, 271.1), (1, '40x40x2', 2.94, 6.94);");
  const QString dobleTee =
      CatalogoDobleTee(dir, "DobleTee_A.pfl", {{"X", 10.5, 100}, {"IPE 300", 53.81, 8356}});
  struct Caso {
    int arreglo;
    QString ruta;
    std::vector<std::tuple<QString, double, double>> filas;
  } casos[] = {
      {1, dobleTee, {{"1 X", 10.5, 100}, {"1 IPE 300", 53.81, 8356}}},
      {2, dobleTee, {{"2 X", 21, 200}, {"2 IPE 300", 107.62, 16712}}},
      {5, dobleTee, {{"2 X", 21, 200}, {"2 IPE 300", 107.62, 16712}}},
      {6, cuadrada, {{"1 40x40x2", 2.94, 6.94}, {"1 100x100x5", 18.36, 271.1}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arreglo);
    CatalogoPerfiles cat;
    // The listing is returned to the caller instead of being stored in the catalog.
    const auto lista = LeaListaPerfiles(cat, c.ruta, c.arreglo);
    ASSERT_EQ(lista.size(), c.filas.size());
    for (size_t i = 0; i < lista.size(); ++i) {
      EXPECT_EQ(lista[i].Nombre, std::get<0>(c.filas[i]));
      EXPECT_DOUBLE_EQ(lista[i].Area, std::get<1>(c.filas[i]));
      EXPECT_DOUBLE_EQ(lista[i].Inercia, std::get<2>(c.filas[i]));
    }
    EXPECT_FALSE(cat.BDCatalogo.Abierta());  // closed as soon as it is read
    EXPECT_TRUE(cat.ListaPerfiles.empty());  // the last listing changes only when it is set
  }
  CatalogoPerfiles cat;
  // Arrangement 1 reads InerciaX, which the square-tube layout lacks.
  EXPECT_THROW(LeaListaPerfiles(cat, cuadrada, 1), ErrorQor);  // no InerciaX in a square tube
}

// A NULL area, a missing Designacion column and 32768 rows each fail the whole listing, and each
// leaves both the database and the recordset closed.
TEST(CatalogoPerfiles, ListingOfADamagedCatalogFailsWholeAndClosesIt) {
  QTemporaryDir dir;
  const QString nula = CatalogoDobleTee(dir, "DobleTee_Nula.pfl", {{"A", 1, 2}, {"B", 3, 4}});
  BaseDatos(nula.toStdString()).Ejecutar("UPDATE DatosPerfil SET Area = NULL WHERE Numero = 2");
  const QString sinDesignacion = dir.filePath("DobleTee_SinDesignacion.pfl");
  ShellSqlite(sinDesignacion,
              "CREATE TABLE GeneralPerfil (DescripcionTabla TEXT, ResistenciaFY INTEGER);"
              "CREATE TABLE DatosPerfil (Numero INTEGER, Area REAL, InerciaX REAL);"
              "INSERT INTO DatosPerfil VALUES (1, 2, 3);");
  const QString enorme = CatalogoDobleTee(dir, "DobleTee_Enorme.pfl", {});
  ShellSqlite(enorme,
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32768) "
              "INSERT INTO DatosPerfil (Numero, Designacion, Area, InerciaX) "
              "SELECT i, 'P', 1, 1 FROM n;");
  for (const QString& ruta : {nula, sinDesignacion, enorme}) {
    SCOPED_TRACE(ruta.toStdString());
    CatalogoPerfiles cat;
    EXPECT_THROW(LeaListaPerfiles(cat, ruta, 1), ErrorQor);
    EXPECT_FALSE(cat.BDCatalogo.Abierta());
    EXPECT_FALSE(cat.RsCatalogo.Abierto());
  }
  // 32767 sections are still a catalog.
  BaseDatos(enorme.toStdString()).Ejecutar("DELETE FROM DatosPerfil WHERE Numero = 32768");
  CatalogoPerfiles cat;
  EXPECT_EQ(LeaListaPerfiles(cat, enorme, 1).size(), 32767u);
}

// ListadoCambiado compares the file with what the last FijeListaPerfiles recorded; it reports no
// change before any listing, and a change after an added row or a deleted file.
TEST(CatalogoPerfiles, ListingRemembersItsFileAndNoticesAChange) {
  QTemporaryDir dir;
  const QString ruta = CatalogoDobleTee(dir, "DobleTee_Cambia.pfl", {{"A", 1, 2}});
  CatalogoPerfiles cat;
  EXPECT_FALSE(ListadoCambiado(cat));  // nothing listed yet
  // Setting the listing records the arrangement, the full path and the bare file name.
  FijeListaPerfiles(cat, ruta, 2, LeaListaPerfiles(cat, ruta, 2));
  EXPECT_EQ(cat.ArregloPerfil, 2);
  EXPECT_EQ(cat.RutaTablaPerfiles, ruta);
  EXPECT_EQ(cat.NombreTablaPerfiles, "DobleTee_Cambia.pfl");
  EXPECT_FALSE(ListadoCambiado(cat));
  BaseDatos(ruta.toStdString())
      .Ejecutar("INSERT INTO DatosPerfil (Numero, Designacion, Area, InerciaX) VALUES (2, 'B', 1, 1)");
  EXPECT_TRUE(ListadoCambiado(cat));
  // Setting the listing again from the re-read file clears the change.
  FijeListaPerfiles(cat, ruta, 2, LeaListaPerfiles(cat, ruta, 2));
  EXPECT_FALSE(ListadoCambiado(cat));
  QFile::remove(ruta);
  EXPECT_TRUE(ListadoCambiado(cat));
}

}  // namespace
