#pragma once
// The report as one self-contained UTF-8 HTML 4.0 page: escaped texts, each picture a
// PNG data URI. The pictures come from `lector`, which reads them ahead in the page's order.
#include <QByteArray>

class LectorImagenes;
struct DocumentoReporte;

QByteArray HtmlDocumento(const DocumentoReporte& doc, LectorImagenes& lector);
