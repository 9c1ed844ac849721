// The inner box's mouse and drag-and-drop events reach the host as the control's, in
// the box's own pixels, and what the host writes into them reaches the box.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <functional>

#include "AplicacionQorMText.h"

namespace {

using Q = QorMText;

// A press or release at `p` (QTest takes the point 0, 0 for the widget's centre).
void EnvieRaton(QWidget* w, QEvent::Type tipo, QPoint p, Qt::KeyboardModifiers teclas) {
  QMouseEvent evento(tipo, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                     tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, teclas);
  QApplication::sendEvent(w, &evento);
}

struct Raton {
  int boton, shift;
  float x, y;
};

}  // namespace

TEST(QorMTextEventos, ElRatonEnLaCajaSeCuentaDesdeSuEsquina) {
  Anfitrion a;
  std::vector<Raton> bajadas, subidas;
  QObject::connect(a.control, &Q::MouseDown, a.control, [&](qint16& b, qint16& s, float& x, float& y) {
    bajadas.push_back({b, s, x, y});
  });
  QObject::connect(a.control, &Q::MouseUp, a.control, [&](qint16& b, qint16& s, float& x, float& y) {
    subidas.push_back({b, s, x, y});
  });
  QSignalSpy clics(a.control, &Q::Click);
  QSignalSpy dobles(a.control, &Q::DblClick);
  QWidget* caja = a.control->hWnd()->viewport();
  EnvieRaton(caja, QEvent::MouseButtonPress, QPoint(0, 0), Qt::ShiftModifier);
  EnvieRaton(caja, QEvent::MouseButtonRelease, QPoint(0, 0), Qt::ShiftModifier);
  ASSERT_EQ(bajadas.size(), 1u);
  EXPECT_EQ(bajadas[0].boton, 1);
  EXPECT_EQ(bajadas[0].shift, 1);
  EXPECT_EQ(bajadas[0].x, 0);
  EXPECT_EQ(bajadas[0].y, 0);
  ASSERT_EQ(subidas.size(), 1u);
  EXPECT_EQ(clics.count(), 1);

  QTest::mousePress(caja, Qt::RightButton, Qt::ControlModifier, QPoint(30, 7));
  EXPECT_EQ(bajadas.back().boton, 2);
  EXPECT_EQ(bajadas.back().shift, 2);
  EXPECT_EQ(bajadas.back().x, 30);
  EXPECT_EQ(bajadas.back().y, 7);
  QTest::mouseRelease(caja, Qt::RightButton, Qt::ControlModifier, QPoint(30, 7));
  EXPECT_EQ(clics.count(), 1);  // only the left button clicks

  QTest::mouseDClick(caja, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(dobles.count(), 1);
}

// A double-click is one Click and one DblClick, on the box as on the frame; the next
// click is a Click again.
TEST(QorMTextEventos, UnDobleClicEsUnClicYUnDobleClic) {
  struct Caso {
    const char* nombre;
    bool enLaCaja;
    QPoint punto;
  };
  for (const Caso& caso : {Caso{"en la caja", true, QPoint(5, 5)}, Caso{"en el marco", false, QPoint(1, 50)}}) {
    SCOPED_TRACE(caso.nombre);
    Anfitrion a;
    QWidget* w = caso.enLaCaja ? a.control->hWnd()->viewport() : static_cast<QWidget*>(a.control);
    QSignalSpy clics(a.control, &Q::Click);
    QSignalSpy dobles(a.control, &Q::DblClick);
    // As the window system delivers it: a click, then the second press as the double-click.
    QTest::mouseClick(w, Qt::LeftButton, {}, caso.punto);
    QTest::mouseDClick(w, Qt::LeftButton, {}, caso.punto);
    QTest::mouseRelease(w, Qt::LeftButton, {}, caso.punto);
    EXPECT_EQ(clics.count(), 1);
    EXPECT_EQ(dobles.count(), 1);
    QTest::mouseClick(w, Qt::LeftButton, {}, caso.punto);
    EXPECT_EQ(clics.count(), 2);
    EXPECT_EQ(dobles.count(), 1);
  }
}

// Manual drops: the host's OLEDragOver says by Effect what the drop may do, and that
// Effect is what its OLEDragDrop starts from; the box inserts nothing itself.
TEST(QorMTextEventos, ElEfectoDelArrastreLlegaALaSoltada) {
  Anfitrion a;
  a.control->setOLEDropMode(Q::TypeOleDropMode::Manual);
  std::vector<int> estados;
  QObject::connect(a.control, &Q::OLEDragOver, a.control,
                   [&](QMimeData*, qint32& efecto, qint16&, qint16&, float&, float&, qint16& estado) {
                     estados.push_back(estado);
                     efecto = Qt::CopyAction;
                   });
  QString soltado;
  qint32 efectoAlSoltar = -1;
  QObject::connect(a.control, &Q::OLEDragDrop, a.control,
                   [&](QMimeData* datos, qint32& efecto, qint16&, qint16&, float&, float&) {
                     soltado = datos->text();
                     efectoAlSoltar = efecto;
                   });
  QMimeData datos;
  datos.setText(QStringLiteral("arrastrado"));
  QWidget* caja = a.control->hWnd()->viewport();
  const Qt::DropActions posibles = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent entrada(QPoint(10, 10), posibles, &datos, Qt::LeftButton, {});
  QApplication::sendEvent(caja, &entrada);
  EXPECT_TRUE(entrada.isAccepted());
  EXPECT_EQ(entrada.dropAction(), Qt::CopyAction);
  QDragMoveEvent movida(QPoint(12, 10), posibles, &datos, Qt::LeftButton, {});
  QApplication::sendEvent(caja, &movida);
  QDropEvent soltada(QPointF(12, 10), posibles, &datos, Qt::LeftButton, {});
  QApplication::sendEvent(caja, &soltada);
  EXPECT_EQ(estados, (std::vector<int>{0, 2}));
  EXPECT_EQ(soltado, QStringLiteral("arrastrado"));
  EXPECT_EQ(efectoAlSoltar, Qt::CopyAction);
  EXPECT_EQ(soltada.dropAction(), Qt::CopyAction);
  EXPECT_EQ(a.control->Text(), QString());
}

// Without drops nothing is taken; automatic drops insert the text, within MaxLength.
TEST(QorMTextEventos, LosModosDeSoltar) {
  Anfitrion a;
  QMimeData datos;
  datos.setText(QStringLiteral("0123456789"));
  QWidget* caja = a.control->hWnd()->viewport();
  EXPECT_FALSE(a.control->hWnd()->acceptDrops());

  a.control->setOLEDropMode(Q::TypeOleDropMode::Automatic);
  a.control->setMaxLength(4);
  QDragEnterEvent entrada(QPoint(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, {});
  QApplication::sendEvent(caja, &entrada);
  QDropEvent soltada(QPointF(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, {});
  QApplication::sendEvent(caja, &soltada);
  EXPECT_EQ(a.control->Text(), QStringLiteral("0123"));
}

// Dragging a selection away is automatic only with OLEDragMode Automatic: otherwise a
// press on the selection places the caret, as it does anywhere else.
TEST(QorMTextEventos, SoloElArrastreAutomaticoRecogeLaSeleccion) {
  Anfitrion a;
  a.control->setText(QStringLiteral("palabra larga"));
  QPlainTextEdit* caja = a.control->hWnd();
  const QPoint dentro = caja->cursorRect(QTextCursor(caja->document())).center() + QPoint(12, 0);
  for (auto modo : {Q::TypeOleDragMode::Manual, Q::TypeOleDragMode::Automatic}) {
    a.control->setOLEDragMode(modo);
    caja->selectAll();
    EnvieRaton(caja->viewport(), QEvent::MouseButtonPress, dentro, {});
    EXPECT_EQ(caja->textCursor().hasSelection(), modo == Q::TypeOleDragMode::Automatic);
    EnvieRaton(caja->viewport(), QEvent::MouseButtonRelease, dentro, {});
  }
}

// Pulling the selection with the mouse under automatic dragging raises OLEStartDrag with
// the selected text and what the box allows (copies only while it is locked), then
// OLECompleteDrag with the drop's effect (none: this platform drops nowhere); manual
// dragging raises nothing. A press and release without moving places the caret.
TEST(QorMTextEventos, ElArrastreAutomaticoAvisaAlAnfitrion) {
  struct Caso {
    Q::TypeOleDragMode modo;
    bool bloqueado;
    std::vector<int> permitidos;  // AllowedEffects of each OLEStartDrag
  };
  const Caso casos[] = {
      {Q::TypeOleDragMode::Manual, false, {}},
      {Q::TypeOleDragMode::Automatic, false, {Qt::CopyAction | Qt::MoveAction}},
      {Q::TypeOleDragMode::Automatic, true, {Qt::CopyAction}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(int(c.modo) * 10 + c.bloqueado);
    Anfitrion a;
    a.control->setText(QStringLiteral("uno dos\ntres"));
    a.control->setOLEDragMode(c.modo);
    a.control->setLocked(c.bloqueado);
    std::vector<int> permitidos, completos;
    QStringList textos;
    QObject::connect(a.control, &Q::OLEStartDrag, a.control, [&](QMimeData* datos, qint32& efectos) {
      textos << datos->text();
      permitidos.push_back(efectos);
    });
    QObject::connect(a.control, &Q::OLECompleteDrag, a.control, [&](qint32& efecto) { completos.push_back(efecto); });
    QPlainTextEdit* caja = a.control->hWnd();
    caja->selectAll();
    const QPoint dentro = caja->cursorRect(QTextCursor(caja->document())).center() + QPoint(12, 0);
    EnvieRaton(caja->viewport(), QEvent::MouseButtonPress, dentro, {});
    QMouseEvent movida(QEvent::MouseMove, QPointF(dentro + QPoint(30, 0)), caja->viewport()->mapToGlobal(QPointF(dentro)),
                       Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(caja->viewport(), &movida);
    EnvieRaton(caja->viewport(), QEvent::MouseButtonRelease, dentro + QPoint(30, 0), {});
    EXPECT_EQ(permitidos, c.permitidos);
    EXPECT_EQ(completos, std::vector<int>(c.permitidos.size(), 0));
    EXPECT_EQ(textos, QStringList(c.permitidos.empty() ? QStringList() : QStringList{"uno dos\ntres"}));
    EXPECT_EQ(a.control->Text(), QStringLiteral("uno dos\ntres")) << "nothing dropped, nothing moved";

    caja->selectAll();
    EnvieRaton(caja->viewport(), QEvent::MouseButtonPress, dentro, {});
    EnvieRaton(caja->viewport(), QEvent::MouseButtonRelease, dentro, {});
    EXPECT_FALSE(caja->textCursor().hasSelection()) << "a click on the selection places the caret";
    EXPECT_EQ(permitidos.size(), c.permitidos.size());
  }
}

// What leaves the box, by Ctrl+C, Ctrl+X or a drag, is the selection as Text gives it:
// non-breaking spaces kept (Qt's own copy makes blanks of them), each line break, Shift+
// Enter's too, as "\n".
TEST(QorMTextEventos, LoQueSaleDeLaCajaEsLoQueTextDa) {
  const QString seleccion = QStringLiteral("la\u00A0mundo\ndos\ntres\u00A0");
  struct Caso {
    const char* nombre;
    std::function<QString(QorMText&)> saque;  // what leaves the box
    QString queda;
  };
  const auto tecla = [](Qt::Key t) {
    return [t](QorMText& c) {
      QTest::keyClick(c.hWnd(), t, Qt::ControlModifier);
      return QApplication::clipboard()->text();
    };
  };
  const auto arrastre = [](QorMText& c) {
    QString llevado;
    QObject::connect(&c, &Q::OLEStartDrag, &c, [&llevado](QMimeData* datos, qint32&) { llevado = datos->text(); });
    c.setOLEDragMode(Q::TypeOleDragMode::Automatic);
    QPlainTextEdit* caja = c.hWnd();
    QTextCursor dentro(caja->document());
    dentro.setPosition(5);
    const QPoint punto = caja->cursorRect(dentro).center();
    EnvieRaton(caja->viewport(), QEvent::MouseButtonPress, punto, {});
    QMouseEvent movida(QEvent::MouseMove, QPointF(punto + QPoint(30, 0)), caja->viewport()->mapToGlobal(QPointF(punto)),
                       Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(caja->viewport(), &movida);
    EnvieRaton(caja->viewport(), QEvent::MouseButtonRelease, punto + QPoint(30, 0), {});
    return llevado;
  };
  const QString texto = QStringLiteral("hola\u00A0mundo\ndos\ntres\u00A0x");
  const Caso casos[] = {
      {"Ctrl+C", tecla(Qt::Key_C), texto},
      {"Ctrl+X", tecla(Qt::Key_X), QStringLiteral("hox")},
      {"arrastre", arrastre, texto},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Anfitrion a;
    QApplication::clipboard()->clear();
    QPlainTextEdit* caja = a.control->hWnd();
    caja->setPlainText(QStringLiteral("hola\u00A0mundo\u2028dos\ntres\u00A0x"));  // as typed
    QTextCursor cursor(caja->document());
    cursor.setPosition(2);
    cursor.setPosition(int(texto.size()) - 1, QTextCursor::KeepAnchor);
    caja->setTextCursor(cursor);
    EXPECT_EQ(caso.saque(*a.control), seleccion);
    EXPECT_EQ(a.control->Text(), caso.queda);
  }
}
