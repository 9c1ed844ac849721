// The double-T calculator driven as a user drives it: Enter walks the fields, the
// section is computed and drawn, captures append rows computed from the fields.
#include "DobleTee.h"

#include <QLabel>
#include <QTest>
#include <cmath>

#include "CeldaNumerica.h"
#include "ControlesQor.h"
#include "ControlesQorNumero.h"
#include "CuadroDibujo.h"
#include "EditorCatalogoPrueba.h"

namespace {

// Each test gets an 18-column grid that keeps its values and a shown, active calculator; the
// callback passed to DobleTee adds one to capturas every time it reports a capture.
class Calculadora : public EditorCatalogo {
 protected:
  void SetUp() override {
    EditorCatalogo::SetUp();
    grid = std::make_unique<Grid>();
    grid->FijarConservarValores(true);
    grid->FijarColumnas(18);
    FormatoNumeroSpread(*grid, 3, 18, 2, 1, false, u'.', u',');
    calc = std::make_unique<DobleTee>(s, *grid, [this] { ++capturas; });
    calc->show();
    calc->activateWindow();
    // Key clicks through Teclado only reach an active window, so SetUp stops here if the window
    // never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(calc.get()));
  }
  void Dimensiones(double d, double tw, double bf, double tf) {
    const double v[] = {d, tw, bf, tf};
    // The fields are numbered 1 to 4 in the order d, tw, bf, tf.
    for (int i = 0; i < 4; ++i) calc->Dimension(i + 1)->FijarNumero(v[i]);
  }
  int PixelesSeccion() {
    // Counts only pixels of exactly the section's fill colour, so zero means no section was drawn.
    const QImage imagen = calc->Picture1()->Imagen();
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
      for (int x = 0; x < imagen.width(); ++x) n += imagen.pixel(x, y) == qRgb(0xBA, 0xCB, 0xEF);
    return n;
  }

  std::unique_ptr<Grid> grid;
  int capturas = 0;
  std::unique_ptr<DobleTee> calc;
};

// d = 300, tw = 10, bf = 150, tf = 15: web 270 mm.
constexpr double A300 = (270 * 10 + 2 * 150 * 15) / 100.0;
// Each flange is 150 x 15 with its centre 142.5 mm from mid-depth, plus its own bf·tf³/12; the web
// adds 10·270³/12. Dividing by 1e4 turns mm⁴ into cm⁴, which gives 10786.5.
const double Ix300 = (2 * (150 * 15 * std::pow(150 - 7.5, 2) + 150 * std::pow(15, 3) / 12) +
                      10 * std::pow(270, 3) / 12) / 1e4;

}  // namespace

TEST_F(Calculadora, EnterWalksTheDimensionsToTheComputeButton) {
  EXPECT_FALSE(s.DialogoAceptado);
  // Before any computation, the fields read zero and the results read "0".
  EXPECT_EQ(calc->Dimension(1)->Valor(), "0.0");
  EXPECT_EQ(calc->Resultado(12)->text(), "0");
  calc->Dimension(1)->setFocus();
  // Each Return moves the focus to the next named control, and after the fourth dimension it
  // reaches the compute button.
  for (const char* siguiente : {"Double2", "Double3", "Double4", "TxButton1"}) {
    QTest::keyClick(Teclado(calc.get()), Qt::Key_Return);
    EXPECT_EQ(Teclado(calc.get())->objectName(), siguiente);
  }
}

