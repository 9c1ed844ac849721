/*
 * Lets the user mark project files (*.vig) in one folder and repair and compact each of them in
 * turn. The folder tree drives the file list: choosing a folder drops the marks and roots the list
 * there, and ModeloArchivosMarcados keeps the marks by full path. Command2_Click takes a snapshot
 * of the list, closes the session's open project, runs CompacteArchivo for each marked file under
 * a progress bar, opens the project again and reports how many succeeded. CompacteProyecto does
 * the work on disk: SQLite's VACUUM INTO the folder's temporary file, an integrity check on that
 * copy, and then ReemplazoArchivo puts the copy in place of the original.
 */
#include "Compactar1.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QProgressBar>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "ControlesQor.h"
#include "Archivos.h"
#include "ErrorQor.h"
#include "MenuP.h"
#include "ProyectoViga.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "ServicioDialogos.h"
#include "Sesion.h"

// The files of one folder, each with a mark the user sets with its check box.
class ModeloArchivosMarcados : public QFileSystemModel {
 public:
  using QFileSystemModel::QFileSystemModel;

  // A mark belongs to the file's full path, so it survives however the model reorders or reloads
  // its rows; a path not in the set reads as unmarked.
  bool Marcado(const QModelIndex& indice) const { return marcados_.contains(filePath(indice)); }
  // Goes through setData, so the set and the views' repaint are handled in one place.
  void Marcar(const QModelIndex& indice, bool marcar) {
    setData(indice, marcar ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
  }
  // Clears the set without emitting dataChanged; FolderView1_FolderClick calls it just before
  // giving the list a new root, which redraws the list anyway.
  void Desmarcar() { marcados_.clear(); }

  Qt::ItemFlags flags(const QModelIndex& indice) const override {
    Qt::ItemFlags f = QFileSystemModel::flags(indice);
    // Only files in the name column get a check box; folders stay plain.
    if (indice.isValid() && indice.column() == 0 && !isDir(indice)) f |= Qt::ItemIsUserCheckable;
    return f;
  }
  QVariant data(const QModelIndex& indice, int rol) const override {
    // The check state comes from the set; every other role, and every folder, is answered by the
    // file system model.
    if (rol == Qt::CheckStateRole && indice.column() == 0 && !isDir(indice))
      return Marcado(indice) ? Qt::Checked : Qt::Unchecked;
    return QFileSystemModel::data(indice, rol);
  }
  bool setData(const QModelIndex& indice, const QVariant& valor, int rol) override {
    if (rol != Qt::CheckStateRole) return QFileSystemModel::setData(indice, valor, rol);
    // Any state other than Checked, partly checked included, removes the mark.
    if (valor.value<Qt::CheckState>() == Qt::Checked)
      marcados_.insert(filePath(indice));
    else
      marcados_.remove(filePath(indice));
    // The check state is not part of the file system model's own data, so views learn of the
    // change only from this signal.
    emit dataChanged(indice, indice, {Qt::CheckStateRole});
    return true;
  }

 private:
  QSet<QString> marcados_;
};

namespace {

const char* const kTitulo = "Mantenimientos de Archivos";

// Builds the text as the action, the quoted path and the system's text for the current errno, then
// always throws; errno is read at that moment, so this must run right after the call that failed.
[[noreturn]] void ErrorSistema(int numero, const QString& que, const QString& ruta) {
  throw ErrorQor(
      numero,
      (que + " \"" + ruta + "\": " + QString::fromStdString(MotivoDelSistema(errno))).toStdString());
}

// Opens the compacted copy as a project and runs SQLite's integrity check. The first row reads
// "ok" only for a sound database, and a missing row counts as a failure too. The handle lives only
// until this returns, which is before the copy is renamed over the original.
void CompruebeIntegridad(const QString& ruta) {
  BaseDatos copia = AbrirProyecto(ruta.toStdString());
  Sentencia verificacion(copia, "PRAGMA integrity_check");
  if (!verificacion.Paso() || verificacion.Texto(0) != "ok")
    throw ErrorQor(ErrArchivoNoValido,
                   "La copia compactada no pasó la verificación de integridad.");
}

// One row of the file list, frozen when the run starts.
struct ArchivoListado {
  QString nombre, ruta;
  bool marcado;
};

}  // namespace

// Every file of a run in one folder goes through this same path; for example, the folder
// /datos/Proyectos gives /datos/Proyectos/DatosQor.mdb.
QString RutaTemporalCompactacion(const QString& carpeta) {
  return QDir(carpeta).filePath("DatosQor.mdb");
}

// The checks come in order, each with its own error number and before anything is written: a
// missing file, then a read-only one, then a leftover temporary file that cannot be deleted.
void CompacteProyecto(const QString& ruta, const QString& temporal) {
  const QFileInfo original(ruta);
  if (!original.isFile())
    throw ErrorQor(ErrArchivoNoEncontrado,
                   "No se encuentra el archivo \"" + ruta.toStdString() + "\".");
  if (EsDeSoloLectura(QFile::encodeName(ruta).toStdString()))
    throw ErrorQor(ErrBaseDatos, "El archivo \"" + ruta.toStdString() + "\" es de sólo lectura.");
  // A temporary file left by an earlier run is removed first, so that VACUUM INTO writes a new
  // file.
  if (QFileInfo::exists(temporal) && !QFile::remove(temporal))
    ErrorSistema(ErrRuta, "No se pudo borrar el archivo temporal", temporal);
  // The copy is written into the new file of the shared replace rule, which flushes
  // it, renames it over the original and removes it on any failure.
  ReemplazoArchivo nuevo(QFile::encodeName(ruta).toStdString(),
                         QFile::encodeName(temporal).toStdString());
  // The source is opened only for this statement, because its handle is a temporary that ends with
  // it; the temporary path is bound as parameter 1.
  AbrirProyecto(ruta.toStdString()).Ejecutar("VACUUM INTO ?1", {temporal.toStdString()});
  CompruebeIntegridad(temporal);
  // Reached only when both the copy and its check succeeded; a throw at any earlier step leaves
  // the original as it was.
  nuevo.Confirme();
}

void MenuP::RepararArchivos() { Compactar1::Unica().Instancia(sesion(), this).exec(); }

Compactar1::Compactar1(Sesion& sesion, QWidget* padre) : VentanaDesmontable(padre), sesion_(sesion) {
  setObjectName("Compactar1");
  setWindowTitle("Reparar y Compactar Archivos");
  CreeControles();
  Form_Load();
}

void Compactar1::CreeControles() {
  auto* marco = new QVBoxLayout(this);
  auto* vistas = new QHBoxLayout;
  marco->addLayout(vistas, 1);

  txFrame1_ = new QGroupBox("Seleccione el Directorio", this);
  txFrame1_->setObjectName("TxFrame1");
  vistas->addWidget(txFrame1_, 1);
  modeloCarpetas_ = new QFileSystemModel(this);
  // Only folders and drives, without the . and .. entries, so the tree never lists files.
  modeloCarpetas_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  folderView1_ = new QTreeView(txFrame1_);
  folderView1_->setObjectName("FolderView1");
  folderView1_->setModel(modeloCarpetas_);
  folderView1_->setHeaderHidden(true);
  // The size, type and date columns are hidden, leaving just the names.
  for (int columna = 1; columna < modeloCarpetas_->columnCount(); ++columna)
    folderView1_->hideColumn(columna);
  (new QVBoxLayout(txFrame1_))->addWidget(folderView1_);

  modeloArchivos_ = new ModeloArchivosMarcados(this);
  modeloArchivos_->setFilter(QDir::Files);
  modeloArchivos_->setNameFilters({"*.vig"});  // the model matches without regard to case
  // Files that do not match the filter are hidden rather than shown greyed out.
  modeloArchivos_->setNameFilterDisables(false);
  fileView1_ = new QListView(this);
  fileView1_->setObjectName("FileView1");
  fileView1_->setModel(modeloArchivos_);
  vistas->addWidget(fileView1_, 1);

  auto* progreso = new QHBoxLayout;
  marco->addLayout(progreso);
  txLabel1_ = new QorLabel(this, "Archivo:");
  txLabel1_->setObjectName("TxLabel1");
  txLabel1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  progreso->addWidget(txLabel1_, 1);
  progressBar1_ = new QProgressBar(this);
  progressBar1_->setObjectName("ProgressBar1");
  progressBar1_->setRange(0, 100);
  progreso->addWidget(progressBar1_, 1);
  // The progress row is visible only while Command2_Click runs.
  txLabel1_->hide();
  progressBar1_->hide();

  auto* botones = new QHBoxLayout;
  marco->addLayout(botones);
  auto boton = [&](QorButton*& b, const char* nombre, const QString& texto, const QString& ayuda,
                   QStyle::StandardPixmap icono, void (Compactar1::*accion)()) {
    b = new QorButton(this, texto);
    b->setObjectName(nombre);
    b->setToolTip(ayuda);
    b->setIcon(style()->standardIcon(icono));
    // A focused button does not become the default one, so pressing Enter in the views does not
    // press it.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, accion);
    botones->addWidget(b);
  };
  boton(ssCommand1_, "SSCommand1", "Marcar Todos", " Marcar Todos los Archivos ",
        QStyle::SP_DialogYesButton, &Compactar1::SSCommand1_Click);
  boton(txButton1_, "TxButton1", "Desmarcar Todos", " Desmarcar Todos los Archivos ",
        QStyle::SP_DialogNoButton, &Compactar1::TxButton1_Click);
  botones->addStretch(1);
  boton(command2_, "Command2", "Aceptar", " Aceptar ", QStyle::SP_DialogApplyButton,
        &Compactar1::Command2_Click);
  boton(command1_, "Command1", "Cancelar", " Cancelar ", QStyle::SP_DialogCancelButton,
        &Compactar1::Command1_Click);

  tip1_ = new QorToolTip(this);
  resize(720, 460);
}

void Compactar1::Form_Load() {
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  const QString proyectos = QDir(sesion_.CarpetaDatos).filePath("Proyectos");
  // The model watches from the file system root so that every folder on the way to Proyectos can
  // appear in the tree; index() then finds Proyectos by its path.
  modeloCarpetas_->setRootPath(QDir::rootPath());
  const QModelIndex indice = modeloCarpetas_->index(proyectos);
  folderView1_->setCurrentIndex(indice);
  // The tree fills in, and sorts, as the folders on the way are read: it keeps the
  // chosen folder in view until the user scrolls or chooses another.
  auto siga = [this] {
    if (siguiendoCarpeta_) folderView1_->scrollTo(folderView1_->currentIndex());
  };
  connect(modeloCarpetas_, &QFileSystemModel::layoutChanged, this, siga);
  connect(modeloCarpetas_, &QFileSystemModel::rowsInserted, this, siga);
  connect(folderView1_->verticalScrollBar(), &QScrollBar::actionTriggered, this,
          [this] { siguiendoCarpeta_ = false; });
  // This is connected after setCurrentIndex above, so the first folder never arrives here and gets
  // FolderView1_FolderClick directly below. Every later change of the current folder stops the
  // tree from following it.
  connect(folderView1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& actual) {
            siguiendoCarpeta_ = false;
            if (actual.isValid()) FolderView1_FolderClick(modeloCarpetas_->filePath(actual));
          });
  FolderView1_FolderClick(proyectos);
  PunteroPantalla(Puntero::Normal);
}

