// The catalog editors driven as a user drives them: the file read into the grid and
// written back, the grid's layout per shape, the count, deletes, the lock, the
// closing question and the save's failures.
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <sqlite3.h>

#include <cmath>
#include <utility>

#include "Twips.h"

#include "ControlesQor.h"
#include "ControlesQorNumero.h"
#include "EditorCatalogoPrueba.h"
#include "TecladoPrueba.h"

namespace {

// The number a stored section shows: the hidden column 1 of the double-T grid,
// the row header of the others.
QString NumeroMostrado(TablaPerfiles& t, int fila) {
  return t.Spread1()->Texto(t.Forma().columnaNumero, fila);
}

using Tabla = std::vector<std::vector<std::string>>;

// Types a text into a cell as a user does and ends it with Enter.
void Teclear(Grid& g, int columna, int fila, const QString& texto) {
  g.setFocus();
  g.FijarCeldaActiva(columna, fila);
  QTest::keyClick(&g, texto.at(0).toLatin1());
  QWidget* editor = Teclado(&g);
  ASSERT_NE(editor, &g) << "typing opened no editor";
  QTest::keyClicks(editor, texto.mid(1));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
}

void TecleeTotal(TablaPerfiles& t, int n) {
  t.Long1()->setFocus();
  t.Long1()->selectAll();
  QTest::keyClicks(t.Long1(), QString::number(n));
}

}  // namespace

// Every shape: sections stored as 3, 7 and 9 load in that order showing their
// numbers, the save stores them as 1 to 3 with every value exactly as it was
// (also where the column shows fewer decimals), and the number cells then show 1 to 3.
TEST_F(EditorCatalogo, EachShapeLoadsAndSavesItsSectionsRenumberedWithTheirExactValues) {
  for (TipoSeccion tipo : TiposSeccion) {
    const FormaCatalogo& f = Forma(tipo);
    SCOPED_TRACE(f.ventana);
    const QString ruta = Catalogo(tipo, QString(f.prefijo) + "Prueba.pfl", {3, 7, 9});
    Tabla antes = Filas(ruta, tipo);
    ASSERT_TRUE(Editar(tipo, ruta, false, [&](TablaPerfiles& t) {
      Grid& g = *t.Spread1();
      EXPECT_EQ(t.windowTitle(), QString(f.caption) + QString(f.prefijo) + "Prueba.pfl]");
      EXPECT_EQ(t.Text1()->text(), "CATALOGO DE PRUEBA");
      EXPECT_EQ(t.Long2()->Valor(), "2530");
      EXPECT_EQ(t.Long1()->Valor(), "3");
      ASSERT_EQ(g.Filas(), 3);
      EXPECT_EQ(NumeroMostrado(t, 1), "3");
      EXPECT_EQ(NumeroMostrado(t, 3), "9");
      EXPECT_EQ(g.Texto(f.columnaDesignacion, 2), "S7");
      EXPECT_FALSE(t.TablaModificada());
      EXPECT_TRUE(t.TxButton4_Click());
      for (int fila = 1; fila <= 3; ++fila) EXPECT_EQ(NumeroMostrado(t, fila), QString::number(fila));
    }));
    for (size_t i = 0; i < antes.size(); ++i) antes[i][0] = std::to_string(i + 1);
    EXPECT_EQ(Filas(ruta, tipo), antes);
    EXPECT_EQ(General(ruta), std::vector<std::string>{"CATALOGO DE PRUEBA|2530"});
  }
  EXPECT_TRUE(Mensajes().empty());
}

// Every catalog shipped with the program comes back from a load and a save
// value for value.
TEST_F(EditorCatalogo, LoadingAndSavingAShippedCatalogChangesNoValue) {
  const std::pair<const char*, TipoSeccion> incluidos[] = {
      {"DobleTee_Sidor.pfl", TipoSeccion::DobleTee},
      {"DobleTee_PropercaStandar.pfl", TipoSeccion::DobleTee},
      {"DobleTee_PropercaPetrolera.pfl", TipoSeccion::DobleTee},
      {"U_Perfiles SIDOR.pfl", TipoSeccion::U},
      {"Cuadrada_Conduven.pfl", TipoSeccion::Cuadrada},
      {"Rectangular_Conduven.pfl", TipoSeccion::Rectangular}};
  for (const auto& [archivo, tipo] : incluidos) {
    SCOPED_TRACE(archivo);
    const QString ruta = CopieImagen(dir, archivo, archivo);
    const Tabla antes = Filas(ruta, tipo);
    const auto general = General(ruta);
    ASSERT_GT(antes.size(), 5u);
    Editar(tipo, ruta, false, [&](TablaPerfiles& t) { EXPECT_TRUE(t.TxButton4_Click()); });
    EXPECT_EQ(Filas(ruta, tipo), antes);
    EXPECT_EQ(General(ruta), general);
  }
}

