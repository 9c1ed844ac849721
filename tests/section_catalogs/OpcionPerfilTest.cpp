// The catalog manager driven as a user drives it, from the main window's tool and
// from the section picker's "Editar": names made catalogs of the chosen shape in
// the catalogs folder, replacing asks first, a catalog that cannot be opened is
// reported, and every shape's catalog is created, edited, saved and reopened.
#include "OpcionPerfil.h"

#include <QAction>
#include <QTest>

#include "ArchivosPrueba.h"
#include "ControlesQor.h"
#include "ControlesQorNumero.h"
#include "DivuzMetalicas.h"
#include "EditorCatalogoPrueba.h"
#include "Herramientas.h"
#include "MenuP.h"
#include "Puntero.h"

namespace {

class Gestor : public EditorCatalogo {
 protected:
  void SetUp() override {
    EditorCatalogo::SetUp();
    RegistrarCatalogos(s.Comandos);
  }
  void TearDown() override {
    OpcionPerfil::Unica().Descargar();
    EditorCatalogo::TearDown();
  }
  OpcionPerfil& Abierto() {
    OpcionPerfil& o = OpcionPerfil::Unica().Instancia(s);
    o.show();
    return o;
  }
  // The editor that the next command opens: checks it and closes it with No.
  void AlAbrirseEditor(TipoSeccion tipo, const std::function<void(TablaPerfiles&)>& accion) {
    AlAbrirseModal(Forma(tipo).ventana, [this, accion](QWidget* w) {
      auto& t = *static_cast<TablaPerfiles*>(w);
      accion(t);
      if (t.isVisible()) {
        if (t.TablaModificada()) guion.ResponderMensaje(RespuestaNo);
        t.TxButton1_Click();
      }
    });
  }
  QStringList Archivos() { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};

}  // namespace

// The name typed gets the shape's prefix unless it begins with it in any case, and
// ".pfl" unless it ends so; the catalog is always made in the catalogs folder.
TEST_F(Gestor, CreatedCatalogsGetThePrefixAndExtensionInTheCatalogsFolder) {
  QTemporaryDir otra;
  struct Caso {
    int opcion;
    QString escrito;
    QString archivo;
  };
  const Caso casos[] = {{1, dir.filePath("Nueva"), "DobleTee_Nueva.pfl"},
                        {2, dir.filePath("u_canales"), "u_canales.pfl"},
                        {1, dir.filePath("dobleTEE_Mixta.PFL"), "dobleTEE_Mixta.PFL"},
                        {4, dir.filePath("tubos.pfl"), "Rectangular_tubos.pfl"},
                        {3, otra.filePath("Cajas"), "Cuadrada_Cajas.pfl"}};
  OpcionPerfil& o = Abierto();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escrito.toStdString());
    o.Opcion(c.opcion)->click();
    const TipoSeccion tipo = TiposSeccion[c.opcion - 1];
    guion.ResponderGuardar(c.escrito);
    AlAbrirseEditor(tipo, [&](TablaPerfiles& t) {
      EXPECT_EQ(t.windowTitle(), Forma(tipo).caption + c.archivo + "]");
      EXPECT_TRUE(t.TablaModificada());
      EXPECT_EQ(t.Spread1()->Filas(), 0);
    });
    o.TxButton3_Click();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(c.archivo)));
    EXPECT_EQ(s.RutaTablaPerfiles, dir.filePath(c.archivo));
    EXPECT_EQ(s.NombreTablaPerfiles, c.archivo);
    EXPECT_TRUE(s.TablaPerfilesNueva);
    EXPECT_TRUE(Filas(dir.filePath(c.archivo), tipo).empty());
  }
  EXPECT_TRUE(o.isVisible());
  EXPECT_TRUE(otra.isValid() && QDir(otra.path()).isEmpty());
  const LlamadaDialogo& primera = guion.Llamadas()[0];
  EXPECT_EQ(primera.archivo.titulo, "Crear Tabla de Perfiles Metálicos");
  EXPECT_EQ(primera.archivo.carpeta, dir.path());
  EXPECT_EQ(primera.archivo.filtro, "Tabla de Perfiles (DobleTee_?*.pfl)");
  EXPECT_FALSE(primera.archivo.preguntarReemplazo);
}

