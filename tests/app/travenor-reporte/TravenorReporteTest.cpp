// The report tool run as a user runs it: the example project in the four formats,
// each read back, and a clear Spanish line with status 1 when it cannot work.
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>

#include "GraficosPrueba.h"
#include "Usuario.h"

#include "ReportePrueba.h"

namespace {

const QString Ejemplo = QString(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/Ejemplo Demostrativo.vig";

// The system's environment with TMPDIR at `carpeta`.
QProcessEnvironment ConTemporales(const QString& carpeta) {
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert("TMPDIR", carpeta);
  return entorno;
}

// The tool's run in `entorno`; `herramienta` is the tool or a copy of it; a file it
// writes may grow to `limiteArchivo` bytes (0: no limit).
Corrida Reporte(const QStringList& argumentos,
                const QProcessEnvironment& entorno = QProcessEnvironment::systemEnvironment(),
                const QString& herramienta = TRAVENOR_REPORTE, long limiteArchivo = 0) {
  QProcess p;
  p.setProcessEnvironment(entorno);
  if (limiteArchivo > 0)
    p.setChildProcessModifier([limiteArchivo] {
      const rlimit limite{static_cast<rlim_t>(limiteArchivo), static_cast<rlim_t>(limiteArchivo)};
      ::setrlimit(RLIMIT_FSIZE, &limite);
    });
  p.start(herramienta, argumentos);
  EXPECT_TRUE(p.waitForFinished(120000));
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

int Vigas() {
  ProyectoAbierto p;
  p.BDProyecto = AbrirProyecto(Ejemplo.toStdString());
  AbrirRegistrosProyecto(p);
  return p.RsDivuz.Cantidad();
}

TEST(TravenorReporte, EscribeLosCuatroFormatosDelEjemplo) {
  AplicacionVentanas();
  QTemporaryDir dir;
  // The example's copy stays untouched: the tool opens a copy of its own work database.
  const QString proyecto = dir.filePath("Ejemplo.vig");
  ASSERT_TRUE(QFile::copy(Ejemplo, proyecto));
  const int vigas = Vigas();
  ASSERT_GT(vigas, 1);

  ASSERT_EQ(Reporte({proyecto, dir.filePath("r.pdf"), "--diagramas"}).estado, 0);
  const QStringList imagenes = QString::fromUtf8(Ejecutar("pdfimages", {"-list", dir.filePath("r.pdf")}).salida)
                                   .split('\n', Qt::SkipEmptyParts).mid(2);
  EXPECT_EQ(imagenes.size(), 2 * vigas);

  ASSERT_EQ(Reporte({proyecto, dir.filePath("r.htm"), "--diagramas", "--desplazamientos"}).estado, 0);
  EXPECT_EQ(LeaConPython("html", dir.filePath("r.htm"))["imagenes"].toArray().size(), 3 * vigas);

  ASSERT_EQ(Reporte({proyecto, dir.filePath("r.xlsx")}).estado, 0);
  EXPECT_EQ(LeaConPython("xlsx", dir.filePath("r.xlsx"))["media"].toArray().size(), vigas);

  // One beam by name: its design strip, diagrams and reactions.
  ProyectoAbierto p;
  p.BDProyecto = AbrirProyecto(proyecto.toStdString());
  AbrirRegistrosProyecto(p);
  p.RsDivuz.FijarPosicion(1);
  const QString segunda = QString::fromStdString(p.RsDivuz.Texto("NombreViga"));
  ASSERT_EQ(Reporte({proyecto, dir.filePath("r.rtf"), "--viga", segunda, "--diagramas", "--desplazamientos"}).estado, 0);
  const QJsonArray picts = LeaConPython("rtf", dir.filePath("r.rtf"))["imagenes"].toArray();
  ASSERT_EQ(picts.size(), 3);
  EXPECT_EQ(picts[0].toObject()["alto"].toInt(), 810);
  EXPECT_EQ(picts[1].toObject()["alto"].toInt(), 600);
  EXPECT_TRUE(QString::fromLatin1(Ejecutar("unrtf", {"--text", dir.filePath("r.rtf")}).salida)
                  .contains("ANALISIS Y DISEÑO DE DIVUZ CONTINUAS"));
}

// The tool writes the user the program shows: the setting "NombreUsuario", else the
// account's full name; never the login variable.
TEST(TravenorReporte, ElUsuarioEsElDelPrograma) {
  AplicacionVentanas();
  QTemporaryDir dir, configuracion;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configuracion.path());
  const QString cuenta = NombreUsuarioDelSistema();  // no setting yet: the account's name
  struct Caso {
    const char* caso;
    QString ajuste;  // empty: no setting
    QString usuarioVariable;
    QString esperado;
  };
  const Caso casos[] = {
      {"ajuste", "Ing. Ana Núñez", "intruso", "Ing. Ana Núñez"},
      {"sin ajuste", "", "intruso", cuenta},
      {"sin ajuste ni USER", "", "", cuenta},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    QSettings ajustes("Qor Software", "Travenor");
    if (c.ajuste.isEmpty()) ajustes.remove("NombreUsuario");
    else ajustes.setValue("NombreUsuario", c.ajuste);
    ajustes.sync();
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("XDG_CONFIG_HOME", configuracion.path());
    if (c.usuarioVariable.isEmpty()) entorno.remove("USER");
    else entorno.insert("USER", c.usuarioVariable);
    const QString htm = dir.filePath("u.htm");
    ASSERT_EQ(Reporte({Ejemplo, htm, "--viga", "V-1 AZOTEA"}, entorno).estado, 0);
    const QJsonArray textos = LeaConPython("html", htm)["textos"].toArray();
    const int usuario = textos.toVariantList().indexOf("Usuario:");
    ASSERT_GE(usuario, 0);
    EXPECT_EQ(textos[usuario + 1].toString(), c.esperado);
  }
}

// A project holding a beam of 1000 spans of 5 m reports every beam, that one too.
TEST(TravenorReporte, ProyectoConUnaVigaDeMilTramos) {
  AplicacionVentanas();
  QTemporaryDir dir;
  const QString proyecto = dir.filePath("Largo.vig");
  ASSERT_TRUE(QFile::copy(Ejemplo, proyecto));
  QFile::setPermissions(proyecto, QFile::ReadOwner | QFile::WriteOwner);
  {
    ProyectoAbierto p;
    p.BDProyecto = AbrirProyecto(proyecto.toStdString());
    AbrirRegistrosProyecto(p);
    ModeloViga larga = ContinuaUniforme(1000, 5, 1200);
    larga.NombreVigaActual = "Larga";
    p.VigaNueva = true;
    SalvarViga(p, larga);
  }
  const int vigas = Vigas() + 1;
  const Corrida r = Reporte({proyecto, dir.filePath("r.pdf"), "--diagramas"});
  ASSERT_EQ(r.estado, 0) << r.error.toStdString();
  const QStringList imagenes = QString::fromUtf8(Ejecutar("pdfimages", {"-list", dir.filePath("r.pdf")}).salida)
                                   .split('\n', Qt::SkipEmptyParts).mid(2);
  EXPECT_EQ(imagenes.size(), 2 * vigas);
}

TEST(TravenorReporte, FallaConUnaLineaEnEspanol) {
  QTemporaryDir dir;
  QFile viejo(dir.filePath("viejo.pdf"));
  ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
  viejo.write("anterior");
  viejo.close();
  struct Caso {
    QStringList argumentos;
    const char* fragmento;
  };
  const std::vector<Caso> casos = {
      {{dir.filePath("no.vig"), dir.filePath("viejo.pdf")}, "No se encuentra"},
      {{Ejemplo, dir.filePath("viejo.pdf"), "--viga", "NO EXISTE"}, "no existe"},
      {{Ejemplo, dir.filePath("r.doc")}, ".pdf, .htm, .xlsx o .rtf"},
      {{Ejemplo, dir.filePath("no/hay/r.pdf")}, "No se pudo"},
      {{Ejemplo}, "Uso:"},
      {{Ejemplo, dir.filePath("viejo.pdf"), "--pagina"}, "Opción desconocida"},
  };
  QTemporaryDir temporales;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.argumentos.join(' ').toStdString());
    const Corrida r = Reporte(c.argumentos, ConTemporales(temporales.path()));
    EXPECT_EQ(r.estado, 1);
    EXPECT_TRUE(QDir(temporales.path()).isEmpty()) << "the work folder is left behind";
    const QString error = QString::fromUtf8(r.error);
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.fragmento))) << error.toStdString();
    EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
  }
  ASSERT_TRUE(viejo.open(QIODevice::ReadOnly));
  EXPECT_EQ(viejo.readAll(), "anterior");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"viejo.pdf"});
}

