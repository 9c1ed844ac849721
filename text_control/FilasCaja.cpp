#include "FilasCaja.h"

#include <QFontMetricsF>
#include <QSyntaxHighlighter>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace qormtext {
namespace {

// Up to this many paragraphs are counted at once (a few milliseconds at most).
constexpr int LimiteInmediato = 1000;
// The longest the idle counting holds the event loop at a time.
constexpr int PorcionMs = 8;

// Characters shaped one glyph each, whose advances add up to the width they take (or
// more, where a pair kerns or joins): printable Latin, no tab, no control character,
// no combining mark.
constexpr char16_t FinSumables = 0x180;
bool Sumable(char16_t u) { return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < FinSumables); }

}  // namespace

FilasCaja::FilasCaja(QTextDocument* documento) : QPlainTextDocumentLayout(documento) {
  ocioso_.setInterval(0);
  QObject::connect(&ocioso_, &QTimer::timeout, this, [this] {
    Avance(QDeadlineTimer(PorcionMs));
    if (!Asentado()) return;
    ocioso_.stop();
    if (AlAsentarse) AlAsentarse();
  });
}

bool FilasCaja::Asentado() const { return contados_ >= document()->blockCount(); }

void FilasCaja::Programe() {
  if (Asentado()) return;
  if (document()->blockCount() - contados_ <= LimiteInmediato) Complete();
  else if (!ocioso_.isActive()) ocioso_.start();
}

void FilasCaja::Complete() {
  Avance(QDeadlineTimer(QDeadlineTimer::Forever));
  ocioso_.stop();
}

void FilasCaja::NuevoAncho(qreal ancho) {
  ancho_ = ancho;
  contados_ = 0;
}

// As Qt lays a paragraph out: the box's width less the document's margins, no limit
// without a width.
qreal FilasCaja::Disponible() const {
  return (ancho_ > 0 ? ancho_ : qreal(INT_MAX)) - 2 * document()->documentMargin();
}

// Tells the box once, if the count changed, so that its own scroll range follows.
void FilasCaja::Avance(const QDeadlineTimer& plazo, int hasta) {
  const QTextDocument* doc = document();
  const int antes = doc->lineCount();
  MidaCaracteres();
  QTextLayout medida(QString(), doc->defaultFont(), paintDevice());
  medida.setTextOption(doc->defaultTextOption());
  const qreal holgura = QFontMetricsF(doc->defaultFont(), paintDevice()).height();
  const qreal disponible = Disponible();
  for (QTextBlock b = doc->findBlockByNumber(contados_); b.isValid() && contados_ < hasta; b = b.next()) {
    Cuente(b, medida, disponible, holgura);
    if (++contados_ % 64 == 0 && plazo.hasExpired()) break;
  }
  if (doc->lineCount() != antes) emit documentSizeChanged(documentSize());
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

void FilasCaja::Cuente(QTextBlock bloque, QTextLayout& medida, qreal disponible, qreal holgura) {
  if (!bloque.isVisible()) return;
  const int filas = Filas(bloque, medida, disponible, holgura);
  if (bloque.lineCount() != filas) bloque.setLineCount(filas);
}

QList<QTextLayout::FormatRange> FilasCaja::Formatos(const QTextBlock& bloque) const {
  QList<QTextLayout::FormatRange> formatos;
  for (const QTextLayout::FormatRange& rango : bloque.textFormats())
    if (rango.format.propertyCount() > 0) formatos << rango;
  if (formatosAnfitrion_) formatos += bloque.layout()->formats();
  return formatos;
}

int FilasCaja::Filas(const QTextBlock& bloque, QTextLayout& medida, qreal disponible, qreal holgura) {
  float& natural = naturales_[size_t(bloque.blockNumber())];
  if (natural >= 0 && natural + holgura <= disponible) return 1;  // fitted before and still fits
  const QString texto = bloque.text();
  const QList<QTextLayout::FormatRange> formatos = Formatos(bloque);
  const qreal sumado = formatos.isEmpty() ? AnchoSumado(texto) : -1;
  if (sumado >= 0 && sumado + holgura <= disponible) {
    natural = float(std::ceil(sumado));
    return 1;
  }
  medida.setText(texto);
  medida.setFormats(formatos);
  medida.beginLayout();
  for (QTextLine linea = medida.createLine(); linea.isValid(); linea = medida.createLine())
    linea.setLineWidth(disponible);
  medida.endLayout();
  const int filas = medida.lineCount();
  const QTextLine unica = medida.lineAt(0);
  natural = filas == 1 ? float(std::ceil(std::max(unica.naturalTextWidth(), unica.horizontalAdvance()))) : -1;
  return filas;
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
// counted again at once when they are few, else the count goes back to the first of
// them; the paragraphs after them keep their counts under their new numbers.
void FilasCaja::documentChanged(int desde, int quitados, int anadidos) {
  QPlainTextDocumentLayout::documentChanged(desde, quitados, anadidos);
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
  if (fin - inicio >= LimiteInmediato) {
    contados_ = inicio;
    return;
  }
  const int seguidos = contados_ > fin - diferencia ? contados_ + diferencia : fin + 1;
  contados_ = inicio;
  Avance(QDeadlineTimer(QDeadlineTimer::Forever), fin + 1);
  contados_ = seguidos;
}

}  // namespace qormtext
