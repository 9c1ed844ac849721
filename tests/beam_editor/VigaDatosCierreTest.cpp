// Closing and saving: the question on closing an edited beam, by the "Retorno"
// button or the window's close box, what the project file holds afterwards, and a
// save the project file refuses.
#include <QPointer>
#include <QWindow>

#include "ControlesQor.h"
#include "ControlesQorTab.h"
#include "EditorPrueba.h"

namespace {

using VigaDatosCierre = EditorPrueba;

const QString kPregunta =
    "Viga: V-2 ENTREPISO        \nDesea Salvar las Modificaciones en la Viga?       \n";

enum class Camino { Boton, Cuadro };

void Cierre(VigaDatos& e, Camino camino) {
  if (camino == Camino::Boton) QTest::mouseClick(e.Boton("TxButton2"), Qt::LeftButton);
  else e.windowHandle()->close();  // as the window's close box does
  QApplication::processEvents();
}

// Changes the beam in the editor as an edit does.
void Edite(VigaDatos& e, Sesion& s) {
  s.Viga.LT[1] = 7.77;
  e.MarqueModificada();
}

TEST_F(VigaDatosCierre, TheQuestionAndItsAnswerDecideWhatIsSavedAndWhetherItCloses) {
  struct Caso {
    const char* nombre;
    bool editada;
    int16_t respuesta;  // 0: no question expected
    Camino camino;
    bool guardada, abierta;
  };
  const Caso casos[] = {
      {"sin cambios", false, 0, Camino::Boton, false, false},
      {"sin cambios, cuadro", false, 0, Camino::Cuadro, false, false},
      {"si", true, RespuestaSi, Camino::Boton, true, false},
      {"si, cuadro", true, RespuestaSi, Camino::Cuadro, true, false},
      {"no", true, RespuestaNo, Camino::Boton, false, false},
      {"no, cuadro", true, RespuestaNo, Camino::Cuadro, false, false},
      {"cancelar", true, RespuestaCancelar, Camino::Boton, false, true},
      {"cancelar, cuadro", true, RespuestaCancelar, Camino::Cuadro, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ModeloViga antes = Almacenada(kVigas[1]);
    QPointer<VigaDatos> e = &Editor(2);
    e->Button2_Click();  // on page 2
    if (c.editada) Edite(*e, sesion);
    const ModeloViga editada = sesion.Viga;
    if (c.respuesta) guion.ResponderMensaje(c.respuesta);
    const size_t llamadas = guion.Llamadas().size();
    Cierre(*e, c.camino);

    ASSERT_EQ(guion.Llamadas().size() - llamadas, c.respuesta ? 1u : 0u);
    if (c.respuesta) {
      const PeticionMensaje& m = guion.Llamadas().back().mensaje;
      EXPECT_EQ(m.texto, kPregunta);
      EXPECT_EQ(m.titulo, "Datos Generales de la Viga");
      EXPECT_EQ(m.botones, BotonesMensaje::SiNoCancelar);
      EXPECT_EQ(m.icono, IconoMensaje::Pregunta);
      EXPECT_EQ(m.predeterminado, 1);
      EXPECT_EQ(sesion.RespuestaMensaje, c.respuesta);
    }
    EXPECT_EQ(Almacenada(kVigas[1]), c.guardada ? editada : antes);
    EXPECT_EQ(e && e->isVisible(), c.abierta);
    if (c.abierta) {
      EXPECT_TRUE(e->VigaModificada);
      EXPECT_EQ(e->Pagina(), 2);
      EXPECT_EQ(sesion.Viga.LT[1], 7.77) << "the edit stays";
      guion.ResponderMensaje(RespuestaNo);  // closing again asks again
      Cierre(*e, Camino::Boton);
      EXPECT_FALSE(e && e->isVisible());
    }
    VigaDatos::Unica().Descargar();
  }
}

TEST_F(VigaDatosCierre, SavingThenClosingAsksNothing) {
  VigaDatos& e = Editor(2);
  Edite(e, sesion);
  const ModeloViga editada = sesion.Viga;
  QTest::mouseClick(e.Boton("TxButton3"), Qt::LeftButton);
  EXPECT_FALSE(e.VigaModificada);
  EXPECT_TRUE(e.isVisible());
  EXPECT_EQ(e.Pagina(), 1);
  EXPECT_EQ(Almacenada(kVigas[1]), editada);
  EXPECT_EQ(Almacenada(kVigas[0]), [&] {
    ModeloViga m;
    m.NombreVigaActual = kVigas[0].toStdString();
    LeerViga(sesion.Proyecto.BDProyecto, m);
    return m;
  }()) << "no other beam is touched";
  QPointer<VigaDatos> abierto = &e;
  Cierre(e, Camino::Boton);
  EXPECT_TRUE(guion.Llamadas().empty());
  EXPECT_FALSE(abierto && abierto->isVisible());
}

// The project file refuses the save (here a failing table, as a full disk would):
// the failure is reported, nothing is written, and the editor stays on the beam
// with its edits until the user saves it or lets it go.
TEST_F(VigaDatosCierre, ARefusedSaveIsReportedAndKeepsTheEditorOpenOnTheEditedBeam) {
  QPointer<VigaDatos> e = &Editor(2);
  const ModeloViga antes = Almacenada(kVigas[1]);
  FalleEscritura("Tramos");
  Edite(*e, sesion);

  guion.ResponderMensaje(RespuestaAceptar);
  QTest::mouseClick(e->Boton("TxButton3"), Qt::LeftButton);
  ASSERT_EQ(guion.Llamadas().size(), 1u);
  EXPECT_TRUE(guion.Llamadas()[0].mensaje.titulo.startsWith("Error Número: "));
  EXPECT_EQ(guion.Llamadas()[0].mensaje.icono, IconoMensaje::Exclamacion);
  EXPECT_TRUE(e->VigaModificada);

  guion.ResponderMensaje(RespuestaSi);
  guion.ResponderMensaje(RespuestaAceptar);
  Cierre(*e, Camino::Cuadro);
  ASSERT_EQ(guion.Llamadas().size(), 3u);
  EXPECT_TRUE(e && e->isVisible()) << "a failed save does not close";
  EXPECT_TRUE(e->VigaModificada);
  EXPECT_EQ(sesion.Viga.LT[1], 7.77);
  EXPECT_EQ(Almacenada(kVigas[1]), antes);

  guion.ResponderMensaje(RespuestaNo);
  Cierre(*e, Camino::Boton);
  EXPECT_FALSE(e && e->isVisible());
  EXPECT_EQ(Almacenada(kVigas[1]), antes);
}

// A row naming a joint beyond the beam is refused by the project file's check.
TEST_F(VigaDatosCierre, ABeamTheFileCannotHoldIsRefusedWithItsReason) {
  VigaDatos& e = Editor(2);
  const ModeloViga antes = Almacenada(kVigas[1]);
  ModeloViga& m = sesion.Viga;
  m.R1[1] = int16_t(m.NT + 2);
  e.MarqueModificada();
  guion.ResponderMensaje(RespuestaAceptar);
  e.TxButton3_Click();
  ASSERT_EQ(guion.Llamadas().size(), 1u);
  EXPECT_FALSE(guion.Llamadas()[0].mensaje.texto.trimmed().isEmpty());
  EXPECT_TRUE(e.VigaModificada);
  EXPECT_EQ(Almacenada(kVigas[1]), antes);
}

// Unloading an editor whose grid holds the focus: the dialog's own teardown moves
// the focus out, and the grid's focus loss must reach no part of the editor, which
// is gone by then.
TEST_F(VigaDatosCierre, UnloadingWithTheFocusInAGridReportsItsFocusLossToNobody) {
  struct Caso {
    const char* nombre;
    int pagina;
    GridEditor grid;
  };
  const Caso casos[] = {
      {"span lengths", 1, Spread2}, {"springs", 4, Spread5}, {"span ticks", 7, Spread10}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    VigaDatos& e = Editor(2);
    e.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    e.Tab1()->FijarTab(c.pagina);
    Grid* grid = e.Spread(c.grid);
    grid->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(grid->hasFocus());
    // Heard after the editor's own handlers: whether any is still connected then.
    QObject testigo;
    bool perdido = false, alEditor = false;
    QObject* editor = &e;
    QObject::connect(grid, &Grid::LostFocus, &testigo, [&] {
      perdido = true;
      alEditor = QObject::disconnect(grid, nullptr, editor, nullptr);
    });
    VigaDatos::Unica().Descargar();
    EXPECT_TRUE(perdido) << "the focus did not leave the grid";
    EXPECT_FALSE(alEditor) << "the focus loss reached the editor being torn down";
  }
}

}  // namespace
