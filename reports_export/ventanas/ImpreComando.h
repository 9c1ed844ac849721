#pragma once
// The report command of the project window ("Exportar", TxButton15): the print
// options, the fill of the work database on the window's hidden picture with its
// progress panel, the report output dialog, and the window's restore afterwards.
#include "ImpreDatos.h"

class ListaDivuz;
class QWidget;
class TablaComandos;
struct Sesion;

// Fills Temporal.mdb for the chosen beams, drawing on the project window's Picture4
// while its progress panel shows each beam; the panel is hidden at the end, on a
// failure too, and the failure passes to the caller.
void LlenarImpreDatos(Sesion& sesion, ListaDivuz& lista, const OpcionesImpresion& opciones);

// The whole command. A failed fill is reported in the error box, and the window is
// restored to its selected beam and tab as after a report.
void ComandoReporte(Sesion& sesion, ListaDivuz& lista, QWidget* ventana, OpcionesImpresion& opciones);

// Gives TxButton15 its handler; the print choices live as long as the table.
void RegistrarComandoReporte(TablaComandos& tabla);
