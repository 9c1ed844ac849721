// The inner box under the keyboard and the focus: the order of the key events, the Esc
// and case rules, the selection policy and the caret switch on entry, the thumb on the
// navigation keys, and the length limit.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <functional>
#include <string>
#include <vector>

#include "AplicacionQorMText.h"
#include "BolsaPropiedades.h"

namespace {

using Q = QorMText;

// The key events and changes a host hears, in order.
std::vector<std::string>* Oiga(QorMText* control) {
  auto* oidos = new std::vector<std::string>;
  QObject::connect(control, &QObject::destroyed, [oidos] { delete oidos; });
  QObject::connect(control, &Q::KeyDown, control, [oidos](qint16& c, qint16&) {
    oidos->push_back("KeyDown(" + std::to_string(c) + ")");
  });
  QObject::connect(control, &Q::KeyPress, control, [oidos](qint16& a) {
    oidos->push_back("KeyPress(" + std::to_string(a) + ")");
  });
  QObject::connect(control, &Q::KeyUp, control, [oidos](qint16& c, qint16&) {
    oidos->push_back("KeyUp(" + std::to_string(c) + ")");
  });
  QObject::connect(control, &Q::Change, control, [oidos] { oidos->push_back("Change"); });
  return oidos;
}

using Lista = std::vector<std::string>;

}  // namespace

TEST(QorMTextTeclado, UnaTeclaLlegaEnOrdenYEscNoEscribe) {
  Anfitrion a;
  a.EnfoqueControl();
  auto* oidos = Oiga(a.control);
  QTest::keyClick(a.control->hWnd(), 'a');
  EXPECT_EQ(*oidos, (Lista{"KeyDown(65)", "KeyPress(97)", "Change", "KeyUp(65)"}));
  EXPECT_EQ(a.control->Text(), QStringLiteral("a"));

  oidos->clear();
  QTest::keyClick(a.control->hWnd(), Qt::Key_Escape);
  EXPECT_EQ(*oidos, (Lista{"KeyDown(27)", "KeyPress(0)", "KeyUp(27)"}));
  EXPECT_EQ(a.control->Text(), QStringLiteral("a"));

  oidos->clear();
  QTest::keyClick(a.control->hWnd(), Qt::Key_PageUp);
  QTest::keyClick(a.control->hWnd(), Qt::Key_Left);
  EXPECT_EQ(*oidos, (Lista{"KeyDown(33)", "KeyUp(33)", "KeyDown(37)", "KeyUp(37)"}));
}

// A control deleted with the focus in its box, and a case rule to apply on leaving,
// goes without calling back into what it has already let go.
TEST(QorMTextTeclado, UnControlConElFocoSeBorraLimpiamente) {
  Anfitrion a;
  a.control->setAutoCase(Q::TypeAutoCase::Upper);
  a.control->setText(QStringLiteral("abc"));
  a.EnfoqueControl();
  ASSERT_TRUE(a.control->hWnd()->hasFocus());
  delete a.control;
  EXPECT_TRUE(a.otro->isVisible());
}

// Esc writes nothing in the box but still cancels the dialog that holds the control.
TEST(QorMTextTeclado, EscCancelaElDialogo) {
  AplicacionQorMText();
  QDialog dialogo;
  auto* control = new QorMText(&dialogo);
  dialogo.show();
  QApplication::setActiveWindow(&dialogo);
  control->setFocus();
  QSignalSpy cancelado(&dialogo, &QDialog::rejected);
  QTest::keyClick(control->hWnd(), Qt::Key_Escape);
  EXPECT_EQ(cancelado.count(), 1);
  EXPECT_EQ(control->Text(), QString());
}

// What the host's KeyPress handler leaves in KeyAscii is what the box inserts.
TEST(QorMTextTeclado, ElAnfitrionDecideLaTecla) {
  Anfitrion a;
  a.EnfoqueControl();
  QObject::connect(a.control, &Q::KeyPress, a.control, [](qint16& tecla) {
    if (tecla == 'x') tecla = 0;
    if (tecla == 'a') tecla = 'b';
  });
  QSignalSpy cambios(a.control, &Q::Change);
  Teclee(a.control->hWnd(), QStringLiteral("xax"));
  EXPECT_EQ(a.control->Text(), QStringLiteral("b"));
  EXPECT_EQ(cambios.count(), 1);
}

