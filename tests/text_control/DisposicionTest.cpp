// The layout pass: where the pieces go, the height rules, colours, pointer, tooltip,
// and the Windows look's switch to drawn pictures where no style can draw it.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QVBoxLayout>
#include <functional>

#include "AplicacionQorMText.h"
#include "BolsaPropiedades.h"
#include "PiezasQorMText.h"
#include "PintorGrabador.h"

namespace {

using Q = QorMText;

QWidget* Pieza(QorMText* control, const char* nombre) {
  return control->findChild<QWidget*>(QString::fromLatin1(nombre), Qt::FindDirectChildrenOnly);
}

int AnchoScroll(QWidget* w) { return w->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 1; }

QColor Fondo(const QorMText* control) { return control->hWnd()->palette().color(QPalette::Base); }

}  // namespace

TEST(QorMTextDisposicion, ColocaLaCajaYLasPartesDeLaBarra) {
  Anfitrion a(200, 100);
  const int w = AnchoScroll(a.control);
  EXPECT_EQ(a.control->hWnd()->geometry(), QRect(5, 2, 192, 97));
  EXPECT_EQ(Pieza(a.control, "FondoScroll")->geometry(), QRect(200 - w - 2, 1, w, 98));
  EXPECT_EQ(Pieza(a.control, "Up")->geometry(), QRect(199 - w, 1, w, w));
  EXPECT_EQ(Pieza(a.control, "Down")->geometry(), QRect(199 - w, 99 - w, w, w));
  EXPECT_EQ(Pieza(a.control, "Fondo")->geometry(), QRect(199 - w, 1 + w, w, 98 - 2 * w));
  EXPECT_EQ(Pieza(a.control, "Barra")->x(), 199 - w);
  // Each part keeps an image of its own size for its painter; the surface one of its.
  for (const char* parte : {"Up", "Down", "Fondo", "FondoScroll"})
    EXPECT_EQ(static_cast<qormtext::ParteScroll*>(Pieza(a.control, parte))->imagen.size(),
              Pieza(a.control, parte)->size());
  EXPECT_EQ(a.control->hDC()->size(), QSize(200, 100));

  // Without the bar its pieces are hidden and the box keeps its place.
  a.control->setScrollBar(false);
  for (const char* parte : {"FondoScroll", "Up", "Down", "Fondo", "Barra"})
    EXPECT_TRUE(Pieza(a.control, parte)->isHidden()) << parte;
  EXPECT_EQ(a.control->hWnd()->geometry(), QRect(5, 2, 192, 97));
}

// The drawn bar covers the inner box's own bar whole, so the window never paints the
// one beneath: not when the control is shown, repainted or given a new size.
TEST(QorMTextDisposicion, LaBarraDeLaCajaNoSePintaBajoLaDibujada) {
  struct Pinturas : QObject {
    int veces = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      veces += e->type() == QEvent::Paint;
      return false;
    }
  } pinturas;
  Anfitrion a(200, 100);
  QScrollBar* debajo = a.control->hWnd()->verticalScrollBar();
  ASSERT_TRUE(debajo->isVisible());
  debajo->installEventFilter(&pinturas);
  a.control->repaint();
  a.control->resize(260, 140);
  a.ventana->repaint();
  QApplication::processEvents();
  EXPECT_EQ(pinturas.veces, 0);
}

// With the bar on the control is never lower than its two arrows and the frame, also
// inside a host's layout.
TEST(QorMTextDisposicion, LaBarraFijaLaAlturaMinima) {
  Anfitrion a(200, 100);
  const int minimo = 2 * AnchoScroll(a.control) + 2;
  a.control->resize(200, 10);
  EXPECT_EQ(a.control->height(), minimo);
  EXPECT_EQ(a.control->minimumHeight(), minimo);

  QWidget ventana;
  auto* disposicion = new QVBoxLayout(&ventana);
  auto* enLayout = new QorMText;
  disposicion->addWidget(enLayout);
  ventana.resize(200, 10);
  ventana.show();
  QApplication::processEvents();
  EXPECT_GE(enLayout->height(), minimo);

  a.control->setScrollBar(false);
  a.control->resize(200, 12);
  EXPECT_EQ(a.control->height(), 12);
}

