// The thumb follows the text however the text scrolls: keys, the wheel, a paste, a caret
// moved by the host, a selection dragged past the box's edge. In every look the thumb
// stands where the box's first visible line puts it, and scrolling raises no event.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <functional>

#include "AplicacionQorMText.h"

namespace {

using Q = QorMText;

QStringList Lineas(int n) {
  QStringList lineas;
  for (int i = 0; i < n; ++i) lineas << QStringLiteral("línea %1").arg(i);
  return lineas;
}

QWidget* Parte(const QorMText* control, const char* nombre) {
  return control->findChild<QWidget*>(QString::fromLatin1(nombre));
}

// Where the thumb belongs for the box's present first line: that line's share of the
// rows along the track, and never past the down arrow's top edge.
double TopEsperado(const QorMText* control) {
  const QPlainTextEdit* caja = control->hWnd();
  const QWidget* fondo = Parte(control, "Fondo");
  const QWidget* barra = Parte(control, "Barra");
  const int primera = caja->verticalScrollBar()->value();
  const int filas = caja->document()->lineCount();
  double top = fondo->y() + double(primera) / filas * fondo->height();
  const double limite = Parte(control, "Down")->y() - barra->height();
  return std::min(top, limite);
}

// The text's end shows on the box's last row: in view, with less than a row under it.
void ElFinalAbajo(const QPlainTextEdit* caja) {
  QTextCursor fin(caja->document());
  fin.movePosition(QTextCursor::End);
  const QRect ultima = caja->cursorRect(fin);
  EXPECT_GE(ultima.top(), 0);
  EXPECT_LE(ultima.bottom(), caja->viewport()->height());
  EXPECT_LT(caja->viewport()->height() - ultima.bottom(), ultima.height());
}

// Wheel notches (positive: toward the end) turned over the box's text.
void Rueda(QPlainTextEdit* caja, int muescas) {
  QWidget* vista = caja->viewport();
  const QPointF punto(vista->width() / 2.0, vista->height() / 2.0);
  QWheelEvent rueda(punto, vista->mapToGlobal(punto), QPoint(), QPoint(0, -120 * muescas), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(vista, &rueda);
}

// A selection dragged from the top line to below the box's bottom edge, the pointer
// held there until the box has scrolled.
void ArrastreSeleccionAbajo(QPlainTextEdit* caja) {
  QWidget* vista = caja->viewport();
  const QPoint abajo(10, vista->height() + 15);
  QTest::mousePress(vista, Qt::LeftButton, {}, QPoint(10, 5));
  for (const QPoint& punto : {QPoint(10, vista->height() / 2), abajo}) {
    QMouseEvent movimiento(QEvent::MouseMove, punto, vista->mapToGlobal(punto), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
    QApplication::sendEvent(vista, &movimiento);
  }
  QCursor::setPos(vista->mapToGlobal(abajo));
  QTRY_VERIFY(caja->verticalScrollBar()->value() > 3);
  QTest::mouseRelease(vista, Qt::LeftButton, {}, abajo);
}

struct Caso {
  const char* nombre;
  int lineas;  // the text before the scroll
  std::function<void(QorMText*)> antes;  // brings the box to where the scroll starts
  std::function<void(QorMText*)> desplace;
  bool alFinal;  // the scroll ends with the text's last row on the box's last row
  int cambios;   // Change events the scroll itself raises
};

}  // namespace

TEST(QorMTextPulgarSigue, ElPulgarSigueAlTextoComoQuieraQueSeDesplace) {
  const auto nada = [](QorMText*) {};
  const auto alFinal = [](QorMText* c) { QTest::keyClick(c->hWnd(), Qt::Key_End, Qt::ControlModifier); };
  // At the end, the thumb there too whatever brought it (a layout pass synchronises it).
  const auto alFinalConPulgar = [alFinal](QorMText* c) {
    alFinal(c);
    c->setBackColor(c->BackColor());
  };
  const Caso casos[] = {
      {"Ctrl+Fin", 200, nada, alFinal, true, 0},
      {"Ctrl+Inicio desde el final", 200, alFinalConPulgar,
       [](QorMText* c) { QTest::keyClick(c->hWnd(), Qt::Key_Home, Qt::ControlModifier); }, false, 0},
      {"Fin con el cursor debajo de la vista", 200,
       [alFinal](QorMText* c) {
         alFinal(c);
         c->hWnd()->verticalScrollBar()->setValue(0);
       },
       [](QorMText* c) { QTest::keyClick(c->hWnd(), Qt::Key_End); }, true, 0},
      {"rueda sobre el texto", 200, nada, [](QorMText* c) { Rueda(c->hWnd(), 4); }, false, 0},
      {"rueda hacia arriba", 200, alFinalConPulgar, [](QorMText* c) { Rueda(c->hWnd(), -2); }, false, 0},
      {"pegar 300 líneas en un control vacío", 0, nada,
       [](QorMText* c) {
         QApplication::clipboard()->setText(Lineas(300).join(QLatin1Char('\n')));
         QTest::keyClick(c->hWnd(), Qt::Key_V, Qt::ControlModifier);
       },
       true, 1},
      {"cursor llevado al final por el programa", 200, nada,
       [](QorMText* c) { c->hWnd()->moveCursor(QTextCursor::End); }, true, 0},
      {"selección arrastrada por debajo del borde", 200, nada,
       [](QorMText* c) { ArrastreSeleccionAbajo(c->hWnd()); }, false, 0},
  };
  const Q::TypeAppearanceM looks[] = {Q::WindowsText, Q::CustomText, Q::FlatText};
  for (Q::TypeAppearanceM look : looks) {
    for (const Caso& caso : casos) {
      SCOPED_TRACE(std::string(caso.nombre) + ", apariencia " + std::to_string(int(look)));
      Anfitrion a(200, 120);
      a.control->setAppearance(look);
      if (caso.lineas > 0) a.control->setText(Lineas(caso.lineas).join(QLatin1Char('\n')));
      a.EnfoqueControl();
      caso.antes(a.control);
      const QPlainTextEdit* caja = a.control->hWnd();
      const int primeraAntes = caja->verticalScrollBar()->value();
      QSignalSpy cambios(a.control, &Q::Change);
      QSignalSpy anuncios(a.control, &Q::PropertyChanged);

      caso.desplace(a.control);
      const int primera = caja->verticalScrollBar()->value();
      EXPECT_NE(primera, primeraAntes) << "the case scrolls the text";
      if (caso.alFinal) ElFinalAbajo(caja);
      EXPECT_NEAR(Parte(a.control, "Barra")->y(), TopEsperado(a.control), 1);
      EXPECT_EQ(cambios.count(), caso.cambios);
      EXPECT_EQ(anuncios.count(), 0);
    }
  }
}

// A key that adds a line at the bottom of the view, and a paste: the host's Change
// already finds the view scrolled to the caret and the thumb placed for it.
TEST(QorMTextPulgarSigue, ElCambioVeLaPosicionFinalDeLaCaja) {
  struct Vista {
    int primera = -1;
    int topBarra = -1;
    double esperado = -1;
  };
  const std::pair<const char*, std::function<void(QorMText*)>> ediciones[] = {
      {"Intro en la última línea", [](QorMText* c) { QTest::keyClick(c->hWnd(), Qt::Key_Return); }},
      {"pegar 300 líneas",
       [](QorMText* c) {
         QApplication::clipboard()->setText(Lineas(300).join(QLatin1Char('\n')));
         QTest::keyClick(c->hWnd(), Qt::Key_V, Qt::ControlModifier);
       }},
  };
  for (const auto& [nombre, edite] : ediciones) {
    SCOPED_TRACE(nombre);
    Anfitrion a(200, 120);
    a.control->setText(Lineas(40).join(QLatin1Char('\n')));
    a.EnfoqueControl();
    QTest::keyClick(a.control->hWnd(), Qt::Key_End, Qt::ControlModifier);
    a.control->hWnd()->verticalScrollBar()->setValue(10);  // the caret below the view
    Vista enCambio;
    QObject::connect(a.control, &Q::Change, a.control, [&] {
      enCambio = {a.control->hWnd()->verticalScrollBar()->value(), Parte(a.control, "Barra")->y(),
                  TopEsperado(a.control)};
    });

    edite(a.control);
    const int final = a.control->hWnd()->verticalScrollBar()->value();
    ElFinalAbajo(a.control->hWnd());
    EXPECT_EQ(enCambio.primera, final);
    EXPECT_NEAR(enCambio.topBarra, enCambio.esperado, 1);
    EXPECT_NEAR(Parte(a.control, "Barra")->y(), TopEsperado(a.control), 1);
  }
}
