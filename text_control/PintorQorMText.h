#pragma once
// The painters of the control's three looks. Each look (`Appearance` 0 Windows, 1 custom,
// 2 flat) has one painter: its frame, drawn into the surface's kept image, and the four
// parts of its scroll bar, each drawn into that part's kept image. The control decides
// when a part is painted and in which state; a painter decides only what it looks like.
//
// A painter stores nothing between calls: everything it reads of the control comes in an
// EntornoPintor, taken when the call is made. It paints its target completely, from
// scratch (the first thing it does is clear it to `FondoPartes`, or for the frame leave
// the surface the layout pass has just cleared), and never refreshes the widget: the
// control does that after the call.
//
// Tests put a recording painter in place of the real ones with FijePintor().
#include <QImage>
#include <cstdint>
#include <memory>
#include <optional>

class QStyle;
class QWidget;
class QorMText;

namespace qormtext {

// State of an arrow or the thumb. The thumb is given 0-2 only: it is hidden, not painted
// disabled, while there is nothing to scroll.
enum EstadoParte : uint8_t { Normal = 0, Iluminada = 1, Presionada = 2, Deshabilitada = 3 };

// Which stretch of the track is held down: 0 below the thumb, any other value above it.
enum LadoFondo : uint8_t { DebajoBarra = 0, EncimaBarra = 1 };

// What a painter reads of the control. Colours are RGB values 0x00BBGGRR, already
// translated from the stored colours (system colours resolved); the 16-bit settings are
// the stored values, which need not be members of their enumerations.
struct EntornoPintor {
  int16_t Appearance = 0;
  bool Enabled = true;
  int16_t WinGetTheme = 0;  // 1 manual: drawn pictures; any other value: the widget style
  int16_t XPTheme = 0;      // 0 Blue, 1 Silver, 2 Olive scheme
  int16_t WinBorderColorOption = 0;
  bool WinBorderEffect = false;
  uint32_t WinBorderColor = 0;
  uint32_t WinBorderOverColor = 0;
  uint32_t WinCustomColor = 0;
  uint32_t WinCustomArrowColor = 0;
  uint32_t WinFlatColor = 0;
  uint32_t WinFlatArrowColor = 0;
  uint32_t ColorSombra = 0;  // the system's button-shadow colour
  uint32_t FondoPartes = 0;  // background of the part pictures: a painter clears to it
  int32_t AnchoScroll = 0;   // width of the bar and side of the arrow buttons, pixels
  int32_t PrimeraLinea = 0;  // first visible line as the bar last knew it
  uint8_t ScrollInactivo = 0;  // 1 while there is nothing to scroll
  // Where the thumb lies, in surface pixels, as computed (single precision, not rounded):
  // its top and height, and the track's top.
  float TopBarra = 0;
  float AltoBarra = 0;
  float TopFondo = 0;
  // For drawing with the widget style: the style (null on a system without styles), the
  // inner box (the window the frame and the arrows take their style from) and the parts.
  const QStyle* Estilo = nullptr;
  const QWidget* Texto = nullptr;
  const QWidget* Up = nullptr;
  const QWidget* Down = nullptr;
  const QWidget* Fondo = nullptr;
  const QWidget* Barra = nullptr;
};

// What a frame painter hands back to the control.
struct ResultadoBorde {
  // The styled drawing failed: the control stores `WinGetTheme` 1 without announcing it.
  bool PasarAManual = false;
  // The inner box takes this back colour (RGB), the one of the styled background.
  std::optional<uint32_t> FondoTexto;
};

class PintorQorMText {
 public:
  virtual ~PintorQorMText() = default;

  // The frame of the look on the surface's kept image (its size is the control's),
  // right after the layout pass has cleared it.
  virtual ResultadoBorde DibujeBorde(const EntornoPintor& entorno, QImage& superficie) = 0;
  // The hover frame drawn over the normal one; only the Windows look has one.
  virtual void DibujeBordeOver(const EntornoPintor& entorno, QImage& superficie) {
    (void)entorno;
    (void)superficie;
  }

  // The scroll-bar parts, each on its own kept image (W x H = the part's size).
  virtual void DibujeUp(const EntornoPintor& entorno, QImage& parte, uint8_t estado) = 0;
  virtual void DibujeDown(const EntornoPintor& entorno, QImage& parte, uint8_t estado) = 0;
  virtual void DibujeFondo(const EntornoPintor& entorno, QImage& parte) = 0;
  virtual void DibujeBarra(const EntornoPintor& entorno, QImage& parte, uint8_t estado) = 0;
  // The track with the stretch on one side of the thumb held down.
  virtual void DibujeFondoPush(const EntornoPintor& entorno, QImage& parte, uint8_t lado) = 0;
};

// The painter of a look, null for an `Appearance` other than 0, 1 or 2 (nothing painted).
std::unique_ptr<PintorQorMText> CreePintor(int16_t appearance);

// Puts one painter in place of the three looks' painters of a control (null brings the
// real ones back). A control with a painter of its own still paints nothing for an
// `Appearance` other than 0, 1 or 2.
void FijePintor(QorMText& control, std::shared_ptr<PintorQorMText> pintor);

}  // namespace qormtext
