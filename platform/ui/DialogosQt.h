#pragma once
// The dialog services on the desktop: Qt's dialogs with Spanish buttons, owned by
// the active window.
#include <QObject>

#include "ServicioDialogos.h"

class DialogosQt : public ServicioDialogos {
 public:
  int16_t MostrarMensaje(const PeticionMensaje& peticion) override;
  std::optional<QString> Entrada(const QString& texto, const QString& titulo,
                                 const QString& valorInicial) override;
  QString AbrirArchivo(const PeticionArchivo& peticion) override;
  QString GuardarArchivo(const PeticionArchivo& peticion) override;
  QString ElegirCarpeta(const QString& titulo, const QString& carpetaInicial) override;
  std::optional<uint32_t> ElegirColor(uint32_t colorInicial) override;
  bool ElegirImpresora(QPrinter& impresora) override;
  void AbrirConEscritorio(const QString& ruta) override;
  void Pitido() override;

 private:
  // The context of the launchers' failure notices: a launcher that ends after
  // this service is gone tells no one.
  QObject avisos_;
};
