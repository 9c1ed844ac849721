#pragma once
// The report as laid out pages: the template bound to its data, every item placed
// on its page in twips. The viewer, the printer and every export read this one
// model, so they agree page for page. Pictures are referred to, not held: the
// writers read them ahead from the work database as they go (LectorImagenes.h).
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "LectorImagenes.h"
#include "ReportePlantilla.h"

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

// A value in a number format: "0", "0.00", "#,##0.00" (decimals after the point,
// thousands grouping with the comma).
QString FormatearNumero(double valor, const QString& formato);

// The items of a page in reading order, grouped into lines (items whose tops lie
// within half their height of each other), left to right.
std::vector<std::vector<const ElementoDocumento*>> LineasDePagina(const PaginaDocumento& pagina);

// The pictures of a page in reading order (the first item of each line), of one zone
// or of all, added to `imagenes`.
void AgregueImagenes(std::vector<ImagenDocumento>& imagenes, const PaginaDocumento& pagina,
                     std::optional<ZonaPagina> zona = std::nullopt);
// Every picture of the report in reading order, as the HTML page and the workbook take them.
std::vector<ImagenDocumento> ImagenesEnLectura(const DocumentoReporte& doc);
