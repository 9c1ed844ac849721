// The grid driven as a user drives it: typing into cells, clicking ticks, buttons,
// headers and row labels, dragging blocks, moving the focus; and what it paints.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionHeader>
#include <QTest>

#include "Grid.h"
#include "GridPrueba.h"

namespace {

// Each test gets a fresh window holding a 500 by 300 grid with 3 columns and 4 rows and, below it,
// a line edit the focus can be moved to.
class GridPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    AplicacionPrueba();
    // The grid and the line edit are children of ventana, so destroying ventana at the end of the
    // test deletes them; the raw pointers own nothing.
    ventana = std::make_unique<QWidget>();
    ventana->resize(600, 400);
    grid = new Grid(ventana.get());
    grid->setGeometry(0, 0, 500, 300);
    otro = new QLineEdit(ventana.get());
    otro->setGeometry(0, 320, 100, 30);
    grid->FijarColumnas(3);
    grid->FijarFilas(4);
    ventana->show();
    ventana->activateWindow();
    // Key and focus events only reach a grid in an active window; the ASSERT ends the test here if
    // the window never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    grid->setFocus();
    QApplication::processEvents();
  }

  // Types a text into the active cell as a user does (the first key opens the
  // editor) and ends it with Enter.
  void Teclear(const QString& texto) {
    // Only the first character goes to the grid itself, which opens the editor; texto must not be
    // empty, since at(0) is read unconditionally.
    QTest::keyClick(grid, texto.at(0).toLatin1());
    // Once the editor is open it holds the focus, so Teclado finds it and the rest of the text is
    // typed into it.
    QWidget* editor = Teclado(grid);
    ASSERT_NE(editor, grid) << "typing opened no editor";
    QTest::keyClicks(editor, texto.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the editor commits after the key
  }

  void ClicCelda(int columna, int fila, Qt::MouseButton boton = Qt::LeftButton) {
    // RectCelda gives viewport coordinates, which is why the click goes to the viewport rather
    // than to the grid.
    QTest::mouseClick(grid->viewport(), boton, {}, grid->RectCelda(columna, fila).center());
  }

  // A style a test puts on the grid: it outlives the window that uses it.
  std::unique_ptr<QStyle> estiloPrueba;
  // Declared after estiloPrueba, so it is destroyed first: members are destroyed in reverse order
  // of declaration.
  std::unique_ptr<QWidget> ventana;
  Grid* grid = nullptr;
  QLineEdit* otro = nullptr;
};

struct CasoEdicion {
  const char* nombre;
  FormatoCelda formato;
  const char* antes;
  const char* tecleado;
  const char* despues;
  bool cambio;
};

// Column 2, row 3 takes each case's format and starting text; a refused entry (7 above the maximum
// 4) or one that leaves the same text keeps the cell as it was and raises no Change.
TEST_F(GridPrueba, EdicionDelUsuarioQuedaEnElFormatoDeLaCeldaYAvisaChange) {
  const CasoEdicion casos[] = {
      {"texto cortado", FormatoTexto(5), "", "abcdefg", "abcde", true},
      {"numero con decimales", FormatoNumerico(0, 9999999999.99, 2, u'.', u',', false), "",
       "12.5", "12.50", true},
      {"separadores del usuario", FormatoNumerico(0, 9999999999.99, 2, u',', u'.', true), "",
       "1234,5", "1.234,50", true},
      {"entero fuera de limites", FormatoEntero(0, 4), "2", "7", "2", false},
      {"mismo valor", FormatoEntero(0, 4), "2", "2", "2", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The block runs from column 2, row 3 to column 2, row 3, so only that one cell takes the
    // format.
    grid->FijarFormato(2, 3, 2, 3, c.formato);
    grid->FijarTexto(2, 3, QString::fromUtf8(c.antes));
    grid->FijarCeldaActiva(2, 3);
    grid->setFocus();
    // The spy is created after the code writes the starting text, so it only hears the user's
    // entry.
    QSignalSpy cambios(grid, &Grid::Change);
    Teclear(QString::fromUtf8(c.tecleado));
    EXPECT_EQ(grid->Texto(2, 3), QString::fromUtf8(c.despues));
    // ASSERT rather than EXPECT, so cambios[0] is never read when no signal came.
    ASSERT_EQ(cambios.size(), c.cambio ? 1 : 0);
    if (c.cambio) {
      EXPECT_EQ(cambios[0], (QVariantList{2, 3}));
    }
  }
}

// A user who empties a number cell (its editor opened, the text deleted, Enter) ends
// the entry: the editor closes, the cell is empty and the window hears of it.
TEST_F(GridPrueba, CeldaNumericaVaciadaPorElUsuarioSeConfirmaYAvisaChange) {
  struct Caso {
    const char* nombre;
    FormatoCelda formato;
    bool conservar;
    Qt::Key borrar;
  };
  const Caso casos[] = {
      {"numero, retroceso", FormatoNumerico(0, 9999999999.99, 2, u'.', u',', true), false,
       Qt::Key_Backspace},
      {"numero negativo, suprimir", FormatoNumerico(-99999999.99, 9999999999.99, 0, u',', u'.', true),
       false, Qt::Key_Delete},
      {"entero", FormatoEntero(0, 99999999), false, Qt::Key_Backspace},
      {"valor conservado", FormatoNumerico(0, 9999999999.99, 2, u'.', u',', true), true,
       Qt::Key_Delete},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    grid->FijarConservarValores(c.conservar);
    grid->FijarFormato(2, 3, 2, 3, c.formato);
    grid->FijarNumero(2, 3, 1234.5);
    grid->FijarCeldaActiva(2, 3);
    grid->setFocus();
    QSignalSpy cambios(grid, &Grid::Change);
    // F2 opens the editor on the value already there; Ctrl+A selects all of it so a single
    // Backspace or Delete empties it.
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = Teclado(grid);
    ASSERT_NE(editor, grid) << "F2 opened no editor";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, c.borrar);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // With the editor closed the focus is back on the grid, so Teclado returns the grid itself.
    EXPECT_EQ(Teclado(grid), grid) << "the editor stays open";
    EXPECT_EQ(grid->Texto(2, 3), "");
    // Numero is nullopt afterwards even in the case with values kept: emptying drops the kept
    // 1234.5 as well.
    EXPECT_EQ(grid->Numero(2, 3), std::nullopt);
    ASSERT_EQ(cambios.size(), 1);
    EXPECT_EQ(cambios[0], (QVariantList{2, 3}));
  }
}

