#pragma once
// The splash window: its load step prepares the folders and files of the program;
// 2800 ms after it is shown it opens the main window and goes.
#include <QTimer>
#include <QWidget>

#include "Inicio.h"
#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class QLabel;
class QorLabel;
struct Sesion;

inline constexpr int EsperaSplash = 2800;  // ms from showing to the main window

class Splash : public VentanaDesmontable<QWidget>, public ConVentanaUnica<Splash> {
  Q_OBJECT

 public:
  Splash(Sesion& sesion, const OrigenInicio& origen, QWidget* padre = nullptr);

  QLabel* Image1() const { return image1_; }
  QorLabel* TxLabel2() const { return txLabel2_; }
  QTimer& Timer1() { return timer1_; }

  // The timer's tick: shows the main window and closes the splash.
  void Timer1_Timer();

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  void Form_Load(const OrigenInicio& origen);

  Sesion& sesion_;
  QLabel* image1_;
  QorLabel* txLabel2_;
  QTimer timer1_;
};
