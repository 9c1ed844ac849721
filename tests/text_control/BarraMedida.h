#pragma once
// A shown control with a bar of known measures, for the tests of the drawn scroll bar.
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "AplicacionQorMText.h"
#include "PintorGrabador.h"
#include "QorMTextPrivado.h"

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
    const QPlainTextEdit* caja = control->hWnd();
    const qreal ancho = caja->viewport()->width() - 2 * caja->document()->documentMargin();
    const QFontMetricsF medida(caja->font());
    QStringList textos;
    for (int i = 0; i < parrafos; ++i) {
      filas.push_back(filasDe(i));
      QString texto = QString::number(i);
      while (medida.horizontalAdvance(texto) < (filas.back() - 0.5) * ancho) texto += QStringLiteral(" palabra");
      textos << texto;
    }
    control->setText(textos.join(QLatin1Char('\n')));
  }

  int Total() const { return std::accumulate(filas.begin(), filas.end(), 0); }

  int PrimeraFilaMostrada(const QPlainTextEdit* caja) const {
    const QTextCursor cursor = caja->cursorForPosition(QPoint(1, 1));
    const QTextBlock bloque = cursor.block();
    const int antes = std::accumulate(filas.begin(), filas.begin() + bloque.blockNumber(), 0);
    return antes + bloque.layout()->lineForTextPosition(cursor.positionInBlock()).lineNumber();
  }
};
