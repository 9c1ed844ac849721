// Edited beams reach the project file as edited, and a beam the store refuses is
// reported with the row to correct and nothing written.
#include "ControlesQor.h"
#include "EdicionPrueba.h"

namespace {

using EdicionVigaGuardado = EdicionPrueba;

// "V-4 CUMBRERA", edited on each of its pages and saved.
TEST_F(EdicionVigaGuardado, ABeamEditedOnEveryPageIsStoredAsEdited) {
  VigaDatos& e = Abra(4);
  Teclee(*e.Spread(2), 1, 2, "5.5");
  Teclee(*e.Spread(1), 1, 3, "R3X");
  e.Tab1()->FijarTab(2);
  Teclee(*e.Spread(3), 2, 1, "0.02");
  e.Tab1()->FijarTab(3);
  Clic(*e.Spread(4), 2, 3);
  QTest::mouseClick(e.Boton("ButtonP4"), Qt::LeftButton);
  e.Tab1()->FijarTab(4);
  Campo(e.Long(4), "1");
  Teclee(*e.Spread(5), 1, 1, "3");
  Teclee(*e.Spread(5), 3, 1, "1000");
  e.Tab1()->FijarTab(5);
  Campo(e.Long(5), "2");
  Teclee(*e.Spread(6), 1, 2, "0.35");
  Teclee(*e.Spread(7), 1, 2, "2");
  e.Tab1()->FijarTab(7);
  Campo(e.Double1(), "1.6");
  e.Tab1()->FijarTab(8);
  Teclee(*e.Spread(11), 3, 1, "250");
  e.Tab1()->FijarTab(9);
  Teclee(*e.Spread(12), 1, 1, "0.2");
  ASSERT_TRUE(e.VigaModificada);

  QTest::mouseClick(e.Boton("TxButton3"), Qt::LeftButton);
  EXPECT_FALSE(e.VigaModificada);
  const ModeloViga& m = sesion.Viga;
  EXPECT_EQ(m.LT[2], 5.5);
  EXPECT_EQ(m.NombreEje[3], "R3X");
  EXPECT_EQ(m.XX[1], 0.02);
  EXPECT_EQ(m.Apoyo[3], Empotramiento);
  EXPECT_EQ(m.R10[1], 3);
  EXPECT_EQ(m.SV10[1], 1000);
  EXPECT_EQ(m.B1[2], 0.35);
  EXPECT_EQ(m.VT[2], 2);
  EXPECT_EQ(m.FMTramo[2], 1.6);
  EXPECT_EQ(m.QC2[1], 250);
  EXPECT_EQ(m.LIzq[1], 0.2);
  ModeloViga almacenada = Almacenada("V-4 CUMBRERA");
  almacenada.TramoMarcado = m.TramoMarcado;
  EXPECT_EQ(almacenada, m);
}

// "V-1 AZOTEA" restrains joints 1 to 6: three spans leave joints 5 and 6 beyond.
TEST_F(EdicionVigaGuardado, RowsBeyondALowerSpanCountStopTheSaveUntilCorrected) {
  VigaDatos& e = Abra(1);
  Campo(e.Long(1), "3");
  guion.ResponderMensaje(RespuestaAceptar);
  QTest::mouseClick(e.Boton("TxButton3"), Qt::LeftButton);
  ASSERT_EQ(Mensajes().size(), 1);
  const QString aviso = Mensajes()[0];
  EXPECT_TRUE(aviso.contains("Juntasrestringidas")) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains("5")) << aviso.toStdString();
  EXPECT_EQ(Almacenada("V-1 AZOTEA").NT, 5) << "nothing written";
  EXPECT_TRUE(e.isVisible());

  e.Tab1()->FijarTab(3);
  Campo(e.Long(3), "4");
  QTest::mouseClick(e.Boton("TxButton3"), Qt::LeftButton);
  const ModeloViga guardada = Almacenada("V-1 AZOTEA");
  EXPECT_EQ(guardada.NT, 3);
  EXPECT_EQ(guardada.NumJuntasRestringidas, 4);
  EXPECT_EQ(guardada.LT, sesion.Viga.LT);
}

}  // namespace
