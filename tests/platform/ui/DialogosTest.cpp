// The dialog services: the scripted fake answers in order and notes surprises;
// the Qt message box shows the Spanish buttons and returns the chosen one.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QPushButton>
#include <QTimer>

#include "DialogosGuion.h"
#include "DialogosQt.h"
#include "VentanasPrueba.h"

namespace {

TEST(DialogosGuion, AnswersInOrderAndRecordsEachCall) {
  DialogosGuion d;
  d.ResponderMensaje(RespuestaSi);
  d.ResponderEntrada(QString("VIGA 2"));
  d.ResponderAbrir("/tmp/a.vig");
  d.ResponderColor(0x00FF00);
  ServicioDialogos& s = d;
  EXPECT_EQ(s.Mensaje("¿Seguro?", BotonesMensaje::SiNo, IconoMensaje::Pregunta, "Eliminar", 2),
            RespuestaSi);
  EXPECT_EQ(s.Entrada("Nombre:", "Nueva", "V1"), std::optional<QString>("VIGA 2"));
  EXPECT_EQ(s.AbrirArchivo({"Abrir", "/tmp", {}, "*.vig", true}), "/tmp/a.vig");
  EXPECT_EQ(s.ElegirColor(0), std::optional<uint32_t>(0x00FF00));
  ASSERT_EQ(d.Llamadas().size(), 4u);
  EXPECT_EQ(d.Llamadas()[0].mensaje.titulo, "Eliminar");
  EXPECT_EQ(d.Llamadas()[0].mensaje.predeterminado, 2);
  EXPECT_EQ(d.Llamadas()[1].valorInicial, "V1");
  EXPECT_EQ(d.Pendientes(), 0);
  EXPECT_TRUE(d.Errores().isEmpty());
}

// As the real dialog, an open dialog that must find its file comes back for a name
// it does not find, and takes the next answer; one that takes any name returns it.
TEST(DialogosGuion, AnOpenDialogThatMustFindItsFileComesBackForAMissingOne) {
  QTemporaryDir carpeta;
  const QString hay = carpeta.filePath("a.vig"), falta = carpeta.filePath("b.vig");
  QFile archivo(hay);
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.close();
  DialogosGuion d;
  d.ResponderAbrir(falta);
  d.ResponderAbrir(hay);
  d.ResponderAbrir(falta);
  EXPECT_EQ(d.AbrirArchivo({"Abrir", carpeta.path(), {}, "*.vig"}), hay);
  EXPECT_EQ(d.Llamadas().size(), 2u);
  EXPECT_EQ(d.AbrirArchivo({"Abrir", carpeta.path(), {}, "*.vig", true}), falta);
  EXPECT_EQ(d.Llamadas().size(), 3u);
  EXPECT_TRUE(d.Errores().isEmpty());
}

TEST(DialogosGuion, UnscriptedOrMismatchedCallIsNotedAndCancels) {
  struct Caso {
    BotonesMensaje botones;
    int16_t esperada;
  };
  for (const Caso& c : {Caso{BotonesMensaje::Aceptar, RespuestaAceptar},
                        Caso{BotonesMensaje::SiNo, RespuestaNo},
                        Caso{BotonesMensaje::SiNoCancelar, RespuestaCancelar}}) {
    DialogosGuion d;
    d.ResponderAbrir("/tmp/x");  // an answer of another kind stays queued
    EXPECT_EQ(d.Mensaje("texto", c.botones, IconoMensaje::Ninguno, "t"), c.esperada);
    EXPECT_EQ(d.Errores().size(), 1);
    EXPECT_EQ(d.Pendientes(), 1);
  }
  DialogosGuion d;
  EXPECT_EQ(d.Entrada("a", "b", "c"), std::nullopt);
  EXPECT_EQ(d.GuardarArchivo({}), QString());
  EXPECT_EQ(d.ElegirColor(5), std::nullopt);
  EXPECT_EQ(d.Errores().size(), 3);
}

TEST(DialogosGuion, CancelledInputAndDesktopOpen) {
  AplicacionVentanas();  // the desktop's open shows the wait pointer
  DialogosGuion d;
  d.ResponderEntrada(std::nullopt);
  d.ResponderColor(std::nullopt);
  EXPECT_EQ(d.Entrada("a", "b", "c"), std::nullopt);
  EXPECT_EQ(d.ElegirColor(1), std::nullopt);
  d.AbrirConEscritorio("/datos");
  EXPECT_EQ(d.Abiertos(), QStringList{"/datos"});
  EXPECT_EQ(d.Llamadas().size(), 2u);  // the input and the colour: no message for an open that worked
  d.Pitido();
  EXPECT_EQ(d.Pitidos(), 1);
  EXPECT_TRUE(d.Errores().isEmpty());
}

// A file or folder the desktop cannot open is named to the user, whoever asked, with
// the reason: no program for what is there, or nothing there at all.
TEST(DialogosGuion, DesktopThatCannotOpenNamesTheFileOrFolder) {
  AplicacionVentanas();
  QTemporaryDir carpeta;
  const QString archivo = carpeta.filePath("Reporte Viga.pdf");
  QFile(archivo).open(QIODevice::WriteOnly);
  struct Caso {
    QString ruta;
    QString motivo;
  };
  const Caso casos[] = {{archivo, "el escritorio no tiene un programa para abrirlo"},
                        {carpeta.path(), "el escritorio no tiene un programa para abrirlo"},
                        {carpeta.filePath("Qor Software/Marbelo8/Proyectos"), "no se encuentra."}};
  DialogosGuion d;
  d.EscritorioResponde(false);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta.toStdString());
    d.ResponderMensaje(RespuestaAceptar);
    d.AbrirConEscritorio(c.ruta);
    ASSERT_FALSE(d.Llamadas().empty());
    const PeticionMensaje& m = d.Llamadas().back().mensaje;
    EXPECT_TRUE(m.texto.startsWith("No se pudo abrir \"" + c.ruta + "\":    \n" + c.motivo)) << m.texto.toStdString();
    EXPECT_EQ(m.botones, BotonesMensaje::Aceptar);
    EXPECT_EQ(m.icono, IconoMensaje::Exclamacion);
  }
  EXPECT_EQ(d.Abiertos().size(), 3);
  EXPECT_EQ(d.Llamadas().size(), 3u);
  EXPECT_TRUE(d.Errores().isEmpty());
}