TEST_F(GridPrueba, EscrituraDesdeElCodigoNoAvisaChange) {
  // Column 1, every row, takes a two-decimal grouped format; column 2 keeps the text format, so
  // "libre" stays as written.
  grid->FijarFormato(1, -1, 1, -1, FormatoNumerico(-99999999.99, 9999999999.99, 2, u'.', u',', true));
  QSignalSpy cambios(grid, &Grid::Change);
  // 12345.678 is rounded to two decimals and grouped, giving "12,345.68", and Numero then reads
  // 12345.68 back.
  grid->FijarNumero(1, 2, 12345.678);
  grid->FijarTexto(1, 3, "7");
  grid->FijarTexto(2, 1, "libre");
  EXPECT_EQ(grid->Texto(1, 2), "12,345.68");
  EXPECT_EQ(grid->Numero(1, 2), 12345.68);
  EXPECT_EQ(grid->Texto(1, 3), "7.00");
  EXPECT_EQ(grid->Texto(2, 1), "libre");
  EXPECT_TRUE(cambios.isEmpty());
}

// Text set before a format is reformatted when the format comes, so "5" becomes "5.0" under one
// decimal; rows 5 to 10 added later take both the column's format and its background colour, while
// column 2 stays a text column.
TEST_F(GridPrueba, FormatoDeColumnaRigeLasFilasQueSeAgreganLuego) {
  grid->FijarTexto(1, 1, "5");
  grid->FijarFormato(1, 2, 1, 2, FormatoTexto(3));  // a single cell's own format...
  grid->FijarFormato(1, -1, 1, -1, FormatoNumerico(0, 100, 1, u'.', u',', false));
  EXPECT_EQ(grid->Texto(1, 1), "5.0");  // ...gives way to the whole column's
  EXPECT_EQ(grid->Formato(1, 2).tipo, TipoCelda::Numero);
  grid->FijarColorFondo(1, -1, 1, -1, Qt::yellow);
  grid->FijarFilas(10);
  EXPECT_EQ(grid->Formato(1, 10).tipo, TipoCelda::Numero);
  EXPECT_EQ(grid->ColorFondo(1, 10), QColor(Qt::yellow));
  grid->FijarTexto(1, 10, "3");
  EXPECT_EQ(grid->Texto(1, 10), "3.0");
  EXPECT_EQ(grid->Formato(2, 10).tipo, TipoCelda::Texto);
}

// Only normal mode lets the 'n' open an editor and replace "viejo"; read-only and row modes keep
// the text, and row mode selects the whole row of the active cell.
TEST_F(GridPrueba, ModosDeOperacionDecidenSiElUsuarioEdita) {
  struct Caso {
    Grid::ModoOperacion modo;
    bool edita;
    bool filaEntera;
  };
  const Caso casos[] = {{Grid::ModoNormal, true, false},
                        {Grid::ModoSoloLectura, false, false},
                        {Grid::ModoFila, false, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(int(c.modo));
    grid->FijarModo(c.modo);
    grid->FijarTexto(1, 2, "viejo");
    grid->FijarCeldaActiva(1, 2);
    grid->setFocus();
    QTest::keyClick(grid, 'n');
    // Return is only sent when an editor opened; otherwise the key already went to the grid and
    // nothing is left to commit.
    if (Teclado(grid) != grid) {
      QTest::keyClick(Teclado(grid), Qt::Key_Return);
      QApplication::processEvents();
    }
    EXPECT_EQ(grid->Texto(1, 2), c.edita ? "n" : "viejo");
    // selectionModel counts rows from 0, so its row 1 is the grid's row 2.
    EXPECT_EQ(grid->selectionModel()->isRowSelected(1, {}), c.filaEntera);
  }
}

TEST_F(GridPrueba, CeldasEstaticasNoSeEditan) {
  // Column 3 becomes static: neither a typed key nor a double click opens an editor, so the focus
  // stays on the grid and the text is untouched.
  grid->FijarFormato(3, -1, 3, -1, FormatoDeTipo(TipoCelda::Estatico));
  grid->FijarTexto(3, 1, "fijo");
  grid->FijarCeldaActiva(3, 1);
  QTest::keyClick(grid, 'x');
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->RectCelda(3, 1).center());
  EXPECT_EQ(Teclado(grid), grid);
  EXPECT_EQ(grid->Texto(3, 1), "fijo");
}

