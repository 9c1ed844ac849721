/*
 * Reads the report template from JSON into PlantillaReporte, checking each value as it is read and
 * throwing ErrorQor with a Spanish message at the first fault. AbrirPlantilla parses the text and
 * reads the page set-up. It then builds the main report and each subreport through Informe and
 * Elemento, checks the page bands, and finally checks the subreport references. VincularPlantilla
 * follows subreport items recursively and relies on those checks for every name to exist and for
 * the walk to end.
 */
#include "ReportePlantilla.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <set>

#include "Archivos.h"
#include "ErrorQor.h"

namespace {

// Every template fault ends here; [[noreturn]] lets Alineacion end without a return.
[[noreturn]] void Invalida(const QString& detalle) {
  throw ErrorQor(ErrArchivoNoValido, ("La plantilla del reporte no es válida: " + detalle).toStdString());
}

QJsonObject Objeto(const QJsonValue& v, const QString& que) {
  if (!v.isObject()) Invalida(que + " debe ser un objeto.");
  return v.toObject();
}

QJsonArray Lista(const QJsonValue& v, const QString& que) {
  if (!v.isArray()) Invalida(que + " debe ser una lista.");
  return v.toArray();
}

// A missing key takes the default. A present key must be a number in range, so null, a string or
// -1 are refused rather than replaced by the default.
double Medida(const QJsonObject& o, const char* clave, double predeterminado = 0) {
  const QJsonValue v = o.value(clave);
  if (v.isUndefined()) return predeterminado;
  // A report page is at most some metres long; anything beyond is a damaged file.
  if (!v.isDouble() || v.toDouble() < 0 || v.toDouble() > 1e6)
    Invalida(QString("la medida \"%1\" debe ser un número de 0 a 1000000.").arg(clave));
  return v.toDouble();
}

// Table and column names go into SQL, so they must be plain names.
QString Identificador(const QString& texto, const QString& que) {
  // One to 64 characters, starting with a letter or underscore. An empty string fails, and that is
  // what a missing or non-string value reads as.
  static const QRegularExpression nombre("^[A-Za-z_][A-Za-z0-9_]{0,63}$");
  if (!nombre.match(texto).hasMatch()) Invalida(que + " \"" + texto + "\" no es un nombre válido.");
  return texto;
}

void Campo(const QString& texto, ElementoPlantilla& e) {
  // Needs exactly one dot: "T.C" splits into table and column, while "C" or "a.b.c" is refused.
  const QStringList partes = texto.split('.');
  if (partes.size() != 2) Invalida("el campo \"" + texto + "\" debe escribirse Tabla.Campo.");
  e.tabla = Identificador(partes[0], "la tabla");
  e.columna = Identificador(partes[1], "el campo");
}

Qt::Alignment Alineacion(const QString& texto) {
  if (texto.isEmpty() || texto == "izquierda") return Qt::AlignLeft;
  if (texto == "centro") return Qt::AlignHCenter;
  if (texto == "derecha") return Qt::AlignRight;
  Invalida("la alineación \"" + texto + "\" no existe.");
}

FuenteReporte Fuente(const QJsonValue& v) {
  FuenteReporte f;
  if (v.isUndefined()) return f;
  const QJsonObject o = Objeto(v, "la fuente");
  // Each absent key keeps FuenteReporte's default. The size range is checked on the result, so a
  // size of 0 is refused even though Medida accepts it.
  f.nombre = o.value("nombre").toString(f.nombre);
  f.tamano = Medida(o, "tamano", f.tamano);
  if (f.tamano < 1 || f.tamano > 200) Invalida("el tamaño de la fuente debe estar entre 1 y 200.");
  f.negrita = o.value("negrita").toBool();
  f.cursiva = o.value("cursiva").toBool();
  return f;
}

TipoElemento TipoDe(const QString& t) {
  static const std::map<QString, TipoElemento> tipos{
      {"texto", TipoElemento::Texto},   {"campo", TipoElemento::Campo},
      {"imagen", TipoElemento::Imagen}, {"linea", TipoElemento::Linea},
      {"numeroPagina", TipoElemento::NumeroPagina}, {"subreporte", TipoElemento::Subreporte}};
  const auto it = tipos.find(t);
  if (it == tipos.end()) Invalida("el elemento \"" + t + "\" no existe.");
  return it->second;
}

ElementoPlantilla Elemento(const QJsonValue& v) {
  const QJsonObject o = Objeto(v, "un elemento");
  ElementoPlantilla e;
  // A missing type reads as an empty string, which is not in the map, so it is refused.
  e.tipo = TipoDe(o.value("tipo").toString());
  e.x = Medida(o, "x");
  e.y = Medida(o, "y");
  e.ancho = Medida(o, "ancho");
  e.alto = Medida(o, "alto");
  e.texto = o.value("texto").toString();
  e.formato = o.value("formato").toString();
  e.fuente = Fuente(o.value("fuente"));
  e.alineacion = Alineacion(o.value("alineacion").toString());
  e.grosor = Medida(o, "grosor", e.grosor);
  // Only fields and pictures read "campo", and for them it is required.
  if (e.tipo == TipoElemento::Campo || e.tipo == TipoElemento::Imagen) Campo(o.value("campo").toString(), e);
  // The name is not checked here; RevisionSubreportes checks it once every subreport has been
  // read.
  if (e.tipo == TipoElemento::Subreporte) e.subreporte = o.value("nombre").toString();
  return e;
}

TipoSeccion SeccionDe(const QString& t) {
  static const std::map<QString, TipoSeccion> tipos{
      {"encabezadoReporte", TipoSeccion::EncabezadoReporte},
      {"encabezadoPagina", TipoSeccion::EncabezadoPagina},
      {"detalle", TipoSeccion::Detalle},
      {"piePagina", TipoSeccion::PiePagina}};
  const auto it = tipos.find(t);
  if (it == tipos.end()) Invalida("la sección \"" + t + "\" no existe.");
  return it->second;
}

InformePlantilla Informe(const QString& nombre, const QJsonObject& o) {
  InformePlantilla inf;
  inf.nombre = nombre;
  // "tablas" and "secciones" must both be lists, though either may be empty. Each table starts
  // with no location.
  for (const QJsonValue& t : Lista(o.value("tablas"), "\"tablas\""))
    inf.tablas.push_back({Identificador(t.toString(), "la tabla"), {}});
  for (const QJsonValue& s : Lista(o.value("secciones"), "\"secciones\"")) {
    const QJsonObject so = Objeto(s, "una sección");
    SeccionPlantilla seccion;
    seccion.tipo = SeccionDe(so.value("tipo").toString());
    seccion.alto = Medida(so, "alto");
    // Only a detail section reads a table, which is required, and an order column, which is
    // optional.
    if (seccion.tipo == TipoSeccion::Detalle) {
      seccion.tabla = Identificador(so.value("tabla").toString(), "la tabla del detalle");
      if (so.contains("orden")) seccion.orden = Identificador(so.value("orden").toString(), "el orden");
    }
    for (const QJsonValue& e : Lista(so.value("elementos"), "\"elementos\""))
      seccion.elementos.push_back(Elemento(e));
    inf.secciones.push_back(std::move(seccion));
  }
  return inf;
}

// Every subreport item, in the report and in the subreports, names a defined
// subreport, and no subreport contains itself through any chain: laying one out
// would never end. Each subreport is walked once.
class RevisionSubreportes {
 public:
  explicit RevisionSubreportes(const PlantillaReporte& p) : p_(p) {}

