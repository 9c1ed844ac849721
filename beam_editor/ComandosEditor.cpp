/*
 * Registers "VigaDatos", which opens the beam editor for the context's list, or does nothing
 * without one.
 */
#include "ComandosEditor.h"

#include "Comandos.h"
#include "Sesion.h"
#include "VigaDatos.h"

void RegistrarEditorViga(TablaComandos& comandos) {
  comandos.Asignar("VigaDatos", [](ContextoComando& c) {
    if (c.lista) MostrarVigaDatos(c.sesion, *c.lista, c.ventana);
  });
}
