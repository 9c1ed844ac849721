// A whole drag from one control to another inside the application, on the platform that
// carries drags within one process (the offscreen one drops nowhere): what the source's
// host hears while the drag runs and what the drop leaves in each control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <memory>

#include "QorMText.h"

inline void PrintTo(const QString& texto, std::ostream* salida) { *salida << '"' << texto.toStdString() << '"'; }

namespace {

using Q = QorMText;

QApplication& AplicacionArrastre() {
  static int argc = 1;
  static char nombre[] = "pruebas_qormtext_arrastre";
  static char* argv[] = {nombre, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    return new QApplication(argc, argv);
  }();
  return *app;
}

// A window at (100, 100) for controls of 200 x 100 side by side, shown once they are in.
struct Ventana {
  QApplication& aplicacion = AplicacionArrastre();  // before any widget
  QWidget ventana;
  Ventana() { ventana.setGeometry(100, 100, 440, 160); }
  QorMText* Control(int x, const QString& texto, Q::TypeOleDragMode arrastre, Q::TypeOleDropMode soltar) {
    auto* control = new QorMText(&ventana);
    control->setGeometry(x, 10, 200, 100);
    control->setText(texto);
    control->setOLEDragMode(arrastre);
    control->setOLEDropMode(soltar);
    return control;
  }
  bool Muestre() {
    ventana.show();
    return QTest::qWaitForWindowExposed(&ventana);
  }
};

// Drags from `agarre` on the source's selection to `suelta` (window points) as a user
// does: press, pull, and once the drag runs, over the target, a little further, let go.
void Arrastre(QWidget& ventana, QorMText* fuente, QPoint agarre, QPoint suelta) {
  QWindow* w = ventana.windowHandle();
  auto conexion = std::make_shared<QMetaObject::Connection>();
  *conexion = QObject::connect(fuente, &Q::OLEStartDrag, fuente, [w, suelta, conexion](QMimeData*, qint32&) {
    QObject::disconnect(*conexion);
    QTimer::singleShot(0, [w, suelta] {
      QTest::mouseMove(w, suelta);
      QTimer::singleShot(0, [w, suelta] {
        QTest::mouseMove(w, suelta + QPoint(3, 0));
        QTest::mouseRelease(w, Qt::LeftButton, {}, suelta + QPoint(3, 0));
      });
    });
  });
  QTest::mousePress(w, Qt::LeftButton, {}, agarre);
  QTest::mouseMove(w, agarre + QPoint(30, 0));
}

// A point on the first character of the box, in the window.
QPoint Inicio(QWidget& ventana, QPlainTextEdit* caja) {
  return caja->viewport()->mapTo(&ventana, caja->cursorRect(QTextCursor(caja->document())).center() + QPoint(4, 0));
}

}  // namespace

// The source's host declares rich text without data; the target's host asks for it and
// takes the drop as a move. The source hears OLEStartDrag, OLEGiveFeedback as the target
// answers, OLESetData for the rich text, OLECompleteDrag with the move, and loses the text.
TEST(QorMTextArrastre, DeUnControlAOtro) {
  Ventana v;
  QorMText* fuente = v.Control(10, QStringLiteral("llevar esto"), Q::TypeOleDragMode::Automatic, Q::TypeOleDropMode::None);
  QorMText* destino = v.Control(230, QString(), Q::TypeOleDragMode::Manual, Q::TypeOleDropMode::Manual);
  ASSERT_TRUE(v.Muestre());

  std::vector<int> retroaliment, completos, formatos;
  QObject::connect(fuente, &Q::OLEStartDrag, fuente, [](QMimeData* datos, qint32&) {
    datos->setData(QStringLiteral("text/rtf"), QByteArray());
  });
  QObject::connect(fuente, &Q::OLEGiveFeedback, fuente, [&](qint32& efecto, bool&) { retroaliment.push_back(efecto); });
  QObject::connect(fuente, &Q::OLESetData, fuente, [&](QMimeData* datos, qint16& formato) {
    formatos.push_back(formato);
    datos->setData(QStringLiteral("text/rtf"), QByteArrayLiteral("{\\rtf1 llevar esto}"));
  });
  QObject::connect(fuente, &Q::OLECompleteDrag, fuente, [&](qint32& efecto) { completos.push_back(efecto); });
  QObject::connect(destino, &Q::OLEDragOver, destino,
                   [](QMimeData*, qint32& efecto, qint16&, qint16&, float&, float&, qint16&) { efecto = Qt::MoveAction; });
  QByteArray rtf;
  QString texto;
  QObject::connect(destino, &Q::OLEDragDrop, destino,
                   [&](QMimeData* datos, qint32& efecto, qint16&, qint16&, float&, float&) {
                     rtf = datos->data(QStringLiteral("text/rtf"));
                     texto = datos->text();
                     efecto = Qt::MoveAction;
                   });

  fuente->hWnd()->selectAll();
  Arrastre(v.ventana, fuente, Inicio(v.ventana, fuente->hWnd()) + QPoint(8, 0),
           destino->hWnd()->viewport()->mapTo(&v.ventana, QPoint(20, 20)));

  EXPECT_EQ(texto, QStringLiteral("llevar esto"));
  EXPECT_EQ(rtf, QByteArrayLiteral("{\\rtf1 llevar esto}"));
  EXPECT_EQ(formatos, std::vector<int>{-16639});
  ASSERT_FALSE(retroaliment.empty());
  EXPECT_EQ(retroaliment.back(), int(Qt::MoveAction));
  EXPECT_EQ(completos, std::vector<int>{int(Qt::MoveAction)});
  EXPECT_EQ(fuente->Text(), QString()) << "a move takes the text out of the source";
}

// Within one box that takes drops itself the text moves: out of its place, into the
// drop point, once.
TEST(QorMTextArrastre, DentroDelMismoControl) {
  Ventana v;
  QorMText* control = v.Control(10, QStringLiteral("uno dos"), Q::TypeOleDragMode::Automatic, Q::TypeOleDropMode::Automatic);
  ASSERT_TRUE(v.Muestre());
  std::vector<int> completos;
  QObject::connect(control, &Q::OLECompleteDrag, control, [&](qint32& efecto) { completos.push_back(efecto); });
  QPlainTextEdit* caja = control->hWnd();
  QTextCursor seleccion(caja->document());
  seleccion.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 4);
  caja->setTextCursor(seleccion);
  QTextCursor fin(caja->document());
  fin.movePosition(QTextCursor::End);
  Arrastre(v.ventana, control, Inicio(v.ventana, caja), caja->viewport()->mapTo(&v.ventana, caja->cursorRect(fin).center() + QPoint(20, 0)));
  EXPECT_EQ(control->Text(), QStringLiteral("dosuno "));
  EXPECT_EQ(completos, std::vector<int>{int(Qt::MoveAction)});
}
