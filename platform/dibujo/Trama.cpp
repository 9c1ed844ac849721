#include "Trama.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <QVarLengthArray>

void Trama::Tramo(int y, int x0, int x1, uint32_t argb, bool mascara) {
  if (y < 0 || y >= alto_) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, ancho_ - 1);
  uint32_t* fila = pixeles_ + static_cast<ptrdiff_t>(y) * paso_;
  if (mascara) {
    for (int x = x0; x <= x1; ++x) fila[x] &= argb;
  } else if (x0 <= x1) {
    std::fill(fila + x0, fila + x1 + 1, argb);
  }
}

bool Trama::Cabe(std::span<const Punto> puntos) const {
  const int64_t margen = 2 * (int64_t{ancho_} + alto_);
  for (const Punto& p : puntos)
    if (p.x < -margen || p.y < -margen || p.x > ancho_ + margen || p.y > alto_ + margen) return false;
  return true;
}

void Trama::Linea(Punto a, Punto b, uint32_t argb, bool mascara, bool conFinal) {
  if ((a.x < 0 && b.x < 0) || (a.y < 0 && b.y < 0) || (a.x >= ancho_ && b.x >= ancho_) ||
      (a.y >= alto_ && b.y >= alto_))
    return;  // wholly outside
  if (a.y == b.y) {  // level: one run of the row (the grid, dimension and flange lines)
    const int fin = b.x + (conFinal ? 0 : (a.x < b.x ? -1 : 1));
    if (a.x != b.x || conFinal) Tramo(a.y, std::min(a.x, fin), std::max(a.x, fin), argb, mascara);
    return;
  }
  if (a.x == b.x) {  // upright: the grid and the axis lines
    if (a.x < 0 || a.x >= ancho_) return;
    const int paso = a.y < b.y ? 1 : -1;
    const int fin = b.y + (conFinal ? 0 : -paso);
    const int y0 = std::max(std::min(a.y, fin), 0), y1 = std::min(std::max(a.y, fin), alto_ - 1);
    for (int y = y0; y <= y1; ++y) {
      uint32_t& p = pixeles_[static_cast<ptrdiff_t>(y) * paso_ + a.x];
      p = mascara ? (p & argb) : argb;
    }
    return;
  }
  int64_t x = a.x, y = a.y;
  const int64_t dx = std::llabs(int64_t{b.x} - a.x), dy = -std::llabs(int64_t{b.y} - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  int64_t error = dx + dy;
  const int64_t pasos = std::max(dx, -dy) + (conFinal ? 1 : 0);
  for (int64_t k = 0; k < pasos; ++k) {
    if (x >= 0 && y >= 0 && x < ancho_ && y < alto_) {
      uint32_t& p = pixeles_[y * paso_ + x];
      p = mascara ? (p & argb) : argb;
    }
    const int64_t e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y += sy;
    }
  }
}

namespace {

// The smallest whole number not below v, for the moderate values of a picture.
int Techo(double v) {
  const int i = static_cast<int>(v);
  return i < v ? i + 1 : i;
}

struct Arista {
  int fila0, fila1;  // the rows whose centres the edge crosses: fila0 <= y < fila1
  double y0, x0, pendiente;
  // Where the edge crosses the centre line of row y.
  double Corte(int y) const { return x0 + (y + 0.5 - y0) * pendiente; }
};

}  // namespace

void Trama::Relleno(std::span<const Punto> puntos, uint32_t argb, bool mascara) {
  const size_t n = puntos.size();
  QVarLengthArray<Arista, 8> aristas;
  int ymin = alto_, ymax = -1;
  for (size_t i = 0; i < n; ++i) {
    Punto p = puntos[i], q = puntos[(i + 1) % n];
    if (p.y == q.y) continue;  // level edges cross no centre line
    if (p.y > q.y) std::swap(p, q);
    aristas.append({p.y, q.y, double(p.y), double(p.x), (double(q.x) - p.x) / (double(q.y) - p.y)});
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, q.y - 1);
  }
  ymin = std::max(ymin, 0);
  ymax = std::min(ymax, alto_ - 1);
  // Pixels whose centres lie between two crossings, taken in pairs from the left.
  const auto tramo = [&](int y, double izquierda, double derecha) {
    Tramo(y, Techo(izquierda - 0.5), Techo(derecha - 0.5) - 1, argb, mascara);
  };
  if (aristas.size() == 2) {
    // Then both cross every row the polygon covers (the arrows and bars of the
    // drawings, by the thousand).
    for (int y = ymin; y <= ymax; ++y) {
      const double a = aristas[0].Corte(y), b = aristas[1].Corte(y);
      tramo(y, std::min(a, b), std::max(a, b));
    }
    return;
  }
  QVarLengthArray<double, 8> cortes(aristas.size());
  for (int y = ymin; y <= ymax; ++y) {
    qsizetype cuantos = 0;
    for (const Arista& a : aristas) {
      if (y < a.fila0 || y >= a.fila1) continue;
      const double x = a.Corte(y);
      qsizetype k = cuantos++;
      for (; k > 0 && cortes[k - 1] > x; --k) cortes[k] = cortes[k - 1];
      cortes[k] = x;
    }
    for (qsizetype k = 0; k + 1 < cuantos; k += 2) tramo(y, cortes[k], cortes[k + 1]);
  }
}

