// The sketch beside the pages: its tools, keys and wheel, and the layout of the
// window at several sizes.
#include <QAction>
#include <QPointer>
#include <QWheelEvent>

#include "ControlesQor.h"
#include "ControlesQorTab.h"
#include "EditorPrueba.h"
#include "Herramientas.h"
#include "NavegacionVista.h"
#include "Twips.h"

namespace {

using VigaDatosBoceto = EditorPrueba;

// Fires the action with that id directly, running the same handler as the toolbar or the menu.
void Herramienta(VigaDatos& e, const char* id) { e.Menu1()->Herramienta(id)->trigger(); }

TEST_F(VigaDatosBoceto, ZoomStepsStayWithinTheirLimits) {
  VigaDatos& e = Editor(1);
  Herramienta(e, "ID_ZoomIN");
  // Zoom steps add or subtract 0.1: 1 becomes 1.1, and nine steps out bring 1.1 to 0.2.
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 1.1);
  for (int i = 0; i < 9; ++i) Herramienta(e, "ID_ZoomOut");
  EXPECT_NEAR(sesion.Vista.FactorZoom, 0.2, 1e-9);
  // Three more steps would reach -0.1, but the zoom stops at 0.1.
  for (int i = 0; i < 3; ++i) Herramienta(e, "ID_ZoomOut");
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 0.1);
  // 200 steps in would go far past ZoomMaximo, so the cap must hold, and the scale must stay
  // finite there.
  for (int i = 0; i < 200; ++i) Herramienta(e, "ID_ZoomIN");
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, ZoomMaximo);
  EXPECT_TRUE(std::isfinite(sesion.Vista.EscalaVista));
  // Running a tool leaves the focus on the sketch.
  EXPECT_TRUE(e.Picture1()->hasFocus());
  EXPECT_FALSE(e.VigaModificada);
}

TEST_F(VigaDatosBoceto, EscWithThePanToolPressedReturnsHomeAndLeavesTheEditorOpen) {
  VigaDatos& e = Editor(1);
  Herramienta(e, "ID_PanRealtime");
  EXPECT_TRUE(e.ModoPan());
  EXPECT_TRUE(e.Menu1()->Presionada("ID_PanRealtime"));
  Herramienta(e, "ID_ZoomIN");
  Herramienta(e, "ID_DDerecha");
  // Esc on the sketch releases pan mode and also restores zoom 1 and pan 0, undoing the zoom and
  // the move made before it.
  QTest::keyClick(e.Picture1(), Qt::Key_Escape);
  EXPECT_FALSE(e.ModoPan());
  EXPECT_FALSE(e.Menu1()->Presionada("ID_PanRealtime"));
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 1);
  EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaX, 0);
  EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaY, 0);
  // A left drag no longer pans.
  QTest::mousePress(e.Picture1(), Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseMove(e.Picture1(), QPoint(140, 120));
  QTest::mouseRelease(e.Picture1(), Qt::LeftButton, {}, QPoint(140, 120));
  EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaX, 0);
  // Esc anywhere else does not close the editor either.
  e.Spread(Spread2)->setFocus();
  QTest::keyClick(e.Spread(Spread2), Qt::Key_Escape);
  QTest::keyClick(&e, Qt::Key_Escape);
  EXPECT_TRUE(e.isVisible());
}

TEST_F(VigaDatosBoceto, ArrowsMoveByFortyCentimetresAndToolsByTenPixels) {
  VigaDatos& e = Editor(1);
  e.Picture1()->setFocus();
  const double escala = sesion.Vista.EscalaVista;
  ASSERT_GT(escala, 0);
  QTest::keyClick(e.Picture1(), Qt::Key_Left);
  // The left arrow pans +0.4·EscalaVista, while the left tool pans -10 pixels: the two move in
  // opposite directions. After two right steps the total is 0.4·escala + 10.
  EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaX, 0.4 * escala);
  Herramienta(e, "ID_DIzquierda");
  EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaX, 0.4 * escala - 10);
  Herramienta(e, "ID_DDerecha");
  Herramienta(e, "ID_DDerecha");
  EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaX, 0.4 * escala + 10);
  QTest::keyClick(e.Picture1(), Qt::Key_Up);
  Herramienta(e, "ID_DArriba");
  // Up arrow plus the up tool adds 0.4·escala + 10; the down tool and the down arrow then bring
  // the total back to 0.
  EXPECT_DOUBLE_EQ(sesion.Vista.PanVistaY, 0.4 * escala + 10);
  Herramienta(e, "ID_DAbajo");
  QTest::keyClick(e.Picture1(), Qt::Key_Down);
  EXPECT_NEAR(sesion.Vista.PanVistaY, 0, 1e-9);
  // The drawing follows: the beam moved right.
  const QRect antes = Dibujado(e.Picture1()->Imagen());
  Herramienta(e, "ID_DDerecha");
  // One right step moves the left edge of the drawing 10 pixels to the right.
  EXPECT_EQ(Dibujado(e.Picture1()->Imagen()).left() - antes.left(), 10);
  EXPECT_TRUE(e.Picture1()->hasFocus());
}

