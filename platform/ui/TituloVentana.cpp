#include "TituloVentana.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>
#include <algorithm>

int AnchoParaTitulo(const QWidget& ventana) {
  QFont negrita = ventana.font();
  negrita.setBold(true);
  const QFontMetrics medida(negrita);
  // The bar's icon and its three buttons take about two line heights each.
  return medida.horizontalAdvance(ventana.windowTitle()) + 8 * medida.height();
}

void AnchoMinimoParaTitulo(QWidget& ventana) {
  const int ancho = AnchoParaTitulo(ventana);
  QLayout* disposicion = ventana.layout();
  if (!disposicion) return ventana.setMinimumWidth(std::max(ventana.minimumWidth(), ancho));
  auto* espacio = new QSpacerItem(ancho, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
  // Across every column of a grid, so that no one column of it widens.
  if (auto* rejilla = qobject_cast<QGridLayout*>(disposicion))
    rejilla->addItem(espacio, rejilla->rowCount(), 0, 1, rejilla->columnCount());
  else
    disposicion->addItem(espacio);
}
