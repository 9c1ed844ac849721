#pragma once
// The words the windows name a stored value by, as their own fields show it: a load
// by its button, row, column and span as the load dialogs do, a value of the project
// data by the project data dialog's label. The command-line tools keep the file's
// table and field names.
#include <QString>
#include <string_view>

#include "FormasCarga.h"
#include "OperacionesModelo.h"

class ErrorQor;

// The beam editor's load buttons, kinds 1 to 8, as their tooltips read.
inline constexpr const char* BotonesCarga[8] = {
    " Carga Uniforme ",           " Cargas Puntuales ",          " Cargas Parciales Uniformes ",
    " Carga Triangular ",         " Carga Trapezoidal Tipo 1 ",  " Triangular Derecha ",
    " Triangular Izquierda ",     " Carga Trapezoidal Tipo 2 "};
// A load kind as its button names it: "Cargas Puntuales".
QString NombreBotonCarga(TipoCarga tipo);

// What a place on a span must be, as the load dialogs end their refusal: "debe
// estar entre 0 y 4.5 m, la longitud del tramo 2    ", or on a span that runs
// backwards, why no place is on it (TramoHaciaAtras).
QString LimitesDelTramo(double largo, int tramo);
// A cell of a multi-row dialog as messages name it: "La Posición de la Fila 2,
// Columna "Lp (m)"".
QString CeldaDeCarga(const FormaCargaMultiple& forma, int columna, int fila, const char* que);
// The field of a ramp under a trapezoid, as its dialog labels it.
inline constexpr char CampoRampa[] = "La (m)";

// A load outside its span as the editor's save refuses it: "Cargas Puntuales, tramo
// 3: La Posición de la Fila 1, Columna "Lp (m)" vale 1.6 y debe estar entre 0 y 1.5
// m, la longitud del tramo 3    ".
QString TextoCargaFuera(const CargaFuera& f);

// The project data dialog's label of a GeneralProyecto column of a number or a
// yes/no ("FC": "Concreto (kgf/cm2)  F'c =", "PPV": the caption of its tick box);
// the column's own name for any other.
QString EtiquetaDatoProyecto(std::string_view columna);
// A label as messages quote it: without the "=" and the blanks around it.
QString EtiquetaCitada(std::string_view columna);

// A failure as the windows show it: a refused load or project data value in the
// words above, with the beam it belongs to; any other failure by its description.
QString TextoEnPantalla(const ErrorQor& error);
