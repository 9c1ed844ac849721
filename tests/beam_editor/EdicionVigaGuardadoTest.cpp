// Edited beams reach the project file as edited, and a beam the store refuses is
// reported with the row to correct and nothing written.
#include "ControlesQor.h"
#include "EdicionPrueba.h"
#include "OperacionesModelo.h"

namespace {

using EdicionVigaGuardado = EdicionPrueba;

// "V-4 CUMBRERA", edited on each of its pages and saved.
TEST_F(EdicionVigaGuardado, ABeamEditedOnEveryPageIsStoredAsEdited) {
  VigaDatos& e = Abra(4);
  Teclee(*e.Spread(Spread2), 1, 2, "5.5");
  Teclee(*e.Spread(Spread1), 1, 3, "R3X");
  e.Tab1()->FijarTab(2);
  Teclee(*e.Spread(Spread3), 2, 1, "0.02");
  e.Tab1()->FijarTab(3);
  Clic(*e.Spread(Spread4), 2, 3);
  QTest::mouseClick(e.Boton("ButtonP4"), Qt::LeftButton);
  e.Tab1()->FijarTab(4);
  Campo(e.Long(Long4), "1");
  Teclee(*e.Spread(Spread5), 1, 1, "3");
  Teclee(*e.Spread(Spread5), 3, 1, "1000");
  e.Tab1()->FijarTab(5);
  Campo(e.Long(Long5), "2");
  Teclee(*e.Spread(Spread6), 1, 2, "0.35");
  Teclee(*e.Spread(Spread7), 1, 2, "2");
  e.Tab1()->FijarTab(7);
  Campo(e.Double1(), "1.6");
  e.Tab1()->FijarTab(8);
  Teclee(*e.Spread(Spread11), 3, 1, "250");
  e.Tab1()->FijarTab(9);
  Teclee(*e.Spread(Spread12), 1, 1, "0.2");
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
  Campo(e.Long(Long1), "3");
  guion.ResponderMensaje(RespuestaAceptar);
  QTest::mouseClick(e.Boton("TxButton3"), Qt::LeftButton);
  ASSERT_EQ(Mensajes().size(), 1);
  const QString aviso = Mensajes()[0];
  EXPECT_TRUE(aviso.contains("Juntasrestringidas")) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains("5")) << aviso.toStdString();
  EXPECT_EQ(Almacenada("V-1 AZOTEA").NT, 5) << "nothing written";
  EXPECT_TRUE(e.isVisible());

  e.Tab1()->FijarTab(3);
  Campo(e.Long(Long3), "4");
  QTest::mouseClick(e.Boton("TxButton3"), Qt::LeftButton);
  const ModeloViga guardada = Almacenada("V-1 AZOTEA");
  EXPECT_EQ(guardada.NT, 3);
  EXPECT_EQ(guardada.NumJuntasRestringidas, 4);
  EXPECT_EQ(guardada.LT, sesion.Viga.LT);
}