// A copy of the tool in a program folder of its own, whose report template is
// `plantilla`: the tool reads its template beside itself.
QString HerramientaConPlantilla(const QTemporaryDir& dir, const QByteArray& plantilla) {
  QDir(dir.path()).mkpath("Imagen");
  QDir(dir.path()).mkpath("Reportes");
  const QString herramienta = dir.filePath("travenor-reporte");
  QFile::remove(herramienta);
  EXPECT_TRUE(QFile::copy(TRAVENOR_REPORTE, herramienta));
  QFile::remove(dir.filePath("Imagen/Temporal.qor"));
  EXPECT_TRUE(QFile::copy(QString(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/Temporal.qor", dir.filePath("Imagen/Temporal.qor")));
  QFile f(dir.filePath("Reportes/ReporteDivuz.rpt"));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(plantilla);
  return herramienta;
}

// A copy of the tool whose report shows, in place of each beam's drawing, the stored
// picture `grafico`: the template of its work database stores it beside each drawing.
QString HerramientaConGrafico(const QTemporaryDir& dir, const QByteArray& grafico) {
  QFile original(QString(TRAVENOR_CARPETA_PROGRAMA) + "/Reportes/ReporteDivuz.rpt");
  EXPECT_TRUE(original.open(QIODevice::ReadOnly));
  const QString herramienta =
      HerramientaConPlantilla(dir, original.readAll().replace("Graficos.Grafico", "Graficos.Muestra"));
  BaseDatos bd(QFile::encodeName(dir.filePath("Imagen/Temporal.qor")).toStdString());
  bd.Ejecutar("ALTER TABLE Graficos ADD COLUMN Muestra BLOB");
  bd.Ejecutar("CREATE TABLE Muestra (Bytes BLOB)");
  bd.Ejecutar("INSERT INTO Muestra (Bytes) VALUES (?1)", {Blob(grafico.begin(), grafico.end())});
  bd.Ejecutar("CREATE TRIGGER ConMuestra AFTER INSERT ON Graficos BEGIN "
              "UPDATE Graficos SET Muestra = (SELECT Bytes FROM Muestra) WHERE rowid = NEW.rowid; END");
  return herramienta;
}

// A stored picture reaches every format as it was stored, whichever way a BMP's rows
// run; a PNG damaged past its header stops the tool in every format with our one
// Spanish line, and nothing of libpng's.
TEST(TravenorReporte, UnGraficoGuardadoSeLeeOSeRechazaConUnaSolaLinea) {
  AplicacionVentanas();
  const QImage esperada = ImagenAsimetrica(47, 31);
  QTemporaryDir dir, temporales;
  const char* formatos[] = {"pdf", "htm", "xlsx", "rtf"};
  auto corra = [&](const QString& herramienta, const char* formato) {
    return Reporte({Ejemplo, dir.filePath(QString("r.") + formato), "--viga", "V-1 AZOTEA"},
                   ConTemporales(temporales.path()), herramienta);
  };
  for (const bool deArribaAbajo : {false, true}) {
    const QString herramienta = HerramientaConGrafico(dir, Bmp24(esperada, deArribaAbajo));
    for (const char* f : formatos) {
      SCOPED_TRACE(std::string(deArribaAbajo ? "rows downwards, " : "rows upwards, ") + f);
      const Corrida r = corra(herramienta, f);
      ASSERT_EQ(r.estado, 0) << r.error.toStdString();
      const std::vector<QImage> graficos = GraficosDeSalida(dir.filePath(QString("r.") + f));
      ASSERT_EQ(graficos.size(), 1u);
      EXPECT_EQ(graficos[0], esperada);
      QFile::remove(dir.filePath(QString("r.") + f));
    }
  }
  for (const PngDanado& d : PngsDanados()) {
    const QString herramienta = HerramientaConGrafico(dir, d.bytes);
    for (const char* f : formatos) {
      SCOPED_TRACE(std::string(d.nombre) + ", " + f);
      const Corrida r = corra(herramienta, f);
      EXPECT_EQ(r.estado, 1);
      EXPECT_EQ(QString::fromUtf8(r.error).toStdString(), "Un gráfico de la tabla Graficos no es una imagen válida.\n");
      EXPECT_FALSE(QFileInfo::exists(dir.filePath(QString("r.") + f)));
      EXPECT_TRUE(QDir(temporales.path()).isEmpty());
    }
  }
}

// Each damaged template is refused before anything is written: status 1 and one
// Spanish line naming the place, never a crash nor a column's name printed as data.
TEST(TravenorReporte, PlantillaDanadaSeRechazaNombrandoElLugar) {
  QFile original(QString(TRAVENOR_CARPETA_PROGRAMA) + "/Reportes/ReporteDivuz.rpt");
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray texto = original.readAll();
  const QJsonObject raiz = QJsonDocument::fromJson(texto).object();
  ASSERT_TRUE(raiz.contains("subreportes"));
  // The template with a section holding `elementos` added to subreport `sub` (to the
  // report itself when `sub` is empty), and the subreports of `otros` defined as well.
  auto ConSubreportes = [&](const QString& sub, const QJsonArray& elementos, const QJsonObject& otros = {}) {
    QJsonObject r = raiz, subs = r["subreportes"].toObject();
    QJsonObject s = sub.isEmpty() ? r : subs[sub].toObject();
    QJsonArray secciones = s["secciones"].toArray();
    secciones.append(QJsonObject{{"tipo", "encabezadoReporte"}, {"alto", 0}, {"elementos", elementos}});
    s["secciones"] = secciones;
    if (sub.isEmpty()) r["secciones"] = secciones;
    else subs[sub] = s;
    for (auto it = otros.begin(); it != otros.end(); ++it) subs[it.key()] = it.value();
    r["subreportes"] = subs;
    return QJsonDocument(r).toJson();
  };
  auto Muestra = [](const char* nombre) { return QJsonArray{QJsonObject{{"tipo", "subreporte"}, {"nombre", nombre}}}; };
  const QJsonObject otro{{"tablas", QJsonArray{"Generales"}},
                         {"secciones", QJsonArray{QJsonObject{{"tipo", "encabezadoReporte"}, {"alto", 0},
                                                              {"elementos", Muestra("DatosGenerales")}}}}};
  auto Reemplazo = [&](const char* de, const char* a) { return QByteArray(texto).replace(de, a); };
  // The template with its page header and footer this tall (twips, on a page of 15840
  // with margins of 720).
  auto ConBandas = [&](int encabezado, int pie) {
    QJsonObject r = raiz;
    QJsonArray secciones = r["secciones"].toArray();
    for (qsizetype k = 0; k < secciones.size(); ++k) {
      QJsonObject s = secciones[k].toObject();
      if (s["tipo"] == "encabezadoPagina") s["alto"] = encabezado;
      if (s["tipo"] == "piePagina") s["alto"] = pie;
      secciones[k] = s;
    }
    r["secciones"] = secciones;
    return QJsonDocument(r).toJson();
  };
  struct Caso {
    const char* nombre;
    QByteArray plantilla;
    const char* lugar;
  };
  const std::vector<Caso> casos = {
      {"subreporte que se contiene", ConSubreportes("DatosGenerales", Muestra("DatosGenerales")),
       "el subreporte \"DatosGenerales\" se contiene a sí mismo (DatosGenerales → DatosGenerales)"},
      {"dos subreportes que se contienen", ConSubreportes("DatosGenerales", Muestra("Otro"), {{"Otro", otro}}),
       "el subreporte \"DatosGenerales\" se contiene a sí mismo (DatosGenerales → Otro → DatosGenerales)"},
      {"subreporte que falta", ConSubreportes("DatosGenerales", Muestra("NoExiste")),
       "el subreporte \"NoExiste\" que muestra el subreporte \"DatosGenerales\" no está definido"},
      {"subreporte que falta en el reporte", ConSubreportes("", Muestra("NoExiste")),
       "el subreporte \"NoExiste\" no está definido."},
      {"campo que falta", Reemplazo("Generales.TiTulo", "Generales.NoExiste"),
       "la columna \"NoExiste\" de la tabla \"Generales\" del subreporte \"DatosGenerales\" no existe"},
      {"imagen que falta", Reemplazo("Graficos.Grafico", "Graficos.Dibujo"),
       "la columna \"Dibujo\" de la tabla \"Graficos\" del reporte no existe"},
      {"orden que falta", Reemplazo("\"orden\": \"Numero\"", "\"orden\": \"Posicion\""),
       "la columna \"Posicion\" de la tabla \"Graficos\" del reporte no existe"},
      // JSON errors by line and column, counted in characters (í and ñ are two bytes).
      {"JSON sin \":\"", "{\n  \"formato\": \"Travenor.Reporte\",\n  \"título\": \"año\", \"pagina\" {}\n}\n",
       "falta \":\" tras un nombre en la línea 3, columna 29."},
      {"JSON cortado en un número", "{\n\t\"formato\": \"Travenor.Reporte\",\n\n  \"subreportes\": {\"Ñ\": 1",
       "el texto termina en medio de un número en la línea 4, columna 24."},
      {"JSON cortado tras una línea", "{\n\t\"formato\": \"Travenor.Reporte\",\n\n  \"subreportes\": {\"Ñ\": {}\n",
       "falta cerrar un objeto con \"}\" en la línea 4, columna 26."},
      {"encabezado más alto que la página", ConBandas(20000, 500),
       "el encabezado de página (alto 20000) deja menos de una pulgada para el cuerpo de la página"},
      {"pie que llena la página", ConBandas(500, 13000),
       "el pie de página (alto 13000) deja menos de una pulgada para el cuerpo de la página"},
      {"encabezado y pie que la llenan juntos", ConBandas(7000, 7000),
       "el encabezado de página (alto 7000) y el pie de página (alto 7000) dejan menos de una pulgada"},
  };
  AplicacionVentanas();
  QTemporaryDir dir, temporales;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NE(c.plantilla, texto) << "the damage was not made";
    const QString herramienta = HerramientaConPlantilla(dir, c.plantilla);
    const Corrida r = Reporte({Ejemplo, dir.filePath("r.pdf")}, ConTemporales(temporales.path()), herramienta);
    EXPECT_EQ(r.estado, 1);
    const QString error = QString::fromUtf8(r.error);
    EXPECT_TRUE(error.startsWith("La plantilla del reporte no es válida: ")) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.lugar))) << error.toStdString();
    EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("r.pdf")));
    EXPECT_TRUE(QDir(temporales.path()).isEmpty());
  }
}

