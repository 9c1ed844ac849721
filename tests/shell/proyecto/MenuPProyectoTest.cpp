// The main window's project-file commands driven through its tools, with scripted
// file dialogs and answers; the files of the projects folder are checked afterwards.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <QTimer>
#include <optional>

#include "DatosG.h"
#include "DivuzProyecto.h"
#include "ErrorQor.h"
#include "Herramientas.h"
#include "MenuP.h"
#include "ProyectoTemporal.h"
#include "SobrantesBase.h"
#include "Tapiz.h"

namespace {

// Counts the rows of the GeneralViga table through a handle opened only for this count. The tests
// read it as a sign of which contents a file holds: 0 after the template replaced it, 5 for the
// untouched example.
int Vigas(const QString& ruta) {
  BaseDatos bd = AbrirProyecto(ruta.toStdString());
  return Registros(bd, "GeneralViga").Cantidad();
}

// Fixture with a MenuP built over the temporary session and a writable copy of the example project
// named Viejo.vig in the projects folder. Each test drives commands by their tool ids and queues
// the file and message answers in guion beforehand.
class MenuPPrueba : public ProyectoTemporal {
 protected:
  void SetUp() override {
    ProyectoTemporal::SetUp();
    // The data folder is the temporary folder, so the default wallpaper path below resolves inside
    // it.
    sesion.CarpetaDatos = carpeta.path();
    QImage tapiz(20, 20, QImage::Format_RGB32);
    tapiz.fill(Qt::darkCyan);
    // QImage::save does not create folders, so the wallpaper's parent folder is made first.
    QDir().mkpath(QFileInfo(RutaTapizPredeterminado(carpeta.path())).path());
    tapiz.save(RutaTapizPredeterminado(carpeta.path()));
    // Built only after the data folder and its wallpaper exist, so the window is constructed with
    // them in place.
    menu = std::make_unique<MenuP>(sesion);
    // An existing project with beams: a copy of the example.
    QFile::copy(QString(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/Ejemplo Demostrativo.vig",
                Ruta("Viejo.vig"));
    // QFile::copy carries over the source's permissions, so owner read and write are set
    // explicitly; commands that replace or delete Viejo.vig need to write it.
    QFile::setPermissions(Ruta("Viejo.vig"), QFile::ReadOwner | QFile::WriteOwner);
  }

  // The main window goes first, then the session's records and project handle are released.
  // Nothing of this session should still use the project files when ProyectoTemporal::TearDown
  // runs.
  void TearDown() override {
    menu.reset();
    sesion.Proyecto.RsDivuz = Registros();
    sesion.Proyecto.BDProyecto.Cerrar();
    ProyectoTemporal::TearDown();
  }

  // A current project, as a command leaves it: named, in the caption, save-as enabled.
  void HacerActual(const QString& titulo) {
    // Only the name, caption and save-as state change; no database handle is opened here, so tests
    // that need one call AbrirEnSesion too.
    sesion.NombreProyecto = titulo;
    menu->ActualiceTitulo();
    menu->Menu1()->Habilitar("ID_Proyecto_Salvarcomo", true);
  }

  // Triggers the action behind the tool, as a click on it would, and returns once the command and
  // any modal it runs are done.
  void Tool(const char* id) { menu->Menu1()->Herramienta(id)->trigger(); }
  QString Caption() const { return menu->windowTitle(); }
  // Save-as is enabled only while there is a current project, so the tests read it as that state's
  // sign.
  bool SalvarComo() const { return menu->Menu1()->Habilitada("ID_Proyecto_Salvarcomo"); }

  // Expects the project data dialog to come up on a new project and closes it,
  // keeping the default row.
  void EsperarDatosG(bool nuevo, bool* visto) {
    // A new project's dialog starts modified, so a No is queued for the question that closing it
    // brings. The tests expect the default row to stay after that No.
    if (nuevo) guion.ResponderMensaje(RespuestaNo);
    // The check runs while the dialog is up, so ProyectoNuevo is seen during the dialog, not after
    // the command has reset it.
    AlAbrirseModal("DatosG", [this, nuevo, visto](QWidget* modal) {
      auto* d = qobject_cast<DatosG*>(modal);
      // A failing ASSERT returns only from this lambda; visto then stays false, and the caller's
      // EXPECT_TRUE(visto) reports it too.
      ASSERT_NE(d, nullptr);
      *visto = true;
      EXPECT_EQ(sesion.ProyectoNuevo, nuevo);
      EXPECT_EQ(d->Modificado(), nuevo);
      d->close();
    });
  }

  // The last message box shown (an empty one when there was none).
  PeticionMensaje Mensaje() const {
    // Walks the recorded calls from the newest back, skipping file dialogs, so the latest message
    // box is found even if a dialog came after it.
    for (auto i = guion.Llamadas().rbegin(); i != guion.Llamadas().rend(); ++i)
      if (i->tipo == TipoDialogo::Mensaje) return i->mensaje;
    // A default PeticionMensaje has an empty title, so a startsWith("Error Número: ") check fails
    // when no message came up.
    return {};
  }
  QString UltimoTituloArchivo() const {
    // Reads the newest call as a file dialog; the callers use it only after commands whose last
    // call is that dialog.
    return guion.Llamadas().empty() ? QString() : guion.Llamadas().back().archivo.titulo;
  }

  // Held by pointer so TearDown, and a test that closes the main window early, can destroy it at a
  // chosen moment.
  std::unique_ptr<MenuP> menu;
};

TEST_F(MenuPPrueba, NuevoProyectoCreaLaCopiaDeLaPlantillaYMuestraLosDatos) {
  // The folder typed is ignored: the file is expected in the projects folder under the typed title
  // plus ".vig".
  guion.ResponderGuardar("/en/otra/carpeta/Nuevo");  // the title counts, with ".vig" added
  bool visto = false;
  EsperarDatosG(true, &visto);
  Tool("ID_Proyecto_Nuevo");
  // The save dialog is the command's first call, before any message.
  const LlamadaDialogo& dialogo = guion.Llamadas().front();
  EXPECT_EQ(dialogo.tipo, TipoDialogo::GuardarArchivo);
  EXPECT_EQ(dialogo.archivo.titulo, "Crear un Nuevo Proyecto");
  EXPECT_EQ(dialogo.archivo.carpeta, sesion.CarpetaProyectos);
  EXPECT_EQ(dialogo.archivo.filtro, "Travenor (*.vig)");
  EXPECT_TRUE(visto);
  // True while the data dialog was up (checked in EsperarDatosG), false once the command returns.
  EXPECT_FALSE(sesion.ProyectoNuevo);
  ASSERT_TRUE(QFile::exists(Ruta("Nuevo.vig")));
  // Only the name with the extension added is created; no file under the bare typed name.
  EXPECT_FALSE(QFile::exists(Ruta("Nuevo")));
  EXPECT_EQ(Vigas(Ruta("Nuevo.vig")), 0);
  // The new file is the template: no beams and one data row.
  EXPECT_EQ(FilasDatos(Ruta("Nuevo.vig")).size(), 1u) << "the default row stays after No";
  EXPECT_EQ(sesion.NombreProyecto, "Nuevo.vig");
  // The caption joins the product name, two spaces and the file name in brackets.
  EXPECT_EQ(Caption(), "Travenor 6.0  Proyecto: [Nuevo.vig]");
  EXPECT_TRUE(SalvarComo());
  EXPECT_EQ(QString::fromStdString(sesion.Proyecto.BDProyecto.Ruta()), Ruta("Nuevo.vig"));
}

// The name typed is the name used, quotes and ñ included; ".vig" is added when it
// is missing (in any case it stays as typed), through new and through save-as.
TEST_F(MenuPPrueba, NombresConComillasEñesYSinExtension) {
  struct Caso {
    QString escrito, archivo;
  };
  // Quotes and ñ go into the file name untouched; a name ending in ".vig" in any case (".VIG"
  // here) gets nothing added.
  const Caso casos[] = {
      {"Obra \"Sur\" 2", "Obra \"Sur\" 2.vig"},
      {"Peña Ñandú", "Peña Ñandú.vig"},
      {"Ya.VIG", "Ya.VIG"},
      {"Dos \"Uno\" \"Otro\".vig", "Dos \"Uno\" \"Otro\".vig"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escrito.toStdString());
    // Each typed name is placed in the projects folder, so only the title decides the file.
    guion.ResponderGuardar(QDir(sesion.CarpetaProyectos).filePath(c.escrito));
    bool visto = false;
    EsperarDatosG(true, &visto);
    Tool("ID_Proyecto_Nuevo");
    EXPECT_TRUE(visto);
    EXPECT_TRUE(QFileInfo(Ruta(c.archivo)).isFile());
    EXPECT_EQ(sesion.NombreProyecto, c.archivo);

    // The copy name is built from the typed text, so it carries the same quotes, ñ or extension.
    const QString copia = "Copia de " + c.escrito;
    guion.ResponderGuardar(QDir(sesion.CarpetaProyectos).filePath(copia));
    Tool("ID_Proyecto_Salvarcomo");
    // Applies the rule under test: "Copia de Peña Ñandú" becomes "Copia de Peña Ñandú.vig", while
    // "Copia de Ya.VIG" stays as typed.
    const QString esperada = copia.endsWith(".vig", Qt::CaseInsensitive) ? copia : copia + ".vig";
    // Save-as leaves the copy byte for byte the same as the new project.
    EXPECT_EQ(Huella(Ruta(esperada)), Huella(Ruta(c.archivo)));
    EXPECT_EQ(sesion.NombreProyecto, esperada);
    EXPECT_EQ(Caption(), "Travenor 6.0  Proyecto: [" + esperada + "]");
  }
}

// The answers given in order to the replace questions, and whether the file is expected to end up
// replaced by the template.
struct CasoReemplazo {
  const char* nombre;
  std::vector<int16_t> respuestas;
  bool reemplazado;
};

TEST_F(MenuPPrueba, NuevoProyectoSobreUnoExistentePreguntaDosVeces) {
  const CasoReemplazo casos[] = {
      {"No", {RespuestaNo}, false},
      {"Si y No", {RespuestaSi, RespuestaNo}, false},
      {"Si y Si", {RespuestaSi, RespuestaSi}, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A fresh copy each round, since the last case empties the file, and its fingerprint is taken
    // before the command.
    QFile::remove(Ruta("Viejo.vig"));
    QFile::copy(QString(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/Ejemplo Demostrativo.vig",
                Ruta("Viejo.vig"));
    QFile::setPermissions(Ruta("Viejo.vig"), QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray antes = Huella(Ruta("Viejo.vig"));
    // A distinct current name shows whether a refused replace leaves the current project and
    // caption alone.
    sesion.NombreProyecto = "Actual.vig";
    menu->ActualiceTitulo();
    // Calls already recorded; the command's save dialog becomes the call at this index, and its
    // first question the one after it.
    const auto llamadas = guion.Llamadas().size();
    guion.ResponderGuardar(Ruta("Viejo.vig"));
    for (int16_t r : c.respuestas) guion.ResponderMensaje(r);
    bool visto = false;
    // The data dialog is expected only when both answers are Si; otherwise the command ends
    // without it.
    if (c.reemplazado) EsperarDatosG(true, &visto);
    Tool("ID_Proyecto_Nuevo");

    const auto& ll = guion.Llamadas();
    ASSERT_GE(ll.size(), llamadas + 2);
    const PeticionMensaje& primera = ll[llamadas + 1].mensaje;
    EXPECT_EQ(primera.texto, "Proyecto: Viejo.vig ya Existe...    \n¿Desea Reemplazarlo?    ");
    EXPECT_EQ(primera.titulo, "Crear Nuevo Proyecto");
    EXPECT_EQ(primera.botones, BotonesMensaje::SiNo);
    EXPECT_EQ(primera.icono, IconoMensaje::Exclamacion);
    // The first question defaults to button 2 and the second to button 1.
    EXPECT_EQ(primera.predeterminado, 2);
    if (c.respuestas.size() > 1) {
      const PeticionMensaje& segunda = ll[llamadas + 2].mensaje;
      EXPECT_EQ(segunda.texto, "Proyecto: Viejo.vig    \n\n¿Esta Seguro de Reemplazarlo?    ");
      EXPECT_EQ(segunda.titulo, "Crear Nuevo Proyecto");
      EXPECT_EQ(segunda.predeterminado, 1);
    }
    EXPECT_EQ(visto, c.reemplazado);
    if (c.reemplazado) {
      EXPECT_EQ(Vigas(Ruta("Viejo.vig")), 0);
      EXPECT_EQ(sesion.NombreProyecto, "Viejo.vig");
    } else {
      // A refused replace leaves the file byte for byte as it was.
      EXPECT_EQ(Huella(Ruta("Viejo.vig")), antes);
      EXPECT_EQ(sesion.NombreProyecto, "Actual.vig");
      EXPECT_EQ(Caption(), "Travenor 6.0  Proyecto: [Actual.vig]");
    }
  }
}

TEST_F(MenuPPrueba, NuevoProyectoSobreElProyectoAbiertoLoCierraAntes) {
  // The session handle is on Viejo.vig before the command replaces that same file.
  AbrirEnSesion("Viejo.vig");
  guion.ResponderGuardar(Ruta("Viejo.vig"));
  guion.ResponderMensaje(RespuestaSi);
  guion.ResponderMensaje(RespuestaSi);
  bool visto = false;
  EsperarDatosG(true, &visto);
  Tool("ID_Proyecto_Nuevo");
  EXPECT_TRUE(visto);
  EXPECT_EQ(Vigas(Ruta("Viejo.vig")), 0);
  // The open handle is the new file's: what it reads is what the file holds.
  EXPECT_EQ(Registros(sesion.Proyecto.BDProyecto, "GeneralViga").Cantidad(), 0);
  EXPECT_EQ(Registros(sesion.Proyecto.BDProyecto, "GeneralProyecto").Cantidad(), 1);
}

TEST_F(MenuPPrueba, NuevoProyectoSinPlantillaNoCambiaNada) {
  AbrirEnSesion("Viejo.vig");
  menu->ActualiceTitulo();
  // A program folder that does not exist, so the template cannot be found and the command fails
  // after its file dialog.
  sesion.CarpetaPrograma = carpeta.filePath("sin_programa");
  guion.ResponderGuardar(Ruta("Otro.vig"));
  // Answers the error message that the failure raises.
  guion.ResponderMensaje(RespuestaAceptar);
  Tool("ID_Proyecto_Nuevo");
  EXPECT_TRUE(Mensaje().titulo.startsWith("Error Número: "));
  // Error texts are padded with six trailing spaces.
  EXPECT_TRUE(Mensaje().texto.endsWith("      "));
  EXPECT_FALSE(QFile::exists(Ruta("Otro.vig")));
  EXPECT_EQ(sesion.NombreProyecto, "Viejo.vig");
  EXPECT_EQ(Caption(), "Travenor 6.0  Proyecto: [Viejo.vig]");
  // The handle on the previous project stays on its file.
  EXPECT_EQ(QString::fromStdString(sesion.Proyecto.BDProyecto.Ruta()), Ruta("Viejo.vig"));
  EXPECT_EQ(QDir(sesion.CarpetaProyectos).entryList(QDir::Files), QStringList{"Viejo.vig"})
      << "no half-made file is left";
}

TEST_F(MenuPPrueba, CancelarUnDialogoDeArchivoNoHaceNada) {
  // Each command that starts with a file dialog; the empty answer stands for cancelling it.
  for (const char* id : {"ID_Proyecto_Nuevo", "ID_Proyecto_Abrir", "ID_Proyecto_Modificar",
                         "ID_Proyecto_Eliminar", "ID_AnalizarDivuz"}) {
    SCOPED_TRACE(id);
    // Only the new-project command uses the save dialog; the rest use the open dialog.
    if (QString(id) == "ID_Proyecto_Nuevo") guion.ResponderGuardar("");
    else guion.ResponderAbrir("");
    Tool(id);
    // The fixture starts without a current project, and cancelling must keep it so.
    EXPECT_EQ(sesion.NombreProyecto, "");
    EXPECT_EQ(Caption(), "Travenor 6.0  Proyecto: []");
    EXPECT_FALSE(SalvarComo());
  }
  EXPECT_EQ(QDir(sesion.CarpetaProyectos).entryList(QDir::Files), QStringList{"Viejo.vig"});
}

TEST_F(MenuPPrueba, AbrirProyectoRecuerdaSuTitulo) {
  // A .vig file that holds plain text, not a project.
  QFile basura(Ruta("Basura.vig"));
  ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
  basura.write("no es un proyecto");
  basura.close();
  guion.ResponderAbrir(Ruta("Viejo.vig"));
  Tool("ID_Proyecto_Abrir");
  EXPECT_EQ(UltimoTituloArchivo(), "Abrir un Proyecto Existente");
  EXPECT_EQ(sesion.NombreProyecto, "Viejo.vig");
  EXPECT_EQ(Caption(), "Travenor 6.0  Proyecto: [Viejo.vig]");
  EXPECT_TRUE(SalvarComo());

  // Neither a file that is not a project nor a missing one replaces the project opened before.
  for (const char* malo : {"Basura.vig", "Falta.vig"}) {
    SCOPED_TRACE(malo);
    guion.ResponderAbrir(Ruta(malo));
    guion.ResponderMensaje(RespuestaAceptar);
    Tool("ID_Proyecto_Abrir");
    EXPECT_TRUE(Mensaje().titulo.startsWith("Error Número: "));
    EXPECT_EQ(sesion.NombreProyecto, "Viejo.vig");
    EXPECT_EQ(Caption(), "Travenor 6.0  Proyecto: [Viejo.vig]");
  }
  // Trying to open a missing project does not create it.
  EXPECT_FALSE(QFile::exists(Ruta("Falta.vig")));
}

// The open dialog returns the name typed, found or not, so that the command says
// why the project does not open: its file is missing, or the projects folder may
// not be read, however the path to it was typed. Nothing is opened and the current
// project stays none.
TEST_F(MenuPPrueba, UnProyectoQueNoSeAlcanzaSeNombraPorSuCausa) {
  const QString falta = Ruta("Falta.vig"), viejo = Ruta("Viejo.vig");
  struct Caso {
    const char* nombre;
    QString ruta;
    bool ilegible;
    QString texto;
    int numero;
  };
  const Caso casos[] = {
      {"missing", falta, false, "No se encuentra el archivo \"" + falta + "\".", ErrArchivoNoEncontrado},
      {"in a folder the user may not read", viejo, true,
       "No se pudo abrir el archivo de la base de datos \"" + viejo + "\": permiso denegado.", ErrBaseDatos},
      {"chosen through \"..\" in a folder the user may not read",
       sesion.CarpetaProyectos + "/../Proyectos/Viejo.vig", true,
       "No se pudo abrir el archivo de la base de datos \"" + viejo + "\": permiso denegado.", ErrBaseDatos},
  };
  // Viejo.vig must come out of every case unchanged.
  const QByteArray proyecto = Huella(viejo);
  for (const char* id : {"ID_Proyecto_Abrir", "ID_Proyecto_Modificar", "ID_AnalizarDivuz"})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(id) + ", " + c.nombre);
      guion.ResponderAbrir(c.ruta);
      guion.ResponderMensaje(RespuestaAceptar);
      bool ventana = false;  // the project data or the project window came up
      // A zero timer runs at the next pass of any event loop. If a modal opens, its loop runs the
      // timer, which closes it and records that it came up.
      QTimer::singleShot(0, [&ventana] {
        if (QWidget* modal = QApplication::activeModalWidget()) ventana = modal->close();
      });
      const auto llamadas = guion.Llamadas().size();
      {
        std::optional<ProyectosIlegibles> ilegibles;
        if (c.ilegible) ilegibles.emplace(sesion.CarpetaProyectos);
        Tool(id);
      }
      // Runs the timer here when no modal came up, so it cannot fire inside a later iteration's
      // command.
      QApplication::processEvents();
      EXPECT_FALSE(ventana);
      // Exactly two calls per command: the open dialog, then the error message, with no retry or
      // further question.
      ASSERT_EQ(guion.Llamadas().size(), llamadas + 2) << "the dialog, then the message";
      EXPECT_EQ(guion.Llamadas().back().tipo, TipoDialogo::Mensaje);
      EXPECT_EQ(Mensaje().texto, c.texto + "      ");
      EXPECT_EQ(Mensaje().titulo, "Error Número: " + QString::number(c.numero));
      EXPECT_EQ(sesion.NombreProyecto, "");
      EXPECT_EQ(Caption(), "Travenor 6.0  Proyecto: []");
      EXPECT_FALSE(SalvarComo());
      EXPECT_FALSE(sesion.Proyecto.BDProyecto.Abierta());
      // A failed open does not create the missing file.
      EXPECT_FALSE(QFile::exists(falta));
      EXPECT_EQ(Huella(viejo), proyecto);
    }
}

// A project is opened from the projects folder by its title, so a file chosen in
// another folder is refused by every command that opens one, though a project of
// the same title lies in the projects folder: neither is opened, neither changes.
// A folder inside the projects folder, the folder that holds it, and one whose name
// begins with its name, are other folders. The projects folder reached through a
// link or "..", is that folder.
TEST_F(MenuPPrueba, UnProyectoElegidoEnOtraCarpetaNoSeAbre) {
  // Four other folders: one beside the projects folder, one inside it, the folder that holds it,
  // and one whose name starts with its name.
  const QString otra = carpeta.filePath("Otra");
  QStringList ajenos;
  for (const QString& carpetaAjena : {otra, Ruta("Dentro"), carpeta.path(), sesion.CarpetaProyectos + "Viejos"}) {
    ASSERT_TRUE(QDir().mkpath(carpetaAjena));
    ajenos << carpetaAjena + "/Viejo.vig";
    // Each foreign Viejo.vig is a copy of a different file than the project, so its fingerprint
    // differs from the real Viejo.vig.
    ASSERT_TRUE(QFile::copy(QString(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/ImagenViga.qor", ajenos.back()));
    QFile::setPermissions(ajenos.back(), QFile::ReadOwner | QFile::WriteOwner);
  }
  // Fingerprints all foreign copies in order, to show that no refused command touched any of them.
  const auto huellas = [&ajenos] {
    QList<QByteArray> r;
    for (const QString& ajeno : ajenos) r << Huella(ajeno);
    return r;
  };
  const QByteArray proyecto = Huella(Ruta("Viejo.vig"));
  const QList<QByteArray> suyos = huellas();
  for (const char* id : {"ID_Proyecto_Abrir", "ID_Proyecto_Modificar", "ID_AnalizarDivuz"})
    for (const QString& elegido : ajenos + QStringList{"/otra/carpeta/Viejo.vig"}) {
      SCOPED_TRACE(id + (" " + elegido.toStdString()));
      guion.ResponderAbrir(elegido);
      guion.ResponderMensaje(RespuestaAceptar);
      bool ventana = false;  // the project data or the project window came up
      QTimer::singleShot(0, [&ventana] {
        if (QWidget* modal = QApplication::activeModalWidget()) ventana = modal->close();
      });
      Tool(id);
      QApplication::processEvents();
      EXPECT_FALSE(ventana);
      EXPECT_EQ(Mensaje().texto, "El archivo \"" + elegido + "\" no está en la carpeta de proyectos \"" +
                                     sesion.CarpetaProyectos +
                                     "\": cópielo a esa carpeta para abrirlo desde allí.      ");
      // Every refusal has error number 76.
      EXPECT_EQ(Mensaje().titulo, "Error Número: 76");
      EXPECT_EQ(sesion.NombreProyecto, "");
      EXPECT_EQ(Caption(), "Travenor 6.0  Proyecto: []");
      EXPECT_FALSE(SalvarComo());
      EXPECT_FALSE(sesion.Proyecto.BDProyecto.Abierta());
      EXPECT_EQ(Huella(Ruta("Viejo.vig")), proyecto);
      EXPECT_EQ(huellas(), suyos);
    }
  // A symbolic link to the projects folder, placed beside it.
  ASSERT_TRUE(QFile::link(sesion.CarpetaProyectos, carpeta.filePath("Enlace")));
  // Both paths reach the projects folder itself, so the open succeeds without any error message.
  for (const QString& ruta : {carpeta.filePath("Enlace/Viejo.vig"), otra + "/../Proyectos/Viejo.vig"}) {
    SCOPED_TRACE(ruta.toStdString());
    // Clearing the name lets the successful open show itself through the name it sets.
    sesion.NombreProyecto.clear();
    guion.ResponderAbrir(ruta);
    Tool("ID_Proyecto_Abrir");
    EXPECT_EQ(sesion.NombreProyecto, "Viejo.vig");
  }
}

TEST_F(MenuPPrueba, ModificarDatosConYSinProyectoActual) {
  guion.ResponderAbrir(Ruta("Viejo.vig"));
  bool visto = false;
  // An existing project opens the data dialog unmodified and not as new, so no answer is queued.
  EsperarDatosG(false, &visto);
  Tool("ID_Proyecto_Modificar");
  EXPECT_EQ(guion.Llamadas().front().archivo.titulo, "Modificar los Datos Generales del Proyecto");
  EXPECT_TRUE(visto);
  EXPECT_EQ(sesion.NombreProyecto, "Viejo.vig");
  EXPECT_TRUE(SalvarComo());

  const auto llamadas = guion.Llamadas().size();
  visto = false;
  EsperarDatosG(false, &visto);
  // With a current project the command opens its data directly.
  Tool("ID_Proyecto_Modificar");
  EXPECT_TRUE(visto);
  EXPECT_EQ(guion.Llamadas().size(), llamadas) << "no file dialog with a current project";
}

TEST_F(MenuPPrueba, ModificarUnProyectoQueNoAbreNoMuestraLosDatos) {
  AbrirEnSesion("Viejo.vig");
  // The name points at a file that is not there, while the handle still points at Viejo.vig.
  sesion.NombreProyecto = "Falta.vig";  // its file has gone
  guion.ResponderMensaje(RespuestaAceptar);
  Tool("ID_Proyecto_Modificar");
  // The data dialog is never created when the project cannot be opened.
  EXPECT_FALSE(DatosG::Unica().Existe());
  EXPECT_TRUE(Mensaje().titulo.startsWith("Error Número: "));
  EXPECT_FALSE(QFile::exists(Ruta("Falta.vig")));
  EXPECT_EQ(QString::fromStdString(sesion.Proyecto.BDProyecto.Ruta()), Ruta("Viejo.vig"))
      << "the project open before stays open";
}

// Another window that changes the project open (the project window's "Abrir")
// tells the session, and the caption names the project open.
TEST_F(MenuPPrueba, ElTituloSigueAlProyectoAbiertoEnOtraVentana) {
  HacerActual("Viejo.vig");
  sesion.NombreProyecto = "Otro.vig";
  // While the main window exists, it leaves a callback in the session that other windows call when
  // they open another project.
  ASSERT_TRUE(sesion.ProyectoCambiado);
  // Called by hand, as the project window's "Abrir" would call it.
  sesion.ProyectoCambiado();
  EXPECT_EQ(Caption(), "Travenor 6.0  Proyecto: [Otro.vig]");
  menu.reset();
  // Destroying the main window clears the callback it left.
  EXPECT_FALSE(sesion.ProyectoCambiado) << "a closed main window is told nothing";
}

TEST_F(MenuPPrueba, SalvarComoCopiaElProyectoActual) {
  HacerActual("Viejo.vig");
  // The source and the copy must end with the same fingerprint, and the source must stay as it
  // was.
  const QByteArray original = Huella(Ruta("Viejo.vig"));
  guion.ResponderGuardar(Ruta("Copia.vig"));
  Tool("ID_Proyecto_Salvarcomo");
  EXPECT_EQ(UltimoTituloArchivo(), "Salvar el Proyecto Actual con otro Nombre");
  EXPECT_EQ(Huella(Ruta("Copia.vig")), original);
  EXPECT_EQ(Huella(Ruta("Viejo.vig")), original);
  EXPECT_EQ(sesion.NombreProyecto, "Copia.vig");
  EXPECT_EQ(Caption(), "Travenor 6.0  Proyecto: [Copia.vig]");
}

TEST_F(MenuPPrueba, SalvarComoSobreOtroExistentePreguntaUnaVez) {
  // A destination with its own contents, fingerprinted to show that a No leaves it alone.
  NuevoArchivo("Destino.vig");
  const QByteArray destino = Huella(Ruta("Destino.vig"));
  HacerActual("Viejo.vig");
  guion.ResponderGuardar(Ruta("Destino.vig"));
  guion.ResponderMensaje(RespuestaNo);
  Tool("ID_Proyecto_Salvarcomo");
  // Save-as asks a single question, worded and titled like the new-project one.
  EXPECT_EQ(Mensaje().texto, "Proyecto: Destino.vig ya Existe...    \n¿Desea Reemplazarlo?    ");
  EXPECT_EQ(Mensaje().titulo, "Crear Nuevo Proyecto");
  EXPECT_EQ(Huella(Ruta("Destino.vig")), destino);
  EXPECT_EQ(sesion.NombreProyecto, "Viejo.vig");

  guion.ResponderGuardar(Ruta("Destino.vig"));
  guion.ResponderMensaje(RespuestaSi);
  Tool("ID_Proyecto_Salvarcomo");
  // After Si the destination is a copy of the current project, which becomes current under the new
  // name.
  EXPECT_EQ(Huella(Ruta("Destino.vig")), Huella(Ruta("Viejo.vig")));
  EXPECT_EQ(sesion.NombreProyecto, "Destino.vig");
}

TEST_F(MenuPPrueba, SalvarComoSobreSuPropioArchivoNoLoPierde) {
  AbrirEnSesion("Viejo.vig");
  HacerActual("Viejo.vig");
  const QByteArray original = Huella(Ruta("Viejo.vig"));
  // No answer is queued: saving onto its own file asks nothing, and the file, its five beams and
  // its open handle stay.
  guion.ResponderGuardar(Ruta("Viejo.vig"));
  Tool("ID_Proyecto_Salvarcomo");
  EXPECT_EQ(Huella(Ruta("Viejo.vig")), original);
  EXPECT_EQ(Vigas(Ruta("Viejo.vig")), 5);
  EXPECT_EQ(sesion.NombreProyecto, "Viejo.vig");
  EXPECT_TRUE(sesion.Proyecto.BDProyecto.Abierta());
}

TEST_F(MenuPPrueba, SalvarComoSobreElArchivoAbiertoDeOtroProyecto) {
  // The session handle is on Abierto.vig while the caption names Viejo.vig.
  NuevoArchivo("Abierto.vig");
  AbrirEnSesion("Abierto.vig");
  HacerActual("Viejo.vig");  // the current project is another file
  guion.ResponderGuardar(Ruta("Abierto.vig"));
  guion.ResponderMensaje(RespuestaSi);
  Tool("ID_Proyecto_Salvarcomo");
  EXPECT_EQ(Huella(Ruta("Abierto.vig")), Huella(Ruta("Viejo.vig")));
  // The open handle on the replaced file is closed before the copy replaces it.
  EXPECT_FALSE(sesion.Proyecto.BDProyecto.Abierta()) << "let go of before being replaced";
}

// Save-as over a project whose writers left something beside it: the copy reads as
// the current project; where a side file cannot be taken back, the message names it
// and the old project and its side files stay as they were.
TEST_F(MenuPPrueba, SalvarComoSobreUnProyectoConRestosJuntoSeLeeComoElActual) {
  // The destination path as text, and a dump of the current project for comparing contents after
  // each copy.
  const std::string destino = Ruta("Destino.vig").toStdString();
  const std::string actual = Volcado(Ruta("Viejo.vig").toStdString());
  // Destination data different from Viejo.vig's, so a copy that did not take would show in the
  // comparison.
  const DatosProyecto datos = DatosConMateriales("Otro edificio");
  for (const CasoSobrante& c : kSobrantes) {
    SCOPED_TRACE(c.nombre);
    // Each case starts with no destination and no side files next to it, then leaves one kind of
    // leftover beside a new destination.
    QuiteConLaterales(destino);
    NuevoArchivo("Destino.vig", &datos);
    DejeSobrante(destino, c.sobrante);
    // The state of the destination and its side files, compared afterwards when the replace is
    // refused.
    const std::string antes = EstadoJunto(destino);
    HacerActual("Viejo.vig");
    guion.ResponderGuardar(Ruta("Destino.vig"));
    // The replace question is answered only when the destination file is there.
    if (QFileInfo::exists(Ruta("Destino.vig"))) guion.ResponderMensaje(RespuestaSi);
    // Cases with a refusal name the side file's suffix and get one more answer, for their error
    // message.
    if (c.rechazo) guion.ResponderMensaje(RespuestaAceptar);
    Tool("ID_Proyecto_Salvarcomo");
    if (c.rechazo) {
      // The message names the leftover by its suffix: "-wal" is called the write-ahead log, any
      // other the journal; in these cases the leftover is a folder.
      EXPECT_EQ(Mensaje().texto.trimmed().toStdString(),
                "No se pudo reemplazar \"" + destino + "\" sin recuperar " +
                    (c.rechazo == std::string("-wal") ? "el registro de escritura anticipada" : "el diario") +
                    " de la base de datos (su archivo " + c.rechazo + ", en la misma carpeta): es una carpeta.");
      EXPECT_EQ(EstadoJunto(destino), antes);
      EXPECT_EQ(sesion.NombreProyecto, "Viejo.vig");
    } else {
      EXPECT_EQ(Laterales(destino), "");
      // An empty first difference means the destination's dump matches the current project's.
      EXPECT_EQ(PrimeraDiferencia(Volcado(destino), actual), "");
      EXPECT_EQ(sesion.NombreProyecto, "Destino.vig");
    }
  }
  // Hidden entries are listed too, so no side file or leftover may remain after all cases.
  EXPECT_EQ(QDir(sesion.CarpetaProyectos).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{"Destino.vig", "Viejo.vig"}));
}

TEST_F(MenuPPrueba, SalvarComoSinArchivoDeOrigenAvisaYConservaElNombre) {
  // A current name whose file is not there.
  HacerActual("Perdido.vig");
  guion.ResponderGuardar(Ruta("Copia.vig"));
  guion.ResponderMensaje(RespuestaAceptar);
  Tool("ID_Proyecto_Salvarcomo");
  // A missing source gives error 53 and creates no copy.
  EXPECT_EQ(Mensaje().titulo, "Error Número: 53");
  EXPECT_FALSE(QFile::exists(Ruta("Copia.vig")));
  EXPECT_EQ(sesion.NombreProyecto, "Perdido.vig");
}

// The answers given in order to the delete questions, and whether the file is expected to be gone.
struct CasoEliminar {
  const char* nombre;
  std::vector<int16_t> respuestas;
  bool borrado;
};

TEST_F(MenuPPrueba, EliminarPreguntaDosVeces) {
  const CasoEliminar casos[] = {
      {"No", {RespuestaNo}, false},
      {"Si y No", {RespuestaSi, RespuestaNo}, false},
      {"Si y Si", {RespuestaSi, RespuestaSi}, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Recreated each round, since the last case deletes it.
    NuevoArchivo("Borrar.vig");
    const auto llamadas = guion.Llamadas().size();
    guion.ResponderAbrir(Ruta("Borrar.vig"));
    for (int16_t r : c.respuestas) guion.ResponderMensaje(r);
    Tool("ID_Proyecto_Eliminar");
    const auto& ll = guion.Llamadas();
    // The open dialog is the first call this command records, and its first question the next.
    EXPECT_EQ(ll[llamadas].archivo.titulo, "Eliminar Proyecto de Divuz");
    const PeticionMensaje& primera = ll[llamadas + 1].mensaje;
    EXPECT_EQ(primera.texto, "Eliminar el Proyecto: Borrar.vig...    \n\n¿Esta Usted Seguro?");
    EXPECT_EQ(primera.titulo, "Eliminado Proyectos");
    // The first question defaults to button 2 and the second to button 1.
    EXPECT_EQ(primera.predeterminado, 2);
    EXPECT_EQ(primera.icono, IconoMensaje::Exclamacion);
    if (c.respuestas.size() > 1) {
      const PeticionMensaje& segunda = ll[llamadas + 2].mensaje;
      EXPECT_EQ(segunda.texto, "Borrar.vig...    \n\n¿Esta Usted Seguro de Eliminarlo?      ");
      EXPECT_EQ(segunda.predeterminado, 1);
    }
    EXPECT_EQ(QFile::exists(Ruta("Borrar.vig")), !c.borrado);
  }
}

TEST_F(MenuPPrueba, EliminarOtroProyectoDejaElActual) {
  AbrirEnSesion("Viejo.vig");
  HacerActual("Viejo.vig");
  NuevoArchivo("Otro.vig");
  guion.ResponderAbrir(Ruta("Otro.vig"));
  // Two Si answers delete the file chosen, which is not the current project.
  guion.ResponderMensaje(RespuestaSi);
  guion.ResponderMensaje(RespuestaSi);
  Tool("ID_Proyecto_Eliminar");
  EXPECT_FALSE(QFile::exists(Ruta("Otro.vig")));
  EXPECT_TRUE(QFile::exists(Ruta("Viejo.vig")));
  EXPECT_EQ(sesion.NombreProyecto, "Viejo.vig");
  EXPECT_EQ(Caption(), "Travenor 6.0  Proyecto: [Viejo.vig]");
  EXPECT_TRUE(SalvarComo());
  // The handle on the current project stays open.
  EXPECT_TRUE(sesion.Proyecto.BDProyecto.Abierta());
}

TEST_F(MenuPPrueba, EliminarElProyectoActual) {
  AbrirEnSesion("Viejo.vig");
  HacerActual("Viejo.vig");
  guion.ResponderAbrir(Ruta("Viejo.vig"));
  guion.ResponderMensaje(RespuestaSi);
  guion.ResponderMensaje(RespuestaSi);
  Tool("ID_Proyecto_Eliminar");
  // Deleting the current project also leaves no current name, no save-as and no open handle.
  EXPECT_FALSE(QFile::exists(Ruta("Viejo.vig")));
  EXPECT_EQ(sesion.NombreProyecto, "");
  EXPECT_EQ(Caption(), "Travenor 6.0  Proyecto: []");
  EXPECT_FALSE(SalvarComo());
  EXPECT_FALSE(sesion.Proyecto.BDProyecto.Abierta());
}

// The dialog returns the name typed, found or not, and the failure is said after its
// questions. A file is missing only where nothing is; a path that cannot be looked
// through (a loop of links, a projects folder the user may not read) says why.
TEST_F(MenuPPrueba, EliminarUnArchivoQueNoEstaAvisaConSuNumero) {
  // Two links pointing at each other, so any path through "a" cannot be resolved.
  ASSERT_TRUE(QFile::link("b", Ruta("a")));
  ASSERT_TRUE(QFile::link("a", Ruta("b")));
  struct Caso {
    QString ruta, texto;
    int numero;
    bool ilegible = false;
  };
  const Caso casos[] = {
      {Ruta("Falta.vig"), "No se encuentra el archivo \"" + Ruta("Falta.vig") + "\".", 53},
      {Ruta("a/Viejo.vig"),
       "No se pudo eliminar el archivo \"" + Ruta("a/Viejo.vig") +
           "\": demasiados enlaces simbólicos en la ruta",
       76},
      {Ruta("Viejo.vig"), "No se pudo eliminar el archivo \"" + Ruta("Viejo.vig") + "\": permiso denegado", 76,
       true},
  };
  // A current project named Viejo.vig, which must survive every case.
  sesion.NombreProyecto = "Viejo.vig";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta.toStdString());
    guion.ResponderAbrir(c.ruta);
    // Two Si for the questions, then Aceptar for the error; the failure comes after both
    // questions.
    guion.ResponderMensaje(RespuestaSi);
    guion.ResponderMensaje(RespuestaSi);
    guion.ResponderMensaje(RespuestaAceptar);
    {
      std::optional<ProyectosIlegibles> ilegibles;
      if (c.ilegible) ilegibles.emplace(sesion.CarpetaProyectos);
      Tool("ID_Proyecto_Eliminar");
    }
    EXPECT_EQ(Mensaje().texto, c.texto + "      ");
    EXPECT_EQ(Mensaje().titulo, "Error Número: " + QString::number(c.numero));
    // Errors come with one Aceptar button and the exclamation icon.
    EXPECT_EQ(Mensaje().botones, BotonesMensaje::Aceptar);
    EXPECT_EQ(Mensaje().icono, IconoMensaje::Exclamacion);
    EXPECT_EQ(sesion.NombreProyecto, "Viejo.vig");
    // Even the permission case leaves Viejo.vig in place.
    EXPECT_TRUE(QFile::exists(Ruta("Viejo.vig")));
  }
}

TEST_F(MenuPPrueba, AnalizarDivuzAbreLaVentanaDelProyecto) {
  guion.ResponderAbrir(Ruta("Viejo.vig"));
  bool visto = false;
  AlAbrirseModal("DivuzProyecto", [&visto](QWidget* modal) {
    auto* w = qobject_cast<DivuzProyecto*>(modal);
    ASSERT_NE(w, nullptr);
    visto = true;
    // The project window's caption has no space after "Proyecto:", unlike the main window's.
    EXPECT_EQ(w->windowTitle(), "Travenor 6.0  Proyecto:[Viejo.vig]");
    w->close();
  });
  Tool("ID_AnalizarDivuz");
  // The open dialog is the first call, before the window comes up.
  EXPECT_EQ(guion.Llamadas().front().archivo.titulo, "Analizar las Divuz del Proyecto");
  EXPECT_TRUE(visto);
  EXPECT_EQ(sesion.NombreProyecto, "Viejo.vig");
  EXPECT_EQ(Caption(), "Travenor 6.0  Proyecto: [Viejo.vig]");
  EXPECT_TRUE(SalvarComo());

  const auto llamadas = guion.Llamadas().size();
  visto = false;
  AlAbrirseModal("DivuzProyecto", [&visto](QWidget* modal) {
    // A wrong type sets visto to false without an early return, so the modal is still closed.
    visto = qobject_cast<DivuzProyecto*>(modal) != nullptr;
    modal->close();
  });
  Tool("ID_AnalizarDivuz");
  EXPECT_TRUE(visto);
  // With a current project the window opens straight away, with no file dialog.
  EXPECT_EQ(guion.Llamadas().size(), llamadas) << "no file dialog with a current project";
}

TEST_F(MenuPPrueba, AnalizarUnArchivoQueNoEsProyectoAvisa) {
  QFile basura(Ruta("Basura.vig"));
  ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
  basura.write("no es un proyecto");
  basura.close();
  guion.ResponderAbrir(Ruta("Basura.vig"));
  guion.ResponderMensaje(RespuestaAceptar);
  Tool("ID_AnalizarDivuz");
  EXPECT_TRUE(Mensaje().titulo.startsWith("Error Número: "));
  // The project window is never created for a file that is not a project.
  EXPECT_FALSE(DivuzProyecto::Unica().Existe());
  EXPECT_EQ(sesion.NombreProyecto, "");
  // The file is compared with the SHA-256 digest of the text written, so the failed analysis left
  // it untouched.
  EXPECT_EQ(Huella(Ruta("Basura.vig")),
            QCryptographicHash::hash("no es un proyecto", QCryptographicHash::Sha256));
}

}  // namespace
