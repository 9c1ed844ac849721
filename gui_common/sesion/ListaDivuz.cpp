#include "ListaDivuz.h"

#include "Grid.h"
#include "Sesion.h"

// Keeps the list's active cell, the RsDivuz position and the session's beam name in step: list row
// r is position r - 1, so row 1 is position 0. The beam is read last, after the label and move
// buttons already show the new selection.
void SeleccioneFila(Sesion& s, ListaDivuz& ventana, int fila) {
  Registros& rs = s.Proyecto.RsDivuz;
  ventana.Spread1().FijarCeldaActiva(1, fila);
  rs.FijarPosicion(fila - 1);
  s.Viga.NombreVigaActual = rs.Texto("NombreViga");
  ventana.MuestreNombre(QString::fromStdString(s.Viga.NombreVigaActual));
  MovimientoSegunPosicion(ventana, rs.Posicion(), rs.Cantidad());
  LeerViga(s.Proyecto.BDProyecto, s.Viga);
}

void VistaDeSeleccion(EstadoVista& v) {
  v.FactorZoom = 1;
  v.PanVistaX = 0;
  v.PanVistaY = 0;
  v.DivisionesTramo = 10;
  v.DibujoPantalla = true;
  v.FactorTexto = 1;
}
