// The report of a work database of three beams with three pictures each, written
// in every format and read back by the readers of that format; and what a failed
// export leaves.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QPrinter>
#include <QRegularExpression>
#include <QThreadPool>
#include <numeric>

#include "CausaLibro.h"
#include "ErrorQor.h"
#include "GraficosPrueba.h"
#include "ImpresoraReporte.h"
#include "LectorImagenes.h"
#include "ReporteArchivos.h"
#include "ReporteDocumento.h"
#include "ReporteHtml.h"
#include "ReportePintor.h"
#include "ReportePlantilla.h"
#include "ReportePrueba.h"
#include "ReporteRtf.h"
#include "ReporteXlsx.h"

namespace {

class SalidasReporte : public TrabajoReporte {
 protected:
  void SetUp() override {
    TrabajoReporte::SetUp();
    Llenar({0, 1, 1});
    graficos_ = Graficos();
    ASSERT_EQ(graficos_.size(), 9u);
  }
  QString Plantilla() const { return RutaPlantillaReporte(TRAVENOR_CARPETA_PROGRAMA); }
  DocumentoReporte Documento() { return DocumentoDeReporte(Plantilla(), QString::fromStdString(temporal_)); }
  QString Ruta(const char* nombre) const { return QString::fromStdString((dir_ / nombre).string()); }
  QString Exporte(FormatoReporte f, const char* nombre) {
    const QString ruta = Ruta(nombre);
    ExportarDocumento(Documento(), f, ruta.toStdString(), {});
    return ruta;
  }
  // The stored picture k (from 0), as pixels.
  QImage Guardada(int k) const { return QImage::fromData(graficos_[k].bmp).convertToFormat(QImage::Format_RGB32); }
  // The shipped template with each of the four margins different (left, right, top,
  // bottom: MargenesDistintos inches), so that a margin written on the wrong side shows.
  QString PlantillaConMargenes() const {
    QFile original(Plantilla());
    EXPECT_TRUE(original.open(QIODevice::ReadOnly));
    QJsonObject raiz = QJsonDocument::fromJson(original.readAll()).object();
    QJsonObject pagina = raiz["pagina"].toObject();
    for (int k = 0; k < 4; ++k) pagina[CamposMargen[k]] = MargenesDistintos[k] * 1440;
    raiz["pagina"] = pagina;
    QFile plantilla(Ruta("Margenes.rpt"));
    EXPECT_TRUE(plantilla.open(QIODevice::WriteOnly));
    plantilla.write(QJsonDocument(raiz).toJson());
    return plantilla.fileName();
  }
  static constexpr const char* CamposMargen[4] = {"margenIzquierdo", "margenDerecho", "margenSuperior",
                                                  "margenInferior"};
  static constexpr double MargenesDistintos[4] = {0.25, 0.5, 1.0, 1.25};

