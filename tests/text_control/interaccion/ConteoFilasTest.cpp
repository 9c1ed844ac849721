// A text too long to count its rows at once: the bar becomes exact once the event loop
// has been idle, whatever the user did meanwhile (edits, new widths, steps that map the
// thumb to rows, which do not wait for the whole count).
#include <gtest/gtest.h>

#include <malloc.h>

#include <QClipboard>
#include <QSemaphore>
#include <QSyntaxHighlighter>
#include <QThreadPool>
#include <functional>

#include "BarraMedida.h"
#include "FilasCaja.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // the sanitizer's allocator keeps no mallinfo
#endif

// The heap's bytes in use, as the allocator of this build counts them.
ptrdiff_t BytesEnUso() {
#if defined(__SANITIZE_ADDRESS__)
  return ptrdiff_t(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 m = mallinfo2();
  return ptrdiff_t(m.uordblks + m.hblkhd);
#endif
}

// Qt's raster drawing shares a big fill among the threads of the global pool, which makes
// one more (some 20 KB of heap for good) whenever none is free, as happens at random
// under load, and lets one go after 30 s idle: every thread it may have is made now and
// kept, so that the heap a step takes counts none of them.
void HilosDelDibujoHechos() {
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setExpiryTimeout(-1);
  const int hilos = pool->maxThreadCount();
  QSemaphore empezados, sueltos, acabados;  // the pool's waitForDone would end its threads
  for (int i = 0; i < hilos; ++i)
    pool->start([&] {
      empezados.release();
      sueltos.acquire();
      acabados.release();
    });
  empezados.acquire(hilos);
  sueltos.release(hilos);
  acabados.acquire(hilos);
}

// A shown control of 300 x 420 in a small font holding `parrafos` paragraphs of the
// rows `filasDe` gives: more paragraphs than the control counts at once.
struct TextoLargo : Anfitrion {
  TextoAjustado texto;
  QPlainTextEdit* caja = control->hWnd();
  QWidget* barra = control->findChild<QWidget*>(QStringLiteral("Barra"));
  QWidget* fondo = control->findChild<QWidget*>(QStringLiteral("Fondo"));

  template <typename Filas>
  TextoLargo(int parrafos, Filas filasDe) : Anfitrion(300, 420) {
    QFont fuente(QStringLiteral("DejaVu Sans"));
    fuente.setPixelSize(7);
    control->setFont(fuente);
    texto.Llene(control, parrafos, filasDe);
  }

  int Visibles() const {
    return int(std::nearbyint(double(caja->viewport()->height()) / caja->fontMetrics().lineSpacing()));
  }
  // The box's range and the drawn thumb's height both say `texto`'s rows.
  bool BarraExacta() const {
    const int total = texto.Total();
    return caja->verticalScrollBar()->maximum() + 1 == total &&
           std::abs(barra->height() - std::max(8.0, double(fondo->height()) * Visibles() / total)) <= 1;
  }
  // The thumb's top stands for the first row shown, within a pixel, never past the down
  // arrow's top edge.
  void PulgarEnSuFila() const {
    const double fila = fondo->y() + double(fondo->height()) * texto.PrimeraFilaMostrada(caja) / texto.Total();
    const QWidget* abajo = control->findChild<QWidget*>(QStringLiteral("Down"));
    EXPECT_NEAR(barra->y(), std::min(fila, double(abajo->y() - barra->height())), 1);
  }
  int ParrafoArriba() const { return caja->cursorForPosition(QPoint(1, 1)).blockNumber(); }
  // The paragraphs before the one numbered `n` are counted at their rows.
  bool ContadosHasta(int n) const {
    const auto& filas = texto.filas;
    return caja->document()->findBlockByNumber(n).firstLineNumber() == std::accumulate(filas.begin(), filas.begin() + n, 0);
  }
  // Selects from the start of paragraph `primero` to the end of paragraph `ultimo`.
  void Seleccione(int primero, int ultimo) {
    QTextCursor cursor(caja->document()->findBlockByNumber(primero));
    cursor.setPosition(caja->document()->findBlockByNumber(ultimo).position(), QTextCursor::KeepAnchor);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    caja->setTextCursor(cursor);
  }
  void Coloque(int parrafo) { caja->setTextCursor(QTextCursor(caja->document()->findBlockByNumber(parrafo))); }
  qormtext::FilasCaja& Filas() const { return *dynamic_cast<qormtext::FilasCaja*>(caja->document()->documentLayout()); }
  // From now on the counter's clock is the test's: each reading is a millisecond of work.
  qint64& RelojDeTrabajo() {
    Filas().Reloj = [this] { return ahora++; };
    return ahora;
  }
  qint64 ahora = 0;
  void Pegue(const QString& pegado) {
    QApplication::clipboard()->setText(pegado);
    QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
  }
};

// Once the count settles, each paragraph counts the rows Qt's own layout gives it when
// it lays it out (its count read first: Qt's layout writes its own).
void FilasComoQt(qormtext::CajaTexto* caja) {
  ASSERT_TRUE(QTest::qWaitFor([caja] { return caja->FilasExactas(); }, 10000));
  QTextDocument* documento = caja->document();
  std::vector<int> contadas;
  for (QTextBlock b = documento->firstBlock(); b.isValid(); b = b.next()) contadas.push_back(b.lineCount());
  int distintos = 0;
  std::string primero;
  for (QTextBlock b = documento->firstBlock(); b.isValid(); b = b.next()) {
    documento->documentLayout()->blockBoundingRect(b);
    const int qt = b.layout()->lineCount(), contada = contadas[size_t(b.blockNumber())];
    if (qt != contada && distintos++ == 0)
      primero = QStringLiteral("%1 (%2 filas, contadas %3): %4")
                    .arg(b.blockNumber()).arg(qt).arg(contada).arg(b.text().left(40)).toStdString();
  }
  EXPECT_EQ(distintos, 0) << "el primero, " << primero;
}

}  // namespace

