#pragma once
// The control's instance data and its private procedures, shared by the library's
// source files (not installed).
#include <QImage>
#include <QTimer>
#include <QPoint>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "PintorQorMText.h"
#include "PiezasQorMText.h"
#include "QorMText.h"

namespace qormtext {

// Back colour of the control and the inner box while the control is disabled.
constexpr uint32_t ColorDeshabilitado = 0xE4EBEB;  // RGB(235, 235, 228)

// The property stores, each named after its property, with the values of an empty
// property bag.
struct AlmacenesQorMText {
  bool Show_Caret = true;
  uint32_t WinCustomColor = 0xE9B8A0;
  uint32_t WinCustomArrowColor = 0x2C140A;
  uint32_t WinFlatColor = 0xEDC5B1;
  uint32_t WinFlatArrowColor = 0x2C140A;
  bool ScrollBar = true;
  int16_t WinBorderColorOption = 0;
  int16_t WinGetTheme = 0;
  int16_t XPTheme = 0;
  int32_t MousePointer = 0;
  uint32_t BackColor = 0x80000005;
  uint32_t ForeColor = 0x80000008;
  bool Enabled = true;
  int16_t Appearance = 0;
  int32_t SelLength = 1;
  int32_t SelStart = 0;
  int16_t AutoCase = 0;
  uint32_t WinBorderColor = 0xC00000;
  bool WinBorderEffect = false;
  uint32_t WinBorderOverColor = 0xFF0000;
};

// Where the mouse pointer is on the screen and the widget under it (null: none of
// this application's).
struct BajoCursor {
  QPoint posicion;
  QWidget* ventana = nullptr;
};

// A computed position or size as a whole pixel: nearest, halves to even; a value that is
// not finite counts as 0 and one beyond any screen is held at a bound.
int Pixel(double valor);

// When a property assignment runs the layout pass.
enum class Pasada { Nunca, Siempre, SoloWindows };

class QorMTextPrivado : public AlmacenesQorMText {
 public:
  explicit QorMTextPrivado(QorMText& control);
  static QorMTextPrivado& De(QorMText& control) { return *control.d; }

  QorMText& q;

  // Pieces.
  CajaTexto* Text1;
  ParteScroll* FondoScroll;
  ParteScroll* Up;
  ParteScroll* Down;
  ParteScroll* Fondo;
  ParteScroll* Barra;
  // The control's timers, its children by these names, all off at creation.
  QTimer* Timer1;  // hot tracking of a scroll-bar part, 3 ms
  QTimer* Timer2;  // auto-repeat of the arrows and the track, 500 ms at first
  QTimer* Timer3;  // watches for the pointer leaving the control, 3 ms
  QImage superficie;  // the surface's kept image: the frame is drawn here

  // Fields.
  uint8_t CargandoPropiedades = 0;  // 1 while properties are initialised or read
  uint8_t PrimeraVez = 0;           // 1 from InitProperties to the next layout pass
  bool MouseDentro = false;         // the pointer is deemed over the control
  bool dobleClicMarco = false;      // the frame's next release ends a double-click
  uint32_t ColorSombra = 0;         // system button-shadow colour, RGB
  int32_t AnchoScroll = 0;          // bar width and arrow side, pixels
  bool ExisteUxTheme = true;        // a widget style can draw the Windows look
  bool ParteIluminada = false;      // one scroll-bar part is shown hot
  QWidget* hWndParteIluminada = nullptr;
  float PuntoAgarre = 0;     // where the thumb was grabbed, thumb pixels
  int32_t PrimeraLinea = 0;  // first visible line as the bar last knew it
  uint8_t ScrollInactivo = 0;  // 1 when there is nothing to scroll
  int32_t TotalLineas = 0;     // line count at the last full synchronisation
  uint8_t ModoRepeticion = 0;  // what the auto-repeat repeats
  int16_t PuntoFondo = 0;      // target of a press on the track, track pixels

  // Thumb geometry as computed (surface pixels); the widget sits at the nearest pixels.
  float TopBarra = 0;
  float AltoBarra = 0;

  // Ambient and run-time state of the Qt side.
  bool UserMode = true;
  bool pasadaPendiente = false;  // properties were read: the next show lays out
  bool enPasada = false;    // a layout pass is running
  bool arrastrandoBarra = false;  // the thumb's drag scrolls the box: it places the thumb itself
  int finCambio = -1;  // where the box's last change of text ended, characters
  bool repetirPasada = false;  // the pass resized the control: run once more
  int minimoAplicado = 0;    // the minimum height the last pass gave the control
  int minimoAnfitrion = 0;   // the one its host gave it, kept under the bar's rule
  int numeroError = 0;
  QString descripcionError;

