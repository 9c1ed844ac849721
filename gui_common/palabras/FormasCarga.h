#pragma once
// The eight span-load dialogs described once: their texts, the model fields each
// kind fills, and how the values a dialog accepted reach every marked span. Kept
// apart from the widgets so that the rules can be tested alone.
#include <cstdint>
#include <optional>
#include <vector>

#include "ModeloViga.h"
#include "TablasProyecto.h"

// A column of a multi-row dialog's grid: its two header rows and width (in
// characters). Its model field is the matching field of the kind's slots.
struct ColumnaDialogoCarga {
  const char* encabezado1;
  const char* encabezado2;  // "" with one header row
  double ancho;
};

// A dialog with a count and one grid row per load (kinds 2, 3, 6, 7, 8).
struct FormaCargaMultiple {
  TipoCarga tipo;
  const char* forma;   // the window's name, "Carga03"
  const char* titulo;  // window title
  const char* marco;   // caption of the frame Carga1
  const char* conteo;  // label of the count field
  int filasEncabezado;
  double altoEncabezado;      // points, each header row
  bool topeConEnter;          // Enter in the count field checks the cap
  bool marcaTrasPrellenar;    // a prefilled count counts as a change of the field
  ColumnaDialogoCarga columnas[4];
  const CargaConLista& carga;  // count, cap and slot fields in column order
  int Columnas() const { return int(carga.campos.size()); }
  // Whole-number (magnitude) columns; the others are positions in m.
  bool Magnitud(int columna) const;
};

// A dialog with one magnitude per span (kinds 1, 4, 5).
struct FormaCargaSimple {
  TipoCarga tipo;
  const char* forma;
  const char* titulo;
  const char* marco;
  const char* etiqueta;  // label of the magnitude field
  std::vector<int32_t> ModeloViga::*magnitud;
  bool direccion;  // kind 1: vertical or perpendicular to the span
  bool rampa;      // kind 5: length of each ramp
};

const FormaCargaMultiple& FormaMultiple(TipoCarga tipo);
const FormaCargaSimple& FormaSimple(TipoCarga tipo);
bool EsCargaMultiple(TipoCarga tipo);

// Span i is marked when its entry is exactly 1; a missing entry marks nothing.
bool TramoMarcadoCarga(const std::vector<int16_t>& seleccion, int tramo);
// The first marked span of 1 to NT, 0 when none is.
int PrimerTramoMarcado(const std::vector<int16_t>& seleccion, int nt);

// The marked span of least horizontal length: every place given to the marked spans
// must lie on it. Span 0 when none is marked.
struct TramoMasCorto {
  int tramo = 0;
  double largo = 0;
};
TramoMasCorto TramoMarcadoMasCorto(const ModeloViga& m, const std::vector<int16_t>& seleccion);

// A magnitude as the model holds it: the nearest whole number, halves to the even
// neighbour; nothing when that lies outside 32 bits.
std::optional<int32_t> MagnitudEntera(double valor);

// The loads of a multi-row kind on one span, row by row in column order.
using FilasCarga = std::vector<std::vector<double>>;
FilasCarga CargasDelTramo(const ModeloViga& m, const FormaCargaMultiple& forma, int tramo);

// Writes the accepted values into every marked span and no other: the kind's
// arrays sized to the spans first (entries kept), then each marked span's count
// and rows (magnitudes already whole). Slots beyond the count keep their values.
void EscribaCargasMultiples(ModeloViga& m, const FormaCargaMultiple& forma,
                            const std::vector<int16_t>& seleccion, const FilasCarga& filas);

struct ValorCargaSimple {
  int32_t magnitud = 0;
  uint8_t gravedad = 0;  // kind 1
  double rampa = 0;      // kind 5
};
void EscribaCargaSimple(ModeloViga& m, const FormaCargaSimple& forma,
                        const std::vector<int16_t>& seleccion, const ValorCargaSimple& valor);
