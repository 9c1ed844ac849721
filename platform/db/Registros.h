#pragma once
// An in-memory recordset: a snapshot of the rows of one table (optionally filtered
// and ordered) with a current position, moves, find, add, edit, delete and requery.
// No statement stays open between calls. A row added stays at the end until the
// next requery.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BaseDatos.h"

class Registros {
 public:
  using Campos = std::vector<std::pair<std::string, Valor>>;

  Registros() = default;  // closed: no rows
  // SELECT * FROM tabla [WHERE condicion] [ORDER BY orden]; `tabla`, `condicion` and
  // `orden` are fixed texts of the caller's code, values go in `parametros` (?1 ...).
  // Opens at the first row (no current row when empty).
  Registros(BaseDatos& bd, std::string tabla, std::string condicion = {},
            std::vector<Valor> parametros = {}, std::string orden = {});

  bool Abierto() const { return bd_ != nullptr; }
  const std::string& Tabla() const { return tabla_; }
  int Cantidad() const { return static_cast<int>(filas_.size()); }
  // 0-based position of the current row; -1 when there is none (before the first
  // row, after the last, or empty).
  int Posicion() const;
  // Raises ErrSinRegistroActual when n is not a row.
  void FijarPosicion(int n);
  bool AlInicio() const { return pos_ < 0 || filas_.empty(); }
  bool AlFinal() const { return pos_ >= Cantidad() || filas_.empty(); }

  // MoverPrimero and MoverUltimo raise ErrSinRegistroActual on an empty list;
  // MoverSiguiente past the last row leaves AlFinal, MoverAnterior before the first
  // AlInicio; a further move that way raises ErrSinRegistroActual.
  void MoverPrimero();
  void MoverUltimo();
  void MoverSiguiente();
  void MoverAnterior();

  // Makes the first row whose `columna` equals `valor` current (texts compare as
  // names) and returns true; returns false and keeps the position otherwise.
  bool BuscarPrimero(std::string_view columna, const Valor& valor);

  // Fields of the current row; ErrSinRegistroActual when there is none, and
  // ErrBaseDatos for a column the table does not have.
  const Valor& Campo(std::string_view columna) const;
  std::string Texto(std::string_view columna) const;
  double Doble(std::string_view columna) const;
  int16_t Corto(std::string_view columna) const;
  int32_t Largo(std::string_view columna) const;
  uint8_t Byte(std::string_view columna) const;
  bool SiNo(std::string_view columna) const;

  // Inserts a row into the table and appends it to the list as its current row.
  void Agregar(const Campos& campos);
  // Updates the current row in the table and in the list.
  void Editar(const Campos& campos);
  // Deletes the current row from the table and the list; the row after it (or AlFinal)
  // becomes current.
  void BorrarActual();
  // Runs the query again and opens at the first row.
  void Requery();

  // For writers that change the table inside their own transaction: once it is
  // committed they bring the list in line without querying it again.
  int64_t RowidActual() const;
  void AnexarFila(int64_t rowid);      // appends the row (stays at the end)
  void RefrescarFila(int64_t rowid);   // reloads it where it stands, if listed
  void QuitarFila(int64_t rowid);      // drops it, if listed, keeping the current row (or
                                       // the one after it, when it was the one dropped)

 private:
  struct Fila {
    int64_t rowid;
    std::vector<Valor> valores;
  };
  void Consultar();
  Fila LeerFila(int64_t rowid) const;
  int IndiceColumna(std::string_view columna) const;
  const Fila& Actual() const;
  std::string ListaColumnas(const Campos& campos) const;

  BaseDatos* bd_ = nullptr;
  std::string tabla_, condicion_, orden_;
  std::vector<Valor> parametros_;
  std::vector<std::string> columnas_;
  std::vector<Fila> filas_;
  int pos_ = -1;
};
