#pragma once
// The one page painter of the report: the viewer, the printer and the PDF file all
// paint the document's pages through it.
#include <QIODevice>

class QPainter;
class QPrinter;
class LectorImagenes;
struct DocumentoReporte;

// Paints one page; the painter's coordinates are twips from the paper's corner.
void PintePagina(QPainter& pintor, const DocumentoReporte& doc, int pagina, LectorImagenes& lector);

// Gives the printer the document's paper, whole, without margins of its own.
void PrepareImpresora(QPrinter& impresora, const DocumentoReporte& doc);
// Paints every page on a printer prepared for the document. Raises ErrorQor when
// printing cannot start.
void ImprimaDocumento(const DocumentoReporte& doc, QPrinter& impresora);

// The document as a PDF file (texts stay text, pictures keep their pixels).
void EscribaPdf(const DocumentoReporte& doc, QIODevice& destino);