  std::vector<Grafico> graficos_;
};


TEST_F(SalidasReporte, PdfConTextosImagenesYLasPaginasDeLaImpresion) {
  const QString pdf = Exporte(FormatoReporte::Pdf, "reporte.pdf");
  const QString texto = QString::fromUtf8(Ejecutar("pdftotext", {pdf, "-"}).salida);
  for (const char* t : {"ANALISIS Y DISEÑO DE DIVUZ CONTINUAS", "Edificio Ñandú", "Inversiones Ωmega", "Ing. Pérez",
                        "250.00", "4200.00", "Página 1 de"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;

  // pdfimages: one row per picture, "page num type width height ...", in page order.
  const QStringList filas = QString::fromUtf8(Ejecutar("pdfimages", {"-list", pdf}).salida).split('\n').mid(2);
  std::vector<int> paginas;
  for (const QString& f : filas) {
    const QStringList c = f.simplified().split(' ');
    if (c.size() < 5) continue;
    EXPECT_EQ(c[3].toInt(), 710) << f.toStdString();
    EXPECT_EQ(c[4].toInt(), 810) << f.toStdString();
    paginas.push_back(c[0].toInt());
  }
  EXPECT_EQ(paginas.size(), 9u);
  EXPECT_TRUE(std::is_sorted(paginas.begin(), paginas.end()));

  const DocumentoReporte doc = Documento();
  EXPECT_EQ(Paginas(pdf), static_cast<int>(doc.paginas.size()));
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(Ruta("impreso.pdf"));
  PrepareImpresora(impresora, doc);
  ImprimaDocumento(doc, impresora);
  EXPECT_EQ(Paginas(Ruta("impreso.pdf")), static_cast<int>(doc.paginas.size()));
}

// Puts the pool's size back when the test ends, whether it passed or failed.
struct HilosDelPool {
  const int antes = QThreadPool::globalInstance()->maxThreadCount();
  ~HilosDelPool() { QThreadPool::globalInstance()->setMaxThreadCount(antes); }
};

// The pictures are prepared on the thread pool a few at a time: with one thread, with
// three and with 32 (more than the read-ahead's memory lets it use), each keeps its place.
TEST_F(SalidasReporte, HtmlConTextosYCadaGraficoIgualAlGuardado) {
  const HilosDelPool hilosAntes;
  for (const int hilos : {1, 3, 32}) {
    SCOPED_TRACE(std::to_string(hilos) + " threads");
    QThreadPool::globalInstance()->setMaxThreadCount(hilos);
    const QString htm = Exporte(FormatoReporte::Html, "reporte.htm");
    const QJsonObject leido = LeaConPython("html", htm);
    const QJsonArray textos = leido["textos"].toArray();
    for (const char* t : {"ANALISIS Y DISEÑO DE DIVUZ CONTINUAS", "Edificio Ñandú", "Inversiones Ωmega", "250.00"})
      EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    const QJsonArray imagenes = leido["imagenes"].toArray();
    ASSERT_EQ(imagenes.size(), 9);
    for (int k = 0; k < 9; ++k) {
      const QJsonObject img = imagenes[k].toObject();
      EXPECT_EQ(img["ancho"].toInt(), 710);
      EXPECT_EQ(img["alto"].toInt(), 810);
      const QImage png = QImage::fromData(QByteArray::fromBase64(img["png"].toString().toLatin1()), "PNG");
      EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), Guardada(k)) << "picture " << k + 1;
    }
  }
  // Texts are escaped: a project name with markup stays text.
  datos_.Proyecto = "<b>Torre & Co</b>";
  EscribirDatosProyecto(p_.BDProyecto, datos_);
  Llenar({1, 0, 0});
  const QJsonArray otros = LeaConPython("html", Exporte(FormatoReporte::Html, "otro.htm"))["textos"].toArray();
  EXPECT_TRUE(otros.contains("<b>Torre & Co</b>"));
}

// Printed from a browser, each of the report's pages starts a printed page (its page
// header on top, not at the foot of the page before), on the template's paper and
// margins, each margin on its own side (CSS lists them top, right, bottom, left).
TEST_F(SalidasReporte, HtmlImpresaPaginaAPagina) {
  const QJsonObject leido = LeaConPython("html", Exporte(FormatoReporte::Html, "reporte.htm"));
  EXPECT_EQ(leido["paginas"].toInt(), static_cast<int>(Documento().paginas.size()));
  const QJsonObject reglas = leido["reglas"].toObject();
  EXPECT_EQ(reglas["div.pagina + div.pagina"]["page-break-before"].toString(), "always");
  EXPECT_EQ(reglas["@page"]["size"].toString(), "8.5in 11in");
  EXPECT_EQ(reglas["@page"]["margin"].toString(), "0.5in 0.5in 0.5in 0.5in");

  const QString html = Ruta("margenes.htm");
  ExportarDocumento(DocumentoDeReporte(PlantillaConMargenes(), QString::fromStdString(temporal_)),
                    FormatoReporte::Html, html.toStdString(), {});
  const QJsonObject distintas = LeaConPython("html", html)["reglas"].toObject();
  EXPECT_EQ(distintas["@page"]["margin"].toString(), "1in 0.5in 1.25in 0.25in");
}

TEST_F(SalidasReporte, XlsxConDatosEnCeldasYLosGraficosComoPng) {
  const QJsonObject leido = LeaConPython("xlsx", Exporte(FormatoReporte::Excel, "reporte.xlsx"));
  EXPECT_EQ(leido["hojas"].toArray(), QJsonArray({"Reporte"}));
  const QJsonArray filas = leido["filas"].toArray();
  const QJsonArray tipos = leido["tipos"].toArray();
  std::map<QString, std::pair<QJsonValue, QString>> valores;  // label: value and its type
  for (int i = 0; i < filas.size(); ++i) {
    const QJsonArray f = filas[i].toArray();
    for (int j = 0; j + 1 < f.size(); ++j)
      if (f[j].isString()) valores[f[j].toString()] = {f[j + 1], tipos[i].toArray()[j + 1].toString()};
  }
  EXPECT_EQ(valores["Proyecto:"].first.toString(), "Edificio Ñandú");
  EXPECT_EQ(valores["f'c (kgf/cm2):"].first.toDouble(), 250);
  EXPECT_NE(valores["f'c (kgf/cm2):"].second, "str") << "FC is a number";
  EXPECT_EQ(valores["fy (kgf/cm2):"].first.toDouble(), 4200);
  EXPECT_EQ(valores["d' (m):"].first.toDouble(), 0.05);
  const QJsonArray media = leido["media"].toArray();
  ASSERT_EQ(media.size(), 9);
  for (int k = 0; k < 9; ++k) {
    EXPECT_TRUE(media[k].toString().endsWith(".png"));
    EXPECT_EQ(leido["anchos"].toArray()[k].toInt(), 710);
  }
}

// Each picture keeps its proportions in every reader: its extent is its size on the
// PDF's page, or the width of its column less two pixels when that is narrower, and it
// ends in the column it starts in, so its width is in absolute units rather than in
// column widths each reader measures in its own font. Printed, the sheet is the
// report's paper, one page wide, a page break above every picture and none across
// one: as many pages as the PDF.
TEST_F(SalidasReporte, XlsxGraficosEnSuProporcionYUnaPaginaPorGrafico) {
  constexpr double EmuPorPixel = 9525;
  const QJsonObject leido = LeaConPython("xlsx", Exporte(FormatoReporte::Excel, "reporte.xlsx"));
  const QJsonArray anclas = leido["anclas"].toArray();
  const QJsonArray saltos = leido["impresion"].toObject()["saltos"].toArray();
  std::vector<double> columnas;  // pixels: the stored width counts seven a digit, padding included
  for (const QJsonValue c : leido["columnas"].toArray()) columnas.push_back(std::round(c.toDouble() * 7));
  std::vector<double> enPagina;  // each body picture's width on the PDF's page, in pixels, in reading order
  for (const PaginaDocumento& pagina : Documento().paginas) {
    std::vector<QRectF> cajas;
    for (const ElementoDocumento& e : pagina.elementos)
      if (e.tipo == TipoDibujo::Imagen && e.zona == ZonaPagina::Cuerpo) cajas.push_back(e.caja);
    std::sort(cajas.begin(), cajas.end(), [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
    for (const QRectF& c : cajas) enPagina.push_back(c.width() / 15);
  }
  ASSERT_EQ(anclas.size(), 9);
  ASSERT_EQ(enPagina.size(), 9u);
  int hastaAnterior = -1;
  for (int k = 0; k < 9; ++k) {
    SCOPED_TRACE("picture " + std::to_string(k + 1));
    const QJsonObject a = anclas[k].toObject();
    const QJsonObject desde = a["desde"].toObject(), hasta = a["hasta"].toObject();
    const double cx = a["cx"].toDouble(), cy = a["cy"].toDouble();
    const double ajustado = std::min(enPagina[k], columnas.at(desde["col"].toInt()) - 2);
    EXPECT_NEAR(cx, ajustado * EmuPorPixel, EmuPorPixel) << "fitted width " << ajustado << " px";
    EXPECT_NEAR(cx / cy, 710.0 / 810.0, 1e-3);
    EXPECT_EQ(hasta["col"].toInt(), desde["col"].toInt());
    EXPECT_NEAR(hasta["colOff"].toDouble() - desde["colOff"].toDouble(), cx, EmuPorPixel);
    const int arriba = desde["row"].toInt(), abajo = hasta["row"].toInt();
    // A break lies after the previous picture and at or above this one; none inside it.
    int encima = 0, dentro = 0;
    for (const QJsonValue b : saltos) {
      encima += b.toInt() > hastaAnterior && b.toInt() <= arriba;
      dentro += b.toInt() > arriba && b.toInt() <= abajo;
    }
    EXPECT_EQ(encima, 1);
    EXPECT_EQ(dentro, 0);
    hastaAnterior = abajo;
  }
  const QJsonObject impresion = leido["impresion"].toObject();
  const QJsonObject pagina = impresion["pageSetup"].toObject();
  EXPECT_EQ(pagina["paperSize"].toString(), "1") << "Letter, as the template";
  EXPECT_EQ(pagina["orientation"].toString(), "portrait");
  EXPECT_EQ(pagina["fitToWidth"].toString("1"), "1");
  EXPECT_EQ(pagina["fitToHeight"].toString(), "0");
  EXPECT_TRUE(impresion["fitToPage"].toBool());
  const QJsonObject margenes = impresion["margenes"].toObject();
  for (const char* lado : {"left", "right", "top", "bottom"}) EXPECT_EQ(margenes[lado].toString(), "0.5") << lado;
  EXPECT_EQ(saltos.size() + 1, Paginas(Exporte(FormatoReporte::Pdf, "reporte.pdf")));
}

// The sheet prints with the template's margins, each on its own side: a template
// whose four margins differ (the shipped one has four equal ones).
TEST_F(SalidasReporte, XlsxConCadaMargenDeLaPlantillaEnSuLado) {
  const QString xlsx = Ruta("margenes.xlsx");
  ExportarDocumento(DocumentoDeReporte(PlantillaConMargenes(), QString::fromStdString(temporal_)),
                    FormatoReporte::Excel, xlsx.toStdString(), {});
  const QJsonObject margenes = LeaConPython("xlsx", xlsx)["impresion"].toObject()["margenes"].toObject();
  const char* lados[] = {"left", "right", "top", "bottom"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(margenes[lados[k]].toString().toDouble(), MargenesDistintos[k]) << lados[k];
}

// Printed, the sheet is about the PDF's size: its columns together are the page's printing
// width, counted in digits of the workbook's own font (Arial 10, seven pixels a digit, with
// metric twins in every reader), so fitted one page wide it is not scaled down; each text
// has its item's font and alignment, so no number runs into the label after it; each
// picture lies within its column over rows of a stored height, so every reader keeps
// its proportions.
TEST_F(SalidasReporte, XlsxImpresaDelTamanoDelPdf) {
  constexpr double EmuPorPixel = 9525;
  const QJsonObject leido = LeaConPython("xlsx", Exporte(FormatoReporte::Excel, "reporte.xlsx"));
  EXPECT_EQ(leido["fuenteLibro"]["nombre"].toString(), "Arial");
  EXPECT_EQ(leido["fuenteLibro"]["tamano"].toDouble(), 10);
  std::vector<double> columnas;  // pixels: the stored width counts seven a digit, padding included
  for (const QJsonValue c : leido["columnas"].toArray()) columnas.push_back(std::round(c.toDouble() * 7));
  const double ancho = std::accumulate(columnas.begin(), columnas.end(), 0.0);
  const double util = (12240 - 2 * 720) / 15.0;  // Letter less the template's margins, 96 dots per inch
  EXPECT_LE(ancho, util + 1);
  EXPECT_GE(ancho, 0.95 * util);

  struct Caso {
    QJsonValue valor;
    double tamano;
    bool negrita, cursiva;
    const char* alineacion;
  };
  const Caso casos[] = {
      {"ANALISIS Y DISEÑO DE DIVUZ CONTINUAS", 14, true, false, "center"},
      {"Proyecto:", 9, true, false, "left"},
      {"Edificio Ñandú", 9, false, false, "left"},
      {250, 9, false, false, "left"},
      {"Usuario:", 9, true, false, "left"},
      {"Travenor 6.0", 8, false, true, "left"},
      {"Análisis y Diseño de Vigas Continuas", 8, false, true, "right"},
  };
  const QJsonArray celdas = leido["celdas"].toArray();
  for (const Caso& c : casos) {
    SCOPED_TRACE(QJsonDocument(QJsonArray{c.valor}).toJson(QJsonDocument::Compact).toStdString());
    const auto celda = std::find_if(celdas.begin(), celdas.end(), [&](const QJsonValue& v) { return v["valor"] == c.valor; });
    ASSERT_NE(celda, celdas.end());
    const QJsonObject o = celda->toObject();
    EXPECT_EQ(o["fuente"].toString(), "Arial");
    EXPECT_EQ(o["tamano"].toDouble(), c.tamano);
    EXPECT_EQ(o["negrita"].toBool(), c.negrita);
    EXPECT_EQ(o["cursiva"].toBool(), c.cursiva);
    EXPECT_EQ(o["alineacion"].toString(), QString(c.alineacion));
  }

  const QJsonObject alturas = leido["alturas"].toObject();
  const QJsonArray anclas = leido["anclas"].toArray();
  ASSERT_EQ(anclas.size(), 9);
  for (const QJsonValue a : anclas) {
    const QJsonObject desde = a["desde"].toObject(), hasta = a["hasta"].toObject();
    EXPECT_LE(desde["colOff"].toDouble() + a["cx"].toDouble(), columnas.at(desde["col"].toInt()) * EmuPorPixel);
    for (int fila = desde["row"].toInt(); fila <= hasta["row"].toInt(); ++fila)
      EXPECT_TRUE(alturas.contains(QString::number(fila))) << "row " << fila;
  }
}

TEST_F(SalidasReporte, RtfConElTituloYNuevePngEnHexadecimal) {
  const QString rtf = Exporte(FormatoReporte::Rtf, "reporte.rtf");
  // unrtf writes its text in the file's code page.
  const QString texto = QString::fromLatin1(Ejecutar("unrtf", {"--text", rtf}).salida);
  EXPECT_TRUE(texto.contains("ANALISIS Y DISEÑO DE DIVUZ CONTINUAS"));
  EXPECT_TRUE(texto.contains("Edificio Ñandú"));
  const QJsonObject leido = LeaConPython("rtf", rtf);
  EXPECT_TRUE(leido["ansicpg1252"].toBool());
  const QJsonArray imagenes = leido["imagenes"].toArray();
  ASSERT_EQ(imagenes.size(), 9);
  for (int k = 0; k < 9; ++k) {
    const QJsonObject img = imagenes[k].toObject();
    EXPECT_TRUE(img["palabras"].toString().contains("\\pngblip"));
    EXPECT_EQ(img["ancho"].toInt(), 710);
    const QImage png = QImage::fromData(QByteArray::fromBase64(img["png"].toString().toLatin1()), "PNG");
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), Guardada(k));
  }
  QFile archivo(rtf);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  EXPECT_TRUE(archivo.readAll().contains("Inversiones \\u937?mega")) << "beyond Latin-1 as \\uN?";
}

// A word processor lays the RTF out as the PDF: each line of texts has a tab stop at
// each of the template's columns (right and centred items at their edge and centre),
// so labels and values never run together; the page header and footer are the
// document's own, with the page numbers as fields, and nothing of them in the body.
TEST_F(SalidasReporte, RtfConTabuladoresEncabezadoYPieDePagina) {
  const QJsonObject leido = LeaConPython("rtf", Exporte(FormatoReporte::Rtf, "reporte.rtf"));
  struct Linea {
    QStringList textos;
    QString topes;  // kind and place of each stop, in twips from the left margin
  };
  auto lineas = [](const QJsonArray& parrafos) {
    std::vector<Linea> salida;
    for (const QJsonValue p : parrafos) {
      Linea l;
      for (const QJsonValue t : p["textos"].toArray()) l.textos << t.toString();
      for (const QJsonValue t : p["topes"].toArray())
        l.topes += QString("%1@%2 ").arg(t["clase"].toString()).arg(t["lugar"].toInt());
      if (l.textos != QStringList{""}) salida.push_back(l);
    }
    return salida;
  };
  const std::vector<Linea> cuerpo = lineas(leido["cuerpo"].toArray());
  const Linea esperadas[] = {
      {{"", "ANALISIS Y DISEÑO DE DIVUZ CONTINUAS"}, "c@5400 "},
      {{"Proyecto:", "Edificio Ñandú"}, "izquierda@2500 "},
      {{"f'c (kgf/cm2):", "250.00", "Usuario:", "Usuario de Prueba"}, "izquierda@2500 izquierda@5400 izquierda@7000 "},
      {{"fy (kgf/cm2):", "4200.00", "Versión:", "6.0"}, "izquierda@2500 izquierda@5400 izquierda@7000 "},
      {{"d' (m):", "0.05"}, "izquierda@2500 "},
  };
  for (const Linea& e : esperadas) {
    SCOPED_TRACE(e.textos.join('|').toStdString());
    const auto l = std::find_if(cuerpo.begin(), cuerpo.end(), [&](const Linea& l) { return l.textos == e.textos; });
    ASSERT_NE(l, cuerpo.end());
    EXPECT_EQ(l->topes, e.topes);
  }
  for (const Linea& l : cuerpo) EXPECT_FALSE(l.textos.join(' ').contains("Página")) << "the footer is not in the body";

  const std::vector<Linea> encabezado = lineas(leido["encabezado"].toArray());
  ASSERT_EQ(encabezado.size(), 1u);
  EXPECT_EQ(encabezado[0].textos, (QStringList{"Travenor 6.0", "Análisis y Diseño de Vigas Continuas"}));
  EXPECT_EQ(encabezado[0].topes, "r@10800 ");
  const std::vector<Linea> pie = lineas(leido["pie"].toArray());
  ASSERT_EQ(pie.size(), 1u);
  EXPECT_EQ(pie[0].textos, (QStringList{"", "Página <PAGE>1 de <NUMPAGES>1"}));
  EXPECT_EQ(pie[0].topes, "r@10800 ");
  // The rule under the data block stays there: no page break carries it to the foot of
  // the next page, above the footer's own.
  const QJsonArray bordes = leido["bordesEnSaltos"].toArray();
  EXPECT_FALSE(bordes.isEmpty());
  EXPECT_FALSE(bordes.contains(true));
}

// A template with a picture in its page header and another stored picture in its
// footer: the painter takes them before the page's body, the RTF writes them once,
// first, each in its own header or footer group. Each writer reads ahead in the
// order it takes the pictures, so none is read outside the read-ahead.
TEST_F(SalidasReporte, CadaSalidaLeePorAdelantadoLosGraficosEnSuOrden) {
  QFile original(Plantilla());
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  QByteArray texto = original.readAll();
  // The footer's picture is the fifth stored one, in a column of its own.
  BaseDatos(temporal_).Ejecutar("ALTER TABLE Graficos ADD COLUMN Pie BLOB");
  BaseDatos(temporal_).Ejecutar("UPDATE Graficos SET Pie = (SELECT Grafico FROM Graficos ORDER BY rowid LIMIT 1 OFFSET 4)");
  const std::pair<QByteArray, QByteArray> zonas[] = {{R"({"tipo": "linea", "x": 0, "y": 360)", "Graficos.Grafico"},
                                                     {R"({"tipo": "linea", "x": 0, "y": 120)", "Graficos.Pie"}};
  for (const auto& [linea, campo] : zonas) {
    ASSERT_TRUE(texto.contains(linea));
    texto.replace(linea, R"({"tipo": "imagen", "campo": ")" + campo + R"(", "x": 0, "y": 0}, )" + linea);
  }
  const QString plantilla = Ruta("con_graficos.rpt");
  QFile copia(plantilla);
  ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
  copia.write(texto);
  copia.close();
  const DocumentoReporte doc = DocumentoDeReporte(plantilla, QString::fromStdString(temporal_));

  QByteArray rtf;
  struct Caso {
    const char* nombre;
    std::function<void(LectorImagenes&)> escriba;
  };
  const std::string xlsx = Ruta("con_graficos.xlsx").toStdString();
  const Caso casos[] = {
      {"pdf",
       [&](LectorImagenes& l) {
         QBuffer b;
         b.open(QIODevice::WriteOnly);
         EscribaPdf(doc, b, l);
       }},
      {"html", [&](LectorImagenes& l) { HtmlDocumento(doc, l); }},
      {"xlsx", [&](LectorImagenes& l) { EscribaXlsx(doc, l, xlsx, xlsx); }},
      {"rtf", [&](LectorImagenes& l) { rtf = RtfDocumento(doc, l); }},
  };
  for (const Caso& c : casos) {
    LectorImagenes lector;
    c.escriba(lector);
    EXPECT_EQ(lector.LeidasAlPedir(), 0) << c.nombre;
  }
  const QString ruta = Ruta("con_graficos.rtf");
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.write(rtf);
  archivo.close();
  const QJsonArray imagenes = LeaConPython("rtf", ruta)["imagenes"].toArray();
  ASSERT_EQ(imagenes.size(), 2 + 9) << "the header's and footer's once, then the body's";
  for (int k = 0; k < 2 + 9; ++k) {
    const QImage png = QImage::fromData(QByteArray::fromBase64(imagenes[k].toObject()["png"].toString().toLatin1()));
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), Guardada(k == 1 ? 4 : std::max(0, k - 2))) << "picture " << k;
  }
}

