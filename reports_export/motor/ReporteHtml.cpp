/*
 * Writes the laid-out report as one HTML page: a print style sheet built from the paper and
 * margins, then one div for each report page with its lines in reading order. The first item of
 * each line decides what the line becomes: a rule, a picture or a one-row table of text cells.
 * Pictures come from the reader as PNG, in the same order they are written.
 */
#include "ReporteHtml.h"

#include "ReporteDocumento.h"
#include "ReportePintor.h"

namespace {

QString Html(const QString& texto) { return texto.toHtmlEscaped(); }

// CSS for one text cell. The font size stays in points, as the template gives it. Alignment is
// written only for right or centred text, because left is the browser's default.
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
  // Twips to CSS inches at 1440 to the inch: a 12240-twip Letter page prints as 8.5in.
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

}  // namespace

QByteArray HtmlDocumento(const DocumentoReporte& doc, LectorImagenes& lector) {
  QByteArray html =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">\n"
      "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
      "<title>Reporte de Divuz</title>\n" +
      EstiloImpresion(doc) + "</head>\n<body>\n";
  // The read-ahead list must follow the order in which Png is called below: the first item of each
  // line, page by page. ImagenesEnLectura gives them in that order.
  lector.Anticipe(ImagenesEnLectura(doc), LectorImagenes::Forma::Png);
  // Counts pictures across the whole report, not per page, for their alt text.
  int numero = 0;
  for (const PaginaDocumento& pagina : doc.paginas) {
    html += "<div class=\"pagina\">\n";
    for (const auto& linea : LineasDePagina(pagina)) {
      // A line that starts with a rule or a picture is written as that one item alone.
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
