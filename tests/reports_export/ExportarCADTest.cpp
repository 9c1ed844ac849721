// The CAD export window driven as a user drives it, on a project of its own with
// concrete and steel beams: the list, the preview, the tick boxes, the folder
// button, the resize rules, and the export through scripted file dialogs and
// message boxes, with the CAD project read back with the sqlite3 shell.
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>
#include <fstream>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "Analisis.h"
#include "CadPrueba.h"
#include "ControlesQor.h"
#include "DesmontajePrueba.h"
#include "CuadroDibujo.h"
#include "DialogosGuion.h"
#include "DibujosResultado.h"
#include "ExportarCAD.h"
#include "Grid.h"
#include "Sesion.h"
#include "VentanasPrueba.h"

namespace {

const QColor Marcada(0xFF, 0xEF, 0xC4);

class ExportarCADPrueba : public CadPrueba {
 protected:
  void SetUp() override {
    AplicacionVentanas();
    // The settings of the run, never the user's.
    ASSERT_TRUE(ajustes_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ajustes_.path());
    qputenv("TRAVENOR_RAIZ", ajustes_.path().toLocal8Bit());
    CadPrueba::SetUp();
    // Concrete beams b, A, c, D, e and a steel one between them.
    for (const char* n : {"b", "A", "c", "D", "e"}) Guarde(VigaCad(n, {4.0, 3.0}));
    ModeloViga acero = VigaCad("B-ACERO", {4.0});
    acero.OpcionConcreto = 1;
    acero.B1[1] = 30;
    acero.T1[1] = 5000;
    Guarde(acero);
    sesion_.CarpetaPrograma = TRAVENOR_CARPETA_PROGRAMA;
    sesion_.NombreProyecto = "Edificio A.vig";
    sesion_.Dialogos = &guion_;
    sesion_.Proyecto.BDProyecto = AbrirProyecto(ruta_);
    LeerDatosProyecto(sesion_.Proyecto.BDProyecto, sesion_.Datos);
    sesion_.Viga.NombreVigaActual = "c";  // the project window's selected beam
  }
  void TearDown() override {
    ExportarCAD::Unica().Descargar();
    sesion_.Proyecto.BDProyecto.Cerrar();
    EXPECT_TRUE(guion_.Errores().isEmpty()) << guion_.Errores().join("; ").toStdString();
    EXPECT_EQ(guion_.Pendientes(), 0) << "scripted answers left unused";
    CadPrueba::TearDown();
  }

  ExportarCAD& Abrir() {
    ExportarCAD& w = ExportarCAD::Unica().Instancia(sesion_);
    w.Form_Load();
    w.show();
    w.resize(1000, 700);
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
    return w;
  }
  void Clic(ExportarCAD& w, int columna, int fila) {
    Grid& g = *w.Spread1();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.RectCelda(columna, fila).center());
  }
  void Boton(ExportarCAD& w, const char* nombre) {
    QTest::mouseClick(w.Boton(nombre), Qt::LeftButton);
  }
  QStringList Nombres(ExportarCAD& w) {
    QStringList r;
    for (int f = 1; f <= w.Spread1()->Filas(); ++f) r << w.Spread1()->Texto(2, f);
    return r;
  }
  QString Marcas(ExportarCAD& w) {
    QString r;
    for (int f = 1; f <= w.Spread1()->Filas(); ++f) r += w.Spread1()->Texto(1, f);
    return r;
  }
  // The message boxes shown, as "title|text".
  QStringList Mensajes() {
    QStringList r;
    for (const LlamadaDialogo& l : guion_.Llamadas())
      if (l.tipo == TipoDialogo::Mensaje) r << l.mensaje.titulo + "|" + l.mensaje.texto;
    return r;
  }

  QTemporaryDir ajustes_;
  DialogosGuion guion_;
  Sesion sesion_;
};

}  // namespace