void Compactar1::FolderView1_FolderClick(const QString& carpeta) {
  // The folder is kept for the next run's temporary path. The previous folder's marks are dropped,
  // so no file from a folder that is no longer shown can be compacted.
  carpetaSeleccionada_ = carpeta;
  modeloArchivos_->Desmarcar();
  fileView1_->setRootIndex(modeloArchivos_->setRootPath(carpeta));
}

// Marks or unmarks every row the model holds under the list's root at this moment.
void Compactar1::MarcarTodos(bool marcar) {
  const QModelIndex raiz = fileView1_->rootIndex();
  for (int fila = 0; fila < modeloArchivos_->rowCount(raiz); ++fila)
    modeloArchivos_->Marcar(modeloArchivos_->index(fila, 0, raiz), marcar);
  fileView1_->setFocus();
}

void Compactar1::SSCommand1_Click() { MarcarTodos(true); }

void Compactar1::TxButton1_Click() { MarcarTodos(false); }

void Compactar1::Command1_Click() { close(); }

// A failure is reported here, with the file name, error number and description, so the run can go
// on to the next file. The pointer is set back to normal first, so the message does not wait under
// a busy pointer.
bool Compactar1::CompacteArchivo(const QString& nombre, const QString& ruta,
                                 const QString& temporal) {
  try {
    CompacteProyecto(ruta, temporal);
    return true;
  } catch (const ErrorQor& e) {
    PunteroPantalla(Puntero::Normal);
    sesion_.MensajeTexto = "Archivo: " + nombre + "    \n" +
                           "¡Falló la Acción de Reparar y Compactar el Archivo!    \n" +
                           "Número de error: " + QString::number(e.Numero()) + "    \n" +
                           QString::fromStdString(e.Descripcion()) + "    ";
    sesion_.Dialogos->Mensaje(sesion_.MensajeTexto, BotonesMensaje::Aceptar, IconoMensaje::Critico,
                              kTitulo);
    return false;
  }
}

