// The section preview of the double-T and channel editors, driven with the mouse:
// the panel shows the stored section of the row held, beside the pointer, and goes
// with the release or a move; rows without a stored number show nothing.
#include <QTest>
#include <QScrollBar>
#include <QTimer>

#include "ControlesQor.h"
#include "ControlesQorNumero.h"
#include "CuadroDibujo.h"
#include "EditorCatalogoPrueba.h"

namespace {

class PreviaSeccion : public EditorCatalogo {
 protected:
  // Presses the left button on a row's designation and waits past the delay.
  void Presione(TablaPerfiles& t, int fila, Qt::MouseButton boton = Qt::LeftButton) {
    Grid& g = *t.Spread1();
    QTest::mousePress(g.viewport(), boton, {}, g.RectCelda(t.Forma().columnaDesignacion + 1, fila).center());
    QTest::qWait(260);
  }
  void Suelte(TablaPerfiles& t, int fila) {
    Grid& g = *t.Spread1();
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {},
                        g.RectCelda(t.Forma().columnaDesignacion + 1, fila).center());
  }
  static bool Visible(TablaPerfiles& t) { return t.TxFrame3()->isVisible(); }
};

}  // namespace

TEST_F(PreviaSeccion, HoldingARowShowsItsStoredSectionUntilTheRelease) {
  for (TipoSeccion tipo : {TipoSeccion::DobleTee, TipoSeccion::U}) {
    const FormaCatalogo& f = Forma(tipo);
    SCOPED_TRACE(f.ventana);
    const QString ruta = Catalogo(tipo, QString(f.prefijo) + "Vista.pfl", {4, 8});
    Editar(tipo, ruta, false, [&](TablaPerfiles& t) {
      t.setWindowState(Qt::WindowNoState);
      t.resize(900, 600);
      t.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
      Grid& g = *t.Spread1();
      EXPECT_FALSE(Visible(t));
      Presione(t, 2, Qt::RightButton);
      EXPECT_FALSE(Visible(t));
      Presione(t, 2);
      ASSERT_TRUE(Visible(t));
      EXPECT_EQ(t.LabelV6()->text(), "S8");
      // Below and right of the press point.
      const QPoint punto = g.mapTo(&t, g.RectCelda(f.columnaDesignacion + 1, 2).center());
      EXPECT_GT(t.TxFrame3()->x(), punto.x());
      EXPECT_GT(t.TxFrame3()->y(), punto.y());
      // The picture keeps the figure it was given.
      const QImage imagen = t.Picture5()->Imagen();
      int seccion = 0;
      for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) seccion += imagen.pixel(x, y) == qRgb(0x9C, 0xB1, 0xB6);
      EXPECT_GT(seccion, 100);
      Suelte(t, 2);
      EXPECT_FALSE(Visible(t));
      // A quick click still shows the panel after the delay; a move with no
      // button held hides it.
      QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.RectCelda(f.columnaDesignacion + 1, 1).center());
      QTest::qWait(260);
      EXPECT_TRUE(Visible(t));
      EXPECT_EQ(t.LabelV6()->text(), "S4");
      QTest::mouseMove(g.viewport(), g.RectCelda(f.columnaDesignacion + 1, 2).center());
      QMouseEvent mover(QEvent::MouseMove, QPointF(g.RectCelda(f.columnaDesignacion + 1, 2).center()),
                        g.viewport()->mapToGlobal(QPointF(g.RectCelda(f.columnaDesignacion + 1, 2).center())),
                        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(g.viewport(), &mover);
      EXPECT_FALSE(Visible(t));
    });
  }
}

// A row added since the last save has no stored section; after a save that
// renumbered the sections the lookup uses the new numbers.
TEST_F(PreviaSeccion, NewRowsShowNothingAndSavedRowsTheirNewNumbers) {
  const QString ruta = Catalogo(TipoSeccion::U, "U_Numeros.pfl", {5, 6, 9});
  Editar(TipoSeccion::U, ruta, false, [&](TablaPerfiles& t) {
    t.setWindowState(Qt::WindowNoState);
    t.resize(900, 600);
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    Grid& g = *t.Spread1();
    g.FijarCeldaActiva(1, 1);
    guion.ResponderMensaje(RespuestaSi);
    t.TxButton5_Click();  // S5 goes; S6 and S9 keep their numbers until saved
    t.Long1()->FijarValor("3");
    t.Check1()->click();
    t.Long1()->setFocus();
    QTest::keyClick(t.Long1(), Qt::Key_Backspace);
    QTest::keyClick(t.Long1(), Qt::Key_3);
    QTest::keyClick(t.Long1(), Qt::Key_Return);
    ASSERT_EQ(g.Filas(), 3);
    Presione(t, 3);
    EXPECT_FALSE(Visible(t));
    Suelte(t, 3);
    Presione(t, 1);
    EXPECT_TRUE(Visible(t));
    EXPECT_EQ(t.LabelV6()->text(), "S6");
    Suelte(t, 1);
    g.FijarTexto(1, 3, "NUEVA");
    t.Text1()->setText("CATALOGO");
    ASSERT_TRUE(t.TxButton4_Click());
    for (int fila = 1; fila <= 3; ++fila) {
      Presione(t, fila);
      EXPECT_TRUE(Visible(t));
      EXPECT_EQ(t.LabelV6()->text(), g.Texto(1, fila));
      Suelte(t, fila);
    }
  });
}

// Near the window's right and bottom edges the panel opens left of and above the point.
TEST_F(PreviaSeccion, NearTheEdgesThePanelOpensLeftAndAbove) {
  const QString ruta = Catalogo(TipoSeccion::DobleTee, "DobleTee_Bordes.pfl", {1, 2, 3, 4, 5, 6, 7, 8});
  Editar(TipoSeccion::DobleTee, ruta, false, [&](TablaPerfiles& t) {
    t.setWindowState(Qt::WindowNoState);
    t.resize(640, 420);
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    Grid& g = *t.Spread1();
    int fila = 1;
    while (fila < g.Filas() && g.RectCelda(3, fila + 1).bottom() < g.viewport()->height()) ++fila;
    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
    const QRect celda = g.RectCelda(g.Columnas(), fila);
    QTest::mousePress(g.viewport(), Qt::LeftButton, {}, celda.center());
    QTest::qWait(260);
    ASSERT_TRUE(Visible(t));
    const QPoint punto = g.viewport()->mapTo(&t, celda.center());
    EXPECT_LT(t.TxFrame3()->geometry().right(), punto.x());
    EXPECT_LT(t.TxFrame3()->geometry().bottom(), punto.y());
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, celda.center());
  });
}
