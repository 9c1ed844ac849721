// The CAD export launched from the project window, by its button and by its pop-up
// tool: the export window opens over the project window, and when it closes the
// project window's own beam, tab and view are back, its results freshly analysed.
#include <gtest/gtest.h>

#include <QAction>
#include <functional>
#include <QTabBar>
#include <QTest>

#include "Analisis.h"
#include "ControlesQor.h"
#include "CuadroDibujo.h"
#include "DivuzProyecto.h"
#include "ExportarCAD.h"
#include "Grid.h"
#include "Herramientas.h"
#include "EjemploEnVentana.h"

namespace {

class ExportaDivuzCADPrueba : public EjemploEnVentana {
 protected:
  void SetUp() override {
    EjemploEnVentana::SetUp();
    RegistrarComandosCAD(sesion.Comandos);
  }
};

// Whichever way it is opened, the export window moves the model to another beam
// and leaves its own view state; the project window brings back its beam with the
// drawing of its tab, analysed afresh on tabs 2 to 4.
TEST_F(ExportaDivuzCADPrueba, BringsBackTheProjectWindowsBeamTabAndView) {
  struct Caso {
    int pestana;
    bool porHerramienta;
    bool diagramas, diseno, reacciones;
  };
  const Caso casos[] = {{1, false, false, false, false}, {2, true, true, false, false},
                        {3, false, false, true, false},  {4, true, false, false, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pestana);
    DivuzProyecto& w = Proyecto();
    ClicCelda(w.Spread1(), 1, 2);
    w.FijarPestana(c.pestana);
    ResultadosAnalisis esperados;
    DatosProyecto datos = sesion.Datos;
    AnalizarViga(sesion.Viga, datos, esperados);
    QString vista;
    AlAbrirseModal("ExportarCAD", [&](QWidget* modal) {
      auto* exportar = qobject_cast<ExportarCAD*>(modal);
      ASSERT_NE(exportar, nullptr);
      vista = exportar->windowTitle();
      ClicCelda(*exportar->Spread1(), 2, 4);  // previews V-4 CUMBRERA
      sesion.Resultados = ResultadosAnalisis();
      sesion.Vista.FactorZoom = 3;
      sesion.Vista.DivisionesDiseno = 9;
      QTest::mouseClick(exportar->Boton("TxButton9"), Qt::LeftButton);
    });
    if (c.porHerramienta) w.Menu1()->Herramienta("ID_Marbelo")->trigger();
    else QTest::mouseClick(w.Boton("QorButton1"), Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_EQ(vista, "Exportar a Marbelo");
    EXPECT_FALSE(ExportarCAD::Unica().Existe());
    EXPECT_EQ(sesion.Viga.NombreVigaActual, "V-2 ENTREPISO");
    EXPECT_EQ(sesion.Viga.NT, 3);
    EXPECT_EQ(w.PestanaActiva(), c.pestana);
    const EstadoVista& v = sesion.Vista;
    EXPECT_EQ(v.VistaEditor, 0);
    EXPECT_EQ(v.FactorZoom, 1);
    EXPECT_EQ(v.DivisionesDiseno, 2);
    EXPECT_EQ(v.DivisionesTramo, 10);
    EXPECT_EQ(v.VerDiagramas, c.diagramas);
    EXPECT_EQ(v.VerDiseno, c.diseno);
    EXPECT_EQ(v.VerReacciones, c.reacciones);
    if (c.pestana > 1) {
      EXPECT_EQ(sesion.Resultados.MomentoInicial, esperados.MomentoInicial);
      EXPECT_EQ(sesion.Resultados.ReaccionVertical, esperados.ReaccionVertical);
    } else {
      EXPECT_TRUE(sesion.Resultados.MomentoInicial.empty()) << "tab 1 draws without analysing";
    }
    // The window is active again only once the desktop hands it back; its focus
    // widget is the one that then has the focus.
    EXPECT_EQ(w.focusWidget(), w.Picture1());
    DivuzProyecto::Unica().Descargar();
  }
}

// With a refused beam selected in the project window (a load outside its span),
// the export's preview says the refusal once; whatever the user does in the export
// window, the project window's restore as it closes is no new action and says no
// refusal said while the window was up.
TEST_F(ExportaDivuzCADPrueba, ClosingSaysNothingMoreOfTheRefusedBeam) {
  struct Caso {
    const char* nombre;
    std::function<void(ExportarCAD&)> dentro;
    QStringList titulos;  // of the boxes shown from the export button on
  };
  const QString rechazo = "Error Número: 5000";
  const Caso casos[] = {
      {"closed at once", [](ExportarCAD&) {}, {rechazo}},
      {"another row previewed", [](ExportarCAD& e) { ClicCelda(*e.Spread1(), 2, 4); }, {rechazo}},
      {"an export with no row ticked",
       [this](ExportarCAD& e) {
         guion.ResponderMensaje(RespuestaAceptar);
         ClicCelda(*e.Spread1(), 2, 1);
         QTest::mouseClick(e.Boton("TxButton1"), Qt::LeftButton);
       },
       {rechazo, "Exportar Viga a Marbelo 8.0"}},
      // Another program moves the load while the window is up: the refusal the
      // restore would say is first said by the preview of its row.
      {"the beam changed meanwhile and previewed again",
       [this](ExportarCAD& e) {
         {
           BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
           bd.Ejecutar("UPDATE CargasTramos SET LP1 = 8.5 WHERE NombreViga = ?1 AND Tramo = 2",
                       {kVigas[2].toStdString()});
         }
         ClicCelda(*e.Spread1(), 2, 4);
         guion.ResponderMensaje(RespuestaAceptar);
         ClicCelda(*e.Spread1(), 2, 3);
       },
       {rechazo, rechazo}},
  };
  {
    BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
    bd.Ejecutar("UPDATE CargasTramos SET CantW2 = 1, P1 = 750, LP1 = 9.5 WHERE NombreViga = ?1 AND Tramo = 2",
                {kVigas[2].toStdString()});
  }
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DivuzProyecto& w = Proyecto();
    guion.ResponderMensaje(RespuestaAceptar);
    ClicCelda(w.Spread1(), 1, 3);
    const size_t antes = guion.Llamadas().size();
    guion.ResponderMensaje(RespuestaAceptar);  // the preview's refusal
    AlAbrirseModal("ExportarCAD", [&](QWidget* modal) {
      auto* exportar = qobject_cast<ExportarCAD*>(modal);
      ASSERT_NE(exportar, nullptr);
      c.dentro(*exportar);
      QTest::mouseClick(exportar->Boton("TxButton9"), Qt::LeftButton);
    });
    QTest::mouseClick(w.Boton("QorButton1"), Qt::LeftButton);
    QApplication::processEvents();
    QStringList titulos;
    for (size_t i = antes; i < guion.Llamadas().size(); ++i) titulos << guion.Llamadas()[i].mensaje.titulo;
    EXPECT_EQ(titulos, c.titulos);
    EXPECT_EQ(QString::fromStdString(sesion.Viga.NombreVigaActual), kVigas[2]);
    EXPECT_EQ(guion.Pendientes(), 0);
    DivuzProyecto::Unica().Descargar();
  }
}

}  // namespace
