#pragma once
// The report as an Excel workbook (.xlsx).
#include <string>

class LectorImagenes;
struct DocumentoReporte;

// The sheet "Reporte" of a new workbook at `archivo` (overwritten): texts and numbers
// in cells, line by line, and each picture as a PNG below them, taken from `lector`,
// which reads them ahead in the sheet's order. A failure names `destino`, the file the
// user asked for; the library's own English lines are kept off standard error.
void EscribaXlsx(const DocumentoReporte& doc, LectorImagenes& lector, const std::string& archivo,
                 const std::string& destino);