// Texts as another program stored them: blanks around designations and the
// description, bytes that are no UTF-8. A load and a save store every text without
// its blanks, and bytes that are no UTF-8 as they were; a cell the user types over
// is saved as typed, without the blanks around it.
TEST_F(EditorCatalogo, SavingStoresTextsTrimmedAndKeepsBytesThatAreNoUtf8) {
  const QString ruta = Catalogo(TipoSeccion::DobleTee, "DobleTee_Textos.pfl", {1, 2, 3, 4});
  struct Texto {
    std::string guardado, esperado;
  };
  const Texto designaciones[] = {{"  W 8x10  ", "W 8x10"},
                                 {" IPN\xff\xfe 80\x80  ", "IPN\xff\xfe 80\x80"},
                                 {" \xc3\x91", "\xc3\x91"}};
  const Texto descripcion{"  Cat\xe1logo  ", "Cat\xe1logo"};
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(ruta.toUtf8().constData(), &db), SQLITE_OK);
  auto Guarde = [&](const char* sql, const std::string& texto, int numero) {
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK);
    sqlite3_bind_text(st, 1, texto.data(), int(texto.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, numero);
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
  };
  for (int n = 1; n <= 3; ++n)
    Guarde("UPDATE DatosPerfil SET Designacion = ?1 WHERE Numero = ?2", designaciones[n - 1].guardado, n);
  Guarde("UPDATE GeneralPerfil SET DescripcionTabla = ?1 WHERE ?2", descripcion.guardado, 1);
  sqlite3_close(db);
  auto Almacenado = [&] {
    BaseDatos bd(ruta.toStdString());
    std::vector<std::string> r;
    Sentencia d(bd, "SELECT typeof(Designacion) || ' ' || hex(Designacion) FROM DatosPerfil ORDER BY Numero");
    while (d.Paso()) r.push_back(d.Texto(0));
    Sentencia g(bd, "SELECT typeof(DescripcionTabla) || ' ' || hex(DescripcionTabla) FROM GeneralPerfil");
    while (g.Paso()) r.push_back(g.Texto(0));
    return r;
  };
  auto ComoTexto = [](const std::string& bytes) {
    return "text " + QByteArray::fromStdString(bytes).toHex().toUpper().toStdString();
  };
  std::vector<std::string> esperado;
  for (const Texto& t : designaciones) esperado.push_back(ComoTexto(t.esperado));
  esperado.push_back(ComoTexto("S4"));
  esperado.push_back(ComoTexto(descripcion.esperado));
  auto Valores = [&] {  // every stored section without its designation
    Tabla t = Filas(ruta, TipoSeccion::DobleTee);
    for (auto& f : t) f.erase(f.begin() + 1);
    return t;
  };
  const Tabla valores = Valores();

  Editar(TipoSeccion::DobleTee, ruta, false, [&](TablaPerfiles& t) { EXPECT_TRUE(t.TxButton4_Click()); });
  EXPECT_EQ(Almacenado(), esperado);
  EXPECT_EQ(Valores(), valores);

  // Saved twice, and with the fourth designation typed over: only that one changes.
  Editar(TipoSeccion::DobleTee, ruta, false, [&](TablaPerfiles& t) {
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    EXPECT_TRUE(t.TxButton4_Click());
    t.Check1()->click();
    Teclear(*t.Spread1(), t.Forma().columnaDesignacion, 4, "Hea 100  ");
    EXPECT_TRUE(t.TxButton4_Click());
  });
  esperado[3] = ComoTexto("Hea 100");
  EXPECT_EQ(Almacenado(), esperado);
  EXPECT_TRUE(Mensajes().empty());
}

// A number that is no finite number, stored as a number or as a text, is refused
// naming its row and column: no editor opens and the catalog is closed.
TEST_F(EditorCatalogo, ACatalogWithAnInfiniteNumberIsRefusedNamingItsRowAndColumn) {
  struct Caso {
    const char* sql;
    const char* fila;
    const char* campo;
  };
  const Caso casos[] = {
      {"UPDATE DatosPerfil SET Area = 9e999 WHERE Numero = 7", "Fila 2 ", "Area"},
      {"UPDATE DatosPerfil SET InerciaX = -9e999 WHERE Numero = 9", "Fila 3 ", "InerciaX"},
      {"UPDATE DatosPerfil SET Area = '1e400' WHERE Numero = 3", "Fila 1 ", "Area"},
  };
  for (size_t i = 0; i < std::size(casos); ++i) {
    const Caso& c = casos[i];
    SCOPED_TRACE(c.sql);
    const QString ruta = Catalogo(TipoSeccion::DobleTee, QString("DobleTee_Infinito%1.pfl").arg(i), {3, 7, 9});
    BaseDatos(ruta.toStdString()).Ejecutar(c.sql);
    s.RutaTablaPerfiles = ruta;
    s.NombreTablaPerfiles = QFileInfo(ruta).fileName();
    s.TablaPerfilesNueva = false;
    guion.ResponderMensaje(RespuestaAceptar);
    NingunModal(5);
    EXPECT_FALSE(AbrirEditorCatalogo(s, TipoSeccion::DobleTee, nullptr));
    const auto m = Mensajes();
    ASSERT_EQ(m.size(), i + 1);
    const QString texto = m.back().mensaje.texto;
    EXPECT_TRUE(texto.startsWith(c.fila)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString(" campo ") + c.campo + " ")) << texto.toStdString();
    EXPECT_FALSE(s.BDCatalogo.Abierta());
    EXPECT_FALSE(TablaPerfiles::Unica().Existe());
  }
}

