#pragma once
// The program's process-wide state, held in one object that main() creates and
// every window and procedure reaches through a reference (tests build their own).
// It is made of named parts, so a procedure that needs only one of them can take
// that part alone; every value is still reached by its own name on the session.
#include <QChar>
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AccionesUsuario.h"
#include "CatalogoPerfiles.h"
#include "Comandos.h"
#include "DatosProyecto.h"
#include "EstadoVista.h"
#include "ModeloViga.h"
#include "ProyectoViga.h"
#include "QorToolTip.h"
#include "ResultadosAnalisis.h"
#include "ResumenAcero.h"

class ServicioDialogos;

// Set by the start-up preparation and kept for the whole run.
struct SesionPrograma {
  QString VersionPrograma;   // "6.0"
  QChar SeparadorDecimal;    // of the user's regional settings
  QChar SeparadorMiles;
  QString CarpetaPrograma;   // templates, installation files, reports, manual, help; never written
  QString CarpetaDatos;      // the per-user data folder
  QString CarpetaProyectos;  // CarpetaDatos/Proyectos
  QString CarpetaPerfiles;   // CarpetaDatos/Perfiles
  QString NombreUsuario;
};

// The open project, its one beam, and that beam's analysis and view.
struct SesionProyecto {
  // The current project, by its file title alone; its file lies in CarpetaProyectos.
  QString NombreProyecto;
  bool ProyectoNuevo = false;  // the new-project command is showing the project data

  ModeloViga Viga;
  DatosProyecto Datos;
  ProyectoAbierto Proyecto;  // BDProyecto, RsDivuz, NombreVigaCopia, VigaNueva, VigaSalvada
  ResultadosAnalisis Resultados;
  ResumenAcero Resumen;  // the per-span steel summary, filled by CalculeAceroTramos
  EstadoVista Vista;
  uint8_t SinFocoDibujo = 0;  // 1 while the beam editor moves the project window's selection
};

// Settings of the settings file, read at start-up.
struct SesionAjustes {
  QString ArchivoTapiz;
  uint8_t AlineacionVerticalTapiz = 0;    // 0 centred, 1 top, 2 bottom
  uint8_t AlineacionHorizontalTapiz = 0;  // 0 left, 1 centred, 2 right
  bool AjustarTapiz = false;
  uint8_t EstiloImagenTapiz = 0;          // 0 to 27
  AjustesToolTip ToolTip;                 // TamanoLetraToolTip, ColorFondoToolTip, ...
  QString ArchivoAyuda;
};

// Values that modal dialogs hand back to their opener.
struct SesionRespuestas {
  bool DialogoAceptado = false;
  bool CargaAceptada = false;     // a span-load dialog stored its load
  // Per span 0 to NT: 1 for each span the beam editor hands to a span-load dialog.
  std::vector<int16_t> TramoSeleccionado;
  std::string NuevoNombreViga;    // chosen in the rename dialog
  QDate FechaCalendario;          // handed to and back from the date picker
  QString MensajeTexto;           // the text of the message box in hand
  int16_t RespuestaMensaje = 0;   // the answer of the last one (6 Yes, 7 No)
};

// What the windows use of the desktop and of the libraries above them.
struct SesionServicios {
  // The desktop's dialogs, or the scripted ones in tests.
  ServicioDialogos* Dialogos = nullptr;
  // Commands of the windows written in libraries above the shell (beam editor,
  // catalogs, reports, CAD export), registered by the program at start-up or by a
  // test; the main window and the project window run them by identifier.
  TablaComandos Comandos;
  // Called whenever NombreProyecto changes (e.g. the project window opened another
  // project), so that the main window's caption names the project open.
  std::function<void()> ProyectoCambiado;
  // The failures shown in the user's present action (InformeUnaVez): the redraws
  // that follow say them no more.
  AccionesUsuario Acciones;
};

// The section catalogs (CatalogoPerfiles.h): BDCatalogo, RsCatalogo, RutaTablaPerfiles,
// NombreTablaPerfiles and the section picker's last listing.
struct Sesion : SesionPrograma, SesionProyecto, SesionAjustes, SesionRespuestas, SesionServicios,
                CatalogoPerfiles {};
