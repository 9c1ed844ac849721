#pragma once
// Window-update freeze: redrawing of a window stops while the guard lives and
// resumes, with one repaint, when it goes. A guard gives back exactly the state it
// found, nested or not: a widget whose parent is frozen reports updates off without
// having been frozen itself, so the guard remembers the widget's own freeze
// (Qt::WA_ForceUpdatesDisabled), not what updatesEnabled() says.
#include <QPointer>
#include <QWidget>

class CongelarDibujo {
 public:
  explicit CongelarDibujo(QWidget* ventana)
      : ventana_(ventana),
        yaCongelada_(ventana && ventana->testAttribute(Qt::WA_ForceUpdatesDisabled)) {
    if (ventana_) ventana_->setUpdatesEnabled(false);
  }
  ~CongelarDibujo() {
    // Under a frozen parent this only drops the widget's own freeze; it repaints
    // when the parent's guard lets go.
    if (ventana_ && !yaCongelada_) ventana_->setUpdatesEnabled(true);
  }
  CongelarDibujo(const CongelarDibujo&) = delete;
  CongelarDibujo& operator=(const CongelarDibujo&) = delete;

 private:
  QPointer<QWidget> ventana_;
  bool yaCongelada_;
};