// A catalog without a description row loads its sections and leaves the fields as
// laid out; a new catalog reads nothing, counts as changed, and its first save
// writes the trimmed description, Fy and no section.
TEST_F(EditorCatalogo, NewCatalogsAndCatalogsWithoutDescriptionRow) {
  const QString sinGeneral = Catalogo(TipoSeccion::U, "U_SinGeneral.pfl", {1, 2}, false);
  Editar(TipoSeccion::U, sinGeneral, false, [&](TablaPerfiles& t) {
    EXPECT_EQ(t.Text1()->text(), "");
    EXPECT_EQ(t.Long2()->Valor(), "");
    EXPECT_EQ(t.Spread1()->Filas(), 2);
    EXPECT_FALSE(t.TablaModificada());
  });
  const QString nuevo = CopieImagen(dir, "SeccionTubularCuadrada.qor", "Cuadrada_Nueva.pfl");
  Editar(TipoSeccion::Cuadrada, nuevo, true, [&](TablaPerfiles& t) {
    EXPECT_TRUE(t.TablaModificada());
    EXPECT_EQ(t.Spread1()->Filas(), 0);
    t.Text1()->setText("   Tubos de obra  ");
    t.Long2()->FijarValor("3515");
    guion.ResponderMensaje(RespuestaSi);
    t.TxButton1_Click();
    EXPECT_FALSE(t.isVisible());
  });
  EXPECT_EQ(General(nuevo), std::vector<std::string>{"Tubos de obra|3515"});
  EXPECT_TRUE(Filas(nuevo, TipoSeccion::Cuadrada).empty());
  Editar(TipoSeccion::Cuadrada, nuevo, false, [&](TablaPerfiles& t) {
    EXPECT_EQ(t.Text1()->text(), "Tubos de obra");
    EXPECT_EQ(t.Long1()->Valor(), "");
    EXPECT_EQ(t.Spread1()->Filas(), 0);
  });
  // A description longer than the field takes (written by another program) is shown
  // whole and saved as stored while nobody edits it.
  const std::string larga(90, 'D');
  BaseDatos(nuevo.toStdString()).Ejecutar("UPDATE GeneralPerfil SET DescripcionTabla = ?1", {larga});
  Editar(TipoSeccion::Cuadrada, nuevo, false, [&](TablaPerfiles& t) {
    EXPECT_EQ(t.Text1()->text().toStdString(), larga);
    EXPECT_TRUE(t.TxButton4_Click());
  });
  EXPECT_EQ(General(nuevo), std::vector<std::string>{larga + "|3515"});
  ASSERT_EQ(Mensajes().size(), 1u);
  EXPECT_EQ(Mensajes()[0].mensaje.texto, "Desea Salvar las Modificaciones?      ");
  EXPECT_EQ(Mensajes()[0].mensaje.titulo, "Tabla de Perfiles");
  EXPECT_EQ(Mensajes()[0].mensaje.botones, BotonesMensaje::SiNoCancelar);
}

// A description typed as people type, in mixed case over the stored one, is saved:
// in capitals where the shape's description takes them, else as typed.
TEST_F(EditorCatalogo, AMixedCaseDescriptionTypedOverTheStoredOneIsSaved) {
  for (TipoSeccion tipo : TiposSeccion) {
    const FormaCatalogo& f = Forma(tipo);
    SCOPED_TRACE(f.ventana);
    const QString ruta = Catalogo(tipo, QString(f.prefijo) + "Caso.pfl", {1});
    ASSERT_TRUE(Editar(tipo, ruta, false, [&](TablaPerfiles& t) {
      t.Text1()->setFocus();
      t.Text1()->selectAll();
      Escriba(t.Text1(), QString::fromUtf8("Perfiles de Obra ñ-2"));
      EXPECT_TRUE(t.TablaModificada());
      EXPECT_TRUE(t.TxButton4_Click());
    }));
    const char* guardada = f.mayusculas ? "PERFILES DE OBRA Ñ-2" : "Perfiles de Obra ñ-2";
    EXPECT_EQ(General(ruta), std::vector<std::string>{std::string(guardada) + "|2530"});
  }
  EXPECT_TRUE(Mensajes().empty());
}

