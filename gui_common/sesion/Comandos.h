#pragma once
// The table of commands a window offers: identifier ("ID_..." of a tool, or a
// button's name), caption, tooltip, handler and an enabled-when check. A window
// builds its tools and buttons from its table and runs every click through it, so
// a command whose window lives in a library above the shell (beam editor,
// catalogs, reports, CAD export) is one more row: the program registers its handler
// at start-up in the session's table (Sesion::Comandos), and each window takes the
// handlers it has none of its own for from there. A command with no handler is
// shown disabled. A command reached by a tool and by a button (ID_Editar and
// TxButton19, ID_Marbelo and QorButton1) is registered under both identifiers.
#include <QString>
#include <functional>
#include <vector>

class ListaDivuz;
class QWidget;
struct Sesion;

// What a handler is run with.
struct ContextoComando {
  Sesion& sesion;
  QWidget* ventana = nullptr;   // the window the command came from: the parent of its dialogs
  ListaDivuz* lista = nullptr;  // the project window, when the command came from it
};

using AccionComando = std::function<void(ContextoComando&)>;
using CondicionComando = std::function<bool(const ContextoComando&)>;

struct Comando {
  QString id;
  QString titulo;
  QString ayuda;                // the tooltip; empty for none
  AccionComando accion;         // none: the command is shown disabled and does nothing
  CondicionComando habilitado;  // none: enabled whenever it has a handler
};

class TablaComandos {
 public:
  // Adds the command, or replaces the one of the same identifier.
  void Registrar(Comando comando);
  // Gives the command of that identifier its handler and check, adding the command
  // (with no caption) when the table does not hold it yet.
  void Asignar(const QString& id, AccionComando accion, CondicionComando habilitado = {});
  // Takes from `registrados` the handler and check of every command here that has
  // no handler; their captions stay.
  void Completar(const TablaComandos& registrados);

  const Comando* Buscar(const QString& id) const;  // nullptr when unknown
  const std::vector<Comando>& Todos() const { return comandos_; }

  // Has a handler, and its check (if any) holds in `contexto`.
  bool Habilitado(const QString& id, const ContextoComando& contexto) const;
  // Runs the command when it is enabled; a failure that escapes its handler is
  // shown in the error box and the window stays as the handler left it. False
  // when nothing ran (unknown, without handler, disabled, or failed).
  bool Ejecutar(const QString& id, ContextoComando& contexto) const;

 private:
  Comando* Encontrar(const QString& id);
  std::vector<Comando> comandos_;
};
