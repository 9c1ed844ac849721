// The project window's new, edit and copy commands, each as the user runs it: the
// dialog, the editor over the window, and what the window shows afterwards.
#include <QAction>
#include <QPointer>
#include <QTabBar>

#include "Analisis.h"
#include "ControlesQor.h"
#include "EditorPrueba.h"
#include "Herramientas.h"
#include "NuevaViga.h"
#include "OperacionesModelo.h"
#include "VigaSalvarComo.h"

namespace {

using VigaDatosProyecto = EditorPrueba;

// What the editor showed when it came up over the project window.
struct Visto {
  // Captured inside the AlAbrirse callback while the editor is up, because the editor is closed
  // before the project window's click returns.
  QString titulo;
  int pagina = 0;
  bool anterior = false, siguiente = false;
};

// In one pass the project is empty; in the other it holds "ZETA". Although "ZETA" sorts after
// "NUEVA", the new beam must stay on the last row rather than being sorted into place.
TEST_F(VigaDatosProyecto, NewBeamOpensTheEditorAndStaysTheListsLastRow) {
  for (bool otra : {false, true}) {
    SCOPED_TRACE(otra);
    const QString titulo = otra ? "Una.vig" : "Vacio.vig";
    const DatosProyecto datos = DatosConMateriales();
    NuevoArchivo(titulo, &datos);
    if (otra) {
      ProyectoAbierto p;
      p.BDProyecto = AbrirProyecto(Ruta(titulo).toStdString());
      AbrirRegistrosProyecto(p);
      ModeloViga m;
      m.NombreVigaActual = "ZETA";  // sorts after the new beam's name
      ValoresInicialesViga(m);
      p.VigaNueva = true;
      SalvarViga(p, m);
    }
    sesion.NombreProyecto = titulo;
    DivuzProyecto& w = Proyecto();
    Visto visto;
    // The editor's handler is registered inside the dialog's handler, before the dialog's OK click
    // that opens the editor.
    AlAbrirse<NuevaViga>([&](NuevaViga* d) {
      AlAbrirse<VigaDatos>([&](VigaDatos* e) {
        visto = {e->windowTitle(), e->Pagina(), e->BtoMove(0)->isEnabled(),
                 e->BtoMove(1)->isEnabled()};
        e->TxButton2_Click();
      });
      // The typed name "nueva" is stored and shown uppercased as "NUEVA".
      QTest::keyClicks(d->Text1(), "nueva");
      QTest::mouseClick(d->Button1(), Qt::LeftButton);
    });
    QTest::mouseClick(w.Boton("TxButton3"), Qt::LeftButton);

    EXPECT_EQ(visto.titulo, "Datos Generales de la Viga: [ NUEVA ]");
    EXPECT_EQ(visto.pagina, 1);
    EXPECT_EQ(visto.anterior, otra);
    EXPECT_FALSE(visto.siguiente);
    // With "ZETA" present the list has 2 rows and the new beam is row 2; otherwise it is row 1.
    const int filas = otra ? 2 : 1;
    ASSERT_EQ(w.Spread1().Filas(), filas);
    EXPECT_EQ(w.Spread1().Texto(1, filas), "NUEVA");
    EXPECT_EQ(w.Spread1().FilaActiva(), filas);
    EXPECT_EQ(w.LblNombre()->text(), "NUEVA");
    EXPECT_EQ(w.BtoMove(0)->isEnabled(), otra);
    EXPECT_FALSE(w.BtoMove(1)->isEnabled());
    EXPECT_EQ(w.PestanaActiva(), 1);
    EXPECT_EQ(sesion.Vista.VistaEditor, 0);
    EXPECT_FALSE(sesion.Proyecto.VigaSalvada);
    EXPECT_FALSE(sesion.Proyecto.VigaNueva);
    EXPECT_EQ(sesion.Viga.NombreVigaActual, "NUEVA");
    EXPECT_EQ(sesion.Viga.NT, 1) << "a new beam is stored with one span";
    EXPECT_EQ(w.focusWidget(), w.Picture1()) << "the picture has the window's focus";
    DivuzProyecto::Unica().Descargar();
  }
}

// Edit on each tab: the beam is saved in the editor, and the tab shows it afterwards,
// its results analysed afresh on tabs 2 to 4.
TEST_F(VigaDatosProyecto, EditShowsTheEditedBeamOnTheActiveTab) {
  // Tabs 1 to 3 open the editor with TxButton19, and tab 4 with the menu tool ID_Editar.
  for (int pestana = 1; pestana <= 4; ++pestana) {
    SCOPED_TRACE(pestana);
    DivuzProyecto& w = Proyecto();
    // Clicking cell (1, 2) selects list row 2, "V-2 ENTREPISO", which has beams before and after
    // it.
    QTest::mouseClick(w.Spread1().viewport(), Qt::LeftButton, {},
                      w.Spread1().RectCelda(1, 2).center());
    w.FijarPestana(pestana);
    // Values no reset would produce, so tab 3 shows its reset: 6 becomes 10, 5 becomes 2, and 2
    // becomes 1.
    sesion.Vista.DivisionesTramo = 6;
    sesion.Vista.DivisionesDiseno = 5;
    sesion.Vista.FactorTexto = 2;
    Visto visto;
    AlAbrirse<VigaDatos>([&](VigaDatos* e) {
      visto = {e->windowTitle(), e->Pagina(), e->BtoMove(0)->isEnabled(),
               e->BtoMove(1)->isEnabled()};
      // The diagram and design views are off while the editor is open.
      EXPECT_FALSE(sesion.Vista.VerDiagramas || sesion.Vista.VerDiseno);
      sesion.Viga.LT[1] += 1.0;
      e->MarqueModificada();
      // Si answers the save question raised by "Retorno".
      guion.ResponderMensaje(RespuestaSi);
      e->TxButton2_Click();
    });
    if (pestana == 4) w.Menu1()->Herramienta("ID_Editar")->trigger();
    else QTest::mouseClick(w.Boton("TxButton19"), Qt::LeftButton);

    EXPECT_EQ(visto.titulo, "Datos Generales de la Viga: [ V-2 ENTREPISO ]");
    EXPECT_TRUE(visto.anterior && visto.siguiente);
    const ModeloViga guardada = Almacenada(kVigas[1]);
    EXPECT_EQ(sesion.Viga, guardada) << "the window holds the stored, edited beam";
    EXPECT_EQ(sesion.Vista.VistaEditor, 0);
    EXPECT_EQ(sesion.Vista.VerDiagramas, pestana == 2);
    EXPECT_EQ(sesion.Vista.VerDiseno, pestana == 3);
    EXPECT_EQ(sesion.Vista.VerReacciones, pestana == 4);
    if (pestana > 1) {
      ResultadosAnalisis r;
      DatosProyecto d = sesion.Datos;
      // The expected results come from analysing the stored beam afresh on a copy of the project
      // data.
      AnalizarViga(guardada, d, r);
      EXPECT_EQ(sesion.Resultados.ReaccionVertical, r.ReaccionVertical);
      EXPECT_EQ(sesion.Resultados.MomentoInicial, r.MomentoInicial);
    }
    if (pestana == 3) {
      EXPECT_EQ(sesion.Vista.DivisionesTramo, 10);
      EXPECT_EQ(sesion.Vista.DivisionesDiseno, 2);
      EXPECT_EQ(sesion.Vista.FactorTexto, 1);
    }
    EXPECT_EQ(sesion.Vista.FactorZoom, 1);
    EXPECT_EQ(w.focusWidget(), w.Picture1()) << "the picture has the window's focus";
    // The script is reset so each tab starts with no recorded dialogs.
    guion = DialogosGuion();
  }
}

// The joint numbers switched on in the editor's sketch belong to the sketch: the
// project window, which has no tool for them, draws as it drew before.
TEST_F(VigaDatosProyecto, JointNumbersOfTheSketchStayInTheEditor) {
  for (int pestana : {1, 3}) {
    SCOPED_TRACE(pestana);
    DivuzProyecto& w = Proyecto();
    QTest::mouseClick(w.Spread1().viewport(), Qt::LeftButton, {},
                      w.Spread1().RectCelda(1, 2).center());
    w.FijarPestana(pestana);
    // The picture before the editor opens is the reference the window must draw again afterwards.
    const QImage antes = w.Picture1()->Imagen();
    AlAbrirse<VigaDatos>([&](VigaDatos* e) {
      const QImage sin = e->Picture1()->Imagen();
      e->Menu1()->Herramienta("ID_NJuntas")->trigger();
      EXPECT_NE(e->Picture1()->Imagen(), sin) << "the sketch numbers its joints";
      e->TxButton2_Click();
    });
    QTest::mouseClick(w.Boton("TxButton19"), Qt::LeftButton);
    // The joint-numbering flag turned on in the editor is off again once the window is back.
    EXPECT_FALSE(sesion.Vista.NumerarJuntas);
    EXPECT_EQ(w.Picture1()->Imagen(), antes);
    DivuzProyecto::Unica().Descargar();
  }
}

// The window opens on row 1, so two "next" moves inside the editor end on row 3, kVigas[2], which
// the window must then show.
TEST_F(VigaDatosProyecto, AMoveInsideTheEditorLeavesTheWindowOnTheBeamItClosedOn) {
  DivuzProyecto& w = Proyecto();
  AlAbrirse<VigaDatos>([&](VigaDatos* e) {
    QTest::mouseClick(e->BtoMove(1), Qt::LeftButton);
    QTest::mouseClick(e->BtoMove(1), Qt::LeftButton);
    e->TxButton2_Click();
  });
  QTest::mouseClick(w.Boton("TxButton19"), Qt::LeftButton);
  EXPECT_EQ(w.Spread1().FilaActiva(), 3);
  EXPECT_EQ(w.LblNombre()->text(), kVigas[2]);
  EXPECT_EQ(QString::fromStdString(sesion.Viga.NombreVigaActual), kVigas[2]);
  EXPECT_EQ(sesion.Viga, Almacenada(kVigas[2]));
  // Row 3 of 5 has beams on both sides, so both move buttons are enabled.
  EXPECT_TRUE(w.BtoMove(0)->isEnabled() && w.BtoMove(1)->isEnabled());
}

// "A-COPIA" would sort first by name, yet it is appended as row 6, the last row, and selected.
TEST_F(VigaDatosProyecto, CopyAppendsTheCopyAsTheSelectedLastRow) {
  DivuzProyecto& w = Proyecto();
  QTest::mouseClick(w.Spread1().viewport(), Qt::LeftButton, {}, w.Spread1().RectCelda(1, 2).center());
  // Si answers the confirmation the copy command asks before its name dialog opens.
  guion.ResponderMensaje(RespuestaSi);  // "Salvar Como (Crear) la Viga..."
  AlAbrirse<VigaSalvarComo>([&](VigaSalvarComo* d) {
    QTest::keyClicks(d->Text1(), "A-COPIA");
    QTest::mouseClick(d->Button1(), Qt::LeftButton);
  });
  QTest::mouseClick(w.Boton("TxButton20"), Qt::LeftButton);
  ASSERT_EQ(w.Spread1().Filas(), 6);
  EXPECT_EQ(w.Spread1().Texto(1, 6), "A-COPIA") << "the copy stays last whatever its name";
  EXPECT_EQ(w.Spread1().FilaActiva(), 6);
  EXPECT_EQ(w.LblNombre()->text(), "A-COPIA");
  EXPECT_TRUE(w.BtoMove(0)->isEnabled());
  EXPECT_FALSE(w.BtoMove(1)->isEnabled());
  EXPECT_EQ(w.PestanaActiva(), 1);
  EXPECT_FALSE(sesion.DialogoAceptado);
  ModeloViga copia = Almacenada("A-COPIA"), origen = Almacenada(kVigas[1]);
  // The copy differs from its source only by name, so the name is aligned before comparing whole
  // models.
  copia.NombreVigaActual = origen.NombreVigaActual;
  EXPECT_EQ(copia, origen);
  EXPECT_EQ(sesion.Viga.NombreVigaActual, "A-COPIA");
  EXPECT_EQ(w.focusWidget(), w.Picture1()) << "the picture has the window's focus";
}

// Both the new-beam and copy dialogs are cancelled. The list keeps 5 rows, no editor exists, and
// the file keeps 5 GeneralViga rows.
TEST_F(VigaDatosProyecto, ACancelledDialogAddsNothing) {
  DivuzProyecto& w = Proyecto();
  AlAbrirse<NuevaViga>([](NuevaViga* d) { QTest::mouseClick(d->Button2(), Qt::LeftButton); });
  QTest::mouseClick(w.Boton("TxButton3"), Qt::LeftButton);
  AlAbrirse<VigaSalvarComo>([](VigaSalvarComo* d) { d->Button2_Click(); });
  QTest::mouseClick(w.Boton("TxButton20"), Qt::LeftButton);
  EXPECT_EQ(w.Spread1().Filas(), 5);
  EXPECT_FALSE(VigaDatos::Unica().Existe());
  EXPECT_EQ(w.focusWidget(), w.Picture1()) << "the picture has the window's focus";
  BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
  EXPECT_EQ(Registros(bd, "GeneralViga").Cantidad(), 5);
}

// A beam that cannot be read is reported and never opened in the editor.
TEST_F(VigaDatosProyecto, EditRefusesABeamItCannotRead) {
  DivuzProyecto& w = Proyecto();
  {
    BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
    // A NULL span length makes the first beam, the one selected when the window opens, unreadable.
    bd.Ejecutar("UPDATE Tramos SET LT = NULL WHERE NombreViga = ?", {kVigas[0].toStdString()});
  }
  // Aceptar closes the error box that the edit command raises.
  guion.ResponderMensaje(RespuestaAceptar);
  QTest::mouseClick(w.Boton("TxButton19"), Qt::LeftButton);
  ASSERT_EQ(guion.Llamadas().size(), 1u);
  EXPECT_TRUE(guion.Llamadas()[0].mensaje.titulo.startsWith("Error Número: "));
  EXPECT_FALSE(VigaDatos::Unica().Existe());
  EXPECT_EQ(sesion.Vista.VistaEditor, 0);
}

// A point load an earlier build stored beyond span 2 of "V-2 ENTREPISO": selecting
// the beam reads it, but the project window neither draws nor analyses it, naming
// the beam, the span and the load; the editor opens on it as stored, and "Anexar"
// copies it as stored.
TEST_F(VigaDatosProyecto, ABeamWithALoadOutsideItsSpanOpensInTheEditorAndIsCopiedAsStored) {
  {
    BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
    // Load 1 on span 2 is placed at 99.5 m, beyond the span's length.
    bd.Ejecutar("UPDATE CargasTramos SET CantW2 = 1, P1 = 750, LP1 = 99.5 WHERE Tramo = 2 AND NombreViga = ?",
                {kVigas[1].toStdString()});
  }
  const ModeloViga guardada = Almacenada(kVigas[1]);
  // The load is read back unchanged; Lp is indexed by span and then by load, here span 2 and load
  // 1.
  EXPECT_EQ(guardada.Lp[2][1], 99.5);
  DivuzProyecto& w = Proyecto();
  // Each tab clears the script, selects the beam, and then selects row 1 so the next pass's click
  // is a fresh selection.
  for (int pestana : {1, 2}) {
    SCOPED_TRACE(pestana);
    w.FijarPestana(pestana);
    guion = DialogosGuion();
    QTest::mouseClick(w.Spread1().viewport(), Qt::LeftButton, {}, w.Spread1().RectCelda(1, 2).center());
    // The warning appears when the beam is drawn, so pending events are processed before looking
    // for it.
    QApplication::processEvents();
    ASSERT_FALSE(guion.Llamadas().empty()) << "the beam was drawn";
    const QString aviso = guion.Llamadas().front().mensaje.texto;
    // The span's length, which ends the message, is left out, so only these two parts are matched.
    for (const char* parte : {"La viga \"V-2 ENTREPISO\" no es válida: Cargas Puntuales, tramo 2: ",
                              "La Posición de la Fila 1, Columna \"Lp (m)\" vale 99.5 y debe estar entre 0 y "})
      EXPECT_TRUE(aviso.contains(QString::fromUtf8(parte))) << aviso.toStdString();
    EXPECT_EQ(sesion.Viga, guardada);
    QTest::mouseClick(w.Spread1().viewport(), Qt::LeftButton, {}, w.Spread1().RectCelda(1, 1).center());
  }
  QTest::mouseClick(w.Spread1().viewport(), Qt::LeftButton, {}, w.Spread1().RectCelda(1, 2).center());
  w.FijarPestana(1);
  bool abierto = false;
  AlAbrirse<VigaDatos>([&](VigaDatos* e) {
    abierto = true;
    EXPECT_EQ(sesion.Viga, guardada);
    e->TxButton2_Click();
  });
  QTest::mouseClick(w.Boton("TxButton19"), Qt::LeftButton);
  EXPECT_TRUE(abierto) << "the editor opened on the beam";

  guion = DialogosGuion();
  // Si answers the copy confirmation; the copy is stored as the beam was, then refused under its
  // uppercased name.
  guion.ResponderMensaje(RespuestaSi);
  AlAbrirse<VigaSalvarComo>([&](VigaSalvarComo* d) {
    QTest::keyClicks(d->Text1(), "V-2 Copia");
    QTest::mouseClick(d->Button1(), Qt::LeftButton);
  });
  QTest::mouseClick(w.Boton("TxButton20"), Qt::LeftButton);
  ModeloViga copia = Almacenada("V-2 Copia");
  copia.NombreVigaActual = guardada.NombreVigaActual;
  EXPECT_EQ(copia, guardada);
  ASSERT_FALSE(guion.Llamadas().empty());
  const QString aviso = guion.Llamadas().back().mensaje.texto;
  EXPECT_TRUE(aviso.startsWith("La viga \"V-2 COPIA\" no es válida: Cargas Puntuales, tramo 2: "))
      << "the copy is refused as the beam: " << aviso.toStdString();
  guion = DialogosGuion();
}

// "V-2 ENTREPISO" stored with no spans: its joint 1 alone. Every tab shows it with
// no message (the picture cleared, the results those of its one joint), the editor
// opens on it with no span rows and one joint row, and "Anexar" copies it.
TEST_F(VigaDatosProyecto, ABeamWithoutSpansIsShownEditedAndCopied) {
  {
    BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
    // The beam is set to no spans, and every joint row beyond joint 1 is deleted, leaving the lone
    // joint 1.
    for (const char* sql : {"UPDATE GeneralViga SET NT = 0 WHERE NombreViga = ?1",
                            "DELETE FROM Juntasrestringidas WHERE R1 > 1 AND NombreViga = ?1",
                            "DELETE FROM JuntasResortes WHERE R10 > 1 AND NombreViga = ?1",
                            "DELETE FROM JuntasDesplazadas WHERE R3 > 1 AND NombreViga = ?1",
                            "DELETE FROM AccionesNodales WHERE R2 > 1 AND NombreViga = ?1"})
      bd.Ejecutar(sql, {kVigas[1].toStdString()});
  }
  const ModeloViga guardada = Almacenada(kVigas[1]);
  ASSERT_EQ(guardada.NT, 0);
  DivuzProyecto& w = Proyecto();
  for (int pestana = 1; pestana <= 4; ++pestana) {
    SCOPED_TRACE(pestana);
    w.FijarPestana(pestana);
    QTest::mouseClick(w.Spread1().viewport(), Qt::LeftButton, {}, w.Spread1().RectCelda(1, 2).center());
    QApplication::processEvents();
    // No tab raises a message for a spanless beam; the front call is printed only if one appears.
    EXPECT_TRUE(guion.Llamadas().empty()) << guion.Llamadas().front().mensaje.texto.toStdString();
    EXPECT_EQ(sesion.Viga, guardada);
    if (pestana > 1) {
      // With one joint the results hold one joint, and its vertical reaction at index 1 is a
      // finite number.
      EXPECT_EQ(sesion.Resultados.NumeroJuntas, 1);
      EXPECT_TRUE(std::isfinite(sesion.Resultados.ReaccionVertical.at(1)));
    }
    QTest::mouseClick(w.Spread1().viewport(), Qt::LeftButton, {}, w.Spread1().RectCelda(1, 1).center());
  }
  QTest::mouseClick(w.Spread1().viewport(), Qt::LeftButton, {}, w.Spread1().RectCelda(1, 2).center());
  w.FijarPestana(1);
  int tramos = -1, juntas = -1;
  AlAbrirse<VigaDatos>([&](VigaDatos* e) {
    // Spread2 holds span rows and Spread1 holds joint rows: 0 and 1 for this beam.
    tramos = e->Spread(VigaDatos::Spread2)->Filas();
    juntas = e->Spread(VigaDatos::Spread1)->Filas();
    e->TxButton2_Click();
  });
  QTest::mouseClick(w.Boton("TxButton19"), Qt::LeftButton);
  EXPECT_EQ(tramos, 0);
  EXPECT_EQ(juntas, 1);
  EXPECT_TRUE(guion.Llamadas().empty());
  EXPECT_EQ(sesion.Viga, guardada);

  AlAbrirse<VigaSalvarComo>([&](VigaSalvarComo* d) {
    QTest::keyClicks(d->Text1(), "V-2 Copia");
    QTest::mouseClick(d->Button1(), Qt::LeftButton);
  });
  // The Si is queued after the name dialog's handler is set up but before the click, so it answers
  // the confirmation.
  guion.ResponderMensaje(RespuestaSi);
  QTest::mouseClick(w.Boton("TxButton20"), Qt::LeftButton);
  ModeloViga copia = Almacenada("V-2 Copia");
  copia.NombreVigaActual = guardada.NombreVigaActual;
  EXPECT_EQ(copia, guardada);
}

// A point load stored beyond span 1 of the first beam: each user action that meets
// it says so in one box, in the words of the editor's load buttons and dialogs, and
// what follows one action (the opening's resizes, the drawing after a refused
// analysis, the restore after the editor) says nothing more.
TEST_F(VigaDatosProyecto, ALoadOutsideItsSpanIsSaidOncePerActionAsTheEditorNamesIt) {
  {
    BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
    // Load 1 on span 1 of the first beam, the beam the window opens on, is placed beyond the span.
    bd.Ejecutar("UPDATE CargasTramos SET CantW2 = 1, P1 = 750, LP1 = 99.5 WHERE Tramo = 1 AND NombreViga = ?",
                {kVigas[0].toStdString()});
  }
  // The message ends with the span's horizontal length as TextoNumero formats it, so it is
  // computed here from the stored beam.
  const double largo = LargosHorizontales(Almacenada(kVigas[0]))[1];
  const QString palabras = QString::fromUtf8(
                               "La viga \"V-1 AZOTEA\" no es válida: Cargas Puntuales, tramo 1: La Posición de la "
                               "Fila 1, Columna \"Lp (m)\" vale 99.5 y debe estar entre 0 y %1 m, la longitud del "
                               "tramo 1.")
                               .arg(QString::fromStdString(TextoNumero(largo)));
  size_t vistas = 0;
  // Returns the texts of the boxes shown since the previous call and advances vistas past them, so
  // each check sees only one action's boxes.
  const auto nuevas = [&] {  // the boxes shown since the last look
    QStringList textos;
    for (; vistas < guion.Llamadas().size(); ++vistas) textos << guion.Llamadas()[vistas].mensaje.texto.trimmed();
    return textos;
  };

  // Queued before the window opens, because opening draws the first beam and warns once.
  guion.ResponderMensaje(RespuestaAceptar);
  DivuzProyecto& w = Proyecto();
  EXPECT_EQ(nuevas(), QStringList{palabras}) << "opening";
  // Dibujado of the picture is empty: only the background grid was drawn.
  EXPECT_TRUE(Dibujado(w.Picture1()->Imagen()).isEmpty()) << "the background grid alone";
  w.resize(900, 700);
  QApplication::processEvents();
  EXPECT_EQ(nuevas(), QStringList{}) << "a resize";

  guion.ResponderMensaje(RespuestaAceptar);
  auto* pestanas = w.findChild<QTabBar*>("Tab1");
  // Tab index 1 is the second tab, whose analysis is refused with the same message.
  QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
  EXPECT_EQ(nuevas(), QStringList{palabras}) << "tab 2";
  ClicCelda(w.Spread1(), 1, 2);
  EXPECT_EQ(nuevas(), QStringList{}) << "another beam";
  guion.ResponderMensaje(RespuestaAceptar);
  ClicCelda(w.Spread1(), 1, 1);
  EXPECT_EQ(nuevas(), QStringList{palabras}) << "the beam again";

  // Queued for the box that "Editar" shows before the editor comes up; the message must already be
  // recorded when the editor opens.
  guion.ResponderMensaje(RespuestaAceptar);
  QStringList antesDelEditor;
  AlAbrirse<VigaDatos>([&](VigaDatos* e) {
    antesDelEditor = nuevas();
    QTest::mouseClick(e->findChild<QorButton*>("TxButton2"), Qt::LeftButton);  // "Retorno"
  });
  QTest::mouseClick(w.Boton("TxButton19"), Qt::LeftButton);
  EXPECT_EQ(antesDelEditor, QStringList{palabras}) << "\"Editar\"";
  // Closing the editor and restoring the window adds no further box.
  EXPECT_EQ(nuevas(), QStringList{}) << "\"Retorno\"";
  EXPECT_FALSE(VigaDatos::Unica().Existe());
}

// With an empty project both commands return without opening the editor or the copy dialog, and
// the list stays empty.
TEST_F(VigaDatosProyecto, EditAndCopyDoNothingWithoutBeams) {
  const DatosProyecto datos = DatosConMateriales();
  NuevoArchivo("Vacio.vig", &datos);
  sesion.NombreProyecto = "Vacio.vig";
  DivuzProyecto& w = Proyecto();
  w.TxButton19_Click();
  w.TxButton20_Click();
  EXPECT_FALSE(VigaDatos::Unica().Existe());
  EXPECT_FALSE(VigaSalvarComo::Unica().Existe());
  EXPECT_EQ(w.Spread1().Filas(), 0);
}

}  // namespace
