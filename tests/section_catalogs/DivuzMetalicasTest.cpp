// The section picker driven as a user drives it: arrangements and their catalogs,
// the listing kept between openings and read again when its file changed, every
// catalog that cannot be listed, the capture into the editor's steel-type grid, and
// the editor's button that opens the picker.
#include "DivuzMetalicas.h"

#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QTest>
#include <memory>
#include <optional>

#include "ArchivosPrueba.h"
#include "CatalogoPrueba.h"
#include "CeldaNumerica.h"
#include "ControlesQor.h"
#include "DesmontajePrueba.h"
#include "DialogosGuion.h"
#include "Grid.h"
#include "Puntero.h"
#include "Sesion.h"
#include "VentanasPrueba.h"

namespace {

// Each test gets a fresh temporary folder as the session's catalog folder, and a dialog script
// wired into the session that answers and records every dialog. It also gets a 3-type beam, a 3×3
// editor grid whose first column reads PREVIA, and a three-row double-T catalog. The picker is one
// shared instance from Unica(), so TearDown unloads it to keep one test's picker out of the next.
class Selector : public ::testing::Test {
 protected:
  void SetUp() override {
    s.Dialogos = &guion;
    s.SeparadorDecimal = u'.';
    s.SeparadorMiles = u',';
    s.CarpetaPerfiles = dir.path();
    s.Viga.NumTiposDivuz = 3;
    // Four slots so that beam types 1 to 3 index the arrays directly: captures for type 2 land in
    // [2], for type 3 in [3].
    s.Viga.B1.assign(4, 0.25);
    s.Viga.T1.assign(4, 0.5);
    s.Viga.Designacion.assign(4, "PREVIA");
    spread8.FijarColumnas(3);
    spread8.FijarFilas(3);
    FormatoCeldaNumerica(spread8, 2, -1, 3, -1, 2, 1, false, u'.', u',');
    for (int f = 1; f <= 3; ++f) spread8.FijarTexto(1, f, "PREVIA");
    // Active row 3 is the beam type the picker's caption names.
    spread8.FijarCeldaActiva(1, 3);
    // Z's area 12.3456 exercises rounding: it shows 12.35 single and 24.69 doubled (24.6912). Its
    // inertia 7.001 shows 7.00 and 14.00.
    dobleTee = CatalogoDobleTee(dir, "DobleTee_Prueba.pfl",
                                {{"X", 10.5, 100}, {"IPE 300", 53.81, 8356}, {"Z", 12.3456, 7.001}});
  }
  void TearDown() override { DivuzMetalicas::Unica().Descargar(); }

  // DialogoAceptado is set first so a test can see the opening clear it. The wait for activation
  // lets synthetic mouse clicks reach the picker.
  DivuzMetalicas& Abierto() {
    s.DialogoAceptado = true;  // the load step clears it
    DivuzMetalicas& d = DivuzMetalicas::Unica().Instancia(s, spread8);
    d.show();
    d.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    return d;
  }
  // Clicks an arrangement; the open dialog answers `ruta`, a message box that follows
  // `respuesta`.
  void ClicArreglo(DivuzMetalicas& d, int arreglo, const QString& ruta,
                   std::optional<int16_t> respuesta = {}) {
    // Answers are queued before the click because the click handler asks its dialogs during
    // mouseClick itself.
    guion.ResponderAbrir(ruta);
    if (respuesta) guion.ResponderMensaje(*respuesta);
    QListWidget* lista = d.FpList1();
    // arreglo is 1-based and the list rows are 0-based.
    const QRect r = lista->visualItemRect(lista->item(arreglo - 1));
    // Clicks far apart in time, so that two on one item are no double click.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center(),
                      QApplication::doubleClickInterval() + 1);
  }
  // Texts of the picker grid's three columns, one entry per row, with rows and columns 1-based.
  std::vector<QStringList> Filas(DivuzMetalicas& d) {
    std::vector<QStringList> filas;
    for (int f = 1; f <= d.Spread1()->Filas(); ++f)
      filas.push_back({d.Spread1()->Texto(1, f), d.Spread1()->Texto(2, f), d.Spread1()->Texto(3, f)});
    return filas;
  }
  // Gives the 1-based arrangement, or 0 when no row is current.
  int Seleccionado(DivuzMetalicas& d) { return d.FpList1()->currentRow() + 1; }
  // Keeps the script's recorded calls of one type in their order, so back() is the latest.
  std::vector<LlamadaDialogo> Llamadas(TipoDialogo tipo) {
    std::vector<LlamadaDialogo> l;
    for (const LlamadaDialogo& c : guion.Llamadas())
      if (c.tipo == tipo) l.push_back(c);
    return l;
  }

