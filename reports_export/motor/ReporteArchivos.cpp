#include "ReporteArchivos.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <xlsxwriter.h>

#include "Archivos.h"
#include "CausaLibro.h"
#include "ErrorQor.h"
#include "ReporteDocumento.h"
#include "ReportePintor.h"
#include "ReportePlantilla.h"

namespace {

[[noreturn]] void FallaArchivo(const std::string& ruta, const QString& causa) {
  throw ErrorQor(ErrRuta, "No se pudo escribir el archivo \"" + ruta + "\": " + causa.toStdString());
}

void Reemplace(const std::string& ruta, const QByteArray& bytes) {
  ReemplaceArchivo(ruta, std::string_view(bytes.constData(), bytes.size()));
}

// The workbook library prints its own English lines on standard error, compiled in;
// its failure is reported in Spanish instead. Standard error goes to the null
// device while it works (one export at a time writes a workbook).
class SinMensajesDelLibro {
 public:
  SinMensajesDelLibro() {
    std::fflush(stderr);
    guardado_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nulo = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (guardado_ >= 0 && nulo >= 0) ::dup2(nulo, STDERR_FILENO);
    if (nulo >= 0) ::close(nulo);
  }
  ~SinMensajesDelLibro() {
    std::fflush(stderr);
    if (guardado_ < 0) return;
    ::dup2(guardado_, STDERR_FILENO);
    ::close(guardado_);
  }
  SinMensajesDelLibro(const SinMensajesDelLibro&) = delete;
  SinMensajesDelLibro& operator=(const SinMensajesDelLibro&) = delete;

 private:
  int guardado_ = -1;
};

QString Html(const QString& texto) { return texto.toHtmlEscaped(); }

QString EstiloTexto(const ElementoDocumento& e) {
  QString estilo = QString("font-family:%1;font-size:%2pt").arg(e.fuente.nombre).arg(e.fuente.tamano);
  if (e.fuente.negrita) estilo += ";font-weight:bold";
  if (e.fuente.cursiva) estilo += ";font-style:italic";
  if (e.alineacion & Qt::AlignRight) estilo += ";text-align:right";
  if (e.alineacion & Qt::AlignHCenter) estilo += ";text-align:center";
  return estilo;
}

// Printed from a browser, the page is the report's paper with its margins, and each of
// the report's pages starts a printed page: its page header on top, never at the foot of
// the page before. No line or picture is split across two.
QByteArray EstiloImpresion(const DocumentoReporte& doc) {
  auto pulgadas = [](double twips) { return QString::number(twips / TwipsPorPulgada) + "in"; };
  return QString("<style type=\"text/css\">\n"
                 "@page { size: %1 %2; margin: %3 %4 %5 %6 }\n"
                 "div.pagina + div.pagina { page-break-before: always }\n"
                 "p, table { page-break-inside: avoid }\n"
                 "</style>\n")
      .arg(pulgadas(doc.anchoPagina), pulgadas(doc.altoPagina), pulgadas(doc.margenSuperior),
           pulgadas(doc.margenDerecho), pulgadas(doc.margenInferior), pulgadas(doc.margenIzquierdo))
      .toUtf8();
}

QString Rtf(const QString& texto) {
  QString salida;
  for (const QChar c : texto) {
    const char16_t u = c.unicode();
    if (u == '\\' || u == '{' || u == '}')
      salida += QString('\\') + c;
    else if (u == '\n')
      salida += "\\line ";
    else if (u < 0x80)
      salida += c;
    else if (u >= 0xA0 && u <= 0xFF)  // Latin-1 and code page 1252 agree here
      salida += QString("\\'%1").arg(static_cast<int>(u), 2, 16, QChar('0'));
    else
      salida += QString("\\u%1?").arg(static_cast<int16_t>(u));
  }
  return salida;
}

// A cell's format: the item's font, its alignment and, for a number, its number format
// (ours is Excel's text).
lxw_format* FormatoCelda(lxw_workbook* libro, std::map<QString, lxw_format*>& formatos, const ElementoDocumento& e) {
  const uint8_t alineacion = e.alineacion & Qt::AlignRight     ? LXW_ALIGN_RIGHT
                             : e.alineacion & Qt::AlignHCenter ? LXW_ALIGN_CENTER
                                                               : LXW_ALIGN_LEFT;
  const QString numero = !e.esNumero ? QString() : e.formato.isEmpty() ? QString("0.00") : e.formato;
  const QString clave = QString("%1|%2|%3|%4|%5|%6")
                            .arg(numero, e.fuente.nombre)
                            .arg(e.fuente.tamano)
                            .arg(e.fuente.negrita)
                            .arg(e.fuente.cursiva)
                            .arg(alineacion);
  auto& formato = formatos[clave];
  if (!formato) {
    formato = workbook_add_format(libro);
    if (!numero.isEmpty()) format_set_num_format(formato, numero.toUtf8().constData());
    format_set_font_name(formato, e.fuente.nombre.toUtf8().constData());
    format_set_font_size(formato, e.fuente.tamano);
    if (e.fuente.negrita) format_set_bold(formato);
    if (e.fuente.cursiva) format_set_italic(formato);
    format_set_align(formato, alineacion);
    format_set_align(formato, LXW_ALIGN_VERTICAL_CENTER);
  }
  return formato;
}

void Compruebe(lxw_error error, const std::string& ruta) {
  if (error != LXW_NO_ERROR) FallaArchivo(ruta, CausaLibro(error));
}

// Every picture in reading order, as the HTML page and the workbook take them.
std::vector<ImagenDocumento> ImagenesEnLectura(const DocumentoReporte& doc) {
  std::vector<ImagenDocumento> imagenes;
  for (const PaginaDocumento& pagina : doc.paginas) AgregueImagenes(imagenes, pagina);
  return imagenes;
}

}  // namespace

