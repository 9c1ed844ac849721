#pragma once
// What the image back end keeps of the texts it measures and writes, so that a
// redraw of thousands of labels copies coverage instead of laying out and
// rasterising each one again: every font as Qt draws it, and in each font every
// text's glyphs and width, the coverage of every glyph at each turn and sub-pixel
// offset it was written at, and which of those make each text at each turn.
//
// Memory stays bounded: texts live in two generations. When the newer one has
// taken its share, the older is dropped and the newer becomes the older; a text
// found in the older one moves back to the newer, so the labels a drawing keeps
// writing survive while those of an old zoom or another beam go. The glyphs of a
// font start over when they outgrow their share; texts keep those they use.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRawFont>

#include "Lienzo.h"

class MemoriaTextos {
 public:
  // One glyph's coverage (0 to 255) at one turn and sub-pixel offset: rows of
  // `ancho` values, the box's top left corner at (izquierda, arriba) from the
  // whole-pixel part of the glyph's origin.
  struct Glifo {
    int izquierda = 0, arriba = 0, ancho = 0, alto = 0;
    std::vector<uint8_t> valores;
  };
  // A glyph of a text, its origin's whole-pixel part at (x, y) from the text's
  // reference corner.
  struct Pieza {
    int x = 0, y = 0;
    std::shared_ptr<const Glifo> glifo;
  };
  // A text turned by `escapement` tenths of a degree, glyph by glyph: blended in
  // this order they give the very pixels a painter writes, also where the
  // antialiased edges of neighbouring glyphs overlap.
  struct Cobertura {
    int32_t escapement = 0;
    std::vector<Pieza> piezas;
  };
  // A text's glyphs side by side without shaping, as the screen's plain text
  // output writes them; `completos` is false when the font lacks one of them.
  struct Texto {
    QList<quint32> indices;
    QList<QPointF> posiciones;
    double ancho = 0;
    bool completos = false;
    std::vector<Cobertura> giros;
  };

 private:
  struct HashTexto {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Textos = std::unordered_map<std::string, Texto, HashTexto, std::equal_to<>>;
  // A glyph at a turn, its origin that far past a whole pixel.
  struct ClaveGlifo {
    quint32 indice;
    int32_t escapement;
    double dx, dy;
    friend bool operator==(const ClaveGlifo&, const ClaveGlifo&) = default;
  };
  struct HashGlifo {
    size_t operator()(const ClaveGlifo& c) const;
  };
  using Glifos = std::unordered_map<ClaveGlifo, std::shared_ptr<const Glifo>, HashGlifo>;

 public:
  // A picture font made ready to draw and measure, with its texts and glyphs.
  struct FuenteLista {
    Fuente clave;
    QFont qt;
    QFontMetricsF metricas;
    QRawFont cruda;
    Textos nuevos, viejos;
    Glifos glifos;
  };

  // `limite`: bytes the newer generation of texts may take (the whole keeps at
  // most about twice that, and a quarter of it in glyphs).
  explicit MemoriaTextos(size_t limite = 16u << 20);
  MemoriaTextos(const MemoriaTextos&) = delete;
  MemoriaTextos& operator=(const MemoriaTextos&) = delete;

  // The font, made the first time it is asked for.
  FuenteLista& Lista(const Fuente& fuente);
  // The text in that font, laid out the first time. The reference holds until the
  // next call to Forme or to Lista for another font.
  Texto& Forme(FuenteLista& fuente, std::string_view texto);
  // The text's coverage at that turn, made the first time; none when the font
  // lacks a glyph (Qt then finds a face that has it), is underlined or the text is
  // too large to keep.
  const Cobertura* Giro(FuenteLista& fuente, Texto& texto, int32_t escapement);
  // The glyph run that writes the text with its top left corner at (0, 0).
  static QGlyphRun Corrida(const FuenteLista& fuente, const Texto& texto);

  // Bytes held by the texts and glyphs (an estimate of the heap they use, that
  // counts a glyph again for every text that uses it).
  size_t Bytes() const { return nuevos_ + viejos_ + glifos_; }

 private:
  // What a kept text or turn costs, the same when it is counted in and out.
  static size_t Peso(const std::string& clave, const Texto& texto);
  static size_t Peso(const Cobertura& cobertura);
  void Renueve();  // the newer generation becomes the older
  // The glyph at that place of a text turned by `giro`, rasterised the first time
  // its sub-pixel offset comes up; without coverage when too large to keep.
  Pieza Busque(FuenteLista& fuente, quint32 indice, QPointF posicion, int32_t escapement,
               const QTransform& giro);
  std::shared_ptr<const Glifo> Rasterice(const QRawFont& cruda, quint32 indice, QPointF posicion,
                                         QPoint entero, const QTransform& giro);
  // Makes the clear sheet at least that large, its painter active.
  void Borrador(int ancho, int alto);

  size_t limite_;
  size_t nuevos_ = 0, viejos_ = 0, glifos_ = 0;
  std::vector<std::unique_ptr<FuenteLista>> fuentes_;
  FuenteLista* ultima_ = nullptr;
  // The text found last: a label is measured and then written straight away.
  const FuenteLista* fuenteReciente_ = nullptr;
  Textos::value_type* reciente_ = nullptr;
  // Where glyphs are rasterised: an 8-bit sheet kept clear, with its painter
  // active and its pixels (rows of `paso_` bytes) at hand.
  QImage borrador_;
  QPainter pintor_;
  uint8_t* hoja_ = nullptr;
  qsizetype paso_ = 0;
};
