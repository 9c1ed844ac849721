/*
 * Draws and edits the grid's body cells for a ModeloGrid, asking it for each cell's kind, text,
 * border colour and format. View indices start at 0 and model cells at 1, so every lookup adds
 * one. Tick boxes and buttons are drawn by the style over an empty item background, other kinds by
 * the base delegate, and any border goes on top. Editing uses a frameless line edit limited by the
 * cell's format, and the edit goes back through the model's setData.
 */
#include "GridDelegado.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

#include "GridModelo.h"

DelegadoGrid::DelegadoGrid(ModeloGrid* modelo, QObject* padre)
    : QStyledItemDelegate(padre), modelo_(modelo) {}

void DelegadoGrid::paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
                         const QModelIndex& indice) const {
  const int c = indice.column() + 1, f = indice.row() + 1;
  const TipoCelda tipo = modelo_->Formato(c, f).tipo;
  const QWidget* widget = opcion.widget;
  QStyle* estilo = widget ? widget->style() : QApplication::style();
  // The background pass keeps selection and cell colours but clears the text, so a box's "1"/"0"
  // or a button's label is not drawn under the control.
  if (tipo == TipoCelda::Casilla || tipo == TipoCelda::Boton) {
    QStyleOptionViewItem fondo = opcion;
    initStyleOption(&fondo, indice);
    fondo.text.clear();
    estilo->drawControl(QStyle::CE_ItemViewItem, &fondo, pintor, widget);
  }
  if (tipo == TipoCelda::Casilla) {
    QStyleOptionButton casilla;
    casilla.state = QStyle::State_Enabled |
                    (modelo_->Texto(c, f) == u"1" ? QStyle::State_On : QStyle::State_Off);
    const QRect indicador = estilo->subElementRect(QStyle::SE_CheckBoxIndicator, &casilla, widget);
    casilla.rect = QRect(QPoint(), indicador.size());
    // The indicator keeps the style's size and is centred in the cell, however wide the cell is.
    casilla.rect.moveCenter(opcion.rect.center());
    estilo->drawPrimitive(QStyle::PE_IndicatorCheckBox, &casilla, pintor, widget);
  } else if (tipo == TipoCelda::Boton) {
    QStyleOptionButton boton;
    boton.state = QStyle::State_Enabled | QStyle::State_Raised;
    boton.rect = opcion.rect.adjusted(1, 1, -1, -1);
    boton.text = modelo_->Texto(c, f);
    estilo->drawControl(QStyle::CE_PushButton, &boton, pintor, widget);
  } else {
    QStyledItemDelegate::paint(pintor, opcion, indice);
  }
  if (const QColor borde = modelo_->ColorBorde(c, f); borde.isValid()) {
    pintor->save();
    pintor->setPen(borde);
    pintor->setBrush(Qt::NoBrush);
    // Shrunk by one pixel at right and bottom because a one-pixel outline covers the rect's width
    // and height plus one; otherwise those edges fall outside the cell.
    pintor->drawRect(opcion.rect.adjusted(0, 0, -1, -1));
    pintor->restore();
  }
}

QWidget* DelegadoGrid::createEditor(QWidget* padre, const QStyleOptionViewItem&,
                                    const QModelIndex& indice) const {
  const FormatoCelda& formato = modelo_->Formato(indice.column() + 1, indice.row() + 1);
  auto* editor = new QLineEdit(padre);
  editor->setFrame(false);
  editor->setAlignment(formato.alineacion);
  // Text cells only cap the length; number cells get a validator from FormatoEntrada, which can
  // allow more decimals than the cell shows.
  if (formato.tipo == TipoCelda::Texto) editor->setMaxLength(formato.largoMaximo);
  else editor->setValidator(
      new ValidadorCelda(modelo_->FormatoEntrada(indice.column() + 1, indice.row() + 1), editor));
  return editor;
}

void DelegadoGrid::setModelData(QWidget* editor, QAbstractItemModel* modelo,
                                const QModelIndex& indice) const {
  // The model refuses an entry the cell cannot hold; the cell keeps its value then.
  if (auto* linea = qobject_cast<QLineEdit*>(editor))
    modelo->setData(indice, linea->text(), Qt::EditRole);
}
