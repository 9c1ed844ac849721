#include "LectorImagenes.h"

#include <QBuffer>
#include <QImageWriter>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cstdlib>

#include <sqlite3.h>

#include "BaseDatos.h"
#include "DecodificadorPng.h"
#include "ErrorQor.h"

namespace {

// The first `n` bytes (all when n < 0) of a stored picture, read straight from its
// pages; the empty array when the row has no such text or blob.
QByteArray BytesGuardados(BaseDatos& bd, const ImagenDocumento& imagen, int n = -1) {
  sqlite3_blob* blob = nullptr;
  if (sqlite3_blob_open(bd.Manejador(), "main", imagen.tabla.toUtf8().constData(), imagen.columna.toUtf8().constData(),
                        imagen.fila, 0, &blob) != SQLITE_OK) {
    sqlite3_blob_close(blob);
    return {};
  }
  const int largo = n < 0 ? sqlite3_blob_bytes(blob) : std::min(n, sqlite3_blob_bytes(blob));
  QByteArray bytes(largo, Qt::Uninitialized);
  const bool leido = sqlite3_blob_read(blob, bytes.data(), largo, 0) == SQLITE_OK;
  sqlite3_blob_close(blob);
  return leido ? bytes : QByteArray();
}

// The largest picture decoded: 2^26 pixels, 256 MB as 32-bit pixels (Qt's own
// limit), none of its sides beyond 32767.
constexpr int64_t LadoMaximo = 32767, PixelesMaximos = int64_t{1} << 26;

// The bytes at `i` as an unsigned number of `n` bytes, little- or big-endian.
uint32_t Natural(const QByteArray& b, int i, int n, bool grande) {
  uint32_t v = 0;
  for (int k = 0; k < n; ++k) v |= uint32_t{static_cast<uint8_t>(b[i + k])} << 8 * (grande ? n - 1 - k : k);
  return v;
}

constexpr char FirmaPng[] = "\x89PNG\r\n\x1a\n";
constexpr int LargoCabecera = 29;  // a PNG's signature and its whole IHDR chunk

// Whether a PNG's IHDR chunk holds a bit depth its colour type allows, and the only
// compression, filter and interlace methods the format has.
bool IhdrLegible(const QByteArray& b) {
  const int bits = static_cast<uint8_t>(b[24]), tipo = static_cast<uint8_t>(b[25]);
  const bool profundidad = tipo == 0   ? bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16
                           : tipo == 3 ? bits == 1 || bits == 2 || bits == 4 || bits == 8
                           : tipo == 2 || tipo == 4 || tipo == 6 ? bits == 8 || bits == 16
                                                                  : false;
  return profundidad && b[26] == 0 && b[27] == 0 && (b[28] == 0 || b[28] == 1);
}

[[noreturn]] void CabeceraPngImposible(const QByteArray& b, const QString& tabla) {
  throw ErrorQor(ErrDatosNoValidos,
                 QString("Un gráfico de la tabla %1 dice ser un PNG de tipo de color %2 y profundidad %3 "
                         "(compresión %4, filtro %5, entrelazado %6): no es una imagen que se pueda leer.")
                     .arg(tabla)
                     .arg(static_cast<uint8_t>(b[25]))
                     .arg(static_cast<uint8_t>(b[24]))
                     .arg(static_cast<uint8_t>(b[26]))
                     .arg(static_cast<uint8_t>(b[27]))
                     .arg(static_cast<uint8_t>(b[28]))
                     .toStdString());
}

// The size a stored picture's BMP or PNG header declares, checked before the picture
// is decoded: Qt would print its own line, or compute beyond an int, over a size out
// of range. Read in 64 bits: a BMP's height is negative when its rows run downwards
// (down to -2^31), and its magnitude is the picture's height. Raises ErrorQor for a
// size no picture may have and for a PNG header the format does not have; nothing
// for another format.
std::optional<QSize> TamanoDeclarado(const QByteArray& cabecera, const QString& tabla) {
  int64_t ancho = 0, alto = 0;
  if (cabecera.size() >= 26 && cabecera.startsWith("BM")) {
    if (Natural(cabecera, 14, 4, false) == 12) {  // the oldest header: unsigned 16-bit sizes
      ancho = Natural(cabecera, 18, 2, false);
      alto = Natural(cabecera, 20, 2, false);
    } else {  // signed 32-bit sizes
      ancho = static_cast<int32_t>(Natural(cabecera, 18, 4, false));
      alto = std::abs(int64_t{static_cast<int32_t>(Natural(cabecera, 22, 4, false))});
    }
  } else if (cabecera.startsWith(QByteArray(FirmaPng, 8)) && cabecera.size() >= LargoCabecera &&
             cabecera.mid(12, 4) == "IHDR") {
    ancho = Natural(cabecera, 16, 4, true);
    alto = Natural(cabecera, 20, 4, true);
    if (!IhdrLegible(cabecera)) CabeceraPngImposible(cabecera, tabla);
  } else {
    return std::nullopt;
  }
  if (ancho < 1 || alto < 1 || ancho > LadoMaximo || alto > LadoMaximo || ancho * alto > PixelesMaximos)
    throw ErrorQor(ErrDatosNoValidos, QString("Un gráfico de la tabla %1 dice medir %2 × %3 píxeles: no es una "
                                              "imagen que se pueda leer (a lo sumo %4 píxeles y %5 de lado).")
                                          .arg(tabla)
                                          .arg(ancho)
                                          .arg(alto)
                                          .arg(PixelesMaximos)
                                          .arg(LadoMaximo)
                                          .toStdString());
  return QSize(static_cast<int>(ancho), static_cast<int>(alto));
}

QImage Decodifique(const QByteArray& bytes, const QString& tabla) {
  TamanoDeclarado(bytes, tabla);
  QImage img = bytes.startsWith(QByteArray(FirmaPng, 8)) ? DecodifiquePng(bytes) : QImage::fromData(bytes);
  if (img.isNull())
    throw ErrorQor(ErrDatosNoValidos, ("Un gráfico de la tabla " + tabla + " no es una imagen válida.").toStdString());
  return img;
}

QByteArray CodifiquePng(QImage imagen) {
  constexpr int PuntosPorMetro = 3780;  // 96 dots per inch: readers show the picture at its pixel size
  imagen.setDotsPerMeterX(PuntosPorMetro);
  imagen.setDotsPerMeterY(PuntosPorMetro);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter escritor(&buffer, "PNG");
  // Light compression: drawings on white shrink nearly as much, several times faster.
  escritor.setQuality(80);
  if (!escritor.write(imagen) || png.isEmpty())
    throw ErrorQor(ErrDatosNoValidos, "No se pudo codificar un gráfico del reporte.");
  return png;
}

bool MismaImagen(const ImagenDocumento& a, const ImagenDocumento& b) {
  return a.fila == b.fila && a.columna == b.columna && a.tabla == b.tabla && a.ruta == b.ruta;
}

// What the read-ahead may hold at once, counted at six bytes a pixel of the largest
// picture: its four bytes of pixels and two for what lies beside them, the stored
// bytes while it is decoded, then the PNG and the encoder's buffers. An estimate, not
// a bound: while a BMP of 24 or 32 bits is decoded its stored and decoded pixels are
// held together, seven or eight bytes a pixel.
constexpr int64_t MemoriaAdelantada = 24 << 20;
constexpr int64_t BytesPorPixel = 6;

// Pictures read ahead: two for each thread of the pool, as long as they fit in the
// memory given; at least one, so that the next is prepared while one is written.
size_t Ventana(const std::vector<ImagenDocumento>& orden) {
  int64_t mayor = 1;  // pixels: a product of two ints fits in 64 bits, and is bounded before it is multiplied
  for (const ImagenDocumento& i : orden)
    mayor = std::max(mayor, std::min(int64_t{i.anchoPx} * i.altoPx, PixelesMaximos) * BytesPorPixel);
  const int64_t porHilos = 2 * std::max(1, QThreadPool::globalInstance()->maxThreadCount());
  return static_cast<size_t>(std::clamp<int64_t>(MemoriaAdelantada / mayor, 1, porHilos));
}

}  // namespace

