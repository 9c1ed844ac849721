// Hover: MouseEnter at the first move over the surface itself, MouseMove after it,
// MouseExit once the pointer has left the control's rectangle, and the hover frame.
#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <vector>

#include "AplicacionQorMText.h"
#include "QorMTextPrivado.h"

namespace {

using Q = QorMText;
using qormtext::QorMTextPrivado;

void Mueva(QWidget* w, QPoint p, Qt::MouseButtons botones = Qt::NoButton) {
  QMouseEvent evento(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, botones,
                     Qt::NoModifier);
  QApplication::sendEvent(w, &evento);
}

// The pointer as the control's timers see it: at `p` in the control's pixels, over `w`.
void PongaCursor(Q* control, QPoint p, QWidget* w) {
  const QPoint global = control->mapToGlobal(p);
  QorMTextPrivado::De(*control).SondaCursor = [global, w] { return qormtext::BajoCursor{global, w}; };
}

struct Espias {
  QSignalSpy entradas, salidas;
  std::vector<QPointF> movimientos;
  explicit Espias(Q* c) : entradas(c, &Q::MouseEnter), salidas(c, &Q::MouseExit) {
    QObject::connect(c, &Q::MouseMove, c, [this](qint16&, qint16&, float& x, float& y) { movimientos.push_back({x, y}); });
  }
};

}  // namespace

// A jump straight onto the box enters nothing (its moves still reach the host); the first
// move over the surface enters without a MouseMove, the next one is a MouseMove; a move
// with a button held does nothing at all.
TEST(QorMTextHover, LaEntradaSoloPorLaSuperficie) {
  Anfitrion a(200, 100);
  Espias espias(a.control);
  auto& d = QorMTextPrivado::De(*a.control);
  QTest::mouseMove(a.control->hWnd()->viewport(), QPoint(40, 30));
  EXPECT_EQ(espias.entradas.count(), 0);
  EXPECT_FALSE(d.MouseDentro);
  const size_t deLaCaja = espias.movimientos.size();
  EXPECT_GE(deLaCaja, 1u);

  Mueva(a.control, QPoint(2, 50), Qt::LeftButton);
  EXPECT_EQ(espias.entradas.count(), 0);
  EXPECT_EQ(espias.movimientos.size(), deLaCaja);
  EXPECT_FALSE(d.Timer3->isActive());

  QTest::mouseMove(a.control, QPoint(2, 50));
  EXPECT_EQ(espias.entradas.count(), 1);
  EXPECT_EQ(espias.movimientos.size(), deLaCaja);
  EXPECT_TRUE(d.MouseDentro);
  EXPECT_TRUE(d.Timer3->isActive());
  EXPECT_EQ(d.Timer3->interval(), 3);

  QTest::mouseMove(a.control, QPoint(3, 60));
  EXPECT_EQ(espias.entradas.count(), 1);
  ASSERT_EQ(espias.movimientos.size(), deLaCaja + 1);
  EXPECT_EQ(espias.movimientos.back(), QPointF(3, 60));
}

// Over the box, over the bar, and one pixel beyond the right or bottom edge the pointer is
// still inside; further out the exit comes once, the timer stops and the frame is back.
TEST(QorMTextHover, LaSalidaCuentaLosBordesYOcurreUnaVez) {
  Anfitrion a(200, 100);
  Espias espias(a.control);
  auto& d = QorMTextPrivado::De(*a.control);
  Mueva(a.control, QPoint(2, 50));
  ASSERT_TRUE(d.MouseDentro);

  QWidget* fuera = a.ventana.get();
  const std::pair<QPoint, QWidget*> dentro[] = {
      {QPoint(50, 50), a.control->hWnd()->viewport()},
      {QPoint(195, 50), d.Fondo},
      {QPoint(200, 50), fuera},
      {QPoint(100, 100), fuera},
      {QPoint(200, 100), nullptr},
      {QPoint(0, 0), a.control}};
  for (const auto& [p, w] : dentro) {
    PongaCursor(a.control, p, w);
    d.Timer3_Timer();
    EXPECT_TRUE(d.MouseDentro) << p.x() << ", " << p.y();
  }
  EXPECT_EQ(espias.salidas.count(), 0);

  PongaCursor(a.control, QPoint(201, 50), fuera);
  QTest::qWait(40);  // the real timer ticks several times
  EXPECT_EQ(espias.salidas.count(), 1);
  EXPECT_FALSE(d.MouseDentro);
  EXPECT_FALSE(d.Timer3->isActive());

  PongaCursor(a.control, QPoint(-1, 50), fuera);
  Mueva(a.control, QPoint(2, 50));
  d.Timer3_Timer();
  EXPECT_EQ(espias.entradas.count(), 2);
  EXPECT_EQ(espias.salidas.count(), 2);
}

// The hover frame comes only in the Windows look with WinBorderEffect, over the styled
// panel's outer ring too; leaving puts the frame back. The events come in every look.
TEST(QorMTextHover, ElMarcoDeHoverSoloEnWindowsConEfecto) {
  struct Caso {
    Q::TypeAppearanceM appearance;
    Q::TypeWinGetTheme tema;
    bool efecto;
    QColor anilloDentro;
  };
  const QColor azul(127, 157, 185), custom(100, 124, 173), hover(0, 0, 255);
  using T = Q::TypeWinGetTheme;
  const Caso casos[] = {{Q::TypeAppearanceM::WindowsText, T::ManualGetTheme, true, hover},
                        {Q::TypeAppearanceM::WindowsText, T::AutomaticGetTheme, true, hover},
                        {Q::TypeAppearanceM::WindowsText, T::ManualGetTheme, false, azul},
                        {Q::TypeAppearanceM::CustomText, T::ManualGetTheme, true, custom}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(::testing::Message() << "aspecto " << int(caso.appearance) << ", efecto " << caso.efecto);
    Anfitrion a(120, 60);
    Espias espias(a.control);
    a.control->setWinGetTheme(caso.tema);
    a.control->setWinBorderEffect(caso.efecto);
    a.control->setAppearance(caso.appearance);
    const QColor antes = a.control->hDC()->pixelColor(0, 30);
    Mueva(a.control, QPoint(2, 30));
    EXPECT_EQ(a.control->hDC()->pixelColor(0, 30), caso.anilloDentro);
    EXPECT_EQ(a.control->hDC()->pixelColor(119, 59), caso.anilloDentro);
    EXPECT_EQ(a.control->hDC()->pixelColor(0, 0), caso.anilloDentro);
    PongaCursor(a.control, QPoint(-5, 30), a.ventana.get());
    QorMTextPrivado::De(*a.control).Timer3_Timer();
    EXPECT_EQ(a.control->hDC()->pixelColor(0, 30), antes);
    EXPECT_EQ(espias.entradas.count(), 1);
    EXPECT_EQ(espias.salidas.count(), 1);
  }
}

// A host that lets the control go when the pointer leaves it: the control goes at the
// next turn of the event loop, and nothing of it runs afterwards.
TEST(QorMTextHover, ElAnfitrionBorraElControlAlSalir) {
  Anfitrion a(200, 100);
  QPointer<Q> control = a.control;
  QObject::connect(a.control, &Q::MouseExit, a.control, [control] { control->deleteLater(); });
  a.control->setWinBorderEffect(true);
  Mueva(a.control, QPoint(2, 50));
  PongaCursor(a.control, QPoint(300, 50), a.ventana.get());
  QTest::qWait(30);
  EXPECT_TRUE(control.isNull());
}
