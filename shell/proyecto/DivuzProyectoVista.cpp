// The project window's view: the navigation of its picture (zoom, pan, keys, wheel,
// home view) and the division and text-size tools of its result tabs. Every view
// command changes view values and redraws; none reads the beam again or runs the
// analysis.
#include <QEvent>
#include <QMenu>
#include <QToolBar>

#include "Congelar.h"
#include "CuadroDibujo.h"
#include "DivuzProyecto.h"
#include "Herramientas.h"
#include "Redondeo.h"
#include "Sesion.h"

void DivuzProyecto::CreeNavegacion() {
  navegacion_ = new NavegacionVista(
      *picture1_, sesion_.Vista,
      {[this] { DibujeVigaPantalla(); }, [this](const QPoint& punto) { pantalla_->popup(punto); },
       [this](bool activo) { menu1_->Presionar("ID_PanRealtime", activo); }});
}

// The division tools act on the tab that shows divisions; the text tools on the
// result texts. Each count stays within its limits.
void DivuzProyecto::CambieDivisiones(const QString& id) {
  CongelarDibujo congelado(picture1_);
  EstadoVista& v = sesion_.Vista;
  const int t = PestanaActiva();
  const int paso = id == "ID_Aumentar" ? 1 : id == "ID_Disminuir" ? -1 : 0;
  if (paso != 0 && t == 2)
    v.DivisionesTramo = int16_t(std::clamp(v.DivisionesTramo + paso, 2, DivisionesTramoMaximas));
  else if (paso != 0 && t == 3)
    v.DivisionesDiseno = int16_t(std::clamp(v.DivisionesDiseno + paso, 1, DivisionesDisenoMaximas));
  else if (id == "ID_LetraMas")
    v.FactorTexto = std::min(RoundQor(v.FactorTexto + 0.1, 1), TextoMaximo);
  else if (id == "ID_LetraMenos")
    v.FactorTexto = std::max(RoundQor(v.FactorTexto - 0.1, 1), 0.3);
  else if (id == "ID_LetraR")
    v.FactorTexto = 1;
  DibujeVigaPantalla();
}

void DivuzProyecto::EjecuteZoomIn() { navegacion_->ZoomIn(); }
void DivuzProyecto::EjecuteZoomOut() { navegacion_->ZoomOut(); }
void DivuzProyecto::EjecuteZoomExtents() { navegacion_->ZoomExtents(); }
void DivuzProyecto::EjecutePanRealtime() {
  navegacion_->FijarModoPan(menu1_->Presionada("ID_PanRealtime"));
}
void DivuzProyecto::ZoomMouseWheel(bool acercar) { navegacion_->ZoomRueda(acercar); }
void DivuzProyecto::Picture1_KeyDown(int tecla, bool tecladoNumerico) {
  navegacion_->Tecla(tecla, tecladoNumerico);
}

bool DivuzProyecto::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == area_ && evento->type() == QEvent::Resize) Form_Resize();
  if (objeto == toolBar1_ && evento->type() == QEvent::MouseMove &&
      navegacion_->Puntero() != PunteroFlecha)
    navegacion_->FijePuntero(PunteroFlecha);
  return QDialog::eventFilter(objeto, evento);
}
