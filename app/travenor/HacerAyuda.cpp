// Build tool: turns the help text (Markdown) into the program's HTML help and its
// PDF manual.  travenor_ayuda <texto.md> <ayuda.html> <manual.pdf>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextStream>
#include <cstdio>

namespace {

// True only when the file opened for writing and every byte of `datos` went in; a short write
// counts as a failure.
bool Escriba(const QString& ruta, const QByteArray& datos) {
  QFile archivo(ruta);
  return archivo.open(QIODevice::WriteOnly) && archivo.write(datos) == datos.size();
}

}  // namespace

int main(int argc, char* argv[]) {
  // The application object comes before the argument check because QFont and QPdfWriter need a
  // running QGuiApplication.
  QGuiApplication aplicacion(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "uso: travenor_ayuda <texto.md> <ayuda.html> <manual.pdf>\n");
    // Status 2 is for wrong usage; unreadable or unwritable files give 1.
    return 2;
  }
  QFile fuente(QString::fromLocal8Bit(argv[1]));
  if (!fuente.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "no se puede leer %s\n", argv[1]);
    return 1;
  }
  QTextDocument documento;
  documento.setDefaultFont(QFont("Liberation Sans", 11));
  documento.setMarkdown(QString::fromUtf8(fuente.readAll()));
  documento.setMetaInformation(QTextDocument::DocumentTitle, "Ayuda de Travenor 6.0");

  // The HTML help is written first; if it fails, the PDF is never started.
  if (!Escriba(QString::fromLocal8Bit(argv[2]), documento.toHtml().toUtf8())) {
    std::fprintf(stderr, "no se puede escribir %s\n", argv[2]);
    return 1;
  }
  QPdfWriter pdf(QString::fromLocal8Bit(argv[3]));
  pdf.setTitle("Manual de Travenor 6.0");
  pdf.setCreator("Travenor 6.0");
  // The A4 layout with 20 mm margins must be in place before print(), which paginates the document
  // on the writer's current page layout.
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
  documento.print(&pdf);
  return 0;
}
