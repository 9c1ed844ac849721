#pragma once
// What the save dialog of each export format shows, and the export wizard: our
// dialog of the four formats, then that format's save dialog, then the export.
#include <QString>

#include "ReporteArchivos.h"

class QWidget;
class Sesion;
struct DocumentoReporte;

struct FormatoGuardado {
  FormatoReporte formato;
  const char* opcion;  // the caption of its output option
  const char* titulo;  // the save dialog's title
  const char* filtro;  // one pattern, described by itself
};

// PDF, HTML, Excel and RTF, by their output number 1 to 4.
const FormatoGuardado& DatosFormato(FormatoReporte formato);

// The save dialog of a format, opening in `carpeta`; the empty text when cancelled.
// A file the report is made from, a folder or a read-only file is refused, named,
// before the question whether to replace it.
QString PidaArchivo(Sesion& sesion, FormatoReporte formato, const QString& carpeta);

// Writes the session's report at `ruta`, refusing before anything is written a
// file the report is made from (the open project, the work database, the
// template). A failed export raises ErrorQor.
void ExporteReporte(Sesion& sesion, const DocumentoReporte& doc, FormatoReporte formato, const QString& ruta);

// "Asistente de Exportación.": asks the format, then the file, and exports there
// (ExporteReporte); cancelling either asks nothing more and writes nothing. No
// question follows.
void ExporteConAsistente(Sesion& sesion, const DocumentoReporte& doc, const QString& carpeta, QWidget* padre);

// The dialog of the four formats, shown modally; 0 when cancelled.
int ElijaFormato(QWidget* padre);
