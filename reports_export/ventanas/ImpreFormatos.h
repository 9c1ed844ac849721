#pragma once
// What the save dialog of each export format shows, and the export wizard: our
// dialog of the four formats, then that format's save dialog, then the export.
#include <QString>

#include "ReporteArchivos.h"

class QWidget;
class ServicioDialogos;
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
QString PidaArchivo(ServicioDialogos& dialogos, FormatoReporte formato, const QString& carpeta);

// "Asistente de Exportación.": asks the format, then the file, and exports there;
// cancelling either asks nothing more and writes nothing. No question follows.
// A failed export raises ErrorQor.
void ExporteConAsistente(ServicioDialogos& dialogos, const DocumentoReporte& doc, const QString& carpeta,
                         QWidget* padre);

// The dialog of the four formats, shown modally; 0 when cancelled.
int ElijaFormato(QWidget* padre);
