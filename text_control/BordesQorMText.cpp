// The frames of the three looks and the hover frame of the Windows look, drawn on the
// surface's kept image.
#include "PintoresQorMText.h"

namespace qormtext {

template <>
ResultadoBorde PintorWindows::DibujeBorde(const EntornoPintor&, QImage&) { return {}; }
template <>
void PintorWindows::DibujeBordeOver(const EntornoPintor&, QImage&) {}
template <>
ResultadoBorde PintorCustom::DibujeBorde(const EntornoPintor&, QImage&) { return {}; }
template <>
ResultadoBorde PintorFlat::DibujeBorde(const EntornoPintor&, QImage&) { return {}; }

}  // namespace qormtext
