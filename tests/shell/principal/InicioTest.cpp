// Start-up in a temporary root: folders, copies of the installation's files, the wallpaper size rule,
// the report work database and the regional separators.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>

#include "ArchivosPrueba.h"
#include "ErrorQor.h"
#include "Inicio.h"
#include "Sesion.h"
#include "SobrantesBase.h"
#include "VentanasPrueba.h"

namespace {

// This is the size of the fake shipped wallpaper. The size rule test offsets from it, for example
// 1000 + 11 = 1011 bytes.
constexpr int TamanoTapizEnviado = 1000;

class Inicio : public ::testing::Test {
 protected:
  // Each shipped file gets distinct content, "enviado " plus its name, so a copy can be traced to
  // its source. The wallpaper instead gets 1000 'J' bytes, so that its size is what is tested.
  void SetUp() override {
    AplicacionVentanas();
    QDir(programa.path()).mkdir("Imagen");
    for (const ArchivoInstalacion& s : ArchivosInstalacion)
      Escriba(Enviado(s.archivo), s.archivo == QString("TapizQor.jpg")
                                      ? QByteArray(TamanoTapizEnviado, 'J')
                                      : QByteArray("enviado ") + s.archivo);
    Escriba(Enviado("Temporal.qor"), "plantilla vacía");
    // The template is made read-only so the first test can show that its copy is still writable.
    QFile::setPermissions(Enviado("Temporal.qor"), QFile::ReadOwner | QFile::ReadGroup);
    origen.raiz = raiz.path();
    origen.documentos = documentos.path();
    origen.casa = casa.path();
    // A trailing "/" is given on purpose. The session is expected to hold the program folder
    // without it.
    origen.carpetaPrograma = programa.path() + "/";
    origen.nombreUsuario = "Ing. Pérez";
    origen.regional = QLocale(QLocale::Spanish, QLocale::Spain);
  }
  QString Enviado(const QString& archivo) { return programa.filePath("Imagen/" + archivo); }
  QString Datos() { return raiz.filePath("Qor Software/Travenor 6.0"); }
  QString EnDatos(const QString& relativo) { return QDir(Datos()).filePath(relativo); }

