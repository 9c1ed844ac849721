// The project window on copies of the example project: the beam list, selecting
// beams by the list and the move buttons, the four tabs, the view tools, the keys,
// the mouse and the wheel, another project opened from the window, and what the
// picture shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <functional>
#include <limits>
#include <optional>

#include "Analisis.h"
#include "ControlesQor.h"
#include "CuadroDibujo.h"
#include "DivuzProyecto.h"
#include "EjemploEnVentana.h"
#include "ErrorQor.h"
#include "Grid.h"
#include "Herramientas.h"
#include "LienzoImagen.h"
#include "Puntero.h"
#include "Sesion.h"

namespace {

// Counts the pixels whose colour is exactly (0xD9, 0xE1, 0xEA), with no tolerance. The grid tests
// only compare this count with zero: it is above zero while the background grid is on, and zero
// once the grid tool is switched off.
int PuntosCuadricula(const QImage& imagen) {
  int n = 0;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) n += imagen.pixelColor(x, y) == QColor(0xD9, 0xE1, 0xEA);
  return n;
}

// Fixture helpers that drive the window as a user would, by clicks on the list, the tab strip and
// the tool actions. Every check reads the shared `sesion` object, which the window itself updates,
// so the tests see the same state the window works on.
class DivuzPrueba : public EjemploEnVentana {
 protected:
  // The tests that call Descargar between loop iterations expect each later call to start again on
  // row 1 and tab 1.
  DivuzProyecto& Abrir() { return Proyecto(); }

  // Grid rows are 1-based, as in Spread1's own API, so row n holds kVigas[n - 1]. Column 1 is the
  // beam-name column.
  void ClicFila(DivuzProyecto& w, int fila) { ClicCelda(w.Spread1(), 1, fila); }

  // Tabs are numbered from 1 here, as PestanaActiva reports them, while QTabBar::tabRect is
  // 0-based; hence `pestana - 1`. Clicking the tab's centre sends the choice through the real
  // mouse path, so the window treats it as a user action.
  void ClicPestana(DivuzProyecto& w, int pestana) {
    QTest::mouseClick(w.Tab1(), Qt::LeftButton, {}, w.Tab1()->tabRect(pestana - 1).center());
  }

  // Fires the tool's QAction the way a toolbar press would.
  void Herramienta(DivuzProyecto& w, const char* id) {
    w.Menu1()->Herramienta(id)->trigger();
  }

  // The results of an analysis of that beam made here, apart from the window.
  ResultadosAnalisis Resultados(const QString& nombre) {
    // Reference results. They come from a separate analysis of the beam as stored in the file, run
    // on a local copy of the session's project data. They are computed apart from whatever the
    // window has loaded, so a match shows the window analysed the right beam.
    ResultadosAnalisis r;
    DatosProyecto d = sesion.Datos;
    AnalizarViga(Almacenada(nombre), d, r);
    return r;
  }

  // Compares only these four fields, with exact equality. The window and the reference must
  // therefore run the same arithmetic on the same input; other result fields are not checked.
  static void MismosResultados(const ResultadosAnalisis& a, const ResultadosAnalisis& b) {
    EXPECT_EQ(a.NumeroJuntas, b.NumeroJuntas);
    EXPECT_EQ(a.MomentoInicial, b.MomentoInicial);
    EXPECT_EQ(a.CortanteFinal, b.CortanteFinal);
    EXPECT_EQ(a.ReaccionVertical, b.ReaccionVertical);
  }
};

TEST_F(DivuzPrueba, AbrirElEjemploListaSusVigasEnOrdenDeNombre) {
  DivuzProyecto& w = Abrir();
  // The caption is matched exactly, including the two spaces before "Proyecto".
  EXPECT_EQ(w.windowTitle(), "Travenor 6.0  Proyecto:[Ejemplo Demostrativo.vig]");
  Grid& g = w.Spread1();
  EXPECT_EQ(g.TextoEncabezado(0, 1), "No");
  EXPECT_EQ(g.TextoEncabezado(1, 1), "Divuz Continuas");
  QStringList nombres;
  // Collects column 1 of every row. The list must equal kVigas element by element, so both order
  // and count are fixed.
  for (int r = 1; r <= g.Filas(); ++r) nombres << g.Texto(1, r);
  EXPECT_EQ(nombres, kVigas);
  EXPECT_EQ(g.FilaActiva(), 1);
  EXPECT_EQ(w.LblNombre()->text(), kVigas[0]);
  EXPECT_EQ(QString::fromStdString(sesion.Viga.NombreVigaActual), kVigas[0]);
  EXPECT_EQ(sesion.Viga.NT, Almacenada(kVigas[0]).NT);
  // BtoMove(0) steps to the previous row and BtoMove(1) to the next. On row 1 only the second one
  // can move.
  EXPECT_FALSE(w.BtoMove(0)->isEnabled());
  EXPECT_TRUE(w.BtoMove(1)->isEnabled());
  EXPECT_EQ(w.PestanaActiva(), 1);
  EXPECT_FALSE(sesion.Vista.VerDiagramas || sesion.Vista.VerDiseno || sesion.Vista.VerReacciones);
  EXPECT_EQ(sesion.Datos.Proyecto, "EDIFICIO RESIDENCIAL DE EJEMPLO");
  // A non-empty rectangle from Dibujado is what these tests take as "something was drawn".
  EXPECT_FALSE(Dibujado(w.Picture1()->Imagen()).isEmpty()) << "the first beam is drawn";
  // On the loads tab (tab 1) the division and text tools start disabled; the tab table further
  // down checks the same thing for every tab.
  for (const char* id : {"ID_Aumentar", "ID_Disminuir", "ID_LetraMas", "ID_LetraMenos", "ID_LetraR"})
    EXPECT_FALSE(w.Menu1()->Habilitada(id)) << id;
  EXPECT_FALSE(w.Menu1()->Visible("ID_Pantalla"));
  EXPECT_TRUE(w.Menu1()->Presionada("ID_Cuadricula"));
}

TEST_F(DivuzPrueba, ElegirLaFilaNLeeElRegistroN) {
  DivuzProyecto& w = Abrir();
  // Rows are visited out of order (3, 5, 2, 4, 1), so each selection comes from a different row,
  // in both directions, and the loop ends back on row 1.
  for (int fila : {3, 5, 2, 4, 1}) {
    SCOPED_TRACE(fila);
    ClicFila(w, fila);
    const QString nombre = kVigas[fila - 1];
    EXPECT_EQ(QString::fromStdString(sesion.Viga.NombreVigaActual), nombre);
    EXPECT_EQ(sesion.Viga.NT, Almacenada(nombre).NT);
    EXPECT_EQ(sesion.Viga.OpcionConcreto, Almacenada(nombre).OpcionConcreto);
    EXPECT_EQ(w.LblNombre()->text(), nombre);
    // The record set position is 0-based while the grid is 1-based. For example, clicking row 3
    // must leave Posicion() at 2.
    EXPECT_EQ(sesion.Proyecto.RsDivuz.Posicion(), fila - 1);
    EXPECT_EQ(w.BtoMove(0)->isEnabled(), fila > 1);
    EXPECT_EQ(w.BtoMove(1)->isEnabled(), fila < 5);
    EXPECT_EQ(w.Spread1().FilaActiva(), fila);
  }
}

TEST_F(DivuzPrueba, LaListaSeEditaSoloConElFocoYMarcaLaFilaSinEl) {
  DivuzProyecto& w = Abrir();
  Grid& g = w.Spread1();
  g.setFocus();
  // The focus change is only delivered through the event loop, so the grid's mode is read after
  // processEvents.
  QApplication::processEvents();
  EXPECT_EQ(g.Modo(), Grid::ModoNormal);
  QTest::keyClick(&g, 'x');  // the names are shown, never typed over
  EXPECT_EQ(g.Texto(1, 1), kVigas[0]);
  w.Picture1()->setFocus();
  QApplication::processEvents();
  // Once the focus leaves, the grid switches to whole-row marking. Model row 0 is grid row 1, the
  // active one.
  EXPECT_EQ(g.Modo(), Grid::ModoFila);
  EXPECT_TRUE(g.selectionModel()->isRowSelected(0, {}));
}

