// The application object's last guard: an exception escaping an event handler or a
// timer is shown in one error box and the program goes on handling events.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <new>

#include "Aplicacion.h"
#include "DialogosGuion.h"
#include "ErrorQor.h"
#include "Puntero.h"

// A failure thrown here on purpose unwinds through Qt's event delivery, which has no
// clean-ups: Qt's copy of the mouse event it was delivering stays behind. The leak
// checker is told so for these tests alone.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:QSinglePointEvent::QSinglePointEvent\n";
}

namespace {

AplicacionTravenor& Aplicacion() {
  static QTemporaryDir tiempoEjecucion;
  static int argc = 1;
  static char nombre[] = "pruebas";
  static char* argv[] = {nombre, nullptr};
  static AplicacionTravenor* app = [] {
    QFile::setPermissions(tiempoEjecucion.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", tiempoEjecucion.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new AplicacionTravenor(argc, argv);
  }();
  return *app;
}

// A widget whose mouse press runs what the test gives it.
class Fallida : public QWidget {
 public:
  std::function<void()> alPulsar;
  int pulsaciones = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override {
    ++pulsaciones;
    if (alPulsar) alPulsar();
  }
};

struct Caso {
  const char* nombre;
  std::function<void()> falla;
  QString texto, titulo;
};

const Caso kCasos[] = {
    {"ErrorQor", [] { throw ErrorQor(ErrTablaNoEncontrada, "No se encuentra la tabla."); },
     "No se encuentra la tabla.      ", "Error Número: 3078"},
    {"bad_alloc", [] { throw std::bad_alloc(); }, "Memoria insuficiente      ", "Error Número: 7"},
    {"runtime_error", [] { throw std::runtime_error("Fallo inesperado"); },
     "Fallo inesperado      ", "Error Número: 5000"},
    {"other", [] { throw 42; }, "Error no identificado      ", "Error Número: 5000"},
};

class UltimaGuardia : public ::testing::TestWithParam<Caso> {
 protected:
  void SetUp() override { Aplicacion().FijarDialogos(&guion); }
  void TearDown() override {
    Aplicacion().FijarDialogos(nullptr);
    EXPECT_EQ(guion.Pendientes(), 0);
  }
  DialogosGuion guion;
};

TEST_P(UltimaGuardia, AnEventHandlerFailureIsShownOnceAndEventsGoOn) {
  Fallida w;
  w.resize(100, 100);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.alPulsar = [] {
    PunteroPantalla(Puntero::Espera);
    GetParam().falla();
  };
  guion.ResponderMensaje(RespuestaAceptar);
  QTest::mouseClick(&w, Qt::LeftButton);
  ASSERT_EQ(guion.Llamadas().size(), 1u);
  EXPECT_EQ(guion.Llamadas()[0].mensaje.texto, GetParam().texto);
  EXPECT_EQ(guion.Llamadas()[0].mensaje.titulo, GetParam().titulo);
  EXPECT_EQ(PunteroActual(), Puntero::Normal);

  w.alPulsar = nullptr;
  QTest::mouseClick(&w, Qt::LeftButton);
  EXPECT_EQ(w.pulsaciones, 2);
  EXPECT_EQ(guion.Llamadas().size(), 1u);
}

TEST_P(UltimaGuardia, ATimerFailureIsShownOnce) {
  guion.ResponderMensaje(RespuestaAceptar);
  bool despues = false;
  QTimer::singleShot(0, [] { GetParam().falla(); });
  QTimer::singleShot(5, [&despues] { despues = true; });
  QTRY_VERIFY(despues);
  ASSERT_EQ(guion.Llamadas().size(), 1u);
  EXPECT_EQ(guion.Llamadas()[0].mensaje.titulo, GetParam().titulo);
}

INSTANTIATE_TEST_SUITE_P(Casos, UltimaGuardia, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
