// The picture tool run as a user runs it: a project file of its own, the PNG it
// writes, and its exit status and message when something is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QImage>
#include <QProcess>
#include <QStringList>

#include "OperacionesModelo.h"
#include "ProyectoPrueba.h"
#include "VigaPrueba.h"

namespace {

namespace fs = std::filesystem;

struct Salida {
  int estado;
  std::string salida, error;
};

class TravenorDibujo : public ProyectoPrueba {
 protected:
  void SetUp() override {
    ProyectoPrueba::SetUp();
    DatosProyecto d = DatosDePrueba();
    d.Fecha = std::chrono::year(2024) / 5 / 17;
    EscribirDatosProyecto(p_.BDProyecto, d);
    ModeloViga v;
    v.NombreVigaActual = "V-1 Ñ";
    ValoresInicialesViga(v);
    v.W1[1] = 1200;
    Nueva(v);
    // A beam with nothing holding it cannot be analysed.
    v.NombreVigaActual = "Suelta";
    v.NumJuntasRestringidas = 0;
    Nueva(v);
  }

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
};

TEST_F(TravenorDibujo, DibujaLaVigaEnUnPng) {
  struct Caso {
    std::vector<std::string> opciones;
    int ancho, alto;
  };
  const Caso casos[] = {{{}, 1600, 900}, {{"--ancho", "800", "--alto", "500", "--zoom", "1.5"}, 800, 500}};
  for (const Caso& c : casos) {
    std::vector<std::string> args = {ruta_, "v-1 ñ", Png()};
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

// A beam so long that a whole number of pixels per metre would be 0 is drawn at its
// exact scale: the span bodies' colour runs across the picture's middle.
TEST_F(TravenorDibujo, VigaDeMilTramosSeDibuja) {
  ModeloViga larga = ContinuaUniforme(1000, 5, 1200);
  larga.NombreVigaActual = "Larga";
  Nueva(larga);
  for (const char* vista : {"", "diseno"}) {
    SCOPED_TRACE(vista);
    std::vector<std::string> args = {ruta_, "Larga", Png(), "--ancho", "1920", "--alto", "1080"};
    if (*vista) args.insert(args.end(), {"--vista", vista});
    const Salida s = Corra(args);
    ASSERT_EQ(s.estado, 0) << s.error;
    QImage img(QString::fromStdString(Png()));
    ASSERT_EQ(img.size(), QSize(1920, 1080));
    // 5000 m at 0.288 pixels per metre: 1440 pixels across the picture's middle
    // carry the beam's bodies, outlines and axis lines, neither white nor grid.
    const QColor blanco(Qt::white), cuadricula(0xD9, 0xE1, 0xEA);
    const int medio = qRound(0.23 * 1080);
    int columnas = 0;
    for (int x = 0; x < img.width(); ++x) {
      bool pintada = false;
      for (int y = medio - 40; y <= medio + 40 && !pintada; ++y) {
        const QColor c = img.pixelColor(x, y);
        pintada = c != blanco && c != cuadricula;
      }
      columnas += pintada;
    }
    EXPECT_GE(columnas, 1440);
    EXPECT_LT(columnas, 1600);
    fs::remove(Png());
  }
}

TEST_F(TravenorDibujo, FallasConEstadoUnoYUnaLinea) {
  const std::string texto = (dir_ / "texto.vig").string();
  std::ofstream(texto) << "esto no es un proyecto\n";
  const std::vector<std::vector<std::string>> casos = {
      {(dir_ / "falta.vig").string(), "V-1 Ñ", Png()},
      {texto, "V-1 Ñ", Png()},
      {ruta_, "No existe", Png()},
      {ruta_, "Suelta", Png()},
      {ruta_, "V-1 Ñ", Png(), "--ancho", "0"},
      {ruta_, "V-1 Ñ", Png(), "--zoom", "muy"},
      {ruta_, "V-1 Ñ", Png(), "--vista", "momentos"},
      {ruta_, "V-1 Ñ", Png(), "--alto"},
      {ruta_, "V-1 Ñ"},
      {ruta_, "V-1 Ñ", (dir_ / "no" / "hay" / "carpeta.png").string()},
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

// A drawing that fails is said in the tool's one line, in the drawing's own words:
// no box title, no error number.
TEST_F(TravenorDibujo, UnaFallaDelDibujoSeDiceEnPalabrasDelDibujo) {
  ModeloViga v = VigaDeTramos({4000.0});
  v.NombreVigaActual = "Larga";
  v.W1[1] = 10;
  Apoyar(v, 1, ApoyoFijo);
  Apoyar(v, 2, RodilloEnX);
  Nueva(v);
  const Salida s = Corra({ruta_, "Larga", Png(), "--vista", "diagramas"});
  EXPECT_EQ(s.estado, 1);
  EXPECT_EQ(s.error.rfind("No se pudo dibujar la viga: Desbordamiento: el tramo 1 de la viga \"Larga\"", 0), 0u)
      << s.error;
  EXPECT_EQ(s.error.find("Número"), std::string::npos) << s.error;
  EXPECT_EQ(s.error.find('\n'), s.error.size() - 1) << s.error;
  EXPECT_FALSE(fs::exists(Png()));
}

// Pixels of one colour in the picture, and rows where that colour runs across
// at least `tramo` pixels.
struct Cuenta {
  int pixeles = 0, filas = 0;
};
Cuenta Cuente(const QImage& img, QColor color, int tramo = 1 << 30) {
  Cuenta c;
  for (int y = 0; y < img.height(); ++y) {
    int enFila = 0;
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y) == color) ++enFila;
    c.pixeles += enFila;
    if (enFila >= tramo) ++c.filas;
  }
  return c;
}

TEST_F(TravenorDibujo, VistasDeResultadosEImagenDeReporte) {
  // Fills as the pictures take them: moment band, shear band (ANDed on white),
  // factored and service reaction arrows, the background grid; pure red lines.
  const QColor momentos(0xFA, 0xCF, 0xCF), cortantes(0xD5, 0xD5, 0xFF);
  const QColor ultimas(0xF0, 0x9E, 0x9F), servicio(0x95, 0xCA, 0xFF);
  const QColor cuadricula(0xD9, 0xE1, 0xEA), rojo(0xFF, 0, 0);
  const auto dibuje = [&](std::vector<std::string> opciones) {
    std::vector<std::string> args = {ruta_, "V-1 Ñ", Png()};
    args.insert(args.end(), opciones.begin(), opciones.end());
    const Salida s = Corra(args);
    EXPECT_EQ(s.estado, 0) << s.error;
    QImage img(QString::fromStdString(Png()));
    fs::remove(Png());
    return img.convertToFormat(QImage::Format_RGB32);
  };
  const QImage viga = dibuje({});
  const QImage diagramas = dibuje({"--vista", "diagramas"});
  const QImage diseno = dibuje({"--vista", "diseno"});
  const QImage reacciones = dibuje({"--vista", "reacciones"});
  const QImage reporte = dibuje({"--vista", "diseno", "--reporte"});
  ASSERT_FALSE(reporte.isNull());
  EXPECT_EQ(Cuente(viga, cortantes).pixeles, 0);
  EXPECT_GT(Cuente(diagramas, momentos).pixeles, Cuente(viga, momentos).pixeles + 1000);
  EXPECT_GT(Cuente(diagramas, cortantes).pixeles, 1000);
  EXPECT_GT(Cuente(diseno, servicio).pixeles, 0);
  EXPECT_EQ(Cuente(diseno, ultimas).pixeles, 0);
  EXPECT_GT(Cuente(reacciones, ultimas).pixeles, 0);
  EXPECT_GT(Cuente(reacciones, servicio).pixeles, 0);
  // The report picture has no grid, and one more red line across the beam (580
  // pixels long at 140 pixels per metre, dash-dot-dot): the band left for the bar
  // layout.
  EXPECT_GT(Cuente(diseno, cuadricula).pixeles, 0);
  EXPECT_EQ(Cuente(reporte, cuadricula).pixeles, 0);
  EXPECT_EQ(Cuente(reporte, rojo, 200).filas, Cuente(diseno, rojo, 200).filas + 1);
}

// Every zoom the tool offers draws, in every view: the picture holds something of
// the beam (a colour that is neither the background nor its grid); beyond the
// offer, one line says how far it goes and nothing is written.
TEST_F(TravenorDibujo, CadaZoomOfrecidoDibuja) {
  const QColor blanco(Qt::white), cuadricula(0xD9, 0xE1, 0xEA);
  for (const char* zoom : {"0.1", "1", "10", "100", "799.5", "800"})
    for (const std::string vista : {"", "diagramas", "diseno", "reacciones"}) {
      SCOPED_TRACE(std::string(zoom) + " " + vista);
      std::vector<std::string> args = {ruta_, "V-1 Ñ", Png(), "--zoom", zoom, "--ancho", "400", "--alto", "300"};
      if (!vista.empty()) args.insert(args.end(), {"--vista", vista});
      const Salida s = Corra(args);
      EXPECT_EQ(s.estado, 0) << s.error;
      EXPECT_EQ(s.error, "");
      const QImage img = QImage(QString::fromStdString(Png())).convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(img.size(), QSize(400, 300));
      bool dibujada = false;
      for (int y = 0; y < img.height() && !dibujada; ++y)
        for (int x = 0; x < img.width() && !dibujada; ++x)
          dibujada = img.pixelColor(x, y) != blanco && img.pixelColor(x, y) != cuadricula;
      EXPECT_TRUE(dibujada);
      fs::remove(Png());
    }
  for (const char* zoom : {"800.01", "820", "1000", "1e9", "inf", "nan", "0", "-0", "-1", "-800"}) {
    SCOPED_TRACE(zoom);
    const Salida s = Corra({ruta_, "V-1 Ñ", Png(), "--zoom", zoom});
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.error, std::string("El valor de --zoom debe ser un número mayor que 0 y hasta 800: ") + zoom + "\n");
    EXPECT_FALSE(fs::exists(Png()));
  }
}

}  // namespace
