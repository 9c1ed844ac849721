#pragma once
// The dialog services for tests: each call takes the next scripted answer and is
// recorded. A call that finds no answer of its kind is noted in Errores() and
// answers as a cancelled dialog, so a test fails instead of blocking.
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "Puntero.h"
#include "ServicioDialogos.h"

enum class TipoDialogo { Mensaje, Entrada, AbrirArchivo, GuardarArchivo, Carpeta, Color, Impresora };

struct LlamadaDialogo {
  TipoDialogo tipo;
  PeticionMensaje mensaje;    // Mensaje; Entrada keeps its texto and titulo here too
  PeticionArchivo archivo;    // AbrirArchivo, GuardarArchivo, Carpeta
  QString valorInicial;       // Entrada
  uint32_t colorInicial = 0;  // Color
  Puntero puntero = PunteroActual();  // the mouse pointer as the dialog came up
};

class DialogosGuion : public ServicioDialogos {
 public:
  // Scripted answers, taken in order.
  void ResponderMensaje(int16_t respuesta);
  void ResponderEntrada(std::optional<QString> texto);
  // "" cancels. A file not found is refused by a dialog that must find its file,
  // which takes the next answer.
  void ResponderAbrir(const QString& ruta);
  void ResponderGuardar(const QString& ruta);  // "" cancels
  void ResponderCarpeta(const QString& ruta);  // "" cancels
  void ResponderColor(std::optional<uint32_t> color);
  // The print dialog prints to this PDF file; "" cancels.
  void ResponderImpresora(const QString& rutaPdf);
  // Whether the desktop opens what AbrirConEscritorio is given (true by default);
  // when it does not, for want of a launcher unless a cause is given.
  void EscritorioResponde(bool exito, CausaNoAbierto causa = CausaNoAbierto::SinLanzador) {
    escritorioExito_ = exito;
    causaEscritorio_ = causa;
  }

  const std::vector<LlamadaDialogo>& Llamadas() const { return llamadas_; }
  const QStringList& Abiertos() const { return abiertos_; }  // AbrirConEscritorio paths
  int Pitidos() const { return pitidos_; }
  int Pendientes() const { return int(respuestas_.size()); }
  const QStringList& Errores() const { return errores_; }

  int16_t MostrarMensaje(const PeticionMensaje& peticion) override;
  std::optional<QString> Entrada(const QString& texto, const QString& titulo,
                                 const QString& valorInicial) override;
  QString AbrirArchivo(const PeticionArchivo& peticion) override;
  QString GuardarArchivo(const PeticionArchivo& peticion) override;
  QString ElegirCarpeta(const QString& titulo, const QString& carpetaInicial) override;
  std::optional<uint32_t> ElegirColor(uint32_t colorInicial) override;
  bool ElegirImpresora(QPrinter& impresora) override;
  void AbrirConEscritorio(const QString& ruta) override;
  void Pitido() override { ++pitidos_; }

 private:
  struct Respuesta {
    TipoDialogo tipo;
    int16_t numero = 0;        // a message box's button
    QString texto;             // a chosen path or typed text
    bool cancelado = false;    // an input or colour dialog cancelled
    uint32_t color = 0;
  };
  // The next answer when it is of the given kind; otherwise notes the fault.
  std::optional<Respuesta> Tome(TipoDialogo tipo, const QString& descripcion);

  std::deque<Respuesta> respuestas_;
  std::vector<LlamadaDialogo> llamadas_;
  QStringList abiertos_;
  QStringList errores_;
  int pitidos_ = 0;
  bool escritorioExito_ = true;
  CausaNoAbierto causaEscritorio_ = CausaNoAbierto::SinLanzador;
};
