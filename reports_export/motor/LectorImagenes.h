#pragma once
// The pictures of a laid-out report, read from the work database. A writer tells the
// reader the pictures it will take, in the order it takes them; the reader reads
// ahead of it: the bytes here, one picture after another, the decoding (and the PNG
// encoding) on the global thread pool, while the writer writes the ones before. The
// read-ahead holds a few pictures at a time, as many as the pool can keep busy within
// a fixed amount of memory, whatever the number of threads.
#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class BaseDatos;

struct ImagenDocumento {
  QString ruta, tabla, columna;  // where the picture's bytes are stored
  int64_t fila = 0;              // its row id
  int anchoPx = 0, altoPx = 0;
};

class LectorImagenes {
 public:
  enum class Forma { Imagen, Png };  // what the pictures are prepared as

  LectorImagenes();
  ~LectorImagenes();
  // The pictures the caller takes next, in its order, and in which form. A picture
  // asked out of that order is read when asked.
  void Anticipe(std::vector<ImagenDocumento> orden, Forma forma);
  QByteArray Bytes(const ImagenDocumento& imagen);
  // Width and height in pixels: from a BMP's header, or the picture decoded.
  QSize Tamano(const ImagenDocumento& imagen);
  QImage Imagen(const ImagenDocumento& imagen);  // raises ErrorQor when it cannot be decoded
  // The picture as PNG bytes at 96 dots per inch.
  QByteArray Png(const ImagenDocumento& imagen);
  // How many pictures were asked out of the announced order and read then.
  int LeidasAlPedir() const { return leidasAlPedir_; }
  // The most memory the pictures held ahead at once could take (six bytes a pixel):
  // within the read-ahead's fixed amount, or one picture when that alone is larger.
  int64_t MayorAdelanto() const { return mayorAdelanto_; }

 private:
  struct Preparada {
    QImage imagen;
    QByteArray png;
    QString falla;  // raised when the picture is taken
  };
  BaseDatos& Base(const QString& ruta);
  // The prepared picture when `imagen` is the next in the announced order.
  std::optional<Preparada> Siguiente(const ImagenDocumento& imagen);
  void Complete();  // fills the read-ahead up to its size
  std::map<QString, std::unique_ptr<BaseDatos>> bases_;
  std::vector<ImagenDocumento> orden_;
  size_t siguiente_ = 0;               // in orden_, the next picture to be taken
  std::deque<QFuture<Preparada>> enCurso_;  // orden_ from siguiente_ on, read and being prepared
  size_t ventana_ = 1;                 // how many pictures the read-ahead holds
  Forma forma_ = Forma::Imagen;
  int leidasAlPedir_ = 0;
  int64_t mayorAdelanto_ = 0;
};