// An existing name: No leaves it and opens nothing, with the arrow back; Yes replaces it by a fresh
// copy of the template and opens the editor on it.
TEST_F(Gestor, ReplacingAnExistingCatalogAsksFirst) {
  const QString ruta = Catalogo(TipoSeccion::U, "U_Existente.pfl", {1, 2});
  OpcionPerfil& o = Abierto();
  o.Opcion(2)->click();
  guion.ResponderGuardar(dir.filePath("Existente.pfl"));
  guion.ResponderMensaje(RespuestaNo);
  NingunModal(5);
  PunteroPantalla(Puntero::Espera);
  o.TxButton3_Click();
  EXPECT_EQ(PunteroActual(), Puntero::Normal);  // no hourglass left behind the answer
  QTest::qWait(300);
  EXPECT_EQ(Filas(ruta, TipoSeccion::U).size(), 2u);
  const LlamadaDialogo pregunta = guion.Llamadas().back();
  EXPECT_EQ(pregunta.mensaje.texto,
            "La Tabla: \"U_Existente.pfl\" Ya Existe en el Programa...      \nDesea Reemplazarla?      ");
  EXPECT_EQ(pregunta.mensaje.titulo, "Crear Nueva Tabla");
  EXPECT_EQ(pregunta.mensaje.predeterminado, 2);
  guion.ResponderGuardar(dir.filePath("Existente.pfl"));
  guion.ResponderMensaje(RespuestaSi);
  AlAbrirseEditor(TipoSeccion::U, [](TablaPerfiles& t) { EXPECT_EQ(t.Spread1()->Filas(), 0); });
  o.TxButton3_Click();
  EXPECT_TRUE(Filas(ruta, TipoSeccion::U).empty());
  EXPECT_EQ(Archivos(), QStringList{"U_Existente.pfl"});
}

// Cancelling either dialog changes nothing; "Eliminar" does nothing; a double
// click on an option runs the edit command with that shape's filter.
TEST_F(Gestor, CancelKeepsTheValuesAndEliminarDoesNothing) {
  s.RutaTablaPerfiles = "antes";
  s.NombreTablaPerfiles = "antes";
  s.TablaPerfilesNueva = true;
  OpcionPerfil& o = Abierto();
  guion.ResponderAbrir("");
  o.TxButton2_Click();
  guion.ResponderGuardar("");
  o.TxButton3_Click();
  QTest::mouseClick(o.Boton("TxButton4"), Qt::LeftButton);
  EXPECT_EQ(s.RutaTablaPerfiles, "antes");
  EXPECT_EQ(s.NombreTablaPerfiles, "antes");
  EXPECT_TRUE(s.TablaPerfilesNueva);
  EXPECT_EQ(guion.Llamadas().size(), 2u);
  EXPECT_TRUE(Archivos().isEmpty());
  guion.ResponderAbrir("");
  QTest::mouseDClick(o.Opcion(3), Qt::LeftButton);
  EXPECT_TRUE(o.Opcion(3)->Valor());
  ASSERT_EQ(guion.Llamadas().size(), 3u);
  EXPECT_EQ(guion.Llamadas()[2].tipo, TipoDialogo::AbrirArchivo);
  EXPECT_EQ(guion.Llamadas()[2].archivo.filtro, "Tabla de Perfiles (Cuadrada_?*.pfl)");
}

// A catalog that cannot be opened gets the catalog message, no editor, and the
// manager stays; opening never makes a file.
TEST_F(Gestor, ACatalogThatCannotBeOpenedIsReportedAndNoEditorOpens) {
  Escriba(dir.filePath("DobleTee_Texto.pfl"), "no es una base de datos");
  CopieImagen(dir, "SeccionU.qor", "DobleTee_DeCanales.pfl");  // fields of another shape
  ShellSqlite(CopieImagen(dir, "SeccionDobleTee.qor", "DobleTee_SinTabla.pfl"), "DROP TABLE GeneralPerfil;");
  OpcionPerfil& o = Abierto();
  NingunModal(5);
  for (const char* nombre : {"DobleTee_Texto.pfl", "DobleTee_SinTabla.pfl", "DobleTee_DeCanales.pfl",
                             "DobleTee_Falta.pfl"}) {
    guion.ResponderAbrir(dir.filePath(nombre));
    guion.ResponderMensaje(RespuestaAceptar);
    o.TxButton2_Click();
  }
  QTest::qWait(300);
  const auto m = Mensajes();
  ASSERT_EQ(m.size(), 4u);
  for (const LlamadaDialogo& l : m) {
    EXPECT_TRUE(l.mensaje.texto.endsWith("...    ")) << l.mensaje.texto.toStdString();
    EXPECT_TRUE(l.mensaje.titulo.startsWith("Error: ")) << l.mensaje.titulo.toStdString();
    EXPECT_EQ(l.mensaje.icono, IconoMensaje::Exclamacion);
  }
  EXPECT_EQ(m[3].mensaje.titulo, "Error: 53");
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("DobleTee_Falta.pfl")));
  EXPECT_TRUE(o.isVisible());
  EXPECT_FALSE(s.BDCatalogo.Abierta());
  // A template that is missing: the create command reports it and opens nothing.
  s.CarpetaPrograma = dir.filePath("sin programa");
  guion.ResponderGuardar(dir.filePath("Nada"));
  guion.ResponderMensaje(RespuestaAceptar);
  o.TxButton3_Click();
  EXPECT_EQ(Mensajes().size(), 5u);
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("DobleTee_Nada.pfl")));
}

