#pragma once
// Stored pictures built byte by byte: BMP headers of any size, BMPs whose rows run
// upwards or downwards, PNGs of every colour type, depth and interlacing with the
// pixels they must decode to, and PNGs damaged past their header.
#include <zlib.h>

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <vector>

inline QByteArray EnteroLe(int64_t v) {
  QByteArray b(4, 0);
  for (int k = 0; k < 4; ++k) b[k] = static_cast<char>(v >> 8 * k);
  return b;
}

inline QByteArray EnteroBe(uint32_t v) {
  QByteArray b(4, 0);
  for (int k = 0; k < 4; ++k) b[k] = static_cast<char>(v >> 8 * (3 - k));
  return b;
}

// The 54 bytes of a 24-bit BMP's headers declaring `ancho` × `alto`, for `pixeles`
// bytes of pixels after them.
inline QByteArray CabeceraBmp(int32_t ancho, int32_t alto, int64_t pixeles = 0) {
  QByteArray b = "BM" + EnteroLe(54 + pixeles) + EnteroLe(0) + EnteroLe(54) + EnteroLe(40) + EnteroLe(ancho) +
                 EnteroLe(alto);
  b += QByteArray("\x01\x00\x18\x00", 4) + EnteroLe(0) + EnteroLe(pixeles);
  return b + QByteArray(54 - b.size(), 0);
}

// A 24-bit BMP of `imagen`'s pixels. Its rows are stored from the bottom up, as most
// writers store them, or, with a negative height, from the top down.
inline QByteArray Bmp24(const QImage& imagen, bool deArribaAbajo) {
  const int ancho = imagen.width(), alto = imagen.height(), linea = (3 * ancho + 3) / 4 * 4;
  QByteArray b = CabeceraBmp(ancho, deArribaAbajo ? -alto : alto, int64_t{linea} * alto);
  for (int r = 0; r < alto; ++r) {
    QByteArray fila(linea, 0);
    for (int x = 0; x < ancho; ++x) {
      const QRgb p = imagen.pixel(x, deArribaAbajo ? r : alto - 1 - r);
      fila[3 * x] = static_cast<char>(qBlue(p));
      fila[3 * x + 1] = static_cast<char>(qGreen(p));
      fila[3 * x + 2] = static_cast<char>(qRed(p));
    }
    b += fila;
  }
  return b;
}

// A picture that is not the same upside down: each pixel its own colour.
inline QImage ImagenAsimetrica(int ancho, int alto) {
  QImage imagen(ancho, alto, QImage::Format_RGB32);
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x) imagen.setPixel(x, y, qRgb(40 * x % 256, 60 * y % 256, (x * 7 + y * 29) % 256));
  return imagen;
}

// A PNG chunk: its length, type, data and checksum.
inline QByteArray TrozoPng(const char* tipo, const QByteArray& datos) {
  const QByteArray cuerpo = tipo + datos;
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(cuerpo.constData()), static_cast<uInt>(cuerpo.size()));
  return EnteroBe(static_cast<uint32_t>(datos.size())) + cuerpo + EnteroBe(static_cast<uint32_t>(crc));
}

// A PNG's signature and IHDR chunk.
inline QByteArray CabeceraPng(uint32_t ancho, uint32_t alto, char bits = 8, char tipo = 2, char entrelazado = 0) {
  return QByteArray("\x89PNG\r\n\x1a\n", 8) +
         TrozoPng("IHDR", EnteroBe(ancho) + EnteroBe(alto) + bits + tipo + QByteArray(2, 0) + entrelazado);
}

struct FormaPng {
  int bits, tipo;
  bool entrelazado = false, transparencia = false;  // a tRNS chunk
};

inline int CanalesPng(int tipo) { return tipo == 2 ? 3 : tipo == 4 ? 2 : tipo == 6 ? 4 : 1; }

// Channel c of pixel (x, y): over a few pixels it takes every value of a small depth.
inline int MuestraPng(int x, int y, int c, int bits) {
  const int v = (x * 7 + y * 13 + c * 5 + 3) % (1 << std::min(bits, 8));
  return bits == 16 ? v * 257 : v;
}

// A sample's value in eight bits.
inline int OchoBits(int muestra, int bits) { return bits == 16 ? muestra / 257 : muestra * 255 / ((1 << bits) - 1); }

inline QRgb ColorDePaleta(int i) { return qRgba(i * 37 % 256, i * 91 % 256, 255 - i, 255 - i * 16 % 256); }

// One row of the pixels at `xs` of row y, after its filter byte (none).
inline QByteArray FilaPng(const std::vector<int>& xs, int y, const FormaPng& f) {
  QByteArray fila(1, 0);
  unsigned acumulado = 0, llenos = 0;
  for (const int x : xs)
    for (int c = 0; c < CanalesPng(f.tipo); ++c) {
      const unsigned v = static_cast<unsigned>(MuestraPng(x, y, c, f.bits));
      if (f.bits == 16) {
        fila += static_cast<char>(v >> 8);
        fila += static_cast<char>(v);
        continue;
      }
      acumulado = acumulado << f.bits | v;
      if ((llenos += f.bits) == 8) {
        fila += static_cast<char>(acumulado);
        acumulado = llenos = 0;
      }
    }
  if (llenos > 0) fila += static_cast<char>(acumulado << (8 - llenos));
  return fila;
}

