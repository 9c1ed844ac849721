#include "ProyectoViga.h"

#include <cmath>
#include <map>
#include <memory>

#include "CeldasArchivo.h"
#include "ErrorQor.h"
#include "Nombres.h"
#include "OperacionesModelo.h"

namespace {

// Every statement on a beam's rows finds them by this condition, the name bound as ?1.
constexpr char PorNombre[] = " WHERE NombreViga = ?1 COLLATE NOMBRE";
constexpr size_t KCargas = std::size(tablas::CargasConLista);

std::string Entre(std::string_view nombre) { return "\"" + std::string(nombre) + "\""; }

// The column of slot k of a load field ("P3"), or the column itself for k = 0.
std::string NombreColumna(const ColumnaViga& c, int k) {
  return k ? std::string(c.nombre) + std::to_string(k) : std::string(c.nombre);
}

// Calls fn(column, slot) for each column that a stored row of entry i sets, in
// order: the table's columns, then for each load kind its count and the fields of
// slots 1 to the count.
template <class Fn>
void ColumnasDeFila(const TablaViga& t, const ModeloViga& m, size_t i, Fn&& fn) {
  for (const ColumnaViga& c : t.columnas) fn(c, 0);
  for (const CargaConLista& carga : t.cargas) {
    fn(carga.cuenta, 0);
    const int n = CuentaDe(carga, m, i);
    for (int k = 1; k <= n; ++k)
      for (const ColumnaViga& c : carga.campos) fn(c, k);
  }
}

// The failure `e` met at a row of table t, with the table, the beam and the row.
ErrorQor EnLugar(const ErrorQor& e, const TablaViga& t, const std::string& viga, int fila) {
  std::string texto = e.Descripcion();
  if (!texto.empty() && texto.back() == '.') texto.pop_back();
  return ErrorQor(e.Numero(), texto + LugarEnArchivo(t, viga, fila) + ".");
}

// ---------------------------------------------------------------- reading

// The beam's rows of one table in reading order: by its ordering column, rows with
// one value of it (keys left at 0, two rows for one joint) as the file stores them.
std::unique_ptr<Sentencia> Consulta(BaseDatos& bd, const TablaViga& t, const std::string& nombre) {
  const std::string orden(t.Orden());
  const std::string sql = "SELECT * FROM " + std::string(t.nombre) + PorNombre + " ORDER BY " + orden +
                          (orden == "rowid" ? "" : ", rowid");
  auto s = std::make_unique<Sentencia>(bd, sql);
  s->Enlazar(1, nombre);
  return s;
}

// Result columns of a table's fields, looked up once: its own columns, each load
// kind's count, and each kind's slot fields at [field * cap + (k - 1)].
struct Indices {
  std::vector<int> columnas, cuentas;
  std::vector<std::vector<int>> slots;
  Indices(const Sentencia& s, const TablaViga& t) {
    for (const ColumnaViga& c : t.columnas) columnas.push_back(s.IndiceColumna(c.nombre));
    for (const CargaConLista& carga : t.cargas) {
      cuentas.push_back(s.IndiceColumna(carga.cuenta.nombre));
      auto& v = slots.emplace_back();
      for (const ColumnaViga& c : carga.campos)
        for (int k = 1; k <= carga.tope; ++k) v.push_back(s.IndiceColumna(NombreColumna(c, k)));
    }
  }
};

// Reads field c of entry i at the slots k = desde .. hasta, slot k from the result
// column columna[k - desde] (one dispatch on the field's type for all of them).
void LeerCampo(const Sentencia& s, const ColumnaViga& c, ModeloViga& m, size_t i, int desde, int hasta,
               const int* columna) {
  // An empty type size counts as not given, like a size of 0.
  const bool nulaEsCero = c.trato == Trato::MedidaTipo;
  std::visit(
      [&](auto p) {
        for (int k = desde; k <= hasta; ++k) {
          auto& celda = Celda(m, p, i, k);
          const int col = columna[k - desde];
          if (nulaEsCero && s.Nula(col))
            celda = {};
          else
            LeerCelda(s, col, celda);
        }
      },
      c.campo);
}

void LeerFila(const Sentencia& s, const TablaViga& t, const Indices& ix, ModeloViga& m, size_t i) {
  for (size_t c = 0; c < t.columnas.size(); ++c) LeerCampo(s, t.columnas[c], m, i, 0, 0, &ix.columnas[c]);
  for (size_t q = 0; q < t.cargas.size(); ++q) {
    const CargaConLista& carga = t.cargas[q];
    LeerCampo(s, carga.cuenta, m, i, 0, 0, &ix.cuentas[q]);
    const int n = CuentaDe(carga, m, i);
    if (n > carga.tope) continue;  // ComprobarModeloLeido refuses it, naming the span
    for (size_t f = 0; f < carga.campos.size(); ++f)
      LeerCampo(s, carga.campos[f], m, i, 1, n, &ix.slots[q][f * static_cast<size_t>(carga.tope)]);
  }
}

[[noreturn]] void FaltanFilas(const TablaViga& t, const std::string& nombre, int leidas, int esperadas) {
  throw ErrorQor(ErrSinRegistroActual,
                 "No hay registro actual: la viga " + Entre(nombre) + " tiene " + std::to_string(leidas) +
                     " filas en la tabla " + std::string(t.nombre) + " y necesita " +
                     std::to_string(esperadas) + ".");
}

// Reads the beam's rows of one table into the model (the list arrays grow by one
// entry a row); false when the table has none. A failure names the table, the
// field and the row.
bool LeerTabla(BaseDatos& bd, const TablaViga& t, ModeloViga& m) {
  const std::string& nombre = m.NombreVigaActual;
  const auto s = Consulta(bd, t, nombre);
  const Indices ix(*s, t);
  auto fila = [&](int i) {
    try {
      LeerFila(*s, t, ix, m, static_cast<size_t>(i));
    } catch (const ErrorQor& e) {
      throw EnLugar(e, t, nombre, t.filas == FilasTabla::Cabecera ? 0 : i);
    }
  };
  if (t.filas == FilasTabla::Lista) {
    int n = 0;
    while (s->Paso()) {
      if (n == INT16_MAX)
        throw ErrorQor(ErrDesbordamiento, "Desbordamiento: hay más de 32767 filas" +
                                              LugarEnArchivo(t, nombre, 0) + ".");
      CadaArreglo(t, m, [](auto& v) { v.emplace_back(); });
      fila(++n);
    }
    m.*t.cuenta = static_cast<int16_t>(n);
    return n > 0;
  }
  if (!s->Paso()) return false;
  const int n = static_cast<int>(EntradasDe(t, m));
  for (int i = 1; i <= n; ++i) {
    if (i > 1 && !s->Paso()) FaltanFilas(t, nombre, i - 1, n);
    fila(i);
  }
  return true;  // rows beyond the beam's entries are not read
}

// What the reader gives a table that holds no rows of the beam, or values not given.
void Completar(const TablaViga& t, bool hayFilas, ModeloViga& m) {
  const ColumnaViga* columnas = t.columnas.data();
  if (columnas == tablas::Tramos && hayFilas)
    for (int i = 1; i <= m.NT; ++i) m.FMTramo[i] = m.FMayoracion;
  if (columnas == tablas::Juntas && !hayFilas) ApoyosPorDefecto(m);
  if (columnas == tablas::TiposDivuz) {
    // A type size not greater than 0 is 0.30 x 0.50 for concrete and stays 0 for steel;
    // one that is no finite number stays, for the checks to name it.
    const bool concreto = m.OpcionConcreto == 0;
    if (!hayFilas) {
      m.NumTiposDivuz = 1;
      m.B1.push_back(0);
      m.T1.push_back(0);
      m.Designacion.emplace_back();
    }
    for (int k = 1; k <= m.NumTiposDivuz; ++k) {
      auto noDada = [](double medida) { return std::isfinite(medida) && medida <= 0; };
      if (noDada(m.B1[k])) m.B1[k] = concreto ? 0.3 : 0.0;
      if (noDada(m.T1[k])) m.T1[k] = concreto ? 0.5 : 0.0;
    }
  }
}

// ---------------------------------------------------------------- writing

// The INSERT of one table, prepared once for each set of columns its rows set (the
// load counts decide the slots a CargasTramos row sets) and reused for every row.
class Insercion {
 public:
  Insercion(BaseDatos& bd, const TablaViga& t) : bd_(bd), t_(t) {}