LectorImagenes::LectorImagenes() = default;
LectorImagenes::~LectorImagenes() {
  for (QFuture<Preparada>& f : enCurso_) f.waitForFinished();
}

BaseDatos& LectorImagenes::Base(const QString& ruta) {
  auto& bd = bases_[ruta];
  if (!bd) bd = std::make_unique<BaseDatos>(ruta.toStdString());
  return *bd;
}

QByteArray LectorImagenes::Bytes(const ImagenDocumento& imagen) {
  BaseDatos& bd = Base(imagen.ruta);
  if (QByteArray bytes = BytesGuardados(bd, imagen); !bytes.isEmpty()) return bytes;
  Sentencia st(bd, "SELECT " + Comillas(imagen.columna.toStdString()) + " FROM " + Comillas(imagen.tabla.toStdString()) +
                       " WHERE rowid = ?1");
  st.Enlazar(1, imagen.fila);
  if (!st.Paso()) throw ErrorQor(ErrSinRegistroActual, "El gráfico ya no está en la base de datos del reporte.");
  const Valor v = st.Columna(0);
  const Blob* b = std::get_if<Blob>(&v);
  return b ? QByteArray(reinterpret_cast<const char*>(b->data()), b->size()) : QByteArray();
}

QSize LectorImagenes::Tamano(const ImagenDocumento& imagen) {
  // A BMP's header alone: the picture itself is read once, when it is written.
  const QByteArray cabecera = BytesGuardados(Base(imagen.ruta), imagen, LargoCabecera);
  if (const std::optional<QSize> t = TamanoDeclarado(cabecera, imagen.tabla); t && cabecera.startsWith("BM")) return *t;
  return Imagen(imagen).size();
}

