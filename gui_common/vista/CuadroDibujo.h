#pragma once
// A picture box measured in pixels: the beam painters draw into its picture, which
// it shows and keeps the size of the box. It takes the keyboard focus; its keys,
// mouse and wheel are handled by the window that owns it.
#include <QWidget>
#include <memory>

class LienzoImagen;

class CuadroDibujo : public QWidget {
  Q_OBJECT

 public:
  explicit CuadroDibujo(QWidget* padre = nullptr);
  ~CuadroDibujo() override;

  // The picture, of the box's current size.
  LienzoImagen& Lienzo();
  // Shows what was drawn into the picture.
  void Mostrar();
  // The picture as shown.
  const QImage& Imagen();

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  std::unique_ptr<LienzoImagen> lienzo_;
};
