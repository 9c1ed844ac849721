#include "EliminarViga.h"

#include <algorithm>

#include "ErrorQor.h"
#include "Grid.h"
#include "ListaDivuz.h"
#include "Sesion.h"
#include "ServicioDialogos.h"

namespace {

constexpr char Titulo[] = "Eliminando Divuz del Proyecto";

// Both questions must be answered Yes; the first offers No as its default button.
bool Confirmado(ServicioDialogos& dialogos, const QString& nombre) {
  const QString viga = "Viga: " + nombre + "\n";
  if (dialogos.Mensaje(viga + "La Viga Seleccionada Será Eliminada!       \n¿Esta Usted Seguro?    ",
                       BotonesMensaje::SiNo, IconoMensaje::Exclamacion, Titulo, 2) != RespuestaSi)
    return false;
  return dialogos.Mensaje(viga + "¿Esta Seguro de Eliminar la Viga?    ", BotonesMensaje::SiNo,
                          IconoMensaje::Exclamacion, Titulo, 1) == RespuestaSi;
}

}  // namespace

void EliminarVigaSeleccionada(Sesion& s, ListaDivuz& ventana) {
  Grid& lista = ventana.Spread1();
  const int fila = lista.FilaActiva();
  if (lista.Filas() == 0 || fila < 1) return;
  try {
    // The name is read from the beam's own row, so the questions name exactly the
    // rows that go.
    Registros& rs = s.Proyecto.RsDivuz;
    rs.FijarPosicion(fila - 1);
    const std::string nombre = rs.Texto("NombreViga");
    if (!Confirmado(*s.Dialogos, QString::fromStdString(nombre))) return;
    BorrarViga(s.Proyecto, nombre);
  } catch (const ErrorQor& e) {
    InformeFallaLista(*s.Dialogos, e);
    return;
  }
  ventana.MuestreNombre({});
  ventana.ColoquePantalla();
  const int quedan = s.Proyecto.RsDivuz.Cantidad();
  if (quedan == 0) {
    ventana.DibujeSinVigas();
    return;
  }
  try {
    // The row that took the deleted one's place, or the new last row. The results in
    // memory belong to the deleted beam: the first tab shows none.
    SeleccioneFila(s, ventana, std::min(fila, quedan));
    ventana.PrimeraPestana();
    VistaDeSeleccion(s.Vista);
    ventana.DibujeVigaPantalla();
    ventana.FocoDibujo();
  } catch (const ErrorQor& e) {
    InformeFallaLista(*s.Dialogos, e);
  }
}
