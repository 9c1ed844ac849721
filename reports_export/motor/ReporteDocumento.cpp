/*
 * Lays a bound report template out into pages of positioned items, formats numbers, and groups a
 * page's items into reading lines. Armador walks the main report's sections. Each page gets the
 * page header and footer first, then report-header and detail bands stack downwards; a band that
 * does not fit moves whole to the next page, and subreports are laid out recursively at their
 * element's offset. Rows come from SQLite queries built from the columns the template uses, and
 * pictures are recorded by row id and size without being decoded. Page-number texts are filled in
 * once the page count is known.
 */
#include "ReporteDocumento.h"

#include <QLocale>
#include <algorithm>
#include <set>

#include "BaseDatos.h"
#include "ErrorQor.h"

namespace {

// At 1440 twips an inch, an 800-pixel-wide picture is laid out 12000 twips wide.
constexpr double TwipsPorPixel = 15;  // pictures are laid out at 96 dots per inch

// One row of a table, with the columns the report reads.
struct Fila {
  // The section's table name as the template spells it; Fuente compares it case-insensitively.
  QString tabla;
  std::map<QString, Valor> valores;  // by column name
  // Only columns whose stored length is non-zero get an entry, so an empty picture is simply
  // absent.
  std::map<QString, ImagenDocumento> imagenes;
};

class Armador {
 public:
  explicit Armador(const PlantillaReporte& p) : p_(p) {
    doc_.anchoPagina = p.anchoPagina;
    doc_.altoPagina = p.altoPagina;
    doc_.margenIzquierdo = p.margenIzquierdo;
    doc_.margenDerecho = p.margenDerecho;
    doc_.margenSuperior = p.margenSuperior;
    doc_.margenInferior = p.margenInferior;
    for (const SeccionPlantilla& s : p.principal.secciones) {
      // When several sections share one of these types, the last one found is used.
      if (s.tipo == TipoSeccion::EncabezadoPagina) encabezado_ = &s;
      if (s.tipo == TipoSeccion::PiePagina) pie_ = &s;
    }
    doc_.altoEncabezado = encabezado_ ? encabezado_->alto : 0;
    doc_.altoPie = pie_ ? pie_->alto : 0;
  }

  DocumentoReporte Arme() {
    // Columns are checked before the first page exists, so a bad template fails before any rows
    // are laid out.
    CompruebeColumnas(p_.principal);
    // The first page must exist before anything is placed, because ColoqueElementos always adds to
    // the last page.
    NuevaPagina();
    ColoqueInforme(p_.principal, p_.margenIzquierdo);
    // Page numbers can only be filled in after layout, when the total is known: an item on the
    // third of five pages, 0-based index 2, turns {pagina} into 3 and {paginas} into 5.
    for (auto [pagina, indice] : numeros_) {
      QString& t = doc_.paginas[pagina].elementos[indice].texto;
      t.replace("{pagina}", QString::number(pagina + 1)).replace("{paginas}", QString::number(doc_.paginas.size()));
    }
    return std::move(doc_);
  }

 private:
  double AnchoUtil() const { return p_.anchoPagina - p_.margenIzquierdo - p_.margenDerecho; }

  void NuevaPagina() {
    doc_.paginas.emplace_back();
    arriba_ = p_.margenSuperior;
    abajo_ = p_.altoPagina - p_.margenInferior;
    // Header and footer items get no row, so their fields read the first row of their table
    // through Fuente.
    if (encabezado_) {
      ColoqueElementos(encabezado_->elementos, nullptr, p_.principal, p_.margenIzquierdo, arriba_,
                       ZonaPagina::Encabezado);
      arriba_ += encabezado_->alto;
    }
    if (pie_) {
      // The footer sits just above the bottom margin: with a 15840 page, a 1440 margin and a 500
      // footer, the body ends and the footer begins at 13900.
      abajo_ -= pie_->alto;
      ColoqueElementos(pie_->elementos, nullptr, p_.principal, p_.margenIzquierdo, abajo_, ZonaPagina::Pie);
    }
    y_ = arriba_;
  }

