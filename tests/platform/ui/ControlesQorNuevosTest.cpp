// The maker's number boxes, options, tick boxes, frames and tab control, driven as a
// user drives them.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include "ControlesQor.h"
#include "ControlesQorNumero.h"
#include "ControlesQorTab.h"
#include "VentanasPrueba.h"

namespace {

// A dialog with a number box, a second box to move the focus to, and a default button.
class CajasNumero : public ::testing::Test {
 protected:
  // Each test gets a fresh dialog whose children it owns. The line edit gives the focus somewhere
  // to go. The default button is the one a Return that left the number box would click.
  void SetUp() override {
    AplicacionVentanas();
    dialogo = std::make_unique<QDialog>();
    otro = new QLineEdit(dialogo.get());
    otro->move(0, 100);
    boton = new QorButton(dialogo.get(), "Aceptar");
    boton->move(0, 150);
    boton->setDefault(true);
  }
  // The dialog must be active before the box takes the focus, or no focus events arrive. An ASSERT
  // failing here returns only from this helper, so the calling test carries on.
  void Mostrar(QorNumero* caja) {
    dialogo->show();
    dialogo->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get()));
    caja->setFocus();
    QApplication::processEvents();
  }
  std::unique_ptr<QDialog> dialogo;
  QLineEdit* otro;
  QorButton* boton;
};

// Each keystroke that would break the box's format or limits is refused, and the rest are kept. In
// 0 to 1000, "10005" stops at "1000" because 10005 is over the maximum. In -50 to 50, "-51" stops
// at "-5". With two decimals, "1.234,567" drops the 7. In 0 to 100, "150.5" drops the 0 (150) but
// keeps ".5", giving 15.5.
TEST_F(CajasNumero, TypingKeepsToTheFormatAndLimits) {
  struct Caso {
    const char* nombre;
    std::function<QorNumero*(QWidget*)> crear;
    const char* tecleado;
    const char* queda;
    std::optional<double> numero;
  };
  const Caso casos[] = {
      {"entero hasta 1000", [](QWidget* p) { return new QorLong(p, 0, 1000); }, "10005", "1000",
       1000},
      {"entero sin negativos", [](QWidget* p) { return new QorLong(p, 0, 1000); }, "-7", "7", 7},
      {"entero sin decimales", [](QWidget* p) { return new QorLong(p); }, "2.5", "25", 25},
      {"entero con negativos", [](QWidget* p) { return new QorLong(p, -50, 50); }, "-51", "-5",
       -5},
      {"decimal con coma y miles",
       [](QWidget* p) { return new QorDouble(p, 2, u',', u'.', true); }, "1.234,567", "1.234,56",
       1234.56},
      {"decimal de 0 a 100", [](QWidget* p) { return new QorDouble(p, 2, u'.', u',', false, 0, 100); },
       "150.5", "15.5", 15.5},
      {"decimal sin minimo negativo",
       [](QWidget* p) { return new QorDouble(p, 2, u'.', u',', false, 0, 1000); }, "-0.8", "0.8",
       0.8},
      {"letras", [](QWidget* p) { return new QorDouble(p); }, "abc", "", std::nullopt},
  };
  // Each box is deleted at the end of its case, so the next case's box is the only one in the
  // dialog.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QorNumero* caja = c.crear(dialogo.get());
    Mostrar(caja);
    QTest::keyClicks(caja, c.tecleado);
    EXPECT_EQ(caja->Valor(), QString::fromUtf8(c.queda));
    // Numero is empty when the text holds no number, as in the letters case.
    EXPECT_EQ(caja->Numero(), c.numero);
    delete caja;
  }
}