// Designations are stored trimmed, and a save fails whole: a cell that is no
// number, an empty Fy, or the database refusing the second section leaves both
// tables row for row, shows the catalog message and keeps the table changed.
TEST_F(EditorCatalogo, AFailedSaveLeavesTheFileAsItWasAndSaysWhy) {
  const QString ruta = Catalogo(TipoSeccion::DobleTee, "DobleTee_Falla.pfl", {1, 2, 3});
  const Tabla antes = Filas(ruta, TipoSeccion::DobleTee);
  BaseDatos(ruta.toStdString())
      .Ejecutar("CREATE TRIGGER falla BEFORE INSERT ON DatosPerfil WHEN NEW.Designacion = 'ROMPE' "
                "BEGIN SELECT RAISE(ABORT, 'registro rechazado'); END");
  Editar(TipoSeccion::DobleTee, ruta, false, [&](TablaPerfiles& t) {
    Grid& g = *t.Spread1();
    g.FijarTexto(8, 2, "");
    t.Text1()->setText("OTRA DESCRIPCION");
    guion.ResponderMensaje(RespuestaAceptar);
    EXPECT_FALSE(t.TxButton4_Click());
    g.FijarNumero(8, 2, 5);
    t.Long2()->FijarValor("");
    guion.ResponderMensaje(RespuestaAceptar);
    EXPECT_FALSE(t.TxButton4_Click());
    t.Long2()->FijarValor("2530");
    g.FijarTexto(2, 2, "ROMPE");
    guion.ResponderMensaje(RespuestaAceptar);
    EXPECT_FALSE(t.TxButton4_Click());
    EXPECT_TRUE(t.TablaModificada());
    EXPECT_EQ(t.focusWidget(), &g);
    EXPECT_EQ(NumeroMostrado(t, 1), "1");
  });
  EXPECT_EQ(Filas(ruta, TipoSeccion::DobleTee), antes);
  EXPECT_EQ(General(ruta), std::vector<std::string>{"CATALOGO DE PRUEBA|2530"});
  const auto m = Mensajes();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].mensaje.texto, "La celda de la fila 2, columna 8 (Ix) no tiene un número...    ");
  EXPECT_EQ(m[0].mensaje.titulo, "Error: 13");
  EXPECT_EQ(m[0].mensaje.icono, IconoMensaje::Exclamacion);
  EXPECT_TRUE(m[1].mensaje.texto.startsWith("La Resistencia Fy")) << m[1].mensaje.texto.toStdString();
  EXPECT_TRUE(m[2].mensaje.texto.contains("registro rechazado")) << m[2].mensaje.texto.toStdString();
  EXPECT_TRUE(m[2].mensaje.texto.endsWith("...    "));

  Editar(TipoSeccion::DobleTee, ruta, false, [&](TablaPerfiles& t) {
    t.Spread1()->FijarTexto(2, 1, "  IPE 100 ");
    EXPECT_TRUE(t.TxButton4_Click());
  });
  EXPECT_EQ(Filas(ruta, TipoSeccion::DobleTee)[0][1], "IPE 100");
}

// Closing: an unchanged catalog asks nothing; a changed one asks, and Cancel, or
// Yes with an empty description or a failing save, keeps the window open with its
// edits; No closes without writing.
TEST_F(EditorCatalogo, ClosingAsksToSaveAndKeepsTheWindowWhenNothingWasWritten) {
  const QString ruta = Catalogo(TipoSeccion::U, "U_Cierre.pfl", {1, 2});
  const Tabla antes = Filas(ruta, TipoSeccion::U);
  Editar(TipoSeccion::U, ruta, false, [&](TablaPerfiles& t) {
    t.TxButton1_Click();
    EXPECT_FALSE(t.isVisible());
  });
  EXPECT_TRUE(Mensajes().empty());
  Editar(TipoSeccion::U, ruta, false, [&](TablaPerfiles& t) {
    t.Spread1()->FijarTexto(1, 1, "CAMBIADA");
    t.Text1()->setText("   ");
    guion.ResponderMensaje(RespuestaCancelar);
    t.TxButton1_Click();
    EXPECT_TRUE(t.isVisible());
    EXPECT_TRUE(t.TablaModificada());
    guion.ResponderMensaje(RespuestaSi);
    t.TxButton1_Click();
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(t.focusWidget(), t.Text1());
    t.Text1()->setText("CON DESCRIPCION");
    t.Spread1()->FijarTexto(3, 1, "no es número");
    guion.ResponderMensaje(RespuestaSi);
    guion.ResponderMensaje(RespuestaAceptar);
    t.TxButton1_Click();
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(t.Spread1()->Texto(1, 1), "CAMBIADA");
    guion.ResponderMensaje(RespuestaNo);
    t.TxButton1_Click();
    EXPECT_FALSE(t.isVisible());
  });
  EXPECT_EQ(Filas(ruta, TipoSeccion::U), antes);
  EXPECT_FALSE(s.BDCatalogo.Abierta());
}

// The count: Enter, focus loss and validation each apply a typed count once; new
// rows and blank property cells get 0, designations stay empty; the rectangular
// editor does not apply on validation; a lower count drops rows without a question.
TEST_F(EditorCatalogo, TheCountAppliesOnceByEnterFocusLossOrValidation) {
  for (TipoSeccion tipo : TiposSeccion) {
    const FormaCatalogo& f = Forma(tipo);
    SCOPED_TRACE(f.ventana);
    const QString ruta = Catalogo(tipo, QString(f.prefijo) + "Total.pfl", {1, 2, 3});
    Editar(tipo, ruta, false, [&](TablaPerfiles& t) {
      Grid& g = *t.Spread1();
      t.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
      EXPECT_EQ(t.Long1()->isEnabled(), f.totalHabilitado);
      t.Check1()->click();
      EXPECT_TRUE(t.Long1()->isEnabled());
      g.FijarTexto(f.columnaDesignacion + 1, 2, "");
      TecleeTotal(t, 5);
      EXPECT_TRUE(t.TotalModificado());
      QTest::keyClick(t.Long1(), Qt::Key_Return);
      EXPECT_EQ(g.Filas(), 5);
      EXPECT_EQ(Teclado(&g), &g);
      EXPECT_FALSE(t.TotalModificado());
      EXPECT_EQ(g.Texto(f.columnaDesignacion, 5), "");
      EXPECT_EQ(g.Numero(f.columnaDesignacion + 1, 5), 0.0);
      EXPECT_EQ(g.Numero(f.columnaDesignacion + 1, 2), 0.0);
      EXPECT_EQ(g.Numero(f.Columnas(), 4), 0.0);
      EXPECT_EQ(g.Formato(f.Columnas(), 5).decimales, f.Columna(f.Columnas()).decimales);
      EXPECT_EQ(NumeroMostrado(t, 4), "");  // no stored number yet

      TecleeTotal(t, 4);
      bool cancelar = false;
      emit t.Long1()->Validate(cancelar);
      EXPECT_EQ(g.Filas(), f.validarTotal ? 4 : 5);
      t.Text1()->setFocus();  // the focus leaves the count
      QApplication::processEvents();
      EXPECT_EQ(g.Filas(), 4);
      EXPECT_FALSE(t.TotalModificado());
      TecleeTotal(t, 2);
      QTest::keyClick(t.Long1(), Qt::Key_Return);
      EXPECT_EQ(g.Filas(), 2);
      EXPECT_EQ(g.Texto(f.columnaDesignacion, 1), "S1");
    });
  }
}

