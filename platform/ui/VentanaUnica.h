#pragma once
// A window that exists at most once: created on first use, deleted when it closes
// (its unload), created afresh, with its load step, on the next use.
#include <QPointer>
#include <QWidget>
#include <utility>

template <class Ventana>
class VentanaUnica {
 public:
  // The instance, created with these arguments when none exists.
  template <class... Argumentos>
  Ventana& Instancia(Argumentos&&... argumentos) {
    if (!ventana_) {
      ventana_ = new Ventana(std::forward<Argumentos>(argumentos)...);
      ventana_->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *ventana_;
  }
  bool Existe() const { return !ventana_.isNull(); }
  Ventana* Puntero() const { return ventana_.data(); }
  // Unloads the window now: it is deleted without a close event, so, unlike a
  // close, nothing asks the user and nothing can refuse.
  void Descargar() {
    if (ventana_) {
      ventana_->setAttribute(Qt::WA_DeleteOnClose, false);
      delete ventana_.data();
    }
  }

 private:
  QPointer<Ventana> ventana_;
};

// Gives a window class its one holder, reached as Ventana::Unica():
//   class Sobre : public VentanaDesmontable<QDialog>, public ConVentanaUnica<Sobre> { ... };
template <class Ventana>
class ConVentanaUnica {
 public:
  static VentanaUnica<Ventana>& Unica() {
    static VentanaUnica<Ventana> unica;
    return unica;
  }
};
