// The report button of the project window: print options, the fill with its
// progress panel, the output dialog, and the selected beam and its tab brought back
// afterwards, also when the fill fails.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <QAction>
#include <QDir>
#include <QTabBar>
#include <QTest>

#include "Analisis.h"
#include "Aplicacion.h"
#include "ControlesQor.h"
#include "DialogosGuion.h"
#include "DivuzProyecto.h"
#include "Herramientas.h"
#include "Grid.h"
#include "ImpreComando.h"
#include "ImpreDivuz.h"
#include "ImpreReport.h"
#include "LienzoImagen.h"
#include "Sesion.h"
#include "VentanasPrueba.h"

namespace {

const char* const kEjemplo = "Ejemplo Demostrativo.vig";

class BotonReporte : public ::testing::Test {
 protected:
  void SetUp() override {
    AplicacionVentanas();
    Prepare();
  }
  // The data folder with the example project and the work database, and the session
  // over them.
  void Prepare() {
    ASSERT_TRUE(carpeta_.isValid());
    QDir datos(carpeta_.path());
    datos.mkpath("Proyectos");
    datos.mkpath("Trabajo");
    datos.mkpath("ReportesExportados");
    s_.CarpetaDatos = carpeta_.path();
    s_.CarpetaProyectos = datos.filePath("Proyectos");
    s_.CarpetaPrograma = TRAVENOR_CARPETA_PROGRAMA;
    s_.VersionPrograma = "6.0";
    s_.NombreUsuario = "ana";
    s_.Dialogos = &guion_;
    const QString imagen = QString(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/";
    QFile::copy(imagen + kEjemplo, datos.filePath(QString("Proyectos/") + kEjemplo));
    QFile::copy(imagen + "Temporal.qor", datos.filePath("Trabajo/Temporal.mdb"));
    for (const char* f : {"Proyectos/Ejemplo Demostrativo.vig", "Trabajo/Temporal.mdb"})
      QFile::setPermissions(datos.filePath(f), QFile::ReadOwner | QFile::WriteOwner);
    s_.NombreProyecto = kEjemplo;
    RegistrarComandoReporte(s_.Comandos);
  }
  void TearDown() override {
    DivuzProyecto::Unica().Descargar();
    s_.Proyecto.RsDivuz = Registros();
    s_.Proyecto.BDProyecto.Cerrar();
    EXPECT_TRUE(guion_.Errores().isEmpty()) << guion_.Errores().join("; ").toStdString();
  }

  DivuzProyecto& Abrir() {
    DivuzProyecto& w = DivuzProyecto::Unica().Instancia(s_);
    w.Form_Load();
    w.showNormal();
    w.resize(1200, 800);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
    return w;
  }
  void Seleccione(DivuzProyecto& w, int fila, int pestana) {
    Grid& g = w.Spread1();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.RectCelda(1, fila).center());
    QTest::mouseClick(w.Tab1(), Qt::LeftButton, {}, w.Tab1()->tabRect(pestana - 1).center());
  }
  // Presses the report button; `opciones` acts in the print options dialog and
  // `salida`, when the output dialog opens, in it.
  void Reporte(DivuzProyecto& w, std::function<void(ImpreDivuz&)> opciones,
               std::function<void(ImpreReport&)> salida = {}) {
    AlAbrirseModal("ImpreDivuz", [opciones, salida](QWidget* v) {
      auto* d = qobject_cast<ImpreDivuz*>(v);
      ASSERT_TRUE(d) << v->objectName().toStdString();
      if (salida)
        AlAbrirseModal("ImpreReport", [salida](QWidget* r) {
          auto* rep = qobject_cast<ImpreReport*>(r);
          ASSERT_TRUE(rep) << r->objectName().toStdString();
          salida(*rep);
        });
      opciones(*d);
    });
    QTest::mouseClick(w.Boton("TxButton15"), Qt::LeftButton);
  }
  int Graficos() {
    BaseDatos bd(RutaTemporal(s_.CarpetaDatos).toStdString());
    Sentencia st(bd, "SELECT count(*) FROM Graficos");
    st.Paso();
    return st.Largo(0);
  }
  static void ConDiagramas(ImpreDivuz& d) {
    QTest::mouseClick(d.Check1(), Qt::LeftButton);
    QTest::mouseClick(d.TxButton2(), Qt::LeftButton);
  }
  static void Cerrar(ImpreReport& r) { QTest::mouseClick(r.Boton("TxButton6"), Qt::LeftButton); }

