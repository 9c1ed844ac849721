/*
 * Loads every row of one table, with its rowid, into memory and keeps a cursor over that copy.
 * Fields are read by column name, ignoring case, and converted through the checked Valor readers.
 * Agregar, Editar and BorrarActual write through to the database and then patch the copy, reading
 * rows back by rowid. Requery reloads the whole copy and puts the cursor back at index 0.
 */
#include "Registros.h"

#include "ErrorQor.h"
#include "Nombres.h"

namespace {

[[noreturn]] void SinRegistroActual() {
  throw ErrorQor(ErrSinRegistroActual, "No hay un registro actual.");
}

// Texts match by the name rule. Numbers match as doubles, so an integer 2 equals 2.0. Any other
// pair is unequal, even two Nulls or two blobs.
bool Iguales(const Valor& a, const Valor& b) {
  const auto* ta = std::get_if<std::string>(&a);
  const auto* tb = std::get_if<std::string>(&b);
  if (ta && tb) return MismoNombre(*ta, *tb);
  const bool na = std::holds_alternative<int64_t>(a) || std::holds_alternative<double>(a);
  const bool nb = std::holds_alternative<int64_t>(b) || std::holds_alternative<double>(b);
  if (na && nb) return ValorDoble(a, "") == ValorDoble(b, "");
  return false;
}

}  // namespace

Registros::Registros(BaseDatos& bd, std::string tabla, std::string condicion,
                     std::vector<Valor> parametros, std::string orden)
    : bd_(&bd), tabla_(std::move(tabla)), condicion_(std::move(condicion)),
      orden_(std::move(orden)), parametros_(std::move(parametros)) {
  Consultar();
}

// Builds into local vectors and moves them in only at the end, so a query that raises leaves the
// previous columns and rows as they were.
void Registros::Consultar() {
  std::string sql = "SELECT rowid, * FROM " + tabla_;
  if (!condicion_.empty()) sql += " WHERE " + condicion_;
  if (!orden_.empty()) sql += " ORDER BY " + orden_;
  Sentencia s(*bd_, sql);
  for (size_t i = 0; i < parametros_.size(); ++i) s.Enlazar(static_cast<int>(i) + 1, parametros_[i]);
  std::vector<std::string> columnas;
  // Column 0 is the rowid and is kept out of the names, so index c in columnas_ is index c in each
  // Fila's valores.
  for (int i = 1; i < s.Columnas(); ++i) columnas.push_back(s.NombreColumna(i));
  std::vector<Fila> filas;
  while (s.Paso()) {
    Fila f{std::get<int64_t>(s.Columna(0)), {}};
    for (int i = 1; i < s.Columnas(); ++i) f.valores.push_back(s.Columna(i));
    filas.push_back(std::move(f));
  }
  columnas_ = std::move(columnas);
  filas_ = std::move(filas);
  pos_ = 0;
}

// Gives -1 when the cursor is on no row, where Actual would raise.
int Registros::Posicion() const { return (AlInicio() || AlFinal()) ? -1 : pos_; }

void Registros::FijarPosicion(int n) {
  // Valid positions run from 0 to Cantidad() - 1.
  if (n < 0 || n >= Cantidad()) SinRegistroActual();
  pos_ = n;
}

void Registros::MoverPrimero() {
  if (filas_.empty()) SinRegistroActual();
  pos_ = 0;
}

void Registros::MoverUltimo() {
  if (filas_.empty()) SinRegistroActual();
  pos_ = Cantidad() - 1;
}

void Registros::MoverSiguiente() {
  if (AlFinal()) SinRegistroActual();
  ++pos_;
}

void Registros::MoverAnterior() {
  if (AlInicio()) SinRegistroActual();
  --pos_;
}

// The cursor moves only on a match; on false it stays where it was.
bool Registros::BuscarPrimero(std::string_view columna, const Valor& valor) {
  const int c = IndiceColumna(columna);
  for (int i = 0; i < Cantidad(); ++i)
    if (Iguales(filas_[i].valores[c], valor)) {
      pos_ = i;
      return true;
    }
  return false;
}

int Registros::IndiceColumna(std::string_view columna) const {
  for (size_t i = 0; i < columnas_.size(); ++i)
    if (MismoNombre(columnas_[i], columna)) return static_cast<int>(i);
  throw ErrorQor(ErrBaseDatos, "No se encuentra el campo " + std::string(columna) + " en la tabla " +
                                   tabla_ + ".");
}

const Registros::Fila& Registros::Actual() const {
  if (AlInicio() || AlFinal()) SinRegistroActual();
  return filas_[pos_];
}

const Valor& Registros::Campo(std::string_view columna) const {
  const int c = IndiceColumna(columna);
  return Actual().valores[c];
}

