/*
 * Tables the load kinds the load forms handle, five with a list of rows per span and three with
 * one value per span, and reads and writes them in ModeloViga through member pointers. A form is
 * found by TipoCarga, a span's rows are read with CargasDelTramo, and edited rows or a value are
 * written back to every span marked in a selection vector, where 1 means marked. Both write paths
 * first size each array they touch to entries 0..NT, so every span index is valid.
 */
#include "FormasCarga.h"

#include <algorithm>
#include <variant>

#include "ErrorQor.h"
#include "OperacionesModelo.h"
#include "Redondeo.h"

namespace {

using tablas::CargasConLista;

// CargasConLista holds the kinds 2, 3, 6, 7 and 8 in that order.
const FormaCargaMultiple kMultiples[] = {
    {CargaPuntual, "Carga02", "Cargas Puntuales", "Cargas Puntuales", "Cantidad de Puntuales =", 1,
     22.4, true, false, {{"Puntual (Kgf)", "", 11}, {"Lp (m)", "", 9}}, CargasConLista[0]},
    {CargaUniformeParcial, "Carga03", "Cargas Parciales Uniformes", "Parciales Uniformes",
     "Cantidad de Parciales =", 2, 15, true, true,
     {{"W", "(Kgf)", 10}, {"La", "(m)", 9}, {"Lb", "(m)", 9}}, CargasConLista[1]},
    {CargaTriangularDerecha, "Carga06", "Triangulares Derechas", "Triangular Derecha",
     "Cantidad de Cargas =", 2, 15, true, false,
     {{"W", "(Kgf)", 11}, {"La", "(m)", 9}, {"Lb", "(m)", 9}}, CargasConLista[2]},
    {CargaTriangularIzquierda, "Carga07", "Cargas Triangulares Izquierdas", "Triangular Izquierda",
     "Cantidad de Cargas =", 2, 15, true, false,
     {{"W ", "(Kgf)", 11}, {"La", "(m)", 9}, {"Lb", "(m)", 9}}, CargasConLista[3]},
    {CargaTrapezoidalParcial, "Carga08", "Cargas Trapezoidales", "Trapezoidal  Tipo 2 (kgf/m)",
     "Cantidad de Cargas =", 2, 15, false, true,
     {{"W (izquierda)", "(Kgf)", 11}, {"W (derecha)", "(Kgf)", 11}, {"La", "(m)", 9}, {"Lb", "(m)", 9}},
     CargasConLista[4]},
};

// Each entry points at its magnitude array; the last two flags decide whether Gravedad and la5 are
// written too.
const FormaCargaSimple kSimples[] = {
    {CargaUniforme, "Carga01", "Carga Uniforme", "Carga Uniforme (kgf/ml)", "Carga W =",
     &ModeloViga::W1, true, false},
    {CargaTriangular, "Carga04", "Carga Triangular", "Carga Triangular (kgf/m)", "Carga Triangular =",
     &ModeloViga::W4, false, false},
    {CargaTrapezoidal, "Carga05", "Carga Trapezoidal Tipo 1", "Carga Trapezoidal1 (kgf/m)",
     "Carga Trapezoidal =", &ModeloViga::W5, false, true},
};

template <class T, size_t N>
const T& DeTipo(const T (&formas)[N], TipoCarga tipo) {
  // Precondition: tipo must be in the table; EsCargaMultiple tells whether it is in kMultiples.
  return *std::find_if(std::begin(formas), std::end(formas),
                       [tipo](const T& f) { return f.tipo == tipo; });
}

// Entry 0 to NT of every array of a per-span field, entries kept.
template <class T>
void Dimensione(std::vector<T>& v, int nt) {
  // Entries kept, new ones value-initialised; nt 3 gives 4 entries, a negative nt gives 1.
  v.resize(size_t(std::max(nt, 0)) + 1);
}

// Calls fn(cell) on the cell of a slot field for span i and slot k.
template <class M, class Fn>
void EnCelda(M& m, const ColumnaViga& c, int i, int k, Fn&& fn) {
  std::visit(
      [&](auto p) {
        using E = typename ElementoDe<typename MiembroDe<decltype(p)>::tipo>::tipo;
        // Only columns with arithmetic elements reach fn; the others are passed over.
        if constexpr (std::is_arithmetic_v<E>) fn(Celda(m, p, size_t(i), k));
      },
      c.campo);
}

std::vector<int16_t>& Cuenta(ModeloViga& m, const CargaConLista& carga) {
  // The count field must hold a vector<int16_t> member pointer, or std::get throws
  // std::bad_variant_access.
  return m.*std::get<std::vector<int16_t> ModeloViga::*>(carga.cuenta.campo);
}

}  // namespace

bool FormaCargaMultiple::Magnitud(int columna) const {
  // columna is 1-based: column 1 reads campos[0].
  return carga.campos[size_t(columna - 1)].clase() == Clase::Largo;
}

