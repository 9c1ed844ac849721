// The CAD export of 100 concrete beams of 6 spans: into a new CAD project, then all
// of them again into the same project (each replacing its rows). Prints the median
// and best of several runs and the file's size.
// Goals: new project under 1 s, the export again under 2 s.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "CadExportar.h"
#include "ProyectoViga.h"
#include "VigaPrueba.h"

namespace {

using Reloj = std::chrono::steady_clock;

// Wall time of fn in seconds, read from the steady clock so that a change of the system clock
// during a run cannot skew it.
template <typename Fn>
double Segundos(Fn fn) {
  const auto t0 = Reloj::now();
  fn();
  return std::chrono::duration<double>(Reloj::now() - t0).count();
}

// Beam k has six fixed span lengths; its last argument cycles over four values (k = 5 gives 0.5 +
// 0.05 × 1 = 0.55) and its span loads over seven (k = 5 gives 2000).
ModeloViga Viga(int k) {
  ModeloViga v = VigaDeTramos({5.0, 4.5, 6.0, 3.5, 5.5, 4.0}, 0.3, 0.5 + 0.05 * (k % 4));
  v.NombreVigaActual = "V-" + std::to_string(k);
  v.FMayoracion = 1.5;
  // Joints run from 1 to NT + 1: the first is fixed and each of the others is a roller in X.
  for (int j = 1; j <= v.NT + 1; ++j) {
    Apoyar(v, j, j == 1 ? ApoyoFijo : RodilloEnX);
    v.NombreEje[j] = std::to_string(j);
    v.LIzq[j] = v.LDer[j] = 0.15;
    v.HC[j] = 0.5;
  }
  for (int i = 1; i <= v.NT; ++i) v.W1[i] = 1500 + 100 * (k % 7);
  return v;
}

// Takes a copy, so sorting leaves the caller's order alone; with the five runs the median is the
// third smallest.
double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "travenor_bench_cad";
  // Clears what an earlier run left, since copy_file fails when its destination already exists.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string proyecto = (dir / "Banco.vig").string();
  const std::string programa = TRAVENOR_CARPETA_PROGRAMA;
  fs::copy_file(programa + "/Imagen/ImagenViga.qor", proyecto);
  ProyectoAbierto p;
  p.BDProyecto = AbrirProyecto(proyecto);
  DatosProyecto d = DatosDePrueba();
  d.OpcionEstribos = true;
  EscribirDatosProyecto(p.BDProyecto, d);
  std::vector<FilaExportar> filas;
  for (int k = 1; k <= 100; ++k) {
    p.VigaNueva = true;
    SalvarViga(p, Viga(k));
    // These names must match the saved beams for the export to find them.
    filas.push_back({"V-" + std::to_string(k), true});
  }
  PedidoCad pedido;
  pedido.destino = (dir / "Banco.Cad").string();
  pedido.plantilla = programa + "/Imagen/ImagenCAD8.qor";

  std::vector<double> nuevo, otraVez;
  for (int corrida = 0; corrida < 5; ++corrida) {
    // Each run exports new first, then again into the project it just made; the pointer sends each
    // time into its own vector.
    for (auto [modo, tiempos] : {std::pair{ModoCad::Nuevo, &nuevo}, std::pair{ModoCad::Anexar, &otraVez}}) {
      pedido.modo = modo;
      ResultadoCad r;
      tiempos->push_back(Segundos([&] { r = ExportarVigasCAD(p.BDProyecto, filas, pedido); }));
      if (r.falla || r.exportadas != 100) {
        std::fprintf(stderr, "La exportación falló: %s\n", r.falla ? r.falla->what() : "incompleta");
        return 1;
      }
    }
  }
  std::printf("100 vigas de 6 tramos a un proyecto nuevo: mediana %.3f s, mejor %.3f s (meta 1 s)\n",
              Mediana(nuevo), *std::min_element(nuevo.begin(), nuevo.end()));
  std::printf("las mismas otra vez al mismo proyecto:    mediana %.3f s, mejor %.3f s (meta 2 s)\n",
              Mediana(otraVez), *std::min_element(otraVez.begin(), otraVez.end()));
  // Size after the last run, which was the second export.
  std::printf("tamaño del proyecto de Marbelo: %.1f KiB\n", fs::file_size(pedido.destino) / 1024.0);
  p.BDProyecto.Cerrar();
  fs::remove_all(dir);
  return 0;
}
