#pragma once
// The project window's delete-beam command.
struct Sesion;
class ListaDivuz;

// Deletes the beam of the list's active row after two questions: its rows of all
// nine beam tables in one transaction, then its list row; the beam that takes its
// place (or the new last one) is selected and drawn on the first tab, or the
// picture is left with the background grid alone when no beam is left. A failure
// is reported and leaves the project file, the list and the selection as they were.
void EliminarVigaSeleccionada(Sesion& sesion, ListaDivuz& ventana);
