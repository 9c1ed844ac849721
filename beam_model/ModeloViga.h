#pragma once
// The beam held in memory: header, per-span and per-joint arrays, the row lists
// and the span loads of the eight kinds. Every array is used from index 1; entry 0
// exists and is never read. The fields mirror the beam tables of the project file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Slots of the two-dimensional span-load arrays: 0 to 10 for kinds 2 and 3,
// 0 to 5 for kinds 6, 7 and 8.
inline constexpr int MaxCargas10 = 10;
inline constexpr int MaxCargas5 = 5;
using Slots10I = std::array<int32_t, MaxCargas10 + 1>;
using Slots10D = std::array<double, MaxCargas10 + 1>;
using Slots5I = std::array<int32_t, MaxCargas5 + 1>;
using Slots5D = std::array<double, MaxCargas5 + 1>;

// Support kinds held in Apoyo.
enum TipoApoyo : int16_t {
  ApoyoFijo = 1,      // "Apoyo Fijo": horizontal and vertical restrained
  RodilloEnX = 2,     // "Rodillo en X"
  RodilloEnY = 3,     // "Rodillo en Y"
  Empotramiento = 4,  // horizontal, vertical and rotation restrained
};

// Span-load kinds, numbered as everywhere in the program.
enum TipoCarga : int {
  CargaUniforme = 1,
  CargaPuntual = 2,
  CargaUniformeParcial = 3,
  CargaTriangular = 4,
  CargaTrapezoidal = 5,
  CargaTriangularDerecha = 6,
  CargaTriangularIzquierda = 7,
  CargaTrapezoidalParcial = 8,
};

struct ModeloViga {
  // Header.
  std::string NombreVigaActual;
  int16_t NT = 0;
  uint8_t OpcionConcreto = 0;  // 0 reinforced concrete, 1 steel
  uint8_t OpcionCarga = 0;
  double FMayoracion = 0;
  double FMayoracionTC = 0;

  // Per span, 0 to NT.
  std::vector<double> LT, VT, FMTramo;
  std::vector<bool> TramoMarcado;

  // Per joint, 0 to NT + 1.
  std::vector<std::string> NombreEje;
  std::vector<double> LDer, LIzq, HC;

  // Displaced joints, 0 to NumJuntasDesplazadas.
  int16_t NumJuntasDesplazadas = 0;
  std::vector<int16_t> R3;
  std::vector<double> XX, YY;

  // Restrained joints, 0 to NumJuntasRestringidas.
  int16_t NumJuntasRestringidas = 0;
  std::vector<int16_t> R1, Apoyo;

  // Spring joints, 0 to NumJuntasResortes.
  int16_t NumJuntasResortes = 0;
  std::vector<int16_t> R10;
  std::vector<double> SH10, SV10, SM10;

  // Beam types, 0 to NumTiposDivuz.
  int16_t NumTiposDivuz = 0;
  std::vector<double> B1, T1;
  std::vector<std::string> Designacion;

  // Nodal actions, 0 to NumAccionesNodales.
  int16_t NumAccionesNodales = 0;
  std::vector<int16_t> R2;
  std::vector<double> QC1, QC2, QC3;

  // Span loads, per span 0 to NT, in the column order of the loads table.
  std::vector<int32_t> W1;
  std::vector<uint8_t> Gravedad;  // 0 vertical, 1 perpendicular to the span
  std::vector<int16_t> CantW2;
  std::vector<Slots10I> P;
  std::vector<Slots10D> Lp;
  std::vector<int16_t> CantW3;
  std::vector<Slots10I> W3_;
  std::vector<Slots10D> La3_, Lb3_;
  std::vector<int32_t> W4;
  std::vector<int32_t> W5;
  std::vector<double> la5;
  std::vector<int16_t> CantW6;
  std::vector<Slots5I> W6_;
  std::vector<Slots5D> La6_, Lb6_;
  std::vector<int16_t> CantW7;
  std::vector<Slots5I> W7_;
  std::vector<Slots5D> La7_, Lb7_;
  std::vector<int16_t> CantW8;
  std::vector<Slots5I> WIzq8_, WDer8_;
  std::vector<Slots5D> La8_, Lb8_;

  bool operator==(const ModeloViga&) const = default;
};
