#include "ReporteRtf.h"

#include <QRegularExpression>

#include "ReporteDocumento.h"

namespace {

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