// Delete: the first, a middle and the last row go once confirmed, the rows below
// moving up with their numbers, and the count follows; No and an empty grid
// change nothing.
TEST_F(EditorCatalogo, DeletingARowMovesTheOthersUpAndTheCountFollows) {
  struct Caso {
    int fila;
    std::vector<QString> quedan;
  };
  const Caso casos[] = {{1, {"S2", "S3", "S4"}}, {2, {"S1", "S3", "S4"}}, {4, {"S1", "S2", "S3"}}};
  for (TipoSeccion tipo : {TipoSeccion::DobleTee, TipoSeccion::Cuadrada}) {
    const FormaCatalogo& f = Forma(tipo);
    for (const Caso& caso : casos) {
      SCOPED_TRACE(std::string(f.ventana) + " fila " + std::to_string(caso.fila));
      const QString ruta = Catalogo(tipo, QString(f.prefijo) + "Borrar.pfl", {1, 2, 3, 4});
      guion = DialogosGuion();
      Editar(tipo, ruta, false, [&](TablaPerfiles& t) {
        Grid& g = *t.Spread1();
        g.FijarCeldaActiva(f.columnaDesignacion + 1, caso.fila);
        guion.ResponderMensaje(RespuestaNo);
        t.TxButton5_Click();
        EXPECT_EQ(g.Filas(), 4);
        EXPECT_FALSE(t.TablaModificada());
        guion.ResponderMensaje(RespuestaSi);
        t.TxButton5_Click();
        ASSERT_EQ(g.Filas(), 3);
        for (int r = 1; r <= 3; ++r) {
          EXPECT_EQ(g.Texto(f.columnaDesignacion, r), caso.quedan[r - 1]);
          EXPECT_EQ(NumeroMostrado(t, r), caso.quedan[r - 1].mid(1));
        }
        EXPECT_EQ(t.Long1()->Valor(), "3");
        EXPECT_TRUE(t.TablaModificada());
        EXPECT_FALSE(t.TotalModificado());
      });
      const auto m = Mensajes();
      ASSERT_EQ(m.size(), 2u);
      const QString esperado = QString(f.eliminarInicio) + "S" + QString::number(caso.fila) +
                               f.eliminarMarca + "\n" + f.eliminarPregunta;
      EXPECT_EQ(m[0].mensaje.texto, esperado);
      EXPECT_EQ(m[0].mensaje.titulo, "Eliminando Perfiles de la Tabla");
      EXPECT_EQ(m[0].mensaje.predeterminado, 2);
    }
  }
  const QString vacio = CopieImagen(dir, "SeccionU.qor", "U_Vacio.pfl");
  guion = DialogosGuion();
  Editar(TipoSeccion::U, vacio, false, [&](TablaPerfiles& t) {
    t.TxButton5_Click();
    EXPECT_EQ(guion.Pitidos(), 1);
  });
  EXPECT_TRUE(Mensajes().empty());
  EXPECT_EQ(Forma(TipoSeccion::U).eliminarPregunta, std::string("¿Esta Usted Seguro?        \n"));
}

// The lock switch: viewed, the cells take no typing; unlocked they do, with the
// animated panel shown; switching changes no data and no flag.
TEST_F(EditorCatalogo, TheLockSwitchChangesNoDataAndGatesTyping) {
  const QString ruta = Catalogo(TipoSeccion::Rectangular, "Rectangular_Candado.pfl", {1, 2});
  Editar(TipoSeccion::Rectangular, ruta, false, [&](TablaPerfiles& t) {
    Grid& g = *t.Spread1();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    EXPECT_FALSE(t.SSPanel3()->isVisible());
    t.Check1()->click();
    EXPECT_TRUE(t.SSPanel3()->isVisible());
    t.Check1()->click();
    EXPECT_FALSE(t.SSPanel3()->isVisible());
    EXPECT_FALSE(t.TablaModificada());
    EXPECT_EQ(g.Texto(1, 1), "S1");
    g.setFocus();
    g.FijarCeldaActiva(1, 1);
    QTest::keyClick(&g, 'x');
    EXPECT_EQ(Teclado(&g), &g);  // no editor opened
    t.Check1()->click();
    Teclear(g, 1, 1, "HSS 1");
    EXPECT_EQ(g.Texto(1, 1), "HSS 1");
    EXPECT_TRUE(t.TablaModificada());
  });
}