  void Revise() {
    // The main report is walked with an empty path. Then every subreport is visited, so one that
    // no item shows is still checked.
    Recorra(p_.principal);
    for (const auto& [nombre, inf] : p_.subreportes) Visite(nombre, inf);
  }

 private:
  void Recorra(const InformePlantilla& inf) {
    for (const SeccionPlantilla& s : inf.secciones)
      for (const ElementoPlantilla& e : s.elementos) {
        if (e.tipo != TipoElemento::Subreporte) continue;
        // An undefined name is reported before any cycle. The message names the subreport holding
        // the item, and names none when the item is in the main report.
        const auto it = p_.subreportes.find(e.subreporte);
        if (it == p_.subreportes.end())
          Invalida("el subreporte \"" + e.subreporte + "\"" +
                   (inf.nombre.isEmpty() ? QString() : " que muestra el subreporte \"" + inf.nombre + "\"") +
                   " no está definido.");
        // A name already on the path closes a cycle, listed from its first occurrence. Example: A
        // shows B and B shows A. Visite(A) makes the path [A], visiting B makes it [A, B], and B's
        // item A is found on the path, giving "A → B → A".
        if (camino_.contains(e.subreporte))
          Invalida("el subreporte \"" + e.subreporte + "\" se contiene a sí mismo (" +
                   camino_.sliced(camino_.indexOf(e.subreporte)).join(" → ") + " → " + e.subreporte + ").");
        Visite(it->first, it->second);
      }
  }

