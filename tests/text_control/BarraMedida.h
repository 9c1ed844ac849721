#pragma once
// A shown control with a bar of known measures, for the tests of the drawn scroll bar.
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "AplicacionQorMText.h"
#include "PintorGrabador.h"
#include "QorMTextPrivado.h"

// A press, move or release at a point in the widget's own pixels, fractions kept.
inline void Raton(QWidget* w, QEvent::Type tipo, QPointF p, Qt::MouseButtons botones = Qt::LeftButton) {
  const Qt::MouseButton boton = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent evento(tipo, p, w->mapToGlobal(p), boton, botones, Qt::NoModifier);
  QApplication::sendEvent(w, &evento);
}

inline int AnchoBarra() {
  AplicacionQorMText();
  return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 1;
}

// A shown control whose track is `T` pixels long, whose box shows `visibles` lines of a
// font chosen for it, and which holds `total` short lines; its painter records.
struct BarraMedida : Anfitrion {
  std::shared_ptr<PintorGrabador> grabador = std::make_shared<PintorGrabador>();
  int w = AnchoBarra();

  BarraMedida(int T, int visibles, int total) : Anfitrion(200, T + 2 * AnchoBarra() + 2) {
    qormtext::FijePintor(*control, grabador);
    for (int pixeles = 4; pixeles < 80; ++pixeles) {
      QFont fuente(QStringLiteral("DejaVu Sans"));
      fuente.setPixelSize(pixeles);
      control->setFont(fuente);
      if (std::nearbyint(double(control->hWnd()->viewport()->height()) /
                         control->hWnd()->fontMetrics().lineSpacing()) == visibles)
        break;
    }
    QStringList lineas;
    for (int i = 1; i <= total; ++i) lineas << QString::number(i);
    control->setText(lineas.join(QLatin1Char('\n')));
  }

  QWidget* Parte(const char* nombre) const {
    return control->findChild<QWidget*>(QString::fromLatin1(nombre));
  }
  int TopFondo() const { return Parte("Fondo")->y(); }
  qormtext::QorMTextPrivado& Interno() const { return qormtext::QorMTextPrivado::De(*control); }

  // Scrolls the box to `linea` and re-synchronises the bar through a layout pass.
  void Desplace(int linea) {
    control->hWnd()->verticalScrollBar()->setValue(linea);
    ASSERT_EQ(control->hWnd()->verticalScrollBar()->value(), linea);
    grabador->llamadas.clear();
    control->setBackColor(control->BackColor());
  }
};

// Wrapped text: paragraphs that the box breaks into a known number of rows each, and
// the first row it shows, counted from those numbers rather than from the box's count.
struct TextoAjustado {
  std::vector<int> filas;  // rows of each paragraph

  // Gives `control` `parrafos` paragraphs of words, paragraph i half a row short of
  // filling `filasDe(i)` rows of the box.
  template <typename Filas>
  void Llene(QorMText* control, int parrafos, Filas filasDe) {
    QStringList textos;
    for (int i = 0; i < parrafos; ++i) {
      filas.push_back(filasDe(i));
      textos << Parrafo(control->hWnd(), QString::number(i), filas.back());
    }
    control->setText(textos.join(QLatin1Char('\n')));
  }

  // A paragraph starting with `inicio`, half a row short of filling `filas` rows.
  static QString Parrafo(const QPlainTextEdit* caja, QString inicio, int filas) {
    const qreal ancho = caja->viewport()->width() - 2 * caja->document()->documentMargin();
    const QFontMetricsF medida(caja->font());
    const QString palabra = QStringLiteral(" palabra");
    const qreal falta = (filas - 0.5) * ancho - medida.horizontalAdvance(inicio);
    return inicio + palabra.repeated(std::max(0, int(std::ceil(falta / medida.horizontalAdvance(palabra)))));
  }

  int Total() const { return std::accumulate(filas.begin(), filas.end(), 0); }

  int PrimeraFilaMostrada(const QPlainTextEdit* caja) const {
    const QTextCursor cursor = caja->cursorForPosition(QPoint(1, 1));
    const QTextBlock bloque = cursor.block();
    const int antes = std::accumulate(filas.begin(), filas.begin() + bloque.blockNumber(), 0);
    return antes + bloque.layout()->lineForTextPosition(cursor.positionInBlock()).lineNumber();
  }
};
