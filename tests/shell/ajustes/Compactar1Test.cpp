// The repair dialog, driven as a user drives it: folders chosen in the tree, files
// marked with the keyboard in the list, the buttons clicked; the files on disk and
// the messages shown are what is checked.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <map>
#include <vector>

#include "ArchivosPrueba.h"
#include "Compactar1.h"
#include "ControlesQor.h"
#include "DesmontajePrueba.h"
#include "DialogosGuion.h"
#include "ErrorQor.h"
#include "ProyectoViga.h"
#include "Sesion.h"
#include "VentanasPrueba.h"
#include "VigaCompleta.h"

namespace {

using Tablas = std::map<std::string, std::vector<std::string>>;

// Every row of the ten tables as text, in stored order.
Tablas Filas(const QString& ruta) {
  // Every row is read in rowid order, so a compaction that kept the data but reordered rows still
  // shows a difference; a null column is written as "NULL", so it differs from an empty text.
  BaseDatos bd = AbrirProyecto(ruta.toStdString());
  Tablas r;
  for (std::string_view t : TablasProyecto) {
    Sentencia s(bd, "SELECT * FROM " + std::string(t) + " ORDER BY rowid");
    auto& filas = r[std::string(t)];
    while (s.Paso()) {
      std::string fila;
      for (int i = 0; i < s.Columnas(); ++i) fila += (s.Nula(i) ? "NULL" : s.Texto(i)) + "|";
      filas.push_back(fila);
    }
  }
  return r;
}

class Compactar1Prueba : public ::testing::Test {
 protected:
  // The data folder lives in the temporary directory, and its Proyectos folder is created first
  // because the dialog opens there. Pointing Dialogos at the script routes every message to guion_
  // instead of a real box.
  void SetUp() override {
    AplicacionVentanas();
    ASSERT_TRUE(raiz_.isValid());
    sesion_.CarpetaDatos = raiz_.filePath("Datos");
    proyectos_ = QDir(sesion_.CarpetaDatos).filePath("Proyectos");
    ASSERT_TRUE(QDir().mkpath(proyectos_));
    sesion_.Dialogos = &guion_;
  }
  // Unloading the single dialog makes the next test build a fresh one. The checks then require
  // that the script met no unexpected call and that each queued answer was used.
  void TearDown() override {
    Compactar1::Unica().Descargar();
    EXPECT_TRUE(guion_.Errores().isEmpty()) << guion_.Errores().join("\n").toStdString();
    EXPECT_EQ(guion_.Pendientes(), 0);
  }

