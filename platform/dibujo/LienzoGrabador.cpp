/*
 * Records each drawing call as a Trazo in trazos_. Every Trace* override and state call goes
 * through Anote, which copies the picture settings in force, and then fills in the call's own
 * points, text and numbers. The default text metrics depend only on the font size.
 */
#include "LienzoGrabador.h"

#include <QString>

// Counts UTF-16 units, not bytes: "Año" at 8 points is 3 × 8.4 = 25.2 pixels, although its UTF-8
// text has 4 bytes.
double LienzoGrabador::AnchoFijo(std::string_view texto, const Fuente& fuente) {
  const auto caracteres = QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())).size();
  return 1.05 * fuente.tamano * static_cast<double>(caracteres);
}

double LienzoGrabador::AltoFijo(std::string_view, const Fuente& fuente) {
  return 1.5 * fuente.tamano;
}

// The returned reference stays valid only until the next Anote, which may grow the vector.
Trazo& LienzoGrabador::Anote(Trazo::Tipo tipo) {
  Trazo& t = trazos_.emplace_back();
  t.tipo = tipo;
  t.pluma = PenActual();
  t.relleno = FillStyle();
  t.colorRelleno = FillColor();
  t.modo = DrawMode();
  t.colorTexto = ForeColor();
  t.fuente = FuenteActual();
  return t;
}

// Puts the position back at (0, 0) after recording, as Lienzo's Cls contract requires.
void LienzoGrabador::Cls() {
  Anote(Trazo::Cls);
  PongaPosicion({0, 0});
}

void LienzoGrabador::TraceLinea(Punto desde, Punto hasta) {
  Anote(Trazo::Linea).puntos = {desde, hasta};
}

void LienzoGrabador::TracePoligono(std::span<const Punto> puntos) {
  Anote(Trazo::Poligono).puntos.assign(puntos.begin(), puntos.end());
}

void LienzoGrabador::TraceElipse(const Caja& caja) {
  Anote(Trazo::Elipse).puntos = {{caja.izquierda, caja.arriba}, {caja.derecha, caja.abajo}};
}

void LienzoGrabador::TraceArco(Punto desde, Punto centro, int32_t radio, double inicio,
                               double barrido) {
  Trazo& t = Anote(Trazo::Arco);
  t.puntos = {desde, centro};
  t.radio = radio;
  t.inicio = inicio;
  t.barrido = barrido;
}

void LienzoGrabador::TraceTexto(Punto esquina, std::string_view texto, int32_t escapement) {
  Trazo& t = Anote(Trazo::Texto);
  t.puntos = {esquina};
  t.texto = texto;
  t.escapement = escapement;
}

void LienzoGrabador::TraceTextoCaja(const Caja& caja, std::string_view texto, unsigned formato) {
  Trazo& t = Anote(Trazo::TextoCaja);
  t.puntos = {{caja.izquierda, caja.arriba}, {caja.derecha, caja.abajo}};
  t.texto = texto;
  t.formato = formato;
}

void LienzoGrabador::TracePixel(Punto punto, uint32_t color) {
  Trazo& t = Anote(Trazo::Pixel);
  t.puntos = {punto};
  t.color = color;
}
