// The main window, the about box and the splash, offscreen, driven as a user would.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "ArchivosPrueba.h"
#include "ControlesQor.h"
#include "DesmontajePrueba.h"
#include "DialogosGuion.h"
#include "ErrorQor.h"
#include "Herramientas.h"
#include "MenuP.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "Sesion.h"
#include "Sobre.h"
#include "Splash.h"
#include "Tapiz.h"
#include "VentanasPrueba.h"

namespace {

// Dialogs go to the guion, which records messages and opened paths instead of showing them. The
// data and program folders are temporary, and they hold a 300 x 200 default wallpaper, the help
// page and the manual.
class VentanaPrincipal : public ::testing::Test {
 protected:
  void SetUp() override {
    AplicacionVentanas();
    s.CarpetaDatos = datos.path();
    s.CarpetaPrograma = programa.path();
    s.NombreUsuario = "Ing. Pérez";
    s.Dialogos = &guion;
    Imagen(RutaTapizPredeterminado(datos.path()), QSize(300, 200), Qt::darkCyan);
    Escriba(programa.filePath("Manual/AyudaTravenor6.pdf"), "%PDF");
    Escriba(programa.filePath("AyudaTravenor.html"), "<html/>");
  }
  // Any error recorded by the guion fails the test. The pointer is reset so the next test starts
  // from Normal.
  void TearDown() override {
    EXPECT_TRUE(guion.Errores().isEmpty()) << guion.Errores().join("\n").toStdString();
    PunteroPantalla(Puntero::Normal);
  }
  // A main window shown and laid out.
  std::unique_ptr<MenuP> Abierta() {
    auto m = std::make_unique<MenuP>(s);
    m->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m.get()));
    return m;
  }

  QTemporaryDir datos, programa;
  DialogosGuion guion;
  Sesion s;
};

// The caption reads the session's project name, with empty brackets when there is none.
// ActualiceTitulo re-reads it, and a new window reads it when constructed.
TEST_F(VentanaPrincipal, CaptionNamesTheCurrentProject) {
  auto m = std::make_unique<MenuP>(s);
  EXPECT_EQ(m->windowTitle(), "Travenor 6.0  Proyecto: []");
  s.NombreProyecto = "Edificio Sur.vig";
  m->ActualiceTitulo();
  EXPECT_EQ(m->windowTitle(), "Travenor 6.0  Proyecto: [Edificio Sur.vig]");
  MenuP otra(s);
  EXPECT_EQ(otra.windowTitle(), "Travenor 6.0  Proyecto: [Edificio Sur.vig]");
}

// Separators map to empty strings, so their positions are compared too.
QStringList Nombres(const QList<QAction*>& acciones) {
  QStringList n;
  for (QAction* a : acciones) n << (a->isSeparator() ? QString() : a->objectName());
  return n;
}

TEST_F(VentanaPrincipal, MenusAndButtonBarHoldTheToolsInOrder) {
  MenuP m(s);
  const QStringList menus = Nombres(m.menuBar()->actions());
  EXPECT_EQ(menus, QStringList({"ID_Proyecto", "ID_Análisis", "ID_BaseDatos", "ID_&Mantenimiento",
                                "ID_Ayuda"}));
  const QStringList titulos = {"&PROYECTO", "&ANÁLISIS_DISEÑO", "&PERFILES_METÁLICOS",
                               "&MANTENIMIENTO", "&AYUDA"};
  const QList<QStringList> contenidos = {
      {"ID_Proyecto_Nuevo", "ID_Proyecto_Abrir", "ID_Proyecto_Modificar", "",
       "ID_Proyecto_Salvarcomo", "", "ID_Proyecto_Eliminar", "", "ID_ConfigurarPantalla", "",
       "ID_Salida"},
      {"ID_AnalizarDivuz"},
      {"ID_BaseDatos_Perfiles"},
      {"ID_Mantenimiento_Reparar", "", "ID_Explorador"},
      {"ID_Ayuda_Temas", "", "ID_Manual", "", "ID_Acerca"}};
  for (int i = 0; i < menus.size(); ++i) {
    // Each menu is looked up by the object name of its menu bar action.
    QMenu* menu = m.Menu1()->Menu(menus[i]);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), titulos[i]);
    EXPECT_EQ(Nombres(menu->actions()), contenidos[i]);
  }
  auto* botones = m.findChild<QToolBar*>("BarraBotones");
  ASSERT_NE(botones, nullptr);
  EXPECT_EQ(Nombres(botones->actions()),
            QStringList({"ID_Proyecto_Nuevo", "ID_Proyecto_Abrir", "ID_Proyecto_Modificar", "",
                         "ID_AnalizarDivuz", "", "ID_Ayuda_Temas", "", "ID_Explorador"}));
}

