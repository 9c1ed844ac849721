#pragma once
// The draw target on a QImage through QPainter: what the windows show and what the
// report pictures store. Needs a QGuiApplication (fonts).
#include <optional>
#include <utility>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "Lienzo.h"
#include "MemoriaTextos.h"
#include "Trama.h"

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
  // A new white picture of that size, for a window whose picture box was resized.
  void Redimensione(int ancho, int alto);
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
  // The buffer for plain pixel work, valid while the painter is active.
  Trama Pixeles();
  // The same, but none when the pen needs the painter (dashed or wide).
  std::optional<Trama> TramaRapida();
  void PrepareFiguras();  // pen, brush and composition for lines and shapes
  // The colour as the picture's pixels hold it. A plain &HBBGGRR value is turned
  // round here; a system colour (the text and the picture's own pen, thousands of
  // times a drawing) is taken from the palette once a drawing.
  uint32_t Argb(uint32_t color);
  std::optional<std::pair<uint32_t, uint32_t>> sistema_;
  // The picture's own pen follows the fore colour.
  uint32_t ColorDePluma() const { return PenActual().propia ? ForeColor() : PenActual().color; }
  void PrepareTexto();
  void Termine();
  // The current font; a drawing measures and writes thousands of labels in a
  // handful of fonts, and redraws the same labels.
  MemoriaTextos::FuenteLista& Lista() const { return textos_.Lista(FuenteActual()); }

  QImage imagen_;
  QPainter pintor_;
  uint32_t* pixeles_ = nullptr;
  uint32_t fondo_ = 0xFFFFFF;
  mutable MemoriaTextos textos_;
  // What the painter holds, so that unchanged settings are not set again.
  void PongaPluma(const QPen& pluma);
  QPen plumaPuesta_;
  int rellenoPuesto_ = -1;
  uint32_t colorRellenoPuesto_ = 0;
  int modoPuesto_ = -1;
  bool fuentePuesta_ = false;
};
