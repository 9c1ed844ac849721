// The frames of the three looks and the hover frame of the Windows look, drawn on the
// surface's kept image. Every frame but the styled one is the outermost ring of pixels.
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>
#include <algorithm>

#include "ColoresQorMText.h"
#include "PintoresQorMText.h"
#include "TrazosQorMText.h"

namespace qormtext {
namespace {

// Frame colours of the Blue, Silver and Olive schemes; any other scheme is black.
uint32_t ColorEsquema(int16_t xpTheme) {
  switch (xpTheme) {
    case 0: return Bgr(127, 157, 185);
    case 1: return Bgr(165, 172, 178);
    case 2: return Bgr(164, 185, 127);
    default: return 0;
  }
}

// Top, bottom, left and right lines, each leaving out its end point: together exactly
// the outermost ring.
void DibujeAnillo(QImage& superficie, uint32_t color) {
  if (superficie.isNull()) return;
  const int W = superficie.width(), H = superficie.height();
  TrazoParte trazo(superficie);
  QPainter& p = trazo.Pintor();
  DibujeLineaColor(p, 0, 0, W, 0, color);
  DibujeLineaColor(p, 0, H - 1, W, H - 1, color);
  DibujeLineaColor(p, 0, 0, 0, H, color);
  DibujeLineaColor(p, W - 1, 0, W - 1, H, color);
}

// The widget style's line-edit panel over the whole surface, normal or disabled.
void DibujePanelEstilo(const EntornoPintor& entorno, QImage& superficie) {
  QStyleOptionFrame opcion;
  if (entorno.Texto) opcion.initFrom(entorno.Texto);  // palette, direction, font
  opcion.rect = superficie.rect();
  opcion.state = entorno.Enabled ? QStyle::State_Enabled : QStyle::State_None;
  opcion.palette.setCurrentColorGroup(entorno.Enabled ? QPalette::Active : QPalette::Disabled);
  opcion.lineWidth = entorno.Estilo->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, entorno.Texto);
  opcion.midLineWidth = 0;
  opcion.frameShape = QFrame::StyledPanel;
  QPainter p(&superficie);
  p.setClipRect(opcion.rect);
  entorno.Estilo->drawPrimitive(QStyle::PE_PanelLineEdit, &opcion, &p, entorno.Texto);
}

// The custom and the flat frame: the look's colour 60 darker.
ResultadoBorde DibujeBordeColor(QImage& superficie, uint32_t color) {
  DibujeAnillo(superficie, AjusteColor(color, -60, false));
  return {};
}

}  // namespace

// Automatic theme: the styled panel, whose colour at (2, 2) the inner box takes. Manual
// (or no style to draw with, which makes the theme manual): the ring in the scheme's
// colour, or in `WinBorderColor` for any option other than 0.
template <>
ResultadoBorde PintorWindows::DibujeBorde(const EntornoPintor& entorno, QImage& superficie) {
  ResultadoBorde resultado;
  if (entorno.WinGetTheme == 0 && !superficie.isNull()) {
    if (entorno.Estilo) {
      DibujePanelEstilo(entorno, superficie);
      resultado.FondoTexto = RgbDe(superficie.pixelColor(std::min(2, superficie.width() - 1),
                                                         std::min(2, superficie.height() - 1)));
      return resultado;
    }
    resultado.PasarAManual = true;
  }
  DibujeAnillo(superficie, entorno.WinBorderColorOption != 0 ? entorno.WinBorderColor
                                                             : ColorEsquema(entorno.XPTheme));
  return resultado;
}

// Over whatever frame is there, the styled panel's outer ring too; nothing for a theme
// other than automatic or manual.
template <>
void PintorWindows::DibujeBordeOver(const EntornoPintor& entorno, QImage& superficie) {
  if (entorno.WinGetTheme == 0 || entorno.WinGetTheme == 1) DibujeAnillo(superficie, entorno.WinBorderOverColor);
}

template <>
ResultadoBorde PintorCustom::DibujeBorde(const EntornoPintor& entorno, QImage& superficie) {
  return DibujeBordeColor(superficie, entorno.WinCustomColor);
}

template <>
ResultadoBorde PintorFlat::DibujeBorde(const EntornoPintor& entorno, QImage& superficie) {
  return DibujeBordeColor(superficie, entorno.WinFlatColor);
}

}  // namespace qormtext
