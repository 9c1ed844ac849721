// The twelve grids of the editor: their stored design (headers, widths, cell kinds),
// their set-up at load, and the filling of every page from the beam model.
#include <QSignalBlocker>

#include "CeldaNumerica.h"
#include "ControlesQorNumero.h"
#include "ControlesQor.h"
#include "Grid.h"
#include "ModeloEditor.h"
#include "Sesion.h"
#include "TablasProyecto.h"
#include "VigaDatos.h"

namespace {

using enum VigaDatos::GridEditor;

// One column of a grid's design. Its second header text is written only when the grid has two
// header rows, and a width of 0 leaves the column at the grid's default, as with the Junta column
// of Spread3.
struct ColumnaGrid {
  const char* encabezado;
  const char* segundo;  // second header row
  FormatoCelda formato;  // the kind of a text, whole-number or tick column
  double ancho;          // characters; 0 keeps the grid's default
};

// The design of one grid. `n` picks the Grid out of the spreads array, and `columnas` fills data
// columns 1, 2, … in order. Column 0 is the row-label column, and `anchoEtiquetas` sizes it.
struct DisenoGrid {
  VigaDatos::GridEditor n;
  int filasEncabezado;
  double anchoEtiquetas;  // column 0; 0 keeps the default
  std::vector<ColumnaGrid> columnas;
};

// The stored numbers the checks take are those these cells hold.
static_assert(MaximoCeldaNumerica == MaximoEntrada && MinimoCeldaNumerica == MinimoEntrada);

// A whole-number format from 0 to 99999999. It serves the joint-number columns and also the Viga
// Tipo columns of Spread7 and Spread9.
const FormatoCelda kJunta = FormatoEntero(0, 99999999);
// A default-built format. Each column given kNumero below lies inside one range of kNumeros, so
// ConfigurarSpread replaces every one of these formats.
const FormatoCelda kNumero{};  // formatted at load by FormatoCeldaNumerica

// A function-local static, built on the first call and shared after that. Each entry names its own
// grid, so the order of entries does not matter. Spread7 and Spread9 have the same design.
const std::vector<DisenoGrid>& Disenos() {
  static const std::vector<DisenoGrid> disenos = {
      {Spread1, 1, 0, {{"Nombre Eje", "", FormatoTexto(20), 10}}},
      {Spread2, 2, 11.33, {{"Longitud ", "(m)", kNumero, 10}}},
      {Spread3, 2, 1.87, {{"Junta", "No", kJunta, 0}, {"Delta X", "(m)", kNumero, 10},
                          {"Delta Y", "(m)", kNumero, 10}}},
      {Spread4, 2, 2, {{"Junta", "No", kJunta, 10}, {"Apoyo", "Tipo", FormatoEntero(0, 4), 10}}},
      {Spread5, 2, 0, {{"Junta", "No", kJunta, 7}, {"Rdx", "(kgf/m)", kNumero, 10.58},
                       {"Rdy", "(kgf/m)", kNumero, 10.58}, {"Rdz", "(kgf-m/rad)", kNumero, 10.58}}},
      {Spread6, 2, 4.87, {{"B", "(m)", kNumero, 10}, {"H", "(m)", kNumero, 10}}},
      {Spread7, 1, 13.33, {{"Viga Tipo", "", kJunta, 10}}},
      {Spread8, 2, 4.25, {{"Designación", "", FormatoTexto(50), 13}, {"Area", "cm2", kNumero, 9},
                          {"Inercia", "cm4", kNumero, 12}}},
      {Spread9, 1, 13.33, {{"Viga Tipo", "", kJunta, 10}}},
      {Spread10, 1, 9.75, {{"Cargas", "", FormatoDeTipo(TipoCelda::Casilla), 0}}},
      {Spread11, 2, 0, {{"Junta", "No", kJunta, 0}, {"Momento", "(kgf-m)", kNumero, 10},
                        {"Vertical", "(kgf)", kNumero, 10}, {"Horizontal", "(kgf)", kNumero, 10}}},
      {Spread12, 2, 5.75, {{"L(Izq)", "(m)", kNumero, 9}, {"L(Der)", "(m)", kNumero, 9},
                           {"H", "(m)", kNumero, 9}}},
  };
  return disenos;
}

// Number columns: grid, first and last column, decimals, alignment code, negatives.
struct ColumnasNumero {
  // The grid whose columns columna1 to columna2, both included, get one number format, with the
  // session's decimal and thousands separators.
  VigaDatos::GridEditor n;
  int columna1, columna2, decimales, alineacion;
  bool negativos;
};
// For example, {Spread5, 2, 4, 0, 1, true} gives Rdx, Rdy and Rdz no decimals, alignment code 1
// and negatives allowed, while column 1 of Spread5 keeps kJunta.
const ColumnasNumero kNumeros[] = {
    {Spread2, 1, 1, 2, 2, false}, {Spread3, 2, 3, 2, 2, true},  {Spread5, 2, 4, 0, 1, true},
    {Spread6, 1, 2, 2, 2, false}, {Spread8, 2, 3, 2, 1, false}, {Spread11, 2, 4, 0, 2, true},
    {Spread12, 1, 3, 2, 2, false},
};

// The text of header row 1 in column 0, the corner above the row labels. Grids that are not
// listed, such as Spread3, Spread4, Spread5 and Spread11, get an empty corner.
const char* Esquina(VigaDatos::GridEditor n) {
  switch (n) {
    case Spread1: return "No";
    case Spread2: case Spread7: case Spread9: case Spread10: return "Tramo";
    case Spread6: case Spread8: return "Tipo";
    case Spread12: return "Junta";
    default: return "";
  }
}

// Fills `filas` rows of a grid with its redraw switched off, one repaint at the end.
template <class Fila>
void Llene(Grid& grid, int filas, Fila fila) {
  // Redraw goes off before the row count changes, so filling the cells does not repaint each one.
  // `fila` gets the rows 1 to `filas`, and with `filas` at 0 the grid is left with no rows.
  grid.FijarRedibujo(false);
  grid.FijarFilas(filas);
  for (int r = 1; r <= filas; ++r) fila(r);
  grid.FijarRedibujo(true);
}

QString Texto(const std::string& s) { return QString::fromStdString(s); }

// The value as its plain text, with the user's decimal separator.
QString TextoDecimal(double valor, QChar separador) {
  // Writes up to 15 significant digits with no thousands grouping. For example, 1.5 with ',' gives
  // "1,5". The 'g' format turns very large or very small values into exponent form, such as
  // "1e+20".
  return QString::number(valor, 'g', 15).replace(u'.', separador);
}

}  // namespace

