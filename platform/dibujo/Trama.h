#pragma once
// Plain pixel work on a 32-bit picture buffer, for the shapes the drawings make by
// the thousand: one-pixel lines and filled polygons, written the way the screen's
// own calls write them (interior filled by alternate rule at pixel centres, lines
// one pixel wide without the last point), with the colour copied or ANDed.
#include <cstdint>
#include <span>

#include "Lienzo.h"

class Trama {
 public:
  // `paso` is the length of a row in pixels.
  Trama(uint32_t* pixeles, int ancho, int alto, int paso)
      : pixeles_(pixeles), ancho_(ancho), alto_(alto), paso_(paso) {}

  // Whether every point lies near enough to the picture for plain pixel work; the
  // rest is left to a painter that clips.
  bool Cabe(std::span<const Punto> puntos) const;
  // The line from a to b, without b's pixel unless `conFinal`.
  void Linea(Punto a, Punto b, uint32_t argb, bool mascara, bool conFinal = false);
  // The inside of the polygon (alternate rule).
  void Relleno(std::span<const Punto> puntos, uint32_t argb, bool mascara);
  // The closed outline of the polygon.
  void Contorno(std::span<const Punto> puntos, uint32_t argb, bool mascara);
  // The colour laid over the picture by a coverage map (rows of `ancho` values,
  // 0 to 255) whose top left corner is at (x, y), as a painter blends antialiased
  // text: each channel becomes c * a / 255 + p * (255 - a) / 255, each term rounded.
  void Cobertura(int64_t x, int64_t y, const uint8_t* valores, int ancho, int alto, uint32_t argb);

 private:
  void Tramo(int y, int x0, int x1, uint32_t argb, bool mascara);

  uint32_t* pixeles_;
  int ancho_, alto_, paso_;
};
