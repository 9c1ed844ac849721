/*
 * Runs the project window's report command. The beam-choice dialog gets the list's names. An
 * accepted choice first resets a zoomed view, then the work database is filled with the list's
 * progress panel showing, and the output dialog opens. The list is restored after a reported
 * failure too.
 */
#include "ImpreComando.h"

#include <memory>

#include "Comandos.h"
#include "Grid.h"
#include "ImpreDivuz.h"
#include "ImpreReport.h"
#include "InformeFalla.h"
#include "ListaDivuz.h"
#include "Puntero.h"
#include "Sesion.h"

void LlenarImpreDatos(Sesion& s, ListaDivuz& lista, const OpcionesImpresion& opciones) {
  struct Panel {
    ListaDivuz& lista;
    // Hides the progress panel when the function leaves, by return or by exception.
    ~Panel() { lista.OculteProgreso(); }
  } panel{lista};
  DatosImpresion d{s.Proyecto, s.Viga, s.Datos, s.Resultados, s.Vista, s.Resumen,
                   s.NombreUsuario, s.VersionPrograma, RutaTemporal(s.CarpetaDatos)};
  LlenarDatosReporte(d, opciones, lista.Picture4(),
                     [&](float valor, const QString& etiqueta) { lista.MuestreProgreso(valor, etiqueta); });
  s.SinFocoDibujo = 0;
}

void ComandoReporte(Sesion& s, ListaDivuz& lista, QWidget* ventana, OpcionesImpresion& opciones) {
  Grid& spread = lista.Spread1();
  if (spread.Filas() == 0) return;
  QStringList nombres;
  for (int fila = 1; fila <= spread.Filas(); ++fila) nombres << spread.Texto(1, fila);
  ImpreDivuz::Unica().Instancia(s, nombres, opciones, ventana).exec();
  if (!s.DialogoAceptado) return;
  EstadoVista& v = s.Vista;
  // The fill is given s.Vista, so a zoomed view is put back to its defaults and redrawn first.
  if (v.FactorZoom != 1.0) {
    v.FactorZoom = 1.0;
    v.PanVistaX = v.PanVistaY = 0;
    v.DivisionesTramo = 10;
    v.DibujoPantalla = true;
    v.FactorTexto = 1.0;
    lista.DibujeVigaPantalla();
  }
  try {
    {
      // Scoped so the hourglass ends before the output dialog opens.
      PunteroEspera espera;
      LlenarImpreDatos(s, lista, opciones);
    }
    ImpreReport::Unica().Instancia(s, ventana).exec();
  } catch (const std::exception& e) {
    InformeUnaVez(s, e);
  }
  lista.RestaurarTrasComando();
  s.DialogoAceptado = false;
}

void RegistrarComandoReporte(TablaComandos& tabla) {
  // Shared by the handler's copies, so the choices persist between presses.
  auto opciones = std::make_shared<OpcionesImpresion>();
  tabla.Asignar("TxButton15", [opciones](ContextoComando& c) {
    if (c.lista) ComandoReporte(c.sesion, *c.lista, c.ventana, *opciones);
  });
}
