// The project window's view navigation: its tool bar and pop-up, zoom by steps and
// by the wheel, the home view, pan by keys, by a drag in pan mode or by the middle
// button. Every view command changes view values and redraws; none reads the beam
// again or runs the analysis.
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolBar>
#include <QWheelEvent>

#include "Congelar.h"
#include "CuadriculaFondo.h"
#include "CuadroDibujo.h"
#include "DivuzProyecto.h"
#include "Herramientas.h"
#include "Redondeo.h"
#include "Sesion.h"

namespace {

struct HerramientaDivuz {
  const char* id;
  const char* titulo;
  const char* ayuda;
  bool presionable;
  const char* glifo;  // drawn as the tool's picture
};

const HerramientaDivuz kHerramientas[] = {
    {"ID_Abrir", "Abrir", " Abrir un Proyecto Existente ", false, ""},
    {"ID_Cuadricula", "Colocar Cuadrícula de Fondo", " Colocar Cuadrícula de Fondo ", true, "#"},
    {"ID_ZoomIN", "Zoom In", " Zoom In ", false, "+"},
    {"ID_ZoomOut", "Zoom Out", " Zoom Out ", false, "−"},
    {"ID_ZoomExtents", "Zoom Extents", " Zoom Extents ", false, "[ ]"},
    {"ID_PanRealtime", "Pan Realtime", " Pan Realtime ", true, "✥"},
    {"ID_Aumentar", "Aumentar las Divisiones", " Aumentar las Divisiones del Cálculo ", false,
     "D+"},
    {"ID_Disminuir", "Disminuir las Divisiones", " Disminuir las Divisiones ", false, "D−"},
    {"ID_LetraMenos", "Disminuir el Tamaño de las Solicitaciones",
     " Disminuir el Tamaño (Solicitaciones ) ", false, "a"},
    {"ID_LetraMas", "Aumetar el Tamaño de las Solicitaciones",
     " Aumetar el Tamaño (Solicitaciones) ", false, "A"},
    {"ID_LetraR", "Reestablecer el Tamaño de las Solicitaciones",
     " Reestablecer el Tamaño (Solicitaciones) ", false, "Aa"},
    {"ID_Pantalla", "Pantalla", "", false, ""},
    {"ID_Editar", "Editar la Viga Seleccionada...", " Editar la Viga Seleccionada ", false, ""},
    {"ID_Marbelo", "Exportar a Marbelo 8.0...", " Exportar a Marbelo 8.0 ", false, ""},
};

QIcon Glifo(const QString& texto, const QFont& base) {
  QPixmap imagen(24, 24);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  QFont letra = base;
  letra.setBold(true);
  letra.setPixelSize(texto.size() > 2 ? 10 : 14);
  p.setFont(letra);
  p.setPen(QColor(0x1F, 0x3F, 0x7F));
  p.drawText(imagen.rect(), Qt::AlignCenter, texto);
  return QIcon(imagen);
}

}  // namespace

void VistaInicial(EstadoVista& v) {
  v.FactorZoom = 1;
  v.PanVistaX = v.PanVistaY = 0;
  v.DivisionesTramo = 10;
  v.DivisionesDiseno = 2;
  v.FactorTexto = 1;
}

void DivuzProyecto::CreeHerramientas() {
  menu1_ = new BarraHerramientas(this);
  for (const HerramientaDivuz& h : kHerramientas) {
    QAction* a = menu1_->Agregar(h.id, QString::fromUtf8(h.titulo), QString::fromUtf8(h.ayuda),
                                 h.presionable);
    if (QString(h.id) == "ID_Abrir") a->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    else if (*h.glifo) a->setIcon(Glifo(QString::fromUtf8(h.glifo), font()));
  }
  // The edit and CAD export commands come with their own dialogs.
  menu1_->Habilitar("ID_Editar", false);
  menu1_->Habilitar("ID_Marbelo", false);
  toolBar1_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  menu1_->Colocar(toolBar1_, {"ID_Abrir", "", "ID_Cuadricula", "", "ID_ZoomIN", "ID_ZoomOut", "",
                              "ID_ZoomExtents", "", "ID_PanRealtime", "", "ID_Aumentar",
                              "ID_Disminuir", "", "ID_LetraMenos", "ID_LetraMas", "ID_LetraR",
                              "ID_Pantalla"});
  pantalla_ = new QMenu("Pantalla", this);
  pantalla_->setObjectName("ID_Pantalla");
  menu1_->Colocar(pantalla_, {"ID_Editar", "", "ID_Marbelo", "", "ID_ZoomIN", "ID_ZoomOut", "",
                              "ID_PanRealtime", "", "ID_ZoomExtents"});
  connect(menu1_, &BarraHerramientas::ToolClick, this, &DivuzProyecto::Menu1_ToolClick);
}

