#include "FilasCaja.h"

#include <QFontMetricsF>
#include <QSyntaxHighlighter>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace qormtext {
namespace {

// Up to this many characters are counted at once, the text's or an edit's (a few
// milliseconds at most); the rest in idle time.
constexpr qsizetype CaracteresInmediatos = 20000;
// The longest the idle counting holds the event loop at a time.
constexpr int PorcionMs = 5;
// A paragraph is laid out in pieces of about this many characters: Qt prepares the whole
// of a text before its first row, a millisecond or so for a piece, far more for a long
// paragraph whole.
constexpr qsizetype Trozo = 2000;
// The longest a page step, a thumb press or a track press waits for the count.
constexpr int RespuestaMs = 15;
// Up to this many new paragraphs of an edit get their layout objects at once; the rest
// in idle time.
constexpr int ParrafosInmediatos = 1000;

// Characters shaped one glyph each, whose advances add up to the width they take (or
// more, where a pair kerns or joins): printable Latin, no tab, no control character,
// no combining mark.
constexpr char16_t FinSumables = 0x180;
bool Sumable(char16_t u) { return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < FinSumables); }

// Where a cursor over the paragraphs stands after a change that made those numbered
// `inicio` to `fin`, `diferencia` more than before, once they are passed again: past them,
// or where it stood, moved with the paragraphs, when it was past them already.
int TrasElCambio(int cursor, int fin, int diferencia) {
  return cursor > fin - diferencia ? cursor + diferencia : fin + 1;
}

// The rows `largo` characters fill at `porFila` a row, one at least.
int FilasPorLargo(qsizetype largo, qreal porFila) {
  return int(std::clamp<qreal>(std::ceil(qreal(largo) / porFila), 1, INT_MAX / 2));
}

// Whether a paragraph whose natural width was kept (-1: none) still fits on a row of
// `disponible`, `holgura` short of its edge.
bool Cabe(float natural, qreal holgura, qreal disponible) { return natural >= 0 && natural + holgura <= disponible; }

// The width a paragraph of one row takes: its text's, or its advance when wider.
float AnchoNatural(const QTextLine& unica) {
  return float(std::ceil(std::max(unica.naturalTextWidth(), unica.horizontalAdvance())));
}

}  // namespace

FilasCaja::FilasCaja(QTextDocument* documento) : QPlainTextDocumentLayout(documento) {
  ocioso_.setInterval(0);
  QObject::connect(&ocioso_, &QTimer::timeout, this, [this] {
    if (std::exchange(cedaUnTurno_, false)) return;
    if (estimarDesde_ >= 0) return EstimePendientes();  // a turn of its own
    const Presupuesto porcion = Durante(PorcionMs, std::numeric_limits<qsizetype>::max());
    if (Disponga(porcion, INT_MAX)) Avance(porcion);
    if (Pendiente()) return;
    ocioso_.stop();
    if (AlAsentarse) AlAsentarse();
  });
  // Qt tells of its layout anew at the width awaited by this signal, once every paragraph
  // stands at one row and before it lays out any again: the count starts over at that width.
  QObject::connect(this, &QAbstractTextDocumentLayout::update, this, [this] {
    if (anchoEsperado_ < 0) return;
    const qreal ancho = anchoEsperado_;
    anchoEsperado_ = -1;
    NuevoAncho(ancho, vistaHasta_);
  });
}

bool FilasCaja::Asentado() const { return contados_ >= document()->blockCount(); }

bool FilasCaja::Pendiente() const {
  return !Asentado() || dispuestos_ < document()->blockCount() || estimarDesde_ >= 0;
}

void FilasCaja::Siga() {
  if (Pendiente() && !ocioso_.isActive()) ocioso_.start();
}

// What is left is counted at once only when all of it can be: a part of a big text
// counted at once would only hold up the turn that brought it.
void FilasCaja::Programe() {
  if (!Asentado() && CaracteresDesde(contados_) <= CaracteresInmediatos) Avance(SinPlazo(CaracteresInmediatos));
  Siga();
}

void FilasCaja::Adelante() {
  Avance(Durante(RespuestaMs, std::numeric_limits<qsizetype>::max()));
  Siga();
}

