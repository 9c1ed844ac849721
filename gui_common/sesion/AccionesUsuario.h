#pragma once
// The windows' rule for their failure boxes: one action of the user's says each of
// its failures once. An action begins where the user acts and lasts until the next
// one begins, so the redraws that follow it (an opening's resizes, the drawing after
// a refused analysis, the restore after a command) repeat nothing it said, while a
// failure it has not said yet is always said. An action that opens a window holds
// itself open while the window is up (Abierta): the actions taken there are parts of
// it, what they say counts as said by it, and once the window has closed it is the
// present action again, so what follows says nothing said while the window was up.
#include <QString>
#include <functional>
#include <memory>

class AccionesUsuario {
  struct Accion;

 public:
  // The user acts: a new action begins, a part of the open one if there is one.
  void Nueva();
  // Runs `caja`, which shows a failure, unless the present action has shown it
  // already. A failure is known by its box's text, blanks at its ends aside, and title.
  void Diga(const QString& texto, const QString& titulo, const std::function<void()>& caja);

  // Holds the present action open for its own lifetime, and makes it the present
  // action again at its end.
  class Abierta {
   public:
    explicit Abierta(AccionesUsuario& acciones);
    ~Abierta();
    Abierta(const Abierta&) = delete;
    Abierta& operator=(const Abierta&) = delete;

   private:
    AccionesUsuario& acciones_;
    std::shared_ptr<Accion> propia_, exterior_;  // the action held, and the one open before
  };

 private:
  std::shared_ptr<Accion> actual_, abierta_;
};