  // The report header, then the detail rows, of a report or a subreport.
  void ColoqueInforme(const InformePlantilla& inf, double x0) {
    for (const SeccionPlantilla& s : inf.secciones) {
      if (s.tipo == TipoSeccion::EncabezadoReporte) ColoqueBanda(s, nullptr, inf, x0);
      if (s.tipo != TipoSeccion::Detalle) continue;
      // Filas does not depend on the outer row, so a subreport shows the same rows under each row
      // of the band that holds it.
      for (const Fila& fila : Filas(inf, s)) ColoqueBanda(s, &fila, inf, x0);
    }
  }

  // A band goes whole on the page, or on the next one.
  void ColoqueBanda(const SeccionPlantilla& s, const Fila* fila, const InformePlantilla& inf, double x0) {
    const double alto = AltoBanda(s, fila, inf, x0);
    // The y_ > arriba_ test keeps a band taller than the free area from asking for page after
    // page; on an empty page it is placed anyway and runs past the bottom.
    if (y_ + alto > abajo_ && y_ > arriba_) NuevaPagina();
    const double y0 = y_;
    ColoqueElementos(s.elementos, fila, inf, x0, y0);
    y_ = std::max(y_, y0 + alto);
    for (const ElementoPlantilla& e : s.elementos)
      if (e.tipo == TipoElemento::Subreporte) {
        const double yGuardada = y_;
        // The subreport starts at its element's own offset inside the band. Afterwards y_ is
        // whichever end is lower, the band's or the subreport's, so the next band goes below both.
        y_ = y0 + e.y;
        ColoqueInforme(p_.subreportes.at(e.subreporte), x0 + e.x);
        y_ = std::max(y_, yGuardada);
      }
  }

  // Subreports are skipped because they are laid out afterwards. Example: a 500-twip section
  // holding a 60-pixel-high picture at y 200 is 200 + 900 = 1100 twips high.
  double AltoBanda(const SeccionPlantilla& s, const Fila* fila, const InformePlantilla& inf, double x0) {
    double alto = s.alto;
    for (const ElementoPlantilla& e : s.elementos) {
      if (e.tipo == TipoElemento::Subreporte) continue;
      alto = std::max(alto, e.y + Caja(e, fila, inf, x0, 0).height());
    }
    return alto;
  }

  // A picture keeps its size, only scaled down to fit the page's free area.
  QRectF Caja(const ElementoPlantilla& e, const Fila* fila, const InformePlantilla& inf, double x0, double y0) {
    QRectF caja(x0 + e.x, y0 + e.y, e.ancho, e.alto);
    if (e.tipo != TipoElemento::Imagen) return caja;
    const ImagenDocumento* img = Imagen(e, fila, inf);
    // A row with no picture gives an empty box, so the picture adds nothing to the band's height.
    if (!img) return QRectF(caja.topLeft(), QSizeF(0, 0));
    const double ancho = img->anchoPx * TwipsPorPixel, alto = img->altoPx * TwipsPorPixel;
    const double libreAncho = p_.margenIzquierdo + AnchoUtil() - caja.left();
    // The free height is that of an empty page's body, not of what remains below y_, so a picture
    // is scaled the same wherever it falls. Example: a 1000 x 800 picture (15000 x 12000 twips)
    // with 10000 twips of free width gets f = 0.667 and is laid out 10000 x 8000.
    const double libreAlto = (p_.altoPagina - p_.margenInferior - (pie_ ? pie_->alto : 0)) -
                             (p_.margenSuperior + (encabezado_ ? encabezado_->alto : 0)) - e.y;
    const double f = std::min({1.0, libreAncho / ancho, libreAlto / alto});
    return QRectF(caja.topLeft(), QSizeF(ancho * f, alto * f));
  }