// One paragraph in four of three rows, the others of one.
int UnoDeCuatro(int i) { return i % 4 ? 1 : 3; }

// Assigned, the text is counted while the window is idle: Qt's range and the thumb end
// at the exact rows without anything else happening.
TEST(QorMTextConteoFilas, LaBarraQuedaExactaAlAsentarse) {
  TextoLargo t(1200, UnoDeCuatro);
  EXPECT_TRUE(QTest::qWaitFor([&t] { return t.BarraExacta(); }, 5000));
  EXPECT_EQ(t.texto.PrimeraFilaMostrada(t.caja), 0);
}

// A window's edge dragged: several new widths, one per turn of the event loop, and the
// rows end counted at the last one (three rows fit in two at more than twice the width).
TEST(QorMTextConteoFilas, UnaRafagaDeAnchosCuentaElUltimo) {
  TextoLargo t(1200, UnoDeCuatro);
  EXPECT_TRUE(QTest::qWaitFor([&t] { return t.BarraExacta(); }, 5000));
  t.ventana->resize(760, 480);
  for (int ancho : {340, 420, 520, 640, 700}) {
    t.control->resize(ancho, 420);
    QApplication::processEvents();
  }
  for (int& filas : t.texto.filas) filas = filas == 3 ? 2 : 1;
  EXPECT_TRUE(QTest::qWaitFor([&t] { return t.BarraExacta(); }, 5000));
  t.control->resize(300, 420);
  for (int& filas : t.texto.filas) filas = filas == 2 ? 3 : 1;
  EXPECT_TRUE(QTest::qWaitFor([&t] { return t.BarraExacta(); }, 5000));
}

// The view at the end or in the middle of paragraphs of two rows, the box made wide
// enough for one row each and then narrow again: the first paragraph shown stays, and
// once the count settles the thumb stands for the first row shown, whether the rows were
// counted at once or while idle.
TEST(QorMTextConteoFilas, ElPulgarSigueALaVistaTrasEnsancharYEstrechar) {
  struct Caso {
    const char* nombre;
    int parrafos;
    std::function<void(QPlainTextEdit*)> lleve;  // brings the view where the widths change
  };
  const auto alFinal = [](QPlainTextEdit* caja) { QTest::keyClick(caja, Qt::Key_End, Qt::ControlModifier); };
  const Caso casos[] = {
      {"al final, contado de una vez", 200, alFinal},
      {"en medio, contado de una vez", 200,
       [](QPlainTextEdit* caja) {
         for (int i = 0; i < 4; ++i) QTest::keyClick(caja, Qt::Key_PageDown);
       }},
      {"al final, contado en ocio", 3000, alFinal},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    TextoLargo t(caso.parrafos, [](int) { return 2; });
    ASSERT_TRUE(QTest::qWaitFor([&t] { return t.BarraExacta(); }, 5000));
    t.EnfoqueControl();
    caso.lleve(t.caja);
    const int arriba = t.ParrafoArriba();
    ASSERT_GT(arriba, 0);
    t.ventana->resize(760, 480);

    t.control->resize(700, 420);
    for (int& filas : t.texto.filas) filas = 1;
    EXPECT_TRUE(QTest::qWaitFor([&t] { return t.BarraExacta(); }, 5000));
    const int arribaAncho = t.ParrafoArriba();
    EXPECT_NEAR(arribaAncho, arriba, 1);
    t.PulgarEnSuFila();
    t.control->resize(300, 420);
    for (int& filas : t.texto.filas) filas = 2;
    EXPECT_TRUE(QTest::qWaitFor([&t] { return t.BarraExacta(); }, 5000));
    QApplication::processEvents();
    EXPECT_EQ(t.ParrafoArriba(), arribaAncho);
    t.PulgarEnSuFila();
  }
}

// Whether the box's top row holds the character at `posicion`: its paragraph, and its
// row there.
testing::AssertionResult ArribaEsta(const QPlainTextEdit* caja, int posicion) {
  const QTextCursor arriba = caja->cursorForPosition(QPoint(1, 1));
  const QTextBlock bloque = caja->document()->findBlock(posicion);
  const QTextLayout* disposicion = arriba.block().layout();
  const int fila = disposicion->lineForTextPosition(arriba.positionInBlock()).lineNumber();
  if (arriba.block() == bloque && disposicion->lineForTextPosition(posicion - bloque.position()).lineNumber() == fila)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "arriba el carácter " << arriba.position() << " (párrafo "
                                     << arriba.blockNumber() << ", fila " << fila << "), no el " << posicion;
}