QByteArray HtmlDocumento(const DocumentoReporte& doc, LectorImagenes& lector) {
  QByteArray html =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">\n"
      "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
      "<title>Reporte de Divuz</title>\n" +
      EstiloImpresion(doc) + "</head>\n<body>\n";
  lector.Anticipe(ImagenesEnLectura(doc), LectorImagenes::Forma::Png);
  int numero = 0;
  for (const PaginaDocumento& pagina : doc.paginas) {
    html += "<div class=\"pagina\">\n";
    for (const auto& linea : LineasDePagina(pagina)) {
      const ElementoDocumento& primero = *linea.front();
      if (primero.tipo == TipoDibujo::Linea) {
        html += "<hr>\n";
      } else if (primero.tipo == TipoDibujo::Imagen) {
        const QByteArray png = lector.Png(primero.imagen);
        html += QString("<p><img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\" alt=\"Gráfico %4\"></p>\n")
                    .arg(QString::fromLatin1(png.toBase64()))
                    .arg(primero.imagen.anchoPx)
                    .arg(primero.imagen.altoPx)
                    .arg(++numero)
                    .toUtf8();
      } else {
        html += "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\"><tr>";
        for (const ElementoDocumento* e : linea)
          html += QString("<td width=\"%1\" style=\"%2\">%3</td>")
                      .arg(qRound(e->caja.width() / 15))
                      .arg(EstiloTexto(*e), Html(e->texto))
                      .toUtf8();
        html += "</tr></table>\n";
      }
    }
    html += "</div>\n";
  }
  html += "</body>\n</html>\n";
  return html;
}

