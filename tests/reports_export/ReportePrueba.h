#pragma once
// A project of three beams and a work database of its own for each test, the
// session records the fill works on, and the outside readers of the exported files.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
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
