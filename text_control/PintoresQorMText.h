#pragma once
// The painters of the three looks. Each class's frame (and hover frame) is defined in
// BordesQorMText.cpp; its scroll-bar parts in ScrollWindows.cpp, ScrollCustom.cpp and
// ScrollFlat.cpp.
#include "PintorQorMText.h"

namespace qormtext {

// The Windows look: the widget style while `WinGetTheme` is 0, else pictures drawn by
// the control in the Blue, Silver or Olive scheme of `XPTheme`.
class PintorWindows final : public PintorQorMText {
 public:
  ResultadoBorde DibujeBorde(const EntornoPintor& entorno, QImage& superficie) override;
  void DibujeBordeOver(const EntornoPintor& entorno, QImage& superficie) override;
  void DibujeUp(const EntornoPintor& entorno, QImage& parte, uint8_t estado) override;
  void DibujeDown(const EntornoPintor& entorno, QImage& parte, uint8_t estado) override;
  void DibujeFondo(const EntornoPintor& entorno, QImage& parte) override;
  void DibujeBarra(const EntornoPintor& entorno, QImage& parte, uint8_t estado) override;
  void DibujeFondoPush(const EntornoPintor& entorno, QImage& parte, uint8_t lado) override;
};

// The custom look: shades of `WinCustomColor`, arrows in `WinCustomArrowColor`.
class PintorCustom final : public PintorQorMText {
 public:
  ResultadoBorde DibujeBorde(const EntornoPintor& entorno, QImage& superficie) override;
  void DibujeUp(const EntornoPintor& entorno, QImage& parte, uint8_t estado) override;
  void DibujeDown(const EntornoPintor& entorno, QImage& parte, uint8_t estado) override;
  void DibujeFondo(const EntornoPintor& entorno, QImage& parte) override;
  void DibujeBarra(const EntornoPintor& entorno, QImage& parte, uint8_t estado) override;
  void DibujeFondoPush(const EntornoPintor& entorno, QImage& parte, uint8_t lado) override;
};

// The flat look: plain faces of `WinFlatColor`, arrows in `WinFlatArrowColor`.
class PintorFlat final : public PintorQorMText {
 public:
  ResultadoBorde DibujeBorde(const EntornoPintor& entorno, QImage& superficie) override;
  void DibujeUp(const EntornoPintor& entorno, QImage& parte, uint8_t estado) override;
  void DibujeDown(const EntornoPintor& entorno, QImage& parte, uint8_t estado) override;
  void DibujeFondo(const EntornoPintor& entorno, QImage& parte) override;
  void DibujeBarra(const EntornoPintor& entorno, QImage& parte, uint8_t estado) override;
  void DibujeFondoPush(const EntornoPintor& entorno, QImage& parte, uint8_t lado) override;
};

// Clears a part to the parts' background: what every part painter does first.
void LimpieParte(const EntornoPintor& entorno, QImage& parte);

}  // namespace qormtext