TEST_F(DivuzPrueba, VolverAElegirLaMismaFilaNoRedibuja) {
  DivuzProyecto& w = Abrir();
  ClicFila(w, 2);
  // The test can only detect a redraw through this reset. A second click on row 2 that counted as
  // a new selection would bring the zoom back from 1.5.
  sesion.Vista.FactorZoom = 1.5;  // a new selection would reset it
  ClicFila(w, 2);
  EXPECT_EQ(sesion.Vista.FactorZoom, 1.5);
}

// One row of the tab table. diagramas, diseno and reacciones are the view flags expected after the
// click, and divisiones and letras the expected tool enablement. tramo, diseno_ and texto are the
// values expected after starting from the presets 5, 7 and 2.0. The trailing underscore only keeps
// diseno_ apart from the diseno flag.
struct CasoPestana {
  int pestana;
  bool diagramas, diseno, reacciones;
  bool divisiones, letras;
  int16_t tramo, diseno_;
  double texto;
};

TEST_F(DivuzPrueba, CadaPestanaFijaSuDibujoSusHerramientasYSusValores) {
  // Read with the presets 5, 7 and 2.0 set before each click. Tab 2 resets the span divisions to
  // 10 and the design divisions to 2 but keeps the text at 2.0. Tab 3 resets all three (10, 2,
  // 1.0). Tabs 4 and 1 leave the presets untouched. The order ends on the loads tab.
  const CasoPestana casos[] = {
      {2, true, false, false, true, false, 10, 2, 2.0},
      {3, false, true, false, true, true, 10, 2, 1.0},
      {4, false, false, true, false, false, 5, 7, 2.0},
      {1, false, false, false, false, false, 5, 7, 2.0},
  };
  DivuzProyecto& w = Abrir();
  ClicFila(w, 2);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pestana);
    // Every row of the table is measured from the same starting view. Clearing Resultados makes
    // the click itself responsible for any analysis found afterwards.
    sesion.Vista.DivisionesTramo = 5;
    sesion.Vista.DivisionesDiseno = 7;
    sesion.Vista.FactorTexto = 2.0;
    sesion.Resultados = ResultadosAnalisis();
    ClicPestana(w, c.pestana);
    EXPECT_EQ(w.PestanaActiva(), c.pestana);
    EXPECT_EQ(sesion.Vista.VerDiagramas, c.diagramas);
    EXPECT_EQ(sesion.Vista.VerDiseno, c.diseno);
    EXPECT_EQ(sesion.Vista.VerReacciones, c.reacciones);
    EXPECT_EQ(w.Menu1()->Habilitada("ID_Aumentar"), c.divisiones);
    EXPECT_EQ(w.Menu1()->Habilitada("ID_Disminuir"), c.divisiones);
    for (const char* id : {"ID_LetraMas", "ID_LetraMenos", "ID_LetraR"})
      EXPECT_EQ(w.Menu1()->Habilitada(id), c.letras) << id;
    EXPECT_EQ(sesion.Vista.DivisionesTramo, c.tramo);
    EXPECT_EQ(sesion.Vista.DivisionesDiseno, c.diseno_);
    EXPECT_EQ(sesion.Vista.FactorTexto, c.texto);
    // On a result tab, the window's results must equal a separate analysis of row 2's beam. On tab
    // 1 the cleared results stay empty, so NumeroJuntas is still 0.
    if (c.pestana > 1) MismosResultados(sesion.Resultados, Resultados(kVigas[1]));
    else EXPECT_EQ(sesion.Resultados.NumeroJuntas, 0) << "the loads tab analyses nothing";
    // Each tab change hands the focus to the picture, which is where the keys and the wheel act.
    EXPECT_TRUE(w.Picture1()->hasFocus());
  }
}

TEST_F(DivuzPrueba, UnaPestanaDeResultadosMuestraLosDeLaVigaEnPantalla) {
  DivuzProyecto& w = Abrir();
  ClicFila(w, 3);  // on the loads tab: no analysis
  ClicPestana(w, 2);
  MismosResultados(sesion.Resultados, Resultados(kVigas[2]));
  ClicFila(w, 1);  // on a result tab the new beam is analysed at once
  MismosResultados(sesion.Resultados, Resultados(kVigas[0]));
  // From row 1, the next button lands on row 2. Still on the diagrams tab, that beam is analysed
  // at once.
  QTest::mouseClick(w.BtoMove(1), Qt::LeftButton);
  MismosResultados(sesion.Resultados, Resultados(kVigas[1]));
  ClicPestana(w, 3);
  sesion.Vista.DivisionesDiseno = 4;
  ClicFila(w, 5);
  EXPECT_EQ(sesion.Vista.DivisionesDiseno, 4) << "a selection keeps the design stations";
  // The text factor of 1.0 comes from entering tab 3 two steps earlier; selecting row 5 does not
  // change it.
  EXPECT_EQ(sesion.Vista.FactorTexto, 1.0);
  MismosResultados(sesion.Resultados, Resultados(kVigas[4]));
}

TEST_F(DivuzPrueba, PestanasDeResultadosDibujanDebajoDeLaViga) {
  DivuzProyecto& w = Abrir();
  // The bounding box of the beam alone, on the loads tab, is the reference for the other tabs.
  const QRect viga = Dibujado(w.Picture1()->Imagen());
  for (int t : {2, 3, 4}) {
    SCOPED_TRACE(t);
    ClicPestana(w, t);
    const QRect conResultados = Dibujado(w.Picture1()->Imagen());
    // Result tabs add drawing below the beam, so only the height is required to grow; the width
    // may stay the same.
    EXPECT_GT(conResultados.height(), viga.height());
  }
  ClicPestana(w, 1);
  // Back on tab 1 the picture returns to exactly the beam-alone rectangle, so nothing from the
  // results is left over.
  EXPECT_EQ(Dibujado(w.Picture1()->Imagen()), viga);
}

// A beam the arithmetic cannot resolve (a span of 9,999,999,999 m beside spans of
// 5 m) is refused on every result tab with a message naming it, and no result of it
// is kept or drawn. Each tab the user chooses, by a click or by the arrow keys on the
// tab strip, is an action of its own and says the refusal in one box; a tab the
// program sets is no action, and says no more than the first refusal.
TEST_F(DivuzPrueba, UnaVigaQueNoSeCalculaConPrecisionSeRechazaEnCadaPestana) {
  {
    // The braces end bd's lifetime before the window opens the same file, so the edit is in place
    // when the project is read.
    BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
    // Only span 1 of the first beam is changed; ?1 is bound to that beam's name.
    bd.Ejecutar("UPDATE Tramos SET LT = 9999999999 WHERE NombreViga = ?1 AND Tramo = 1",
                {kVigas[0].toStdString()});
  }
  // One way of choosing a tab. nombre is used only in the trace, elija moves to tab t, and
  // delUsuario says whether the choice counts as the user's own action.
  struct Manera {
    const char* nombre;
    std::function<void(DivuzProyecto&, int)> elija;
    bool delUsuario;
  };
  const Manera maneras[] = {
      {"clic", [this](DivuzProyecto& w, int t) { ClicPestana(w, t); }, true},
      {"teclas",
       [](DivuzProyecto& w, int) {
         w.Tab1()->setFocus(Qt::TabFocusReason);
         QTest::keyClick(w.Tab1(), Qt::Key_Right);
       },
       true},
      {"programa", [](DivuzProyecto& w, int t) { w.FijarPestana(t); }, false}};
  for (const Manera& m : maneras) {
    // Each route starts with a newly opened window on tab 1, which the key route depends on.
    DivuzProyecto& w = Abrir();
    const QRect viga = Dibujado(w.Picture1()->Imagen());
    for (int t : {2, 3, 4}) {
      SCOPED_TRACE(std::string(m.nombre) + ", pestaña " + std::to_string(t));
      // A box is expected for every user choice, but for the program only on tab 2, the first
      // refusal. For example, "programa" with t = 3 gives dice false, and the count of dialog
      // calls must stay the same.
      const bool dice = m.delUsuario || t == 2;
      // A scripted answer is queued only when a box is expected, so an unexpected box finds no
      // answer waiting.
      if (dice) guion.ResponderMensaje(RespuestaAceptar);
      const size_t llamadas = guion.Llamadas().size();
      m.elija(w, t);
      ASSERT_EQ(w.PestanaActiva(), t);
      ASSERT_EQ(guion.Llamadas().size(), llamadas + (dice ? 1 : 0));
      // When no new box appears, back() is still the tab-2 refusal, and the text checks apply to
      // that earlier message.
      const auto& mensaje = guion.Llamadas().back().mensaje;
      EXPECT_TRUE(mensaje.texto.startsWith("La viga \"V-1 AZOTEA\" no se puede calcular con precisión"))
          << mensaje.texto.toStdString();
      EXPECT_EQ(mensaje.titulo, "Error Número: 5000");
      // Every initial moment must be zero: nothing from the refused beam is kept in the session.
      for (double x : sesion.Resultados.MomentoInicial) EXPECT_EQ(x, 0);
      EXPECT_EQ(Dibujado(w.Picture1()->Imagen()), viga) << "the beam alone, without results";
    }
    // Unloading the window makes the next route's Abrir open it again, on tab 1.
    DivuzProyecto::Unica().Descargar();
  }
}

