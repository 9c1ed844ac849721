// A window deleted while a control inside it has the focus: the focus loss, the
// number box's check and the grid's cell commit reach no window that is going.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <memory>

#include "ControlesQorNumero.h"
#include "DesmontajePrueba.h"
#include "Grid.h"
#include "VentanaDesmontable.h"
#include "VentanasPrueba.h"

namespace {

// What the controls report, noted by the test once the window's own part is gone.
struct Oido {
  bool ida = false;
  QStringList trasIrse;
  void Oir(const QString& que) {
    if (ida) trasIrse << que;
  }
};

class VentanaControles : public VentanaDesmontable<QDialog> {
 public:
  explicit VentanaControles(Oido& oido) : oido_(oido) {
    auto* grid = new Grid(this);
    grid->setGeometry(0, 0, 200, 100);
    grid->FijarColumnas(2);
    grid->FijarFilas(3);
    auto* numero = new QorLong(this, 0, 100);
    numero->setGeometry(0, 110, 80, 20);
    auto* otro = new QLineEdit(this);
    otro->setGeometry(0, 140, 80, 20);
    connect(grid, &Grid::LostFocus, this, [this] { oido_.Oir("Grid::LostFocus"); });
    connect(grid, &Grid::Change, this, [this] { oido_.Oir("Grid::Change"); });
    connect(grid, &Grid::LeaveCell, this, &VentanaControles::SalidaCelda);
    connect(numero, &QorNumero::Validate, this, [this] { oido_.Oir("QorNumero::Validate"); });
    connect(numero, &QorNumero::LostFocus, this, [this] { oido_.Oir("QorNumero::LostFocus"); });
    resize(220, 170);
  }
  ~VentanaControles() override { oido_.ida = true; }

 private:
  void SalidaCelda() { oido_.Oir("Grid::LeaveCell"); }
  Oido& oido_;
};

TEST(VentanaDesmontable, NothingTheControlsReportReachesAWindowThatIsGoing) {
  AplicacionVentanas();
  Oido oido;
  const QStringList clases = DestruyaConElFocoEnCadaControl([&oido] {
    oido.ida = false;
    return new VentanaControles(oido);
  });
  EXPECT_TRUE(clases.contains("Grid"));
  EXPECT_TRUE(clases.contains("QorLong"));
  EXPECT_EQ(oido.trasIrse, QStringList());
}

// While the window lives its controls still report to it.
TEST(VentanaDesmontable, ALiveWindowHearsItsControls) {
  AplicacionVentanas();
  Oido oido;
  oido.ida = true;  // note everything
  auto ventana = std::make_unique<VentanaControles>(oido);
  detalle_desmontaje::Mostrada(ventana.get());
  ventana->findChild<Grid*>()->setFocus(Qt::MouseFocusReason);
  ventana->findChild<QorLong*>()->setFocus(Qt::TabFocusReason);
  for (QLineEdit* campo : ventana->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
    if (!qobject_cast<QorNumero*>(campo)) campo->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(oido.trasIrse, QStringList({"Grid::LeaveCell", "Grid::LostFocus", "QorNumero::Validate", "QorNumero::LostFocus"}));
}

}  // namespace
