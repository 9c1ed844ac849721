/*
 * Holds one row of save-dialog texts per export format, and the steps around a report export.
 * PidaArchivo opens the save dialog with a check that refuses the report's own inputs.
 * ElijaFormato shows the four-format choice, and ExporteReporte writes the file.
 * ExporteConAsistente chains the three and stops at either cancel. The inputs are the project
 * database, the work database and the template, recomputed from the session at each use.
 */
#include "ImpreFormatos.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QVBoxLayout>

#include "Archivos.h"
#include "ControlesQor.h"
#include "ErrorQor.h"
#include "ImpreDatos.h"
#include "Puntero.h"
#include "ReportePlantilla.h"
#include "ServicioDialogos.h"
#include "Sesion.h"
#include "TituloVentana.h"

namespace {

// Row i is format number i + 1: DatosFormato subtracts one and ElijaFormato adds one, so Excel,
// the third row, is number 3 both ways. The order must stay in step with FormatoReporte.
const FormatoGuardado Formatos[] = {
    {FormatoReporte::Pdf, "Adobe Acrobat (PDF)", "Exportar el Reporte a formato: Adobe Acrobat(PDF)", "*.pdf (*.pdf)"},
    {FormatoReporte::Html, "HTML 4.0 (Para la Web)", "Exportar el Reporte a formato: HTLM 4.0", "*.htm (*.htm)"},
    // An Excel workbook with pictures is written as .xlsx (see ReporteXlsx.h): every
    // place that offers it names that format.
    {FormatoReporte::Excel, "Microsoft Excel (XLSX)", "Exportar el Reporte a formato: Microsoft Excel (XLSX)",
     "*.xlsx (*.xlsx)"},
    {FormatoReporte::Rtf, "Microsoft Word (RTF)", "Exportar el Reporte a formato: Microsoft Word (RTF)", "*.rtf (*.rtf)"},
};

}  // namespace

// Takes formats 1 to 4.
const FormatoGuardado& DatosFormato(FormatoReporte formato) { return Formatos[static_cast<int>(formato) - 1]; }

namespace {

// The files a report is made from: the open project, the work database, the template.
std::vector<std::string> EntradasReporte(const Sesion& sesion) {
  // Qt paths go through QFile::encodeName to become the same kind of std::string as the project's
  // path.
  return {sesion.Proyecto.BDProyecto.Ruta(), QFile::encodeName(RutaTemporal(sesion.CarpetaDatos)).toStdString(),
          QFile::encodeName(RutaPlantillaReporte(sesion.CarpetaPrograma)).toStdString()};
}

}  // namespace

QString PidaArchivo(Sesion& sesion, FormatoReporte formato, const QString& carpeta) {
  const FormatoGuardado& f = DatosFormato(formato);
  PeticionArchivo p;
  p.titulo = QString::fromUtf8(f.titulo);
  p.carpeta = carpeta;
  p.filtro = f.filtro;
  p.preguntarReemplazo = true;
  // The dialog calls this with a candidate path: empty text accepts it, otherwise the ErrorQor
  // description is the reason shown.
  p.rechazo = [&sesion](const QString& ruta) {
    try {
      CompruebeDestino(QFile::encodeName(ruta).toStdString(), EntradasReporte(sesion));
    } catch (const ErrorQor& e) {
      return QString::fromStdString(e.Descripcion());
    }
    return QString();
  };
  return sesion.Dialogos->GuardarArchivo(p);
}

int ElijaFormato(QWidget* padre) {
  QDialog dialogo(padre);
  dialogo.setObjectName("AsistenteExportacion");
  dialogo.setWindowTitle("Asistente de Exportación");
  auto* marco = new QorFrame(&dialogo, "Formato del Reporte:");
  auto* opciones = new QVBoxLayout(marco);
  QorOption* elegidas[4];
  for (int i = 0; i < 4; ++i) {
    elegidas[i] = new QorOption(marco, QString::fromUtf8(Formatos[i].opcion));
    elegidas[i]->setObjectName(QString("Formato%1").arg(i + 1));
    opciones->addWidget(elegidas[i]);
  }
  // The first format, PDF, is preselected.
  elegidas[0]->FijarValor(true);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
  botones->button(QDialogButtonBox::Ok)->setText("Aceptar");
  botones->button(QDialogButtonBox::Cancel)->setText("Cancelar");
  QObject::connect(botones, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
  QObject::connect(botones, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
  auto* columna = new QVBoxLayout(&dialogo);
  columna->addWidget(marco);
  columna->addWidget(botones);
  AnchoMinimoParaTitulo(dialogo);
  PunteroPantalla(Puntero::Normal);
  if (dialogo.exec() != QDialog::Accepted) return 0;
  for (int i = 0; i < 4; ++i)
    if (elegidas[i]->Valor()) return i + 1;
  return 0;
}

void ExporteReporte(Sesion& sesion, const DocumentoReporte& doc, FormatoReporte formato, const QString& ruta) {
  ExportarDocumento(doc, formato, QFile::encodeName(ruta).toStdString(), EntradasReporte(sesion));
}

void ExporteConAsistente(Sesion& sesion, const DocumentoReporte& doc, const QString& carpeta, QWidget* padre) {
  const int numero = ElijaFormato(padre);
  if (numero == 0) return;
  const auto formato = static_cast<FormatoReporte>(numero);
  const QString ruta = PidaArchivo(sesion, formato, carpeta);
  if (ruta.isEmpty()) return;
  // The hourglass covers only the write, after both dialogs have closed; a failure passes to the
  // caller.
  PunteroEspera espera;
  ExporteReporte(sesion, doc, formato, ruta);
}
