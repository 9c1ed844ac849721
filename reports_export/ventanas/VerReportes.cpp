/*
 * Shows a report in a QPrintPreviewWidget that paints into a high-resolution printer, which is
 * given the report's page before the widget is built. Every repaint of the preview calls
 * ImprimaDocumento. A panel of five buttons floats over the top right corner. Printing goes to a
 * printer the user chooses, and exporting goes through the wizard into the exported-reports
 * folder. Failures of either are shown through InformeErrorReporte, which also serves other report
 * code.
 */
#include "VerReportes.h"

#include <QDir>
#include <QGuiApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <exception>

#include "ControlesQor.h"
#include "ErrorQor.h"
#include "ImpreFormatos.h"
#include "ImpresoraReporte.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "ReporteDocumento.h"
#include "ReportePintor.h"
#include "ServicioDialogos.h"
#include "Sesion.h"
#include "Twips.h"

namespace {

// One row per panel button: its object name, left edge and width (both passed through Pixeles),
// caption, tag and tooltip text.
struct BotonVisor {
  const char* nombre;
  int izquierda, ancho;
  const char* caption;
  const char* tag;
  const char* ayuda;
};
// The last button ends at 3690 + 585 = 4275, the same width the panel is given, so the row fills
// the panel exactly.
const BotonVisor Botones[] = {
    {"SSCommand2", 0, 585, "", "", " Explorador de Windows "},
    {"TxButton4", 570, 1245, "Imprimir", "Imprimir", "Imprimir el informe en la impresora seleccionada "},
    {"TxButton3", 1800, 1335, "Exportar", "Exportar", "Exportar el Informe a varios formatos "},
    {"TxButton5", 3120, 585, "", "", " Cerrar la Vista Actual "},
    {"TxButton2", 3690, 585, "", "", " Retorno "},
};

// The same folder is used by the explorer button and as the export wizard's destination.
QString CarpetaExportados(const Sesion& s) { return QDir(s.CarpetaDatos).filePath("ReportesExportados"); }

}  // namespace

// Any exception is turned into an ErrorQor for its number and description. The pointer is set back
// first, so an hourglass left by the failed operation does not stay over the box. The text is also
// kept in sesion.MensajeTexto.
void InformeErrorReporte(Sesion& sesion, const std::exception& e) {
  const ErrorQor error = ErrorDeExcepcion(e);
  PunteroPantalla(Puntero::Normal);
  sesion.MensajeTexto = "Error Número: " + QString::number(error.Numero()) + "        \nDescripción: " +
                        QString::fromStdString(error.Descripcion()) + "        ";
  sesion.Dialogos->Mensaje(sesion.MensajeTexto, BotonesMensaje::Aceptar, IconoMensaje::Exclamacion,
                           "Error en Reporte");
}

void AbrirReportesExportados(Sesion& sesion) {
  sesion.Dialogos->AbrirConEscritorio(CarpetaExportados(sesion));
}