// A newly placed control without the bar gets 285 twips (19 pixels) at its first pass
// only; later passes let the host make it lower.
TEST(QorMTextDisposicion, LaPrimeraColocacionDaLaAlturaDeUnaLinea) {
  Anfitrion a(200, 10);
  a.control->setScrollBar(false);
  a.control->resize(200, 10);
  a.control->InitProperties();
  a.control->setScrollBar(false);  // the new control's defaults turned the bar on again
  EXPECT_EQ(a.control->height(), 19);
  a.control->resize(200, 12);
  a.control->setBackColor(0xFFFFFF);
  EXPECT_EQ(a.control->height(), 12);
}

// A host's minimum height outlasts every pass; under a smaller one the bar's rule
// holds, and without the bar the host's comes back.
TEST(QorMTextDisposicion, ElMinimoDelAnfitrionSobreviveALasPasadas) {
  struct Caso {
    const char* nombre;
    std::function<void(QorMText&)> paso;
  };
  const Caso casos[] = {
      {"Appearance", [](QorMText& c) { c.setAppearance(Q::TypeAppearanceM::CustomText); }},
      {"ScrollBar", [](QorMText& c) { c.setScrollBar(false); }},
      {"Font", [](QorMText& c) { c.setFontSize(20); }},
      {"tamaño", [](QorMText& c) { c.resize(250, 140); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Anfitrion a(200, 150);
    a.control->setMinimumSize(180, 130);
    caso.paso(*a.control);
    EXPECT_EQ(a.control->minimumSize(), QSize(180, 130));
    EXPECT_GE(a.control->height(), 130);
  }

  Anfitrion a(200, 150);
  const int barra = 2 * AnchoScroll(a.control) + 2;
  a.control->setMinimumHeight(10);
  a.control->setBackColor(0xFFFFFF);
  EXPECT_EQ(a.control->minimumHeight(), barra);
  a.control->setScrollBar(false);
  EXPECT_EQ(a.control->minimumHeight(), 10);
}

// A disabled box writes grey, whether the host disabled it at run time or it was read
// so from a bag: the two look the same.
TEST(QorMTextDisposicion, DeshabilitadoEscribeEnGrisLlegueComoLlegue) {
  Anfitrion enUso(200, 100);
  enUso.control->setText(QStringLiteral("Texto de un control deshabilitado"));
  enUso.control->setEnabled(false);
  BolsaPropiedades bolsa;
  enUso.control->WriteProperties(bolsa);
  QWidget ventana;
  auto* leido = new QorMText(&ventana);
  leido->setGeometry(10, 10, 200, 100);
  ASSERT_TRUE(leido->ReadProperties(bolsa));
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));

  const QColor gris = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
  ASSERT_NE(gris, enUso.control->hWnd()->palette().color(QPalette::Active, QPalette::Text));
  for (const QorMText* control : std::vector<const QorMText*>{enUso.control, leido}) {
    EXPECT_FALSE(control->hWnd()->isEnabled());
    EXPECT_EQ(control->hWnd()->palette().color(QPalette::Disabled, QPalette::Text), gris);
  }
  EXPECT_EQ(enUso.control->hWnd()->viewport()->grab().toImage(), leido->hWnd()->viewport()->grab().toImage());
}