qsizetype FilasCaja::CaracteresDesde(int parrafo) const {
  const QTextBlock bloque = document()->findBlockByNumber(parrafo);
  return bloque.isValid() ? document()->characterCount() - bloque.position() : 0;
}

bool FilasCaja::Disponga(const Presupuesto& plazo, int hasta) {
  for (QTextBlock b = document()->findBlockByNumber(dispuestos_); b.isValid() && dispuestos_ < hasta; b = b.next()) {
    if (plazo.Vencido()) return false;
    b.layout();
    ++dispuestos_;
  }
  return true;
}

void FilasCaja::EspereAncho(qreal ancho, int hasta) {
  anchoEsperado_ = ancho;
  vistaHasta_ = hasta;
}

// The paragraphs the box may show, and those before them, which place the view, are
// estimated at once; the others stand for their rows in `filasPendientes_` until the idle
// time estimates them.
void FilasCaja::NuevoAncho(qreal ancho, int hasta) {
  Abandone();
  ancho_ = ancho;
  contados_ = 0;
  estimarDesde_ = -1;
  EstimeLosQueNoCaben(0, hasta, false);
  filasPendientes_ = hasta < INT_MAX ? FilasPorEstimar(hasta + 1) : 0;
  if (filasPendientes_ > 0) estimarDesde_ = hasta + 1;
  // The estimate left to idle time skips the idle work's next turn: one due in this pass
  // of the event loop would run right after the new width, in the same stall.
  cedaUnTurno_ = estimarDesde_ >= 0;
  Siga();
}

int FilasCaja::FilasPorEstimar(int desde) {
  MidaCaracteres();
  const qreal disponible = Disponible(), holgura = Holgura(), porFila = disponible / avanceMedio_;
  qint64 filas = 0;
  for (size_t i = size_t(std::max(0, desde)); i < parrafos_.size(); ++i) {
    const Parrafo& p = parrafos_[i];
    if (p.largo >= 0 && !Cabe(p.natural, holgura, disponible)) filas += FilasPorLargo(p.largo, porFila) - 1;
  }
  return int(std::min<qint64>(filas, INT_MAX / 2));
}

void FilasCaja::EstimePendientes() {
  if (estimarDesde_ < 0) return;
  const int desde = estimarDesde_;
  estimarDesde_ = -1;
  filasPendientes_ = 0;
  EstimeLosQueNoCaben(desde, INT_MAX, true);
}

void FilasCaja::Estime(int desde, int hasta) {
  MidaCaracteres();
  const QTextDocument* doc = document();
  const int antes = doc->lineCount();
  const qreal porFila = Disponible() / avanceMedio_;
  int numero = desde;
  for (QTextBlock b = doc->findBlockByNumber(desde); b.isValid() && numero <= hasta; b = b.next(), ++numero)
    Estime(b, numero, porFila);
  if (doc->lineCount() != antes) emit documentSizeChanged(documentSize());
}

// A visible paragraph takes the rows its characters fill at the font's mean advance, one
// at least, unless Qt has laid it out (the box shows it): it has Qt's rows then.
void FilasCaja::Estime(QTextBlock bloque, int numero, qreal porFila, bool dispuestosPorQt) {
  const int largo = bloque.length() - 1;
  parrafos_[size_t(numero)].largo = largo;
  const int filas = FilasPorLargo(largo, porFila);
  if (bloque.isVisible() && bloque.lineCount() != filas && !(dispuestosPorQt && bloque.layout()->lineCount() > 0))
    bloque.setLineCount(filas);
}

