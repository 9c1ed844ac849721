// The report of a work database of three beams with three pictures each, written
// in every format and read back by the readers of that format; and what a failed
// export leaves.
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QPrinter>
#include <QRegularExpression>

#include "ErrorQor.h"
#include "ImpresoraReporte.h"
#include "ReporteArchivos.h"
#include "ReporteDocumento.h"
#include "ReportePintor.h"
#include "ReportePlantilla.h"
#include "ReportePrueba.h"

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
    ExportarDocumento(Documento(), f, ruta);
    return ruta;
  }
  // The stored picture k (from 0), as pixels.
  QImage Guardada(int k) const { return QImage::fromData(graficos_[k].bmp).convertToFormat(QImage::Format_RGB32); }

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

TEST_F(SalidasReporte, HtmlConTextosYCadaGraficoIgualAlGuardado) {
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
  // Texts are escaped: a project name with markup stays text.
  datos_.Proyecto = "<b>Torre & Co</b>";
  EscribirDatosProyecto(p_.BDProyecto, datos_);
  Llenar({1, 0, 0});
  const QJsonArray otros = LeaConPython("html", Exporte(FormatoReporte::Html, "otro.htm"))["textos"].toArray();
  EXPECT_TRUE(otros.contains("<b>Torre & Co</b>"));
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

// Every failure raises; an existing file survives it byte for byte.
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
        ExportarDocumento(DocumentoDeReporte(c.plantilla, QString::fromStdString(temporal_)), f, c.destino);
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
    EXPECT_THROW(ExportarDocumento(doc, f, dir + "/viejo.pdf"), ErrorQor);
    QFile viejo(dir + "/viejo.pdf");
    ASSERT_TRUE(viejo.open(QIODevice::ReadOnly));
    EXPECT_EQ(viejo.readAll(), "contenido anterior");
    EXPECT_EQ(QDir(dir).entryList({"viejo.pdf*"}, QDir::Files).size(), 1) << "no temporary file is left";
  }
}

}  // namespace