TEST_F(ExportarCADPrueba, ListsTheConcreteBeamsInNameOrderAndPreviewsTheSelectedOne) {
  ExportarCAD& w = Abrir();
  EXPECT_EQ(w.windowTitle(), "Exportar a Marbelo");
  EXPECT_EQ(Nombres(w), (QStringList{"A", "b", "c", "D", "e"}));
  EXPECT_EQ(Marcas(w), "00000");
  EXPECT_EQ(w.Spread1()->TextoEncabezado(2, 1), "Divuz Continuas");
  EXPECT_TRUE(w.Opcion(1)->Valor());
  EXPECT_TRUE(w.Opcion(3)->Valor());
  EXPECT_EQ(sesion_.Vista.VistaEditor, 1);
  EXPECT_FALSE(sesion_.Vista.VerDiagramas || sesion_.Vista.VerDiseno);
  EXPECT_EQ(sesion_.Viga.NombreVigaActual, "c");
  EXPECT_EQ(sesion_.Viga.NT, 2);
  EXPECT_EQ(w.Spread1()->FilaActiva(), 3) << "the row of the beam previewed";
  // The preview shows a beam: its span bodies' colour is in the picture.
  const QImage img = w.Picture1()->Imagen();
  int cuerpo = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) cuerpo += img.pixelColor(x, y) == QColor(0xCF, 0xDB, 0xF3);
  EXPECT_GT(cuerpo, 100);
  EXPECT_FALSE(w.PanelP()->isVisible());
  EXPECT_EQ(Tag(w.Boton("TxButton1")), "Exportar a Marbelo");
}

// The highlighted row names the beam previewed: the project window's beam when the
// list holds it, else the first row's (a steel beam is not in the list). Leaving the
// row and coming back redraws the same picture.
TEST_F(ExportarCADPrueba, TheHighlightedRowIsTheBeamPreviewed) {
  Guarde(VigaCad("A", {6.0}));
  struct Caso {
    const char* seleccionada;
    int fila;
    const char* prevista;
    int tramos;
  };
  for (const Caso& c :
       {Caso{"B-ACERO", 1, "A", 1}, Caso{"D", 4, "D", 2}, Caso{"A", 1, "A", 1}, Caso{"e", 5, "e", 2}}) {
    SCOPED_TRACE(c.seleccionada);
    sesion_.Viga.NombreVigaActual = c.seleccionada;
    ExportarCAD& w = Abrir();
    EXPECT_EQ(w.Spread1()->FilaActiva(), c.fila);
    EXPECT_EQ(w.Spread1()->Texto(2, c.fila).toStdString(), c.prevista);
    EXPECT_EQ(sesion_.Viga.NombreVigaActual, c.prevista);
    EXPECT_EQ(sesion_.Viga.NT, c.tramos);
    EXPECT_EQ(sesion_.Viga.OpcionConcreto, 0);
    const QImage primera = w.Picture1()->Imagen();
    Clic(w, 2, c.fila == 1 ? 2 : 1);
    EXPECT_NE(w.Picture1()->Imagen(), primera);
    Clic(w, 2, c.fila);
    EXPECT_EQ(w.Picture1()->Imagen(), primera);
    ExportarCAD::Unica().Descargar();
  }
}

// With no concrete beam the list is empty and the preview shows the project
// window's beam, a steel one, as it was loaded; a project without any beam shows
// the background grid alone.
TEST_F(ExportarCADPrueba, AnEmptyListPreviewsTheProjectWindowsBeam) {
  sesion_.Vista.CuadriculaActiva = true;
  struct Caso {
    const char* seleccionada;
    const char* borrar;  // beams removed from the project first
    bool conViga;
  };
  for (const Caso& c : {Caso{"B-ACERO", "0", true}, Caso{"B-ACERO", "1", false}}) {
    SCOPED_TRACE(c.borrar);
    sesion_.Proyecto.BDProyecto.Ejecutar(std::string("DELETE FROM GeneralViga WHERE OpcionConcreto = ") + c.borrar);
    sesion_.Viga.NombreVigaActual = c.seleccionada;
    LeerViga(sesion_.Proyecto.BDProyecto, sesion_.Viga);  // as the project window shows it
    const ModeloViga mostrada = sesion_.Viga;
    ExportarCAD& w = Abrir();
    EXPECT_EQ(w.Spread1()->Filas(), 0);
    EXPECT_EQ(sesion_.Viga.NombreVigaActual, c.seleccionada);
    EXPECT_EQ(sesion_.Viga.NT, mostrada.NT);
    EXPECT_EQ(sesion_.Viga.OpcionConcreto, mostrada.OpcionConcreto);
    // The steel beam's body is drawn in the span colour; the grid is there either way.
    const QImage img = w.Picture1()->Imagen();
    std::map<QRgb, int> colores;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) ++colores[img.pixel(x, y)];
    EXPECT_EQ(colores[QColor(0xCF, 0xDB, 0xF3).rgb()] > 100, c.conViga);
    EXPECT_GE(colores.size(), 2u) << "the background grid";
    EXPECT_EQ(colores.size() > 3, c.conViga) << "a beam drawn over the grid";
    ExportarCAD::Unica().Descargar();
  }
}