namespace {

QString TwipsRtf(double twips) { return QString::number(qRound(twips)); }

// A page number as RTF fields, so a word processor counts its own pages.
QString NumeroRtf(const QString& modelo) {
  static const QRegularExpression marca(R"(\{(pagina|paginas)\})");
  QString salida;
  qsizetype desde = 0;
  for (auto m = marca.globalMatch(modelo); m.hasNext();) {
    const QRegularExpressionMatch c = m.next();
    salida += Rtf(modelo.mid(desde, c.capturedStart() - desde));
    salida += QString("{\\field{\\*\\fldinst %1}{\\fldrslt 1}}").arg(c.captured(1) == "pagina" ? "PAGE" : "NUMPAGES");
    desde = c.capturedEnd();
  }
  return salida + Rtf(modelo.mid(desde));
}

// One line of texts as a paragraph with a tab stop at each item's column (right
// and centred items at their right edge and centre), as the template places them.
QString LineaTextoRtf(const DocumentoReporte& doc, const std::vector<const ElementoDocumento*>& linea) {
  QString topes, cuerpo;
  for (const ElementoDocumento* e : linea) {
    double tope = e->caja.left();
    QString clase;
    if (e->alineacion & Qt::AlignRight) {
      tope = e->caja.right();
      clase = "\\tqr";
    } else if (e->alineacion & Qt::AlignHCenter) {
      tope = e->caja.center().x();
      clase = "\\tqc";
    }
    tope -= doc.margenIzquierdo;
    if (tope >= 1) {
      topes += clase + "\\tx" + TwipsRtf(tope);
      cuerpo += "\\tab";
    }
    cuerpo += QString("{\\f0\\fs%1%2%3 %4}")
                  .arg(qRound(e->fuente.tamano * 2))
                  .arg(e->fuente.negrita ? "\\b" : "")
                  .arg(e->fuente.cursiva ? "\\i" : "")
                  .arg(e->modeloNumero.isEmpty() ? Rtf(e->texto) : NumeroRtf(e->modeloNumero));
  }
  return "\\pard" + topes + cuerpo + "\\par\n";
}

// The lines of one zone of a page, in ASCII: everything beyond it is escaped. Bytes
// from the start, so that the pictures' hex is never held twice as wide.
QByteArray LineasRtf(const DocumentoReporte& doc, const PaginaDocumento& pagina, ZonaPagina zona,
                     LectorImagenes& lector) {
  QByteArray rtf;
  for (const auto& linea : LineasDePagina(pagina)) {
    const ElementoDocumento& primero = *linea.front();
    if (primero.zona != zona) continue;
    if (primero.tipo == TipoDibujo::Linea) {
      rtf += "\\pard\\brdrb\\brdrs\\brdrw15\\par\n";
    } else if (primero.tipo == TipoDibujo::Imagen) {
      const QByteArray png = lector.Png(primero.imagen);
      rtf += QString("\\pard{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\n")
                 .arg(primero.imagen.anchoPx)
                 .arg(primero.imagen.altoPx)
                 .arg(qRound(primero.caja.width()))
                 .arg(qRound(primero.caja.height()))
                 .toLatin1();
      rtf += png.toHex() + "}\\par\n";
    } else {
      rtf += LineaTextoRtf(doc, linea).toLatin1();
    }
  }
  return rtf;
}

// Excel's paper codes of the sizes a template may give (twips); 0: the printer's own.
uint8_t PapelExcel(const DocumentoReporte& doc) {
  struct Papel {
    double ancho, alto;
    uint8_t codigo;
  };
  const Papel papeles[] = {{12240, 15840, 1}, {11906, 16838, 9}, {12240, 20160, 5}};
  for (const Papel& p : papeles)
    if (std::abs(doc.anchoPagina - p.ancho) < 30 && std::abs(doc.altoPagina - p.alto) < 30) return p.codigo;
  return 0;
}

// The report's paper, portrait, its margins, one page wide.
void PrepareImpresionHoja(lxw_worksheet* hoja, const DocumentoReporte& doc) {
  worksheet_set_paper(hoja, PapelExcel(doc));
  worksheet_set_portrait(hoja);
  worksheet_set_margins(hoja, doc.margenIzquierdo / TwipsPorPulgada, doc.margenDerecho / TwipsPorPulgada,
                        doc.margenSuperior / TwipsPorPulgada, doc.margenInferior / TwipsPorPulgada);
  worksheet_fit_to_pages(hoja, 1, 0);
}

constexpr double TwipsPorPixel = 15;  // 96 dots per inch, as the PNG pictures say

double PixelesDesdeMargen(const DocumentoReporte& doc, double twips) { return (twips - doc.margenIzquierdo) / TwipsPorPixel; }

// The sheet's columns as their borders in pixels from the left margin, together the
// page's printing width, so that the sheet prints one page wide at the PDF's size: the
// labels' column up to where the first texts right of them start, and the values' and
// pictures' column. A picture lies in one column, so that its width is in absolute
// units: a column's width is measured by each reader in its own font.
std::vector<int> ColumnasHoja(const DocumentoReporte& doc) {
  const int ancho = qRound((doc.anchoPagina - doc.margenIzquierdo - doc.margenDerecho) / TwipsPorPixel);
  int valores = ancho;
  for (const PaginaDocumento& pagina : doc.paginas)
    for (const ElementoDocumento& e : pagina.elementos)
      if (const int x = qRound(PixelesDesdeMargen(doc, e.caja.left())); e.tipo == TipoDibujo::Texto && x > 0)
        valores = std::min(valores, x);
  return valores < ancho ? std::vector<int>{0, valores, ancho} : std::vector<int>{0, ancho};
}

// A column's width in characters of the sheet's font (seven pixels each, and five of
// padding), as the workbook stores it.
double AnchoColumna(int pixeles) { return pixeles > 12 ? (pixeles - 5) / 7.0 : pixeles / 12.0; }

// The workbook's own font, Arial 10, whose digits are seven pixels wide as the column
// widths here count them. Column widths are stored in digits of that font: with the
// library's Calibri a reader that lacks it measures them in its substitute, often much
// wider, and the sheet, fitted one page wide, prints smaller. Arial has metric twins
// everywhere. The library makes the workbook's default format first of all.
void FuenteLibro(lxw_workbook* libro) {
  lxw_format* normal = STAILQ_FIRST(libro->formats);
  format_set_font_name(normal, "Arial");
  format_set_font_size(normal, 10);
}

// The rows a picture spans, 16 pixels each: a height other than the sheet's default, so
// that it is stored with the row and every reader spans the picture over the same height.
constexpr double PuntosFila = 12;

// The sheet being written: its columns and the cell formats made so far.
struct HojaReporte {
  const DocumentoReporte& doc;
  lxw_workbook* libro;
  lxw_worksheet* hoja;
  std::vector<int> bordes;
  std::map<QString, lxw_format*> formatos;
  std::string ruta;

