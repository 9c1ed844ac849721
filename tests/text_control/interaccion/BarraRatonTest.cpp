// The drawn scroll bar under the mouse: the arrows and their auto-repeat, the track
// scrolling toward a press, the thumb's drag, hot parts, and the timers' ticks (called
// here by hand, so every step is certain).
#include <gtest/gtest.h>

#include <QPointer>

#include "BarraMedida.h"

namespace {

using Q = QorMText;
using qormtext::BajoCursor;

// 100 one-line lines, 5 shown, a track of 100 pixels: a thumb of 8 (its least), and one
// pixel of thumb for each line.
struct Barra100 : BarraMedida {
  qormtext::QorMTextPrivado& d = Interno();
  QWidget* Up = Parte("Up");
  QWidget* Down = Parte("Down");
  QWidget* Fondo = Parte("Fondo");
  QWidget* Barra = Parte("Barra");

  Barra100() : BarraMedida(100, 5, 100) {}

  int Linea() const { return control->hWnd()->verticalScrollBar()->value(); }
  int UltimaLinea() const { return control->hWnd()->verticalScrollBar()->maximum(); }
  std::vector<std::string> Pintado() {
    std::vector<std::string> r = grabador->Resumen();
    grabador->llamadas.clear();
    return r;
  }
  // The pointer as the timers see it: over `w`.
  void CursorSobre(QWidget* w) {
    d.SondaCursor = [w] { return BajoCursor{w ? w->mapToGlobal(QPoint(1, 1)) : QPoint(-500, -500), w}; };
  }
};

using Llamadas = std::vector<std::string>;

QPoint Centro(const QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }

// Counts the events of one type that reach a widget.
struct ContadorEventos : QObject {
  QEvent::Type tipo;
  int cuenta = 0;
  ContadorEventos(QObject* objeto, QEvent::Type t) : tipo(t) { objeto->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    cuenta += e->type() == tipo;
    return false;
  }
};

}  // namespace

// Each arrow: a press scrolls one line at once and shows it pushed; the first repeat
// waits 500 ms in an instance's life, 450 ms after any release; each tick scrolls a line
// and sets 50 ms; the release shows it hot over it, normal elsewhere.
TEST(QorMTextBarraRaton, LasFlechasYSuRepeticion) {
  struct Caso {
    const char* parte;
    const char* pintor;
    int paso;
    int modo;
  };
  for (const Caso& caso : {Caso{"Down", "DibujeDown", 1, 1}, Caso{"Up", "DibujeUp", -1, 0}}) {
    SCOPED_TRACE(caso.parte);
    Barra100 b;
    const auto pintor = [&caso](int estado) { return std::string(caso.pintor) + "(" + std::to_string(estado) + ")"; };
    QWidget* flecha = b.Parte(caso.parte);
    b.control->hWnd()->verticalScrollBar()->setValue(50);
    b.EnfoqueOtro();
    b.Pintado();

    QTest::mousePress(flecha, Qt::LeftButton, {}, Centro(flecha));
    EXPECT_EQ(b.Linea(), 50 + caso.paso);
    EXPECT_EQ(b.d.PrimeraLinea, 50 + caso.paso);  // the thumb followed
    EXPECT_EQ(b.Pintado(), Llamadas{pintor(2)});
    EXPECT_EQ(b.d.ModoRepeticion, caso.modo);
    EXPECT_TRUE(b.d.Timer2->isActive());
    EXPECT_EQ(b.d.Timer2->interval(), 500);
    EXPECT_EQ(QApplication::focusWidget(), b.control->hWnd());

    b.d.Timer2_Timer();
    b.d.Timer2_Timer();
    EXPECT_EQ(b.Linea(), 50 + 3 * caso.paso);
    EXPECT_EQ(b.d.Timer2->interval(), 50);
    EXPECT_TRUE(b.Pintado().empty());

    QTest::mouseRelease(flecha, Qt::LeftButton, {}, Centro(flecha));
    EXPECT_EQ(b.Pintado(), Llamadas{pintor(1)});
    EXPECT_FALSE(b.d.Timer2->isActive());
    EXPECT_EQ(b.d.Timer2->interval(), 450);

    QTest::mousePress(flecha, Qt::LeftButton, {}, Centro(flecha));
    EXPECT_EQ(b.d.Timer2->interval(), 450);
    EXPECT_TRUE(b.d.Timer2->isActive());
    b.Pintado();
    QTest::mouseRelease(flecha, Qt::LeftButton, {}, QPoint(-3, 4));
    EXPECT_EQ(b.Pintado(), Llamadas{pintor(0)});
    EXPECT_EQ(b.Linea(), 50 + 4 * caso.paso);
  }
}

