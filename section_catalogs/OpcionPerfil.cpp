/*
 * Runs the section catalog manager, where the user picks one of four section shapes and then opens
 * or creates a catalog file for that shape. Each button handler reads the chosen shape through
 * Seleccionada(), asks the session's dialog service for a path, and writes the path, file name and
 * new-or-existing flag into the Sesion. It then hands control to AbrirEditorCatalogo, which reads
 * those session fields. The window is reached through a single shared instance and a registered
 * command.
 */
#include "OpcionPerfil.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "Archivos.h"
#include "CatalogoPerfiles.h"
#include "Comandos.h"
#include "ControlesQor.h"
#include "ErrorQor.h"
#include "ImagenesPerfiles.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "Sesion.h"
#include "ServicioDialogos.h"
#include "TablaPerfiles.h"

namespace {


// The catalog name the user typed, made one of the shape's: its prefix in front
// (unless it begins with it in any case) and ".pfl" after it (unless it ends so).
QString NombreCatalogo(const QString& escrito, const FormaCatalogo& forma) {
  // Example with a prefix "AB": typed "ab12" already begins with it in any case, so it stays
  // "ab12" and becomes "ab12.pfl"; typed "12.PFL" becomes "AB12.PFL", keeping its own extension.
  const QString prefijo = forma.prefijo;
  QString nombre = escrito;
  if (escrito.trimmed().toUpper().left(prefijo.size()) != prefijo.toUpper())
    nombre = prefijo + escrito;
  if (!nombre.endsWith(".pfl", Qt::CaseInsensitive)) nombre += ".pfl";
  return nombre;
}

}  // namespace

// The four options come from the first four entries of TiposSeccion, so option i and
// TiposSeccion[i] always refer to the same shape. Option 1 starts checked, which means
// Seleccionada() has a choice before the user clicks anything.
OpcionPerfil::OpcionPerfil(Sesion& sesion, QWidget* padre) : VentanaDesmontable(padre), sesion_(sesion) {
  setObjectName("OpcionPerfil");
  setWindowTitle("Perfiles Metálicos");
  auto* exterior = new QVBoxLayout(this);
  auto* txFrame1 = new QorFrame(this, "Tablas de Perfiles");
  txFrame1->setObjectName("TxFrame1");
  auto* lista = new QVBoxLayout(txFrame1);
  for (int i = 0; i < 4; ++i) {
    opciones_[i] = new QorOption(txFrame1, Forma(TiposSeccion[i]).opcion);
    opciones_[i]->setObjectName(QString("Option%1").arg(i + 1));
    // Each option routes its events through eventFilter below, where a double click is turned into
    // an "Editar".
    opciones_[i]->installEventFilter(this);
    lista->addWidget(opciones_[i]);
  }
  opciones_[0]->FijarValor(true);
  exterior->addWidget(txFrame1);
  auto* panel = new QHBoxLayout;
  auto* editar = NuevoBotonQor(this, "TxButton2", "Editar", "Editar Tabla",
                            "Editar una tabla de perfiles existente. ");
  auto* crear = NuevoBotonQor(this, "TxButton3", "Crear", "Crear Tabla",
                           "Crear una nueva tabla de perfiles. ");
  auto* eliminar = NuevoBotonQor(this, "TxButton4", "Eliminar", "Eliminar Tabla",
                              "Eliminar la tabla de perfiles seleccionada. ");
  auto* retorno = NuevoBotonQor(this, "TxButton1", {}, {}, " Retorno ");
  // With auto-default off, pressing Enter in the dialog does not fire any of these buttons.
  for (QorButton* b : {editar, crear, eliminar, retorno}) b->setAutoDefault(false);
  retorno->setIcon(IconoRetorno());
  for (QorButton* b : {editar, crear, eliminar, retorno}) panel->addWidget(b);
  exterior->addLayout(panel);
  tip1_ = new QorToolTip(this);
  connect(editar, &QPushButton::clicked, this, [this] { TxButton2_Click(); });
  connect(crear, &QPushButton::clicked, this, [this] { TxButton3_Click(); });
  // "Retorno" closes the dialog through reject(), the same path as the Escape key.
  connect(retorno, &QPushButton::clicked, this, [this] { reject(); });
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  PunteroPantalla(Puntero::Normal);
}

// Finds buttons by the object names given above, such as "TxButton2", and returns null for any
// other name.
QorButton* OpcionPerfil::Boton(const char* nombre) const { return findChild<QorButton*>(nombre); }

