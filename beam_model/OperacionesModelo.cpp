/*
 * Sizes, resets and checks the beam model in memory, driven by the table descriptions in
 * TablasViga, so that each array is handled through the table that stores it. VaciarModelo is the
 * base step, and DimensionarModelo and ValoresInicialesViga fill defaults over it. Comprobacion
 * walks one table: it checks counts and array sizes first, then column values, then each load
 * kind's counts before its slot fields, and throws ErrorQor at the first refusal. ComprobarModelo
 * adds column bounds and then a placement check on every load through PrimeraCargaFuera, which
 * measures spans with LargosHorizontales and DentroDelTramo.
 */
#include "OperacionesModelo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ErrorQor.h"
#include "TablasProyecto.h"

namespace {

// Replaces the whole contents with n value-initialised entries, unlike the resize in
// RedimensionarTramos, which keeps the entries that remain.
template <typename T>
void Nuevo(std::vector<T>& v, size_t n) {
  v.assign(n, T{});
}

// Exactly one beam type, at index 1; two entries because index 0 is never read.
void UnTipo(ModeloViga& m, double b, double t) {
  m.NumTiposDivuz = 1;
  Nuevo(m.B1, 2); Nuevo(m.T1, 2); Nuevo(m.Designacion, 2);
  m.B1[1] = b;
  m.T1[1] = t;
}

// Checks the model against the columns of one table, naming the table, the field
// and the row of the first value it refuses: the counts, the joint and type numbers
// the arrays are indexed by, and numbers that are not finite (no cell shows them);
// with `valores`, every value within its column's bounds too.
class Comprobacion {
 public:
  Comprobacion(const TablaViga& t, const ModeloViga& m, size_t juntas, bool valores)
      : t_(t), m_(m), juntas_(juntas), valores_(valores) {}

  // Sizes are checked before any value, so the column loops below can index entries 0 to n without
  // going past the end.
  void Tabla() {
    if (t_.filas == FilasTabla::Lista && m_.*t_.cuenta < 0)
      Invalido("la cantidad de " + std::string(t_.lista) + " es negativa", 0);
    const size_t n = EntradasDe(t_, m_);
    CadaArreglo(t_, m_, [&](const auto& v) {
      if (v.size() < n + 1)
        throw ErrorQor(ErrSubindice, "Subíndice fuera del intervalo: un campo de " + std::string(t_.nombre) +
                                         " tiene " + std::to_string(v.size()) + " entradas y necesita " +
                                         std::to_string(n + 1) + Lugar(0) + ".");
    });
    // Column by column: one dispatch on a field's type for all its entries.
    for (const ColumnaViga& c : t_.columnas) Columna(c, n, nullptr);
    // Every span's count of a kind is checked before that kind's slot fields are read, because
    // Columna loops over slots 1 to that count, and the slot arrays hold only tope + 1 entries.
    for (const CargaConLista& carga : t_.cargas) {
      for (size_t i = 1; i <= n; ++i) Cuenta(carga, i);
      for (const ColumnaViga& c : carga.campos) Columna(c, n, &carga);
    }
  }

 private:
  // A load count outside 0 to the kind's cap.
  void Cuenta(const CargaConLista& carga, size_t i) {
    const int cuenta = CuentaDe(carga, m_, i);
    if (cuenta < 0 || cuenta > carga.tope)
      Invalido("el campo " + std::string(carga.cuenta.nombre) + " pide " + std::to_string(cuenta) +
                   " cargas del tipo " + std::to_string(carga.tipo) + ", y se admiten de 0 a " +
                   std::to_string(carga.tope),
               Fila(i));
  }

  // Entries 1 to n of field c; a slot field of `carga` at the slots 1 to each span's count.
  void Columna(const ColumnaViga& c, size_t n, const CargaConLista* carga) {
    // Joint and type fields are checked even when integral, since they name entries of other
    // arrays.
    const bool numero = c.trato == Trato::Junta || c.trato == Trato::TipoViga;
    const bool acota = valores_ && c.intervalo.Acota();
    std::visit(
        [&](auto p) {
          using E = typename ElementoDe<typename MiembroDe<decltype(p)>::tipo>::tipo;
          if constexpr (std::is_arithmetic_v<E>) {
            // A whole number is finite: only its bounds, if any, are checked.
            if (std::is_integral_v<E> && !numero && !acota) return;
            for (size_t i = 1; i <= n; ++i) {
              // A plain field is read only at k = 0; a slot field is read at slots 1 to the span's
              // count, so a count of 3 reads k = 1, 2 and 3, and a count of 0 reads none.
              const int slots = carga ? CuentaDe(*carga, m_, i) : 0;
              for (int k = carga ? 1 : 0; k <= slots; ++k) {
                const double v = static_cast<double>(Celda(m_, p, i, k));
                // A quick filter only; Numero tests the value again and decides which error, if
                // any, to raise.
                if (numero || !std::isfinite(v) || (acota && !c.intervalo.Contiene(v))) Numero(c, i, k, v);
              }
            }
          }
        },
        c.campo);
  }