QStringList TextosBotones(QMessageBox* caja) {
  QStringList textos;
  for (QAbstractButton* b : caja->buttons()) textos << b->text();
  textos.sort();
  return textos;
}

TEST(DialogosQt, MessageBoxShowsSpanishButtonsAndReturnsTheChosenOne) {
  AplicacionVentanas();
  struct Caso {
    BotonesMensaje botones;
    QStringList textos;  // sorted
    int predeterminado;
    QString aPulsar;
    int16_t esperada;
    QString textoPredeterminado;
  };
  const Caso casos[] = {
      {BotonesMensaje::Aceptar, {"Aceptar"}, 1, "Aceptar", RespuestaAceptar, "Aceptar"},
      {BotonesMensaje::AceptarCancelar, {"Aceptar", "Cancelar"}, 2, "Cancelar", RespuestaCancelar,
       "Cancelar"},
      {BotonesMensaje::SiNo, {"No", "Sí"}, 2, "No", RespuestaNo, "No"},
      {BotonesMensaje::SiNo, {"No", "Sí"}, 1, "Sí", RespuestaSi, "Sí"},
      {BotonesMensaje::SiNoCancelar, {"Cancelar", "No", "Sí"}, 1, "Cancelar", RespuestaCancelar,
       "Sí"},
      {BotonesMensaje::ReintentarCancelar, {"Cancelar", "Reintentar"}, 1, "Reintentar",
       RespuestaReintentar, "Reintentar"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.aPulsar.toStdString());
    QStringList vistos;
    QString predeterminado, titulo, texto;
    AlAbrirseModal("QMessageBox", [&](QWidget* w) {
      auto* caja = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(caja, nullptr);
      vistos = TextosBotones(caja);
      predeterminado = caja->defaultButton() ? caja->defaultButton()->text() : QString();
      titulo = caja->windowTitle();
      texto = caja->text();
      for (QAbstractButton* b : caja->buttons())
        if (b->text() == c.aPulsar) b->click();
    });
    DialogosQt dialogos;
    const int16_t r = dialogos.Mensaje("Esta Usted Seguro?       \n", c.botones,
                                       IconoMensaje::Exclamacion, "Renombrar", c.predeterminado);
    EXPECT_EQ(r, c.esperada);
    EXPECT_EQ(vistos, c.textos);
    EXPECT_EQ(predeterminado, c.textoPredeterminado);
    EXPECT_EQ(titulo, "Renombrar");
    EXPECT_EQ(texto, "Esta Usted Seguro?       \n");
  }
}

