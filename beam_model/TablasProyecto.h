#pragma once
// The columns of the project file and the record fields they fill: one description
// per table and one per span-load kind with numbered slots. The beam reader, the
// beam writers, the project data row and ComprobarModelo all walk these lists; no
// other code names a column of the file.
#include <array>
#include <cfloat>
#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "DatosProyecto.h"
#include "ModeloViga.h"

// What a column holds: Text; Integer, Long and Byte (16-, 32- and 8-bit whole
// numbers); Double; Yes/No (True stored as -1); a date stored as "dd/MM/yyyy".
enum class Clase : uint8_t { Texto, Entero, Largo, Byte, Doble, SiNo, Fecha };

// The values a numeric column may hold. The default takes every finite number.
struct Intervalo {
  double desde = -DBL_MAX, hasta = DBL_MAX;
  bool sinDesde = false;  // desde itself is excluded
  constexpr bool Contiene(double v) const { return (sinDesde ? v > desde : v >= desde) && v <= hasta; }
  constexpr bool Acota() const { return sinDesde || desde != -DBL_MAX || hasta != DBL_MAX; }
};

// The numbers the editor's number cells hold: at most 9,999,999,999.99, and no less
// than -99,999,999.99 where they take negatives.
inline constexpr double MaximoEntrada = 9999999999.99;
inline constexpr double MinimoEntrada = -99999999.99;
// What the analysis divides by or takes the root of: above 0.
inline constexpr Intervalo Positivo{0, DBL_MAX, true};
// A project value that cannot be negative: a cover, a weight, a shape factor.
inline constexpr Intervalo NoNegativo{0, DBL_MAX};

// Columns whose values the readers and writers treat beyond their kind.
enum class Trato : uint8_t {
  Comun,
  Junta,        // a joint number of the beam (0: a row not yet given its joint)
  TipoViga,     // a beam type of the beam, a whole number stored as a Double (0: not yet given)
  MedidaApoyo,  // stored as 0 at a joint without vertical support (SalvarViga)
  MedidaTipo,   // an empty or non-positive size falls back to the material's default
  Posicion,     // a load's place from the span's first joint, measured horizontally:
                // 0 to the span's horizontal length
};

template <class P>
struct MiembroDe;
template <class T, class R>
struct MiembroDe<T R::*> {
  using tipo = T;
};
// The value type behind a field: T for a field of T, of std::vector<T> or of
// std::vector<std::array<T, N>>.
template <class T>
struct ElementoDe {
  using tipo = T;
};
template <class T>
struct ElementoDe<std::vector<T>> : ElementoDe<T> {};
template <class T, size_t N>
struct ElementoDe<std::array<T, N>> : ElementoDe<T> {};

template <class T>
constexpr Clase ClaseDe() {
  using E = typename ElementoDe<T>::tipo;
  if constexpr (std::is_same_v<E, int16_t>) return Clase::Entero;
  else if constexpr (std::is_same_v<E, int32_t>) return Clase::Largo;
  else if constexpr (std::is_same_v<E, uint8_t>) return Clase::Byte;
  else if constexpr (std::is_same_v<E, double>) return Clase::Doble;
  else if constexpr (std::is_same_v<E, bool>) return Clase::SiNo;
  else if constexpr (std::is_same_v<E, std::chrono::year_month_day>) return Clase::Fecha;
  else return Clase::Texto;
}

// One column: its name (the prefix of a numbered load column), the record field
// it fills, and what it may hold. The kind follows from the field's type.
template <class R, class... T>
struct Columna {
  using Campo = std::variant<T R::*...>;
  std::string_view nombre;
  Campo campo;
  Intervalo intervalo{};
  Trato trato = Trato::Comun;
  constexpr Clase clase() const {
    return std::visit([](auto p) { return ClaseDe<typename MiembroDe<decltype(p)>::tipo>(); }, campo);
  }
};

// A beam field: a header value, an array by span, joint or list row, or an array
// by span and load slot.
using ColumnaViga =
    Columna<ModeloViga, int16_t, uint8_t, double, std::vector<int16_t>, std::vector<int32_t>,
            std::vector<uint8_t>, std::vector<double>, std::vector<std::string>,
            std::vector<Slots10I>, std::vector<Slots10D>, std::vector<Slots5I>, std::vector<Slots5D>>;