  // Members are built in declaration order, so the application exists before the Grid member.
  QApplication& app = AplicacionVentanas();  // before any widget
  QTemporaryDir dir;
  Sesion s;
  DialogosGuion guion;
  Grid spread8;
  QString dobleTee;
};

// With no listing kept, the first opening reads no catalog and shows no dialog. Arrangement 1 is
// highlighted over an empty grid, and TxButton6 stays disabled.
TEST_F(Selector, FirstOpeningShowsAnEmptyListAndTheFirstArrangement) {
  DivuzMetalicas& d = Abierto();
  EXPECT_EQ(d.windowTitle(), "Base de Datos de Perfiles Metálicos");
  EXPECT_EQ(d.TxFrame1()->Caption(), "Seleccione el Perfil de la Viga Tipo: 3");
  EXPECT_FALSE(s.DialogoAceptado);
  EXPECT_EQ(d.Spread1()->Filas(), 0);
  ASSERT_EQ(d.FpList1()->count(), 7);
  EXPECT_EQ(d.FpList1()->item(6)->text(), "Perfil Tubular Rectangular ");
  EXPECT_EQ(Seleccionado(d), 1);
  EXPECT_EQ(s.ArregloPerfil, 1);
  EXPECT_EQ(d.Spread1()->TextoEncabezado(1, 1), "Designación");
  EXPECT_EQ(d.Spread1()->TextoEncabezado(3, 2), "cm4");
  EXPECT_FALSE(d.TxButton6()->isEnabled());
  EXPECT_TRUE(guion.Llamadas().empty());
  EXPECT_EQ(PunteroActual(), Puntero::Normal);
}