VerReportes::VerReportes(Sesion& sesion, const DocumentoReporte& doc, QWidget* padre)
    : VentanaDesmontable(padre), sesion_(sesion), doc_(doc), impresora_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setObjectName("VerReportes");
  setWindowFlags(Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowTitle("Qor-Visualizador de Reportes");
  resize(Pixeles(11880), Pixeles(8370));
  PrepareImpresora(*impresora_, doc_);
  viewer_ = new QPrintPreviewWidget(impresora_.get(), this);
  viewer_->setObjectName("CRViewer1");
  // An exception cannot travel out of a Qt slot, so the first painting stores it here and the
  // constructor rethrows it after the preview is laid out.
  std::exception_ptr falla;
  connect(viewer_, &QPrintPreviewWidget::paintRequested, this, [this, &falla](QPrinter* impresora) {
    try {
      ImprimaDocumento(doc_, *impresora);
    } catch (...) {
      falla = std::current_exception();
    }
  });
  panel_ = new QorPanel(this);
  panel_->setObjectName("TxPanel1");
  panel_->resize(Pixeles(4275), Pixeles(405));
  // Buttons never take focus and are never the default, so clicking them leaves the keyboard on
  // the preview and Enter does not press one.
  for (const BotonVisor& b : Botones) {
    auto* boton = new QorButton(panel_, QString::fromUtf8(b.caption));
    boton->setObjectName(b.nombre);
    boton->setGeometry(Pixeles(b.izquierda), 0, Pixeles(b.ancho), Pixeles(405));
    boton->setFocusPolicy(Qt::NoFocus);
    boton->setAutoDefault(false);
    FijeTag(boton, QString::fromUtf8(b.tag));
    boton->setToolTip(QString::fromUtf8(b.ayuda));
  }
  Boton("SSCommand2")->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  Boton("TxButton4")->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
  Boton("TxButton3")->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Boton("TxButton5")->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
  // TxButton5 gets no click handler and stays disabled.
  Boton("TxButton5")->setEnabled(false);
  Boton("TxButton2")->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
  connect(Boton("SSCommand2"), &QPushButton::clicked, this, [this] { AbrirReportesExportados(sesion_); });
  connect(Boton("TxButton4"), &QPushButton::clicked, this, [this] { TxButton4_Click(); });
  connect(Boton("TxButton3"), &QPushButton::clicked, this, [this] { TxButton3_Click(); });
  connect(Boton("TxButton2"), &QPushButton::clicked, this, &QDialog::close);
  tip1_ = new QorToolTip(this);

  // Load step: tooltips, pages at zoom 100, maximised.
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  viewer_->setZoomMode(QPrintPreviewWidget::CustomZoom);
  viewer_->setZoomFactor(1.0);
  // updatePreview emits paintRequested while it runs, so the handler above has painted, and filled
  // falla if painting failed, by the time it returns.
  viewer_->updatePreview();
  if (falla) std::rethrow_exception(falla);
  // The first handler refers to the local falla, so it must be replaced before the constructor
  // returns; later repaints use a handler that keeps no reference to it.
  disconnect(viewer_, &QPrintPreviewWidget::paintRequested, this, nullptr);
  connect(viewer_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* impresora) {
    try {
      ImprimaDocumento(doc_, *impresora);
    } catch (...) {  // already painted once: a later failure leaves the page blank
    }
  });
  setWindowState(Qt::WindowMaximized);
  // Lays out the preview and the panel for the new size right away.
  Form_Resize();
  viewer_->setFocus();
}

VerReportes::~VerReportes() = default;

// Looks the button up by object name among the panel's children; a name missing from Botones gives
// null.
QorButton* VerReportes::Boton(const char* nombre) const { return panel_->findChild<QorButton*>(nombre); }

void VerReportes::Form_Resize() {
  const int ancho = width(), alto = height();
  viewer_->setGeometry(0, 0, ancho, std::max(alto - 1, 0));  // 15 twips short of the bottom
  // The panel's right edge sits 100 twips in from the window's right edge and 50 twips down. raise
  // keeps it above the preview, which fills the whole window.
  panel_->move(ancho - panel_->width() - Pixeles(100), Pixeles(50));
  panel_->raise();
  PunteroPantalla(Puntero::Normal);
}

void VerReportes::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  Form_Resize();
}

// The first restore to the normal state centres the window on the screen.
void VerReportes::changeEvent(QEvent* evento) {
  QDialog::changeEvent(evento);
  // Acts only on a change into the normal state, and only once per window, as centrada_ records.
  if (evento->type() != QEvent::WindowStateChange || centrada_ || windowState() != Qt::WindowNoState) return;
  if (const QScreen* pantalla = screen()) {
    const QRect r = pantalla->availableGeometry();
    // Example: an available area of 1920×1040 at the origin and a 1000×700 window place the window
    // at (460, 170).
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
  centrada_ = true;
}

void VerReportes::Informe(const std::exception& e) { InformeErrorReporte(sesion_, e); }

void VerReportes::TxButton4_Click() {
  try {
    // A separate printer, not the preview's, is used, so the user's choice of printer does not
    // change what the preview paints into.
    QPrinter impresora(QPrinter::HighResolution);
    PrepareImpresora(impresora, doc_);
    // When the user cancels the choice, nothing is printed; the hourglass shows only while pages
    // are painted.
    if (sesion_.Dialogos->ElegirImpresora(impresora)) {
      PunteroEspera espera;
      ImprimaDocumento(doc_, impresora);
    }
  } catch (const std::exception& e) {
    Informe(e);
  }
  viewer_->setFocus();
}

void VerReportes::TxButton3_Click() {
  try {
    ExporteConAsistente(sesion_, doc_, CarpetaExportados(sesion_), this);
  } catch (const std::exception& e) {
    Informe(e);
  }
  // Resets the pointer whether the wizard finished, was cancelled or failed.
  PunteroPantalla(Puntero::Normal);
  viewer_->setFocus();
}
