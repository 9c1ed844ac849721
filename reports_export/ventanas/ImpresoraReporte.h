#pragma once
// The report on a printer (the viewer's pages and its print button), painted by the
// engine's page painter.
class QPrinter;
struct DocumentoReporte;

// Gives the printer the document's paper, whole, without margins of its own.
void PrepareImpresora(QPrinter& impresora, const DocumentoReporte& doc);
// Paints every page on a printer prepared for the document. Raises ErrorQor when
// printing cannot start.
void ImprimaDocumento(const DocumentoReporte& doc, QPrinter& impresora);