// A launcher (xdg-open) of the test's own in front of the PATH, running the given
// shell lines; the PATH is put back when it goes.
class LanzadorSustituto {
 public:
  explicit LanzadorSustituto(const QByteArray& guion) : camino_(qgetenv("PATH")) {
    QFile lanzador(dir_.filePath("xdg-open"));
    EXPECT_TRUE(lanzador.open(QIODevice::WriteOnly));
    lanzador.write("#!/bin/sh\nexec >/dev/null 2>&1\ncd \"$(dirname \"$0\")\"\n" + guion + "\n");
    lanzador.close();
    lanzador.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", dir_.path().toLocal8Bit() + ":" + camino_);
  }
  ~LanzadorSustituto() { qputenv("PATH", camino_); }
  QString Ruta(const QString& nombre) const { return dir_.filePath(nombre); }

 private:
  QTemporaryDir dir_;
  QByteArray camino_;
};

// The launcher ends in failure, as it does when no program can open the file, at
// once or after a while: the call has returned long before, and the message naming
// the file comes when the launcher ends, with what its status means. Only a missing
// launcher asks for xdg-utils. One that ends well, or is still running when its
// service is gone, says nothing.
TEST(DialogosQt, ALauncherThatEndsInFailureIsReportedWhenItEnds) {
  AplicacionVentanas();
  struct Caso {
    QByteArray guion;
    QString motivo;  // empty: no message
  };
  const Caso casos[] = {{"exit 1", "el lanzador del escritorio (xdg-open) no aceptó la orden."},
                        {"exit 2", "no se encuentra."},
                        {"exit 3", "falta en el escritorio un programa que se necesita para abrirlo."},
                        {"sleep 0.5; exit 4", "el programa que debía abrirlo falló o se negó a abrirlo."},
                        {"exit 9", "el lanzador del escritorio (xdg-open) terminó con una falla."},
                        {"kill -9 $$", "el lanzador del escritorio (xdg-open) terminó con una falla."},
                        {"sleep 0.5; touch fin; exit 0", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.guion.toStdString());
    LanzadorSustituto lanzador(c.guion);
    const QString archivo = lanzador.Ruta("Reporte Viga.pdf");
    QFile(archivo).open(QIODevice::WriteOnly);
    bool devuelto = false, trasDevolver = false;
    QString texto;
    if (!c.motivo.isEmpty()) {
      AlAbrirseModal("QMessageBox", [&](QWidget* w) {
        trasDevolver = devuelto;
        texto = qobject_cast<QMessageBox*>(w)->text();
        QTest::keyClick(w, Qt::Key_Return);
      });
    } else {
      NingunModal(40);
    }
    DialogosQt dialogos;
    dialogos.AbrirConEscritorio(archivo);
    devuelto = true;
    if (!c.motivo.isEmpty()) {
      QTRY_VERIFY_WITH_TIMEOUT(!texto.isEmpty(), 5000);
      EXPECT_TRUE(trasDevolver);
      EXPECT_TRUE(texto.startsWith("No se pudo abrir \"" + archivo + "\":    \n" + c.motivo)) << texto.toStdString();
      EXPECT_FALSE(texto.contains("xdg-utils")) << texto.toStdString();
    } else {
      QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lanzador.Ruta("fin")), 5000);
    }
    QTest::qWait(500);  // the launcher's end heard, and no box after it
  }
}

