#include "ReportePlantilla.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "ErrorQor.h"

namespace {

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
  static const QRegularExpression nombre("^[A-Za-z_][A-Za-z0-9_]{0,63}$");
  if (!nombre.match(texto).hasMatch()) Invalida(que + " \"" + texto + "\" no es un nombre válido.");
  return texto;
}

void Campo(const QString& texto, ElementoPlantilla& e) {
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
  if (e.tipo == TipoElemento::Campo || e.tipo == TipoElemento::Imagen) Campo(o.value("campo").toString(), e);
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
  for (const QJsonValue& t : Lista(o.value("tablas"), "\"tablas\""))
    inf.tablas.push_back({Identificador(t.toString(), "la tabla"), {}});
  for (const QJsonValue& s : Lista(o.value("secciones"), "\"secciones\"")) {
    const QJsonObject so = Objeto(s, "una sección");
    SeccionPlantilla seccion;
    seccion.tipo = SeccionDe(so.value("tipo").toString());
    seccion.alto = Medida(so, "alto");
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

void CompruebeSubreportes(const PlantillaReporte& p) {
  for (const SeccionPlantilla& s : p.principal.secciones)
    for (const ElementoPlantilla& e : s.elementos)
      if (e.tipo == TipoElemento::Subreporte && !p.subreportes.contains(e.subreporte))
        Invalida("el subreporte \"" + e.subreporte + "\" no está definido.");
}

}  // namespace

PlantillaReporte AbrirPlantilla(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.exists())
    throw ErrorQor(ErrArchivoNoEncontrado, ("No se encuentra la plantilla del reporte: " + ruta).toStdString());
  if (!archivo.open(QIODevice::ReadOnly))
    throw ErrorQor(ErrArchivoNoEncontrado,
                   ("No se puede leer la plantilla del reporte: " + ruta + " (" + archivo.errorString() + ")").toStdString());
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(archivo.readAll(), &error);
  if (error.error != QJsonParseError::NoError)
    Invalida(error.errorString() + " en la posición " + QString::number(error.offset) + ".");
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
  if (p.anchoPagina - p.margenIzquierdo - p.margenDerecho < 1440 ||
      p.altoPagina - p.margenSuperior - p.margenInferior < 1440)
    Invalida("la página deja menos de una pulgada para el contenido.");
  p.principal = Informe("", raiz);
  const QJsonObject subs = raiz.value("subreportes").toObject();
  for (auto it = subs.begin(); it != subs.end(); ++it)
    p.subreportes[it.key()] = Informe(it.key(), Objeto(it.value(), "un subreporte"));
  CompruebeSubreportes(p);
  return p;
}

void VincularPlantilla(PlantillaReporte& p, const QString& ruta) {
  for (TablaPlantilla& t : p.principal.tablas) t.ubicacion = ruta;
  for (const SeccionPlantilla& s : p.principal.secciones)
    for (const ElementoPlantilla& e : s.elementos)
      if (e.tipo == TipoElemento::Subreporte)
        for (TablaPlantilla& t : p.subreportes.at(e.subreporte).tablas) t.ubicacion = ruta;
}

QString RutaPlantillaReporte(const QString& carpetaPrograma) {
  return QDir(carpetaPrograma).filePath("Reportes/ReporteDivuz.rpt");
}
