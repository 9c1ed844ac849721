/*
 * Makes the painter of each look from its Appearance value, null for any other, and clears a part
 * to the parts' background.
 */
#include "PintoresQorMText.h"

#include "ColoresQorMText.h"

namespace qormtext {

std::unique_ptr<PintorQorMText> CreePintor(int16_t appearance) {
  switch (appearance) {
    case 0: return std::make_unique<PintorWindows>();
    case 1: return std::make_unique<PintorCustom>();
    case 2: return std::make_unique<PintorFlat>();
    default: return nullptr;
  }
}

void LimpieParte(const EntornoPintor& entorno, QImage& parte) {
  parte.fill(ColorQt(entorno.FondoPartes));
}

}  // namespace qormtext