// A launcher that keeps the viewer in the foreground (xdg-open's generic mode):
// the call returns at once and the window's timers keep running meanwhile.
TEST(DialogosQt, ALauncherThatKeepsRunningHoldsNothing) {
  AplicacionVentanas();
  LanzadorSustituto lanzador("echo $$ > pid\nexec sleep 10");
  int tics = 0;
  QTimer reloj;
  QObject::connect(&reloj, &QTimer::timeout, [&tics] { ++tics; });
  reloj.start(20);
  NingunModal(30);
  {
    DialogosQt dialogos;
    QElapsedTimer llamada;
    llamada.start();
    dialogos.AbrirConEscritorio(lanzador.Ruta("AyudaTravenor.html"));
    EXPECT_LT(llamada.elapsed(), 2000);  // the launcher runs for 10 s
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lanzador.Ruta("pid")), 5000);
    QTest::qWait(400);
    EXPECT_GE(tics, 10);
  }
  QFile archivoPid(lanzador.Ruta("pid"));
  ASSERT_TRUE(archivoPid.open(QIODevice::ReadOnly));
  const QString proceso = "/proc/" + QString::fromLatin1(archivoPid.readAll().trimmed());
  ASSERT_TRUE(QFile::exists(proceso));
  QProcess::execute("kill", {proceso.mid(6)});
  QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(proceso), 5000);  // reaped: the launcher's end heard
  QTest::qWait(100);
}

// A box with a short text and a long title is wide enough for the title bar to
// show the title whole.
TEST(DialogosQt, ABoxIsWideEnoughForItsTitle) {
  AplicacionVentanas();
  DialogosQt dialogos;
  for (const char* titulo : {"Error Número: 11", "Datos Generales del Proyecto"}) {
    SCOPED_TRACE(titulo);
    int ancho = 0, falta = 0;
    AlAbrirseModal("QMessageBox", [&](QWidget* w) {
      ancho = w->width();
      falta = AnchoBarraTitulo(w);
      QTest::keyClick(w, Qt::Key_Return);
    });
    dialogos.Mensaje("Ok", BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, titulo);
    EXPECT_GE(ancho, falta);
  }
  int ancho = 0, falta = 0;
  AlAbrirseModal("QInputDialog", [&](QWidget* w) {
    ancho = w->width();
    falta = AnchoBarraTitulo(w);
    static_cast<QDialog*>(w)->reject();
  });
  dialogos.Entrada("L:", "Longitud de los Tramos", "5");
  EXPECT_GE(ancho, falta);
}

// The input box of a column fill, asked with blank lines before its question:
// the label shows the question alone, one line high, right at the top.
TEST(DialogosQt, AnInputBoxShowsItsQuestionWithNoBlankBandAbove) {
  AplicacionVentanas();
  QString texto;
  int alto = 0, arriba = -1, linea = 0;
  AlAbrirseModal("QInputDialog", [&](QWidget* w) {
    auto* etiqueta = w->findChild<QLabel*>();
    ASSERT_NE(etiqueta, nullptr);
    texto = etiqueta->text();
    alto = etiqueta->height();
    arriba = etiqueta->mapTo(w, QPoint(0, 0)).y();
    linea = etiqueta->fontMetrics().lineSpacing();
    static_cast<QDialog*>(w)->reject();
  });
  DialogosQt dialogos;
  dialogos.Entrada("\n\n\n\n\nEntre la Longitud de los Tramos (m):", "Longitud de los Tramos", "0");
  EXPECT_EQ(texto, "Entre la Longitud de los Tramos (m):");
  EXPECT_LT(alto, 2 * linea);
  EXPECT_LT(arriba, 2 * linea);
}

