/*
 * Shows a frameless splash window of fixed size, centred on its screen. It holds a picture and,
 * across the top, a dark band carrying the user's name. The constructor ends with Form_Load, which
 * calls DatosUsuario on the session, titles the window with the session's version and switches the
 * pointer to its wait shape. The first show starts a single-shot timer. Its tick shows the main
 * window and closes the splash.
 */
#include "Splash.h"

#include <QLabel>
#include <QScreen>

#include "ControlesQor.h"
#include "ImagenesPrograma.h"
#include "MenuP.h"
#include "Puntero.h"
#include "Sesion.h"
#include "Twips.h"

Splash::Splash(Sesion& sesion, const OrigenInicio& origen, QWidget* padre)
    : VentanaDesmontable(padre, Qt::SplashScreen | Qt::FramelessWindowHint), sesion_(sesion) {
  setObjectName("Splash");
  const QSize interior(Pixeles(14715), Pixeles(8505));
  setFixedSize(interior);
  image1_ = new QLabel(this);
  image1_->setObjectName("Image1");
  // The picture is requested 4 pixels larger each way than the window.
  image1_->setPixmap(ImagenSplash(interior + QSize(4, 4)));
  image1_->adjustSize();
  txLabel2_ = new QorLabel(this);
  txLabel2_->setObjectName("TxLabel2");
  txLabel2_->setFixedHeight(28);
  txLabel2_->setFocusPolicy(Qt::StrongFocus);
  txLabel2_->setAutoFillBackground(true);
  QPalette banda = txLabel2_->palette();
  banda.setColor(QPalette::Window, QColor(0x06, 0x18, 0x2C));
  banda.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
  txLabel2_->setPalette(banda);
  QFont letra("Tahoma", 11, QFont::Bold);
  txLabel2_->setFont(letra);
  timer1_.setSingleShot(true);
  connect(&timer1_, &QTimer::timeout, this, &Splash::Timer1_Timer);
  // Subtracting the window's own centre from the centre of the screen's usable area places the
  // middle of the splash on the middle of that area.
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  Form_Load(origen);
}

void Splash::Form_Load(const OrigenInicio& origen) {
  DatosUsuario(sesion_, origen);
  setWindowTitle("Travenor versión: " + sesion_.VersionPrograma);
  PunteroPantalla(Puntero::Espera);
  txLabel2_->setText(sesion_.NombreUsuario);
}

void Splash::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  // Every resize puts the picture and the band back in place. The band starts left of the window's
  // edge and is widened to match, so neither of its ends shows.
  image1_->move(Pixeles(-30), Pixeles(-30));
  txLabel2_->setGeometry(Pixeles(-15), 0, width() + Pixeles(30), txLabel2_->height());
  txLabel2_->setFocus();
}

void Splash::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // Armed when the splash first shows, whether or not a window manager activates it.
  if (!timer1_.isActive()) timer1_.start(EsperaSplash);
}

void Splash::Timer1_Timer() {
  // The main window is shown before the splash closes. Under Qt's default rule, the program ends
  // when its last visible window closes, so this order keeps it running.
  MenuP& menu = MenuP::Unica().Instancia(sesion_);
  menu.show();
  close();
}
