#pragma once
// A project of three beams and a work database of its own for each test, the
// session records the fill works on, and the outside readers of the exported files.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>

#include "EstadoVista.h"
#include "Fuentes.h"
#include "ImpreDatos.h"
#include "LienzoImagen.h"
#include "OperacionesModelo.h"
#include "ProyectoPrueba.h"
#include "ResultadosAnalisis.h"
#include "ResumenAcero.h"
#include "VentanasPrueba.h"
#include "VigaPrueba.h"

class TrabajoReporte : public ProyectoPrueba {
 protected:
  void SetUp() override {
    AplicacionVentanas();
    PrepareFuentes();
    ProyectoPrueba::SetUp();
    DatosProyecto d = DatosDePrueba();
    d.Proyecto = "Edificio Ñandú";
    d.Propietario = "Inversiones Ωmega";
    d.Calculista = "Ing. Pérez";
    EscribirDatosProyecto(p_.BDProyecto, d);
    datos_ = d;
    Vigas({"A-1", "B-2", "C-3"});
    std::filesystem::create_directories(dir_ / "Trabajo");
    temporal_ = (dir_ / "Trabajo" / "Temporal.mdb").string();
    std::filesystem::copy_file(std::string(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/Temporal.qor", temporal_);
    superficie_ = std::make_unique<LienzoImagen>(LadoSuperficieReposo, LadoSuperficieReposo);
  }

  // Beams of 1, 2, 3 ... spans, so each one's pictures differ from the others'.
  void Vigas(const std::vector<std::string>& nombres) {
    int tramos = 1;
    for (const std::string& n : nombres) {
      ModeloViga v = ContinuaUniforme(tramos++, 4.0, 1500);
      v.NombreVigaActual = n;
      v.FMayoracion = 1.4;
      Nueva(v);
    }
    AbrirRegistrosProyecto(p_);
  }

  DatosImpresion Datos() {
    return {p_, viga_, datos_, resultados_, vista_, resumen_, "Usuario de Prueba", "6.0",
            QString::fromStdString(temporal_)};
  }
  void Llenar(OpcionesImpresion o, const ProgresoImpresion& progreso = {}) {
    DatosImpresion d = Datos();
    LlenarDatosReporte(d, o, *superficie_, progreso);
  }

  struct Grafico {
    int numero;
    QByteArray bmp;
  };
  std::vector<Grafico> Graficos() {
    BaseDatos bd(temporal_);
    Sentencia s(bd, "SELECT Numero, Grafico FROM Graficos ORDER BY rowid");
    std::vector<Grafico> r;
    while (s.Paso()) {
      const Valor v = s.Columna(1);
      const Blob* b = std::get_if<Blob>(&v);
      r.push_back({s.Corto(0), b ? QByteArray(reinterpret_cast<const char*>(b->data()), b->size()) : QByteArray()});
    }
    return r;
  }

  std::string temporal_;
  ModeloViga viga_;
  DatosProyecto datos_;
  ResultadosAnalisis resultados_;
  EstadoVista vista_;
  ResumenAcero resumen_;
  std::unique_ptr<LienzoImagen> superficie_;
};

struct Corrida {
  int estado = -1;
  QByteArray salida, error;
};

// Runs an outside reader; a reader that is not installed fails the test.
inline Corrida Ejecutar(const QString& programa, const QStringList& argumentos) {
  Corrida c;
  const QString ruta = programa.startsWith('/') ? programa : QStandardPaths::findExecutable(programa);
  EXPECT_FALSE(ruta.isEmpty()) << "Falta el programa " << programa.toStdString() << " (scripts/deps lo instala)";
  if (ruta.isEmpty()) return c;
  QProcess p;
  p.start(ruta, argumentos);
  EXPECT_TRUE(p.waitForFinished(120000)) << programa.toStdString();
  c.estado = p.exitCode();
  c.salida = p.readAllStandardOutput();
  c.error = p.readAllStandardError();
  EXPECT_EQ(c.estado, 0) << programa.toStdString() << ": " << c.error.toStdString();
  return c;
}

// What the Python readers found in an exported file.
inline QJsonObject LeaConPython(const QString& formato, const QString& archivo) {
  const Corrida c = Ejecutar(PYTHON_SISTEMA, {LECTOR_REPORTE, formato, archivo});
  return QJsonDocument::fromJson(c.salida).object();
}

// Pages of a PDF file, as pdfinfo counts them.
inline int Paginas(const QString& pdf) {
  const QString info = QString::fromUtf8(Ejecutar("pdfinfo", {pdf}).salida);
  return QRegularExpression(R"(Pages:\s+(\d+))").match(info).captured(1).toInt();
}

// The pictures of an exported report or a printed PDF, in reading order, as RGB32:
// as pdfimages extracts them from a PDF, as the Python readers find them in the others.
inline std::vector<QImage> GraficosDeSalida(const QString& archivo) {
  std::vector<QImage> graficos;
  if (archivo.endsWith(".pdf")) {
    const QTemporaryDir dir;
    Ejecutar("pdfimages", {"-png", archivo, dir.filePath("g")});
    for (const QString& f : QDir(dir.path()).entryList({"g-*.png"}, QDir::Files, QDir::Name))
      graficos.push_back(QImage(dir.filePath(f)).convertToFormat(QImage::Format_RGB32));
    return graficos;
  }
  const QString formato = archivo.endsWith(".xlsx") ? "xlsx" : archivo.endsWith(".rtf") ? "rtf" : "html";
  for (const QJsonValue i : LeaConPython(formato, archivo)["imagenes"].toArray())
    graficos.push_back(QImage::fromData(QByteArray::fromBase64(i["png"].toString().toLatin1()), "PNG")
                           .convertToFormat(QImage::Format_RGB32));
  return graficos;
}
