#pragma once
// The screen's mouse pointer, one setting for the whole program: the hourglass
// stays until a later step sets the arrow back, however many times it was set.
enum class Puntero { Normal, Espera };

void PunteroPantalla(Puntero puntero);
Puntero PunteroActual();
