/*
 * Shows a double-T section in the calculator: it computes the properties, test-draws the figure on
 * a recorder, and only when both succeed draws on the real canvas and fills the labels. Each
 * property is formatted with its own number of decimals and the user's separators.
 */
#include "SeccionDobleTee.h"

#include <QLabel>

#include "ErrorQor.h"
#include "GridFormato.h"
#include "LienzoGrabador.h"
#include "ServicioDialogos.h"

namespace {

// Decimal places for each property, in the order returned by Valores(): A, Ix, Sx, rx, Iy, Sy, ry,
// rT, J, Cw, Zx, Zy. J is the only property with three decimals.
constexpr int Decimales[12] = {2, 1, 1, 2, 1, 2, 2, 2, 3, 1, 1, 1};

// Draws the figure first on a recorder of the same size and metrics, so that a
// figure that cannot be drawn leaves the real picture untouched.
bool FiguraPosible(const Lienzo& lienzo, const DimensionesDobleTee& s, QChar separador) {
  // The recorder takes the canvas's scale width and height, so the trial drawing faces the same
  // limits as the real one.
  LienzoGrabador prueba(lienzo.ScaleWidth(), lienzo.ScaleHeight());
  try {
    DibujeFiguraDobleTee(prueba, s, separador);
    return true;
  } catch (const ErrorQor&) {
    return false;
  }
}

}  // namespace

std::array<QString, 12> TextosPropiedadesDobleTee(const PropiedadesDobleTee& p,
                                                  QChar separadorDecimal, QChar separadorMiles) {
  std::array<QString, 12> textos;
  const auto valores = p.Valores();
  for (size_t i = 0; i < textos.size(); ++i)
    textos[i] = TextoNumeroCelda(valores[i], FormatoNumerico(0, 0, Decimales[i], separadorDecimal,
                                                             separadorMiles, true));
  return textos;
}

bool DibujeSeccionDobleTee(Lienzo& lienzo, const DimensionesDobleTee& s,
                           const std::array<QLabel*, 12>& etiquetas, ServicioDialogos& dialogos,
                           QChar separadorDecimal, QChar separadorMiles) {
  const auto propiedades = CalculePropiedadesDobleTee(s);
  // The cheap property check runs first; the trial drawing runs only for geometry that has
  // properties.
  if (!propiedades || !FiguraPosible(lienzo, s, separadorDecimal)) {
    dialogos.Mensaje("Error en la Geometría del Perfil...    ", BotonesMensaje::Aceptar,
                     IconoMensaje::Exclamacion, "Error en Geometría");
    return false;
  }
  DibujeFiguraDobleTee(lienzo, s, separadorDecimal);
  const auto textos = TextosPropiedadesDobleTee(*propiedades, separadorDecimal, separadorMiles);
  for (size_t i = 0; i < textos.size(); ++i)
    if (etiquetas[i]) etiquetas[i]->setText(textos[i]);
  return true;
}
