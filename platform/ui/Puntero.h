#pragma once
// The screen's mouse pointer, one setting for the whole program: the hourglass
// stays until a later step sets the arrow back, however many times it was set.
enum class Puntero { Normal, Espera };

void PunteroPantalla(Puntero puntero);
Puntero PunteroActual();

// The hourglass while the guard lives, the arrow again however the scope is left
// (an early return, a failure), as CongelarDibujo does for a window's redrawing.
class PunteroEspera {
 public:
  PunteroEspera() { PunteroPantalla(Puntero::Espera); }
  ~PunteroEspera() { PunteroPantalla(Puntero::Normal); }
  PunteroEspera(const PunteroEspera&) = delete;
  PunteroEspera& operator=(const PunteroEspera&) = delete;
};
