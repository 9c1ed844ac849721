// Delete and rename driven from the project window itself, on a copy of the example
// project: the buttons, the list, the label, the tab and the picture afterwards.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "Analisis.h"
#include "ControlesQor.h"
#include "CuadroDibujo.h"
#include "DivuzProyecto.h"
#include "Grid.h"
#include "LienzoImagen.h"
#include "ProyectoTemporal.h"

namespace {

// Copied into the temporary projects folder before each test; the setup requires five beams in it.
const char* const kEjemplo = "Ejemplo Demostrativo.vig";

// Reads column 1 of Spread1, rows counted from 1, so the list keeps the grid's order.
QStringList Lista(DivuzProyecto& w) {
  QStringList r;
  for (int f = 1; f <= w.Spread1().Filas(); ++f) r << w.Spread1().Texto(1, f);
  return r;
}

// Pixels of the picture that are neither background nor background grid.
int PuntosDibujados(const QImage& imagen) {
  int n = 0;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) {
      const QColor c = imagen.pixelColor(x, y);
      // Each pixel that matches neither color adds 1, so a picture with only background and grid
      // counts 0.
      n += c != Qt::white && c != QColor(0xD9, 0xE1, 0xEA);
    }
  return n;
}

class VentanaProyecto : public ProyectoTemporal {
 protected:
  void SetUp() override {
    ProyectoTemporal::SetUp();
    // The copy is made writable for its owner because delete and rename write to the project file.
    ASSERT_TRUE(QFile::copy(QString(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/" + kEjemplo,
                            Ruta(kEjemplo)));
    QFile::setPermissions(Ruta(kEjemplo), QFile::ReadOwner | QFile::WriteOwner);
    sesion.NombreProyecto = kEjemplo;
    // The window is a single instance reached through Unica(); Form_Load fills it from the session
    // before it is shown, and the five names are recorded once it is exposed and events have run.
    DivuzProyecto& w = DivuzProyecto::Unica().Instancia(sesion);
    w.Form_Load();
    w.showNormal();
    w.resize(1200, 800);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
    antes = Lista(w);
    ASSERT_EQ(antes.size(), 5);
  }
  void TearDown() override {
    // The window is unloaded first, then its record set is cleared before the project database
    // closes, and only then does the base check that every scripted answer was used.
    DivuzProyecto::Unica().Descargar();
    sesion.Proyecto.RsDivuz = Registros();
    sesion.Proyecto.BDProyecto.Cerrar();
    ProyectoTemporal::TearDown();
  }
  DivuzProyecto& w() { return *DivuzProyecto::Unica().Puntero(); }
  void ClicFila(int fila) {
    Grid& g = w().Spread1();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.RectCelda(1, fila).center());
  }
  void ClicPestana(int pestana) {
    // Tabs are counted from 1 here while tabRect counts from 0, hence pestana - 1.
    QTest::mouseClick(w().Tab1(), Qt::LeftButton, {}, w().Tab1()->tabRect(pestana - 1).center());
  }
  void Clic(const char* boton) { QTest::mouseClick(w().Boton(boton), Qt::LeftButton); }
  int Filas(const QString& nombre) {
    int n = 0;
    // Index 0 of TablasProyecto is skipped; the rows with that NombreViga in each other table are
    // summed, so 3 rows in one table and 2 in another give 5.
    for (size_t t = 1; t < TablasProyecto.size(); ++t) {
      Sentencia s(sesion.Proyecto.BDProyecto,
                  "SELECT count(*) FROM " + std::string(TablasProyecto[t]) + " WHERE NombreViga = ?1");
      s.Enlazar(1, nombre.toStdString());
      s.Paso();
      n += s.Largo(0);
    }
    return n;
  }

  QStringList antes;
};