// A window showing character 41,909 of a paragraph of 50,000 in its top row, then a
// burst of widths (one per turn of the event loop, or two and three in one) and back to
// the first: at each the top row holds the first character shown at first, through the
// count at each width and after it, and back at the first width that row starts with it.
// Scrolled by the user, the view keeps its new first character instead.
TEST(QorMTextConteoFilas, LaVistaConservaSuPrimerCaracterEntreAnchos) {
  Anfitrion a(640, 300);
  a.ventana->resize(1000, 400);
  auto* caja = static_cast<qormtext::CajaTexto*>(a.control->hWnd());
  QStringList parrafos;
  for (int i = 0; i < 60; ++i) parrafos << QStringLiteral("Párrafo %1 con unas palabras").arg(i).repeated(1 + i % 4);
  parrafos[46] = QStringLiteral("palabra ").repeated(6250);  // 50,000 characters
  a.control->setText(parrafos.join(QLatin1Char('\n')));
  ASSERT_TRUE(QTest::qWaitFor([caja] { return caja->FilasExactas(); }, 10000));
  const QTextBlock largo = caja->document()->findBlockByNumber(46);
  caja->document()->documentLayout()->blockBoundingRect(largo);
  caja->verticalScrollBar()->setValue(largo.firstLineNumber() + largo.layout()->lineForTextPosition(41909).lineNumber());
  const int leido = caja->cursorForPosition(QPoint(1, 1)).position();
  ASSERT_TRUE(ArribaEsta(caja, largo.position() + 41909));

  for (const std::vector<int>& anchos : std::vector<std::vector<int>>{{700}, {520, 333}, {910}, {410}, {333, 700, 555}, {640}}) {
    SCOPED_TRACE(anchos.back());
    for (int ancho : anchos) a.control->resize(ancho, 300);
    QApplication::processEvents();
    EXPECT_TRUE(ArribaEsta(caja, leido));
    ASSERT_TRUE(QTest::qWaitFor([caja] { return caja->FilasExactas(); }, 10000));
    EXPECT_TRUE(ArribaEsta(caja, leido));
  }
  EXPECT_EQ(caja->cursorForPosition(QPoint(1, 1)).position(), leido);

  auto* abajo = a.control->findChild<QWidget*>(QStringLiteral("Down"));
  for (int i = 0; i < 3; ++i) QTest::mouseClick(abajo, Qt::LeftButton, {}, QPoint(2, 2));
  const int nuevo = caja->cursorForPosition(QPoint(1, 1)).position();
  EXPECT_GT(nuevo, leido);
  for (int ancho : {455, 640}) {
    a.control->resize(ancho, 300);
    QApplication::processEvents();
    EXPECT_TRUE(ArribaEsta(caja, nuevo)) << ancho;
  }
}

// Edits made while the count is under way, off the screen (where the box draws
// nothing), on paragraphs already counted and on ones not yet reached, a few at a time
// and many at once: the count that settles is the text's as edited.
TEST(QorMTextConteoFilas, LasEdicionesDuranteElConteoCuentan) {
  TextoLargo t(9300, [](int i) { return i % 10 ? 1 : 3; });
  std::vector<int>& filas = t.texto.filas;
  ASSERT_TRUE(QTest::qWaitFor([&t] { return t.ContadosHasta(700); }, 5000));

  // Five hundred paragraphs pasted over by one short line.
  t.Seleccione(100, 599);
  t.Pegue(QStringLiteral("corto"));
  filas.erase(filas.begin() + 100, filas.begin() + 600);
  filas.insert(filas.begin() + 100, 1);
  // Two paragraphs, three rows and one, pasted before the one numbered 50.
  t.Coloque(50);
  t.Pegue(TextoAjustado::Parrafo(t.caja, QStringLiteral("nuevo"), 3) + QStringLiteral("\notro\n"));
  filas.insert(filas.begin() + 50, {3, 1});
  // Two paragraphs, three rows and one, pasted over by one of two rows.
  t.Seleccione(62, 63);
  t.Pegue(TextoAjustado::Parrafo(t.caja, QStringLiteral("sobre"), 2));
  filas.erase(filas.begin() + 63);
  filas[62] = 2;
  // Three rows more at the end.
  QTest::keyClick(t.caja, Qt::Key_End, Qt::ControlModifier);
  t.Pegue(QLatin1Char('\n') + TextoAjustado::Parrafo(t.caja, QStringLiteral("final"), 3));
  filas.push_back(3);
  // Two thousand one-row paragraphs pasted in the middle.
  t.Coloque(5000);
  t.Pegue(QStringLiteral("línea\n").repeated(2000));
  filas.insert(filas.begin() + 5000, 2000, 1);

  EXPECT_TRUE(QTest::qWaitFor([&t] { return t.BarraExacta(); }, 5000));
  // Settled, an edit is counted at once.
  t.Coloque(80);
  t.Pegue(TextoAjustado::Parrafo(t.caja, QStringLiteral("otra"), 3) + QLatin1Char('\n'));
  filas.insert(filas.begin() + 80, 3);
  EXPECT_TRUE(t.BarraExacta());
}

