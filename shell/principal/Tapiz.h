#pragma once
// The settings file Tapiz.qor of the data folder: ten records of 128 bytes, each
// holding one value at its start, little-endian; and the placing of the wallpaper
// in the main window.
#include <QString>
#include <cstdint>
#include <functional>

#include "ControlesQor.h"

struct Sesion;

inline constexpr int LargoRegistroTapiz = 128;
inline constexpr int RegistrosArchivoTapiz = 10;
inline constexpr int MaximoRutaTapiz = LargoRegistroTapiz - 2;  // bytes of the path in record 1

// The ten records as stored, before the reading rules repair them.
struct RegistrosTapiz {
  QString Archivo;                    // 1: length (16 bits) and the path's bytes
  uint8_t AlineacionVertical = 0;     // 2
  uint8_t AlineacionHorizontal = 0;   // 3
  int16_t Ajustar = 0;                // 4: -1 true, 0 false
  uint8_t Estilo = 0;                 // 5
  uint8_t TamanoLetra = 0;            // 6
  uint32_t ColorFondo = 0;            // 7
  uint32_t ColorTexto = 0;            // 8
  int16_t Centrado = 0;               // 9
  int16_t Tradicional = 0;            // 10
};

QString RutaArchivoTapiz(const QString& carpetaDatos);
QString RutaTapizPredeterminado(const QString& carpetaDatos);

// Reads the records; a missing file is created empty first. Values beyond the end
// of the file read as 0; record 1 reads as the empty text when its bytes do not fit
// the file or the record. A file that cannot be opened reads as all zeros.
RegistrosTapiz LeaRegistrosTapiz(const QString& ruta);

// Whether a wallpaper path fits record 1.
bool RutaTapizCabe(const QString& ruta);

// Writes the ten records, all or nothing. A path that does not fit record 1, or a
// file that cannot be written, raises ErrorQor and leaves the file as it was.
void EscribaRegistrosTapiz(const QString& ruta, const RegistrosTapiz& registros);

RegistrosTapiz RegistrosTapizPredeterminados(const QString& carpetaDatos);

// Reads the settings file into the session's settings values, repairing values out
// of range. When the wallpaper entry is blank, names no file, or names a file that
// `cargar` cannot load as a picture, the file is rewritten with the defaults (the
// values read stay in force for this run) and the default picture is loaded when
// it exists. `cargar` loads a picture into the wallpaper control and says whether
// it could.
void LeaAjustesTapiz(Sesion& sesion, const std::function<bool(const QString&)>& cargar);

// Where the wallpaper goes: sizing mode, position and size, from the settings, the
// window's inner size (sw, sh), the bottom panel's height (ph) and the picture
// control's current size (w, h).
struct ColocacionTapiz {
  ModoImagen modo;
  int izquierda, arriba, ancho, alto;
};
ColocacionTapiz CalculeColocacionTapiz(bool ajustar, uint8_t alineacionVertical,
                                       uint8_t alineacionHorizontal, int sw, int sh, int ph,
                                       int w, int h);