  // A project file with these beams, and the free pages that deleting six more
  // beams leaves, so that compaction has something to remove.
  QString Proyecto(const QString& carpeta, const QString& nombre, std::vector<std::string> vigas) {
    // The beam list is taken by value, so the six extra beams pushed below never reach the
    // caller's vector.
    const QString ruta = QDir(carpeta).filePath(nombre);
    // Each project starts as a copy of the program's empty beam image, which already holds the
    // project tables.
    QFile::copy(QString(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/ImagenViga.qor", ruta);
    ProyectoAbierto p;
    p.BDProyecto = AbrirProyecto(ruta.toStdString());
    DatosProyecto d;
    d.Proyecto = "Edificio " + nombre.toStdString();
    EscribirDatosProyecto(p.BDProyecto, d);
    AbrirRegistrosProyecto(p);
    for (int i = 1; i <= 6; ++i) vigas.push_back("BORRAR " + std::to_string(i));
    for (const std::string& v : vigas) {
      // VigaNueva is set before each save so that every beam is stored as a new one.
      p.VigaNueva = true;
      SalvarViga(p, VigaCompleta(v, 4));
    }
    // Deleting the six BORRAR beams leaves free pages, so the file shrinks after compaction.
    for (int i = 1; i <= 6; ++i) BorrarViga(p, "BORRAR " + std::to_string(i));
    return ruta;
  }

  // QFileSystemModel fills the list in the background, so the dialog is only returned once the
  // list shows the expected count.
  Compactar1& Abrir(int archivosEsperados) {
    Compactar1& d = Compactar1::Unica().Instancia(sesion_);
    d.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
    EsperarLista(d, archivosEsperados);
    return d;
  }

  // The cast relies on the list's model being a QFileSystemModel.
  static QFileSystemModel& ModeloLista(Compactar1& d) {
    return *static_cast<QFileSystemModel*>(d.FileView1()->model());
  }
  // Only the rows under the list's root index are counted, which is the folder being shown.
  static int Cantidad(Compactar1& d) { return ModeloLista(d).rowCount(d.FileView1()->rootIndex()); }
  static void EsperarLista(Compactar1& d, int n) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return Cantidad(d) == n; }, 5000))
        << "la lista muestra " << Cantidad(d) << " archivos";
  }
  static QStringList Nombres(Compactar1& d) {
    QStringList r;
    for (int i = 0; i < Cantidad(d); ++i)
      r << ModeloLista(d).index(i, 0, d.FileView1()->rootIndex()).data().toString();
    return r;
  }
  // The index is looked up by full path inside the folder chosen in the tree, so a name from
  // another folder is not found.
  static bool Marcado(Compactar1& d, const QString& nombre) {
    const QModelIndex i = ModeloLista(d).index(QDir(d.CarpetaSeleccionada()).filePath(nombre));
    return i.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
  }
  // A click on the file's name, then the space bar, as a user marks it.
  static void Marcar(Compactar1& d, const QString& nombre) {
    const QModelIndex i = ModeloLista(d).index(QDir(d.CarpetaSeleccionada()).filePath(nombre));
    ASSERT_TRUE(i.isValid()) << nombre.toStdString();
    QListView* lista = d.FileView1();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(i).center());
    QTest::keyClick(lista, Qt::Key_Space);
    ASSERT_TRUE(Marcado(d, nombre)) << nombre.toStdString();
  }
  // scrollTo gives the row a visible rectangle; without it the click could land outside the item.
  static void ElegirCarpeta(Compactar1& d, const QString& carpeta) {
    QTreeView* arbol = d.FolderView1();
    const QModelIndex i = static_cast<QFileSystemModel*>(arbol->model())->index(carpeta);
    arbol->scrollTo(i);
    QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualRect(i).center());
  }

  // at() throws when n is past the last call, so EsperarMensaje asserts the count first.
  const PeticionMensaje& Mensaje(size_t n) { return guion_.Llamadas().at(n).mensaje; }
  void EsperarMensaje(size_t n, const QString& texto, IconoMensaje icono,
                      const QString& titulo = "Mantenimientos de Archivos") {
    ASSERT_LT(n, guion_.Llamadas().size());
    EXPECT_EQ(Mensaje(n).texto, texto);
    EXPECT_EQ(Mensaje(n).icono, icono);
    EXPECT_EQ(Mensaje(n).titulo, titulo);
  }
  // The expected text, with its count in parentheses and its trailing spaces, must match exactly.
  void EsperarExito(size_t n, int hechos) {
    EsperarMensaje(
        n, "¡Se Repararon y Compactaron (" + QString::number(hechos) + ") Archivos con Exito!    ",
        IconoMensaje::Informacion);
  }

  QTemporaryDir raiz_;
  QString proyectos_;
  DialogosGuion guion_;
  Sesion sesion_;
};

TEST_F(Compactar1Prueba, OpensOnTheProjectsFolderListingOnlyProjectFiles) {
  Proyecto(proyectos_, "Uno.vig", {"V-1"});
  Proyecto(proyectos_, "DOS.VIG", {"V-1"});
  // A .pfl and an .mdb file sit in the same folder to show that only the two beam projects are
  // listed, whatever the case of their extension.
  Escriba(QDir(proyectos_).filePath("Perfil.pfl"), "x");
  Escriba(QDir(proyectos_).filePath("DatosQor.mdb"), "x");
  Compactar1& d = Abrir(2);
  EXPECT_EQ(d.windowTitle(), "Reparar y Compactar Archivos");
  EXPECT_EQ(d.CarpetaSeleccionada(), proyectos_);
  EXPECT_EQ(static_cast<QFileSystemModel*>(d.FolderView1()->model())
                ->filePath(d.FolderView1()->currentIndex()),
            proyectos_);
  QStringList nombres = Nombres(d);
  // The model's order is not relied on, so the names are sorted before comparing.
  nombres.sort(Qt::CaseInsensitive);
  EXPECT_EQ(nombres, QStringList({"DOS.VIG", "Uno.vig"}));
  EXPECT_FALSE(d.ProgressBar1()->isVisible());
  EXPECT_FALSE(d.TxLabel1()->isVisible());
  EXPECT_EQ(d.TxLabel1()->text(), "Archivo:");
  EXPECT_FALSE(Marcado(d, "Uno.vig"));
  EXPECT_EQ(d.Tip1()->RegistroDe(d.Command2())->texto, " Aceptar ");
  EXPECT_EQ(d.Tip1()->RegistroDe(d.Command1())->texto, " Cancelar ");
}

