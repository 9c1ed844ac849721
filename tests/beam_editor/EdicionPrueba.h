#pragma once
// Driving the editor's pages as a user: typing into cells and count fields,
// selecting blocks, and telling what the sketch and the dialogs were asked.
#include <QHeaderView>
#include <QLineEdit>

#include "ControlesQorNumero.h"
#include "ControlesQorTab.h"
#include "EditorPrueba.h"

class EdicionPrueba : public EditorPrueba {
 protected:
  // The editor on list row `fila`, active, showing `pagina`.
  VigaDatos& Abra(int fila, int pagina = 1) {
    VigaDatos& e = Editor(fila);
    e.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&e));
    e.Tab1()->FijarTab(pagina);
    QApplication::processEvents();
    return e;
  }

  static void Clic(Grid& g, int columna, int fila) {
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.RectCelda(columna, fila).center());
    QApplication::processEvents();
  }

  // Types `texto` over a cell's contents (an empty text empties it) and ends with Enter.
  static void Teclee(Grid& g, int columna, int fila, const QString& texto) {
    Clic(g, columna, fila);
    QTest::keyClick(&g, '1');  // opens the cell's editor
    auto* editor = qobject_cast<QLineEdit*>(Teclado(&g));
    ASSERT_NE(editor, nullptr) << "typing opened no editor";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, texto);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
  }

  // Types a count or the load factor over the field's value and ends with `tecla`.
  static void Campo(QorNumero* campo, const QString& texto, Qt::Key tecla = Qt::Key_Return) {
    campo->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_Backspace);
    QTest::keyClicks(campo, texto);
    QTest::keyClick(campo, tecla);
    QApplication::processEvents();
  }

  // The gestures are public: case tables hold them.
 public:
  // Whole columns by their header, as the user clicks it (the grid has the focus).
  static void ClicEncabezado(Grid& g, int columna) {
    g.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::mouseClick(g.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      g.RectEncabezado(columna, 1).center());
    QApplication::processEvents();
  }

  // A block of cells dragged from one corner to the other.
  static void Arrastre(Grid& g, int c1, int f1, int c2, int f2) {
    g.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    const QPoint desde = g.RectCelda(c1, f1).center(), hasta = g.RectCelda(c2, f2).center();
    QTest::mousePress(g.viewport(), Qt::LeftButton, {}, desde);
    QMouseEvent mover(QEvent::MouseMove, hasta, g.viewport()->mapToGlobal(hasta), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &mover);
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, hasta);
    QApplication::processEvents();
  }

 protected:
  // A block is selected: more than the active cell.
  static bool ConSeleccion(const Grid& g) { return g.selectionModel()->selectedIndexes().size() > 1; }

  // The message boxes shown so far, as "title|text".
  QStringList Mensajes() const {
    QStringList r;
    for (const LlamadaDialogo& l : guion.Llamadas())
      if (l.tipo == TipoDialogo::Mensaje) r << l.mensaje.titulo + "|" + l.mensaje.texto;
    return r;
  }

  // Pixels of the sketch in the colour of a ticked span.
  static int PixelesMarcados(const QImage& imagen) {
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
      for (int x = 0; x < imagen.width(); ++x)
        if (imagen.pixelColor(x, y) == QColor(0xFF, 0xEC, 0xB9)) ++n;
    return n;
  }
};
