// Times the analysis of beams of 10 to 5000 spans carrying every load kind,
// supports, springs and nodal actions, with shear deformation, and measures the
// memory one analysis allocates. Prints the figures; run by hand:
//   build/bin/bench_analysis
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <thread>
#include <vector>

#include "Analisis.h"
#include "OperacionesModelo.h"

namespace {

// Bytes held through operator new, and the most held at once.
size_t enUso = 0, pico = 0;

}  // namespace

void* operator new(size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  enUso += malloc_usable_size(p);
  pico = std::max(pico, enUso);
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  enUso -= malloc_usable_size(p);
  std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

ModeloViga Viga(int tramos) {
  ModeloViga v;
  v.NT = static_cast<int16_t>(tramos);
  DimensionarModelo(v);
  v.B1[1] = 0.3;
  v.T1[1] = 0.6;
  v.FMayoracion = 1.5;
  auto fila = [](auto& vector, auto valor) { vector.push_back(valor); };
  for (int s = 1; s <= tramos; ++s) {
    const double h = 4 + s % 3;
    v.LT[s] = h;
    v.VT[s] = 1;
    v.W1[s] = 500;
    v.CantW2[s] = 2;
    v.P[s][1] = 2000, v.Lp[s][1] = 0.3 * h;
    v.P[s][2] = 800, v.Lp[s][2] = 0.8 * h;
    v.CantW3[s] = 1;
    v.W3_[s][1] = 700, v.La3_[s][1] = 0.1 * h, v.Lb3_[s][1] = 0.6 * h;
    v.W4[s] = 600;
    v.W5[s] = 400, v.la5[s] = 0.25 * h;
    v.CantW6[s] = 1;
    v.W6_[s][1] = 900, v.La6_[s][1] = 0.2 * h, v.Lb6_[s][1] = 0.7 * h;
    v.CantW7[s] = 1;
    v.W7_[s][1] = 1000, v.La7_[s][1] = 0.4 * h, v.Lb7_[s][1] = h;
    v.CantW8[s] = 1;
    v.WIzq8_[s][1] = 300, v.WDer8_[s][1] = 1200, v.La8_[s][1] = 0.05 * h, v.Lb8_[s][1] = 0.55 * h;
  }
  // A pin, then rollers and springs by turns; a nodal action every third joint.
  for (int j = 1; j <= tramos + 1; ++j) {
    if (j % 2 == 1) {
      ++v.NumJuntasRestringidas;
      fila(v.R1, static_cast<int16_t>(j));
      fila(v.Apoyo, static_cast<int16_t>(j == 1 ? ApoyoFijo : RodilloEnX));
    } else {
      ++v.NumJuntasResortes;
      fila(v.R10, static_cast<int16_t>(j));
      fila(v.SH10, 1e5), fila(v.SV10, 5e6), fila(v.SM10, 1e5);
    }
    if (j % 3 == 0) {
      ++v.NumAccionesNodales;
      fila(v.R2, static_cast<int16_t>(j));
      fila(v.QC1, 300.0), fila(v.QC2, 1500.0), fila(v.QC3, -200.0);
    }
  }
  return v;
}

struct Medida {
  double ms;
  size_t frio, caliente;  // bytes: first analysis on a thread, and each one after
};

// Most bytes held at once during `accion`, beyond those held before it.
template <typename F>
size_t Pico(F accion) {
  const size_t antes = enUso;
  pico = enUso;
  accion();
  return pico - antes;
}

Medida Medir(const ModeloViga& v, const DatosProyecto& d) {
  using Reloj = std::chrono::steady_clock;
  ResultadosAnalisis r;
  AnalizarViga(v, d, r);  // warm up; r keeps its size afterwards
  std::vector<double> tiempos;
  const auto inicio = Reloj::now();
  while (tiempos.size() < 20 || Reloj::now() - inicio < std::chrono::milliseconds(300)) {
    const auto t0 = Reloj::now();
    AnalizarViga(v, d, r);
    tiempos.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - t0).count());
  }
  std::sort(tiempos.begin(), tiempos.end());
  Medida m{tiempos[tiempos.size() / 2], 0, Pico([&] { AnalizarViga(v, d, r); })};
  // A new thread starts without the working storage that analyses reuse.
  std::thread([&] {
    ResultadosAnalisis nuevos;
    m.frio = Pico([&] { AnalizarViga(v, d, nuevos); });
  }).join();
  return m;
}

}  // namespace

int main() {
  DatosProyecto d;
  d.FC = 250;
  d.FY = 4200;
  d.D8 = 0.05;
  d.PPV = true;
  d.PesoConcreto = 2400;
  d.DEFCOR = true;
  d.CFormaConcreto = 1.2;
  std::printf("%8s %12s %16s %10s %18s\n", "tramos", "ms/analisis", "memoria 1a (kB)", "B/tramo",
              "memoria luego (kB)");
  double ms1000 = 0, ms5000 = 0;
  for (int tramos : {10, 100, 1000, 5000}) {
    const Medida m = Medir(Viga(tramos), d);
    std::printf("%8d %12.4f %16.1f %10.0f %18.1f\n", tramos, m.ms, m.frio / 1024.0,
                static_cast<double>(m.frio) / tramos, m.caliente / 1024.0);
    if (tramos == 1000) ms1000 = m.ms;
    if (tramos == 5000) ms5000 = m.ms;
  }
  std::printf("5000 / 1000 tramos: %.2f veces el tiempo\n", ms5000 / ms1000);
}
