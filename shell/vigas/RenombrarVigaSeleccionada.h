#pragma once
// The project window's rename-beam command.
class QWidget;
class ListaDivuz;
struct Sesion;

// The button: with beams in the project, positions RsDivuz at the list's active
// row, shows the rename dialog over `padre` and, when it was accepted, renames the
// beam; the picture then takes the focus.
void ComandoRenombrar(Sesion& sesion, ListaDivuz& ventana, QWidget* padre);

// Gives the beam at the current row of RsDivuz the name NuevoNombreViga in the nine
// beam tables (one transaction), reads the list again in name order and selects,
// reads and draws its first beam, analysed when a result tab is showing. A failure
// is reported and leaves the project file, the list and the selection as they were.
void RenombrarVigaSeleccionada(Sesion& sesion, ListaDivuz& ventana);