// Right after the text is assigned, before any idle time (three thousand paragraphs of
// one row, then as many of three): a thumb drag to the middle, a press on the track
// below the thumb (repeated until the thumb reaches it) and Page Down keys each move the
// text at once, and once the count settles the thumb stands for the row shown.
TEST(QorMTextConteoFilas, ElPulgarYLasPaginasNoEsperanAlConteo) {
  enum class Paso { Arrastre, Fondo, Paginas };
  for (Paso paso : {Paso::Arrastre, Paso::Fondo, Paso::Paginas}) {
    SCOPED_TRACE(int(paso));
    TextoLargo t(6000, [](int i) { return i < 3000 ? 1 : 3; });
    auto& d = qormtext::QorMTextPrivado::De(*t.control);
    const double T = t.fondo->height();
    switch (paso) {
      case Paso::Arrastre: {
        const QPointF agarre(4, 3);
        Raton(t.barra, QEvent::MouseButtonPress, agarre);
        const double destino = t.fondo->y() + T / 2;
        Raton(t.barra, QEvent::MouseMove, QPointF(agarre.x(), agarre.y() + destino - t.barra->y()));
        Raton(t.barra, QEvent::MouseButtonRelease, agarre, Qt::NoButton);
        // The rows not counted yet stand in by their length: the middle, give or take 3 %.
        EXPECT_NEAR(t.texto.PrimeraFilaMostrada(t.caja), t.texto.Total() / 2, 0.03 * t.texto.Total());
        break;
      }
      case Paso::Fondo: {
        const QPointF punto(4, t.barra->y() + t.barra->height() + 20 - t.fondo->y());
        Raton(t.fondo, QEvent::MouseButtonPress, punto);
        for (int tic = 0; tic < 20000 && d.Timer2->isActive(); ++tic) d.Timer2_Timer();
        EXPECT_FALSE(d.Timer2->isActive());
        break;
      }
      case Paso::Paginas:
        for (int i = 0; i < 40; ++i) QTest::keyClick(t.caja, Qt::Key_PageDown);
        break;
    }
    EXPECT_GT(t.texto.PrimeraFilaMostrada(t.caja), 0);
    // The bar is exact once the count has settled.
    auto* caja = static_cast<qormtext::CajaTexto*>(t.caja);
    ASSERT_TRUE(QTest::qWaitFor([&t, caja] { return caja->FilasExactas() && t.BarraExacta(); }, 10000));
    t.PulgarEnSuFila();
  }
}

// Paragraphs far longer than the box counts at a time, each laid out over several idle
// slices, some edited while their count is under way (a word typed in one, one pasted
// over by a shorter one) and the width changed meanwhile: each paragraph counts Qt's
// rows once settled.
TEST(QorMTextConteoFilas, LosParrafosLargosCuentanPorPartes) {
  TextoLargo t(0, UnoDeCuatro);
  auto* caja = static_cast<qormtext::CajaTexto*>(t.caja);
  const QString palabras = QStringLiteral("palabra larga y otra más ");
  QStringList parrafos;
  for (int i = 0; i < 24; ++i) parrafos << palabras.repeated(300 + 53 * i);
  t.control->setText(parrafos.join(QLatin1Char('\n')));
  QApplication::processEvents();
  t.Coloque(30);
  Teclee(t.caja, QStringLiteral("Añadida "));
  t.Seleccione(12, 12);
  t.Pegue(palabras.repeated(50));
  QApplication::processEvents();
  t.control->resize(347, 420);
  FilasComoQt(caja);
  t.control->resize(300, 420);
  FilasComoQt(caja);
}

// Paragraphs of many kinds, each cut at every length up to two rows and more, so that
// some end just short of a row's width and some just past it: at two widths, the rows
// the box counts for each are the rows Qt's own layout gives it once it lays it out.
TEST(QorMTextConteoFilas, CadaParrafoCuentaLasFilasDeSuDisposicion) {
  const QString unidades[] = {QStringLiteral("palabra "),     QStringLiteral("áéíóú ñÑ ü "),
                              QStringLiteral("a\t"),          QStringLiteral("ελληνικά "),
                              QStringLiteral("漢字かな"),     QStringLiteral("عربي نص "),
                              QStringLiteral("e\u0301\u0302 "), QStringLiteral("sinespacios"),
                              QStringLiteral("fin   "),       QStringLiteral("WAVE ToTo ")};
  Anfitrion a(300, 200);
  auto* caja = static_cast<qormtext::CajaTexto*>(a.control->hWnd());
  const QFontMetricsF medida(caja->font());
  const qreal fila = caja->viewport()->width() - 2 * caja->document()->documentMargin();
  QStringList parrafos;
  for (const QString& unidad : unidades) {
    QString texto;
    while (medida.horizontalAdvance(texto) < 2.2 * fila) texto += unidad;
    for (qsizetype largo = 1; largo <= texto.size(); ++largo) parrafos << texto.left(largo);
  }
  a.control->setText(parrafos.join(QLatin1Char('\n')));
  for (int ancho : {347, 300}) {
    SCOPED_TRACE(ancho);
    a.control->resize(ancho, 200);
    FilasComoQt(caja);
  }
}

// A host's highlighter on the inner box's text keeps each paragraph's state, and its
// formats count: the states it set stay after the count, after rehighlight() and after a
// new width, and every paragraph counts Qt's rows. One sets state 0 everywhere, one a
// state of its own per paragraph and a larger bold font on every other paragraph.
TEST(QorMTextConteoFilas, ElResaltadorDelAnfitrionConservaSusEstados) {
  struct Resaltador : QSyntaxHighlighter {
    bool formatos;
    Resaltador(QTextDocument* documento, bool conFormatos) : QSyntaxHighlighter(documento), formatos(conFormatos) {}
    static int Estado(const QTextBlock& b, bool propio) { return propio ? 1000 + 7 * b.blockNumber() : 0; }
    void highlightBlock(const QString& texto) override {
      setCurrentBlockState(Estado(currentBlock(), formatos));
      if (!formatos || currentBlock().blockNumber() % 2) return;
      QTextCharFormat grande;
      grande.setFontPointSize(QFontInfo(document()->defaultFont()).pointSizeF() * 1.6);
      grande.setFontWeight(QFont::Bold);
      setFormat(2, int(texto.size()) / 2, grande);
    }
  };
  for (bool conFormatos : {false, true}) {
    SCOPED_TRACE(conFormatos);
    TextoLargo t(300, [](int) { return 3; });
    auto* caja = static_cast<qormtext::CajaTexto*>(t.caja);
    auto* resaltador = new Resaltador(caja->document(), conFormatos);
    const auto estadosIntactos = [&] {
      for (QTextBlock b = caja->document()->firstBlock(); b.isValid(); b = b.next())
        if (b.userState() != Resaltador::Estado(b, conFormatos)) return false;
      return true;
    };
    ASSERT_TRUE(QTest::qWaitFor(estadosIntactos, 5000));
    FilasComoQt(caja);
    EXPECT_TRUE(estadosIntactos());
    resaltador->rehighlight();
    t.control->resize(380, 420);
    FilasComoQt(caja);
    EXPECT_TRUE(estadosIntactos());
    EXPECT_EQ(t.caja->verticalScrollBar()->maximum() + 1, caja->document()->lineCount());
  }
}