// At the last line the down arrow's repeat runs on, scrolling nothing; a double-click
// scrolls two lines (one per click) and leaves no repeat running.
TEST(QorMTextBarraRaton, DobleClicYRepeticionEnElExtremo) {
  Barra100 b;
  // What a double-click delivers: press, release, the double-click, release.
  QTest::mouseClick(b.Down, Qt::LeftButton, {}, Centro(b.Down));
  QTest::mouseDClick(b.Down, Qt::LeftButton, {}, Centro(b.Down));
  QTest::mouseRelease(b.Down, Qt::LeftButton, {}, Centro(b.Down));
  EXPECT_EQ(b.Linea(), 2);
  EXPECT_FALSE(b.d.Timer2->isActive());
  EXPECT_EQ(b.Pintado().back(), "DibujeDown(1)");

  b.control->hWnd()->verticalScrollBar()->setValue(b.UltimaLinea());
  QTest::mousePress(b.Down, Qt::LeftButton, {}, Centro(b.Down));
  b.d.Timer2_Timer();
  EXPECT_EQ(b.Linea(), b.UltimaLinea());
  EXPECT_TRUE(b.d.Timer2->isActive());
  QTest::mouseRelease(b.Down, Qt::LeftButton, {}, Centro(b.Down));
}

// Held down for real: one line at once, one after 500 ms, then one every 50 ms.
TEST(QorMTextBarraRaton, MantenerLaFlechaDesplazaConElTiempo) {
  Barra100 b;
  QTest::mousePress(b.Down, Qt::LeftButton, {}, Centro(b.Down));
  QTest::qWait(300);
  EXPECT_EQ(b.Linea(), 1);
  QTest::qWait(600);  // 900 ms held: about 1 + 1 + 8
  const int lineas = b.Linea();
  QTest::mouseRelease(b.Down, Qt::LeftButton, {}, Centro(b.Down));
  EXPECT_GE(lineas, 3);
  EXPECT_LE(lineas, 12);
  QTest::qWait(120);
  EXPECT_EQ(b.Linea(), lineas);
}

