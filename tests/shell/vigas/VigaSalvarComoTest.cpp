// The save-as dialog: the name check, the confirmation naming the selected beam,
// and the copy of that beam as stored.
#include "VigaSalvarComo.h"

#include <QGroupBox>

#include "ControlesQor.h"
#include "ListaVigasPrueba.h"

namespace {

using Nombres = std::vector<std::string>;
// Three beams, named in capitals.
const Nombres Tres = {"VIGA A", "VIGA B", "VIGA C"};

// Fixture that opens the save-as dialog over a prepared project.
class DialogoSalvarComo : public ListaVigas {
 protected:
  // DialogoAceptado starts true so the tests can see that opening the dialog clears it.
  std::unique_ptr<VigaSalvarComo> Abierto(const Nombres& vigas, int fila) {
    Proyecto(vigas, fila);
    s.DialogoAceptado = true;
    return Mostrado<VigaSalvarComo>(s, *ventana);
  }
  // A beam compared with another of its contents, its name aside.
  static ModeloViga SinNombre(ModeloViga m) {
    // Clearing the name lets two beams be compared by content alone.
    m.NombreVigaActual.clear();
    return m;
  }
};

// The copy is taken from the stored beam of the active row, ignoring edits and the name held in
// memory; the box accepts at most 100 characters.
TEST_F(DialogoSalvarComo, CopiesTheStoredBeamOfTheActiveRow) {
  auto d = Abierto(Tres, 2);
  EXPECT_EQ(d->windowTitle(), "Salvar Como...");
  EXPECT_EQ(d->TxFrame1()->title(), "Entre el Nombre de la Viga");
  EXPECT_EQ(d->Text1()->maxLength(), 100);
  EXPECT_FALSE(s.DialogoAceptado);
  // Unsaved edits in memory, and a model named after another beam: the copy is
  // still made from the stored beam of the active row.
  s.Viga.LT[1] = 99;
  s.Viga.NombreVigaActual = "VIGA A";
  const auto antes = Tablas();
  Escriba(d->Text1(), "  copia b  ");
  EXPECT_EQ(d->Text1()->text(), "  COPIA B  ");
  guion.ResponderMensaje(RespuestaSi);
  // The one queued Yes answers the confirmation.
  QTest::mouseClick(d->Button1(), Qt::LeftButton);

  const auto m = Mensajes();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].texto, "Salvar Como (Crear) la Viga: COPIA B       \n"
                        "A Partir de la Viga Seleccionada: VIGA B       \n\n");
  EXPECT_EQ(m[0].botones, BotonesMensaje::SiNo);
  EXPECT_EQ(m[0].icono, IconoMensaje::Pregunta);
  EXPECT_EQ(m[0].titulo, "Salvar Como");
  // Yes is the default button of the confirmation.
  EXPECT_EQ(m[0].predeterminado, 1);
  EXPECT_FALSE(d->isVisible());
  EXPECT_TRUE(s.DialogoAceptado);
  EXPECT_EQ(SinNombre(Guardada("COPIA B")), SinNombre(Guardada("VIGA B")));
  EXPECT_EQ(Tablas("COPIA B"), antes);
  // The copy is added at the end of the record set, not in sorted place.
  EXPECT_EQ(NombresRs(), (Nombres{"VIGA A", "VIGA B", "VIGA C", "COPIA B"}));
}

TEST_F(DialogoSalvarComo, NoKeepsTheDialogOpenAndOkAsksAgain) {
  auto d = Abierto(Tres, 3);
  const auto antes = Tablas();
  d->Text1()->setText("copia c");  // set from code: the dialog keeps the letter case
  guion.ResponderMensaje(RespuestaNo);
  QTest::mouseClick(d->Button1(), Qt::LeftButton);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(s.DialogoAceptado);
  EXPECT_EQ(Tablas(), antes);
  // The refused answer is also left in RespuestaMensaje.
  EXPECT_EQ(s.RespuestaMensaje, RespuestaNo);

  guion.ResponderMensaje(RespuestaSi);
  QTest::mouseClick(d->Button1(), Qt::LeftButton);
  EXPECT_EQ(Mensajes().size(), 2u);
  // The second click asks the same question again.
  EXPECT_EQ(Mensajes()[1].texto, Mensajes()[0].texto);
  EXPECT_FALSE(d->isVisible());
  EXPECT_TRUE(s.DialogoAceptado);
  // The copy is stored under the lower-case name as it was set in the box.
  EXPECT_EQ(FilasDe("copia c"), FilasDe("VIGA C"));
}