// The cases start with 2 and then 1 so that every click changes the arrangement. Arrangement 2
// doubles the values and prefixes the designation with "2": 10.5 becomes 21.00 and 100 becomes
// 200.00. Arrangements 1, 3, 6 and 7 prefix "1"; 4 and 5 double like 2. Arrangements 3 to 5 share
// the U filter. 1703.31 shows the thousands separator.
TEST_F(Selector, EachArrangementListsItsCatalogAsItsSectionsAreShown) {
  const QString u = CopieImagen(dir, "SeccionU.qor", "U_Prueba.pfl");
  BaseDatos(u.toStdString()).Ejecutar(
      "INSERT INTO DatosPerfil (Numero, Designacion, Area, InerciaX) VALUES (1, 'UPN 100', 13.5, 206)");
  const QString cuadrada = CopieImagen(dir, "SeccionTubularCuadrada.qor", "Cuadrada_Prueba.pfl");
  BaseDatos(cuadrada.toStdString()).Ejecutar(
      "INSERT INTO DatosPerfil (Numero, Designacion, Area, Inercia) VALUES "
      "(1, '100x100x5', 18.36, 271.1)");
  const QString rect = CopieImagen(dir, "SeccionTubularRectangular.qor", "Rectangular_Prueba.pfl");
  BaseDatos(rect.toStdString()).Ejecutar(
      "INSERT INTO DatosPerfil (Numero, Designacion, Area, InerciaX) VALUES (1, '200x100x6', 33.63, 1703.31)");
  struct Caso {
    int arreglo;
    QString ruta, filtro;
    QStringList primera;
  } casos[] = {
      {2, dobleTee, "Tabla de Perfiles (DobleTee_?*.pfl)", {"2 X", "21.00", "200.00"}},
      {1, dobleTee, "Tabla de Perfiles (DobleTee_?*.pfl)", {"1 X", "10.50", "100.00"}},
      {3, u, "Tabla de Perfiles (U_?*.pfl)", {"1 UPN 100", "13.50", "206.00"}},
      {4, u, "Tabla de Perfiles (U_?*.pfl)", {"2 UPN 100", "27.00", "412.00"}},
      {5, u, "Tabla de Perfiles (U_?*.pfl)", {"2 UPN 100", "27.00", "412.00"}},
      {6, cuadrada, "Tabla de Perfiles (Cuadrada_?*.pfl)", {"1 100x100x5", "18.36", "271.10"}},
      {7, rect, "Tabla de Perfiles (Rectangular_?*.pfl)", {"1 200x100x6", "33.63", "1,703.31"}},
  };
  DivuzMetalicas& d = Abierto();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arreglo);
    ClicArreglo(d, c.arreglo, c.ruta);
    const auto abrir = Llamadas(TipoDialogo::AbrirArchivo);
    ASSERT_FALSE(abrir.empty());
    EXPECT_EQ(abrir.back().archivo.filtro, c.filtro);
    EXPECT_EQ(abrir.back().archivo.titulo, "Crear Tabla de Perfiles Metálicos");
    EXPECT_EQ(abrir.back().archivo.carpeta, dir.path());
    const auto filas = Filas(d);
    ASSERT_FALSE(filas.empty());
    EXPECT_EQ(filas[0], c.primera);
    EXPECT_EQ(Seleccionado(d), c.arreglo);
    EXPECT_EQ(d.ArregloAnterior(), c.arreglo);
    EXPECT_EQ(s.ArregloPerfil, c.arreglo);
    EXPECT_EQ(s.RutaTablaPerfiles, c.ruta);
    // After listing, the catalog database is no longer open.
    EXPECT_FALSE(s.BDCatalogo.Abierta());
  }
  EXPECT_EQ(Llamadas(TipoDialogo::Mensaje).size(), 0u);
  // The arrays hold the doubled values unrounded; "Tablas" asks again for the
  // highlighted arrangement.
  ClicArreglo(d, 2, dobleTee);
  // ListaPerfiles[2] is Z. The array keeps 24.6912, while the grid shows 24.69.
  EXPECT_DOUBLE_EQ(s.ListaPerfiles[2].Area, 2 * 12.3456);
  guion.ResponderAbrir(dobleTee);
  // TxButton2 asks the open dialog again with the highlighted arrangement's filter, then puts the
  // focus on the listing grid.
  QTest::mouseClick(d.TxButton2(), Qt::LeftButton);
  EXPECT_EQ(Llamadas(TipoDialogo::AbrirArchivo).back().archivo.filtro,
            "Tabla de Perfiles (DobleTee_?*.pfl)");
  EXPECT_TRUE(d.Spread1()->hasFocus());
}

TEST_F(Selector, ReopeningShowsTheLastListingWithoutReadingAndCancelKeepsIt) {
  {
    DivuzMetalicas& d = Abierto();
    ClicArreglo(d, 2, dobleTee);
    ASSERT_EQ(d.Spread1()->Filas(), 3);
    // Cancelling another arrangement's dialog changes nothing.
    ClicArreglo(d, 4, "");
    EXPECT_EQ(Seleccionado(d), 2);
    EXPECT_EQ(d.ArregloAnterior(), 2);
    EXPECT_EQ(d.Spread1()->Filas(), 3);
    EXPECT_EQ(PunteroActual(), Puntero::Normal);
    QTest::mouseClick(d.TxButton1(), Qt::LeftButton);
  }
  // Closing deletes the picker later; this runs that deferred delete so Existe() is false before
  // reopening.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(DivuzMetalicas::Unica().Existe());
  EXPECT_FALSE(s.DialogoAceptado);
  // What shows comes from the kept listing, not from the file.
  s.ListaPerfiles[0].Nombre = "2 EN MEMORIA";
  const size_t llamadas = guion.Llamadas().size();
  spread8.FijarCeldaActiva(1, 1);
  DivuzMetalicas& d = Abierto();
  // The caption follows the grid's new active row 1.
  EXPECT_EQ(d.TxFrame1()->Caption(), "Seleccione el Perfil de la Viga Tipo: 1");
  EXPECT_EQ(Seleccionado(d), 2);
  EXPECT_EQ(d.ArregloAnterior(), 2);
  ASSERT_EQ(d.Spread1()->Filas(), 3);
  EXPECT_EQ(d.Spread1()->Texto(1, 1), "2 EN MEMORIA");
  EXPECT_EQ(guion.Llamadas().size(), llamadas);
}

