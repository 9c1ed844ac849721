#pragma once
// The one grid of the program's windows: data cells addressed from column 1 and row 1,
// the row-label column 0, one or more header rows (row 0 is the first) with joined
// cells and a corner text, cell kinds, colours and borders set over blocks of cells,
// an active cell, block selection, operation modes and the events the windows handle.
//
// A row of -1 in a block means every row of its columns, present and future.
// Changes made from code raise no Change and no LeaveCell; only the user's do.
#include <QTableView>
#include <optional>

#include "GridFormato.h"

class ModeloGrid;
class EncabezadoGrid;

class Grid : public QTableView {
  Q_OBJECT

 public:
  enum ModoOperacion { ModoNormal = 0, ModoSoloLectura = 1, ModoFila = 2 };
  // Which blocks the user may select; the values add up (15: every kind).
  enum OpcionBloque { BloqueNinguno = 0, BloqueColumnas = 1, BloqueFilas = 2, BloqueCeldas = 4,
                      BloqueTodo = 8 };

  explicit Grid(QWidget* padre = nullptr);
  ~Grid() override;
  using QTableView::edit;

  int Filas() const;
  void FijarFilas(int filas);
  int Columnas() const;
  void FijarColumnas(int columnas);
  int FilasEncabezado() const;
  void FijarFilasEncabezado(int filas);

  // Data cells; column 0 is the row label, row 0 the first header row, (0, 0) the corner.
  QString Texto(int columna, int fila) const;
  void FijarTexto(int columna, int fila, const QString& texto);
  // A number cell's value: the exact value it keeps when the grid keeps values,
  // else the number its text shows.
  std::optional<double> Numero(int columna, int fila) const;
  void FijarNumero(int columna, int fila, double valor);
  // Number cells keep the exact value they were set or typed with; their text shows
  // it with the column's decimals.
  void FijarConservarValores(bool conservar);
  // Removes a data row; the rows below move up with their texts, labels and values.
  void EliminarFila(int fila);
  // Locked cells take no typing in any operation mode.
  void FijarBloqueo(bool bloqueadas);
  bool Bloqueadas() const;
  // Header rows numbered from 1 (top); column 0 is the corner.
  QString TextoEncabezado(int columna, int filaEncabezado) const;
  void FijarTextoEncabezado(int columna, int filaEncabezado, const QString& texto);
  void UnirEncabezado(int columna, int filaEncabezado, int columnas, int filas);
  void UnirCeldas(int columna, int fila, int columnas, int filas);

  // Block settings: first and last column, first and last row (-1: every row).
  void FijarFormato(int columna1, int fila1, int columna2, int fila2, const FormatoCelda& formato);
  const FormatoCelda& Formato(int columna, int fila) const;
  void FijarColorFondo(int columna1, int fila1, int columna2, int fila2, const QColor& color);
  QColor ColorFondo(int columna, int fila) const;
  void FijarColorTexto(int columna1, int fila1, int columna2, int fila2, const QColor& color);
  void FijarBorde(int columna1, int fila1, int columna2, int fila2, const QColor& color);

  // Heights in points (row -1: every data row), widths in characters of the grid's
  // font (column 0: the row labels).
  void FijarAltoFila(int fila, double puntos);
  void FijarAltoEncabezado(int filaEncabezado, double puntos);
  void FijarAnchoColumna(int columna, double caracteres);
  void OcultarColumna(int columna, bool oculta);
  // The first `columnas` data columns stay in view while the grid scrolls sideways.
  void FijarColumnasFijas(int columnas);
  int ColumnasFijas() const { return columnasFijas_; }

  ModoOperacion Modo() const { return modo_; }
  void FijarModo(ModoOperacion modo);
  int OpcionesBloque() const { return opcionesBloque_; }
  void FijarOpcionesBloque(int opciones);

  int ColumnaActiva() const;
  int FilaActiva() const;
  void FijarCeldaActiva(int columna, int fila);
  void LimpiarSeleccion();
  // Switched off while many cells are filled.
  void FijarRedibujo(bool redibujar) { setUpdatesEnabled(redibujar); }

  // Where a cell lies, for code that points at it: data cells in the viewport,
  // header cells in the column header, row labels in the row header.
  QRect RectCelda(int columna, int fila) const;
  QRect RectEncabezado(int columna, int filaEncabezado) const;
  QRect RectEtiqueta(int fila) const;

 signals:
  void Change(int columna, int fila);
  void Click(int columna, int fila);
  void DblClick(int columna, int fila);
  void BlockSelected(int columna1, int fila1, int columna2, int fila2);
  void ButtonClicked(int columna, int fila, bool presionado);
  // Before the active cell moves to another; the new row is -1 when the focus leaves
  // the grid. Setting cancelar keeps the active cell where it was.
  void LeaveCell(int columna, int fila, int nuevaColumna, int nuevaFila, bool& cancelar);
  void GotFocus();
  void LostFocus();
  // Buttons 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; pixels of the grid.
  void MouseDown(int boton, int shift, int x, int y);
  void MouseUp(int boton, int shift, int x, int y);
  void MouseMove(int boton, int shift, int x, int y);

 protected:
  void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void keyReleaseEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void updateGeometries() override;
  void scrollTo(const QModelIndex& indice, ScrollHint pista = EnsureVisible) override;
  bool edit(const QModelIndex& indice, EditTrigger disparo, QEvent* evento) override;

 private:
  friend class VistaFijaGrid;
  void ActualiceFijas();
  int AnchoFijas() const;
  void FocoCambiado(QWidget* anterior, QWidget* actual);
  void AvisarRaton(void (Grid::*senal)(int, int, int, int), const QMouseEvent* evento,
                   Qt::MouseButtons botones, const QWidget* origen);
  void TrasPresionar(const QModelIndex& indice, Qt::MouseButton boton);
  void TrasSoltar(const QModelIndex& indice, Qt::MouseButton boton);
  void EncabezadoPulsado(int columna, int filaEncabezado, Qt::MouseButton boton);
  void EtiquetaPulsada(int fila, Qt::MouseButton boton);
  void EsquinaPulsada();
  void PintarEsquina(QWidget* esquina);
  void PulsarCelda(const QModelIndex& indice);
  void AplicarSeleccion();
  void AvisarBloque();
  void SeleccionarBloque(int columna1, int fila1, int columna2, int fila2);
  bool Contiene(const QWidget* widget) const;
  int Pixeles(double puntos) const;
  template <typename Accion>
  void PorBloque(int columna1, int fila1, int columna2, int fila2, Accion accion);

  ModeloGrid* modelo_;
  EncabezadoGrid* encabezado_;
  EncabezadoGrid* etiquetas_;
  QWidget* esquina_ = nullptr;
  class VistaFijaGrid* fijas_ = nullptr;  // the frozen columns, drawn over the grid's left edge
  int columnasFijas_ = 0;
  ModoOperacion modo_ = ModoNormal;
  int opcionesBloque_ = BloqueNinguno;
  bool desdeCodigo_ = false;  // the active cell is moved by code: no LeaveCell
  bool conFoco_ = false;
  QModelIndex pulsada_;  // the tick box or button cell under a pressed left button
};
