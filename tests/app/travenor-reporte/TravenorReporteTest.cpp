// The report tool run as a user runs it: the example project in the four formats,
// each read back, and a clear Spanish line with status 1 when it cannot work.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include "ReportePrueba.h"

namespace {

const QString Ejemplo = QString(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/Ejemplo Demostrativo.vig";

Corrida Reporte(const QStringList& argumentos) {
  QProcess p;
  p.start(TRAVENOR_REPORTE, argumentos);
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
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.argumentos.join(' ').toStdString());
    const Corrida r = Reporte(c.argumentos);
    EXPECT_EQ(r.estado, 1);
    const QString error = QString::fromUtf8(r.error).remove(QRegularExpression("QStandardPaths[^\n]*\n"));
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.fragmento))) << error.toStdString();
    EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
  }
  ASSERT_TRUE(viejo.open(QIODevice::ReadOnly));
  EXPECT_EQ(viejo.readAll(), "anterior");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"viejo.pdf"});
}

}  // namespace