// Each file must be rejected: plain text; a database with no DatosPerfil table; a NULL field; a
// square-section copy with no rows offered to arrangement 7; 32768 rows; an Area that SQLite
// stores as infinite; an inertia stored as the text '1e400'; and 1e308, which is finite until
// arrangement 2 doubles it.
TEST_F(Selector, ACatalogThatCannotBeListedIsReportedAndTheLastListingStaysWhole) {
  const QString texto = dir.filePath("DobleTee_Texto.pfl");
  Escriba(texto, "no es un catálogo");
  const QString sinTabla = dir.filePath("DobleTee_SinTabla.pfl");
  ShellSqlite(sinTabla, "CREATE TABLE GeneralPerfil (DescripcionTabla TEXT, ResistenciaFY INTEGER);");
  const QString nula = CatalogoDobleTee(dir, "DobleTee_Nula.pfl", {{"A", 1, 2}, {"B", 3, 4}});
  BaseDatos(nula.toStdString()).Ejecutar("UPDATE DatosPerfil SET InerciaX = NULL WHERE Numero = 2");
  const QString cuadrada = CopieImagen(dir, "SeccionTubularCuadrada.qor", "Cuadrada_Sola.pfl");
  const QString enorme = CatalogoDobleTee(dir, "DobleTee_Enorme.pfl", {});
  ShellSqlite(enorme,
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32768) "
              "INSERT INTO DatosPerfil (Numero, Designacion, Area, InerciaX) SELECT i, 'P', 1, 1 FROM n;");
  const QString infinita = CatalogoDobleTee(dir, "DobleTee_Infinita.pfl", {{"A", 1, 2}, {"B", 3, 4}});
  BaseDatos(infinita.toStdString()).Ejecutar("UPDATE DatosPerfil SET Area = 9e999 WHERE Numero = 2");
  const QString textoInfinito = CatalogoDobleTee(dir, "DobleTee_TextoInfinito.pfl", {{"A", 1, 2}});
  BaseDatos(textoInfinito.toStdString()).Ejecutar("UPDATE DatosPerfil SET InerciaX = '1e400'");
  // Finite as stored, infinite once doubled for two sections side by side.
  const QString doblada = CatalogoDobleTee(dir, "DobleTee_Doblada.pfl", {{"A", 1e308, 2}});
  struct Caso {
    QString ruta;
    int arreglo;
    // lugar is the text expected right after the message's newline; when it is empty, only the
    // newline is checked.
    QString lugar;  // the row and field named, where one is to blame
  } casos[] = {{texto, 2, {}},
               {sinTabla, 1, {}},
               {nula, 1, "Fila 2 de la tabla de perfiles: "},
               {cuadrada, 7, {}},
               {enorme, 2, {}},
               {infinita, 1, "Fila 2 de la tabla de perfiles: Desbordamiento: el valor del campo Area "},
               {textoInfinito, 2, "Fila 1 de la tabla de perfiles: "},
               {doblada, 2, "Fila 1 de la tabla de perfiles: Desbordamiento: el valor del campo Area "}};
  DivuzMetalicas& d = Abierto();
  ClicArreglo(d, 2, dobleTee);
  const auto antes = Filas(d);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta.toStdString());
    ClicArreglo(d, c.arreglo, c.ruta, RespuestaAceptar);
    const auto mensajes = Llamadas(TipoDialogo::Mensaje);
    ASSERT_FALSE(mensajes.empty());
    const PeticionMensaje& m = mensajes.back().mensaje;
    // The message is a fixed lead, the file name, six spaces and a newline, then the reader's
    // description.
    EXPECT_TRUE(m.texto.startsWith("No se pudo leer la tabla de perfiles: " +
                                   QFileInfo(c.ruta).fileName() + "      \n"))
        << m.texto.toStdString();
    EXPECT_GT(m.texto.size(), m.texto.indexOf('\n') + 1);  // the error's description follows
    EXPECT_TRUE(m.texto.contains("\n" + c.lugar)) << m.texto.toStdString();
    EXPECT_EQ(m.titulo, "Base de Datos de Perfiles Metálicos");
    EXPECT_EQ(m.icono, IconoMensaje::Exclamacion);
    // After every rejection, the last good double-T listing, its arrangement, path and highlight
    // are intact, and the database is closed.
    EXPECT_EQ(Filas(d), antes);
    EXPECT_EQ(s.ListaPerfiles.size(), 3u);
    EXPECT_EQ(s.ArregloPerfil, 2);
    EXPECT_EQ(s.RutaTablaPerfiles, dobleTee);
    EXPECT_EQ(Seleccionado(d), 2);
    EXPECT_EQ(d.ArregloAnterior(), 2);
    EXPECT_FALSE(s.BDCatalogo.Abierta());
  }
  EXPECT_TRUE(guion.Errores().isEmpty()) << guion.Errores().join("; ").toStdString();
}