  // Each test gets fresh temporary folders, and they are deleted with the fixture.
  QTemporaryDir raiz, documentos, casa, programa;
  OrigenInicio origen;
};

TEST_F(Inicio, FirstStartMakesTheFoldersCopiesTheInstallationFilesAndSetsTheValues) {
  Sesion s;
  DatosUsuario(s, origen);
  EXPECT_EQ(s.VersionPrograma, "6.0");
  EXPECT_EQ(s.CarpetaPrograma, programa.path());  // no trailing separator
  EXPECT_EQ(s.CarpetaDatos, Datos());
  EXPECT_EQ(s.CarpetaProyectos, EnDatos("Proyectos"));
  EXPECT_EQ(s.CarpetaPerfiles, EnDatos("Perfiles"));
  EXPECT_EQ(s.NombreUsuario, "Ing. Pérez");
  for (const char* sub : {"Proyectos", "Perfiles", "Tapices", "ReportesExportados", "Trabajo"})
    EXPECT_TRUE(QFileInfo(EnDatos(sub)).isDir()) << sub;
  for (const ArchivoInstalacion& a : ArchivosInstalacion) {
    const QString copia = EnDatos(QString(a.subcarpeta) + "/" + a.archivo);
    EXPECT_EQ(Contenido(copia), Contenido(Enviado(a.archivo))) << a.archivo;
  }
  // The template Temporal.qor is copied under another name, Trabajo/Temporal.mdb.
  EXPECT_EQ(Contenido(EnDatos("Trabajo/Temporal.mdb")), "plantilla vacía");
  // The copy of a read-only template is the user's to write.
  EXPECT_TRUE(QFileInfo(EnDatos("Trabajo/Temporal.mdb")).isWritable());
}

// A root that does not exist yet is made with its parents; a root where nothing can
// be made gives way to the documents folder, then home; none usable is reported.
TEST_F(Inicio, DataFolderUnderTheFirstRootWhereItCanBeMade) {
  // A plain file cannot contain folders, so used as a root it makes every folder below it
  // impossible to create.
  const QString bloqueo = casa.filePath("archivo");
  Escriba(bloqueo, "un archivo no es una carpeta");
  struct Caso {
    const char* nombre;
    QString raiz, documentos, casa, esperada;
  };
  // The root is tried first, then documents, then home. An empty documents path is skipped, so the
  // third case falls through to home.
  const Caso casos[] = {
      {"missing root", raiz.filePath("no/existe"), documentos.path(), casa.path(),
       raiz.filePath("no/existe/Qor Software/Travenor 6.0")},
      {"root is a file", bloqueo, documentos.path(), casa.path(),
       documentos.filePath("Qor Software/Travenor 6.0")},
      {"no documents", bloqueo, "", casa.path(), casa.filePath("Qor Software/Travenor 6.0")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    origen.raiz = c.raiz;
    origen.documentos = c.documentos;
    origen.casa = c.casa;
    Sesion s;
    DatosUsuario(s, origen);
    EXPECT_EQ(s.CarpetaDatos, c.esperada);
    EXPECT_TRUE(QFileInfo(QDir(c.esperada).filePath("Proyectos")).isDir());
  }
  // When all three bases are blocked, DatusUsuario must throw ErrorQor. The message must name the
  // failure and the TRAVENOR_RAIZ variable.
  origen.raiz = origen.documentos = origen.casa = bloqueo;
  Sesion s;
  try {
    DatosUsuario(s, origen);
    ADD_FAILURE() << "no folder could be made, yet no error";
  } catch (const ErrorQor& e) {
    EXPECT_NE(e.Descripcion().find("No se pudo crear la carpeta de datos"), std::string::npos);
    EXPECT_NE(e.Descripcion().find("TRAVENOR_RAIZ"), std::string::npos);
  }
}

// The second start runs on a fresh session. Copies the user changed are kept, a deleted
// installation file is copied back, and the work database is overwritten by the template.
TEST_F(Inicio, LaterStartCopiesNothingPresentAndRestoresDeletedInstallationFiles) {
  Sesion s;
  DatosUsuario(s, origen);
  Escriba(EnDatos("Proyectos/Ejemplo Demostrativo.vig"), "cambiado por el usuario");
  Escriba(EnDatos("Perfiles/DobleTee_Sidor.pfl"), "catálogo propio");
  QFile::remove(EnDatos("Perfiles/U_Perfiles SIDOR.pfl"));
  Escriba(EnDatos("Trabajo/Temporal.mdb"), "reporte anterior");
  Sesion otra;
  DatosUsuario(otra, origen);
  EXPECT_EQ(Contenido(EnDatos("Proyectos/Ejemplo Demostrativo.vig")), "cambiado por el usuario");
  EXPECT_EQ(Contenido(EnDatos("Perfiles/DobleTee_Sidor.pfl")), "catálogo propio");
  EXPECT_EQ(Contenido(EnDatos("Perfiles/U_Perfiles SIDOR.pfl")), "enviado U_Perfiles SIDOR.pfl");
  EXPECT_EQ(Contenido(EnDatos("Trabajo/Temporal.mdb")), "plantilla vacía");  // replaced every time
}

// The report work database a start makes anew reads as the empty template, whatever
// the last run's writers left beside the old one; a folder in a side file's place
// is passed over, the old file and its side files left as they were.
TEST_F(Inicio, TheWorkDatabaseReadsAsItsTemplateWhateverLayBesideTheOldOne) {
  // The real shipped template is used so that the work file is a real SQLite database that can be
  // dumped and checked.
  const std::string plantilla = TRAVENOR_CARPETA_PROGRAMA "/Imagen/Temporal.qor";
  QFile::remove(Enviado("Temporal.qor"));
  ASSERT_TRUE(QFile::copy(QString::fromStdString(plantilla), Enviado("Temporal.qor")));
  const std::string vacia = Volcado(plantilla);
  const std::string temporal = EnDatos("Trabajo/Temporal.mdb").toStdString();
  for (const CasoSobrante& c : kSobrantes) {
    SCOPED_TRACE(c.nombre);
    // The work file and its side files are removed, so each case begins with a first start.
    QuiteConLaterales(temporal);
    Sesion s;
    DatosUsuario(s, origen);
    // A report filled it.
    ShellSqlite(temporal, "INSERT INTO Generales (Usuario, Proyecto) VALUES ('ana', 'Edificio'); "
                          "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20) "
                          "INSERT INTO Graficos SELECT i, randomblob(3000) FROM n;\n");
    DejeSobrante(temporal, c.sobrante);
    // A case marked rechazo must leave the file and its side files exactly as they were.
    const std::string antes = EstadoJunto(temporal);
    Sesion otra;
    DatosUsuario(otra, origen);
    if (c.rechazo) {
      EXPECT_EQ(EstadoJunto(temporal), antes);
      continue;
    }
    EXPECT_EQ(Laterales(temporal), "");
    // Otherwise no side file may remain, the dump must match the template's dump, and SQLite's
    // integrity check must report ok.
    EXPECT_EQ(PrimeraDiferencia(Volcado(temporal), vacia), "");
    EXPECT_EQ(ShellSqlite(temporal, "PRAGMA integrity_check;\n"), "ok\n");
  }
  // After all the cases, Trabajo holds only the work file, hidden entries included.
  EXPECT_EQ(QDir(EnDatos("Trabajo")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"Temporal.mdb"});
}

// The user's wallpaper is kept while its size is within 10 bytes of the shipped one. For example,
// 1011 bytes against 1000 is replaced by the 1000 'J' bytes, while 990 bytes is kept.
TEST_F(Inicio, WallpaperCopyWithinTenBytesStaysBeyondIsReplaced) {
  struct Caso {
    int diferencia;
    bool queda;
  };
  for (const Caso& c : {Caso{-11, false}, Caso{-10, true}, Caso{0, true}, Caso{10, true},
                        Caso{11, false}}) {
    Sesion s;
    // The first call copies the shipped wallpaper. The second call, on the same session after the
    // overwrite, applies the size rule.
    DatosUsuario(s, origen);
    const QByteArray propia(TamanoTapizEnviado + c.diferencia, 'P');
    Escriba(EnDatos("Tapices/TapizQor.jpg"), propia);
    DatosUsuario(s, origen);
    EXPECT_EQ(Contenido(EnDatos("Tapices/TapizQor.jpg")),
              c.queda ? propia : QByteArray(TamanoTapizEnviado, 'J'))
        << c.diferencia;
  }
}

// A missing shipped wallpaper counts as 0 bytes. A 10-byte copy is kept, while an 11-byte copy is
// removed and nothing replaces it.
TEST_F(Inicio, MissingShippedWallpaperCountsAsSizeZero) {
  QFile::remove(Enviado("TapizQor.jpg"));
  Sesion s;
  DatosUsuario(s, origen);
  Escriba(EnDatos("Tapices/TapizQor.jpg"), QByteArray(10, 'P'));
  DatosUsuario(s, origen);
  EXPECT_TRUE(QFile::exists(EnDatos("Tapices/TapizQor.jpg")));
  Escriba(EnDatos("Tapices/TapizQor.jpg"), QByteArray(11, 'P'));
  DatosUsuario(s, origen);
  EXPECT_FALSE(QFile::exists(EnDatos("Tapices/TapizQor.jpg")));  // and no installation file to copy back
}

// Missing installation files and a missing template are skipped, and copying carries on with the
// files after them.
TEST_F(Inicio, MissingInstallationFilesAndTemplateArePassedOver) {
  QFile::remove(Enviado("Ejemplo Demostrativo.vig"));
  QFile::remove(Enviado("Temporal.qor"));
  Sesion s;
  DatosUsuario(s, origen);
  EXPECT_FALSE(QFile::exists(EnDatos("Proyectos/Ejemplo Demostrativo.vig")));
  EXPECT_FALSE(QFile::exists(EnDatos("Trabajo/Temporal.mdb")));
  EXPECT_TRUE(QFile::exists(EnDatos("Perfiles/Cuadrada_Conduven.pfl")));  // the next installation file
  EXPECT_EQ(s.CarpetaProyectos, EnDatos("Proyectos"));
}

TEST_F(Inicio, DataFolderBaseFallsBackToDocumentsThenHome) {
  // A root where "Qor Software" cannot be made: a file stands in its way.
  Escriba(raiz.filePath("Qor Software"), "un archivo");
  Sesion s;
  DatosUsuario(s, origen);
  EXPECT_EQ(s.CarpetaDatos, documentos.filePath("Qor Software/Travenor 6.0"));
  EXPECT_TRUE(QFileInfo(documentos.filePath("Qor Software/Travenor 6.0/Trabajo")).isDir());

  // Once documents is cleared as well, home is used.
  origen.documentos.clear();  // an unreadable documents folder
  Sesion t;
  DatosUsuario(t, origen);
  EXPECT_EQ(t.CarpetaDatos, casa.filePath("Qor Software/Travenor 6.0"));
  EXPECT_TRUE(QFileInfo(casa.filePath("Qor Software/Travenor 6.0/Proyectos")).isDir());
}

// The separators follow the locale. Spain uses a decimal comma, while Mexico, the United States
// and the C locale use a dot.
TEST_F(Inicio, RegionalSeparators) {
  struct Caso {
    QLocale regional;
    QChar decimal, miles;
  };
  const Caso casos[] = {
      {QLocale(QLocale::Spanish, QLocale::Spain), ',', '.'},
      {QLocale(QLocale::English, QLocale::UnitedStates), '.', ','},
      {QLocale(QLocale::Spanish, QLocale::Mexico), '.', ','},
      {QLocale::c(), '.', ','},
  };
  for (const Caso& c : casos) {
    origen.regional = c.regional;
    Sesion s;
    DatosUsuario(s, origen);
    EXPECT_EQ(s.SeparadorDecimal, c.decimal) << c.regional.name().toStdString();
    EXPECT_EQ(s.SeparadorMiles, c.miles) << c.regional.name().toStdString();
  }
}

// QSettings is redirected to a temporary folder, so the user name is written there and not into
// the account's real settings.
TEST(OrigenDelSistema, RootFromTheEnvironmentAndUserNameFromTheSetting) {
  AplicacionVentanas();
  QTemporaryDir configuracion, raiz;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configuracion.path());
  QSettings("Qor Software", "Travenor").setValue("NombreUsuario", "Ing. Ana Núñez");
  struct Caso {
    const char* caso;
    std::optional<QString> variable;  // TRAVENOR_RAIZ; nullopt unset
    QString esperada;
  };
  // Only a non-empty root is used. An empty or unset root falls back to home, and a relative root
  // is made absolute against the current folder.
  const Caso casos[] = {
      {"puesta", raiz.path(), raiz.path()},
      {"sin poner", std::nullopt, QDir::homePath()},
      // An empty or relative root would put the data folder wherever the program
      // happens to be started.
      {"vacía", QString(), QDir::homePath()},
      {"relativa", QString("datos"), QDir::current().absoluteFilePath("datos")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    if (c.variable) qputenv("TRAVENOR_RAIZ", c.variable->toLocal8Bit());
    else qunsetenv("TRAVENOR_RAIZ");
    const OrigenInicio o = OrigenDelSistema();
    EXPECT_EQ(o.raiz, c.esperada);
    EXPECT_EQ(o.casa, QDir::homePath());
    EXPECT_EQ(o.nombreUsuario, "Ing. Ana Núñez");
    EXPECT_EQ(o.carpetaPrograma, QCoreApplication::applicationDirPath());
  }
  // The variable is cleared afterwards so later tests see no root from this one.
  qunsetenv("TRAVENOR_RAIZ");

  QSettings("Qor Software", "Travenor").remove("NombreUsuario");
  // With the setting removed, the name must still be non-empty.
  EXPECT_FALSE(OrigenDelSistema().nombreUsuario.isEmpty());  // the account's full name, or its login
}

// RutaCorta returns an existing path unchanged, blanks included. A missing path or an empty one
// gives an empty string.
TEST(RutaCorta, ThePathWhenItExistsElseEmpty) {
  QTemporaryDir dir;
  const QString archivo = dir.filePath("Manual con blancos.pdf");
  Escriba(archivo, "pdf");
  EXPECT_EQ(RutaCorta(archivo), archivo);
  EXPECT_EQ(RutaCorta(dir.filePath("no existe.pdf")), QString());
  EXPECT_EQ(RutaCorta(QString()), QString());
}

}  // namespace
