#pragma once
// Every window of the program derives from VentanaDesmontable<its Qt class>
// (QDialog, QMainWindow, QWidget). Deleting a window that holds the focus hides it
// and moves the focus out inside the Qt class's own destructor, when the window's
// own part is already gone: a grid would report the focus leaving it, a number box
// would validate, a cell editor would commit, each into a window that no longer
// exists. Here, after the window's own destructor and before the Qt class's, every
// connection from the window's controls to the window is cut.
#include <QWidget>

// Cuts every connection from the widgets under `ventana` to `ventana` itself (its
// slots and the handlers connected with it as their context).
void SoltarControles(QWidget& ventana);

template <class ClaseQt>
class VentanaDesmontable : public ClaseQt {
 public:
  using ClaseQt::ClaseQt;
  ~VentanaDesmontable() override { SoltarControles(*this); }
};