// Paragraphs of every length up to two rows, some formatted through the inner box
// (double size, bold, another family), then the control's font changed: each time
// every paragraph counts Qt's rows, the plain paragraphs measured in the font they are
// shown in.
TEST(QorMTextConteoFilas, LosFormatosYLaFuenteNuevaCuentan) {
  TextoLargo t(0, UnoDeCuatro);
  auto* caja = static_cast<qormtext::CajaTexto*>(t.caja);
  const QString palabras = QStringLiteral("palabra ").repeated(20);
  QStringList parrafos;
  for (int i = 0; i < 1200; ++i) parrafos << palabras.left(1 + i % 130);
  t.control->setText(parrafos.join(QLatin1Char('\n')));
  FilasComoQt(caja);
  QTextCursor cursor(caja->document()->findBlockByNumber(100));
  cursor.setPosition(caja->document()->findBlockByNumber(700).position(), QTextCursor::KeepAnchor);
  QTextCharFormat doble;
  doble.setFontPointSize(2 * QFontInfo(caja->font()).pointSizeF());
  cursor.mergeCharFormat(doble);
  QTextCursor parte(caja->document()->findBlockByNumber(900));
  parte.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 30);
  QTextCharFormat otra;
  otra.setFontWeight(QFont::Bold);
  otra.setFontFamilies({QStringLiteral("DejaVu Serif")});
  parte.mergeCharFormat(otra);
  FilasComoQt(caja);
  for (int pixeles : {16, 5}) {
    SCOPED_TRACE(pixeles);
    QFont fuente = t.control->Font();
    fuente.setPixelSize(pixeles);
    t.control->setFont(fuente);
    FilasComoQt(caja);
  }
}

// What the count does at once is bounded: a big text assigned is not all counted before
// the event loop turns, and a paragraph of a million characters between short lines is
// laid out a piece at a time, counting the rows it has so far and one after a turn of the
// loop, its advances summed no further than a row. Both end with Qt's rows.
TEST(QorMTextConteoFilas, ElConteoVaPorPartes) {
  TextoLargo muchos(6000, UnoDeCuatro);
  auto* caja = static_cast<qormtext::CajaTexto*>(muchos.caja);
  EXPECT_FALSE(caja->FilasExactas());
  EXPECT_TRUE(QTest::qWaitFor([&muchos] { return muchos.BarraExacta(); }, 10000));

  TextoLargo largo(0, UnoDeCuatro);
  caja = static_cast<qormtext::CajaTexto*>(largo.caja);
  const QString lineas = QStringLiteral("línea corta\n").repeated(300);
  const qsizetype sumadosAntes = largo.Filas().CaracteresSumados();
  largo.control->setText(lineas + QStringLiteral("palabra larga y otra más ").repeated(40000) + QLatin1Char('\n') + lineas);
  QApplication::processEvents();
  EXPECT_FALSE(caja->FilasExactas());
  const QTextBlock parrafo = caja->document()->findBlockByNumber(300);
  const int enCurso = parrafo.lineCount();
  FilasComoQt(caja);
  EXPECT_GT(enCurso, 1);
  EXPECT_LT(enCurso, parrafo.lineCount());
  // The long paragraph's advances are summed no further than a row.
  EXPECT_LE(largo.Filas().CaracteresSumados() - sumadosAntes, 2 * lineas.size() + 1000);
}

// Right after a big text is assigned, before any idle time, a new width estimates at once
// only the paragraphs the box may show, and of those only the ones whose length fills more
// than a row; the box's count and Qt's range stand for the rest meanwhile, and an idle
// turn of its own estimates the rest, again only its long paragraphs, to the rows it stood
// for.
TEST(QorMTextConteoFilas, UnNuevoAnchoEstimaLoQueSeVeYElOcioElResto) {
  TextoLargo t(0, UnoDeCuatro);
  t.RelojDeTrabajo();
  t.texto.Llene(t.control, 6000, UnoDeCuatro);
  auto* caja = static_cast<qormtext::CajaTexto*>(t.caja);
  ASSERT_FALSE(caja->FilasExactas());
  const qint64 antes = t.Filas().ParrafosAlcanzados();
  t.control->resize(320, 420);
  EXPECT_LE(t.Filas().ParrafosAlcanzados() - antes, t.Visibles());
  const int total = caja->LineasDelTexto();
  EXPECT_GE(total, 4500 + 2 * 1500);
  EXPECT_EQ(caja->verticalScrollBar()->maximum(), total - 1);
  for (int turno = 0; turno < 3 && t.Filas().FilasPendientes() > 0; ++turno) QCoreApplication::processEvents();
  EXPECT_EQ(t.Filas().FilasPendientes(), 0);
  EXPECT_LE(t.Filas().ParrafosAlcanzados() - antes, 1500 + t.Visibles());
  // The idle count changed a few paragraphs from their estimates at most.
  EXPECT_NEAR(caja->LineasDelTexto(), total, 32);
}

