// The custom look's scroll-bar parts, shades of one colour.
#include "PintoresQorMText.h"

namespace qormtext {

void PintorCustom::DibujeUp(const EntornoPintor& entorno, QImage& parte, uint8_t) {
  LimpieParte(entorno, parte);
}
void PintorCustom::DibujeDown(const EntornoPintor& entorno, QImage& parte, uint8_t) {
  LimpieParte(entorno, parte);
}
void PintorCustom::DibujeFondo(const EntornoPintor& entorno, QImage& parte) {
  LimpieParte(entorno, parte);
}
void PintorCustom::DibujeBarra(const EntornoPintor& entorno, QImage& parte, uint8_t) {
  LimpieParte(entorno, parte);
}
void PintorCustom::DibujeFondoPush(const EntornoPintor& entorno, QImage& parte, uint8_t) {
  LimpieParte(entorno, parte);
}

}  // namespace qormtext
