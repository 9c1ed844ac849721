#pragma once
// The control's About box and its property pages and dialog, for hosts and form
// designers.
#include <QDialog>
#include <QUrl>
#include <functional>

class QLabel;
class QPushButton;

namespace qormtext {

// Opens an address in the user's browser; false when it could not.
using AbridorEnlaces = std::function<bool(const QUrl&)>;
// Puts `abridor` in place of the desktop's (null brings the desktop's back).
void FijeAbridorEnlaces(AbridorEnlaces abridor);

// The About box: artwork, the maker's name, a link to the maker's page, the version, OK.
class About : public QDialog {
  Q_OBJECT

 public:
  explicit About(QWidget* parent = nullptr);

  QLabel* Image1;
  QLabel* Label4;
  QLabel* Label5;  // the link
  QLabel* Label1;  // the version
  QPushButton* Command1;

  // The maker's page; a failure to open it is told in a warning box and the box stays.
  void Label5_Click();

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// The box's artwork, 427 x 261, painted in code.
QImage ArteAcerca();

}  // namespace qormtext