// A name already taken: escrito is set in the box and mostrado is how the message shows it.
struct CasoExistente {
  const char* descripcion;
  const char* escrito;
  const char* mostrado;
};

void PrintTo(const CasoExistente& c, std::ostream* salida) { *salida << c.descripcion; }

class CopiaExistente : public DialogoSalvarComo,
                       public ::testing::WithParamInterface<CasoExistente> {};

// The check ignores letter case and surrounding blanks, but the message shows the text trimmed and
// otherwise as it was set.
TEST_P(CopiaExistente, IsRefusedAndNothingIsWritten) {
  auto d = Abierto({"VIGA A", "Viga Ñandú", "A\"B"}, 1);
  const auto antes = Tablas();
  d->Text1()->setText(QString::fromUtf8(GetParam().escrito));
  guion.ResponderMensaje(RespuestaAceptar);
  QTest::mouseClick(d->Button1(), Qt::LeftButton);
  const auto m = Mensajes();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].texto, "La Viga: " + QString::fromUtf8(GetParam().mostrado) +
                            "       \nLa Viga ya Existe en el Proyecto...        ");
  EXPECT_EQ(m[0].botones, BotonesMensaje::Aceptar);
  EXPECT_EQ(m[0].icono, IconoMensaje::Exclamacion);
  EXPECT_EQ(m[0].titulo, "Creando Nueva Viga");
  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(d->Text1()->hasFocus());
  EXPECT_FALSE(s.DialogoAceptado);
  EXPECT_EQ(Tablas(), antes);
}

// "quote" matches the stored A"B with its quote intact, since this dialog does not double quotes.
INSTANTIATE_TEST_SUITE_P(
    Casos, CopiaExistente,
    ::testing::Values(CasoExistente{"same", "VIGA A", "VIGA A"},
                      CasoExistente{"other case", " viga a ", "viga a"},
                      CasoExistente{"accents", "VIGA ÑANDÚ", "VIGA ÑANDÚ"},
                      CasoExistente{"quote", "a\"b", "a\"b"}),
    [](const auto& info) { return NombrePrueba(info.param.descripcion); });

// A quote in the name goes through the check and the copy as typed.
TEST_F(DialogoSalvarComo, AQuotedNameIsCopiedAsTyped) {
  // Both A"B and A"B" are names in their own right; the copy is made from AB, the active row.
  auto d = Abierto({"A\"B", "AB"}, 2);
  const auto antes = Tablas();
  Escriba(d->Text1(), "a\"b\"");
  guion.ResponderMensaje(RespuestaSi);
  QTest::mouseClick(d->Button1(), Qt::LeftButton);
  EXPECT_TRUE(s.DialogoAceptado);
  // The copy has as many rows as its source.
  EXPECT_EQ(FilasDe("A\"B\""), FilasDe("AB"));
  EXPECT_EQ(Tablas("A\"B\""), antes);  // the beam A"B keeps its rows
}

TEST_F(DialogoSalvarComo, AFailedCopyIsReportedAndWritesNothing) {
  auto d = Abierto(Tres, 1);
  // Falla is given the "BEFORE INSERT" point on Juntas; Yes confirms the copy and Aceptar
  // dismisses the error message.
  Falla("BEFORE INSERT", "Juntas");
  const auto antes = Tablas();
  QTest::keyClicks(d->Text1(), "copia");
  guion.ResponderMensaje(RespuestaSi);
  guion.ResponderMensaje(RespuestaAceptar);
  QTest::mouseClick(d->Button1(), Qt::LeftButton);
  const auto m = Mensajes();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_TRUE(m[1].titulo.startsWith("Error Número: "));
  EXPECT_EQ(Tablas(), antes);
  // The failed copy adds nothing to the record set.
  EXPECT_EQ(NombresRs(), Tres);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(s.DialogoAceptado);
}

}  // namespace