  // Where the pointer is: the real one unless a test put its own.
  std::function<BajoCursor()> SondaCursor;
  BajoCursor LeaCursor() const;

  // Painters of the three looks; `pintorFijo` stands for all of them when set.
  std::array<std::unique_ptr<PintorQorMText>, 3> pintores;
  std::shared_ptr<PintorQorMText> pintorFijo;

  // Layout (the layout pass, placing the pieces).
  void UserControl_Resize();
  void PasadaDisposicion();
  void AjusteControles();
  void AplicaPuntero();
  void PinteBorde();
  void LeaColoresSistema();
  void VerifiqueUxTheme();

  // Scroll bar model.
  void ActualiceScroll();
  void ActualiceScrollSinFallar();  // from the box's events: a painter's failure stays here
  void Text1_Resize();
  void Text1_Scroll();
  void ColoqueBarra();
  int32_t LineasVisibles() const;
  void PongaBarra(float top, float alto);
  void PasoBarraTecla(int keyCode);
  void AsienteFilas();  // rows still being counted are counted now, and the bar takes them

  // Painting through the painter of the current look (nothing for another look).
  PintorQorMText* PintorActual();
  EntornoPintor Entorno() const;
  void PinteUp(uint8_t estado);
  void PinteDown(uint8_t estado);
  void PinteFondo();
  void PinteBarra(uint8_t estado);
  void PinteFondoPush(uint8_t lado);
  void PinteParte(const QWidget* parte, uint8_t estado);  // an arrow or the thumb

  // Frames and hover (the surface's own mouse moves, `Timer3`).
  void DibujeBordeOver();
  void UserControl_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
  void Timer3_Timer();

  // The scroll bar under the mouse; X and Y in the part's own pixels, Button 1 the left.
  void ConecteRaton();
  void Up_MouseDown(qint16 Button, qint16 Shift, float X, float Y);
  void Up_DblClick();
  void Up_MouseUp(qint16 Button, qint16 Shift, float X, float Y);
  void Up_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
  void Down_MouseDown(qint16 Button, qint16 Shift, float X, float Y);
  void Down_DblClick();
  void Down_MouseUp(qint16 Button, qint16 Shift, float X, float Y);
  void Down_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
  void Fondo_MouseDown(qint16 Button, qint16 Shift, float X, float Y);
  void Fondo_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
  void Fondo_MouseUp(qint16 Button, qint16 Shift, float X, float Y);
  void Barra_MouseDown(qint16 Button, qint16 Shift, float X, float Y);
  void Barra_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
  void Barra_MouseUp(qint16 Button, qint16 Shift, float X, float Y);
  void FondoScroll_GotFocus();
  void Timer1_Timer();
  void Timer2_Timer();
  void Ilumine(ParteScroll* parte, float X, float Y);
  void PasoFlecha(ParteScroll* flecha, int lineas);
  void PresioneFlecha(ParteScroll* flecha, int lineas, uint8_t modo);
  void SuelteFlecha(ParteScroll* flecha, float X, float Y);
  void PresioneFondo(int lineas, uint8_t modo, float Y);
  void ArrastreBarra(float Y);
  void DetengaRepeticion();
  void EnfoqueTexto();

  QFont FuenteAmbiente() const;  // the host's font: the parent's

  // Inner box handlers.
  void Text1_Change();
  void Text1_GotFocus();
  void UserControl_EnterFocus();
  void UserControl_ExitFocus();
  QString ConviertaCaso(const QString& texto) const;
  void AsigneTextoCaja(const QString& texto);

  // Property assignment: store, announce, then lay out when the property changes the
  // look; the 16-bit stores refuse what does not fit.
  template <typename T, typename V>
  void Asigne(T AlmacenesQorMText::*campo, V valor, const char* nombre, Pasada pasada) {
    this->*campo = T(valor);
    Anuncie(nombre);
    if (pasada == Pasada::Siempre || (pasada == Pasada::SoloWindows && Appearance == 0))
      UserControl_Resize();
  }
  void Asigne16(int16_t AlmacenesQorMText::*campo, qint32 valor, const char* nombre, Pasada pasada) {
    int16_t corto;
    if (Cabe16(valor, corto)) Asigne(campo, corto, nombre, pasada);
  }
  bool Cabe16(qint32 valor, int16_t& destino);
  void Anuncie(const char* nombre);
  void Falle(int numero, const QString& descripcion);
};

// The QWidget cursor shape of a pointer number; false for the default pointer.
bool FormaPuntero(int32_t numero, Qt::CursorShape& forma);

}  // namespace qormtext
