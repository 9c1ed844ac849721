#pragma once
// Headers of the grid. The column header paints one or more header rows with joined
// cells; the row header shows the row labels. Neither selects by itself: a press is
// reported to the grid, which decides what it selects.
#include <QHeaderView>
#include <vector>

class ModeloGrid;

class EncabezadoGrid : public QHeaderView {
  Q_OBJECT

 public:
  EncabezadoGrid(Qt::Orientation orientacion, QWidget* padre);

  // Heights of the header rows of the column header, in pixels.
  int AltoFila(int filaEncabezado) const;
  void FijarAltoFila(int filaEncabezado, int pixeles);
  int AltoTotal() const;

  // The (joined) header cell in this header's viewport, header rows from 1; the
  // column 0 cells are the corner's and lie outside the header.
  QRect RectCelda(int columna, int filaEncabezado) const;
  // Header row at a height of the viewport, from 1; 0 outside.
  int FilaEn(int y) const;

  // Row header: the least width of the row labels, in pixels; a wider label widens it.
  void FijarAncho(int pixeles);
  // Row header: the width that column 0's header texts, shown in the corner above
  // the row labels, need; the row header is never narrower.
  int AnchoEsquina() const;

  QSize sizeHint() const override;

 signals:
  // Column header: column from 1 and header row from 1. Row header: row from 1 and 0.
  void CeldaPulsada(int columna, int fila, Qt::MouseButton boton);
  void CeldaDobleClic(int columna, int fila);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;

 private:
  ModeloGrid* Modelo() const;
  std::pair<int, int> CeldaEn(const QPoint& punto) const;

  std::vector<int> altos_;  // [fila de encabezado - 1]; 0: default
  int ancho_ = 0;           // row header's least width
};

// Paints one header cell as the style paints header sections.
void PintarCeldaEncabezado(QPainter& pintor, const QWidget* widget, const QRect& rect,
                           const QString& texto);
