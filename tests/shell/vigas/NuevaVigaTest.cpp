// The new-beam dialog: the name rule, refusals, the default beam it writes, and
// its scroll bar stepping through the project window's beams.
#include "NuevaViga.h"

#include <QGroupBox>
#include <QScrollBar>

#include "ControlesQor.h"
#include "ListaVigasPrueba.h"
#include "OperacionesModelo.h"

namespace {

using Nombres = std::vector<std::string>;
// Three beams whose names are already in capitals and free of blanks.
const Nombres Tres = {"VIGA A", "VIGA B", "VIGA C"};

// Only blanks are trimmed, letters including accented ones become capitals, and each double quote
// becomes two apostrophes, so "a\"\"b" gives A''''B.
TEST(NombreNuevaViga, TrimsTurnsToCapitalsAndWritesQuotesAsTwoApostrophes) {
  const struct {
    const char* escrito;
    const char* nombre;
  } casos[] = {
      {"  viga 1  ", "VIGA 1"},     {"a\"b", "A''B"},       {"a\"\"b", "A''''B"},
      {"\"", "''"},                 {"ñandú é", "ÑANDÚ É"}, {"viga  doble", "VIGA  DOBLE"},
      {"\tviga\t", "\tVIGA\t"},  // only blanks are trimmed
  };
  // Streaming the typed text labels whichever case fails.
  for (const auto& c : casos)
    EXPECT_EQ(NombreNuevaViga(QString::fromUtf8(c.escrito)), QString::fromUtf8(c.nombre))
        << c.escrito;
}

// Fixture that opens the new-beam dialog over a prepared project.
class DialogoNuevaViga : public ListaVigas {
 protected:
  // Builds the project with row fila active, sets both flags, then shows the dialog for the
  // window.
  std::unique_ptr<NuevaViga> Abierto(const Nombres& vigas, int fila = 1) {
    Proyecto(vigas, fila);
    s.Proyecto.VigaNueva = true;  // as the new-beam command sets it
    // VigaSalvada starts true so the tests can see that opening the dialog clears it.
    s.Proyecto.VigaSalvada = true;
    return Mostrado<NuevaViga>(s, *ventana);
  }
};

// Typing shows capitals in the box but keeps the blanks and the quote; only accepting trims the
// name and doubles the quote.
TEST_F(DialogoNuevaViga, AnAcceptedNameWritesTheDefaultBeamUnderIt) {
  auto d = Abierto(Tres, 2);
  EXPECT_EQ(d->windowTitle(), "Crear Nueva Viga");
  EXPECT_EQ(d->TxFrame1()->title(), "Nombre de la Nueva Viga");
  EXPECT_FALSE(s.Proyecto.VigaSalvada);
  Escriba(d->Text1(), "  nueva \"ñ\"  ");
  EXPECT_EQ(d->Text1()->text(), "  NUEVA \"Ñ\"  ");
  const auto antes = Tablas();
  // One click accepts without any message box, since no answer is queued and none is asked.
  QTest::mouseClick(d->Button1(), Qt::LeftButton);

  const std::string nombre = "NUEVA ''Ñ''";
  EXPECT_FALSE(d->isVisible());
  EXPECT_TRUE(guion.Llamadas().empty());
  EXPECT_TRUE(s.Proyecto.VigaSalvada);
  EXPECT_FALSE(s.Proyecto.VigaNueva);
  EXPECT_EQ(s.Viga.NombreVigaActual, nombre);
  // Every row other than the new beam's is unchanged.
  EXPECT_EQ(Tablas(nombre), antes);
  // The stored beam is the new-beam default, and so is the model.
  ModeloViga esperada;
  esperada.NombreVigaActual = nombre;
  ValoresInicialesViga(esperada);
  const ModeloViga guardada = Guardada(nombre);
  EXPECT_EQ(guardada.NT, 1);
  EXPECT_EQ(guardada.LT[1], 4.0);
  EXPECT_EQ(guardada.B1[1], 0.3);
  EXPECT_EQ(guardada.T1[1], 0.5);
  EXPECT_EQ(guardada.NumJuntasRestringidas, 2);
  EXPECT_EQ(guardada.FMayoracion, esperada.FMayoracion);
  EXPECT_EQ(s.Viga.NT, 1);
  EXPECT_EQ(s.Viga.LT, guardada.LT);
  // Added at the end of the beam list, whatever its name.
  EXPECT_EQ(NombresRs(), (Nombres{"VIGA A", "VIGA B", "VIGA C", nombre}));
}

// A refused name: vigas is the project, escrito the text set in the box and mostrado how the
// refusal message names it.
struct CasoRepetido {
  const char* descripcion;
  Nombres vigas;
  const char* escrito;  // put in the box from code, letter case as given
  const char* mostrado;
};

void PrintTo(const CasoRepetido& c, std::ostream* salida) { *salida << c.descripcion; }

class NombreRepetido : public DialogoNuevaViga,
                       public ::testing::WithParamInterface<CasoRepetido> {};

// A refused name leaves the file, the model, NombreVigaActual and the list as they were.
TEST_P(NombreRepetido, IsRefusedWithTheMessageAndChangesNothing) {
  // The selection, span count and tables are recorded first, so the test can show a refusal
  // changes none of them.
  const CasoRepetido& c = GetParam();
  auto d = Abierto(c.vigas, 1);
  const std::string seleccionada = s.Viga.NombreVigaActual;
  const int16_t tramos = s.Viga.NT;
  const auto antes = Tablas();
  d->Text1()->setText(QString::fromUtf8(c.escrito));
  // Aceptar dismisses the refusal message.
  guion.ResponderMensaje(RespuestaAceptar);
  QTest::mouseClick(d->Button1(), Qt::LeftButton);

  const auto m = Mensajes();
  ASSERT_EQ(m.size(), 1u);
  // The message shows the name after trimming, capitals and quote doubling, not as set in the box.
  EXPECT_EQ(m[0].texto, "Nombre de la Viga: " + QString::fromUtf8(c.mostrado) +
                            "\nExiste una Viga con el mismo Nombre en el Proyecto!      \n\n");
  EXPECT_EQ(m[0].botones, BotonesMensaje::Aceptar);
  EXPECT_EQ(m[0].icono, IconoMensaje::Exclamacion);
  EXPECT_EQ(m[0].titulo, "Creando una Nueva Viga");
  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(d->Text1()->hasFocus());
  EXPECT_EQ(Tablas(), antes);
  EXPECT_FALSE(s.Proyecto.VigaSalvada);
  EXPECT_EQ(s.Viga.NombreVigaActual, seleccionada);
  EXPECT_EQ(s.Viga.NT, tramos);
  EXPECT_EQ(Lista(), c.vigas);
}

// "small letters" sets "viga c" yet the message reads "VIGA C"; "quote as apostrophes" turns a"b
// into A''B, which matches the stored A''B.
INSTANTIATE_TEST_SUITE_P(
    Casos, NombreRepetido,
    ::testing::Values(
        CasoRepetido{"same name", Tres, "VIGA B", "VIGA B"},
        CasoRepetido{"small letters", Tres, "viga c", "VIGA C"},
        CasoRepetido{"blanks around", Tres, "   viga a ", "VIGA A"},
        CasoRepetido{"accents", {"Viga ñandú", "X"}, "VIGA ÑANDÚ", "VIGA ÑANDÚ"},
        CasoRepetido{"quote as apostrophes", {"A''B"}, "a\"b", "A''B"}),
    [](const auto& info) { return NombrePrueba(info.param.descripcion); });

// A name the list shows with blanks around it, as an older file may hold it.
TEST_F(DialogoNuevaViga, AListedNameWithBlanksAroundItIsTaken) {
  // The stored name has blanks around it, and the typed "viga x" still matches it.
  auto d = Abierto({" VIGA X "}, 1);
  d->Text1()->setText("viga x");
  guion.ResponderMensaje(RespuestaAceptar);
  QTest::mouseClick(d->Button1(), Qt::LeftButton);
  EXPECT_EQ(Mensajes().size(), 1u);
  EXPECT_TRUE(d->isVisible());
}

TEST_F(DialogoNuevaViga, TheFirstBeamOfAnEmptyProject) {
  // With no beams the scroll bar has nothing to step through and is disabled.
  auto d = Abierto({});
  EXPECT_FALSE(d->VScroll1()->isEnabled());
  // keyClicks types through the box, so the name reaches the file in capitals.
  QTest::keyClicks(d->Text1(), "primera");
  QTest::mouseClick(d->Button1(), Qt::LeftButton);
  EXPECT_FALSE(d->isVisible());
  EXPECT_TRUE(s.Proyecto.VigaSalvada);
  EXPECT_EQ(NombresRs(), Nombres{"PRIMERA"});
  // Creating the first beam raises no list selection.
  EXPECT_TRUE(ventana->selecciones.empty());
}

// The scroll bar opens on the active row without selecting it; with no beams or one beam it is
// disabled.
TEST_F(DialogoNuevaViga, TheScrollBarStartsOnTheSelectedBeamWithoutSelectingIt) {
  const struct {
    Nombres vigas;
    int fila;
    bool habilitada;
  } casos[] = {{{}, 1, false}, {{"UNICA"}, 1, false}, {Tres, 2, true}, {Tres, 3, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.vigas.size());
    // Clears GeneralViga before each case is built, so the cases do not see one another's beams.
    s.Proyecto.BDProyecto.Ejecutar("DELETE FROM GeneralViga");
    auto d = Abierto(c.vigas, c.fila);
    EXPECT_EQ(d->VScroll1()->isEnabled(), c.habilitada);
    EXPECT_EQ(d->VScroll1()->value(), c.fila);
    EXPECT_EQ(d->VScroll1()->minimum(), 1);
    // The range is 1 to the beam count but never below 1: an empty project still gets 1..1 with
    // value 1.
    EXPECT_EQ(d->VScroll1()->maximum(), std::max<int>(c.vigas.size(), 1));
    EXPECT_TRUE(ventana->selecciones.empty());
  }
}

// Two Down keys step the bar from 1 to 2 to 3, selecting each row on the way; Cancel then keeps
// the last selection.
TEST_F(DialogoNuevaViga, MovingTheScrollBarSelectsThatBeamAndCancelKeepsIt) {
  auto d = Abierto(Tres, 1);
  QTest::keyClick(d->VScroll1(), Qt::Key_Down);
  QTest::keyClick(d->VScroll1(), Qt::Key_Down);
  EXPECT_EQ(ventana->selecciones, (std::vector<int>{2, 3}));
  EXPECT_EQ(ventana->lista.FilaActiva(), 3);
  EXPECT_EQ(ventana->lista.ColumnaActiva(), 1);
  EXPECT_EQ(s.Viga.NombreVigaActual, "VIGA C");
  EXPECT_TRUE(ventana->anterior);
  EXPECT_FALSE(ventana->siguiente);
  QTest::mouseClick(d->Button2(), Qt::LeftButton);
  EXPECT_EQ(s.Viga.NombreVigaActual, "VIGA C");
  // The record set sits at 0-based position 2, which is row 3, "VIGA C".
  EXPECT_EQ(s.Proyecto.RsDivuz.Posicion(), 2);
  EXPECT_FALSE(s.Proyecto.VigaSalvada);
}

// A failed write is reported and leaves no beam, no name and the dialog open.
TEST_F(DialogoNuevaViga, AFailedWriteChangesNothing) {
  // Falla is given the "BEFORE INSERT" point on CargasTramos; Aceptar dismisses the error message.
  auto d = Abierto(Tres, 2);
  Falla("BEFORE INSERT", "CargasTramos");
  const auto antes = Tablas();
  QTest::keyClicks(d->Text1(), "nueva");
  guion.ResponderMensaje(RespuestaAceptar);
  QTest::mouseClick(d->Button1(), Qt::LeftButton);
  const auto m = Mensajes();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_TRUE(m[0].titulo.startsWith("Error Número: "));
  EXPECT_EQ(Tablas(), antes);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(s.Proyecto.VigaSalvada);
  EXPECT_EQ(s.Viga.NombreVigaActual, "VIGA B");
  EXPECT_EQ(NombresRs(), Tres);
}

}  // namespace
