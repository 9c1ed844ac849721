#pragma once
// The data behind the grid: cell texts, header rows with joined cells, row labels, and
// the formats and colours set per column (for rows present and future) or per cell.
// Addresses are the grid's: data rows and columns from 1, header rows from 1 (top).
#include <QAbstractTableModel>
#include <QColor>
#include <optional>
#include <vector>

#include "GridFormato.h"

// A rectangle of cells: first and last column, first and last header row or data row.
struct RangoGrid {
  int columna = 0, fila = 0, columnas = 1, filas = 1;
  bool Contiene(int c, int f) const {
    return c >= columna && c < columna + columnas && f >= fila && f < fila + filas;
  }
};

class ModeloGrid : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ModeloGrid(QObject* padre = nullptr);

  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int rol) override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;
  QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

  void FijarFilas(int filas);
  void FijarColumnas(int columnas);
  int Filas() const { return static_cast<int>(celdas_.size()); }
  int Columnas() const { return columnas_; }

  QString Texto(int columna, int fila) const;
  void FijarTexto(int columna, int fila, const QString& texto);
  // The number of a cell: the value it keeps (see FijarConservarValores), else the
  // number its text shows.
  std::optional<double> Numero(int columna, int fila) const;
  void FijarNumero(int columna, int fila, double valor);
  // Number cells keep the exact value they were given or typed with, whatever
  // decimals their text shows, so that a value read and written back is not cut to
  // its column's decimals.
  void FijarConservarValores(bool conservar) { conservarValores_ = conservar; }
  bool ConservaValores() const { return conservarValores_; }
  // The text the cell editor opens with: a kept value with up to six decimals,
  // else the cell's text. Committing it unchanged changes nothing.
  QString TextoEdicion(int columna, int fila) const;
  // What typing into the cell admits: with kept values, up to six decimals.
  FormatoCelda FormatoEntrada(int columna, int fila) const;
  // Removes a data row; the rows below move up with their texts, labels and values.
  void EliminarFila(int fila);

  int FilasEncabezado() const { return static_cast<int>(encabezados_.size()); }
  void FijarFilasEncabezado(int filas);
  QString TextoEncabezado(int columna, int filaEncabezado) const;
  void FijarTextoEncabezado(int columna, int filaEncabezado, const QString& texto);
  void UnirEncabezado(const RangoGrid& rango);
  // The joined header cell that covers a header cell, or that single cell.
  RangoGrid RangoEncabezado(int columna, int filaEncabezado) const;

  QString EtiquetaFila(int fila) const;
  void FijarEtiquetaFila(int fila, const QString& texto);

  // A row of -1 sets the whole column, for rows present and future.
  const FormatoCelda& Formato(int columna, int fila) const;
  void FijarFormato(int columna, int fila, const FormatoCelda& formato);
  QColor ColorFondo(int columna, int fila) const;
  void FijarColorFondo(int columna, int fila, const QColor& color);
  QColor ColorTexto(int columna, int fila) const;
  void FijarColorTexto(int columna, int fila, const QColor& color);
  QColor ColorBorde(int columna, int fila) const;
  void FijarColorBorde(int columna, int fila, const QColor& color);

  // Cells take no user edits while this is False (read-only and row modes) or
  // while they are locked.
  void FijarEditable(bool editable);
  void FijarBloqueo(bool bloqueadas) { bloqueadas_ = bloqueadas; }
  bool Bloqueadas() const { return bloqueadas_; }
  bool Editable(int columna, int fila) const;

 signals:
  // A user's edit changed the text of the cell.
  void EditadaPorUsuario(int columna, int fila);

 private:
  struct Atributos {
    std::optional<FormatoCelda> formato;
    QColor fondo, letra, borde;  // invalid: not set here
  };
  struct Celda {
    QString texto;
    std::optional<double> valor;  // kept exact value, with conservarValores_
    Atributos atributos;
  };

  bool Valida(int columna, int fila) const;
  Atributos& AtributosDe(int columna, int fila);
  const Atributos* AtributosCelda(int columna, int fila) const;
  QColor Color(int columna, int fila, QColor Atributos::*miembro) const;
  void FijarColor(int columna, int fila, QColor Atributos::*miembro, const QColor& color);
  void CeldaCambiada(int columna, int fila);
  void RecorteUniones();
  void ReformatearNumero(int columna, int fila);
  static bool EsNumerica(const FormatoCelda& formato);

  int columnas_ = 0;
  std::vector<std::vector<Celda>> celdas_;  // [fila - 1][columna - 1]
  std::vector<Atributos> porColumna_;       // [columna]
  std::vector<std::vector<QString>> encabezados_;  // [fila de encabezado - 1][columna]
  std::vector<RangoGrid> uniones_;
  std::vector<QString> etiquetas_;  // [fila]; empty: the row number
  bool editable_ = true;
  bool bloqueadas_ = false;
  bool conservarValores_ = false;
  FormatoCelda texto_;
};
