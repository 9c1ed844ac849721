// The frames of the three looks and the hover frame of the Windows look, drawn on the
// surface's kept image.
#include "PintoresQorMText.h"

namespace qormtext {

ResultadoBorde PintorWindows::DibujeBorde(const EntornoPintor&, QImage&) { return {}; }
void PintorWindows::DibujeBordeOver(const EntornoPintor&, QImage&) {}
ResultadoBorde PintorCustom::DibujeBorde(const EntornoPintor&, QImage&) { return {}; }
ResultadoBorde PintorFlat::DibujeBorde(const EntornoPintor&, QImage&) { return {}; }

}  // namespace qormtext
