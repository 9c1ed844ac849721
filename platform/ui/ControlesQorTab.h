#pragma once
// The maker's tab control: numbered tabs, each with a page that holds the controls
// of that tab. Controls made children of the tab control itself belong to every
// tab and stay in front of the pages. The active tab is a 16-bit number, read and
// written; Click is raised with the tab left whenever the active tab changes, by
// the user or by code.
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

class QTabBar;

class QorTabN : public QWidget {
  Q_OBJECT

 public:
  // One tab per caption, numbered from 0.
  explicit QorTabN(const QStringList& captions, QWidget* padre = nullptr);

  int Tabs() const { return int(paginas_.size()); }
  int16_t Tab() const { return tab_; }
  void FijarTab(int tab);  // a tab outside 0 .. Tabs() - 1 is ignored
  QWidget* Pagina(int tab) const { return paginas_.at(size_t(tab)); }
  QTabBar* Barra() const { return barra_; }

  // Whether the tab headers show; without them the pages fill the whole control.
  void MostrarPestanas(bool mostrar);
  // The area the pages fill, in the control's pixels.
  QRect AreaPaginas() const;

 signals:
  void Click(int tabAnterior);

 protected:
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void Colocar();
  void Cambio(int tab);

  QTabBar* barra_;
  std::vector<QWidget*> paginas_;
  int16_t tab_ = 0;
};
