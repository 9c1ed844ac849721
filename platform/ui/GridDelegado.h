#pragma once
// Paints the cells of the grid by their kind (text, tick box, button) with their
// colours and borders, and gives the editable kinds their editor.
#include <QStyledItemDelegate>

class ModeloGrid;

class DelegadoGrid : public QStyledItemDelegate {
  Q_OBJECT

 public:
  DelegadoGrid(ModeloGrid* modelo, QObject* padre);

  void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
             const QModelIndex& indice) const override;
  QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion,
                        const QModelIndex& indice) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* modelo,
                    const QModelIndex& indice) const override;

 private:
  ModeloGrid* modelo_;
};
