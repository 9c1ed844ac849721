// A double-T catalog of 2000 sections: the section picker lists it (opens the file,
// reads every section, fills the grid and the kept listing, as the "Tablas" command
// does after the user chose the file); then the catalog editor opens it (the file,
// the grid's layout and its load) and saves it. Prints the median, best and worst of
// several runs, wall-clock and processor time of this thread.
// Goals: listing median under 50 ms; editor open under 200 ms, save under 100 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BaseDatos.h"
#include "Cronometro.h"
#include "DialogosGuion.h"
#include "DivuzMetalicas.h"
#include "Grid.h"
#include "Sesion.h"
#include "ArchivoCatalogo.h"
#include "ControlesQor.h"
#include "ControlesQorNumero.h"
#include "TablaPerfiles.h"

namespace {

// A copy of the double-T template with `secciones` rows, every field filled.
QString Catalogo(const QTemporaryDir& dir, int secciones) {
  const QString ruta = dir.filePath("DobleTee_Banco.pfl");
  QFile::copy(QDir(TRAVENOR_CARPETA_PROGRAMA "/Imagen").filePath("SeccionDobleTee.qor"), ruta);
  QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
  BaseDatos bd(ruta.toStdString());
  Transaccion t(bd);
  Sentencia s(bd, "INSERT INTO DatosPerfil VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, "
                  "?12, ?13, ?14, ?15, ?16, ?17, ?18)");
  for (int n = 1; n <= secciones; ++n) {
    s.Enlazar(1, int64_t(n)).Enlazar(2, "PERFIL " + std::to_string(n));
    for (int c = 3; c <= 18; ++c) s.Enlazar(c, n * 0.37 + c);
    s.Ejecutar();
    s.Reiniciar();
  }
  t.Confirmar();
  return ruta;
}

struct Cifras {
  std::vector<double> ms, cpu;
  void Anote(Reloj::time_point t0, double c0) {
    ms.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - t0).count());
    cpu.push_back(CpuMs() - c0);
  }
  void Imprima(const char* que, const char* meta) {
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("%s (%zu veces): mediana %.2f ms, mejor %.2f ms, peor %.2f ms; procesador: "
                "mediana %.2f ms (meta: %s)\n",
                que, ms.size(), ms[ms.size() / 2], ms.front(), ms.back(), cpu[cpu.size() / 2], meta);
  }
};

// The double-T editor opens the catalog (file, grid layout and load), then saves it.
int Editor(Sesion& s, const QString& ruta, int secciones) {
  constexpr int Veces = 21;
  s.RutaTablaPerfiles = ruta;
  s.NombreTablaPerfiles = "DobleTee_Banco.pfl";
  s.TablaPerfilesNueva = false;
  const FormaCatalogo& forma = Forma(TipoSeccion::DobleTee);
  Cifras abrir, salvar;
  for (int k = 0; k < Veces; ++k) {
    const double c0 = CpuMs();
    const auto t0 = Reloj::now();
    AbrirBaseCatalogo(s, ruta);
    auto editor = std::make_unique<TablaPerfiles>(s, forma, LeaCatalogo(s.BDCatalogo, forma));
    abrir.Anote(t0, c0);
    if (editor->Spread1()->Filas() != secciones) {
      std::fprintf(stderr, "El editor no tiene las %d secciones\n", secciones);
      return 1;
    }
    editor->Text1()->setText("CATALOGO DE PRUEBA");
    editor->Long2()->FijarValor("2530");
    const double c1 = CpuMs();
    const auto t1 = Reloj::now();
    const bool salvada = editor->TxButton4_Click();
    salvar.Anote(t1, c1);
    if (!salvada) {
      std::fprintf(stderr, "El catálogo no se salvó\n");
      return 1;
    }
    editor.reset();
    s.BDCatalogo.Cerrar();
  }
  abrir.Imprima("Abrir el catálogo en su editor (archivo, rejilla y carga)", "< 200 ms");
  salvar.Imprima("Salvar el catálogo (una transacción)", "< 100 ms");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir tiempoEjecucion;  // a private runtime folder, as Qt asks for one
  QFile::setPermissions(tiempoEjecucion.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", tiempoEjecucion.path().toLocal8Bit());
  QApplication app(argc, argv);
  QTemporaryDir dir;
  constexpr int Secciones = 2000, Veces = 41;
  const QString ruta = Catalogo(dir, Secciones);

  Sesion s;
  DialogosGuion guion;
  s.Dialogos = &guion;
  s.SeparadorDecimal = u'.';
  s.SeparadorMiles = u',';
  s.CarpetaPerfiles = dir.path();
  s.Viga.NumTiposDivuz = 1;
  Grid spread8;
  spread8.FijarColumnas(3);
  spread8.FijarFilas(1);
  DivuzMetalicas selector(s, spread8);
  selector.show();

  std::vector<double> ms, cpu;
  for (int k = 0; k < Veces; ++k) {
    guion.ResponderAbrir(ruta);
    const double c0 = CpuMs();
    const auto t0 = Reloj::now();
    selector.TxButton2_Click();
    ms.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - t0).count());
    cpu.push_back(CpuMs() - c0);
  }
  if (selector.Spread1()->Filas() != Secciones || !guion.Errores().isEmpty()) {
    std::fprintf(stderr, "El listado no tiene las %d secciones\n", Secciones);
    return 1;
  }
  std::sort(ms.begin(), ms.end());
  std::sort(cpu.begin(), cpu.end());
  std::printf("Listar un catálogo doble T de %d secciones (%d veces): mediana %.2f ms, "
              "mejor %.2f ms, peor %.2f ms; procesador: mediana %.2f ms (meta: mediana < 50 ms)\n",
              Secciones, Veces, ms[Veces / 2], ms.front(), ms.back(), cpu[Veces / 2]);
  return Editor(s, ruta, Secciones);
}
