#pragma once
// The section catalog manager "Perfiles Metálicos": the user picks one of the four
// shapes, then opens an existing catalog of that shape or makes a new one from the
// shape's empty template in the catalogs folder, and edits it in the shape's editor.
// It stays open for the next catalog until the user closes it.
#include <QDialog>

#include "FormasCatalogo.h"
#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class QorButton;
class QorOption;
class QorToolTip;
struct Sesion;

class OpcionPerfil : public VentanaDesmontable<QDialog>, public ConVentanaUnica<OpcionPerfil> {
  Q_OBJECT

 public:
  explicit OpcionPerfil(Sesion& sesion, QWidget* padre = nullptr);

  // "Editar": asks for a catalog of the selected shape and opens it.
  void TxButton2_Click();
  // "Crear": asks for a name, puts the shape's prefix before it and ".pfl" after
  // it when missing, asks before replacing a catalog of that name, makes the
  // catalog from the template and opens it.
  void TxButton3_Click();

  TipoSeccion Seleccionada() const;
  QorOption* Opcion(int i) const { return opciones_[i - 1]; }  // Option1 .. Option4
  QorButton* Boton(const char* nombre) const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  Sesion& sesion_;
  QorOption* opciones_[4];
  QorToolTip* tip1_;
};

// Shows the manager modally.
void MostrarOpcionPerfil(Sesion& sesion, QWidget* padre);

// The manager as the main window's tool and the picker's "Editar" run it:
// the command "ID_BaseDatos_Perfiles".
class TablaComandos;
void RegistrarCatalogos(TablaComandos& comandos);
