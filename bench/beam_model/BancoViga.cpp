// Save and load of a 1000-span beam with every load kind at its cap, in a fresh
// copy of the project template. Prints the median and best of several runs.
// Goal: save + load under 50 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#include "ErrorQor.h"
#include "ProyectoViga.h"
#include "VigaCompleta.h"

namespace {

using Reloj = std::chrono::steady_clock;

double CpuMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Wall time of fn; its processor time is added to *cpu.
template <typename Fn>
double Milisegundos(Fn fn, double* cpu = nullptr) {
  const double c0 = CpuMs();
  const auto t0 = Reloj::now();
  fn();
  const double ms = std::chrono::duration<double, std::milli>(Reloj::now() - t0).count();
  if (cpu) *cpu += CpuMs() - c0;
  return ms;
}

struct Cifras {
  double mediana, mejor;
};
Cifras Resumen(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v.front()};
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "travenor_bench_beam_model";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string ruta = (dir / "Banco.vig").string();
  fs::copy_file(std::string(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/ImagenViga.qor", ruta);
  try {
    ProyectoAbierto p;
    p.BDProyecto = AbrirProyecto(ruta);
    // Other beams in the project, so the name lookups have rows to pass over.
    for (int k = 1; k <= 20; ++k) {
      p.VigaNueva = true;
      SalvarViga(p, VigaCompleta("Otra " + std::to_string(k), 10));
    }
    AbrirRegistrosProyecto(p);
    const ModeloViga viga = VigaCompleta("Banco", 1000);
    p.VigaNueva = true;
    const double primera = Milisegundos([&] { SalvarViga(p, viga); });

    constexpr int kVeces = 15;
    std::vector<double> salvar, leer, total;
    double cpuSalvar = 0, cpuLeer = 0;
    for (int i = 0; i < kVeces; ++i) {
      ModeloViga leida;
      leida.NombreVigaActual = "Banco";
      const double s = Milisegundos([&] { SalvarViga(p, viga); }, &cpuSalvar);
      const double l = Milisegundos([&] { LeerViga(p.BDProyecto, leida); }, &cpuLeer);
      if (!(leida == viga)) {
        std::fprintf(stderr, "La viga leída no es la salvada.\n");
        return 1;
      }
      salvar.push_back(s);
      leer.push_back(l);
      total.push_back(s + l);
    }
    const Cifras cs = Resumen(salvar), cl = Resumen(leer), ct = Resumen(total);
    std::printf("Viga de 1000 tramos, cada tipo de carga en su tope (%d veces)\n", kVeces);
    std::printf("  primera salvada (fila nueva): %7.2f ms\n", primera);
    std::printf("  salvar:           mediana %7.2f ms   mejor %7.2f ms\n", cs.mediana, cs.mejor);
    std::printf("  leer:             mediana %7.2f ms   mejor %7.2f ms\n", cl.mediana, cl.mejor);
    std::printf("  salvar + leer:    mediana %7.2f ms   mejor %7.2f ms   (meta < 50 ms)\n",
                ct.mediana, ct.mejor);
    // The save's wall time includes the disk syncs of its commit.
    std::printf("  procesador:       salvar %7.2f ms   leer %7.2f ms   (promedio)\n",
                cpuSalvar / kVeces, cpuLeer / kVeces);
    std::printf("  archivo: %.1f KiB\n", static_cast<double>(fs::file_size(ruta)) / 1024.0);
  } catch (const ErrorQor& e) {
    std::fprintf(stderr, "Error %d: %s\n", e.Numero(), e.what());
    return 1;
  }
  fs::remove_all(dir);
  return 0;
}