// A stored number beyond what the arithmetic takes is named, with its table and
// place, by the refusal of the tab whose analysis or design it made infinite.
TEST_F(DivuzPrueba, UnResultadoNoFinitoNombraElCampoQueLoCausa) {
  // One overflow case: the SQL run on a fresh copy of the example, the row and tab to choose, and
  // the expected end of the message.
  struct Caso {
    std::vector<const char*> sql;
    int fila, pestana;
    const char* mensaje;
  };
  // Each case stores one value the arithmetic cannot take and expects the refusal on the tab
  // named. The expected text is compared with the trimmed message, so the box's trailing blanks do
  // not matter.
  const Caso casos[] = {
      {{"UPDATE GeneralProyecto SET PPV = 0", "UPDATE TiposDivuz SET B1 = 1e308 WHERE NombreViga = 'V-1 AZOTEA'"},
       1, 2,
       "revise el campo B1, que vale 1e+308 (tabla TiposDivuz, viga \"V-1 AZOTEA\", fila 1)."},
      {{"UPDATE GeneralProyecto SET FY = 1e-320"}, 1, 3,
       "el acero del tramo 1 no es un número finito; revise el campo FY, que vale 1e-320 (tabla GeneralProyecto)."},
      {{"UPDATE GeneralProyecto SET ModuloAcero = 1e-320"}, 5, 4,
       "la flexibilidad del tramo 1 no es un número finito; revise el campo ModuloAcero, que vale 1e-320 "
       "(tabla GeneralProyecto)."},
  };
  const QString copia = Ruta("copia.vig");
  // A pristine copy is kept once. QFile::copy never overwrites, which is why the example is
  // removed before each restore below.
  QFile::copy(Ruta(kEjemplo), copia);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sql.back());
    // Every case starts from the untouched example, so the edits of earlier cases never add up.
    QFile::remove(Ruta(kEjemplo));
    QFile::copy(copia, Ruta(kEjemplo));
    {
      BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
      for (const char* sql : c.sql) bd.Ejecutar(sql);
    }
    DivuzProyecto& w = Abrir();
    ClicFila(w, c.fila);
    guion.ResponderMensaje(RespuestaAceptar);
    const size_t llamadas = guion.Llamadas().size();
    ClicPestana(w, c.pestana);
    // Exactly one box per tab click.
    ASSERT_EQ(guion.Llamadas().size(), llamadas + 1);
    const auto& mensaje = guion.Llamadas().back().mensaje;
    EXPECT_TRUE(mensaje.texto.startsWith("Desbordamiento: ")) << mensaje.texto.toStdString();
    EXPECT_TRUE(mensaje.texto.trimmed().endsWith(QString::fromUtf8(c.mensaje))) << mensaje.texto.toStdString();
    EXPECT_EQ(mensaje.titulo, "Error Número: 6");
    // The window is unloaded, the session's record set reset and the project database closed. The
    // next case's remove and copy then act on a file nobody holds open, and Abrir reads the new
    // content.
    DivuzProyecto::Unica().Descargar();
    sesion.Proyecto.RsDivuz = Registros();
    sesion.Proyecto.BDProyecto.Cerrar();
  }
}

TEST_F(DivuzPrueba, BotonesDeMovimientoEnLosExtremosDeLaLista) {
  DivuzProyecto& w = Abrir();
  // Four clicks on the next button walk rows 2 to 5. The previous button is enabled from row 2 on,
  // and each click hands the focus back to the picture.
  for (int fila = 2; fila <= 5; ++fila) {
    QTest::mouseClick(w.BtoMove(1), Qt::LeftButton);
    EXPECT_EQ(w.Spread1().FilaActiva(), fila);
    EXPECT_EQ(QString::fromStdString(sesion.Viga.NombreVigaActual), kVigas[fila - 1]);
    EXPECT_TRUE(w.BtoMove(0)->isEnabled());
    EXPECT_EQ(w.BtoMove(1)->isEnabled(), fila < 5);
    EXPECT_TRUE(w.Picture1()->hasFocus());
  }
  // Called directly because the button itself is disabled on the last row.
  w.BtoMove_Click(1);  // past the end: stays on the last beam
  EXPECT_EQ(w.Spread1().FilaActiva(), 5);
  // Walks back from row 5 to row 1. The previous button turns off only on row 1.
  for (int fila = 4; fila >= 1; --fila) {
    QTest::mouseClick(w.BtoMove(0), Qt::LeftButton);
    EXPECT_EQ(w.Spread1().FilaActiva(), fila);
    EXPECT_EQ(w.LblNombre()->text(), kVigas[fila - 1]);
    EXPECT_EQ(w.BtoMove(0)->isEnabled(), fila > 1);
    EXPECT_TRUE(w.BtoMove(1)->isEnabled());
  }
}

TEST_F(DivuzPrueba, ElEditorMueveLaSeleccionSinTomarElFoco) {
  DivuzProyecto& w = Abrir();
  w.Spread1().setFocus();
  // With SinFocoDibujo set, the move still reads the next beam but leaves the focus where it was.
  // The flag is cleared right after, so later steps see the normal behaviour.
  sesion.SinFocoDibujo = 1;
  w.BtoMove_Click(1);
  sesion.SinFocoDibujo = 0;
  EXPECT_EQ(QString::fromStdString(sesion.Viga.NombreVigaActual), kVigas[1]);
  EXPECT_FALSE(w.Picture1()->hasFocus());
}

TEST_F(DivuzPrueba, ZoomPorPasosConSusLimites) {
  DivuzProyecto& w = Abrir();
  // Zoom steps are 0.1: two steps in from 1.0 give 1.2.
  Herramienta(w, "ID_ZoomIN");
  Herramienta(w, "ID_ZoomIN");
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 1.2);
  // Eleven steps out from 1.2 give 1.2 − 11 × 0.1 = 0.1. EXPECT_DOUBLE_EQ allows the rounding left
  // by repeated additions.
  for (int i = 0; i < 11; ++i) Herramienta(w, "ID_ZoomOut");
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 0.1);
  sesion.Vista.FactorZoom = 0.2;
  Herramienta(w, "ID_ZoomOut");
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 0.1);
  // 200 steps in would go far past ZoomMaximo, so the zoom must stop at that cap. EjecuteZoomIn is
  // the method the tool calls.
  for (int i = 0; i < 200; ++i) w.EjecuteZoomIn();
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, ZoomMaximo);
  EXPECT_TRUE(w.Picture1()->hasFocus());
}