TEST_F(Compactar1Prueba, NothingMarkedWarnsAndLeavesTheProjectOpenAndTheFilesAlone) {
  const QString uno = Proyecto(proyectos_, "Uno.vig", {"V-1"});
  sesion_.Proyecto.BDProyecto = AbrirProyecto(uno.toStdString());
  const QByteArray antes = Contenido(uno);
  Compactar1& d = Abrir(1);

  // SSCommand1 marks every file and TxButton1 clears them all, so nothing is marked when Aceptar
  // is clicked.
  QTest::mouseClick(d.SSCommand1(), Qt::LeftButton);
  EXPECT_TRUE(Marcado(d, "Uno.vig"));
  QTest::mouseClick(d.TxButton1(), Qt::LeftButton);
  EXPECT_FALSE(Marcado(d, "Uno.vig"));
  guion_.ResponderMensaje(RespuestaAceptar);
  QTest::mouseClick(d.Command2(), Qt::LeftButton);

  ASSERT_EQ(guion_.Llamadas().size(), 1u);
  // This warning's title is the only one in these tests that differs from "Mantenimientos de
  // Archivos".
  EsperarMensaje(0, "No ha Seleccionado ningún Archivo...    ", IconoMensaje::Exclamacion,
                 "Respardar Archivos");
  EXPECT_TRUE(sesion_.Proyecto.BDProyecto.Abierta());
  EXPECT_EQ(Contenido(uno), antes);
  EXPECT_TRUE(d.isVisible());
}

TEST_F(Compactar1Prueba, CompactsTheMarkedFilesKeepingTheirBeams) {
  const QString uno = Proyecto(proyectos_, "Uno.vig", {"V-1", "V-2"});
  const QString dos = Proyecto(proyectos_, "Dos.vig", {"Ñandú"});
  const QString tres = Proyecto(proyectos_, "Tres.vig", {"V-9"});
  const Tablas filasUno = Filas(uno), filasDos = Filas(dos);
  const qint64 tamanoUno = QFileInfo(uno).size(), tamanoDos = QFileInfo(dos).size();
  const QByteArray contenidoTres = Contenido(tres);
  Compactar1& d = Abrir(3);

  Marcar(d, "Uno.vig");
  Marcar(d, "Dos.vig");
  guion_.ResponderMensaje(RespuestaAceptar);
  QTest::mouseClick(d.Command2(), Qt::LeftButton);

  ASSERT_EQ(guion_.Llamadas().size(), 1u);
  EsperarExito(0, 2);
  EXPECT_EQ(Filas(uno), filasUno);
  EXPECT_EQ(Filas(dos), filasDos);
  EXPECT_LT(QFileInfo(uno).size(), tamanoUno);
  EXPECT_LT(QFileInfo(dos).size(), tamanoDos);
  EXPECT_EQ(Contenido(tres), contenidoTres);  // not marked
  // The beam stored as "Ñandú" is read back under the lowercase name and still has the 4 given to
  // VigaCompleta.
  ModeloViga m;
  m.NombreVigaActual = "ñandú";
  BaseDatos bd = AbrirProyecto(dos.toStdString());
  LeerViga(bd, m);
  EXPECT_EQ(m.NT, 4);
  EXPECT_FALSE(QFileInfo::exists(RutaTemporalCompactacion(proyectos_)));
  EXPECT_FALSE(d.ProgressBar1()->isVisible());
  EXPECT_FALSE(d.TxLabel1()->isVisible());
}