  QTemporaryDir carpeta_;
  Sesion s_;
  DialogosGuion guion_;
};

TEST_F(BotonReporte, DevuelveLaVigaYSuPestanaTrasElReporte) {
  DivuzProyecto& w = Abrir();
  EXPECT_TRUE(w.Boton("TxButton15")->isEnabled());
  for (int pestana = 1; pestana <= 4; ++pestana) {
    SCOPED_TRACE("pestaña " + std::to_string(pestana));
    Seleccione(w, 2, pestana);
    s_.Vista.FactorTexto = 2.0;
    s_.Vista.DivisionesDiseno = 7;
    const std::string nombre = w.Spread1().Texto(1, 2).toStdString();
    Reporte(w, ConDiagramas, Cerrar);
    EXPECT_EQ(Graficos(), 2 * w.Spread1().Filas());
    EXPECT_EQ(s_.Viga.NombreVigaActual, nombre);
    EXPECT_EQ(w.Spread1().FilaActiva(), 2);
    EXPECT_EQ(w.PestanaActiva(), pestana);
    EXPECT_EQ(s_.Vista.VerDiagramas, pestana == 2);
    EXPECT_EQ(s_.Vista.VerDiseno, pestana == 3);
    EXPECT_EQ(s_.Vista.VerReacciones, pestana == 4);
    EXPECT_TRUE(s_.Vista.DibujoPantalla);
    EXPECT_EQ(s_.Vista.FactorZoom, 1.0);
    EXPECT_EQ(s_.Vista.FactorTexto, 1.0);
    EXPECT_EQ(s_.Vista.DivisionesTramo, 10);
    EXPECT_EQ(s_.Vista.DivisionesDiseno, 2);
    EXPECT_FALSE(s_.DialogoAceptado);
    if (pestana >= 2) {  // analysed afresh: the results are the selected beam's
      ResultadosAnalisis r;
      DatosProyecto d = s_.Datos;
      AnalizarViga(s_.Viga, d, r);
      EXPECT_EQ(s_.Resultados.ReaccionVertical, r.ReaccionVertical);
    }
    EXPECT_EQ(w.Picture4().Imagen().size(), QSize(51, 51));
    EXPECT_FALSE(w.TxPanelP()->isVisible());
  }
}

TEST_F(BotonReporte, CancelarLasOpcionesNoEscribeNada) {
  DivuzProyecto& w = Abrir();
  Seleccione(w, 3, 2);
  const std::string nombre = s_.Viga.NombreVigaActual;
  Reporte(w, [](ImpreDivuz& d) { QTest::mouseClick(d.Button2(), Qt::LeftButton); });
  EXPECT_EQ(Graficos(), 0);
  EXPECT_FALSE(ImpreReport::Unica().Existe());
  EXPECT_EQ(s_.Viga.NombreVigaActual, nombre);
  EXPECT_TRUE(s_.Vista.VerDiagramas);
}

TEST_F(BotonReporte, UnaVigaDanadaSeInformaYLaVentanaVuelve) {
  DivuzProyecto& w = Abrir();
  Seleccione(w, 1, 2);
  const std::string nombre = s_.Viga.NombreVigaActual;
  const std::string danada = w.Spread1().Texto(1, 3).toStdString();
  s_.Proyecto.BDProyecto.Ejecutar("UPDATE Tramos SET LT = 'x' WHERE NombreViga = ?1", {danada});
  guion_.ResponderMensaje(RespuestaAceptar);
  Reporte(w, ConDiagramas);  // the output dialog never opens
  ASSERT_EQ(guion_.Llamadas().size(), 1u);
  EXPECT_TRUE(guion_.Llamadas()[0].mensaje.titulo.startsWith("Error Número: "));
  EXPECT_FALSE(ImpreReport::Unica().Existe());
  EXPECT_FALSE(w.TxPanelP()->isVisible());
  EXPECT_EQ(w.Picture4().Imagen().size(), QSize(51, 51));
  EXPECT_EQ(s_.Viga.NombreVigaActual, nombre);
  EXPECT_EQ(w.PestanaActiva(), 2);
  EXPECT_TRUE(s_.Vista.VerDiagramas);
  EXPECT_TRUE(s_.Vista.DibujoPantalla);
  EXPECT_EQ(Graficos(), 0) << "nothing of the failed fill is kept";
}

// The program under a file-size limit (a shell's `ulimit -f 64`), in a process of its
// own with the program's own application object: the fill of the work database
// passes the limit, and the write fails instead of the program ending. One box names
// the work database and the limit; the work database is left as it was, with no
// journal beside it; the program goes on.
class BotonReporteConLimite : public BotonReporte {
 protected:
  void SetUp() override {}  // in the process of its own alone
  void TearDown() override {}

