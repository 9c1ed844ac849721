#pragma once
// The dimensioned figure of a double-T section: the outline filled in light blue,
// centred and scaled to fill the picture less a 45-pixel margin on every side, with
// red dimension lines for the depth, both flange widths, the web thickness and both
// flange thicknesses, labelled in millimetres.
#include <QChar>

#include "Lienzo.h"
#include "PropiedadesDobleTee.h"

// Draws into a picture the caller has cleared; the picture keeps copy-pen mode,
// the fill colour, a transparent fill and font size 8 afterwards. Returns false,
// drawing nothing, when the picture is no larger than the margins or a flange width
// or the depth is not above zero. Labels use `separadorDecimal`. A coordinate
// beyond 32 bits raises ErrorQor; the picture's own pen is selected again anyway.
bool DibujeFiguraDobleTee(Lienzo& lienzo, const DimensionesDobleTee& s, QChar separadorDecimal);
