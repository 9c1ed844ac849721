#include "ErrorQor.h"
#include "ProyectoViga.h"

void LeerDatosProyecto(BaseDatos&, DatosProyecto&) { throw ErrorQor(ErrBaseDatos, "Operación no disponible todavía."); }
void EscribirDatosProyecto(BaseDatos&, const DatosProyecto&) { throw ErrorQor(ErrBaseDatos, "Operación no disponible todavía."); }
