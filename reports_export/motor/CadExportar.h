#pragma once
// The CAD export without its window: writes concrete beams of an open project,
// with their analysis and design results, into a CAD project database (.Cad).
// The export window, the command-line tool and the benchmark call it.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BaseDatos.h"
#include "CadFilas.h"
#include "ErrorQor.h"
#include "Registros.h"

// The tables a CAD project must hold before anything is written to it.
extern const std::vector<std::string_view> TablasCad;

enum class ModoCad {
  Nuevo,   // a new CAD project from the template, replacing the target once all went well
  Anexar,  // into the existing target; a missing target is made as a new one
};

// A row of the export list: the beam's name and whether it is to be exported.
// Rows not marked still count for the progress.
struct FilaExportar {
  std::string nombre;
  bool marcada = true;
};

struct PedidoCad {
  std::string destino;    // the CAD project file
  std::string plantilla;  // the empty CAD project, ImagenCAD8.qor
  // Files the export reads besides the project and the template (the report work
  // database): the target may be none of them.
  std::vector<std::string> entradas;
  ModoCad modo = ModoCad::Anexar;
  ApoyoCad apoyo = ApoyoCad::SobreDivuz;
  // The date of a new CAD project's general row; the system date when empty.
  std::function<std::chrono::year_month_day()> hoy;
  // The progress value (0 to 100) as each list row is reached.
  std::function<void(double)> progreso;
};

struct ResultadoCad {
  int exportadas = 0;             // beams written and committed
  std::optional<ErrorQor> falla;  // what stopped the export, if anything did
};

// Exports the marked rows, in order. Each beam is read from the project and
// analysed first, then its rows (found by its name, case ignored, in all thirteen
// beam tables) are replaced in one transaction: a failure leaves that beam as it
// was in the CAD project and stops the export, beams before it staying. A new CAD
// project is built in a temporary file beside the target and put in its place only
// when every beam was written, so a failure leaves the disk as it was. A target
// that is one of the files read (the project, the template, `entradas`), a folder,
// read-only, not a CAD project or damaged (SQLite's quick check) is refused
// untouched, before any beam is analysed.
ResultadoCad ExportarVigasCAD(BaseDatos& proyecto, const std::vector<FilaExportar>& filas,
                              const PedidoCad& pedido);

// Refuses a target that is one of the files the export reads (the project, the
// template, `entradas`), a folder or read-only, naming it: what the export checks
// first, for the window to ask before any question.
void CompruebeDestinoCad(const BaseDatos& proyecto, const PedidoCad& pedido);

// The concrete beams of the project in the project window's list order.
Registros AbrirRegistrosExportar(BaseDatos& proyecto);

// The file proposed for a project's CAD export: the project's file name with its
// last extension replaced by ".cad", or ".cad" added when it has none.
std::string NombreCadPredeterminado(const std::string& nombreProyecto);

// The CAD program's projects folder: the setting "CarpetaMarbelo" beside the
// user's name, else "Qor Software/Marbelo8/Proyectos" under the root (TRAVENOR_RAIZ
// or the home folder). The folder is the CAD program's: it may be missing, and it is
// never made here.
std::string CarpetaProyectosCad();
