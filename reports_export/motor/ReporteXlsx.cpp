#include "ReporteXlsx.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>

#include <xlsxwriter.h>

#include "CausaLibro.h"
#include "ErrorQor.h"
#include "ReporteDocumento.h"
#include "ReportePintor.h"

namespace {

[[noreturn]] void FallaArchivo(const std::string& ruta, const QString& causa) {
  throw ErrorQor(ErrRuta, "No se pudo escribir el archivo \"" + ruta + "\": " + causa.toStdString());
}

std::atomic<bool> callarAlCerrar{false};

// Standard error on the null device while the library closes a workbook, in a tool
// that asked for it. Every picture is decoded and encoded by then: only the library's
// own writing goes unheard. One lock for the process, so that two workbooks closing
// at once never leave standard error on the null device.
class SilencioAlCerrar {
 public:
  SilencioAlCerrar() {
    if (!callarAlCerrar) return;
    cerrojo_ = std::unique_lock(Cerrojo());
    std::fflush(stderr);
    guardado_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nulo = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (guardado_ >= 0 && nulo >= 0) ::dup2(nulo, STDERR_FILENO);
    if (nulo >= 0) ::close(nulo);
  }
  ~SilencioAlCerrar() {
    if (guardado_ < 0) return;
    std::fflush(stderr);
    ::dup2(guardado_, STDERR_FILENO);
    ::close(guardado_);
  }
  SilencioAlCerrar(const SilencioAlCerrar&) = delete;
  SilencioAlCerrar& operator=(const SilencioAlCerrar&) = delete;

 private:
  static std::mutex& Cerrojo() {
    static std::mutex cerrojo;
    return cerrojo;
  }
  std::unique_lock<std::mutex> cerrojo_;
  int guardado_ = -1;
};

lxw_error Cierre(lxw_workbook* libro) {
  const SilencioAlCerrar silencio;
  return workbook_close(libro);
}

// The library's failures, found first so that its own lines never arise: the new file
// must open for writing, and the room its parts take (`bytes`, in the system's
// temporary folder, then in the workbook) must be free there and within the file-size
// limit.
class LugarLibro {
 public:
  LugarLibro(const std::string& archivo, const std::string& ruta) : archivo_(archivo), ruta_(ruta) {
    const int fd = ::open(archivo.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) FallaArchivo(ruta, CausaLibro(LXW_ERROR_CREATING_XLSX_FILE));
    ::close(fd);
  }

  void Agregue(int64_t bytes) {
    bytes_ += bytes;
    const std::string carpeta = std::filesystem::path(archivo_).parent_path().string();
    for (const std::string& c : {carpeta.empty() ? std::string(".") : carpeta, std::string(P_tmpdir)})
      if (struct statvfs s {}; ::statvfs(c.c_str(), &s) == 0 && !CabeEnDisco(s, bytes_))
        FallaArchivo(ruta_, "no queda espacio en el disco.");
    if (rlimit l{}; ::getrlimit(RLIMIT_FSIZE, &l) == 0 && l.rlim_cur != RLIM_INFINITY && l.rlim_cur < uint64_t(bytes_))
      FallaArchivo(ruta_, QString("el libro pasaría del tamaño de archivo permitido (%1 bytes).").arg(l.rlim_cur));
  }