  void ColoqueElementos(const std::vector<ElementoPlantilla>& elementos, const Fila* fila,
                        const InformePlantilla& inf, double x0, double y0, ZonaPagina zona = ZonaPagina::Cuerpo) {
    PaginaDocumento& pagina = doc_.paginas.back();
    for (const ElementoPlantilla& e : elementos) {
      if (e.tipo == TipoElemento::Subreporte) continue;
      ElementoDocumento d;
      d.caja = Caja(e, fila, inf, x0, y0);
      d.fuente = e.fuente;
      d.alineacion = e.alineacion;
      d.grosor = e.grosor;
      d.zona = zona;
      switch (e.tipo) {
        case TipoElemento::Texto: d.texto = e.texto; break;
        case TipoElemento::NumeroPagina:
          d.texto = d.modeloNumero = e.texto.isEmpty() ? "{pagina}" : e.texto;
          // The index taken before the push is the item's own index once it is added below.
          numeros_.emplace_back(doc_.paginas.size() - 1, pagina.elementos.size());
          break;
        case TipoElemento::Campo: Valorice(d, e, ValorDe(e, fila, inf)); break;
        case TipoElemento::Linea: d.tipo = TipoDibujo::Linea; break;
        case TipoElemento::Imagen: {
          const ImagenDocumento* img = Imagen(e, fila, inf);
          if (!img) continue;  // an empty picture takes no room
          d.tipo = TipoDibujo::Imagen;
          d.imagen = *img;
          break;
        }
        // Subreport elements were already skipped at the top of the loop.
        case TipoElemento::Subreporte: break;
      }
      pagina.elementos.push_back(std::move(d));
    }
  }

  // Doubles and 64-bit integers become numbers written with the element's format, and strings are
  // shown as stored. Any other value gives empty text.
  static void Valorice(ElementoDocumento& d, const ElementoPlantilla& e, const Valor& v) {
    d.formato = e.formato;
    if (const double* x = std::get_if<double>(&v)) {
      d.esNumero = true;
      d.numero = *x;
    } else if (const int64_t* n = std::get_if<int64_t>(&v)) {
      d.esNumero = true;
      d.numero = static_cast<double>(*n);
    }
    d.texto = d.esNumero ? FormatearNumero(d.numero, e.formato)
                         : (std::holds_alternative<std::string>(v) ? QString::fromStdString(std::get<std::string>(v)) : QString());
  }

  // A field of the detail's own row, or of the first row of another table.
  Valor ValorDe(const ElementoPlantilla& e, const Fila* fila, const InformePlantilla& inf) {
    // For another table, the first row is the one with the lowest rowid, since the one-off section
    // has no order. It is cached per report name and table, and a table with no rows is cached as
    // empty, so its query runs only once.
    const Fila* f = Fuente(e, fila, inf);
    if (!f) return {};
    const auto it = f->valores.find(e.columna);
    return it == f->valores.end() ? Valor{} : it->second;
  }

  const ImagenDocumento* Imagen(const ElementoPlantilla& e, const Fila* fila, const InformePlantilla& inf) {
    const Fila* f = Fuente(e, fila, inf);
    if (!f) return nullptr;
    const auto it = f->imagenes.find(e.columna);
    return it == f->imagenes.end() ? nullptr : &it->second;
  }

  const Fila* Fuente(const ElementoPlantilla& e, const Fila* fila, const InformePlantilla& inf) {
    if (fila && fila->tabla.compare(e.tabla, Qt::CaseInsensitive) == 0) return fila;
    SeccionPlantilla sola;
    sola.tabla = e.tabla;
    auto& cache = primeras_[inf.nombre + '.' + e.tabla];
    if (!cache) {
      std::vector<Fila> filas = Filas(inf, sola);
      cache = std::make_unique<std::optional<Fila>>();
      if (!filas.empty()) *cache = std::move(filas.front());
    }
    return cache->has_value() ? &**cache : nullptr;
  }

  // Every column the report and the subreports it shows read exists in its table,
  // checked once before anything is laid out: SQLite would take an unknown quoted
  // name for a text and print the name as data.
  void CompruebeColumnas(const InformePlantilla& inf) {
    // Subreports are reached through their elements, so only subreports the report actually shows
    // are checked; at() raises on a subreport name the template does not have.
    for (const SeccionPlantilla& s : inf.secciones) {
      if (s.tipo == TipoSeccion::Detalle) {
        Tabla(inf, s.tabla);
        if (!s.orden.isEmpty()) CompruebeColumna(inf, s.tabla, s.orden);
      }
      for (const ElementoPlantilla& e : s.elementos) {
        if (e.tipo == TipoElemento::Campo || e.tipo == TipoElemento::Imagen) CompruebeColumna(inf, e.tabla, e.columna);
        if (e.tipo == TipoElemento::Subreporte) CompruebeColumnas(p_.subreportes.at(e.subreporte));
      }
    }
  }