TEST_F(DivuzPrueba, TeclasDelDibujo) {
  DivuzProyecto& w = Abrir();
  CuadroDibujo* p = w.Picture1();
  p->setFocus();
  // Only the keypad plus zooms: 1.0 becomes 1.1, and the plain plus that follows is ignored.
  QTest::keyClick(p, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 1.1);
  QTest::keyClick(p, Qt::Key_Plus);  // the keypad's only
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 1.1);
  QTest::keyClick(p, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 1.0);

  const QRect antes = Dibujado(p->Imagen());
  const double escala = sesion.Vista.EscalaVista;
  // An arrow key pans by 0.4 m converted to pixels through EscalaVista. Left makes PanVistaX
  // positive, moving the drawing right, and the drawn box may differ from that by up to 2 px of
  // rounding.
  QTest::keyClick(p, Qt::Key_Left);
  EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaX, 0.4 * escala);
  EXPECT_NEAR(Dibujado(p->Imagen()).left() - antes.left(), 0.4 * escala, 2)
      << "the beam moves right by 0.4 m";
  QTest::keyClick(p, Qt::Key_Up);
  EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaY, 0.4 * escala);
  // Right and Down undo the Left and Up, bringing both pans back to 0.
  QTest::keyClick(p, Qt::Key_Right);
  QTest::keyClick(p, Qt::Key_Down);
  EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaX, 0);
  EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaY, 0);

  // At twice the zoom the same key moves twice as many pixels.
  for (int i = 0; i < 10; ++i) w.EjecuteZoomIn();
  // Ten steps in from 1.0 give zoom 2.0, so the pixel scale doubles, within a relative error of
  // 1e-6.
  const double doble = sesion.Vista.EscalaVista;
  EXPECT_NEAR(doble, 2 * escala, 1e-6 * escala);
  QTest::keyClick(p, Qt::Key_Right);
  // At twice the scale, one Right press pans −0.4 × doble pixels, twice as many as at zoom 1.
  EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaX, -0.4 * doble);

  // The view and pan mode are disturbed so that Escape has something to reset in every field.
  sesion.Vista.DivisionesTramo = 4;
  sesion.Vista.FactorTexto = 2;
  Herramienta(w, "ID_PanRealtime");
  QTest::keyClick(p, Qt::Key_Escape);
  // Escape brings back zoom 1, no pan, divisions 10 and 2, and text 1. It also leaves pan mode and
  // restores the default pointer.
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 1);
  EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaX, 0);
  EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaY, 0);
  EXPECT_EQ(sesion.Vista.DivisionesTramo, 10);
  EXPECT_EQ(sesion.Vista.DivisionesDiseno, 2);
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorTexto, 1);
  EXPECT_FALSE(w.ModoPan());
  EXPECT_FALSE(w.Menu1()->Presionada("ID_PanRealtime"));
  EXPECT_EQ(w.Puntero(), DivuzProyecto::PunteroPredeterminado);
  EXPECT_TRUE(w.isVisible()) << "Esc never closes the window";
  // With the view reset, the picture matches the one taken before any key was pressed.
  EXPECT_EQ(Dibujado(p->Imagen()), antes);
}

void Rueda(QWidget* w, int delta) {
  // A vertical wheel event with angleDelta (0, delta); in Qt's convention 120 is one notch. It is
  // sent straight to the widget, so the test decides where the focus is.
  QWheelEvent rueda(QPointF(20, 20), w->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, delta),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &rueda);
}

TEST_F(DivuzPrueba, RuedaAcercaOAlejaUnPasoPorMuesca) {
  DivuzProyecto& w = Abrir();
  w.Picture1()->setFocus();
  Rueda(w.Picture1(), 120);
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 1.1);
  // Wheel deltas add up. Two half-notches of 60 make one step: 1.1 becomes 1.2.
  Rueda(w.Picture1(), 60);  // half a notch: nothing yet
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 1.1);
  Rueda(w.Picture1(), 60);
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 1.2);
  // −360 is three notches out: 1.2 becomes 0.9.
  Rueda(w.Picture1(), -360);
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 0.9);
  // Twelve notches from 0.9 would reach −0.3 without a floor; the zoom stops at 0.1.
  for (int i = 0; i < 12; ++i) Rueda(w.Picture1(), -120);
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 0.1);
  w.Spread1().setFocus();
  // The picture still receives the event, but with the grid holding the focus the zoom stays the
  // same.
  Rueda(w.Picture1(), 120);
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 0.1) << "only while the picture has the focus";
}

// Press, one move and release at the end point. The move event lists the button as held, so the
// window sees a drag rather than a hover.
void Arrastre(QWidget* w, Qt::MouseButton boton, QPoint desde, QPoint hasta) {
  QTest::mousePress(w, boton, {}, desde);
  QMouseEvent mover(QEvent::MouseMove, hasta, w->mapToGlobal(hasta), Qt::NoButton, boton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &mover);
  QTest::mouseRelease(w, boton, {}, hasta);
}

TEST_F(DivuzPrueba, ArrastresDelRaton) {
  DivuzProyecto& w = Abrir();
  CuadroDibujo* p = w.Picture1();
  // Outside pan mode a left drag changes nothing, while a middle drag pans by its full offset:
  // (100,100) to (130,90) gives (30, −10).
  Arrastre(p, Qt::LeftButton, {100, 100}, {130, 90});
  EXPECT_EQ(sesion.Vista.PanVistaX, 0) << "a left drag pans only in pan mode";
  Arrastre(p, Qt::MiddleButton, {100, 100}, {130, 90});
  EXPECT_EQ(sesion.Vista.PanVistaX, 30);
  EXPECT_EQ(sesion.Vista.PanVistaY, -10);
  EXPECT_EQ(w.Puntero(), DivuzProyecto::PunteroPredeterminado);

  // Turning pan mode on sets the window's own pointer, an open hand, which closes while the left
  // button is down.
  Herramienta(w, "ID_PanRealtime");
  EXPECT_TRUE(w.ModoPan());
  EXPECT_EQ(w.Puntero(), DivuzProyecto::PunteroPropio);
  EXPECT_EQ(w.IconoPuntero(), Qt::OpenHandCursor);
  QTest::mousePress(p, Qt::LeftButton, {}, {50, 50});
  EXPECT_EQ(w.IconoPuntero(), Qt::ClosedHandCursor);
  // The left drag from (50,50) to (45,70) adds (−5, +20) to the earlier (30, −10), giving (25,
  // 10).
  QMouseEvent mover(QEvent::MouseMove, QPointF(45, 70), p->mapToGlobal(QPointF(45, 70)),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(p, &mover);
  QTest::mouseRelease(p, Qt::LeftButton, {}, {45, 70});
  EXPECT_EQ(sesion.Vista.PanVistaX, 25);
  EXPECT_EQ(sesion.Vista.PanVistaY, 10);
  EXPECT_EQ(w.IconoPuntero(), Qt::OpenHandCursor);
  // A second trigger of the same tool leaves pan mode and gives back the default pointer.
  Herramienta(w, "ID_PanRealtime");
  EXPECT_FALSE(w.ModoPan());
  EXPECT_EQ(w.Puntero(), DivuzProyecto::PunteroPredeterminado);
}

TEST_F(DivuzPrueba, ClicDerechoMuestraElMenuDePantalla) {
  DivuzProyecto& w = Abrir();
  QTest::mouseClick(w.Picture1(), Qt::RightButton, {}, {60, 60});
  QMenu* menu = w.Pantalla();
  EXPECT_TRUE(menu->isVisible());
  QStringList ids;
  // Separators are skipped, so the check covers only the order of the six commands.
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) ids << a->objectName();
  EXPECT_EQ(ids, (QStringList{"ID_Editar", "ID_Marbelo", "ID_ZoomIN", "ID_ZoomOut",
                              "ID_PanRealtime", "ID_ZoomExtents"}));
  EXPECT_FALSE(w.Menu1()->Habilitada("ID_Editar")) << "its dialog comes later";
  // The menu is hidden so it does not stay open after the test.
  menu->hide();
}