TEST(DialogosQt, EscapeAnswersCancelWhenTheBoxHasIt) {
  AplicacionVentanas();
  AlAbrirseModal("QMessageBox", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
  DialogosQt dialogos;
  EXPECT_EQ(dialogos.Mensaje("¿Salvar?", BotonesMensaje::SiNoCancelar, IconoMensaje::Pregunta, "t"),
            RespuestaCancelar);
}

// A name typed into the file dialog and accepted with Enter: a new name in an open
// dialog that allows one, and an existing file in a save dialog, come back at once,
// with no question of Qt's; an open dialog that does not allow new names stays up.
TEST(DialogosQt, FileDialogsTakeTheNamesTheirCallersAskAbout) {
  AplicacionVentanas();
  QTemporaryDir carpeta;
  QFile existente(carpeta.filePath("Obra.Cad"));
  ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
  existente.close();
  struct Caso {
    bool guardar, cualquierNombre;
    QString nombre;
    bool devuelto;
  };
  const Caso casos[] = {{false, true, "Nueva.Cad", true},
                        {false, false, "Nueva.Cad", false},
                        {true, false, "Obra.Cad", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre.toStdString());
    bool otraVentana = false;
    AlAbrirseModal("QFileDialog", [&](QWidget* w) {
      auto* dialogo = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialogo, nullptr);
      auto* nombre = dialogo->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(nombre, nullptr);
      nombre->setText(c.nombre);
      // Still up (refused) or a box of Qt's over it, which Enter opens at once: close
      // whatever is there. Gone with the dialog, when it returned at once.
      QTimer::singleShot(200, dialogo, [&otraVentana, dialogo] {
        while (QWidget* arriba = QApplication::activeModalWidget()) {
          otraVentana |= arriba != dialogo;
          arriba->close();
          if (arriba == dialogo) break;
        }
      });
      QTest::keyClick(nombre, Qt::Key_Return);
    });
    DialogosQt dialogos;
    const PeticionArchivo peticion{"Elegir", carpeta.path(), {}, "Marbelo (*.Cad)", c.cualquierNombre};
    const QString elegido = c.guardar ? dialogos.GuardarArchivo(peticion) : dialogos.AbrirArchivo(peticion);
    EXPECT_EQ(elegido, c.devuelto ? carpeta.filePath(c.nombre) : QString());
    EXPECT_FALSE(otraVentana && c.devuelto);
  }
}

}  // namespace

// The tests' modal helper fails at once, naming the window it waited for, and
// closes the modal windows that come up afterwards instead of leaving the test
// waiting for ever.
TEST(AlAbrirseModal, FailsNamingTheWindowItWaitedFor) {
  AplicacionVentanas();
  QMessageBox caja(QMessageBox::Information, "t", "texto", QMessageBox::Ok);
  EXPECT_NONFATAL_FAILURE(
      {
        AlAbrirseModal("DatosG", [](QWidget*) {});
        caja.exec();
      },
      "waited for the modal window DatosG, QMessageBox came up instead");
  EXPECT_NONFATAL_FAILURE(
      {
        AlAbrirseModal("Sobre", [](QWidget*) {}, 2);
        QTest::qWait(100);
      },
      "the modal window Sobre never came up");
  caja.exec();  // closed by the helper: the test goes on
}

TEST(AlAbrirseModal, NoModalExpectedFailsNamingTheOneThatCameUp) {
  AplicacionVentanas();
  QMessageBox caja(QMessageBox::Information, "t", "texto", QMessageBox::Ok);
  EXPECT_NONFATAL_FAILURE(
      {
        NingunModal(20);
        caja.exec();
      },
      "no modal window expected, QMessageBox came up");
}
