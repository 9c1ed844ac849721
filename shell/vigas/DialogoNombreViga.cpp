/*
 * Builds the parts that the beam-name dialogs share and runs the two steps of handling a typed
 * name. MarcoNombreViga must run before BotonesDialogoViga so that the buttons sit below the name
 * frame in the same vertical layout. On accept, a dialog calls NombreEscrito, then
 * RechaceNombreViga if it refuses the name, and both leave the focus in the box.
 */
#include "DialogoNombreViga.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "ControlesQor.h"
#include "ServicioDialogos.h"
#include "Sesion.h"
#include "Texto.h"

namespace {

// setAutoDefault(false) keeps a focused button from taking Enter, so Enter presses only the accept
// button, the one made default.
QorButton* Boton(QDialog* dialogo, const char* nombre, bool aceptar) {
  const QString texto = aceptar ? " Aceptar " : " Cancelar ";
  auto* boton = new QorButton(dialogo, texto);
  boton->setObjectName(nombre);
  boton->setIcon(dialogo->style()->standardIcon(aceptar ? QStyle::SP_DialogOkButton
                                                        : QStyle::SP_DialogCancelButton));
  boton->setToolTip(texto);
  boton->setAutoDefault(false);
  boton->setDefault(aceptar);
  return boton;
}

}  // namespace

QorText* CajaNombreViga(QWidget* padre, const char* nombre, int largo) {
  auto* caja = new QorText(padre);
  caja->setObjectName(nombre);
  caja->setMaxLength(largo);
  caja->FijeAutoCase(QorText::Mayusculas);
  // The width follows the font, about 36 average characters, whatever `largo` is.
  caja->setMinimumWidth(caja->fontMetrics().averageCharWidth() * 36);
  return caja;
}

QorText* MarcoNombreViga(QDialog* dialogo, QVBoxLayout* marco, const QString& titulo, int largo,
                         QGroupBox*& frame, QHBoxLayout*& fila) {
  frame = new QGroupBox(titulo, dialogo);
  frame->setObjectName("TxFrame1");
  marco->addWidget(frame);
  fila = new QHBoxLayout(frame);
  auto* etiqueta = new QLabel("Nombre:", frame);
  etiqueta->setObjectName("Label1");
  fila->addWidget(etiqueta);
  QorText* caja = CajaNombreViga(frame, "Text1", largo);
  // Stretch 1 gives the box the row's spare width; NuevaViga later appends its scroll bar to this
  // same row.
  fila->addWidget(caja, 1);
  return caja;
}

std::pair<QorButton*, QorButton*> BotonesDialogoViga(QDialog* dialogo, QVBoxLayout* marco,
                                                     const char* aceptar, const char* cancelar,
                                                     std::function<void()> alAceptar,
                                                     std::function<void()> alCancelar) {
  auto* fila = new QHBoxLayout;
  fila->addStretch();
  QorButton* a = Boton(dialogo, aceptar, true);
  QorButton* c = Boton(dialogo, cancelar, false);
  fila->addWidget(a);
  fila->addWidget(c);
  marco->addLayout(fila);
  // With the dialog as the context object, the connection ends when the dialog is destroyed, so
  // callbacks that capture it are never run afterwards.
  QObject::connect(a, &QPushButton::clicked, dialogo, std::move(alAceptar));
  QObject::connect(c, &QPushButton::clicked, dialogo, std::move(alCancelar));
  return {a, c};
}

QString NombreEscrito(QorText* caja) {
  const QString nombre = RecorteBlancos(caja->text());
  if (nombre.isEmpty()) caja->setFocus();
  return nombre;
}

void RechaceNombreViga(Sesion& sesion, QorText* caja, const QString& texto, const QString& titulo) {
  sesion.MensajeTexto = texto;
  sesion.Dialogos->Mensaje(texto, BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, titulo);
  caja->setFocus();
}