TEST_F(Calculadora, ComputingDrawsTheSectionAndShowsItsProperties) {
  // With a zero depth, computing leaves the area at "0" and draws no fill.
  Dimensiones(0, 10, 150, 15);
  calc->DibujePerfil();
  EXPECT_EQ(calc->Resultado(1)->text(), "0");
  EXPECT_EQ(PixelesSeccion(), 0);
  Dimensiones(300, 10, 150, 15);
  calc->DibujePerfil();
  // (2700 + 2·2250) / 100 = 72 cm².
  EXPECT_EQ(A300, 72.0);
  EXPECT_EQ(calc->Resultado(1)->text(), "72.00");
  // 10786.5 prints as "10786.5", and inserting the thousands comma after two digits gives
  // "10,786.5".
  EXPECT_EQ(calc->Resultado(2)->text(), QString::number(Ix300, 'f', 1).insert(2, ','));
  EXPECT_GT(PixelesSeccion(), 1000);
  // The Yes answer is queued before the click, because the clear command asks first, titled
  // "Creando Perfiles". It then empties the fields, the results and the picture.
  guion.ResponderMensaje(RespuestaSi);
  calc->TxButton14_Click();
  EXPECT_EQ(calc->Resultado(1)->text(), "0");
  EXPECT_EQ(calc->Dimension(1)->Valor(), "0.0");
  EXPECT_EQ(PixelesSeccion(), 0);
  EXPECT_EQ(guion.Llamadas().back().mensaje.titulo, "Creando Perfiles");
}

// A capture computes from the fields as they are now, also when they changed since
// the last computation, and stores the values at full precision; a blank
// designation beeps, a zero dimension does nothing.
TEST_F(Calculadora, CapturesAppendRowsComputedFromTheFields) {
  Dimensiones(300, 10, 150, 15);
  calc->TxButton3_Click();
  // A capture with a blank designation only beeps.
  EXPECT_EQ(guion.Pitidos(), 1);
  calc->Text1()->setText("  W 300  ");
  // With a designation but a zero tw, nothing is stored and no dialog appears.
  Dimensiones(300, 0, 150, 15);
  calc->TxButton3_Click();
  EXPECT_EQ(grid->Filas(), 0);
  EXPECT_TRUE(guion.Llamadas().empty());

  Dimensiones(300, 10, 150, 15);
  calc->DibujePerfil();
  calc->Dimension(1)->FijarNumero(400);  // changed, not computed again
  // Two answers are queued: the first capture gets Yes and stores a row, and the second gets No
  // and stores nothing. That is why there is one row and one callback.
  guion.ResponderMensaje(RespuestaSi);
  guion.ResponderMensaje(RespuestaNo);
  calc->TxButton3_Click();
  calc->TxButton3_Click();
  ASSERT_EQ(grid->Filas(), 1);
  EXPECT_EQ(capturas, 1);
  EXPECT_TRUE(s.DialogoAceptado);
  EXPECT_EQ(guion.Llamadas()[0].mensaje.texto,
            "Designación: W 300\nCapturar la Sección y sus Propiedades...    ");
  // Column 1 stays empty, column 2 holds the trimmed designation, and column 3 holds the area for
  // d = 400: (3700 + 4500) / 100 = 82 cm².
  EXPECT_EQ(grid->Texto(1, 1), "");
  EXPECT_EQ(grid->Texto(2, 1), "W 300");
  EXPECT_DOUBLE_EQ(*grid->Numero(3, 1), (370 * 10 + 2 * 150 * 15) / 100.0);
  // Columns 4 to 7 hold the dimensions in a different order from the fields.
  const double valores[] = {400, 150, 15, 10};  // d, bf, tf, tw
  for (int c = 4; c <= 7; ++c) EXPECT_EQ(grid->Numero(c, 1), valores[c - 4]);
  // The web is 370 mm and the flange centres are 192.5 mm from mid-depth.
  const double Ix400 = (2 * (150 * 15 * std::pow(200 - 7.5, 2) + 150 * std::pow(15, 3) / 12) +
                        10 * std::pow(370, 3) / 12) / 1e4;
  EXPECT_NEAR(*grid->Numero(8, 1), Ix400, 1e-9);
  // d = 400 mm is 40 cm, so Ix divided by half of that is Ix / 20.
  EXPECT_NEAR(*grid->Numero(9, 1), Ix400 / 20, 1e-9);  // Sx = 2 Ix / (d / 10)
  // After the captures, the focus is back on the depth field.
  EXPECT_EQ(Teclado(calc.get()), calc->Dimension(1));
}
