#pragma once
// The report output dialog "Imprimir los Reportes": the report in the viewer, or
// exported to a PDF, HTML 4.0, Excel or RTF file, or through the export wizard.
// Every press of "Exportar" is one run: the template is opened afresh and bound to
// the work database Temporal.mdb. The dialog stays open for further runs.
#include <QDialog>
#include <QString>
#include <cstdint>

#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class QorButton;
class QorOption;
class QorToolTip;
struct Sesion;

class ImpreReport : public VentanaDesmontable<QDialog>, public ConVentanaUnica<ImpreReport> {
  Q_OBJECT

 public:
  explicit ImpreReport(Sesion& sesion, QWidget* padre = nullptr);

  void TxButton8_Click();  // "Exportar": the output run
  void QorButton1_Click();  // "Directorio"

  // The output choices, in the order they are read: viewer, PDF, HTML, Excel, RTF,
  // wizard (OpcionSalida 0 to 5).
  QorOption* Opcion(int opcionSalida) const { return opciones_[opcionSalida]; }
  QorButton* Boton(const char* nombre) const;

  // The state of the run in hand.
  uint8_t OpcionSalida = 0;
  QString ArchivoExportado;
  QString NombreArchivoExportado;

 private:
  Sesion& sesion_;
  QorOption* opciones_[6] = {};
  QorToolTip* tip1_ = nullptr;
};
