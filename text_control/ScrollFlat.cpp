// The flat look's scroll-bar parts, plain faces of one colour.
#include "PintoresQorMText.h"

namespace qormtext {

void PintorFlat::DibujeUp(const EntornoPintor& entorno, QImage& parte, uint8_t) {
  LimpieParte(entorno, parte);
}
void PintorFlat::DibujeDown(const EntornoPintor& entorno, QImage& parte, uint8_t) {
  LimpieParte(entorno, parte);
}
void PintorFlat::DibujeFondo(const EntornoPintor& entorno, QImage& parte) {
  LimpieParte(entorno, parte);
}
void PintorFlat::DibujeBarra(const EntornoPintor& entorno, QImage& parte, uint8_t) {
  LimpieParte(entorno, parte);
}
void PintorFlat::DibujeFondoPush(const EntornoPintor& entorno, QImage& parte, uint8_t) {
  LimpieParte(entorno, parte);
}

}  // namespace qormtext