  void CompruebeColumna(const InformePlantilla& inf, const QString& tabla, const QString& columna) {
    const TablaPlantilla& t = Tabla(inf, tabla);
    // Names are compared in lower case, so a column matches whatever its case; each database and
    // table is queried only the first time it is met.
    std::set<QString>& columnas = columnas_[t.ubicacion + '\n' + t.nombre.toLower()];
    if (columnas.empty()) {
      Sentencia st(Base(t.ubicacion, t.nombre), "SELECT name FROM pragma_table_info(?1)");
      st.Enlazar(1, t.nombre.toStdString());
      while (st.Paso()) columnas.insert(QString::fromStdString(st.Texto(0)).toLower());
    }
    if (!columnas.contains(columna.toLower()))
      throw ErrorQor(ErrArchivoNoValido, ("La plantilla del reporte no es válida: la columna \"" + columna +
                                          "\" de la tabla \"" + tabla + "\" " + Donde(inf) + " no existe.")
                                             .toStdString());
  }

  static QString Donde(const InformePlantilla& inf) {
    return inf.nombre.isEmpty() ? "del reporte" : "del subreporte \"" + inf.nombre + "\"";
  }

  const TablaPlantilla& Tabla(const InformePlantilla& inf, const QString& nombre) {
    const auto t = std::find_if(inf.tablas.begin(), inf.tablas.end(),
                                [&](const TablaPlantilla& t) { return t.nombre.compare(nombre, Qt::CaseInsensitive) == 0; });
    // A table without a data location is refused just like an unknown one.
    if (t == inf.tablas.end() || t->ubicacion.isEmpty())
      throw ErrorQor(ErrTablaNoEncontrada,
                     ("La tabla \"" + nombre + "\" " + Donde(inf) + " no tiene ubicación de datos.").toStdString());
    return *t;
  }

  BaseDatos& Base(const QString& ruta, const QString& tabla) {
    // One connection is kept for each path for the Armador's whole life; the table itself is
    // checked on every call.
    auto& bd = bases_[ruta];
    if (!bd) bd = std::make_unique<BaseDatos>(ruta.toStdString());
    const std::string t = tabla.toStdString();
    const std::string_view tablas[] = {t};
    bd->ComprobarTablas(tablas);
    return *bd;
  }

  // The rows of the section's table in its order, with the columns the report uses.
  std::vector<Fila> Filas(const InformePlantilla& inf, const SeccionPlantilla& s) {
    const TablaPlantilla& tabla = Tabla(inf, s.tabla);
    std::set<QString> campos, imagenes;
    // Columns come from every section of the report that names this table, not only from `s`, so
    // one row serves any element that reads it. The sets remove duplicates and fix an order that
    // the read loop below repeats.
    for (const SeccionPlantilla& sec : inf.secciones)
      for (const ElementoPlantilla& e : sec.elementos)
        if (e.tabla.compare(s.tabla, Qt::CaseInsensitive) == 0)
          (e.tipo == TipoElemento::Imagen ? imagenes : campos).insert(e.columna);
    std::string sql = "SELECT rowid";
    for (const QString& c : campos) sql += ", " + Comillas(c.toStdString());
    // Only the length of a picture is selected, so its bytes are not loaded during layout; its
    // size comes from lector_.Tamano.
    for (const QString& c : imagenes) sql += ", length(" + Comillas(c.toStdString()) + ")";
    sql += " FROM " + Comillas(tabla.nombre.toStdString());
    // rowid as the last key makes the order total. Example: orden "Numero" gives ORDER BY
    // "Numero", rowid, so equal numbers keep the order the rows were stored in.
    sql += " ORDER BY " + (s.orden.isEmpty() ? std::string() : Comillas(s.orden.toStdString()) + ", ") + "rowid";
    BaseDatos& bd = Base(tabla.ubicacion, tabla.nombre);
    Sentencia st(bd, sql);
    std::vector<Fila> filas;
    while (st.Paso()) {
      Fila f;
      f.tabla = s.tabla;
      int i = 1;
      for (const QString& c : campos) f.valores[c] = st.Columna(i++);
      for (const QString& c : imagenes) {
        const Valor valorLargo = st.Columna(i++);
        const int64_t* largo = std::get_if<int64_t>(&valorLargo);
        // The length of a NULL is NULL, not an integer, so both a NULL and a zero-length value
        // count as no picture.
        if (!largo || *largo == 0) continue;  // no picture in this row
        // Column 0 is the rowid, which locates the picture's bytes later.
        ImagenDocumento img{tabla.ubicacion, tabla.nombre, c, std::get<int64_t>(st.Columna(0)), 0, 0};
        const QSize t = lector_.Tamano(img);
        img.anchoPx = t.width();
        img.altoPx = t.height();
        f.imagenes[c] = img;
      }
      filas.push_back(std::move(f));
    }
    return filas;
  }

