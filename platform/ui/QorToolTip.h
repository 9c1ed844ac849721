#pragma once
// The window's tooltip control: shows the help text of each registered control,
// under its title, in the user's chosen style, while the pointer rests on it.
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <vector>

class QLabel;
class QWidget;
class QPoint;
class QRect;
class QSize;

// Where a balloon of size `globo` goes for the pointer at `cursor` (global): just
// below and right of it, above it when the screen ends below, always wholly on
// the screen's available area `pantalla`.
QPoint PosicionGlobo(const QPoint& cursor, const QSize& globo, const QRect& pantalla);

class QorToolTip : public QObject {
  Q_OBJECT

 public:
  struct Registro {
    QPointer<QWidget> control;
    QString texto;
    QString titulo;
    int opcion = 0;
  };

  explicit QorToolTip(QWidget* ventana);
  ~QorToolTip() override;

  bool Centrado = false;
  int Forma = 1;  // 0 the classic rectangle, 1 the balloon
  QFont Fuente;
  uint32_t ColorFondo = 0xD6F4FF;  // colour values 00BBGGRR
  uint32_t ColorTexto = 0;

  // The tooltip of `control` shows `texto` under `titulo` (no title when empty).
  void Agregar(QWidget* control, const QString& texto, const QString& titulo, int opcion);
  const std::vector<Registro>& Registros() const { return registros_; }
  const Registro* RegistroDe(const QWidget* control) const;

  // Shows the tip of a registered control at a global position, as resting the
  // pointer there does; the shown balloon, for tests and the settings sample.
  void Mostrar(const QWidget* control, const QPoint& posicionGlobal);
  void Ocultar();
  QLabel* Globo() const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::vector<Registro> registros_;
  QPointer<QLabel> globo_;
};

// The tooltip settings of the settings file, shared by every window.
struct AjustesToolTip {
  uint8_t TamanoLetraToolTip = 0;   // size code 0 to 7
  uint32_t ColorFondoToolTip = 0;   // 0 stands for the default pale yellow
  uint32_t ColorTextoToolTip = 0;
  bool ToolTipCentrado = false;
  bool ToolTipTradicional = false;
};

inline constexpr uint32_t ColorFondoToolTipPredeterminado = 0xD6F4FF;

// Points of the tooltip font by size code 0 to 7.
int PuntosToolTip(uint8_t codigo);

// Styles `tip` from the settings (repairing a size code of 8 or more and a back
// colour of 0 in `ajustes` itself), then registers every control of `forma` that
// has a tooltip text, titled by its tag unless the tag is empty or begins with
// "Tab0", and clears the control's own tooltip. Controls are the named widgets
// inside the window, in creation order; unnamed ones are parts of a composite.
void PrepararToolTips(QWidget& forma, QorToolTip& tip, AjustesToolTip& ajustes);
