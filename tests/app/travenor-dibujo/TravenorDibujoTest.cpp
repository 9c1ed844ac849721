// The picture tool run as a user runs it: a project file of its own, the PNG it
// writes, and its exit status and message when something is wrong.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QImage>
#include <QProcess>
#include <QStringList>

#include "OperacionesModelo.h"
#include "ProyectoViga.h"

namespace {

namespace fs = std::filesystem;

struct Salida {
  int estado;
  std::string salida, error;
};

class TravenorDibujo : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("travenor_dibujo_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    proyecto_ = (dir_ / "Prueba.vig").string();
    fs::copy_file(std::string(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/ImagenViga.qor", proyecto_);
    ProyectoAbierto p;
    p.BDProyecto = AbrirProyecto(proyecto_);
    DatosProyecto d;
    d.Proyecto = "Pruebas del dibujo";
    d.Fecha = std::chrono::year(2024) / 5 / 17;
    d.FC = 210;
    d.FY = 4200;
    d.D8 = 0.05;
    d.PesoConcreto = 2500;
    d.ModuloAcero = 2.1e6;
    d.CFormaConcreto = 1.2;
    EscribirDatosProyecto(p.BDProyecto, d);
    AbrirRegistrosProyecto(p);
    ModeloViga v;
    v.NombreVigaActual = "V-1 Ñ";
    ValoresInicialesViga(v);
    v.W1[1] = 1200;
    p.VigaNueva = true;
    SalvarViga(p, v);
    // A beam with nothing holding it cannot be analysed.
    v.NombreVigaActual = "Suelta";
    v.NumJuntasRestringidas = 0;
    p.VigaNueva = true;
    SalvarViga(p, v);
    p.BDProyecto.Cerrar();
  }
  void TearDown() override { fs::remove_all(dir_); }

  Salida Corra(const std::vector<std::string>& argumentos) {
    QStringList args;
    for (const auto& a : argumentos) args << QString::fromStdString(a);
    QProcess proceso;
    proceso.start(TRAVENOR_DIBUJO, args);
    EXPECT_TRUE(proceso.waitForFinished(60000));
    return {proceso.exitCode(), proceso.readAllStandardOutput().toStdString(),
            proceso.readAllStandardError().toStdString()};
  }
  std::string Png() const { return (dir_ / "viga.png").string(); }

  fs::path dir_;
  std::string proyecto_;
};

TEST_F(TravenorDibujo, DibujaLaVigaEnUnPng) {
  struct Caso {
    std::vector<std::string> opciones;
    int ancho, alto;
  };
  const Caso casos[] = {{{}, 1600, 900}, {{"--ancho", "800", "--alto", "500", "--zoom", "1.5"}, 800, 500}};
  for (const Caso& c : casos) {
    std::vector<std::string> args = {proyecto_, "v-1 ñ", Png()};
    args.insert(args.end(), c.opciones.begin(), c.opciones.end());
    const Salida s = Corra(args);
    ASSERT_EQ(s.estado, 0) << s.error;
    EXPECT_EQ(s.error, "");
    QImage img(QString::fromStdString(Png()));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), c.ancho);
    EXPECT_EQ(img.height(), c.alto);
    // The span body crosses the middle of the picture at 0.23 of its height.
    EXPECT_EQ(img.pixelColor(c.ancho / 2 - 20, qRound(0.23 * c.alto)), QColor(0xCF, 0xDB, 0xF3));
    fs::remove(Png());
  }
}

TEST_F(TravenorDibujo, FallasConEstadoUnoYUnaLinea) {
  const std::string texto = (dir_ / "texto.vig").string();
  std::ofstream(texto) << "esto no es un proyecto\n";
  const std::vector<std::vector<std::string>> casos = {
      {(dir_ / "falta.vig").string(), "V-1 Ñ", Png()},
      {texto, "V-1 Ñ", Png()},
      {proyecto_, "No existe", Png()},
      {proyecto_, "Suelta", Png()},
      {proyecto_, "V-1 Ñ", Png(), "--ancho", "0"},
      {proyecto_, "V-1 Ñ", Png(), "--zoom", "muy"},
      {proyecto_, "V-1 Ñ", Png(), "--alto"},
      {proyecto_, "V-1 Ñ"},
      {proyecto_, "V-1 Ñ", (dir_ / "no" / "hay" / "carpeta.png").string()},
  };
  for (const auto& args : casos) {
    const Salida s = Corra(args);
    const std::string caso = args.size() > 1 ? args[1] + " " + std::to_string(args.size()) : "";
    EXPECT_EQ(s.estado, 1) << caso;
    EXPECT_EQ(s.salida, "") << caso;
    ASSERT_FALSE(s.error.empty()) << caso;
    EXPECT_EQ(s.error.find('\n'), s.error.size() - 1) << caso << ": " << s.error;
    EXPECT_FALSE(fs::exists(Png())) << caso;
  }
  // The foreign file is left as it was.
  std::ifstream leido(texto);
  std::string linea;
  std::getline(leido, linea);
  EXPECT_EQ(linea, "esto no es un proyecto");
}

}  // namespace