// Rows with one key come in the order the file stores them: compaction keeps that
// order, so a beam whose rows tie reads after it as it read before.
TEST_F(Compactar1Prueba, CompactionKeepsTheOrderOfRowsWithOneKey) {
  const QString uno = Proyecto(proyectos_, "Uno.vig", {"V-1", "V-2"});
  const auto leer = [&] {
    BaseDatos bd = AbrirProyecto(uno.toStdString());
    ModeloViga m;
    m.NombreVigaActual = "V-1";
    LeerViga(bd, m);
    return m;
  };
  {
    // V-1's rows stored again, last first, after V-2's, all under one key.
    BaseDatos bd = AbrirProyecto(uno.toStdString());
    const std::pair<std::string, std::string> claves[] = {{"Tramos", "Tramo"},    {"CargasTramos", "Tramo"},
                                                          {"Juntas", "Numero"},   {"TiposDivuz", "Tipo"},
                                                          {"Juntasrestringidas", "R1"}};
    // The five statements for each table: copy V-1's rows to a temporary table, delete them,
    // insert them again newest first, drop the copy, and set the key.
    for (const auto& [tabla, clave] : claves)
      for (const std::string& sql :
           {"CREATE TEMP TABLE copia AS SELECT * FROM " + tabla + " WHERE NombreViga = 'V-1'",
            "DELETE FROM " + tabla + " WHERE NombreViga = 'V-1'",
            "INSERT INTO " + tabla + " SELECT * FROM copia ORDER BY rowid DESC", std::string("DROP TABLE copia"),
            "UPDATE " + tabla + " SET " + clave + " = 1 WHERE NombreViga = 'V-1'"})
        bd.Ejecutar(sql);
  }
  const ModeloViga antes = leer();
  // If reversing the rows did not change what LeerViga returns, the final comparison would prove
  // nothing, so the test stops here.
  ASSERT_NE(antes, VigaCompleta("V-1", 4)) << "the stored order changes nothing";
  Compactar1& d = Abrir(1);
  Marcar(d, "Uno.vig");
  guion_.ResponderMensaje(RespuestaAceptar);
  QTest::mouseClick(d.Command2(), Qt::LeftButton);

  EsperarExito(0, 1);
  EXPECT_EQ(leer(), antes);
}

TEST_F(Compactar1Prueba, TheBarShowsEachFilesShareWhileItIsDone) {
  // C.vig is left unmarked. Each of the four marked files adds 100 / 4 = 25, giving 25, 50, 75 and
  // 100.
  for (const char* n : {"A.vig", "B.vig", "C.vig", "D.vig", "E.vig"})
    Proyecto(proyectos_, n, {"V"});
  Compactar1& d = Abrir(5);
  for (const char* n : {"A.vig", "B.vig", "D.vig", "E.vig"}) Marcar(d, n);
  std::vector<int> valores;
  QStringList etiquetas;
  // Each value change must happen while the bar is shown, not after the run hides it.
  QObject::connect(d.ProgressBar1(), &QProgressBar::valueChanged, [&](int v) {
    valores.push_back(v);
    EXPECT_TRUE(d.ProgressBar1()->isVisible());
  });
  // The label names a file after the bar has moved for it, so at each step it
  // still shows the file before.
  QObject::connect(d.ProgressBar1(), &QProgressBar::valueChanged,
                   [&] { etiquetas << d.TxLabel1()->text(); });
  guion_.ResponderMensaje(RespuestaAceptar);
  QTest::mouseClick(d.Command2(), Qt::LeftButton);
  EXPECT_EQ(valores, (std::vector<int>{25, 50, 75, 100}));
  EXPECT_EQ(etiquetas,
            QStringList({"Archivo:", "Archivo: A.vig", "Archivo: B.vig", "Archivo: D.vig"}));
  EsperarExito(0, 4);
}

// How a marked file can be beyond repair, and the error number its message gives.
struct Danado {
  // Each case has a name, which is also its test name, the error number expected in the message,
  // and the step that damages the file.
  const char* caso;
  int numero;
  void (*preparar)(const QString& ruta);
};