// The design of each grid, set once when the window is made.
void DisenoGrids(const std::array<Grid*, 13>& spreads) {
  // This must run before VigaDatos::ConfigurarSpread. That method reads the header-row count set
  // here and overwrites the kNumero formats.
  for (const DisenoGrid& d : Disenos()) {
    Grid& g = *spreads[size_t(d.n)];
    // Data columns are addressed from 1, and column 0 is the label column.
    g.FijarColumnas(int(d.columnas.size()));
    g.FijarFilasEncabezado(d.filasEncabezado);
    if (d.anchoEtiquetas > 0) g.FijarAnchoColumna(0, d.anchoEtiquetas);
    for (size_t c = 0; c < d.columnas.size(); ++c) {
      const ColumnaGrid& col = d.columnas[c];
      const int columna = int(c) + 1;
      g.FijarTextoEncabezado(columna, 1, QString::fromUtf8(col.encabezado));
      // Single-row grids store "" as their second header, and that text is never written.
      if (d.filasEncabezado == 2) g.FijarTextoEncabezado(columna, 2, QString::fromUtf8(col.segundo));
      // The whole column gets this format, given as column, row, column, row with -1 for the rows.
      g.FijarFormato(columna, -1, columna, -1, col.formato);
      if (col.ancho > 0) g.FijarAnchoColumna(columna, col.ancho);
    }
  }
}

// The order matters. Corner texts, read-only mode and zero rows come first. Then number formats
// with the session's separators, then row and header heights, which depend on each grid's header
// rows, and last the header merges.
void VigaDatos::ConfigurarSpread() {
  for (int n = Spread1; n <= Spread12; ++n) {
    Grid& g = *spreads_[size_t(n)];
    g.FijarTextoEncabezado(0, 1, Esquina(GridEditor(n)));
    g.FijarModo(Grid::ModoSoloLectura);
    // The rows stay empty until LleneGrid fills them from the model.
    g.FijarFilas(0);
  }
  for (const ColumnasNumero& c : kNumeros)
    FormatoCeldaNumerica(*spreads_[size_t(c.n)], c.columna1, -1, c.columna2, -1, c.decimales,
                         c.alineacion, c.negativos, sesion_.SeparadorDecimal,
                         sesion_.SeparadorMiles);
  for (int n = Spread1; n <= Spread12; ++n) {
    Grid& g = *spreads_[size_t(n)];
    g.FijarAltoFila(-1, 18);
    const bool una = g.FilasEncabezado() == 1;
    // A grid with one header row gets a 24-high header. A grid with two gets two rows of 15, or 30
    // in all.
    for (int h = 1; h <= g.FilasEncabezado(); ++h) g.FijarAltoEncabezado(h, una ? 24 : 15);
  }
  for (GridEditor n : {Spread2, Spread3, Spread4, Spread12})
    spreads_[size_t(n)]->UnirEncabezado(0, 1, 1, 2);
  // Spread8's first column, Designación, has no second header text.
  spreads_[Spread8]->UnirEncabezado(1, 1, 1, 2);
}

