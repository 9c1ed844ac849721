/*
 * Keeps each tool as a QAction in one hash and each menu in another, both keyed by identifier.
 * Agregar and AgregarMenu create and register them, Colocar places them, and every state setter
 * and getter goes through Herramienta. An unknown identifier is skipped by the setters and read as
 * false by the getters.
 */
#include "Herramientas.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

BarraHerramientas::BarraHerramientas(QWidget* ventana) : QObject(ventana), ventana_(ventana) {
  setObjectName("Menu1");
}

QAction* BarraHerramientas::Agregar(const QString& id, const QString& titulo,
                                    const QString& ayuda, bool presionable) {
  auto* accion = new QAction(titulo, ventana_);
  accion->setObjectName(id);
  accion->setToolTip(ayuda);
  accion->setCheckable(presionable);
  connect(accion, &QAction::triggered, this, [this, id] { emit ToolClick(id); });
  // Insert replaces an earlier entry under the same identifier; the earlier action stays alive,
  // parented to the window.
  herramientas_.insert(id, accion);
  return accion;
}

QMenu* BarraHerramientas::AgregarMenu(QMenuBar* barra, const QString& id, const QString& titulo) {
  QMenu* menu = barra->addMenu(titulo);
  menu->setObjectName(id);
  // The menu's action carries the identifier as well, so Herramienta's result for a menu reports
  // it through objectName.
  menu->menuAction()->setObjectName(id);
  // aboutToShow fires each time the menu opens, before it appears, so a ToolClick handler can set
  // its tools' states first.
  connect(menu, &QMenu::aboutToShow, this, [this, id] { emit ToolClick(id); });
  menus_.insert(id, menu);
  return menu;
}

void BarraHerramientas::Colocar(QMenu* menu, const QStringList& ids) {
  for (const QString& id : ids) {
    // An unknown identifier is skipped silently, and so is its place.
    if (id.isEmpty()) menu->addSeparator();
    else if (QAction* a = Herramienta(id)) menu->addAction(a);
  }
}

void BarraHerramientas::Colocar(QToolBar* barra, const QStringList& ids) {
  for (const QString& id : ids) {
    if (id.isEmpty()) barra->addSeparator();
    else if (QAction* a = Herramienta(id)) barra->addAction(a);
  }
}

QAction* BarraHerramientas::Herramienta(const QString& id) const {
  // Menus are looked up first, so an identifier registered as both a menu and a tool gives the
  // menu's action.
  if (QMenu* m = menus_.value(id)) return m->menuAction();
  return herramientas_.value(id);
}

QMenu* BarraHerramientas::Menu(const QString& id) const { return menus_.value(id); }

void BarraHerramientas::Habilitar(const QString& id, bool habilitada) {
  if (QAction* a = Herramienta(id)) a->setEnabled(habilitada);
}
bool BarraHerramientas::Habilitada(const QString& id) const {
  QAction* a = Herramienta(id);
  return a && a->isEnabled();
}
void BarraHerramientas::Mostrar(const QString& id, bool visible) {
  if (QAction* a = Herramienta(id)) a->setVisible(visible);
}
bool BarraHerramientas::Visible(const QString& id) const {
  QAction* a = Herramienta(id);
  return a && a->isVisible();
}
void BarraHerramientas::Presionar(const QString& id, bool presionada) {
  if (QAction* a = Herramienta(id)) a->setChecked(presionada);
}
bool BarraHerramientas::Presionada(const QString& id) const {
  QAction* a = Herramienta(id);
  return a && a->isChecked();
}
