#pragma once
// The layers of the beam painter and what they share within one drawing.
// Coordinates are computed in double precision and rounded once (Px).
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "ContextoDibujo.h"
#include "Lienzo.h"

// The screen x of the leftmost joint and the screen y of the lowest joint (the base
// line) of the last drawing.
inline double BordeIzquierdo(const EstadoVista& v) { return v.OrigenX - v.AnchoViga / 2 * v.EscalaVista; }
inline double LineaBase(const EstadoVista& v) { return v.OrigenY + v.EscalaVista * v.AltoViga / 2; }

// One drawing: the picture, the records, K and the half depth d of the span bodies.
struct Pase {
  Lienzo& lienzo;
  const ModeloViga& viga;
  const DatosProyecto& proyecto;
  EstadoVista& vista;
  double K = 0;
  int16_t d = 0;

  int NumJuntas() const { return viga.NT + 1; }
  // Screen point of joint j.
  double X(int j) const { return vista.JuntaX[j] * vista.EscalaVista + vista.OrigenX; }
  double Y(int j) const { return vista.JuntaY[j] * vista.EscalaVista + vista.OrigenY; }
  // Screen point of span i's middle.
  double XMedio(int i) const {
    return (vista.JuntaX[i] + vista.JuntaX[i + 1]) / 2 * vista.EscalaVista + vista.OrigenX;
  }
  double YMedio(int i) const {
    return (vista.JuntaY[i] + vista.JuntaY[i + 1]) / 2 * vista.EscalaVista + vista.OrigenY;
  }
  double LineaBase() const { return ::LineaBase(vista); }
  bool JuntaValida(int j) const { return j >= 1 && j <= NumJuntas(); }
  bool EsAcero() const { return viga.OpcionConcreto != 0; }
  // A span whose joints share their x has no direction: no body, label or loads.
  bool TramoVertical(int i) const { return vista.JuntaX[i + 1] == vista.JuntaX[i]; }
};

// A span's direction, set into AnguloTramo and AnguloTramoGrados.
struct Direccion {
  double a, s, c, t;
};
Direccion PongaAnguloTramo(Pase& p, int tramo);

// Sets the picture's font size the way every label does: 8 points, then its own.
void TamanoTexto(Lienzo& lienzo, double puntos);

// A text's width and height in the font in force, rounded to whole pixels.
struct Medida {
  int32_t w, h;
};
Medida MidaTexto(const Lienzo& lienzo, std::string_view texto);

// Writes a text centred on (cx, cy), turned with the span's direction.
void EscribaAlineado(Pase& p, const Direccion& dir, std::string_view texto, Medida m,
                     double cx, double cy);

// The beam type whose section a span shows, 0 when its number names none.
int TipoConSeccion(const ModeloViga& viga, int tramo);

// Layers, in the order the painter runs them.
void DibujeCuerpos(Pase& p);
void DibujeEjes(Pase& p);
void DibujeCotas(Pase& p);
void DibujeApoyos(Pase& p);
void DibujeResortes(Pase& p);
void DibujeSecciones(Pase& p);
void DibujeCargasTramos(Pase& p);
void DibujeNombresEjes(Pase& p);
void DibujeAccionesNodales(Pase& p);
void DibujeTitulo(Pase& p);
void DibujeNumerosJuntas(Pase& p);