// Captions and tips are compared verbatim, spelling, blanks and tabs included. A tip is checked
// only where the table gives one.
TEST_F(VentanaPrincipal, ToolCaptionsTooltipsAndEnabledStates) {
  MenuP m(s);
  const struct {
    const char* id;
    const char* titulo;
    const char* ayuda;
  } tabla[] = {
      {"ID_Proyecto_Nuevo", "&NUEVO PROYECTO...", " CREAR NUEVO PROYECTO "},
      {"ID_Proyecto_Abrir", "&ABRIR PROYECTO EXISTENTE...", " ABRIR UN PROYECTO EXISTENTE "},
      {"ID_Proyecto_Modificar", "&EDITAR LOS DATOS GENERLAES...", " EDITAR LOS DATOS GENERLAES "},
      {"ID_Proyecto_Salvarcomo", "SALVAR EL PROYECTO COMO...", " SALVAR EL PROYECTO COMO "},
      {"ID_Proyecto_Eliminar", "&ELIMINAR PROYECTOS...", ""},
      {"ID_ConfigurarPantalla", "&CONFIGURAR EL PROGRAMA...", " CONFIGURAR EL PROGRAMA "},
      {"ID_Salida", "&SALIDA DEL PROGRAMA\t", ""},
      {"ID_AnalizarDivuz", "&ANÁLISIS Y DISEÑO DE DIVUZ CONTINUAS...",
       "  ANÁLISIS Y DISEÑO DE DIVUZ CONTINUAS "},
      {"ID_BaseDatos_Perfiles", "TABLA DE PERFILES METÁLICOS...", " TABLA DE PERFILES METÁLICOS "},
      {"ID_Mantenimiento_Reparar", "&REPARAR Y COMPACTAR ARCHIVOS...", ""},
      {"ID_Explorador", "EXPLORADOR DE ARCHIVOS...", " Explorador de Windows "},
      {"ID_Ayuda_Temas", "TEMAS DE AYUDA...", " TEMAS DE AYUDA "},
      {"ID_Manual", "MANUAL DEL PROGRAMA...\t", " MANUAL DEL PROGRAMA "},
      {"ID_Acerca", "SOBRE TRAVENOR...\t", ""},
  };
  for (const auto& t : tabla) {
    QAction* a = m.Menu1()->Herramienta(QString::fromUtf8(t.id));
    ASSERT_NE(a, nullptr) << t.id;
    EXPECT_EQ(a->text(), QString::fromUtf8(t.titulo)) << t.id;
    if (*t.ayuda) {
      EXPECT_EQ(a->toolTip(), QString::fromUtf8(t.ayuda)) << t.id;
    }
  }
  // Save-as starts disabled because no project is open. Every other tool is enabled exactly when
  // its table entry has a command, except the five listed after, which are enabled regardless.
  EXPECT_FALSE(m.Menu1()->Habilitada("ID_Proyecto_Salvarcomo"));  // no project yet
  for (const HerramientaMenuP& h : HerramientasMenuP())
    if (QString(h.id) != "ID_Proyecto_Salvarcomo") {
      EXPECT_EQ(m.Menu1()->Habilitada(h.id), h.comando != nullptr) << h.id;
    }
  for (const char* propia : {"ID_Salida", "ID_Explorador", "ID_Ayuda_Temas", "ID_Manual", "ID_Acerca"})
    EXPECT_TRUE(m.Menu1()->Habilitada(propia)) << propia;
}

