/*
 * Shared helpers for the beam layers: a span's direction, label sizing and measuring, rotated
 * centred text, and the check of a span's beam type.
 */
#include "CapasViga.h"

#include "Primitivas.h"
#include "Redondeo.h"

Direccion PongaAnguloTramo(Pase& p, int tramo) {
  EstadoVista& v = p.vista;
  // For example, joints at (0, 0) and (4, -4) give atan(4 / 4), which is 45 degrees.
  const double a = std::atan((v.JuntaY[tramo] - v.JuntaY[tramo + 1]) /
                             (v.JuntaX[tramo + 1] - v.JuntaX[tramo]));
  v.AnguloTramo = a;
  // The constant users' drawings have always been turned with.
  v.AnguloTramoGrados = a * 180 / 3.14159265358979;
  return {a, std::sin(a), std::cos(a), std::tan(a)};
}

void TamanoTexto(Lienzo& lienzo, double puntos) {
  lienzo.FontSize(8);
  lienzo.FontSize(puntos);
}

Medida MidaTexto(const Lienzo& lienzo, std::string_view texto) {
  return {Px(lienzo.TextWidth(texto)), Px(lienzo.TextHeight(texto))};
}

void EscribaAlineado(Pase& p, const Direccion& dir, std::string_view texto, Medida m,
                     double cx, double cy) {
  const double w = m.w, h = m.h;
  // The text's corner is moved back by half its width and height along the turned axes, so its
  // centre lands on (cx, cy).
  DibujeTextoGirado(p.lienzo, texto, Px(cx - (w / 2 * dir.c + h / 2 * dir.s)),
                    Px(cy - (h / 2 * dir.c - w / 2 * dir.s)), p.vista.AnguloTramoGrados);
}

int TipoConSeccion(const ModeloViga& viga, int tramo) {
  const int t = EnteroCorto(viga.VT.at(tramo));
  // The number counts only if it is within the type count and every per-type array it will index
  // holds it.
  const bool existe = t >= 1 && t <= viga.NumTiposDivuz && static_cast<size_t>(t) < viga.B1.size() &&
                      static_cast<size_t>(t) < viga.T1.size() &&
                      static_cast<size_t>(t) < viga.Designacion.size();
  return existe ? t : 0;
}