// Typing follows the case rule for a to z and A to Z only; the whole text is converted
// when the focus leaves the control.
TEST(QorMTextTeclado, ElCasoAlEscribirYAlSalir) {
  struct Caso {
    Q::TypeAutoCase caso;
    QString tecleado;
    int keyAscii;        // what KeyPress hears of the first key
    QString escrito;     // the text after typing
    QString alSalir;     // the text once the focus has left
  };
  const Caso casos[] = {
      {Q::TypeAutoCase::Upper, QStringLiteral("añb1"), 'A', QStringLiteral("AñB1"), QStringLiteral("AÑB1")},
      {Q::TypeAutoCase::Lower, QStringLiteral("AÑb"), 'a', QStringLiteral("aÑb"), QStringLiteral("añb")},
      {Q::TypeAutoCase::Proper, QStringLiteral("hOLA mUNDO"), 'h', QStringLiteral("hOLA mUNDO"),
       QStringLiteral("Hola Mundo")},
      {Q::TypeAutoCase::None, QStringLiteral("aB"), 'a', QStringLiteral("aB"), QStringLiteral("aB")},
      {Q::TypeAutoCase(9), QStringLiteral("aB"), 'a', QStringLiteral("aB"), QStringLiteral("aB")},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tecleado.toStdString());
    Anfitrion a;
    a.control->setAutoCase(caso.caso);
    a.EnfoqueControl();
    std::vector<int> pulsaciones;
    QObject::connect(a.control, &Q::KeyPress, a.control, [&pulsaciones](qint16& k) { pulsaciones.push_back(k); });
    Teclee(a.control->hWnd(), caso.tecleado);
    ASSERT_FALSE(pulsaciones.empty());
    EXPECT_EQ(pulsaciones.front(), caso.keyAscii);
    EXPECT_EQ(a.control->Text(), caso.escrito);
    a.EnfoqueOtro();
    EXPECT_EQ(a.control->Text(), caso.alSalir);
  }
}

// Proper case starts a word after any blank or line break.
TEST(QorMTextTeclado, TitulosTrasCualquierEspacio) {
  Anfitrion a;
  a.control->setAutoCase(Q::TypeAutoCase::Proper);
  a.control->setText(QStringLiteral("uNO dos\ntres\tcUATRO\r\nñandú"));
  EXPECT_EQ(a.control->Text(), QStringLiteral("Uno Dos\nTres\tCuatro\nÑandú"));
}

