/*
 * Sets the printer to the report's own page and paints every page of the report onto it through
 * the shared page painter.
 */
#include "ImpresoraReporte.h"

#include <QPainter>
#include <QPrinter>

#include "ErrorQor.h"
#include "ReporteDocumento.h"
#include "ReportePintor.h"

void PrepareImpresora(QPrinter& impresora, const DocumentoReporte& doc) {
  impresora.setFullPage(true);
  impresora.setPageLayout(PaginaReporte(doc));
}

void ImprimaDocumento(const DocumentoReporte& doc, QPrinter& impresora) {
  QPainter pintor;
  if (!pintor.begin(&impresora)) throw ErrorQor(ErrRuta, "No se pudo iniciar la impresión del reporte.");
  LectorImagenes lector;
  // The printer's dots per inch over TwipsPorPulgada give the painter's scale per twip; the
  // callback lets PinteTodas start each new printer page.
  PinteTodas(pintor, doc, impresora.resolution() / TwipsPorPulgada, [&] { impresora.newPage(); }, lector);
  pintor.end();
}
