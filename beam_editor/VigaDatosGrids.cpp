// The twelve grids of the editor: their stored design (headers, widths, cell kinds),
// their set-up at load, and the filling of every page from the beam model.
#include "CeldaNumerica.h"
#include "ControlesQorNumero.h"
#include "ControlesQor.h"
#include "Grid.h"
#include "ModeloEditor.h"
#include "Sesion.h"
#include "VigaDatos.h"

namespace {

struct Columna {
  const char* encabezado;
  const char* segundo;  // second header row
  FormatoCelda formato;  // the kind of a text, whole-number or tick column
  double ancho;          // characters; 0 keeps the grid's default
};

struct DisenoGrid {
  int n;
  int filasEncabezado;
  double anchoEtiquetas;  // column 0; 0 keeps the default
  std::vector<Columna> columnas;
};

const FormatoCelda kJunta = FormatoEntero(0, 99999999);
const FormatoCelda kNumero{};  // formatted at load by FormatoCeldaNumerica

const std::vector<DisenoGrid>& Disenos() {
  static const std::vector<DisenoGrid> disenos = {
      {1, 1, 0, {{"Nombre Eje", "", FormatoTexto(20), 10}}},
      {2, 2, 11.33, {{"Longitud ", "(m)", kNumero, 10}}},
      {3, 2, 1.87, {{"Junta", "No", kJunta, 0}, {"Delta X", "(m)", kNumero, 10},
                    {"Delta Y", "(m)", kNumero, 10}}},
      {4, 2, 2, {{"Junta", "No", kJunta, 10}, {"Apoyo", "Tipo", FormatoEntero(0, 4), 10}}},
      {5, 2, 0, {{"Junta", "No", kJunta, 7}, {"Rdx", "(kgf/m)", kNumero, 10.58},
                 {"Rdy", "(kgf/m)", kNumero, 10.58}, {"Rdz", "(kgf-m/rad)", kNumero, 10.58}}},
      {6, 2, 4.87, {{"B", "(m)", kNumero, 10}, {"H", "(m)", kNumero, 10}}},
      {7, 1, 13.33, {{"Viga Tipo", "", kJunta, 10}}},
      {8, 2, 4.25, {{"Designación", "", FormatoTexto(50), 13}, {"Area", "cm2", kNumero, 9},
                    {"Inercia", "cm4", kNumero, 12}}},
      {9, 1, 13.33, {{"Viga Tipo", "", kJunta, 10}}},
      {10, 1, 9.75, {{"Cargas", "", FormatoDeTipo(TipoCelda::Casilla), 0}}},
      {11, 2, 0, {{"Junta", "No", kJunta, 0}, {"Momento", "(kgf-m)", kNumero, 10},
                  {"Vertical", "(kgf)", kNumero, 10}, {"Horizontal", "(kgf)", kNumero, 10}}},
      {12, 2, 5.75, {{"L(Izq)", "(m)", kNumero, 9}, {"L(Der)", "(m)", kNumero, 9},
                     {"H", "(m)", kNumero, 9}}},
  };
  return disenos;
}

// Number columns: grid, first and last column, decimals, alignment code, negatives.
struct ColumnasNumero {
  int n, columna1, columna2, decimales, alineacion;
  bool negativos;
};
const ColumnasNumero kNumeros[] = {
    {2, 1, 1, 2, 2, false}, {3, 2, 3, 2, 2, true},  {5, 2, 4, 0, 1, true},
    {6, 1, 2, 2, 2, false}, {8, 2, 3, 2, 1, false}, {11, 2, 4, 0, 2, true},
    {12, 1, 3, 2, 2, false},
};

const char* Esquina(int n) {
  switch (n) {
    case 1: return "No";
    case 2: case 7: case 9: case 10: return "Tramo";
    case 6: case 8: return "Tipo";
    case 12: return "Junta";
    default: return "";
  }
}

// Fills `filas` rows of a grid with its redraw switched off, one repaint at the end.
template <class Fila>
void Llene(Grid& grid, int filas, Fila fila) {
  grid.FijarRedibujo(false);
  grid.FijarFilas(filas);
  for (int r = 1; r <= filas; ++r) fila(r);
  grid.FijarRedibujo(true);
}

QString Texto(const std::string& s) { return QString::fromStdString(s); }

// The value as its plain text, with the user's decimal separator.
QString TextoDecimal(double valor, QChar separador) {
  return QString::number(valor, 'g', 15).replace(u'.', separador);
}

}  // namespace

// The design of each grid, set once when the window is made.
void DisenoGrids(const std::array<Grid*, 13>& spreads) {
  for (const DisenoGrid& d : Disenos()) {
    Grid& g = *spreads[size_t(d.n)];
    g.FijarColumnas(int(d.columnas.size()));
    g.FijarFilasEncabezado(d.filasEncabezado);
    if (d.anchoEtiquetas > 0) g.FijarAnchoColumna(0, d.anchoEtiquetas);
    for (size_t c = 0; c < d.columnas.size(); ++c) {
      const Columna& col = d.columnas[c];
      const int columna = int(c) + 1;
      g.FijarTextoEncabezado(columna, 1, QString::fromUtf8(col.encabezado));
      if (d.filasEncabezado == 2) g.FijarTextoEncabezado(columna, 2, QString::fromUtf8(col.segundo));
      g.FijarFormato(columna, -1, columna, -1, col.formato);
      if (col.ancho > 0) g.FijarAnchoColumna(columna, col.ancho);
    }
  }
}