  // Adds the row of entry i under `nombre`. With `apoyada`, the support sizes of
  // a joint not held vertically are stored as 0.
  void Fila(const ModeloViga& m, size_t i, const std::string& nombre, const std::vector<bool>* apoyada) {
    Sentencia& s = Preparada(m, i);
    int n = 1;
    s.Enlazar(n++, nombre);
    if (!t_.numero.empty()) s.Enlazar(n++, static_cast<int64_t>(i));
    const bool cero = apoyada && !(*apoyada)[i];
    ColumnasDeFila(t_, m, i, [&](const ColumnaViga& c, int k) {
      if (cero && c.trato == Trato::MedidaApoyo)
        s.Enlazar(n++, 0.0);
      else
        std::visit([&](auto p) { s.Enlazar(n++, ValorCelda(Celda(m, p, i, k))); }, c.campo);
    });
    s.Ejecutar();
    s.Reiniciar();
  }

 private:
  using Clave = std::array<int16_t, KCargas>;

  Sentencia& Preparada(const ModeloViga& m, size_t i) {
    Clave clave{};
    for (size_t q = 0; q < t_.cargas.size(); ++q) clave[q] = CuentaDe(t_.cargas[q], m, i);
    auto& s = preparadas_[clave];
    if (!s) s = std::make_unique<Sentencia>(bd_, Sql(m, i));
    return *s;
  }

