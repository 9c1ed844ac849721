#pragma once
// The inner box's document layout: Qt's plain-text layout, whose row counts are made
// exact for the whole text, the part the box does not draw included.
#include <QDeadlineTimer>
#include <QFont>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <climits>
#include <limits>
#include <functional>
#include <memory>
#include <vector>

namespace qormtext {

// Qt lays a paragraph out only when it draws it or reaches it, and counts it one row
// until then however many it wraps to. This layout counts the rows of the others too,
// on a layout of its own that it reuses, so the paragraphs the box does not draw keep
// no rows laid out. Each paragraph's natural width is kept from its first count, in
// storage of the layout's own (a paragraph's user state and data are the host's, a
// highlighter's say): at a new width a paragraph that fitted on one row and still does
// is not laid out again. A paragraph is laid out as Qt lays it out, with its own
// formats and those a host's highlighter adds; one with no formats of its own, of
// printable Latin characters well short of a row, is not laid out at all: its width is
// told from the sum of its characters' advances in the box's font. The work is budgeted
// in characters and time: a small text or edit is counted at once, a big one in short
// slices while the event loop is idle, a long paragraph a piece of a few thousand
// characters at a time (Qt would prepare the whole of it before its first row), so that
// a new text or a new width never freezes the window, and a burst of new widths counts
// once. Until counted, a paragraph stands in by the rows its length fills at the font's
// mean advance, so that the thumb's place means about the same row meanwhile (at a new
// width, one whose natural width is known to fit stands at its one row). Ahead of
// the count, idle time also gives each paragraph the (empty) layout object Qt keeps for
// it: Qt makes every missing one at the first new width, all at once.
class FilasCaja : public QPlainTextDocumentLayout {
 public:
  explicit FilasCaja(QTextDocument* documento);

  // Called when the idle counting has made every count exact.
  std::function<void()> AlAsentarse;
  // The clock the time budgets read, in milliseconds; a test drives one of its own.
  std::function<qint64()> Reloj = [] { return QDeadlineTimer::current().deadline(); };

  bool Asentado() const;  // every row count is exact at the box's width
  int Contados() const { return contados_; }      // the paragraphs counted exactly, from the first
  int Dispuestos() const { return dispuestos_; }  // the paragraphs given their layout objects, from the first
  // Since the box was made: the paragraphs counted (each time one is), the paragraphs a new
  // width reached to estimate, and the characters whose advances were summed.
  qint64 ParrafosContados() const { return parrafosContados_; }
  qint64 ParrafosAlcanzados() const { return alcanzados_; }
  qsizetype CaracteresSumados() const { return sumados_; }
  // Counts what is left, at once when little, else in idle time; the paragraphs without
  // a layout object get theirs in idle time.
  void Programe();
  // Counts what is left for as long as a step the user made may wait on it, the rest in
  // idle time.
  void Adelante();
  // Qt laid the text out anew at the box's new width, every paragraph one row: the
  // count starts again at that width. The paragraphs up to the one numbered `hasta` are
  // estimated at once, the others in idle time.
  void NuevoAncho(qreal ancho, int hasta = INT_MAX);
  // The box takes the width `ancho` (-1: none awaited), showing paragraphs up to the one
  // numbered `hasta` at most: the count starts again at it once Qt has laid the text out
  // anew, before Qt lays out the paragraphs it shows.
  void EspereAncho(qreal ancho, int hasta = INT_MAX);
  // The rows the paragraphs not yet estimated after a new width will add: the box stands
  // for them meanwhile.
  int FilasPendientes() const { return filasPendientes_; }

 protected:
  void documentChanged(int desde, int quitados, int anadidos) override;