// However large the pictures, the read-ahead holds no more of them at once than its
// fixed amount of memory takes (or one, when one alone is larger), with the pool as
// wide as it may be; each picture still comes from the read-ahead.
TEST_F(TrabajoReporte, LaLecturaAdelantadaCabeEnSuMemoria) {
  constexpr int64_t Memoria = 24 << 20, BytesPorPixel = 6;
  QThreadPool& pool = *QThreadPool::globalInstance();
  const int hilos = pool.maxThreadCount();
  pool.setMaxThreadCount(16);
  const QSize tamanos[] = {{3000, 2000}, {1500, 1000}, {200, 100}};
  for (const QSize& t : tamanos) {
    SCOPED_TRACE(std::to_string(t.width()) + "x" + std::to_string(t.height()));
    QImage imagen(t, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(imagen.save(&buffer, "PNG"));
    std::vector<ImagenDocumento> orden;
    {
      BaseDatos bd(temporal_);
      bd.Ejecutar("DELETE FROM Graficos");
      for (int k = 1; k <= 6; ++k) {
        bd.Ejecutar("INSERT INTO Graficos (Numero, Grafico) VALUES (?1, ?2)",
                    {int64_t(k), Blob(png.begin(), png.end())});
        orden.push_back({QString::fromStdString(temporal_), "Graficos", "Grafico", bd.UltimoRowid(), t.width(),
                         t.height()});
      }
    }
    LectorImagenes lector;
    lector.Anticipe(orden, LectorImagenes::Forma::Imagen);
    for (const ImagenDocumento& i : orden) EXPECT_EQ(lector.Imagen(i).size(), t);
    EXPECT_EQ(lector.LeidasAlPedir(), 0);
    const int64_t una = int64_t(t.width()) * t.height() * BytesPorPixel;
    EXPECT_GE(lector.MayorAdelanto(), una) << "one read ahead at least";
    EXPECT_LE(lector.MayorAdelanto(), std::max(Memoria, una));
  }
  pool.setMaxThreadCount(hilos);
}

// Every failure raises; an existing file survives it byte for byte.
// Standard error of this process, caught in a file while it lives; files may grow
// to `limite` bytes meanwhile (a write beyond fails with EFBIG, as on a full disk).
class ErrorEstandarCapturado {
 public:
  ErrorEstandarCapturado(const std::string& archivo, rlim_t limite) : archivo_(archivo) {
    std::fflush(stderr);
    guardado_ = ::dup(STDERR_FILENO);
    const int fd = ::open(archivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
    senal_ = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &antes_);
    const rlimit reducido{limite, antes_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &reducido);
  }
  ~ErrorEstandarCapturado() { Termine(); }
  // What was written on standard error, with the limit and standard error back.
  QByteArray Termine() {
    if (guardado_ >= 0) {
      ::setrlimit(RLIMIT_FSIZE, &antes_);
      ::signal(SIGXFSZ, senal_);
      std::fflush(stderr);
      ::dup2(guardado_, STDERR_FILENO);
      ::close(guardado_);
      guardado_ = -1;
    }
    QFile f(QString::fromStdString(archivo_));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sin captura)");
  }

 private:
  std::string archivo_;
  int guardado_ = -1;
  rlimit antes_{};
  sighandler_t senal_ = SIG_DFL;
};

