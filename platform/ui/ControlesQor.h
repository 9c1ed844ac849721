#pragma once
// Thin stand-ins for the maker's control family and the picture control, offering
// the properties the windows use. Every control keeps a tag text (the tooltip
// title that PrepararToolTips reads) in the dynamic property "Tag".
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

void FijeTag(QWidget* control, const QString& tag);
QString Tag(const QWidget* control);

// A caption on a coloured band.
class QorLabel : public QLabel {
  Q_OBJECT
 public:
  explicit QorLabel(QWidget* padre = nullptr, const QString& texto = {});
};

class QorButton : public QPushButton {
  Q_OBJECT
 public:
  explicit QorButton(QWidget* padre = nullptr, const QString& texto = {});
};

// A button of a window: its name, caption, tag (the tooltip's title) and tooltip text.
QorButton* NuevoBotonQor(QWidget* padre, const char* nombre, const QString& texto,
                         const QString& tag, const QString& ayuda);

// A raised container panel.
class QorPanel : public QFrame {
  Q_OBJECT
 public:
  explicit QorPanel(QWidget* padre = nullptr);
};

// A frame with a caption around a group of controls.
class QorFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit QorFrame(QWidget* padre = nullptr, const QString& caption = {});
  QString Caption() const { return title(); }
  void FijarCaption(const QString& caption) { setTitle(caption); }
};

// An option of a group: the options with one parent exclude each other, and a
// click on the selected one leaves it selected. Click is raised whenever the option
// becomes selected, by the user or by code, as the windows' material and kind
// choices expect.
class QorOption : public QRadioButton {
  Q_OBJECT
 public:
  explicit QorOption(QWidget* padre = nullptr, const QString& caption = {});
  bool Valor() const { return isChecked(); }
  void FijarValor(bool seleccionada) { setChecked(seleccionada); }
 signals:
  void Click();

 protected:
  bool event(QEvent* evento) override;

 private:
  void UnaseAlGrupoDelPadre();
};

// A tick box whose value is 0 (clear) or 1 (ticked). Click is raised whenever the
// value changes, by the user or by code.
class QorCheck : public QCheckBox {
  Q_OBJECT
 public:
  explicit QorCheck(QWidget* padre = nullptr, const QString& caption = {});
  int Valor() const { return isChecked() ? 1 : 0; }
  void FijarValor(int valor) { setChecked(valor != 0); }
 signals:
  void Click();
};

// A horizontal line control.
class QorLine : public QFrame {
  Q_OBJECT
 public:
  explicit QorLine(QWidget* padre = nullptr);
};

// How a picture control sizes itself.
enum class ModoImagen : int {
  Estirada = 1,  // the picture is drawn at whatever size the control is given
  Propia = 3,    // the control takes the picture's own size
};

// A picture control: a picture file, a sizing mode and a display style number.
class CuadroImagen : public QWidget {
  Q_OBJECT
 public:
  explicit CuadroImagen(QWidget* padre = nullptr);

  // Loads the picture; false, and no picture, when the file cannot be read as one.
  bool CargarImagen(const QString& ruta);
  void QuitarImagen();
  bool TieneImagen() const { return !imagen_.isNull(); }
  QSize TamanoImagen() const { return imagen_.size(); }

  void FijeModo(ModoImagen modo);
  ModoImagen Modo() const { return modo_; }
  // Styles 0 to 27 are accepted and kept; this control draws them all alike.
  void FijeEstilo(int estilo) { estilo_ = estilo; }
  int Estilo() const { return estilo_; }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QPixmap imagen_;
  ModoImagen modo_ = ModoImagen::Propia;
  int estilo_ = 0;
};

// A one-line text box whose automatic case turns the letters the user types or
// pastes to upper case (1) or lower case (2); 0 keeps them. Letters already in the
// box, and text set from code, are kept as they are. A converted edit stays a user's
// edit: the box keeps its modified state and its cursor.
class QorText : public QLineEdit {
  Q_OBJECT
 public:
  enum Caso { SinCaso = 0, Mayusculas = 1, Minusculas = 2 };
  explicit QorText(QWidget* padre = nullptr);
  Caso AutoCase() const { return caso_; }
  void FijeAutoCase(Caso caso) { caso_ = caso; }
  // Shows a stored text whole: the field takes `largo` characters, or the stored
  // text's length when it is longer, so that a save without an edit keeps it.
  void MuestreGuardado(const QString& texto, int largo);

 protected:
  bool event(QEvent* evento) override;

 private:
  void Editado(const QString& texto);
  Caso caso_ = SinCaso;
  QString antes_;  // the text before the event in hand, against which an edit is measured
};