TEST_F(VentanaPrincipal, DesktopToolsOpenTheDataFolderHelpAndManual) {
  auto m = Abierta();
  struct Caso {
    const char* id;
    QString abierto;
  };
  const Caso casos[] = {
      {"ID_Explorador", datos.path()},
      {"ID_Ayuda_Temas", programa.filePath("AyudaTravenor.html")},
      {"ID_Manual", programa.filePath("Manual/AyudaTravenor6.pdf")},
  };
  for (const Caso& c : casos) {
    // Each tool must add exactly one opened path. The pointer, set to Espera beforehand, must come
    // back to Normal for every tool but help topics.
    const qsizetype antes = guion.Abiertos().size();
    PunteroPantalla(Puntero::Espera);
    m->Menu1_ToolClick(c.id);
    ASSERT_EQ(guion.Abiertos().size(), antes + 1) << c.id;
    EXPECT_EQ(guion.Abiertos().last(), c.abierto) << c.id;
    if (QString(c.id) != "ID_Ayuda_Temas") {
      EXPECT_EQ(PunteroActual(), Puntero::Normal) << c.id;
    }
  }
  // The explorer opens the data folder even with a project from elsewhere current.
  s.NombreProyecto = "Otro.vig";
  m->Menu1_ToolClick("ID_Explorador");
  EXPECT_EQ(guion.Abiertos().last(), datos.path());
  EXPECT_TRUE(guion.Llamadas().empty());  // no message on the way
}

// Missing help or manual files open nothing, show no message, and still reset the pointer.
TEST_F(VentanaPrincipal, MissingManualOrHelpOpensNothingAndSaysNothing) {
  auto m = Abierta();
  QFile::remove(programa.filePath("Manual/AyudaTravenor6.pdf"));
  QFile::remove(programa.filePath("AyudaTravenor.html"));
  PunteroPantalla(Puntero::Espera);
  m->Menu1_ToolClick("ID_Manual");
  m->Menu1_ToolClick("ID_Ayuda_Temas");
  EXPECT_TRUE(guion.Abiertos().isEmpty());
  EXPECT_TRUE(guion.Llamadas().empty());
  EXPECT_EQ(PunteroActual(), Puntero::Normal);
}

// Without a desktop launcher nothing opens: the user is told which file and why.
TEST_F(VentanaPrincipal, DesktopThatCannotOpenIsReported) {
  auto m = Abierta();
  // The desktop is made to refuse every open. An answer is queued before each click, because each
  // refusal raises exactly one message that names the file and xdg-utils.
  guion.EscritorioResponde(false);
  for (const char* id : {"ID_Manual", "ID_Ayuda_Temas", "ID_Explorador"}) {
    SCOPED_TRACE(id);
    guion.ResponderMensaje(RespuestaAceptar);
    const size_t antes = guion.Llamadas().size();
    m->Menu1_ToolClick(id);
    ASSERT_EQ(guion.Llamadas().size(), antes + 1);
    EXPECT_TRUE(guion.Llamadas().back().mensaje.texto.startsWith("No se pudo abrir \""));
    EXPECT_TRUE(guion.Llamadas().back().mensaje.texto.contains("xdg-utils"));
    EXPECT_EQ(PunteroActual(), Puntero::Normal);
  }
}

TEST_F(VentanaPrincipal, ClickingAButtonRunsItsTool) {
  auto m = Abierta();
  auto* botones = m->findChild<QToolBar*>("BarraBotones");
  // The click goes to the toolbar's own widget for the action, not to the action.
  QTest::mouseClick(botones->widgetForAction(m->Menu1()->Herramienta("ID_Explorador")),
                    Qt::LeftButton);
  EXPECT_EQ(guion.Abiertos(), QStringList{datos.path()});
}