  // What the program does on its way; every fault it finds on standard error, then
  // the process ends with their count.
  [[noreturn]] void Reporte64KB() {
    std::signal(SIGXFSZ, SIG_DFL);  // as a program starts, whatever the test runner left
    QTemporaryDir tiempoEjecucion;
    QFile::setPermissions(tiempoEjecucion.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(tiempoEjecucion.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char nombre[] = "travenor";
    char* argv[] = {nombre, nullptr};
    AplicacionTravenor programa(argc, argv);
    Prepare();  // not AplicacionVentanas(): the runtime folder it keeps would outlive the _Exit below
    int fallas = 0;
    const auto falla = [&fallas](const QString& que) {
      std::fprintf(stderr, "%s\n", que.toUtf8().constData());
      ++fallas;
    };
    const QString temporal = RutaTemporal(s_.CarpetaDatos);
    QFile archivo(temporal);
    archivo.open(QIODevice::ReadOnly);
    const QByteArray antes = archivo.readAll();
    archivo.close();
    const rlimit limite{64 * 1024, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    DivuzProyecto& w = Abrir();
    guion_.ResponderMensaje(RespuestaAceptar);
    Reporte(w, ConDiagramas);  // the output dialog never opens
    QApplication::processEvents();
    const int cajas = static_cast<int>(guion_.Llamadas().size());
    const QString texto = cajas ? guion_.Llamadas()[0].mensaje.texto : QString();
    if (cajas != 1) falla(QString("boxes: %1").arg(cajas));
    if (!texto.contains(temporal) || texto.count("límite de tamaño de archivo del proceso") != 1 ||
        !texto.contains("64 KB"))
      falla("the box: " + texto);
    archivo.open(QIODevice::ReadOnly);
    if (archivo.readAll() != antes) falla("the work database changed");
    for (const char* sufijo : {"-journal", "-wal"})
      if (QFile::exists(temporal + sufijo)) falla(temporal + sufijo + " left behind");
    if (!w.isVisible() || ImpreReport::Unica().Existe()) falla("the project window is not back alone");
    carpeta_.remove();
    tiempoEjecucion.remove();
    std::fflush(stderr);
    std::_Exit(fallas);
  }
};

// A temporary folder of the test's own, empty, for the processes it starts. The death
// test's statement runs in a process that runs the test again up to the statement,
// with this process's environment: there the folder is already given, and none is made.
class TemporalPropio {
 public:
  TemporalPropio() : antes_(qgetenv("TMPDIR")) {
    if (qEnvironmentVariableIsSet(kDado)) return;
    carpeta_.emplace();
    qputenv("TMPDIR", QFile::encodeName(carpeta_->path()));
    qputenv(kDado, "1");
  }
  ~TemporalPropio() {
    if (!carpeta_) return;
    qunsetenv(kDado);
    if (antes_.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", antes_);
  }
  TemporalPropio(const TemporalPropio&) = delete;
  TemporalPropio& operator=(const TemporalPropio&) = delete;
  // What is left in it.
  QStringList Contenido() const {
    return QDir(carpeta_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  }

 private:
  static constexpr const char* kDado = "TRAVENOR_PRUEBA_TEMPORAL_DADO";
  QByteArray antes_;
  std::optional<QTemporaryDir> carpeta_;
};

// The process ends by _Exit, which runs no destructor: it removes what it made in the
// temporary folder itself, and leaves the folder empty.
TEST_F(BotonReporteConLimite, UnaEscrituraSobreElLimiteSeInformaUnaVezYElProgramaSigue) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const TemporalPropio temporal;
  EXPECT_EXIT(Reporte64KB(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(temporal.Contenido(), QStringList{});
}

const char* const kCargaFuera =
    "UPDATE CargasTramos SET CantW2 = 1, P1 = 750, LP1 = 9.5 WHERE NombreViga = ?1 AND Tramo = 2";

// The failure the report's fill meets on a beam, after the redraw has refused another.
struct OtraFalla {
  const char* nombre;
  const char* dano;  // what makes the beam ?1 fail
  bool mismoNumero;  // as the redraw's refusal
};

void PrintTo(const OtraFalla& falla, std::ostream* salida) { *salida << falla.nombre; }

class DosFallas : public BotonReporte, public ::testing::WithParamInterface<OtraFalla> {};

// One action says each of its failures once, and no failure hides another: with
// the view zoomed, the report's first redraw refuses the selected beam (a load
// outside its span) and the fill then fails on another beam, by a failure of its own
// number or by the same refusal of another beam; both are said, and the restore that
// follows says the first no more.
TEST_P(DosFallas, CadaFallaDistintaDeUnaAccionSeDiceUnaVez) {
  const std::string rechazada = "V-3 VOLADO", danada = "V-1 AZOTEA";
  DivuzProyecto& w = Abrir();
  s_.Proyecto.BDProyecto.Ejecutar(kCargaFuera, {rechazada});
  s_.Proyecto.BDProyecto.Ejecutar(GetParam().dano, {danada});
  guion_.ResponderMensaje(RespuestaAceptar);
  Seleccione(w, 3, 1);
  guion_.ResponderMensaje(RespuestaAceptar);
  w.Menu1()->Herramienta("ID_ZoomIN")->trigger();
  ASSERT_EQ(guion_.Llamadas().size(), 2u) << "the selection and the zoom, each an action";
  ASSERT_NE(s_.Vista.FactorZoom, 1.0);

  guion_.ResponderMensaje(RespuestaAceptar);
  guion_.ResponderMensaje(RespuestaAceptar);
  Reporte(w, ConDiagramas);
  ASSERT_EQ(guion_.Llamadas().size(), 4u);
  const PeticionMensaje &primera = guion_.Llamadas()[2].mensaje, &segunda = guion_.Llamadas()[3].mensaje;
  EXPECT_TRUE(primera.texto.startsWith(QString::fromUtf8("La viga \"V-3 VOLADO\" no es válida: Cargas Puntuales, tramo 2")))
      << primera.texto.toStdString();
  EXPECT_NE(segunda.texto.trimmed(), primera.texto.trimmed());
  EXPECT_TRUE(segunda.texto.contains(QString::fromStdString(danada))) << segunda.texto.toStdString();
  EXPECT_TRUE(segunda.titulo.startsWith("Error Número: "));
  EXPECT_EQ(segunda.titulo == primera.titulo, GetParam().mismoNumero) << segunda.titulo.toStdString();
  EXPECT_FALSE(ImpreReport::Unica().Existe());
  EXPECT_EQ(s_.Viga.NombreVigaActual, rechazada);
  EXPECT_EQ(s_.Vista.FactorZoom, 1.0);
}

INSTANTIATE_TEST_SUITE_P(BotonReporte, DosFallas,
                         ::testing::Values(OtraFalla{"UnValorIlegible", "UPDATE Tramos SET LT = 'x' WHERE NombreViga = ?1",
                                                     false},
                                           OtraFalla{"OtraVigaRechazada", kCargaFuera, true}),
                         [](const ::testing::TestParamInfo<OtraFalla>& info) { return info.param.nombre; });

}  // namespace
