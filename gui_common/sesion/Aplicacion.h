#pragma once
// The program's application object. A failure that escapes an event handler, a
// timer or a slot is shown in the error box, and the program goes on: the last
// guard behind the commands' own. A write beyond the file-size limit fails as a full
// disk does instead of ending the program.
#include <QApplication>

class ServicioDialogos;

class AplicacionTravenor : public QApplication {
 public:
  AplicacionTravenor(int& argc, char** argv);

  // The dialogs that show the error box; none: the failure goes to the log.
  void FijarDialogos(ServicioDialogos* dialogos) { dialogos_ = dialogos; }

  bool notify(QObject* receptor, QEvent* evento) override;

 private:
  ServicioDialogos* dialogos_ = nullptr;
};
