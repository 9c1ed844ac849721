// Renaming the selected beam: the dialog's checks and hand-back, and the rename of
// the beam's rows in every table with the list read again afterwards.
#include "Renombrar.h"

#include <QGroupBox>
#include <QPushButton>

#include "ControlesQor.h"
#include "ListaVigasPrueba.h"
#include "RenombrarVigaSeleccionada.h"

namespace {

using Nombres = std::vector<std::string>;
// Three beams, named in capitals.
const Nombres Tres = {"VIGA A", "VIGA B", "VIGA C"};

// Fixture that opens the rename dialog over a prepared project.
class DialogoRenombrar : public ListaVigas {
 protected:
  // The dialog over the beam of row `fila`, shown and active.
  std::unique_ptr<Renombrar> Abierto(const Nombres& vigas, int fila) {
    Proyecto(vigas, fila);
    // Both values are set so the tests can see the dialog clear the flag and leave the name as it
    // was until a confirmed Yes.
    s.DialogoAceptado = true;
    s.NuevoNombreViga = "SIN CAMBIO";
    return Mostrado<Renombrar>(s);
  }
};

// The label shows the active row's name, and the box accepts at most 50 characters; typing turns
// letters into capitals but keeps the quote.
TEST_F(DialogoRenombrar, ShowsTheCurrentRowAndClearsTheAcceptedFlag) {
  auto d = Abierto(Tres, 2);
  EXPECT_EQ(d->windowTitle(), "Renombrar Divuz");
  EXPECT_EQ(d->QorFrame1()->title(), "Renombrar la Viga Seleccionada");
  EXPECT_EQ(d->LabelN()->text(), "VIGA B");
  EXPECT_EQ(d->Text1()->text(), "");
  EXPECT_EQ(d->Text1()->maxLength(), 50);
  EXPECT_FALSE(s.DialogoAceptado);
  Escriba(d->Text1(), "viga ñ\"2");
  EXPECT_EQ(d->Text1()->text(), "VIGA Ñ\"2");
}

// A taken name: escrito is the text set in the box and mostrado how the refusal message shows it.
struct CasoNombreTomado {
  const char* descripcion;
  const char* escrito;  // put in the box from code, so its letter case stays
  const char* mostrado;
};

void PrintTo(const CasoNombreTomado& c, std::ostream* salida) { *salida << c.descripcion; }

class NombreTomado : public DialogoRenombrar,
                     public ::testing::WithParamInterface<CasoNombreTomado> {};

// The beam's own name is refused like any other beam's, whatever its letter case.
TEST_P(NombreTomado, IsRefusedAndNothingIsHandedBack) {
  // The third beam is stored in mixed case, so matching must ignore letter case across accented
  // letters.
  auto d = Abierto({"VIGA A", "VIGA B", "Viga Ñandú"}, 2);
  d->Text1()->setText(GetParam().escrito);
  guion.ResponderMensaje(RespuestaAceptar);
  // Command2 is the accept button.
  QTest::mouseClick(d->Command2(), Qt::LeftButton);
  const auto m = Mensajes();
  ASSERT_EQ(m.size(), 1u);
  // The message shows the text only trimmed: "  VIGA A  " becomes "VIGA A", while "viga b" keeps
  // its small letters.
  EXPECT_EQ(m[0].texto, QString("Nombre: ") + GetParam().mostrado +
                            "       \nEste Nombre ya Existe en las Divuz del Proyecto...       \n");
  EXPECT_EQ(m[0].botones, BotonesMensaje::Aceptar);
  EXPECT_EQ(m[0].icono, IconoMensaje::Exclamacion);
  EXPECT_EQ(m[0].titulo, "Renombrar");
  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(d->Text1()->hasFocus());
  EXPECT_FALSE(s.DialogoAceptado);
  EXPECT_EQ(s.NuevoNombreViga, "SIN CAMBIO");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NombreTomado,
    ::testing::Values(CasoNombreTomado{"own name", "VIGA B", "VIGA B"},
                      CasoNombreTomado{"own name in small letters", "viga b", "viga b"},
                      CasoNombreTomado{"other beam with blanks", "  VIGA A  ", "VIGA A"},
                      CasoNombreTomado{"accents in other case", "VIGA ÑANDÚ", "VIGA ÑANDÚ"}),
    [](const auto& info) { return NombrePrueba(info.param.descripcion); });

// No leaves the dialog open with nothing handed back; a second click answered Yes hands back the
// trimmed name.
TEST_F(DialogoRenombrar, NoKeepsTheDialogOpenAndYesHandsTheTrimmedNameBack) {
  auto d = Abierto(Tres, 3);
  const auto antes = Tablas();
  d->Text1()->setText("  nueva c  ");
  guion.ResponderMensaje(RespuestaNo);
  QTest::mouseClick(d->Command2(), Qt::LeftButton);
  auto m = Mensajes();
  ASSERT_EQ(m.size(), 1u);
  // The question names the old beam and the trimmed new name.
  EXPECT_EQ(m[0].texto, "Renombrar la Viga: VIGA C   Por el Nombre: nueva c       \n"
                        "Esta Usted Seguro?       \n");
  EXPECT_EQ(m[0].botones, BotonesMensaje::SiNo);
  EXPECT_EQ(m[0].icono, IconoMensaje::Pregunta);
  EXPECT_EQ(m[0].titulo, "Renombrar");
  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(d->Text1()->hasFocus());
  EXPECT_FALSE(s.DialogoAceptado);
  EXPECT_EQ(s.NuevoNombreViga, "SIN CAMBIO");

  guion.ResponderMensaje(RespuestaSi);
  QTest::mouseClick(d->Command2(), Qt::LeftButton);
  EXPECT_FALSE(d->isVisible());
  EXPECT_TRUE(s.DialogoAceptado);
  EXPECT_EQ(s.NuevoNombreViga, "nueva c");  // the dialog keeps the letter case it was given
  // The record set stays on the renamed beam's row, 0-based 2.
  EXPECT_EQ(s.Proyecto.RsDivuz.Posicion(), 2);
  EXPECT_EQ(Tablas(), antes);  // the dialog itself writes nothing
}

// ------------------------------------------------------------ the command

// Types `nombre` into the rename dialog when it comes up and accepts it (Yes), or
// cancels it when `nombre` is null.
void Responda(DialogosGuion& guion, const char* nombre) {
  // The Yes is queued before the dialog opens, so it answers the confirmation that the accept
  // button raises.
  if (nombre) guion.ResponderMensaje(RespuestaSi);
  // Runs when the modal titled "Renombrar" opens; an ASSERT failing inside the lambda returns only
  // from the lambda.
  AlAbrirseModal("Renombrar", [nombre](QWidget* modal) {
    auto* caja = modal->findChild<QorText*>("Text1");
    ASSERT_NE(caja, nullptr);
    if (nombre) Escriba(caja, QString::fromUtf8(nombre));
    // Command2 accepts the typed name and Command1 cancels.
    QTest::mouseClick(modal->findChild<QPushButton*>(nombre ? "Command2" : "Command1"),
                      Qt::LeftButton);
  });
}

// A rename: nuevo is the name as stored after the dialog and the command, despues the list read
// back afterwards.
struct CasoRenombre {
  const char* descripcion;
  Nombres vigas;
  int fila;
  const char* escrito;
  std::string nuevo;  // as stored
  Nombres despues;
};

void PrintTo(const CasoRenombre& c, std::ostream* salida) { *salida << c.descripcion; }

class Renombre : public ListaVigas, public ::testing::WithParamInterface<CasoRenombre> {};

// Renames the active beam through the dialog, then checks that its rows all moved and that the
// list, re-read in sorted order, has its first beam selected.
TEST_P(Renombre, MovesEveryRowToTheNewNameAndSelectsTheFirstBeam) {
  const CasoRenombre& c = GetParam();
  Proyecto(c.vigas, c.fila);
  const std::string viejo = c.vigas[c.fila - 1];
  const int filas = FilasDe(viejo);
  // The beam must have more than nine rows, so comparing row counts before and after proves
  // something.
  ASSERT_GT(filas, 9);
  auto antes = Tablas(viejo);
  // Focus requests are counted from zero, so only the command's own request is seen.
  ventana->focos = 0;
  Responda(guion, c.escrito);

  ComandoRenombrar(s, *ventana, nullptr);

  EXPECT_EQ(FilasDe(viejo), 0);
  EXPECT_EQ(FilasDe(c.nuevo), filas);
  EXPECT_EQ(Tablas(c.nuevo), antes);  // the other beams' rows untouched
  EXPECT_EQ(Lista(), c.despues);
  EXPECT_EQ(NombresRs(), c.despues);
  // The first beam of the list is selected, read and drawn.
  const std::string primera = c.despues.front();
  EXPECT_EQ(ventana->lista.FilaActiva(), 1);
  EXPECT_EQ(s.Proyecto.RsDivuz.Posicion(), 0);
  EXPECT_EQ(s.Viga.NombreVigaActual, primera);
  EXPECT_EQ(s.Viga.NT, Guardada(primera).NT);
  EXPECT_EQ(ventana->nombre.toStdString(), primera);
  EXPECT_FALSE(ventana->anterior);
  EXPECT_EQ(ventana->siguiente, c.despues.size() > 1);
  EXPECT_EQ(ventana->dibujadas, Nombres{primera});
  EXPECT_EQ(ventana->focos, 1);
  EXPECT_FALSE(s.DialogoAceptado);
  // The single rename dialog no longer exists once the command has finished.
  EXPECT_FALSE(Renombrar::Unica().Existe());
}

// The list is read back sorted: AAA moves to the top and ZZZ to the bottom; C"D keeps its quote
// here, while the new-beam dialog doubles quotes into apostrophes.
INSTANTIATE_TEST_SUITE_P(
    Casos, Renombre,
    ::testing::Values(
        CasoRenombre{"last to first place", {"VIGA A", "VIGA B", "VIGA C"}, 3, "aaa", "AAA",
                     {"AAA", "VIGA A", "VIGA B"}},
        CasoRenombre{"first to last place", {"VIGA A", "VIGA B", "VIGA C"}, 1, "zzz", "ZZZ",
                     {"VIGA B", "VIGA C", "ZZZ"}},
        CasoRenombre{"only beam", {"UNICA"}, 1, "sola", "SOLA", {"SOLA"}},
        CasoRenombre{"quotes in both names", {"A\"B", "NOMBREVIGA", "NT"}, 1, "c\"d", "C\"D",
                     {"C\"D", "NOMBREVIGA", "NT"}},
        CasoRenombre{"a name like a column", {"A\"B", "NOMBREVIGA", "NT"}, 2, "nt2", "NT2",
                     {"A\"B", "NT", "NT2"}},
        CasoRenombre{"accented name", {"VIGA A", "VIGA B"}, 2, " ñandú ", "ÑANDÚ",
                     {"ÑANDÚ", "VIGA A"}},
        CasoRenombre{"mixed case typed", {"VIGA A", "VIGA B", "VIGA C"}, 1, "Viga Dos b-2",
                     "VIGA DOS B-2", {"VIGA B", "VIGA C", "VIGA DOS B-2"}}),
    [](const auto& info) { return NombrePrueba(info.param.descripcion); });

// The parameter is the tab shown when the rename happens.
class RenombreEnPestana : public ListaVigas, public ::testing::WithParamInterface<int> {};

TEST_P(RenombreEnPestana, AResultTabShowsTheResultsOfTheBeamItDraws) {
  const int pestana = GetParam();
  Proyecto(Tres, 3);  // 2, 3 and 4 spans
  ventana->pestana = pestana;
  // The new name is set directly, skipping the dialog.
  s.NuevoNombreViga = "PRIMERA";
  RenombrarVigaSeleccionada(s, *ventana);
  // The renamed beam, with 4 spans, now sorts first and is drawn.
  EXPECT_EQ(ventana->dibujadas, Nombres{"PRIMERA"});
  EXPECT_EQ(s.Viga.NT, 4);
  // Tabs after the first load the drawn beam's results, so 4 spans give 5 joints; on tab 1
  // NumeroJuntas stays 0.
  EXPECT_EQ(s.Resultados.NumeroJuntas, pestana > 1 ? 5 : 0);
  EXPECT_EQ(ventana->pestana, pestana);
}

INSTANTIATE_TEST_SUITE_P(Pestanas, RenombreEnPestana, ::testing::Values(1, 2, 3, 4));

TEST_F(ListaVigas, CancellingTheRenameWritesNothingAndFocusesThePicture) {
  Proyecto(Tres, 2);
  const auto antes = Tablas();
  // A null name makes the dialog be cancelled.
  Responda(guion, nullptr);
  ComandoRenombrar(s, *ventana, nullptr);
  EXPECT_EQ(Tablas(), antes);
  EXPECT_EQ(Lista(), Tres);
  EXPECT_EQ(ventana->lista.FilaActiva(), 2);
  EXPECT_TRUE(ventana->dibujadas.empty());
  EXPECT_EQ(ventana->focos, 1);
  EXPECT_FALSE(s.DialogoAceptado);
}

TEST_F(ListaVigas, RenameWithoutBeamsOpensNothing) {
  Proyecto({});
  // NingunModal checks that no dialog comes up.
  NingunModal(5);
  ComandoRenombrar(s, *ventana, nullptr);
  QTest::qWait(150);  // past the last look for a dialog
  EXPECT_EQ(ventana->focos, 0);
}

class RenombreFallido : public ListaVigas, public ::testing::WithParamInterface<std::string> {};

TEST_P(RenombreFallido, ChangesNothingAndIsReported) {
  Proyecto(Tres, 3);
  // Falla is given the "BEFORE UPDATE" point on the parameter's table; Aceptar dismisses the error
  // message.
  Falla("BEFORE UPDATE", GetParam());
  const auto antes = Tablas();
  guion.ResponderMensaje(RespuestaAceptar);
  PunteroPantalla(Puntero::Espera);
  s.NuevoNombreViga = "AAA";
  RenombrarVigaSeleccionada(s, *ventana);
  EXPECT_EQ(Tablas(), antes);
  EXPECT_EQ(Lista(), Tres);
  EXPECT_EQ(NombresRs(), Tres);
  EXPECT_EQ(ventana->lista.FilaActiva(), 3);
  EXPECT_EQ(s.Viga.NombreVigaActual, "VIGA C");
  EXPECT_TRUE(ventana->dibujadas.empty());
  const auto m = Mensajes();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_TRUE(m[0].titulo.startsWith("Error Número: "));
  EXPECT_EQ(PunteroActual(), Puntero::Normal);
}

INSTANTIATE_TEST_SUITE_P(Tablas, RenombreFallido,
                         ::testing::Values("AccionesNodales", "Tramos", "GeneralViga"));

}  // namespace
