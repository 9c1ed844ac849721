// The multi-row load dialogs: a count field and one grid row per load.
#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>

#include "CeldaNumerica.h"
#include "ControlesQor.h"
#include "ControlesQorNumero.h"
#include "DialogosCarga.h"
#include "Grid.h"
#include "ServicioDialogos.h"
#include "Sesion.h"

// Builds the count label, the count field Long1 and a grid that is read-only until it takes the
// focus. The form's columns become grid columns 1 onward, because column 0 holds the load numbers.
DialogoCargaMultiple::DialogoCargaMultiple(Sesion& sesion, TipoCarga tipo, QWidget* padre)
    : DialogoCarga(sesion, padre, FormaMultiple(tipo).forma, FormaMultiple(tipo).titulo,
                   FormaMultiple(tipo).marco),
      forma_(FormaMultiple(tipo)) {
  car_ = new QorLabel(Carga1(), QString::fromUtf8(forma_.conteo));
  car_->setObjectName("car");
  car_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  long1_ = new QorLong(Carga1(), 0, 1000);
  long1_->setObjectName("Long1");
  long1_->FijarValor("0");
  spread1_ = new Grid(Carga1());
  spread1_->setObjectName("Spread1");
  Grid& g = *spread1_;
  g.FijarColumnas(forma_.Columnas());
  g.FijarFilasEncabezado(forma_.filasEncabezado);
  // Grid columns count from 1 and the form's columns from 0, hence `c - 1`.
  for (int c = 1; c <= forma_.Columnas(); ++c) {
    const ColumnaDialogoCarga& col = forma_.columnas[c - 1];
    g.FijarTextoEncabezado(c, 1, QString::fromUtf8(col.encabezado1));
    // The second header text is set only when the form has two header rows.
    if (forma_.filasEncabezado > 1) g.FijarTextoEncabezado(c, 2, QString::fromUtf8(col.encabezado2));
    g.FijarAnchoColumna(c, col.ancho);
  }
  g.FijarAnchoColumna(0, 3);  // the load numbers under "No"
  g.FijarModo(Grid::ModoSoloLectura);
  campos_->addWidget(car_, 0, 0);
  campos_->addWidget(long1_, 0, 1);
  campos_->addWidget(spread1_, 1, 0, 1, 2);

  // Any change to the count marks the field. Enter or leaving the field then reapplies the count
  // to the grid.
  connect(long1_, &QorNumero::Change, this, [this] { CampoModificado = 1; });
  connect(long1_, &QorNumero::KeyDown, this, [this](int tecla) { Long1_KeyDown(tecla); });
  connect(long1_, &QorNumero::LostFocus, this, &DialogoCargaMultiple::Long1_LostFocus);
  // Editable, without block selection, only while the grid has the focus.
  connect(spread1_, &Grid::GotFocus, this, [this] {
    spread1_->FijarModo(Grid::ModoNormal);
    spread1_->FijarOpcionesBloque(Grid::BloqueNinguno);
  });
  // When the grid loses the focus it goes back to read-only, so the user only edits it while
  // working in it.
  connect(spread1_, &Grid::LostFocus, this, [this] { spread1_->FijarModo(Grid::ModoSoloLectura); });
}

void DialogoCargaMultiple::Prepare() {
  Grid& g = *spread1_;
  g.FijarTextoEncabezado(0, 1, "No");
  int magnitudes = 0;
  while (magnitudes < forma_.Columnas() && forma_.Magnitud(magnitudes + 1)) ++magnitudes;
  FormatoCeldaNumerica(g, 1, -1, magnitudes, -1, 0, 2, true, sesion_.SeparadorDecimal,
                       sesion_.SeparadorMiles);
  FormatoCeldaNumerica(g, magnitudes + 1, -1, forma_.Columnas(), -1, 2, 2, false,
                       sesion_.SeparadorDecimal, sesion_.SeparadorMiles);
  // The grid starts empty; Prellenar fills it from the first marked span.
  g.FijarFilas(0);
  g.FijarAltoFila(-1, 18);
  for (int h = 1; h <= forma_.filasEncabezado; ++h) g.FijarAltoEncabezado(h, forma_.altoEncabezado);
  if (forma_.filasEncabezado > 1) g.UnirEncabezado(0, 1, 1, 2);
  // The grid once fitted to its columns.
  g.setMinimumWidth(g.verticalHeader()->sizeHint().width() +
                    g.horizontalHeader()->length() + 2 * g.frameWidth() +
                    g.verticalScrollBar()->sizeHint().width());
}

