// The drawn scroll bar as a view of the inner box: active or not, the thumb's height
// and place, and what is painted in which state.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <cmath>
#include <set>

#include "AplicacionQorMText.h"
#include "BarraMedida.h"

// 20 lines, 5 shown, a track of 100: the thumb is 100 - 15/20 * 100 = 25 tall; with
// line 10 first its top is the track's top + 50.
TEST(QorMTextModeloScroll, ElPulgarMideYSeColocaPorLasLineas) {
  BarraMedida b(100, 5, 20);
  ASSERT_EQ(b.control->hWnd()->document()->lineCount(), 20);
  ASSERT_EQ(b.Interno().LineasVisibles(), 5);
  EXPECT_EQ(b.Parte("Fondo")->height(), 100);
  EXPECT_EQ(b.Parte("Barra")->geometry(), QRect(199 - b.w, b.TopFondo(), b.w, 25));

  b.Desplace(10);
  EXPECT_EQ(b.Parte("Barra")->geometry(), QRect(199 - b.w, b.TopFondo() + 50, b.w, 25));
  const LlamadaPintor* barra = b.grabador->Ultima("DibujeBarra");
  ASSERT_NE(barra, nullptr);
  EXPECT_FLOAT_EQ(barra->entorno.AltoBarra, 25);
  EXPECT_FLOAT_EQ(barra->entorno.TopBarra, float(b.TopFondo() + 50));
  EXPECT_EQ(barra->entorno.PrimeraLinea, 10);
  EXPECT_EQ(barra->tamano, QSize(b.w, 25));

  // The box scrolls by lines and stops at its ends.
  b.control->hWnd()->verticalScrollBar()->setValue(0);
  auto* caja = static_cast<qormtext::CajaTexto*>(b.control->hWnd());
  caja->DesplaceLineas(-3);
  EXPECT_EQ(caja->PrimeraLineaVisible(), 0);
  caja->DesplaceLineas(4);
  EXPECT_EQ(caja->PrimeraLineaVisible(), 4);
  caja->DesplaceLineas(1000);
  EXPECT_EQ(caja->PrimeraLineaVisible(), b.control->hWnd()->verticalScrollBar()->maximum());
  EXPECT_GE(caja->PrimeraLineaVisible(), 20 - 5);
}

// 1000 lines, 10 shown, a track of 200: the computed 2 pixels are raised to 8, and near
// the end the thumb stops against the down arrow.
TEST(QorMTextModeloScroll, ElPulgarTieneOchoPixelesYNoPasaLaFlecha) {
  BarraMedida b(200, 10, 1000);
  ASSERT_EQ(b.Interno().LineasVisibles(), 10);
  EXPECT_EQ(b.Parte("Barra")->height(), 8);
  const int ultima = b.control->hWnd()->verticalScrollBar()->maximum();
  ASSERT_GE(ultima, 970);  // the computed bottom lies past the arrow from here on
  b.Desplace(ultima);
  EXPECT_EQ(b.Parte("Barra")->y() + 8, b.Parte("Down")->y());
  EXPECT_FLOAT_EQ(b.Interno().TopBarra, float(b.control->height() - b.w - 8 - 1));
}

// A thumb whose computed bottom lies half a pixel above the down arrow stays there after
// the full synchronisation; the placement after a one-line scroll moves it down to touch.
TEST(QorMTextModeloScroll, MedioPixelAntesDeLaFlecha) {
  BarraMedida b(200, 16, 400);
  ASSERT_EQ(b.Interno().LineasVisibles(), 16);
  b.Desplace(400 - 16 - 1);
  const float topFondo = float(b.TopFondo());
  EXPECT_FLOAT_EQ(b.Interno().AltoBarra, 8);
  EXPECT_FLOAT_EQ(b.Interno().TopBarra, topFondo + 191.5f);
  b.Interno().ColoqueBarra();
  EXPECT_FLOAT_EQ(b.Interno().TopBarra, topFondo + 192);
}

// A pass paints the frame, then the arrows and the thumb in their normal state and the
// track, in this order.
TEST(QorMTextModeloScroll, ActivaPintaTodasLasPartes) {
  BarraMedida b(100, 5, 20);
  b.Desplace(0);
  EXPECT_EQ(b.grabador->Resumen(), (std::vector<std::string>{"DibujeBorde", "DibujeUp(0)", "DibujeDown(0)",
                                                              "DibujeFondo", "DibujeBarra(0)"}));
  EXPECT_EQ(b.grabador->Ultima("DibujeFondo")->entorno.ScrollInactivo, 0);
  EXPECT_TRUE(b.Parte("Up")->isEnabled());
}

