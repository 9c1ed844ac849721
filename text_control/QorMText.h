#pragma once
// QorMText: a multi-line text box inside a frame the control draws itself, beside a
// vertical scroll bar it also draws itself and keeps in step with the text.
//
// Pieces: the inner box `Text1` (a frameless QPlainTextEdit that wraps words), the
// scroll-bar parts `FondoScroll`, `Up`, `Down`, `Fondo` and `Barra` (child widgets, each
// showing a kept QImage its painter draws into) and the control surface itself, which
// keeps one more image for its frame. The three looks (`Appearance`) each have a painter
// (PintorQorMText.h).
//
// Every property is a Q_PROPERTY of the same name; an assignment stores the value (or
// sets it on the inner box), announces it with `PropertyChanged(name)` and then, for
// the properties that change the look, runs the layout pass. Events are signals whose
// reference arguments a handler may change (use direct connections): what it writes
// reaches the inner box. Buttons and shift states are bits 1, 2, 4 (left, right,
// middle; shift, control, alt); key codes are virtual-key numbers.
//
// A host creates the control, then calls InitProperties() for a newly placed control or
// ReadProperties() for a saved one (a control only constructed holds the same values as
// one read from an empty bag), and WriteProperties() whenever it saves.
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class QMimeData;
class BolsaPropiedades;
namespace qormtext {
class QorMTextPrivado;
}

class QorMText : public QWidget {
  Q_OBJECT

 public:
  // Enumerations of the control, in library order; values as hosts store them.
  enum class TypeAppearanceM : qint32 { WindowsText = 0, CustomText = 1, FlatText = 2 };
  Q_ENUM(TypeAppearanceM)
  enum class TypeAlignment : qint32 { LeftJustify = 0, RightJustify = 1, Center = 2 };
  Q_ENUM(TypeAlignment)
  enum class TypeAppearance : qint32 { WindowsAppearance = 0, Standard3DAppearance = 1 };
  Q_ENUM(TypeAppearance)
  enum class TypeBorder3DStyle : qint32 {
    NoneBorderStyle = 0,
    LoweredBorderStyle = 1,
    RaisedBorderStyle = 2,
    FlatStandardBorderStyle = 3,
    FlatLightBorderStyle = 4,
    FlatShadowBorderStyle = 5,
    GBRaisedBorderStyle = 6
  };
  Q_ENUM(TypeBorder3DStyle)
  enum class TypeSelLength : qint32 { AllText = 0, None = 1 };
  Q_ENUM(TypeSelLength)
  enum class TypeSelStart : qint32 { PreviousPosition = 0, End = 1, Biginning = 2 };
  Q_ENUM(TypeSelStart)
  enum class TypeAutoCase : qint32 { None = 0, Upper = 1, Lower = 2, Proper = 3 };
  Q_ENUM(TypeAutoCase)
  enum class TypeMousePointer : qint32 {
    Default = 0,
    Arrow = 1,
    Cross = 2,
    IBeam = 3,
    Icon = 4,
    Size = 5,
    SizeNESW = 6,
    SizeNS = 7,
    SizeNWNS = 8,
    SizeWE = 9,
    UpArrow = 10,
    Hourglass = 11,
    NoDrop = 12,
    ArrowandHourglass = 13,
    ArrowandQuestion = 14,
    SizeAll = 15,
    Custom = 99
  };
  Q_ENUM(TypeMousePointer)
  enum class TypeOleDragMode : qint32 { Manual = 0, Automatic = 1 };
  Q_ENUM(TypeOleDragMode)
  enum class TypeOleDropMode : qint32 { None = 0, Manual = 1, Automatic = 2 };
  Q_ENUM(TypeOleDropMode)
  enum class TypeLinkMode : qint32 { None = 0, Automatic = 1, Manual = 2, Notify = 3 };
  Q_ENUM(TypeLinkMode)
  enum class TypeEdit3DOption : qint32 { UseSystemColor = 0, UseEdit3DColor = 1 };
  Q_ENUM(TypeEdit3DOption)
  enum class TypeWinGetTheme : qint32 { AutomaticGetTheme = 0, ManualGetTheme = 1 };
  Q_ENUM(TypeWinGetTheme)
  enum class TypeXPTheme : qint32 { BlueTheme = 0, SilverTheme = 1, OliveTheme = 2 };
  Q_ENUM(TypeXPTheme)
  enum class TypeWinBorderColorOption : qint32 { UseColors = 0, UseBorderColor = 1 };
  Q_ENUM(TypeWinBorderColorOption)
  enum class TypeButtonSpinEdit : qint32 { DisabledEdit = 0, EnabledEdit = 1 };
  Q_ENUM(TypeButtonSpinEdit)
  // The values of the enumerations a form sets most, also as QorMText::Key: the form
  // designer writes them that way and the form compiler copies what it wrote.
  static constexpr TypeAppearanceM WindowsText = TypeAppearanceM::WindowsText;
  static constexpr TypeAppearanceM CustomText = TypeAppearanceM::CustomText;
  static constexpr TypeAppearanceM FlatText = TypeAppearanceM::FlatText;
  static constexpr TypeAlignment LeftJustify = TypeAlignment::LeftJustify;
  static constexpr TypeAlignment RightJustify = TypeAlignment::RightJustify;
  static constexpr TypeAlignment Center = TypeAlignment::Center;
  static constexpr TypeAutoCase Upper = TypeAutoCase::Upper;
  static constexpr TypeAutoCase Lower = TypeAutoCase::Lower;
  static constexpr TypeAutoCase Proper = TypeAutoCase::Proper;
  static constexpr TypeWinGetTheme AutomaticGetTheme = TypeWinGetTheme::AutomaticGetTheme;
  static constexpr TypeWinGetTheme ManualGetTheme = TypeWinGetTheme::ManualGetTheme;
  static constexpr TypeXPTheme BlueTheme = TypeXPTheme::BlueTheme;
  static constexpr TypeXPTheme SilverTheme = TypeXPTheme::SilverTheme;
  static constexpr TypeXPTheme OliveTheme = TypeXPTheme::OliveTheme;
  static constexpr TypeWinBorderColorOption UseColors = TypeWinBorderColorOption::UseColors;
  static constexpr TypeWinBorderColorOption UseBorderColor = TypeWinBorderColorOption::UseBorderColor;