// The work database's template and the temporary folder are named for what they
// are: a damaged Temporal.qor by its own path (never by its copy's), a temporary
// folder that takes no more bytes by the copy it could not write.
TEST(TravenorReporte, LaPlantillaDeTrabajoYLaCarpetaTemporalSeNombranPorLoQueSon) {
  QFile original(QString(TRAVENOR_CARPETA_PROGRAMA) + "/Reportes/ReporteDivuz.rpt");
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray rpt = original.readAll();
  QFile temporalQor(QString(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/Temporal.qor");
  ASSERT_TRUE(temporalQor.open(QIODevice::ReadOnly));
  const QByteArray sano = temporalQor.readAll();
  QByteArray sinGraficos = sano;
  const qsizetype tabla = sinGraficos.indexOf("CREATE TABLE Graficos");
  ASSERT_GT(tabla, 0);
  sinGraficos.replace(tabla, 21, "CREATE TABLE Graficoz");
  struct Caso {
    const char* nombre;
    QByteArray plantilla;
    long limiteArchivo;
    const char* fragmento;  // what the line must say beside the file it names
    const char* nombrado;   // the file the line names: the template or the copy
  };
  const std::vector<Caso> casos = {
      {"no es una base de datos", QByteArray(12288, 'x'), 0, "no es una base de datos", "Imagen/Temporal.qor\""},
      {"cortada", sano.left(6000), 0, "", "Imagen/Temporal.qor\""},
      {"sin la tabla Graficos", sinGraficos, 0, "Graficos", "Imagen/Temporal.qor\""},
      {"carpeta temporal llena", sano, 4096, "No se pudo escribir", "Temporal.mdb\""},
  };
  QTemporaryDir dir, temporales;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString herramienta = HerramientaConPlantilla(dir, rpt);
    QFile::remove(dir.filePath("Imagen/Temporal.qor"));
    QFile qor(dir.filePath("Imagen/Temporal.qor"));
    ASSERT_TRUE(qor.open(QIODevice::WriteOnly));
    qor.write(c.plantilla);
    qor.close();
    const Corrida r = Reporte({Ejemplo, dir.filePath("r.pdf")}, ConTemporales(temporales.path()), herramienta,
                              c.limiteArchivo);
    EXPECT_EQ(r.estado, 1);
    const QString error = QString::fromUtf8(r.error);
    EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.fragmento))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.nombrado))) << error.toStdString();
    EXPECT_FALSE(error.contains("No se encuentra")) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("r.pdf")));
    EXPECT_TRUE(QDir(temporales.path()).isEmpty());
  }
}

}  // namespace
