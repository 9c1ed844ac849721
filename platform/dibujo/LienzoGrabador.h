#pragma once
// A draw target that records every call with the settings in force, for tests.
// Text metrics are fixed functions of the font size, so recorded coordinates do
// not depend on the fonts installed; a test may set its own.
#include <functional>
#include <string>
#include <vector>

#include "Lienzo.h"

struct Trazo {
  enum Tipo { Linea, Poligono, Elipse, Arco, Texto, TextoCaja, Pixel, Cls, Refresh,
              Bloqueo, Liberacion };
  Tipo tipo = Linea;
  // Linea: from, to. Poligono: the corners. Elipse and TextoCaja: (left, top),
  // (right, bottom). Arco: the current position it started from, the centre.
  // Texto: the top left corner. Pixel: the point.
  std::vector<Punto> puntos;
  std::string texto;
  int32_t escapement = 0;
  unsigned formato = 0;
  int32_t radio = 0;
  double inicio = 0, barrido = 0;
  uint32_t color = 0;  // Pixel only
  // The settings in force at the call.
  Pluma pluma;
  int relleno = 0;
  uint32_t colorRelleno = 0;
  int modo = 0;
  uint32_t colorTexto = 0;
  Fuente fuente;
};

class LienzoGrabador : public Lienzo {
 public:
  using Medida = std::function<double(std::string_view texto, const Fuente& fuente)>;

  LienzoGrabador(double ancho = 800, double alto = 600) : ancho_(ancho), alto_(alto) {}

  double ScaleWidth() const override { return ancho_; }
  double ScaleHeight() const override { return alto_; }
  void Cls() override;
  void Refresh() override { Anote(Trazo::Refresh); }
  void BloqueeActualizacion() override { Anote(Trazo::Bloqueo); }
  void LibereActualizacion() override { Anote(Trazo::Liberacion); }
  double TextWidth(std::string_view texto) const override { return medidaAncho(texto, FuenteActual()); }
  double TextHeight(std::string_view texto) const override { return medidaAlto(texto, FuenteActual()); }

  // Default metrics: each character 1.05 x the size in points wide, a line 1.5 x
  // the size high (an 8-point text is 12 pixels high).
  static double AnchoFijo(std::string_view texto, const Fuente& fuente);
  static double AltoFijo(std::string_view texto, const Fuente& fuente);
  Medida medidaAncho = AnchoFijo;
  Medida medidaAlto = AltoFijo;

  const std::vector<Trazo>& Trazos() const { return trazos_; }
  void Olvide() { trazos_.clear(); }

 protected:
  void TraceLinea(Punto desde, Punto hasta) override;
  void TracePoligono(std::span<const Punto> puntos) override;
  void TraceElipse(const Caja& caja) override;
  void TraceArco(Punto desde, Punto centro, int32_t radio, double inicio,
                 double barrido) override;
  void TraceTexto(Punto esquina, std::string_view texto, int32_t escapement) override;
  void TraceTextoCaja(const Caja& caja, std::string_view texto, unsigned formato) override;
  void TracePixel(Punto punto, uint32_t color) override;

 private:
  Trazo& Anote(Trazo::Tipo tipo);

  double ancho_, alto_;
  std::vector<Trazo> trazos_;
};
