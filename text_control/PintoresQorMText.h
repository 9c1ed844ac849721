#pragma once
// The painters of the three looks, one class template over the look. Each look's frame
// (and hover frame) is defined in BordesQorMText.cpp; its scroll-bar parts in
// ScrollWindows.cpp, ScrollCustom.cpp and ScrollFlat.cpp, as specialisations of the
// members below.
#include "PintorQorMText.h"

namespace qormtext {

enum class Apariencia : int16_t { Windows = 0, Custom = 1, Flat = 2 };

template <Apariencia A>
class PintorApariencia final : public PintorQorMText {
 public:
  ResultadoBorde DibujeBorde(const EntornoPintor& entorno, QImage& superficie) override;
  void DibujeBordeOver(const EntornoPintor& entorno, QImage& superficie) override {
    PintorQorMText::DibujeBordeOver(entorno, superficie);
  }
  void DibujeUp(const EntornoPintor& entorno, QImage& parte, uint8_t estado) override;
  void DibujeDown(const EntornoPintor& entorno, QImage& parte, uint8_t estado) override;
  void DibujeFondo(const EntornoPintor& entorno, QImage& parte) override;
  void DibujeBarra(const EntornoPintor& entorno, QImage& parte, uint8_t estado) override;
  void DibujeFondoPush(const EntornoPintor& entorno, QImage& parte, uint8_t lado) override;
};

// The Windows look: the widget style while `WinGetTheme` is 0, else pictures drawn by
// the control in the Blue, Silver or Olive scheme of `XPTheme`.
using PintorWindows = PintorApariencia<Apariencia::Windows>;
// The custom look: shades of `WinCustomColor`, arrows in `WinCustomArrowColor`.
using PintorCustom = PintorApariencia<Apariencia::Custom>;
// The flat look: plain faces of `WinFlatColor`, arrows in `WinFlatArrowColor`.
using PintorFlat = PintorApariencia<Apariencia::Flat>;

// Only the Windows look has a hover frame.
template <>
void PintorWindows::DibujeBordeOver(const EntornoPintor& entorno, QImage& superficie);

// Clears a part to the parts' background: what every part painter does first.
void LimpieParte(const EntornoPintor& entorno, QImage& parte);

}  // namespace qormtext