// Fills the grid and the count from span `tramo`'s loads of this kind, with redrawing suspended
// while the cells are set.
void DialogoCargaMultiple::Prellenar(int tramo) {
  Grid& g = *spread1_;
  filas_ = CargasDelTramo(sesion_.Viga, forma_, tramo);
  const int cuenta = int(filas_.size());
  long1_->FijarValor(QString::number(cuenta));
  g.FijarRedibujo(false);
  g.FijarFilas(cuenta);
  for (int k = 1; k <= cuenta; ++k)
    for (int c = 1; c <= forma_.Columnas(); ++c) g.FijarNumero(c, k, filas_[size_t(k - 1)][size_t(c - 1)]);
  g.FijarRedibujo(true);
  // The count written here is no change of the user's, except where the field
  // reports its own prefill as one.
  CampoModificado = forma_.marcaTrasPrellenar && cuenta != 0 ? 1 : 0;
}

// An empty field counts as 0 and a negative count as 0. With conTope, a count above the cap is cut
// back: for a cap of 10 and 15 typed, a message shows, the field becomes 10 and 10 is returned.
// Without conTope, 15 is returned.
int DialogoCargaMultiple::Cuente(bool conTope) {
  int n = int(long1_->Numero().value_or(0));
  const int tope = forma_.carga.tope;
  if (conTope && n > tope) {
    sesion_.MensajeTexto = QStringLiteral("Número Máximo de Cargas por Viga = %1    ").arg(tope);
    sesion_.Dialogos->Mensaje(sesion_.MensajeTexto, BotonesMensaje::Aceptar,
                              IconoMensaje::Exclamacion, "Cargas en Divuz");
    long1_->FijarValor(QString::number(tope));
    n = tope;
  }
  return std::max(n, 0);
}

// The grid takes the count's rows; an empty load cell gets 0.
void DialogoCargaMultiple::ApliqueCuenta(bool conTope) {
  const int n = Cuente(conTope);
  Grid& g = *spread1_;
  g.FijarFilas(n);
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= forma_.Columnas(); ++c)
      if (g.Texto(c, r).trimmed().isEmpty()) g.FijarNumero(c, r, 0);
}

void DialogoCargaMultiple::Long1_KeyDown(int tecla) {
  if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return;
  // Enter applies the count only when it was changed, capping it only if the form asks for the cap
  // on Enter. The focus then moves to the grid.
  if (CampoModificado == 1) ApliqueCuenta(forma_.topeConEnter);
  spread1_->setFocus(Qt::OtherFocusReason);
}

void DialogoCargaMultiple::Long1_LostFocus() {
  // Leaving the field applies the count without the cap; OK still enforces the cap through
  // Cuente(true).
  if (CampoModificado == 1) ApliqueCuenta(false);
}

// The first rows up to the count, cell by cell; an empty cell is 0. A magnitude
// beyond the model's whole numbers is refused at its cell, and nothing is kept.
bool DialogoCargaMultiple::LeaValores() {
  const int n = Cuente(true);
  const Grid& g = *spread1_;
  FilasCarga filas(size_t(n), std::vector<double>(size_t(forma_.Columnas()), 0.0));
  for (int k = 1; k <= n; ++k)
    for (int c = 1; c <= forma_.Columnas(); ++c) {
      // Rows above the grid's row count read as 0. This happens when the count was raised but
      // never applied.
      const double valor = k <= g.Filas() ? g.Numero(c, k).value_or(0) : 0;
      double& celda = filas[size_t(k - 1)][size_t(c - 1)];
      const std::optional<int32_t> entera = MagnitudEntera(valor);
      const bool magnitud = forma_.Magnitud(c);
      // A magnitude column needs a whole 32-bit value. Any other column must be a place on the
      // marked spans; PosicionEnTramos shows its own message, and the magnitude message is shown
      // here after the cell is focused.
      if (magnitud ? !entera : !PosicionEnTramos(valor, CeldaDeCarga(forma_, c, k, "La Posición"))) {
        spread1_->setFocus(Qt::OtherFocusReason);
        spread1_->FijarCeldaActiva(c, k);
        if (magnitud) RechaceMagnitud(CeldaDeCarga(forma_, c, k, "La Carga"));
        return false;
      }
      celda = magnitud ? *entera : valor;
    }
  // filas_ is replaced only after every cell passes, so a refused value leaves it unchanged.
  filas_ = std::move(filas);
  return true;
}

void DialogoCargaMultiple::Escriba() {
  // Writes the same rows into every span marked in TramoSeleccionado.
  EscribaCargasMultiples(sesion_.Viga, forma_, sesion_.TramoSeleccionado, filas_);
}