 private:
  std::string archivo_, ruta_;
  int64_t bytes_ = 0;
};

// The room a line of texts takes in the workbook's parts: its texts and their cells' markup.
int64_t BytesTextos(const std::vector<const ElementoDocumento*>& linea) {
  int64_t bytes = 0;
  for (const ElementoDocumento* e : linea) bytes += 100 + e->texto.size() * 3;
  return bytes;
}

// A cell's format: the item's font, its alignment and, for a number, its number format
// (ours is Excel's text).
lxw_format* FormatoCelda(lxw_workbook* libro, std::map<QString, lxw_format*>& formatos, const ElementoDocumento& e) {
  const uint8_t alineacion = e.alineacion & Qt::AlignRight     ? LXW_ALIGN_RIGHT
                             : e.alineacion & Qt::AlignHCenter ? LXW_ALIGN_CENTER
                                                               : LXW_ALIGN_LEFT;
  const QString numero = !e.esNumero ? QString() : e.formato.isEmpty() ? QString("0.00") : e.formato;
  const QString clave = QString("%1|%2|%3|%4|%5|%6")
                            .arg(numero, e.fuente.nombre)
                            .arg(e.fuente.tamano)
                            .arg(e.fuente.negrita)
                            .arg(e.fuente.cursiva)
                            .arg(alineacion);
  auto& formato = formatos[clave];
  if (!formato) {
    formato = workbook_add_format(libro);
    if (!numero.isEmpty()) format_set_num_format(formato, numero.toUtf8().constData());
    format_set_font_name(formato, e.fuente.nombre.toUtf8().constData());
    format_set_font_size(formato, e.fuente.tamano);
    if (e.fuente.negrita) format_set_bold(formato);
    if (e.fuente.cursiva) format_set_italic(formato);
    format_set_align(formato, alineacion);
    format_set_align(formato, LXW_ALIGN_VERTICAL_CENTER);
  }
  return formato;
}

void Compruebe(lxw_error error, const std::string& ruta) {
  if (error != LXW_NO_ERROR) FallaArchivo(ruta, CausaLibro(error));
}

// Excel's paper codes of the sizes a template may give (twips); 0: the printer's own.
uint8_t PapelExcel(const DocumentoReporte& doc) {
  struct Papel {
    double ancho, alto;
    uint8_t codigo;
  };
  const Papel papeles[] = {{12240, 15840, 1}, {11906, 16838, 9}, {12240, 20160, 5}};
  for (const Papel& p : papeles)
    if (std::abs(doc.anchoPagina - p.ancho) < 30 && std::abs(doc.altoPagina - p.alto) < 30) return p.codigo;
  return 0;
}

// The report's paper, portrait, its margins, one page wide.
void PrepareImpresionHoja(lxw_worksheet* hoja, const DocumentoReporte& doc) {
  worksheet_set_paper(hoja, PapelExcel(doc));
  worksheet_set_portrait(hoja);
  worksheet_set_margins(hoja, doc.margenIzquierdo / TwipsPorPulgada, doc.margenDerecho / TwipsPorPulgada,
                        doc.margenSuperior / TwipsPorPulgada, doc.margenInferior / TwipsPorPulgada);
  worksheet_fit_to_pages(hoja, 1, 0);
}

constexpr double TwipsPorPixel = 15;  // 96 dots per inch, as the PNG pictures say

double PixelesDesdeMargen(const DocumentoReporte& doc, double twips) { return (twips - doc.margenIzquierdo) / TwipsPorPixel; }

// The sheet's columns as their borders in pixels from the left margin, together the
// page's printing width, so that the sheet prints one page wide at the PDF's size: the
// labels' column up to where the first texts right of them start, and the values' and
// pictures' column. A picture lies in one column, so that its width is in absolute
// units: a column's width is measured by each reader in its own font.
std::vector<int> ColumnasHoja(const DocumentoReporte& doc) {
  const int ancho = qRound((doc.anchoPagina - doc.margenIzquierdo - doc.margenDerecho) / TwipsPorPixel);
  int valores = ancho;
  for (const PaginaDocumento& pagina : doc.paginas)
    for (const ElementoDocumento& e : pagina.elementos)
      if (const int x = qRound(PixelesDesdeMargen(doc, e.caja.left())); e.tipo == TipoDibujo::Texto && x > 0)
        valores = std::min(valores, x);
  return valores < ancho ? std::vector<int>{0, valores, ancho} : std::vector<int>{0, ancho};
}

// A column's width in characters of the sheet's font (seven pixels each, and five of
// padding), as the workbook stores it.
double AnchoColumna(int pixeles) { return pixeles > 12 ? (pixeles - 5) / 7.0 : pixeles / 12.0; }

// The workbook's own font, Arial 10, whose digits are seven pixels wide as the column
// widths here count them. Column widths are stored in digits of that font: with the
// library's Calibri a reader that lacks it measures them in its substitute, often much
// wider, and the sheet, fitted one page wide, prints smaller. Arial has metric twins
// everywhere. The library makes the workbook's default format first of all.
void FuenteLibro(lxw_workbook* libro) {
  lxw_format* normal = STAILQ_FIRST(libro->formats);
  format_set_font_name(normal, "Arial");
  format_set_font_size(normal, 10);
}

// The rows a picture spans, 16 pixels each: a height other than the sheet's default, so
// that it is stored with the row and every reader spans the picture over the same height.
constexpr double PuntosFila = 12;

// The sheet being written: its columns and the cell formats made so far.
struct HojaReporte {
  const DocumentoReporte& doc;
  lxw_workbook* libro;
  lxw_worksheet* hoja;
  std::vector<int> bordes;
  std::map<QString, lxw_format*> formatos;
  std::string ruta;