  // Header tables have one row and are reported as row 0.
  int Fila(size_t i) const { return t_.filas == FilasTabla::Cabecera ? 0 : static_cast<int>(i); }

  [[noreturn]] void Invalido(const std::string& texto, int fila) const {
    throw ErrorQor(ErrDatosNoValidos, "La viga no es válida: " + texto + Lugar(fila) + ".");
  }

  std::string Lugar(int fila) const { return LugarEnArchivo(t_, m_.NombreVigaActual, fila); }

  void Numero(const ColumnaViga& c, size_t i, int k, double v) {
    fila_ = Fila(i);
    // Joint 0 passes; with juntas = 3, a value of 4 or -1 is refused.
    const bool junta = c.trato == Trato::Junta && (v < 0 || v > static_cast<double>(juntas_));
    // Uses the rounded value, as readers do, so 2.5 becomes 2 and 2.6 becomes 3; the negated form
    // also refuses NaN.
    const bool tipo = c.trato == Trato::TipoViga && !(std::nearbyint(v) >= 0 && std::nearbyint(v) <= m_.NumTiposDivuz);
    if (std::isfinite(v) && !junta && !tipo && (!valores_ || c.intervalo.Contiene(v))) return;
    const std::string campo = std::string(c.nombre) + (k ? std::to_string(k) : "");
    // The order of tests fixes the message: a non-finite value first, then a bad joint, then a bad
    // type, and the bounds last.
    if (!std::isfinite(v))
      throw ErrorQor(ErrDesbordamiento, "Desbordamiento: el campo " + campo + " vale " + TextoNumero(v) +
                                            ", que no es un número finito" + Lugar(fila_) + ".");
    if (junta)
      Invalido("el campo " + campo + " nombra la junta " + TextoNumero(v) + ", y la viga tiene las juntas 1 a " +
                   std::to_string(juntas_),
               fila_);
    if (tipo) Tipo(campo, v);
    // Reached only when the value is outside its column's bounds.
    Invalido("el campo " + campo + " vale " + TextoNumero(v) + " y debe " + TextoIntervalo(c.intervalo),
             fila_);
  }

  // Readers take a span's type as the nearest whole number, halves to even.
  [[noreturn]] void Tipo(const std::string& campo, double v) const {
    const double tipo = std::nearbyint(v);
    // A type that rounds beyond 32767 in size, for example 40000, cannot be a 16-bit type number,
    // so it is reported as an overflow instead of as a missing type.
    if (std::abs(tipo) > INT16_MAX)
      throw ErrorQor(ErrDesbordamiento, "Desbordamiento: el campo " + campo + " vale " + TextoNumero(v) +
                                            ", fuera del intervalo de un número de tipo" + Lugar(fila_) + ".");
    Invalido("el campo " + campo + " nombra el tipo de viga " + TextoNumero(tipo) +
                 ", y la viga tiene los tipos 1 a " + std::to_string(m_.NumTiposDivuz),
             fila_);
  }

  const TablaViga& t_;
  const ModeloViga& m_;
  size_t juntas_;
  bool valores_;
  // Set by Numero before Tipo reads it.
  int fila_ = 0;
};

// The value of a numeric field at span i and slot k.
double NumeroDe(const ModeloViga& m, const ColumnaViga& c, size_t i, int k) {
  return std::visit(
      [&](auto p) -> double {
        using E = typename ElementoDe<typename MiembroDe<decltype(p)>::tipo>::tipo;
        if constexpr (std::is_arithmetic_v<E>) return static_cast<double>(Celda(m, p, i, k));
        else return 0;
      },
      c.campo);
}

void Comprobar(const ModeloViga& m, bool valores) {
  // The joint count is computed once and shared by every table's check.
  const size_t juntas = JuntasDe(m);
  for (const TablaViga& t : TablasViga) Comprobacion(t, m, juntas, valores).Tabla();
}

}  // namespace