TEST_F(Selector, AListedFileChangedSinceIsListedAgainAndOneNoLongerReadableEmptiesTheList) {
  // The catalog manager, where the user adds a section to the listed catalog.
  int gestor = 0;
  // The command handler acts as the catalog manager: it checks that the picker is the command's
  // window and appends row 4 to the listed file. The picker then lists 4 rows.
  s.Comandos.Asignar("ID_BaseDatos_Perfiles", [&](ContextoComando& c) {
    ++gestor;
    EXPECT_EQ(c.ventana, DivuzMetalicas::Unica().Puntero());
    BaseDatos(dobleTee.toStdString())
        .Ejecutar("INSERT INTO DatosPerfil (Numero, Designacion, Area, InerciaX) VALUES (4, 'EDITADO', 1, 2)");
  });
  {
    DivuzMetalicas& d = Abierto();
    ClicArreglo(d, 1, dobleTee);
    ASSERT_TRUE(d.TxButton6()->isEnabled());
    QTest::mouseClick(d.TxButton6(), Qt::LeftButton);
    EXPECT_EQ(gestor, 1);
    ASSERT_EQ(d.Spread1()->Filas(), 4);
    EXPECT_EQ(d.Spread1()->Texto(1, 4), "1 EDITADO");
    d.close();
  }
  // The picker is deleted so the next opening builds a new one. A row then added behind its back
  // makes the kept listing stale, so the file is read again: 5 rows and no message.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  BaseDatos(dobleTee.toStdString())
      .Ejecutar("INSERT INTO DatosPerfil (Numero, Designacion, Area, InerciaX) VALUES (5, 'NUEVO', 1, 2)");
  {
    DivuzMetalicas& d = Abierto();
    ASSERT_EQ(d.Spread1()->Filas(), 5);
    EXPECT_EQ(d.Spread1()->Texto(1, 5), "1 NUEVO");
    EXPECT_TRUE(Llamadas(TipoDialogo::Mensaje).empty());
    d.close();
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // With the file gone, the reopening reports the failure, empties the listing and falls back to
  // arrangement 1. The answer is queued first because the message shows during the opening.
  QFile::remove(dobleTee);
  guion.ResponderMensaje(RespuestaAceptar);
  DivuzMetalicas& d = Abierto();
  EXPECT_EQ(d.Spread1()->Filas(), 0);
  EXPECT_TRUE(s.ListaPerfiles.empty());
  const auto mensajes = Llamadas(TipoDialogo::Mensaje);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_TRUE(mensajes[0].mensaje.texto.startsWith(
      "No se pudo leer la tabla de perfiles: DobleTee_Prueba.pfl      \n"));
  EXPECT_EQ(Seleccionado(d), 1);
}

TEST_F(Selector, CaptureAsksAndWritesTheShownValuesIntoTheActiveBeamType) {
  // Editor row 2 receives the capture, and picker row 3 is Z doubled.
  spread8.FijarCeldaActiva(1, 2);
  DivuzMetalicas& d = Abierto();
  ClicArreglo(d, 2, dobleTee);
  d.Spread1()->FijarCeldaActiva(1, 3);
  // No: nothing written, the picker stays open with the focus on its list.
  guion.ResponderMensaje(RespuestaNo);
  QTest::mouseClick(d.TxButton4(), Qt::LeftButton);
  auto mensajes = Llamadas(TipoDialogo::Mensaje);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0].mensaje.texto,
            "Designación: 2 Z    \nCapturar este Perfil como la Viga Tipo: 2?       \n");
  EXPECT_EQ(mensajes[0].mensaje.titulo, "Capturar Sección de Perfil Metálico");
  EXPECT_EQ(mensajes[0].mensaje.botones, BotonesMensaje::SiNo);
  EXPECT_EQ(mensajes[0].mensaje.icono, IconoMensaje::Pregunta);
  EXPECT_EQ(mensajes[0].mensaje.predeterminado, 1);
  // The session keeps the last message answer.
  EXPECT_EQ(s.RespuestaMensaje, RespuestaNo);
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(d.Spread1()->hasFocus());
  // On No, nothing is written and DialogoAceptado stays false, as the opening left it.
  EXPECT_EQ(spread8.Texto(1, 2), "PREVIA");
  EXPECT_EQ(s.Viga.B1[2], 0.25);
  EXPECT_FALSE(s.DialogoAceptado);
  // Yes: 2 x 12.3456 shows as 24.69 and arrives as 24.69.
  guion.ResponderMensaje(RespuestaSi);
  QTest::mouseClick(d.TxButton4(), Qt::LeftButton);
  // On Yes, values are captured rounded as shown: area 24.6912 goes to column 2 and B1 as 24.69,
  // inertia 14.002 goes to column 3 and T1 as 14.00. Only slot 2 changes, and the picker closes.
  EXPECT_EQ(spread8.Texto(1, 2), "2 Z");
  EXPECT_EQ(spread8.Texto(2, 2), "24.69");
  EXPECT_EQ(spread8.Texto(3, 2), "14.00");
  EXPECT_EQ(s.Viga.Designacion[2], "2 Z");
  EXPECT_DOUBLE_EQ(s.Viga.B1[2], 24.69);
  EXPECT_DOUBLE_EQ(s.Viga.T1[2], 14.0);
  EXPECT_EQ(s.Viga.Designacion[3], "PREVIA");
  EXPECT_TRUE(s.DialogoAceptado);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(DivuzMetalicas::Unica().Existe());
}

