#pragma once
// What the workspace tests share: a session with scripted dialogs over a private
// projects folder, project files copied from the template the build makes, and the
// rows a project file holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>

#include "DatosG.h"
#include "DialogosGuion.h"
#include "ProyectoViga.h"
#include "Sesion.h"
#include "VentanasPrueba.h"

inline void PrintTo(const QDate& fecha, std::ostream* salida) {
  *salida << fecha.toString(Qt::ISODate).toStdString();
}

// What a file holds, to tell whether it changed.
inline QByteArray Huella(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Project data with the usual materials, which every analysis needs.
inline DatosProyecto DatosConMateriales(const std::string& proyecto = {}) {
  DatosProyecto d = DatosPredeterminados({}, QDate(2024, 3, 5), {});
  d.Proyecto = proyecto;
  return d;
}

// While it lives, the projects folder cannot be read: it loses its permissions and,
// as the administrator reads any folder, the process acts as the user nobody.
class ProyectosIlegibles {
 public:
  explicit ProyectosIlegibles(const QString& carpeta) : carpeta_(carpeta.toStdString()) {
    std::filesystem::permissions(carpeta_, std::filesystem::perms::none);
    if (::geteuid() != 0) return;
    comoOtro_ = ::seteuid(65534) == 0;
    EXPECT_TRUE(comoOtro_) << "cannot act as the user nobody";
  }
  ~ProyectosIlegibles() {
    if (comoOtro_) {
      EXPECT_EQ(::seteuid(0), 0);
    }
    std::filesystem::permissions(carpeta_, std::filesystem::perms::owner_all);
  }
  ProyectosIlegibles(const ProyectosIlegibles&) = delete;
  ProyectosIlegibles& operator=(const ProyectosIlegibles&) = delete;

 private:
  std::filesystem::path carpeta_;
  bool comoOtro_ = false;
};

class ProyectoTemporal : public ::testing::Test {
 protected:
  void SetUp() override {
    AplicacionVentanas();
    ASSERT_TRUE(carpeta.isValid());
    QDir(carpeta.path()).mkpath("Proyectos");
    sesion.CarpetaProyectos = carpeta.filePath("Proyectos");
    sesion.CarpetaPrograma = TRAVENOR_CARPETA_PROGRAMA;
    sesion.VersionPrograma = "6.0";
    sesion.NombreUsuario = "ana";
    sesion.SeparadorDecimal = u'.';
    sesion.SeparadorMiles = u',';
    sesion.Dialogos = &guion;
  }

  void TearDown() override {
    EXPECT_TRUE(guion.Errores().isEmpty()) << guion.Errores().join("; ").toStdString();
    EXPECT_EQ(guion.Pendientes(), 0) << "scripted answers left unused";
  }

  QString Ruta(const QString& titulo) const { return QDir(sesion.CarpetaProyectos).filePath(titulo); }

  // A new project file from the template, optionally with its project data row.
  QString NuevoArchivo(const QString& titulo, const DatosProyecto* datos = nullptr) {
    const QString ruta = Ruta(titulo);
    QFile::remove(ruta);
    EXPECT_TRUE(QFile::copy(QString(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/ImagenViga.qor", ruta));
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
    if (datos) {
      BaseDatos bd = AbrirProyecto(ruta.toStdString());
      EscribirDatosProyecto(bd, *datos);
    }
    return ruta;
  }

  // Makes the session's open project that file.
  void AbrirEnSesion(const QString& titulo) {
    sesion.NombreProyecto = titulo;
    sesion.Proyecto.RsDivuz = Registros();
    sesion.Proyecto.BDProyecto = AbrirProyecto(Ruta(titulo).toStdString());
  }

  // The project data row as stored, read through a handle of its own.
  static std::vector<DatosProyecto> FilasDatos(const QString& ruta) {
    BaseDatos bd = AbrirProyecto(ruta.toStdString());
    std::vector<DatosProyecto> filas;
    Registros rs(bd, "GeneralProyecto");
    for (int i = 0; i < rs.Cantidad(); ++i) {
      rs.FijarPosicion(i);
      DatosProyecto d;
      d.Proyecto = rs.Texto("Proyecto");
      d.Propietario = rs.Texto("Propietario");
      d.Calculista = rs.Texto("Calculista");
      d.Comentario = rs.Texto("Comentario");
      d.Cliente = rs.Texto("Cliente");
      d.Fecha = FechaDeValor(rs.Campo("Fecha"));
      d.PPV = rs.SiNo("PPV");
      d.DEFCOR = rs.SiNo("DEFCOR");
      d.FC = rs.Doble("FC");
      d.FY = rs.Doble("FY");
      d.D8 = rs.Doble("D8");
      d.PesoConcreto = rs.Doble("PesoConcreto");
      d.CFormaConcreto = rs.Doble("CFormaConcreto");
      d.ModuloAcero = rs.Doble("ModuloAcero");
      d.PesoAcero = rs.Doble("PesoAcero");
      d.CFormaAcero = rs.Doble("CFormaAcero");
      d.OpcionEstribos = rs.SiNo("OpcionEstribos");
      filas.push_back(d);
    }
    return filas;
  }

  QTemporaryDir carpeta;
  DialogosGuion guion;
  Sesion sesion;
};
