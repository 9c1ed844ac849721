/*
 * Keeps commands in a vector, in the order they were added, and finds them by a linear search on
 * the identifier. Registrar replaces a whole row, Asignar creates a row with no caption, and
 * Completar fills only the rows with no handler from another table. Ejecutar checks Habilitado
 * first, then runs the handler under EjecuteProtegido.
 */
#include "Comandos.h"

#include <algorithm>

#include "InformeFalla.h"
#include "Sesion.h"

Comando* TablaComandos::Encontrar(const QString& id) {
  auto i = std::find_if(comandos_.begin(), comandos_.end(),
                        [&id](const Comando& c) { return c.id == id; });
  return i == comandos_.end() ? nullptr : &*i;
}

const Comando* TablaComandos::Buscar(const QString& id) const {
  // The const lookup reuses the non-const search; nothing is changed through it.
  return const_cast<TablaComandos*>(this)->Encontrar(id);
}

void TablaComandos::Registrar(Comando comando) {
  if (Comando* c = Encontrar(comando.id)) *c = std::move(comando);
  else comandos_.push_back(std::move(comando));
}

void TablaComandos::Asignar(const QString& id, AccionComando accion, CondicionComando habilitado) {
  Comando* c = Encontrar(id);
  if (!c) c = &comandos_.emplace_back(Comando{id, {}, {}, {}, {}});
  c->accion = std::move(accion);
  c->habilitado = std::move(habilitado);
}

void TablaComandos::Completar(const TablaComandos& registrados) {
  for (Comando& c : comandos_) {
    // A command that already has a handler keeps it, so a window's own handler wins over the one
    // registered in the session.
    const Comando* r = c.accion ? nullptr : registrados.Buscar(c.id);
    if (!r) continue;
    c.accion = r->accion;
    c.habilitado = r->habilitado;
  }
}

bool TablaComandos::Habilitado(const QString& id, const ContextoComando& contexto) const {
  const Comando* c = Buscar(id);
  return c && c->accion && (!c->habilitado || c->habilitado(contexto));
}

bool TablaComandos::Ejecutar(const QString& id, ContextoComando& contexto) const {
  if (!Habilitado(id, contexto)) return false;
  // The copy keeps the function alive even when Registrar or Asignar reallocates the vector, or
  // replaces this row, while the handler runs.
  const AccionComando accion = Buscar(id)->accion;  // a handler may change the table
  return EjecuteProtegido(*contexto.sesion.Dialogos, [&] { accion(contexto); });
}
