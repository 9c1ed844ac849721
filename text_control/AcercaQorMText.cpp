/*
 * Builds the control's About dialog: a code-painted picture under labels placed from twip
 * coordinates, a clickable link label, a version label and an OK button. Clicks on the link label
 * reach Label5_Click through the dialog's own event filter. Label5_Click opens the maker's page
 * with a replaceable opener kept in a function-local static, falling back to the desktop's URL
 * handler, and shows a warning box when opening fails. QorMText::Acerca shows the dialog modally,
 * centred on its screen, and a static pointer stops a second box from opening while one is up.
 */
#include "AcercaQorMText.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

#include "QorMText.h"

#ifndef QORMTEXT_PAGINA_FABRICANTE
#define QORMTEXT_PAGINA_FABRICANTE "https://www.tavrix.example/"
#endif

namespace qormtext {

namespace {

// Function-local static, created on first use and shared by FijeAbridorEnlaces and Label5_Click;
// it stays empty until an opener is set.
AbridorEnlaces& Abridor() {
  static AbridorEnlaces abridor;
  return abridor;
}

// Twips as laid out in the box's design, in pixels (15 to the pixel).
QRect Twips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }

// The label is a child of `padre`, so Qt deletes it with the dialog; the translucent background
// lets the artwork beneath show through.
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, const QRect& zona, const QFont& fuente) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QLatin1String(nombre));
  l->setGeometry(zona);
  l->setFont(fuente);
  l->setAttribute(Qt::WA_TranslucentBackground);
  return l;
}

QFont Arial(double puntos, bool negrita) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  return f;
}

}  // namespace

void FijeAbridorEnlaces(AbridorEnlaces abridor) { Abridor() = std::move(abridor); }

QImage ArteAcerca() {
  QImage arte(427, 261, QImage::Format_RGB32);
  arte.fill(Qt::white);
  QPainter p(&arte);
  p.setRenderHint(QPainter::Antialiasing);
  // A band of blue along the top fading into the white, and three sheets of text
  // stacked on the left, the middle one showing a scroll bar.
  QLinearGradient banda(0, 0, 0, 120);
  banda.setColorAt(0, QColor(58, 101, 152));
  banda.setColorAt(1, Qt::white);
  p.fillRect(0, 0, 427, 120, banda);
  // Sheets are painted back to front so the front one (i = 0, at 24,40) covers the others; the
  // back one (i = 2) sits at 52,68.
  for (int i = 2; i >= 0; --i) {
    const QRectF hoja(24 + 14 * i, 40 + 14 * i, 96, 120);
    p.setPen(QPen(QColor(58, 101, 152), 1.5));
    // Back sheets are tinted darker: i = 2 gives (226, 236, 255), i = 0 gives (250, 252, 255).
    p.setBrush(QColor(250 - 12 * i, 252 - 8 * i, 255));
    p.drawRoundedRect(hoja, 6, 6);
    for (int linea = 0; linea < 6; ++linea)
      p.drawLine(QPointF(hoja.left() + 10, hoja.top() + 18 + 16 * linea), QPointF(hoja.right() - 26, hoja.top() + 18 + 16 * linea));
    p.fillRect(QRectF(hoja.right() - 16, hoja.top() + 8, 8, hoja.height() - 16), QColor(180, 204, 253));
    p.fillRect(QRectF(hoja.right() - 16, hoja.top() + 30, 8, 28), QColor(58, 101, 152));
  }
  p.setPen(QPen(QColor(200, 214, 252), 2));
  p.drawLine(140, 240, 410, 240);
  return arte;
}

About::About(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("About"));
  setWindowTitle(QStringLiteral("About QorMText"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Integer division gives a fixed 428 x 262 pixel box.
  setFixedSize(6420 / 15, 3930 / 15);
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::white);
  setPalette(paleta);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(QPixmap::fromImage(ArteAcerca()));
  Image1->setGeometry(2, 0, 427, 261);
  const QColor azul(58, 101, 152);
  Label4 = Etiqueta(this, "Label4", QStringLiteral("Tavrix"), Twips(2490, 690, 2205, 465), Arial(20.25, true));
  Label5 = Etiqueta(this, "Label5", QStringLiteral("ActiveX Controls."), Twips(4020, 1200, 2265, 315), Arial(12, true));
  for (QLabel* l : {Label4, Label5}) {
    QPalette pl = l->palette();
    pl.setColor(QPalette::WindowText, azul);
    l->setPalette(pl);
  }
  Label5->setCursor(Qt::PointingHandCursor);
  // QLabel has no click signal, so the dialog watches this label's events and eventFilter turns a
  // mouse release into a click.
  Label5->installEventFilter(this);
  Label1 = Etiqueta(this, "Label1",
                    QStringLiteral("Version: %1.%2.%3").arg(QORMTEXT_VERSION_MAYOR).arg(QORMTEXT_VERSION_MENOR).arg(QORMTEXT_VERSION_REVISION),
                    Twips(2280, 1980, 3915, 225), Arial(9, false));
  Label1->setAlignment(Qt::AlignCenter);
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(Twips(4500, 3270, 1485, 375));
  Command1->setFont(Arial(9, false));
  // Being the default button with focus, the OK button lets Enter accept the dialog.
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  Command1->setFocus();
}

void About::Label5_Click() {
  const QUrl pagina(QStringLiteral(QORMTEXT_PAGINA_FABRICANTE));
  // An empty std::function tests false, so the desktop's handler is used only when no opener has
  // been set; a set opener fully replaces it.
  const bool abierta = Abridor() ? Abridor()(pagina) : QDesktopServices::openUrl(pagina);
  if (abierta) return;
  QMessageBox aviso(QMessageBox::Warning, QStringLiteral("Err.Number = 5"),
                    QStringLiteral("No se pudo abrir la página %1    ").arg(pagina.toString()), QMessageBox::Ok, this);
  aviso.exec();
}

void About::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  // Recentres the artwork on every resize; at the fixed 428 x 262 size the offsets are (428-427)/2
  // = 0 and (262-261)/2 = 0.
  Image1->move((width() - Image1->width()) / 2, (height() - Image1->height()) / 2);
}

bool About::eventFilter(QObject* objeto, QEvent* evento) {
  // The event is always passed on, so the label's normal handling is kept.
  if (objeto == Label5 && evento->type() == QEvent::MouseButtonRelease) Label5_Click();
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace qormtext

void QorMText::Acerca() {
  // One box at a time, a fresh one at each call.
  static qormtext::About* abierta = nullptr;
  if (abierta) return;
  qormtext::About caja;
  abierta = &caja;
  // Centres the box on the available area of the screen it is on.
  caja.move(caja.screen()->availableGeometry().center() - caja.rect().center());
  caja.exec();
  abierta = nullptr;
}