TEST_F(GridPrueba, CasillaSeMarcaYDesmarcaConUnClic) {
  // A tick cell holds "0" or "1": each click flips it, raising ButtonClicked with column, row and
  // the new state, and a Change.
  grid->FijarFormato(1, -1, 1, -1, FormatoDeTipo(TipoCelda::Casilla));
  grid->FijarTexto(1, 2, "0");
  QSignalSpy botones(grid, &Grid::ButtonClicked);
  QSignalSpy cambios(grid, &Grid::Change);
  ClicCelda(1, 2);
  EXPECT_EQ(grid->Texto(1, 2), "1");
  ClicCelda(1, 2);
  EXPECT_EQ(grid->Texto(1, 2), "0");
  ASSERT_EQ(botones.size(), 2);
  EXPECT_EQ(botones[0], (QVariantList{1, 2, true}));
  EXPECT_EQ(botones[1], (QVariantList{1, 2, false}));
  EXPECT_EQ(cambios.size(), 2);
  QTest::keyClick(grid, Qt::Key_Space);  // the active tick answers the space bar
  EXPECT_EQ(grid->Texto(1, 2), "1");

  // In read-only mode a click no longer flips the tick, which stays "1".
  grid->FijarModo(Grid::ModoSoloLectura);
  ClicCelda(1, 2);
  EXPECT_EQ(grid->Texto(1, 2), "1");
  EXPECT_EQ(botones.size(), 3);
}

TEST_F(GridPrueba, BotonAvisaButtonClickedSinCambiarSuTexto) {
  // A button cell raises ButtonClicked with true on a click but keeps its text and raises no
  // Change.
  grid->FijarFormato(3, 4, 3, 4, FormatoDeTipo(TipoCelda::Boton));
  grid->FijarTexto(3, 4, "...");
  QSignalSpy botones(grid, &Grid::ButtonClicked);
  QSignalSpy cambios(grid, &Grid::Change);
  ClicCelda(3, 4);
  ASSERT_EQ(botones.size(), 1);
  EXPECT_EQ(botones[0], (QVariantList{3, 4, true}));
  EXPECT_EQ(grid->Texto(3, 4), "...");
  EXPECT_TRUE(cambios.isEmpty());
}

// Records LeaveCell and can refuse the move.
struct Salidas : QObject {
  // One entry per LeaveCell: old column, old row, new column, new row.
  std::vector<std::array<int, 4>> vistas;
  // Written into the signal's bool reference, so setting it makes the grid refuse the move.
  bool cancelar = false;
  void Conectar(Grid* grid) {
    // `this` is the context object, so the connection is dropped when the Salidas is destroyed.
    QObject::connect(grid, &Grid::LeaveCell, this, [this](int c, int f, int nc, int nf, bool& cancela) {
      vistas.push_back({c, f, nc, nf});
      cancela = cancelar;
    });
  }
};

TEST_F(GridPrueba, LeaveCellAvisaLosMovimientosDelUsuarioYPuedeCancelarlos) {
  // Only user moves are reported: FijarCeldaActiva raises no LeaveCell, a click and an arrow key
  // each raise one, and with cancelar set the active cell stays at column 2, row 4.
  Salidas salidas;
  salidas.Conectar(grid);
  grid->FijarCeldaActiva(1, 1);
  EXPECT_TRUE(salidas.vistas.empty()) << "a move from code is not reported";

  ClicCelda(2, 3);
  ASSERT_EQ(salidas.vistas.size(), 1u);
  EXPECT_EQ(salidas.vistas[0], (std::array<int, 4>{1, 1, 2, 3}));
  EXPECT_EQ(grid->FilaActiva(), 3);

  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(salidas.vistas.back(), (std::array<int, 4>{2, 3, 2, 4}));

  salidas.cancelar = true;
  ClicCelda(1, 1);
  EXPECT_EQ(salidas.vistas.back(), (std::array<int, 4>{2, 4, 1, 1}));
  EXPECT_EQ(grid->ColumnaActiva(), 2);
  EXPECT_EQ(grid->FilaActiva(), 4);
}

TEST_F(GridPrueba, FocoSeAvisaAlEntrarYSalirPeroNoAlAbrirElEditor) {
  Salidas salidas;
  salidas.Conectar(grid);
  grid->FijarCeldaActiva(2, 2);
  QSignalSpy ganado(grid, &Grid::GotFocus);
  QSignalSpy perdido(grid, &Grid::LostFocus);

  QTest::keyClick(grid, 'a');  // the cell editor takes the keyboard: still the grid's focus
  EXPECT_NE(Teclado(grid), grid);
  EXPECT_TRUE(perdido.isEmpty());

  // Moving the focus to the other widget commits the open edit, raises LostFocus once and reports
  // LeaveCell with -1, -1 as the new cell.
  otro->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(grid->Texto(2, 2), "a") << "the open edit is kept when the focus leaves";
  ASSERT_EQ(perdido.size(), 1);
  ASSERT_FALSE(salidas.vistas.empty());
  EXPECT_EQ(salidas.vistas.back(), (std::array<int, 4>{2, 2, -1, -1}));

  grid->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(ganado.size(), 1);

  // A grid deleted while it has the focus is gone before the focus moves on: it
  // reports nothing from its destructor.
  int avisos = 0;
  // ventana is the context, so both connections outlive the grid's deletion; the lambdas count
  // anything the grid emits while it is destroyed.
  QObject::connect(grid, &Grid::LostFocus, ventana.get(), [&] { ++avisos; });
  QObject::connect(grid, &Grid::LeaveCell, ventana.get(), [&] { ++avisos; });
  delete grid;
  // Deleting a child removes it from ventana's children, so ventana does not delete it again; the
  // pointer is nulled so nothing uses it afterwards.
  grid = nullptr;
  QApplication::processEvents();
  EXPECT_EQ(avisos, 0);
}

struct CasoBloque {
  const char* nombre;
  int opciones;
  std::function<void(Grid*)> gesto;
  // BlockSelected's expected arguments, first column, first row, last column, last row, with -1
  // for a whole column or row; nullopt when no block may be reported.
  std::optional<QVariantList> bloque;
  QVariantList clic;  // the Click the gesture raises, empty for none
};

