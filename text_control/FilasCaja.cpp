#include "FilasCaja.h"

#include <QFontMetricsF>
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
  QTextLayout medida(QString(), doc->defaultFont(), paintDevice());
  medida.setTextOption(doc->defaultTextOption());
  // A glyph may reach past its advance: a paragraph this close to the edge is laid out.
  const qreal holgura = QFontMetricsF(doc->defaultFont(), paintDevice()).height();
  const qreal disponible = Disponible();
  for (QTextBlock b = doc->findBlockByNumber(contados_); b.isValid() && contados_ < hasta; b = b.next()) {
    Cuente(b, medida, disponible, holgura);
    if (++contados_ % 64 == 0 && plazo.hasExpired()) break;
  }
  if (doc->lineCount() != antes) emit documentSizeChanged(documentSize());
}

void FilasCaja::Cuente(QTextBlock bloque, QTextLayout& medida, qreal disponible, qreal holgura) {
  if (!bloque.isVisible()) return;
  int filas = 1;
  const int natural = bloque.userState();
  if (natural < 0 || natural + holgura > disponible) {
    medida.setText(bloque.text());
    medida.beginLayout();
    for (QTextLine linea = medida.createLine(); linea.isValid(); linea = medida.createLine())
      linea.setLineWidth(disponible);
    medida.endLayout();
    filas = medida.lineCount();
    const QTextLine unica = medida.lineAt(0);
    bloque.setUserState(filas == 1 ? int(std::ceil(std::max(unica.naturalTextWidth(), unica.horizontalAdvance())))
                                   : -1);
  }
  if (bloque.lineCount() != filas) bloque.setLineCount(filas);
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
  for (QTextBlock b = primero; b.isValid(); b = b.next()) {
    b.setUserState(-1);
    if (b == ultimo) break;
  }
  const int inicio = primero.blockNumber(), fin = ultimo.blockNumber();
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
