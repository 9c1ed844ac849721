#pragma once
// The new-beam dialog "Crear Nueva Viga": asks for the name of a new beam, refuses
// a name the project already has, and writes a beam with the default contents
// under it. Its scroll bar steps through the project's beams, which the project
// window behind it selects and draws in turn.
#include <QDialog>
#include <QString>

#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class ListaDivuz;
class QorButton;
class QGroupBox;
class QorText;
class QorToolTip;
class QScrollBar;
struct Sesion;

// The name a new beam gets from the typed text: trimmed, in upper case, every
// double quote written as two apostrophes.
QString NombreNuevaViga(const QString& escrito);

class NuevaViga : public VentanaDesmontable<QDialog>, public ConVentanaUnica<NuevaViga> {
  Q_OBJECT

 public:
  NuevaViga(Sesion& sesion, ListaDivuz& proyecto, QWidget* padre = nullptr);

  // " Aceptar ": an empty name only returns the focus to the name box; a name that
  // the list or the project file already holds (letter case and surrounding blanks
  // aside) is refused with a message. Otherwise the default beam is written under
  // the name, becomes the beam in memory with NombreVigaActual, VigaSalvada is set
  // and the dialog closes. A refused or failed name changes neither.
  void Button1_Click();
  // " Cancelar ": closes; nothing is written.
  void Button2_Click();
  // Selects the beam of list row `valor` in the project window.
  void VScroll1_Change(int valor);

  QGroupBox* TxFrame1() const { return txFrame1_; }
  QorText* Text1() const { return text1_; }
  QScrollBar* VScroll1() const { return vScroll1_; }
  QorButton* Button1() const { return button1_; }
  QorButton* Button2() const { return button2_; }
  QorToolTip* Tip1() const { return tip1_; }

 private:
  void Form_Load();
  bool NombreTomado(const QString& candidato) const;

  Sesion& sesion_;
  ListaDivuz& proyecto_;
  QGroupBox* txFrame1_;
  QorText* text1_;
  QScrollBar* vScroll1_;
  QorButton* button1_;
  QorButton* button2_;
  QorToolTip* tip1_;
  bool cargando_ = false;
};