  // The column where a place `twips` from the paper's edge falls.
  lxw_col_t Columna(double twips) const {
    const auto b = std::upper_bound(bordes.begin(), bordes.end() - 1, qRound(PixelesDesdeMargen(doc, twips)));
    return static_cast<lxw_col_t>(std::max<ptrdiff_t>(0, b - bordes.begin() - 1));
  }
  lxw_col_t Ultima() const { return static_cast<lxw_col_t>(bordes.size() - 2); }

  // A line of texts, each in the column of its place; the texts a row has no column
  // left for go on the next row, from the first column. A centred or right-aligned
  // text spans the columns up to its right edge. Rows as tall as the line; rows used.
  lxw_row_t Textos(lxw_row_t fila, const std::vector<const ElementoDocumento*>& linea) {
    double alto = 0;
    for (const ElementoDocumento* e : linea) alto = std::max(alto, e->caja.height());
    lxw_row_t filas = 1;
    lxw_col_t libre = 0;  // the first column the row has left
    for (size_t k = 0; k < linea.size(); ++k) {
      const ElementoDocumento& e = *linea[k];
      lxw_col_t columna = Columna(e.caja.left());
      if (columna < libre) {
        ++filas;
        columna = 0;
      }
      lxw_col_t hasta = columna;
      if (e.alineacion & (Qt::AlignRight | Qt::AlignHCenter)) {
        hasta = Columna(e.caja.right() - 1);
        if (k + 1 < linea.size()) hasta = std::min(hasta, Columna(linea[k + 1]->caja.left()));
        hasta = std::max(hasta, columna);
      }
      Escriba(fila + filas - 1, columna, hasta, e);
      libre = hasta + 1;
    }
    for (lxw_row_t f = fila; f < fila + filas; ++f) worksheet_set_row(hoja, f, alto / 20, nullptr);  // points
    return filas;
  }