void DivuzProyecto::Menu1_ToolClick(const QString& id) {
  if (cargando_) return;
  if (id == "ID_Abrir") AbrirProyecto();
  else if (id == "ID_Cuadricula") CuadriculaFondo(sesion_, menu1_->Presionada(id), *this);
  else if (id == "ID_ZoomIN") EjecuteZoomIn();
  else if (id == "ID_ZoomOut") EjecuteZoomOut();
  else if (id == "ID_ZoomExtents") EjecuteZoomExtents();
  else if (id == "ID_PanRealtime") EjecutePanRealtime();
  else if (id == "ID_Aumentar" || id == "ID_Disminuir" || id.startsWith("ID_Letra"))
    CambieDivisiones(id);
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

void DivuzProyecto::EjecuteZoomIn() {
  sesion_.Vista.FactorZoom = std::min(RoundQor(sesion_.Vista.FactorZoom + 0.1, 1), ZoomMaximo);
  DibujeVigaPantalla();
  FocoDibujo();
}

void DivuzProyecto::EjecuteZoomOut() {
  sesion_.Vista.FactorZoom = std::max(RoundQor(sesion_.Vista.FactorZoom - 0.1, 1), 0.1);
  DibujeVigaPantalla();
  FocoDibujo();
}

void DivuzProyecto::EjecuteZoomExtents() {
  {
    CongelarDibujo congelado(picture1_);
    menu1_->Presionar("ID_PanRealtime", false);
    modoPan_ = false;
    FijePuntero(PunteroPredeterminado);
    VistaInicial(sesion_.Vista);
    DibujeVigaPantalla();
  }
  FocoDibujo();
}

void DivuzProyecto::EjecutePanRealtime() {
  icono_ = Qt::OpenHandCursor;
  modoPan_ = menu1_->Presionada("ID_PanRealtime");
  FijePuntero(modoPan_ ? PunteroPropio : PunteroPredeterminado);
}

void DivuzProyecto::ZoomMouseWheel(bool acercar) {
  CongelarDibujo congelado(picture1_);
  EstadoVista& v = sesion_.Vista;
  v.FactorZoom = acercar ? std::min(RoundQor(v.FactorZoom + 0.1, 1), ZoomMaximo)
                         : std::max(RoundQor(v.FactorZoom - 0.1, 1), 0.1);
  DibujeVigaPantalla();
}

void DivuzProyecto::FijePuntero(int puntero) {
  puntero_ = puntero;
  if (puntero == PunteroPredeterminado) picture1_->unsetCursor();
  else picture1_->setCursor(puntero == PunteroFlecha ? Qt::ArrowCursor : icono_);
}

// An arrow key moves the beam 0.4 m at the current scale.
void DivuzProyecto::Picture1_KeyDown(int tecla, bool tecladoNumerico) {
  EstadoVista& v = sesion_.Vista;
  const double paso = 0.4 * v.EscalaVista;
  switch (tecla) {
    case Qt::Key_Plus:
      if (tecladoNumerico) EjecuteZoomIn();
      return;
    case Qt::Key_Minus:
      if (tecladoNumerico) EjecuteZoomOut();
      return;
    case Qt::Key_Escape: return EjecuteZoomExtents();
    case Qt::Key_Left: v.PanVistaX += paso; break;
    case Qt::Key_Right: v.PanVistaX -= paso; break;
    case Qt::Key_Up: v.PanVistaY += paso; break;
    case Qt::Key_Down: v.PanVistaY -= paso; break;
    default: return;
  }
  DibujeVigaPantalla();
}

void DivuzProyecto::Picture1_MouseDown(Qt::MouseButton boton, const QPoint& punto) {
  if (boton == Qt::LeftButton) {
    icono_ = Qt::ClosedHandCursor;
    puntoArrastre_ = punto;
  } else if (boton == Qt::MiddleButton) {
    puntoArrastreCentro_ = punto;
    icono_ = Qt::ClosedHandCursor;
    FijePuntero(PunteroPropio);
  } else if (boton == Qt::RightButton) {
    pantalla_->popup(picture1_->mapToGlobal(punto));
    return;
  }
  if (puntero_ == PunteroPropio) FijePuntero(PunteroPropio);  // shows the new picture
}

void DivuzProyecto::Desplace(QPoint& desde, const QPoint& hasta) {
  if (hasta == desde) return;
  sesion_.Vista.PanVistaX += hasta.x() - desde.x();
  sesion_.Vista.PanVistaY += hasta.y() - desde.y();
  desde = hasta;
  DibujeVigaPantalla();
}

void DivuzProyecto::Picture1_MouseMove(Qt::MouseButtons botones, const QPoint& punto) {
  if (botones & Qt::MiddleButton) return Desplace(puntoArrastreCentro_, punto);
  if (botones & Qt::LeftButton) {
    if (modoPan_) Desplace(puntoArrastre_, punto);
    return;
  }
  if (botones == Qt::NoButton && modoPan_ && puntero_ != PunteroPropio) FijePuntero(PunteroPropio);
}

void DivuzProyecto::Picture1_MouseUp(Qt::MouseButton boton, const QPoint& punto) {
  if (boton == Qt::LeftButton) {
    icono_ = Qt::OpenHandCursor;
    if (puntero_ == PunteroPropio) FijePuntero(PunteroPropio);
  } else if (boton == Qt::MiddleButton) {
    puntoArrastreCentro_ = punto;
    FijePuntero(PunteroPredeterminado);
  }
}

bool DivuzProyecto::Picture1_Evento(QEvent* evento) {
  switch (evento->type()) {
    case QEvent::KeyPress: {
      auto* tecla = static_cast<QKeyEvent*>(evento);
      Picture1_KeyDown(tecla->key(), tecla->modifiers() & Qt::KeypadModifier);
      return tecla->key() == Qt::Key_Escape || tecla->key() == Qt::Key_Left ||
             tecla->key() == Qt::Key_Right || tecla->key() == Qt::Key_Up ||
             tecla->key() == Qt::Key_Down;
    }
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(evento);
      picture1_->setFocus(Qt::MouseFocusReason);
      Picture1_MouseDown(m->button(), m->position().toPoint());
      return true;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(evento);
      Picture1_MouseMove(m->buttons(), m->position().toPoint());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(evento);
      Picture1_MouseUp(m->button(), m->position().toPoint());
      return true;
    }
    case QEvent::Wheel: {
      // One zoom step per notch (120 units), only while the picture has the focus.
      auto* rueda = static_cast<QWheelEvent*>(evento);
      if (!picture1_->hasFocus()) return true;
      ruedaPendiente_ += rueda->angleDelta().y();
      for (; ruedaPendiente_ >= 120; ruedaPendiente_ -= 120) ZoomMouseWheel(true);
      for (; ruedaPendiente_ <= -120; ruedaPendiente_ += 120) ZoomMouseWheel(false);
      return true;
    }
    case QEvent::FocusOut: ruedaPendiente_ = 0; return false;
    default: return false;
  }
}

bool DivuzProyecto::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == picture1_ && Picture1_Evento(evento)) return true;
  if (objeto == area_ && evento->type() == QEvent::Resize) Form_Resize();
  if (objeto == toolBar1_ && evento->type() == QEvent::MouseMove && puntero_ != PunteroFlecha)
    FijePuntero(PunteroFlecha);
  return QDialog::eventFilter(objeto, evento);
}
