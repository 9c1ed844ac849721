// The inner box's text: its changes, the case rule, and what happens when the focus
// enters or leaves the control.
#include "QorMTextPrivado.h"

#include <QTextBlock>
#include <QTextDocument>

namespace qormtext {

// An edit that ends at the caret (typing, a paste, a drop, an undo) is followed by the
// box bringing the caret into view; that is done first, so that the bar and the host's
// Change already see the view the edit leaves.
void QorMTextPrivado::Text1_Change() {
  if (CargandoPropiedades == 1) return;
  if (Text1->textCursor().position() == finCambio) Text1->ensureCursorVisible();
  ActualiceScrollSinFallar();
  emit q.Change();
}

void QorMTextPrivado::Text1_GotFocus() { Text1->setCursorWidth(Show_Caret ? 1 : 0); }

// The selection policy, applied each time the focus comes into the control.
void QorMTextPrivado::UserControl_EnterFocus() {
  QTextCursor cursor = Text1->textCursor();
  const int largo = Text1->document()->characterCount() - 1;
  if (SelLength == 0) {
    cursor.setPosition(0);
    cursor.setPosition(largo, QTextCursor::KeepAnchor);
  } else if (SelStart == 1) {
    cursor.setPosition(largo);
  } else if (SelStart == 2) {
    cursor.setPosition(0);
  } else {
    return;
  }
  Text1->setTextCursor(cursor);
}

void QorMTextPrivado::UserControl_ExitFocus() {
  if (AutoCase >= 1 && AutoCase <= 3) AsigneTextoCaja(ConviertaCaso(TextoDe(*Text1)));
}

// Whether the unit at `i` is half of a character beyond the basic plane without its other half.
static bool SustitutoSuelto(const QString& texto, qsizetype i) {
  const QChar c = texto.at(i);
  if (c.isHighSurrogate()) return i + 1 == texto.size() || !texto.at(i + 1).isLowSurrogate();
  return c.isLowSurrogate() && (i == 0 || !texto.at(i - 1).isHighSurrogate());
}

// Qt's case mapping turns a lone surrogate into U+FFFD once anything else in the text
// changes: the stretches between lone ones are mapped each on its own, and they stay.
template <typename Mapa>
static QString SinTocarSueltos(const QString& texto, Mapa mapa) {
  QString resultado;
  qsizetype desde = 0;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (!texto.at(i).isSurrogate() || !SustitutoSuelto(texto, i)) continue;
    resultado += mapa(texto.sliced(desde, i - desde));
    resultado += texto.at(i);
    desde = i + 1;
  }
  if (desde == 0) return mapa(texto);
  return resultado + mapa(texto.sliced(desde));
}

// The text, read as Text gives it (every line break "\n"), by the stored case rule: upper,
// lower, or each word's first letter upper and the rest lower (a word starts after a
// blank, a tab, a line break, a form feed or a null). Any other rule leaves the text as
// it is, and every rule leaves a lone surrogate as it is.
QString QorMTextPrivado::ConviertaCaso(const QString& texto) const {
  const auto mayusculas = [](const QString& t) { return t.toUpper(); };
  const auto minusculas = [](const QString& t) { return t.toLower(); };
  switch (AutoCase) {
    case 1: return SinTocarSueltos(texto, mayusculas);
    case 2: return SinTocarSueltos(texto, minusculas);
    case 3: {
      QString resultado = SinTocarSueltos(texto, minusculas);
      bool inicio = true;
      for (QChar& c : resultado) {
        if (inicio) c = c.toUpper();
        const char16_t u = c.unicode();
        inicio = u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r' || u == 0;
      }
      return resultado;
    }
    default: return texto;
  }
}

// Whether the document holds `texto` already, read as Text reads it: told a paragraph at
// a time, without a copy of the whole text. Only a paragraph that differs as it is (one
// holding line separators) is read again with its line breaks as "\n".
static bool Tiene(const QTextDocument& documento, const QString& texto) {
  if (documento.characterCount() - 1 != texto.size()) return false;
  qsizetype desde = 0;
  for (QTextBlock b = documento.firstBlock(); b.isValid(); b = b.next()) {
    const QString parrafo = b.text();
    const QStringView suyo = QStringView(texto).sliced(desde, parrafo.size());
    if (suyo != parrafo && suyo != ConSaltosDeLinea(parrafo)) return false;
    desde += parrafo.size();
    if (b.next().isValid() && texto.at(desde++) != u'\n') return false;
  }
  return true;
}

// The same text assigned again changes nothing and raises no Change.
void QorMTextPrivado::AsigneTextoCaja(const QString& texto) {
  if (!Tiene(*Text1->document(), texto)) Text1->setPlainText(texto);
}

}  // namespace qormtext
