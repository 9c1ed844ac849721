// The layout pass: where the pieces go, the height rules, colours, pointer, tooltip,
// and the Windows look's switch to drawn pictures where no style can draw it.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStyle>
#include <QVBoxLayout>

#include "AplicacionQorMText.h"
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