// A write that fails part way names the file the user chose, never the new file
// beside it, and the workbook library's own English lines never reach standard error.
TEST_F(SalidasReporte, UnaEscrituraFallidaNombraElDestinoYNoDejaLineasDelLibro) {
  const DocumentoReporte doc = Documento();
  const std::string captura = (dir_ / "error.txt").string();
  for (const auto& [f, nombre] : {std::pair{FormatoReporte::Pdf, "lleno.pdf"}, std::pair{FormatoReporte::Html, "lleno.htm"},
                                  std::pair{FormatoReporte::Excel, "lleno.xlsx"}, std::pair{FormatoReporte::Rtf, "lleno.rtf"}}) {
    SCOPED_TRACE(nombre);
    const std::string destino = (dir_ / nombre).string();
    std::string descripcion;
    ErrorEstandarCapturado error(captura, 2048);
    try {
      ExportarDocumento(doc, f, destino, {});
    } catch (const ErrorQor& e) {
      descripcion = e.Descripcion();
    }
    EXPECT_EQ(error.Termine(), "");
    EXPECT_NE(descripcion.find("No se pudo escribir el archivo \"" + destino + "\""), std::string::npos) << descripcion;
    EXPECT_EQ(descripcion.find(destino + "."), std::string::npos) << descripcion;
    EXPECT_FALSE(std::filesystem::exists(destino));
  }
  EXPECT_TRUE(QDir(QString::fromStdString(dir_.string())).entryList({"lleno.*"}, QDir::Files).isEmpty());
}

