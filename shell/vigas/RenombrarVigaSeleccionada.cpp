#include "RenombrarVigaSeleccionada.h"

#include "Analisis.h"
#include "ErrorQor.h"
#include "Grid.h"
#include "ListaDivuz.h"
#include "Renombrar.h"
#include "Sesion.h"

void ComandoRenombrar(Sesion& s, ListaDivuz& ventana, QWidget* padre) {
  Registros& rs = s.Proyecto.RsDivuz;
  if (rs.Cantidad() == 0) return;
  try {
    rs.FijarPosicion(ventana.Spread1().FilaActiva() - 1);
  } catch (const ErrorQor& e) {
    InformeFallaLista(*s.Dialogos, e);
    return;
  }
  Renombrar::Unica().Instancia(s, padre).exec();
  Renombrar::Unica().Descargar();  // the next opening starts afresh
  if (s.DialogoAceptado) {
    RenombrarVigaSeleccionada(s, ventana);
    s.DialogoAceptado = false;
  }
  ventana.FocoDibujo();
}

void RenombrarVigaSeleccionada(Sesion& s, ListaDivuz& ventana) {
  ProyectoAbierto& p = s.Proyecto;
  try {
    RenombrarViga(p, p.RsDivuz.Texto("NombreViga"), s.NuevoNombreViga);
  } catch (const ErrorQor& e) {
    InformeFallaLista(*s.Dialogos, e);
    return;
  }
  try {
    // The new name takes its place in name order; the first beam is selected.
    p.RsDivuz.Requery();
    ventana.ColoquePantalla();
    SeleccioneFila(s, ventana, 1);
    // A result tab shows the results of the beam it draws.
    if (ventana.PestanaActiva() > 1)
      AnalizarVigaContinua([&](DatosProyecto& d) { LeerDatosProyecto(p.BDProyecto, d); }, s.Viga,
                           s.Datos, s.Resultados);
    VistaDeSeleccion(s.Vista);
    ventana.DibujeVigaPantalla();
  } catch (const ErrorQor& e) {
    InformeFallaLista(*s.Dialogos, e);
  }
}