  void Visite(const QString& nombre, const InformePlantilla& inf) {
    // A subreport shown from several places is walked only the first time.
    if (revisados_.contains(nombre)) return;
    camino_ << nombre;
    Recorra(inf);
    // Popped after its items are walked and only then marked done, so while it is being walked it
    // counts as on the path, not as finished.
    camino_.removeLast();
    revisados_.insert(nombre);
  }

  const PlantillaReporte& p_;
  QStringList camino_;          // the subreports being walked, outermost first
  std::set<QString> revisados_;  // walked whole, no cycle through them
};

// Qt's parser says what went wrong in English and where as a byte offset, just past
// the last character it read; the user reads it in Spanish, by the line and column
// of that character (the one that broke the text, or its last one when it ends early).
QString ErrorJson(const QJsonParseError& error, const QByteArray& texto) {
  static const std::map<QJsonParseError::ParseError, const char*> causas{
      {QJsonParseError::UnterminatedObject, "falta cerrar un objeto con \"}\""},
      {QJsonParseError::MissingNameSeparator, "falta \":\" tras un nombre"},
      {QJsonParseError::UnterminatedArray, "falta cerrar una lista con \"]\""},
      {QJsonParseError::MissingValueSeparator, "falta una \",\" entre dos valores"},
      {QJsonParseError::IllegalValue, "hay un valor no válido"},
      {QJsonParseError::TerminationByNumber, "el texto termina en medio de un número"},
      {QJsonParseError::IllegalNumber, "hay un número no válido"},
      {QJsonParseError::IllegalEscapeSequence, "hay una secuencia de escape no válida"},
      {QJsonParseError::IllegalUTF8String, "hay un texto que no es UTF-8 válido"},
      {QJsonParseError::UnterminatedString, "falta cerrar un texto con comillas"},
      {QJsonParseError::MissingObject, "no contiene un objeto"},
      {QJsonParseError::DeepNesting, "anida demasiados niveles"},
      {QJsonParseError::DocumentTooLarge, "es demasiado grande"},
      {QJsonParseError::GarbageAtEnd, "sobra texto tras el final"},
  };
  // An error without a Spanish cause falls back to a general message.
  const auto it = causas.find(error.error);
  const QByteArray antes = texto.left(std::max(error.offset - 1, 0));
  const qsizetype salto = antes.lastIndexOf('\n');
  return QString("%1 en la línea %2, columna %3.")
      .arg(it == causas.end() ? "el texto no es JSON válido" : it->second)
      .arg(antes.count('\n') + 1)
      .arg(QString::fromUtf8(antes.sliced(salto + 1)).size() + 1);
}

}  // namespace

namespace {

// The page header and footer repeat on every page: the body between them keeps at
// least an inch, as the margins leave it, or no page would hold a line of it.
void CompruebeBandasDePagina(const PlantillaReporte& p) {
  double encabezado = 0, pie = 0;
  for (const SeccionPlantilla& s : p.principal.secciones) {
    // If a band appears more than once, the last one's height counts; a missing band counts as 0.
    if (s.tipo == TipoSeccion::EncabezadoPagina) encabezado = s.alto;
    if (s.tipo == TipoSeccion::PiePagina) pie = s.alto;
  }
  const double util = p.altoPagina - p.margenSuperior - p.margenInferior;
  // Example: on Letter with 720-twip margins the body has 14400 twips. A 7000-twip header and a
  // 7000-twip footer leave 400 together but 7400 each, so both are named together.
  if (util - encabezado - pie >= 1440) return;
  const QString alEncabezado = QString("el encabezado de página (alto %1)").arg(encabezado);
  const QString alPie = QString("el pie de página (alto %1)").arg(pie);
  // A band that leaves less than an inch on its own is named alone, and the header is tested
  // first.
  if (util - encabezado < 1440) Invalida(alEncabezado + " deja menos de una pulgada para el cuerpo de la página.");
  if (util - pie < 1440) Invalida(alPie + " deja menos de una pulgada para el cuerpo de la página.");
  Invalida(alEncabezado + " y " + alPie + " dejan menos de una pulgada para el cuerpo de la página.");
}

}  // namespace

