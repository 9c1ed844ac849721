// Page 7's load buttons: the spans ticked in the list go to the load dialog of the
// button's kind; an accepted dialog unticks them all and marks the beam modified.
#include "ControlesQor.h"
#include "DialogosCarga.h"
#include "Grid.h"
#include "OperacionesModelo.h"
#include "ServicioDialogos.h"
#include "Sesion.h"
#include "VigaDatos.h"

void VigaDatos::ConecteBotonesCarga() {
  for (int tipo = CargaUniforme; tipo <= CargaTrapezoidalParcial; ++tipo) {
    QorButton* boton = Boton(QStringLiteral("TxButton%1").arg(23 + tipo).toLatin1().constData());
    connect(boton, &QPushButton::clicked, this, [this, tipo] { BotonCarga_Click(TipoCarga(tipo)); });
  }
}

// Only a tick cell holding exactly "1" marks its span.
void VigaDatos::BotonCarga_Click(TipoCarga tipo) {
  const int nt = sesion_.Viga.NT;
  std::vector<int16_t>& marcados = sesion_.TramoSeleccionado;
  marcados.assign(size_t(std::max(nt, 0)) + 1, 0);
  bool alguno = false;
  for (int i = 1; i <= nt; ++i) {
    if (spreads_[Spread10]->Texto(1, i) != "1") continue;
    marcados[size_t(i)] = 1;
    alguno = true;
  }
  if (!alguno) {
    sesion_.MensajeTexto = tipo == CargaUniforme || tipo == CargaPuntual
                               ? QStringLiteral("No ha seleccionado ningún Tramo...       \n")
                               : QStringLiteral("No ha seleccionado ningún Tramo...    ");
    sesion_.Dialogos->Mensaje(sesion_.MensajeTexto, BotonesMensaje::Aceptar,
                              IconoMensaje::Exclamacion, "Cargas en los Tramos");
    spreads_[Spread10]->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (!MostrarDialogoCarga(sesion_, tipo, this)) return;
  MarqueModificada();
  SSCommand2_Click();
  DibujeBoceto();
}

bool VigaDatos::CargasEnSusTramos() {
  const std::optional<CargaFuera> f = PrimeraCargaFuera(sesion_.Viga);
  if (!f) return true;
  sesion_.MensajeTexto = TextoCargaFuera(*f);
  sesion_.Dialogos->Mensaje(sesion_.MensajeTexto, BotonesMensaje::Aceptar, IconoMensaje::Exclamacion,
                            NombreBotonCarga(f->tipo));
  return false;
}