TEST_F(VentanaPrincipal, UnknownMenuAndUnbuiltToolsDoNothing) {
  auto m = Abierta();
  // Ids are matched exactly, so case, a trailing blank, menu ids, the empty id and tools without a
  // command all do nothing.
  QStringList ids = {"ID_Proyecto", "ID_Ayuda", "ID_&Mantenimiento", "id_explorador",
                     "ID_Explorador ", "", "ID_Nada"};
  for (const HerramientaMenuP& h : HerramientasMenuP())
    if (!h.comando) ids << h.id;
  for (const QString& id : ids) m->Menu1_ToolClick(id);
  EXPECT_TRUE(m->isVisible());
  EXPECT_TRUE(guion.Abiertos().isEmpty());
  EXPECT_TRUE(guion.Llamadas().empty());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Opening a menu raises its id, which must also open nothing.
  m->Menu1()->Menu("ID_Proyecto")->popup(QPoint(0, 0));  // opening a menu raises its id
  m->Menu1()->Menu("ID_Proyecto")->hide();
  EXPECT_TRUE(guion.Abiertos().isEmpty());
}

// A command of a library above the shell, registered on the session before the
// window is built: its tool is enabled and runs the handler with the window; a
// failure escaping it is shown once and the window goes on.
TEST_F(VentanaPrincipal, RegisteredCommandsAreEnabledAndRunThroughTheTable) {
  std::vector<QWidget*> corridas;
  bool falla = false;
  // The command is registered before the window is built, so its tool is enabled when the window
  // starts. The handler records the window it is given and expects no list.
  s.Comandos.Asignar("ID_BaseDatos_Perfiles", [&](ContextoComando& c) {
    corridas.push_back(c.ventana);
    EXPECT_EQ(c.lista, nullptr);
    // Only the second run throws. Its ErrorQor must produce exactly one message, "Error Número:
    // 53", with the text followed by six blanks.
    if (falla) throw ErrorQor(ErrArchivoNoEncontrado, "No se encontró el archivo.");
  });
  auto m = Abierta();
  EXPECT_TRUE(m->Menu1()->Habilitada("ID_BaseDatos_Perfiles"));
  EXPECT_EQ(m->Menu1()->Herramienta("ID_BaseDatos_Perfiles")->text(), "TABLA DE PERFILES METÁLICOS...");
  m->Menu1()->Herramienta("ID_BaseDatos_Perfiles")->trigger();
  falla = true;
  // The answer is queued before the failing run, because the error message waits for one.
  guion.ResponderMensaje(RespuestaAceptar);
  m->Menu1()->Herramienta("ID_BaseDatos_Perfiles")->trigger();
  EXPECT_EQ(corridas, (std::vector<QWidget*>{m.get(), m.get()}));
  ASSERT_EQ(guion.Llamadas().size(), 1u);
  EXPECT_EQ(guion.Llamadas()[0].mensaje.titulo, "Error Número: 53");
  EXPECT_EQ(guion.Llamadas()[0].mensaje.texto, "No se encontró el archivo.      ");
  // The window must keep working after the failure.
  m->Menu1_ToolClick("ID_Explorador");
  EXPECT_EQ(guion.Abiertos(), QStringList{datos.path()});
}

TEST_F(VentanaPrincipal, AboutToolShowsTheAboutBoxModally) {
  auto m = Abierta();
  QString titulo, nombre;
  // The hook runs when the modal named "Sobre" opens and clicks OK itself, so the modal call
  // returns.
  AlAbrirseModal("Sobre", [&](QWidget* w) {
    titulo = w->windowTitle();
    auto* sobre = qobject_cast<Sobre*>(w);
    ASSERT_NE(sobre, nullptr);
    nombre = sobre->SSPanel1()->text();
    QTest::mouseClick(sobre->cmdOK(), Qt::LeftButton);
  });
  m->Menu1_ToolClick("ID_Acerca");
  EXPECT_EQ(titulo, "Sobre Travenor");
  EXPECT_EQ(nombre, "Ing. Pérez");
  // Deferred deletions are run so Existe() reflects the box being unloaded.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Sobre::Unica().Existe());  // unloaded when it closed
}

