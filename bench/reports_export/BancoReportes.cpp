// The report of 50 concrete beams of 5 spans with both attachments (150 pictures):
// the fill of the work database, then each export (PDF, HTML, Excel, RTF) from it.
// Prints times, sizes and the peak resident memory of each step above its start.
// The exports run with 2, 8 and 32 threads in the pool that prepares the pictures
// (`--hilos 2,8,32` by default; give other counts as a comma-separated list).
// Goals on 8 cores: fill <= 1 s; each export <= 1 s and <= 60 MB at every count.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThreadPool>
#include <chrono>
#include <malloc.h>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Analisis.h"
#include "Cronometro.h"
#include "DibujeViga.h"
#include "EstadoVista.h"
#include "Fuentes.h"
#include "ImpreDatos.h"
#include "LienzoImagen.h"
#include "OperacionesModelo.h"
#include "ReporteArchivos.h"
#include "ReporteDocumento.h"
#include "ReportePlantilla.h"
#include "ResultadosAnalisis.h"
#include "ResumenAcero.h"

namespace {

// Resident memory in kB, now and at its peak since the last reset.
long Memoria(const char* campo) {
  std::ifstream status("/proc/self/status");
  std::string linea;
  while (std::getline(status, linea))
    if (linea.rfind(campo, 0) == 0) return std::stol(linea.substr(linea.find(':') + 1));
  return 0;
}
// The heap a step before freed goes back to the system first: each step's peak is
// then its own, not lowered by memory the allocator kept from the one before.
void ReinicieMaximo() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

// Processor time of the whole process, every thread, in seconds.
double CpuProceso() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// On a busy machine the wall time says little: the processor time of every thread and
// of the calling thread alone bound what an idle machine takes (the larger of the
// calling thread's and the whole's share per core).
struct Medida {
  double segundos;
  double megas;  // peak above the start
  double cpu;    // seconds, every thread
  double principal;  // seconds, the calling thread
};
Medida Mida(const std::function<void()>& paso) {
  ReinicieMaximo();
  const long inicio = Memoria("VmRSS");
  const double cpu0 = CpuProceso(), principal0 = CpuMs();
  const auto t0 = std::chrono::steady_clock::now();
  paso();
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return {s, (Memoria("VmHWM") - inicio) / 1024.0, CpuProceso() - cpu0, (CpuMs() - principal0) / 1000};
}

// A concrete beam of 5 spans on a pin and rollers under a uniform load.
ModeloViga VigaCincoTramos(int i) {
  ModeloViga v;
  v.NombreVigaActual = "V-" + std::to_string(100 + i);
  ValoresInicialesViga(v);
  v.NT = 5;
  RedimensionarTramos(v);
  for (int t = 1; t <= 5; ++t) {
    v.LT[t] = 4.0 + 0.5 * t;
    v.VT[t] = 1;
    v.W1[t] = 1500 + 10 * i;
  }
  for (int j = 3; j <= 6; ++j) {
    ++v.NumJuntasRestringidas;
    v.R1.push_back(static_cast<int16_t>(j));
    v.Apoyo.push_back(2);
  }
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::vector<int> hilosPedidos{2, 8, 32};
  const QStringList argumentos = app.arguments();
  if (const qsizetype i = argumentos.indexOf("--hilos"); i >= 0 && i + 1 < argumentos.size()) {
    hilosPedidos.clear();
    for (const QString& n : argumentos[i + 1].split(',')) hilosPedidos.push_back(std::max(1, n.toInt()));
  }
  PrepareFuentes();
  QTemporaryDir dir;
  const QString programa = TRAVENOR_CARPETA_PROGRAMA;
  const QString vig = dir.filePath("Banco.vig"), temporal = dir.filePath("Temporal.mdb");
  QFile::copy(programa + "/Imagen/ImagenViga.qor", vig);
  QFile::copy(programa + "/Imagen/Temporal.qor", temporal);
  QFile::setPermissions(vig, QFile::ReadOwner | QFile::WriteOwner);
  QFile::setPermissions(temporal, QFile::ReadOwner | QFile::WriteOwner);

  ProyectoAbierto p;
  p.BDProyecto = AbrirProyecto(vig.toStdString());
  DatosProyecto datos;
  datos.Proyecto = "Banco de reportes";
  datos.FC = 250;
  datos.FY = 4200;
  datos.D8 = 0.05;
  datos.PesoConcreto = 2400;
  datos.CFormaConcreto = 1.2;
  datos.ModuloAcero = 2.1e6;
  EscribirDatosProyecto(p.BDProyecto, datos);
  for (int i = 0; i < 50; ++i) {
    p.VigaNueva = true;
    SalvarViga(p, VigaCincoTramos(i));
  }
  AbrirRegistrosProyecto(p);

  ModeloViga viga;
  ResultadosAnalisis resultados;
  EstadoVista vista;
  ResumenAcero resumen;
  DatosImpresion d{p, viga, datos, resultados, vista, resumen, "Banco", "6.0", temporal};
  LienzoImagen superficie(LadoSuperficieReposo, LadoSuperficieReposo);
  const Medida llenado = Mida([&] { LlenarDatosReporte(d, {0, 1, 1}, superficie); });
  std::printf("Llenado de Temporal.mdb (50 vigas, 150 gráficos): %.2f s, %.1f MB de memoria, archivo %.1f MB (meta <= 1 s)\n",
              llenado.segundos, llenado.megas, QFileInfo(temporal).size() / 1048576.0);

  // The share of the drawing alone: the same 150 pictures, neither encoded nor stored.
  const Medida dibujo = Mida([&] {
    for (p.RsDivuz.MoverPrimero(); !p.RsDivuz.AlFinal(); p.RsDivuz.MoverSiguiente()) {
      viga.NombreVigaActual = p.RsDivuz.Texto("NombreViga");
      LeerViga(p.BDProyecto, viga);
      AnalizarViga(viga, datos, resultados);
      for (int k = 0; k < 3; ++k) {
        vista.VerDiseno = k == 0;
        vista.VerDiagramas = k == 1;
        vista.VerReacciones = k == 2;
        LienzoImagen l(710, 810);
        ContextoDibujo ctx{viga, datos, resultados, vista, resumen, {}};
        DibujeViga(l, ctx);
      }
    }
  });
  std::printf("  de ello, leer, analizar y dibujar los 150 gráficos: %.2f s\n", dibujo.segundos);

  struct Formato {
    FormatoReporte f;
    const char* nombre;
  };
  for (const int hilos : hilosPedidos) {
    QThreadPool::globalInstance()->setMaxThreadCount(hilos);
    std::printf("Con %d hilos (%d núcleos en la máquina):\n", hilos, QThread::idealThreadCount());
    for (const Formato& f : {Formato{FormatoReporte::Pdf, "pdf"}, Formato{FormatoReporte::Html, "htm"},
                             Formato{FormatoReporte::Excel, "xlsx"}, Formato{FormatoReporte::Rtf, "rtf"}}) {
      const QString salida = dir.filePath(QString("reporte.") + f.nombre);
      const Medida m = Mida([&] {
        ExportarDocumento(DocumentoDeReporte(RutaPlantillaReporte(programa), temporal), f.f,
                          QFile::encodeName(salida).toStdString(), {});
      });
      std::printf("  Exportación %-4s: %.2f s (procesador %.2f s, hilo principal %.2f s), %.1f MB de memoria sobre "
                  "el inicio, archivo %.1f MB (meta <= 1 s, <= 60 MB)\n",
                  f.nombre, m.segundos, m.cpu, m.principal, m.megas, QFileInfo(salida).size() / 1048576.0);
    }
  }
  return 0;
}
