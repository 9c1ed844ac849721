#pragma once
// The rows a concrete beam gives in a CAD project: one builder per table, each
// row in the column order of its table's Columnas. The builders read the beam
// model, the project data and the steel summary; they touch no database.
#include <array>
#include <chrono>
#include <string_view>
#include <vector>

#include "DatosProyecto.h"
#include "ModeloViga.h"
#include "ResumenAcero.h"
#include "Valor.h"

using FilaCad = std::vector<Valor>;

// A table the export writes: its name and the columns it fills, in order.
struct TablaCad {
  std::string_view nombre;
  std::vector<std::string_view> columnas;
};

extern const TablaCad TablaProyecto;
extern const TablaCad TablaVigaDatos;
extern const TablaCad TablaVigaTramos;
extern const TablaCad TablaVigaEjes;
extern const TablaCad TablaVigaEstribos;
extern const TablaCad TablaVigaRefTeorico;

// The thirteen beam tables of a CAD project, each keyed by Nombre, in the order
// a beam is removed from them.
inline constexpr std::array<std::string_view, 13> TablasVigaCad{
    "VigaAuxiliares",          "VigaCortes",
    "VigaDatos",               "VigaEjes",
    "VigaEstribos",            "VigaIguales",
    "VigaParamento",           "VigaRefTeorico",
    "VigaRefuerzoEjeInferior", "VigaRefuerzoEjeSuperior",
    "VigaRefuerzoTramoInferior", "VigaRefuerzoTramoSuperior",
    "VigaTramos"};

// How the exported beams are held up at their joints.
enum class ApoyoCad { SobreDivuz, SobreColumnas };

// The general row of a new CAD project, dated `hoy` ("dd/mm/yyyy").
FilaCad FilaProyecto(const DatosProyecto& datos, std::chrono::year_month_day hoy);
// One row.
FilaCad FilaVigaDatos(const ModeloViga& viga, const DatosProyecto& datos);
// One row per span, in span order.
std::vector<FilaCad> FilasVigaTramos(const ModeloViga& viga);
// One row per joint, in joint order.
std::vector<FilaCad> FilasVigaEjes(const ModeloViga& viga, ApoyoCad apoyo);
// One row per span: the seismic layout when the project's OpcionEstribos is set.
std::vector<FilaCad> FilasVigaEstribos(const ModeloViga& viga, const DatosProyecto& datos);
// One row per span, from a steel summary computed for this beam.
std::vector<FilaCad> FilasVigaRefTeorico(const ModeloViga& viga, const ResumenAcero& resumen);
