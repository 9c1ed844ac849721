#pragma once
// The modal services every window asks of the desktop: message and input boxes,
// file, folder and colour choosers, opening a file with its program, the beep.
// Windows reach them through this interface only, so that tests can run every
// modal flow headless with the scripted DialogosGuion.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QPrinter;

// Buttons of a message box, by the numbers the windows store and compare.
enum class BotonesMensaje : int {
  Aceptar = 0,
  AceptarCancelar = 1,
  AnularReintentarOmitir = 2,
  SiNoCancelar = 3,
  SiNo = 4,
  ReintentarCancelar = 5,
};

enum class IconoMensaje : int {
  Ninguno = 0,
  Critico = 16,
  Pregunta = 32,
  Exclamacion = 48,
  Informacion = 64,
};

// The button the user chose; the numbers are the ones kept in RespuestaMensaje.
enum RespuestaMensaje : int16_t {
  RespuestaAceptar = 1,
  RespuestaCancelar = 2,
  RespuestaAnular = 3,
  RespuestaReintentar = 4,
  RespuestaOmitir = 5,
  RespuestaSi = 6,
  RespuestaNo = 7,
};

struct PeticionMensaje {
  QString texto;
  BotonesMensaje botones = BotonesMensaje::Aceptar;
  IconoMensaje icono = IconoMensaje::Ninguno;
  QString titulo;
  int predeterminado = 1;  // 1 first button, 2 second, 3 third
};

// Why the desktop did not open a file or folder: no launcher (xdg-open) to ask, or
// how the launcher ended (its documented statuses 1 to 4, or anything else).
enum class CausaNoAbierto {
  SinLanzador,
  OrdenRechazada,    // status 1: the launcher refused its command line
  NoEncontrado,      // status 2: the file is not there
  SinPrograma,       // status 3: a tool the desktop needs is missing
  AccionFallida,     // status 4: the program that opens it failed
  FinAnormal,        // another status, or ended by a signal
};

// The cause of a launcher that ended with `estado` (its exit status, -1 when a
// signal ended it).
CausaNoAbierto CausaDeLanzador(int estado);

struct PeticionArchivo {
  QString titulo;
  QString carpeta;  // folder shown first
  QString nombre;   // file name proposed (save dialogs)
  QString filtro;   // Qt filter text, e.g. "Proyectos (*.vig)"
  // Open dialogs: any name typed is returned, on disk or not, and the caller says
  // what becomes of it (asks whether to create it, or names why it cannot open it).
  // Otherwise the dialog returns only a file it finds.
  bool cualquierNombre = false;
  // Save dialogs: ask in Spanish before an existing file is replaced, and give a
  // bare name the suffix of the filter's first pattern.
  bool preguntarReemplazo = false;
  // Save dialogs: why a chosen file cannot be written, empty when it can. A refused
  // file is named with that reason before any question, and the dialog comes back.
  std::function<QString(const QString&)> rechazo = {};
};

class ServicioDialogos {
 public:
  virtual ~ServicioDialogos() = default;

  // Shows the message box and returns the chosen button. Closing the box answers
  // Cancel, or No for Yes/No, or OK when OK is its only button.
  virtual int16_t MostrarMensaje(const PeticionMensaje& peticion) = 0;

  // An input box; std::nullopt when the user cancels.
  virtual std::optional<QString> Entrada(const QString& texto, const QString& titulo,
                                         const QString& valorInicial) = 0;

  // File choosers; the empty text when the user cancels.
  virtual QString AbrirArchivo(const PeticionArchivo& peticion) = 0;
  virtual QString GuardarArchivo(const PeticionArchivo& peticion) = 0;
  virtual QString ElegirCarpeta(const QString& titulo, const QString& carpetaInicial) = 0;

  // Colours are colour values 00BBGGRR; std::nullopt when the user cancels.
  virtual std::optional<uint32_t> ElegirColor(uint32_t colorInicial) = 0;

  // The print dialog on a printer the caller prepared (paper, pages); false when
  // the user cancels.
  virtual bool ElegirImpresora(QPrinter& impresora) = 0;

  // Hands a file or folder to the desktop's program for it and returns at once,
  // without waiting for that program. When the desktop cannot open it, now or when
  // its launcher ends in failure, the user is told which file or folder, to open it
  // by hand.
  virtual void AbrirConEscritorio(const QString& ruta) = 0;

  virtual void Pitido() = 0;

  // Shorthand for the common message box.
  int16_t Mensaje(const QString& texto, BotonesMensaje botones, IconoMensaje icono,
                  const QString& titulo, int predeterminado = 1) {
    return MostrarMensaje(PeticionMensaje{texto, botones, icono, titulo, predeterminado});
  }

 protected:
  // The message naming a file or folder the desktop could not open, and why.
  void NoSePudoAbrir(const QString& ruta, CausaNoAbierto causa);
};

// The suffix of the first pattern of a file filter ("*.pdf (*.pdf)" gives "pdf"); the
// save dialog gives it to a name typed without one.
QString SufijoDeFiltro(const QString& filtro);
