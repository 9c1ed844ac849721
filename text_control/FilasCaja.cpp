#include "FilasCaja.h"

#include <QFontMetricsF>
#include <QSyntaxHighlighter>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace qormtext {
namespace {

// Up to this many characters are counted at once, the text's or an edit's (a few
// milliseconds at most); the rest in idle time.
constexpr qsizetype CaracteresInmediatos = 20000;
// The longest the idle counting holds the event loop at a time.
constexpr int PorcionMs = 8;
// A paragraph this long starts its layout only at the start of an idle slice.
constexpr qsizetype ParrafoLargo = 4000;
// The longest a page step, a thumb press or a track press waits for the count.
constexpr int RespuestaMs = 15;

// Characters shaped one glyph each, whose advances add up to the width they take (or
// more, where a pair kerns or joins): printable Latin, no tab, no control character,
// no combining mark.
constexpr char16_t FinSumables = 0x180;
bool Sumable(char16_t u) { return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < FinSumables); }

}  // namespace

FilasCaja::FilasCaja(QTextDocument* documento) : QPlainTextDocumentLayout(documento) {
  ocioso_.setInterval(0);
  QObject::connect(&ocioso_, &QTimer::timeout, this, [this] {
    Avance({QDeadlineTimer(PorcionMs), std::numeric_limits<qsizetype>::max()});
    if (!Asentado()) return;
    ocioso_.stop();
    if (AlAsentarse) AlAsentarse();
  });
}

bool FilasCaja::Asentado() const { return contados_ >= document()->blockCount(); }

void FilasCaja::Programe() {
  if (Asentado()) return;
  Avance({QDeadlineTimer(QDeadlineTimer::Forever), CaracteresInmediatos});
  if (!Asentado() && !ocioso_.isActive()) ocioso_.start();
}

void FilasCaja::Adelante() {
  Avance({QDeadlineTimer(RespuestaMs), std::numeric_limits<qsizetype>::max()});
  if (!Asentado() && !ocioso_.isActive()) ocioso_.start();
}

void FilasCaja::NuevoAncho(qreal ancho) {
  Abandone();
  ancho_ = ancho;
  contados_ = 0;
}

// As Qt lays a paragraph out: the box's width less the document's margins, no limit
// without a width.
qreal FilasCaja::Disponible() const {
  return (ancho_ > 0 ? ancho_ : qreal(INT_MAX)) - 2 * document()->documentMargin();
}

// Tells the box once, if the count changed, so that its own scroll range follows.
void FilasCaja::Avance(Presupuesto presupuesto, int hasta) {
  const QTextDocument* doc = document();
  const int antes = doc->lineCount();
  MidaCaracteres();
  PrepareMedida();
  const qreal holgura = QFontMetricsF(doc->defaultFont(), paintDevice()).height();
  const qreal disponible = Disponible();
  for (QTextBlock b = doc->findBlockByNumber(contados_); b.isValid() && contados_ < hasta; b = b.next()) {
    if (!Cuente(b, disponible, holgura, presupuesto)) break;
    ++contados_;
    if (presupuesto.Agotado()) break;
  }
  if (doc->lineCount() != antes) emit documentSizeChanged(documentSize());
}

void FilasCaja::PrepareMedida() {
  if (enCurso_ >= 0) return;
  if (!medida_) medida_ = std::make_unique<QTextLayout>(QString(), document()->defaultFont(), paintDevice());
  medida_->setFont(document()->defaultFont());
  medida_->setTextOption(document()->defaultTextOption());
}

void FilasCaja::Abandone() {
  if (enCurso_ < 0) return;
  medida_->endLayout();
  medida_->clearLayout();
  enCurso_ = -1;
}

void FilasCaja::MidaCaracteres() {
  const QFont fuente = document()->defaultFont();
  if (fuente == fuenteMedida_ && !avances_.empty()) return;
  fuenteMedida_ = fuente;
  avances_.clear();
  if (fuente.letterSpacing() != 0 || fuente.wordSpacing() != 0) return;
  const QFontMetricsF metricas(fuente, paintDevice());
  avances_.resize(FinSumables, 0);
  for (char16_t u = 0; u < FinSumables; ++u)
    if (Sumable(u)) avances_[u] = metricas.horizontalAdvance(QChar(u));
}

qreal FilasCaja::AnchoSumado(const QString& texto) const {
  if (avances_.empty()) return -1;
  qreal ancho = 0;
  for (const QChar c : texto) {
    if (!Sumable(c.unicode())) return -1;
    ancho += avances_[c.unicode()];
  }
  return ancho;
}

bool FilasCaja::Cuente(const QTextBlock& bloque, qreal disponible, qreal holgura, Presupuesto& presupuesto) {
  if (!bloque.isVisible()) return true;
  const int filas = Filas(bloque, disponible, holgura, presupuesto);
  if (filas == 0) return false;
  if (bloque.lineCount() != filas) const_cast<QTextBlock&>(bloque).setLineCount(filas);
  return true;
}

QList<QTextLayout::FormatRange> FilasCaja::Formatos(const QTextBlock& bloque) const {
  QList<QTextLayout::FormatRange> formatos;
  for (const QTextLayout::FormatRange& rango : bloque.textFormats())
    if (rango.format.propertyCount() > 0) formatos << rango;
  if (formatosAnfitrion_) formatos += bloque.layout()->formats();
  return formatos;
}

