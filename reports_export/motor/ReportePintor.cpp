/*
 * Paints the laid-out pages with QPainter in twips and writes the PDF file through the same
 * painting. PinteTodas queues every picture with the reader in painting order, then paints each
 * page through PintePagina on a fresh transform. EscribaPdf sets a twip-resolution writer to the
 * report's paper and drives PinteTodas with one new page between pages.
 */
#include "ReportePintor.h"

#include <QPainter>
#include <QPageSize>
#include <QPdfWriter>

#include "ErrorQor.h"
#include "ReporteDocumento.h"

namespace {

// Twenty twips make a point, so 1440 twips make the 72 points of an inch.
constexpr double TwipsPorPunto = 20;

QFont FuenteQt(const FuenteReporte& f) {
  QFont fuente(f.nombre);
  // The painter works in twips, so the pixel size is the point size in twips: 9 points give 180. A
  // size that rounds to 0 is raised to 1.
  fuente.setPixelSize(std::max(1, qRound(f.tamano * TwipsPorPunto)));
  fuente.setBold(f.negrita);
  fuente.setItalic(f.cursiva);
  return fuente;
}

QPageSize Papel(const DocumentoReporte& doc) {
  // ExactMatch keeps the template's paper as given instead of snapping it to a nearby standard
  // size: 12240 × 15840 twips become 612 × 792 points.
  return QPageSize(QSizeF(doc.anchoPagina / TwipsPorPunto, doc.altoPagina / TwipsPorPunto), QPageSize::Point,
                   QString(), QPageSize::ExactMatch);
}

}  // namespace

QPageLayout PaginaReporte(const DocumentoReporte& doc) {
  // No margins, because items are already placed in twips from the paper's corner, margins
  // included.
  return QPageLayout(Papel(doc), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

void PinteTodas(QPainter& pintor, const DocumentoReporte& doc, double escala, const std::function<void()>& nueva,
                LectorImagenes& lector) {
  std::vector<ImagenDocumento> orden;  // as PintePagina takes them: item by item
  for (const PaginaDocumento& pagina : doc.paginas)
    for (const ElementoDocumento& e : pagina.elementos)
      if (e.tipo == TipoDibujo::Imagen) orden.push_back(e.imagen);
  lector.Anticipe(std::move(orden), LectorImagenes::Forma::Imagen);
  for (int i = 0; i < static_cast<int>(doc.paginas.size()); ++i) {
    // The device is already on its first page, so a new page is asked for only between pages.
    if (i > 0) nueva();
    // Reset before scaling, or each page's scale would multiply the one before it.
    pintor.resetTransform();
    pintor.scale(escala, escala);
    PintePagina(pintor, doc, i, lector);
  }
}

void PintePagina(QPainter& p, const DocumentoReporte& doc, int pagina, LectorImagenes& lector) {
  // Pictures are placed with their own pixels, never resampled into the file.
  p.setRenderHint(QPainter::LosslessImageRendering);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (const ElementoDocumento& e : doc.paginas.at(pagina).elementos) {
    switch (e.tipo) {
      case TipoDibujo::Texto:
        p.setFont(FuenteQt(e.fuente));
        p.setPen(Qt::black);
        p.drawText(e.caja, static_cast<int>(e.alineacion | Qt::AlignVCenter | Qt::TextWordWrap), e.texto);
        break;
      case TipoDibujo::Linea:
        p.setPen(QPen(Qt::black, e.grosor));
        // A line runs from corner to corner of its box, so a horizontal rule has a box of zero
        // height. The pen width is grosor, in twips.
        p.drawLine(e.caja.topLeft(), e.caja.bottomRight());
        break;
      case TipoDibujo::Imagen:
        p.drawImage(e.caja, lector.Imagen(e.imagen));
        break;
    }
  }
}

void EscribaPdf(const DocumentoReporte& doc, QIODevice& destino, LectorImagenes& lector) {
  QPdfWriter pdf(&destino);
  pdf.setResolution(static_cast<int>(TwipsPorPulgada));  // device units are twips
  pdf.setPageLayout(PaginaReporte(doc));
  pdf.setCreator("Travenor");
  pdf.setTitle("Reporte de Divuz");
  QPainter pintor;
  if (!pintor.begin(&pdf)) throw ErrorQor(ErrRuta, "No se pudo escribir el reporte en PDF.");
  // Scale 1, since the writer's units are already twips.
  PinteTodas(pintor, doc, 1.0, [&] { pdf.newPage(); }, lector);
  pintor.end();
}
