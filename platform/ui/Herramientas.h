#pragma once
// Menu bars and button bars whose tools are addressed by identifier ("ID_..."):
// each tool is one QAction whose objectName is its identifier, placed in any
// number of menus and tool bars, with enabled, visible and pressed states. A click
// on a tool, or the opening of a menu, raises ToolClick with the identifier.
#include <QHash>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

class BarraHerramientas : public QObject {
  Q_OBJECT

 public:
  explicit BarraHerramientas(QWidget* ventana);

  // A new tool; a pressable tool keeps its pressed state between clicks.
  QAction* Agregar(const QString& id, const QString& titulo, const QString& ayuda = {},
                   bool presionable = false);
  // A menu of the menu bar; opening it raises ToolClick with its identifier.
  QMenu* AgregarMenu(QMenuBar* barra, const QString& id, const QString& titulo);
  // Places existing tools, in order; an empty identifier is a separator.
  void Colocar(QMenu* menu, const QStringList& ids);
  void Colocar(QToolBar* barra, const QStringList& ids);

  QAction* Herramienta(const QString& id) const;  // nullptr when unknown
  QMenu* Menu(const QString& id) const;            // nullptr when unknown

  void Habilitar(const QString& id, bool habilitada);
  bool Habilitada(const QString& id) const;
  void Mostrar(const QString& id, bool visible);
  bool Visible(const QString& id) const;
  void Presionar(const QString& id, bool presionada);
  bool Presionada(const QString& id) const;

 signals:
  void ToolClick(const QString& id);

 private:
  QWidget* ventana_;
  QHash<QString, QAction*> herramientas_;
  QHash<QString, QMenu*> menus_;
};
