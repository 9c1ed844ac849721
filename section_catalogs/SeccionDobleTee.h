#pragma once
// The section calculator's routine: the figure of a double-T section and its twelve
// properties, each shown in one of the labels the caller passes.
#include <QChar>
#include <QString>
#include <array>

#include "FiguraDobleTee.h"
#include "PropiedadesDobleTee.h"

class Lienzo;
class QLabel;
class ServicioDialogos;

// The twelve values in their patterns ("#,##0.00", "#,##0.0", "#,##0.000") with
// the user's separators.
std::array<QString, 12> TextosPropiedadesDobleTee(const PropiedadesDobleTee& p,
                                                  QChar separadorDecimal, QChar separadorMiles);

// Checks the geometry first; a section with no properties, or one whose figure does
// not fit the drawing's coordinates, gets the message "Error en la Geometría del
// Perfil...    " (title "Error en Geometría") and leaves picture and labels as they
// were. Otherwise draws the figure into the cleared picture and shows all twelve
// texts, A to Zy in order. Returns whether it did.
bool DibujeSeccionDobleTee(Lienzo& lienzo, const DimensionesDobleTee& s,
                           const std::array<QLabel*, 12>& etiquetas, ServicioDialogos& dialogos,
                           QChar separadorDecimal, QChar separadorMiles);
