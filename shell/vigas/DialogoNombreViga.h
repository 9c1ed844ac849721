#pragma once
// Parts shared by the three dialogs that ask for a beam name (new beam, save as,
// rename): the name box, the accept and cancel buttons, the refusal of a name.
#include <functional>
#include <utility>

class QDialog;
class QGroupBox;
class QHBoxLayout;
class QorButton;
class QorText;
class QString;
class QVBoxLayout;
class QWidget;
struct Sesion;

// A name box of `largo` characters at most whose letters turn to upper case as typed.
QorText* CajaNombreViga(QWidget* padre, const char* nombre, int largo);

// The frame "TxFrame1" with the caption `titulo` holding the label "Nombre:" and the
// name box "Text1", added to `marco`; `fila` receives the frame's row.
QorText* MarcoNombreViga(QDialog* dialogo, QVBoxLayout* marco, const QString& titulo, int largo,
                         QGroupBox*& frame, QHBoxLayout*& fila);

// The accept (default) and cancel buttons, " Aceptar " and " Cancelar " as caption
// and tooltip, in a row at the bottom right of `marco`, running `alAceptar` and
// `alCancelar` when clicked.
std::pair<QorButton*, QorButton*> BotonesDialogoViga(QDialog* dialogo, QVBoxLayout* marco,
                                                     const char* aceptar, const char* cancelar,
                                                     std::function<void()> alAceptar,
                                                     std::function<void()> alCancelar);

// The typed name without surrounding blanks; a blank name gives the empty text and
// sends the focus back to the box, with no message.
QString NombreEscrito(QorText* caja);

// Refuses a typed name: `texto` becomes MensajeTexto and is shown with the OK
// button and the exclamation icon under `titulo`; the name box takes the focus.
void RechaceNombreViga(Sesion& sesion, QorText* caja, const QString& texto, const QString& titulo);
