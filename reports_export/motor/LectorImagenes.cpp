#include "LectorImagenes.h"

#include <QBuffer>
#include <QImageWriter>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cstdlib>

#include <sqlite3.h>

#include "BaseDatos.h"
#include "ErrorQor.h"

namespace {

QString Comillas(const QString& nombre) { return '"' + nombre + '"'; }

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

// Width and height of a stored picture from the first bytes of its BMP file.
bool TamanoBmp(const QByteArray& cabecera, int& ancho, int& alto) {
  if (cabecera.size() < 26 || !cabecera.startsWith("BM")) return false;
  auto entero = [&](int i) {
    return static_cast<int32_t>(static_cast<uint8_t>(cabecera[i]) | static_cast<uint8_t>(cabecera[i + 1]) << 8 |
                                static_cast<uint8_t>(cabecera[i + 2]) << 16 |
                                static_cast<uint32_t>(static_cast<uint8_t>(cabecera[i + 3])) << 24);
  };
  ancho = entero(18);
  alto = std::abs(entero(22));
  return ancho > 0 && alto > 0;
}

QImage Decodifique(const QByteArray& bytes, const QString& tabla) {
  QImage img = QImage::fromData(bytes);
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

// What the read-ahead may hold at once. A picture costs its stored bytes until it is
// decoded, then its pixels and, while it is encoded, the encoder's buffers: six bytes a
// pixel at most.
constexpr int64_t MemoriaAdelantada = 24 << 20;
constexpr int64_t BytesPorPixel = 6;

// Pictures read ahead: two for each thread of the pool, as long as they fit in the
// memory given; at least one, so that the next is prepared while one is written.
size_t Ventana(const std::vector<ImagenDocumento>& orden) {
  int64_t mayor = 1;
  for (const ImagenDocumento& i : orden) mayor = std::max(mayor, int64_t(i.anchoPx) * i.altoPx * BytesPorPixel);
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
  Sentencia st(bd, ("SELECT " + Comillas(imagen.columna) + " FROM " + Comillas(imagen.tabla) + " WHERE rowid = ?1").toStdString());
  st.Enlazar(1, imagen.fila);
  if (!st.Paso()) throw ErrorQor(ErrSinRegistroActual, "El gráfico ya no está en la base de datos del reporte.");
  const Valor v = st.Columna(0);
  const Blob* b = std::get_if<Blob>(&v);
  return b ? QByteArray(reinterpret_cast<const char*>(b->data()), b->size()) : QByteArray();
}

QSize LectorImagenes::Tamano(const ImagenDocumento& imagen) {
  // The BMP header alone: the picture itself is read once, when it is written.
  int ancho = 0, alto = 0;
  if (TamanoBmp(BytesGuardados(Base(imagen.ruta), imagen, 26), ancho, alto)) return {ancho, alto};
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