// Qt has given every visible paragraph one row: only those whose natural width is not
// known to fit and whose length fills more than a row need an estimate, so that the
// paragraphs estimated at one row are not reached at all. Those that are, by walking when
// near, by number when far. Right after Qt's layout anew none is laid out; later, one Qt
// has laid out since keeps Qt's rows.
void FilasCaja::EstimeLosQueNoCaben(int desde, int hasta, bool dispuestosPorQt) {
  MidaCaracteres();
  const QTextDocument* doc = document();
  const int antes = doc->lineCount();
  const qreal disponible = Disponible(), holgura = Holgura(), porFila = disponible / avanceMedio_;
  constexpr int Cerca = 64;
  QTextBlock bloque = doc->firstBlock();
  int numero = 0;
  for (int i = desde; i < int(parrafos_.size()) && i <= hasta && bloque.isValid(); ++i) {
    const Parrafo parrafo = parrafos_[size_t(i)];
    if (Cabe(parrafo.natural, holgura, disponible)) continue;
    if (parrafo.largo >= 0 && FilasPorLargo(parrafo.largo, porFila) == 1) continue;
    if (i - numero > Cerca) {
      bloque = doc->findBlockByNumber(i);
      numero = i;
    }
    for (; numero < i && bloque.isValid(); ++numero) bloque = bloque.next();
    if (!bloque.isValid()) break;
    ++alcanzados_;
    Estime(bloque, i, porFila, dispuestosPorQt);
  }
  if (doc->lineCount() != antes) emit documentSizeChanged(documentSize());
}

qreal FilasCaja::Holgura() const { return QFontMetricsF(document()->defaultFont(), paintDevice()).height(); }

// As Qt lays a paragraph out: the box's width less the document's margins, no limit
// without a width.
qreal FilasCaja::Disponible() const {
  return (ancho_ > 0 ? ancho_ : qreal(INT_MAX)) - 2 * document()->documentMargin();
}

// Tells the box once, if the count changed, so that its own scroll range follows.
void FilasCaja::Avance(Presupuesto presupuesto, int hasta) {
  EstimePendientes();
  const QTextDocument* doc = document();
  const int antes = doc->lineCount();
  MidaCaracteres();
  VeaFormatosAnfitrion(QTextBlock(), QTextBlock());
  PrepareMedida();
  const qreal holgura = Holgura();
  const qreal disponible = Disponible();
  for (QTextBlock b = doc->findBlockByNumber(contados_); b.isValid() && contados_ < hasta; b = b.next()) {
    if (!Cuente(b, contados_, disponible, holgura, presupuesto)) break;
    ++contados_;
    ++parrafosContados_;
    if (presupuesto.Agotado()) break;
  }
  if (doc->lineCount() != antes) emit documentSizeChanged(documentSize());
}

void FilasCaja::PrepareMedida() {
  if (!medida_) medida_ = std::make_unique<QTextLayout>(QString(), document()->defaultFont(), paintDevice());
  medida_->setFont(document()->defaultFont());
  medida_->setTextOption(document()->defaultTextOption());
}

void FilasCaja::Abandone() { enCurso_ = EnCurso(); }

void FilasCaja::MidaCaracteres() {
  const QFont fuente = document()->defaultFont();
  if (fuente == fuenteMedida_ && avanceMedio_ > 0) return;
  fuenteMedida_ = fuente;
  avances_.clear();
  const QFontMetricsF metricas(fuente, paintDevice());
  avanceMedio_ = std::max<qreal>(1, metricas.averageCharWidth());
  if (fuente.letterSpacing() != 0 || fuente.wordSpacing() != 0) return;
  avances_.resize(FinSumables, 0);
  for (char16_t u = 0; u < FinSumables; ++u)
    if (Sumable(u)) avances_[u] = metricas.horizontalAdvance(QChar(u));
}

qreal FilasCaja::AnchoSumado(const QString& texto, qreal tope) {
  if (avances_.empty()) return -1;
  qreal ancho = 0;
  for (const QChar c : texto) {
    ++sumados_;
    if (!Sumable(c.unicode())) return -1;
    ancho += avances_[c.unicode()];
    if (ancho > tope) return ancho;
  }
  return ancho;
}

bool FilasCaja::Cuente(const QTextBlock& bloque, int numero, qreal disponible, qreal holgura,
                       Presupuesto& presupuesto) {
  if (!bloque.isVisible()) return true;
  const int filas = Filas(bloque, numero, disponible, holgura, presupuesto);
  if (filas > 0) {
    if (bloque.lineCount() != filas) const_cast<QTextBlock&>(bloque).setLineCount(filas);
    return true;
  }
  // A paragraph under way counts the rows laid out so far and one for the rest, unless
  // the box shows it (Qt's own count holds).
  if (enCurso_.filas > 0 && bloque.layout()->lineCount() == 0)
    const_cast<QTextBlock&>(bloque).setLineCount(enCurso_.filas + 1);
  return false;
}

