#pragma once
// The one page painter of the report: the viewer, the printer and the PDF file all
// paint the document's pages through it.
#include <QIODevice>
#include <functional>

class QPainter;
class QPageLayout;
class LectorImagenes;
struct DocumentoReporte;

// Paints one page; the painter's coordinates are twips from the paper's corner.
void PintePagina(QPainter& pintor, const DocumentoReporte& doc, int pagina, LectorImagenes& lector);

// The document's paper, whole, without margins: the PDF file's page and the printer's.
QPageLayout PaginaReporte(const DocumentoReporte& doc);
// Paints every page on a device whose painter is open, at `escala` device units a twip,
// reading the pictures ahead in the order they are painted.
void PinteTodas(QPainter& pintor, const DocumentoReporte& doc, double escala, const std::function<void()>& nueva,
                LectorImagenes& lector);
inline constexpr double TwipsPorPulgada = 1440;

// The document as a PDF file (texts stay text, pictures keep their pixels).
void EscribaPdf(const DocumentoReporte& doc, QIODevice& destino, LectorImagenes& lector);
