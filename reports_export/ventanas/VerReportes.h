#pragma once
// The report viewer "Qor-Visualizador de Reportes": the report's pages at zoom 100,
// maximised, with a panel of buttons over its top right corner (file explorer on
// the exported reports, print, export, a close-view button that stays disabled,
// return). It paints through the report's page painter, as the printer and the PDF
// file do.
#include <QDialog>
#include <memory>

#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class QPrintPreviewWidget;
class QPrinter;
class QorButton;
class QorPanel;
class QorToolTip;
struct DocumentoReporte;
struct Sesion;

class VerReportes : public VentanaDesmontable<QDialog>, public ConVentanaUnica<VerReportes> {
  Q_OBJECT

 public:
  // Lays the pages out; a page that cannot be painted raises ErrorQor here.
  VerReportes(Sesion& sesion, const DocumentoReporte& doc, QWidget* padre = nullptr);
  ~VerReportes() override;

  QPrintPreviewWidget* CRViewer1() const { return viewer_; }
  QorPanel* TxPanel1() const { return panel_; }
  QorButton* Boton(const char* nombre) const;

  void TxButton4_Click();  // "Imprimir"
  void TxButton3_Click();  // "Exportar"

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  void changeEvent(QEvent* evento) override;

 private:
  void Form_Resize();
  void Informe(const std::exception& e);

  Sesion& sesion_;
  const DocumentoReporte& doc_;
  std::unique_ptr<QPrinter> impresora_;
  QPrintPreviewWidget* viewer_ = nullptr;
  QorPanel* panel_ = nullptr;
  QorToolTip* tip1_ = nullptr;
  bool centrada_ = false;
};

// The failure box of the report output: "Error Número: " with the number, eight
// blanks, a line feed, "Descripción: ", the description and eight blanks, titled
// "Error en Reporte".
void InformeErrorReporte(Sesion& sesion, const std::exception& e);

// Opens the folder of exported reports with the desktop's file manager; failures
// are ignored.
void AbrirReportesExportados(Sesion& sesion);