  const PlantillaReporte& p_;
  DocumentoReporte doc_;
  const SeccionPlantilla* encabezado_ = nullptr;
  const SeccionPlantilla* pie_ = nullptr;
  double arriba_ = 0, abajo_ = 0, y_ = 0;
  std::vector<std::pair<size_t, size_t>> numeros_;  // page-number items to fill in
  std::map<QString, std::unique_ptr<BaseDatos>> bases_;
  std::map<QString, std::unique_ptr<std::optional<Fila>>> primeras_;
  std::map<QString, std::set<QString>> columnas_;  // lower-case names, by database and table
  LectorImagenes lector_;
};

}  // namespace

DocumentoReporte ArmarDocumento(const PlantillaReporte& plantilla) { return Armador(plantilla).Arme(); }

// Decimals are the characters after the first '.', and grouping is used only when the format has a
// ','. The C locale writes '.' and ','. Examples: "#,##0.00" turns 1234.5 into "1,234.50", "0"
// turns 1234.56 into "1235", and an empty format gives two decimals.
QString FormatearNumero(double valor, const QString& formato) {
  const int punto = formato.indexOf('.');
  const int decimales = punto < 0 ? 0 : static_cast<int>(formato.size() - punto - 1);
  QLocale c = QLocale::c();
  if (!formato.contains(',')) c.setNumberOptions(QLocale::OmitGroupSeparator);
  return c.toString(valor, 'f', formato.isEmpty() ? 2 : decimales);
}

std::vector<std::vector<const ElementoDocumento*>> LineasDePagina(const PaginaDocumento& pagina) {
  std::vector<const ElementoDocumento*> orden;
  for (const ElementoDocumento& e : pagina.elementos) orden.push_back(&e);
  // The stable sort keeps page order for items at the same position.
  std::stable_sort(orden.begin(), orden.end(), [](auto* a, auto* b) {
    return a->caja.top() != b->caja.top() ? a->caja.top() < b->caja.top() : a->caja.left() < b->caja.left();
  });
  std::vector<std::vector<const ElementoDocumento*>> lineas;
  for (const ElementoDocumento* e : orden) {
    const bool texto = e->tipo == TipoDibujo::Texto;
    // A text joins the current line only when that line starts with a text less than max(1, half
    // its height) above it. Example: the first text at top 1000, a 240-high text at 1100 joins
    // (100 < 120), one at 1130 starts a new line. A non-text item always starts its own line.
    if (texto && !lineas.empty() && lineas.back().front()->tipo == TipoDibujo::Texto &&
        e->caja.top() - lineas.back().front()->caja.top() < std::max(1.0, e->caja.height() / 2))
      lineas.back().push_back(e);
    else
      lineas.push_back({e});
  }
  for (auto& l : lineas)
    std::stable_sort(l.begin(), l.end(), [](auto* a, auto* b) { return a->caja.left() < b->caja.left(); });
  return lineas;
}

void AgregueImagenes(std::vector<ImagenDocumento>& imagenes, const PaginaDocumento& pagina,
                     std::optional<ZonaPagina> zona) {
  for (const auto& linea : LineasDePagina(pagina)) {
    const ElementoDocumento& primero = *linea.front();
    // Only texts join lines, so each picture begins its own line; this lists every picture in the
    // zone, or in all zones when none is given, in reading order.
    if (primero.tipo == TipoDibujo::Imagen && (!zona || primero.zona == *zona)) imagenes.push_back(primero.imagen);
  }
}

std::vector<ImagenDocumento> ImagenesEnLectura(const DocumentoReporte& doc) {
  std::vector<ImagenDocumento> imagenes;
  // Pictures come page by page and line by line, the same reading order LineasDePagina gives.
  for (const PaginaDocumento& pagina : doc.paginas) AgregueImagenes(imagenes, pagina);
  return imagenes;
}