// Returns the shape of the first checked option; if none is checked it falls back to the double-T
// shape.
TipoSeccion OpcionPerfil::Seleccionada() const {
  for (int i = 0; i < 4; ++i)
    if (opciones_[i]->Valor()) return TiposSeccion[i];
  return TipoSeccion::DobleTee;
}

// A double click on an option selects it and runs the edit command.
bool OpcionPerfil::eventFilter(QObject* objeto, QEvent* evento) {
  // Only a double click on one of the four options is consumed (returning true); every other event
  // goes on to the base filter.
  if (evento->type() == QEvent::MouseButtonDblClick) {
    for (QorOption* o : opciones_)
      if (objeto == o) {
        o->FijarValor(true);
        TxButton2_Click();
        return true;
      }
  }
  return QDialog::eventFilter(objeto, evento);
}

void OpcionPerfil::TxButton2_Click() {
  const FormaCatalogo& forma = Forma(Seleccionada());
  // Any name typed comes back, so that the opening says why a catalog does not open
  // (a missing file, a folder the user may not read), not the dialog.
  const QString ruta = sesion_.Dialogos->AbrirArchivo(
      {"Crear Tabla de Perfiles Metálicos", sesion_.CarpetaPerfiles, {}, FiltroCatalogo(forma.prefijo), true});
  // A cancelled dialog leaves the session's catalog fields exactly as they were.
  if (ruta.isEmpty()) return PunteroPantalla(Puntero::Normal);
  sesion_.RutaTablaPerfiles = ruta;
  sesion_.NombreTablaPerfiles = QFileInfo(ruta).fileName();
  // Marking the catalog as existing makes AbrirEditorCatalogo read its contents instead of
  // starting empty.
  sesion_.TablaPerfilesNueva = false;
  AbrirEditorCatalogo(sesion_, forma.tipo, this);
}

void OpcionPerfil::TxButton3_Click() {
  const FormaCatalogo& forma = Forma(Seleccionada());
  const QString elegido = sesion_.Dialogos->GuardarArchivo(
      {"Crear Tabla de Perfiles Metálicos", sesion_.CarpetaPerfiles, {}, FiltroCatalogo(forma.prefijo)});
  if (elegido.isEmpty()) return PunteroPantalla(Puntero::Normal);
  // Only the file name the dialog returned is used; its folder is dropped and replaced below.
  const QString nombre = NombreCatalogo(QFileInfo(elegido).fileName(), forma);
  // Always in the catalogs folder, whatever folder the dialog ended in.
  const QString ruta = QDir(sesion_.CarpetaPerfiles).filePath(nombre);
  if (QFileInfo::exists(ruta)) {
    sesion_.MensajeTexto = "La Tabla: \"" + nombre + "\" Ya Existe en el Programa...      \n" +
                           "Desea Reemplazarla?      ";
    sesion_.RespuestaMensaje = sesion_.Dialogos->Mensaje(
        sesion_.MensajeTexto, BotonesMensaje::SiNo, IconoMensaje::Exclamacion, "Crear Nueva Tabla", 2);
    // Any answer other than Yes abandons the creation before anything is written.
    if (sesion_.RespuestaMensaje != RespuestaSi) return PunteroPantalla(Puntero::Normal);
  }
  try {
    // The copy lands beside the old catalog and replaces it only once complete.
    CreeDesdePlantilla(QDir(sesion_.CarpetaPrograma).filePath(QString("Imagen/") + forma.plantilla)
                           .toStdString(),
                       ruta.toStdString());
  } catch (const ErrorQor& error) {
    // When the template copy fails, the error is shown and the session keeps its previous catalog
    // path.
    return MensajeErrorCatalogo(*sesion_.Dialogos, error);
  }
  sesion_.RutaTablaPerfiles = ruta;
  sesion_.NombreTablaPerfiles = nombre;
  // Marking the catalog as new makes AbrirEditorCatalogo skip reading it, so the editor opens with
  // an empty grid.
  sesion_.TablaPerfilesNueva = true;
  AbrirEditorCatalogo(sesion_, forma.tipo, this);
}

void MostrarOpcionPerfil(Sesion& sesion, QWidget* padre) {
  // Uses the single shared instance and runs it modally; the call returns only after the manager
  // is closed.
  OpcionPerfil::Unica().Instancia(sesion, padre).exec();
}

void RegistrarCatalogos(TablaComandos& comandos) {
  comandos.Asignar("ID_BaseDatos_Perfiles",
                   [](ContextoComando& c) { MostrarOpcionPerfil(c.sesion, c.ventana); });
}