QList<QTextLayout::FormatRange> FilasCaja::Formatos(const QTextBlock& bloque) const {
  QList<QTextLayout::FormatRange> formatos;
  for (const QTextLayout::FormatRange& rango : bloque.textFormats())
    if (rango.format.propertyCount() > 0) formatos << rango;
  if (formatosAnfitrion_) formatos += bloque.layout()->formats();
  return formatos;
}

int FilasCaja::Filas(const QTextBlock& bloque, int numero, qreal disponible, qreal holgura,
                     Presupuesto& presupuesto) {
  parrafos_[size_t(numero)].largo = bloque.length() - 1;
  float& natural = parrafos_[size_t(numero)].natural;
  if (Cabe(natural, holgura, disponible)) return 1;  // fitted before and still fits
  if (enCurso_.parrafo != numero) {
    const QString texto = bloque.text();
    const QList<QTextLayout::FormatRange> formatos = Formatos(bloque);
    const qreal sumado = formatos.isEmpty() ? AnchoSumado(texto, disponible - holgura) : -1;
    if (sumado >= 0 && sumado + holgura <= disponible) {
      presupuesto.caracteres -= texto.size();
      natural = float(std::ceil(sumado));
      return 1;
    }
    // A long paragraph Qt has laid out itself (the box shows it) counts Qt's rows.
    if (texto.size() > Trozo && bloque.layout()->lineCount() > 0) {
      natural = -1;
      return bloque.layout()->lineCount();
    }
    enCurso_ = EnCurso{numero, texto, formatos, 0, 0, Trozo};
  }
  while (!presupuesto.Agotado()) {
    presupuesto.caracteres -= Pieza(disponible);
    if (enCurso_.inicio < enCurso_.texto.size()) continue;
    const int filas = enCurso_.filas;
    natural = filas == 1 ? enCurso_.natural : -1;
    Abandone();
    return filas;
  }
  return 0;
}

// The piece from `enCurso_.inicio` laid out: every row but its last counts, the last
// starts the next piece (a row is broken with what follows it in view), unless the piece
// reaches the paragraph's end. A piece of one row takes twice the characters next time.
qsizetype FilasCaja::Pieza(qreal disponible) {
  EnCurso& p = enCurso_;
  qsizetype largo = std::min(p.trozo, p.texto.size() - p.inicio);
  if (p.inicio + largo < p.texto.size() && p.texto.at(p.inicio + largo - 1).isHighSurrogate()) ++largo;
  const bool final = p.inicio + largo == p.texto.size();
  QList<QTextLayout::FormatRange> formatos;
  for (const QTextLayout::FormatRange& rango : p.formatos) {
    const qsizetype desde = std::max<qsizetype>(rango.start, p.inicio);
    const qsizetype hasta = std::min<qsizetype>(rango.start + rango.length, p.inicio + largo);
    if (desde < hasta) formatos << QTextLayout::FormatRange{int(desde - p.inicio), int(hasta - desde), rango.format};
  }
  medida_->setText(p.texto.mid(p.inicio, largo));
  medida_->setFormats(formatos);
  medida_->beginLayout();
  for (QTextLine linea = medida_->createLine(); linea.isValid(); linea = medida_->createLine())
    linea.setLineWidth(disponible);
  medida_->endLayout();
  const int filas = medida_->lineCount();
  if (final) {
    p.natural = AnchoNatural(medida_->lineAt(0));
    p.filas += filas;
    p.inicio += largo;
  } else if (filas > 1) {
    p.filas += filas - 1;
    p.inicio += medida_->lineAt(filas - 1).textStart();
  } else {
    p.trozo *= 2;
  }
  medida_->clearLayout();
  return largo;
}