// Deletes the third beam from tab 2 with two Yes answers; row 3 then holds the former fourth beam,
// which becomes current and is shown on tab 1 with diagrams off.
TEST_F(VentanaProyecto, DeleteButtonRemovesTheSelectedBeamAndShowsTheNextOnTheFirstTab) {
  EXPECT_TRUE(w().Boton("TxButton22")->isEnabled());
  ClicFila(3);
  ClicPestana(2);
  const QString borrada = antes[2];
  ASSERT_GT(Filas(borrada), 0);
  guion.ResponderMensaje(RespuestaSi);
  guion.ResponderMensaje(RespuestaSi);
  Clic("TxButton22");

  QStringList quedan = antes;
  quedan.removeAt(2);
  EXPECT_EQ(Lista(w()), quedan);
  EXPECT_EQ(Filas(borrada), 0);
  EXPECT_EQ(w().Spread1().FilaActiva(), 3);
  EXPECT_EQ(w().LblNombre()->text(), antes[3]);
  EXPECT_EQ(QString::fromStdString(sesion.Viga.NombreVigaActual), antes[3]);
  EXPECT_EQ(w().PestanaActiva(), 1);
  EXPECT_FALSE(sesion.Vista.VerDiagramas);
  EXPECT_TRUE(w().BtoMove(0)->isEnabled());
  EXPECT_TRUE(w().BtoMove(1)->isEnabled());
  EXPECT_GT(PuntosDibujados(w().Picture1()->Lienzo().Imagen()), 0);
}

// Five deletes of two answers each make ten calls; the clicks on the empty list must add none.
TEST_F(VentanaProyecto, DeletingEveryBeamLeavesTheGridAlone) {
  for (int i = 0; i < 5; ++i) {
    guion.ResponderMensaje(RespuestaSi);
    guion.ResponderMensaje(RespuestaSi);
    Clic("TxButton22");
  }
  EXPECT_EQ(w().Spread1().Filas(), 0);
  EXPECT_EQ(w().LblNombre()->text(), "");
  EXPECT_EQ(PuntosDibujados(w().Picture1()->Lienzo().Imagen()), 0);
  Clic("TxButton22");  // nothing left: nothing asked
  Clic("TxButton21");
  EXPECT_EQ(guion.Llamadas().size(), 10u);
}

// The name is typed in lower case with quotes and taken in capitals; the renamed beam moves to the
// top of the list, and its rows move whole from the old name to the new.
TEST_F(VentanaProyecto, RenameButtonRenamesTheBeamAndSelectsTheFirstWithItsResults) {
  ClicFila(4);
  ClicPestana(4);
  const QString viejo = antes[3];
  const int filas = Filas(viejo);
  guion.ResponderMensaje(RespuestaSi);
  AlAbrirseModal("Renombrar", [](QWidget* modal) {
    QTest::keyClicks(modal->findChild<QorText*>("Text1"), "a-0 \"primera\"");
    QTest::mouseClick(modal->findChild<QPushButton*>("Command2"), Qt::LeftButton);
  });
  Clic("TxButton21");

  const QString nuevo = "A-0 \"PRIMERA\"";
  QStringList esperada = antes;
  esperada.removeAt(3);
  esperada.prepend(nuevo);
  EXPECT_EQ(Lista(w()), esperada);
  EXPECT_EQ(Filas(viejo), 0);
  EXPECT_EQ(Filas(nuevo), filas);
  EXPECT_EQ(w().Spread1().FilaActiva(), 1);
  EXPECT_EQ(w().LblNombre()->text(), nuevo);
  // Row 1 is active, so BtoMove(0) is off and BtoMove(1) on.
  EXPECT_FALSE(w().BtoMove(0)->isEnabled());
  EXPECT_TRUE(w().BtoMove(1)->isEnabled());
  // Still on the reactions tab, with the reactions of the beam drawn.
  EXPECT_EQ(w().PestanaActiva(), 4);
  // Analyses the current beam with a copy of the project data into results of its own, showing the
  // window's results belong to the renamed beam.
  ResultadosAnalisis propios;
  DatosProyecto datos = sesion.Datos;
  AnalizarViga(sesion.Viga, datos, propios);
  EXPECT_EQ(sesion.Resultados.ReaccionVertical, propios.ReaccionVertical);
  EXPECT_EQ(QString::fromStdString(sesion.Viga.NombreVigaActual), nuevo);
  EXPECT_GT(PuntosDibujados(w().Picture1()->Lienzo().Imagen()), 0);
}

}  // namespace
