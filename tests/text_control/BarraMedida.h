#pragma once
// A shown control with a bar of known measures, for the tests of the drawn scroll bar.
#include <QScrollBar>
#include <QStyle>
#include <cmath>
#include <memory>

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
