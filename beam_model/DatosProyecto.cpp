// The project data row of GeneralProyecto.
#include <cmath>
#include <cstdio>
#include <memory>

#include "CeldasArchivo.h"
#include "ErrorQor.h"
#include "ProyectoViga.h"

namespace {

using namespace std::chrono;

[[noreturn]] void FechaNoValida(const std::string& texto) {
  throw ErrorQor(ErrTipo, "La fecha del proyecto no es válida: \"" + texto + "\".");
}

// Refuses day and month below 1 outright. `ok()` then rejects dates such as 31/04, or 29/02 in a
// year that is not a leap year.
year_month_day Fecha(int d, int m, int a, const std::string& texto) {
  const year_month_day f{year(a), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
  if (d < 1 || m < 1 || !f.ok()) FechaNoValida(texto);
  return f;
}

// Accepts "d/m/y" first, then "y-m-d". `%n` counts the characters read, but it does not count
// toward the value sscanf returns. For example, "05/03/2021 10:00" leaves " 10:00" after the date,
// which passes, while "05/03/2021x" is refused.
year_month_day FechaDeTexto(const std::string& texto) {
  int a = 0, m = 0, d = 0, leidos = 0;
  if (std::sscanf(texto.c_str(), "%d/%d/%d%n", &d, &m, &a, &leidos) == 3 ||
      std::sscanf(texto.c_str(), "%d-%d-%d%n", &a, &m, &d, &leidos) == 3) {
    // Only a time of day may follow the date.
    const std::string resto = texto.substr(static_cast<size_t>(leidos));
    if (!resto.empty() && resto[0] != ' ' && resto[0] != 'T') FechaNoValida(texto);
    return Fecha(d, m, a, texto);
  }
  FechaNoValida(texto);
}

[[noreturn]] void NoFinito(std::string_view campo, double v) {
  throw ErrorQor(ErrDesbordamiento, "Desbordamiento: el campo " + std::string(campo) + " vale " + TextoNumero(v) +
                                        ", que no es un número finito (tabla " + std::string(TablaDatosProyecto) +
                                        ").")
      .ConDetalle(DatoRechazado{std::string(campo), v, {}});
}

}  // namespace

// Writes dd/mm/yyyy, so 2021-03-05 becomes "05/03/2021". The 100 to 9999 bounds keep the year
// within four digits.
std::string TextoFecha(year_month_day f) {
  // Never store a date that LeerDatosProyecto would refuse.
  if (!f.ok() || f.year() < year(100) || f.year() > year(9999))
    throw ErrorQor(ErrTipo, "La fecha del proyecto no es válida.");
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02u/%02u/%04d", static_cast<unsigned>(f.day()),
                static_cast<unsigned>(f.month()), static_cast<int>(f.year()));
  return texto;
}

// A text holding '/' or '-' is read as a date in text form. Any other value counts as days. For
// example, 45000.75 becomes 45000 days after the origin, with the fraction dropped by floor, and
// -0.5 floors to -1, giving 29/12/1899.
year_month_day FechaDeValor(const Valor& v) {
  const auto* t = std::get_if<std::string>(&v);
  if (t && t->find_first_of("/-") != std::string::npos) return FechaDeTexto(*t);
  // A date column counts days from 30/12/1899; the fraction is the time of day.
  double dias = 0;
  try {
    dias = ValorDoble(v, "Fecha");
  } catch (const ErrorQor&) {
    FechaNoValida(t ? *t : std::string());
  }
  // Written as a negated pair of comparisons so that NaN fails too.
  if (!(dias > -700000 && dias < 3000000)) FechaNoValida(ValorTexto(v, "Fecha"));
  const auto origen = sys_days{year(1899) / December / 30};
  return year_month_day{origen + days{static_cast<int>(std::floor(dias))}};
}

