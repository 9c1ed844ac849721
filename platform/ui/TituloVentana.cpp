#include "TituloVentana.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

int AnchoParaTitulo(const QWidget& ventana) {
  QFont negrita = ventana.font();
  negrita.setBold(true);
  const QFontMetrics medida(negrita);
  // The bar's icon and its three buttons take about two line heights each.
  return medida.horizontalAdvance(ventana.windowTitle()) + 8 * medida.height();
}

void AnchoMinimoParaTitulo(QWidget& ventana) {
  ventana.setMinimumWidth(std::max(ventana.minimumWidth(), AnchoParaTitulo(ventana)));
}

void AnchoMinimoParaTitulo(QMessageBox& caja) {
  // The box fixes its own size on showing, from its layout's minimum width.
  auto* rejilla = qobject_cast<QGridLayout*>(caja.layout());
  if (!rejilla) return AnchoMinimoParaTitulo(static_cast<QWidget&>(caja));
  rejilla->addItem(new QSpacerItem(AnchoParaTitulo(caja), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                   rejilla->rowCount(), 0, 1, rejilla->columnCount());
}