TEST_F(DivuzPrueba, HerramientasDeDivisionesYTexto) {
  DivuzProyecto& w = Abrir();
  ClicPestana(w, 2);
  // Twelve decreases from the tab's 10 stop at 2, and 300 increases stop at
  // DivisionesTramoMaximas. The design divisions are untouched meanwhile.
  for (int i = 0; i < 12; ++i) Herramienta(w, "ID_Disminuir");
  EXPECT_EQ(sesion.Vista.DivisionesTramo, 2);
  for (int i = 0; i < 300; ++i) Herramienta(w, "ID_Aumentar");
  EXPECT_EQ(sesion.Vista.DivisionesTramo, DivisionesTramoMaximas);
  EXPECT_EQ(sesion.Vista.DivisionesDiseno, 2);

  ClicPestana(w, 3);
  // On tab 3 the same tool acts on the design divisions instead: two decreases from 2 end at 1.
  Herramienta(w, "ID_Disminuir");
  Herramienta(w, "ID_Disminuir");
  EXPECT_EQ(sesion.Vista.DivisionesDiseno, 1);
  // Seven decreases from 1.0 give 0.3, and an eighth leaves 0.3. The reset tool returns the factor
  // to 1.0, and 100 increases stop at TextoMaximo.
  for (int i = 0; i < 7; ++i) Herramienta(w, "ID_LetraMenos");
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorTexto, 0.3);
  Herramienta(w, "ID_LetraMenos");
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorTexto, 0.3);
  Herramienta(w, "ID_LetraR");
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorTexto, 1.0);
  for (int i = 0; i < 100; ++i) Herramienta(w, "ID_LetraMas");
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorTexto, TextoMaximo);

  ClicPestana(w, 4);  // disabled there; a click that arrives anyway changes nothing
  const EstadoVista antes = sesion.Vista;
  // Menu1_ToolClick is called directly, bypassing the disabled actions, so this checks the
  // handler's own guard.
  w.Menu1_ToolClick("ID_Aumentar");
  w.Menu1_ToolClick("ID_Disminuir");
  EXPECT_EQ(sesion.Vista.DivisionesTramo, antes.DivisionesTramo);
  EXPECT_EQ(sesion.Vista.DivisionesDiseno, antes.DivisionesDiseno);
}

TEST_F(DivuzPrueba, CuadriculaDeFondoSigueSuHerramienta) {
  DivuzProyecto& w = Abrir();
  EXPECT_GT(PuntosCuadricula(w.Picture1()->Imagen()), 0);
  // Toggling the grid tool changes the session flag, the tool's pressed state and the picture,
  // while the beam is still drawn.
  Herramienta(w, "ID_Cuadricula");
  EXPECT_FALSE(sesion.Vista.CuadriculaActiva);
  EXPECT_FALSE(w.Menu1()->Presionada("ID_Cuadricula"));
  EXPECT_EQ(PuntosCuadricula(w.Picture1()->Imagen()), 0);
  EXPECT_FALSE(Dibujado(w.Picture1()->Imagen()).isEmpty()) << "the beam stays";
  Herramienta(w, "ID_Cuadricula");
  EXPECT_GT(PuntosCuadricula(w.Picture1()->Imagen()), 0);
}

TEST_F(DivuzPrueba, ProyectoSinVigasMuestraSoloLaCuadricula) {
  // A project file created with materials but no beams. The current beam name is preset so the
  // test can show the window leaves it as it is.
  const DatosProyecto d = DatosConMateriales("Vacío");
  NuevoArchivo("Vacio.vig", &d);
  sesion.NombreProyecto = "Vacio.vig";
  sesion.Viga.NombreVigaActual = "ANTERIOR";
  DivuzProyecto& w = Abrir();
  // The label is set before the tab clicks; its text at the end shows that no click overwrote it.
  w.MuestreNombre("sin cambio");
  EXPECT_EQ(w.Spread1().Filas(), 0);
  EXPECT_EQ(sesion.Viga.NombreVigaActual, "ANTERIOR");
  EXPECT_FALSE(w.BtoMove(0)->isEnabled());
  EXPECT_FALSE(w.BtoMove(1)->isEnabled());
  // With no beam, every tab draws nothing and, as checked below, shows no dialog.
  for (int t : {1, 2, 3, 4}) {
    SCOPED_TRACE(t);
    ClicPestana(w, t);
    EXPECT_TRUE(Dibujado(w.Picture1()->Imagen()).isEmpty());
  }
  EXPECT_TRUE(guion.Llamadas().empty()) << "nothing to analyse, nothing to report";
  EXPECT_GT(PuntosCuadricula(w.Picture1()->Imagen()), 0);
  Herramienta(w, "ID_Cuadricula");
  EXPECT_EQ(PuntosCuadricula(w.Picture1()->Imagen()), 0);
  EXPECT_EQ(w.LblNombre()->text(), "sin cambio");
}

TEST_F(DivuzPrueba, ProyectoDeUnaVigaDesactivaAmbosBotones) {
  {
    // Deletes every beam but the first from the example before the window opens it.
    ProyectoAbierto p;
    p.BDProyecto = AbrirProyecto(Ruta(kEjemplo).toStdString());
    AbrirRegistrosProyecto(p);
    for (int i = 1; i < kVigas.size(); ++i) BorrarViga(p, kVigas[i].toStdString());
  }
  DivuzProyecto& w = Abrir();
  // A single row leaves both move buttons disabled, yet the beam is still drawn.
  EXPECT_EQ(w.Spread1().Filas(), 1);
  EXPECT_FALSE(w.BtoMove(0)->isEnabled());
  EXPECT_FALSE(w.BtoMove(1)->isEnabled());
  EXPECT_FALSE(Dibujado(w.Picture1()->Imagen()).isEmpty());
}

TEST_F(DivuzPrueba, AbrirOtroProyectoDesdeLaVentana) {
  const DatosProyecto d = DatosConMateriales("Otro");
  NuevoArchivo("Otro.vig", &d);
  {
    ProyectoAbierto p;
    p.BDProyecto = AbrirProyecto(Ruta("Otro.vig").toStdString());
    AbrirRegistrosProyecto(p);
    // The first example beam is saved twice into the new project, as B-2 and then A-1. VigaNueva
    // is set before each save so that each one is stored as a new beam.
    ModeloViga m;
    m.NombreVigaActual = kVigas[0].toStdString();
    BaseDatos ejemplo = AbrirProyecto(Ruta(kEjemplo).toStdString());
    LeerViga(ejemplo, m);
    for (const char* nombre : {"B-2", "A-1"}) {
      m.NombreVigaActual = nombre;
      p.VigaNueva = true;
      SalvarViga(p, m);
    }
  }
  DivuzProyecto& w = Abrir();
  // The window is moved off its opening state (row 3, tab 2, zoomed) so the open has something to
  // reset.
  ClicFila(w, 3);
  ClicPestana(w, 2);
  w.EjecuteZoomIn();

  QStringList avisados;  // what the main window's caption is told
  // The callback captures a local list by reference; it is cleared at the end of the test so it
  // does not outlive that list.
  sesion.ProyectoCambiado = [&] { avisados << sesion.NombreProyecto; };
  guion.ResponderAbrir(Ruta("Otro.vig"));
  Herramienta(w, "ID_Abrir");
  // The caption hook fires exactly once, with the new name.
  EXPECT_EQ(avisados, QStringList{"Otro.vig"});
  // No message box is expected, so the last call is the open dialog itself.
  const LlamadaDialogo& dialogo = guion.Llamadas().back();
  EXPECT_EQ(dialogo.archivo.titulo, "Abrir un Proyecto Existente");
  EXPECT_EQ(dialogo.archivo.carpeta, sesion.CarpetaProyectos);
  EXPECT_EQ(sesion.NombreProyecto, "Otro.vig");
  EXPECT_EQ(w.windowTitle(), "Travenor 6.0  Proyecto:[Otro.vig]");
  EXPECT_EQ(w.Spread1().Filas(), 2);
  // A-1 comes first although it was saved second, so the list follows the names rather than the
  // save order.
  EXPECT_EQ(w.Spread1().Texto(1, 1), "A-1");
  EXPECT_EQ(w.Spread1().FilaActiva(), 1);
  EXPECT_EQ(sesion.Viga.NombreVigaActual, "A-1");
  EXPECT_EQ(sesion.Datos.Proyecto, "Otro");
  EXPECT_EQ(w.PestanaActiva(), 1);
  EXPECT_FALSE(sesion.Vista.VerDiagramas || sesion.Vista.VerDiseno || sesion.Vista.VerReacciones);
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 1);
  EXPECT_FALSE(w.BtoMove(0)->isEnabled());
  EXPECT_TRUE(w.BtoMove(1)->isEnabled());
  EXPECT_EQ(QString::fromStdString(sesion.Proyecto.BDProyecto.Ruta()), Ruta("Otro.vig"));

  // The picture redraws after the open (its own freeze was once left on under the
  // window's): the next beam and tab chosen are what it shows.
  EXPECT_TRUE(w.updatesEnabled());
  EXPECT_TRUE(w.Picture1()->updatesEnabled());
  ClicFila(w, 2);
  EXPECT_EQ(sesion.Viga.NombreVigaActual, "B-2");
  EXPECT_EQ(w.LblNombre()->text(), "B-2");
  EXPECT_TRUE(w.Picture1()->updatesEnabled());
  // grab() renders the widget anew, so this checks what the picture shows now rather than a cached
  // image.
  EXPECT_FALSE(Dibujado(w.Picture1()->grab().toImage()).isEmpty());
  sesion.ProyectoCambiado = nullptr;
}