// FMTramo and TramoMarcado belong to no table, so they are sized here. List tables get a count of
// 0 and a single entry, and the other tables are sized from EntradasDe.
void VaciarModelo(ModeloViga& m) {
  const size_t nt = TramosDe(m);
  Nuevo(m.FMTramo, nt + 1);
  Nuevo(m.TramoMarcado, nt + 1);
  for (const TablaViga& t : TablasViga) {
    if (t.filas == FilasTabla::Lista) m.*t.cuenta = 0;
    const size_t n = t.filas == FilasTabla::Lista ? 0 : EntradasDe(t, m);
    CadaArreglo(t, m, [&](auto& v) { Nuevo(v, n + 1); });
  }
}

// The per-joint arrays must already hold at least NT + 2 entries, because the loop indexes them
// without checking.
void ApoyosPorDefecto(ModeloViga& m) {
  for (int j = 1; j <= m.NT + 1; ++j) {
    m.LDer[j] = 0.15;
    m.LIzq[j] = 0.15;
    m.HC[j] = 0.5;
  }
}

// VaciarModelo leaves the type list empty, and UnTipo then adds the single 0 x 0 type over it.
void DimensionarModelo(ModeloViga& m) {
  VaciarModelo(m);
  UnTipo(m, 0, 0);
  // Fixed at 1.5, not taken from FMayoracion.
  for (int i = 1; i <= m.NT; ++i) m.FMTramo[i] = 1.5;
  ApoyosPorDefecto(m);
}

// FMTramo keeps its values for the spans that remain, while TramoMarcado is cleared; list tables
// are left as they are.
void RedimensionarTramos(ModeloViga& m) {
  const size_t nt = TramosDe(m);
  m.FMTramo.resize(nt + 1);
  Nuevo(m.TramoMarcado, nt + 1);
  for (const TablaViga& t : TablasViga)
    if (t.filas == FilasTabla::Tramos || t.filas == FilasTabla::Juntas) {
      const size_t n = EntradasDe(t, m);
      CadaArreglo(t, m, [&](auto& v) { v.resize(n + 1); });
    }
}

// Only tables that hold load kinds are reset.
void EliminarCargasTramos(ModeloViga& m) {
  const size_t nt = TramosDe(m);
  for (const TablaViga& t : TablasViga)
    if (!t.cargas.empty()) CadaArreglo(t, m, [&](auto& v) { Nuevo(v, nt + 1); });
}

void ValoresInicialesViga(ModeloViga& m) {
  // Painters and the editor read TramoMarcado(1 .. NT): span 1 keeps its tick, if any.
  const bool marcado = m.TramoMarcado.size() > 1 && m.TramoMarcado[1];
  m.OpcionCarga = 0;
  m.OpcionConcreto = 0;
  m.FMayoracion = 1.5;
  // NT is set before VaciarModelo because every size comes from it: one span gives span arrays 2
  // entries and joint arrays 3.
  m.NT = 1;
  VaciarModelo(m);
  m.TramoMarcado[1] = marcado;
  UnTipo(m, 0.3, 0.5);
  m.FMTramo[1] = m.FMayoracion;
  m.VT[1] = 1;
  m.LT[1] = 4.0;
  m.NombreEje[1] = "1";
  m.NombreEje[2] = "2";
  m.NumJuntasRestringidas = 2;
  // Three entries, matching the count of 2 with index 0 unused.
  m.R1 = {0, 1, 2};
  m.Apoyo = {0, ApoyoFijo, ApoyoFijo};
  ApoyosPorDefecto(m);
}

void ComprobarModeloLeido(const ModeloViga& m) { Comprobar(m, false); }

void ComprobarModelo(const ModeloViga& m) {
  // Comprobar runs first so that counts and arrays are known valid before PrimeraCargaFuera
  // indexes them.
  Comprobar(m, true);
  const std::optional<CargaFuera> fuera = PrimeraCargaFuera(m);
  if (!fuera) return;
  const CargaFuera& f = *fuera;
  const std::string carga = "la carga " + (f.carga ? std::to_string(f.carga) + " " : std::string()) + "del tipo " +
                            std::to_string(f.tipo);
  // A negative length means the span runs backwards and no place fits on it; for example, a length
  // of -4 reads "queda 4 m a la izquierda".
  const std::string motivo =
      f.largo < 0 ? carga + " (el campo " + f.campo + " vale " + TextoNumero(f.valor) +
                        ") no tiene lugar en su tramo, porque " + TramoHaciaAtras(f.tramo, f.largo)
                  : carga + " está fuera de su tramo: el campo " + f.campo + " vale " + TextoNumero(f.valor) +
                        " y debe estar entre 0 y " + TextoNumero(f.largo) + ", la longitud horizontal del tramo";
  // The failing load is attached as the error's detail, so callers can find the span and the slot.
  throw ErrorQor(ErrDatosNoValidos, "La viga no es válida: " + motivo +
                                        LugarEnArchivo(TablaCargasTramos, m.NombreVigaActual, f.tramo) + ".")
      .ConDetalle(f);
}

