// The sketch: the beam drawn as it is edited, with its tool bar, keys, wheel and
// drags through the shared view navigation. Nothing here changes the beam.
#include <QFrame>
#include <QMenu>

#include "Congelar.h"
#include "CuadroDibujo.h"
#include "DibujoSesion.h"
#include "Herramientas.h"
#include "NavegacionVista.h"
#include "Sesion.h"
#include "VentanaTramos.h"
#include "VigaDatos.h"

void VigaDatos::CreeNavegacion() {
  navegacion_ = new NavegacionVista(
      *picture1_, sesion_.Vista,
      {[this] { DibujeBoceto(); }, [this](const QPoint& punto) { pantalla_->popup(punto); },
       [this](bool activo) { menu1_->Presionar("ID_PanRealtime", activo); },
       [this](QEvent::Type tipo, const QPoint& punto) { Picture1_VentanaTramos(tipo, punto); }});
  // The span window: a black rectangle over the drawing, shown only while dragged.
  zoomW_ = new QFrame(picture1_);
  zoomW_->setObjectName("ZoomW");
  zoomW_->setStyleSheet("#ZoomW { border: 1px solid black; background: transparent; }");
  zoomW_->setAttribute(Qt::WA_TransparentForMouseEvents);
  zoomW_->hide();
}

void VigaDatos::Picture1_VentanaTramos(QEvent::Type tipo, const QPoint& punto) {
  const bool tramos = Pagina() == 7;
  if (tipo == QEvent::MouseButtonPress) {
    esquinaVentana_ = punto;
    zoomW_->setGeometry(QRect(punto, QSize(0, 0)));
    zoomW_->setVisible(tramos);
  } else if (tipo == QEvent::MouseMove) {
    // From the first corner to the pointer, whichever way the drag goes.
    const QPoint& a = esquinaVentana_;
    if (tramos)
      zoomW_->setGeometry(std::min(a.x(), punto.x()), std::min(a.y(), punto.y()),
                          std::abs(punto.x() - a.x()), std::abs(punto.y() - a.y()));
  } else if (tipo == QEvent::MouseButtonRelease) {
    zoomW_->hide();
    if (tramos) SeleccioneZoom();
  }
}

// Spans are added to the ticks; only a window that touches none clears them all.
void VigaDatos::SeleccioneZoom() {
  CongelarDibujo congelado(picture1_);
  const QRect g = zoomW_->geometry();
  const VentanaSeleccion ventana{float(g.x()), float(g.y()), float(g.width()), float(g.height())};
  const std::vector<int> tramos = TramosEnVentana(sesion_.Vista, sesion_.Viga.NT, ventana);
  for (int i : tramos) MarqueTramo(i, true);
  if (tramos.empty()) SSCommand2_Click();
  DibujeBoceto();
}

// The one redraw of the sketch after an edit or a view change.
void VigaDatos::DibujeBoceto() {
  ++redibujos_;
  DibujeVigaSesion(sesion_, *picture1_, DibujoDeViga::Boceto);
}

void VigaDatos::Menu1_ToolClick(const QString& id) {
  {
    CongelarDibujo congelado(this);
    if (id == "ID_ZoomIN") EjecuteZoomIn();
    else if (id == "ID_ZoomOut") EjecuteZoomOut();
    else if (id == "ID_ZoomExtents") EjecuteZoomExtents();
    else if (id == "ID_PanRealtime") EjecutePanRealtime();
    else if (id == "ID_NJuntas") MostrarJuntas();
    else if (id == "ID_DIzquierda") Desplace(-10, 0);
    else if (id == "ID_DDerecha") Desplace(10, 0);
    else if (id == "ID_DArriba") Desplace(0, 10);
    else if (id == "ID_DAbajo") Desplace(0, -10);
  }
  picture1_->setFocus(Qt::OtherFocusReason);
}

void VigaDatos::Desplace(double dx, double dy) {
  sesion_.Vista.PanVistaX += dx;
  sesion_.Vista.PanVistaY += dy;
  DibujeBoceto();
}

void VigaDatos::MostrarJuntas() {
  sesion_.Vista.NumerarJuntas = menu1_->Presionada("ID_NJuntas");
  DibujeBoceto();
}

void VigaDatos::EjecuteZoomIn() { navegacion_->ZoomIn(); }
void VigaDatos::EjecuteZoomOut() { navegacion_->ZoomOut(); }
void VigaDatos::EjecuteZoomExtents() { navegacion_->ZoomExtents(); }
void VigaDatos::EjecutePanRealtime() {
  navegacion_->FijarModoPan(menu1_->Presionada("ID_PanRealtime"));
}
void VigaDatos::ZoomMouseWheel(bool acercar) { navegacion_->ZoomRueda(acercar); }
void VigaDatos::Picture1_KeyDown(int tecla, bool tecladoNumerico) {
  navegacion_->Tecla(tecla, tecladoNumerico);
}
bool VigaDatos::ModoPan() const { return navegacion_->ModoPan(); }
