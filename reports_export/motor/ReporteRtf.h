#pragma once
// The report as RTF in code page 1252 (\uN? beyond Latin-1), each picture a PNG in hex.
// The pictures come from `lector`, which reads them ahead in the document's order.
#include <QByteArray>

class LectorImagenes;
struct DocumentoReporte;

QByteArray RtfDocumento(const DocumentoReporte& doc, LectorImagenes& lector);