// From the main window's tool, a user creates a catalog of every shape, fills it,
// saves it, and opens it again with the edit command.
TEST_F(Gestor, FromTheMainWindowEveryShapeIsCreatedEditedSavedAndReopened) {
  QTemporaryDir datos;
  s.CarpetaDatos = datos.path();
  auto menu = std::make_unique<MenuP>(s);
  ASSERT_TRUE(menu->Menu1()->Habilitada("ID_BaseDatos_Perfiles"));
  AlAbrirseModal("OpcionPerfil", [&](QWidget* w) {
    auto& o = *static_cast<OpcionPerfil*>(w);
    for (int i = 1; i <= 4; ++i) {
      const TipoSeccion tipo = TiposSeccion[i - 1];
      const FormaCatalogo& f = Forma(tipo);
      SCOPED_TRACE(f.ventana);
      o.Opcion(i)->click();
      guion.ResponderGuardar(dir.filePath("Obra"));
      AlAbrirseEditor(tipo, [&](TablaPerfiles& t) {
        t.Text1()->setText("CATALOGO DE OBRA");
        t.Long2()->FijarValor("2530");
        t.activateWindow();
        t.Check1()->click();
        t.Long1()->setFocus();
        QTest::keyClicks(t.Long1(), "2");
        QTest::keyClick(t.Long1(), Qt::Key_Return);
        t.Spread1()->FijarTexto(f.columnaDesignacion, 1, "PRIMERA");
        t.Spread1()->FijarTexto(f.columnaDesignacion, 2, "SEGUNDA");
        t.Spread1()->FijarNumero(f.columnaDesignacion + 1, 2, 12.345);
        guion.ResponderMensaje(RespuestaSi);
        t.TxButton1_Click();
        EXPECT_FALSE(t.isVisible());
      });
      o.TxButton3_Click();
      guion.ResponderAbrir(dir.filePath(QString(f.prefijo) + "Obra.pfl"));
      AlAbrirseEditor(tipo, [&](TablaPerfiles& t) {
        EXPECT_EQ(t.Text1()->text(), "CATALOGO DE OBRA");
        EXPECT_EQ(t.Long2()->Valor(), "2530");
        EXPECT_EQ(t.Long1()->Valor(), "2");
        ASSERT_EQ(t.Spread1()->Filas(), 2);
        EXPECT_EQ(t.Spread1()->Texto(f.columnaDesignacion, 2), "SEGUNDA");
        EXPECT_EQ(t.Spread1()->Numero(f.columnaDesignacion + 1, 2), 12.345);
        EXPECT_FALSE(t.TablaModificada());
      });
      o.TxButton2_Click();
    }
    o.reject();
  });
  menu->Menu1()->Herramienta("ID_BaseDatos_Perfiles")->trigger();
  EXPECT_EQ(Archivos(), (QStringList{"Cuadrada_Obra.pfl", "DobleTee_Obra.pfl", "Rectangular_Obra.pfl",
                                     "U_Obra.pfl"}));
}

// The section picker's "Editar" opens the manager, where the listed catalog is edited.
TEST_F(Gestor, FromThePickerTheListedCatalogIsEdited) {
  const QString ruta = Catalogo(TipoSeccion::DobleTee, "DobleTee_Lista.pfl", {1});
  s.Viga.NumTiposDivuz = 1;
  Grid spread8;
  spread8.FijarColumnas(3);
  spread8.FijarFilas(1);
  DivuzMetalicas& d = DivuzMetalicas::Unica().Instancia(s, spread8);
  d.show();
  ASSERT_TRUE(d.TxButton6()->isEnabled());
  AlAbrirseModal("OpcionPerfil", [&](QWidget* w) {
    auto& o = *static_cast<OpcionPerfil*>(w);
    guion.ResponderAbrir(ruta);
    AlAbrirseEditor(TipoSeccion::DobleTee, [&](TablaPerfiles& t) {
      t.Spread1()->FijarTexto(2, 1, "EDITADA EN EL GESTOR");
      EXPECT_TRUE(t.TxButton4_Click());
      t.TxButton1_Click();
    });
    o.TxButton2_Click();
    o.reject();
  });
  d.TxButton6_Click();
  EXPECT_EQ(Filas(ruta, TipoSeccion::DobleTee)[0][1], "EDITADA EN EL GESTOR");
  DivuzMetalicas::Unica().Descargar();
}