using ColumnaDatos = Columna<DatosProyecto, std::string, bool, double, std::chrono::year_month_day>;

// The cell of field `p` for row i and load slot k (the indices a field does not
// have are ignored).
template <class M, class T, class R>
constexpr auto& Celda(M& r, T R::*p, size_t, int) {
  return r.*p;
}
template <class M, class T, class R>
constexpr auto& Celda(M& r, std::vector<T> R::*p, size_t i, int) {
  return (r.*p)[i];
}
template <class M, class T, size_t N, class R>
constexpr auto& Celda(M& r, std::vector<std::array<T, N>> R::*p, size_t i, int k) {
  return (r.*p)[i][static_cast<size_t>(k)];
}

// A span-load kind held in numbered slots: its count column, its cap, and the
// fields of each slot. Slot k of a field is the column named by the field's
// prefix followed by k ("P1" .. "P10", "W6_5").
struct CargaConLista {
  TipoCarga tipo;
  ColumnaViga cuenta;
  int tope;
  std::span<const ColumnaViga> campos;
};

// How a beam table's rows map to the model.
enum class FilasTabla : uint8_t {
  Cabecera,  // the beam's one row: header fields
  Tramos,    // row i (in `numero` order) is span i, NT rows
  Juntas,    // row j is joint j, NT + 1 rows
  Lista,     // every row is one entry of a list whose count is `cuenta`
};

struct TablaViga {
  std::string_view nombre;
  FilasTabla filas;
  std::span<const ColumnaViga> columnas;
  // Written as the row number; on reading it only orders the rows (Tramo, Numero,
  // Tipo). Empty for the joint lists, ordered by their first column.
  std::string_view numero = {};
  int16_t ModeloViga::*cuenta = nullptr;  // Lista: the count of its entries
  std::string_view lista = {};            // Lista: the list as messages name it
  std::span<const CargaConLista> cargas = {};
  // The column the reader orders the rows by; rows with one value of it come in the
  // order the file stores them (ascending rowid).
  constexpr std::string_view Orden() const {
    return filas == FilasTabla::Cabecera ? "rowid" : numero.empty() ? columnas.front().nombre : numero;
  }
};

