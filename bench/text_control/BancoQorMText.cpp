// Figures of the text control with long texts: a keystroke up to its Change (the bar's
// resynchronisation included), the bar's full synchronisation at three lengths, setting
// the text, reading it back (beside QPlainTextEdit's plain text) and assigning it again,
// assigning it under Proper and pasting it cut by MaxLength (beside QPlainTextEdit's own
// assignment and paste), and saving and loading the property bag through a file. Then its
// painting: the whole bar and frame of each look, one custom button, and the Windows look's
// scheme pictures. Then the mouse: an arrow step, a thumb-drag move, the hover frame in
// and out, and what an idle hover costs. Last, for hosts: the demo's form loaded through
// the designer plugin, and the property dialog opened and closed on a control.
// First of all, beside a bare QPlainTextEdit of the same width in the same run: the
// longest stall of a host's first box (a process of its own) on a big text assigned; the
// longest the event loop stalls on a big text assigned and on a new width, when the
// control's bar is exact, and the memory each holds while shown; the same stalls on
// texts of long paragraphs and of many short lines, with how long a page step, a thumb
// press and a track press take right after such a text is assigned; and the stalls of a
// new width while the control still counts, of half a big text cut at once (1000 long
// paragraphs, 100,000 wrapped lines), and of a paragraph of a million characters out of
// view, each wait also in processor time (the machine's other work left out); a new
// width with the view deep in a long paragraph,
// with the place each keeps; and the stalls of the million-character paragraph and of a
// new width while counting in other hosts (a big box, a fixed-pitch font, a highlighter,
// letters past Latin, a box shown after its text). Each box measured for its stalls
// starts on a heap with its free memory handed back, as in a host of its own. With the
// argument "esperas", the stalls alone; with "anfitriones", the other hosts alone.
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QEventLoop>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#ifdef QORMTEXT_DEMO_UI
#include <QFile>
#include <QUiLoader>
#endif
#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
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

// As many lines, one in ten long enough to wrap to three rows in a 300-pixel control.
QString LineasAjustadas(int cuantas) {
  const QString larga = QStringLiteral(" y una cola de palabras que no cabe en el ancho del control").repeated(2);
  QString texto;
  texto.reserve(cuantas * 60);
  for (int i = 1; i <= cuantas; ++i) {
    texto += QStringLiteral("Línea %1 del texto de prueba").arg(i);
    if (i % 10 == 0) texto += larga;
    texto += QLatin1Char('\n');
  }
  texto.chop(1);
  return texto;
}

double Milisegundos(const QElapsedTimer& reloj) { return reloj.nsecsElapsed() / 1e6; }

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// One typed character, from the key going down to the control's Change. The handler
// goes with the case: a later Change would write into its locals, gone by then.
void Tecleos(QorMText& control, const char* cual) {
  QPlainTextEdit* caja = control.hWnd();
  caja->moveCursor(QTextCursor::End);
  QElapsedTimer reloj;
  double hastaCambio = 0;
  const QMetaObject::Connection conexion =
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
  QObject::disconnect(conexion);
  const double primera = tiempos.front();
  tiempos.erase(tiempos.begin());
  std::vector<double> orden = tiempos;
  std::sort(orden.begin(), orden.end());
  std::printf("Tecla hasta Change, 100.000 líneas%s: mediana %.3f ms, percentil 99 %.3f ms, peor %.3f ms "
              "(objetivo < 1 ms); la primera tras asignar el texto %.1f ms\n",
              cual, Mediana(tiempos), orden[orden.size() * 99 / 100], orden.back(), primera);
}