// Values no cell or field enters are shown and kept as stored: support kinds 5 and
// -1, which restrain nothing, show "5" and "-1" in their cells; they, a negative load
// factor and a negative FMayoracionTC are saved as they were read until the user
// changes them, also once more joints are restrained (only the new row, without a
// kind, becomes "Apoyo Fijo"), and the support cell then takes the kind typed.
TEST_F(EdicionVigaGuardado, StoredValuesNoCellEntersAreKeptUntilChanged) {
  {
    BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
    // Joints 1 to 3 restrained, joint 4 on its spring alone.
    bd.Ejecutar("DELETE FROM Juntasrestringidas WHERE NombreViga = ?1 AND R1 = 4", {kVigas[1].toStdString()});
    bd.Ejecutar("UPDATE Juntasrestringidas SET Apoyo = 5 WHERE NombreViga = ?1 AND R1 = 2",
                {kVigas[1].toStdString()});
    bd.Ejecutar("UPDATE Juntasrestringidas SET Apoyo = -1 WHERE NombreViga = ?1 AND R1 = 3",
                {kVigas[1].toStdString()});
    bd.Ejecutar("UPDATE GeneralViga SET FMayoracion = -1.5, FMayoracionTC = -1 WHERE NombreViga = ?1",
                {kVigas[1].toStdString()});
  }
  VigaDatos& e = Abra(2);
  const ModeloViga& m = sesion.Viga;
  int fila = 0, negativa = 0;
  for (int k = 1; k <= m.NumJuntasRestringidas; ++k) {
    if (m.Apoyo[size_t(k)] == 5) fila = k;
    if (m.Apoyo[size_t(k)] == -1) negativa = k;
  }
  ASSERT_GT(fila, 0);
  ASSERT_GT(negativa, 0);
  Teclee(*e.Spread(Spread2), 1, 1, "4.25");
  QTest::mouseClick(e.Boton("TxButton3"), Qt::LeftButton);
  ModeloViga guardada = Almacenada(kVigas[1]);
  EXPECT_EQ(guardada.LT[1], 4.25);
  EXPECT_EQ(guardada.Apoyo[size_t(fila)], 5);
  EXPECT_EQ(guardada.Apoyo[size_t(negativa)], -1);
  EXPECT_EQ(guardada.FMayoracion, -1.5);
  EXPECT_EQ(guardada.FMayoracionTC, -1);

  e.Tab1()->FijarTab(3);
  EXPECT_EQ(e.Spread(Spread4)->Texto(2, fila), "5");
  EXPECT_EQ(e.Spread(Spread4)->Texto(2, negativa), "-1");
  const int nueva = m.NumJuntasRestringidas + 1;
  Campo(e.Long(Long3), QString::number(nueva));
  Teclee(*e.Spread(Spread4), 1, nueva, "4");
  EXPECT_EQ(e.Spread(Spread4)->Texto(2, nueva), "1");
  QTest::mouseClick(e.Boton("TxButton3"), Qt::LeftButton);
  guardada = Almacenada(kVigas[1]);
  ASSERT_EQ(guardada.NumJuntasRestringidas, nueva);
  EXPECT_EQ(guardada.Apoyo[size_t(fila)], 5);
  EXPECT_EQ(guardada.Apoyo[size_t(negativa)], -1);
  EXPECT_EQ(guardada.R1[size_t(nueva)], 4);
  EXPECT_EQ(guardada.Apoyo[size_t(nueva)], ApoyoFijo);

  Teclee(*e.Spread(Spread4), 2, fila, "2");
  QTest::mouseClick(e.Boton("TxButton3"), Qt::LeftButton);
  EXPECT_EQ(Almacenada(kVigas[1]).Apoyo[size_t(fila)], RodilloEnX);
  EXPECT_TRUE(Mensajes().isEmpty()) << Mensajes().join("\n").toStdString();
}

// A stored negative length runs its span backwards, as a joint displaced past its
// neighbour does: its cell shows the length stored, page 1 lets the user on, and the
// beam is saved with it unchanged. A length typed into a cell still cannot be negative.
TEST_F(EdicionVigaGuardado, AStoredNegativeLengthIsShownAndSavedUnchanged) {
  {
    BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
    bd.Ejecutar("UPDATE Tramos SET LT = -4.5 WHERE NombreViga = ?1 AND Tramo = 1", {kVigas[1].toStdString()});
  }
  VigaDatos& e = Abra(2);
  EXPECT_EQ(e.Spread(Spread2)->Texto(1, 1), "-4.50");
  Teclee(*e.Spread(Spread1), 1, 1, "A1");
  QTest::mouseClick(e.Button2(), Qt::LeftButton);
  EXPECT_EQ(e.Pagina(), 2);
  QTest::mouseClick(e.Boton("TxButton3"), Qt::LeftButton);
  EXPECT_TRUE(Mensajes().isEmpty()) << Mensajes().join("\n").toStdString();
  EXPECT_FALSE(e.VigaModificada);
  const ModeloViga guardada = Almacenada(kVigas[1]);
  EXPECT_EQ(guardada.LT[1], -4.5);
  EXPECT_EQ(guardada.NombreEje[1], "A1");

  // The cell takes no minus sign.
  e.Tab1()->FijarTab(1);
  Teclee(*e.Spread(Spread2), 1, 2, "-3");
  EXPECT_EQ(sesion.Viga.LT[2], 3);
  EXPECT_EQ(e.Spread(Spread2)->Texto(1, 2), "3.00");
  EXPECT_EQ(e.Spread(Spread2)->Texto(1, 1), "-4.50");
}

// Names typed as people type, in mixed case: axis names and a steel designation
// reach the file as typed (trimmed), and the sketch's labels follow.
TEST_F(EdicionVigaGuardado, MixedCaseNamesTypedIntoTheGridsAreStoredAsTyped) {
  VigaDatos& e = Abra(5);  // a steel beam
  const QString nombre = QString::fromStdString(sesion.Viga.NombreVigaActual);
  Teclee(*e.Spread(Spread1), 1, 1, "Eje a-1");
  Teclee(*e.Spread(Spread1), 1, 2, " Muro Norte ");
  e.Tab1()->FijarTab(6);
  Teclee(*e.Spread(Spread8), 1, 1, "Hea 200 b");
  QTest::mouseClick(e.Boton("TxButton3"), Qt::LeftButton);
  EXPECT_FALSE(e.VigaModificada);
  const ModeloViga guardada = Almacenada(nombre);
  EXPECT_EQ(guardada.NombreEje[1], "Eje a-1");
  EXPECT_EQ(guardada.NombreEje[2], "Muro Norte");
  EXPECT_EQ(guardada.Designacion[1], "Hea 200 b");
  EXPECT_EQ(e.Spread(Spread2)->Texto(0, 1), "Eje a-1 - Muro Norte");
}