const FormaCargaMultiple& FormaMultiple(TipoCarga tipo) { return DeTipo(kMultiples, tipo); }
const FormaCargaSimple& FormaSimple(TipoCarga tipo) { return DeTipo(kSimples, tipo); }

bool EsCargaMultiple(TipoCarga tipo) {
  return std::any_of(std::begin(kMultiples), std::end(kMultiples),
                     [tipo](const FormaCargaMultiple& f) { return f.tipo == tipo; });
}

bool TramoMarcadoCarga(const std::vector<int16_t>& seleccion, int tramo) {
  // A negative or out-of-range span is unmarked, and only a stored 1 counts as marked.
  return tramo >= 0 && size_t(tramo) < seleccion.size() && seleccion[size_t(tramo)] == 1;
}

int PrimerTramoMarcado(const std::vector<int16_t>& seleccion, int nt) {
  for (int i = 1; i <= nt; ++i)
    if (TramoMarcadoCarga(seleccion, i)) return i;
  // 0 means no span is marked, since spans are numbered from 1.
  return 0;
}

TramoMasCorto TramoMarcadoMasCorto(const ModeloViga& m, const std::vector<int16_t>& seleccion) {
  TramoMasCorto r;
  const std::vector<double> largos = LargosHorizontales(m);
  for (int i = 1; i <= m.NT; ++i)
    if (TramoMarcadoCarga(seleccion, i) && (r.tramo == 0 || largos[size_t(i)] < r.largo))
      r = {i, largos[size_t(i)]};
  return r;
}

std::optional<int32_t> MagnitudEntera(double valor) {
  try {
    // A value EnteroLargo refuses yields nullopt instead of an error.
    return EnteroLargo(valor);
  } catch (const ErrorQor&) {
    return std::nullopt;
  }
}

FilasCarga CargasDelTramo(const ModeloViga& m, const FormaCargaMultiple& forma, int tramo) {
  FilasCarga filas;
  const auto& cuentas = m.*std::get<std::vector<int16_t> ModeloViga::*>(forma.carga.cuenta.campo);
  // A span outside the count array has no rows.
  if (tramo < 1 || size_t(tramo) >= cuentas.size()) return filas;
  const int cuenta = cuentas[size_t(tramo)];
  // Rows are capped at tope: a count of 5 with tope 3 gives 3 rows.
  for (int k = 1; k <= std::min(cuenta, forma.carga.tope); ++k) {
    std::vector<double>& fila = filas.emplace_back();
    for (const ColumnaViga& c : forma.carga.campos)
      EnCelda(m, c, tramo, k, [&](const auto& celda) { fila.push_back(double(celda)); });
  }
  return filas;
}

void EscribaCargasMultiples(ModeloViga& m, const FormaCargaMultiple& forma,
                            const std::vector<int16_t>& seleccion, const FilasCarga& filas) {
  const CargaConLista& carga = forma.carga;
  // The count array and every array column are sized before any write.
  Dimensione(Cuenta(m, carga), m.NT);
  for (const ColumnaViga& c : carga.campos)
    std::visit(
        [&](auto p) {
          if constexpr (EsArreglo<typename MiembroDe<decltype(p)>::tipo>) Dimensione(m.*p, m.NT);
        },
        c.campo);
  // All marked spans receive the same count, at most tope rows.
  const int16_t cuenta = int16_t(std::min<size_t>(filas.size(), size_t(carga.tope)));
  for (int i = 1; i <= m.NT; ++i) {
    if (!TramoMarcadoCarga(seleccion, i)) continue;
    // Unmarked spans keep their old rows and count.
    Cuenta(m, carga)[size_t(i)] = cuenta;
    for (int k = 1; k <= cuenta; ++k)
      for (size_t c = 0; c < carga.campos.size(); ++c)
        EnCelda(m, carga.campos[c], i, k, [&](auto& celda) {
          // Each double is converted to the cell's type; for an integer cell static_cast truncates
          // toward zero, so 2.7 stores 2.
          celda = static_cast<std::remove_reference_t<decltype(celda)>>(filas[size_t(k - 1)][c]);
        });
  }
}

void EscribaCargaSimple(ModeloViga& m, const FormaCargaSimple& forma,
                        const std::vector<int16_t>& seleccion, const ValorCargaSimple& valor) {
  Dimensione(m.*forma.magnitud, m.NT);
  if (forma.direccion) Dimensione(m.Gravedad, m.NT);
  if (forma.rampa) Dimensione(m.la5, m.NT);
  for (int i = 1; i <= m.NT; ++i) {
    if (!TramoMarcadoCarga(seleccion, i)) continue;
    (m.*forma.magnitud)[size_t(i)] = valor.magnitud;
    if (forma.direccion) m.Gravedad[size_t(i)] = valor.gravedad;
    if (forma.rampa) m.la5[size_t(i)] = valor.rampa;
  }
}
