/*
 * Each action keeps the failures it has shown and a link to the action it is part of. Diga records
 * a failure in the present action and in every enclosing one before showing it, and Abierta saves
 * and restores the present and open actions around a window's life.
 */
#include "AccionesUsuario.h"

#include <set>
#include <utility>

struct AccionesUsuario::Accion {
  std::set<std::pair<QString, QString>> dichas;  // text and title of each box shown
  std::shared_ptr<Accion> exterior;              // the open action this one is a part of
};

void AccionesUsuario::Nueva() { actual_ = std::make_shared<Accion>(Accion{{}, abierta_}); }

void AccionesUsuario::Diga(const QString& texto, const QString& titulo, const std::function<void()>& caja) {
  if (!actual_) Nueva();
  const std::pair<QString, QString> falla{texto.trimmed(), titulo};
  // insert fails on a pair already held, so a repeated failure returns here without showing
  // anything.
  if (!actual_->dichas.insert(falla).second) return;
  for (Accion* a = actual_->exterior.get(); a; a = a->exterior.get()) a->dichas.insert(falla);
  caja();
}

AccionesUsuario::Abierta::Abierta(AccionesUsuario& acciones) : acciones_(acciones), exterior_(acciones.abierta_) {
  if (!acciones_.actual_) acciones_.Nueva();
  propia_ = acciones_.abierta_ = acciones_.actual_;
}

AccionesUsuario::Abierta::~Abierta() {
  acciones_.actual_ = propia_;
  acciones_.abierta_ = exterior_;
}