// A span without a length is no beam to store: "Salvar", or Yes to the closing or
// moving question, shows the span-length message naming the span, brings page 1
// back with that span's cell active, and writes nothing; once given a length the
// beam saves.
TEST_F(EdicionVigaGuardado, ASpanWithoutLengthIsRefusedOnPageOneAndNothingIsWritten) {
  enum class Salvada { Boton, Cierre, Siguiente };
  struct Caso {
    const char* nombre;
    int pagina;
    const char* tecleado;  // typed into span 2's length
    Salvada como;
  };
  const Caso casos[] = {
      {"emptied, Salvar on page 1", 1, "", Salvada::Boton},
      {"0, Salvar from page 3", 3, "0", Salvada::Boton},
      {"0.00, Salvar from page 9", 9, "0.00", Salvada::Boton},
      {"emptied, Yes on closing", 5, "", Salvada::Cierre},
      {"0, Yes on moving to the next beam", 4, "0", Salvada::Siguiente},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    VigaDatos& e = Abra(2);  // "V-2 ENTREPISO", 3 spans
    const QString nombre = QString::fromStdString(sesion.Viga.NombreVigaActual);
    Teclee(*e.Spread(Spread2), 1, 2, c.tecleado);
    ASSERT_EQ(sesion.Viga.LT[2], 0);
    e.Tab1()->FijarTab(c.pagina);
    QFile archivo(Ruta(kEjemplo));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray antes = archivo.readAll();
    archivo.close();

    guion = DialogosGuion();
    if (c.como != Salvada::Boton) guion.ResponderMensaje(RespuestaSi);
    guion.ResponderMensaje(RespuestaAceptar);
    if (c.como == Salvada::Boton) QTest::mouseClick(e.Boton("TxButton3"), Qt::LeftButton);
    else if (c.como == Salvada::Cierre) QTest::mouseClick(e.Boton("TxButton2"), Qt::LeftButton);
    else QTest::mouseClick(e.BtoMove(1), Qt::LeftButton);
    QApplication::processEvents();

    const QString aviso = "Longitud de los Tramos|¡No pueden existir Tramos con Longitud igual a "
                          "Cero (0)!\n\nTramo 2: " +
                          e.Spread(Spread2)->Texto(0, 2);
    ASSERT_FALSE(Mensajes().isEmpty()) << "nothing refused the save";
    EXPECT_EQ(Mensajes().back(), aviso);
    EXPECT_EQ(guion.Llamadas().back().mensaje.icono, IconoMensaje::Exclamacion);
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(QString::fromStdString(sesion.Viga.NombreVigaActual), nombre);
    EXPECT_EQ(e.Pagina(), 1);
    EXPECT_FALSE(e.Button1()->isEnabled());
    EXPECT_TRUE(e.Button2()->isEnabled());
    EXPECT_TRUE(e.Spread(Spread2)->hasFocus());
    EXPECT_EQ(e.Spread(Spread2)->FilaActiva(), 2);
    EXPECT_EQ(e.Spread(Spread2)->ColumnaActiva(), 1);
    EXPECT_TRUE(e.VigaModificada);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(archivo.readAll() == antes) << "the project file was written";
    archivo.close();

    Teclee(*e.Spread(Spread2), 1, 2, "4.5");
    QTest::mouseClick(e.Boton("TxButton3"), Qt::LeftButton);
    EXPECT_FALSE(e.VigaModificada);
    EXPECT_EQ(Almacenada(nombre).LT[2], 4.5);
    VigaDatos::Unica().Descargar();
  }
}

