// The count fields of the pages and the load-factor field: a typed value is applied
// on Enter or on leaving the field (Long6 on Enter only), once per change.
#include <QKeyEvent>
#include <algorithm>

#include "ControlesQorNumero.h"
#include "Grid.h"
#include "ModeloEditor.h"
#include "ServicioDialogos.h"
#include "Sesion.h"
#include "VigaDatos.h"

namespace {

using enum VigaDatos::GridEditor;
using enum VigaDatos::CampoConteo;

// The grid each count field sizes, which takes the focus after Enter.
VigaDatos::GridEditor GridDeCampo(VigaDatos::CampoConteo campo) {
  switch (campo) {
    case Long1: return Spread1;
    case Long2: return Spread3;
    case Long3: return Spread4;
    case Long4: return Spread5;
    case Long5: return Spread6;
    case Long6: return Spread8;
    case Long7: return Spread11;
  }
  return Spread1;
}

struct ListaConteo {
  ListaEditor lista;
  const char* texto;   // the refusal, followed by NT + 1
  const char* titulo;
  bool dibuja;
};

// Long2, Long3, Long4 and Long7.
const ListaConteo& Lista(VigaDatos::CampoConteo campo) {
  static const ListaConteo listas[] = {
      {ListaEditor::Desplazadas, "El Número de Juntas Desplazadas no puede ser mayor que ",
       "Juntas Desplazadas", true},
      {ListaEditor::Restringidas, "El Número de Juntas ser mayor que ",
       "Juntas Totalmente restringidas", true},
      {ListaEditor::Resortes, "El Número de Juntas ser mayor que ", "Juntas con Resortes", true},
      {ListaEditor::Acciones, "El Número de la Junta no puede ser mayor que ", "Acciones Nodales",
       false},
  };
  return listas[campo == Long7 ? 3 : campo - Long2];
}

bool EsEnter(int tecla) { return tecla == Qt::Key_Return || tecla == Qt::Key_Enter; }

// A count field's whole number; an emptied field counts 0. The fields admit no
// more than 16 bits (spans at most 1000).
long long Cuenta(const QorLong& campo) {
  return static_cast<long long>(campo.Numero().value_or(0));
}

}  // namespace

void VigaDatos::Long_Change(CampoConteo n) {
  CampoModificado = 1;
  if (n != Long1) VigaModificada = true;  // the span count alone marks nothing
}

void VigaDatos::Long_Validate(CampoConteo n) {
  if (CampoModificado != 1) return;
  ValorLong(n);
  CampoModificado = 0;
}

void VigaDatos::Long_KeyDown(CampoConteo n, int tecla) {
  if (!EsEnter(tecla)) return;
  Long_Validate(n);
  spreads_[size_t(GridDeCampo(n))]->setFocus(Qt::OtherFocusReason);
}

void VigaDatos::ValorLong(CampoConteo n) {
  switch (n) {
    case Long2: case Long3: case Long4: case Long7: return ValorLista(n);
    case Long5: case Long6: return ValorTipos(n);
    case Long1: break;
  }
  ModeloViga& m = sesion_.Viga;
  const long long v = Cuenta(*longs_[Long1]);
  if (v <= 0) {
    sesion_.Dialogos->Mensaje(QStringLiteral("El Número de Tramos no puede ser Cero (0)...    "),
                              BotonesMensaje::Aceptar, IconoMensaje::Ninguno, "Número de Tramos");
    return;
  }
  CambieTramos(m, int(v));
  // Every grid of spans or joints follows the new count, labels and ticks included.
  for (GridEditor g : {Spread1, Spread2, Spread7, Spread9, Spread10, Spread12}) LleneGrid(g);
  CampoModificado = 0;
  DibujeBoceto();
}

// Joint lists: at most one row per joint of the beam.
void VigaDatos::ValorLista(CampoConteo n) {
  ModeloViga& m = sesion_.Viga;
  const ListaConteo& lista = Lista(n);
  const long long v = Cuenta(*longs_[size_t(n)]);
  const int juntas = m.NT + 1;
  if (v > juntas) {
    sesion_.Dialogos->Mensaje(lista.texto + QString::number(juntas) + "    " +
                                  (n == Long7 ? "\n" : ""),
                              BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, lista.titulo);
    const int16_t cuentas[] = {m.NumJuntasDesplazadas, m.NumJuntasRestringidas,
                               m.NumJuntasResortes, m.NumAccionesNodales};
    longs_[size_t(n)]->FijarValor(QString::number(cuentas[int(lista.lista)]));
    return;
  }
  CambieLista(m, lista.lista, int(v));
  LleneGrid(GridDeCampo(n));
  if (lista.dibuja) DibujeBoceto();
}

// Beam types: Long5 on the concrete page (default sections, redrawn), Long6 on the
// steel page. The other material's page is refilled when the editor is next filled.
void VigaDatos::ValorTipos(CampoConteo n) {
  ModeloViga& m = sesion_.Viga;
  const long long v = Cuenta(*longs_[size_t(n)]);
  const bool concreto = n == Long5;
  CambieTipos(m, int(v), concreto);
  if (v <= 0) longs_[size_t(n)]->FijarValor("1");
  LleneGrid(concreto ? Spread7 : Spread9);
  LleneGrid(concreto ? Spread6 : Spread8);
  if (concreto) DibujeBoceto();
}

void VigaDatos::Double1_Change() {
  CampoModificado = 1;
  VigaModificada = true;
}

// The load factor: 0 (or an emptied field) and anything above 5 become 1.5; the
// beam's factor goes to every span. The sketch does not show it.
void VigaDatos::Double1_Validate() {
  if (CampoModificado != 1) return;
  const double x = double1_->Numero().value_or(0);
  if (x == 0 || x > 5) double1_->FijarValor(QString("1.5").replace(u'.', sesion_.SeparadorDecimal));
  ModeloViga& m = sesion_.Viga;
  m.FMayoracion = double1_->Numero().value_or(1.5);
  const int tramos = std::min(spreads_[Spread10]->Filas(), int(m.FMTramo.size()) - 1);
  for (int i = 1; i <= tramos; ++i) m.FMTramo[size_t(i)] = m.FMayoracion;
  CampoModificado = 0;
}

void VigaDatos::Double1_KeyDown(int tecla) {
  if (!EsEnter(tecla)) return;
  Double1_Validate();
  spreads_[Spread10]->setFocus(Qt::OtherFocusReason);
}
