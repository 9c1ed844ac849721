#include "DecodificadorPng.h"

#include <png.h>

#include <cstring>

namespace {

struct Lectura {
  explicit Lectura(const QByteArray& b) : bytes(b) {}
  const QByteArray& bytes;
  png_structp png = nullptr;
  png_infop info = nullptr;
  qsizetype leidos = 0;
  QImage imagen;
};

void LeaBytes(png_structp png, png_bytep destino, size_t n) {
  Lectura& l = *static_cast<Lectura*>(png_get_io_ptr(png));
  if (n > static_cast<size_t>(l.bytes.size() - l.leidos)) png_error(png, "fin de los datos");
  std::memcpy(destino, l.bytes.constData() + l.leidos, n);
  l.leidos += static_cast<qsizetype>(n);
}

[[noreturn]] void Falle(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void Avise(png_structp, png_const_charp aviso) { qWarning("libpng warning: %s", aviso); }

// Every colour type and depth read as four 8-bit samples in QImage's order.
QImage::Format PidaArgb32(png_structp png, png_infop info) {
  png_set_expand(png);  // palette, gray below 8 bits, tRNS as alpha
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  const bool alfa =
      (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  constexpr bool Menor = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;  // ARGB32 is B, G, R, A in memory
  if (!alfa) png_set_filler(png, 0xff, Menor ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
  if (Menor) png_set_bgr(png);
  else png_set_swap_alpha(png);
  return alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

// Runs with libpng's errors jumping out of it: it holds nothing to be destroyed.
void LeaImagen(Lectura& l) {
  // As Qt's reader: a window too small for the compressed stream is a common writers' fault.
  png_set_option(l.png, PNG_MAXIMUM_INFLATE_WINDOW, PNG_OPTION_ON);
  png_set_read_fn(l.png, &l, LeaBytes);
  png_read_info(l.png, l.info);
  const QImage::Format formato = PidaArgb32(l.png, l.info);
  const int pasadas = png_set_interlace_handling(l.png);
  png_read_update_info(l.png, l.info);
  const png_uint_32 ancho = png_get_image_width(l.png, l.info), alto = png_get_image_height(l.png, l.info);
  if (png_get_rowbytes(l.png, l.info) != size_t{4} * ancho) png_error(l.png, "formato");
  l.imagen = QImage(static_cast<int>(ancho), static_cast<int>(alto), formato);
  if (l.imagen.isNull()) png_error(l.png, "memoria");
  uchar* const pixeles = l.imagen.bits();
  const qsizetype linea = l.imagen.bytesPerLine();
  for (int p = 0; p < pasadas; ++p)  // each pass of an interlaced picture fills in its own pixels
    for (png_uint_32 y = 0; y < alto; ++y) png_read_row(l.png, pixeles + y * linea, nullptr);
  png_read_end(l.png, nullptr);
}

bool LeaProtegido(Lectura& l) {
  if (setjmp(png_jmpbuf(l.png))) return false;
  LeaImagen(l);
  return true;
}

}  // namespace

QImage DecodifiquePng(const QByteArray& bytes) {
  Lectura l(bytes);
  l.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Falle, Avise);
  if (!l.png) return {};
  l.info = png_create_info_struct(l.png);
  const bool leida = l.info && LeaProtegido(l);
  png_destroy_read_struct(&l.png, &l.info, nullptr);
  return leida ? std::move(l.imagen) : QImage();
}