// A file that is no project, a missing one, a project in a projects folder the user
// may not read, and a project chosen in another folder than the projects folder,
// where a project of the same title lies (opening by the title would open that one),
// leave the project open as it was, and both files too. The dialog returns the name
// typed, found or not, and the message names why it does not open.
TEST_F(DivuzPrueba, AbrirUnArchivoQueNoEsProyectoDejaElAnterior) {
  // A file with text content, to be offered as a project.
  QFile basura(Ruta("Basura.vig"));
  ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
  basura.write("esto no es una base de datos");
  basura.close();
  // A copy of the example saved in a subfolder under the same name as the project created in the
  // projects folder.
  const QString ajeno = carpeta.filePath("Otra/Otro.vig");
  ASSERT_TRUE(QDir().mkpath(carpeta.filePath("Otra")));
  const DatosProyecto otro = DatosConMateriales("Otro");
  NuevoArchivo("Otro.vig", &otro);
  ASSERT_TRUE(QFile::copy(Ruta(kEjemplo), ajeno));
  // Fingerprints of both Otro.vig files; comparing them before and after each attempt shows
  // neither file was changed.
  const auto huellas = [&] { return QList<QByteArray>{Huella(Ruta("Otro.vig")), Huella(ajeno)}; };
  const QList<QByteArray> antes = huellas();
  DivuzProyecto& w = Abrir();
  ClicFila(w, 2);
  struct Caso {
    QString ruta;
    int numero;  // of the message, 0 for none
    QString texto = {};  // of the message, when the case checks it
    bool ilegible = false;
  };
  const Caso casos[] = {
      {"", 0},
      {Ruta("Basura.vig"), ErrArchivoNoValido},
      {Ruta("Falta.vig"), ErrArchivoNoEncontrado, "No se encuentra el archivo \"" + Ruta("Falta.vig") + "\"."},
      {Ruta("Otro.vig"), ErrBaseDatos,
       "No se pudo abrir el archivo de la base de datos \"" + Ruta("Otro.vig") + "\": permiso denegado.", true},
      {ajeno, ErrRuta}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ruta.toStdString());
    guion.ResponderAbrir(c.ruta);
    if (c.numero) guion.ResponderMensaje(RespuestaAceptar);
    const auto llamadas = guion.Llamadas().size();
    {
      // For the unreadable case, a ProyectosIlegibles is built on the projects folder only while
      // ID_Abrir runs. It is destroyed at the closing brace, before the checks.
      std::optional<ProyectosIlegibles> ilegibles;
      if (c.ilegible) ilegibles.emplace(sesion.CarpetaProyectos);
      Herramienta(w, "ID_Abrir");
    }
    EXPECT_EQ(guion.Llamadas().size() - llamadas, c.numero ? 2u : 1u);
    if (c.numero) {
      EXPECT_EQ(guion.Llamadas().back().mensaje.titulo, "Error Número: " + QString::number(c.numero));
    }
    if (!c.texto.isEmpty()) {
      // Message texts carry a trailing pad of six spaces, as the failing-command table below also
      // shows.
      EXPECT_EQ(guion.Llamadas().back().mensaje.texto, c.texto + "      ");
    }
    EXPECT_EQ(huellas(), antes);
    // After each failed attempt the example is still fully open: name, caption, five rows, row 2
    // and its beam, and the database path.
    EXPECT_EQ(sesion.NombreProyecto, kEjemplo);
    EXPECT_EQ(w.windowTitle(), "Travenor 6.0  Proyecto:[Ejemplo Demostrativo.vig]");
    EXPECT_EQ(w.Spread1().Filas(), 5);
    EXPECT_EQ(w.Spread1().FilaActiva(), 2);
    EXPECT_EQ(QString::fromStdString(sesion.Viga.NombreVigaActual), kVigas[1]);
    EXPECT_EQ(QString::fromStdString(sesion.Proyecto.BDProyecto.Ruta()), Ruta(kEjemplo));
    // The missing-file case must not create the file by trying to open it.
    EXPECT_FALSE(QFile::exists(Ruta("Falta.vig")));
  }
}

TEST_F(DivuzPrueba, ProyectoQueNoSeAbreNoMuestraLaVentana) {
  // Opening straight from the session with a missing project gives one error box, no window and no
  // new file.
  sesion.NombreProyecto = "Falta.vig";
  guion.ResponderMensaje(RespuestaAceptar);
  MostrarDivuzProyecto(sesion, nullptr);
  EXPECT_FALSE(DivuzProyecto::Unica().Existe());
  EXPECT_FALSE(QFile::exists(Ruta("Falta.vig")));
  ASSERT_EQ(guion.Llamadas().size(), 1u);
  EXPECT_TRUE(guion.Llamadas()[0].mensaje.titulo.startsWith("Error Número: "));
}

// A stored value of the project data that no analysis can take keeps the project
// from opening, named by the label the project data dialog shows for it (with its
// frame where two fields share a label), not by its column.
TEST_F(DivuzPrueba, UnDatoDelProyectoRechazadoSeNombraPorSuEtiqueta) {
  struct Caso {
    const char* columna;
    double valor;
    const char* titulo;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"FC", 0, "Error Número: 5000",
       "Los datos del proyecto no son válidos: \"Concreto (kgf/cm2)  F'c\" vale 0 y debe ser mayor que 0"},
      {"CFormaAcero", std::numeric_limits<double>::infinity(), "Error Número: 6",
       "Desbordamiento: \"Coeficiente de Forma\" de \"Estructura Metálica\" vale inf, que no es un número "
       "finito."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.columna);
    {
      BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
      // The column name is spliced into the statement and the value bound to ?, which lets the
      // infinity case be stored.
      bd.Ejecutar(std::string("UPDATE GeneralProyecto SET ") + c.columna + " = ?", {c.valor});
    }
    // A fresh script, so index 0 below is this case's one message.
    guion = DialogosGuion();
    guion.ResponderMensaje(RespuestaAceptar);
    MostrarDivuzProyecto(sesion, nullptr);
    EXPECT_FALSE(DivuzProyecto::Unica().Existe());
    ASSERT_EQ(guion.Llamadas().size(), 1u);
    EXPECT_EQ(guion.Llamadas()[0].mensaje.titulo, c.titulo);
    EXPECT_TRUE(guion.Llamadas()[0].mensaje.texto.startsWith(QString::fromUtf8(c.mensaje)))
        << guion.Llamadas()[0].mensaje.texto.toStdString();
    // Setting the column back to 1 leaves the example usable for the next case.
    BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
    bd.Ejecutar(std::string("UPDATE GeneralProyecto SET ") + c.columna + " = 1");
  }
}