TEST_F(VentanaPrincipal, ExitToolClosesTheWindow) {
  auto m = Abierta();
  m->Menu1_ToolClick("ID_Salida");
  EXPECT_FALSE(m->isVisible());
}

// Constructing the window loads the settings. The grid is turned on, the default wallpaper and
// help paths are set, the tooltip background defaults, the settings file is created and the window
// is maximised.
TEST_F(VentanaPrincipal, LoadReadsTheSettingsAndSwitchesTheGridOn) {
  s.Vista.CuadriculaActiva = false;
  MenuP m(s);
  EXPECT_TRUE(s.Vista.CuadriculaActiva);
  EXPECT_EQ(s.ArchivoTapiz, RutaTapizPredeterminado(datos.path()));
  EXPECT_EQ(s.ArchivoAyuda, programa.filePath("AyudaTravenor.html"));
  EXPECT_EQ(s.ToolTip.ColorFondoToolTip, 0xD6F4FFu);
  EXPECT_TRUE(m.Image1()->TieneImagen());
  EXPECT_TRUE(QFile::exists(RutaArchivoTapiz(datos.path())));
  EXPECT_TRUE(m.windowState() & Qt::WindowMaximized);
}

TEST_F(VentanaPrincipal, FirstLayoutPlacesLinePanelAndWallpaperOnceOnly) {
  RegistrosTapiz r;
  r.Archivo = datos.filePath("Tapices/Propio.png");
  Imagen(r.Archivo, QSize(120, 80), Qt::darkCyan);
  r.AlineacionVertical = 2;    // bottom
  r.AlineacionHorizontal = 2;  // right
  EscribaRegistrosTapiz(RutaArchivoTapiz(datos.path()), r);
  // The pointer is set to Espera as the splash leaves it, and the first layout must set it back to
  // Normal.
  PunteroPantalla(Puntero::Espera);  // as the splash leaves it
  auto m = Abierta();
  ASSERT_TRUE(m->PantallaConfigurada());
  EXPECT_EQ(PunteroActual(), Puntero::Normal);
  EXPECT_TRUE(m->updatesEnabled());
  const int sw = m->Area()->width(), sh = m->Area()->height();
  EXPECT_EQ(m->TxLine1()->geometry(), QRect(0, 0, sw, m->TxLine1()->height()));
  EXPECT_EQ(m->TxPanel1()->geometry(),
            QRect(0, sh - m->TxPanel1()->height(), sw, m->TxPanel1()->height()));
  // Bottom-right is measured against the whole area, panel included, so the picture lies behind
  // the panel. Index 0 among the area's children is the back.
  EXPECT_EQ(m->Image1()->geometry(), QRect(sw - 120, sh - 80, 120, 80));  // behind the panel
  EXPECT_EQ(m->Area()->children().indexOf(m->Image1()), 0);  // at the back

  // Once the window has settled, resizing must not move the line, the panel or the picture,
  // because they are placed only once.
  QTRY_VERIFY_WITH_TIMEOUT(m->Asentada(), 5000);
  const QRect linea = m->TxLine1()->geometry(), panel = m->TxPanel1()->geometry(),
              imagen = m->Image1()->geometry();
  m->showNormal();
  m->resize(m->width() / 2, m->height() / 2);
  QApplication::processEvents();
  EXPECT_NE(m->Area()->width(), sw);
  EXPECT_EQ(m->TxLine1()->geometry(), linea);
  EXPECT_EQ(m->TxPanel1()->geometry(), panel);
  EXPECT_EQ(m->Image1()->geometry(), imagen);
}

