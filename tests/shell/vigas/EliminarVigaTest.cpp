// Deleting the selected beam from the project window: the two questions, the rows
// of every table, the list and the selection afterwards, and failures.
#include "EliminarViga.h"

#include "ListaVigasPrueba.h"

namespace {

using Nombres = std::vector<std::string>;

// One deletion scenario; fila and seleccion count list rows from 1, and only the answers Yes then
// Yes count as a confirmed deletion.
struct CasoBorrado {
  const char* descripcion;
  Nombres vigas;
  int fila;                     // selected before
  // The answers are queued in order for the two questions; cases whose first answer is No queue
  // only that one answer.
  std::vector<int16_t> respuestas;
  Nombres quedan;               // the list afterwards
  int seleccion;                // active row afterwards; 0: no beam left
  bool anterior, siguiente;     // move buttons afterwards
};

// Lets gtest name a failing case by its description rather than dumping the struct's bytes.
void PrintTo(const CasoBorrado& c, std::ostream* salida) { *salida << c.descripcion; }

class Borrado : public ListaVigas, public ::testing::WithParamInterface<CasoBorrado> {};

// Each case builds a project, queues the answers and deletes the active row, then checks the list,
// the record set, every table, the move buttons and the selection; the branch taken depends on
// whether both answers were Yes and whether any beam is left.
TEST_P(Borrado, RemovesOnlyTheAnsweredBeamAndSelectsItsSuccessor) {
  const CasoBorrado& c = GetParam();
  Proyecto(c.vigas, c.fila);
  // fila counts from 1, hence the minus one: row 2 of Tres picks "VIGA B".
  const std::string borrada = c.vigas[c.fila - 1];
  // Only the exact sequence Yes, Yes confirms; {Si, No} and {No} both count as a refusal.
  const bool confirmado = c.respuestas == std::vector<int16_t>{RespuestaSi, RespuestaSi};
  // Tab, move buttons, zoom and pan get values the command must either reset or leave alone, so
  // the checks below can tell which happened.
  ventana->pestana = 3;
  ventana->anterior = ventana->siguiente = true;
  s.Vista.FactorZoom = 2.5;
  s.Vista.PanVistaX = 40;
  // Tablas() snapshots every row, and Tablas(borrada) every row except the deleted beam's, which
  // is what a confirmed deletion must leave.
  const auto antes = Tablas();
  const auto otras = Tablas(borrada);
  // Answers are queued before the call because the questions come up inside it and take the
  // answers in order.
  for (int16_t r : c.respuestas) guion.ResponderMensaje(r);

  EliminarVigaSeleccionada(s, *ventana);

  EXPECT_EQ(Lista(), c.quedan);
  EXPECT_EQ(NombresRs(), c.quedan);
  // A confirmed deletion removes only the deleted beam's rows; a refusal leaves every table
  // exactly as it was.
  EXPECT_EQ(Tablas(), confirmado ? otras : antes);
  EXPECT_EQ(FilasDe(borrada), confirmado ? 0 : FilasDe(borrada));
  EXPECT_EQ(ventana->anterior, c.anterior);
  EXPECT_EQ(ventana->siguiente, c.siguiente);
  if (!confirmado) {
    EXPECT_EQ(ventana->lista.FilaActiva(), c.fila);
    EXPECT_EQ(s.Viga.NombreVigaActual, borrada);
    EXPECT_TRUE(ventana->dibujadas.empty());
    EXPECT_EQ(ventana->pestana, 3);
    return;
  }
  if (c.seleccion == 0) {
    // The picture keeps only the background grid; the model keeps the deleted beam.
    EXPECT_EQ(ventana->vacios, 1);
    EXPECT_TRUE(ventana->dibujadas.empty());
    EXPECT_EQ(ventana->nombre, "");
    EXPECT_EQ(s.Viga.NombreVigaActual, borrada);
    return;
  }
  // seleccion counts rows of the remaining list from 1: the "last" case deletes row 3 of three and
  // expects row 2, "VIGA B".
  const std::string elegida = c.quedan[c.seleccion - 1];
  EXPECT_EQ(ventana->lista.FilaActiva(), c.seleccion);
  // The record set position counts from 0, one below the list row.
  EXPECT_EQ(s.Proyecto.RsDivuz.Posicion(), c.seleccion - 1);
  EXPECT_EQ(ventana->nombre.toStdString(), elegida);
  EXPECT_EQ(s.Viga.NombreVigaActual, elegida);
  // The new selection's model is read from storage, so its span count matches the stored beam.
  EXPECT_EQ(s.Viga.NT, Guardada(elegida).NT);
  // First tab, no result drawing, home view, one drawing of the new selection.
  EXPECT_EQ(ventana->pestana, 1);
  EXPECT_EQ(ventana->dibujadas, Nombres{elegida});
  EXPECT_EQ(s.Vista.FactorZoom, 1);
  EXPECT_EQ(s.Vista.PanVistaX, 0);
  EXPECT_EQ(ventana->focos, 1);
}

const Nombres Tres = {"VIGA A", "VIGA B", "VIGA C"};
const std::vector<int16_t> SiSi = {RespuestaSi, RespuestaSi};

// In the "middle" case VIGA B goes from row 2, VIGA C moves up into row 2 and becomes the last
// row, so only the previous button stays on; with "only" both buttons keep the true set before the
// call.
INSTANTIATE_TEST_SUITE_P(
    Casos, Borrado,
    ::testing::Values(
        CasoBorrado{"first", Tres, 1, SiSi, {"VIGA B", "VIGA C"}, 1, false, true},
        CasoBorrado{"middle", Tres, 2, SiSi, {"VIGA A", "VIGA C"}, 2, true, false},
        CasoBorrado{"last", Tres, 3, SiSi, {"VIGA A", "VIGA B"}, 2, true, false},
        CasoBorrado{"only", {"UNICA"}, 1, SiSi, {}, 0, true, true},
        CasoBorrado{"two then one", {"VIGA A", "VIGA B"}, 2, SiSi, {"VIGA A"}, 1, false, false},
        CasoBorrado{"no first", Tres, 1, {RespuestaNo}, Tres, 1, true, true},
        CasoBorrado{"no second", Tres, 3, {RespuestaSi, RespuestaNo}, Tres, 3, true, true},
        CasoBorrado{"no only", {"UNICA"}, 1, {RespuestaNo}, {"UNICA"}, 1, true, true},
        CasoBorrado{"yes then no only", {"UNICA"}, 1, {RespuestaSi, RespuestaNo}, {"UNICA"}, 1,
                    true, true}),
    [](const auto& info) { return NombrePrueba(info.param.descripcion); });

// The first question defaults to button 2 and the second to button 1, and both name the beam of
// the active row.
TEST_F(ListaVigas, TheTwoQuestionsNameTheBeamWithNoThenYesAsDefault) {
  Proyecto({"VIGA A", "VIGA B"}, 2);
  guion.ResponderMensaje(RespuestaSi);
  guion.ResponderMensaje(RespuestaNo);
  EliminarVigaSeleccionada(s, *ventana);
  const auto m = Mensajes();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].texto, "Viga: VIGA B\nLa Viga Seleccionada Será Eliminada!       \n"
                        "¿Esta Usted Seguro?    ");
  EXPECT_EQ(m[1].texto, "Viga: VIGA B\n¿Esta Seguro de Eliminar la Viga?    ");
  for (const PeticionMensaje& p : m) {
    EXPECT_EQ(p.botones, BotonesMensaje::SiNo);
    EXPECT_EQ(p.icono, IconoMensaje::Exclamacion);
    EXPECT_EQ(p.titulo, "Eliminando Divuz del Proyecto");
  }
  EXPECT_EQ(m[0].predeterminado, 2);
  EXPECT_EQ(m[1].predeterminado, 1);
}