TEST_F(VigaDatosBoceto, TheWheelZoomsOnlyWhileTheSketchHasTheFocus) {
  VigaDatos& e = Editor(1);
  // 120 wheel units make one zoom step, so -240 makes two steps out.
  auto rueda = [&](int unidades) {
    const QPointF centro = e.Picture1()->rect().center();
    QWheelEvent evento(centro, e.Picture1()->mapToGlobal(centro), {}, QPoint(0, unidades),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(e.Picture1(), &evento);
  };
  e.Spread(Spread1)->setFocus();
  QApplication::processEvents();
  // With the focus in a grid, the wheel leaves the zoom alone.
  rueda(120);
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 1);
  e.Picture1()->setFocus();
  QApplication::processEvents();
  rueda(120);
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 1.1);
  rueda(-240);
  EXPECT_DOUBLE_EQ(sesion.Vista.FactorZoom, 0.9);
}

TEST_F(VigaDatosBoceto, JointNumbersFollowTheToolNotThePageSteps) {
  VigaDatos& e = Editor(2);
  // The image without joint numbers, compared again once numbering is off.
  const QImage sin = e.Picture1()->Imagen();
  Herramienta(e, "ID_NJuntas");
  EXPECT_TRUE(sesion.Vista.NumerarJuntas);
  EXPECT_NE(e.Picture1()->Imagen(), sin) << "the numbers are drawn";
  // From page 1, four steps reach page 5. The tool shows released while numbering stays on.
  for (int i = 0; i < 4; ++i) e.Button2_Click();  // to page 5: the tool is released
  EXPECT_EQ(e.Pagina(), 5);
  EXPECT_FALSE(e.Menu1()->Presionada("ID_NJuntas"));
  EXPECT_TRUE(sesion.Vista.NumerarJuntas);
  // The first press after the release leaves numbering on; the next turns it off and restores the
  // original image.
  Herramienta(e, "ID_NJuntas");  // pressed again
  EXPECT_TRUE(sesion.Vista.NumerarJuntas);
  Herramienta(e, "ID_NJuntas");
  EXPECT_FALSE(sesion.Vista.NumerarJuntas);
  EXPECT_EQ(e.Picture1()->Imagen(), sin);
}

// Frames 120 twips from the left and top, the sketch area 60 to their right and 120
// from the right edge, the page buttons 60 above the bottom and centred; every
// control of a page inside its frame; no size below zero, however small.
TEST_F(VigaDatosBoceto, LayoutFitsTheWindowAtEverySize) {
  VigaDatos& e = Editor(1);
  // At 30 by 20 only the no-negative-size check runs (see the width test below).
  const QSize tamanos[] = {{1177, 765}, {1600, 1000}, {30, 20}};
  for (const QSize& t : tamanos) {
    SCOPED_TRACE(t.width());
    e.resize(t);
    QApplication::processEvents();
    for (QWidget* w : e.findChildren<QWidget*>()) {
      EXPECT_GE(w->width(), 0) << w->objectName().toStdString();
      EXPECT_GE(w->height(), 0) << w->objectName().toStdString();
    }
    if (t.width() < 100) continue;
    const QRect f = e.Frame(1)->geometry();
    // Pixeles converts twips to pixels.
    EXPECT_EQ(f.topLeft(), QPoint(Pixeles(120), Pixeles(120)));
    const QWidget* container = e.Panel("Container");
    // right() is inclusive, hence the +1 when measuring the 60-twip gap.
    EXPECT_EQ(container->x(), f.right() + 1 + Pixeles(60));
    EXPECT_EQ(container->geometry().right() + 1, e.width() - Pixeles(120));
    EXPECT_EQ(container->height(), f.height());
    const QWidget* panel1 = e.Panel("Panel1");
    EXPECT_EQ(panel1->geometry().bottom() + 1, e.height() - Pixeles(60));
    // "Centred" allows one pixel for integer rounding.
    EXPECT_LE(std::abs(panel1->x() - (e.width() - panel1->width()) / 2), 1);
    EXPECT_EQ(e.Panel("Panel3")->geometry().right(), container->geometry().right());
    EXPECT_GT(e.Picture1()->height(), 100);
    for (int n = 1; n <= 9; ++n) {
      QorFrame* marco = e.Frame(n);
      // All nine frames share page 1's frame geometry.
      EXPECT_EQ(marco->geometry(), f) << n;
      // Only the frame's direct children must lie inside it.
      for (QWidget* control : marco->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(marco->rect().contains(control->geometry()))
            << "page " << n << ": " << control->objectName().toStdString();
    }
  }
}

}  // namespace
