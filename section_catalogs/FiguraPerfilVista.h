#pragma once
// The figures of the catalog editors' section preview: a light background grid and
// the outline of a double-T or channel section scaled to the picture's height,
// with red marks and texts for its depth, flange width, web and flange thickness.
#include <QChar>

class Lienzo;

// Dimensions in mm of a stored section.
struct CotasPerfil {
  double d = 0, bf = 0, tf = 0, tw = 0;
};

// Lines every `espaciado` pixels over the whole picture, in a light blue-grey.
void DibujarFondoP(Lienzo& lienzo, int espaciado);

// Clear the picture, draw the background grid and, when no dimension is 0, the
// section: a double-T with its web centred, or a channel with its web on the left.
// Values are written with `separadorDecimal`. A coordinate beyond 32 bits raises
// ErrorQor.
void DibujeDobleTee(Lienzo& lienzo, const CotasPerfil& seccion, QChar separadorDecimal);
void DibujeSeccionU(Lienzo& lienzo, const CotasPerfil& seccion, QChar separadorDecimal);
