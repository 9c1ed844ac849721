// Figures of the text control with long texts: a keystroke up to its Change (the bar's
// resynchronisation included), the bar's full synchronisation at three lengths, setting
// the text, and saving and loading the property bag through a file. Then its painting:
// the whole bar and frame of each look, one custom button, and the Windows look's
// scheme pictures. Last, for hosts: the demo's form loaded through the designer plugin,
// and the property dialog opened and closed on a control.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#ifdef QORMTEXT_DEMO_UI
#include <QFile>
#include <QUiLoader>
#endif
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "BolsaPropiedades.h"
#include "ImagenesXP.h"
#include "PaginasQorMText.h"
#include "QorMText.h"
#include "PintoresQorMText.h"
#include "QorMTextPrivado.h"

namespace {

QString Lineas(int cuantas) {
  QString texto;
  texto.reserve(cuantas * 32);
  for (int i = 1; i <= cuantas; ++i) texto += QStringLiteral("Línea %1 del texto de prueba\n").arg(i);
  texto.chop(1);
  return texto;
}

double Milisegundos(const QElapsedTimer& reloj) { return reloj.nsecsElapsed() / 1e6; }

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// One typed character, from the key going down to the control's Change.
void Tecleos(QorMText& control) {
  QPlainTextEdit* caja = control.hWnd();
  caja->moveCursor(QTextCursor::End);
  QElapsedTimer reloj;
  double hastaCambio = 0;
  QObject::connect(&control, &QorMText::Change, &control, [&] { hastaCambio = Milisegundos(reloj); });
  std::vector<double> tiempos;
  for (int i = 0; i < 300; ++i) {
    QKeyEvent baja(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent sube(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    reloj.start();
    QApplication::sendEvent(caja, &baja);
    tiempos.push_back(hastaCambio);
    QApplication::sendEvent(caja, &sube);
  }
  const double primera = tiempos.front();
  tiempos.erase(tiempos.begin());
  std::vector<double> orden = tiempos;
  std::sort(orden.begin(), orden.end());
  std::printf("Tecla hasta Change, 100.000 líneas: mediana %.3f ms, percentil 99 %.3f ms, peor %.3f ms "
              "(objetivo < 1 ms); la primera tras asignar el texto %.1f ms\n",
              Mediana(tiempos), orden[orden.size() * 99 / 100], orden.back(), primera);
}

double Sincronizacion(QorMText& control, int lineas) {
  control.setText(Lineas(lineas));
  auto& interno = qormtext::QorMTextPrivado::De(control);
  // The best of several batches: the machine's other work only ever adds time.
  constexpr int vueltas = 2000;
  double mejor = 1e9;
  for (int tanda = 0; tanda < 7; ++tanda) {
    QElapsedTimer reloj;
    reloj.start();
    for (int i = 0; i < vueltas; ++i) interno.ActualiceScroll();
    mejor = std::min(mejor, Milisegundos(reloj) * 1000 / vueltas);
  }
  return mejor;
}

// The frame and the four parts of the bar repainted, as a layout pass paints them.
void Pintura(QorMText& control, const char* nombre) {
  auto& d = qormtext::QorMTextPrivado::De(control);
  std::vector<double> tiempos;
  for (int i = 0; i < 301; ++i) {
    QElapsedTimer reloj;
    reloj.start();
    d.PinteBorde();
    d.PinteUp(qormtext::Normal);
    d.PinteDown(qormtext::Normal);
    d.PinteFondo();
    d.PinteBarra(qormtext::Normal);
    tiempos.push_back(Milisegundos(reloj));
  }
  std::printf("Barra y marco de un control de 400 px, %s: mediana %.3f ms (objetivo < 2 ms)\n", nombre, Mediana(tiempos));
}

void PinturaDeLasApariencias() {
  QorMText control;
  control.resize(300, 400);
  control.setText(Lineas(200));
  control.show();
  QApplication::processEvents();
  control.setAppearance(QorMText::TypeAppearanceM::WindowsText);
  Pintura(control, "Windows con el estilo");
  control.setWinGetTheme(QorMText::TypeWinGetTheme::ManualGetTheme);
  for (auto [tema, nombre] : {std::pair{QorMText::TypeXPTheme::BlueTheme, "Windows Blue"},
                              {QorMText::TypeXPTheme::SilverTheme, "Windows Silver"},
                              {QorMText::TypeXPTheme::OliveTheme, "Windows Olive"}}) {
    control.setXPTheme(tema);
    Pintura(control, nombre);
  }
  control.setAppearance(QorMText::TypeAppearanceM::CustomText);
  Pintura(control, "personalizada");
  control.setAppearance(QorMText::TypeAppearanceM::FlatText);
  Pintura(control, "plana");

  qormtext::PintorCustom custom;
  qormtext::EntornoPintor entorno;
  entorno.WinCustomColor = 0xE9B8A0;
  QImage boton(18, 18, QImage::Format_RGB32);
  std::vector<double> tiempos;
  for (int i = 0; i < 1001; ++i) {
    QElapsedTimer reloj;
    reloj.start();
    custom.DibujeUp(entorno, boton, qormtext::Normal);
    tiempos.push_back(Milisegundos(reloj));
  }
  std::printf("Un botón personalizado de 18 x 18: mediana %.4f ms (objetivo < 0,1 ms)\n", Mediana(tiempos));

  QElapsedTimer reloj;
  reloj.start();
  const auto imagenes = qormtext::PinteImagenesXP();
  std::printf("Las %zu imágenes de los esquemas, pintadas una vez: %.3f ms\n", imagenes.size(), Milisegundos(reloj));
}

// A median over repeated runs of `paso`, in milliseconds.
template <typename Paso>
double MedianaDe(int veces, Paso paso) {
  std::vector<double> tiempos;
  for (int i = 0; i < veces; ++i) {
    QElapsedTimer reloj;
    reloj.start();
    paso();
    tiempos.push_back(Milisegundos(reloj));
  }
  return Mediana(tiempos);
}

void ParaAnfitriones() {
#ifdef QORMTEXT_DEMO_UI
  QUiLoader cargador;
  cargador.addPluginPath(QStringLiteral(QORMTEXT_PLUGINS "/designer"));
  const double forma = MedianaDe(21, [&] {
    QFile archivo(QStringLiteral(QORMTEXT_DEMO_UI));
    archivo.open(QIODevice::ReadOnly);
    std::unique_ptr<QWidget> ventana(cargador.load(&archivo));
    ventana->show();
    QApplication::processEvents();
  });
  std::printf("Formulario de la demostración con QUiLoader (6 controles): mediana %.1f ms (objetivo < 100 ms)\n", forma);
#endif
  QorMText control;
  control.resize(300, 200);
  control.show();
  const double dialogo = MedianaDe(21, [&] {
    qormtext::DialogoPropiedades d({&control});
    d.show();
    QApplication::processEvents();
    d.close();
  });
  std::printf("Diálogo de propiedades, abrir y cerrar: mediana %.1f ms (objetivo < 100 ms)\n", dialogo);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QorMText control;
  control.resize(300, 400);
  control.show();
  // Qt prepares its line breaking the first time a line wraps (a few hundred
  // milliseconds, once per process): done here so the figures are the control's.
  control.setText(QStringLiteral("palabra ").repeated(200));
  QApplication::processEvents();

  const double mil = Sincronizacion(control, 1000);
  const double diezMil = Sincronizacion(control, 10000);
  const double cienMil = Sincronizacion(control, 100000);
  std::printf("Sincronización de la barra: 1.000 líneas %.2f µs, 10.000 %.2f µs, 100.000 %.2f µs "
              "(100.000 / 1.000 = %.2f, objetivo <= 2)\n",
              mil, diezMil, cienMil, cienMil / mil);

  Tecleos(control);

  const QString texto = Lineas(100000);
  QElapsedTimer reloj;
  reloj.start();
  control.setText(texto);
  std::printf("Asignar Text de 100.000 líneas: %.1f ms\n", Milisegundos(reloj));

  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("control.bolsa"));
  reloj.start();
  BolsaPropiedades bolsa;
  control.WriteProperties(bolsa);
  bolsa.Guarde(ruta);
  const double guardar = Milisegundos(reloj);
  QorMText otro;
  reloj.start();
  BolsaPropiedades leida;
  leida.Lea(ruta);
  otro.ReadProperties(leida);
  std::printf("Bolsa con 100.000 líneas: guardar %.1f ms, leer %.1f ms\n", guardar, Milisegundos(reloj));

  PinturaDeLasApariencias();
  ParaAnfitriones();
  return 0;
}