void NoEsBaseDatos(const QString& ruta) {
  // The 24-byte line repeated 300 times gives 7200 bytes of text and no database header.
  Escriba(ruta, QByteArray("no es una base de datos\n").repeated(300));
}

// Pages after the first (where the schema lives) overwritten: the file opens and
// lists its tables, but its rows cannot be read.
void PaginasDanadas(const QString& ruta) {
  // The file must exceed 8192 bytes, so at least two pages past the first are overwritten. For a
  // 12288-byte file, bytes 4096 to 12287 are replaced.
  QByteArray datos = Contenido(ruta);
  ASSERT_GT(datos.size(), 8192);
  datos.replace(4096, datos.size() - 4096, QByteArray(datos.size() - 4096, '\xA5'));
  Escriba(ruta, datos);
}

void Ajeno(const QString& ruta) {
  // QFile::copy does not overwrite an existing file, so the old project is removed first.
  QFile::remove(ruta);
  QFile::copy(QString(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/ImagenViga.qor", ruta);
  BaseDatos bd(ruta.toStdString());
  // The result is still a valid database, just without the Tramos table.
  bd.Ejecutar("DROP TABLE Tramos");
}

void SoloLectura(const QString& ruta) {
  // The file keeps its read permissions but loses its write permissions, and the test later checks
  // that the run did not change them.
  QFile::setPermissions(ruta,
                        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

// Google Test uses this to print a parameter by its case name.
void PrintTo(const Danado& d, std::ostream* salida) { *salida << d.caso; }

class ArchivoDanado : public Compactar1Prueba, public ::testing::WithParamInterface<Danado> {};

TEST_P(ArchivoDanado, IsReportedAndKeptWhileTheOthersAreCompacted) {
  const QString uno = Proyecto(proyectos_, "Uno.vig", {"V-1"});
  const QString malo = Proyecto(proyectos_, "Malo.vig", {"V-1", "V-2", "V-3"});
  const QString tres = Proyecto(proyectos_, "Tres.vig", {"V-3"});
  GetParam().preparar(malo);
  const QByteArray contenidoMalo = Contenido(malo);
  const auto permisos = QFileInfo(malo).permissions();
  const Tablas filasUno = Filas(uno), filasTres = Filas(tres);
  Compactar1& d = Abrir(3);
  QTest::mouseClick(d.SSCommand1(), Qt::LeftButton);
  // Two answers are queued: one for the failure message and one for the final success message.
  guion_.ResponderMensaje(RespuestaAceptar);
  guion_.ResponderMensaje(RespuestaAceptar);
  QTest::mouseClick(d.Command2(), Qt::LeftButton);

  ASSERT_EQ(guion_.Llamadas().size(), 2u);
  const PeticionMensaje& falla = Mensaje(0);
  EXPECT_EQ(falla.titulo, "Mantenimientos de Archivos");
  EXPECT_EQ(falla.icono, IconoMensaje::Critico);
  const QString inicio =
      "Archivo: Malo.vig    \n¡Falló la Acción de Reparar y Compactar el Archivo!    \n"
      "Número de error: " +
      QString::number(GetParam().numero) + "    \n";
  EXPECT_TRUE(falla.texto.startsWith(inicio)) << falla.texto.toStdString();
  // The extra 8 characters require a description after the error number.
  EXPECT_GT(falla.texto.size(), inicio.size() + 8);  // the description follows
  EXPECT_TRUE(falla.texto.endsWith("    "));
  EsperarExito(1, 2);

  // The damaged file is left byte for byte as it was, while the other two are compacted with their
  // rows unchanged.
  EXPECT_EQ(Contenido(malo), contenidoMalo);
  EXPECT_EQ(QFileInfo(malo).permissions(), permisos);
  EXPECT_EQ(Filas(uno), filasUno);
  EXPECT_EQ(Filas(tres), filasTres);
  EXPECT_FALSE(QFileInfo::exists(RutaTemporalCompactacion(proyectos_)));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArchivoDanado,
    ::testing::Values(Danado{"NoEsBaseDatos", ErrArchivoNoValido, NoEsBaseDatos},
                      Danado{"PaginasDanadas", ErrArchivoNoValido, PaginasDanadas},
                      Danado{"SinTabla", ErrTablaNoEncontrada, Ajeno},
                      Danado{"SoloLectura", ErrBaseDatos, SoloLectura}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST_F(Compactar1Prueba, TheOpenProjectIsClosedForTheRunAndOpenedAgain) {
  const QString uno = Proyecto(proyectos_, "Uno.vig", {"V-1", "V-2"});
  const qint64 tamano = QFileInfo(uno).size();
  sesion_.Proyecto.BDProyecto = AbrirProyecto(uno.toStdString());
  // With the project open and its records loaded, the run has to close the file before compacting
  // it.
  AbrirRegistrosProyecto(sesion_.Proyecto);
  Compactar1& d = Abrir(1);
  Marcar(d, "Uno.vig");
  guion_.ResponderMensaje(RespuestaAceptar);
  QTest::mouseClick(d.Command2(), Qt::LeftButton);

  EsperarExito(0, 1);
  EXPECT_LT(QFileInfo(uno).size(), tamano);
  ASSERT_TRUE(sesion_.Proyecto.BDProyecto.Abierta());
  EXPECT_EQ(sesion_.Proyecto.BDProyecto.Ruta(), uno.toStdString());
  // The handle is on the compacted file: a write through it lands there.
  sesion_.Viga = VigaCompleta("V-3", 2);
  sesion_.Proyecto.VigaNueva = true;
  SalvarViga(sesion_.Proyecto, sesion_.Viga);
  sesion_.Proyecto.BDProyecto.Cerrar();
  BaseDatos otra = AbrirProyecto(uno.toStdString());
  EXPECT_TRUE(ExisteViga(otra, "V-3"));
  EXPECT_TRUE(ExisteViga(otra, "V-2"));
}

TEST_F(Compactar1Prueba, TheTemporaryFileGoesInTheFolderChosenInTheTree) {
  const QString otra = raiz_.filePath("Otra");
  ASSERT_TRUE(QDir().mkpath(otra));
  Proyecto(proyectos_, "Uno.vig", {"V-1"});
  const QString ajeno = Proyecto(otra, "Ajeno.vig", {"V-7"});
  const Tablas filas = Filas(ajeno);
  // A stale temporary file in each folder: the run deletes only its own folder's.
  Escriba(RutaTemporalCompactacion(proyectos_), "viejo");
  Escriba(RutaTemporalCompactacion(otra), "viejo");
  Compactar1& d = Abrir(1);

  ElegirCarpeta(d, otra);
  EXPECT_EQ(d.CarpetaSeleccionada(), otra);
  EsperarLista(d, 1);
  EXPECT_EQ(Nombres(d), QStringList({"Ajeno.vig"}));
  Marcar(d, "Ajeno.vig");
  guion_.ResponderMensaje(RespuestaAceptar);
  QTest::mouseClick(d.Command2(), Qt::LeftButton);

  EsperarExito(0, 1);
  EXPECT_EQ(Filas(ajeno), filas);
  EXPECT_FALSE(QFileInfo::exists(RutaTemporalCompactacion(otra)));
  EXPECT_EQ(Contenido(RutaTemporalCompactacion(proyectos_)), "viejo");
}

TEST_F(Compactar1Prueba, CancelClosesTheDialog) {
  Compactar1& d = Abrir(0);
  QTest::mouseClick(d.Command1(), Qt::LeftButton);
  // Deferred deletions are flushed so that a deletion posted by the close has run before Existe is
  // checked.
  QTest::qWait(0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Compactar1::Unica().Existe());
}

// Deleted while it is up with the focus in each kind of control it has: what the
// control reports as the focus leaves it reaches no window that is going.
TEST_F(Compactar1Prueba, DeletedWithTheFocusInsideItHearsNothingMore) {
  // The list names the control classes that were focused, so an empty list means no control was
  // tried.
  EXPECT_FALSE(DestruyaConElFocoEnCadaControl([this] { return &Compactar1::Unica().Instancia(sesion_); }).isEmpty());
}

}  // namespace
