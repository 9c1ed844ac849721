#pragma once
// Window-update freeze: redrawing of a window stops while the guard lives and
// resumes, with one repaint, when it goes. Guards nest: an inner guard leaves the
// window frozen when an outer one froze it first.
#include <QPointer>
#include <QWidget>

class CongelarDibujo {
 public:
  explicit CongelarDibujo(QWidget* ventana)
      : ventana_(ventana), estaba_(ventana && ventana->updatesEnabled()) {
    if (ventana_) ventana_->setUpdatesEnabled(false);
  }
  ~CongelarDibujo() {
    if (ventana_ && estaba_) ventana_->setUpdatesEnabled(true);
  }
  CongelarDibujo(const CongelarDibujo&) = delete;
  CongelarDibujo& operator=(const CongelarDibujo&) = delete;

 private:
  QPointer<QWidget> ventana_;
  bool estaba_;
};