// Stored pictures as the tests write them into the work database.
Blob ComoBlob(const QByteArray& bytes) { return Blob(bytes.begin(), bytes.end()); }

// A stored picture whose header declares a size no picture may have, or a PNG header
// the format does not have, is refused in Spanish by what is wrong before any library
// reads it: nothing of theirs on standard error, no product of its sides beyond 64 bits.
TEST_F(SalidasReporte, UnGraficoDeCabeceraImposibleSeRechazaSinLineasAjenas) {
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    const char* fragmento;
  };
  const Caso casos[] = {
      {"BMP of height -2^31", CabeceraBmp(10, INT32_MIN), "10 × 2147483648 píxeles"},
      {"BMP of (2^31-1)^2", CabeceraBmp(INT32_MAX, INT32_MAX), "2147483647 × 2147483647 píxeles"},
      {"BMP of width 0", CabeceraBmp(0, 10), "0 × 10 píxeles"},
      {"BMP of width -4", CabeceraBmp(-4, 10), "-4 × 10 píxeles"},
      {"BMP of 32768 x 1", CabeceraBmp(32768, 1), "32768 × 1 píxeles"},
      {"BMP of 8193^2", CabeceraBmp(8193, 8193), "8193 × 8193 píxeles"},
      {"PNG of (2^31-1) x 1", CabeceraPng(INT32_MAX, 1), "2147483647 × 1 píxeles"},
      {"PNG of 2^32-1 squared", CabeceraPng(UINT32_MAX, UINT32_MAX), "4294967295 × 4294967295 píxeles"},
      {"PNG of height 0", CabeceraPng(5, 0), "5 × 0 píxeles"},
      // Too tall alone: within the pixel bound, beyond the side's.
      {"BMP of 1 x 40000", CabeceraBmp(1, 40000), "1 × 40000 píxeles"},
      {"top-down BMP of 1 x 40000", CabeceraBmp(1, -40000), "1 × 40000 píxeles"},
      {"PNG of 1 x 40000", CabeceraPng(1, 40000), "1 × 40000 píxeles"},
      // A depth no colour type has, a colour type the format lacks, and depths that
      // another colour type allows but not this one.
      {"grey PNG of depth 3", CabeceraPng(1, 1, 3, 0), "tipo de color 0 y profundidad 3 "},
      {"PNG of colour type 5", CabeceraPng(1, 1, 8, 5), "tipo de color 5 y profundidad 8 "},
      {"palette PNG of depth 16", CabeceraPng(1, 1, 16, 3), "tipo de color 3 y profundidad 16 "},
      {"RGB PNG of depth 4", CabeceraPng(1, 1, 4, 2), "tipo de color 2 y profundidad 4 "},
      {"grey and alpha PNG of depth 2", CabeceraPng(1, 1, 2, 4), "tipo de color 4 y profundidad 2 "},
      {"RGBA PNG of depth 1", CabeceraPng(1, 1, 1, 6), "tipo de color 6 y profundidad 1 "},
      {"PNG of interlace method 2", CabeceraPng(1, 1, 8, 2, 2), "entrelazado 2)"},
  };
  const std::string captura = (dir_ / "error.txt").string();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    BaseDatos(temporal_).Ejecutar("UPDATE Graficos SET Grafico = ?1 WHERE Numero = 5", {ComoBlob(c.bytes)});
    std::string descripcion;
    ErrorEstandarCapturado error(captura, RLIM_INFINITY);
    try {
      ExportarDocumento(Documento(), FormatoReporte::Pdf, Ruta("hostil.pdf").toStdString(), {});
    } catch (const ErrorQor& e) {
      descripcion = e.Descripcion();
    }
    EXPECT_EQ(error.Termine(), "");
    EXPECT_NE(descripcion.find("Un gráfico de la tabla Graficos"), std::string::npos) << descripcion;
    EXPECT_NE(descripcion.find(c.fragmento), std::string::npos) << descripcion;
    EXPECT_FALSE(QFile::exists(Ruta("hostil.pdf")));
  }
}