std::string TramoHaciaAtras(int tramo, double largo) {
  return "el tramo " + std::to_string(tramo) + " va hacia atrás: su junta " + std::to_string(tramo + 1) + " queda " +
         TextoNumero(-largo) + " m a la izquierda de su junta " + std::to_string(tramo);
}

std::optional<CargaFuera> PrimeraCargaFuera(const ModeloViga& m) {
  const std::vector<double> largos = LargosHorizontales(m);
  const size_t nt = TramosDe(m);
  for (size_t i = 1; i <= nt; ++i) {
    const double largo = largos[i];
    // Non-finite places are left to Comprobar, which has already refused them by the time
    // ComprobarModelo gets here.
    auto fuera = [&](double x) { return std::isfinite(x) && !DentroDelTramo(x, largo); };
    const int tramo = static_cast<int>(i);
    // The ramp la5 is a place only under a trapezoid.
    if (m.W5[i] != 0 && fuera(m.la5[i]))
      return CargaFuera{tramo, CargaTrapezoidal, 0, 0, "la5", m.la5[i], largo, m.NombreVigaActual};
    for (const CargaConLista& carga : tablas::CargasConLista)
      for (int k = 1; k <= CuentaDe(carga, m, i); ++k)
        for (size_t c = 0; c < carga.campos.size(); ++c) {
          const ColumnaViga& col = carga.campos[c];
          if (col.trato != Trato::Posicion) continue;
          const double x = NumeroDe(m, col, i, k);
          if (fuera(x))
            return CargaFuera{tramo, carga.tipo, k, static_cast<int>(c) + 1,
                              std::string(col.nombre) + std::to_string(k), x, largo, m.NombreVigaActual};
        }
  }
  return std::nullopt;
}

// Each joint's shift is the sum of all rows naming it, so two rows on one joint add up. For
// example, LT[2] = 5 with joint 3 shifted +1 and joint 2 shifted +2 gives 5 + 1 - 2 = 4.
std::vector<double> LargosHorizontales(const ModeloViga& m) {
  const size_t nt = TramosDe(m), juntas = nt + 1;
  std::vector<double> corrimiento(juntas + 1, 0.0);
  // Only the rows the arrays hold: the editor may be between a count and its rows.
  const size_t filas = std::min({size_t(std::max<int16_t>(m.NumJuntasDesplazadas, 0)) + 1, m.R3.size(),
                                 m.XX.size()});
  for (size_t k = 1; k < filas; ++k) {
    const int j = m.R3[k];
    if (j >= 1 && size_t(j) <= juntas) corrimiento[size_t(j)] += m.XX[k];
  }
  std::vector<double> largos(nt + 1, 0.0);
  // Spans beyond the size of LT keep a length of 0.
  for (size_t s = 1; s <= nt && s < m.LT.size(); ++s)
    largos[s] = m.LT[s] + corrimiento[s + 1] - corrimiento[s];
  return largos;
}

bool DentroDelTramo(double x, double largo) {
  // Lengths and places are typed to the millimetre: a sum of shifts may miss by less.
  constexpr double holgura = 1e-9;
  // The tolerance grows with the span: 4e-9 for a length of 4, and 1e-9 for any length below 1.
  return x >= 0 && x <= largo + holgura * std::max(1.0, std::abs(largo));
}

std::vector<bool> JuntasApoyadas(const ModeloViga& m) {
  // A negative NT gives no joints, so every row is ignored.
  const int juntas = std::max(m.NT + 1, 0);
  std::vector<bool> apoyada(size_t(juntas) + 1, false);
  auto apoye = [&](int junta) {
    if (junta >= 1 && junta <= juntas) apoyada[size_t(junta)] = true;
  };
  for (int k = 1; k <= m.NumJuntasRestringidas; ++k)
    if (m.Apoyo[size_t(k)] != RodilloEnY) apoye(m.R1[size_t(k)]);
  for (int k = 1; k <= m.NumJuntasResortes; ++k)
    if (m.SV10[size_t(k)] != 0) apoye(m.R10[size_t(k)]);
  return apoyada;
}
