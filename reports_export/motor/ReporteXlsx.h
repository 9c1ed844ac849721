#pragma once
// The report as an Excel workbook (.xlsx).
#include <cstdint>
#include <string>

class LectorImagenes;
struct statvfs;
struct DocumentoReporte;

// The sheet "Reporte" of a new workbook at `archivo` (overwritten): texts and numbers
// in cells, line by line, and each picture as a PNG below them, taken from `lector`,
// which reads them ahead in the sheet's order. A failure names `destino`, the file the
// user asked for. The library prints its own English lines on standard error when it
// fails: the failures it can meet (the new file, the free space, the file-size limit)
// are checked first and reported in Spanish before it writes.
void EscribaXlsx(const DocumentoReporte& doc, LectorImagenes& lector, const std::string& archivo,
                 const std::string& destino);

// For a command-line tool, whose standard error holds its one Spanish line: the
// library's lines that no check prevents are sent to the null device while it closes
// the workbook, and only then. The windows leave standard error alone.
void CalleLibroAlCerrar(bool callar);

// Whether `bytes` fit in the room a file system's figures (statvfs) give: the blocks
// free to a user (f_bavail), each of f_frsize bytes.
bool CabeEnDisco(const struct statvfs& disco, int64_t bytes);