// A new width made while the count is under way, from a turn of the event loop as a
// window's edge dragged makes it: the rest of the text waits for a pass of the loop after
// it, not run in the same stall.
TEST(QorMTextConteoFilas, ElOcioEsperaUnaPasadaTrasUnNuevoAncho) {
  TextoLargo t(0, UnoDeCuatro);
  t.texto.Llene(t.control, 6000, UnoDeCuatro);
  QCoreApplication::processEvents();
  ASSERT_FALSE(static_cast<qormtext::CajaTexto*>(t.caja)->FilasExactas());
  for (int ancho : {320, 300, 340}) {
    QTimer::singleShot(0, t.control, [&t, ancho] { t.control->resize(ancho, 420); });
    QCoreApplication::processEvents();
    EXPECT_GT(t.Filas().FilasPendientes(), 0) << ancho;
    QCoreApplication::processEvents();
  }
}

// Paragraphs of narrow letters, which fill fewer rows than their length says, the view at
// their end, the count under way: right after a new width, each paragraph Qt has laid out
// again (those the box shows, and those it reads its range from) counts Qt's rows, not an
// estimate.
TEST(QorMTextConteoFilas, UnNuevoAnchoDejaSusFilasALoQueQtDispuso) {
  TextoLargo t(0, UnoDeCuatro);
  t.control->setText(QStringList(6000, QString(140, QLatin1Char('i'))).join(QLatin1Char('\n')));
  t.EnfoqueControl();
  QTest::keyClick(t.caja, Qt::Key_End, Qt::ControlModifier);
  ASSERT_FALSE(static_cast<qormtext::CajaTexto*>(t.caja)->FilasExactas());
  t.control->resize(320, 420);
  int dispuestos = 0;
  for (QTextBlock b = t.caja->document()->lastBlock(); b.isValid() && b.layout()->lineCount() > 0; b = b.previous()) {
    ++dispuestos;
    EXPECT_EQ(b.lineCount(), b.layout()->lineCount()) << "párrafo " << b.blockNumber();
  }
  EXPECT_GT(dispuestos, 0);
}

// A text counted at once, of wide letters that fill more rows than their number says, the
// view in its middle: right after a new width, narrower or wider, the text is counted at
// it and the thumb stands for the first row shown.
TEST(QorMTextConteoFilas, UnNuevoAnchoPoneElPulgarEnLaFilaContada) {
  for (int ancho : {230, 420}) {
    SCOPED_TRACE(ancho);
    TextoLargo t(0, UnoDeCuatro);
    auto* caja = static_cast<qormtext::CajaTexto*>(t.caja);
    t.control->setText(QStringList(100, QStringLiteral("MW ").repeated(40)).join(QLatin1Char('\n')));
    ASSERT_TRUE(caja->FilasExactas());
    t.EnfoqueControl();
    for (int i = 0; i < 3; ++i) QTest::keyClick(t.caja, Qt::Key_PageDown);
    t.ventana->resize(760, 480);
    t.control->resize(ancho, 420);
    ASSERT_TRUE(caja->FilasExactas());
    const QWidget* abajo = t.control->findChild<QWidget*>(QStringLiteral("Down"));
    const double fila = t.fondo->y() + double(t.fondo->height()) * caja->verticalScrollBar()->value() /
                                           caja->document()->lineCount();
    EXPECT_GT(caja->verticalScrollBar()->value(), 0);
    EXPECT_NEAR(t.barra->y(), std::min(fila, double(abajo->y() - t.barra->height())), 1);
  }
}

// Short paragraphs and wrapping ones in turn, counted; then an edit that adds or takes
// paragraphs, and a width a little wider, at which the short ones still fit and the
// others still wrap: each paragraph keeps its own width through the edit, and counts
// Qt's rows.
TEST(QorMTextConteoFilas, TrasUnaEdicionCadaParrafoGuardaSuAncho) {
  struct Caso {
    const char* nombre;
    std::function<void(TextoLargo&)> edite;
  };
  const Caso casos[] = {
      {"un salto al principio",
       [](TextoLargo& t) {
         t.Coloque(0);
         QTest::keyClick(t.caja, Qt::Key_Return);
       }},
      {"un párrafo cortado",
       [](TextoLargo& t) {
         t.Seleccione(10, 11);
         QTest::keyClick(t.caja, Qt::Key_X, Qt::ControlModifier);
       }},
      {"tres párrafos pegados", [](TextoLargo& t) {
         t.Coloque(20);
         t.Pegue(QStringLiteral("uno\ndos\ntres\n"));
       }}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    TextoLargo t(400, [](int i) { return i % 2 ? 3 : 1; });
    auto* caja = static_cast<qormtext::CajaTexto*>(t.caja);
    ASSERT_TRUE(QTest::qWaitFor([caja] { return caja->FilasExactas(); }, 10000));
    t.EnfoqueControl();
    caso.edite(t);
    t.control->resize(310, 420);
    FilasComoQt(caja);
  }
}