std::string Registros::Texto(std::string_view c) const { return ValorTexto(Campo(c), c); }
double Registros::Doble(std::string_view c) const { return ValorDoble(Campo(c), c); }
int16_t Registros::Corto(std::string_view c) const { return ValorCorto(Campo(c), c); }
int32_t Registros::Largo(std::string_view c) const { return ValorLargo(Campo(c), c); }
uint8_t Registros::Byte(std::string_view c) const { return ValorByte(Campo(c), c); }
bool Registros::SiNo(std::string_view c) const { return ValorSiNo(Campo(c), c); }

// Column names come from the table itself, never from the caller's text.
std::string Registros::ListaColumnas(const Campos& campos) const {
  std::string lista;
  for (const auto& [nombre, valor] : campos) {
    if (!lista.empty()) lista += ", ";
    // The table's spelling of the name is used, so a caller's "nombre" becomes "Nombre" when that
    // is the table's name.
    lista += Comillas(columnas_[IndiceColumna(nombre)]);
  }
  return lista;
}

void Registros::Agregar(const Campos& campos) {
  if (!bd_) SinRegistroActual();
  std::string sql;
  if (campos.empty()) {
    sql = "INSERT INTO " + tabla_ + " DEFAULT VALUES";
  } else {
    std::string marcas;
    // With three fields this builds "?1, ?2, ?3", one marker for each bound value in the same
    // order.
    for (size_t i = 1; i <= campos.size(); ++i) marcas += (i > 1 ? ", ?" : "?") + std::to_string(i);
    sql = "INSERT INTO " + tabla_ + " (" + ListaColumnas(campos) + ") VALUES (" + marcas + ")";
  }
  Sentencia s(*bd_, sql);
  for (size_t i = 0; i < campos.size(); ++i) s.Enlazar(static_cast<int>(i) + 1, campos[i].second);
  s.Ejecutar();
  // The new row is read back by its rowid and appended last, whatever orden_ says, until the next
  // Requery.
  AnexarFila(bd_->UltimoRowid());
  pos_ = Cantidad() - 1;
}

void Registros::Editar(const Campos& campos) {
  // Read first, so an edit with no current row raises even when there are no fields.
  const int64_t rowid = RowidActual();
  if (campos.empty()) return;
  std::string sql = "UPDATE " + tabla_ + " SET ";
  for (size_t i = 0; i < campos.size(); ++i)
    sql += (i ? ", \"" : "\"") + columnas_[IndiceColumna(campos[i].first)] + "\" = ?" +
           std::to_string(i + 1);
  // With two fields this gives SET "A" = ?1, "B" = ?2 WHERE rowid = ?3, and the rowid is bound
  // last to match.
  sql += " WHERE rowid = ?" + std::to_string(campos.size() + 1);
  Sentencia s(*bd_, sql);
  for (size_t i = 0; i < campos.size(); ++i) s.Enlazar(static_cast<int>(i) + 1, campos[i].second);
  s.Enlazar(static_cast<int>(campos.size()) + 1, rowid);
  s.Ejecutar();
  RefrescarFila(rowid);
}

void Registros::BorrarActual() {
  const int64_t rowid = RowidActual();
  bd_->Ejecutar("DELETE FROM " + tabla_ + " WHERE rowid = ?1", {rowid});
  // pos_ is left as it was, so it now indexes the row that followed, or lies past the end when the
  // last row was removed.
  filas_.erase(filas_.begin() + pos_);
}

void Registros::Requery() {
  if (bd_) Consultar();
}

int64_t Registros::RowidActual() const { return Actual().rowid; }

Registros::Fila Registros::LeerFila(int64_t rowid) const {
  Sentencia s(*bd_, "SELECT rowid, * FROM " + tabla_ + " WHERE rowid = ?1");
  s.Enlazar(1, rowid);
  // A row gone from the table raises ErrSinRegistroActual.
  if (!s.Paso()) SinRegistroActual();
  Fila f{rowid, {}};
  for (int i = 1; i < s.Columnas(); ++i) f.valores.push_back(s.Columna(i));
  return f;
}

void Registros::AnexarFila(int64_t rowid) { filas_.push_back(LeerFila(rowid)); }

void Registros::RefrescarFila(int64_t rowid) {
  for (Fila& f : filas_)
    if (f.rowid == rowid) f = LeerFila(rowid);
}

void Registros::QuitarFila(int64_t rowid) {
  for (int i = 0; i < Cantidad(); ++i)
    if (filas_[i].rowid == rowid) {
      filas_.erase(filas_.begin() + i);
      // Removing an earlier row shifts the rows after it down, so pos_ moves back with them and
      // keeps the same current row.
      if (i < pos_) --pos_;
      return;
    }
}
