#pragma once
// The control's property pages and the property dialog that holds them. A page works on
// a list of selected controls, shows and changes the first one, and reaches it only
// through its properties, by name, so each change has the property's own effects.
#include <QDialog>
#include <QList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class QCheckBox;
class QComboBox;
class QFontDialog;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace qormtext {

// Writes one property of a control. By default QObject::setProperty (numbers converted to
// the property's enumeration); a form designer puts its own, which records an undo step.
using EscritorPropiedad = std::function<void(QObject* control, const char* nombre, const QVariant& valor)>;
void EscribaPropiedad(QObject* control, const char* nombre, const QVariant& valor);
// Runs one application of the dialog's pages (its writes given as `aplique`); a form
// designer brackets it so that it becomes one undo step.
using GrupoCambios = std::function<void(const std::function<void()>& aplique)>;
// `valor` as the property takes it: a number made a member of the property's enumeration.
QVariant ValorPropiedad(QObject* control, const char* nombre, const QVariant& valor);

class PaginaPropiedades : public QWidget {
  Q_OBJECT

 public:
  QList<QObject*> SelectedControls;
  EscritorPropiedad Escritor = EscribaPropiedad;

  bool Changed() const { return changed_; }
  void setChanged(bool valor);

  // Fills the lists (once, at creation).
  void PropertyPage_Initialize();
  // Shows the first selected control's values; the page then counts as unchanged.
  virtual void PropertyPage_SelectionChanged();
  // Writes the page's values into the first selected control.
  virtual void PropertyPage_ApplyChanges();

 signals:
  void ChangedCambiado(bool changed);

 protected:
  PaginaPropiedades(const QString& titulo, QWidget* parent);
  QObject* Primero() const { return SelectedControls.isEmpty() ? nullptr : SelectedControls.first(); }
  void Escriba(const char* nombre, const QVariant& valor);

  // Controls laid out in twips (15 to the pixel), each bound to a property; the order they
  // are made in is the order they are shown and written.
  QLabel* Etiqueta(const char* nombre, const char* texto, int x, int y, int w, int h);
  QComboBox* Lista(const char* nombre, const char* propiedad, QStringList elementos, int x, int y, int w, int h);
  QCheckBox* Casilla(const char* nombre, const char* texto, const char* propiedad, int x, int y, int w, int h);
  QPlainTextEdit* CajaTexto(const char* nombre, const char* propiedad, int x, int y, int w, int h);

 private:
  struct Campo {
    QWidget* control;
    const char* propiedad;
    QStringList elementos;  // lists only
  };
  std::vector<Campo> campos_;
  bool changed_ = false;
};

// "General": the text, the look and the inner box's behaviour.
class MultiTextGeneral : public PaginaPropiedades {
  Q_OBJECT
 public:
  explicit MultiTextGeneral(QWidget* parent = nullptr);
  QLabel *Label1, *Label2, *lblText, *Label3;
  QComboBox *Combo1, *Combo2, *Combo3;
  QPlainTextEdit* txtText;
  QCheckBox *chkScrollBar, *chkLocked, *chkEnabled;
};

// " Windows": the Windows look's border and scheme.
class XP : public PaginaPropiedades {
  Q_OBJECT
 public:
  explicit XP(QWidget* parent = nullptr);
  QLabel *Label1, *Label2, *Label3;
  QComboBox *Combo1, *Combo2, *Combo3;
  QCheckBox* chkXPBorderEFfect;
};

// "Color": any colour property, a system colour or one of the colour dialog.
class PaginaColor : public PaginaPropiedades {
  Q_OBJECT
 public:
  explicit PaginaColor(QWidget* parent = nullptr);
  void PropertyPage_SelectionChanged() override;
  void PropertyPage_ApplyChanges() override;
  QComboBox* Propiedades;
  QListWidget* Sistema;
  QPushButton* Personalizado;
  QLabel* Muestra;
  // Gives the chosen property this stored colour (0x00BBGGRR, or 0x80000000 + index).
  void Elija(uint32_t color);

 private:
  std::map<QString, uint32_t> valores_, cambiados_;
  void MuestreActual();
};

// "Fuente": the control's font, in an embedded font dialog.
class PaginaFuente : public PaginaPropiedades {
  Q_OBJECT
 public:
  explicit PaginaFuente(QWidget* parent = nullptr);
  void PropertyPage_SelectionChanged() override;
  void PropertyPage_ApplyChanges() override;
  QFontDialog* Fuente;
};

// "Imagen": the pointer picture `MouseIcon`, from a file, or none.
class PaginaImagen : public PaginaPropiedades {
  Q_OBJECT
 public:
  explicit PaginaImagen(QWidget* parent = nullptr);
  void PropertyPage_SelectionChanged() override;
  void PropertyPage_ApplyChanges() override;
  QLabel* Vista;
  QPushButton *Examinar, *Ninguna;
  void Fije(const QPixmap& imagen);

 private:
  QVariant imagen_;
};

// The property dialog: the pages as tabs, then "Aceptar", "Cancelar" and "Aplicar" (on
// while a page has changes). Each "Aceptar" or "Aplicar" that has changes to write runs
// them as one group.
class DialogoPropiedades : public QDialog {
  Q_OBJECT
 public:
  explicit DialogoPropiedades(QList<QObject*> controles, QWidget* parent = nullptr, EscritorPropiedad escritor = {},
                              GrupoCambios grupo = {});
  static constexpr int PaginaColores = 2;  // the tab of the "Color" page
  QTabWidget* Pestanas;
  QPushButton *Aceptar, *Cancelar, *Aplicar;
  std::vector<PaginaPropiedades*> Paginas;
  void Aplique();

 private:
  GrupoCambios grupo_;
};

}  // namespace qormtext