// A 4000 x 1000 picture is wider than any likely area, so it is shrunk to the area's width. Its
// height is 1000 * sw / 4000, and it is centred in the height above the panel.
TEST_F(VentanaPrincipal, FittedWallpaperIsShrunkAndCentredAboveThePanel) {
  RegistrosTapiz r;
  r.Archivo = datos.filePath("Tapices/Grande.png");
  Imagen(r.Archivo, QSize(4000, 1000), Qt::darkCyan);
  r.Ajustar = -1;
  EscribaRegistrosTapiz(RutaArchivoTapiz(datos.path()), r);
  auto m = Abierta();
  const int sw = m->Area()->width(), alto = m->Area()->height() - m->TxPanel1()->height();
  const QRect g = m->Image1()->geometry();
  EXPECT_EQ(m->Image1()->Modo(), ModoImagen::Estirada);
  EXPECT_EQ(g.width(), sw);
  EXPECT_EQ(g.height(), 1000 * sw / 4000);
  EXPECT_EQ(g.left(), 0);
  EXPECT_EQ(g.top(), (alto - g.height()) / 2);
}

TEST(TextoVersion, PlainWholeNumbers) {
  EXPECT_EQ(TextoVersion(6, 0, 20), "Versión 6.0.20");
  EXPECT_EQ(TextoVersion(6, 0, 0), "Versión 6.0.0");
  EXPECT_EQ(TextoVersion(6, 10, 105), "Versión 6.10.105");
}

// The about box is checked with a name and with an empty one. Building it resets the pointer. The
// OK tip is held in Tip1's registry, not in Qt's own toolTip, which stays empty, and the OK button
// hides and unloads the box.
TEST(SobreTravenor, ShowsNameVersionAndMakerAndClosesWithItsButton) {
  AplicacionVentanas();
  for (const QString& nombre : {QString("Ing. María Núñez"), QString()}) {
    Sesion s;
    s.NombreUsuario = nombre;
    PunteroPantalla(Puntero::Espera);
    Sobre& sobre = Sobre::Unica().Instancia(s);
    EXPECT_EQ(PunteroActual(), Puntero::Normal);
    EXPECT_EQ(sobre.windowTitle(), "Sobre Travenor");
    EXPECT_EQ(sobre.SSPanel1()->text(), nombre);
    EXPECT_EQ(sobre.lblVersion()->text(), "Versión 6.0.0");
    EXPECT_EQ(sobre.cmdOK()->text(), "Aceptar");
    for (const char* fijo : {"TxLabel1", "TxLabel2", "TxLabel4", "TxLabel5"}) {
      auto* l = sobre.findChild<QorLabel*>(fijo);
      ASSERT_NE(l, nullptr) << fijo;
      EXPECT_FALSE(l->text().isEmpty()) << fijo;
    }
    const QorToolTip::Registro* r = sobre.Tip1()->RegistroDe(sobre.cmdOK());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->texto, " Retorno ");
    EXPECT_EQ(r->titulo, "");
    EXPECT_EQ(sobre.cmdOK()->toolTip(), "");
    sobre.show();
    QTest::mouseClick(sobre.cmdOK(), Qt::LeftButton);
    EXPECT_FALSE(sobre.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Sobre::Unica().Existe());
  }
}

// The program folder holds only a 50 x 40 wallpaper, and the root doubles as home. TearDown
// unloads both singletons so each test builds them anew.
class SplashInicio : public ::testing::Test {
 protected:
  void SetUp() override {
    AplicacionVentanas();
    QDir(programa.path()).mkdir("Imagen");
    QImage i(50, 40, QImage::Format_RGB32);
    i.fill(Qt::gray);
    ASSERT_TRUE(i.save(programa.filePath("Imagen/TapizQor.jpg")));
    origen.raiz = raiz.path();
    origen.casa = raiz.path();
    origen.carpetaPrograma = programa.path();
    origen.nombreUsuario = "Ing. Pérez";
    s.Dialogos = &guion;
  }
  void TearDown() override {
    MenuP::Unica().Descargar();
    Splash::Unica().Descargar();
    PunteroPantalla(Puntero::Normal);
  }
  QTemporaryDir raiz, programa;
  OrigenInicio origen;
  DialogosGuion guion;
  Sesion s;
};