// A host's highlighter, once removed, leaves the count as if there had been none: a
// text assigned after takes no more memory than in a box that never had one.
TEST(QorMTextConteoFilas, UnResaltadorQuitadoNoDejaDisposiciones) {
  HilosDelDibujoHechos();
  const QString texto = QStringLiteral("una línea de texto\n").repeated(20000);
  std::vector<ptrdiff_t> usados;
  for (bool conResaltador : {false, true}) {
    SCOPED_TRACE(conResaltador);
    TextoLargo t(0, UnoDeCuatro);
    auto* caja = static_cast<qormtext::CajaTexto*>(t.caja);
    if (conResaltador) {
      struct Negrita : QSyntaxHighlighter {
        using QSyntaxHighlighter::QSyntaxHighlighter;
        void highlightBlock(const QString& linea) override {
          QTextCharFormat negrita;
          negrita.setFontWeight(QFont::Bold);
          setFormat(0, int(linea.size()), negrita);
        }
      };
      t.control->setText(QStringLiteral("resaltado\n").repeated(10));
      delete new Negrita(caja->document());
      ASSERT_TRUE(QTest::qWaitFor([caja] { return caja->FilasExactas(); }, 10000));
    }
    const ptrdiff_t antes = BytesEnUso();
    t.control->setText(texto);
    ASSERT_TRUE(QTest::qWaitFor([caja] { return caja->FilasExactas(); }, 10000));
    usados.push_back(BytesEnUso() - antes);
  }
  EXPECT_LT(usados[1], usados[0] * 3 / 2) << usados[0] << " bytes sin resaltador, " << usados[1] << " con uno quitado";
}

// Idle time gives every paragraph the layout object Qt keeps for it before the count
// settles, so that a new width finds them made: Qt makes the missing ones all at once as
// it lays the text out anew, a stall on a long text. After a text is assigned, after a
// paste of more paragraphs than are made at once and after a small one, the first new
// width takes no more memory than the same width a second time, when every paragraph
// has its layout object for sure (a missing one takes hundreds of bytes).
TEST(QorMTextConteoFilas, UnNuevoAnchoEncuentraLasDisposicionesHechas) {
  HilosDelDibujoHechos();
  TextoLargo t(6000, UnoDeCuatro);
  auto* caja = static_cast<qormtext::CajaTexto*>(t.caja);
  t.EnfoqueControl();
  struct Caso {
    const char* nombre;
    int nuevos;  // the paragraphs it makes
    std::function<void()> edite;
  };
  const Caso casos[] = {
      {"el texto asignado", 6000, [] {}},
      {"3000 párrafos pegados", 3000,
       [&t] {
         t.Coloque(100);
         t.Pegue(QStringLiteral("línea pegada\n").repeated(3000));
       }},
      {"200 párrafos pegados", 200, [&t] {
         t.Coloque(5000);
         t.Pegue(QStringLiteral("otra línea\n").repeated(200));
       }}};
  const auto crecimiento = [&t](int ancho) {
    const ptrdiff_t antes = BytesEnUso();
    t.control->resize(ancho, 420);
    return BytesEnUso() - antes;
  };
  int ancho = 300;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    caso.edite();
    ASSERT_TRUE(QTest::qWaitFor([caja] { return caja->FilasExactas(); }, 10000));
    const int otro = ancho == 300 ? 380 : 300;
    const ptrdiff_t primera = crecimiento(otro);
    crecimiento(ancho);
    const ptrdiff_t tercera = crecimiento(otro);
    ancho = otro;
    EXPECT_LT(primera - tercera, 16 * caso.nuevos) << primera << " bytes la primera vez, " << tercera << " la segunda";
  }
}

namespace {

// The most the idle work did between two turns of the event loop, while the loop ran until
// every paragraph was counted and had its layout object, with `ahora` the counter's clock.
struct Tandas {
  qint64 trabajo = 0;  // clock readings
  int contados = 0;    // paragraphs counted
  int dispuestos = 0;  // paragraphs given their layout objects
};
Tandas HastaAsentarse(qormtext::FilasCaja& filas, const qint64& ahora) {
  const QTextDocument* documento = filas.document();
  Tandas peor;
  qint64 antes = ahora;
  int contados = filas.Contados(), dispuestos = filas.Dispuestos();
  QTimer sonda;
  sonda.setInterval(0);
  QObject::connect(&sonda, &QTimer::timeout, [&] {
    peor.trabajo = std::max(peor.trabajo, ahora - antes);
    peor.contados = std::max(peor.contados, filas.Contados() - contados);
    peor.dispuestos = std::max(peor.dispuestos, filas.Dispuestos() - dispuestos);
    antes = ahora;
    contados = filas.Contados();
    dispuestos = filas.Dispuestos();
  });
  sonda.start();
  // Until the work is done, or stops: a hundred turns with nothing done.
  for (int quieto = 0; quieto < 100 && !(filas.Asentado() && filas.Dispuestos() >= documento->blockCount());) {
    const qint64 hecho = ahora + filas.Contados() + filas.Dispuestos();
    QCoreApplication::processEvents();
    quieto = ahora + filas.Contados() + filas.Dispuestos() == hecho ? quieto + 1 : 0;
  }
  EXPECT_TRUE(filas.Asentado());
  return peor;
}

// Whether every paragraph has the layout object Qt keeps for it: asking for them all then
// takes no memory (a missing one is made, hundreds of bytes).
testing::AssertionResult TodasLasDisposicionesHechas(const QTextDocument* documento) {
  const ptrdiff_t antes = BytesEnUso();
  for (QTextBlock b = documento->firstBlock(); b.isValid(); b = b.next()) b.layout();
  const ptrdiff_t crecido = BytesEnUso() - antes;
  if (crecido < 4096) return testing::AssertionSuccess();
  return testing::AssertionFailure() << crecido << " bytes de disposiciones que faltaban";
}

}  // namespace

// A frame of the event loop: the idle work never holds it longer, counted in the counter's
// own clock, which here the test drives (every reading a millisecond of work).
constexpr qint64 Fotograma = 16;

