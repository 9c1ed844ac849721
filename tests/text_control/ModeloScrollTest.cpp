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
#include "BolsaPropiedades.h"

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

// Lines given before the first show are measured against the box's size once it shows:
// three lines in a 300 x 200 control leave nothing to scroll, thirty fill the thumb to
// the share of them the box shows.
TEST(QorMTextModeloScroll, LasLineasDadasAntesDeMostrarseSeMidenAlMostrarse) {
  struct Caso {
    const char* nombre;
    int lineas;
    bool leidas;  // from a saved bag rather than assigned
  };
  const Caso casos[] = {
      {"tres asignadas", 3, false}, {"tres leídas", 3, true}, {"treinta asignadas", 30, false}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    AplicacionQorMText();
    QWidget ventana;
    auto* control = new QorMText(&ventana);
    control->setGeometry(10, 10, 300, 200);
    QStringList lineas;
    for (int i = 1; i <= caso.lineas; ++i) lineas << QStringLiteral("línea %1").arg(i);
    if (caso.leidas) {
      QorMText origen;
      origen.setText(lineas.join(QLatin1Char('\n')));
      BolsaPropiedades bolsa;
      origen.WriteProperties(bolsa);
      ASSERT_TRUE(control->ReadProperties(bolsa));
    } else {
      control->setText(lineas.join(QLatin1Char('\n')));
    }
    ventana.resize(340, 240);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));

    const QPlainTextEdit* caja = control->hWnd();
    const double visibles = std::nearbyint(double(caja->viewport()->height()) / caja->fontMetrics().lineSpacing());
    auto* barra = control->findChild<QWidget*>(QStringLiteral("Barra"));
    auto* fondo = control->findChild<QWidget*>(QStringLiteral("Fondo"));
    const bool activa = caso.lineas > visibles;
    EXPECT_EQ(control->findChild<QWidget*>(QStringLiteral("Up"))->isEnabled(), activa);
    EXPECT_EQ(barra->isVisible(), activa);
    if (activa) {
      EXPECT_NEAR(barra->height(), fondo->height() * visibles / caso.lineas, 1);
    }
  }
}

// Wrapped paragraphs count every row they show: the thumb is the box's share of all the
// rows, Qt's own scroll range ends at the last one, and a wider box counts them anew.
TEST(QorMTextModeloScroll, ElPulgarCuentaLasFilasDelTextoAjustado) {
  struct Caso {
    const char* nombre;
    int parrafos;
    int filasCadaDiez;  // rows of every tenth paragraph, the first among them
    int filasResto;
  };
  const Caso casos[] = {{"veinte de dos filas", 20, 2, 2},
                        {"doce de tres filas", 12, 3, 3},
                        {"uno de cada diez en dos filas", 100, 2, 1}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Anfitrion a(300, 200);
    QPlainTextEdit* caja = a.control->hWnd();
    TextoAjustado texto;
    texto.Llene(a.control, caso.parrafos, [&caso](int i) { return i % 10 ? caso.filasResto : caso.filasCadaDiez; });

    auto* barra = a.control->findChild<QWidget*>(QStringLiteral("Barra"));
    const double T = a.control->findChild<QWidget*>(QStringLiteral("Fondo"))->height();
    const auto espereFilas = [&](int total) {
      const double visibles = std::nearbyint(double(caja->viewport()->height()) / caja->fontMetrics().lineSpacing());
      EXPECT_NEAR(barra->height(), T * visibles / total, 1);
      EXPECT_EQ(caja->verticalScrollBar()->maximum() + 1, total);
    };
    espereFilas(texto.Total());

    // Well over twice as wide: two rows fit in one, three in two.
    a.ventana->resize(740, 260);
    a.control->resize(700, 200);
    int anchas = 0;
    for (int filas : texto.filas) anchas += filas == 3 ? 2 : 1;
    espereFilas(anchas);
  }
}