// With no beam there is nothing to delete: no question is asked and the picture is not blanked.
TEST_F(ListaVigas, AnEmptyListAsksNothing) {
  Proyecto({});
  EliminarVigaSeleccionada(s, *ventana);
  EXPECT_TRUE(guion.Llamadas().empty());
  EXPECT_EQ(ventana->vacios, 0);
}

// Names that look like SQL or hold quotes lose only their own rows.
const Nombres Raros = {"A\"B", "A", "B", "NOMBREVIGA", "NT", "X' OR '1'='1", "\"\""};

// Each parameter is one odd name from Raros, deleted from a project holding all of them.
class BorradoRaro : public ListaVigas, public ::testing::WithParamInterface<std::string> {};

TEST_P(BorradoRaro, DeletesOnlyItsOwnRows) {
  const std::string& nombre = GetParam();
  Proyecto(Raros);
  const Nombres orden = Lista();
  // The row is looked up in the list as shown, whose order may differ from Raros; adding one turns
  // the index into a 1-based row.
  const int fila = int(std::find(orden.begin(), orden.end(), nombre) - orden.begin()) + 1;
  // Makes that row active, in column 1, before the command reads the selection.
  ventana->lista.FijarCeldaActiva(1, fila);
  const auto otras = Tablas(nombre);
  guion.ResponderMensaje(RespuestaSi);
  guion.ResponderMensaje(RespuestaSi);
  EliminarVigaSeleccionada(s, *ventana);
  EXPECT_EQ(Tablas(), otras);
  EXPECT_EQ(FilasDe(nombre), 0);
  const Nombres quedan = Lista();
  // Exactly one name leaves the list, and never another that merely looks like it.
  EXPECT_EQ(quedan.size(), Raros.size() - 1);
  EXPECT_EQ(std::count(quedan.begin(), quedan.end(), nombre), 0);
}

