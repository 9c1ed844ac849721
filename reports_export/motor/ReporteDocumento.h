#pragma once
// The report as laid out pages: the template bound to its data, every item placed
// on its page in twips. The viewer, the printer and every export read this one
// model, so they agree page for page. Pictures are referred to, not held: each is
// read from the work database when it is drawn or written, one at a time.
#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <memory>
#include <vector>

#include "ReportePlantilla.h"

class BaseDatos;

struct ImagenDocumento {
  QString ruta, tabla, columna;  // where the picture's bytes are stored
  int64_t fila = 0;              // its row id
  int anchoPx = 0, altoPx = 0;
};

enum class TipoDibujo { Texto, Linea, Imagen };
// Where an item lies on its page: the page header and footer repeat on every page.
enum class ZonaPagina { Cuerpo, Encabezado, Pie };

struct ElementoDocumento {
  TipoDibujo tipo = TipoDibujo::Texto;
  QRectF caja;  // twips on the page
  QString texto;
  bool esNumero = false;  // a numeric field: `numero` is its value, `texto` as formatted
  double numero = 0;
  QString formato;        // the field's number format
  FuenteReporte fuente;
  Qt::Alignment alineacion = Qt::AlignLeft;
  double grosor = 15;
  ImagenDocumento imagen;
  ZonaPagina zona = ZonaPagina::Cuerpo;
  QString modeloNumero;  // a page number: its text with {pagina} and {paginas}
};

struct PaginaDocumento {
  std::vector<ElementoDocumento> elementos;
};

struct DocumentoReporte {
  double anchoPagina = 0, altoPagina = 0;  // twips
  double margenIzquierdo = 0, margenDerecho = 0, margenSuperior = 0, margenInferior = 0;
  double altoEncabezado = 0, altoPie = 0;  // of the page header and footer bands
  std::vector<PaginaDocumento> paginas;
};

// Reads the bound template's data and lays the report out. A table without a
// location, a missing table or column, or a picture that cannot be read raises
// ErrorQor with a Spanish description.
DocumentoReporte ArmarDocumento(const PlantillaReporte& plantilla);

// Reads the pictures of a document, keeping its databases open between pictures.
// Once told the document (Anticipe), it reads each picture once, in reading order,
// and decodes or encodes a few pictures ahead on the global thread pool, while the
// caller writes the one before; a picture asked out of that order is read then.
class LectorImagenes {
 public:
  enum class Forma { Imagen, Png };  // what the pictures are prepared as

  LectorImagenes();
  ~LectorImagenes();
  void Anticipe(const DocumentoReporte& doc, Forma forma);
  QByteArray Bytes(const ImagenDocumento& imagen);
  QImage Imagen(const ImagenDocumento& imagen);  // raises ErrorQor when it cannot be decoded
  // The picture as PNG bytes at 96 dots per inch.
  QByteArray Png(const ImagenDocumento& imagen);

 private:
  struct Preparada {
    QImage imagen;
    QByteArray png;
    QString falla;  // raised when the picture is taken
  };
  BaseDatos& Base(const QString& ruta);
  // The next prepared picture when `imagen` is the next in reading order.
  std::optional<Preparada> Siguiente(const ImagenDocumento& imagen);
  void Prepare();  // starts the window after the pictures read so far
  QFuture<Preparada> enCurso_;
  std::map<QString, std::unique_ptr<BaseDatos>> bases_;
  std::vector<ImagenDocumento> orden_;
  size_t siguiente_ = 0;  // in orden_, the next picture to be taken
  std::deque<Preparada> listas_;
  Forma forma_ = Forma::Imagen;
};

// A value in a number format: "0", "0.00", "#,##0.00" (decimals after the point,
// thousands grouping with the comma).
QString FormatearNumero(double valor, const QString& formato);

// The items of a page in reading order, grouped into lines (items whose tops lie
// within half their height of each other), left to right.
std::vector<std::vector<const ElementoDocumento*>> LineasDePagina(const PaginaDocumento& pagina);