void FilasCaja::TomeDeQt(const QTextBlock& bloque) {
  const QTextLayout* qt = bloque.layout();
  parrafos_[size_t(bloque.blockNumber())] = {qt->lineCount() == 1 ? AnchoNatural(qt->lineAt(0)) : -1,
                                             bloque.length() - 1};
}

void FilasCaja::Renumere(int inicio, int fin, int diferencia) {
  const auto principio = parrafos_.begin() + std::min<qsizetype>(inicio, qsizetype(parrafos_.size()));
  const int antes = std::clamp(fin - diferencia + 1 - inicio, 0, int(parrafos_.end() - principio));
  parrafos_.erase(principio, principio + antes);
  parrafos_.insert(parrafos_.begin() + (principio - parrafos_.begin()), size_t(fin - inicio + 1), Parrafo());
  parrafos_.resize(size_t(document()->blockCount()));
}

// A highlighter is the document's child while it lives, or one of elsewhere formats the
// paragraph it tells changed (seen once, it is taken to stay).
void FilasCaja::VeaFormatosAnfitrion(const QTextBlock& primero, const QTextBlock& ultimo) {
  const bool hijo = document()->findChild<QSyntaxHighlighter*>(QString(), Qt::FindDirectChildrenOnly);
  if (!hijo && primero.isValid() && primero == ultimo)
    resaltadorAjeno_ = resaltadorAjeno_ || !primero.layout()->formats().isEmpty();
  formatosAnfitrion_ = hijo || resaltadorAjeno_;
}

// The changed paragraphs, from the one the change starts in to the one its last new
// character lands in (a removal's, where it starts), lose their natural widths. Counted
// paragraphs among them are counted again: an edit within one paragraph takes Qt's own
// layout of it, the others are counted at once when they are within the immediate budget;
// a bigger change is counted again in idle time from where it starts. The paragraphs after
// them keep their counts and widths under their new numbers.
void FilasCaja::documentChanged(int desde, int quitados, int anadidos) {
  QPlainTextDocumentLayout::documentChanged(desde, quitados, anadidos);
  Abandone();
  const QTextDocument* doc = document();
  const int diferencia = doc->blockCount() - bloques_;
  bloques_ = doc->blockCount();
  QTextBlock primero = doc->findBlock(desde);
  QTextBlock ultimo = doc->findBlock(desde + anadidos);
  if (!ultimo.isValid()) ultimo = doc->lastBlock();
  if (!primero.isValid()) primero = ultimo;
  const int inicio = primero.blockNumber(), fin = ultimo.blockNumber();
  Renumere(inicio, fin, diferencia);
  VeaFormatosAnfitrion(primero, ultimo);
  if (estimarDesde_ >= 0) {  // the paragraphs still to estimate lie past the change's start, if not past it
    estimarDesde_ = std::min(inicio, estimarDesde_);
    EstimePendientes();
  }
  if (primero == ultimo && diferencia == 0 && primero.layout()->lineCount() > 0) {
    if (contados_ > inicio) TomeDeQt(primero);  // Qt lays out a paragraph edited within itself at once
    return;
  }
  DispongaCambio(inicio, fin, diferencia);
  if (contados_ <= inicio) return Estime(inicio, fin);
  const int seguidos = TrasElCambio(contados_, fin, diferencia);
  contados_ = inicio;
  const QTextBlock tras = ultimo.next();
  const qsizetype cambiados = (tras.isValid() ? tras.position() : doc->characterCount()) - primero.position();
  if (cambiados > CaracteresInmediatos) return Estime(inicio, fin);
  Avance(SinPlazo(std::numeric_limits<qsizetype>::max()), fin + 1);
  contados_ = seguidos;
}

// The paragraphs the change made have no layout objects: a few get theirs at once, the
// others in idle time.
void FilasCaja::DispongaCambio(int inicio, int fin, int diferencia) {
  if (dispuestos_ <= inicio) return;
  const int seguidos = TrasElCambio(dispuestos_, fin, diferencia);
  dispuestos_ = inicio;
  Disponga(SinPlazo(0), std::min(fin + 1, inicio + ParrafosInmediatos));
  if (dispuestos_ > fin) dispuestos_ = seguidos;
}

}  // namespace qormtext
