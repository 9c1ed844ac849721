// The page commands: support buttons down the restrained list, the load factor,
// the material options and the deletion of every span load.
#include "Comandos.h"
#include "ControlesQor.h"
#include "EdicionPrueba.h"
#include "OperacionesModelo.h"

namespace {

using EdicionVigaComandos = EdicionPrueba;

// Every array sized for the two spans of the beam and all zero.
template <class... V>
bool Ceros(const V&... v) {
  // An array passes only if it has exactly three elements and each one equals its element type's
  // value-initialised default, so a wrong size fails as surely as a leftover load.
  auto cero = [](const auto& arreglo) {
    if (arreglo.size() != 3) return false;
    for (const auto& e : arreglo)
      if (e != std::decay_t<decltype(e)>{}) return false;
    return true;
  };
  // The fold ANDs every array given and stops at the first one that fails.
  return (cero(v) && ...);
}

// Clicks the support button named after the kind (kind 4 gives "ButtonP4"), then processes events
// so everything the click queued has landed before the checks run.
void Pulse(VigaDatos& e, int tipo) {
  QTest::mouseClick(e.Boton(QStringLiteral("ButtonP%1").arg(tipo).toLatin1().constData()),
                    Qt::LeftButton);
  QApplication::processEvents();
}

// "V-1 AZOTEA": six restrained joints, kinds 4, 2, 2, 2, 2, 1.
TEST_F(EdicionVigaComandos, SupportButtonsFillTheRowsFromTheActiveOneDown) {
  VigaDatos& e = Abra(1, 3);
  Grid& s4 = *e.Spread(Spread4);
  // Row 3 becomes active, so the presses of kinds 4 and 3 write rows 3 and 4 and leave row 5
  // active in the kind column.
  Clic(s4, 1, 3);
  Pulse(e, 4);
  Pulse(e, 3);
  EXPECT_EQ(sesion.Viga.Apoyo[3], Empotramiento);
  EXPECT_EQ(sesion.Viga.Apoyo[4], RodilloEnY);
  EXPECT_EQ(s4.Texto(2, 3), "4");
  EXPECT_EQ(s4.Texto(2, 4), "3");
  EXPECT_EQ(s4.FilaActiva(), 5);
  EXPECT_EQ(s4.ColumnaActiva(), 2);
  EXPECT_TRUE(s4.hasFocus());
  Pulse(e, 1);
  Pulse(e, 2);
  EXPECT_EQ(sesion.Viga.Apoyo[5], ApoyoFijo);
  EXPECT_EQ(sesion.Viga.Apoyo[6], RodilloEnX);
  // The presses of kinds 1 and 2 fill rows 5 and 6; at the sixth and last row the active row goes
  // no further.
  EXPECT_EQ(s4.FilaActiva(), 6) << "the last row stays active";
  // Only the support kinds change: the joint numbers stay 1 to 6, and slot 0 is compared with
  // itself because it is not checked.
  EXPECT_EQ(sesion.Viga.R1, (std::vector<int16_t>{sesion.Viga.R1[0], 1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(e.VigaModificada);
}

TEST_F(EdicionVigaComandos, ASupportButtonOnAnEmptyListDoesNothing) {
  VigaDatos& e = Abra(1, 3);
  // A count of zero empties the restrained list, so the button has no row to write.
  Campo(e.Long(Long3), "0");
  // Cleared because the count edit itself marks the beam, which would otherwise hide any mark the
  // button made.
  e.VigaModificada = false;
  const ModeloViga antes = sesion.Viga;
  const int dibujos = e.Redibujos();
  Pulse(e, 4);
  EXPECT_EQ(sesion.Viga, antes);
  EXPECT_EQ(e.Redibujos(), dibujos);
  EXPECT_FALSE(e.VigaModificada);
}

TEST_F(EdicionVigaComandos, TheLoadFactorStaysWithinZeroAndFive) {
  struct Caso {
    const char* tecleado;
    double factor;
    const char* campo;
  };
  // "0", "5.01" and the empty text all fall back to 1.5 rather than the stored 1.4, while "5" and
  // "0.8" are kept, so zero is excluded and five is included.
  const Caso casos[] = {{"0", 1.5, "1.5"}, {"5", 5, "5"}, {"5.01", 1.5, "1.5"},
                        {"0.8", 0.8, "0.8"}, {"", 1.5, "1.5"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    VigaDatos& e = Abra(2, 7);  // factor 1.4
    const int dibujos = e.Redibujos();
    Campo(e.Double1(), c.tecleado);
    const ModeloViga& m = sesion.Viga;
    EXPECT_EQ(m.FMayoracion, c.factor);
    // Each span's factor, slots 1 to NT, follows the beam's factor.
    for (int i = 1; i <= m.NT; ++i) EXPECT_EQ(m.FMTramo[size_t(i)], c.factor) << i;
    EXPECT_EQ(e.Double1()->Valor(), c.campo);
    EXPECT_TRUE(e.Spread(Spread10)->hasFocus());
    EXPECT_TRUE(e.VigaModificada);
    EXPECT_EQ(e.CampoModificado, 0);
    EXPECT_EQ(e.Redibujos(), dibujos) << "the factor is not drawn";
    // Unloaded so that each case opens the beam afresh with its stored factor.
    VigaDatos::Unica().Descargar();
  }
}

TEST_F(EdicionVigaComandos, EnterInTheLoadFactorWithoutAChangeOnlyMovesOn) {
  VigaDatos& e = Abra(2, 7);
  const ModeloViga antes = sesion.Viga;
  e.Double1()->setFocus();
  QTest::keyClick(e.Double1(), Qt::Key_Return);
  EXPECT_TRUE(e.Spread(Spread10)->hasFocus());
  EXPECT_EQ(sesion.Viga, antes);
  EXPECT_FALSE(e.VigaModificada);
}

TEST_F(EdicionVigaComandos, TheMaterialOptionsMarkTheBeamOnlyWhenTheUserChooses) {
  VigaDatos& e = Abra(5);  // a steel beam: its option was set by the load step
  EXPECT_TRUE(e.Option(2)->isChecked());
  EXPECT_FALSE(e.VigaModificada);
  const int dibujos = e.Redibujos();
  QTest::mouseClick(e.Option(1), Qt::LeftButton);
  EXPECT_EQ(sesion.Viga.OpcionConcreto, 0);
  EXPECT_TRUE(e.VigaModificada);
  EXPECT_GT(e.Redibujos(), dibujos);
  // With concrete chosen, four forward presses from the opening page reach page 5.
  for (int i = 0; i < 4; ++i) e.Button2_Click();
  EXPECT_EQ(e.Pagina(), 5) << "the concrete types page follows page 4 now";
}

// "V-4 CUMBRERA": uniform loads on both spans, a nodal action at joint 2.
TEST_F(EdicionVigaComandos, DeletingTheSpanLoadsAsksFirst) {
  VigaDatos& e = Abra(4, 7);
  // Called before the snapshot, so the No answer can be seen to leave whatever it changed
  // untouched.
  e.SSCommand1_Click();
  ModeloViga antes = sesion.Viga;
  // Answers are queued before the click that raises the message box.
  guion.ResponderMensaje(RespuestaNo);
  QTest::mouseClick(e.Boton("ButtonE"), Qt::LeftButton);
  ASSERT_EQ(guion.Llamadas().size(), 1u);
  const PeticionMensaje& p = guion.Llamadas()[0].mensaje;
  EXPECT_EQ(p.texto, "Eliminar todas las Cargas en la Viga!        \nEsta Usted Seguro?        \n");
  EXPECT_EQ(p.titulo, "Cargas en los Tramos");
  EXPECT_EQ(p.botones, BotonesMensaje::SiNo);
  EXPECT_EQ(p.icono, IconoMensaje::Ninguno);
  EXPECT_EQ(p.predeterminado, 2);
  EXPECT_EQ(sesion.Viga, antes);
  EXPECT_FALSE(e.VigaModificada);
  EXPECT_TRUE(e.Picture1()->hasFocus());

  guion.ResponderMensaje(RespuestaSi);
  QTest::mouseClick(e.Boton("ButtonE"), Qt::LeftButton);
  const ModeloViga& m = sesion.Viga;
  EXPECT_TRUE(Ceros(m.W1, m.W4, m.W5, m.la5, m.Gravedad, m.P, m.Lp, m.CantW2, m.W3_, m.La3_,
                    m.Lb3_, m.CantW3, m.W6_, m.La6_, m.Lb6_, m.CantW6, m.W7_, m.La7_, m.Lb7_,
                    m.CantW7, m.WIzq8_, m.WDer8_, m.La8_, m.Lb8_, m.CantW8));
  EXPECT_EQ(m.TramoMarcado, std::vector<bool>(3, false));
  ModeloViga resto = m;  // everything but the span loads and the ticks as it was
  // The same deletion and the same ticks are applied to both copies, so any difference that
  // remains is something the button changed beyond the span loads.
  for (ModeloViga* v : {&resto, &antes}) {
    EliminarCargasTramos(*v);
    v->TramoMarcado = m.TramoMarcado;
  }
  EXPECT_EQ(resto, antes) << "nodal actions and the rest are kept";
  for (int f = 1; f <= 2; ++f) EXPECT_EQ(e.Spread(Spread10)->Texto(1, f), "0");
  EXPECT_TRUE(e.VigaModificada);
  EXPECT_TRUE(e.Picture1()->hasFocus());
}

// The catalogs' picker runs as a command on the active steel type, kept within the
// beam's types; what it captured is drawn and marks the beam.
TEST_F(EdicionVigaComandos, PerfilesRunsThePickerOnAnExistingSteelType) {
  int filaServida = -1;
  // The stub picker records the active Spread8 row and accepts only on row 1, so a run on row 2
  // captures nothing.
  sesion.Comandos.Asignar(ComandoSelectorPerfiles, [&](ContextoComando& c) {
    auto* spread8 = c.ventana->findChild<Grid*>("Spread8");
    filaServida = spread8->FilaActiva();
    c.sesion.DialogoAceptado = filaServida == 1;
  });
  VigaDatos& e = Abra(5, 6);  // one steel type
  QorButton* perfiles = e.Boton("TxButton5");
  ASSERT_TRUE(perfiles->isEnabled());
  const int dibujos = e.Redibujos();
  QTest::mouseClick(perfiles, Qt::LeftButton);
  EXPECT_EQ(filaServida, 1) << "no active row: type 1";
  EXPECT_TRUE(e.VigaModificada);
  EXPECT_GT(e.Redibujos(), dibujos);

  // Two steel types make row 2 a valid active row.
  Campo(e.Long(Long6), "2");
  Clic(*e.Spread(Spread8), 2, 2);
  e.VigaModificada = false;
  QTest::mouseClick(perfiles, Qt::LeftButton);
  EXPECT_EQ(filaServida, 2);
  EXPECT_FALSE(e.VigaModificada) << "nothing captured";
  // With one type left, the picker falls back to type 1 instead of serving the stale row 2.
  Campo(e.Long(Long6), "1");  // the active row 2 is no type any more
  QTest::mouseClick(perfiles, Qt::LeftButton);
  EXPECT_EQ(filaServida, 1);
}

}  // namespace
