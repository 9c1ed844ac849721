/*
 * Builds a beam model, its project data, analysis results, view state and steel summary next to a
 * recording canvas, and ties them into one ContextoDibujo so that DibujeViga draws the beam into
 * the recorder. The report callback appends each message and title to two parallel vectors, so a
 * test can count the failures reported and read their titles. A test sets the spans with the
 * constructor or Luces, adjusts the model through the helper methods, calls Dibuje, and then reads
 * the recorded strokes back through Trazos and its narrower filters.
 */
#pragma once
// A beam, its records and a recording picture, for the painter's tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "DibujeViga.h"
#include "LienzoGrabador.h"
#include "OperacionesModelo.h"
#include "ResultadosAnalisis.h"
#include "VigaPrueba.h"

struct Escena {
  ModeloViga viga;
  DatosProyecto proyecto;
  ResultadosAnalisis resultados;
  EstadoVista vista;
  ResumenAcero resumen;
  std::vector<std::string> mensajes, titulos;
  LienzoGrabador lienzo;
  // The context is built from this object's members and from a lambda that captures this. A copy
  // would still report into the original's vectors, which is why copying is deleted below.
  ContextoDibujo ctx{viga, proyecto, resultados, vista, resumen,
                     [this](const std::string& m, const std::string& t) {
                       mensajes.push_back(m);
                       titulos.push_back(t);
                     }};

  // Spans of these lengths, level, no supports, types or loads; no grid.
  explicit Escena(std::initializer_list<double> luces, double ancho = 800, double alto = 600)
      : lienzo(ancho, alto) {
    Luces(luces);
    // With the grid off, counts of lines and strokes see only the beam. A grid would add 88 lines
    // to an 800 x 600 picture.
    vista.CuadriculaActiva = false;
  }
  Escena(const Escena&) = delete;

  // The beam's spans anew, of these lengths.
  void Luces(const std::vector<double>& luces) {
    // Spans are numbered from 1, so luces[0] lands in LT[1]. An empty list leaves NT at 0.
    viga.NT = static_cast<int16_t>(luces.size());
    DimensionarModelo(viga);
    for (size_t i = 0; i < luces.size(); ++i) viga.LT[i + 1] = luces[i];
  }

  void Dibuje() {
    // Clearing first means the filters see only the strokes of this drawing, not those of earlier
    // calls.
    lienzo.Olvide();
    DibujeViga(lienzo, ctx);
  }

  void Desplace(int junta, double xx, double yy) { Desplazar(viga, junta, xx, yy); }
  void Apoyo(int junta, int tipo) { Apoyar(viga, junta, static_cast<int16_t>(tipo)); }
  void Resorte(int junta, double sh, double sv, double sm) { PonerResorte(viga, junta, sh, sv, sm); }
  void Accion(int junta, double momento, double vertical, double horizontal) {
    PonerAccion(viga, junta, momento, vertical, horizontal);
  }
  // Beam type 1 for every span.
  void Seccion(double b1, double t1, const std::string& designacion = "") {
    // Only section type 1 gets dimensions, and every span is pointed at it through VT.
    viga.B1[1] = b1;
    viga.T1[1] = t1;
    viga.Designacion[1] = designacion;
    for (int i = 1; i <= viga.NT; ++i) viga.VT[i] = 1;
  }

  std::vector<Trazo> Trazos(std::function<bool(const Trazo&)> cual) const {
    std::vector<Trazo> r;
    // copy_if keeps the drawing order, and the tests index the results by that order.
    std::copy_if(lienzo.Trazos().begin(), lienzo.Trazos().end(), std::back_inserter(r), cual);
    return r;
  }
  std::vector<Trazo> DeTipo(Trazo::Tipo tipo) const {
    return Trazos([tipo](const Trazo& t) { return t.tipo == tipo; });
  }
  // Shapes filled solid with this colour.
  std::vector<Trazo> Rellenos(Trazo::Tipo tipo, uint32_t color) const {
    return Trazos([=](const Trazo& t) {
      return t.tipo == tipo && t.relleno == RellenoSolido && t.colorRelleno == color;
    });
  }
  // Both plain and boxed texts match, and only on equality of the whole string.
  std::vector<Trazo> Textos(const std::string& texto) const {
    return Trazos([&](const Trazo& t) {
      return (t.tipo == Trazo::Texto || t.tipo == Trazo::TextoCaja) && t.texto == texto;
    });
  }
};

// Corners as a comparable list.
inline std::vector<Punto> Pts(std::initializer_list<Punto> p) { return p; }

// Lets gtest print a Punto as (x, y) in failure messages.
inline void PrintTo(const Punto& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