// Every depth each colour type allows is read, row by row and interlaced, with and
// without a tRNS chunk, each sample scaled to eight bits, and nothing on standard error.
TEST_F(TrabajoReporte, CadaProfundidadDeCadaTipoDeColorSeLeeConSusPixeles) {
  const std::map<int, std::vector<int>> profundidades = {
      {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
  const std::string captura = (dir_ / "error.txt").string();
  for (const auto& [tipo, bits] : profundidades)
    for (const int b : bits)
      for (const bool entrelazado : {false, true})
        for (const bool transparencia : {false, tipo == 0 || tipo == 2 || tipo == 3}) {
          const FormaPng forma{b, tipo, entrelazado, transparencia};
          SCOPED_TRACE("colour type " + std::to_string(tipo) + ", depth " + std::to_string(b) +
                       (entrelazado ? ", interlaced" : "") + (transparencia ? ", tRNS" : ""));
          BaseDatos bd(temporal_);
          bd.Ejecutar("INSERT INTO Graficos (Numero, Grafico) VALUES (1, ?1)", {ComoBlob(PngArmado(7, 6, forma))});
          const ImagenDocumento imagen{QString::fromStdString(temporal_), "Graficos", "Grafico", bd.UltimoRowid(), 7, 6};
          ErrorEstandarCapturado error(captura, RLIM_INFINITY);
          LectorImagenes lector;
          EXPECT_EQ(lector.Imagen(imagen).convertToFormat(QImage::Format_ARGB32), ImagenDePng(7, 6, forma));
          EXPECT_EQ(error.Termine(), "");
        }
}

// A palette shorter than the indices the picture uses is read, as libpng reads it:
// the pixels of the indices it holds in their colours, the others black.
TEST_F(TrabajoReporte, UnaPaletaMasCortaQueSusIndicesSeLeeConEsosPixelesNegros) {
  const FormaPng forma{4, 3};
  const QByteArray completa = PngArmado(7, 6, forma);
  const qsizetype plte = completa.indexOf("PLTE") + 4;
  BaseDatos bd(temporal_);
  bd.Ejecutar("INSERT INTO Graficos (Numero, Grafico) VALUES (1, ?1)",
              {ComoBlob(ConTrozo(completa, "PLTE", completa.mid(plte, 4 * 3)))});
  const ImagenDocumento imagen{QString::fromStdString(temporal_), "Graficos", "Grafico", bd.UltimoRowid(), 7, 6};
  QImage esperada = ImagenDePng(7, 6, forma);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 7; ++x)
      if (MuestraPng(x, y, 0, 4) >= 4) esperada.setPixel(x, y, qRgb(0, 0, 0));
  LectorImagenes lector;
  EXPECT_EQ(lector.Imagen(imagen).convertToFormat(QImage::Format_ARGB32), esperada);
}

// A PNG whose header is sound but that is damaged further on is refused with our line
// alone, wherever it is read: laid out, in each export and on the printer (the viewer
// paints the same way); libpng's own "libpng error: ..." never reaches standard error.
TEST_F(SalidasReporte, UnPngDanadoTrasSuCabeceraSeRechazaSoloConNuestraLinea) {
  const DocumentoReporte doc = Documento();  // laid out while the picture is sound
  auto exporte = [&](FormatoReporte f, const char* nombre) {
    return [&doc, f, destino = Ruta(nombre).toStdString()] { ExportarDocumento(doc, f, destino, {}); };
  };
  const std::pair<const char*, std::function<void()>> lecturas[] = {
      {"layout", [&] { Documento(); }},
      {"pdf", exporte(FormatoReporte::Pdf, "d.pdf")},
      {"html", exporte(FormatoReporte::Html, "d.htm")},
      {"xlsx", exporte(FormatoReporte::Excel, "d.xlsx")},
      {"rtf", exporte(FormatoReporte::Rtf, "d.rtf")},
      {"printer",
       [&] {
         QPrinter impresora(QPrinter::HighResolution);
         impresora.setOutputFormat(QPrinter::PdfFormat);
         impresora.setOutputFileName(Ruta("impreso.pdf"));
         PrepareImpresora(impresora, doc);
         ImprimaDocumento(doc, impresora);
       }},
  };
  const std::string captura = (dir_ / "error.txt").string();
  for (const PngDanado& d : PngsDanados()) {
    BaseDatos(temporal_).Ejecutar("UPDATE Graficos SET Grafico = ?1 WHERE Numero = 5", {ComoBlob(d.bytes)});
    for (const auto& [nombre, lea] : lecturas) {
      SCOPED_TRACE(std::string(d.nombre) + ", " + nombre);
      std::string descripcion;
      ErrorEstandarCapturado error(captura, RLIM_INFINITY);
      try {
        lea();
      } catch (const ErrorQor& e) {
        descripcion = e.Descripcion();
      }
      EXPECT_EQ(error.Termine(), "");
      EXPECT_EQ(descripcion, "Un gráfico de la tabla Graficos no es una imagen válida.");
    }
  }
  EXPECT_TRUE(QDir(QString::fromStdString(dir_.string())).entryList({"d.*"}, QDir::Files).isEmpty());
}

// A BMP whose rows run from the top down (a negative height) is the same picture as
// the usual one whose rows run upwards, in every output and on the printer.
TEST_F(SalidasReporte, UnBmpDeArribaAbajoEsLaMismaImagenQueElDeAbajoArriba) {
  const QImage esperada = ImagenAsimetrica(47, 31);
  BaseDatos bd(temporal_);
  for (const int k : {3, 4})
    bd.Ejecutar("UPDATE Graficos SET Grafico = ?1 WHERE Numero = ?2",
                {ComoBlob(Bmp24(esperada, k == 4)), int64_t{graficos_[k].numero}});
  const DocumentoReporte doc = Documento();
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(Ruta("impreso.pdf"));
  PrepareImpresora(impresora, doc);
  ImprimaDocumento(doc, impresora);
  const QString salidas[] = {Exporte(FormatoReporte::Pdf, "r.pdf"), Exporte(FormatoReporte::Html, "r.htm"),
                             Exporte(FormatoReporte::Excel, "r.xlsx"), Exporte(FormatoReporte::Rtf, "r.rtf"),
                             Ruta("impreso.pdf")};
  for (const QString& salida : salidas) {
    SCOPED_TRACE(salida.toStdString());
    const std::vector<QImage> graficos = GraficosDeSalida(salida);
    ASSERT_EQ(graficos.size(), 9u);
    EXPECT_EQ(graficos[3], esperada) << "rows upwards";
    EXPECT_EQ(graficos[4], esperada) << "rows downwards";
    EXPECT_EQ(graficos[5], Guardada(5));
  }
}

// A PNG whose text chunk is damaged: it decodes, and libpng's warning about it goes to
// Qt's messages (on standard error, with Qt's own message handler).
QByteArray PngConAviso() {
  QByteArray png;
  QBuffer b(&png);
  b.open(QIODevice::WriteOnly);
  QImage imagen(40, 30, QImage::Format_RGB32);
  imagen.fill(Qt::darkCyan);
  imagen.save(&b, "PNG");
  const QByteArray texto = EnteroBe(7) + QByteArray("tEXtclave\0v", 11) + EnteroBe(0xDEADBEEF);  // a wrong CRC
  return png.insert(33, texto);  // after the IHDR chunk
}

// Standard error stays the process's own while a workbook's pictures are prepared, in
// the windows and in a tool alike: what is printed then (here the warning a picture's
// decoding prints on a pool thread) reaches it. A tool silences only the library's
// closing call.
TEST_F(SalidasReporte, ElErrorEstandarNoSeCallaMientrasSePreparanLosGraficosDelLibro) {
  BaseDatos(temporal_).Ejecutar("UPDATE Graficos SET Grafico = ?1 WHERE Numero = 5", {ComoBlob(PngConAviso())});
  const DocumentoReporte doc = Documento();
  const std::string captura = (dir_ / "error.txt").string();
  for (const bool herramienta : {false, true}) {
    SCOPED_TRACE(herramienta ? "tool" : "window");
    CalleLibroAlCerrar(herramienta);
    std::string error;
    {
      ErrorEstandarCapturado e(captura, RLIM_INFINITY);
      ExportarDocumento(doc, FormatoReporte::Excel, Ruta("avisos.xlsx").toStdString(), {});
      error = e.Termine().toStdString();
    }
    EXPECT_NE(error.find("tEXt"), std::string::npos) << error;
    EXPECT_TRUE(QFile::exists(Ruta("avisos.xlsx")));
  }
  CalleLibroAlCerrar(false);
}

TEST_F(SalidasReporte, UnaExportacionFallidaNoTocaElArchivoExistente) {
  const QString dir = QString::fromStdString(dir_.string());
  auto escriba = [](const QString& ruta, const QByteArray& texto) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
  };
  escriba(dir + "/mala.rpt", "{ esto no es JSON");
  QFile::copy(Plantilla(), dir + "/sin_tabla.rpt");
  // The subreport reads a table it does not name among its own: it is never bound.
  QFile sinTabla(dir + "/sin_tabla.rpt");
  ASSERT_TRUE(sinTabla.open(QIODevice::ReadOnly));
  QByteArray texto = sinTabla.readAll();
  sinTabla.close();
  texto.replace("\"tablas\": [\"Generales\"]", "\"tablas\": []");
  QFile::remove(dir + "/sin_tabla.rpt");
  escriba(dir + "/sin_tabla.rpt", texto);

  struct Caso {
    const char* nombre;
    QString plantilla, destino;
    int numero;
    const char* fragmento;
  };
  const std::vector<Caso> casos = {
      {"plantilla que falta", dir + "/no_existe.rpt", dir + "/viejo.pdf", ErrArchivoNoEncontrado, "plantilla"},
      {"plantilla que no es JSON", dir + "/mala.rpt", dir + "/viejo.pdf", ErrArchivoNoValido, "no es válida"},
      {"tabla del subreporte sin ubicación", dir + "/sin_tabla.rpt", dir + "/viejo.pdf", ErrTablaNoEncontrada,
       "Generales"},
      {"carpeta que no existe", Plantilla(), dir + "/no/hay/carpeta.pdf", ErrRuta, "No se pudo"},
      {"carpeta de sólo lectura", Plantilla(), "/proc/reporte.pdf", ErrRuta, "No se pudo"},
  };
  for (FormatoReporte f : {FormatoReporte::Pdf, FormatoReporte::Html, FormatoReporte::Excel, FormatoReporte::Rtf})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.nombre) + " formato " + std::to_string(static_cast<int>(f)));
      escriba(dir + "/viejo.pdf", "contenido anterior");
      try {
        ExportarDocumento(DocumentoDeReporte(c.plantilla, QString::fromStdString(temporal_)), f,
                          c.destino.toStdString(), {});
        ADD_FAILURE() << "the export should fail";
      } catch (const ErrorQor& e) {
        EXPECT_EQ(e.Numero(), c.numero) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.fragmento))) << e.what();
      }
      QFile viejo(dir + "/viejo.pdf");
      ASSERT_TRUE(viejo.open(QIODevice::ReadOnly));
      EXPECT_EQ(viejo.readAll(), "contenido anterior");
      EXPECT_FALSE(QFile::exists(c.destino) && c.destino != dir + "/viejo.pdf");
    }

  // A picture that cannot be read half way through the file: the old file stays.
  const DocumentoReporte doc = Documento();
  BaseDatos(temporal_).Ejecutar("UPDATE Graficos SET Grafico = X'00' WHERE Numero = 5");
  for (FormatoReporte f : {FormatoReporte::Pdf, FormatoReporte::Html, FormatoReporte::Excel, FormatoReporte::Rtf}) {
    escriba(dir + "/viejo.pdf", "contenido anterior");
    EXPECT_THROW(ExportarDocumento(doc, f, (dir + "/viejo.pdf").toStdString(), {}), ErrorQor);
    QFile viejo(dir + "/viejo.pdf");
    ASSERT_TRUE(viejo.open(QIODevice::ReadOnly));
    EXPECT_EQ(viejo.readAll(), "contenido anterior");
    EXPECT_EQ(QDir(dir).entryList({"viejo.pdf*"}, QDir::Files).size(), 1) << "no temporary file is left";
  }
}

