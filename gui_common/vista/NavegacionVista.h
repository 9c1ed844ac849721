#pragma once
// Zoom, pan and the home view of one picture box over an EstadoVista, driven by the
// box's keys, mouse and wheel: zoom steps of 0.1 between 0.1 and ZoomMaximo (tool,
// numeric-keypad + and -, one step per wheel notch of 120 units while the box has
// the focus), the arrow keys move the beam 0.4 m at the current scale, a drag with
// the middle button alone, or with the left one alone in pan mode, moves it by the
// pixels dragged, Esc returns to the home view, a right click asks for the window's
// pop-up; a left drag outside pan mode goes to the owner, when it takes it. Every
// change redraws through the owner; none reads or analyses the beam.
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <functional>

class CuadroDibujo;
struct EstadoVista;

// Upper limits of the view tools, so that no drawing coordinate or count overflows.
inline constexpr double ZoomMinimo = 0.1;
inline constexpr double ZoomMaximo = 10.0;
inline constexpr double TextoMaximo = 5.0;
inline constexpr int DivisionesTramoMaximas = 100;
inline constexpr int DivisionesDisenoMaximas = 20;

// The zoom factor one step in or out of `factor`, within its limits.
double PasoZoom(double factor, bool acercar);

// The home view: zoom 1, no pan, 10 diagram and 2 design divisions, text size 1.
void VistaInicial(EstadoVista& vista);

class NavegacionVista : public QObject {
  Q_OBJECT

 public:
  // What the owner does for the navigation.
  struct Acciones {
    std::function<void()> dibujar;                   // draws the view again
    std::function<void(const QPoint&)> menu;         // right click, at this global point
    std::function<void(bool)> modoPanCambiado = {};  // e.g. to release the pan tool
    // The left button outside pan mode: pressed, moved with it alone held, released.
    std::function<void(QEvent::Type, const QPoint&)> arrastreIzquierdo = {};
  };
  NavegacionVista(CuadroDibujo& cuadro, EstadoVista& vista, Acciones acciones);

  // The pointer of the box: 0 default, 1 arrow, 99 the pan or drag picture.
  enum PunteroDibujo { PunteroPredeterminado = 0, PunteroFlecha = 1, PunteroPropio = 99 };

  void ZoomIn();       // one step in, redraw, focus to the box
  void ZoomOut();
  void ZoomRueda(bool acercar);  // one step without moving the focus
  void ZoomExtents();  // leaves pan mode, home view, redraw, focus to the box
  // Pan mode on or off (the pan tool's pressed state); the pan picture shows.
  void FijarModoPan(bool activo);
  void Tecla(int tecla, bool tecladoNumerico);
  void FijePuntero(int puntero);

  bool ModoPan() const { return modoPan_; }
  int Puntero() const { return puntero_; }
  Qt::CursorShape IconoPuntero() const { return icono_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Dibuje();
  void MouseDown(Qt::MouseButton boton, const QPoint& punto);
  void MouseMove(Qt::MouseButtons botones, const QPoint& punto);
  void MouseUp(Qt::MouseButton boton, const QPoint& punto);
  void Desplace(QPoint& desde, const QPoint& hasta);
  void Izquierdo(QEvent::Type tipo, const QPoint& punto);

  CuadroDibujo& cuadro_;
  EstadoVista& vista_;
  Acciones acciones_;
  bool modoPan_ = false;
  QPoint puntoArrastre_;
  QPoint puntoArrastreCentro_;
  int puntero_ = PunteroPredeterminado;
  // The picture the pointer 99 shows (PunterosVista.h): the pan picture, or the drag one.
  Qt::CursorShape icono_ = Qt::OpenHandCursor;
  int ruedaPendiente_ = 0;                      // wheel units not yet a whole step
};
