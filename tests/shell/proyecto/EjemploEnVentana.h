#pragma once
// The example project copied into the test's projects folder and the project window
// opened on it: where every window that starts from the project window is tested.
#include <QImage>
#include <QTest>

#include "DivuzProyecto.h"
#include "Grid.h"
#include "ProyectoTemporal.h"

inline const char* const kEjemplo = "Ejemplo Demostrativo.vig";

// The beams of the example project in name order.
inline const QStringList kVigas = {"V-1 AZOTEA", "V-2 ENTREPISO", "V-3 VOLADO", "V-4 CUMBRERA",
                                   "VM-1 CORREA METALICA"};

// The part of a picture that is neither background nor background grid.
inline QRect Dibujado(const QImage& imagen) {
  QRect caja;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) {
      const QColor c = imagen.pixelColor(x, y);
      if (c != Qt::white && c != QColor(0xD9, 0xE1, 0xEA)) caja |= QRect(x, y, 1, 1);
    }
  return caja;
}

// A click in the middle of a grid cell, as the user selects a row.
inline void ClicCelda(Grid& g, int columna, int fila) {
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.RectCelda(columna, fila).center());
}

class EjemploEnVentana : public ProyectoTemporal {
 protected:
  void SetUp() override {
    ProyectoTemporal::SetUp();
    QFile::copy(QString(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/" + kEjemplo, Ruta(kEjemplo));
    QFile::setPermissions(Ruta(kEjemplo), QFile::ReadOwner | QFile::WriteOwner);
    sesion.NombreProyecto = kEjemplo;
  }

  void TearDown() override {
    DivuzProyecto::Unica().Descargar();
    sesion.Proyecto.RsDivuz = Registros();
    sesion.Proyecto.BDProyecto.Cerrar();
    ProyectoTemporal::TearDown();
  }

  // The project window, loaded and shown the first time it is asked for.
  DivuzProyecto& Proyecto() {
    if (DivuzProyecto* w = DivuzProyecto::Unica().Puntero()) return *w;
    DivuzProyecto& w = DivuzProyecto::Unica().Instancia(sesion);
    w.Form_Load();
    w.showNormal();
    w.resize(1200, 800);
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
    return w;
  }

  // The beam as the project file holds it, read through a handle of its own.
  ModeloViga Almacenada(const QString& nombre) {
    BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
    ModeloViga m;
    m.NombreVigaActual = nombre.toStdString();
    LeerViga(bd, m);
    return m;
  }
};
