#include "DibujeViga.h"

// The painter's layers are being written; until then it only clears the picture.
void DibujeViga(Lienzo& lienzo, ContextoDibujo& ctx) {
  lienzo.BloqueeActualizacion();
  lienzo.Cls();
  CalculeCoordenadasJuntas(ctx.viga, ctx.vista);
  lienzo.LibereActualizacion();
  lienzo.Refresh();
}

void CalculeCoordenadasJuntas(const ModeloViga&, EstadoVista&) {}
