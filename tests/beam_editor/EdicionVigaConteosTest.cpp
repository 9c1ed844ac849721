// The count fields: the span count resizing every span and joint grid, the joint
// lists bounded by the beam's joints, the beam types, and when a typed count applies.
#include "EdicionPrueba.h"

namespace {

using EdicionVigaConteos = EdicionPrueba;

QStringList Columna(const Grid& g, int columna) {
  QStringList r;
  for (int f = 1; f <= g.Filas(); ++f) r << g.Texto(columna, f);
  return r;
}

// "V-3 VOLADO": two spans on axes A, B, VOLADO, loads on both, a nodal action at 3.
TEST_F(EdicionVigaConteos, ThreeSpansOnATwoSpanBeamGrowEveryGridAndKeepTheSpans) {
  VigaDatos& e = Abra(3);
  const ModeloViga antes = sesion.Viga;
  ASSERT_EQ(antes.NT, 2);
  const int dibujos = e.Redibujos();
  Campo(e.Long(Long1), "3");
  const ModeloViga& m = sesion.Viga;
  EXPECT_EQ(m.NT, 3);
  EXPECT_EQ(Columna(*e.Spread(Spread1), 1), (QStringList{"A", "B", "VOLADO", ""}));
  EXPECT_EQ(Columna(*e.Spread(Spread2), 1), (QStringList{"5.00", "1.80", "0.00"}));
  for (GridEditor n : {Spread2, Spread7, Spread9, Spread10}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(e.Spread(n)->Filas(), 3);
    EXPECT_EQ(e.Spread(n)->Texto(0, 2), "B - VOLADO");
    EXPECT_EQ(e.Spread(n)->Texto(0, 3), "VOLADO - ");
  }
  EXPECT_EQ(Columna(*e.Spread(Spread7), 1), (QStringList{"1", "1", "1"}));
  EXPECT_EQ(m.VT, (std::vector<double>{antes.VT[0], 1, 1, 1}));
  EXPECT_EQ(m.FMTramo[3], m.FMayoracion) << "a new span takes the beam's load factor";
  EXPECT_EQ(e.Spread(Spread12)->Filas(), 4);
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(m.LIzq[size_t(j)], antes.LIzq[size_t(j)]) << j;
  EXPECT_EQ(m.W1[1], antes.W1[1]);
  EXPECT_EQ(m.W1[2], antes.W1[2]);
  EXPECT_EQ(m.W1[3], 0);
  EXPECT_EQ(m.NumAccionesNodales, antes.NumAccionesNodales);
  EXPECT_TRUE(e.Spread(Spread1)->hasFocus());
  EXPECT_GT(e.Redibujos(), dibujos);
  EXPECT_FALSE(e.VigaModificada) << "the span count alone marks nothing";
  EXPECT_EQ(e.CampoModificado, 0);
}

TEST_F(EdicionVigaConteos, ZeroSpansAreRefusedAndTheFieldKeepsTheZero) {
  VigaDatos& e = Abra(3);
  const ModeloViga antes = sesion.Viga;
  guion.ResponderMensaje(RespuestaAceptar);
  Campo(e.Long(Long1), "0");
  ASSERT_EQ(guion.Llamadas().size(), 1u);
  const PeticionMensaje& p = guion.Llamadas()[0].mensaje;
  EXPECT_EQ(p.texto, "El Número de Tramos no puede ser Cero (0)...    ");
  EXPECT_EQ(p.titulo, "Número de Tramos");
  EXPECT_EQ(p.botones, BotonesMensaje::Aceptar);
  EXPECT_EQ(p.icono, IconoMensaje::Ninguno);
  EXPECT_EQ(sesion.Viga, antes);
  EXPECT_EQ(e.Spread(Spread2)->Filas(), 2);
  EXPECT_EQ(e.Long(Long1)->Valor(), "0");
}

// Lowering the count on "V-1 AZOTEA" (5 spans, six restrained joints) after ticking
// spans: no grid keeps a row beyond the beam and no tick stays, and a whole-column
// fill writes exactly the rows that remain.
TEST_F(EdicionVigaConteos, FewerSpansLeaveNoStaleRowOrTickAndFillsStayInTheBeam) {
  VigaDatos& e = Abra(1);
  e.SSCommand1_Click();
  Campo(e.Long(Long1), "3");
  const ModeloViga& m = sesion.Viga;
  ASSERT_EQ(m.NT, 3);
  for (GridEditor n : {Spread2, Spread7, Spread9, Spread10}) EXPECT_EQ(e.Spread(n)->Filas(), 3) << n;
  for (GridEditor n : {Spread1, Spread12}) EXPECT_EQ(e.Spread(n)->Filas(), 4) << n;
  EXPECT_EQ(Columna(*e.Spread(Spread10), 1).count("1"), 0);
  EXPECT_EQ(std::count(m.TramoMarcado.begin(), m.TramoMarcado.end(), true), 0);
  EXPECT_EQ(m.NumJuntasRestringidas, 6) << "rows naming joints 5 and 6 stay";

  e.Tab1()->FijarTab(6);
  guion.ResponderEntrada("2");
  ClicEncabezado(*e.Spread(Spread9), 1);
  EXPECT_EQ(m.VT, (std::vector<double>{m.VT[0], 2, 2, 2}));
  EXPECT_EQ(Columna(*e.Spread(Spread9), 1), (QStringList{"2", "2", "2"}));
  e.Tab1()->FijarTab(9);
  guion.ResponderEntrada("0.4");
  ClicEncabezado(*e.Spread(Spread12), 3);
  EXPECT_EQ(m.HC.size(), 5u);
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(m.HC[size_t(j)], 0.4) << j;
}

// "V-2 ENTREPISO": 3 spans, so 4 joints; each joint list refuses a fifth row with
// its own text and title and shows its old count again.
TEST_F(EdicionVigaConteos, JointListsHoldAtMostOneRowPerJoint) {
  struct Caso {
    CampoConteo campo;
    GridEditor grid;
    const char* texto;
    const char* titulo;
    bool dibuja;
  };
  const Caso casos[] = {
      {Long2, Spread3, "El Número de Juntas Desplazadas no puede ser mayor que 4    ",
       "Juntas Desplazadas", true},
      {Long3, Spread4, "El Número de Juntas ser mayor que 4    ", "Juntas Totalmente restringidas",
       true},
      {Long4, Spread5, "El Número de Juntas ser mayor que 4    ", "Juntas con Resortes", true},
      {Long7, Spread11, "El Número de la Junta no puede ser mayor que 4    \n", "Acciones Nodales",
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    VigaDatos& e = Abra(2);
    const ModeloViga antes = sesion.Viga;
    const QString cuenta = e.Long(c.campo)->Valor();
    guion.ResponderMensaje(RespuestaAceptar);
    Campo(e.Long(c.campo), "5");
    EXPECT_EQ(Mensajes(), QStringList{QString(c.titulo) + "|" + c.texto});
    EXPECT_EQ(guion.Llamadas().back().mensaje.icono, IconoMensaje::Exclamacion);
    EXPECT_EQ(e.Long(c.campo)->Valor(), cuenta);
    EXPECT_EQ(sesion.Viga, antes);
    EXPECT_TRUE(e.VigaModificada) << "typing into a list count marks the beam";

    const int dibujos = e.Redibujos();
    Campo(e.Long(c.campo), "4");
    EXPECT_EQ(e.Spread(c.grid)->Filas(), 4);
    EXPECT_EQ(e.Redibujos() > dibujos, c.dibuja);
    EXPECT_TRUE(e.Spread(c.grid)->hasFocus());
    guion = DialogosGuion();
    VigaDatos::Unica().Descargar();
  }
}

TEST_F(EdicionVigaConteos, NewRestrainedRowsAreJointZeroWithAFixedSupport) {
  VigaDatos& e = Abra(3);  // two restrained joints
  Campo(e.Long(Long3), "3");
  const ModeloViga& m = sesion.Viga;
  EXPECT_EQ(m.R1, (std::vector<int16_t>{m.R1[0], 1, 2, 0}));
  EXPECT_EQ(m.Apoyo[3], ApoyoFijo);
  EXPECT_EQ(e.Spread(Spread4)->Texto(1, 3), "0");
  EXPECT_EQ(e.Spread(Spread4)->Texto(2, 3), "1");
}

// "V-1 AZOTEA" has two types, span 3 of type 2.
TEST_F(EdicionVigaConteos, TypeCountsKeepEverySpanOnAnExistingType) {
  VigaDatos& e = Abra(1, 5);
  const ModeloViga& m = sesion.Viga;
  ASSERT_EQ(m.VT[3], 2);
  Campo(e.Long(Long5), "3");
  EXPECT_EQ(e.Spread(Spread6)->Filas(), 3);
  EXPECT_EQ(m.B1[3], 0.3);
  EXPECT_EQ(m.T1[3], 0.5);
  EXPECT_EQ(e.Spread(Spread6)->Texto(2, 3), "0.50");
  Campo(e.Long(Long5), "2");
  EXPECT_EQ(m.VT[3], 2);
  Campo(e.Long(Long5), "1");
  EXPECT_EQ(m.VT[3], 1);
  EXPECT_EQ(e.Spread(Spread7)->Texto(1, 3), "1");
  Campo(e.Long(Long5), "0");
  EXPECT_EQ(m.NumTiposDivuz, 1);
  EXPECT_EQ(e.Long(Long5)->Valor(), "1");
  for (int i = 1; i <= m.NT; ++i) EXPECT_EQ(m.VT[size_t(i)], 1) << i;
  EXPECT_EQ(e.Spread(Spread6)->Filas(), 1);
}

// The steel count applies on Enter alone, and a commit of another count field in
// between consumes its pending change.
TEST_F(EdicionVigaConteos, TheSteelTypeCountAppliesOnEnterOnly) {
  VigaDatos& e = Abra(5, 6);
  const ModeloViga& m = sesion.Viga;
  const int dibujos = e.Redibujos();
  Campo(e.Long(Long6), "2", Qt::Key_Tab);
  EXPECT_EQ(m.NumTiposDivuz, 1);
  EXPECT_EQ(e.CampoModificado, 1);
  e.Long(Long6)->setFocus();
  QTest::keyClick(e.Long(Long6), Qt::Key_Return);
  EXPECT_EQ(m.NumTiposDivuz, 2);
  EXPECT_EQ(e.Spread(Spread8)->Filas(), 2);
  EXPECT_EQ(e.Spread(Spread8)->Texto(1, 2), "");
  EXPECT_EQ(m.B1[2], 0);
  EXPECT_EQ(e.Redibujos(), dibujos) << "the steel types are not drawn";

  Campo(e.Long(Long6), "3", Qt::Key_Tab);
  e.Tab1()->FijarTab(3);
  Campo(e.Long(Long3), "3", Qt::Key_Tab);  // applies, and ends the pending change
  e.Tab1()->FijarTab(6);
  e.Long(Long6)->setFocus();
  QTest::keyClick(e.Long(Long6), Qt::Key_Return);
  EXPECT_EQ(m.NumTiposDivuz, 2);
  EXPECT_TRUE(e.Spread(Spread8)->hasFocus()) << "Enter moves on whether or not it applied";
}

}  // namespace