TEST_F(GridPrueba, BloquesSeleccionadosSegunLasOpcionesDelGrid) {
  // Presses on column 1, row 2 and releases on column 2, row 4; the move event is built by hand so
  // that it carries the held left button.
  auto arrastre = [](Grid* g) {
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, g->RectCelda(1, 2).center());
    QMouseEvent mover(QEvent::MouseMove, g->RectCelda(2, 4).center(),
                      g->viewport()->mapToGlobal(g->RectCelda(2, 4).center()), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &mover);
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, g->RectCelda(2, 4).center());
  };
  auto columna2 = [](Grid* g) {
    // Clicks the first header row over column 2; the Click it raises has row 0, as a header click.
    QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      g->RectEncabezado(2, 1).center());
  };
  auto fila3 = [](Grid* g) {
    // Clicks the label of row 3; its Click has column 0, the label column.
    QTest::mouseClick(g->verticalHeader()->viewport(), Qt::LeftButton, {},
                      g->RectEtiqueta(3).center());
  };
  auto esquina = [](Grid* g) {
    // The first QAbstractButton child is taken as the corner button above the row labels; its
    // Click is reported as 0, 0.
    QWidget* boton = g->findChild<QAbstractButton*>();
    QTest::mouseClick(boton, Qt::LeftButton, {}, boton->rect().center());
  };
  const CasoBloque casos[] = {
      {"arrastre", Grid::BloqueCeldas, arrastre, QVariantList{1, 2, 2, 4}, {1, 2}},
      {"arrastre sin bloques", Grid::BloqueNinguno, arrastre, std::nullopt, {1, 2}},
      {"columna", 15, columna2, QVariantList{2, -1, 2, -1}, {2, 0}},
      {"columna sin bloques", Grid::BloqueCeldas, columna2, std::nullopt, {2, 0}},
      {"fila", Grid::BloqueFilas, fila3, QVariantList{-1, 3, -1, 3}, {0, 3}},
      {"fila sin bloques", Grid::BloqueNinguno, fila3, std::nullopt, {0, 3}},
      {"todo", 15, esquina, QVariantList{-1, -1, -1, -1}, {0, 0}},
      {"todo sin bloques", Grid::BloqueColumnas, esquina, std::nullopt, {0, 0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    grid->FijarOpcionesBloque(c.opciones);
    // Clears what the previous case selected so each gesture starts from no block.
    grid->LimpiarSeleccion();
    QSignalSpy bloques(grid, &Grid::BlockSelected);
    QSignalSpy clics(grid, &Grid::Click);
    c.gesto(grid);
    if (c.bloque) {
      ASSERT_EQ(bloques.size(), 1);
      EXPECT_EQ(bloques[0], *c.bloque);
    } else {
      EXPECT_TRUE(bloques.isEmpty());
    }
    // Whatever the options, each gesture raises exactly one Click.
    ASSERT_EQ(clics.size(), 1);
    EXPECT_EQ(clics[0], c.clic);
  }
  grid->LimpiarSeleccion();
  EXPECT_LE(grid->selectionModel()->selectedIndexes().size(), 1);
}

TEST_F(GridPrueba, ClicEnEtiquetaSinBloquesActivaEsaFila) {
  Salidas salidas;
  salidas.Conectar(grid);
  grid->FijarCeldaActiva(1, 1);
  // With the block options the fixture leaves, a row-label click moves the active cell to that row
  // in the same column, reporting LeaveCell from 1, 1 to 1, 3.
  QTest::mouseClick(grid->verticalHeader()->viewport(), Qt::LeftButton, {},
                    grid->RectEtiqueta(3).center());
  EXPECT_EQ(grid->FilaActiva(), 3);
  ASSERT_EQ(salidas.vistas.size(), 1u);
  EXPECT_EQ(salidas.vistas[0], (std::array<int, 4>{1, 1, 1, 3}));
}

TEST_F(GridPrueba, ClicEnEncabezadoUnidoSeleccionaSusColumnas) {
  grid->FijarFilasEncabezado(2);
  // Joins header row 1 over column 2 and the next, columns 2 and 3; clicking the part over column
  // 3 selects both, from 2 to 3.
  grid->UnirEncabezado(2, 1, 2, 1);
  grid->FijarOpcionesBloque(15);
  QSignalSpy bloques(grid, &Grid::BlockSelected);
  QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                    grid->RectEncabezado(3, 1).center());
  ASSERT_EQ(bloques.size(), 1);
  EXPECT_EQ(bloques[0], (QVariantList{2, -1, 3, -1}));
}

TEST_F(GridPrueba, EventosDelRatonDanBotonTeclasYPosicionEnElGrid) {
  QSignalSpy abajo(grid, &Grid::MouseDown);
  QSignalSpy arriba(grid, &Grid::MouseUp);
  QSignalSpy dobles(grid, &Grid::DblClick);
  const QPoint punto = grid->RectCelda(2, 2).center();
  const QPoint enGrid = grid->viewport()->mapTo(grid, punto);
  // Right button with Shift: MouseDown and MouseUp give 2 and 1 for button and keys, and the
  // position in the grid's own coordinates rather than the viewport's.
  QTest::mousePress(grid->viewport(), Qt::RightButton, Qt::ShiftModifier, punto);
  QTest::mouseRelease(grid->viewport(), Qt::RightButton, Qt::ShiftModifier, punto);
  ASSERT_EQ(abajo.size(), 1);
  EXPECT_EQ(abajo[0], (QVariantList{2, 1, enGrid.x(), enGrid.y()}));
  ASSERT_EQ(arriba.size(), 1);
  EXPECT_EQ(arriba[0], (QVariantList{2, 1, enGrid.x(), enGrid.y()}));
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, punto);
  ASSERT_EQ(dobles.size(), 1);
  // DblClick gives column and row only, not the position.
  EXPECT_EQ(dobles[0], (QVariantList{2, 2}));
}

