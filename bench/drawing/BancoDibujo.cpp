// Paints the beam view of a 100-span beam carrying every load kind at its caps
// (self weight, supports, springs, nodal actions, joint numbers) into a 1920 x 1080
// picture. Prints the median and best of several runs, into the image and into the
// recorder (the painter's own work without rasterising), and into a new picture
// that has written no text yet (a new window, or the first drawing after a zoom);
// then the same beam, analysed, with each result drawing of the project window's
// tabs under it.
// Goal: under 16 ms a picture (one frame at 60 Hz).
//
// For a profiler: `bench_drawing VISTA [VECES [ARCHIVO]]` (viga, diagramas, diseno or
// reacciones) paints only that view into the image, VECES times (300 by default),
// and keeps the last picture in ARCHIVO (PNG) when one is named.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include <QGuiApplication>
#include <QString>

#include "Analisis.h"
#include "Cronometro.h"
#include "DibujeViga.h"
#include "Fuentes.h"
#include "LienzoGrabador.h"
#include "LienzoImagen.h"
#include "ResultadosAnalisis.h"
#include "VigaCompleta.h"

namespace {

struct Cifras {
  double mediana, mejor, cpuMediana;
};

double Mediana(std::vector<double>& v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

template <typename Fn>
Cifras Mida(int veces, Fn fn) {
  std::vector<double> ms, cpu;
  for (int k = 0; k < veces; ++k) {
    const double c0 = CpuMs();
    const auto t0 = Reloj::now();
    fn();
    ms.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - t0).count());
    cpu.push_back(CpuMs() - c0);
  }
  const double mediana = Mediana(ms);
  return {mediana, ms.front(), Mediana(cpu)};
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  PrepareFuentes();

  const ModeloViga viga = VigaCompleta("Banco de dibujo", 100);
  DatosProyecto proyecto;
  proyecto.PPV = true;
  proyecto.PesoConcreto = 2400;
  ResultadosAnalisis resultados;
  EstadoVista vista;
  vista.NumerarJuntas = true;
  ResumenAcero resumen;
  int errores = 0;
  ContextoDibujo ctx{viga, proyecto, resultados, vista, resumen,
                     [&](const std::string& m, const std::string& t) {
                       ++errores;
                       std::fprintf(stderr, "%s %s\n", t.c_str(), m.c_str());
                     }};

  proyecto.FC = 210;
  proyecto.FY = 4200;
  proyecto.D8 = 0.05;
  proyecto.CFormaConcreto = 1.2;
  AnalizarViga(viga, proyecto, resultados);
  const std::pair<const char*, bool EstadoVista::*> pestanas[] = {
      {"diagramas", &EstadoVista::VerDiagramas},
      {"diseno", &EstadoVista::VerDiseno},
      {"reacciones", &EstadoVista::VerReacciones}};

  LienzoImagen imagen(1920, 1080);
  if (argc > 1) {
    for (const auto& [nombre, bandera] : pestanas) vista.*bandera = std::strcmp(argv[1], nombre) == 0;
    const int veces = argc > 2 ? std::atoi(argv[2]) : 300;
    const Cifras c = Mida(veces, [&] {
      DibujeViga(imagen, ctx);
      imagen.Imagen();
    });
    std::printf("%s: mediana %.2f ms, mejor %.2f ms, procesador %.2f ms\n", argv[1], c.mediana,
                c.mejor, c.cpuMediana);
    if (argc > 3 && !imagen.Imagen().save(QString::fromLocal8Bit(argv[3]))) return 1;
    return errores == 0 ? 0 : 1;
  }
  DibujeViga(imagen, ctx);  // fonts and caches warm
  const Cifras enImagen = Mida(30, [&] {
    DibujeViga(imagen, ctx);
    imagen.Imagen();
  });
  // A new picture every time: its texts are laid out and rasterised anew.
  const auto primeraVez = [&] {
    return Mida(10, [&] {
      LienzoImagen nueva(1920, 1080);
      DibujeViga(nueva, ctx);
      nueva.Imagen();
    });
  };
  const Cifras nueva = primeraVez();
  LienzoGrabador grabador(1920, 1080);
  const Cifras enGrabador = Mida(30, [&] {
    grabador.Olvide();
    DibujeViga(grabador, ctx);
  });

  std::printf("Vista de una viga de %d tramos con todas las cargas, 1920 x 1080 (%zu llamadas de dibujo)\n",
              viga.NT, grabador.Trazos().size());
  std::printf("  imagen:   mediana %.2f ms, mejor %.2f ms, procesador %.2f ms (meta: menos de 16 ms)\n",
              enImagen.mediana, enImagen.mejor, enImagen.cpuMediana);
  std::printf("  imagen nueva: mediana %.2f ms, mejor %.2f ms\n", nueva.mediana, nueva.mejor);
  std::printf("  grabador: mediana %.2f ms, mejor %.2f ms, procesador %.2f ms\n", enGrabador.mediana,
              enGrabador.mejor, enGrabador.cpuMediana);

  std::printf("La misma viga analizada, con el dibujo de resultados de cada pestaña:\n");
  for (const auto& [nombre, bandera] : pestanas) {
    vista.*bandera = true;
    DibujeViga(imagen, ctx);
    const Cifras c = Mida(30, [&] {
      DibujeViga(imagen, ctx);
      imagen.Imagen();
    });
    const Cifras n = primeraVez();
    const Cifras g = Mida(30, [&] {
      grabador.Olvide();
      DibujeViga(grabador, ctx);
    });
    std::printf("  %-10s imagen:   mediana %.2f ms, mejor %.2f ms, procesador %.2f ms (meta: menos de 16 ms)\n",
                nombre, c.mediana, c.mejor, c.cpuMediana);
    std::printf("  %-10s imagen nueva: mediana %.2f ms, mejor %.2f ms\n", "", n.mediana, n.mejor);
    std::printf("  %-10s grabador: mediana %.2f ms (%zu llamadas de dibujo)\n", "", g.mediana,
                grabador.Trazos().size());
    vista.*bandera = false;
  }
  return errores == 0 ? 0 : 1;
}