void Compactar1::Command2_Click() {
  // The list as it stands when the run starts; the run itself changes the folder.
  std::vector<ArchivoListado> archivos;
  const QModelIndex raiz = fileView1_->rootIndex();
  int marcados = 0;
  for (int fila = 0; fila < modeloArchivos_->rowCount(raiz); ++fila) {
    const QModelIndex item = modeloArchivos_->index(fila, 0, raiz);
    archivos.push_back({modeloArchivos_->fileName(item), modeloArchivos_->filePath(item),
                        modeloArchivos_->Marcado(item)});
    // The bool adds 0 or 1.
    marcados += archivos.back().marcado;
  }
  if (marcados == 0) {
    sesion_.Dialogos->Mensaje("No ha Seleccionado ningún Archivo...    ", BotonesMensaje::Aceptar,
                              IconoMensaje::Exclamacion, "Respardar Archivos");
    return;
  }

  // The open project's file may be among the marked ones: it is closed for the run
  // and opened again after it.
  BaseDatos& proyecto = sesion_.Proyecto.BDProyecto;
  // Empty when no project is open, in which case nothing is reopened below.
  const std::string rutaProyecto = proyecto.Abierta() ? proyecto.Ruta() : std::string();
  proyecto.Cerrar();

  progressBar1_->show();
  txLabel1_->show();
  // With 4 marked files the step is 25: the bar reads 25 while the first file runs, then 50, 75
  // and 100. With 3 files, rounding gives 33, 67 and 100.
  const double paso = 100.0 / marcados;
  double posicion = paso;
  int hechos = 0;
  // One temporary path serves the whole run; CompacteProyecto deletes any file left there before
  // each copy.
  const QString temporal = RutaTemporalCompactacion(carpetaSeleccionada_);
  for (const ArchivoListado& archivo : archivos) {
    PunteroPantalla(Puntero::Espera);
    if (!archivo.marcado) continue;
    progressBar1_->setValue(qRound(float(posicion)));
    posicion += paso;
    txLabel1_->setText("Archivo: " + archivo.nombre);
    txLabel1_->repaint();  // the run holds the window thread
    progressBar1_->repaint();
    // A failure has already been reported and the loop goes on; only successes are counted for the
    // final message.
    if (CompacteArchivo(archivo.nombre, archivo.ruta, temporal)) ++hechos;
  }
  progressBar1_->hide();
  txLabel1_->hide();
  folderView1_->setFocus();  // the views follow the file system on their own

  if (!rutaProyecto.empty()) {
    try {
      proyecto = AbrirProyecto(rutaProyecto);
    } catch (const ErrorQor&) {
      // Left closed: the project commands open it again, and report, when needed.
    }
  }
  PunteroPantalla(Puntero::Normal);
  sesion_.Dialogos->Mensaje(
      "¡Se Repararon y Compactaron (" + QString::number(hechos) + ") Archivos con Exito!    ",
      BotonesMensaje::Aceptar, IconoMensaje::Informacion, kTitulo);
}
