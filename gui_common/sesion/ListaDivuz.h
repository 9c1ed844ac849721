#pragma once
// What the beam-list commands (delete, rename), the beam dialogs and the windows
// opened from the project window (beam editor, reports, CAD export) need of it: its
// beam list, the selected beam's label and move buttons, its tab strip, its picture
// and its restore after a command. The project window implements it; tests give
// their own.
#include <QString>

#include "InformeFalla.h"

class Grid;
class LienzoImagen;
struct EstadoVista;
struct Sesion;

class ListaDivuz {
 public:
  virtual ~ListaDivuz() = default;

  // The beam list: row r shows in column 1 the name of the RsDivuz row at r - 1.
  virtual Grid& Spread1() = 0;
  // The label with the selected beam's name.
  virtual void MuestreNombre(const QString& nombre) = 0;
  // Enabled states of the previous and next buttons.
  virtual void HabiliteMovimiento(bool anterior, bool siguiente) = 0;
  // Whether the previous (0) or next (1) button is enabled.
  virtual bool MovimientoHabilitado(int indice) const = 0;
  // Selects the previous (0) or next (1) beam of the list, as the move buttons do.
  // False when the beam could not be read (the failure has been reported).
  virtual bool BtoMove_Click(int indice) = 0;
  // Refills the list from RsDivuz; the active row stays.
  virtual void ColoquePantalla() = 0;
  // Selects the beam of list row `fila`: reads it, analyses it on a result tab and
  // draws it. The move buttons are left as they are.
  virtual void ColoqueDivuzSpread(int fila) = 0;
  // The active result tab, 1 to 4.
  virtual int PestanaActiva() const = 0;
  // Makes tab 1 active, with its tab handling: no result drawing, and a redraw.
  virtual void PrimeraPestana() = 0;
  // Draws the beam in memory into the picture with the drawing the view flags select.
  virtual void DibujeVigaPantalla() = 0;
  // Clears the picture and draws the background grid alone (lines 40 pixels apart).
  virtual void DibujeSinVigas() = 0;
  virtual void FocoDibujo() = 0;
  // True while the window's load step runs.
  virtual bool Cargando() const = 0;

  // What a command that opened another window (editor, report, CAD export) runs when
  // that window has closed: reselects the beam of the active list row and reads it,
  // resets the view, sets the result drawing of the active tab (tabs 2 to 4 analysed
  // afresh), releases the pan tool, draws the home view, restores the pointer and
  // gives the picture the focus. With no beams, or a beam that cannot be read (the
  // failure is reported), the picture shows the grid alone.
  virtual void RestaurarTrasComando() = 0;

  // The report's hidden render surface (Picture4): a white 51 x 51 picture at rest.
  virtual LienzoImagen& Picture4() = 0;
  // The progress panel (TxPanelP): brought to the front and shown with its label
  // and bar set, repainted at once.
  virtual void MuestreProgreso(float porcentaje, const QString& etiqueta) = 0;
  // Hides the progress panel and sends it to the back.
  virtual void OculteProgreso() = 0;
};

// The move buttons for the RsDivuz position `posicion` (from 0) of `cantidad` rows:
// no previous on the first row, no next on the last.
inline void MovimientoSegunPosicion(ListaDivuz& ventana, int posicion, int cantidad) {
  ventana.HabiliteMovimiento(posicion > 0, posicion < cantidad - 1);
}

// Makes list row `fila` the selected beam: active cell, RsDivuz position,
// NombreVigaActual, label, move buttons, and the beam read into the model.
void SeleccioneFila(Sesion& sesion, ListaDivuz& ventana, int fila);

// The view of a newly selected beam: home zoom and pan, default divisions along
// the spans and text size, drawn for the screen.
void VistaDeSeleccion(EstadoVista& vista);