// The grid of each shape: headers, joins, widths, decimals, alignment, frozen and
// hidden columns, framed designations.
TEST_F(EditorCatalogo, EachShapesGridHasItsHeadersFormatsAndFrozenColumns) {
  struct Caso {
    TipoSeccion tipo;
    int columnas, fijas;
    bool oculta1;
    int decimalesD, decimalesJ, decimalesCw;  // of depth d (or thickness t), J, Cw
    int columnaD, columnaJ;
  };
  const Caso casos[] = {{TipoSeccion::DobleTee, 18, 2, true, 0, 3, 1, 4, 15},
                        {TipoSeccion::U, 14, 2, false, 2, 3, 2, 3, 13},
                        {TipoSeccion::Cuadrada, 8, 0, false, 2, -1, -1, 3, 0},
                        {TipoSeccion::Rectangular, 10, 0, false, 2, -1, -1, 3, 0}};
  for (const Caso& c : casos) {
    const FormaCatalogo& f = Forma(c.tipo);
    SCOPED_TRACE(f.ventana);
    const QString ruta = Catalogo(c.tipo, QString(f.prefijo) + "Rejilla.pfl", {1});
    Editar(c.tipo, ruta, false, [&](TablaPerfiles& t) {
      Grid& g = *t.Spread1();
      EXPECT_EQ(g.Columnas(), c.columnas);
      EXPECT_EQ(g.FilasEncabezado(), 4);
      EXPECT_EQ(g.TextoEncabezado(0, 1), "No");
      EXPECT_EQ(g.ColumnasFijas(), c.fijas);
      EXPECT_EQ(g.isColumnHidden(0), c.oculta1);
      EXPECT_EQ(g.TextoEncabezado(f.columnaDesignacion, 1), "Designación");
      EXPECT_EQ(g.TextoEncabezado(f.columnaDesignacion, 4), "mm x mm");
      EXPECT_EQ(g.TextoEncabezado(f.columnaDesignacion + 1, 1), "Area");
      EXPECT_EQ(g.TextoEncabezado(c.columnaD, 1), "Dimensiones");
      EXPECT_EQ(g.Formato(c.columnaD, 1).decimales, c.decimalesD);
      EXPECT_EQ(g.Formato(c.columnaD, 1).alineacion, Qt::AlignCenter);
      EXPECT_EQ(g.Formato(c.columnas, 1).alineacion, Qt::AlignRight | Qt::AlignVCenter);
      EXPECT_EQ(g.Formato(c.columnas, 1).minimo, 0.0);
      EXPECT_EQ(g.Formato(c.columnas, 1).maximo, 9999999999.99);
      EXPECT_FALSE(g.Formato(c.columnas, 1).agruparMiles);
      EXPECT_EQ(g.Formato(f.columnaDesignacion, 1).tipo, TipoCelda::Texto);
      EXPECT_EQ(g.Formato(f.columnaDesignacion, 1).largoMaximo, 50);
      if (c.columnaJ) {
        EXPECT_EQ(g.TextoEncabezado(c.columnaJ, 3), "J");
        EXPECT_EQ(g.Formato(c.columnaJ, 1).decimales, c.decimalesJ);
        EXPECT_EQ(g.Formato(c.columnaJ + 1, 1).decimales, c.decimalesCw);
      }
      // "Dimensiones" joins its columns in the top header row.
      const int dims = c.tipo == TipoSeccion::DobleTee || c.tipo == TipoSeccion::U ? 4 : 2;
      int ancho = 0;
      for (int k = c.columnaD; k < c.columnaD + dims; ++k) ancho += g.columnWidth(k - 1);
      EXPECT_EQ(g.RectEncabezado(c.columnaD, 1).width(), ancho);
      EXPECT_EQ(g.Modo(), Grid::ModoSoloLectura);
    });
  }
}

// The data panel's labels read whole: the Fy label is as wide as its text and the
// description field stops short of it; a new, empty catalog's grid shows its "No"
// corner whole.
TEST_F(EditorCatalogo, TheFyLabelAndTheCornerReadWhole) {
  for (TipoSeccion tipo : TiposSeccion) {
    const FormaCatalogo& f = Forma(tipo);
    SCOPED_TRACE(f.ventana);
    const QString ruta = Catalogo(tipo, QString(f.prefijo) + "Vacia.pfl", {}, false);
    s.RutaTablaPerfiles = ruta;
    AbrirBaseCatalogo(s, ruta);
    {
      TablaPerfiles t(s, f, std::nullopt);
      t.setWindowState(Qt::WindowNoState);
      t.show();
      QApplication::processEvents();
      QLabel* fy = nullptr;
      for (QLabel* l : t.Contenedor()->findChildren<QLabel*>())
        if (l->text() == QString::fromUtf8(f.etiquetaFy)) fy = l;
      ASSERT_NE(fy, nullptr);
      EXPECT_GE(fy->width(), fy->fontMetrics().horizontalAdvance(fy->text()));
      EXPECT_FALSE(fy->geometry().intersects(t.Text1()->geometry()));
      EXPECT_LT(fy->geometry().right(), t.Long2()->geometry().left());
      const Grid& g = *t.Spread1();
      EXPECT_EQ(g.Filas(), 0);
      const int margenes = 2 * g.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, g.verticalHeader());
      EXPECT_GE(g.verticalHeader()->width(), g.verticalHeader()->fontMetrics().horizontalAdvance("No") + margenes);
      t.done(0);
    }
    s.BDCatalogo.Cerrar();
  }
}

