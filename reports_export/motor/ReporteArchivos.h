#pragma once
// The report's exported files: PDF (through the page painter), HTML 4.0 and RTF
// (our writers) and an Excel workbook (.xlsx). Each file is written beside its
// destination and renamed over it, so an existing file survives a failed export.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

class LectorImagenes;
struct DocumentoReporte;

// The output choices of the report output dialog, by their numbers.
enum class FormatoReporte : uint8_t { Pdf = 1, Html = 2, Excel = 3, Rtf = 4 };

// Writes the document at `ruta` (a path in the file system's bytes). A destination
// that is one of `entradas` (the files the report was made from), a folder or
// read-only is refused before anything is written. Raises ErrorQor with a Spanish
// description naming `ruta` when the file cannot be written whole; nothing is left
// at `ruta` then but what was there before.
void ExportarDocumento(const DocumentoReporte& doc, FormatoReporte formato, const std::string& ruta,
                       const std::vector<std::string>& entradas);

// The writers take the pictures from `lector`, which reads them ahead in each
// writer's own order.
// One self-contained UTF-8 HTML 4.0 page: escaped texts, each picture a PNG data URI.
QByteArray HtmlDocumento(const DocumentoReporte& doc, LectorImagenes& lector);
// RTF in code page 1252 (\uN? beyond Latin-1), each picture a PNG in hex.
QByteArray RtfDocumento(const DocumentoReporte& doc, LectorImagenes& lector);
// The sheet "Reporte" of a new workbook at `archivo` (overwritten): texts and numbers
// in cells, line by line, and each picture as a PNG below them. A failure names
// `destino`, the file the user asked for; the library's own English lines are kept
// off standard error.
void EscribaXlsx(const DocumentoReporte& doc, LectorImagenes& lector, const std::string& archivo,
                 const std::string& destino);

// Opens the whole report: template at `plantilla` bound to the work database `datos`.
DocumentoReporte DocumentoDeReporte(const QString& plantilla, const QString& datos);
