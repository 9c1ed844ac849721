#pragma once
// The dialog "Reparar y Compactar Archivos": a folder tree, the project files of
// the chosen folder with marks, and a run that compacts every marked file through
// the temporary database DatosQor.mdb of that folder.
#include <QDialog>
#include <QString>

#include "VentanaDesmontable.h"
#include "VentanaUnica.h"

class ModeloArchivosMarcados;
class QFileSystemModel;
class QGroupBox;
class QListView;
class QProgressBar;
class QTreeView;
class QorButton;
class QorLabel;
class QorToolTip;
struct Sesion;

// The temporary database of a folder.
QString RutaTemporalCompactacion(const QString& carpeta);

// Compacts one project file in place: copies it, compacted, into `temporal`,
// checks the copy and only then renames it over the original. Any failure raises
// ErrorQor, leaves the original untouched and removes the temporary file. A file
// that is not a project file, or is read-only, is refused.
void CompacteProyecto(const QString& ruta, const QString& temporal);

class Compactar1 : public VentanaDesmontable<QDialog>, public ConVentanaUnica<Compactar1> {
  Q_OBJECT

 public:
  Compactar1(Sesion& sesion, QWidget* padre = nullptr);

  const QString& CarpetaSeleccionada() const { return carpetaSeleccionada_; }

  // A folder was chosen in the tree: the file list follows it.
  void FolderView1_FolderClick(const QString& carpeta);
  void SSCommand1_Click();  // marks every file of the list
  void TxButton1_Click();   // unmarks every file
  void Command2_Click();    // repairs and compacts the marked files
  void Command1_Click();    // closes the dialog

  QTreeView* FolderView1() const { return folderView1_; }
  QListView* FileView1() const { return fileView1_; }
  QorButton* SSCommand1() const { return ssCommand1_; }
  QorButton* TxButton1() const { return txButton1_; }
  QorButton* Command2() const { return command2_; }
  QorButton* Command1() const { return command1_; }
  QProgressBar* ProgressBar1() const { return progressBar1_; }
  QorLabel* TxLabel1() const { return txLabel1_; }
  QorToolTip* Tip1() const { return tip1_; }

 private:
  void CreeControles();
  void Form_Load();
  void MarcarTodos(bool marcar);
  // Compacts one listed file; false, after telling the user why, when it failed.
  bool CompacteArchivo(const QString& nombre, const QString& ruta, const QString& temporal);

  Sesion& sesion_;
  QString carpetaSeleccionada_;
  bool siguiendoCarpeta_ = true;  // the tree keeps the chosen folder in view while it loads
  QFileSystemModel* modeloCarpetas_;
  ModeloArchivosMarcados* modeloArchivos_;
  QGroupBox* txFrame1_;
  QTreeView* folderView1_;
  QListView* fileView1_;
  QorButton* ssCommand1_;
  QorButton* txButton1_;
  QorButton* command2_;
  QorButton* command1_;
  QProgressBar* progressBar1_;
  QorLabel* txLabel1_;
  QorToolTip* tip1_;
};