// Entering another row previews that row's beam, once; another column of the same
// row draws nothing.
TEST_F(ExportarCADPrueba, ARowChangePreviewsItsBeamOnce) {
  Guarde(VigaCad("D", {4.0, 3.0, 5.0}));
  ExportarCAD& w = Abrir();
  Clic(w, 2, 4);
  EXPECT_EQ(sesion_.Viga.NombreVigaActual, "D");
  EXPECT_EQ(sesion_.Viga.NT, 3);
  EXPECT_EQ(w.RsDivuzExportar().Posicion(), 3);
  const QImage antes = w.Picture1()->Imagen();
  sesion_.Vista.FactorZoom = 2;  // a redraw would show it
  Clic(w, 1, 4);
  EXPECT_EQ(w.Picture1()->Imagen(), antes);
  Clic(w, 2, 2);
  EXPECT_EQ(sesion_.Viga.NombreVigaActual, "b");
  EXPECT_NE(w.Picture1()->Imagen(), antes);
}

TEST_F(ExportarCADPrueba, TickBoxesTakeTheirColourAndMarkAllDoesNot) {
  ExportarCAD& w = Abrir();
  Grid& g = *w.Spread1();
  Clic(w, 1, 2);
  EXPECT_EQ(g.Texto(1, 2), "1");
  EXPECT_EQ(g.ColorFondo(1, 2), Marcada);
  Clic(w, 1, 2);
  EXPECT_EQ(g.Texto(1, 2), "0");
  EXPECT_EQ(g.ColorFondo(1, 2), QColor(Qt::white));
  QTest::mouseClick(w.findChild<QorButton*>("SSCommand1"), Qt::LeftButton);
  EXPECT_EQ(Marcas(w), "11111");
  EXPECT_NE(g.ColorFondo(1, 3), Marcada);
  EXPECT_TRUE(g.hasFocus());
  QTest::mouseClick(w.findChild<QorButton*>("SSCommand2"), Qt::LeftButton);
  EXPECT_EQ(Marcas(w), "00000");
}

TEST_F(ExportarCADPrueba, ExportWithoutATickedRowOnlySaysSo) {
  ExportarCAD& w = Abrir();
  guion_.ResponderMensaje(RespuestaAceptar);
  Boton(w, "TxButton1");
  EXPECT_EQ(Mensajes(), QStringList{"Exportar Viga a Marbelo 8.0|No ha Seleccionado Divuz para "
                                    "Exportar a Marbelo!        \n"});
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(destino_)));
  EXPECT_TRUE(w.Spread1()->hasFocus());
}

// Three of five ticked into a new project named without its extension; the
// steel summary is the design tab's, whatever the project window last used.
TEST_F(ExportarCADPrueba, ExportsTheTickedRowsIntoANewProject) {
  ExportarCAD& w = Abrir();
  sesion_.Vista.DivisionesDiseno = 7;
  for (int fila : {1, 3, 5}) Clic(w, 1, fila);
  QTest::mouseClick(w.Opcion(2), Qt::LeftButton);
  QTest::mouseClick(w.Opcion(4), Qt::LeftButton);
  const std::string previa = sesion_.Viga.NombreVigaActual;  // the last row entered
  EXPECT_EQ(previa, "e");
  guion_.ResponderGuardar(QString::fromStdString((dir_ / "Obra").string()));
  guion_.ResponderMensaje(RespuestaSi);
  guion_.ResponderMensaje(RespuestaAceptar);
  Boton(w, "TxButton1");
  const auto& pedido = guion_.Llamadas().front().archivo;
  EXPECT_EQ(pedido.titulo, "Crear Nuevo Proyecto en Marbelo 8.0");
  EXPECT_EQ(pedido.nombre, "Edificio A.cad");
  EXPECT_EQ(pedido.carpeta, QDir(ajustes_.path()).filePath("Qor Software/Marbelo8/Proyectos"));
  EXPECT_FALSE(QFileInfo::exists(pedido.carpeta)) << "the CAD program's folder is never made";
  EXPECT_EQ(pedido.filtro, "Marbelo (*.Cad)");
  EXPECT_EQ(Mensajes(), (QStringList{
                            "Exportar a Marbelo 8.0|Obra.Cad       \nAnexar las Divuz Seleccionadas a Marbelo?       ",
                            "Exportar a Marbelo 8.0|Se Exportaron (3) Viga(s) con Éxito a Marbelo8.0!        \n"}));
  EXPECT_EQ(guion_.Llamadas()[1].mensaje.predeterminado, 1) << "Yes is the default";
  EXPECT_EQ(Consulta("SELECT Nombre FROM VigaDatos ORDER BY rowid"), (std::vector<std::string>{"A", "c", "e"}));
  EXPECT_EQ(Consulta("SELECT DISTINCT OpcionColInf FROM VigaEjes"), std::vector<std::string>{"-1"});
  EXPECT_EQ(Consulta("SELECT count(*) FROM Proyecto")[0], "1");
  EXPECT_EQ(w.ProgressBar1()->value(), 100);
  EXPECT_FALSE(w.PanelP()->isVisible());
  EXPECT_EQ(Marcas(w), "10101") << "the ticks stay";

  ModeloViga m = Leer("A");
  DatosProyecto d = sesion_.Datos;
  ResultadosAnalisis r;
  AnalizarViga(m, d, r);
  EstadoVista vista;
  vista.DivisionesDiseno = 2;
  ResumenAcero acero;
  ContextoDibujo ctx{m, d, r, vista, acero, {}};
  CalculeAceroTramos(ctx);
  EXPECT_EQ(Consulta("SELECT AsSupCentro, AsInfCentro FROM VigaRefTeorico WHERE Nombre = 'A' ORDER BY Tramo"),
            (std::vector<std::string>{QString("%1|%2").arg(acero.AsSupCentro[1], 0, 'f', 1).arg(acero.AsInfCentro[1], 0, 'f', 1).toStdString(),
                                      QString("%1|%2").arg(acero.AsSupCentro[2], 0, 'f', 1).arg(acero.AsInfCentro[2], 0, 'f', 1).toStdString()}));
  // The preview's beam and the view are the window's still.
  EXPECT_EQ(sesion_.Viga.NombreVigaActual, previa);
  EXPECT_EQ(sesion_.Vista.DivisionesDiseno, 7);
}