// Layout: the grid and the panels follow the window at any size, never while the
// window is still opening; layout A keeps the grid 4 pixels from each side under
// the data panel, layout B keeps the frame's width and lengthens it.
TEST_F(EditorCatalogo, TheLayoutFollowsTheWindowAtEverySize) {
  for (TipoSeccion tipo : TiposSeccion) {
    const FormaCatalogo& f = Forma(tipo);
    const DisenoCatalogo& d = f.diseno;
    SCOPED_TRACE(f.ventana);
    const QString ruta = Catalogo(tipo, QString(f.prefijo) + "Medidas.pfl", {1});
    s.RutaTablaPerfiles = ruta;
    AbrirBaseCatalogo(s, ruta);
    {
      // Opening: the grid stays where it was designed whatever size the window takes.
      TablaPerfiles t(s, f, std::nullopt);
      EXPECT_EQ(t.Spread1()->geometry(),
                QRect(Pixeles(d.spread1.izquierda), Pixeles(d.spread1.arriba),
                      Pixeles(d.spread1.ancho), Pixeles(d.spread1.alto)));
      t.setWindowState(Qt::WindowNoState);
      t.show();
      for (QSize tamano : {QSize(700, 500), QSize(1000, 720), QSize(820, 120)}) {
        t.resize(tamano);
        QApplication::processEvents();
        const int W = t.width(), H = t.height();
        const QRect g = t.Spread1()->geometry(), p1 = t.Panel1()->geometry();
        if (!d.marco) {
          EXPECT_EQ(p1.bottom() + 1, H - 8);
          EXPECT_LE(std::abs(p1.center().x() - W / 2), 1);
          EXPECT_EQ(g.left(), 4);
          EXPECT_EQ(g.width(), W - 8);
          EXPECT_EQ(g.top(), t.Contenedor()->geometry().bottom() + 1);
          EXPECT_EQ(g.height(), std::max(p1.top() - g.top() - 2, 0));
        } else {
          const QRect marco = t.Contenedor()->geometry();
          EXPECT_EQ(marco.width(), Pixeles(d.contenedor.ancho));
          EXPECT_EQ(marco.height(), std::max(H - 2 - 16, 0));
          EXPECT_EQ(g.width(), Pixeles(d.spread1.ancho));
          EXPECT_EQ(p1.top(), marco.height() - 61 - 4);
          EXPECT_EQ(g.height(), std::max(p1.top() - g.top() - 6, 0));
          EXPECT_EQ(t.SSPanel3()->geometry().top(), g.top() + g.height() + 8);
          EXPECT_EQ(t.SSPanel3()->geometry().right(), g.right());
        }
      }
      t.done(0);
    }
    s.BDCatalogo.Cerrar();
  }
}

// Captures in the calculator are counted at once: the count field follows the
// grid, and a delete and an apply after them lose no row.
TEST_F(EditorCatalogo, CapturesKeepTheCountAndADeleteThenAnApplyLoseNoRow) {
  const QString ruta = Catalogo(TipoSeccion::DobleTee, "DobleTee_Captura.pfl", {1, 2});
  Editar(TipoSeccion::DobleTee, ruta, false, [&](TablaPerfiles& t) {
    Grid& g = *t.Spread1();
    AlAbrirseModal("DobleTee", [&](QWidget* w) {
      auto* calc = static_cast<QDialog*>(w);
      calc->findChild<QLineEdit*>("Text1")->setText("W 300");
      const char* valores[] = {"300", "10", "150", "15"};
      for (int i = 0; i < 4; ++i)
        calc->findChild<QorNumero*>(QString("Double%1").arg(i + 1))->FijarValor(valores[i]);
      guion.ResponderMensaje(RespuestaSi);
      guion.ResponderMensaje(RespuestaSi);
      QTest::mouseClick(calc->findChild<QPushButton*>("TxButton3"), Qt::LeftButton);
      QTest::mouseClick(calc->findChild<QPushButton*>("TxButton3"), Qt::LeftButton);
      calc->reject();
    });
    t.TxButton2_Click();
    ASSERT_EQ(g.Filas(), 4);
    EXPECT_EQ(t.Long1()->Valor(), "4");
    EXPECT_TRUE(t.TablaModificada());
    EXPECT_FALSE(t.TotalModificado());
    g.FijarCeldaActiva(2, 1);
    guion.ResponderMensaje(RespuestaSi);
    t.TxButton5_Click();
    t.AplicarTotal(false);
    ASSERT_EQ(g.Filas(), 3);
    EXPECT_EQ(g.Texto(2, 3), "W 300");
    EXPECT_TRUE(t.TxButton4_Click());
  });
  const Tabla filas = Filas(ruta, TipoSeccion::DobleTee);
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_EQ(filas[2][0], "3");
  EXPECT_EQ(filas[2][1], "W 300");
}

