#pragma once
// Parts shared by the three dialogs that ask for a beam name (new beam, save as,
// rename): the name box and the accept and cancel buttons.
#include <utility>

class QDialog;
class QGroupBox;
class QHBoxLayout;
class QorButton;
class QorText;
class QString;
class QVBoxLayout;
class QWidget;

// A name box of `largo` characters at most whose letters turn to upper case as typed.
QorText* CajaNombreViga(QWidget* padre, const char* nombre, int largo);

// The frame "TxFrame1" with the caption `titulo` holding the label "Nombre:" and the
// name box "Text1", added to `marco`; `fila` receives the frame's row.
QorText* MarcoNombreViga(QDialog* dialogo, QVBoxLayout* marco, const QString& titulo, int largo,
                         QGroupBox*& frame, QHBoxLayout*& fila);

// The accept (default) and cancel buttons, " Aceptar " and " Cancelar " as caption
// and tooltip, in a row at the bottom right of `marco`.
std::pair<QorButton*, QorButton*> BotonesDialogoViga(QDialog* dialogo, QVBoxLayout* marco,
                                                     const char* aceptar, const char* cancelar);
