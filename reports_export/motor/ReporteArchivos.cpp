#include "ReporteArchivos.h"

#include <QBuffer>
#include <QFile>
#include <cmath>

#include <xlsxwriter.h>

#include "Archivos.h"
#include "ErrorQor.h"
#include "ReporteDocumento.h"
#include "ReportePintor.h"
#include "ReportePlantilla.h"

namespace {

[[noreturn]] void FallaArchivo(const QString& ruta, const QString& causa) {
  throw ErrorQor(ErrRuta, ("No se pudo escribir el archivo \"" + ruta + "\": " + causa).toStdString());
}

void Reemplace(const QString& ruta, const QByteArray& bytes) {
  ReemplaceArchivo(QFile::encodeName(ruta).toStdString(), std::string_view(bytes.constData(), bytes.size()));
}

QString Html(const QString& texto) { return texto.toHtmlEscaped(); }

QString EstiloTexto(const ElementoDocumento& e) {
  QString estilo = QString("font-family:%1;font-size:%2pt").arg(e.fuente.nombre).arg(e.fuente.tamano);
  if (e.fuente.negrita) estilo += ";font-weight:bold";
  if (e.fuente.cursiva) estilo += ";font-style:italic";
  if (e.alineacion & Qt::AlignRight) estilo += ";text-align:right";
  if (e.alineacion & Qt::AlignHCenter) estilo += ";text-align:center";
  return estilo;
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

// Excel number format from ours: the same text.
lxw_format* FormatoNumero(lxw_workbook* libro, std::map<QString, lxw_format*>& formatos, const QString& f) {
  auto& formato = formatos[f];
  if (!formato) {
    formato = workbook_add_format(libro);
    format_set_num_format(formato, (f.isEmpty() ? QString("0.00") : f).toUtf8().constData());
  }
  return formato;
}

void Compruebe(lxw_error error, const QString& ruta) {
  if (error != LXW_NO_ERROR) FallaArchivo(ruta, QString::fromUtf8(lxw_strerror(error)));
}

}  // namespace

QByteArray HtmlDocumento(const DocumentoReporte& doc, LectorImagenes& lector) {
  QByteArray html =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">\n"
      "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
      "<title>Reporte de Divuz</title>\n</head>\n<body>\n";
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

QByteArray RtfDocumento(const DocumentoReporte& doc, LectorImagenes& lector) {
  QString rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n";
  rtf += QString("\\paperw%1\\paperh%2\\margl720\\margr720\\margt720\\margb720\n")
             .arg(qRound(doc.anchoPagina))
             .arg(qRound(doc.altoPagina));
  for (size_t i = 0; i < doc.paginas.size(); ++i) {
    if (i > 0) rtf += "\\page\n";
    for (const auto& linea : LineasDePagina(doc.paginas[i])) {
      const ElementoDocumento& primero = *linea.front();
      if (primero.tipo == TipoDibujo::Linea) {
        rtf += "\\pard\\brdrb\\brdrs\\brdrw15\\par\n";
      } else if (primero.tipo == TipoDibujo::Imagen) {
        const QByteArray png = lector.Png(primero.imagen);
        rtf += QString("\\pard{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\n")
                   .arg(primero.imagen.anchoPx)
                   .arg(primero.imagen.altoPx)
                   .arg(qRound(primero.caja.width()))
                   .arg(qRound(primero.caja.height()));
        rtf += QString::fromLatin1(png.toHex()) + "}\\par\n";
      } else {
        rtf += "\\pard";
        if (primero.alineacion & Qt::AlignHCenter) rtf += "\\qc";
        if (primero.alineacion & Qt::AlignRight) rtf += "\\qr";
        for (size_t k = 0; k < linea.size(); ++k) {
          const ElementoDocumento& e = *linea[k];
          rtf += QString("%1{\\f0\\fs%2%3 %4}")
                     .arg(k > 0 ? "\\tab" : "")
                     .arg(qRound(e.fuente.tamano * 2))
                     .arg(e.fuente.negrita ? "\\b" : "")
                     .arg(Rtf(e.texto));
        }
        rtf += "\\par\n";
      }
    }
  }
  rtf += "}\n";
  return rtf.toLatin1();  // everything beyond ASCII is escaped above
}

void EscribaXlsx(const DocumentoReporte& doc, LectorImagenes& lector, const QString& ruta) {
  lxw_workbook* libro = workbook_new(QFile::encodeName(ruta).constData());
  if (!libro) FallaArchivo(ruta, "no se pudo crear el libro.");
  struct Cierre {
    lxw_workbook*& libro;
    ~Cierre() {
      if (libro) workbook_close(libro);
    }
  } cierre{libro};
  lxw_worksheet* hoja = workbook_add_worksheet(libro, "Reporte");
  worksheet_set_column(hoja, 0, 0, 24, nullptr);
  worksheet_set_column(hoja, 1, 3, 40, nullptr);
  std::map<QString, lxw_format*> formatos;
  lxw_row_t fila = 0;
  for (const PaginaDocumento& pagina : doc.paginas)
    for (const auto& linea : LineasDePagina(pagina)) {
      const ElementoDocumento& primero = *linea.front();
      if (primero.tipo == TipoDibujo::Linea) continue;
      if (primero.tipo == TipoDibujo::Imagen) {
        const QByteArray png = lector.Png(primero.imagen);
        Compruebe(worksheet_insert_image_buffer(hoja, fila, 0, reinterpret_cast<const unsigned char*>(png.constData()),
                                                static_cast<size_t>(png.size())),
                  ruta);
        fila += static_cast<lxw_row_t>(std::ceil(primero.imagen.altoPx / 20.0)) + 1;  // rows of 20 pixels
        continue;
      }
      lxw_col_t columna = 0;
      for (const ElementoDocumento* e : linea) {
        if (e->esNumero)
          Compruebe(worksheet_write_number(hoja, fila, columna, e->numero, FormatoNumero(libro, formatos, e->formato)), ruta);
        else if (!e->texto.isEmpty())
          Compruebe(worksheet_write_string(hoja, fila, columna, e->texto.toUtf8().constData(), nullptr), ruta);
        ++columna;
      }
      ++fila;
    }
  const lxw_error error = workbook_close(libro);
  libro = nullptr;
  Compruebe(error, ruta);
}

void ExportarDocumento(const DocumentoReporte& doc, FormatoReporte formato, const QString& ruta) {
  LectorImagenes lector;
  switch (formato) {
    case FormatoReporte::Pdf: {
      QByteArray pdf;
      QBuffer buffer(&pdf);
      buffer.open(QIODevice::WriteOnly);
      EscribaPdf(doc, buffer);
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
      ReemplaceArchivo(QFile::encodeName(ruta).toStdString(), [&](ReemplazoArchivo& nuevo) {
        EscribaXlsx(doc, lector, QFile::decodeName(nuevo.Temporal().c_str()));
      });
      break;
  }
}

DocumentoReporte DocumentoDeReporte(const QString& plantilla, const QString& datos) {
  PlantillaReporte p = AbrirPlantilla(plantilla);
  VincularPlantilla(p, datos);
  return ArmarDocumento(p);
}
