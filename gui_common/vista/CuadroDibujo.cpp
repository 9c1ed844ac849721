/*
 * Keeps one LienzoImagen the size of the widget, made on first use and remade whenever the size
 * changes, and paints it unscaled at the top-left corner on each paint event.
 */
#include "CuadroDibujo.h"

#include <QPainter>

#include "LienzoImagen.h"

CuadroDibujo::CuadroDibujo(QWidget* padre) : QWidget(padre) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CuadroDibujo::~CuadroDibujo() = default;

LienzoImagen& CuadroDibujo::Lienzo() {
  // A size change replaces the picture with a blank new one, so anything drawn at the old size is
  // gone.
  if (!lienzo_ || lienzo_->ScaleWidth() != width() || lienzo_->ScaleHeight() != height())
    lienzo_ = std::make_unique<LienzoImagen>(width(), height());
  return *lienzo_;
}

void CuadroDibujo::Mostrar() {
  Lienzo().Refresh();
  update();
}

const QImage& CuadroDibujo::Imagen() { return Lienzo().Imagen(); }

void CuadroDibujo::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  pintor.drawImage(0, 0, Imagen());
}