  // The column where a place `twips` from the paper's edge falls.
  lxw_col_t Columna(double twips) const {
    const auto b = std::upper_bound(bordes.begin(), bordes.end() - 1, qRound(PixelesDesdeMargen(doc, twips)));
    return static_cast<lxw_col_t>(std::max<ptrdiff_t>(0, b - bordes.begin() - 1));
  }
  lxw_col_t Ultima() const { return static_cast<lxw_col_t>(bordes.size() - 2); }

  // A line of texts, each in the column of its place; the texts a row has no column
  // left for go on the next row, from the first column. A centred or right-aligned
  // text spans the columns up to its right edge. Rows as tall as the line; rows used.
  lxw_row_t Textos(lxw_row_t fila, const std::vector<const ElementoDocumento*>& linea) {
    double alto = 0;
    for (const ElementoDocumento* e : linea) alto = std::max(alto, e->caja.height());
    lxw_row_t filas = 1;
    lxw_col_t libre = 0;  // the first column the row has left
    for (size_t k = 0; k < linea.size(); ++k) {
      const ElementoDocumento& e = *linea[k];
      lxw_col_t columna = Columna(e.caja.left());
      if (columna < libre) {
        ++filas;
        columna = 0;
      }
      lxw_col_t hasta = columna;
      if (e.alineacion & (Qt::AlignRight | Qt::AlignHCenter)) {
        hasta = Columna(e.caja.right() - 1);
        if (k + 1 < linea.size()) hasta = std::min(hasta, Columna(linea[k + 1]->caja.left()));
        hasta = std::max(hasta, columna);
      }
      Escriba(fila + filas - 1, columna, hasta, e);
      libre = hasta + 1;
    }
    for (lxw_row_t f = fila; f < fila + filas; ++f) worksheet_set_row(hoja, f, alto / 20, nullptr);  // points
    return filas;
  }

  void Escriba(lxw_row_t fila, lxw_col_t columna, lxw_col_t hasta, const ElementoDocumento& e) {
    if (!e.esNumero && e.texto.isEmpty()) return;
    lxw_format* formato = FormatoCelda(libro, formatos, e);
    if (hasta > columna) Compruebe(worksheet_merge_range(hoja, fila, columna, fila, hasta, "", formato), ruta);
    Compruebe(e.esNumero ? worksheet_write_number(hoja, fila, columna, e.numero, formato)
                         : worksheet_write_string(hoja, fila, columna, e.texto.toUtf8().constData(), formato),
              ruta);
  }