// Disabled, the surface and the box are painted RGB(235, 235, 228); enabled again they
// take the back colour back, and the text colour set meanwhile.
TEST(QorMTextDisposicion, LosColoresDeshabilitados) {
  Anfitrion a(200, 100);
  a.control->setBackColor(0x00FFEEDD);
  a.control->setForeColor(0x000000FF);
  a.control->setEnabled(false);
  const QColor gris(235, 235, 228);
  EXPECT_EQ(Fondo(a.control), gris);
  EXPECT_FALSE(a.control->hWnd()->isEnabled());
  EXPECT_EQ(a.control->hDC()->pixelColor(100, 50), gris);
  EXPECT_EQ(a.control->BackColor(), 0x00FFEEDDu);

  a.control->setForeColor(0x0000FF00);
  EXPECT_EQ(a.control->hWnd()->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
  a.control->setEnabled(true);
  EXPECT_EQ(Fondo(a.control), QColor(0xDD, 0xEE, 0xFF));
  EXPECT_EQ(a.control->hWnd()->palette().color(QPalette::Active, QPalette::Text), QColor(0, 255, 0));
  EXPECT_TRUE(a.control->hWnd()->isEnabled());
}

// The pointer: the box takes the stored one, the surface the same or the I-beam for the
// default, unless the box is locked; a new pointer waits for the next pass.
TEST(QorMTextDisposicion, ElPunteroSigueSuRegla) {
  Anfitrion a(200, 100);
  QWidget* caja = a.control->hWnd()->viewport();
  EXPECT_EQ(a.control->cursor().shape(), Qt::IBeamCursor);
  EXPECT_EQ(caja->cursor().shape(), Qt::IBeamCursor);

  a.control->setMousePointer(Q::TypeMousePointer::Cross);
  EXPECT_EQ(a.control->cursor().shape(), Qt::IBeamCursor);
  a.control->setBackColor(0xFFFFFF);
  EXPECT_EQ(a.control->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(caja->cursor().shape(), Qt::CrossCursor);

  a.control->setLocked(true);
  a.control->setMousePointer(Q::TypeMousePointer::Hourglass);
  a.control->setBackColor(0xFFFFFE);
  EXPECT_EQ(caja->cursor().shape(), Qt::WaitCursor);
  EXPECT_EQ(a.control->cursor().shape(), Qt::CrossCursor);
}

TEST(QorMTextDisposicion, LaCajaTomaLaAyudaEmergenteDelControl) {
  Anfitrion a;
  a.control->setToolTip(QStringLiteral("Notas de la viga"));
  a.control->setBackColor(0xFFFFFF);
  EXPECT_EQ(a.control->hWnd()->toolTip(), QStringLiteral("Notas de la viga"));
}

// Where no style can draw the Windows look, the first pass turns the automatic theme
// into the manual one without announcing it; later passes set it back each time.
TEST(QorMTextDisposicion, SinEstilosElTemaPasaAManualSinAnuncio) {
  QorMText::FijeEstilosSistema(false);
  Anfitrion a;
  QorMText::FijeEstilosSistema(true);
  EXPECT_EQ(a.control->WinGetTheme(), Q::TypeWinGetTheme::ManualGetTheme);
  QSignalSpy anuncios(a.control, &QorMText::PropertyChanged);
  a.control->setWinGetTheme(Q::TypeWinGetTheme::AutomaticGetTheme);
  EXPECT_EQ(a.control->WinGetTheme(), Q::TypeWinGetTheme::ManualGetTheme);
  EXPECT_EQ(anuncios.count(), 1);

  Anfitrion conEstilos;
  EXPECT_EQ(conEstilos.control->WinGetTheme(), Q::TypeWinGetTheme::AutomaticGetTheme);
}

// The frame goes through the painter of the look; a look other than 0, 1 or 2 has none,
// and a frame painter may switch the theme to manual and give the box its back colour.
TEST(QorMTextDisposicion, ElMarcoPasaPorElPintorDelAspecto) {
  Anfitrion a;
  auto grabador = std::make_shared<PintorGrabador>();
  qormtext::FijePintor(*a.control, grabador);
  a.control->setAppearance(Q::TypeAppearanceM(7));
  EXPECT_TRUE(grabador->llamadas.empty());
  EXPECT_TRUE(a.control->findChild<QWidget*>(QStringLiteral("Up"))->isVisible());

  grabador->resultadoBorde.PasarAManual = true;
  grabador->resultadoBorde.FondoTexto = 0x00336699;
  QSignalSpy anuncios(a.control, &QorMText::PropertyChanged);
  a.control->setAppearance(Q::TypeAppearanceM::WindowsText);
  ASSERT_FALSE(grabador->llamadas.empty());
  const LlamadaPintor& borde = grabador->llamadas.front();
  EXPECT_EQ(borde.metodo, "DibujeBorde");
  EXPECT_EQ(borde.tamano, a.control->size());
  EXPECT_EQ(borde.entorno.WinBorderColor, 0xC00000u);
  EXPECT_EQ(a.control->WinGetTheme(), Q::TypeWinGetTheme::ManualGetTheme);
  EXPECT_EQ(anuncios.count(), 1);
  EXPECT_EQ(Fondo(a.control), QColor(0x99, 0x66, 0x33));
}
