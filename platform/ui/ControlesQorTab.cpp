/*
 * Lays a tab bar over a stack of pages, one per caption, and only the active page is shown. The
 * bar's currentChanged drives Cambio, which swaps the visible page and raises Click. Colocar lays
 * out the bar and pages again on every resize and whenever the headers are shown or hidden.
 */
#include "ControlesQorTab.h"

#include <QTabBar>

QorTabN::QorTabN(const QStringList& captions, QWidget* padre) : QWidget(padre) {
  barra_ = new QTabBar(this);
  for (const QString& caption : captions) {
    barra_->addTab(caption);
    auto* pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("Pagina%1").arg(paginas_.size()));
    // Only the first page starts visible, matching the initial tab_ of 0.
    pagina->setVisible(paginas_.empty());
    paginas_.push_back(pagina);
  }
  connect(barra_, &QTabBar::currentChanged, this, &QorTabN::Cambio);
  Colocar();
}

void QorTabN::FijarTab(int tab) {
  if (tab >= 0 && tab < Tabs()) barra_->setCurrentIndex(tab);
}

void QorTabN::Cambio(int tab) {
  const int anterior = tab_;
  // A negative index, or the tab already active, changes nothing and raises no Click.
  if (tab < 0 || tab == anterior) return;
  paginas_[size_t(anterior)]->hide();
  paginas_[size_t(tab)]->show();
  paginas_[size_t(tab)]->lower();  // behind the controls that belong to every tab
  tab_ = int16_t(tab);
  emit Click(anterior);
}

void QorTabN::MostrarPestanas(bool mostrar) {
  barra_->setVisible(mostrar);
  Colocar();
}

QRect QorTabN::AreaPaginas() const {
  const int arriba = barra_->isVisibleTo(this) ? barra_->sizeHint().height() : 0;
  return QRect(0, arriba, width(), std::max(0, height() - arriba));
}

void QorTabN::resizeEvent(QResizeEvent*) { Colocar(); }

void QorTabN::Colocar() {
  barra_->setGeometry(0, 0, width(), barra_->sizeHint().height());
  for (QWidget* pagina : paginas_) {
    pagina->setGeometry(AreaPaginas());
    pagina->lower();
  }
}