// A press on the track below the thumb scrolls toward it, a line per tick, with the
// stretch below shown pressed, until the thumb's bottom reaches the point; the repeat then
// stops itself and the track is normal again. Above it the same upward.
TEST(QorMTextBarraRaton, ElFondoDesplazaHastaElPunto) {
  Barra100 b;
  ASSERT_EQ(b.d.TopBarra, b.TopFondo());
  ASSERT_EQ(b.d.AltoBarra, 8);
  b.Pintado();

  QTest::mousePress(b.Fondo, Qt::LeftButton, {}, QPoint(5, 40));
  EXPECT_EQ(b.Linea(), 1);
  EXPECT_EQ(b.d.ModoRepeticion, 2);
  EXPECT_EQ(b.d.PuntoFondo, 40);
  EXPECT_TRUE(b.d.Timer2->isActive());
  EXPECT_EQ(b.Pintado(), Llamadas{"DibujeFondoPush(0)"});
  int ticks = 0;
  while (b.d.Timer2->isActive() && ticks < 200) b.d.Timer2_Timer(), ++ticks;
  // The thumb's bottom (top + line + 8) reaches 40 at line 32, and one tick finds it.
  EXPECT_EQ(b.Linea(), 32);
  EXPECT_EQ(ticks, 32);
  EXPECT_EQ(b.d.Timer2->interval(), 450);
  const Llamadas pintado = b.Pintado();
  EXPECT_EQ(pintado.front(), "DibujeFondoPush(0)");
  EXPECT_EQ(pintado.back(), "DibujeFondo");
  QTest::mouseRelease(b.Fondo, Qt::LeftButton, {}, QPoint(5, 40));
  b.Pintado();

  QTest::mousePress(b.Fondo, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_EQ(b.Linea(), 31);
  EXPECT_EQ(b.d.ModoRepeticion, 3);
  EXPECT_EQ(b.Pintado(), Llamadas{"DibujeFondoPush(1)"});
  ticks = 0;
  while (b.d.Timer2->isActive() && ticks < 200) b.d.Timer2_Timer(), ++ticks;
  EXPECT_EQ(b.Linea(), 10);  // the thumb's top at 10
  EXPECT_EQ(b.Pintado().back(), "DibujeFondo");
  QTest::mouseRelease(b.Fondo, Qt::LeftButton, {}, QPoint(5, 10));
}

// Held on the track, the target follows the pointer; moved above the thumb's bottom the
// repeat stops at the next tick. A press exactly on the thumb's bottom edge scrolls
// nothing.
TEST(QorMTextBarraRaton, ElObjetivoSigueAlRatonYElBordeNoDesplaza) {
  Barra100 b;
  QTest::mousePress(b.Fondo, Qt::LeftButton, {}, QPoint(5, 20));
  QTest::mouseMove(b.Fondo, QPoint(5, 60));
  EXPECT_EQ(b.d.PuntoFondo, 60);
  while (b.d.Timer2->isActive() && b.Linea() < 100) b.d.Timer2_Timer();
  EXPECT_EQ(b.Linea(), 52);

  b.d.Timer2->start();
  b.d.ModoRepeticion = 2;
  Raton(b.Fondo, QEvent::MouseMove, QPointF(5, 30));
  b.d.Timer2_Timer();
  EXPECT_FALSE(b.d.Timer2->isActive());
  EXPECT_EQ(b.Linea(), 52);
  QTest::mouseRelease(b.Fondo, Qt::LeftButton, {}, QPoint(5, 30));

  Barra100 borde;
  const float y = borde.d.TopBarra + borde.d.AltoBarra - float(borde.TopFondo());
  borde.Pintado();
  Raton(borde.Fondo, QEvent::MouseButtonPress, QPointF(5, y));
  EXPECT_EQ(borde.Linea(), 0);
  EXPECT_FALSE(borde.d.Timer2->isActive());
  EXPECT_TRUE(borde.Pintado().empty());
  Raton(borde.Fondo, QEvent::MouseButtonPress, QPointF(5, y + 0.5f));
  EXPECT_EQ(borde.Linea(), 1);
}

// Drags of the thumb, from where it lies at a given line: the moves (in pixels of the
// control, from the grab point) and where the text and the thumb end.
TEST(QorMTextBarraRaton, ArrastresDelPulgar) {
  struct Caso {
    const char* nombre;
    int desde;  // first visible line before the press
    std::vector<float> movimientos;
    int linea;           // first visible line after the last move (-1: the last one)
    float topRelativo;   // thumb's top over the track's top after it (-1: on the down arrow)
  };
  const Caso casos[] = {
      {"arriba desde la línea 1", 1, {-30}, 0, 0},
      {"más allá del fondo", 0, {200}, -1, -1},
      {"hacia abajo", 0, {20, 35}, 35, 35},
      {"hacia arriba: una línea por encima", 40, {-10}, 29, 30},
      {"arriba y luego abajo: la línea de menos se queda", 40, {-10, -5}, 34, 35},
      {"dos pasos arriba", 40, {-10, -15}, 24, 25},
      {"sin moverse del punto de agarre", 20, {0}, 20, 20},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Barra100 b;
    b.Desplace(caso.desde);
    const float top = b.d.TopBarra;
    ASSERT_EQ(top, float(b.TopFondo() + caso.desde));
    b.Pintado();
    const QPointF agarre(4, 3);
    Raton(b.Barra, QEvent::MouseButtonPress, agarre);
    EXPECT_EQ(b.Pintado(), Llamadas{"DibujeBarra(2)"});
    for (float dy : caso.movimientos) {
      // The pointer at the grab point moved by dy from the press, in the thumb's pixels as
      // it lies now.
      const float y = agarre.y() + (top + dy) - b.d.TopBarra;
      Raton(b.Barra, QEvent::MouseMove, QPointF(agarre.x(), y));
    }
    EXPECT_EQ(b.Linea(), caso.linea < 0 ? b.UltimaLinea() : caso.linea);
    const float fin = caso.topRelativo < 0 ? float(b.control->height() - b.Down->height() - 1) - b.d.AltoBarra
                                           : float(b.TopFondo()) + caso.topRelativo;
    EXPECT_EQ(b.d.TopBarra, fin);
    EXPECT_EQ(b.Barra->y(), int(std::nearbyint(fin)));
    EXPECT_EQ(b.d.AltoBarra, 8);
    EXPECT_TRUE(b.Pintado().empty());  // nothing repainted during the drag
    EXPECT_EQ(QApplication::focusWidget(), b.control->hWnd());
  }
}

// 2000 paragraphs, a thousand of one row then a thousand of three, counted or still being
// counted: the thumb dragged to the middle of the track shows the middle row (while
// counting, give or take 3 % of the rows: those not counted yet stand in by their
// length), dragged onto the down arrow it shows the last row at the top, however many
// paragraphs the box laid out while drawing on the way.
TEST(QorMTextBarraRaton, ElPulgarRecorreTodasLasFilasDelTextoAjustado) {
  struct Caso {
    const char* nombre;
    double fraccion;  // where the thumb's top is taken, as a share of the track (> 1: past it)
    bool contado;     // the drag waits for the count
  };
  const Caso casos[] = {{"al medio", 0.5, true},
                        {"sobre la flecha de abajo", 2.0, true},
                        {"al medio mientras cuenta", 0.5, false},
                        {"sobre la flecha de abajo mientras cuenta", 2.0, false}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Anfitrion a(300, 200);
    QPlainTextEdit* caja = a.control->hWnd();
    TextoAjustado texto;
    texto.Llene(a.control, 2000, [](int i) { return i < 1000 ? 1 : 3; });
    auto* cajaTexto = static_cast<qormtext::CajaTexto*>(caja);
    if (caso.contado) ASSERT_TRUE(QTest::qWaitFor([cajaTexto] { return cajaTexto->FilasExactas(); }, 10000));
    else ASSERT_FALSE(cajaTexto->FilasExactas());
    auto* barra = a.control->findChild<QWidget*>(QStringLiteral("Barra"));
    const QWidget* fondo = a.control->findChild<QWidget*>(QStringLiteral("Fondo"));
    ASSERT_TRUE(barra->isVisible());

    // The hand moves in twenty steps, the box repainting what it shows after each.
    const QPointF agarre(4, 3);
    Raton(barra, QEvent::MouseButtonPress, agarre);
    const double inicio = barra->y(), destino = fondo->y() + caso.fraccion * fondo->height();
    for (int paso = 1; paso <= 20; ++paso) {
      const double top = inicio + (destino - inicio) * paso / 20;
      Raton(barra, QEvent::MouseMove, QPointF(agarre.x(), agarre.y() + top - barra->y()));
      QApplication::processEvents();
    }
    Raton(barra, QEvent::MouseButtonRelease, agarre, Qt::NoButton);
    QApplication::processEvents();

    if (caso.fraccion <= 1)
      EXPECT_NEAR(texto.PrimeraFilaMostrada(caja), caso.fraccion * texto.Total(), caso.contado ? 1 : 0.03 * texto.Total());
    else
      EXPECT_EQ(texto.PrimeraFilaMostrada(caja), texto.Total() - 1);
  }
}

// The ends of the text at every height of the box from 100 to 370 pixels, whose rows
// fill the box's last row to every depth. The box scrolls from its first line to its
// last line at the top: the down arrow, pressed or held, goes on until the last line is
// at the top and stops there, and so do the wheel and the thumb dragged onto the down
// arrow. Ctrl+End and Page Down move the caret and scroll only until the end is in view:
// the last row on the box's last whole row, not cut, with no blank row under it. Held on
// the track's last pixel, the track scrolls until the thumb reaches it and stops itself;
// held with the pointer past the track, which the thumb never reaches, it goes on as far
// as the box goes. Wherever it is held at the track's end, the thumb ends exactly on the
// down arrow's top edge. The last paragraph is of one row, or of three among paragraphs
// of one and two; or the text is of 300 short lines.
TEST(QorMTextBarraRaton, LosFinalesDelTextoATodaAltura) {
  struct Caso {
    const char* nombre;
    int parrafos;
    int (*filasDe)(int);
  };
  const Caso casos[] = {{"última de una fila", 40, [](int) { return 1; }},
                        {"última de tres filas", 40, [](int i) { return i == 39 ? 3 : 1 + i % 2; }},
                        {"300 líneas cortas", 300, [](int) { return 1; }}};
  for (const Caso& caso : casos) {
    Anfitrion a(200, 370);
    QPlainTextEdit* caja = a.control->hWnd();
    TextoAjustado texto;
    texto.Llene(a.control, caso.parrafos, caso.filasDe);
    const auto grabador = std::make_shared<PintorGrabador>();  // quicker than a look's painting
    qormtext::FijePintor(*a.control, grabador);
    const int ultima = texto.Total() - 1;
    auto& d = qormtext::QorMTextPrivado::De(*a.control);
    auto* barra = a.control->findChild<QWidget*>(QStringLiteral("Barra"));
    auto* abajo = a.control->findChild<QWidget*>(QStringLiteral("Down"));
    auto* fondo = a.control->findChild<QWidget*>(QStringLiteral("Fondo"));
    const auto fila = [&] { return texto.PrimeraFilaMostrada(caja); };
    const auto alPrincipio = [&] {
      QTest::keyClick(caja, Qt::Key_Home, Qt::ControlModifier);
      ASSERT_EQ(fila(), 0);
    };
    const auto enElBorde = [&](const char* tras) {
      EXPECT_EQ(barra->y() + barra->height(), abajo->y()) << "el pulgar, tras " << tras;
    };
    const auto finalALaVista = [&](const char* tras) {
      QTextCursor fin(caja->document());
      fin.movePosition(QTextCursor::End);
      const QRect ultimaFila = caja->cursorRect(fin);
      const int debajo = caja->viewport()->height() - (ultimaFila.y() + ultimaFila.height());
      EXPECT_GE(debajo, -1) << "la última fila, cortada tras " << tras;  // rows are not whole pixels tall
      EXPECT_LT(debajo, ultimaFila.height()) << "una fila en blanco bajo la última tras " << tras;
    };
    const auto clicAbajo = [&] {
      QTest::mouseClick(abajo, Qt::LeftButton, {}, QPoint(abajo->width() / 2, abajo->height() / 2));
      return fila();
    };
    const auto rueda = [&] {
      const QPointF punto(5, 5);
      QWheelEvent giro(punto, caja->viewport()->mapToGlobal(punto), QPoint(), QPoint(0, -120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(caja->viewport(), &giro);
      return fila();
    };
    for (int alto = 100; alto <= 370; ++alto) {
      SCOPED_TRACE(std::string(caso.nombre) + ", alto " + std::to_string(alto));
      grabador->llamadas.clear();
      a.control->resize(200, alto);
      QApplication::processEvents();
      a.EnfoqueControl();

      alPrincipio();
      QTest::keyClick(caja, Qt::Key_End, Qt::ControlModifier);
      const int final = fila();
      finalALaVista("Ctrl+Fin");
      enElBorde("Ctrl+Fin");

      // The down arrow held from there: a line at the press and one a tick, one tick more
      // than the lines left.
      QTest::mousePress(abajo, Qt::LeftButton, {}, QPoint(abajo->width() / 2, abajo->height() / 2));
      for (int tic = 0; tic < ultima - final; ++tic) d.Timer2_Timer();
      QTest::mouseRelease(abajo, Qt::LeftButton, {}, QPoint(abajo->width() / 2, abajo->height() / 2));
      EXPECT_EQ(fila(), ultima) << "la flecha mantenida";
      enElBorde("la flecha");
      EXPECT_EQ(clicAbajo(), ultima) << "una pulsación más";
      EXPECT_EQ(rueda(), ultima) << "la rueda, con la última línea arriba";

      alPrincipio();
      for (int antes = -1, pagina = 0; fila() != antes && pagina <= ultima; ++pagina) {
        antes = fila();
        QTest::keyClick(caja, Qt::Key_PageDown);
      }
      EXPECT_EQ(fila(), final) << "Av Pág";
      finalALaVista("Av Pág");

      alPrincipio();
      int giros = 0;
      while (fila() < ultima && giros++ <= ultima) rueda();
      EXPECT_EQ(fila(), ultima) << "la rueda";
      EXPECT_EQ(rueda(), ultima) << "la rueda, una vuelta más";

      alPrincipio();
      const QPointF agarre(4, 3);
      Raton(barra, QEvent::MouseButtonPress, agarre);
      const double inicio = barra->y(), destino = abajo->y() + abajo->height();
      for (int paso = 1; paso <= 10; ++paso) {
        const double top = inicio + (destino - inicio) * paso / 10;
        Raton(barra, QEvent::MouseMove, QPointF(agarre.x(), agarre.y() + top - barra->y()));
      }
      Raton(barra, QEvent::MouseButtonRelease, agarre, Qt::NoButton);
      QApplication::processEvents();
      EXPECT_EQ(fila(), ultima) << "el pulgar";
      enElBorde("el pulgar");
      EXPECT_EQ(clicAbajo(), ultima) << "la flecha, tras el pulgar";

      // The track held on its last pixel: it stops at the first line whose thumb reaches
      // the pixel, the thumb at the line before not reaching it.
      alPrincipio();
      const float punto = float(fondo->height() - 1);
      Raton(fondo, QEvent::MouseButtonPress, QPointF(4, punto));
      for (int tic = 0; tic <= ultima && d.Timer2->isActive(); ++tic) d.Timer2_Timer();
      EXPECT_FALSE(d.Timer2->isActive()) << "la pista no se detuvo";
      Raton(fondo, QEvent::MouseButtonRelease, QPointF(4, punto), Qt::NoButton);
      const int parada = fila();
      const float objetivo = float(fondo->y()) + punto;
      EXPECT_GE(d.TopBarra + d.AltoBarra, objetivo);
      EXPECT_LT(fondo->y() + double(parada - 1) / texto.Total() * fondo->height() + d.AltoBarra, objetivo);
      EXPECT_LT(parada, ultima);

      alPrincipio();
      const QPointF bajoLaPista(4, fondo->height() + abajo->height() / 2);
      Raton(fondo, QEvent::MouseButtonPress, QPointF(4, punto));
      Raton(fondo, QEvent::MouseMove, bajoLaPista);
      for (int tic = 0; tic <= ultima; ++tic) d.Timer2_Timer();
      Raton(fondo, QEvent::MouseButtonRelease, bajoLaPista, Qt::NoButton);
      EXPECT_EQ(fila(), ultima) << "la pista con el puntero debajo";
      enElBorde("la pista");
    }
  }
}

// The release puts a thumb reaching within a pixel of the down arrow on its edge, and
// shows it hot over it or normal off it.
TEST(QorMTextBarraRaton, LaSueltaDelPulgar) {
  Barra100 b;
  const float abajo = float(b.control->height() - b.Down->height() - 1) - 8;
  Raton(b.Barra, QEvent::MouseButtonPress, QPointF(4, 3));
  Raton(b.Barra, QEvent::MouseMove, QPointF(4, 3 + (abajo - 0.5f) - b.d.TopBarra));
  ASSERT_EQ(b.d.TopBarra, abajo - 0.5f);
  b.Pintado();
  Raton(b.Barra, QEvent::MouseButtonRelease, QPointF(4, 3), Qt::NoButton);
  EXPECT_EQ(b.d.TopBarra, abajo);
  EXPECT_EQ(b.Pintado(), Llamadas{"DibujeBarra(1)"});

  Raton(b.Barra, QEvent::MouseButtonPress, QPointF(4, 3));
  Raton(b.Barra, QEvent::MouseButtonRelease, QPointF(4, 30), Qt::NoButton);
  EXPECT_EQ(b.Pintado(), (Llamadas{"DibujeBarra(2)", "DibujeBarra(0)"}));
}

// One hot part at a time: a part entered while another is hot waits for Timer1 to see the
// pointer leave the first; a thumb dragged off its widget is shown normal, the drag going
// on.
TEST(QorMTextBarraRaton, UnaParteIluminadaALaVez) {
  Barra100 b;
  b.Desplace(50);
  b.CursorSobre(b.Up);
  b.Pintado();
  QTest::mouseMove(b.Up, Centro(b.Up));
  EXPECT_EQ(b.Pintado(), Llamadas{"DibujeUp(1)"});
  EXPECT_TRUE(b.d.ParteIluminada);
  EXPECT_EQ(b.d.hWndParteIluminada, b.Up);
  EXPECT_TRUE(b.d.Timer1->isActive());
  EXPECT_EQ(b.d.Timer1->interval(), 3);

  QTest::mouseMove(b.Down, Centro(b.Down));
  EXPECT_TRUE(b.Pintado().empty());
  b.CursorSobre(b.Up);
  b.d.Timer1_Timer();
  EXPECT_TRUE(b.Pintado().empty());
  EXPECT_TRUE(b.d.Timer1->isActive());
  b.CursorSobre(b.Down);
  b.d.Timer1_Timer();
  EXPECT_EQ(b.Pintado(), Llamadas{"DibujeUp(0)"});
  EXPECT_FALSE(b.d.Timer1->isActive());
  EXPECT_FALSE(b.d.ParteIluminada);
  QTest::mouseMove(b.Down, Centro(b.Down) + QPoint(1, 0));
  EXPECT_EQ(b.Pintado(), Llamadas{"DibujeDown(1)"});

  b.CursorSobre(nullptr);
  b.d.Timer1_Timer();
  b.Pintado();
  Raton(b.Barra, QEvent::MouseMove, QPointF(3, 3), Qt::NoButton);
  Raton(b.Barra, QEvent::MouseButtonPress, QPointF(3, 3));
  EXPECT_EQ(b.Pintado(), (Llamadas{"DibujeBarra(1)", "DibujeBarra(2)"}));
  Raton(b.Barra, QEvent::MouseMove, QPointF(3, 300));
  b.CursorSobre(b.Fondo);
  b.d.Timer1_Timer();
  EXPECT_EQ(b.Pintado(), Llamadas{"DibujeBarra(0)"});
  Raton(b.Barra, QEvent::MouseMove, QPointF(3, -300));
  EXPECT_EQ(b.Linea(), 0);  // the drag went on
}

// The part widgets never keep the focus: the strip hands it to the box.
TEST(QorMTextBarraRaton, LaBarraDevuelveElFoco) {
  Barra100 b;
  b.EnfoqueOtro();
  b.Parte("FondoScroll")->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), b.control->hWnd());
}

// A Timer1 tick over the hot part runs nothing else inside it: what was posted to the
// control and its parts before the tick is still waiting after it.
TEST(QorMTextBarraRaton, ElTicDeTimer1NoAtiendeEventosPendientes) {
  Barra100 b;
  b.CursorSobre(b.Up);
  QTest::mouseMove(b.Up, Centro(b.Up));
  ASSERT_TRUE(b.d.ParteIluminada);
  const QPointF p = Centro(b.Down);
  QCoreApplication::postEvent(b.Down, new QMouseEvent(QEvent::MouseButtonPress, p, b.Down->mapToGlobal(p),
                                                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(b.Down, new QMouseEvent(QEvent::MouseButtonRelease, p, b.Down->mapToGlobal(p),
                                                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  QCoreApplication::postEvent(b.control, new QEvent(QEvent::User));
  ContadorEventos usuario(b.control, QEvent::User);
  b.Pintado();
  b.d.Timer1_Timer();
  EXPECT_EQ(b.Linea(), 0);
  EXPECT_EQ(usuario.cuenta, 0);
  EXPECT_TRUE(b.Pintado().empty());
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(b.Linea(), 1);
  EXPECT_EQ(usuario.cuenta, 1);
}