namespace tablas {

using M = ModeloViga;
using D = DatosProyecto;

inline constexpr ColumnaViga GeneralViga[] = {
    {"NT", &M::NT},
    {"OpcionConcreto", &M::OpcionConcreto},  // any value but 0 is steel
    {"OpcionCarga", &M::OpcionCarga},
    {"FMayoracionTC", &M::FMayoracionTC},  // kept as read: nothing reads it
    // Any factor multiplies: the drawings and the design refuse, naming it, a
    // factored value or a scale it puts beyond any number.
    {"FMayoracion", &M::FMayoracion}};
// A length of any size or sign places the joints: below 0 the span runs backwards,
// as a joint displaced past its neighbour makes it (the drawings refuse one too long
// to draw).
inline constexpr ColumnaViga Tramos[] = {{"LT", &M::LT},
                                         {"VT", &M::VT, {}, Trato::TipoViga}};
inline constexpr ColumnaViga Juntas[] = {{"NombreEje", &M::NombreEje},
                                         {"LDer", &M::LDer, {}, Trato::MedidaApoyo},
                                         {"LIzq", &M::LIzq, {}, Trato::MedidaApoyo},
                                         {"HC", &M::HC, {}, Trato::MedidaApoyo}};
inline constexpr ColumnaViga JuntasDesplazadas[] = {
    {"R3", &M::R3, {}, Trato::Junta}, {"XX", &M::XX}, {"YY", &M::YY}};
inline constexpr ColumnaViga JuntasRestringidas[] = {{"R1", &M::R1, {}, Trato::Junta},
                                                     {"Apoyo", &M::Apoyo}};  // 1 to 4; any other restrains nothing
inline constexpr ColumnaViga JuntasResortes[] = {
    {"R10", &M::R10, {}, Trato::Junta}, {"SH10", &M::SH10}, {"SV10", &M::SV10}, {"SM10", &M::SM10}};
inline constexpr ColumnaViga TiposDivuz[] = {{"B1", &M::B1, {}, Trato::MedidaTipo},
                                             {"T1", &M::T1, {}, Trato::MedidaTipo},
                                             {"Designacion", &M::Designacion}};
inline constexpr ColumnaViga AccionesNodales[] = {
    {"R2", &M::R2, {}, Trato::Junta}, {"QC1", &M::QC1}, {"QC2", &M::QC2}, {"QC3", &M::QC3}};

// CargasTramos: the kinds without slots, then the kinds held in slots.
constexpr Trato EnTramo = Trato::Posicion;
inline constexpr ColumnaViga CargasTramos[] = {{"W1", &M::W1}, {"Gravedad", &M::Gravedad},
                                               {"W4", &M::W4}, {"W5", &M::W5},
                                               {"la5", &M::la5, {}, EnTramo}};
inline constexpr ColumnaViga Cargas2[] = {{"P", &M::P}, {"LP", &M::Lp, {}, EnTramo}};
inline constexpr ColumnaViga Cargas3[] = {
    {"W3_", &M::W3_}, {"La3_", &M::La3_, {}, EnTramo}, {"Lb3_", &M::Lb3_, {}, EnTramo}};
inline constexpr ColumnaViga Cargas6[] = {
    {"W6_", &M::W6_}, {"La6_", &M::La6_, {}, EnTramo}, {"Lb6_", &M::Lb6_, {}, EnTramo}};
inline constexpr ColumnaViga Cargas7[] = {
    {"W7_", &M::W7_}, {"La7_", &M::La7_, {}, EnTramo}, {"Lb7_", &M::Lb7_, {}, EnTramo}};
inline constexpr ColumnaViga Cargas8[] = {{"WIzq8_", &M::WIzq8_},
                                          {"WDer8_", &M::WDer8_},
                                          {"La8_", &M::La8_, {}, EnTramo},
                                          {"Lb8_", &M::Lb8_, {}, EnTramo}};

constexpr CargaConLista Carga(TipoCarga tipo, std::string_view cuenta, std::vector<int16_t> M::*campo,
                              int tope, std::span<const ColumnaViga> campos) {
  return {tipo, {cuenta, campo}, tope, campos};
}
inline constexpr CargaConLista CargasConLista[] = {
    Carga(CargaPuntual, "CantW2", &M::CantW2, MaxCargas10, Cargas2),
    Carga(CargaUniformeParcial, "CantW3", &M::CantW3, MaxCargas10, Cargas3),
    Carga(CargaTriangularDerecha, "CantW6", &M::CantW6, MaxCargas5, Cargas6),
    Carga(CargaTriangularIzquierda, "CantW7", &M::CantW7, MaxCargas5, Cargas7),
    Carga(CargaTrapezoidalParcial, "CantW8", &M::CantW8, MaxCargas5, Cargas8)};

inline constexpr ColumnaDatos GeneralProyecto[] = {
    {"Proyecto", &D::Proyecto},         {"Propietario", &D::Propietario},
    {"Fecha", &D::Fecha},               {"Calculista", &D::Calculista},
    {"Comentario", &D::Comentario},     {"Cliente", &D::Cliente},
    {"PPV", &D::PPV},                   {"DEFCOR", &D::DEFCOR},
    {"FC", &D::FC, Positivo},           {"FY", &D::FY, Positivo},
    {"D8", &D::D8, NoNegativo},           {"PesoConcreto", &D::PesoConcreto, NoNegativo},
    {"CFormaConcreto", &D::CFormaConcreto, NoNegativo}, {"ModuloAcero", &D::ModuloAcero, Positivo},
    {"PesoAcero", &D::PesoAcero, NoNegativo}, {"CFormaAcero", &D::CFormaAcero, NoNegativo},
    {"OpcionEstribos", &D::OpcionEstribos}};

}  // namespace tablas

inline constexpr std::string_view TablaDatosProyecto = "GeneralProyecto";