double Sincronizacion(QorMText& control, const QString& texto) {
  control.setText(texto);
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

// The median of `veces` runs of `paso`, the run number passed in.
template <typename Paso>
double MedianaDe(int veces, Paso paso) {
  std::vector<double> tiempos;
  QElapsedTimer reloj;
  for (int i = 0; i < veces; ++i) {
    reloj.start();
    paso(i);
    tiempos.push_back(Milisegundos(reloj));
  }
  return Mediana(tiempos);
}

// In the middle of the control's text: arrow presses (scroll, thumb, pushed arrow), thumb
// moves a pixel down and up, the hover frame in and out, then five seconds of the
// pointer resting on the control with `Timer3` polling.
void Raton(QorMText& control) {
  auto& d = qormtext::QorMTextPrivado::De(control);
  control.hWnd()->verticalScrollBar()->setValue(control.hWnd()->verticalScrollBar()->maximum() / 2);
  d.ActualiceScroll();
  const double flecha = MedianaDe(2000, [&d](int i) {
    if (i % 2) d.Up_MouseDown(1, 0, 5, 5);
    else d.Down_MouseDown(1, 0, 5, 5);
  });
  d.Down_MouseUp(1, 0, 5, 5);
  d.Barra_MouseDown(1, 0, 3, 3);
  const double arrastre = MedianaDe(2000, [&d](int i) { d.Barra_MouseMove(1, 0, 3, i % 2 ? 2 : 4); });
  d.Barra_MouseUp(1, 0, 3, 3);
  std::printf("Ratón, 100.000 líneas: paso de flecha %.3f ms, movimiento del pulgar %.3f ms (objetivo < 0,5 ms)\n",
              flecha, arrastre);

  control.setWinBorderEffect(true);
  const QPoint fuera = control.mapToGlobal(QPoint(-50, -50));
  d.SondaCursor = [fuera] { return qormtext::BajoCursor{fuera, nullptr}; };
  std::vector<double> entradas, salidas;
  QElapsedTimer reloj;
  for (int i = 0; i < 500; ++i) {
    reloj.start();
    d.UserControl_MouseMove(0, 0, 2, 50);
    entradas.push_back(Milisegundos(reloj));
    reloj.start();
    d.Timer3_Timer();
    salidas.push_back(Milisegundos(reloj));
  }
  std::printf("Marco de hover: entrada %.3f ms, salida %.3f ms (objetivo < 1 ms)\n", Mediana(entradas),
              Mediana(salidas));

  d.SondaCursor = nullptr;
  QCursor::setPos(control.mapToGlobal(QPoint(2, 50)));
  d.UserControl_MouseMove(0, 0, 2, 50);
  QEventLoop bucle;
  QTimer::singleShot(5000, &bucle, &QEventLoop::quit);
  const std::clock_t cpu = std::clock();
  reloj.start();
  bucle.exec();
  const double segundos = double(std::clock() - cpu) / CLOCKS_PER_SEC;
  std::printf("Hover en reposo 5 s (Timer3 cada 3 ms, %s): CPU %.3f s, %.1f %% de un núcleo\n",
              d.MouseDentro ? "dentro" : "salió", segundos, 100 * segundos / (Milisegundos(reloj) / 1000));
}

// This thread's processor time, in milliseconds: what a turn of the loop cost, whatever
// else the machine runs.
double MilisegundosDeCpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The longest wait between two turns of the event loop from `accion` (run from inside
// the loop) until `listo` holds and 300 ms more have passed; `exacta` gets the time from
// the start of `accion` until `listo` held, `ocioso` the longest wait after the turn that
// ran `accion` (the idle work that follows it), `cpu` and `cpuOcioso` the same two
// longest waits in this thread's processor time (on a loaded machine the waits grow by
// the time other work took the processor).
double EsperaMasLarga(const std::function<void()>& accion, const std::function<bool()>& listo,
                      double* exacta = nullptr, double* ocioso = nullptr, double* cpu = nullptr,
                      double* cpuOcioso = nullptr) {
  QEventLoop bucle;
  QElapsedTimer reloj;
  double anterior = 0, peor = 0, inicio = -1, fin = -1, peorOcioso = 0;
  double cpuAnterior = MilisegundosDeCpu(), peorCpu = 0, peorCpuOcioso = 0;
  QTimer sonda;
  sonda.setInterval(0);
  QObject::connect(&sonda, &QTimer::timeout, &bucle, [&] {
    const double ahora = Milisegundos(reloj), cpuAhora = MilisegundosDeCpu();
    peor = std::max(peor, ahora - anterior);
    peorCpu = std::max(peorCpu, cpuAhora - cpuAnterior);
    if (inicio >= 0 && anterior > inicio) {
      peorOcioso = std::max(peorOcioso, ahora - anterior);
      peorCpuOcioso = std::max(peorCpuOcioso, cpuAhora - cpuAnterior);
    }
    anterior = ahora;
    cpuAnterior = cpuAhora;
    if (inicio >= 0 && fin < 0 && listo()) fin = ahora;
    if ((fin >= 0 && ahora - fin > 300) || ahora > 30000) bucle.quit();
  });
  QTimer::singleShot(50, &bucle, [&] {
    inicio = Milisegundos(reloj);
    accion();
  });
  reloj.start();
  sonda.start();
  bucle.exec();
  if (exacta) *exacta = fin - inicio;
  if (ocioso) *ocioso = peorOcioso;
  if (cpu) *cpu = peorCpu;
  if (cpuOcioso) *cpuOcioso = peorCpuOcioso;
  return peor;
}

// The longest idle waits over several measures, on the clock and in processor time.
struct PeorOcioso {
  double espera = 0, cpu = 0;
  // EsperaMasLarga of `accion`, its idle waits kept when longer; `cpuPaso` gets its longest
  // wait in processor time.
  double Mida(const std::function<void()>& accion, const std::function<bool()>& listo, double* cpuPaso = nullptr) {
    double porcion = 0, cpuPorcion = 0;
    const double peor = EsperaMasLarga(accion, listo, nullptr, &porcion, cpuPaso, &cpuPorcion);
    espera = std::max(espera, porcion);
    cpu = std::max(cpu, cpuPorcion);
    return peor;
  }
};

// Heap bytes in use, mapped blocks included.
double MegasEnUso() {
  const struct mallinfo2 m = mallinfo2();
  return double(m.uordblks + m.hblkhd) / (1024 * 1024);
}

// What a box needs to have its text laid out at its width: QPlainTextEdit draws what it
// shows at once; the control's bar is exact once its rows are all counted.
struct Caja {
  const char* nombre;
  std::unique_ptr<QWidget> widget;
  QPlainTextEdit* texto;
  std::function<void(const QString&)> asigne;
  std::function<bool()> listo;
  std::function<void(int)> ancho;  // the box's text area this many pixels wide
};

// The heap's free memory handed back to the system before a box is made, so that each
// box starts as in a host of its own: a box's first work fetches fresh memory, which
// the runs before it would otherwise have left at hand.
void Devuelva() { malloc_trim(0); }

Caja Control() {
  Devuelva();
  auto* control = new QorMText;
  control->resize(300, 400);
  auto* caja = static_cast<qormtext::CajaTexto*>(control->hWnd());
  return {"QorMText", std::unique_ptr<QWidget>(control), caja, [control](const QString& t) { control->setText(t); },
          [caja] { return caja->FilasExactas(); },
          [control, caja](int ancho) { control->resize(control->width() + ancho - caja->viewport()->width(), 400); }};
}

Caja Simple() {
  Devuelva();
  auto* caja = new QPlainTextEdit;
  caja->resize(300, 400);
  caja->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return {"QPlainTextEdit", std::unique_ptr<QWidget>(caja), caja, [caja](const QString& t) { caja->setPlainText(t); },
          [] { return true; },
          [caja](int ancho) { caja->resize(caja->width() + ancho - caja->viewport()->width(), 400); }};
}

// Assigning 100,000 lines, one in ten wrapping to three rows, then new widths one at a
// time and a burst of ten, each box measured on its own; then the heap each holds.
void Esperas() {
  const QString texto = LineasAjustadas(100000);
  struct Cifras {
    double asignar, exactaAsignar, ancho, exactaAncho, rafaga, exactaRafaga, megas, megasTrasAnchos;
  };
  std::vector<std::pair<const char*, Cifras>> filas;
  for (Caja (*crea)() : {&Simple, &Control}) {
    const double base = MegasEnUso();
    Caja c = crea();
    c.widget->show();
    c.ancho(292);
    QApplication::processEvents();
    Cifras f{};
    // Three assignments, the text changed by a last line each time (the control takes
    // the same text again as no change).
    std::vector<double> asignaciones, exactasAsignar;
    for (int i = 0; i < 3; ++i) {
      double exacta = 0;
      const QString esta = texto + QStringLiteral("\nfin").repeated(i);
      asignaciones.push_back(EsperaMasLarga([&] { c.asigne(esta); }, c.listo, &exacta));
      exactasAsignar.push_back(exacta);
    }
    f.asignar = Mediana(asignaciones);
    f.exactaAsignar = Mediana(exactasAsignar);
    f.megas = MegasEnUso() - base;
    std::vector<double> anchos, exactas;
    for (int i = 0; i < 5; ++i) {
      double exacta = 0;
      anchos.push_back(EsperaMasLarga([&c, i] { c.ancho(i % 2 ? 292 : 332); }, c.listo, &exacta));
      exactas.push_back(exacta);
    }
    f.ancho = Mediana(anchos);
    f.exactaAncho = Mediana(exactas);
    // One new width per turn of the loop, as a window's edge dragged.
    f.rafaga = EsperaMasLarga(
        [&c] {
          for (int i = 1; i <= 10; ++i) QTimer::singleShot(i, c.widget.get(), [&c, i] { c.ancho(292 + 4 * i); });
        },
        [&c, inicio = std::make_shared<QElapsedTimer>()] {
          if (!inicio->isValid()) inicio->start();
          return inicio->elapsed() > 20 && c.listo();
        },
        &f.exactaRafaga);
    f.megasTrasAnchos = MegasEnUso() - base;
    filas.push_back({c.nombre, f});
  }
  for (const auto& [nombre, f] : filas)
    std::printf("%-14s espera más larga: asignar 100.000 líneas mediana de 3 %.0f ms (exacta a los %.0f ms), nuevo ancho "
                "mediana %.0f ms (exacta a los %.0f ms), ráfaga de 10 anchos %.0f ms (exacta a los %.0f ms); "
                "memoria mostrada %.1f MB, tras los anchos %.1f MB\n",
                nombre, f.asignar, f.exactaAsignar, f.ancho, f.exactaAncho, f.rafaga, f.exactaRafaga, f.megas,
                f.megasTrasAnchos);
  const Cifras& qt = filas[0].second;
  const Cifras& nuestro = filas[1].second;
  std::printf("Objetivos: asignar <= 1,5 x QPlainTextEdit: %.2f x; nuevo ancho <= max(50 ms, 2 x): %.0f ms de "
              "%.0f ms; memoria %+.1f MB sobre QPlainTextEdit (%+.1f MB tras los anchos)\n",
              nuestro.asignar / qt.asignar, nuestro.ancho, std::max(50.0, 2 * qt.ancho), nuestro.megas - qt.megas,
              nuestro.megasTrasAnchos - qt.megasTrasAnchos);
}

// One step's longest stall in each box, QPlainTextEdit's first, and how many times that
// the control's may take (50 ms at least).
struct Paso {
  const char* nombre;
  const double (&espera)[2];
  double factor;
};

// A line of two steps' stalls, each box's, and of the longest idle waits after them.
void InformeDeDosPasos(const char* caso, const Paso& uno, const Paso& otro, const PeorOcioso (&ocioso)[2]) {
  std::printf("%s, espera más larga: QPlainTextEdit %s %.0f ms, %s %.0f ms, después %.0f ms (CPU %.0f ms); QorMText "
              "%s %.0f ms (objetivo <= %.0f), %s %.0f ms (objetivo <= %.0f), después (el conteo ocioso) %.0f ms (CPU "
              "%.0f ms, objetivo <= 16)\n",
              caso, uno.nombre, uno.espera[0], otro.nombre, otro.espera[0], ocioso[0].espera, ocioso[0].cpu, uno.nombre,
              uno.espera[1], std::max(50.0, uno.factor * uno.espera[0]), otro.nombre, otro.espera[1],
              std::max(50.0, otro.factor * otro.espera[0]), ocioso[1].espera, ocioso[1].cpu);
}

// `parrafos` paragraphs of `largo` characters, words of the control's language.
QString Parrafos(int parrafos, int largo) {
  const QString palabras = QStringLiteral("palabra larga y otra más del párrafo ").repeated(largo / 37 + 2);
  QString texto;
  texto.reserve(qsizetype(parrafos) * (largo + 1));
  for (int i = 1; i <= parrafos; ++i) {
    const QString inicio = QStringLiteral("%1 ").arg(i);
    texto += inicio + palabras.left(largo - inicio.size()) + QLatin1Char('\n');
  }
  texto.chop(1);
  return texto;
}

// One paragraph of a million characters between 3000 short lines before and after.
QString UnMillonEntreLineas() {
  return Lineas(3000) + QLatin1Char('\n') + Parrafos(1, 1000000) + QLatin1Char('\n') + Lineas(3000);
}

// A page step, a press on the thumb and one on the track below it, each right after the
// text is assigned to a shown control, before the event loop turns.
void PasosTrasTexto(const QString& texto, const char* nombre) {
  QorMText control;
  control.resize(300, 400);
  control.show();
  QApplication::processEvents();
  auto& d = qormtext::QorMTextPrivado::De(control);
  const auto tras = [&](const std::function<void()>& paso) {
    control.setText(QString());
    control.setText(texto);
    QElapsedTimer reloj;
    reloj.start();
    paso();
    return Milisegundos(reloj);
  };
  const double pagina = tras([&] {
    QKeyEvent baja(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(control.hWnd(), &baja);
  });
  const double pulgar = tras([&] { d.Barra_MouseDown(1, 0, 3, 3); });
  d.Barra_MouseUp(1, 0, 3, 3);
  const double fondo = tras([&] { d.Fondo_MouseDown(1, 0, 4, float(d.Fondo->height() - 4)); });
  d.Fondo_MouseUp(1, 0, 4, float(d.Fondo->height() - 4));
  std::printf("%s, recién asignado: Av Pág %.1f ms, pulgar %.1f ms, pista %.1f ms (objetivo < 50 ms)\n", nombre,
              pagina, pulgar, fondo);
}

// For each shape of text, each box: the longest stall (median of three) when the text is
// assigned, the idle counting that follows included, and on a new width; then, on the
// control, a page step, a thumb press and a track press right after the text is assigned.
void EsperasPorForma() {
  struct Forma {
    const char* nombre;
    QString texto;
  };
  const Forma formas[] = {{"1.000 párrafos x 5.000 caracteres", Parrafos(1000, 5000)},
                          {"100 párrafos x 50.000 caracteres", Parrafos(100, 50000)},
                          {"100.000 líneas x 40 caracteres", Parrafos(100000, 40)}};
  for (const Forma& forma : formas) {
    double asignar[2], ancho[2];
    PeorOcioso ocioso[2];
    for (int cual = 0; cual < 2; ++cual) {
      Caja c = cual ? Control() : Simple();
      c.widget->show();
      c.ancho(292);
      QApplication::processEvents();
      std::vector<double> asignaciones, anchos;
      for (const char* fin : {"\nuno", "\ndos", ""}) {
        asignaciones.push_back(ocioso[cual].Mida([&] { c.asigne(forma.texto + QLatin1String(fin)); }, c.listo));
      }
      for (int i = 0; i < 3; ++i) anchos.push_back(ocioso[cual].Mida([&c, i] { c.ancho(i % 2 ? 292 : 332); }, c.listo));
      asignar[cual] = Mediana(asignaciones);
      ancho[cual] = Mediana(anchos);
    }
    InformeDeDosPasos(forma.nombre, {"asignar", asignar, 1.5}, {"nuevo ancho", ancho, 2}, ocioso);
    PasosTrasTexto(forma.texto, forma.nombre);
  }
}

// Runs the event loop for `ms` milliseconds.
void Espere(int ms) {
  QEventLoop bucle;
  QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
  bucle.exec();
}

// Paragraphs `primero` to `ultimo` cut out of the box's text at once, as a cut or the undo
// of a paste does, with the break after them (the last ones: the break before them).
void Quite(QPlainTextEdit* caja, int primero, int ultimo) {
  QTextDocument* documento = caja->document();
  const QTextBlock despues = documento->findBlockByNumber(ultimo + 1);
  const int inicio = documento->findBlockByNumber(primero).position();
  QTextCursor cursor(documento);
  if (despues.isValid()) {
    cursor.setPosition(inicio);
    cursor.setPosition(despues.position(), QTextCursor::KeepAnchor);
  } else {
    cursor.setPosition(inicio - 1);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  }
  cursor.removeSelectedText();
}

// The stalls of a user's steps on a big text, each box on its own, median of three: a new
// width, wider and narrower in turn, while the control still counts the text (300 ms after
// it in a 300-pixel box, 1.5 s after it in a 200-pixel one), half of 1000 paragraphs of
// 5000 characters cut at once (the first half, the last), the first half of 100,000 wrapped
// lines cut at once, and one paragraph of a million characters between short lines, below
// the view, assigned and then at a new width. `ocioso` is the longest wait after the
// step's own turn of the loop: the idle counting.
void EsperasDeLosPasos() {
  struct Caso {
    const char* nombre;
    int ancho;                                  // the box's text area before the step
    QString texto;
    std::function<void(Caja&)> prepare;         // after the text, before the step
    std::function<void(Caja&, int)> paso;       // the step, the run number passed in
    double factorCpu = 2;                       // of QPlainTextEdit's processor time, at most
    double pisoCpu = 50;                        // or this many milliseconds, when more
  };
  const auto tras = [](int ms) { return [ms](Caja&) { Espere(ms); }; };
  const auto asentado = [](Caja& c) { (void)QTest::qWaitFor(c.listo, 30000); };
  // From `a`, as wider as `b` on even runs and as narrower on odd ones: every run a new width.
  const auto otroAncho = [](int a, int b) { return [a, b](Caja& c, int i) { c.ancho(i % 2 ? 2 * a - b : b); }; };
  const QString unMillon = UnMillonEntreLineas();
  const QString milPorCincoMil = Parrafos(1000, 5000);
  const Caso casos[] = {
      {"100.000 líneas ajustadas, nuevo ancho a los 300 ms del texto", 292, LineasAjustadas(100000), tras(300),
       otroAncho(292, 332), 1.5, 0},
      {"lo mismo en 200 px, nuevo ancho a los 1,5 s del texto", 192, LineasAjustadas(100000), tras(1500),
       otroAncho(192, 232), 1.5, 0},
      {"1.000 x 5.000, quitada la primera mitad", 292, milPorCincoMil, asentado,
       [](Caja& c, int) { Quite(c.texto, 0, 499); }},
      {"1.000 x 5.000, quitada la última mitad", 292, milPorCincoMil, asentado,
       [](Caja& c, int) { Quite(c.texto, 500, 999); }},
      {"100.000 líneas ajustadas, quitada la primera mitad", 292, LineasAjustadas(100000), asentado,
       [](Caja& c, int) { Quite(c.texto, 0, 49999); }},
      {"un párrafo de 1.000.000 fuera de la vista, asignar", 292, QString(), [](Caja&) {},
       [&unMillon](Caja& c, int i) { c.asigne(unMillon + QStringLiteral("\nfin").repeated(i)); }},
      {"un párrafo de 1.000.000 fuera de la vista, nuevo ancho", 292, unMillon, asentado, otroAncho(292, 332)},
  };
  for (const Caso& caso : casos) {
    double peor[2], cpu[2];
    PeorOcioso ocioso[2];
    for (int cual = 0; cual < 2; ++cual) {
      std::vector<double> esperas, cpus;
      for (int i = 0; i < 3; ++i) {
        Caja c = cual ? Control() : Simple();
        c.widget->show();
        c.ancho(caso.ancho);
        QApplication::processEvents();
        if (!caso.texto.isEmpty()) c.asigne(caso.texto);
        caso.prepare(c);
        double cpuPaso = 0;
        esperas.push_back(ocioso[cual].Mida([&] { caso.paso(c, i); }, c.listo, &cpuPaso));
        cpus.push_back(cpuPaso);
      }
      peor[cual] = Mediana(esperas);
      cpu[cual] = Mediana(cpus);
    }
    std::printf("%s, espera más larga: QPlainTextEdit %.0f ms (CPU %.0f ms; después %.0f ms, CPU %.0f ms); QorMText "
                "%.0f ms (CPU %.0f ms; objetivo <= %.0f, CPU <= %.0f), después (el conteo ocioso) %.0f ms (CPU %.0f "
                "ms; objetivo <= 16)\n",
                caso.nombre, peor[0], cpu[0], ocioso[0].espera, ocioso[0].cpu, peor[1], cpu[1],
                std::max(50.0, 2 * peor[0]), std::max(caso.pisoCpu, caso.factorCpu * cpu[0]), ocioso[1].espera,
                ocioso[1].cpu);
  }
}

// A view deep in a long paragraph (character 41,909 of the 46th, of 50,000 in 100), each
// box on its own: the longest stall on a new width, median of five, and the first
// character shown back at the first width against the one shown before.
void AnchoDentroDeUnParrafo() {
  const QString texto = Parrafos(100, 50000);
  for (Caja (*crea)() : {&Simple, &Control}) {
    Caja c = crea();
    c.widget->show();
    c.ancho(292);
    c.asigne(texto);
    EsperaMasLarga([] {}, c.listo);
    auto* caja = qobject_cast<QPlainTextEdit*>(c.widget.get());
    if (!caja) caja = c.widget->findChild<QPlainTextEdit*>();
    const QTextBlock bloque = caja->document()->findBlockByNumber(45);
    caja->document()->documentLayout()->blockBoundingRect(bloque);
    const int fila = bloque.layout()->lineForTextPosition(41909).lineNumber();
    caja->verticalScrollBar()->setValue(bloque.firstLineNumber() + fila);
    QApplication::processEvents();
    const int antes = caja->cursorForPosition(QPoint(1, 1)).position() - bloque.position();
    std::vector<double> anchos;
    for (int i = 0; i < 5; ++i) anchos.push_back(EsperaMasLarga([&c, i] { c.ancho(i % 2 ? 332 : 292); }, c.listo));
    const int despues = caja->cursorForPosition(QPoint(1, 1)).position() - bloque.position();
    std::printf("%-14s vista en el carácter 41.909 de un párrafo de 50.000: nuevo ancho mediana %.0f ms; de vuelta "
                "al primer ancho muestra arriba el carácter %d (antes %d)\n",
                c.nombre, Mediana(anchos), despues, antes);
  }
}

// A host's highlighter: the numbers bold, as a host's syntax colouring marks its words.
class Resaltador : public QSyntaxHighlighter {
 public:
  using QSyntaxHighlighter::QSyntaxHighlighter;

 protected:
  void highlightBlock(const QString& texto) override {
    QTextCharFormat negrita;
    negrita.setFontWeight(QFont::Bold);
    for (qsizetype i = 0; i < texto.size() && i < 40; ++i)
      if (texto.at(i).isDigit()) setFormat(int(i), 1, negrita);
  }
};

// The same steps in other hosts, each box set up as the host does: a big box, a
// fixed-pitch font, a highlighter, letters past Latin, a box hidden while its text is
// assigned and shown after. The stalls of the million-character paragraph out of view
// assigned, and of a new width 300 ms after 100,000 wrapped lines, median of three.
void EsperasEnOtrosAnfitriones() {
  struct Anfitrion {
    const char* nombre;
    QSize tamano;
    std::function<void(Caja&)> prepare;  // before the box is shown
    bool oculta;                         // the text assigned before the box is shown
    QString (*traduzca)(const QString&);
  };
  const auto igual = [](const QString& t) { return t; };
  const auto fuente = [](Caja& c) {
    QFont f(QStringLiteral("Monospace"), 12);
    f.setStyleHint(QFont::TypeWriter);
    if (auto* control = qobject_cast<QorMText*>(c.widget.get())) control->setFont(f);
    else c.widget->setFont(f);
  };
  const Anfitrion anfitriones[] = {
      {"caja de 800 x 600", {800, 600}, [](Caja&) {}, false, igual},
      {"fuente monoespaciada de 12 pt", {300, 400}, fuente, false, igual},
      {"con un resaltador", {300, 400}, [](Caja& c) { new Resaltador(c.texto->document()); }, false, igual},
      {"texto en griego", {300, 400}, [](Caja&) {}, false,
       [](const QString& t) {
         QString g = t;
         for (QChar& ch : g)
           if (ch >= u'a' && ch <= u'z') ch = QChar(char16_t(0x3B1 + (ch.unicode() - u'a') % 24));
         return g;
       }},
      {"oculta al asignar, mostrada después", {300, 400}, [](Caja&) {}, true, igual},
  };
  const QString unMillon = UnMillonEntreLineas();
  const QString ajustadas = LineasAjustadas(100000);
  for (const Anfitrion& a : anfitriones) {
    double millon[2], ancho[2];
    PeorOcioso ocioso[2];
    for (int cual = 0; cual < 2; ++cual) {
      std::vector<double> millones, anchos;
      for (int i = 0; i < 3; ++i) {
        const auto nueva = [&] {
          Caja c = cual ? Control() : Simple();
          c.widget->resize(a.tamano);
          a.prepare(c);
          if (!a.oculta) c.widget->show();
          QApplication::processEvents();
          return c;
        };
        {
          Caja c = nueva();
          const QString texto = a.traduzca(unMillon + QStringLiteral("\nfin").repeated(i));
          millones.push_back(ocioso[cual].Mida(
              [&] {
                c.asigne(texto);
                if (a.oculta) c.widget->show();
              },
              c.listo));
        }
        Caja c = nueva();
        c.asigne(a.traduzca(ajustadas));
        if (a.oculta) c.widget->show();
        Espere(300);
        const int base = c.texto->viewport()->width();
        anchos.push_back(ocioso[cual].Mida([&c, base, i] { c.ancho(base + (i % 2 ? -40 : 40)); }, c.listo));
      }
      millon[cual] = Mediana(millones);
      ancho[cual] = Mediana(anchos);
    }
    InformeDeDosPasos(a.nombre, {"párrafo de 1.000.000", millon, 2},
                      {"nuevo ancho a los 300 ms de 100.000 líneas ajustadas", ancho, 2}, ocioso);
  }
}

// In a process of its own, as a host's first box: the box shown, then `parrafos`
// paragraphs of `largo` characters assigned. Prints the longest stall, the idle work
// after it included, and the longest in processor time.
int PrimeraCaja(bool control, int parrafos, int largo) {
  const QString texto = Parrafos(parrafos, largo);
  Caja c = control ? Control() : Simple();
  c.widget->show();
  c.ancho(292);
  QApplication::processEvents();
  double cpu = 0;
  const double espera = EsperaMasLarga([&] { c.asigne(texto); }, c.listo, nullptr, nullptr, &cpu);
  std::printf("%.1f %.1f\n", espera, cpu);
  return 0;
}

// The longest stall of a host's first box on 1000 paragraphs of 5000 characters and on
// 100 of 50,000, each box in a new process of this program (Qt's first line breaking and
// fonts included, as a host meets them), QPlainTextEdit's and the control's in turn,
// median of five.
void PrimerasCajas() {
  for (auto [parrafos, largo] : {std::pair{1000, 5000}, {100, 50000}}) {
    std::vector<double> esperas[2], cpus[2];
    for (int vez = 0; vez < 5; ++vez) {
      for (int cual = 0; cual < 2; ++cual) {
        QProcess proceso;
        proceso.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("primera-caja"), QString::fromLatin1(cual ? "QorMText" : "QPlainTextEdit"),
                       QString::number(parrafos), QString::number(largo)});
        proceso.waitForFinished(60000);
        const QList<QByteArray> cifras = proceso.readAllStandardOutput().trimmed().split(' ');
        if (cifras.size() != 2) continue;
        esperas[cual].push_back(cifras[0].toDouble());
        cpus[cual].push_back(cifras[1].toDouble());
      }
    }
    if (esperas[0].empty() || esperas[1].empty()) continue;
    const double qt = Mediana(esperas[0]);
    std::printf("Primera caja de un anfitrión, asignar %d párrafos x %d caracteres, espera más larga: QPlainTextEdit "
                "%.0f ms (CPU %.0f ms); QorMText %.0f ms (CPU %.0f ms; objetivo <= %.0f)\n",
                parrafos, largo, qt, Mediana(cpus[0]), Mediana(esperas[1]), Mediana(cpus[1]), 1.5 * qt);
  }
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

void ParaAnfitriones() {
#ifdef QORMTEXT_DEMO_UI
  QUiLoader cargador;
  cargador.addPluginPath(QStringLiteral(QORMTEXT_PLUGINS "/designer"));
  const double forma = MedianaDe(21, [&](int) {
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
  const double dialogo = MedianaDe(21, [&](int) {
    qormtext::DialogoPropiedades d({&control});
    d.show();
    QApplication::processEvents();
    d.close();
  });
  std::printf("Diálogo de propiedades, abrir y cerrar: mediana %.1f ms (objetivo < 100 ms)\n", dialogo);
}

}  // namespace

// Reading a big text back, as a host, the saved property and the property page do, beside
// QPlainTextEdit's own plain text of the same text (a line separator, Shift+Enter's, ending
// every tenth line); then assigning what was read, which changes nothing.
void LecturaDelTexto(QorMText& control) {
  QString texto = Lineas(100000);
  int saltos = 0;
  for (qsizetype i = texto.indexOf(u'\n'); i >= 0; i = texto.indexOf(u'\n', i + 1))
    if (++saltos % 10 == 0) texto[i] = QChar::LineSeparator;
  QPlainTextEdit caja;
  caja.setPlainText(texto);
  control.hWnd()->setPlainText(texto);
  const double plano = MedianaDe(5, [&](int) { (void)caja.toPlainText(); });
  const double propio = MedianaDe(5, [&](int) { (void)control.Text(); });
  const QString leido = control.Text();
  const double otraVez = MedianaDe(5, [&](int) { control.setText(leido); });
  std::printf("Leer Text de 100.000 líneas, una de cada diez tras Mayús+Intro: QPlainTextEdit (toPlainText) mediana "
              "%.1f ms, QorMText %.1f ms (objetivo <= 1,5 x: %.2f x); asignar lo leído %.1f ms\n",
              plano, propio, propio / plano, otraVez);
}

// A big text assigned under Proper, whose rule reads every character (a lone surrogate
// kept as it is), and a big paste that MaxLength cuts where it would split an emoji, each
// beside QPlainTextEdit assigning and pasting the same text without rule or limit.
void ReglaYLimite() {
  const QString cara = QString::fromUcs4(U"\U0001F600");
  const QString textos[] = {Lineas(100000) + QChar(0xD800), QStringLiteral("Otra ") + Lineas(100000)};
  QPlainTextEdit caja;
  QorMText control;
  control.setAutoCase(QorMText::TypeAutoCase::Proper);
  const double plano = MedianaDe(6, [&](int i) { caja.setPlainText(textos[i % 2]); });
  const double propio = MedianaDe(6, [&](int i) { control.setText(textos[i % 2]); });
  const QString pegado = Lineas(50000) + cara;
  QApplication::clipboard()->setText(pegado);
  control.setMaxLength(qint32(pegado.size() - 1));
  const double pegadoPlano = MedianaDe(5, [&](int) {
    caja.clear();
    caja.paste();
  });
  const double pegadoPropio = MedianaDe(5, [&](int) {
    control.hWnd()->clear();
    control.hWnd()->paste();
  });
  std::printf("Asignar Text de 100.000 líneas con Proper: QPlainTextEdit (setPlainText) mediana %.1f ms, QorMText "
              "%.1f ms (%.2f x); pegar 50.000 líneas cortadas por MaxLength ante un emoji: QPlainTextEdit (sin límite) "
              "%.1f ms, QorMText %.1f ms (%.2f x)\n",
              plano, propio, propio / plano, pegadoPlano, pegadoPropio, pegadoPropio / pegadoPlano);
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc == 5 && qstrcmp(argv[1], "primera-caja") == 0)
    return PrimeraCaja(qstrcmp(argv[2], "QorMText") == 0, atoi(argv[3]), atoi(argv[4]));
  QorMText control;
  control.resize(300, 400);
  control.show();
  // Qt prepares its line breaking the first time a line wraps (a few hundred
  // milliseconds, once per process): done here so the figures are the control's.
  control.setText(QStringLiteral("palabra ").repeated(200));
  QApplication::processEvents();
  if (argc > 1 && qstrcmp(argv[1], "anfitriones") == 0) {
    EsperasEnOtrosAnfitriones();
    return 0;
  }
  PrimerasCajas();
  Esperas();
  EsperasPorForma();
  EsperasDeLosPasos();
  AnchoDentroDeUnParrafo();
  EsperasEnOtrosAnfitriones();
  // "esperas": the stalls alone.
  if (argc > 1 && qstrcmp(argv[1], "esperas") == 0) return 0;

  using Texto = QString (*)(int);
  for (auto [texto, cual] : {std::pair<Texto, const char*>{Lineas, ""},
                             {LineasAjustadas, ", una de cada diez en tres filas"}}) {
    const double mil = Sincronizacion(control, texto(1000));
    const double diezMil = Sincronizacion(control, texto(10000));
    const double cienMil = Sincronizacion(control, texto(100000));
    std::printf("Sincronización de la barra%s: 1.000 líneas %.2f µs, 10.000 %.2f µs, 100.000 %.2f µs "
                "(100.000 / 1.000 = %.2f, objetivo <= 2)\n",
                cual, mil, diezMil, cienMil, cienMil / mil);
    Tecleos(control, cual);
  }
  const QString texto = Lineas(100000);
  QElapsedTimer reloj;
  reloj.start();
  control.setText(texto);
  std::printf("Asignar Text de 100.000 líneas: %.1f ms\n", Milisegundos(reloj));
  LecturaDelTexto(control);
  ReglaYLimite();
  control.setText(texto);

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
  Raton(control);
  ParaAnfitriones();
  return 0;
}