// A workbook that cannot be written is explained in Spanish, naming the file: the
// workbook library's own texts are English.
TEST(ReporteArchivos, ElLibroQueNoSePuedeEscribirSeExplicaEnEspanol) {
  DocumentoReporte doc;
  doc.anchoPagina = 12240;
  doc.altoPagina = 15840;
  doc.paginas.resize(1);
  ElementoDocumento texto;
  texto.texto = "Viga";
  texto.caja = QRectF(0, 0, 1440, 300);
  doc.paginas[0].elementos.push_back(texto);
  LectorImagenes lector;
  const QString ruta = "/no/existe/r.xlsx";
  try {
    EscribaXlsx(doc, lector, ruta.toStdString(), ruta.toStdString());
    ADD_FAILURE() << "a workbook was written in a missing folder";
  } catch (const ErrorQor& e) {
    EXPECT_EQ(QString::fromStdString(e.Descripcion()),
              "No se pudo escribir el archivo \"" + ruta + "\": " + CausaLibro(LXW_ERROR_CREATING_XLSX_FILE));
    EXPECT_TRUE(CausaLibro(LXW_ERROR_CREATING_XLSX_FILE).startsWith("no se pudo crear el libro"));
  }
}

// A workbook fits when its bytes fit in the blocks free to the user times their size
// in bytes: 256 KB fit a disk of 1 GB free; a byte beyond the room does not, nor room
// kept for the administrator.
TEST(ReporteArchivos, ElLibroCabeCuandoSusBytesCabenEnElEspacioLibre) {
  struct Caso {
    const char* nombre;
    fsblkcnt_t libres, libresAdministrador;
    unsigned long bloque, fragmento;
    int64_t bytes;
    bool cabe;
  };
  const Caso casos[] = {
      {"256 KB on 1 GB free", 262144, 262144, 4096, 4096, 256 * 1024 + 1, true},
      {"1 GB on 1 GB free", 262144, 262144, 4096, 4096, int64_t{1} << 30, true},
      {"a byte beyond 1 GB free", 262144, 262144, 4096, 4096, (int64_t{1} << 30) + 1, false},
      {"fragments smaller than blocks", 1000, 1000, 4096, 1024, 1024000, true},
      {"fragments smaller than blocks, a byte beyond", 1000, 1000, 4096, 1024, 1024001, false},
      {"blocks kept for the administrator", 1000, 4000, 1024, 1024, 2000000, false},
      {"a full disk", 0, 0, 4096, 4096, 1, false},
  };
  for (const Caso& c : casos) {
    struct statvfs disco {};
    disco.f_bavail = c.libres;
    disco.f_bfree = c.libresAdministrador;
    disco.f_bsize = c.bloque;
    disco.f_frsize = c.fragmento;
    EXPECT_EQ(CabeEnDisco(disco, c.bytes), c.cabe) << c.nombre;
  }
}

}  // namespace