TEST_F(GridPrueba, MenosFilasConLaCeldaActivaFueraNoAvisanNada) {
  Salidas salidas;
  salidas.Conectar(grid);
  // Shrinking to 2 and then 0 rows while the active cell is at row 4 raises no LeaveCell, and rows
  // added back come empty.
  grid->FijarCeldaActiva(2, 4);
  grid->FijarFilas(2);
  grid->FijarFilas(0);
  grid->FijarFilas(3);
  EXPECT_TRUE(salidas.vistas.empty());
  EXPECT_EQ(grid->Texto(1, 3), "");
}

TEST_F(GridPrueba, AltosEnPuntosYAnchosEnCaracteres) {
  // Heights are in points: pixels are 18 * dpi / 72 rounded, 24 at 96 dpi; row -1 sets every row,
  // including rows 5 and 6 added afterwards.
  grid->FijarAltoFila(-1, 18);
  grid->FijarFilas(6);
  const int alto = grid->rowHeight(0);
  EXPECT_EQ(alto, qRound(18 * grid->logicalDpiY() / 72.0));
  EXPECT_EQ(grid->rowHeight(5), alto) << "rows added later take the height of every row";
  // Row 2 is Qt row 1; 36 points is twice 18, so twice the pixels, 48 at 96 dpi.
  grid->FijarAltoFila(2, 36);
  EXPECT_EQ(grid->rowHeight(1), 2 * alto);

  grid->FijarFilasEncabezado(2);
  grid->FijarAltoEncabezado(1, 15);
  grid->FijarAltoEncabezado(2, 15);
  // The column header's height is the sum of its two header rows of 15 points each, 20 pixels each
  // at 96 dpi.
  EXPECT_EQ(grid->horizontalHeader()->height(), 2 * qRound(15 * grid->logicalDpiY() / 72.0));

  // Widths are in characters and grid column 1 is Qt column 0; a width is about characters times a
  // character's width plus 5 pixels, so with 5 taken off each, 20 characters come out near twice
  // 10.
  grid->FijarAnchoColumna(1, 10);
  grid->FijarAnchoColumna(2, 20);
  EXPECT_GT(grid->columnWidth(1), grid->columnWidth(0));
  EXPECT_NEAR(grid->columnWidth(1) - 5, 2 * (grid->columnWidth(0) - 5), 1);
  // OcultarColumna counts from 1, so it hides Qt column 0.
  grid->OcultarColumna(1, true);
  EXPECT_TRUE(grid->isColumnHidden(0));
}

// Records every header cell the style paints: its text and its rectangle.
class EstiloGrabador : public QProxyStyle {
 public:
  struct Celda {
    QString texto;
    QRect rect;
    // Which widget painted the section, so a test can tell the frozen view's header from the
    // grid's.
    const QWidget* widget;
  };
  // mutable because drawControl is const but must record.
  mutable std::vector<Celda> celdas;
  void drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* pintor,
                   const QWidget* widget) const override {
    // For CE_Header Qt passes a QStyleOptionHeader, which makes the cast valid.
    if (elemento == CE_Header)
      celdas.push_back({static_cast<const QStyleOptionHeader*>(opcion)->text, opcion->rect, widget});
    // Forwarded so the header is still painted as before.
    QProxyStyle::drawControl(elemento, opcion, pintor, widget);
  }
  // Every recorded cell with exactly this text; a count of one shows the cell was painted once.
  std::vector<Celda> De(const QString& texto) const {
    std::vector<Celda> r;
    for (const auto& c : celdas)
      if (c.texto == texto) r.push_back(c);
    return r;
  }
};

// Puts a new recording style on the grid and every part of it; `dueno` keeps it
// beyond the window that uses it.
EstiloGrabador* GrabeLaPintura(Grid& grid, std::unique_ptr<QStyle>& dueno) {
  auto* estilo = new EstiloGrabador;
  dueno.reset(estilo);
  grid.setStyle(estilo);
  // setStyle has no effect on existing children, so each child widget, headers and viewports
  // included, is set by hand; the widgets do not own the style, dueno does.
  for (QWidget* hijo : grid.findChildren<QWidget*>()) hijo->setStyle(estilo);
  return estilo;
}

// The corner above the row labels shows its text whole whatever the row count: a
// few one-digit labels, or none, do not narrow it below the text; a width set for
// the labels that is wider stays.
TEST_F(GridPrueba, LaEsquinaMuestraSuTextoEnteroConPocasFilasONinguna) {
  EstiloGrabador* estilo = GrabeLaPintura(*grid, estiloPrueba);
  struct Caso {
    int filas;
    double caracteres;  // width set for the labels; 0 none
    const char* texto;
  };
  // Corner text "No" with 0, 3 and 9 rows, "Junta" with 12, and "No" under a width of 1 and of 8
  // characters for the label column.
  const Caso casos[] = {{0, 0, "No"}, {3, 0, "No"}, {9, 0, "No"}, {12, 0, "Junta"},
                        {3, 1, "No"}, {3, 8, "No"}};
  QHeaderView* etiquetas = grid->verticalHeader();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.filas) + " " + c.texto);
    grid->FijarFilas(c.filas);
    if (c.caracteres > 0) grid->FijarAnchoColumna(0, c.caracteres);
    grid->FijarTextoEncabezado(0, 1, c.texto);
    // Emptied before each grab so only this paint is looked at.
    estilo->celdas.clear();
    grid->grab();
    // The least width that shows the text: its advance plus the header margin on each side.
    const int necesario = etiquetas->fontMetrics().horizontalAdvance(c.texto) +
                          2 * estilo->pixelMetric(QStyle::PM_HeaderMargin, nullptr, etiquetas);
    EXPECT_GE(etiquetas->width(), necesario);
    const auto esquina = estilo->De(c.texto);
    ASSERT_EQ(esquina.size(), 1u);
    EXPECT_EQ(esquina[0].rect.width(), etiquetas->width());
    if (c.caracteres == 8) {
      // 8 characters give 8 times the width of '0' plus 5 pixels, more than "No" needs, and that
      // width is kept exactly.
      EXPECT_EQ(etiquetas->width(), std::lround(8 * grid->fontMetrics().horizontalAdvance(u'0') + 5));
    }
  }
  grid->setStyle(nullptr);
}