// A big text assigned, and then more paragraphs pasted than are given layout objects at
// once, too many to count at once or few enough: the idle work counts and makes layout
// objects a few at a time, giving the loop back within a frame, until every paragraph is
// counted and has its layout object.
TEST(QorMTextConteoFilas, ElTrabajoOciosoDevuelveElBucleCadaFotograma) {
  TextoLargo t(0, UnoDeCuatro);
  const qint64& ahora = t.RelojDeTrabajo();
  t.texto.Llene(t.control, 6000, UnoDeCuatro);
  struct Caso {
    const char* nombre;
    std::function<void()> edite;
  };
  const Caso casos[] = {{"el texto asignado", [] {}},
                        {"3000 párrafos pegados", [&t] {
                           t.EnfoqueControl();
                           t.Coloque(100);
                           t.Pegue(QStringLiteral("línea pegada\n").repeated(3000));
                         }},
                        {"3000 párrafos cortos pegados, contados de una vez", [&t] {
                           t.Coloque(4000);
                           t.Pegue(QStringLiteral("x\n").repeated(3000));
                         }}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    caso.edite();
    const Tandas peor = HastaAsentarse(t.Filas(), ahora);
    EXPECT_LE(peor.trabajo, Fotograma);
    EXPECT_LE(peor.contados, Fotograma);
    EXPECT_LE(peor.dispuestos, Fotograma);
    EXPECT_TRUE(TodasLasDisposicionesHechas(t.caja->document()));
  }
}

// Right after a big text is assigned, Page Down, a thumb drag and a press on the track
// wait for the count no longer than a user may wait on a step (three frames), in the
// counter's clock.
TEST(QorMTextConteoFilas, LosPasosEsperanAlConteoPocoTiempo) {
  enum class Paso { Pagina, Arrastre, Fondo };
  for (Paso paso : {Paso::Pagina, Paso::Arrastre, Paso::Fondo}) {
    SCOPED_TRACE(int(paso));
    TextoLargo t(0, UnoDeCuatro);
    const qint64& ahora = t.RelojDeTrabajo();
    t.texto.Llene(t.control, 6000, [](int i) { return i < 3000 ? 1 : 3; });
    t.EnfoqueControl();
    const qint64 antes = ahora;
    switch (paso) {
      case Paso::Pagina:
        QTest::keyClick(t.caja, Qt::Key_PageDown);
        break;
      case Paso::Arrastre:
        Raton(t.barra, QEvent::MouseButtonPress, QPointF(4, 3));
        Raton(t.barra, QEvent::MouseMove, QPointF(4, 3 + t.fondo->height() / 2));
        break;
      case Paso::Fondo:
        Raton(t.fondo, QEvent::MouseButtonPress, QPointF(4, t.fondo->height() - 4));
        break;
    }
    EXPECT_GT(t.texto.PrimeraFilaMostrada(t.caja), 0);
    EXPECT_LE(ahora - antes, 3 * Fotograma);
  }
}

// A counted text, edits that add paragraphs: each is counted at once, the paragraphs it
// changed once, and those after it keep their counts, so that the bar is exact right
// after it.
TEST(QorMTextConteoFilas, UnaEdicionCuentaUnaVezLoQueCambio) {
  TextoLargo t(3000, [](int) { return 1; });
  auto* caja = static_cast<qormtext::CajaTexto*>(t.caja);
  ASSERT_TRUE(QTest::qWaitFor([caja] { return caja->FilasExactas(); }, 10000));
  t.EnfoqueControl();
  struct Caso {
    const char* nombre;
    int parrafo;  // where it is pasted
    QString pegado;
  };
  const Caso casos[] = {
      {"300 líneas pegadas", 1000, QStringLiteral("una línea pegada\n").repeated(300)},
      {"un salto de línea", 2000, QStringLiteral("\n")},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    t.Coloque(caso.parrafo);
    const qint64 antes = t.Filas().ParrafosContados();
    t.Pegue(caso.pegado);
    EXPECT_EQ(t.Filas().ParrafosContados() - antes, caso.pegado.count(QLatin1Char('\n')) + 1);
    EXPECT_TRUE(caja->FilasExactas());
  }
  FilasComoQt(caja);
}

// Right after a text is assigned to the shown box, after a big paste and after a new width,
// before any idle time: Qt's own range reaches the rows the box stands for (counted or
// estimated by their length), and those are near the rows the count settles on.
TEST(QorMTextConteoFilas, ElAlcanceSigueAlTextoAntesDelConteo) {
  TextoLargo t(0, UnoDeCuatro);
  auto* caja = static_cast<qormtext::CajaTexto*>(t.caja);
  t.EnfoqueControl();
  const QString parrafo = TextoAjustado::Parrafo(t.caja, QStringLiteral("dos"), 2);
  struct Caso {
    const char* nombre;
    std::function<void()> paso;
  };
  const Caso casos[] = {
      {"asignado", [&] { t.control->setText(QStringList(3000, parrafo).join(QLatin1Char('\n'))); }},
      {"pegado", [&] {
         t.Coloque(1500);
         t.Pegue(QStringList(2000, parrafo).join(QLatin1Char('\n')) + QLatin1Char('\n'));
       }},
      {"más ancho", [&] { t.control->resize(700, 420); }},
      {"más estrecho", [&] { t.control->resize(300, 420); }},
  };
  t.ventana->resize(760, 480);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    caso.paso();
    ASSERT_FALSE(caja->FilasExactas());
    const int estimadas = caja->LineasDelTexto();
    const QScrollBar* barra = caja->verticalScrollBar();
    EXPECT_GE(barra->maximum() + barra->pageStep(), estimadas - 1);
    ASSERT_TRUE(QTest::qWaitFor([caja] { return caja->FilasExactas(); }, 10000));
    EXPECT_NEAR(estimadas, caja->document()->lineCount(), 0.1 * caja->document()->lineCount());
  }
}