// Proper case starts a word after every line break the box holds, Shift+Enter's line
// separator and a paragraph separator included, and after none of a non-breaking space;
// and it settles at once, assigned, set or on leaving: applied again (AutoCase set again,
// the focus in and out) it finds nothing to change and raises no Change.
TEST(QorMTextTeclado, TitulosTrasCadaSaltoDeLinea) {
  const QString titulos = QStringLiteral("Uno\u00A0dos Tres\nCuatro\nCinco");
  const QString tecleado = QStringLiteral("uno\u00A0dos tres\u2028cuatro\ncinco");
  struct Caso {
    const char* nombre;
    std::function<void(Anfitrion&)> paso;
  };
  const Caso casos[] = {
      {"Text asignado",
       [](Anfitrion& a) {
         a.control->setAutoCase(Q::TypeAutoCase::Proper);
         a.control->setText(QStringLiteral("uno\u00A0dos tres\u2028cuatro\u2029cinco"));
       }},
      {"AutoCase sobre lo tecleado",
       [&tecleado](Anfitrion& a) {
         a.EnfoqueControl();
         Teclee(a.control->hWnd(), tecleado);
         a.control->setAutoCase(Q::TypeAutoCase::Proper);
       }},
      {"al salir tras teclear",
       [&tecleado](Anfitrion& a) {
         a.control->setAutoCase(Q::TypeAutoCase::Proper);
         a.EnfoqueControl();
         Teclee(a.control->hWnd(), tecleado);
         a.EnfoqueOtro();
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Anfitrion a;
    caso.paso(a);
    EXPECT_EQ(a.control->Text(), titulos);
    QSignalSpy cambios(a.control, &Q::Change);
    a.control->setAutoCase(Q::TypeAutoCase::Proper);
    a.EnfoqueControl();
    a.EnfoqueOtro();
    EXPECT_EQ(a.control->Text(), titulos);
    EXPECT_EQ(cambios.count(), 0);
  }
}

// A line break typed with Shift+Enter (a line separator within the paragraph) reads as
// "\n", as one typed with Enter does, through Text and the saved Text property; that text
// assigned back changes nothing and raises no Change.
TEST(QorMTextTeclado, ElSaltoDeMayusIntroSeLeeComoSalto) {
  Anfitrion a;
  a.EnfoqueControl();
  QPlainTextEdit* caja = a.control->hWnd();
  Teclee(caja, QStringLiteral("uno dos\u2028tres\ncuatro"));
  ASSERT_EQ(caja->document()->toRawText(), QStringLiteral("uno dos\u2028tres\u2029cuatro"));
  const QString leido = QStringLiteral("uno dos\ntres\ncuatro");
  EXPECT_EQ(a.control->Text(), leido);
  BolsaPropiedades bolsa;
  a.control->WriteProperties(bolsa);
  EXPECT_EQ(bolsa.ReadProperty(QStringLiteral("Text"), QString()).toString(), leido);
  QSignalSpy cambios(a.control, &Q::Change);
  a.control->setText(a.control->Text());
  EXPECT_EQ(cambios.count(), 0);
  EXPECT_EQ(caja->document()->toRawText(), QStringLiteral("uno dos\u2028tres\u2029cuatro")) << "the box keeps its text";
}

// Text assigned by the host: the case rule applies, line breaks become "\n", the same
// text again changes nothing (a text of its length that differs anywhere does), and
// under a case rule outside the enumeration the box keeps its text (the assignment is
// still announced).
TEST(QorMTextTeclado, ElTextoAsignado) {
  Anfitrion a;
  QSignalSpy cambios(a.control, &Q::Change);
  QSignalSpy anuncios(a.control, &Q::PropertyChanged);
  a.control->setText(QStringLiteral("uno\r\ndos\rtres"));
  a.control->setText(QStringLiteral("uno\ndos\ntres"));
  EXPECT_EQ(a.control->Text(), QStringLiteral("uno\ndos\ntres"));
  EXPECT_EQ(cambios.count(), 1);
  EXPECT_EQ(anuncios.count(), 2);
  // A text of the same length is told apart wherever it differs: its first or last
  // letter, a break where the box has a blank, a blank where it has a break.
  for (const char* otro : {"Uno\ndos\ntres", "uno\ndos\ntrez", "uno dos\ntres", "uno\ndos\n\ntre"}) {
    a.control->setText(QStringLiteral("uno\ndos\ntres"));
    cambios.clear();
    a.control->setText(QString::fromUtf8(otro));
    EXPECT_EQ(a.control->Text(), QString::fromUtf8(otro));
    EXPECT_EQ(cambios.count(), 1) << otro;
  }
  // A blank where the box has a non-breaking space is a change (the box's plain text shows
  // both as a blank); the same non-breaking space again is none.
  const QString duro = QStringLiteral("uno\u00A0dos");
  for (const auto& [texto, cuantos] : {std::pair{duro, 1}, {duro, 0}, {QStringLiteral("uno dos"), 1}}) {
    cambios.clear();
    a.control->setText(texto);
    EXPECT_EQ(a.control->hWnd()->document()->toRawText(), texto);
    EXPECT_EQ(cambios.count(), cuantos) << texto.toStdString();
  }
  a.control->setText(QStringLiteral("uno\ndos\ntres"));

  a.control->setAutoCase(Q::TypeAutoCase::Upper);
  EXPECT_EQ(a.control->Text(), QStringLiteral("UNO\nDOS\nTRES"));
  a.control->setText(QStringLiteral("abc"));
  EXPECT_EQ(a.control->Text(), QStringLiteral("ABC"));
  cambios.clear();
  a.control->setAutoCase(Q::TypeAutoCase::Lower);
  EXPECT_EQ(a.control->Text(), QStringLiteral("abc"));
  EXPECT_EQ(cambios.count(), 1);
  a.control->setAutoCase(Q::TypeAutoCase::None);
  EXPECT_EQ(a.control->Text(), QStringLiteral("abc"));

  for (int fuera : {9, 4, -1}) {
    a.control->setAutoCase(Q::TypeAutoCase(fuera));
    cambios.clear();
    anuncios.clear();
    a.control->setText(QStringLiteral("Texto del anfitrión"));
    EXPECT_EQ(a.control->Text(), QStringLiteral("abc")) << fuera;
    EXPECT_EQ(cambios.count(), 0) << fuera;
    ASSERT_EQ(anuncios.count(), 1) << fuera;
    EXPECT_EQ(anuncios[0][0].toString(), QStringLiteral("Text"));
  }
}

// The box's non-breaking spaces are read as they are: Text gives them back, the same
// text assigned again changes nothing and raises no Change, and each case rule (on
// AutoCase let, on Text let, on leaving the control after typing one) keeps them, Proper
// starting no word after one (a tab, kept too, starts one).
TEST(QorMTextTeclado, LosEspaciosDurosSeLeenComoSon) {
  const QString duro = QStringLiteral("uno\u00A0dos\ntres\u00A0cUATRO\tcinco");
  struct Caso {
    const char* nombre;
    std::function<void(Anfitrion&)> paso;
    QString queda;
    int cambios;
  };
  const Caso casos[] = {
      {"Text asignado con lo que Text lee", [](Anfitrion& a) { a.control->setText(a.control->Text()); }, duro, 0},
      {"AutoCase Upper", [](Anfitrion& a) { a.control->setAutoCase(Q::TypeAutoCase::Upper); },
       QStringLiteral("UNO\u00A0DOS\nTRES\u00A0CUATRO\tCINCO"), 1},
      {"AutoCase Proper", [](Anfitrion& a) { a.control->setAutoCase(Q::TypeAutoCase::Proper); },
       QStringLiteral("Uno\u00A0dos\nTres\u00A0cuatro\tCinco"), 1},
      {"Text asignado con Proper",
       [&duro](Anfitrion& a) {
         a.control->setAutoCase(Q::TypeAutoCase(9));  // stored, nothing converted
         a.control->setAutoCase(Q::TypeAutoCase::Proper);
         a.control->setText(QStringLiteral("a\u00A0b c"));
       },
       QStringLiteral("A\u00A0b C"), 2},
      {"Proper al salir tras teclear",
       [](Anfitrion& a) {
         a.control->setAutoCase(Q::TypeAutoCase::Proper);
         a.control->setText(QString());
         a.EnfoqueControl();
         Teclee(a.control->hWnd(), QStringLiteral("a\u00A0b c"));
         a.EnfoqueOtro();
       },
       QStringLiteral("A\u00A0b C"), 8},  // the rule, the emptying, five keys, the exit
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Anfitrion a;
    a.control->setText(duro);
    ASSERT_EQ(a.control->Text(), duro);
    QSignalSpy cambios(a.control, &Q::Change);
    caso.paso(a);
    EXPECT_EQ(a.control->Text(), caso.queda);
    EXPECT_EQ(a.control->hWnd()->document()->toRawText(), QString(caso.queda).replace(u'\n', QChar::ParagraphSeparator));
    EXPECT_EQ(cambios.count(), caso.cambios);
  }
}

// Each time the focus comes into the control the selection policy applies.
TEST(QorMTextTeclado, LaPoliticaDeSeleccionAlEntrar) {
  struct Caso {
    Q::TypeSelLength largo;
    Q::TypeSelStart inicio;
    int ancla, posicion;
  };
  const Caso casos[] = {
      {Q::TypeSelLength::AllText, Q::TypeSelStart::End, 0, 10},
      {Q::TypeSelLength::None, Q::TypeSelStart::End, 10, 10},
      {Q::TypeSelLength::None, Q::TypeSelStart::Biginning, 0, 0},
      {Q::TypeSelLength::None, Q::TypeSelStart::PreviousPosition, 3, 3},
      {Q::TypeSelLength::None, Q::TypeSelStart(8), 3, 3},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(int(caso.inicio));
    Anfitrion a;
    a.control->setText(QStringLiteral("hola mundo"));
    a.control->setSelLength(caso.largo);
    a.control->setSelStart(caso.inicio);
    QTextCursor cursor = a.control->hWnd()->textCursor();
    cursor.setPosition(3);
    a.control->hWnd()->setTextCursor(cursor);
    a.EnfoqueOtro();
    a.EnfoqueControl();
    ASSERT_TRUE(a.control->hWnd()->hasFocus());
    EXPECT_EQ(a.control->hWnd()->textCursor().anchor(), caso.ancla);
    EXPECT_EQ(a.control->hWnd()->textCursor().position(), caso.posicion);
  }
}

// A click on the frame gives the box the focus, so the policy applies, and is a Click.
TEST(QorMTextTeclado, UnClicEnElMarcoEntraEnLaCaja) {
  Anfitrion a;
  a.control->setText(QStringLiteral("hola"));
  a.control->setSelLength(Q::TypeSelLength::AllText);
  a.EnfoqueOtro();
  QSignalSpy clics(a.control, &Q::Click);
  QTest::mouseClick(a.control, Qt::LeftButton, {}, QPoint(1, 50));
  EXPECT_TRUE(a.control->hWnd()->hasFocus());
  EXPECT_EQ(a.control->hWnd()->textCursor().selectedText(), QStringLiteral("hola"));
  EXPECT_EQ(clics.count(), 1);
}

// HideSelection is True and only read: the selection shows while the box has the focus and
// is hidden without it, still selected.
TEST(QorMTextTeclado, LaSeleccionSeOcultaAlSalirElFoco) {
  // Pixels of the box painted in the selection colour of a colour group.
  const auto resaltados = [](const QorMText* control, QPalette::ColorGroup grupo) {
    const QImage imagen = control->hWnd()->viewport()->grab().toImage();
    const QRgb color = QApplication::palette().color(grupo, QPalette::Highlight).rgb();
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
      for (int x = 0; x < imagen.width(); ++x) n += imagen.pixel(x, y) == color;
    return n;
  };
  Anfitrion a;
  QSignalSpy anuncios(a.control, &Q::PropertyChanged);
  EXPECT_FALSE(a.control->setProperty("HideSelection", false));
  EXPECT_TRUE(a.control->HideSelection());
  EXPECT_EQ(anuncios.count(), 0);

  a.control->setText(QStringLiteral("hola mundo"));
  a.control->setSelLength(Q::TypeSelLength::AllText);
  a.EnfoqueOtro();
  a.EnfoqueControl();
  EXPECT_GT(resaltados(a.control, QPalette::Active), 0);
  a.EnfoqueOtro();
  EXPECT_EQ(resaltados(a.control, QPalette::Inactive), 0);
  EXPECT_EQ(a.control->hWnd()->textCursor().selectedText(), QStringLiteral("hola mundo"));
  // A new colour lays the box out again: the selection stays hidden.
  a.control->setForeColor(0x00123456);
  EXPECT_EQ(resaltados(a.control, QPalette::Inactive), 0);
  a.EnfoqueControl();
  EXPECT_GT(resaltados(a.control, QPalette::Active), 0);
}

// The caret switch acts when the box next gets the focus.
TEST(QorMTextTeclado, ElCursorSeMuestraAlRecibirElFoco) {
  Anfitrion a;
  a.EnfoqueOtro();
  a.control->setShow_Caret(false);
  a.EnfoqueControl();
  EXPECT_EQ(a.control->hWnd()->cursorWidth(), 0);
  a.control->setShow_Caret(true);
  EXPECT_EQ(a.control->hWnd()->cursorWidth(), 0);
  a.EnfoqueOtro();
  a.EnfoqueControl();
  EXPECT_EQ(a.control->hWnd()->cursorWidth(), 1);
}

// Page Up, Page Down, Up and Down move the thumb with the text; with the bar off nothing
// moves it.
TEST(QorMTextTeclado, LasTeclasDeNavegacionMuevenLaBarra) {
  Anfitrion a(200, 120);
  QStringList lineas;
  for (int i = 0; i < 200; ++i) lineas << QString::number(i);
  a.control->setText(lineas.join(QLatin1Char('\n')));
  a.EnfoqueControl();
  QWidget* barra = a.control->findChild<QWidget*>(QStringLiteral("Barra"));
  QWidget* fondo = a.control->findChild<QWidget*>(QStringLiteral("Fondo"));
  const int topFondo = fondo->y();
  EXPECT_EQ(barra->y(), topFondo);

  QTest::keyClick(a.control->hWnd(), Qt::Key_PageDown);
  const int primera = a.control->hWnd()->verticalScrollBar()->value();
  ASSERT_GT(primera, 0);
  EXPECT_NEAR(barra->y(), topFondo + double(primera) / a.control->hWnd()->document()->lineCount() * fondo->height(), 0.5);

  QTest::keyClick(a.control->hWnd(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_GT(a.control->hWnd()->verticalScrollBar()->value(), primera);

  // Back at the first line the thumb is back at the track's top.
  QTest::keyClick(a.control->hWnd(), Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(a.control->hWnd(), Qt::Key_Up);
  EXPECT_EQ(barra->y(), topFondo);

  a.control->setScrollBar(false);
  QTest::keyClick(a.control->hWnd(), Qt::Key_PageDown);
  EXPECT_EQ(barra->y(), topFondo);
}

// MaxLength limits what the user types, pastes or drops, not the text set by the host.
TEST(QorMTextTeclado, LaLongitudMaximaLimitaAlUsuario) {
  Anfitrion a;
  a.control->setMaxLength(5);
  a.EnfoqueControl();
  Teclee(a.control->hWnd(), QStringLiteral("abcdefg"));
  EXPECT_EQ(a.control->Text(), QStringLiteral("abcde"));

  a.control->setText(QStringLiteral("ab"));
  a.control->hWnd()->moveCursor(QTextCursor::End);
  QApplication::clipboard()->setText(QStringLiteral("12345"));
  a.control->hWnd()->paste();
  EXPECT_EQ(a.control->Text(), QStringLiteral("ab123"));

  // Full: a selection is room for what replaces it. "b12" selected by keyboard takes
  // the first three characters pasted with Ctrl+V; a key typed over "Z" goes in.
  QTest::keyClick(a.control->hWnd(), Qt::Key_Home);
  QTest::keyClick(a.control->hWnd(), Qt::Key_Right);
  for (int i = 0; i < 3; ++i) QTest::keyClick(a.control->hWnd(), Qt::Key_Right, Qt::ShiftModifier);
  QApplication::clipboard()->setText(QStringLiteral("XYZW"));
  QTest::keyClick(a.control->hWnd(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(a.control->Text(), QStringLiteral("aXYZ3"));
  QTest::keyClick(a.control->hWnd(), Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(a.control->hWnd(), 'k');
  EXPECT_EQ(a.control->Text(), QStringLiteral("aXYk3"));
  QTest::keyClick(a.control->hWnd(), 'm');  // full, nothing selected
  EXPECT_EQ(a.control->Text(), QStringLiteral("aXYk3"));

  a.control->setText(QStringLiteral("mucho más de cinco"));
  EXPECT_EQ(a.control->Text(), QStringLiteral("mucho más de cinco"));
}

namespace {

// `texto` with each '^' a lone high surrogate and each '_' a lone low one: halves of a
// character beyond the basic plane with no other half beside them.
QString ConSueltos(QString texto) {
  return texto.replace(u'^', QChar(0xD800)).replace(u'_', QChar(0xDC00));
}

const QString Cara = QString::fromUcs4(U"\U0001F600");  // two UTF-16 units

}  // namespace

// MaxLength counts UTF-16 units, and where the limit falls between the two halves of a
// character beyond the basic plane the whole character stays out, however the text comes:
// pasted, dropped, a key's text or the input method's. A pasted "\r\n" counts once, as
// the line break it becomes.
TEST(QorMTextTeclado, ElLimiteNoParteUnCaracter) {
  enum class Via { Pegado, Soltado, Tecla, MetodoEntrada };
  struct Caso {
    const char* nombre;
    qint32 limite;
    QString previo;  // assigned by the host first, the caret after it
    Via via;
    QString llega;
    QString queda;
  };
  const Caso casos[] = {
      {"pegado en 1", 1, {}, Via::Pegado, Cara, {}},
      {"pegado en 2", 2, {}, Via::Pegado, Cara, Cara},
      {"dos pegados en 3", 3, {}, Via::Pegado, Cara + Cara, Cara},
      {"pegado tras una letra en 2", 2, QStringLiteral("a"), Via::Pegado, Cara, QStringLiteral("a")},
      {"dos pegados tras una letra en 4", 4, QStringLiteral("a"), Via::Pegado, Cara + Cara, QStringLiteral("a") + Cara},
      {"saltos \\r\\n pegados en 4", 4, {}, Via::Pegado, QStringLiteral("a\r\nb\r\nc"), QStringLiteral("a\nb\n")},
      {"saltos \\r\\n pegados tras dos letras en 6", 6, QStringLiteral("xy"), Via::Pegado,
       QStringLiteral("a\r\nb\r\nc"), QStringLiteral("xya\nb\n")},
      {"dos soltados en 3", 3, {}, Via::Soltado, Cara + Cara, Cara},
      {"tecla en 1", 1, {}, Via::Tecla, Cara, {}},
      {"tecla en 2", 2, {}, Via::Tecla, Cara, Cara},
      {"método de entrada en 3", 3, {}, Via::MetodoEntrada, Cara + Cara, Cara},
      {"método de entrada en 1", 1, {}, Via::MetodoEntrada, Cara, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Anfitrion a;
    QPlainTextEdit* caja = a.control->hWnd();
    a.control->setMaxLength(caso.limite);
    a.control->setText(caso.previo);
    a.EnfoqueControl();
    caja->moveCursor(QTextCursor::End);
    switch (caso.via) {
      case Via::Pegado:
        QApplication::clipboard()->setText(caso.llega);
        QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
        break;
      case Via::Soltado: {
        a.control->setOLEDropMode(Q::TypeOleDropMode::Automatic);
        QMimeData datos;
        datos.setText(caso.llega);
        QDragEnterEvent entrada(QPoint(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, {});
        QApplication::sendEvent(caja->viewport(), &entrada);
        QDropEvent soltada(QPointF(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, {});
        QApplication::sendEvent(caja->viewport(), &soltada);
        break;
      }
      case Via::Tecla:
        QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, caso.llega, Qt::NoModifier);
        break;
      case Via::MetodoEntrada: {
        QInputMethodEvent entrada;
        entrada.setCommitString(caso.llega);
        QApplication::sendEvent(caja, &entrada);
        break;
      }
    }
    EXPECT_EQ(a.control->Text(), caso.queda);
  }
}

// The case rules keep a lone surrogate as it is (Qt's own mapping turns it into U+FFFD
// once anything beside it changes), so the text they give settles at once: assigned
// again, or the focus in and out, it changes nothing and raises no Change.
TEST(QorMTextTeclado, LasReglasDeCasoGuardanUnSustitutoSuelto) {
  struct Caso {
    Q::TypeAutoCase regla;
    QString asignado;
    QString queda;
  };
  const Caso casos[] = {
      {Q::TypeAutoCase::Proper, ConSueltos(QStringLiteral("x^y")), ConSueltos(QStringLiteral("X^y"))},
      {Q::TypeAutoCase::Proper, ConSueltos(QStringLiteral("UNO _dos")), ConSueltos(QStringLiteral("Uno _dos"))},
      {Q::TypeAutoCase::Upper, ConSueltos(QStringLiteral("a^b")), ConSueltos(QStringLiteral("A^B"))},
      {Q::TypeAutoCase::Lower, ConSueltos(QStringLiteral("A_B^")), ConSueltos(QStringLiteral("a_b^"))},
      {Q::TypeAutoCase::Proper, QStringLiteral("uno ") + Cara + QStringLiteral("dOS"),
       QStringLiteral("Uno ") + Cara + QStringLiteral("dos")},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.queda.toStdString());
    Anfitrion a;
    a.control->setAutoCase(caso.regla);
    a.control->setText(caso.asignado);
    EXPECT_EQ(a.control->Text(), caso.queda);
    QSignalSpy cambios(a.control, &Q::Change);
    a.control->setText(a.control->Text());
    EXPECT_EQ(a.control->Text(), caso.queda);
    a.EnfoqueControl();
    a.EnfoqueOtro();
    EXPECT_EQ(a.control->Text(), caso.queda);
    EXPECT_EQ(cambios.count(), 0);
  }
}
