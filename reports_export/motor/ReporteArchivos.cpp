/*
 * Writes a laid-out report as PDF, HTML, RTF or an Excel workbook, and builds that document from a
 * template bound to its data. Each export checks the destination first. It then gives one picture
 * reader to the format's writer, and the finished bytes replace the destination whole.
 */
#include "ReporteArchivos.h"

#include <QBuffer>

#include "Archivos.h"
#include "ReporteDocumento.h"
#include "ReporteHtml.h"
#include "ReportePintor.h"
#include "ReportePlantilla.h"
#include "ReporteRtf.h"
#include "ReporteXlsx.h"

namespace {

void Reemplace(const std::string& ruta, const QByteArray& bytes) {
  ReemplaceArchivo(ruta, std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace

void ExportarDocumento(const DocumentoReporte& doc, FormatoReporte formato, const std::string& ruta,
                       const std::vector<std::string>& entradas) {
  CompruebeDestino(ruta, entradas);
  // One reader serves the whole export, so each database it opens stays open for every picture the
  // writer asks for.
  LectorImagenes lector;
  switch (formato) {
    case FormatoReporte::Pdf: {
      // The PDF is built in memory and goes to disk only once it is complete.
      QByteArray pdf;
      QBuffer buffer(&pdf);
      buffer.open(QIODevice::WriteOnly);
      EscribaPdf(doc, buffer, lector);
      Reemplace(ruta, pdf);
      break;
    }
    case FormatoReporte::Html:
      Reemplace(ruta, HtmlDocumento(doc, lector));
      break;
    case FormatoReporte::Rtf:
      Reemplace(ruta, RtfDocumento(doc, lector));
      break;
    case FormatoReporte::Excel:
      // The workbook library writes by path: into the new file beside the destination.
      ReemplaceArchivo(ruta, [&](ReemplazoArchivo& nuevo) { EscribaXlsx(doc, lector, nuevo.Temporal(), ruta); });
      break;
  }
}

// Layout needs the template bound to its data first.
DocumentoReporte DocumentoDeReporte(const QString& plantilla, const QString& datos) {
  PlantillaReporte p = AbrirPlantilla(plantilla);
  VincularPlantilla(p, datos);
  return ArmarDocumento(p);
}