  void Escriba(lxw_row_t fila, lxw_col_t columna, lxw_col_t hasta, const ElementoDocumento& e) {
    if (!e.esNumero && e.texto.isEmpty()) return;
    lxw_format* formato = FormatoCelda(libro, formatos, e);
    if (hasta > columna) Compruebe(worksheet_merge_range(hoja, fila, columna, fila, hasta, "", formato), ruta);
    Compruebe(e.esNumero ? worksheet_write_number(hoja, fila, columna, e.numero, formato)
                         : worksheet_write_string(hoja, fila, columna, e.texto.toUtf8().constData(), formato),
              ruta);
  }

  // A picture in the last column, as on the PDF's page (the PNG says 96 dots per inch)
  // or smaller to fit the column, its proportions kept, over rows of a height of their
  // own, not resized with the cells. Rows used.
  lxw_row_t Imagen(lxw_row_t fila, const ElementoDocumento& e, const QByteArray& png) {
    const lxw_col_t columna = Ultima();
    const double ancho = e.caja.width() / TwipsPorPixel, alto = e.caja.height() / TwipsPorPixel;
    const double f = std::min(1.0, (bordes[columna + 1] - bordes[columna] - 2) / std::max(1.0, ancho));
    const auto filas = static_cast<lxw_row_t>(std::ceil(f * alto / (PuntosFila * 4 / 3))) + 1;
    for (lxw_row_t r = fila; r < fila + filas; ++r) worksheet_set_row(hoja, r, PuntosFila, nullptr);
    lxw_image_options opciones{};
    opciones.x_scale = f * ancho / std::max(1, e.imagen.anchoPx);
    opciones.y_scale = f * alto / std::max(1, e.imagen.altoPx);
    opciones.object_position = LXW_OBJECT_DONT_MOVE_DONT_SIZE;
    Compruebe(worksheet_insert_image_buffer_opt(hoja, fila, columna, reinterpret_cast<const unsigned char*>(png.constData()),
                                                static_cast<size_t>(png.size()), &opciones),
              ruta);
    return filas;
  }
};

}  // namespace

QByteArray RtfDocumento(const DocumentoReporte& doc, LectorImagenes& lector) {
  // The pictures as they are written: the page header's and footer's, once, then the body's.
  std::vector<ImagenDocumento> orden;
  if (!doc.paginas.empty()) {
    AgregueImagenes(orden, doc.paginas.front(), ZonaPagina::Encabezado);
    AgregueImagenes(orden, doc.paginas.front(), ZonaPagina::Pie);
  }
  for (const PaginaDocumento& pagina : doc.paginas) AgregueImagenes(orden, pagina, ZonaPagina::Cuerpo);
  lector.Anticipe(std::move(orden), LectorImagenes::Forma::Png);
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n";
  // The body lies between the page header and footer bands, as on the PDF's pages.
  rtf += ("\\paperw" + TwipsRtf(doc.anchoPagina) + "\\paperh" + TwipsRtf(doc.altoPagina) + "\\margl" +
         TwipsRtf(doc.margenIzquierdo) + "\\margr" + TwipsRtf(doc.margenDerecho) + "\\margt" +
         TwipsRtf(doc.margenSuperior + doc.altoEncabezado) + "\\margb" +
         TwipsRtf(doc.margenInferior + doc.altoPie) + "\\headery" + TwipsRtf(doc.margenSuperior) + "\\footery" +
         TwipsRtf(doc.margenInferior) + "\n")
             .toLatin1();
  if (!doc.paginas.empty()) {
    rtf += "{\\header " + LineasRtf(doc, doc.paginas.front(), ZonaPagina::Encabezado, lector) + "}\n";
    rtf += "{\\footer " + LineasRtf(doc, doc.paginas.front(), ZonaPagina::Pie, lector) + "}\n";
  }
  for (size_t i = 0; i < doc.paginas.size(); ++i) {
    // A paragraph's properties last until \\pard: the break after a ruled paragraph
    // would carry the rule to the foot of the next page.
    if (i > 0) rtf += "\\pard\\page\n";
    rtf += LineasRtf(doc, doc.paginas[i], ZonaPagina::Cuerpo, lector);
  }
  rtf += "}\n";
  return rtf;
}

