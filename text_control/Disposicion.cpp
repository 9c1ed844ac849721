// The control's construction and its layout pass: sizes, colours, pointer, frame and
// the scroll bar, all recomputed from the stores and the inner box at every pass.
#include <QApplication>
#include <QScrollBar>
#include <QStyle>

#include "ColoresQorMText.h"
#include "QorMTextPrivado.h"

namespace qormtext {
namespace {

bool estilosSistema = true;

constexpr int TwipsPorPixel = 15;
constexpr int AltoPrimeraVezTwips = 285;
constexpr uint32_t ColorTextoGris = 0x80000011;  // the system's grey text

// Sets one colour role of a palette in every colour group.
void FijeColor(QPalette& paleta, QPalette::ColorRole papel, const QColor& color) {
  for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    paleta.setColor(grupo, papel, color);
}

QTimer* Temporizador(QorMText& control, const char* nombre, int intervalo) {
  auto* temporizador = new QTimer(&control);
  temporizador->setObjectName(QString::fromLatin1(nombre));
  temporizador->setInterval(intervalo);
  return temporizador;
}

}  // namespace

QorMTextPrivado::QorMTextPrivado(QorMText& control)
    : q(control),
      Text1(new CajaTexto(*this, &control)),
      FondoScroll(new ParteScroll(QStringLiteral("FondoScroll"), &control)),
      Up(new ParteScroll(QStringLiteral("Up"), &control)),
      Down(new ParteScroll(QStringLiteral("Down"), &control)),
      Fondo(new ParteScroll(QStringLiteral("Fondo"), &control)),
      Barra(new ParteScroll(QStringLiteral("Barra"), &control)),
      Timer1(Temporizador(control, "Timer1", 3)),
      Timer2(Temporizador(control, "Timer2", 500)),
      Timer3(Temporizador(control, "Timer3", 3)) {
  for (int look = 0; look < 3; ++look) pintores[size_t(look)] = CreePintor(int16_t(look));
  control.setFocusProxy(Text1);
  control.setMouseTracking(true);  // hover starts at a move over the surface itself
  ConecteRaton();
  QObject::connect(Text1, &QPlainTextEdit::textChanged, &control, [this] { Text1_Change(); });
  QObject::connect(Text1->document(), &QTextDocument::contentsChange, &control,
                   [this](int desde, int, int anadidos) { finCambio = desde + anadidos; });
  Text1->AviseDesplazamiento([this] { Text1_Scroll(); });
  QObject::connect(qApp, &QApplication::focusChanged, &control, [this](QWidget* antes, QWidget* ahora) {
    const auto dentro = [this](QWidget* w) { return w && (w == &q || q.isAncestorOf(w)); };
    if (!dentro(antes) && dentro(ahora)) UserControl_EnterFocus();
    else if (dentro(antes) && !dentro(ahora)) UserControl_ExitFocus();
  });
  VerifiqueUxTheme();
  AnchoScroll = q.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 1;
}

void QorMTextPrivado::VerifiqueUxTheme() { ExisteUxTheme = estilosSistema; }

void QorMTextPrivado::LeaColoresSistema() { ColorSombra = TraduzcaColor(0x80000010u); }

void QorMTextPrivado::UserControl_Resize() {
  // Setting the height inside the pass resizes the control, which asks for the pass
  // again: that request is run once the pass ends, and a request from it no more.
  if (enPasada) {
    repetirPasada = true;
    return;
  }
  enPasada = true;
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    repetirPasada = false;
    try {
      PasadaDisposicion();
    } catch (...) {
      // The pass never fails: a step that throws ends it, the control keeps its pieces.
    }
    if (!repetirPasada) break;
  }
  enPasada = false;
}

