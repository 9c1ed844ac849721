// The real save dialog with a caller that refuses a file, in a process of its own as
// a user's program meets it: the first file dialog, the first box. A chain of modal
// windows that goes wrong fails the test instead of hanging it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "DialogosQt.h"
#include "VentanasPrueba.h"

namespace {

// After `segundos` the test fails and every modal window is closed as it comes up;
// a process whose event loop is stuck is ended by SIGALRM a minute later.
class Vigia {
 public:
  explicit Vigia(int segundos) {
    ::alarm(60);
    const ::testing::TestInfo* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
    QTimer::singleShot(segundos * 1000, &contexto_, [prueba, segundos] {
      ADD_FAILURE() << "modal windows still up after " << segundos << " s";
      detalle_modal::CierreHastaElFin(prueba);
    });
  }
  ~Vigia() { ::alarm(0); }
  Vigia(const Vigia&) = delete;
  Vigia& operator=(const Vigia&) = delete;

 private:
  QObject contexto_;
};

// Types `nombre` into the file dialog's name box and presses Enter, as a user does:
// the box has the focus, so the dialog's list lets go of a file chosen before.
std::function<void(QWidget*)> Elija(const QString& nombre) {
  return [nombre](QWidget* w) {
    auto* texto = w->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(texto, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    texto->setFocus();
    ASSERT_TRUE(texto->hasFocus());
    texto->setText(nombre);
    QTest::keyClick(texto, Qt::Key_Return);
  };
}

// A file the caller refuses is named in a box with the caller's reason, before Qt's
// or our question whether to replace it, and the dialog comes back for another name.
TEST(DialogosQt, ASaveDialogRefusesAFileBeforeAskingToReplaceIt) {
  AplicacionVentanas();
  const Vigia vigia(20);
  QTemporaryDir carpeta;
  const QString protegido = carpeta.filePath("Obra.Cad");
  QFile existente(protegido);
  ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
  existente.close();
  PeticionArchivo peticion{"Exportar", carpeta.path(), {}, "Marbelo (*.Cad)"};
  peticion.preguntarReemplazo = true;
  QStringList rechazados;
  peticion.rechazo = [&](const QString& ruta) {
    rechazados << ruta;
    return ruta == protegido ? "El archivo \"" + ruta + "\" es de sólo lectura." : QString();
  };
  QString aviso, titulo;
  AlAbrirseModal("QFileDialog", [&](QWidget* w) {
    AlAbrirseModal("QMessageBox", [&](QWidget* caja) {
      aviso = qobject_cast<QMessageBox*>(caja)->text();
      titulo = caja->windowTitle();
      AlAbrirseModal("QFileDialog", Elija("Nueva.Cad"));
      QTest::keyClick(caja, Qt::Key_Return);
    });
    Elija("Obra.Cad")(w);
  });
  DialogosQt dialogos;
  EXPECT_EQ(dialogos.GuardarArchivo(peticion), carpeta.filePath("Nueva.Cad"));
  EXPECT_EQ(aviso, "El archivo \"" + protegido + "\" es de sólo lectura.");
  EXPECT_EQ(titulo, "Exportar");
  EXPECT_EQ(rechazados, (QStringList{protegido, carpeta.filePath("Nueva.Cad")}));
}

}  // namespace
