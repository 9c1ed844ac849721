/*
 * A month calendar widget: a navigation row of previous, month list, year box and next, above a
 * DiasMes grid. DiasMes paints the days and turns clicks and keys into FijarFecha calls.
 * CalendarioMes holds the date, the minimum, the maximum and a style for each day. FijarFecha is
 * the one path for date changes: it clamps, brings the navigation into line, repaints and emits
 * Cambio. navegando_ stops the list and box signals that ActualizarNavegacion itself triggers from
 * coming back into MostrarMes.
 */
#include "CalendarioMes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

// The days of the month shown, Sunday first, under a row of day names.
class DiasMes : public QWidget {
 public:
  // The minimum size gives each of the 7x7 cells at least 36x24 pixels.
  explicit DiasMes(CalendarioMes* calendario) : QWidget(calendario), c_(calendario) {
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(7 * 36, 7 * 24);
  }

  // Row 0 holds the day names and rows 1 to 6 the weeks; the pixels left over by the integer
  // division stay unused at the right and bottom.
  QRect Celda(int columna, int fila) const {
    const int ancho = width() / 7, alto = height() / 7;
    return QRect(columna * ancho, fila * alto, ancho, alto);
  }

  // Column of the first day: Sunday 0 to Saturday 6.
  int Desfase() const { return QDate(c_->AnoMostrado(), c_->MesMostrado(), 1).dayOfWeek() % 7; }

  // Example: a month whose 1st is a Wednesday has Desfase 3, so day 10 gives n 12, which is column
  // 5, row 2.
  QRect RectDia(int dia) const {
    const int n = Desfase() + dia - 1;
    return Celda(n % 7, 1 + n / 7);
  }

  // The search is linear over the month's days; the header, blank cells and leftover pixels give
  // 0.
  int DiaEn(const QPoint& punto) const {
    for (int d = 1; d <= c_->DiasDelMes(); ++d)
      if (RectDia(d).contains(punto)) return d;
    return 0;
  }

  // Both ends of the range are included.
  bool Elegible(int dia) const {
    const QDate fecha(c_->AnoMostrado(), c_->MesMostrado(), dia);
    return fecha >= c_->minima_ && fecha <= c_->maxima_;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    QFont negrita = font();
    negrita.setBold(true);
    p.setFont(negrita);
    for (int columna = 0; columna < 7; ++columna) {
      p.fillRect(Celda(columna, 0), palette().button());
      p.drawText(Celda(columna, 0), Qt::AlignCenter, CalendarioMes::NombresDia()[columna]);
    }
    for (int d = 1; d <= c_->DiasDelMes(); ++d) PintarDia(p, d);
  }

  // A click on a day outside the range is ignored rather than clamped.
  void mousePressEvent(QMouseEvent* evento) override {
    const int dia = DiaEn(evento->position().toPoint());
    if (dia > 0 && Elegible(dia)) c_->FijarFecha(QDate(c_->AnoMostrado(), c_->MesMostrado(), dia));
  }

  void mouseDoubleClickEvent(QMouseEvent* evento) override {
    const int dia = DiaEn(evento->position().toPoint());
    if (dia <= 0 || !Elegible(dia)) return;
    c_->FijarFecha(QDate(c_->AnoMostrado(), c_->MesMostrado(), dia));
    // The date is set before DobleClic is emitted, so a listener reading Fecha() gets the day that
    // was clicked.
    emit c_->DobleClic();
  }

  void keyPressEvent(QKeyEvent* evento) override {
    const QDate f = c_->Fecha();
    switch (evento->key()) {
      // FijarFecha clamps each move, so the arrows stop at the ends of the range. QDate's
      // addMonths falls back to the month's last day, so Jan 31 with PageDown goes to the end of
      // February.
      case Qt::Key_Left: return c_->FijarFecha(f.addDays(-1));
      case Qt::Key_Right: return c_->FijarFecha(f.addDays(1));
      case Qt::Key_Up: return c_->FijarFecha(f.addDays(-7));
      case Qt::Key_Down: return c_->FijarFecha(f.addDays(7));
      case Qt::Key_PageUp: return c_->FijarFecha(f.addMonths(-1));
      case Qt::Key_PageDown: return c_->FijarFecha(f.addMonths(1));
      default: QWidget::keyPressEvent(evento);
    }
  }

 private:
  // The selected day is filled with the highlight and today gets a blue frame. For the text
  // colour, the selection overrides the day's style and being out of range overrides both.
  void PintarDia(QPainter& p, int dia) {
    const QRect celda = RectDia(dia).adjusted(1, 1, -1, -1);
    const int estilo = c_->EstiloDia(dia);
    if (dia == c_->Fecha().day()) p.fillRect(celda, palette().highlight());
    if (estilo == CalendarioMes::EstiloHoy) {
      p.setPen(QPen(QColor(0, 0, 160), 2));
      p.drawRect(celda.adjusted(1, 1, -1, -1));
    }
    QFont letra = font();
    letra.setBold(estilo == CalendarioMes::EstiloHoy);
    p.setFont(letra);
    QColor color = estilo == CalendarioMes::EstiloFinSemana ? QColor(192, 0, 0)
                   : estilo == CalendarioMes::EstiloHoy     ? QColor(0, 0, 160)
                                                            : palette().text().color();
    if (dia == c_->Fecha().day()) color = palette().highlightedText().color();
    if (!Elegible(dia)) color = palette().color(QPalette::Disabled, QPalette::Text);
    p.setPen(color);
    p.drawText(celda, Qt::AlignCenter, QString::number(dia));
  }