void QorMTextPrivado::PasadaDisposicion() {
  pasadaPendiente = false;
  AnchoScroll = q.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 1;
  LeaColoresSistema();
  if (!ExisteUxTheme && WinGetTheme == 0) WinGetTheme = 1;  // stored, not announced
  Text1->setVerticalScrollBarPolicy(ScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  q.QWidget::setEnabled(Enabled);

  // Colours: the surface and the box take the back colour, or the disabled colour; the
  // text colour changes only while enabled, and a disabled box draws grey text however
  // it came to be disabled.
  QPalette paleta = Text1->palette();
  const uint32_t fondo = Enabled ? TraduzcaColor(BackColor) : ColorDeshabilitado;
  FijeColor(paleta, QPalette::Base, ColorQt(fondo));
  if (Enabled) FijeColor(paleta, QPalette::Text, ColorQt(TraduzcaColor(ForeColor)));
  paleta.setColor(QPalette::Disabled, QPalette::Text, ColorQt(TraduzcaColor(ColorTextoGris)));
  Text1->PongaSeleccion(paleta);
  Text1->setPalette(paleta);
  Text1->setEnabled(Enabled);
  if (superficie.size() != q.size()) superficie = QImage(q.size(), QImage::Format_RGB32);
  superficie.fill(ColorQt(fondo));

  if (PrimeraVez == 1) {
    if (!ScrollBar && q.height() * TwipsPorPixel < AltoPrimeraVezTwips)
      q.resize(q.width(), AltoPrimeraVezTwips / TwipsPorPixel);
    PrimeraVez = 0;
  }
  // With the bar on, the control is never lower than its two arrows and the frame;
  // host layouts see it as the minimum height, or the host's own when that is larger.
  const int minimo = ScrollBar ? 2 * AnchoScroll + 2 : 0;
  if (q.minimumHeight() != minimoAplicado) minimoAnfitrion = q.minimumHeight();
  minimoAplicado = std::max(minimo, minimoAnfitrion);
  q.setMinimumHeight(minimoAplicado);
  if (q.height() < minimo) q.resize(q.width(), minimo);

  AjusteControles();
  if (Appearance == 0 && q.height() < Text1->height() + 2)
    q.resize(q.width(), Text1->height() + 2);
  AplicaPuntero();
  PinteBorde();

  const std::array<ParteScroll*, 5> partes = {FondoScroll, Fondo, Barra, Up, Down};
  if (ScrollBar) {
    for (ParteScroll* parte : {Up, Down, Fondo, FondoScroll}) parte->show();
    ActualiceScroll();
    for (ParteScroll* parte : partes) parte->raise();
  } else {
    for (ParteScroll* parte : partes) parte->hide();
  }
  Text1->setToolTip(q.toolTip());
  q.update();
}

void QorMTextPrivado::AjusteControles() {
  const int w = AnchoScroll;
  const int SW = q.width();
  const int SH = q.height();
  Text1->setGeometry(5, 2, std::max(0, SW - 8), std::max(0, SH - 3));
  FondoScroll->setGeometry(SW - w - 2, 1, w, std::max(0, SH - 2));
  Up->setGeometry(SW - 1 - w, 1, w, w);
  Down->setGeometry(SW - 1 - w, SH - 1 - w, w, w);
  const int topFondo = Up->y() + Up->height();
  Fondo->setGeometry(SW - 1 - w, topFondo, w, std::max(0, SH - (Up->height() + Down->height() + 2)));
  Barra->setGeometry(SW - 1 - w, topFondo, w, Barra->height());
  TopBarra = float(topFondo);
}

bool FormaPuntero(int32_t numero, Qt::CursorShape& forma) {
  switch (numero) {
    case 1: case 4: forma = Qt::ArrowCursor; return true;
    case 2: forma = Qt::CrossCursor; return true;
    case 3: forma = Qt::IBeamCursor; return true;
    case 5: case 15: forma = Qt::SizeAllCursor; return true;
    case 6: forma = Qt::SizeBDiagCursor; return true;
    case 7: forma = Qt::SizeVerCursor; return true;
    case 8: forma = Qt::SizeFDiagCursor; return true;
    case 9: forma = Qt::SizeHorCursor; return true;
    case 10: forma = Qt::UpArrowCursor; return true;
    case 11: forma = Qt::WaitCursor; return true;
    case 12: forma = Qt::ForbiddenCursor; return true;
    case 13: forma = Qt::BusyCursor; return true;
    case 14: forma = Qt::WhatsThisCursor; return true;
    default: return false;
  }
}

// The box takes the stored pointer (99: the picture of `MouseIcon`); the surface the
// same, or the I-beam for the default pointer, unless the box is locked.
void QorMTextPrivado::AplicaPuntero() {
  Qt::CursorShape forma;
  QWidget* caja = Text1->viewport();
  if (MousePointer == 99 && !Text1->MouseIcon.isNull()) caja->setCursor(QCursor(Text1->MouseIcon));
  else if (FormaPuntero(MousePointer, forma)) caja->setCursor(forma);
  else caja->setCursor(Qt::IBeamCursor);  // the box's own default
  if (Text1->isReadOnly()) return;
  if (MousePointer <= 0) q.setCursor(Qt::IBeamCursor);
  else if (FormaPuntero(MousePointer, forma)) q.setCursor(forma);
  else q.unsetCursor();
}

void QorMTextPrivado::PinteBorde() {
  PintorQorMText* pintor = PintorActual();
  if (!pintor) return;
  const ResultadoBorde resultado = pintor->DibujeBorde(Entorno(), superficie);
  if (resultado.PasarAManual) WinGetTheme = 1;  // stored, not announced
  if (resultado.FondoTexto) {
    QPalette paleta = Text1->palette();
    FijeColor(paleta, QPalette::Base, ColorQt(*resultado.FondoTexto));
    Text1->setPalette(paleta);
  }
}

}  // namespace qormtext

void QorMText::FijeEstilosSistema(bool hay) { qormtext::estilosSistema = hay; }