TEST_F(CajasNumero, ChangeComesFromTheUserOnlyAndKeyDownFromEveryKey) {
  auto* caja = new QorDouble(dialogo.get(), 2, u',', u'.', true);
  Mostrar(caja);
  QSignalSpy cambios(caja, &QorNumero::Change);
  QSignalSpy teclas(caja, &QorNumero::KeyDown);
  QSignalSpy aceptado(boton, &QPushButton::clicked);

  // Values set from code raise no Change.
  caja->FijarNumero(1234.5);
  caja->FijarValor("7");
  EXPECT_EQ(cambios.size(), 0);
  // The number is written with the box's separators and all its decimals: 1234.5 becomes
  // "1.234,50".
  caja->FijarNumero(1234.5);
  EXPECT_EQ(caja->Valor(), "1.234,50");

  // Three keys are pressed but only Backspace alters the text, which leaves one Change. KeyDown
  // fires for all three keys. The number still reads 1234.5 afterwards.
  QTest::keyClick(caja, Qt::Key_Backspace);
  QTest::keyClick(caja, Qt::Key_Left);  // moves the cursor, changes nothing
  QTest::keyClick(caja, Qt::Key_Return);
  EXPECT_EQ(cambios.size(), 1);
  ASSERT_EQ(teclas.size(), 3);
  EXPECT_EQ(teclas[0][0].toInt(), int(Qt::Key_Backspace));
  EXPECT_EQ(teclas[2][0].toInt(), int(Qt::Key_Return));
  EXPECT_EQ(aceptado.size(), 0);  // Enter stays in the box
  EXPECT_TRUE(dialogo->isVisible());
  EXPECT_EQ(caja->Numero(), 1234.5);
}