// Loads an earlier build stored outside their spans of "V-2 ENTREPISO": the beam
// opens in the editor as stored, and "Salvar" names the first load as its dialog
// names it (button, span, row and column or field, value and limits) and writes
// nothing.
TEST_F(EdicionVigaGuardado, ALoadStoredOutsideItsSpanIsNamedAsItsDialogNamesIt) {
  const std::vector<double> largos = LargosHorizontales(Almacenada(kVigas[1]));
  const double largo2 = largos[2];
  auto Texto = [](double v) { return QString::fromStdString(TextoNumero(v)); };
  struct Caso {
    const char* sql;
    QString aviso;
  };
  const Caso casos[] = {
      {"UPDATE CargasTramos SET CantW2 = 2, P1 = 750, LP1 = 1, P2 = 600, LP2 = 8.75 WHERE Tramo = 2",
       "Cargas Puntuales|Cargas Puntuales, tramo 2: La Posición de la Fila 2, Columna \"Lp (m)\" vale 8.75 y "
       "debe estar entre 0 y " + Texto(largo2) + " m, la longitud del tramo 2    "},
      {"UPDATE CargasTramos SET W5 = 900, la5 = -0.5 WHERE Tramo = 3",
       "Carga Trapezoidal Tipo 1|Carga Trapezoidal Tipo 1, tramo 3: La (m) vale -0.5 y debe estar entre 0 y " +
           Texto(largos[3]) + " m, la longitud del tramo 3    "},
      {"UPDATE CargasTramos SET CantW8 = 1, WIzq8_1 = 10, WDer8_1 = 20, La8_1 = 0, Lb8_1 = 1e6 WHERE Tramo = 1",
       "Carga Trapezoidal Tipo 2|Carga Trapezoidal Tipo 2, tramo 1: La Posición de la Fila 1, Columna \"Lb\" vale "
       "1e+06 y debe estar entre 0 y " +
           Texto(largos[1]) + " m, la longitud del tramo 1    "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sql);
    {
      BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
      bd.Ejecutar(std::string(c.sql) + " AND NombreViga = 'V-2 ENTREPISO'");
    }
    const ModeloViga guardada = Almacenada(kVigas[1]);
    VigaDatos& e = Abra(2, 7);
    EXPECT_EQ(sesion.Viga, guardada) << "the editor holds the beam as stored";
    guion = DialogosGuion();
    guion.ResponderMensaje(RespuestaAceptar);
    QTest::mouseClick(e.Boton("TxButton3"), Qt::LeftButton);
    ASSERT_EQ(Mensajes().size(), 1);
    EXPECT_EQ(Mensajes()[0], c.aviso);
    EXPECT_EQ(guion.Llamadas().back().mensaje.icono, IconoMensaje::Exclamacion);
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(Almacenada(kVigas[1]), guardada) << "nothing written";
    VigaDatos::Unica().Descargar();
    {
      BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
      bd.Ejecutar("UPDATE CargasTramos SET CantW2 = 0, W5 = 0, CantW8 = 0");
    }
  }
}

// The load dialog of a point load stored beyond its span shows the stored place and
// refuses OK until the place typed over it lies on the span; the mended beam saves.
TEST_F(EdicionVigaGuardado, TheLoadDialogShowsTheStoredPlaceUntilItIsMended) {
  {
    BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
    bd.Ejecutar("UPDATE CargasTramos SET CantW2 = 1, P1 = 750, LP1 = 99.5 WHERE Tramo = 2 AND NombreViga = "
                "'V-2 ENTREPISO'");
  }
  VigaDatos& e = Abra(2, 7);
  guion = DialogosGuion();  // the project window refused to draw it
  e.Spread(Spread10)->FijarTexto(1, 2, "1");
  bool visto = false;
  AlAbrirse<DialogoCargaMultiple>([&](DialogoCargaMultiple* d) {
    visto = true;
    Grid& g = *d->Spread1();
    EXPECT_EQ(g.Numero(2, 1), 99.5);
    EXPECT_EQ(g.Numero(1, 1), 750);
    guion.ResponderMensaje(RespuestaAceptar);
    QTest::mouseClick(d->TxButton1(), Qt::LeftButton);
    EXPECT_TRUE(d->isVisible()) << "OK refused the stored place";
    EXPECT_FALSE(sesion.CargaAceptada);
    Teclee(g, 2, 1, "2.25");
    QTest::mouseClick(d->TxButton1(), Qt::LeftButton);
  });
  QTest::mouseClick(e.Boton("TxButton25"), Qt::LeftButton);
  ASSERT_TRUE(visto);
  ASSERT_EQ(Mensajes().size(), 1);
  EXPECT_TRUE(Mensajes()[0].contains("La Posición de la Fila 1, Columna \"Lp (m)\" debe estar entre 0 y "))
      << Mensajes()[0].toStdString();
  EXPECT_EQ(sesion.Viga.Lp[2][1], 2.25);
  QTest::mouseClick(e.Boton("TxButton3"), Qt::LeftButton);
  EXPECT_EQ(Mensajes().size(), 1) << "saved without a message";
  EXPECT_EQ(Almacenada(kVigas[1]).Lp[2][1], 2.25);
  EXPECT_EQ(Almacenada(kVigas[1]).P[2][1], 750);
}

}  // namespace