TEST_F(DivuzPrueba, RetornoCierraYReabrirVuelveAlPrincipio) {
  // The callback runs once the window opens modally. It selects row 4, tab 3 and a zoom, then
  // presses Retorno.
  AlAbrirseModal("DivuzProyecto", [this](QWidget* modal) {
    auto* w = qobject_cast<DivuzProyecto*>(modal);
    ASSERT_NE(w, nullptr);
    ClicFila(*w, 4);
    ClicPestana(*w, 3);
    w->EjecuteZoomIn();
    QTest::mouseClick(w->Boton("TxButton2"), Qt::LeftButton);
  });
  MostrarDivuzProyecto(sesion, nullptr);
  // After Retorno the window is gone but the database is still open, and the session keeps the
  // beam of row 4.
  EXPECT_FALSE(DivuzProyecto::Unica().Existe());
  EXPECT_TRUE(sesion.Proyecto.BDProyecto.Abierta()) << "the project stays open";
  EXPECT_EQ(QString::fromStdString(sesion.Viga.NombreVigaActual), kVigas[3]);

  // Reopening starts from row 1, tab 1 and zoom 1 and reads the first beam again, whatever the
  // last session left.
  AlAbrirseModal("DivuzProyecto", [this](QWidget* modal) {
    auto* w = qobject_cast<DivuzProyecto*>(modal);
    EXPECT_EQ(w->Spread1().FilaActiva(), 1);
    EXPECT_EQ(w->PestanaActiva(), 1);
    EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 1);
    EXPECT_EQ(QString::fromStdString(sesion.Viga.NombreVigaActual), kVigas[0]);
    w->close();
  });
  MostrarDivuzProyecto(sesion, nullptr);
}

// The bottom row at the sizes a screen gives the window: every control of it can be
// clicked where it is drawn, none covers another.
TEST_F(DivuzPrueba, FilaDeBotonesVisibleEnCadaTamano) {
  DivuzProyecto& w = Abrir();
  // Below about 900 px the command buttons take a row of their own; the window is
  // never narrower than that row.
  const QSize tamanos[] = {{1216, 810}, {1200, 800}, {1024, 700}, {1824, 972},
                           {900, 700},  {860, 700},  {640, 700},  {300, 700}};
  // Each size is applied and the resulting layout is settled by processEvents before the positions
  // are read.
  for (const QSize& tamano : tamanos) {
    SCOPED_TRACE(tamano.width());
    w.resize(tamano);
    QApplication::processEvents();
    // Collects the name label, the two move buttons and the eight command buttons.
    QList<QWidget*> fila = {w.LblNombre(), w.BtoMove(0), w.BtoMove(1)};
    for (const char* nombre : {"TxButton3", "TxButton19", "TxButton20", "TxButton21",
                               "TxButton22", "TxButton15", "QorButton1", "TxButton2"})
      fila << w.Boton(nombre);
    for (QWidget* control : fila) {
      SCOPED_TRACE(control->objectName().toStdString());
      // The control's centre, converted to window coordinates through global ones.
      const QPoint centro = w.mapFromGlobal(control->mapToGlobal(control->rect().center()));
      // The whole control lies inside the window, and the widget found at its centre is the
      // control itself, so no other widget covers it.
      EXPECT_TRUE(w.rect().contains(QRect(control->mapTo(&w, QPoint(0, 0)), control->size())));
      EXPECT_EQ(w.childAt(centro), control);
    }
  }
}

TEST_F(DivuzPrueba, BotonesDeComandosPresentes) {
  DivuzProyecto& w = Abrir();
  struct Caso {
    const char* nombre;
    const char* caption;
    const char* titulo;  // of the tooltip, kept in the button's tag
    const char* ayuda;
  };
  const Caso casos[] = {
      {"TxButton3", "Crear", "Crear Viga", "Crear una nueva viga en el proyecto. "},
      {"TxButton19", "Editar", "Editar Viga", "Editar la viga seleccionada. "},
      {"TxButton20", "Anexar", "Crear Viga", "Crear Viga a partir de la seleccionada. "},
      {"TxButton21", "Renombrar", "Renombrar Viga", "Renombrar la viga seleccionada. "},
      {"TxButton22", "Eliminar", "Eliminar Viga", "Eliminar la viga seleccionada. "},
      {"TxButton15", "Exportar", "Exportar Resultados",
       "Exportar Resultados del Análisis y Diseño. "},
      {"QorButton1", "Exportar", "Exportar a Marbelo",
       " Exportar las vigas al programa\nMarbelo 8.0 "},
      {"TxButton2", "Retorno", "", " Retorno "},  // not a beam button: no title
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QorButton* b = w.Boton(c.nombre);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), QString::fromUtf8(c.caption));
    const QorToolTip::Registro* r = nullptr;
    // Searches every tooltip control of the window; `r ? r : ...` keeps the first record found for
    // the button.
    for (QorToolTip* tip : w.findChildren<QorToolTip*>()) r = r ? r : tip->RegistroDe(b);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(r->texto, QString::fromUtf8(c.ayuda));
    // The standard Qt tooltip stays empty on every button.
    EXPECT_EQ(b->toolTip(), "") << "the tooltip control shows it instead";
  }
  QStringList pestanas;
  for (int i = 0; i < w.Tab1()->count(); ++i) pestanas << w.Tab1()->tabText(i);
  EXPECT_EQ(pestanas, (QStringList{"1.- Geometría y Cargas en la Viga",
                                   "2.- Diagramas de Cortes y Momentos",
                                   "3.- Análisis y Diseño de la Viga",
                                   "4.- Desplazamientos de las Juntas"}));
}

// Commands registered on the session before the window is built, as the program
// registers those of the libraries above the shell: the tool bar and the buttons
// show what the table says, and a click runs the handler with the window. A
// command the window handles itself keeps its own handler and check.
TEST_F(DivuzPrueba, ComandosRegistradosSeMuestranYSeEjecutan) {
  std::vector<std::pair<QString, QWidget*>> corridas;
  // Each handler records its id and the window it was given. It also checks that the context's
  // list is the same window seen as a ListaDivuz.
  auto anote = [&corridas](const QString& id) {
    return [&corridas, id](ContextoComando& c) {
      corridas.push_back({id, c.ventana});
      EXPECT_EQ(c.lista, dynamic_cast<ListaDivuz*>(c.ventana));
    };
  };
  // Checks that always allow or always refuse a command, to pair with the handlers.
  const auto siempre = [](const ContextoComando&) { return true; };
  const auto nunca = [](const ContextoComando&) { return false; };
  sesion.Comandos.Asignar("TxButton15", anote("TxButton15"), siempre);
  sesion.Comandos.Asignar("VigaDatos", anote("VigaDatos"));  // new and edit open it
  sesion.Comandos.Asignar("ID_Marbelo", anote("ID_Marbelo"), nunca);
  sesion.Comandos.Asignar("QorButton1", anote("QorButton1"), nunca);
  sesion.Comandos.Asignar("ID_ZoomIN", anote("ID_ZoomIN"));
  sesion.Comandos.Asignar("TxButton21", anote("TxButton21"), nunca);
  DivuzProyecto& w = Abrir();

  struct Caso {
    const char* id;
    bool habilitado;
  };
  // ID_Marbelo is disabled by its refusing check, while ID_Editar is enabled.
  for (const Caso& c : {Caso{"ID_Editar", true}, Caso{"ID_Marbelo", false}}) {
    EXPECT_EQ(w.Menu1()->Habilitada(c.id), c.habilitado) << c.id;
  }
  // QorButton1 is disabled by its refusing check. TxButton21 is enabled although its check
  // refuses, since the window keeps its own check for it.
  for (const Caso& c : {Caso{"TxButton19", true}, Caso{"QorButton1", false},
                        Caso{"TxButton3", true}, Caso{"TxButton20", true},
                        Caso{"TxButton15", true}, Caso{"TxButton21", true}}) {
    EXPECT_EQ(w.Boton(c.id)->isEnabled(), c.habilitado) << c.id;
  }
  // Of the five actions below, only the export button and the edit tool (through VigaDatos) run
  // registered handlers. The expected list holds exactly those two, in that order, with the window
  // as context.
  QTest::mouseClick(w.Boton("TxButton15"), Qt::LeftButton);
  QTest::mouseClick(w.Boton("QorButton1"), Qt::LeftButton);  // disabled: nothing runs
  Herramienta(w, "ID_Editar");  // the window's own edit command opens the editor's
  w.Menu1_ToolClick("ID_Marbelo");  // its check refuses it
  const double zoom = sesion.Vista.FactorZoom;
  Herramienta(w, "ID_ZoomIN");  // the window's own zoom, not the registered one
  // The zoom grows by the window's own step of 0.1, and the registered handler is never recorded.
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, zoom + 0.1);
  const std::vector<std::pair<QString, QWidget*>> esperadas = {{"TxButton15", &w},
                                                                {"VigaDatos", &w}};
  EXPECT_EQ(corridas, esperadas);
}

