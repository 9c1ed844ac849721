#pragma once
// The report work database Temporal.mdb and its filling: one row of project data
// (Generales) and one stored picture per report drawing (Graficos), made by loading,
// analysing and drawing each chosen beam on a hidden render surface.
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "ProyectoViga.h"

class LienzoImagen;
struct EstadoVista;
struct ResultadosAnalisis;
struct ResumenAcero;

inline constexpr std::array<std::string_view, 2> TablasTemporal{"Generales", "Graficos"};
inline constexpr const char* TituloReporte = "ANALISIS Y DISEÑO DE DIVUZ CONTINUAS";
// The render surface at rest, in pixels (765 x 765 twips).
inline constexpr int LadoSuperficieReposo = 51;
// Picture numbers and beam counts are 16-bit.
inline constexpr int MaximoGraficos = 32767;

// What the print options dialog chose.
struct OpcionesImpresion {
  int16_t VigaImprimir = 0;          // 0 every beam, k the k-th beam of the list
  uint8_t AnexarDiagramas = 0;       // 1: add the moment and shear diagrams
  uint8_t AnexarDesplazamientos = 0; // 1: add reactions and displacements (with diagrams only)
};

// The session records the fill reads and leaves as its last picture left them.
struct DatosImpresion {
  ProyectoAbierto& proyecto;  // BDProyecto and RsDivuz (moved by the fill)
  ModeloViga& viga;
  DatosProyecto& datos;
  ResultadosAnalisis& resultados;
  EstadoVista& vista;
  ResumenAcero& resumen;
  QString usuario;
  QString version;
  QString rutaTemporal;  // <data folder>/Trabajo/Temporal.mdb
};

// Told, while every beam is prepared, the share done (k x 100 / N while beam k is
// made) and the text of the progress label.
using ProgresoImpresion = std::function<void(float porcentaje, const QString& etiqueta)>;

// Path of the work database under the data folder.
QString RutaTemporal(const QString& carpetaDatos);

// Rewrites Temporal.mdb for the chosen beams, in one transaction: a failure leaves
// the file as it was and raises ErrorQor. The surface is back at rest (51 x 51,
// white) afterwards, on failure too. A drawing failure fails the fill.
void LlenarDatosReporte(DatosImpresion& d, const OpcionesImpresion& opciones,
                        LienzoImagen& superficie, const ProgresoImpresion& progreso = {});

// The picture as the bytes of a 24-bit BMP file, encoded in memory; an empty
// picture raises ErrorQor.
Blob ImagenBmp(const QImage& imagen);