PlantillaReporte AbrirPlantilla(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.exists())
    throw ErrorQor(ErrArchivoNoEncontrado, ("No se encuentra la plantilla del reporte: " + ruta).toStdString());
  // errno is cleared so that any value found after a failed open was set by that open.
  errno = 0;
  if (!archivo.open(QIODevice::ReadOnly)) {
    const int motivo = errno ? errno : EACCES;  // the system's reason, as Qt's open leaves it
    throw ErrorQor(ErrArchivoNoEncontrado, "No se puede leer la plantilla del reporte: " + ruta.toStdString() +
                                               " (" + MotivoDelSistema(motivo) + ")");
  }
  QJsonParseError error;
  const QByteArray texto = archivo.readAll();
  const QJsonDocument doc = QJsonDocument::fromJson(texto, &error);
  if (error.error != QJsonParseError::NoError) Invalida(ErrorJson(error, texto));
  // A top-level array reads as an empty object and then fails the format check below.
  const QJsonObject raiz = Objeto(doc.object(), "la plantilla");
  if (raiz.value("formato").toString() != "Travenor.Reporte") Invalida("no es una plantilla de reporte.");
  PlantillaReporte p;
  const QJsonObject pagina = Objeto(raiz.value("pagina"), "\"pagina\"");
  p.anchoPagina = Medida(pagina, "ancho", p.anchoPagina);
  p.altoPagina = Medida(pagina, "alto", p.altoPagina);
  p.margenIzquierdo = Medida(pagina, "margenIzquierdo", p.margenIzquierdo);
  p.margenDerecho = Medida(pagina, "margenDerecho", p.margenDerecho);
  p.margenSuperior = Medida(pagina, "margenSuperior", p.margenSuperior);
  p.margenInferior = Medida(pagina, "margenInferior", p.margenInferior);
  // Example: a 12240-twip width with 5400-twip side margins leaves exactly 1440, which is
  // accepted.
  if (p.anchoPagina - p.margenIzquierdo - p.margenDerecho < 1440 ||
      p.altoPagina - p.margenSuperior - p.margenInferior < 1440)
    Invalida("la página deja menos de una pulgada para el contenido.");
  // The main report has an empty name, which the subreport messages use to tell it apart.
  p.principal = Informe("", raiz);
  CompruebeBandasDePagina(p);
  // A missing or non-object "subreportes" reads as empty, so a template may have none.
  const QJsonObject subs = raiz.value("subreportes").toObject();
  for (auto it = subs.begin(); it != subs.end(); ++it)
    p.subreportes[it.key()] = Informe(it.key(), Objeto(it.value(), "un subreporte"));
  // Runs only once every subreport is in the map, since items may name subreports read after them.
  RevisionSubreportes(p).Revise();
  return p;
}

namespace {

// The template was checked at its opening: every subreport named exists and none
// contains itself, so the walk ends.
void Vincule(PlantillaReporte& p, InformePlantilla& inf, const QString& ruta) {
  // Every table gets the same file. A subreport shown twice is bound twice to the same path, and
  // one shown nowhere keeps no location.
  for (TablaPlantilla& t : inf.tablas) t.ubicacion = ruta;
  for (const SeccionPlantilla& s : inf.secciones)
    for (const ElementoPlantilla& e : s.elementos)
      if (e.tipo == TipoElemento::Subreporte) Vincule(p, p.subreportes.at(e.subreporte), ruta);
}

}  // namespace

// Needs a template from AbrirPlantilla, whose checks make every looked-up name exist and the
// recursion end.
void VincularPlantilla(PlantillaReporte& p, const QString& ruta) { Vincule(p, p.principal, ruta); }

QString RutaPlantillaReporte(const QString& carpetaPrograma) {
  return QDir(carpetaPrograma).filePath("Reportes/ReporteDivuz.rpt");
}