INSTANTIATE_TEST_SUITE_P(Nombres, BorradoRaro, ::testing::ValuesIn(Raros),
                         [](const auto& info) { return NombrePrueba("n" + info.param); });

// A failure inside the transaction leaves every table, the list and the selection.
class BorradoFallido : public ListaVigas, public ::testing::WithParamInterface<std::string> {};

// Falla is given the "BEFORE DELETE" point and the table named by the parameter; the third queued
// answer, Aceptar, dismisses the error message after the two Yes answers.
TEST_P(BorradoFallido, ChangesNothingAndIsReported) {
  Proyecto(Tres, 2);
  Falla("BEFORE DELETE", GetParam());
  const auto antes = Tablas();
  guion.ResponderMensaje(RespuestaSi);
  guion.ResponderMensaje(RespuestaSi);
  guion.ResponderMensaje(RespuestaAceptar);
  // The pointer is set to the wait shape beforehand so the test can see the command put it back to
  // normal after the failure.
  PunteroPantalla(Puntero::Espera);
  EliminarVigaSeleccionada(s, *ventana);
  EXPECT_EQ(Tablas(), antes);
  EXPECT_EQ(Lista(), Tres);
  EXPECT_EQ(NombresRs(), Tres);
  EXPECT_EQ(ventana->lista.FilaActiva(), 2);
  EXPECT_EQ(s.Viga.NombreVigaActual, "VIGA B");
  EXPECT_TRUE(ventana->dibujadas.empty());
  const auto m = Mensajes();
  ASSERT_EQ(m.size(), 3u);
  // The error message is the third one, after the two questions.
  EXPECT_TRUE(m[2].titulo.startsWith("Error Número: ")) << m[2].titulo.toStdString();
  EXPECT_TRUE(m[2].texto.endsWith("      "));
  EXPECT_EQ(m[2].icono, IconoMensaje::Exclamacion);
  EXPECT_EQ(PunteroActual(), Puntero::Normal);
}

INSTANTIATE_TEST_SUITE_P(Tablas, BorradoFallido,
                         ::testing::Values("AccionesNodales", "Tramos", "GeneralViga"));

}  // namespace
