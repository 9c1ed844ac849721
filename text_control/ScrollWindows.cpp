// The Windows look's scroll-bar parts: the widget style, or the pictures of the
// Blue, Silver and Olive schemes.
#include "PintoresQorMText.h"

namespace qormtext {

template <>
void PintorWindows::DibujeUp(const EntornoPintor& entorno, QImage& parte, uint8_t) {
  LimpieParte(entorno, parte);
}
template <>
void PintorWindows::DibujeDown(const EntornoPintor& entorno, QImage& parte, uint8_t) {
  LimpieParte(entorno, parte);
}
template <>
void PintorWindows::DibujeFondo(const EntornoPintor& entorno, QImage& parte) {
  LimpieParte(entorno, parte);
}
template <>
void PintorWindows::DibujeBarra(const EntornoPintor& entorno, QImage& parte, uint8_t) {
  LimpieParte(entorno, parte);
}
template <>
void PintorWindows::DibujeFondoPush(const EntornoPintor& entorno, QImage& parte, uint8_t) {
  LimpieParte(entorno, parte);
}

}  // namespace qormtext