// The compressed pixels, row by row or in the seven passes of an interlaced picture.
inline QByteArray DatosPng(int ancho, int alto, const FormaPng& f) {
  struct Pasada {
    int x0, y0, dx, dy;
  };
  const std::vector<Pasada> pasadas = f.entrelazado ? std::vector<Pasada>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8},
                                                                          {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2},
                                                                          {0, 1, 1, 2}}
                                                    : std::vector<Pasada>{{0, 0, 1, 1}};
  QByteArray crudos;
  for (const Pasada& p : pasadas) {
    std::vector<int> xs;
    for (int x = p.x0; x < ancho; x += p.dx) xs.push_back(x);
    if (!xs.empty())
      for (int y = p.y0; y < alto; y += p.dy) crudos += FilaPng(xs, y, f);
  }
  return qCompress(crudos).mid(4);  // qCompress puts the length before the zlib stream
}

// Two bytes of a tRNS sample.
inline QByteArray Muestra16(int v) { return QByteArray(1, static_cast<char>(v >> 8)) + static_cast<char>(v); }

// A PNG of `ancho` × `alto` pixels of MuestraPng's samples. Its tRNS, if any, makes
// pixel (0, 0)'s colour transparent, or gives each palette entry ColorDePaleta's alpha.
inline QByteArray PngArmado(int ancho, int alto, const FormaPng& f) {
  QByteArray png = CabeceraPng(ancho, alto, static_cast<char>(f.bits), static_cast<char>(f.tipo),
                               f.entrelazado ? 1 : 0);
  if (f.tipo == 3) {
    QByteArray paleta, alfas;
    for (int i = 0; i < 1 << f.bits; ++i) {
      const QRgb c = ColorDePaleta(i);
      paleta += QByteArray(1, static_cast<char>(qRed(c))) + static_cast<char>(qGreen(c)) + static_cast<char>(qBlue(c));
      alfas += static_cast<char>(qAlpha(c));
    }
    png += TrozoPng("PLTE", paleta);
    if (f.transparencia) png += TrozoPng("tRNS", alfas);
  } else if (f.transparencia) {
    QByteArray clave;
    for (int c = 0; c < CanalesPng(f.tipo); ++c) clave += Muestra16(MuestraPng(0, 0, c, f.bits));
    png += TrozoPng("tRNS", clave);
  }
  return png + TrozoPng("IDAT", DatosPng(ancho, alto, f)) + TrozoPng("IEND", {});
}

// The pixels PngArmado's picture holds, as ARGB32.
inline QImage ImagenDePng(int ancho, int alto, const FormaPng& f) {
  QImage imagen(ancho, alto, QImage::Format_ARGB32);
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x) {
      auto m = [&](int c) { return OchoBits(MuestraPng(x, y, c, f.bits), f.bits); };
      bool clave = f.transparencia;
      for (int c = 0; c < CanalesPng(f.tipo); ++c) clave = clave && MuestraPng(x, y, c, f.bits) == MuestraPng(0, 0, c, f.bits);
      const int opaco = clave ? 0 : 255;
      const QRgb paleta = ColorDePaleta(MuestraPng(x, y, 0, f.bits));
      imagen.setPixel(x, y, f.tipo == 0   ? qRgba(m(0), m(0), m(0), opaco)
                            : f.tipo == 2 ? qRgba(m(0), m(1), m(2), opaco)
                            : f.tipo == 3 ? qRgba(qRed(paleta), qGreen(paleta), qBlue(paleta),
                                                  f.transparencia ? qAlpha(paleta) : 255)
                            : f.tipo == 4 ? qRgba(m(0), m(0), m(0), m(1))
                                          : qRgba(m(0), m(1), m(2), m(3)));
    }
  return imagen;
}

// `png` with the data of its chunk `tipo` replaced, its checksum made anew.
inline QByteArray ConTrozo(const QByteArray& png, const char* tipo, const QByteArray& datos) {
  const qsizetype inicio = png.indexOf(tipo) - 4;
  const qsizetype largo = 12 + static_cast<qsizetype>(static_cast<uint8_t>(png[inicio]) << 24 |
                                                      static_cast<uint8_t>(png[inicio + 1]) << 16 |
                                                      static_cast<uint8_t>(png[inicio + 2]) << 8 |
                                                      static_cast<uint8_t>(png[inicio + 3]));
  return png.left(inicio) + (datos.isNull() ? QByteArray() : TrozoPng(tipo, datos)) + png.mid(inicio + largo);
}

struct PngDanado {
  const char* nombre;
  QByteArray bytes;
};

// PNGs whose header is sound and whose damage lies further on, each of a kind the
// decoder must refuse.
inline std::vector<PngDanado> PngsDanados() {
  const QByteArray color = PngArmado(6, 5, {8, 2}), paleta = PngArmado(6, 5, {4, 3});
  const QByteArray datos = DatosPng(6, 5, {8, 2});
  auto cambiado = [](QByteArray b, qsizetype i) {
    b[i] = static_cast<char>(b[i] ^ 0x5a);
    return b;
  };
  const qsizetype idat = color.indexOf("IDAT") - 4;
  return {
      {"checksum of IHDR", cambiado(color, 29)},
      {"checksum of IDAT", cambiado(color, color.indexOf("IEND") - 5)},
      {"file cut inside IDAT", color.left(idat + 8 + datos.size() / 2)},
      {"compressed stream cut short", ConTrozo(color, "IDAT", datos.left(datos.size() / 2))},
      {"compressed stream damaged", ConTrozo(color, "IDAT", cambiado(datos, datos.size() / 2))},
      {"no IEND", color.left(color.size() - 12)},
      {"palette of 7 bytes", ConTrozo(paleta, "PLTE", QByteArray(7, 9))},
      {"no palette", ConTrozo(paleta, "PLTE", QByteArray())},
      {"huge chunk length", color.left(idat) + EnteroBe(0xFFFFFFF0) + color.mid(idat + 4)},
  };
}