void VigaDatos::ColoquePantalla() {
  ModeloViga& m = sesion_.Viga;
  // AjusteModeloEditor runs before the counts are read, so the Long fields and grids show the
  // model as adjusted. Entry 0 of `cuentas` is padding, so cuentas[n] lines up with Long n.
  // NumTiposDivuz feeds two of the fields.
  AjusteModeloEditor(m);
  // Long1 to Long7.
  const int cuentas[] = {0, m.NT, m.NumJuntasDesplazadas, m.NumJuntasRestringidas,
                         m.NumJuntasResortes, m.NumTiposDivuz, m.NumTiposDivuz,
                         m.NumAccionesNodales};
  for (int n = Long1; n <= Long7; ++n) longs_[size_t(n)]->FijarValor(QString::number(cuentas[n]));
  {
    // The option follows the beam: no click of the user, nothing marked.
    const QSignalBlocker bloqueo(options_[m.OpcionConcreto == 0 ? 1 : 2]);
    options_[m.OpcionConcreto == 0 ? 1 : 2]->FijarValor(true);
  }
  // FMayoracion is shown with the user's decimal separator, as TextoDecimal writes it.
  double1_->FijarValor(TextoDecimal(m.FMayoracion, sesion_.SeparadorDecimal));
  for (int n = Spread1; n <= Spread12; ++n) LleneGrid(GridEditor(n));
}

// Rows, span labels and values of one grid from the model; the tick list starts
// with every box empty.
void VigaDatos::LleneGrid(GridEditor n) {
  // Each model array is indexed directly by the row number, through `k`. Spread1 and Spread12 have
  // NT + 1 rows, one more than the spans, so NT = 3 reads entries 1 to 4. Spread7 and Spread9 are
  // both filled from VT. Spread6 and Spread8 both show B1 and T1.
  const ModeloViga& m = sesion_.Viga;
  Grid& g = *spreads_[size_t(n)];
  auto etiqueta = [&](int i) { g.FijarTexto(0, i, EtiquetaTramo(m, i)); };
  // Writes the values into columns 1, 2, … of one row. Integer fields are turned into double
  // before they arrive.
  auto numeros = [&](int fila, std::initializer_list<double> valores) {
    int c = 1;
    for (double v : valores) g.FijarNumero(c++, fila, v);
  };
  auto k = [](int i) { return size_t(i); };
  switch (n) {
    case Spread1: return Llene(g, m.NT + 1, [&](int j) { g.FijarTexto(1, j, Texto(m.NombreEje[k(j)])); });
    case Spread2: return Llene(g, m.NT, [&](int i) { etiqueta(i); g.FijarNumero(1, i, m.LT[k(i)]); });
    case Spread3:
      return Llene(g, m.NumJuntasDesplazadas,
                   [&](int r) { numeros(r, {double(m.R3[k(r)]), m.XX[k(r)], m.YY[k(r)]}); });
    case Spread4:
      return Llene(g, m.NumJuntasRestringidas,
                   [&](int r) { numeros(r, {double(m.R1[k(r)]), double(m.Apoyo[k(r)])}); });
    case Spread5:
      return Llene(g, m.NumJuntasResortes, [&](int r) {
        numeros(r, {double(m.R10[k(r)]), m.SH10[k(r)], m.SV10[k(r)], m.SM10[k(r)]});
      });
    case Spread6:
      return Llene(g, m.NumTiposDivuz, [&](int t) { numeros(t, {m.B1[k(t)], m.T1[k(t)]}); });
    case Spread7:
    case Spread9: return Llene(g, m.NT, [&](int i) { etiqueta(i); g.FijarNumero(1, i, m.VT[k(i)]); });
    case Spread8:
      return Llene(g, m.NumTiposDivuz, [&](int t) {
        g.FijarTexto(1, t, Texto(m.Designacion[k(t)]));
        g.FijarNumero(2, t, m.B1[k(t)]);
        g.FijarNumero(3, t, m.T1[k(t)]);
      });
    case Spread10:
      // Clearing the rows before refilling drops any ticks from the last fill.
      g.FijarFilas(0);
      return Llene(g, m.NT, etiqueta);
    case Spread11:
      return Llene(g, m.NumAccionesNodales, [&](int r) {
        numeros(r, {double(m.R2[k(r)]), m.QC1[k(r)], m.QC2[k(r)], m.QC3[k(r)]});
      });
    case Spread12:
      return Llene(g, m.NT + 1,
                   [&](int j) { numeros(j, {m.LIzq[k(j)], m.LDer[k(j)], m.HC[k(j)]}); });
    default: return;
  }
}
