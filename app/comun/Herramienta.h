#pragma once
// What the command-line tools share. Every failure is an exception that reaches
// main, so the project file is closed on every way out (a database left open at
// exit leaves its journal beside the project); main turns it into exit status 1
// and one Spanish line on standard error.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DatosProyecto.h"
#include "ModeloViga.h"
#include "ResultadosAnalisis.h"
#include "Senales.h"

#include <QString>

struct LineaOrdenes {
  std::vector<std::string> posicionales;
  std::map<std::string, std::string> valores;  // option -> its value
  std::set<std::string> marcas;                // options given without a value
};

// Reads argv[1..]: `conValor` options take the next word as their value, `marcas`
// stand alone, "--" ends the options (a beam named "--x" comes after it), any other
// word beginning with "--" is refused. `uso` ends each message about the line.
LineaOrdenes LeaLineaOrdenes(int argc, char** argv, const std::set<std::string>& conValor,
                             const std::set<std::string>& marcas, const std::string& uso);

struct VigaAnalizada {
  ModeloViga viga;
  DatosProyecto datos;
  ResultadosAnalisis resultados;
};

// Opens the project, reads the named beam and its project data, lets `antes` refuse
// it before any work (e.g. a size bound), analyses it, and closes the project again
// before returning or raising.
VigaAnalizada AnaliceVigaDelProyecto(
    const std::string& proyecto, const std::string& nombre,
    const std::function<void(const ModeloViga&)>& antes = nullptr);

// A folder of the tool's own in the temporary folder, made with mode 0700 from the
// name `modelo` ("travenor-XXXXXX") and removed with this object, or by the signal
// handler when a signal stops the tool on the way.
class CarpetaPropia {
 public:
  explicit CarpetaPropia(const char* modelo);
  ~CarpetaPropia();
  CarpetaPropia(const CarpetaPropia&) = delete;
  CarpetaPropia& operator=(const CarpetaPropia&) = delete;
  bool Valida() const { return error_ == 0; }
  // Why the folder could not be made, in Spanish ("permiso denegado", "la carpeta no
  // existe").
  std::string Motivo() const;
  // The temporary folder it is made in, or was to be (TMPDIR, else /tmp).
  QString Lugar() const { return lugar_; }
  QString Ruta() const { return ruta_; }
  QString Archivo(const QString& nombre) const { return ruta_ + '/' + nombre; }

 private:
  // Listed until the folder has gone: declared first, it goes last.
  std::optional<Resto> resto_;
  QString lugar_, ruta_;
  int error_ = 0;  // errno of the failed making
};

// What a tool hands Qt's application object: the program's name alone, so that no
// word of the user's (a beam named "-platform", "-style" or "-reverse") is taken as
// Qt's own option. Made before the application object, it also keeps Qt's warnings
// (fonts, runtime folder) off standard error, which holds the tool's own one line
// (a fatal one still shows), and lets the tool draw without a display. When the
// environment names no runtime folder Qt takes (a folder of the user's own, mode
// 0700), Qt is given a private one in the temporary folder, removed again with this
// object; otherwise Qt would make one there and leave it behind. Declare it before
// the application object, so that it outlives it. From here on, a signal that stops
// the tool removes what it made (Senales.h).
struct ArgumentosQt {
  explicit ArgumentosQt(char** argvPrograma);
  ~ArgumentosQt();
  ArgumentosQt(const ArgumentosQt&) = delete;
  ArgumentosQt& operator=(const ArgumentosQt&) = delete;
  int argc = 1;
  char* argv[2];

 private:
  std::unique_ptr<CarpetaPropia> tiempoEjecucion_;
};

// Runs the tool's work: 0 when it returns, 1 with its failure as one line on
// standard error when it raises. A file-size limit fails the write that passes it,
// which is reported so; it never ends the tool. A signal that stops it removes what
// it made.
int EjecuteHerramienta(const std::function<void()>& trabajo);