  // A picture in the last column, as on the PDF's page (the PNG says 96 dots per inch)
  // or smaller to fit the column, its proportions kept, over rows of a height of their
  // own, not resized with the cells. Rows used.
  lxw_row_t Imagen(lxw_row_t fila, const ElementoDocumento& e, const QByteArray& png) {
    const lxw_col_t columna = Ultima();
    const double ancho = e.caja.width() / TwipsPorPixel, alto = e.caja.height() / TwipsPorPixel;
    const double f = std::min(1.0, (bordes[columna + 1] - bordes[columna] - 2) / std::max(1.0, ancho));
    const auto filas = static_cast<lxw_row_t>(std::ceil(f * alto / (PuntosFila * 4 / 3))) + 1;
    for (lxw_row_t r = fila; r < fila + filas; ++r) worksheet_set_row(hoja, r, PuntosFila, nullptr);
    lxw_image_options opciones{};
    opciones.x_scale = f * ancho / std::max(1, e.imagen.anchoPx);
    opciones.y_scale = f * alto / std::max(1, e.imagen.altoPx);
    opciones.object_position = LXW_OBJECT_DONT_MOVE_DONT_SIZE;
    Compruebe(worksheet_insert_image_buffer_opt(hoja, fila, columna, reinterpret_cast<const unsigned char*>(png.constData()),
                                                static_cast<size_t>(png.size()), &opciones),
              ruta);
    return filas;
  }
};

}  // namespace

void EscribaXlsx(const DocumentoReporte& doc, LectorImagenes& lector, const std::string& archivo,
                 const std::string& ruta) {
  LugarLibro lugar(archivo, ruta);
  lugar.Agregue(16 << 10);  // the parts every workbook has
  lxw_workbook* libro = workbook_new(archivo.c_str());
  if (!libro) FallaArchivo(ruta, "no se pudo crear el libro.");
  struct Abandono {
    lxw_workbook*& libro;
    ~Abandono() {
      if (libro) Cierre(libro);
    }
  } abandono{libro};
  FuenteLibro(libro);
  lxw_worksheet* hoja = workbook_add_worksheet(libro, "Reporte");
  lector.Anticipe(ImagenesEnLectura(doc), LectorImagenes::Forma::Png);
  HojaReporte h{doc, libro, hoja, ColumnasHoja(doc), {}, ruta};
  for (size_t c = 0; c + 1 < h.bordes.size(); ++c)
    worksheet_set_column(hoja, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                         AnchoColumna(h.bordes[c + 1] - h.bordes[c]), nullptr);
  PrepareImpresionHoja(hoja, doc);
  std::vector<lxw_row_t> saltos;  // each page of the report starts a printed page
  lxw_row_t fila = 0;
  for (const PaginaDocumento& pagina : doc.paginas) {
    if (fila > 0 && saltos.size() < LXW_BREAKS_MAX) saltos.push_back(fila);
    for (const auto& linea : LineasDePagina(pagina)) {
      const ElementoDocumento& primero = *linea.front();
      if (primero.tipo == TipoDibujo::Linea) continue;
      if (primero.tipo == TipoDibujo::Imagen) {
        const QByteArray png = lector.Png(primero.imagen);
        lugar.Agregue(png.size() + 1024);
        fila += h.Imagen(fila, primero, png);
      } else {
        lugar.Agregue(BytesTextos(linea));
        fila += h.Textos(fila, linea);
      }
    }
  }
  if (!saltos.empty()) {
    saltos.push_back(0);  // the list ends with a zero
    Compruebe(worksheet_set_h_pagebreaks(hoja, saltos.data()), ruta);
  }
  const lxw_error error = Cierre(libro);
  libro = nullptr;
  Compruebe(error, ruta);
}

void CalleLibroAlCerrar(bool callar) { callarAlCerrar = callar; }

bool CabeEnDisco(const struct statvfs& disco, int64_t bytes) {
  return bytes <= 0 || uint64_t(bytes) <= uint64_t{disco.f_bavail} * disco.f_frsize;
}
