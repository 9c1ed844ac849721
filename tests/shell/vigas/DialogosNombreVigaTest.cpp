// What the three beam-name dialogs (new beam, save as, rename) share: a blank name
// keeps the dialog open with the focus in the name box and asks nothing; cancel
// closes it with nothing written or handed back.
#include "NuevaViga.h"
#include "Renombrar.h"
#include "VigaSalvarComo.h"

#include <QPushButton>

#include "ControlesQor.h"
#include "DesmontajePrueba.h"
#include "ListaVigasPrueba.h"

namespace {

enum class Dialogo { NuevaViga, VigaSalvarComo, Renombrar };

struct CasoDialogo {
  const char* nombre;
  Dialogo dialogo;
  const char* aceptar;
  const char* cancelar;
};

void PrintTo(const CasoDialogo& c, std::ostream* salida) { *salida << c.nombre; }

class DialogoNombre : public ListaVigas, public ::testing::WithParamInterface<CasoDialogo> {
 protected:
  // The dialog over the first of three beams, with every hand-back flag set so that
  // the dialog's own load step has to clear its flag.
  std::unique_ptr<QDialog> Abierto() {
    Proyecto({"VIGA A", "VIGA B", "VIGA C"}, 1);
    return DialogoAbierto();
  }
  // The dialog alone, over the project as it stands.
  std::unique_ptr<QDialog> DialogoAbierto() {
    s.Proyecto.VigaNueva = true;
    s.Proyecto.VigaSalvada = true;
    s.DialogoAceptado = true;
    s.NuevoNombreViga = "SIN CAMBIO";
    switch (GetParam().dialogo) {
      case Dialogo::NuevaViga: return Mostrado<NuevaViga>(s, *ventana);
      case Dialogo::VigaSalvarComo: return Mostrado<VigaSalvarComo>(s, *ventana);
      case Dialogo::Renombrar: return Mostrado<Renombrar>(s);
    }
    return nullptr;
  }
  // The dialog's hand-back: VigaSalvada for the new beam, DialogoAceptado else.
  bool Aceptado() const {
    return GetParam().dialogo == Dialogo::NuevaViga ? s.Proyecto.VigaSalvada : s.DialogoAceptado;
  }
  void Clic(QDialog& d, const char* boton) {
    QTest::mouseClick(d.findChild<QPushButton*>(boton), Qt::LeftButton);
  }
  void NadaCambia() {
    EXPECT_TRUE(guion.Llamadas().empty());
    EXPECT_FALSE(Aceptado());
    EXPECT_EQ(s.Viga.NombreVigaActual, "VIGA A");
    EXPECT_EQ(s.NuevoNombreViga, "SIN CAMBIO");
    EXPECT_EQ(NombresRs(), (std::vector<std::string>{"VIGA A", "VIGA B", "VIGA C"}));
  }
};

TEST_P(DialogoNombre, ABlankNameKeepsItOpenWithTheFocusAndAsksNothing) {
  auto d = Abierto();
  auto* caja = d->findChild<QorText*>("Text1");
  const auto antes = Tablas();
  QTest::keyClicks(caja, "    ");
  Clic(*d, GetParam().aceptar);
  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(caja->hasFocus());
  EXPECT_EQ(Tablas(), antes);
  NadaCambia();
}

TEST_P(DialogoNombre, CancelClosesItWithNothingWrittenOrHandedBack) {
  auto d = Abierto();
  const auto antes = Tablas();
  QTest::keyClicks(d->findChild<QorText*>("Text1"), "otra");
  Clic(*d, GetParam().cancelar);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(Tablas(), antes);
  NadaCambia();
}

// Typed as people type, in mixed case: the name is taken in capitals, as the box
// shows it. The new beam and the copy are written under it; the rename hands it to
// the project window, which writes it (RenombrarTest).
TEST_P(DialogoNombre, AMixedCaseNameIsTakenInCapitals) {
  auto d = Abierto();
  auto* caja = d->findChild<QorText*>("Text1");
  Escriba(caja, QString::fromUtf8("Viga Dos b-2"));
  EXPECT_EQ(caja->text(), "VIGA DOS B-2");
  if (GetParam().dialogo != Dialogo::NuevaViga) guion.ResponderMensaje(RespuestaSi);
  Clic(*d, GetParam().aceptar);
  EXPECT_FALSE(d->isVisible());
  EXPECT_TRUE(Aceptado());
  if (GetParam().dialogo == Dialogo::Renombrar) EXPECT_EQ(s.NuevoNombreViga, "VIGA DOS B-2");
  else EXPECT_GT(FilasDe("VIGA DOS B-2"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogos, DialogoNombre,
    ::testing::Values(CasoDialogo{"NuevaViga", Dialogo::NuevaViga, "Button1", "Button2"},
                      CasoDialogo{"VigaSalvarComo", Dialogo::VigaSalvarComo, "Button1", "Button2"},
                      CasoDialogo{"Renombrar", Dialogo::Renombrar, "Command2", "Command1"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Deleted while it is up with the focus in each kind of control it has: what the
// control reports as the focus leaves it reaches no window that is going.
TEST_P(DialogoNombre, DeletedWithTheFocusInsideItHearsNothingMore) {
  Abierto();
  EXPECT_TRUE(DestruyaConElFocoEnCadaControl([this] { return DialogoAbierto().release(); }).contains("QorText"));
}

}  // namespace