int FilasCaja::Filas(const QTextBlock& bloque, qreal disponible, qreal holgura, Presupuesto& presupuesto) {
  const int numero = bloque.blockNumber();
  float& natural = naturales_[size_t(numero)];
  if (natural >= 0 && natural + holgura <= disponible) return 1;  // fitted before and still fits
  if (enCurso_ != numero) {
    const QString texto = bloque.text();
    const QList<QTextLayout::FormatRange> formatos = Formatos(bloque);
    const qreal sumado = formatos.isEmpty() ? AnchoSumado(texto) : -1;
    if (sumado >= 0 && sumado + holgura <= disponible) {
      presupuesto.caracteres -= texto.size();
      natural = float(std::ceil(sumado));
      return 1;
    }
    // A long paragraph waits for a budget as long as it, and starts a slice of its own:
    // Qt prepares the whole of it before its first row.
    if (texto.size() > presupuesto.caracteres) return 0;
    if (texto.size() > ParrafoLargo && presupuesto.plazo.remainingTime() >= 0 &&
        presupuesto.plazo.remainingTime() < PorcionMs - 1)
      return 0;
    medida_->setText(texto);
    medida_->setFormats(formatos);
    medida_->beginLayout();
    enCurso_ = numero;
  }
  // A long paragraph stops between two rows when the budget is spent.
  for (QTextLine linea = medida_->createLine(); linea.isValid(); linea = medida_->createLine()) {
    linea.setLineWidth(disponible);
    presupuesto.caracteres -= linea.textLength();
    if (presupuesto.Agotado()) return 0;
  }
  medida_->endLayout();
  enCurso_ = -1;
  const int filas = medida_->lineCount();
  const QTextLine unica = medida_->lineAt(0);
  natural = filas == 1 ? float(std::ceil(std::max(unica.naturalTextWidth(), unica.horizontalAdvance()))) : -1;
  medida_->clearLayout();
  return filas;
}

void FilasCaja::TomeDeQt(const QTextBlock& bloque) {
  const QTextLayout* qt = bloque.layout();
  const QTextLine unica = qt->lineAt(0);
  naturales_[size_t(bloque.blockNumber())] =
      qt->lineCount() == 1 ? float(std::ceil(std::max(unica.naturalTextWidth(), unica.horizontalAdvance()))) : -1;
}

void FilasCaja::Renumere(int inicio, int fin, int diferencia) {
  const auto principio = naturales_.begin() + std::min<qsizetype>(inicio, qsizetype(naturales_.size()));
  const int antes = std::clamp(fin - diferencia + 1 - inicio, 0, int(naturales_.end() - principio));
  naturales_.erase(principio, principio + antes);
  naturales_.insert(naturales_.begin() + (principio - naturales_.begin()), size_t(fin - inicio + 1), -1.0f);
  naturales_.resize(size_t(document()->blockCount()), -1.0f);
}

// A highlighter is the document's child, or it formats the paragraph it tells changed.
void FilasCaja::VeaFormatosAnfitrion(const QTextBlock& primero, const QTextBlock& ultimo) {
  if (formatosAnfitrion_) return;
  formatosAnfitrion_ = document()->findChild<QSyntaxHighlighter*>(QString(), Qt::FindDirectChildrenOnly) ||
                       (primero == ultimo && !primero.layout()->formats().isEmpty());
}

// The changed paragraphs lose their natural widths. Counted paragraphs among them are
// counted again: an edit within one paragraph takes Qt's own layout of it, a change of
// few characters is counted at once, a bigger one sends the count back to the first of
// them; the paragraphs after them keep their counts under their new numbers.
void FilasCaja::documentChanged(int desde, int quitados, int anadidos) {
  QPlainTextDocumentLayout::documentChanged(desde, quitados, anadidos);
  Abandone();
  const QTextDocument* doc = document();
  const int diferencia = doc->blockCount() - bloques_;
  bloques_ = doc->blockCount();
  QTextBlock primero = doc->findBlock(desde);
  QTextBlock ultimo = doc->findBlock(std::max(0, desde + quitados + anadidos - 1));
  if (!ultimo.isValid()) ultimo = doc->lastBlock();
  if (!primero.isValid()) primero = ultimo;
  const int inicio = primero.blockNumber(), fin = ultimo.blockNumber();
  Renumere(inicio, fin, diferencia);
  VeaFormatosAnfitrion(primero, ultimo);
  if (contados_ <= inicio) return;
  if (primero == ultimo && diferencia == 0 && primero.layout()->lineCount() > 0) {
    TomeDeQt(primero);  // Qt lays out a paragraph edited within itself at once
    return;
  }
  if (anadidos > CaracteresInmediatos) {
    contados_ = inicio;
    return;
  }
  const int seguidos = contados_ > fin - diferencia ? contados_ + diferencia : fin + 1;
  contados_ = inicio;
  Avance({QDeadlineTimer(QDeadlineTimer::Forever), std::numeric_limits<qsizetype>::max()}, fin + 1);
  contados_ = seguidos;
}

}  // namespace qormtext