// The nine beam tables, in the order the beam writers and the reader take them.
inline constexpr TablaViga TablasViga[] = {
    {"GeneralViga", FilasTabla::Cabecera, tablas::GeneralViga},
    {"Tramos", FilasTabla::Tramos, tablas::Tramos, "Tramo"},
    {"Juntas", FilasTabla::Juntas, tablas::Juntas, "Numero"},
    {"JuntasDesplazadas", FilasTabla::Lista, tablas::JuntasDesplazadas, {}, &ModeloViga::NumJuntasDesplazadas,
     "las juntas desplazadas"},
    {"Juntasrestringidas", FilasTabla::Lista, tablas::JuntasRestringidas, {},
     &ModeloViga::NumJuntasRestringidas, "las juntas restringidas"},
    {"JuntasResortes", FilasTabla::Lista, tablas::JuntasResortes, {}, &ModeloViga::NumJuntasResortes,
     "las juntas con resortes"},
    {"TiposDivuz", FilasTabla::Lista, tablas::TiposDivuz, "Tipo", &ModeloViga::NumTiposDivuz,
     "los tipos de viga"},
    {"CargasTramos", FilasTabla::Tramos, tablas::CargasTramos, "Tramo", nullptr, {},
     tablas::CargasConLista},
    {"AccionesNodales", FilasTabla::Lista, tablas::AccionesNodales, {}, &ModeloViga::NumAccionesNodales,
     "las acciones nodales"}};
inline constexpr const TablaViga& TablaGeneralViga = TablasViga[0];
inline constexpr const TablaViga& TablaCargasTramos = TablasViga[7];

// The ten tables of a project file: the project data first, then the beam tables.
inline constexpr std::array<std::string_view, 10> TablasProyecto = [] {
  std::array<std::string_view, 10> r{TablaDatosProyecto};
  for (size_t t = 0; t < std::size(TablasViga); ++t) r[t + 1] = TablasViga[t].nombre;
  return r;
}();

// Where a value of the file lies, for messages: " (tabla Tramos, viga "V-1",
// tramo 2)"; a row number of 0 names no row.
std::string LugarEnArchivo(const TablaViga& t, const std::string& viga, int fila);
// NT and NT + 1; a negative NT raises ErrSubindice, NT + 1 beyond 16 bits the
// overflow error, each naming the field.
size_t TramosDe(const ModeloViga& m);
size_t JuntasDe(const ModeloViga& m);
// The entries 1 to n of a table's arrays that the model uses: NT, NT + 1, the
// list's count (a negative count as 0), or 1 for the header.
size_t EntradasDe(const TablaViga& t, const ModeloViga& m);
// A number as messages write it: the shortest text that reads back as it.
std::string TextoNumero(double v);
// What a value must be to lie in r, as messages end: "ser mayor que 0" (desde
// excluded), followed by " y a lo sumo 1000" when r has an upper bound; "ser 0 o
// mayor", "estar entre 1 y 4".
std::string TextoIntervalo(const Intervalo& r);

// Calls fn(column) for every column of a beam table: its own columns, then for
// each load kind its count and its slot fields.
template <class Fn>
constexpr void CadaColumna(const TablaViga& t, Fn&& fn) {
  for (const ColumnaViga& c : t.columnas) fn(c);
  for (const CargaConLista& carga : t.cargas) {
    fn(carga.cuenta);
    for (const ColumnaViga& c : carga.campos) fn(c);
  }
}

template <class T>
inline constexpr bool EsArreglo = false;
template <class T>
inline constexpr bool EsArreglo<std::vector<T>> = true;

// Calls fn(array) for every array field of a table's columns (the header's
// fields are not arrays).
template <class M, class Fn>
void CadaArreglo(const TablaViga& t, M& m, Fn&& fn) {
  CadaColumna(t, [&](const ColumnaViga& c) {
    std::visit(
        [&](auto p) {
          if constexpr (EsArreglo<typename MiembroDe<decltype(p)>::tipo>) fn(m.*p);
        },
        c.campo);
  });
}

// The count of loads of one kind on span i.
inline int16_t CuentaDe(const CargaConLista& carga, const ModeloViga& m, size_t i) {
  return Celda(m, std::get<std::vector<int16_t> ModeloViga::*>(carga.cuenta.campo), i, 0);
}