// Only double fields are checked. A value must first be finite and then lie inside its column's
// interval.
void ComprobarDatosProyecto(const DatosProyecto& d) {
  for (const ColumnaDatos& c : tablas::GeneralProyecto) {
    const auto* campo = std::get_if<double DatosProyecto::*>(&c.campo);
    if (!campo) continue;
    const double v = d.**campo;
    if (!std::isfinite(v)) NoFinito(c.nombre, v);
    if (!c.intervalo.Contiene(v))
      throw ErrorQor(ErrDatosNoValidos, "Los datos del proyecto no son válidos: el campo " + std::string(c.nombre) +
                                            " vale " + TextoNumero(v) + " y debe " + TextoIntervalo(c.intervalo) +
                                            " (tabla " + std::string(TablaDatosProyecto) + ").")
          .ConDetalle(DatoRechazado{std::string(c.nombre), v, TextoIntervalo(c.intervalo)});
  }
}

namespace {

// The project data row, at its first row.
std::unique_ptr<Sentencia> FilaDatos(BaseDatos& bd) {
  // The first row by rowid is taken, and any later rows are ignored.
  auto s = std::make_unique<Sentencia>(bd, "SELECT * FROM " + std::string(TablaDatosProyecto) +
                                               " ORDER BY rowid LIMIT 1");
  if (!s->Paso())
    throw ErrorQor(ErrSinRegistroActual, "No hay registro actual: el proyecto no tiene datos generales.");
  return s;
}

}  // namespace

void LeerDatosGuardados(BaseDatos& bd, DatosProyecto& datos) {
  const auto s = FilaDatos(bd);
  // Columns are read into a local copy, so a read that throws leaves `datos` unchanged.
  DatosProyecto d;
  for (const ColumnaDatos& c : tablas::GeneralProyecto)
    std::visit([&](auto p) { LeerCelda(*s, s->IndiceColumna(c.nombre), d.*p); }, c.campo);
  datos = std::move(d);
}

void ComprobarSiNoGuardados(BaseDatos& bd) {
  const auto s = FilaDatos(bd);
  for (const ColumnaDatos& c : tablas::GeneralProyecto) {
    if (c.clase() != Clase::SiNo) continue;
    // Any number but 0 is yes; one that is not finite is no number a writer meant.
    const double v = ValorDoble(s->Columna(s->IndiceColumna(c.nombre)), c.nombre);
    if (!std::isfinite(v)) NoFinito(c.nombre, v);
  }
}

// The steps run as read, then the raw SiNo check, then the range check. `datos` is replaced only
// when all three pass.
void LeerDatosProyecto(BaseDatos& bd, DatosProyecto& datos) {
  DatosProyecto d;
  LeerDatosGuardados(bd, d);
  ComprobarSiNoGuardados(bd);
  ComprobarDatosProyecto(d);
  datos = std::move(d);
}

void EscribirDatosProyecto(BaseDatos& bd, const DatosProyecto& d) {
  std::string columnas;
  // Columns are listed in table order and bound 1 to n in that same order, so Marcas gives exactly
  // one placeholder per column.
  for (const ColumnaDatos& c : tablas::GeneralProyecto)
    columnas += (columnas.empty() ? "" : ", ") + std::string(c.nombre);
  const std::string tabla(TablaDatosProyecto);
  Transaccion t(bd);
  // All rows are deleted and one row is inserted inside a single transaction, which leaves the
  // table with one data row once it is confirmed.
  bd.Ejecutar("DELETE FROM " + tabla);
  Sentencia s(bd, "INSERT INTO " + tabla + " (" + columnas + ") VALUES (" +
                      Marcas(std::size(tablas::GeneralProyecto)) + ")");
  int n = 0;
  for (const ColumnaDatos& c : tablas::GeneralProyecto)
    std::visit([&](auto p) { s.Enlazar(++n, ValorCelda(d.*p)); }, c.campo);
  s.Ejecutar();
  t.Confirmar();
}