  // Colours are 32-bit values: 0x00BBGGRR, or 0x80000000 plus a system-colour index.
  Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
  Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
  Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
  Q_PROPERTY(QFont Font READ Font WRITE setFont)
  Q_PROPERTY(TypeAppearanceM Appearance READ Appearance WRITE setAppearance)
  Q_PROPERTY(TypeAlignment Alignment READ Alignment WRITE setAlignment)
  Q_PROPERTY(bool HideSelection READ HideSelection)
  Q_PROPERTY(QString LinkItem READ LinkItem WRITE setLinkItem)
  Q_PROPERTY(TypeLinkMode LinkMode READ LinkMode WRITE setLinkMode)
  Q_PROPERTY(qint16 LinkTimeout READ LinkTimeout WRITE setLinkTimeout)
  Q_PROPERTY(QString LinkTopic READ LinkTopic WRITE setLinkTopic)
  Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
  Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon)
  Q_PROPERTY(TypeOleDragMode OLEDragMode READ OLEDragMode WRITE setOLEDragMode)
  Q_PROPERTY(TypeOleDropMode OLEDropMode READ OLEDropMode WRITE setOLEDropMode)
  Q_PROPERTY(bool RightToLeft READ RightToLeft WRITE setRightToLeft)
  Q_PROPERTY(TypeSelLength SelLength READ SelLength WRITE setSelLength)
  Q_PROPERTY(TypeSelStart SelStart READ SelStart WRITE setSelStart)
  Q_PROPERTY(QString Text READ Text WRITE setText USER true)
  Q_PROPERTY(TypeAutoCase AutoCase READ AutoCase WRITE setAutoCase)
  Q_PROPERTY(quint32 WinBorderColor READ WinBorderColor WRITE setWinBorderColor)
  Q_PROPERTY(bool WinBorderEffect READ WinBorderEffect WRITE setWinBorderEffect)
  Q_PROPERTY(quint32 WinBorderOverColor READ WinBorderOverColor WRITE setWinBorderOverColor)
  Q_PROPERTY(TypeMousePointer MousePointer READ MousePointer WRITE setMousePointer)
  Q_PROPERTY(TypeWinGetTheme WinGetTheme READ WinGetTheme WRITE setWinGetTheme)
  Q_PROPERTY(TypeXPTheme XPTheme READ XPTheme WRITE setXPTheme)
  Q_PROPERTY(TypeWinBorderColorOption WinBorderColorOption READ WinBorderColorOption WRITE
                 setWinBorderColorOption)
  Q_PROPERTY(bool ScrollBar READ ScrollBar WRITE setScrollBar)
  Q_PROPERTY(quint32 WinCustomColor READ WinCustomColor WRITE setWinCustomColor)
  Q_PROPERTY(quint32 WinCustomArrowColor READ WinCustomArrowColor WRITE setWinCustomArrowColor)
  Q_PROPERTY(quint32 WinFlatColor READ WinFlatColor WRITE setWinFlatColor)
  Q_PROPERTY(quint32 WinFlatArrowColor READ WinFlatArrowColor WRITE setWinFlatArrowColor)
  Q_PROPERTY(QWidget* chWnd READ chWnd DESIGNABLE false STORED false)
  Q_PROPERTY(qint32 MaxLength READ MaxLength WRITE setMaxLength)
  Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE setFontUnderline DESIGNABLE false STORED false)
  Q_PROPERTY(bool FontStrikethru READ FontStrikethru WRITE setFontStrikethru DESIGNABLE false STORED false)
  Q_PROPERTY(float FontSize READ FontSize WRITE setFontSize DESIGNABLE false STORED false)
  Q_PROPERTY(QString FontName READ FontName WRITE setFontName DESIGNABLE false STORED false)
  Q_PROPERTY(bool FontItalic READ FontItalic WRITE setFontItalic DESIGNABLE false STORED false)
  Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold DESIGNABLE false STORED false)
  Q_PROPERTY(bool Show_Caret READ Show_Caret WRITE setShow_Caret)
  Q_PROPERTY(QPlainTextEdit* hWnd READ hWnd DESIGNABLE false STORED false)
  Q_PROPERTY(QImage* hDC READ hDC DESIGNABLE false STORED false)

  explicit QorMText(QWidget* parent = nullptr);
  ~QorMText() override;

  // Without a widget style the Windows look cannot draw styled; tests and the demo
  // switch it off for every control created afterwards.
  static void FijeEstilosSistema(bool hay);

  quint32 BackColor() const;
  void setBackColor(quint32 valor);
  quint32 ForeColor() const;
  void setForeColor(quint32 valor);
  bool Enabled() const;
  void setEnabled(bool valor);  // hides QWidget's own: the store is ours
  QFont Font() const;
  void setFont(const QFont& valor);  // hides QWidget's own: the font is the inner box's
  TypeAppearanceM Appearance() const;
  void setAppearance(TypeAppearanceM valor);
  TypeAlignment Alignment() const;
  void setAlignment(TypeAlignment valor);
  bool HideSelection() const;  // read only, true: the selection shows only while the box has the focus
  QString LinkItem() const;
  void setLinkItem(const QString& valor);
  TypeLinkMode LinkMode() const;
  void setLinkMode(TypeLinkMode valor);
  qint16 LinkTimeout() const;
  void setLinkTimeout(qint16 valor);
  QString LinkTopic() const;
  void setLinkTopic(const QString& valor);
  bool Locked() const;
  void setLocked(bool valor);
  QPixmap MouseIcon() const;
  void setMouseIcon(const QPixmap& valor);
  TypeOleDragMode OLEDragMode() const;
  void setOLEDragMode(TypeOleDragMode valor);
  TypeOleDropMode OLEDropMode() const;
  void setOLEDropMode(TypeOleDropMode valor);
  bool RightToLeft() const;
  void setRightToLeft(bool valor);
  TypeSelLength SelLength() const;
  void setSelLength(TypeSelLength valor);
  TypeSelStart SelStart() const;
  void setSelStart(TypeSelStart valor);
  QString Text() const;  // the box's characters as they are, each line break as "\n"
  void setText(const QString& valor);
  TypeAutoCase AutoCase() const;
  void setAutoCase(TypeAutoCase valor);
  quint32 WinBorderColor() const;
  void setWinBorderColor(quint32 valor);
  bool WinBorderEffect() const;
  void setWinBorderEffect(bool valor);
  quint32 WinBorderOverColor() const;
  void setWinBorderOverColor(quint32 valor);
  TypeMousePointer MousePointer() const;
  void setMousePointer(TypeMousePointer valor);
  TypeWinGetTheme WinGetTheme() const;
  void setWinGetTheme(TypeWinGetTheme valor);
  TypeXPTheme XPTheme() const;
  void setXPTheme(TypeXPTheme valor);
  TypeWinBorderColorOption WinBorderColorOption() const;
  void setWinBorderColorOption(TypeWinBorderColorOption valor);
  bool ScrollBar() const;
  void setScrollBar(bool valor);
  quint32 WinCustomColor() const;
  void setWinCustomColor(quint32 valor);
  quint32 WinCustomArrowColor() const;
  void setWinCustomArrowColor(quint32 valor);
  quint32 WinFlatColor() const;
  void setWinFlatColor(quint32 valor);
  quint32 WinFlatArrowColor() const;
  void setWinFlatArrowColor(quint32 valor);
  QWidget* chWnd();
  qint32 MaxLength() const;
  void setMaxLength(qint32 valor);
  bool FontUnderline() const;
  void setFontUnderline(bool valor);
  bool FontStrikethru() const;
  void setFontStrikethru(bool valor);
  float FontSize() const;
  void setFontSize(float valor);
  QString FontName() const;
  void setFontName(const QString& valor);
  bool FontItalic() const;
  void setFontItalic(bool valor);
  bool FontBold() const;
  void setFontBold(bool valor);
  bool Show_Caret() const;
  void setShow_Caret(bool valor);
  QPlainTextEdit* hWnd() const;  // the inner box
  QImage* hDC() const;           // the surface's kept image, where the frame is drawn

  // What an assignment refused last (number 6 for a value that does not fit its
  // 16-bit store, 282 for a link with no partner), 0 after ClearError().
  int LastError() const;
  QString LastErrorDescription() const;
  void ClearError();

  // Ambient: false while a form designer hosts the control (its designer plugin
  // clears it), true at run time.
  bool UserMode() const;
  void setUserMode(bool enUso);

  // Persistence (BolsaPropiedades.h). ReadProperties applies nothing unless every key
  // converts; it then returns false with a Spanish message naming the key.
  void InitProperties();
  bool ReadProperties(const BolsaPropiedades& bolsa, QString* error = nullptr);
  void WriteProperties(BolsaPropiedades& bolsa) const;

 public slots:
  void Refresh();
  // No conversation with other programs exists here: the link settings are kept and
  // saved, and these report that no link is open (false, error 282).
  bool LinkExecute(const QString& Command);
  bool LinkPoke();
  bool LinkRequest();
  bool LinkSend();
  void OLEDrag();
  void Acerca();

 signals:
  void PropertyChanged(const QString& nombre);
  void Change();
  void Click();
  void DblClick();
  void KeyDown(qint16& KeyCode, qint16& Shift);
  void KeyPress(qint16& KeyAscii);
  void KeyUp(qint16& KeyCode, qint16& Shift);
  void MouseDown(qint16& Button, qint16& Shift, float& x, float& Y);
  void MouseMove(qint16& Button, qint16& Shift, float& x, float& Y);
  void MouseUp(qint16& Button, qint16& Shift, float& x, float& Y);
  void OLECompleteDrag(qint32& Effect);
  void OLEDragDrop(QMimeData* Data, qint32& Effect, qint16& Button, qint16& Shift, float& x,
                   float& Y);
  void OLEDragOver(QMimeData* Data, qint32& Effect, qint16& Button, qint16& Shift, float& x,
                   float& Y, qint16& State);
  void OLESetData(QMimeData* Data, qint16& DataFormat);
  void OLEStartDrag(QMimeData* Data, qint32& AllowedEffects);
  void OLEGiveFeedback(qint32& Effect, bool& DefaultCursors);
  void MouseEnter();
  void MouseExit();

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  friend class qormtext::QorMTextPrivado;
  std::unique_ptr<qormtext::QorMTextPrivado> d;
};