// Each row label is painted whole: the label column is as wide as its widest
// label, whether a narrower width was set for it (two characters, as the editor's
// span lists set) or none, with the labels as numbers or texts of their own.
TEST_F(GridPrueba, LaColumnaDeEtiquetasEsTanAnchaComoSuEtiquetaMasAncha) {
  EstiloGrabador* estilo = GrabeLaPintura(*grid, estiloPrueba);
  struct Caso {
    int filas;
    double caracteres;  // width set for the labels; 0 none
    int fila;           // the row looked at, from 1
    QString etiqueta;   // its own label; empty: its number
  };
  // Row 200 with no width set; row 177 under a 2-character width, where three digits need more; a
  // text label under 1 character; and a text label in row 150.
  const Caso casos[] = {{200, 0, 200, ""}, {200, 2, 177, ""}, {12, 1, 5, "A - B"}, {200, 2, 150, "Apoyo 150"}};
  QHeaderView* etiquetas = grid->verticalHeader();
  for (const Caso& c : casos) {
    const QString texto = c.etiqueta.isEmpty() ? QString::number(c.fila) : c.etiqueta;
    SCOPED_TRACE(texto.toStdString());
    grid->FijarFilas(c.filas);
    if (c.caracteres > 0) grid->FijarAnchoColumna(0, c.caracteres);
    // Column 0 holds the row labels, so FijarTexto on it replaces that row's number.
    if (!c.etiqueta.isEmpty()) grid->FijarTexto(0, c.fila, c.etiqueta);
    // The row is made active before the grab; the check needs its label among those painted.
    grid->FijarCeldaActiva(1, c.fila);
    estilo->celdas.clear();
    grid->grab();
    const auto pintadas = estilo->De(texto);
    ASSERT_EQ(pintadas.size(), 1u);
    const int necesario = etiquetas->fontMetrics().horizontalAdvance(texto) +
                          2 * estilo->pixelMetric(QStyle::PM_HeaderMargin, nullptr, etiquetas);
    EXPECT_GE(pintadas[0].rect.width(), necesario);
    // Back to no rows so the next case does not start with this case's label.
    grid->FijarFilas(0);
  }
  grid->setStyle(nullptr);
}

TEST_F(GridPrueba, EncabezadosUnidosEsquinaYEtiquetasSePintanUnaVez) {
  EstiloGrabador* estilo = GrabeLaPintura(*grid, estiloPrueba);
  // Two header rows of 15 points; "No" is the corner spanning both rows, "Grupo" joins columns 1
  // and 2 over "(m)" and "(kgf)", and "Alto" spans both rows of column 3.
  grid->FijarFilasEncabezado(2);
  grid->FijarAltoEncabezado(1, 15);
  grid->FijarAltoEncabezado(2, 15);
  grid->FijarTextoEncabezado(0, 1, "No");
  grid->UnirEncabezado(0, 1, 1, 2);
  grid->FijarTextoEncabezado(1, 1, "Grupo");
  grid->UnirEncabezado(1, 1, 2, 1);
  grid->FijarTextoEncabezado(1, 2, "(m)");
  grid->FijarTextoEncabezado(2, 2, "(kgf)");
  grid->FijarTextoEncabezado(3, 1, "Alto");
  grid->UnirEncabezado(3, 1, 1, 2);
  grid->FijarTexto(0, 2, "A - B");
  grid->grab();

  // One header row in pixels, 20 at 96 dpi.
  const int fila = qRound(15 * grid->logicalDpiY() / 72.0);
  const auto grupo = estilo->De("Grupo");
  ASSERT_EQ(grupo.size(), 1u);
  // The joined cell is painted once, at the top, as wide as Qt columns 0 and 1 together.
  EXPECT_EQ(grupo[0].rect, QRect(0, 0, grid->columnWidth(0) + grid->columnWidth(1), fila));
  const auto metros = estilo->De("(m)");
  ASSERT_EQ(metros.size(), 1u);
  EXPECT_EQ(metros[0].rect, QRect(0, fila, grid->columnWidth(0), fila));
  const auto alto = estilo->De("Alto");
  ASSERT_EQ(alto.size(), 1u);
  EXPECT_EQ(alto[0].rect.height(), 2 * fila);

  const auto esquina = estilo->De("No");
  ASSERT_EQ(esquina.size(), 1u);
  EXPECT_EQ(esquina[0].rect.height(), 2 * fila);
  // The corner is as wide as the row labels and as tall as both header rows.
  EXPECT_EQ(esquina[0].rect.width(), grid->verticalHeader()->width());

  EXPECT_EQ(estilo->De("A - B").size(), 1u);
  EXPECT_EQ(estilo->De("1").size(), 1u);
  EXPECT_EQ(estilo->De("3").size(), 1u);
  EXPECT_TRUE(estilo->De("2").empty()) << "row 2 shows its label instead of its number";
  grid->setStyle(nullptr);
}