void VigaDatos::ConfigurarSpread() {
  for (int n = 1; n <= 12; ++n) {
    Grid& g = *spreads_[size_t(n)];
    g.FijarTextoEncabezado(0, 1, Esquina(n));
    g.FijarModo(Grid::ModoSoloLectura);
    g.FijarFilas(0);
  }
  for (const ColumnasNumero& c : kNumeros)
    FormatoCeldaNumerica(*spreads_[size_t(c.n)], c.columna1, -1, c.columna2, -1, c.decimales,
                         c.alineacion, c.negativos, sesion_.SeparadorDecimal,
                         sesion_.SeparadorMiles);
  for (int n = 1; n <= 12; ++n) {
    Grid& g = *spreads_[size_t(n)];
    g.FijarAltoFila(-1, 18);
    const bool una = g.FilasEncabezado() == 1;
    for (int h = 1; h <= g.FilasEncabezado(); ++h) g.FijarAltoEncabezado(h, una ? 24 : 15);
  }
  for (int n : {2, 3, 4, 12}) spreads_[size_t(n)]->UnirEncabezado(0, 1, 1, 2);
  spreads_[8]->UnirEncabezado(1, 1, 1, 2);
}

void VigaDatos::ColoquePantalla() {
  ModeloViga& m = sesion_.Viga;
  AjusteModeloEditor(m);
  auto cuenta = [](QorLong* campo, int valor) { campo->FijarValor(QString::number(valor)); };
  auto etiqueta = [&](Grid& g, int i) { g.FijarTexto(0, i, EtiquetaTramo(m, i)); };
  const size_t nt = size_t(m.NT);

  cuenta(longs_[1], m.NT);
  Llene(*spreads_[1], m.NT + 1, [&](int j) { spreads_[1]->FijarTexto(1, j, Texto(m.NombreEje[size_t(j)])); });
  Llene(*spreads_[2], m.NT, [&](int i) {
    etiqueta(*spreads_[2], i);
    spreads_[2]->FijarNumero(1, i, m.LT[size_t(i)]);
  });
  options_[m.OpcionConcreto == 0 ? 1 : 2]->FijarValor(true);

  cuenta(longs_[2], m.NumJuntasDesplazadas);
  Llene(*spreads_[3], m.NumJuntasDesplazadas, [&](int k) {
    spreads_[3]->FijarNumero(1, k, m.R3[size_t(k)]);
    spreads_[3]->FijarNumero(2, k, m.XX[size_t(k)]);
    spreads_[3]->FijarNumero(3, k, m.YY[size_t(k)]);
  });
  cuenta(longs_[3], m.NumJuntasRestringidas);
  Llene(*spreads_[4], m.NumJuntasRestringidas, [&](int k) {
    spreads_[4]->FijarNumero(1, k, m.R1[size_t(k)]);
    spreads_[4]->FijarNumero(2, k, m.Apoyo[size_t(k)]);
  });
  cuenta(longs_[4], m.NumJuntasResortes);
  Llene(*spreads_[5], m.NumJuntasResortes, [&](int k) {
    spreads_[5]->FijarNumero(1, k, m.R10[size_t(k)]);
    spreads_[5]->FijarNumero(2, k, m.SH10[size_t(k)]);
    spreads_[5]->FijarNumero(3, k, m.SV10[size_t(k)]);
    spreads_[5]->FijarNumero(4, k, m.SM10[size_t(k)]);
  });

  cuenta(longs_[5], m.NumTiposDivuz);
  cuenta(longs_[6], m.NumTiposDivuz);
  Llene(*spreads_[6], m.NumTiposDivuz, [&](int t) {
    spreads_[6]->FijarNumero(1, t, m.B1[size_t(t)]);
    spreads_[6]->FijarNumero(2, t, m.T1[size_t(t)]);
  });
  Llene(*spreads_[8], m.NumTiposDivuz, [&](int t) {
    spreads_[8]->FijarTexto(1, t, Texto(m.Designacion[size_t(t)]));
    spreads_[8]->FijarNumero(2, t, m.B1[size_t(t)]);
    spreads_[8]->FijarNumero(3, t, m.T1[size_t(t)]);
  });
  for (int n : {7, 9})
    Llene(*spreads_[size_t(n)], m.NT, [&](int i) {
      etiqueta(*spreads_[size_t(n)], i);
      spreads_[size_t(n)]->FijarNumero(1, i, m.VT[size_t(i)]);
    });

  double1_->FijarValor(TextoDecimal(m.FMayoracion, sesion_.SeparadorDecimal));
  spreads_[10]->FijarFilas(0);  // every tick box starts empty
  Llene(*spreads_[10], m.NT, [&](int i) { etiqueta(*spreads_[10], i); });

  cuenta(longs_[7], m.NumAccionesNodales);
  Llene(*spreads_[11], m.NumAccionesNodales, [&](int k) {
    spreads_[11]->FijarNumero(1, k, m.R2[size_t(k)]);
    spreads_[11]->FijarNumero(2, k, m.QC1[size_t(k)]);
    spreads_[11]->FijarNumero(3, k, m.QC2[size_t(k)]);
    spreads_[11]->FijarNumero(4, k, m.QC3[size_t(k)]);
  });
  Llene(*spreads_[12], int(nt) + 1, [&](int j) {
    spreads_[12]->FijarNumero(1, j, m.LIzq[size_t(j)]);
    spreads_[12]->FijarNumero(2, j, m.LDer[size_t(j)]);
    spreads_[12]->FijarNumero(3, j, m.HC[size_t(j)]);
  });
}