namespace {

// The catalog field under the header of each data column, left to right from the
// designation column: the first two named in header row 1, the others in row 3.
using CamposForma = std::vector<std::pair<const char*, const char*>>;

CamposForma Unidos(std::initializer_list<CamposForma> partes) {
  CamposForma r;
  for (const CamposForma& p : partes) r.insert(r.end(), p.begin(), p.end());
  return r;
}

const CamposForma kInicio = {{"Designación", "Designacion"}, {"Area", "Area"}};
const CamposForma kAlmaYAlas = {
    {"d", "DimensionD"}, {"bf", "DimensionBF"}, {"tf", "DimensionTF"}, {"tw", "DimensionTw"}};
const CamposForma kEjes = {{"Ix", "InerciaX"}, {"Sx", "ModuloSeccionX"}, {"Rx", "RadioGiroX"},
                           {"Iy", "InerciaY"}, {"Sy", "ModuloSeccionY"}, {"Ry", "RadioGiroY"}};
const CamposForma kTubo = {{"t", "Espesor"}, {"R", "Radio"}};
const CamposForma kTorsion = {{"J", "CosntanteTorsionJ"}, {"Cw", "ConstanteAlabeoCW"}};

}  // namespace

// One section whose every field holds its own value (the k-th property field k + 10):
// each column shows the field its header names, and a value typed in each column
// (k + 60) is saved to that field alone.
TEST_F(EditorCatalogo, EachColumnShowsAndSavesTheFieldItsHeaderNames) {
  const std::pair<TipoSeccion, CamposForma> formas[] = {
      {TipoSeccion::DobleTee,
       Unidos({kInicio, kAlmaYAlas, kEjes, {{"Rt", "ConstanteFlexionRT"}}, kTorsion,
               {{"Zx", "ModuloPlasticoZX"}, {"Zy", "ModuloPlasticoZY"}}})},
      {TipoSeccion::U, Unidos({kInicio, kAlmaYAlas, kEjes, kTorsion})},
      {TipoSeccion::Cuadrada,
       Unidos({kInicio, kTubo,
               {{"I", "Inercia"}, {"S", "ModuloSeccion"}, {"r", "RadioGiro"},
                {"Z", "MOduloPlastico"}}})},
      {TipoSeccion::Rectangular, Unidos({kInicio, kTubo, kEjes})}};
  for (const auto& [tipo, columnas] : formas) {
    const FormaCatalogo& f = Forma(tipo);
    SCOPED_TRACE(f.ventana);
    ASSERT_EQ(int(columnas.size()), f.Columnas() - f.columnaDesignacion + 1);
    const QString ruta = CopieImagen(dir, f.plantilla, QString(f.prefijo) + "Campos.pfl");
    std::string campos = "Numero";
    for (const auto& [encabezado, campo] : columnas) campos += std::string(", ") + campo;
    {
      BaseDatos bd(ruta.toStdString());
      bd.Ejecutar("INSERT INTO GeneralPerfil VALUES ('CAMPOS', 2530)");
      std::string marcas = "?1, ?2";
      for (size_t k = 1; k < columnas.size(); ++k) marcas += ", ?" + std::to_string(k + 2);
      Sentencia alta(bd, "INSERT INTO DatosPerfil (" + campos + ") VALUES (" + marcas + ")");
      alta.Enlazar(1, int64_t(1)).Enlazar(2, std::string("CARGADA"));
      for (size_t k = 1; k < columnas.size(); ++k) alta.Enlazar(int(k) + 2, double(k + 10));
      alta.Ejecutar();
    }
    Editar(tipo, ruta, false, [&](TablaPerfiles& t) {
      Grid& g = *t.Spread1();
      t.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
      t.Check1()->click();
      for (size_t k = 0; k < columnas.size(); ++k) {
        const auto& [encabezado, campo] = columnas[k];
        SCOPED_TRACE(campo);
        const int columna = f.columnaDesignacion + int(k);
        EXPECT_EQ(g.TextoEncabezado(columna, k < 2 ? 1 : 3), QString::fromUtf8(encabezado));
        if (k == 0) {
          EXPECT_EQ(g.Texto(columna, 1), "CARGADA");
          Teclear(g, columna, 1, "GUARDADA");
        } else {
          EXPECT_EQ(g.Numero(columna, 1), double(k + 10));
          Teclear(g, columna, 1, QString::number(k + 60));
        }
      }
      EXPECT_TRUE(t.TxButton4_Click());
    });
    BaseDatos bd(ruta.toStdString());
    Sentencia st(bd, "SELECT " + campos + " FROM DatosPerfil");
    ASSERT_TRUE(st.Paso());
    EXPECT_EQ(st.Texto(1), "GUARDADA");
    for (size_t k = 1; k < columnas.size(); ++k)
      EXPECT_EQ(st.Doble(int(k) + 1), double(k + 60)) << columnas[k].second;
    EXPECT_FALSE(st.Paso());
  }
  EXPECT_TRUE(Mensajes().empty());
}
