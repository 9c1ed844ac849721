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
// mean advance, so that the thumb's place means about the same row meanwhile. Ahead of
// the count, idle time also gives each paragraph the (empty) layout object Qt keeps for
// it: Qt makes every missing one at the first new width, all at once.
class FilasCaja : public QPlainTextDocumentLayout {
 public:
  explicit FilasCaja(QTextDocument* documento);

  // Called when the idle counting has made every count exact.
  std::function<void()> AlAsentarse;

  bool Asentado() const;  // every row count is exact at the box's width
  // Counts what is left, at once when little, else in idle time; the paragraphs without
  // a layout object get theirs in idle time.
  void Programe();
  // Counts what is left for as long as a step the user made may wait on it, the rest in
  // idle time.
  void Adelante();
  // Qt laid the text out anew at the box's new width, every paragraph one row: the
  // count starts again at that width.
  void NuevoAncho(qreal ancho);

 protected:
  void documentChanged(int desde, int quitados, int anadidos) override;

 private:
  // What a count may spend: characters measured, and time.
  struct Presupuesto {
    QDeadlineTimer plazo;
    qsizetype caracteres;
    bool Agotado() const { return caracteres <= 0 || plazo.hasExpired(); }
  };
  bool Pendiente() const;  // a count or a layout object is missing
  void Siga();             // the idle work goes on while any is
  // Gives the paragraphs from `dispuestos_` up to the one numbered `hasta` their layout
  // objects until `plazo`; false when it ran out first. The idle count waits for them.
  bool Disponga(const QDeadlineTimer& plazo, int hasta);
  void DispongaCambio(int inicio, int fin, int diferencia);
  // Counts from the first paragraph not counted up to the paragraph numbered `hasta` or
  // the end, while `presupuesto` lasts.
  void Avance(Presupuesto presupuesto, int hasta = INT_MAX);
  // False when the budget ran out inside the paragraph: its layout goes on next time, and
  // it counts the rows laid out so far and one.
  bool Cuente(const QTextBlock& bloque, qreal disponible, qreal holgura, Presupuesto& presupuesto);
  // The rows of `bloque` at the width `disponible`, 0 while its layout is under way; its
  // natural width kept when it fits on one row. A paragraph within `holgura` of the edge
  // is laid out: a glyph may reach past its advance, a pair may kern apart.
  int Filas(const QTextBlock& bloque, qreal disponible, qreal holgura, Presupuesto& presupuesto);
  // Lays out the next piece of the paragraph under way at `disponible`: its characters.
  qsizetype Pieza(qreal disponible);
  void PrepareMedida();  // the reused layout in the box's font and options
  void Abandone();       // a paragraph's layout under way is dropped
  // The paragraph Qt has just laid out itself, an edit within it: its count is Qt's.
  void TomeDeQt(const QTextBlock& bloque);
  // The formats Qt lays `bloque` out with: its own, and those a highlighter gave its layout.
  QList<QTextLayout::FormatRange> Formatos(const QTextBlock& bloque) const;
  // The changed paragraphs numbered `inicio` to `fin`, `diferencia` more than before, lose
  // their natural widths; the others keep theirs under their new numbers.
  void Renumere(int inicio, int fin, int diferencia);
  void VeaFormatosAnfitrion(const QTextBlock& primero, const QTextBlock& ultimo);
  qreal Disponible() const;  // the width of a row
  // The paragraphs numbered `desde` to `hasta` not counted yet: a thumb dragged meanwhile
  // lands near the place it stands for.
  void Estime(int desde, int hasta);
  void MidaCaracteres();  // the mean advance and those of the summable characters in the box's font
  // -1: a character that does not add up; past `tope` it stops, the text too wide for a row.
  qreal AnchoSumado(const QString& texto, qreal tope) const;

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
  // A change spent the immediate budget: the rest waits for idle time, not for the count
  // the box asks for as it takes the change.
  bool cambioSinAcabar_ = false;
  qreal ancho_ = 0;   // the box's width, as Qt lays out at it (0: no limit)
  int bloques_ = 1;   // the document's paragraphs after the last change
  // By paragraph number: its natural width when it fits on one row, else -1.
  std::vector<float> naturales_ = std::vector<float>(1, -1.0f);
  // A host's highlighter gives the paragraphs' layouts formats: they are read there.
  bool formatosAnfitrion_ = false;
  bool resaltadorAjeno_ = false;  // a highlighter not the document's child formatted a paragraph
  QFont fuenteMedida_;             // the font `avances_` were measured in
  std::vector<qreal> avances_;     // by character code; empty: letters spaced apart
  qreal avanceMedio_ = 0;          // the font's mean advance
};

}  // namespace qormtext
