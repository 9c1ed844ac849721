// The Windows look's scroll-bar parts: the widget style, or the pictures of the
// Blue, Silver and Olive schemes.
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include "PintoresQorMText.h"
#include "TrazosQorMText.h"

namespace qormtext {

namespace {

// One element of a vertical scroll bar drawn by the style over the whole part, in the
// part's state. Pictures of the schemes are not drawn yet: with `WinGetTheme` 1, or with
// no style, the part stays cleared.
void DibujeConEstilo(const EntornoPintor& entorno, QImage& parte, QStyle::ControlElement elemento,
                     QStyle::SubControl sub, uint8_t estado, const QWidget* widget,
                     const QRect& presionada = {}) {
  LimpieParte(entorno, parte);
  if (entorno.WinGetTheme == 1 || !entorno.Estilo || parte.isNull()) return;
  QPainter pintor(&parte);
  QStyleOptionSlider opcion;
  opcion.rect = parte.rect();
  opcion.orientation = Qt::Vertical;
  opcion.minimum = 0;
  opcion.maximum = 1;
  opcion.state = QStyle::State_None;
  if (estado != Deshabilitada) opcion.state |= QStyle::State_Enabled;
  if (estado == Iluminada) opcion.state |= QStyle::State_MouseOver;
  if (estado == Presionada) opcion.state |= QStyle::State_Sunken;
  if (estado == Iluminada || estado == Presionada) opcion.activeSubControls = sub;
  entorno.Estilo->drawControl(elemento, &opcion, &pintor, widget);
  if (presionada.isValid()) {
    opcion.rect = presionada;
    opcion.state |= QStyle::State_Sunken;
    opcion.activeSubControls = sub;
    pintor.setClipRect(presionada);
    entorno.Estilo->drawControl(elemento, &opcion, &pintor, widget);
  }
}

uint8_t EstadoFondo(const EntornoPintor& entorno) {
  return entorno.ScrollInactivo == 1 ? Deshabilitada : Normal;
}

}  // namespace

void PintorWindows::DibujeUp(const EntornoPintor& entorno, QImage& parte, uint8_t estado) {
  DibujeConEstilo(entorno, parte, QStyle::CE_ScrollBarSubLine, QStyle::SC_ScrollBarSubLine, estado, entorno.Up);
}
void PintorWindows::DibujeDown(const EntornoPintor& entorno, QImage& parte, uint8_t estado) {
  DibujeConEstilo(entorno, parte, QStyle::CE_ScrollBarAddLine, QStyle::SC_ScrollBarAddLine, estado, entorno.Down);
}
void PintorWindows::DibujeFondo(const EntornoPintor& entorno, QImage& parte) {
  DibujeConEstilo(entorno, parte, QStyle::CE_ScrollBarAddPage, QStyle::SC_ScrollBarAddPage, EstadoFondo(entorno),
                  entorno.Fondo);
}
void PintorWindows::DibujeBarra(const EntornoPintor& entorno, QImage& parte, uint8_t estado) {
  DibujeConEstilo(entorno, parte, QStyle::CE_ScrollBarSlider, QStyle::SC_ScrollBarSlider, estado, entorno.Barra);
}
void PintorWindows::DibujeFondoPush(const EntornoPintor& entorno, QImage& parte, uint8_t lado) {
  // The stretch below (side 0) or above the thumb is drawn pressed over the track.
  const QRect tramo =
      TramoPresionado(parte, entorno.TopBarra, entorno.AltoBarra, entorno.TopFondo, lado);
  DibujeConEstilo(entorno, parte, QStyle::CE_ScrollBarAddPage,
                  lado == 0 ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage, EstadoFondo(entorno),
                  entorno.Fondo, tramo.isEmpty() ? QRect() : tramo);
}

}  // namespace qormtext