// Moving the focus away first raises Validate. If the handler sets its flag, the focus stays in
// the box and LostFocus is not raised.
TEST_F(CajasNumero, ValidateThenLostFocusWhenTheFocusMovesAndCancelKeepsIt) {
  auto* caja = new QorLong(dialogo.get());
  Mostrar(caja);
  QStringList orden;
  bool cancelar = true;
  QObject::connect(caja, &QorNumero::Validate, [&](bool& c) {
    orden << "Validate";
    c = cancelar;
  });
  QObject::connect(caja, &QorNumero::LostFocus, [&] { orden << "LostFocus"; });

  // qWait lets the focus change and the signals it causes run before the checks.
  otro->setFocus(Qt::TabFocusReason);
  QTest::qWait(20);
  EXPECT_EQ(orden, QStringList{"Validate"});
  EXPECT_TRUE(caja->hasFocus());

  // With the flag left false, Validate comes first, then LostFocus, and the focus moves on.
  cancelar = false;
  orden.clear();
  otro->setFocus(Qt::MouseFocusReason);
  QTest::qWait(20);
  EXPECT_EQ(orden, (QStringList{"Validate", "LostFocus"}));
  EXPECT_TRUE(otro->hasFocus());

  // Another window or a message box taking the focus is no loss of focus.
  orden.clear();
  caja->setFocus();
  // A FocusOut whose reason is the active window changing, sent straight to the box, must raise
  // neither signal.
  QFocusEvent ventana(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(caja, &ventana);
  EXPECT_TRUE(orden.isEmpty());
}

// rojos counts strongly red pixels in a grab of the box (red over 200, green and blue under 80).
// Red text must show them, and text in the palette's own colour must leave none.
TEST_F(CajasNumero, TextColourIsWhatTheBoxPaints) {
  auto* caja = new QorDouble(dialogo.get(), 0);
  caja->resize(120, 30);
  caja->FijarValor("-800");
  caja->FijarColorTexto(Qt::red);
  Mostrar(caja);
  EXPECT_EQ(caja->ColorTexto(), QColor(Qt::red));
  auto rojos = [&] {
    const QImage imagen = caja->grab().toImage();
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
      for (int x = 0; x < imagen.width(); ++x) {
        const QColor c = imagen.pixelColor(x, y);
        n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
      }
    return n;
  };
  EXPECT_GT(rojos(), 5);
  caja->FijarColorTexto(caja->palette().color(QPalette::WindowText));
  EXPECT_EQ(rojos(), 0);
}

// Options with the same parent form one set, and clicking one clears the others. Click is raised
// only by the option that becomes selected, and setting it from code raises it too.
TEST(QorOption, OptionsOfOneParentExcludeEachOtherAndClickWhenSelected) {
  AplicacionVentanas();
  QWidget forma;
  auto* concreto = new QorOption(&forma, "La Viga es de Concreto Armado");
  auto* metalica = new QorOption(&forma, "La Viga es Metálica");
  metalica->move(0, 40);
  concreto->FijarValor(true);
  forma.show();
  QSignalSpy clicConcreto(concreto, &QorOption::Click);
  QSignalSpy clicMetalica(metalica, &QorOption::Click);

  QTest::mouseClick(metalica, Qt::LeftButton);
  EXPECT_TRUE(metalica->Valor());
  EXPECT_FALSE(concreto->Valor());
  EXPECT_EQ(clicMetalica.size(), 1);
  EXPECT_EQ(clicConcreto.size(), 0);  // deselected: no click

  concreto->FijarValor(true);  // from code too
  EXPECT_EQ(clicConcreto.size(), 1);
  EXPECT_FALSE(metalica->Valor());
}

// Two options beside a frame that holds two of its own, as the CAD export window
// lays them out, the frame made after the options or before them: each set keeps
// one option selected whatever is clicked, a click on the selected one included,
// and one set never clears the other. An option given its parent after it was made
// joins that parent's set.
TEST(QorOption, OptionsBesideAFrameOfOptionsKeepEachSetToItself) {
  AplicacionVentanas();
  // The same checks run for both creation orders, so the sets cannot depend on which widgets were
  // made first.
  for (const bool marcoPrimero : {false, true}) {
    SCOPED_TRACE(marcoPrimero ? "frame made first" : "options on the window made first");
    QWidget forma;
    forma.resize(400, 200);
    QorFrame* marco = nullptr;
    QorOption *divuz = nullptr, *columnas = nullptr;
    // The frame and its two options, so that the frame's own set can be built before or after the
    // window's options.
    auto hagaMarco = [&] {
      marco = new QorFrame(&forma, "Tipos de Apoyo de la Viga Continua");
      marco->setGeometry(0, 80, 400, 100);
      divuz = new QorOption(marco, "Apoyada sobre Divuz");
      divuz->move(10, 30);
      columnas = new QorOption(marco, "Apoyada sobre Columnas");
      columnas->move(200, 30);
    };
    if (marcoPrimero) hagaMarco();
    auto* anexar = new QorOption(&forma, "Anexar a un Proyecto Existente");
    auto* crear = new QorOption(&forma, "Crear un Nuevo Proyecto");
    crear->move(0, 40);
    if (!marcoPrimero) hagaMarco();
    anexar->FijarValor(true);
    divuz->FijarValor(true);
    forma.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forma));
    // Four 0/1 flags in the order anexar, crear, divuz, columnas; "1010" means anexar and divuz
    // are selected.
    auto estado = [&] {
      return QString("%1%2%3%4")
          .arg(anexar->Valor())
          .arg(crear->Valor())
          .arg(divuz->Valor())
          .arg(columnas->Valor());
    };
    EXPECT_EQ(estado(), "1010");
    // A click on an already selected option changes nothing (crear twice, columnas twice). A click
    // in one set never touches the other: columnas moves only the last two flags, anexar only the
    // first two.
    const std::pair<QorOption*, const char*> clics[] = {
        {anexar, "1010"}, {crear, "0110"}, {crear, "0110"}, {anexar, "1010"}, {columnas, "1001"},
        {columnas, "1001"}, {anexar, "1001"}, {crear, "0101"}, {divuz, "0110"},
    };
    for (const auto& [opcion, esperado] : clics) {
      QTest::mouseClick(opcion, Qt::LeftButton);
      EXPECT_EQ(estado(), esperado) << opcion->text().toStdString();
    }
    // An option made without a parent and given one afterwards must join the window's set.
    // Clicking it clears anexar and crear, and clicking crear then clears it.
    auto* tercera = new QorOption(nullptr, "Anexar a Otro Proyecto");  // placed later, as a layout does
    tercera->setParent(&forma);
    tercera->move(200, 0);
    tercera->show();
    QTest::mouseClick(tercera, Qt::LeftButton);
    EXPECT_EQ(estado(), "0010");
    EXPECT_TRUE(tercera->Valor());
    QTest::mouseClick(crear, Qt::LeftButton);
    EXPECT_EQ(estado(), "0110");
    EXPECT_FALSE(tercera->Valor());
  }
}

