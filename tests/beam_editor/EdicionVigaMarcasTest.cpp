// The span tick list (click, block, all, none) as the model and the sketch see it,
// and the grids' modes and block options as the focus comes and goes.
#include "ControlesQor.h"
#include "EdicionPrueba.h"

namespace {

using EdicionVigaMarcas = EdicionPrueba;

// Drops entry 0 of TramoMarcado because spans are counted from 1, so a five-span beam gives five
// flags and the second entry is span 2.
std::vector<bool> Marcas(const ModeloViga& m) { return {m.TramoMarcado.begin() + 1, m.TramoMarcado.end()}; }

// Reads column 1 of rows 1 to Filas(), one text per span in span order for the tick grid; an empty
// grid gives an empty list.
QStringList Casillas(const Grid& g) {
  QStringList r;
  for (int f = 1; f <= g.Filas(); ++f) r << g.Texto(1, f);
  return r;
}

// "V-1 AZOTEA", five spans.
TEST_F(EdicionVigaMarcas, ClickingATickMarksTheSpanColoursItsCellAndHighlightsIt) {
  VigaDatos& e = Abra(1, 7);
  Grid& s10 = *e.Spread(Spread10);
  // Before any click nothing is highlighted in the sketch, which is the baseline for the checks
  // that follow.
  EXPECT_EQ(PixelesMarcados(e.Picture1()->Imagen()), 0);
  // A click on row 2 of the tick column sets TramoMarcado[2], which Marcas shows as its second
  // entry.
  Clic(s10, 1, 2);
  EXPECT_EQ(Marcas(sesion.Viga), (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(s10.ColorFondo(1, 2), QColor(0xFF, 0xEC, 0xB9));
  EXPECT_GT(PixelesMarcados(e.Picture1()->Imagen()), 0) << "span 2 is highlighted";
  // A second click on the same cell undoes all three effects: the flag, the colour (back to white)
  // and the highlight.
  Clic(s10, 1, 2);
  EXPECT_EQ(Marcas(sesion.Viga), std::vector<bool>(5, false));
  EXPECT_EQ(s10.ColorFondo(1, 2), QColor(Qt::white));
  EXPECT_EQ(PixelesMarcados(e.Picture1()->Imagen()), 0);
  EXPECT_FALSE(e.VigaModificada) << "ticking is no edit of the beam";
}

TEST_F(EdicionVigaMarcas, BlocksAndTheTwoButtonsTickWithoutColouring) {
  VigaDatos& e = Abra(1, 7);
  Grid& s10 = *e.Spread(Spread10);
  Clic(s10, 1, 5);  // coloured by its click
  // Rows 1 to 3 are ticked as a block; with span 5 from the click, only span 4 stays unticked.
  Arrastre(s10, 1, 1, 1, 3);
  EXPECT_EQ(Marcas(sesion.Viga), (std::vector<bool>{true, true, true, false, true}));
  EXPECT_EQ(Casillas(s10), (QStringList{"1", "1", "1", "", "1"}));  // row 4 never ticked
  // A cell ticked by the block has no colour or white; an invalid colour counts as none.
  EXPECT_FALSE(s10.ColorFondo(1, 1).isValid() && s10.ColorFondo(1, 1) != Qt::white);
  EXPECT_FALSE(ConSeleccion(s10));

  // The none button writes "0" in every cell, unlike the empty text of a cell never ticked.
  QTest::mouseClick(e.Boton("SSCommand2"), Qt::LeftButton);
  EXPECT_EQ(Marcas(sesion.Viga), std::vector<bool>(5, false));
  EXPECT_EQ(Casillas(s10), QStringList(5, "0"));
  EXPECT_EQ(s10.ColorFondo(1, 5), QColor(0xFF, 0xEC, 0xB9)) << "the none button keeps colours";
  EXPECT_EQ(PixelesMarcados(e.Picture1()->Imagen()), 0);

  QTest::mouseClick(e.Boton("SSCommand1"), Qt::LeftButton);
  EXPECT_EQ(Marcas(sesion.Viga), std::vector<bool>(5, true));
  EXPECT_EQ(Casillas(s10), QStringList(5, "1"));
  QTest::mouseClick(e.Boton("SSCommand2"), Qt::LeftButton);
  // The grid is cleared first, so only the header click can have ticked the spans again.
  ClicEncabezado(s10, 1);
  EXPECT_EQ(Marcas(sesion.Viga), std::vector<bool>(5, true)) << "the header ticks every span";
  EXPECT_FALSE(e.VigaModificada);
}

// Each grid is editable only with the focus; those with a block action then allow
// every kind of block.
TEST_F(EdicionVigaMarcas, AGridIsEditableWhileItHasTheFocus) {
  // By grid, Spread1 to Spread12.
  const int paginas[] = {0, 1, 1, 2, 3, 4, 5, 5, 6, 6, 7, 8, 9};
  // Indexed by grid number like paginas, entry 0 unused; true where the focused grid must report
  // block options 15.
  const bool bloques[] = {false, false, true, true, false, true, false, true, false, true,
                          true,  false, true};
  VigaDatos& e = Abra(4);
  for (int n = Spread1; n <= Spread12; ++n) {
    SCOPED_TRACE(n);
    // The grid's page is brought up first so that the click lands on a visible grid.
    e.Tab1()->FijarTab(paginas[n]);
    Grid& g = *e.Spread(GridEditor(n));
    EXPECT_EQ(g.Modo(), Grid::ModoSoloLectura);
    Clic(g, 1, 1);
    EXPECT_EQ(g.Modo(), Grid::ModoNormal);
    EXPECT_EQ(g.OpcionesBloque(), bloques[n] ? 15 : 0);
    // Events are processed so that the grid's focus-out has taken effect before its mode is read.
    e.Picture1()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(g.Modo(), Grid::ModoSoloLectura);
    EXPECT_EQ(g.OpcionesBloque(), bloques[n] ? 15 : 0) << "kept on losing the focus";
  }
}

TEST_F(EdicionVigaMarcas, ADragOverAxisNamesSelectsNoBlock) {
  VigaDatos& e = Abra(1);
  // Spread2 takes the focus first, so the drag over Spread1 must take it away and turn Spread2
  // read-only.
  Clic(*e.Spread(Spread2), 1, 1);
  Arrastre(*e.Spread(Spread1), 1, 1, 1, 3);
  EXPECT_EQ(e.Spread(Spread2)->Modo(), Grid::ModoSoloLectura);
  EXPECT_EQ(e.Spread(Spread1)->Modo(), Grid::ModoNormal);
  // At most the single clicked cell is selected, so the drag made no block selection.
  EXPECT_LE(e.Spread(Spread1)->selectionModel()->selectedIndexes().size(), 1);
  EXPECT_TRUE(guion.Llamadas().empty());
}

}  // namespace
