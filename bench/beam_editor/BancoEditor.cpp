// The beam editor on a 1000-span beam with every list full (a displaced joint, a
// restraint, a spring and a nodal action at every joint, 100 beam types, every load
// kind at its caps): filling the nine pages (ColoquePantalla) alone, and opening the
// editor up to its first painted sketch; then the live sketch while editing: one
// span-length edit (handler and redraw) on a 100- and a 1000-span beam, the span
// count from 1000 to 999, and a whole-column fill of 1000 lengths. Prints the median
// and best of several runs against each goal.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "CuadroDibujo.h"
#include "DialogosGuion.h"
#include "Grid.h"
#include "LienzoImagen.h"
#include "ControlesQorNumero.h"
#include "ListaDivuz.h"
#include "Sesion.h"
#include "VigaCompleta.h"
#include "VigaDatos.h"

namespace {

using Reloj = std::chrono::steady_clock;

// The project window as the editor sees it: a list whose one row is the beam.
class ListaUna : public ListaDivuz {
 public:
  ListaUna() {
    lista_.FijarColumnas(1);
    lista_.FijarFilas(1);
    lista_.FijarCeldaActiva(1, 1);
  }
  Grid& Spread1() override { return lista_; }
  void MuestreNombre(const QString&) override {}
  void HabiliteMovimiento(bool, bool) override {}
  bool MovimientoHabilitado(int) const override { return false; }
  bool BtoMove_Click(int) override { return false; }
  void ColoquePantalla() override {}
  void ColoqueDivuzSpread(int) override {}
  int PestanaActiva() const override { return 1; }
  void PrimeraPestana() override {}
  void DibujeVigaPantalla() override {}
  void DibujeSinVigas() override {}
  void FocoDibujo() override {}
  bool Cargando() const override { return false; }
  void RestaurarTrasComando() override {}
  LienzoImagen& Picture4() override { return picture4_; }
  void MuestreProgreso(float, const QString&) override {}
  void OculteProgreso() override {}

 private:
  Grid lista_;
  LienzoImagen picture4_{51, 51};
};

ModeloViga VigaLlena(int16_t nt) {
  ModeloViga m = VigaCompleta("LLENA", nt);
  const int16_t juntas = int16_t(nt + 1);
  const size_t n = size_t(juntas) + 1;
  m.NumJuntasDesplazadas = m.NumJuntasResortes = m.NumAccionesNodales = juntas;
  m.R3.assign(n, 0); m.XX.assign(n, 0.01); m.YY.assign(n, -0.02);
  m.R10.assign(n, 0); m.SH10.assign(n, 1e6); m.SV10.assign(n, 2e7); m.SM10.assign(n, 1e4);
  m.R2.assign(n, 0); m.QC1.assign(n, 150); m.QC2.assign(n, -300); m.QC3.assign(n, 20);
  for (int16_t k = 1; k <= juntas; ++k) m.R3[size_t(k)] = m.R10[size_t(k)] = m.R2[size_t(k)] = k;
  m.NumTiposDivuz = 100;
  m.B1.assign(101, 0.3); m.T1.assign(101, 0.6); m.Designacion.assign(101, "W 12x26");
  return m;
}

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// `prepare` runs before each timed run, outside the time.
template <class Fn, class Prep = void (*)()>
void Mida(const char* que, double meta, int veces, Fn fn, Prep prepare = [] {}) {
  std::vector<double> ms;
  for (int k = 0; k < veces; ++k) {
    prepare();
    const auto t0 = Reloj::now();
    fn();
    ms.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - t0).count());
  }
  std::printf("%-44s mediana %8.2f ms   mejor %8.2f ms   (meta < %.0f ms)\n", que, Mediana(ms),
              *std::min_element(ms.begin(), ms.end()), meta);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  DialogosGuion dialogos;
  Sesion sesion;
  sesion.SeparadorDecimal = u'.';
  sesion.SeparadorMiles = u',';
  sesion.Dialogos = &dialogos;
  ListaUna lista;
  const ModeloViga viga = VigaLlena(1000);
  std::printf("Viga de %d tramos, %d juntas en cada lista, %d tipos\n", viga.NT,
              viga.NumJuntasResortes, viga.NumTiposDivuz);

  sesion.Viga = viga;
  VigaDatos& editor = VigaDatos::Unica().Instancia(sesion, lista, nullptr);
  editor.Form_Load();
  Mida("ColoquePantalla (llenar las nueve paginas)", 100, 15, [&] {
    sesion.Viga = viga;
    editor.ColoquePantalla();
  });
  VigaDatos::Unica().Descargar();

  Mida("Abrir el editor hasta el primer dibujo", 300, 10, [&] {
    sesion.Viga = viga;
    VigaDatos& e = VigaDatos::Unica().Instancia(sesion, lista, nullptr);
    e.Form_Load();
    e.show();
    QApplication::processEvents();
    if (e.Picture1()->Imagen().isNull()) std::printf("sin dibujo\n");
    VigaDatos::Unica().Descargar();
  });

  // The sketch gives a beam at least a pixel per metre: on a full-HD editor the
  // 1000 spans are 0.8 m long, so that every edit draws the whole beam.
  for (int16_t tramos : {int16_t(100), int16_t(1000)}) {
    sesion.Viga = VigaLlena(tramos);
    if (tramos == 1000) std::fill(sesion.Viga.LT.begin() + 1, sesion.Viga.LT.end(), 0.8);
    VigaDatos& e = VigaDatos::Unica().Instancia(sesion, lista, nullptr);
    e.Form_Load();
    e.show();
    e.resize(1920, 1080);
    QApplication::processEvents();
    Grid& s2 = *e.Spread(VigaDatos::Spread2);
    int k = 0;
    const QByteArray nombre = QByteArray("Editar una longitud, ") + QByteArray::number(tramos) + " tramos";
    Mida(nombre.constData(), tramos == 100 ? 16 : 100, 25, [&] {
      const int fila = 1 + (k++ % tramos);
      s2.FijarTexto(1, fila, k % 2 ? "0.75" : "0.85");
      e.Spread_Change(VigaDatos::Spread2, 1, fila);
    });
    if (tramos == 1000) {
      const ModeloViga completa = sesion.Viga;
      Mida("Numero de Tramos de 1000 a 999", 100, 10, [&] { e.ValorLong(VigaDatos::Long1); },
           [&] {
             sesion.Viga = completa;
             e.ColoquePantalla();
             e.Long(VigaDatos::Long1)->FijarValor("999");
           });
      sesion.Viga = completa;
      e.ColoquePantalla();
      Mida("Llenar las 1000 longitudes (columna)", 100, 10, [&] {
        dialogos.ResponderEntrada("0.8");
        e.Spread_BlockSelected(VigaDatos::Spread2, 1, -1, 1, -1);
      });
    }
    VigaDatos::Unica().Descargar();
  }
  // A beam too long for its picture is refused by the sketch with a message.
  std::printf("Mensajes del dibujo: %d\n", int(dialogos.Errores().size()));
  return 0;
}
