// qormtext-demo: the text control in its three looks, and the Windows look's three
// schemes, with its property dialog and About box.
//   --lineas N          fills every control with N lines
//   --captura FILE.png  saves the window as a picture and quits
//   --sin-estilos       the controls draw without the widget style (pictures instead)
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "PaginasQorMText.h"
#include "QorMText.h"
#include "ui_VentanaDemo.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCommandLineParser opciones;
  opciones.setApplicationDescription(QStringLiteral("Muestra el control QorMText en sus tres apariencias."));
  opciones.addHelpOption();
  const QCommandLineOption lineas(QStringLiteral("lineas"), QStringLiteral("Llena cada control con N líneas."), QStringLiteral("N"));
  const QCommandLineOption captura(QStringLiteral("captura"), QStringLiteral("Guarda la ventana en FILE.png y termina."),
                                   QStringLiteral("FILE.png"));
  const QCommandLineOption sinEstilos(QStringLiteral("sin-estilos"), QStringLiteral("Dibuja sin el estilo del sistema."));
  opciones.addOptions({lineas, captura, sinEstilos});
  opciones.process(app);
  if (opciones.isSet(sinEstilos)) QorMText::FijeEstilosSistema(false);

  QWidget ventana;
  Ui::VentanaDemo ui;
  ui.setupUi(&ventana);
  const QList<QorMText*> controles = ventana.findChildren<QorMText*>();
  if (opciones.isSet(lineas)) {
    const int n = opciones.value(lineas).toInt();
    for (QorMText* control : controles) {
      QStringList texto;
      for (int i = 1; i <= n; ++i) texto << QStringLiteral("%1: línea %2").arg(control->objectName()).arg(i);
      control->setText(texto.join(QLatin1Char('\n')));
    }
  }
  // The dialog edits the control last focused, the first one until then.
  QorMText* elegido = ui.textoWindows;
  QObject::connect(&app, &QApplication::focusChanged, &ventana, [&](QWidget*, QWidget* ahora) {
    for (QWidget* w = ahora; w; w = w->parentWidget())
      if (auto* control = qobject_cast<QorMText*>(w)) elegido = control;
  });
  QObject::connect(ui.botonPropiedades, &QPushButton::clicked, &ventana, [&] {
    qormtext::DialogoPropiedades dialogo({elegido}, &ventana);
    dialogo.exec();
  });
  QObject::connect(ui.botonAcerca, &QPushButton::clicked, &ventana, [&] { elegido->Acerca(); });
  ventana.show();

  if (opciones.isSet(captura)) {
    int resultado = 1;
    QTimer::singleShot(200, &ventana, [&] {
      resultado = ventana.grab().save(opciones.value(captura)) ? 0 : 1;
      app.quit();
    });
    app.exec();
    return resultado;
  }
  return app.exec();
}