  CalendarioMes* c_;
};

const QStringList& CalendarioMes::NombresMes() {
  static const QStringList nombres = {"Enero",      "Febrero", "Marzo",     "Abril",
                                      "Mayo",       "Junio",   "Julio",     "Agosto",
                                      "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  return nombres;
}

const QStringList& CalendarioMes::NombresDia() {
  static const QStringList nombres = {"Dom", "Lun", "Mar", "Mié", "Jue", "Vie", "Sáb"};
  return nombres;
}

CalendarioMes::CalendarioMes(QWidget* padre)
    : QWidget(padre),
      fecha_(QDate::currentDate()),
      anterior_(new QToolButton(this)),
      siguiente_(new QToolButton(this)),
      mes_(new QComboBox(this)),
      ano_(new QSpinBox(this)),
      dias_(new DiasMes(this)) {
  // Styles are indexed directly by day number, so these methods never use entry 0.
  estilos_.fill(EstiloNormal);
  anterior_->setArrowType(Qt::LeftArrow);
  siguiente_->setArrowType(Qt::RightArrow);
  anterior_->setObjectName("MesAnterior");
  siguiente_->setObjectName("MesSiguiente");
  mes_->addItems(NombresMes());
  auto* navegacion = new QHBoxLayout;
  navegacion->addWidget(anterior_);
  navegacion->addWidget(mes_, 1);
  navegacion->addWidget(ano_);
  navegacion->addWidget(siguiente_);
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->addLayout(navegacion);
  columna->addWidget(dias_, 1);
  // With the grid as focus proxy, focusing the calendar sends keys to the grid.
  setFocusProxy(dias_);
  connect(anterior_, &QToolButton::clicked, this, [this] { FijarFecha(fecha_.addMonths(-1)); });
  connect(siguiente_, &QToolButton::clicked, this, [this] { FijarFecha(fecha_.addMonths(1)); });
  // MostrarMes is skipped while navegando_ is set, that is, while ActualizarNavegacion is writing
  // the boxes itself.
  connect(mes_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!navegando_) MostrarMes(AnoMostrado(), i + 1);
  });
  connect(ano_, &QSpinBox::valueChanged, this, [this](int ano) {
    if (!navegando_) MostrarMes(ano, MesMostrado());
  });
  ActualizarNavegacion();
}

// Invalid dates are ignored. A date equal to the current one after clamping emits nothing, so
// clicking the selected day sends no Cambio. The setters keep the minimum no later than the
// maximum, as std::clamp needs.
void CalendarioMes::FijarFecha(const QDate& fecha) {
  if (!fecha.isValid()) return;
  const QDate nueva = std::clamp(fecha, minima_, maxima_);
  if (nueva == fecha_) return;
  fecha_ = nueva;
  ActualizarNavegacion();
  dias_->update();
  emit Cambio();
}

// Another month keeps the day number where the month has it.
void CalendarioMes::MostrarMes(int ano, int mes) {
  const QDate primero(ano, mes, 1);
  // The day is kept where the month has it, otherwise it becomes the month's last day: March 31
  // moved to April becomes April 30.
  FijarFecha(QDate(ano, mes, std::min(fecha_.day(), primero.daysInMonth())));
  // This call is still needed because FijarFecha returns early when the clamped date does not
  // change.
  ActualizarNavegacion();  // a month outside the range leaves the boxes as they were
}

void CalendarioMes::FijarFechaMinima(const QDate& fecha) {
  minima_ = fecha;
  // Dragging the maximum up keeps the range valid. FijarFecha then brings the current date inside
  // it, and ActualizarNavegacion follows, because FijarFecha skips it when the date stays the
  // same.
  if (maxima_ < minima_) maxima_ = minima_;
  FijarFecha(fecha_);
  ActualizarNavegacion();
}

void CalendarioMes::FijarFechaMaxima(const QDate& fecha) {
  maxima_ = fecha;
  // As in FijarFechaMinima, but here the minimum is dragged down to the new maximum.
  if (minima_ > maxima_) minima_ = maxima_;
  FijarFecha(fecha_);
  ActualizarNavegacion();
}

void CalendarioMes::ActualizarNavegacion() {
  // setRange can itself change the box's value, so the guard covers it as well.
  navegando_ = true;
  ano_->setRange(minima_.year(), maxima_.year());
  ano_->setValue(fecha_.year());
  mes_->setCurrentIndex(fecha_.month() - 1);
  navegando_ = false;
  // Previous is enabled only when the 1st of the month is later than the minimum; with a minimum
  // of 2021-01-01, January 2021 disables it.
  anterior_->setEnabled(QDate(fecha_.year(), fecha_.month(), 1) > minima_);
  siguiente_->setEnabled(QDate(fecha_.year(), fecha_.month(), fecha_.daysInMonth()) < maxima_);
}

void CalendarioMes::FijarEstiloDia(int dia, int estilo) {
  // Day numbers outside 1 to 31 are ignored.
  if (dia < 1 || dia > 31) return;
  estilos_[dia] = estilo;
  dias_->update();
}

int CalendarioMes::EstiloDia(int dia) const {
  // Day numbers outside 1 to 31 read as normal.
  return dia >= 1 && dia <= 31 ? estilos_[dia] : EstiloNormal;
}

QWidget* CalendarioMes::Dias() const { return dias_; }

QRect CalendarioMes::RectDia(int dia) const { return dias_->RectDia(dia); }