// Nothing to scroll at run time: arrows and track disabled and painted so, no thumb. In
// a form designer the same control shows an active bar whose thumb fills the track.
TEST(QorMTextModeloScroll, InactivaEnUsoYLlenaEnDiseno) {
  BarraMedida b(100, 5, 1);
  b.Desplace(0);
  EXPECT_EQ(b.grabador->Resumen(),
            (std::vector<std::string>{"DibujeBorde", "DibujeUp(3)", "DibujeDown(3)", "DibujeFondo"}));
  EXPECT_EQ(b.grabador->Ultima("DibujeFondo")->entorno.ScrollInactivo, 1);
  EXPECT_TRUE(b.Parte("Barra")->isHidden());
  EXPECT_FALSE(b.Parte("Up")->isEnabled());
  EXPECT_FALSE(b.Parte("Fondo")->isEnabled());

  b.control->setUserMode(false);
  b.Desplace(0);
  EXPECT_EQ(b.grabador->Ultima("DibujeUp")->argumento, 0);
  EXPECT_FALSE(b.Parte("Barra")->isHidden());
  EXPECT_EQ(b.Parte("Barra")->geometry(), QRect(199 - b.w, b.TopFondo(), b.w, 100));
}

// A control too low for a thumb keeps its arrows and track but hides the thumb; with the
// bar off a text change hides it too.
TEST(QorMTextModeloScroll, SinSitioNoHayPulgar) {
  BarraMedida b(100, 5, 20);
  b.control->resize(200, 2 * b.w + 9);
  EXPECT_TRUE(b.Parte("Barra")->isHidden());
  EXPECT_FALSE(b.Parte("Up")->isHidden());
  b.control->resize(200, 2 * b.w + 10);
  EXPECT_FALSE(b.Parte("Barra")->isHidden());

  b.control->setScrollBar(false);
  b.control->setText(QStringLiteral("otra\ncosa"));
  EXPECT_TRUE(b.Parte("Barra")->isHidden());
}

namespace {

// A painter that fails on every arrow.
struct PintorQueFalla : PintorGrabador {
  void DibujeUp(const qormtext::EntornoPintor&, QImage&, uint8_t) override { throw std::runtime_error("sin flecha"); }
};

}  // namespace

// Every text change after loading reaches the host, whatever the bar's painting meets.
TEST(QorMTextModeloScroll, ElCambioLlegaAunqueFalleElPintor) {
  Anfitrion a;
  qormtext::FijePintor(*a.control, std::make_shared<PintorQueFalla>());
  QSignalSpy cambios(a.control, &QorMText::Change);
  a.control->setText(QStringLiteral("uno"));
  a.EnfoqueControl();
  Teclee(a.control->hWnd(), QStringLiteral("x"));
  EXPECT_EQ(cambios.count(), 2);
}

// A control laid out before its window shows: the parts learn their size only when shown,
// after the pass painted them, and still show that painting (the recording painter is
// handed images of the parts' own size; the custom look's arrow is more than its ground).
TEST(QorMTextModeloScroll, LasPartesPintadasAntesDeMostrarseSeVen) {
  AplicacionQorMText();
  QWidget ventana;
  auto* control = new QorMText(&ventana);
  auto grabador = std::make_shared<PintorGrabador>();
  qormtext::FijePintor(*control, grabador);
  control->setGeometry(10, 10, 200, 100);
  ventana.resize(240, 140);
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  auto* up = control->findChild<qormtext::ParteScroll*>(QStringLiteral("Up"));
  ASSERT_NE(grabador->Ultima("DibujeUp"), nullptr);
  EXPECT_EQ(grabador->Ultima("DibujeUp")->tamano, up->size());

  qormtext::FijePintor(*control, nullptr);
  QWidget otra;
  auto* custom = new QorMText(&otra);
  custom->setAppearance(QorMText::TypeAppearanceM::CustomText);
  custom->setGeometry(10, 10, 200, 100);
  otra.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&otra));
  const QImage imagen = custom->findChild<qormtext::ParteScroll*>(QStringLiteral("Up"))->grab().toImage();
  ASSERT_FALSE(imagen.isNull());
  std::set<QRgb> colores;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) colores.insert(imagen.pixel(x, y));
  EXPECT_GT(colores.size(), 2u);
}