// Fewer columns or header rows cut a joined header cell down to what is left.
TEST_F(GridPrueba, UnionesDelEncabezadoSeRecortanAlQuitarColumnasOFilas) {
  grid->FijarFilasEncabezado(2);
  grid->FijarAltoEncabezado(1, 15);
  grid->FijarAltoEncabezado(2, 15);
  grid->UnirEncabezado(2, 1, 2, 1);  // columns 2 and 3
  grid->UnirEncabezado(1, 1, 1, 2);  // both header rows
  // With two columns left the join over columns 2 and 3 keeps only column 2; with one header row
  // left column 1's join over two rows keeps only that row's height.
  grid->FijarColumnas(2);
  grid->FijarFilasEncabezado(1);
  const int fila = qRound(15 * grid->logicalDpiY() / 72.0);
  const QRect unida = grid->RectEncabezado(2, 1);
  // columnViewportPosition counts from 0, so 1 is grid column 2.
  EXPECT_EQ(unida.left(), grid->columnViewportPosition(1));
  EXPECT_EQ(unida.width(), grid->columnWidth(1));
  EXPECT_EQ(grid->RectEncabezado(1, 1).height(), fila);
  grid->FijarColumnas(3);  // a column that comes back is a cell of its own
  EXPECT_EQ(grid->RectEncabezado(3, 1).left(), grid->columnViewportPosition(2));
  EXPECT_EQ(grid->RectEncabezado(2, 1).width(), grid->columnWidth(1));
}

TEST_F(GridPrueba, ColumnasFijasQuedanALaVistaAlDesplazarse) {
  // Twelve columns of 12 characters, headed C1 to C12, in a grid the test then scrolls fully to
  // the right.
  grid->FijarColumnas(12);
  for (int c = 1; c <= 12; ++c) {
    grid->FijarTextoEncabezado(c, 1, QString("C%1").arg(c));
    grid->FijarAnchoColumna(c, 12);
  }
  // The first two columns stay in view in a child QTableView laid over the grid; with column 1
  // hidden, only column 2 shows in it.
  grid->FijarColumnasFijas(2);
  grid->OcultarColumna(1, true);  // a hidden column among the frozen ones
  QApplication::processEvents();
  auto* fijas = grid->findChild<QTableView*>();
  ASSERT_NE(fijas, nullptr);
  grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
  ASSERT_GT(grid->horizontalScrollBar()->value(), 0);

  auto* estilo = new EstiloGrabador;
  estiloPrueba.reset(estilo);
  // Only the children get the style here, the frozen view and its header among them.
  for (QWidget* w : grid->findChildren<QWidget*>()) w->setStyle(estilo);
  grid->grab();
  const auto c2 = estilo->De("C2");
  ASSERT_FALSE(c2.empty()) << "the frozen column's header is painted";
  // The last painting of C2 comes from the frozen view's header, at its left edge.
  EXPECT_EQ(c2.back().widget, fijas->horizontalHeader());
  EXPECT_EQ(c2.back().rect.left(), 0);
  EXPECT_TRUE(estilo->De("C1").empty()) << "a hidden frozen column stays hidden";
  // The frozen view starts right after the frame and the row labels and is as wide as its one
  // visible column.
  EXPECT_EQ(fijas->geometry().left(), grid->frameWidth() + grid->verticalHeader()->width());
  EXPECT_EQ(fijas->width(), grid->columnWidth(1));

  QSignalSpy clics(grid, &Grid::Click);
  const int lado = grid->horizontalScrollBar()->value();
  // Model row 2, column 1 is grid row 3, column 2, the frozen column's cell.
  const QModelIndex celda = grid->model()->index(2, 1);
  QTest::mouseClick(fijas->viewport(), Qt::LeftButton, {}, fijas->visualRect(celda).center());
  ASSERT_EQ(clics.size(), 1);
  EXPECT_EQ(clics[0], (QVariantList{2, 3}));
  EXPECT_EQ(grid->ColumnaActiva(), 2);
  EXPECT_EQ(grid->FilaActiva(), 3);
  EXPECT_EQ(grid->horizontalScrollBar()->value(), lado) << "the frozen cell is already in view";
  EXPECT_EQ(Teclado(grid), grid);

  QSignalSpy cambios(grid, &Grid::Change);
  // Typing after a click in the frozen view edits the grid's cell and raises one Change.
  Teclear("fija");
  EXPECT_EQ(grid->Texto(2, 3), "fija");
  EXPECT_EQ(cambios.size(), 1);
  for (QWidget* w : grid->findChildren<QWidget*>()) w->setStyle(nullptr);
}

TEST_F(GridPrueba, ColoresYBordesSePintanEnSusCeldas) {
  // Column 2, row 2 gets a red background and column 3, from row 1 to the last, a border; row 5 is
  // added after the border is set.
  grid->FijarColorFondo(2, 2, 2, 2, QColor(255, 0, 0));
  grid->FijarBorde(3, 1, 3, -1, QColor(158, 182, 206));
  grid->FijarFilas(5);
  // Making 1, 1 active keeps the active cell off the cells sampled below.
  grid->FijarCeldaActiva(1, 1);
  const QImage imagen = grid->grab().toImage();
  // grab gives an image in grid coordinates while RectCelda is in viewport coordinates, so points
  // are mapped.
  auto enGrid = [&](const QPoint& p) { return grid->viewport()->mapTo(grid, p); };
  const QRect roja = grid->RectCelda(2, 2);
  // Sampled 3 pixels inside the corner, off the cell's edge lines.
  EXPECT_EQ(imagen.pixelColor(enGrid(roja.topLeft() + QPoint(3, 3))), QColor(255, 0, 0));
  const QRect blanca = grid->RectCelda(2, 3);
  EXPECT_NE(imagen.pixelColor(enGrid(blanca.topLeft() + QPoint(3, 3))), QColor(255, 0, 0));
  const QRect conBorde = grid->RectCelda(3, 5);  // a row added after the border was set
  // The border is read on the cell's left edge, halfway down.
  EXPECT_EQ(imagen.pixelColor(enGrid(QPoint(conBorde.left(), conBorde.center().y()))),
            QColor(158, 182, 206));
}

}  // namespace