// Each pair of options keeps one selected, whatever the user clicks: a click on the
// selected one leaves it so, and a choice in one pair leaves the other pair's
// alone. "Exportar" then makes or opens the project and sets the supports as the
// options read.
TEST_F(ExportarCADPrueba, EachPairOfOptionsKeepsOneSelectedAndTheExportFollowsIt) {
  struct Caso {
    const char* nombre;
    std::vector<int> clics;  // Option1 .. Option4
    bool nuevo, sobreDivuz;
  };
  const Caso casos[] = {
      {"anexar, ya elegido", {1}, false, true},
      {"anexar, ya elegido, luego crear", {1, 2}, true, true},
      {"crear dos veces", {2, 2}, true, true},
      {"columnas dos veces, luego anexar", {4, 4, 1}, false, false},
      {"divuz, ya elegido, luego crear y anexar", {3, 2, 1}, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::filesystem::remove(destino_);
    const size_t antes = guion_.Llamadas().size();
    ExportarCAD& w = Abrir();
    for (int opcion : c.clics) QTest::mouseClick(w.Opcion(opcion), Qt::LeftButton);
    EXPECT_EQ(w.Opcion(1)->Valor(), !c.nuevo);
    EXPECT_EQ(w.Opcion(2)->Valor(), c.nuevo);
    EXPECT_EQ(w.Opcion(3)->Valor(), c.sobreDivuz);
    EXPECT_EQ(w.Opcion(4)->Valor(), !c.sobreDivuz);
    Clic(w, 1, 1);
    const QString destino = QString::fromStdString(destino_);
    if (c.nuevo) {
      guion_.ResponderGuardar(destino);
    } else {
      guion_.ResponderAbrir(destino);
      guion_.ResponderMensaje(RespuestaSi);  // create the missing project
    }
    guion_.ResponderMensaje(RespuestaSi);
    guion_.ResponderMensaje(RespuestaAceptar);
    Boton(w, "TxButton1");
    ASSERT_GT(guion_.Llamadas().size(), antes);
    EXPECT_EQ(guion_.Llamadas()[antes].tipo, c.nuevo ? TipoDialogo::GuardarArchivo : TipoDialogo::AbrirArchivo);
    EXPECT_EQ(Consulta("SELECT DISTINCT OpcionColInf FROM VigaEjes"),
              std::vector<std::string>{c.sobreDivuz ? "0" : "-1"});
    EXPECT_EQ(Consulta("SELECT Nombre FROM VigaDatos"), std::vector<std::string>{"A"});
    ExportarCAD::Unica().Descargar();
  }
}

// No to the replace question shows the dialog again, and a cancel then leaves the
// file as it was; so does Yes followed by No at the confirmation. Yes to both makes
// the new project there.
TEST_F(ExportarCADPrueba, AnExistingFileIsKeptUntilTheNewProjectIsWritten) {
  ExportarCAD& w = Abrir();
  Clic(w, 1, 1);
  QTest::mouseClick(w.Opcion(2), Qt::LeftButton);
  std::ofstream(destino_, std::ios::binary) << "el proyecto de otra obra";
  const QString destino = QString::fromStdString(destino_);
  const QString reemplazar =
      "Crear Proyecto en Marbelo|El Proyecto: Obra.Cad  Ya Existe...       \n¿Desea Usted Reemplazarlo?        \n";
  // No, then cancel.
  guion_.ResponderGuardar(destino);
  guion_.ResponderMensaje(RespuestaNo);
  guion_.ResponderGuardar("");
  Boton(w, "TxButton1");
  EXPECT_EQ(Mensajes(), QStringList{reemplazar});
  EXPECT_EQ(guion_.Llamadas()[0].mensaje.predeterminado, 1);
  EXPECT_EQ(guion_.Llamadas()[1].mensaje.predeterminado, 2) << "No is the default";
  EXPECT_EQ(guion_.Llamadas()[2].archivo.nombre, "Edificio A.cad");
  EXPECT_EQ(Bytes(destino_), "el proyecto de otra obra");
  const QString confirmar = "Exportar a Marbelo 8.0|Obra.Cad       \nAnexar las Divuz Seleccionadas a Marbelo?       ";
  // Yes, then No at the confirmation.
  guion_.ResponderGuardar(destino);
  guion_.ResponderMensaje(RespuestaSi);
  guion_.ResponderMensaje(RespuestaNo);
  Boton(w, "TxButton1");
  EXPECT_EQ(Mensajes(), (QStringList{reemplazar, reemplazar, confirmar}));
  EXPECT_EQ(Bytes(destino_), "el proyecto de otra obra");
  EXPECT_TRUE(w.Spread1()->hasFocus());
  // Yes to both.
  guion_.ResponderGuardar(destino);
  guion_.ResponderMensaje(RespuestaSi);
  guion_.ResponderMensaje(RespuestaSi);
  guion_.ResponderMensaje(RespuestaAceptar);
  Boton(w, "TxButton1");
  EXPECT_EQ(Mensajes(), (QStringList{reemplazar, reemplazar, confirmar, reemplazar, confirmar,
                                     "Exportar a Marbelo 8.0|Se Exportaron (1) Viga(s) con Éxito a Marbelo8.0!        \n"}));
  EXPECT_EQ(Consulta("SELECT Nombre FROM VigaDatos"), std::vector<std::string>{"A"});
  EXPECT_EQ(Archivos(), (std::vector<std::string>{"Obra.Cad", "Prueba.vig"}));
}

// Appending to a missing name asks to create it, and makes a whole new project.
TEST_F(ExportarCADPrueba, AppendingToANewNameAsksAndMakesTheProject) {
  ExportarCAD& w = Abrir();
  Clic(w, 1, 2);
  const QString destino = QString::fromStdString(destino_);
  const QString crear =
      "Abrir un Proyecto en Marbelo 8.0|El Proyecto: Obra.Cad  No Existe...       \n¿Desea Usted Crearlo?        \n";
  guion_.ResponderAbrir(destino);
  guion_.ResponderMensaje(RespuestaNo);
  guion_.ResponderAbrir(destino);
  guion_.ResponderMensaje(RespuestaSi);
  guion_.ResponderMensaje(RespuestaSi);
  guion_.ResponderMensaje(RespuestaAceptar);
  Boton(w, "TxButton1");
  EXPECT_EQ(guion_.Llamadas()[0].archivo.titulo, "Abrir un Proyecto en Marbelo 8.0");
  ASSERT_EQ(Mensajes().size(), 4);
  EXPECT_EQ(Mensajes()[0], crear);
  EXPECT_EQ(Mensajes()[1], crear);
  EXPECT_EQ(Consulta("SELECT Proyecto FROM Proyecto"), std::vector<std::string>{"Torre Sur"});
  EXPECT_EQ(Consulta("SELECT Nombre FROM VigaDatos"), std::vector<std::string>{"b"});
}

// A failure is reported with its number and no success message; a foreign file is
// refused untouched.
TEST_F(ExportarCADPrueba, AFailureIsReportedAndNothingIsClaimed) {
  ExportarCAD& w = Abrir();
  Clic(w, 1, 1);
  const std::string ajeno = std::string("\0\1\0\0Standard Jet DB\0", 20) + std::string(500, 'x');
  std::ofstream(destino_, std::ios::binary) << ajeno;
  guion_.ResponderAbrir(QString::fromStdString(destino_));
  guion_.ResponderMensaje(RespuestaSi);
  guion_.ResponderMensaje(RespuestaAceptar);
  Boton(w, "TxButton1");
  ASSERT_EQ(Mensajes().size(), 2);
  EXPECT_TRUE(Mensajes()[1].startsWith("Error:" + QString::number(ErrArchivoNoValido) + "|"));
  EXPECT_TRUE(Mensajes()[1].endsWith("       "));
  EXPECT_EQ(Bytes(destino_), ajeno);
  EXPECT_FALSE(w.PanelP()->isVisible());
}

// A target the export reads (the open project, the work database) or a read-only
// one is refused in the error box naming it before any question, whether appending
// or making a new project, and the dialog comes back; a damaged CAD project (SQLite's
// quick check) is refused once opened. Nothing is written to any of them.
TEST_F(ExportarCADPrueba, ATargetItReadsOrMayNotTouchIsRefusedNamingIt) {
  sesion_.CarpetaDatos = QString::fromStdString(dir_.string());
  const std::string trabajo = (dir_ / "Trabajo" / "Temporal.mdb").string();
  std::filesystem::create_directories(dir_ / "Trabajo");
  std::filesystem::copy_file(std::string(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/Temporal.qor", trabajo);
  const std::string plantilla = std::string(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/ImagenCAD8.qor";
  const std::string protegido = (dir_ / "Protegido.Cad").string();
  std::filesystem::copy_file(plantilla, protegido);
  std::filesystem::permissions(protegido, std::filesystem::perms(0444));
  // The template's copy with the page of its general row overwritten: an append never reads it.
  std::filesystem::copy_file(plantilla, destino_);
  int64_t pagina = 0;
  {
    BaseDatos bd(destino_);
    Sentencia s(bd, "SELECT rootpage FROM sqlite_master WHERE name = 'Proyecto'");
    ASSERT_TRUE(s.Paso());
    pagina = s.Largo(0) - 1;
  }
  std::string danado = Bytes(destino_);
  danado.replace(static_cast<size_t>(pagina) * 4096, 4096, std::string(4096, '\xA5'));
  std::ofstream(destino_, std::ios::binary | std::ios::trunc) << danado;
  struct Caso {
    const char* nombre;
    std::string destino, razon;
    bool nuevo;         // "Crear un Nuevo Proyecto", else appending
    bool antesDeAbrir;  // refused before any question
  };
  const Caso casos[] = {
      {"anexar al proyecto abierto", ruta_, "es el mismo archivo que", false, true},
      {"anexar a la base de trabajo", trabajo, "es el mismo archivo que", false, true},
      {"anexar a un proyecto de sólo lectura", protegido, "es de sólo lectura", false, true},
      {"crear sobre el proyecto abierto", ruta_, "es el mismo archivo que", true, true},
      {"crear sobre un proyecto de sólo lectura", protegido, "es de sólo lectura", true, true},
      {"anexar a un proyecto dañado", destino_, "está dañado", false, false},
  };
  ExportarCAD& w = Abrir();
  Clic(w, 1, 1);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (!w.Opcion(c.nuevo ? 2 : 1)->Valor()) QTest::mouseClick(w.Opcion(c.nuevo ? 2 : 1), Qt::LeftButton);
    const std::string proyecto = Bytes(ruta_), temporal = Bytes(trabajo), antes = Bytes(c.destino);
    const qsizetype mensajes = Mensajes().size();
    const QString destino = QString::fromStdString(c.destino);
    c.nuevo ? guion_.ResponderGuardar(destino) : guion_.ResponderAbrir(destino);
    if (!c.antesDeAbrir) guion_.ResponderMensaje(RespuestaSi);
    guion_.ResponderMensaje(RespuestaAceptar);
    if (c.antesDeAbrir) c.nuevo ? guion_.ResponderGuardar("") : guion_.ResponderAbrir("");
    Boton(w, "TxButton1");
    ASSERT_EQ(Mensajes().size(), mensajes + (c.antesDeAbrir ? 1 : 2));
    EXPECT_TRUE(Mensajes().back().startsWith("Error:")) << Mensajes().back().toStdString();
    EXPECT_TRUE(Mensajes().back().contains(QString::fromStdString("\"" + c.destino + "\" " + c.razon)))
        << Mensajes().back().toStdString();
    EXPECT_EQ(Bytes(ruta_), proyecto);
    EXPECT_EQ(Bytes(trabajo), temporal);
    EXPECT_EQ(Bytes(c.destino), antes);
  }
  EXPECT_EQ(Archivos(), (std::vector<std::string>{"Obra.Cad", "Protegido.Cad", "Prueba.vig", "Trabajo"}));
}

// The folder button hands the CAD projects folder to the desktop and makes none: a
// folder the desktop cannot open (a missing one among them) is named to the user;
// the setting's folder takes the default's place.
TEST_F(ExportarCADPrueba, FolderButtonOpensTheCadProjectsFolderAndSaysWhenItCannot) {
  ExportarCAD& w = Abrir();
  const QString predeterminada = QDir(ajustes_.path()).filePath("Qor Software/Marbelo8/Proyectos");
  const QString propia = QDir(ajustes_.path()).filePath("Marbelo propio");
  struct Caso {
    QString ajuste;  // empty: no setting
    bool abre;       // whether the desktop opens it
    QString abierta;
  };
  for (const Caso& c : {Caso{"", true, predeterminada}, Caso{"", false, predeterminada}, Caso{propia, false, propia}}) {
    SCOPED_TRACE(c.abierta.toStdString() + (c.abre ? " opened" : " not opened"));
    QSettings("Qor Software", "Travenor").setValue("CarpetaMarbelo", c.ajuste);
    guion_.EscritorioResponde(c.abre);
    if (!c.abre) guion_.ResponderMensaje(RespuestaAceptar);
    const qsizetype antes = Mensajes().size();
    Boton(w, "QorButton1");
    EXPECT_EQ(guion_.Abiertos().last(), c.abierta);
    EXPECT_FALSE(QFileInfo::exists(c.abierta));
    const QStringList nuevos = Mensajes().mid(antes);
    ASSERT_EQ(nuevos.size(), c.abre ? 0 : 1);
    if (!c.abre) {
      EXPECT_TRUE(nuevos[0].startsWith("Travenor|No se pudo abrir \"" + c.abierta + "\":"));
    }
  }
  EXPECT_FALSE(QFileInfo::exists(QDir(ajustes_.path()).filePath("Qor Software/Marbelo8"))) << "nothing made on the way";
}

// The list keeps its left margin, the buttons stay centred at the bottom, the
// marking buttons under the list, the preview fills the space under Frame2 with
// its border one pixel around it.
TEST_F(ExportarCADPrueba, ResizeKeepsTheLayoutRules) {
  ExportarCAD& w = Abrir();
  QWidget* frame1 = w.findChild<QWidget*>("Frame1");
  QWidget* frame2 = w.findChild<QWidget*>("Frame2");
  QWidget* panel1 = w.findChild<QWidget*>("Panel1");
  QWidget* panel2 = w.findChild<QWidget*>("Panel2");
  QWidget* shape1 = w.findChild<QWidget*>("Shape1");
  for (QSize tamano : {QSize(1000, 700), QSize(1400, 900), QSize(800, 500)}) {
    SCOPED_TRACE(tamano.width());
    w.resize(tamano);
    QApplication::processEvents();
    const QRect lista = w.Spread1()->geometry(), previa = w.Picture1()->geometry();
    EXPECT_EQ(lista.x(), 14);
    EXPECT_NEAR(panel1->x() + panel1->width() / 2, frame1->width() / 2, 1);
    EXPECT_EQ(panel1->geometry().bottom() + 1, frame1->height() - 2);
    EXPECT_EQ(panel2->geometry().topLeft(), QPoint(lista.x(), lista.bottom() + 1 + 2));
    EXPECT_EQ(previa.right(), frame2->geometry().right() - 1);
    EXPECT_EQ(previa.bottom(), lista.bottom() - 1);
    EXPECT_EQ(shape1->geometry(), previa.adjusted(-1, -1, 1, 1));
    EXPECT_EQ(w.Picture1()->Imagen().size(), previa.size()) << "redrawn at its new size";
  }
}

// A beam the preview cannot read is reported; the window stays and the next row previews.
TEST_F(ExportarCADPrueba, ABeamThatCannotBeReadIsReported) {
  Sentencia(sesion_.Proyecto.BDProyecto, "UPDATE Tramos SET LT = NULL WHERE NombreViga = 'b'").Ejecutar();
  ExportarCAD& w = Abrir();
  guion_.ResponderMensaje(RespuestaAceptar);
  Clic(w, 2, 2);
  ASSERT_EQ(Mensajes().size(), 1);
  EXPECT_TRUE(Mensajes()[0].startsWith("Error Número: "));
  Clic(w, 2, 4);
  EXPECT_EQ(sesion_.Viga.NombreVigaActual, "D");
  EXPECT_TRUE(w.isVisible());
}

// A beam with a load outside its span, as an earlier build could store it: the
// preview refuses it as the project window's tabs do, in the words of the editor's
// load dialogs, once for the row entered and not again as the window is resized;
// its export is refused in the same words.
TEST_F(ExportarCADPrueba, ABeamWithALoadOutsideItsSpanIsRefusedInThePreviewAndTheExport) {
  Sentencia(sesion_.Proyecto.BDProyecto,
            "UPDATE CargasTramos SET CantW2 = 1, P1 = 750, LP1 = 9.5 WHERE NombreViga = 'b' AND Tramo = 2")
      .Ejecutar();
  const QString palabras = QString::fromUtf8(
      "La viga \"b\" no es válida: Cargas Puntuales, tramo 2: La Posición de la Fila 1, Columna \"Lp (m)\" vale "
      "9.5 y debe estar entre 0 y 3 m, la longitud del tramo 2.");
  const auto cuerpos = [](const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == QColor(0xCF, 0xDB, 0xF3);
    return n;
  };
  ExportarCAD& w = Abrir();
  EXPECT_GT(cuerpos(w.Picture1()->Imagen()), 100);
  guion_.ResponderMensaje(RespuestaAceptar);
  Clic(w, 2, 2);
  ASSERT_EQ(Mensajes().size(), 1);
  EXPECT_EQ(Mensajes()[0].trimmed(), "Error Número: 5000|" + palabras);
  EXPECT_EQ(cuerpos(w.Picture1()->Imagen()), 0) << "the beam is not drawn";
  w.resize(1100, 750);
  QApplication::processEvents();
  EXPECT_EQ(Mensajes().size(), 1) << "a resize says nothing more";

  Clic(w, 1, 2);
  guion_.ResponderAbrir(QString::fromStdString(destino_));
  guion_.ResponderMensaje(RespuestaSi);  // create the missing project
  guion_.ResponderMensaje(RespuestaSi);
  guion_.ResponderMensaje(RespuestaAceptar);
  Boton(w, "TxButton1");
  ASSERT_EQ(Mensajes().size(), 4);
  EXPECT_EQ(Mensajes()[3].trimmed(), "Error:" + QString::number(ErrDatosNoValidos) + "|" + palabras);
}

// A press that enters the row of a refused beam shows no box while the button is
// down, where the box would take the release and lose the click: the preview's
// refusal comes once, as the button is released, and a click on the tick box ticks it.
TEST_F(ExportarCADPrueba, APressOnARefusedBeamsRowSaysItOnReleaseAndTheTickFollows) {
  Sentencia(sesion_.Proyecto.BDProyecto,
            "UPDATE CargasTramos SET CantW2 = 1, P1 = 750, LP1 = 9.5 WHERE NombreViga = 'b' AND Tramo = 2")
      .Ejecutar();
  struct Caso {
    int columna;
    QString marca;
  };
  for (const Caso& c : {Caso{1, "1"}, Caso{2, "0"}}) {
    SCOPED_TRACE(c.columna);
    sesion_.Viga.NombreVigaActual = "c";
    ExportarCAD& w = Abrir();
    Grid& g = *w.Spread1();
    const QPoint celda = g.RectCelda(c.columna, 2).center();
    const qsizetype antes = Mensajes().size();
    guion_.ResponderMensaje(RespuestaAceptar);
    QTest::mousePress(g.viewport(), Qt::LeftButton, {}, celda);
    EXPECT_EQ(Mensajes().size(), antes) << "no box while the button is down";
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, celda);
    ASSERT_EQ(Mensajes().size(), antes + 1);
    EXPECT_TRUE(Mensajes().back().startsWith(QString::fromUtf8("Error Número: 5000|La viga \"b\" no es válida")))
        << Mensajes().back().toStdString();
    EXPECT_EQ(sesion_.Viga.NombreVigaActual, "b");
    EXPECT_EQ(g.Texto(1, 2), c.marca);
    EXPECT_EQ(g.ColorFondo(1, 2) == Marcada, c.marca == "1");
    w.resize(1100, 750);
    QApplication::processEvents();
    EXPECT_EQ(Mensajes().size(), antes + 1) << "a resize says nothing more";
    ExportarCAD::Unica().Descargar();
  }
}

// Deleted while it is up with the focus in each kind of control it has: what the
// control reports as the focus leaves it reaches no window that is going.
TEST_F(ExportarCADPrueba, DeletedWithTheFocusInsideItHearsNothingMore) {
  EXPECT_TRUE(DestruyaConElFocoEnCadaControl([this] { return &Abrir(); }).contains("Grid"));
}
