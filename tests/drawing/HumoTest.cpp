// Example beams painted into a real picture: the beam must show where it lies,
// and the example project's beams draw every result view.
#include <algorithm>
#include <filesystem>

#include <QImage>

#include "Analisis.h"
#include "AplicacionGui.h"
#include "Escena.h"
#include "LienzoImagen.h"
#include "ProyectoViga.h"
#include "VigaCompleta.h"

namespace {

const QColor ColorCuerpo(0xCF, 0xDB, 0xF3);

struct Pintura {
  QImage imagen;
  std::string error;
};

// Paints the beam at 1600 x 900 with the view state given; `vista` keeps the
// outputs of the drawing.
Pintura Pinte(const ModeloViga& viga, const DatosProyecto& proyecto, ResultadosAnalisis& resultados,
              EstadoVista& vista) {
  ResumenAcero resumen;
  Pintura p;
  ContextoDibujo ctx{viga, proyecto, resultados, vista, resumen,
                     [&](const std::string& m, const std::string&) { p.error = m; }};
  LienzoImagen lienzo(1600, 900);
  DibujeViga(lienzo, ctx);
  p.imagen = lienzo.Imagen();
  return p;
}

// Pixels neither blank, grid nor span body in the rows from `desde` down, every
// other pixel each way.
int Tinta(const QImage& img, int desde) {
  int tinta = 0;
  for (int y = std::max(desde, 0); y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2) {
      const QColor c = img.pixelColor(x, y);
      tinta += c != Qt::white && c != QColor(0xD9, 0xE1, 0xEA) && c != ColorCuerpo;
    }
  return tinta;
}

// Checks a quarter of the way along every span that has a body, and that labels
// and symbols put ink beyond the bodies.
void CompruebeDibujo(const ModeloViga& viga, const DatosProyecto& proyecto) {
  ResultadosAnalisis resultados;
  EstadoVista vista;
  const Pintura p = Pinte(viga, proyecto, resultados, vista);
  EXPECT_EQ(p.error, "") << viga.NombreVigaActual;
  int cuerpos = 0;
  for (int i = 1; i <= viga.NT; ++i) {
    if (vista.JuntaX[i + 1] == vista.JuntaX[i]) continue;
    const double x = (0.75 * vista.JuntaX[i] + 0.25 * vista.JuntaX[i + 1]) * vista.EscalaVista + vista.OrigenX;
    const double y = (0.75 * vista.JuntaY[i] + 0.25 * vista.JuntaY[i + 1]) * vista.EscalaVista + vista.OrigenY;
    cuerpos += p.imagen.pixelColor(qRound(x), qRound(y)) == ColorCuerpo;
  }
  EXPECT_GE(cuerpos, viga.NT / 2 + 1) << viga.NombreVigaActual;
  EXPECT_GT(Tinta(p.imagen, 0), 500) << viga.NombreVigaActual;
}

// The analysed beam in each result view on the screen and as the design picture
// of a report: no failure, and ink in the rows under the beam, below its title.
void CompruebeResultados(const ModeloViga& viga, const DatosProyecto& proyecto) {
  ResultadosAnalisis resultados;
  AnalizarViga(viga, proyecto, resultados);
  struct Vista {
    const char* nombre;
    bool diagramas, diseno, reacciones, pantalla;
  };
  const Vista vistas[] = {{"diagramas", true, false, false, true},
                          {"diseno", false, true, false, true},
                          {"reacciones", false, false, true, true},
                          {"reporte", false, true, false, false}};
  for (const Vista& v : vistas) {
    EstadoVista vista;
    vista.VerDiagramas = v.diagramas;
    vista.VerDiseno = v.diseno;
    vista.VerReacciones = v.reacciones;
    vista.DibujoPantalla = v.pantalla;
    const Pintura p = Pinte(viga, proyecto, resultados, vista);
    EXPECT_EQ(p.error, "") << viga.NombreVigaActual << ", " << v.nombre;
    const double yb = vista.OrigenY + vista.EscalaVista * vista.AltoViga / 2;
    EXPECT_GT(Tinta(p.imagen, qRound(yb + 150)), 500) << viga.NombreVigaActual << ", " << v.nombre;
  }
}

TEST(Humo, VigasDeEjemploEnUnaImagen) {
  AsegureAplicacion();
  DatosProyecto proyecto;
  proyecto.PPV = true;
  proyecto.PesoConcreto = 2500;
  proyecto.PesoAcero = 7850;
  CompruebeDibujo(VigaCompleta("Completa", 5), proyecto);

  Escena inclinada({4, 6, 3});
  inclinada.viga.NombreVigaActual = "Inclinada";
  inclinada.Desplace(2, 0, 1.5);
  inclinada.Seccion(0.3, 0.6);
  inclinada.Apoyo(1, Empotramiento);
  inclinada.Apoyo(3, RodilloEnY);
  inclinada.Resorte(4, 1e5, 1e5, 1e5);
  inclinada.viga.W1[2] = 800;
  inclinada.viga.Gravedad[2] = 1;
  inclinada.viga.CantW2[1] = 2;
  inclinada.viga.P[1] = {0, 1500, -700};
  inclinada.viga.Lp[1] = {0, 1, 3};
  inclinada.Accion(3, 500, -200, 300);
  CompruebeDibujo(inclinada.viga, proyecto);

  Escena acero({5, 5});
  acero.viga.NombreVigaActual = "Acero & Cía";
  acero.viga.OpcionConcreto = 1;
  acero.Seccion(53.8, 8356, "IPE 300");
  acero.viga.NombreEje = {"", "A", "B", "C"};
  acero.viga.CantW8[2] = 1;
  acero.viga.WIzq8_[2][1] = 100;
  acero.viga.WDer8_[2][1] = 400;
  acero.viga.La8_[2][1] = 1;
  acero.viga.Lb8_[2][1] = 4;
  CompruebeDibujo(acero.viga, proyecto);
}

// The example project the program ships (the build makes it before this test).
TEST(Humo, VigasDelProyectoDeEjemplo) {
  const std::string ruta = std::string(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/Ejemplo Demostrativo.vig";
  ASSERT_TRUE(std::filesystem::exists(ruta)) << ruta;
  AsegureAplicacion();
  ProyectoAbierto p;
  p.BDProyecto = AbrirProyecto(ruta);
  DatosProyecto proyecto;
  LeerDatosProyecto(p.BDProyecto, proyecto);
  AbrirRegistrosProyecto(p);
  ASSERT_GT(p.RsDivuz.Cantidad(), 0);
  for (p.RsDivuz.MoverPrimero(); !p.RsDivuz.AlFinal(); p.RsDivuz.MoverSiguiente()) {
    ModeloViga viga;
    viga.NombreVigaActual = p.RsDivuz.Texto("NombreViga");
    LeerViga(p.BDProyecto, viga);
    CompruebeDibujo(viga, proyecto);
    CompruebeResultados(viga, proyecto);
  }
}

}  // namespace