// A failure that escapes a command's handler is shown in one error box; the
// window goes on working.
TEST_F(DivuzPrueba, UnComandoQueFallaMuestraUnMensajeYLaVentanaSigue) {
  struct Caso {
    std::function<void()> falla;
    QString texto, titulo;
  };
  // Each case pairs a thrown failure with the text and title its box must show: ErrorQor keeps its
  // number, bad_alloc gives 7 and any other std exception gives 5000.
  const std::vector<Caso> casos = {
      {[] { throw ErrorQor(ErrSinRegistroActual, "No hay registro actual."); },
       "No hay registro actual.      ", "Error Número: 3021"},
      {[] { throw std::bad_alloc(); }, "Memoria insuficiente      ", "Error Número: 7"},
      {[] { throw std::runtime_error("Dato fuera de lugar"); }, "Dato fuera de lugar      ",
       "Error Número: 5000"},
  };
  size_t caso = 0;
  // `caso` is captured by reference, so each click throws the current case's failure. The wait
  // pointer set before the throw must be back to Normal afterwards.
  sesion.Comandos.Asignar("TxButton15", [&](ContextoComando&) {
    PunteroPantalla(Puntero::Espera);
    casos[caso].falla();
  });
  DivuzProyecto& w = Abrir();
  for (; caso < casos.size(); ++caso) {
    SCOPED_TRACE(casos[caso].titulo.toStdString());
    guion.ResponderMensaje(RespuestaAceptar);
    const size_t antes = guion.Llamadas().size();
    QTest::mouseClick(w.Boton("TxButton15"), Qt::LeftButton);
    // Exactly one box per failure, with the exclamation icon, and the window stays open.
    ASSERT_EQ(guion.Llamadas().size(), antes + 1);
    const PeticionMensaje& m = guion.Llamadas().back().mensaje;
    EXPECT_EQ(m.texto, casos[caso].texto);
    EXPECT_EQ(m.titulo, casos[caso].titulo);
    EXPECT_EQ(m.icono, IconoMensaje::Exclamacion);
    EXPECT_EQ(PunteroActual(), Puntero::Normal);
    EXPECT_TRUE(w.isVisible());
  }
  // After the three failures the zoom tool and the list selection still work.
  const double zoom = sesion.Vista.FactorZoom;
  Herramienta(w, "ID_ZoomIN");
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, zoom + 0.1);
  ClicFila(w, 3);
  EXPECT_EQ(QString::fromStdString(sesion.Viga.NombreVigaActual), kVigas[2]);
}

// What a command that opened another window leaves behind (another beam read, the
// editor's view, zoom, pan mode) is put back by the window's restore.
TEST_F(DivuzPrueba, RestaurarTrasComandoVuelveALaFilaActivaYSuPestana) {
  for (int pestana : {1, 2, 3, 4}) {
    SCOPED_TRACE(pestana);
    // The handler imitates a command that opened another window. It moves the record set to the
    // last beam, loads that beam, clears the results and disturbs the view, then asks the window
    // to restore. It is registered anew for each tab.
    sesion.Comandos.Asignar("VigaDatos", [this](ContextoComando& c) {
      Registros& rs = sesion.Proyecto.RsDivuz;
      rs.MoverUltimo();
      sesion.Viga = Almacenada(kVigas.last());
      sesion.Resultados = ResultadosAnalisis();
      EstadoVista& v = sesion.Vista;
      v.FactorZoom = 3;
      v.PanVistaX = v.PanVistaY = 50;
      v.VistaEditor = 1;
      v.VerDiagramas = v.VerDiseno = false;
      v.DivisionesTramo = 30;
      v.FactorTexto = 2;
      c.lista->RestaurarTrasComando();
    });
    DivuzProyecto& w = Abrir();
    // Row 2, the chosen tab and pan mode form the state the restore must return to.
    ClicFila(w, 2);
    ClicPestana(w, pestana);
    Herramienta(w, "ID_PanRealtime");
    ASSERT_TRUE(w.ModoPan());
    // The reactions flag is saved as the tab left it, since the handler does not touch it.
    const bool reacciones = sesion.Vista.VerReacciones;

    QTest::mouseClick(w.Boton("TxButton19"), Qt::LeftButton);
    const EstadoVista& v = sesion.Vista;
    // The restore reads back the active row's beam (position 1, i.e. row 2) and resets zoom, pan,
    // editor view, divisions and text. It recomputes the results on result tabs, leaves pan mode
    // and hands the focus back to the picture.
    EXPECT_EQ(sesion.Proyecto.RsDivuz.Posicion(), 1);
    EXPECT_EQ(QString::fromStdString(sesion.Viga.NombreVigaActual), kVigas[1]);
    EXPECT_EQ(sesion.Viga.NT, Almacenada(kVigas[1]).NT);
    EXPECT_DOUBLE_EQ(v.FactorZoom, 1);
    EXPECT_DOUBLE_EQ(v.PanVistaX, 0);
    EXPECT_DOUBLE_EQ(v.PanVistaY, 0);
    EXPECT_EQ(v.VistaEditor, 0);
    EXPECT_EQ(v.DivisionesTramo, 10);
    EXPECT_DOUBLE_EQ(v.FactorTexto, 1);
    EXPECT_EQ(v.VerDiagramas, pestana == 2);
    EXPECT_EQ(v.VerDiseno, pestana == 3);
    EXPECT_EQ(v.VerReacciones, reacciones);
    if (pestana > 1) MismosResultados(sesion.Resultados, Resultados(kVigas[1]));
    EXPECT_FALSE(w.ModoPan());
    EXPECT_FALSE(w.Menu1()->Presionada("ID_PanRealtime"));
    EXPECT_TRUE(w.Picture1()->hasFocus());
    EXPECT_EQ(PunteroActual(), Puntero::Normal);
    // Unloaded so the next tab starts from a newly opened window.
    DivuzProyecto::Unica().Descargar();
  }
}

// A project whose beam list cannot be read is not half opened: the window and the
// session keep the project open until then, whole, and its list still works.
TEST_F(DivuzPrueba, ProyectoConListaIlegibleDejaElAnteriorEntero) {
  const DatosProyecto d = DatosConMateriales("Roto");
  NuevoArchivo("Roto.vig", &d);
  {
    BaseDatos bd = AbrirProyecto(Ruta("Roto.vig").toStdString());
    // Renaming the name column makes the beam list of Roto.vig unreadable while the file still
    // opens as a database.
    bd.Ejecutar("ALTER TABLE GeneralViga RENAME COLUMN NombreViga TO Nombre");
  }
  DivuzProyecto& w = Abrir();
  ClicFila(w, 2);
  const std::string datos = sesion.Datos.Proyecto;
  guion.ResponderAbrir(Ruta("Roto.vig"));
  guion.ResponderMensaje(RespuestaAceptar);
  Herramienta(w, "ID_Abrir");
  EXPECT_TRUE(guion.Llamadas().back().mensaje.titulo.startsWith("Error Número: "));
  // After the failed open, the name, caption, database path, project data and the five records of
  // the example are all unchanged.
  EXPECT_EQ(sesion.NombreProyecto, kEjemplo);
  EXPECT_EQ(w.windowTitle(), "Travenor 6.0  Proyecto:[Ejemplo Demostrativo.vig]");
  EXPECT_EQ(QString::fromStdString(sesion.Proyecto.BDProyecto.Ruta()), Ruta(kEjemplo));
  EXPECT_EQ(sesion.Datos.Proyecto, datos);
  EXPECT_EQ(sesion.Proyecto.RsDivuz.Cantidad(), 5);
  EXPECT_EQ(w.Spread1().Filas(), 5);
  // From row 2 the next button still reaches row 3 and shows its name, so the old list still
  // works.
  QTest::mouseClick(w.BtoMove(1), Qt::LeftButton);
  EXPECT_EQ(QString::fromStdString(sesion.Viga.NombreVigaActual), kVigas[2]);
  EXPECT_EQ(w.LblNombre()->text(), kVigas[2]);
}

}  // namespace