 private:
  // What a count may spend: characters measured, and time up to `fin` on `reloj`.
  struct Presupuesto {
    const std::function<qint64()>* reloj;
    qint64 fin;
    qsizetype caracteres;
    bool Vencido() const { return fin != Siempre && (*reloj)() >= fin; }
    bool Agotado() const { return caracteres <= 0 || Vencido(); }
  };
  static constexpr qint64 Siempre = std::numeric_limits<qint64>::max();
  Presupuesto Durante(int ms, qsizetype caracteres) const { return {&Reloj, Reloj() + ms, caracteres}; }
  Presupuesto SinPlazo(qsizetype caracteres) const { return {&Reloj, Siempre, caracteres}; }
  bool Pendiente() const;  // a count or a layout object is missing
  void Siga();             // the idle work goes on while any is
  // Gives the paragraphs from `dispuestos_` up to the one numbered `hasta` their layout
  // objects while `plazo` lasts; false when it ran out first. The idle count waits for them.
  bool Disponga(const Presupuesto& plazo, int hasta);
  void DispongaCambio(int inicio, int fin, int diferencia);
  // Counts from the first paragraph not counted up to the paragraph numbered `hasta` or
  // the end, while `presupuesto` lasts.
  void Avance(Presupuesto presupuesto, int hasta = INT_MAX);
  // False when the budget ran out inside the paragraph: its layout goes on next time, and
  // it counts the rows laid out so far and one.
  bool Cuente(const QTextBlock& bloque, int numero, qreal disponible, qreal holgura, Presupuesto& presupuesto);
  // The rows of `bloque`, numbered `numero`, at the width `disponible`, 0 while its layout
  // is under way; its natural width kept when it fits on one row. A paragraph within
  // `holgura` of the edge is laid out: a glyph may reach past its advance, a pair may kern
  // apart.
  int Filas(const QTextBlock& bloque, int numero, qreal disponible, qreal holgura, Presupuesto& presupuesto);
  // Lays out the next piece of the paragraph under way at `disponible`: its characters.
  qsizetype Pieza(qreal disponible);
  void PrepareMedida();  // the reused layout in the box's font and options
  void Abandone();       // a paragraph's layout under way is dropped
  // The paragraph Qt has just laid out itself, an edit within it: its count is Qt's.
  void TomeDeQt(const QTextBlock& bloque);
  // The formats Qt lays `bloque` out with: its own, and those a highlighter gave its layout.
  QList<QTextLayout::FormatRange> Formatos(const QTextBlock& bloque) const;
  // The changed paragraphs numbered `inicio` to `fin`, `diferencia` more than before, lose
  // their natural widths and lengths; the others keep theirs under their new numbers.
  void Renumere(int inicio, int fin, int diferencia);
  void VeaFormatosAnfitrion(const QTextBlock& primero, const QTextBlock& ultimo);
  qreal Disponible() const;  // the width of a row
  // The paragraphs numbered `desde` to `hasta` not counted yet: a thumb dragged meanwhile
  // lands near the place it stands for.
  void Estime(int desde, int hasta);
  // One such paragraph, `porFila` characters a row; without `dispuestosPorQt`, Qt is known
  // to have laid out none since its layout anew.
  void Estime(QTextBlock bloque, int numero, qreal porFila, bool dispuestosPorQt = true);
  // At a new width, the paragraphs numbered `desde` to `hasta` that may not fit on a row:
  // those that fitted before and still fit, and those whose length fills one row, keep the
  // one row Qt gives them; with `dispuestosPorQt`, so do those Qt has laid out since.
  void EstimeLosQueNoCaben(int desde, int hasta, bool dispuestosPorQt);
  int FilasPorEstimar(int desde);  // the rows those from `desde` on add, by their lengths
  void EstimePendientes();  // the paragraphs left to idle time by the last new width
  qreal Holgura() const;  // the margin a paragraph keeps from the edge not to be laid out
  qsizetype CaracteresDesde(int parrafo) const;  // the text's, from that paragraph's start
  void MidaCaracteres();  // the mean advance and those of the summable characters in the box's font
  // -1: a character that does not add up; past `tope` it stops, the text too wide for a row.
  qreal AnchoSumado(const QString& texto, qreal tope);

  // The paragraph being laid out a piece at a time, and how far it got.
  struct EnCurso {
    int parrafo = -1;
    QString texto;
    QList<QTextLayout::FormatRange> formatos;
    qsizetype inicio = 0;  // where its next piece starts
    int filas = 0;         // the rows before it
    qsizetype trozo = 0;   // the characters of its next piece
    float natural = -1;    // its natural width, when its last piece is its first and one row
  };

  QTimer ocioso_;
  std::unique_ptr<QTextLayout> medida_;
  EnCurso enCurso_;
  int contados_ = 0;    // the paragraphs before this number count their rows exactly
  int dispuestos_ = 0;  // the paragraphs before this number have their layout objects
  qreal ancho_ = 0;   // the box's width, as Qt lays out at it (0: no limit)
  qreal anchoEsperado_ = -1;  // the box's width Qt is about to lay the text out at
  int vistaHasta_ = INT_MAX;  // the last paragraph the box may show at it
  int estimarDesde_ = -1;     // the paragraphs from this number on wait for their estimate
  int filasPendientes_ = 0;   // the rows their estimate adds
  bool cedaUnTurno_ = false;  // the idle work lets the event loop turn once first
  int bloques_ = 1;   // the document's paragraphs after the last change
  // What is known of a paragraph without reaching its block: its natural width when it
  // fits on one row, else -1, and its characters, -1 until it is estimated or counted.
  struct Parrafo {
    float natural = -1;
    int largo = -1;
  };
  std::vector<Parrafo> parrafos_ = std::vector<Parrafo>(1);  // by paragraph number
  // A host's highlighter gives the paragraphs' layouts formats: they are read there.
  bool formatosAnfitrion_ = false;
  bool resaltadorAjeno_ = false;  // a highlighter not the document's child formatted a paragraph
  QFont fuenteMedida_;             // the font `avances_` were measured in
  std::vector<qreal> avances_;     // by character code; empty: letters spaced apart
  qreal avanceMedio_ = 0;          // the font's mean advance
  qsizetype sumados_ = 0;          // characters whose advances were summed
  qint64 parrafosContados_ = 0;    // paragraphs counted, each time
  qint64 alcanzados_ = 0;          // paragraphs reached by the estimate at a new width, each time
};

}  // namespace qormtext
