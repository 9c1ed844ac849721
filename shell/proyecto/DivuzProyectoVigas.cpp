// The project window's new, edit and copy commands. Each shows its dialog or the
// beam editor modally and, unless the dialog was cancelled, ends with the window's
// restore: the beam of the active row read again, the view reset and redrawn. A
// new beam or a copy stays the list's last row until the list is read again.
#include "DivuzProyecto.h"
#include "ErrorQor.h"
#include "Grid.h"
#include "InformeFalla.h"
#include "NuevaViga.h"
#include "Sesion.h"
#include "VigaSalvarComo.h"

// The row just appended to RsDivuz becomes the list's last row and the selection.
void DivuzProyecto::SeleccioneAgregada() {
  Registros& rs = sesion_.Proyecto.RsDivuz;
  rs.MoverUltimo();
  const int fila = rs.Cantidad();
  sesion_.Viga.NombreVigaActual = rs.Texto("NombreViga");
  const QString nombre = QString::fromStdString(sesion_.Viga.NombreVigaActual);
  spread1_->FijarFilas(fila);
  spread1_->FijarTexto(1, fila, nombre);
  spread1_->FijarCeldaActiva(1, fila);
  MuestreNombre(nombre);
  HabiliteMovimiento(fila > 1, false);
}

void DivuzProyecto::AbrirEditor() {
  ContextoComando contexto = Contexto();
  sesion_.Comandos.Ejecutar("VigaDatos", contexto);
}

void DivuzProyecto::TxButton3_Click() {
  ProyectoAbierto& p = sesion_.Proyecto;
  p.VigaNueva = true;
  NuevaViga::Unica().Instancia(sesion_, *this, this).exec();
  if (!p.VigaSalvada) return FocoDibujo();
  const bool lista = EjecuteProtegido(*sesion_.Dialogos, [&] {
    SeleccioneAgregada();
    p.VigaNueva = true;  // the editor reads the new beam again
    EstadoVista& v = sesion_.Vista;
    v.FactorZoom = 1;
    v.PanVistaX = v.PanVistaY = 0;
    LeerViga(p.BDProyecto, sesion_.Viga);
    sesion_.Viga.TramoMarcado.assign(size_t(sesion_.Viga.NT) + 1, false);
    EjecuteZoomExtents();
  });
  if (lista) AbrirEditor();
  p.VigaNueva = false;
  PrimeraPestana();
  RestaurarTrasComando();
  p.VigaSalvada = false;
  // The editor may have moved to another row: the buttons follow the active one.
  MovimientoSegunPosicion(*this, spread1_->FilaActiva() - 1, spread1_->Filas());
}

// A beam that cannot be read is reported and not opened.
void DivuzProyecto::TxButton19_Click() {
  if (spread1_->Filas() == 0) return;
  ProyectoAbierto& p = sesion_.Proyecto;
  const bool leida = EjecuteProtegido(*sesion_.Dialogos, [&] {
    p.RsDivuz.FijarPosicion(spread1_->FilaActiva() - 1);
    sesion_.Viga.NombreVigaActual = p.RsDivuz.Texto("NombreViga");
    p.VigaNueva = false;
    LeerViga(p.BDProyecto, sesion_.Viga);
  });
  if (!leida) return FocoDibujo();
  EstadoVista& v = sesion_.Vista;
  v.FactorZoom = 1;
  v.PanVistaX = v.PanVistaY = 0;
  v.DibujoPantalla = true;
  v.VistaEditor = 0;
  DibujeVigaPantalla();
  v.VistaEditor = 1;
  v.VerDiagramas = v.VerDiseno = false;
  AbrirEditor();
  RestaurarTrasComando();
}

void DivuzProyecto::TxButton20_Click() {
  if (sesion_.Proyecto.RsDivuz.Cantidad() == 0) return;
  VigaSalvarComo::Unica().Instancia(sesion_, *this, this).exec();
  if (!sesion_.DialogoAceptado) return FocoDibujo();
  EjecuteProtegido(*sesion_.Dialogos, [&] { SeleccioneAgregada(); });
  PrimeraPestana();
  RestaurarTrasComando();
  sesion_.DialogoAceptado = false;
}