  std::string Sql(const ModeloViga& m, size_t i) const {
    std::string columnas = "NombreViga";
    if (!t_.numero.empty()) columnas += ", " + std::string(t_.numero);
    size_t n = t_.numero.empty() ? 1 : 2;
    ColumnasDeFila(t_, m, i, [&](const ColumnaViga& c, int k) {
      columnas += ", " + NombreColumna(c, k);
      ++n;
    });
    return "INSERT INTO " + std::string(t_.nombre) + " (" + columnas + ") VALUES (" + Marcas(n) + ")";
  }

  BaseDatos& bd_;
  const TablaViga& t_;
  std::map<Clave, std::unique_ptr<Sentencia>> preparadas_;
};


void Borrar(BaseDatos& bd, std::string_view tabla, const std::string& nombre) {
  bd.Ejecutar("DELETE FROM " + std::string(tabla) + PorNombre, {nombre});
}

// The beam's rows of the eight tables other than GeneralViga, each table cleared
// of the name first. `conApoyos`: joints without vertical support store 0 sizes.
void EscribirTablas(BaseDatos& bd, const ModeloViga& m, const std::string& nombre, bool conApoyos) {
  const std::vector<bool> apoyada = JuntasApoyadas(m);
  for (const TablaViga& t : std::span(TablasViga).subspan(1)) {
    Borrar(bd, t.nombre, nombre);
    Insercion ins(bd, t);
    const bool medidas = conApoyos && t.filas == FilasTabla::Juntas;
    const size_t n = EntradasDe(t, m);
    for (size_t i = 1; i <= n; ++i) ins.Fila(m, i, nombre, medidas ? &apoyada : nullptr);
  }
}

void InsertarCabecera(BaseDatos& bd, const ModeloViga& m, const std::string& nombre) {
  Insercion(bd, TablaGeneralViga).Fila(m, 0, nombre, nullptr);
}

// Updates the header of the beam's GeneralViga rows; returns the rows changed.
int ActualizarCabecera(BaseDatos& bd, const ModeloViga& m, const std::string& nombre) {
  std::string sql;
  int n = 1;
  for (const ColumnaViga& c : TablaGeneralViga.columnas)
    sql += (sql.empty() ? "" : ", ") + std::string(c.nombre) + " = ?" + std::to_string(++n);
  Sentencia s(bd, "UPDATE " + std::string(TablaGeneralViga.nombre) + " SET " + sql + PorNombre);
  s.Enlazar(1, nombre);
  n = 1;
  for (const ColumnaViga& c : TablaGeneralViga.columnas)
    std::visit([&](auto p) { s.Enlazar(++n, ValorCelda(Celda(m, p, 0, 0))); }, c.campo);
  return s.Ejecutar();
}

std::vector<int64_t> RowidsViga(BaseDatos& bd, const std::string& nombre) {
  Sentencia s(bd, std::string("SELECT rowid FROM GeneralViga") + PorNombre);
  s.Enlazar(1, nombre);
  std::vector<int64_t> r;
  while (s.Paso()) r.push_back(std::get<int64_t>(s.Columna(0)));
  return r;
}

void ExigirNombre(const std::string& nombre) {
  if (nombre.empty()) throw ErrorQor(ErrDatosNoValidos, "La viga no tiene nombre.");
}

}  // namespace

BaseDatos AbrirProyecto(const std::string& ruta) { return BaseDatos(ruta, TablasProyecto); }

void LeerViga(BaseDatos& bd, ModeloViga& m) {
  ModeloViga v;
  v.NombreVigaActual = m.NombreVigaActual;
  if (!LeerTabla(bd, TablaGeneralViga, v)) {
    ValoresInicialesViga(m);
    return;
  }
  if (v.NT < 0)
    throw ErrorQor(ErrDatosNoValidos, "La viga no es válida: el campo NT vale " + std::to_string(v.NT) +
                                          ", un número de tramos negativo" +
                                          LugarEnArchivo(TablaGeneralViga, v.NombreVigaActual, 0) + ".");
  VaciarModelo(v);
  for (const TablaViga& t : std::span(TablasViga).subspan(1)) Completar(t, LeerTabla(bd, t, v), v);
  ComprobarModeloLeido(v);
  m = std::move(v);
}

