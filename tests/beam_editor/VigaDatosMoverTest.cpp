// Moving to the previous or next beam of the project from inside the editor.
#include <QPointer>

#include "ControlesQor.h"
#include "EditorPrueba.h"
#include "ModeloEditor.h"
#include "OperacionesModelo.h"

namespace {

using VigaDatosMover = EditorPrueba;

// Each case opens the beam at list row fila, turns the editor to page pagina, and clicks
// BtoMove(indice), where 0 is the previous beam and 1 the next. For example, "siguiente hasta la
// ultima, en la pagina 9" starts on row 4 and moves to row 5, the last of the five beams, so
// BtoMove(1) must end disabled.
TEST_F(VigaDatosMover, TheEditorFollowsTheListAndOffersToSaveAnEditedBeam) {
  struct Caso {
    const char* nombre;
    // fila and filaFinal are 1-based list rows; indice selects BtoMove.
    int fila, indice, pagina;
    bool editada;
    // The answer queued for the save question; 0 when the beam is unedited and no question is
    // expected.
    int16_t respuesta;
    int filaFinal;
    bool guardada;
  };
  const Caso casos[] = {
      {"siguiente", 2, 1, 3, false, 0, 3, false},
      {"anterior hasta la primera", 2, 0, 2, false, 0, 1, false},
      {"siguiente hasta la ultima, en la pagina 9", 4, 1, 9, false, 0, 5, false},
      {"editada, si", 2, 1, 4, true, RespuestaSi, 3, true},
      {"editada, no", 3, 0, 1, true, RespuestaNo, 2, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // List rows are 1-based and kVigas is 0-based, so row 2 names kVigas[1].
    const QString dejada = kVigas[c.fila - 1], nueva = kVigas[c.filaFinal - 1];
    const ModeloViga antes = Almacenada(dejada);
    VigaDatos& e = Editor(c.fila);
    while (e.Pagina() < c.pagina) e.Button2_Click();
    // Button2 turns one page per click; this checks the loop reached the requested page.
    ASSERT_EQ(e.Pagina(), c.pagina);
    const bool anterior = e.Button1()->isEnabled(), siguiente = e.Button2()->isEnabled();
    ModeloViga editada;
    if (c.editada) {
      // A changed load factor stands in for an edit; 1.9 is the value looked for in storage when
      // the answer is Si.
      sesion.Viga.FMayoracion = 1.9;
      e.MarqueModificada();
      editada = sesion.Viga;
      // The answer is queued before the click because the script answers the question when the
      // editor asks it during the move.
      guion.ResponderMensaje(c.respuesta);
    }
    QTest::mouseClick(e.BtoMove(c.indice), Qt::LeftButton);

    // Only an edited beam asks, and here the buttons are Si and No, with no Cancel as there is on
    // closing.
    ASSERT_EQ(guion.Llamadas().size(), c.editada ? 1u : 0u);
    if (c.editada) {
      const PeticionMensaje& m = guion.Llamadas()[0].mensaje;
      EXPECT_EQ(m.texto, "Viga: " + dejada +
                             "        \nDesea Salvar las Modificaciones en la Viga?       \n");
      EXPECT_EQ(m.botones, BotonesMensaje::SiNo);
      EXPECT_EQ(m.titulo, "Datos Generales de la Viga");
    }
    // Si writes the edited beam under the old name before moving; No leaves the stored beam
    // exactly as it was.
    if (c.guardada) EXPECT_EQ(Almacenada(dejada).FMayoracion, 1.9);
    else EXPECT_EQ(Almacenada(dejada), antes);
    DivuzProyecto& w = Proyecto();
    EXPECT_EQ(w.Spread1().FilaActiva(), c.filaFinal);
    EXPECT_EQ(w.LblNombre()->text(), nueva);
    EXPECT_EQ(e.LblNombre()->text(), nueva);
    EXPECT_EQ(e.windowTitle(), "Datos Generales de la Viga: [ " + nueva + " ]");
    EXPECT_EQ(e.BtoMove(0)->isEnabled(), c.filaFinal > 1);
    EXPECT_EQ(e.BtoMove(1)->isEnabled(), c.filaFinal < 5);
    EXPECT_EQ(e.Pagina(), c.pagina);
    EXPECT_EQ(e.Button1()->isEnabled(), anterior);
    EXPECT_EQ(e.Button2()->isEnabled(), siguiente);
    EXPECT_FALSE(e.VigaModificada);
    EXPECT_EQ(sesion.Vista.VistaEditor, 1);
    EXPECT_EQ(sesion.SinFocoDibujo, 0);
    ModeloViga mostrada = Almacenada(nueva);
    // The editor adjusts a beam as it loads it, so the stored beam is passed through the same
    // adjustment before comparing.
    AjusteModeloEditor(mostrada);
    EXPECT_EQ(sesion.Viga, mostrada);
    EXPECT_EQ(e.Spread(Spread2)->Filas(), mostrada.NT);
    // The recordset position is 0-based, so row 3 sits at position 2.
    EXPECT_EQ(sesion.Proyecto.RsDivuz.Posicion(), c.filaFinal - 1);

    QPointer<VigaDatos> abierto = &e;
    e.TxButton2_Click();  // right after a move, closing asks nothing
    EXPECT_FALSE(abierto && abierto->isVisible());
    // The script is reset so the next case counts its calls from zero.
    guion = DialogosGuion();
    VigaDatos::Unica().Descargar();
  }
}

// One project holds "A" and "B", the other only "A". The new beam is opened on the last row, and
// "previous" is enabled only when another beam exists.
TEST_F(VigaDatosMover, ANewBeamMovesBackOnlyWhenTheProjectHasAnother) {
  for (bool otra : {true, false}) {
    SCOPED_TRACE(otra);
    const QString titulo = otra ? "Dos.vig" : "Una.vig";
    const DatosProyecto datos = DatosConMateriales();
    NuevoArchivo(titulo, &datos);
    ProyectoAbierto p;
    p.BDProyecto = AbrirProyecto(Ruta(titulo).toStdString());
    AbrirRegistrosProyecto(p);
    for (const char* nombre : {"B", "A"}) {
      // Skipping "B" leaves "A" as the only beam in the one-beam project.
      if (!otra && *nombre == 'B') continue;
      ModeloViga m;
      m.NombreVigaActual = nombre;
      ValoresInicialesViga(m);
      // Each save is made as for a new beam.
      p.VigaNueva = true;
      SalvarViga(p, m);
    }
    p.BDProyecto.Cerrar();
    sesion.NombreProyecto = titulo;
    DivuzProyecto& w = Proyecto();
    const int ultima = w.Spread1().Filas();
    SeleccioneFila(sesion, w, ultima);
    sesion.Proyecto.VigaNueva = true;
    VigaDatos& e = VigaDatos::Unica().Instancia(sesion, w, &w);
    ASSERT_TRUE(e.Form_Load());
    EXPECT_EQ(e.BtoMove(0)->isEnabled(), otra);
    EXPECT_FALSE(e.BtoMove(1)->isEnabled());
    EXPECT_FALSE(sesion.Proyecto.VigaNueva);
    VigaDatos::Unica().Descargar();
    DivuzProyecto::Unica().Descargar();
  }
}

TEST_F(VigaDatosMover, AFailedSaveDoesNotMove) {
  VigaDatos& e = Editor(2);
  const ModeloViga antes = Almacenada(kVigas[1]);
  // Writes to the "Juntas" table fail from here on. Two answers are queued: Si for the save
  // question and Aceptar for the error box, which is why two calls are expected.
  FalleEscritura("Juntas");
  sesion.Viga.FMayoracion = 1.9;
  e.MarqueModificada();
  guion.ResponderMensaje(RespuestaSi);
  guion.ResponderMensaje(RespuestaAceptar);  // the failure
  e.BtoMove_Click(1);
  ASSERT_EQ(guion.Llamadas().size(), 2u);
  EXPECT_TRUE(guion.Llamadas()[1].mensaje.titulo.startsWith("Error Número: "));
  EXPECT_EQ(e.LblNombre()->text(), kVigas[1]);
  EXPECT_EQ(Proyecto().Spread1().FilaActiva(), 2);
  EXPECT_TRUE(e.VigaModificada);
  EXPECT_EQ(sesion.Viga.FMayoracion, 1.9);
  EXPECT_EQ(Almacenada(kVigas[1]), antes);
}

// The next beam is damaged (a span without length): the failure is reported once and
// the editor closes, showing and writing nothing under that beam's name.
TEST_F(VigaDatosMover, ADamagedNextBeamClosesTheEditorWithNothingWritten) {
  {
    // The braces end bd's lifetime before the editor opens the same file.
    BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
    bd.Ejecutar("UPDATE Tramos SET LT = NULL WHERE NombreViga = ?", {kVigas[2].toStdString()});
  }
  QPointer<VigaDatos> e = &Editor(2);
  const ModeloViga antes = Almacenada(kVigas[1]);
  sesion.Viga.FMayoracion = 1.9;
  e->MarqueModificada();
  // No declines saving the edit; Aceptar closes the error raised when the damaged next beam is
  // read.
  guion.ResponderMensaje(RespuestaNo);
  guion.ResponderMensaje(RespuestaAceptar);
  e->BtoMove_Click(1);
  ASSERT_EQ(guion.Llamadas().size(), 2u);
  EXPECT_TRUE(guion.Llamadas()[1].mensaje.titulo.startsWith("Error Número: "));
  EXPECT_FALSE(e && e->isVisible());
  EXPECT_EQ(Almacenada(kVigas[1]), antes);
  BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
  // Rows with a NULL length still being present shows nothing was written over the damaged beam.
  Registros tramos(bd, "Tramos", "NombreViga = ?1 AND LT IS NULL", {kVigas[2].toStdString()});
  EXPECT_GT(tramos.Cantidad(), 0) << "nothing written under the damaged beam's name";
}

}  // namespace