void Trama::Contorno(std::span<const Punto> puntos, uint32_t argb, bool mascara) {
  for (size_t i = 0; i < puntos.size(); ++i)
    Linea(puntos[i], puntos[(i + 1) % puntos.size()], argb, mascara);
}

namespace {

// Each 8-bit channel of v times a / 255, rounded, two channels at a time.
inline uint32_t PorAlfa(uint32_t v, uint32_t a) {
  uint32_t rb = (v & 0xFF00FF) * a;
  rb = ((rb + ((rb >> 8) & 0xFF00FF) + 0x800080) >> 8) & 0xFF00FF;
  uint32_t ag = ((v >> 8) & 0xFF00FF) * a;
  ag = (ag + ((ag >> 8) & 0xFF00FF) + 0x800080) & 0xFF00FF00;
  return ag | rb;
}

inline uint32_t Mezcla(uint32_t argb, uint32_t fondo, uint32_t a) {
  return PorAlfa(argb, a) + PorAlfa(fondo, 255 - a);
}

#ifdef __SSE2__
// The same for four pixels at once, a channel in each 16-bit lane.
inline __m128i PorAlfa(__m128i v, __m128i a) {
  const __m128i t = _mm_mullo_epi16(v, a);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(128)), 8);
}

// `color`: the colour's channels in the lanes of two pixels; `cuatro`: four coverages.
inline void Mezcla4(uint32_t* destino, __m128i color, uint32_t cuatro) {
  const __m128i cero = _mm_setzero_si128(), lleno = _mm_set1_epi16(255);
  __m128i a = _mm_cvtsi32_si128(static_cast<int>(cuatro));
  a = _mm_unpacklo_epi8(a, a);
  a = _mm_unpacklo_epi16(a, a);  // each coverage in its pixel's four bytes
  const __m128i a0 = _mm_unpacklo_epi8(a, cero), a1 = _mm_unpackhi_epi8(a, cero);
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(destino));
  const __m128i r0 = _mm_add_epi16(PorAlfa(color, a0),
                                   PorAlfa(_mm_unpacklo_epi8(d, cero), _mm_sub_epi16(lleno, a0)));
  const __m128i r1 = _mm_add_epi16(PorAlfa(color, a1),
                                   PorAlfa(_mm_unpackhi_epi8(d, cero), _mm_sub_epi16(lleno, a1)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(destino), _mm_packus_epi16(r0, r1));
}
#endif

}  // namespace

void Trama::Cobertura(int64_t x, int64_t y, const uint8_t* valores, int ancho, int alto,
                      uint32_t argb) {
  const int64_t x0 = std::max<int64_t>(x, 0), x1 = std::min<int64_t>(x + ancho, ancho_);
  const int64_t y0 = std::max<int64_t>(y, 0), y1 = std::min<int64_t>(y + alto, alto_);
#ifdef __SSE2__
  const __m128i color = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(argb)), _mm_setzero_si128());
#endif
  for (int64_t fy = y0; fy < y1; ++fy) {
    const uint8_t* c = valores + (fy - y) * ancho + (x0 - x);
    uint32_t* p = pixeles_ + fy * paso_ + x0;
    const int64_t n = x1 - x0;
    int64_t k = 0;
#ifdef __SSE2__
    for (; k + 4 <= n; k += 4) {
      uint32_t cuatro;
      std::memcpy(&cuatro, c + k, 4);
      if (cuatro != 0) Mezcla4(p + k, color, cuatro);
    }
#endif
    for (; k < n; ++k)
      if (c[k] != 0) p[k] = Mezcla(argb, p[k], c[k]);
  }
}
