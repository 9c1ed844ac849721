#include "CuadriculaFondo.h"

#include "ListaDivuz.h"
#include "Sesion.h"

void CuadriculaFondo(Sesion& s, bool presionada, ListaDivuz& ventana) {
  s.Vista.CuadriculaActiva = presionada;
  if (ventana.Cargando()) return;
  // Without beams the model in memory is no beam of this project: grid alone.
  if (s.Proyecto.RsDivuz.Cantidad() > 0)
    ventana.DibujeVigaPantalla();
  else
    ventana.DibujeSinVigas();
  ventana.FocoDibujo();
}
