#pragma once
// Our database layer over SQLite: a file opened without ever creating it, checked
// for the tables we expect, statements with bound parameters only, and
// all-or-nothing transactions. Failures raise ErrorQor with a Spanish description.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "Valor.h"

struct sqlite3;
struct sqlite3_stmt;

class BaseDatos {
 public:
  BaseDatos() = default;  // closed
  // Opens an existing file for reading and writing; never creates one. A missing
  // path raises ErrArchivoNoEncontrado; a file that is not an SQLite database
  // ErrArchivoNoValido; a missing table of `tablas` ErrTablaNoEncontrada. The file
  // is left untouched in every case. Every failure of the database and of its
  // statements names the file: `nombre` when given (the user's file, for a database
  // built in a temporary file beside it), else `ruta`.
  explicit BaseDatos(const std::string& ruta, std::span<const std::string_view> tablas = {},
                     const std::string& nombre = {});
  ~BaseDatos();
  BaseDatos(BaseDatos&& otra) noexcept;
  BaseDatos& operator=(BaseDatos&& otra) noexcept;
  BaseDatos(const BaseDatos&) = delete;
  BaseDatos& operator=(const BaseDatos&) = delete;

  bool Abierta() const { return db_ != nullptr; }
  void Cerrar();
  const std::string& Ruta() const { return ruta_; }
  const std::string& Nombre() const { return nombre_; }  // the file its failures name

  // Table names match without regard to case.
  bool ExisteTabla(std::string_view tabla);
  // Raises ErrTablaNoEncontrada naming the first table missing.
  void ComprobarTablas(std::span<const std::string_view> tablas);

  // Runs one statement with `parametros` bound to ?1, ?2, ...; returns the rows changed.
  int Ejecutar(std::string_view sql, std::initializer_list<Valor> parametros = {});
  int64_t UltimoRowid() const;

  sqlite3* Manejador() const;  // raises ErrBaseDatos when closed

 private:
  sqlite3* db_ = nullptr;
  std::string ruta_, nombre_;
};

// A table's or column's name as SQL reads it: in double quotes, each quote in it
// doubled, so that no name ends the quoting early.
std::string Comillas(std::string_view nombre);

// Opens like BaseDatos and runs SQLite's quick check of the whole file, before a
// write that must not land in a damaged one. Any failure names the file: a
// damaged file raises ErrArchivoNoValido. The file is left untouched.
BaseDatos AbrirIntacta(const std::string& ruta, std::span<const std::string_view> tablas);

// A prepared statement. Values enter only through Enlazar; column lookups by name
// ignore case. Lives only as long as the call that uses it.
class Sentencia {
 public:
  Sentencia(BaseDatos& bd, std::string_view sql);
  ~Sentencia();
  Sentencia(const Sentencia&) = delete;
  Sentencia& operator=(const Sentencia&) = delete;

  // Parameters are numbered from 1. A NaN raises ErrDesbordamiento: stored, it
  // would come back as Null.
  Sentencia& Enlazar(int indice, const Valor& valor);
  // Binds ?1 .. ?n in order.
  Sentencia& EnlazarTodos(std::initializer_list<Valor> valores);
  // One step: true when a row is ready to read, false when the statement is done.
  bool Paso();
  // Runs to the end; returns the rows changed.
  int Ejecutar();
  // Ready to run again. The values stay bound until replaced: a caller that binds
  // every parameter for each run pays no clearing.
  void Reiniciar();

  int Columnas() const;
  std::string NombreColumna(int i) const;
  // Index of a result column; raises ErrBaseDatos naming the column when absent.
  int IndiceColumna(std::string_view nombre) const;
  Valor Columna(int i) const;
  bool Nula(int i) const;
  // Checked reads of the current row; `i` from IndiceColumna.
  double Doble(int i) const;
  int16_t Corto(int i) const;
  int32_t Largo(int i) const;
  uint8_t Byte(int i) const;
  bool SiNo(int i) const;
  std::string Texto(int i) const;

 private:
  std::string_view Campo(int i) const;
  template <typename T>
  T Entero(int i, T (*convertir)(const Valor&, std::string_view)) const;
  sqlite3* db_;
  std::string archivo_;  // named in its failures
  sqlite3_stmt* st_ = nullptr;
};

// All or nothing: the destructor rolls back unless Confirmar ran.
class Transaccion {
 public:
  explicit Transaccion(BaseDatos& bd);
  ~Transaccion();
  Transaccion(const Transaccion&) = delete;
  Transaccion& operator=(const Transaccion&) = delete;
  void Confirmar();

 private:
  BaseDatos& bd_;
  bool activa_ = true;
};
