#pragma once
// The draw target on a QImage through QPainter: what the windows show and what the
// report pictures store. Needs a QGuiApplication (fonts).
#include <QFont>
#include <QImage>
#include <QPainter>

#include "Lienzo.h"

class LienzoImagen : public Lienzo {
 public:
  // A white picture of that size in pixels, at 96 dots per inch.
  LienzoImagen(int ancho, int alto);

  double ScaleWidth() const override { return imagen_.width(); }
  double ScaleHeight() const override { return imagen_.height(); }
  void Cls() override;
  void Refresh() override { Termine(); }
  double TextWidth(std::string_view texto) const override;
  double TextHeight(std::string_view texto) const override;

  void BackColor(uint32_t color) { fondo_ = color; }
  // The picture as drawn so far.
  const QImage& Imagen();

  // The QFont a picture font is drawn with: pixel height as the screen at 96 dpi
  // rounds it, and the face substitutions of PrepareFuentes.
  static QFont FuenteQt(const Fuente& fuente);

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
  QPainter& Pintor();
  void PrepareFiguras();  // pen, brush and composition for lines and shapes
  void PrepareTexto();
  void Termine();

  QImage imagen_;
  QPainter pintor_;
  uint32_t fondo_ = 0xFFFFFF;
};