// Arrangement 1 keeps Z single: 12.3456 becomes 12.35 and 7.001 becomes 7.0. The header double
// click captures the active row 3 into editor row 3, the fixture's default.
TEST_F(Selector, CaptureOfASingleSectionKeepsTwoDecimalsAndADoubleClickOnAHeaderCaptures) {
  DivuzMetalicas& d = Abierto();
  ClicArreglo(d, 1, dobleTee);
  d.Spread1()->FijarCeldaActiva(2, 3);
  guion.ResponderMensaje(RespuestaSi);
  QTest::mouseDClick(d.Spread1()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                     d.Spread1()->RectEncabezado(2, 1).center());
  EXPECT_TRUE(s.DialogoAceptado);
  EXPECT_EQ(s.Viga.Designacion[3], "1 Z");
  EXPECT_DOUBLE_EQ(s.Viga.B1[3], 12.35);
  EXPECT_DOUBLE_EQ(s.Viga.T1[3], 7.0);
}

// An empty listing beeps on capture and ignores a double click. Once NumTiposDivuz drops to 2,
// active row 3 is out of range: it beeps, asks nothing and writes nothing.
TEST_F(Selector, CaptureFromAnEmptyListOrForNoBeamTypeOnlyBeeps) {
  DivuzMetalicas& d = Abierto();
  QTest::mouseClick(d.TxButton4(), Qt::LeftButton);
  EXPECT_EQ(guion.Pitidos(), 1);
  QTest::mouseDClick(d.Spread1()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(guion.Pitidos(), 1);  // a double click on an empty list does nothing
  ClicArreglo(d, 1, dobleTee);
  s.Viga.NumTiposDivuz = 2;  // row 3 of the editor's grid is no beam type
  QTest::mouseClick(d.TxButton4(), Qt::LeftButton);
  EXPECT_EQ(guion.Pitidos(), 2);
  EXPECT_TRUE(Llamadas(TipoDialogo::Mensaje).empty());
  EXPECT_EQ(spread8.Texto(1, 3), "PREVIA");
  EXPECT_EQ(s.Viga.Designacion[2], "PREVIA");
  EXPECT_FALSE(s.DialogoAceptado);
}

// Neither typing nor Return changes a cell, and the double click only leads to a capture question,
// answered No.
TEST_F(Selector, TheListingCellsTakeNoTyping) {
  DivuzMetalicas& d = Abierto();
  ClicArreglo(d, 1, dobleTee);
  Grid* g = d.Spread1();
  g->setFocus();
  g->FijarCeldaActiva(2, 1);
  QTest::keyClicks(g, "99");
  QTest::keyClick(g, Qt::Key_Return);
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->RectCelda(1, 2).center());
  guion.ResponderMensaje(RespuestaNo);  // the double click asks to capture, nothing else
  EXPECT_EQ(g->Texto(2, 1), "10.50");
  EXPECT_EQ(g->Texto(1, 2), "1 IPE 300");
}