void EscribaXlsx(const DocumentoReporte& doc, LectorImagenes& lector, const std::string& archivo,
                 const std::string& ruta) {
  const SinMensajesDelLibro silencio;
  lxw_workbook* libro = workbook_new(archivo.c_str());
  if (!libro) FallaArchivo(ruta, "no se pudo crear el libro.");
  struct Cierre {
    lxw_workbook*& libro;
    ~Cierre() {
      if (libro) workbook_close(libro);
    }
  } cierre{libro};
  FuenteLibro(libro);
  lxw_worksheet* hoja = workbook_add_worksheet(libro, "Reporte");
  lector.Anticipe(ImagenesEnLectura(doc), LectorImagenes::Forma::Png);
  HojaReporte h{doc, libro, hoja, ColumnasHoja(doc), {}, ruta};
  for (size_t c = 0; c + 1 < h.bordes.size(); ++c)
    worksheet_set_column(hoja, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                         AnchoColumna(h.bordes[c + 1] - h.bordes[c]), nullptr);
  PrepareImpresionHoja(hoja, doc);
  std::vector<lxw_row_t> saltos;  // each page of the report starts a printed page
  lxw_row_t fila = 0;
  for (const PaginaDocumento& pagina : doc.paginas) {
    if (fila > 0 && saltos.size() < LXW_BREAKS_MAX) saltos.push_back(fila);
    for (const auto& linea : LineasDePagina(pagina)) {
      const ElementoDocumento& primero = *linea.front();
      if (primero.tipo == TipoDibujo::Linea) continue;
      if (primero.tipo == TipoDibujo::Imagen)
        fila += h.Imagen(fila, primero, lector.Png(primero.imagen));
      else
        fila += h.Textos(fila, linea);
    }
  }
  if (!saltos.empty()) {
    saltos.push_back(0);  // the list ends with a zero
    Compruebe(worksheet_set_h_pagebreaks(hoja, saltos.data()), ruta);
  }
  const lxw_error error = workbook_close(libro);
  libro = nullptr;
  Compruebe(error, ruta);
}

void ExportarDocumento(const DocumentoReporte& doc, FormatoReporte formato, const std::string& ruta,
                       const std::vector<std::string>& entradas) {
  CompruebeDestino(ruta, entradas);
  LectorImagenes lector;
  switch (formato) {
    case FormatoReporte::Pdf: {
      QByteArray pdf;
      QBuffer buffer(&pdf);
      buffer.open(QIODevice::WriteOnly);
      EscribaPdf(doc, buffer, lector);
      Reemplace(ruta, pdf);
      break;
    }
    case FormatoReporte::Html:
      Reemplace(ruta, HtmlDocumento(doc, lector));
      break;
    case FormatoReporte::Rtf:
      Reemplace(ruta, RtfDocumento(doc, lector));
      break;
    case FormatoReporte::Excel:
      // The workbook library writes by path: into the new file beside the destination.
      ReemplaceArchivo(ruta, [&](ReemplazoArchivo& nuevo) { EscribaXlsx(doc, lector, nuevo.Temporal(), ruta); });
      break;
  }
}

DocumentoReporte DocumentoDeReporte(const QString& plantilla, const QString& datos) {
  PlantillaReporte p = AbrirPlantilla(plantilla);
  VincularPlantilla(p, datos);
  return ArmarDocumento(p);
}