void LectorImagenes::Anticipe(std::vector<ImagenDocumento> orden, Forma forma) {
  for (QFuture<Preparada>& f : enCurso_) f.waitForFinished();
  enCurso_.clear();
  orden_ = std::move(orden);
  siguiente_ = 0;
  forma_ = forma;
  ventana_ = Ventana(orden_);
}

void LectorImagenes::Complete() {
  // The database is read here, one picture after another; the decoding and encoding
  // run side by side on the pool.
  for (size_t k = siguiente_ + enCurso_.size(); enCurso_.size() < ventana_ && k < orden_.size(); ++k) {
    const Forma forma = forma_;
    // The stored bytes are let go once decoded, before the encoding.
    enCurso_.push_back(QtConcurrent::run([forma, bytes = Bytes(orden_[k]), tabla = orden_[k].tabla]() mutable {
      Preparada p;
      try {
        p.imagen = Decodifique(std::exchange(bytes, QByteArray()), tabla);
        if (forma == Forma::Png) p.png = CodifiquePng(std::exchange(p.imagen, QImage()));
      } catch (const std::exception& e) {
        p.falla = QString::fromUtf8(e.what());
      }
      return p;
    }));
  }
  int64_t adelanto = 0;
  for (size_t k = siguiente_; k < siguiente_ + enCurso_.size(); ++k)
    adelanto += int64_t(orden_[k].anchoPx) * orden_[k].altoPx * BytesPorPixel;
  mayorAdelanto_ = std::max(mayorAdelanto_, adelanto);
}

std::optional<LectorImagenes::Preparada> LectorImagenes::Siguiente(const ImagenDocumento& imagen) {
  if (siguiente_ >= orden_.size() || !MismaImagen(orden_[siguiente_], imagen)) {
    ++leidasAlPedir_;
    return std::nullopt;
  }
  Complete();
  Preparada p = enCurso_.front().takeResult();
  enCurso_.pop_front();
  ++siguiente_;
  Complete();  // the next, while this one is written
  if (!p.falla.isEmpty()) throw ErrorQor(ErrDatosNoValidos, p.falla.toStdString());
  return p;
}

QImage LectorImagenes::Imagen(const ImagenDocumento& imagen) {
  if (forma_ == Forma::Imagen)
    if (std::optional<Preparada> p = Siguiente(imagen)) return std::move(p->imagen);
  return Decodifique(Bytes(imagen), imagen.tabla);
}

QByteArray LectorImagenes::Png(const ImagenDocumento& imagen) {
  if (forma_ == Forma::Png)
    if (std::optional<Preparada> p = Siguiente(imagen)) return std::move(p->png);
  return CodifiquePng(Imagen(imagen));
}