// The beam editor's button, on a stand-in for the editor: its steel-type grid with
// row 3 active and a sketch that counts its drawings.
TEST_F(Selector, TheEditorsButtonOpensThePickerForItsActiveRowAndActsOnACapture) {
  QWidget editor;
  spread8.setParent(&editor);
  editor.show();
  editor.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  int dibujos = 0;
  bool modificada = false;
  // No capture: nothing redrawn, the flag as it was.
  AlAbrirseModal("DivuzMetalicas", [](QWidget* w) {
    auto* d = qobject_cast<DivuzMetalicas*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->TxFrame1()->Caption(), "Seleccione el Perfil de la Viga Tipo: 3");
    EXPECT_EQ(PunteroActual(), Puntero::Normal);
    QTest::mouseClick(d->TxButton1(), Qt::LeftButton);
  });
  // The lambda counts redraws, and modificada is the beam's modified flag.
  AbrirSelectorPerfiles(s, spread8, [&] { ++dibujos; }, modificada, &editor);
  EXPECT_FALSE(DivuzMetalicas::Unica().Existe());
  EXPECT_EQ(dibujos, 0);
  EXPECT_FALSE(modificada);
  EXPECT_EQ(PunteroActual(), Puntero::Normal);
  // The focus returns to the grid, in normal mode.
  EXPECT_EQ(editor.focusWidget(), &spread8);
  EXPECT_EQ(spread8.Modo(), Grid::ModoNormal);
  // A capture: row 3 shows the section, the sketch is redrawn and the beam modified.
  AlAbrirseModal("DivuzMetalicas", [this](QWidget* w) {
    auto* d = qobject_cast<DivuzMetalicas*>(w);
    ASSERT_TRUE(d);
    // This callback lists arrangement 2 and captures picker row 2 (IPE 300 doubled) with Yes.
    ClicArreglo(*d, 2, dobleTee);
    guion.ResponderMensaje(RespuestaSi);
    d->Spread1()->FijarCeldaActiva(1, 2);
    QTest::mouseClick(d->TxButton4(), Qt::LeftButton);
  });
  AbrirSelectorPerfiles(s, spread8, [&] { ++dibujos; }, modificada, &editor);
  EXPECT_EQ(dibujos, 1);
  EXPECT_TRUE(modificada);
  EXPECT_EQ(spread8.Texto(1, 3), "2 IPE 300");
  EXPECT_EQ(s.Viga.Designacion[3], "2 IPE 300");
  EXPECT_EQ(PunteroActual(), Puntero::Normal);
  // editor is destroyed at the end of this body and would delete its child, but spread8 is a
  // fixture member destroyed later; unparenting avoids that second deletion.
  spread8.setParent(nullptr);
}

}  // namespace

// Deleted while it is up with the focus in each kind of control it has: what the
// control reports as the focus leaves it reaches no window that is going.
TEST_F(Selector, DeletedWithTheFocusInsideItHearsNothingMore) {
  // The factory sets DialogoAceptado as Abierto does and returns the single instance for the
  // helper to create and delete with the focus in each control.
  EXPECT_FALSE(DestruyaConElFocoEnCadaControl([this] {
                 s.DialogoAceptado = true;
                 return &DivuzMetalicas::Unica().Instancia(s, spread8);
               }).isEmpty());
}
