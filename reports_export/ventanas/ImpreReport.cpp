/*
 * Builds the fixed-size output dialog from two tables, six output options and three buttons, with
 * the viewer option preselected. TxButton8_Click reads the ticked option into OpcionSalida. For
 * the four direct formats it asks for a file first. It then builds the document from the template
 * and the work database and hands it to the viewer, the export wizard or ExporteReporte. Any
 * std::exception of a run goes to InformeErrorReporte.
 */
#include "ImpreReport.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

#include "ControlesQor.h"
#include "ImpreDatos.h"
#include "ImpreFormatos.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "ReporteDocumento.h"
#include "ReportePlantilla.h"
#include "ServicioDialogos.h"
#include "Sesion.h"
#include "Twips.h"
#include "VerReportes.h"

namespace {

QRect Caja(int izquierda, int arriba, int ancho, int alto) {
  return QRect(Pixeles(izquierda), Pixeles(arriba), Pixeles(ancho), Pixeles(alto));
}

// The array index, not the arriba position, is the OpcionSalida value: Option2 at index 2 means
// HTML although it sits fifth from the top.
struct OpcionDialogo {
  const char* nombre;
  const char* caption;
  int izquierda, arriba;
};
// By OpcionSalida; listed top to bottom they are viewer, PDF, RTF, Excel, HTML, wizard.
const OpcionDialogo Opciones[6] = {
    {"TxOption1", "Impresión Normal", 960, 600},          {"Option1", "Adobe Acrobat (PDF)", 960, 1140},
    {"Option2", "HTML 4.0 (Para la Web)", 930, 2730},     {"Option7", "Microsoft Excel Normal", 930, 2190},
    {"Option4", "Microsoft Word (RTF)", 930, 1680},       {"Option5", "Asistente de Exportación.", 930, 3270},
};

}  // namespace

ImpreReport::ImpreReport(Sesion& sesion, QWidget* padre) : VentanaDesmontable(padre), sesion_(sesion) {
  setObjectName("ImpreReport");
  setWindowTitle("Imprimir los Reportes");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
  setFixedSize(Pixeles(5640), Pixeles(5505));
  auto* marco = new QorFrame(this, "Selecione el Tipo de Salida:");
  marco->setObjectName("TxFrame1");
  marco->setGeometry(Caja(210, 30, 5175, 5235));
  for (int i = 0; i < 6; ++i) {
    opciones_[i] = new QorOption(marco, QString::fromUtf8(Opciones[i].caption));
    opciones_[i]->setObjectName(Opciones[i].nombre);
    opciones_[i]->setGeometry(Caja(Opciones[i].izquierda, Opciones[i].arriba, 3465, 405));
  }
  opciones_[0]->FijarValor(true);
  struct BotonDialogo {
    const char* nombre;
    const char* caption;
    const char* tag;
    const char* ayuda;
    int izquierda, ancho;
    QStyle::StandardPixmap icono;
  };
  const BotonDialogo botones[] = {
      {"QorButton1", "Directorio", "Reportes Exportados", "Visualizar el directorio de reportes exportados. ", 480,
       1785, QStyle::SP_DirOpenIcon},
      {"TxButton8", "Exportar", "Exportar Reportes", "Exportar los reportes de resultados. ", 2250, 1695,
       QStyle::SP_DialogSaveButton},
      {"TxButton6", "", "", " Cancelar ", 3930, 735, QStyle::SP_DialogCancelButton},
  };
  for (const BotonDialogo& b : botones) {
    auto* boton = new QorButton(marco, QString::fromUtf8(b.caption));
    boton->setObjectName(b.nombre);
    boton->setGeometry(Caja(b.izquierda, 4140, b.ancho, 675));
    boton->setIcon(style()->standardIcon(b.icono));
    // Keeps a focused button from becoming the dialog's default, so Enter does not press it.
    boton->setAutoDefault(false);
    FijeTag(boton, QString::fromUtf8(b.tag));
    boton->setToolTip(QString::fromUtf8(b.ayuda));
  }
  // Looked up by the table's object names, so those names and these must match.
  connect(Boton("QorButton1"), &QPushButton::clicked, this, [this] { QorButton1_Click(); });
  connect(Boton("TxButton8"), &QPushButton::clicked, this, [this] { TxButton8_Click(); });
  connect(Boton("TxButton6"), &QPushButton::clicked, this, &QDialog::close);
  tip1_ = new QorToolTip(this);
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  PunteroPantalla(Puntero::Normal);
}

// findChild searches all descendants, which finds the buttons inside the frame.
QorButton* ImpreReport::Boton(const char* nombre) const { return findChild<QorButton*>(nombre); }

void ImpreReport::QorButton1_Click() { AbrirReportesExportados(sesion_); }

void ImpreReport::TxButton8_Click() {
  // Each ticked option overwrites OpcionSalida, so the last ticked index is kept.
  for (int i = 0; i < 6; ++i)
    if (opciones_[i]->Valor()) OpcionSalida = static_cast<uint8_t>(i);
  const QString exportados = QDir(sesion_.CarpetaDatos).filePath("ReportesExportados");
  // Numbers 1 to 4 cast straight to FormatoReporte, so PDF, HTML, Excel and RTF keep the same
  // order here as in Formatos.
  if (OpcionSalida >= 1 && OpcionSalida <= 4) {
    const QString ruta = PidaArchivo(sesion_, static_cast<FormatoReporte>(OpcionSalida), exportados);
    // A cancelled save dialog ends the run before the template is opened.
    if (ruta.isEmpty()) {
      PunteroPantalla(Puntero::Normal);
      return;
    }
    ArchivoExportado = ruta;
    NombreArchivoExportado = QFileInfo(ruta).fileName();
  }
  try {
    repaint();
    // The lambda confines the hourglass to building the document.
    const DocumentoReporte doc = [this] {
      PunteroEspera espera;
      return DocumentoDeReporte(RutaPlantillaReporte(sesion_.CarpetaPrograma), RutaTemporal(sesion_.CarpetaDatos));
    }();
    if (OpcionSalida == 0) {
      VerReportes::Unica().Instancia(sesion_, doc, this).exec();
    } else if (OpcionSalida == 5) {
      // The wizard asks its own format and file, so ArchivoExportado is not used on this path.
      ExporteConAsistente(sesion_, doc, exportados, this);
    } else {
      {
        PunteroEspera espera;
        // The hourglass ends before the question to open the file.
        ExporteReporte(sesion_, doc, static_cast<FormatoReporte>(OpcionSalida), ArchivoExportado);
      }
      sesion_.MensajeTexto = "¿Desea Abrir el Archivo " + NombreArchivoExportado + "?    ";
      sesion_.RespuestaMensaje = sesion_.Dialogos->Mensaje(sesion_.MensajeTexto, BotonesMensaje::SiNo,
                                                           IconoMensaje::Pregunta, "Abrir el Archivo Exportado");
      // Only a Yes opens the written file through the desktop.
      if (sesion_.RespuestaMensaje == RespuestaSi) sesion_.Dialogos->AbrirConEscritorio(ArchivoExportado);
    }
  } catch (const std::exception& e) {
    InformeErrorReporte(sesion_, e);
    return;
  }
  OpcionSalida = 0;
  PunteroPantalla(Puntero::Normal);
}