TEST_F(SplashInicio, LoadPreparesTheFoldersAndShowsVersionAndName) {
  // Instancia runs start-up, making the folders and copying the wallpaper, and leaves the pointer
  // at Espera.
  Splash& splash = Splash::Unica().Instancia(s, origen);
  EXPECT_EQ(splash.windowTitle(), "Travenor versión: 6.0");
  EXPECT_EQ(splash.TxLabel2()->text(), "Ing. Pérez");
  EXPECT_EQ(PunteroActual(), Puntero::Espera);
  EXPECT_TRUE(QFileInfo(raiz.filePath("Qor Software/Travenor 6.0/Trabajo")).isDir());
  EXPECT_TRUE(QFile::exists(raiz.filePath("Qor Software/Travenor 6.0/Tapices/TapizQor.jpg")));
  // 14715 / 15 = 981 and 8505 / 15 = 567, at 15 twips to a pixel.
  EXPECT_EQ(splash.size(), QSize(981, 567));  // 14715 x 8505 twips
  // The timer starts only once the splash is shown, and then as a single 2800 ms shot.
  EXPECT_FALSE(splash.Timer1().isActive());

  splash.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
  EXPECT_TRUE(splash.Timer1().isActive());
  EXPECT_EQ(splash.Timer1().interval(), 2800);
  EXPECT_TRUE(splash.Timer1().isSingleShot());
  EXPECT_EQ(splash.Image1()->pos(), QPoint(-2, -2));
  EXPECT_EQ(splash.TxLabel2()->geometry(), QRect(-1, 0, splash.width() + 2, splash.TxLabel2()->height()));
  EXPECT_EQ(Teclado(&splash), splash.TxLabel2());
}

TEST_F(SplashInicio, EmptyUserNameShowsAnEmptyBand) {
  origen.nombreUsuario.clear();
  Splash& splash = Splash::Unica().Instancia(s, origen);
  EXPECT_EQ(splash.TxLabel2()->text(), "");
}

TEST_F(SplashInicio, TimerTickShowsTheMainWindowAndUnloadsTheSplash) {
  Splash& splash = Splash::Unica().Instancia(s, origen);
  splash.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
  // The tick is called directly rather than waiting 2.8 seconds.
  splash.Timer1_Timer();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Splash::Unica().Existe());
  ASSERT_TRUE(MenuP::Unica().Existe());
  MenuP* menu = MenuP::Unica().Puntero();
  EXPECT_TRUE(menu->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  EXPECT_TRUE(menu->PantallaConfigurada());
  EXPECT_EQ(PunteroActual(), Puntero::Normal);  // the main window's first layout sets it back
  EXPECT_EQ(s.ArchivoTapiz, raiz.filePath("Qor Software/Travenor 6.0/Tapices/TapizQor.jpg"));
  EXPECT_TRUE(menu->Image1()->TieneImagen());
}

// The main window and the about box, each deleted while it is up with the focus in
// each kind of control it has: what the control reports as the focus leaves it
// reaches no window that is going.
TEST_F(VentanaPrincipal, DeletedWithTheFocusInsideThemTheyHearNothingMore) {
  // release() stops the unique_ptr from deleting the window again, since the helper deletes each
  // window it is given. The factory builds a fresh one for each control.
  DestruyaConElFocoEnCadaControl([this] { return Abierta().release(); });
  EXPECT_FALSE(DestruyaConElFocoEnCadaControl([this] { return &Sobre::Unica().Instancia(s); }).isEmpty());
}

}  // namespace
