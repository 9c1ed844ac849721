#pragma once
// The report's exported files: PDF (through the page painter), HTML 4.0 (ReporteHtml.h),
// RTF (ReporteRtf.h) and an Excel workbook (.xlsx, ReporteXlsx.h). Each file is written
// beside its destination and renamed over it, so an existing file survives a failed export.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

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

// Opens the whole report: template at `plantilla` bound to the work database `datos`.
DocumentoReporte DocumentoDeReporte(const QString& plantilla, const QString& datos);