// With values kept, a number cell shows its column's decimals but keeps the exact
// value it was set or typed with, also across a change of format; without, the
// text is the value.
TEST_F(GridPrueba, ValoresConservadosSobrevivenALosDecimalesDeLaColumna) {
  // No decimals and values not kept: 10.7 shows "11" and Numero reads 11 back from the text.
  grid->FijarFormato(1, -1, 1, -1, FormatoNumerico(0, 1000, 0, u'.', u',', false));
  grid->FijarNumero(1, 1, 10.7);
  EXPECT_EQ(grid->Numero(1, 1), 11.0);  // not kept: the text is the value
  grid->FijarConservarValores(true);
  grid->FijarNumero(1, 1, 10.7);
  // A text set from code is kept too: "3.25" shows "3" but reads 3.25.
  grid->FijarTexto(1, 2, "3.25");
  EXPECT_EQ(grid->Texto(1, 1), "11");
  EXPECT_EQ(grid->Numero(1, 1), 10.7);
  EXPECT_EQ(grid->Numero(1, 2), 3.25);
  // With one decimal the text is redrawn from the kept 10.7, not from "11".
  grid->FijarFormato(1, -1, 1, -1, FormatoNumerico(0, 1000, 1, u'.', u',', false));
  EXPECT_EQ(grid->Texto(1, 1), "10.7");
  EXPECT_EQ(grid->Numero(1, 1), 10.7);
  grid->FijarFormato(1, -1, 1, -1, FormatoNumerico(0, 1000, 0, u'.', u',', false));
  // Typed: the value typed is kept, a value that shows the same text still counts
  // as a change, the editor opens on the kept value and committing it unchanged
  // changes nothing, and an emptied cell has no value.
  QSignalSpy cambios(grid, &Grid::Change);
  grid->FijarCeldaActiva(1, 3);
  Teclear("4.4");
  EXPECT_EQ(grid->Texto(1, 3), "4");
  EXPECT_EQ(grid->Numero(1, 3), 4.4);
  // 4.4 and 4.2 both show "4", yet each counts as a Change, two in all.
  Teclear("4.2");
  EXPECT_EQ(grid->Numero(1, 3), 4.2);
  EXPECT_EQ(cambios.count(), 2);
  grid->FijarNumero(1, 3, 1.0 / 3);
  // Opens the editor on grid column 1, row 3 (model row 2, column 0); it shows the kept third as
  // "0.333333", and Return commits it unchanged with no third Change.
  grid->edit(grid->model()->index(2, 0));
  auto* editor = qobject_cast<QLineEdit*>(Teclado(grid));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "0.333333");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(grid->Numero(1, 3), 1.0 / 3);
  EXPECT_EQ(cambios.count(), 2);
  grid->FijarTexto(1, 3, "");
  EXPECT_EQ(grid->Numero(1, 3), std::nullopt);
}

// Deleting a row moves the rows below up with their texts, labels and kept values.
TEST_F(GridPrueba, EliminarFilaSubeLasDeAbajoConSusEtiquetasYValores) {
  // Column 2 keeps values 1.3 to 4.3; column 0 labels the rows 10 to 40.
  grid->FijarConservarValores(true);
  grid->FijarFormato(2, -1, 2, -1, FormatoNumerico(0, 1000, 0, u'.', u',', false));
  for (int f = 1; f <= 4; ++f) {
    grid->FijarTexto(1, f, QString("F%1").arg(f));
    grid->FijarNumero(2, f, f + 0.3);
    grid->FijarTexto(0, f, QString::number(f * 10));
  }
  // Removing row 2 leaves 3 rows: F3 with 3.3 and label 30 moves up to row 2, and label 40 to row
  // 3.
  grid->EliminarFila(2);
  ASSERT_EQ(grid->Filas(), 3);
  EXPECT_EQ(grid->Texto(1, 2), "F3");
  EXPECT_EQ(grid->Numero(2, 2), 3.3);
  EXPECT_EQ(grid->Texto(0, 2), "30");
  EXPECT_EQ(grid->Texto(0, 3), "40");
  // Then row 3 (the old row 4) and row 1 (F1) go, leaving F3 alone in row 1 with its label 30.
  grid->EliminarFila(3);
  grid->EliminarFila(1);
  ASSERT_EQ(grid->Filas(), 1);
  EXPECT_EQ(grid->Texto(1, 1), "F3");
  EXPECT_EQ(grid->Texto(0, 1), "30");
}

// Locked cells take no typing even in normal operation.
TEST_F(GridPrueba, CeldasBloqueadasNoSeEditan) {
  // While locked the key opens no editor, the focus stays on the grid and cell 1, 1 stays empty;
  // unlocking lets typing through.
  grid->FijarBloqueo(true);
  grid->FijarCeldaActiva(1, 1);
  QTest::keyClick(grid, 'x');
  QApplication::processEvents();
  EXPECT_EQ(Teclado(grid), grid);
  EXPECT_EQ(grid->Texto(1, 1), "");
  grid->FijarBloqueo(false);
  Teclear("xy");
  EXPECT_EQ(grid->Texto(1, 1), "xy");
}