// The first mouse click sets 1 and raises Click. Of the two FijarValor(0) calls, only the first
// changes the value, so Click is counted twice in all.
TEST(QorCheck, ValueIsZeroOrOneAndEveryChangeClicks) {
  AplicacionVentanas();
  QWidget forma;
  auto* casilla = new QorCheck(&forma, "Modificar la Tabla");
  forma.show();
  QSignalSpy clics(casilla, &QorCheck::Click);
  EXPECT_EQ(casilla->Valor(), 0);
  QTest::mouseClick(casilla, Qt::LeftButton);
  EXPECT_EQ(casilla->Valor(), 1);
  casilla->FijarValor(0);
  casilla->FijarValor(0);
  EXPECT_EQ(casilla->Valor(), 0);
  EXPECT_EQ(clics.size(), 2);
}

// FijarCaption writes the title that Caption reads, so both names show the same text.
TEST(QorFrame, CaptionReadAndWritten) {
  AplicacionVentanas();
  QorFrame marco(nullptr, "Datos Generales de los Tramos");
  EXPECT_EQ(marco.Caption(), "Datos Generales de los Tramos");
  marco.FijarCaption("Juntas Restringidas");
  EXPECT_EQ(marco.title(), "Juntas Restringidas");
}

// Pages are reached by Pagina(index); a button made on the tab itself belongs to no page. That
// button must stay visible and in front whichever page is showing.
TEST(QorTabN, EachTabShowsItsPageBehindTheControlsOfEveryTab) {
  AplicacionVentanas();
  QorTabN tab({"Tab 0", "Tab 1", "Tab 2"});
  tab.resize(400, 300);
  auto* enPagina2 = new QLabel("pagina 2", tab.Pagina(2));
  auto* comun = new QorButton(&tab, "Siguiente");
  comun->setGeometry(10, 250, 100, 30);
  tab.show();
  QSignalSpy clics(&tab, &QorTabN::Click);

  EXPECT_EQ(tab.Tab(), 0);
  // Going from tab 0 to tab 2 raises one Click carrying 0, the tab that was left. The same tab
  // again, 9 and -1 raise nothing and change nothing.
  tab.FijarTab(2);
  EXPECT_EQ(tab.Tab(), 2);
  EXPECT_TRUE(enPagina2->isVisible());
  EXPECT_FALSE(tab.Pagina(0)->isVisible());
  EXPECT_TRUE(comun->isVisible());
  EXPECT_EQ(tab.childAt(comun->geometry().center()), comun);  // in front of the page
  tab.FijarTab(2);   // no change
  tab.FijarTab(9);   // no such tab
  tab.FijarTab(-1);
  ASSERT_EQ(clics.size(), 1);
  EXPECT_EQ(clics[0][0].toInt(), 0);  // the tab left

  // A mouse click on tab 1 of the bar switches pages the same way; its Click carries 2, the tab
  // left.
  QTest::mouseClick(tab.Barra(), Qt::LeftButton, {}, tab.Barra()->tabRect(1).center());
  EXPECT_EQ(tab.Tab(), 1);
  EXPECT_FALSE(enPagina2->isVisible());
  ASSERT_EQ(clics.size(), 2);
  EXPECT_EQ(clics[1][0].toInt(), 2);

  // While the tabs show, the pages start below the top; with them hidden, each page covers the
  // control's whole rectangle.
  EXPECT_GT(tab.AreaPaginas().top(), 0);
  tab.MostrarPestanas(false);
  EXPECT_EQ(tab.Pagina(1)->geometry(), tab.rect());
}

}  // namespace