void SalvarViga(ProyectoAbierto& p, const ModeloViga& m) {
  ComprobarModelo(m);
  const std::string& nombre = m.NombreVigaActual;
  ExigirNombre(nombre);
  BaseDatos& bd = p.BDProyecto;
  int64_t rowid = 0;
  {
    Transaccion t(bd);
    if (p.VigaNueva) {
      if (ExisteViga(bd, nombre))
        throw ErrorQor(ErrDatosNoValidos, "Ya existe una viga con el nombre " + Entre(nombre) + ".");
      InsertarCabecera(bd, m, nombre);
      rowid = bd.UltimoRowid();
    } else {
      const int cambiadas = ActualizarCabecera(bd, m, nombre);
      if (cambiadas != 1)
        throw ErrorQor(ErrSinRegistroActual,
                       cambiadas == 0
                           ? "No se encuentra la viga " + Entre(nombre) + " en el proyecto."
                           : "El proyecto tiene varias vigas con el nombre " + Entre(nombre) + ".");
      rowid = RowidsViga(bd, nombre).front();
    }
    EscribirTablas(bd, m, nombre, true);
    t.Confirmar();
  }
  if (p.RsDivuz.Abierto()) {
    if (p.VigaNueva)
      p.RsDivuz.AnexarFila(rowid);
    else
      p.RsDivuz.RefrescarFila(rowid);
  }
  p.VigaSalvada = true;
  p.VigaNueva = false;
}

void CopiarViga(ProyectoAbierto& p, const ModeloViga& m) {
  ComprobarModeloLeido(m);
  const std::string nombre = p.NombreVigaCopia;
  ExigirNombre(nombre);
  BaseDatos& bd = p.BDProyecto;
  std::vector<int64_t> anteriores;
  int64_t rowid = 0;
  {
    Transaccion t(bd);
    anteriores = RowidsViga(bd, nombre);
    Borrar(bd, "GeneralViga", nombre);
    InsertarCabecera(bd, m, nombre);
    rowid = bd.UltimoRowid();
    EscribirTablas(bd, m, nombre, false);
    t.Confirmar();
  }
  if (p.RsDivuz.Abierto()) {
    for (int64_t r : anteriores) p.RsDivuz.QuitarFila(r);
    p.RsDivuz.AnexarFila(rowid);
  }
}

void BorrarViga(ProyectoAbierto& p, std::string_view nombreVista) {
  const std::string nombre(nombreVista);
  BaseDatos& bd = p.BDProyecto;
  std::vector<int64_t> filas;
  {
    Transaccion t(bd);
    filas = RowidsViga(bd, nombre);
    // GeneralViga last: the beam exists until its other rows are gone.
    for (size_t k = TablasProyecto.size() - 1; k >= 1; --k) Borrar(bd, TablasProyecto[k], nombre);
    t.Confirmar();
  }
  if (p.RsDivuz.Abierto())
    for (int64_t r : filas) p.RsDivuz.QuitarFila(r);
}

void RenombrarViga(ProyectoAbierto& p, std::string_view viejoVista, std::string_view nuevoVista) {
  const std::string viejo(viejoVista), nuevo(nuevoVista);
  ExigirNombre(nuevo);
  BaseDatos& bd = p.BDProyecto;
  std::vector<int64_t> filas;
  {
    Transaccion t(bd);
    if (!MismoNombre(viejo, nuevo) && ExisteViga(bd, nuevo))
      throw ErrorQor(ErrDatosNoValidos, "Ya existe una viga con el nombre " + Entre(nuevo) + ".");
    filas = RowidsViga(bd, viejo);
    for (size_t k = TablasProyecto.size() - 1; k >= 1; --k)
      bd.Ejecutar("UPDATE " + std::string(TablasProyecto[k]) + " SET NombreViga = ?2" + PorNombre,
                  {viejo, nuevo});
    t.Confirmar();
  }
  if (p.RsDivuz.Abierto())
    for (int64_t r : filas) p.RsDivuz.RefrescarFila(r);
}

bool ExisteViga(BaseDatos& bd, std::string_view nombre) {
  Sentencia s(bd, std::string("SELECT 1 FROM GeneralViga") + PorNombre + " LIMIT 1");
  s.Enlazar(1, std::string(nombre));
  return s.Paso();
}

void AbrirRegistrosProyecto(ProyectoAbierto& p) {
  p.RsDivuz = Registros(p.BDProyecto, "GeneralViga", {}, {}, "NombreViga COLLATE NOMBRE");
}
