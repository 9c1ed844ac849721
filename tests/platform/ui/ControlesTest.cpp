// Tools by identifier, the tooltip set-up, the update freeze, single-instance
// windows, the screen pointer and the picture control.
#include <gtest/gtest.h>
#include <memory>

#include <QAction>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "Congelar.h"
#include "ControlesQor.h"
#include "Herramientas.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "VentanaUnica.h"
#include "VentanasPrueba.h"

namespace {

// Tools are added once by identifier and then placed in any menu or toolbar. ID_Uno is placed in
// both the menu and the toolbar, so one action is shared by the two. Of the four entries given to
// the menu, the empty identifier takes a place and the unknown one does not.
class Herramientas : public ::testing::Test {
 protected:
  void SetUp() override {
    AplicacionVentanas();
    ventana = std::make_unique<QMainWindow>();
    barra = new BarraHerramientas(ventana.get());
    barra->Agregar("ID_Uno", "&UNO...", " PRIMERA ");
    barra->Agregar("ID_Cuadricula", "Cuadrícula", "", true);
    menu = barra->AgregarMenu(ventana->menuBar(), "ID_Menu", "&MENÚ");
    barra->Colocar(menu, {"ID_Uno", "", "ID_Cuadricula", "ID_Inexistente"});
    botones = ventana->addToolBar("b");
    barra->Colocar(botones, {"ID_Uno"});
    ventana->show();
  }
  std::unique_ptr<QMainWindow> ventana;
  BarraHerramientas* barra;
  QMenu* menu;
  QToolBar* botones;
};

// Text and tooltip are kept as given, the spaces and the & included. Lookup matches the
// identifier's case exactly, and a menu's identifier finds its menu action.
TEST_F(Herramientas, FoundByIdentifierWithTheirStates) {
  QAction* uno = barra->Herramienta("ID_Uno");
  ASSERT_NE(uno, nullptr);
  EXPECT_EQ(uno->objectName(), "ID_Uno");
  EXPECT_EQ(uno->text(), "&UNO...");
  EXPECT_EQ(uno->toolTip(), " PRIMERA ");
  EXPECT_EQ(barra->Herramienta("id_uno"), nullptr);  // identifiers are exact
  EXPECT_EQ(barra->Herramienta("ID_Menu"), menu->menuAction());
  EXPECT_EQ(menu->actions().size(), 3);  // the unknown identifier is not placed

  // Disabling a tool disables its toolbar button as well. Presionar has effect only on a tool
  // added as pressable (the fourth argument). An unknown identifier reads as not enabled.
  barra->Habilitar("ID_Uno", false);
  EXPECT_FALSE(barra->Habilitada("ID_Uno"));
  EXPECT_FALSE(botones->widgetForAction(uno)->isEnabled());
  barra->Mostrar("ID_Uno", false);
  EXPECT_FALSE(barra->Visible("ID_Uno"));
  barra->Presionar("ID_Cuadricula", true);
  EXPECT_TRUE(barra->Presionada("ID_Cuadricula"));
  barra->Presionar("ID_Uno", true);  // not a pressable tool
  EXPECT_FALSE(barra->Presionada("ID_Uno"));
  EXPECT_FALSE(barra->Habilitada("ID_Nada"));
}

// Every route to a tool raises ToolClick with its identifier: a toolbar button, trigger() and a
// menu about to open. Triggering the pressable tool leaves it pressed.
TEST_F(Herramientas, ClickOnAButtonOrMenuRaisesToolClickWithItsIdentifier) {
  QSignalSpy clics(barra, &BarraHerramientas::ToolClick);
  QTest::mouseClick(botones->widgetForAction(barra->Herramienta("ID_Uno")), Qt::LeftButton);
  barra->Herramienta("ID_Cuadricula")->trigger();
  ASSERT_EQ(clics.size(), 2);
  EXPECT_EQ(clics[0][0].toString(), "ID_Uno");
  EXPECT_EQ(clics[1][0].toString(), "ID_Cuadricula");
  EXPECT_TRUE(barra->Presionada("ID_Cuadricula"));

  barra->Habilitar("ID_Uno", false);
  QTest::mouseClick(botones->widgetForAction(barra->Herramienta("ID_Uno")), Qt::LeftButton);
  EXPECT_EQ(clics.size(), 2);  // a disabled tool raises nothing

  emit menu->aboutToShow();
  ASSERT_EQ(clics.size(), 3);
  EXPECT_EQ(clics[2][0].toString(), "ID_Menu");
}

// A window with controls of every tooltip case.
struct VentanaConControles {
  // The controls are created in this order, which is the window's control order that the
  // registrations follow.
  QWidget forma;
  QorButton* ConTitulo = new QorButton(&forma, "a");
  QorButton* Tab0 = new QorButton(&forma, "b");
  QorButton* Tab0Largo = new QorButton(&forma, "c");
  QorButton* Blanco = new QorButton(&forma, "d");
  QorButton* SinTag = new QorButton(&forma, "e");
  QorLabel* Vacio = new QorLabel(&forma, "f");
  QLabel* SinNombre = new QLabel(&forma);
  // Every control's object name, tooltip and tag are set from one table row, each row being one
  // case for PrepararToolTips.
  VentanaConControles() {
    forma.setObjectName("Forma");
    const struct {
      QWidget* w;
      const char* nombre;
      QString tip, tag;
    } datos[] = {
        {ConTitulo, "ConTitulo", " Editar la Viga ", "  Editar  "},
        {Tab0, "Tab0", "texto", "Tab0"},
        {Tab0Largo, "Tab0Largo", "texto", "Tab0 Geometría"},
        {Blanco, "Blanco", "   ", "Titulo"},
        {SinTag, "SinTag", "solo texto", ""},
        {Vacio, "Vacio", "", "Titulo"},
        {SinNombre, "", "de un control interno", "x"},
    };
    for (const auto& d : datos) {
      d.w->setObjectName(d.nombre);
      d.w->setToolTip(d.tip);
      FijeTag(d.w, d.tag);
    }
  }
};

// A control is registered only if it has a name and a tooltip that is not blank. Blanco (spaces
// only), Vacio (empty) and SinNombre (no name) are left alone and keep their own tooltip. The tag,
// trimmed, becomes the title ("  Editar  " gives "Editar"), but a tag that is "Tab0" or starts
// with it gives none. Registered controls have their own tooltip cleared, so only the balloon
// shows.
TEST(PrepararToolTips, RegistersControlsWithTextTitledByTheirTag) {
  AplicacionVentanas();
  VentanaConControles v;
  QorToolTip tip(&v.forma);
  AjustesToolTip ajustes;
  PrepararToolTips(v.forma, tip, ajustes);

  struct Esperado {
    QWidget* control;
    bool registrado;
    QString texto, titulo, propio;  // propio: the control's own tooltip afterwards
  };
  const Esperado casos[] = {
      {v.ConTitulo, true, " Editar la Viga ", "Editar", ""},
      {v.Tab0, true, "texto", "", ""},
      {v.Tab0Largo, true, "texto", "", ""},
      {v.Blanco, false, {}, {}, "   "},
      {v.SinTag, true, "solo texto", "", ""},
      {v.Vacio, false, {}, {}, ""},
      {v.SinNombre, false, {}, {}, "de un control interno"},
  };
  for (const Esperado& c : casos) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    const QorToolTip::Registro* r = tip.RegistroDe(c.control);
    ASSERT_EQ(r != nullptr, c.registrado);
    if (r) {
      EXPECT_EQ(r->texto, c.texto);
      EXPECT_EQ(r->titulo, c.titulo);
      EXPECT_EQ(r->opcion, 0);
    }
    EXPECT_EQ(c.control->toolTip(), c.propio);
  }
  ASSERT_EQ(tip.Registros().size(), 4u);
  EXPECT_EQ(tip.Registros()[0].control, v.ConTitulo);  // in the window's control order
  EXPECT_EQ(tip.Registros()[3].control, v.SinTag);
}

// Size codes 0 to 7 give 6 to 12 and 14 points. Any higher code (8 or 255) becomes 4, that is 10
// points, and is written back to the settings. A background of 0 is replaced by 0xD6F4FF in both
// places. The two flags true,false give a centred balloon of form 1; false,true give form 0, not
// centred.
TEST(PrepararToolTips, StylesTheTooltipFromTheSettingsAndRepairsThem) {
  AplicacionVentanas();
  struct Caso {
    uint8_t codigo;
    int puntos;
    uint8_t codigoDespues;
  };
  for (const Caso& c : {Caso{0, 6, 0}, Caso{1, 7, 1}, Caso{2, 8, 2}, Caso{3, 9, 3},
                        Caso{4, 10, 4}, Caso{5, 11, 5}, Caso{6, 12, 6}, Caso{7, 14, 7},
                        Caso{8, 10, 4}, Caso{255, 10, 4}}) {
    QWidget forma;
    QorToolTip tip(&forma);
    AjustesToolTip a{c.codigo, 0, 0x123456, true, false};
    PrepararToolTips(forma, tip, a);
    EXPECT_EQ(tip.Fuente.pointSize(), c.puntos) << int(c.codigo);
    EXPECT_EQ(a.TamanoLetraToolTip, c.codigoDespues);
    EXPECT_EQ(a.ColorFondoToolTip, 0xD6F4FFu);  // 0 is repaired in the settings too
    EXPECT_EQ(tip.ColorFondo, 0xD6F4FFu);
    EXPECT_EQ(tip.ColorTexto, 0x123456u);
    EXPECT_EQ(tip.Fuente.family(), "Arial");
    EXPECT_TRUE(tip.Centrado);
    EXPECT_EQ(tip.Forma, 1);
    EXPECT_TRUE(tip.Registros().empty());
  }
  QWidget forma;
  QorToolTip tip(&forma);
  AjustesToolTip a{4, 0x00FF00, 0, false, true};
  PrepararToolTips(forma, tip, a);
  EXPECT_EQ(tip.Forma, 0);
  EXPECT_FALSE(tip.Centrado);
  EXPECT_EQ(tip.ColorFondo, 0x00FF00u);
}

// Colours are kept with red in the low byte: 0x0000FF appears in the style sheet as #ff0000. The
// balloon shows the title in bold above the tooltip text, and leaving the control hides it.
TEST(QorToolTip, RestingThePointerShowsTitleAndTextInTheChosenColours) {
  AplicacionVentanas();
  VentanaConControles v;
  QorToolTip tip(&v.forma);
  AjustesToolTip a{4, 0x0000FF, 0xFFFFFF, false, false};  // red back, white text
  PrepararToolTips(v.forma, tip, a);
  v.forma.show();
  QHelpEvent ayuda(QEvent::ToolTip, QPoint(2, 2), v.ConTitulo->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(v.ConTitulo, &ayuda);
  QLabel* globo = tip.Globo();
  ASSERT_NE(globo, nullptr);
  EXPECT_TRUE(globo->isVisible());
  EXPECT_TRUE(globo->text().contains("<b>Editar</b>"));
  EXPECT_TRUE(globo->text().contains(" Editar la Viga "));
  EXPECT_TRUE(globo->styleSheet().contains("#ff0000"));
  EXPECT_TRUE(globo->styleSheet().contains("#ffffff"));
  QEvent salida(QEvent::Leave);
  QApplication::sendEvent(v.ConTitulo, &salida);
  EXPECT_FALSE(globo->isVisible());

  // A help event on a control that was never registered must not bring the balloon back.
  QHelpEvent otra(QEvent::ToolTip, QPoint(2, 2), QPoint(0, 0));
  QApplication::sendEvent(v.Blanco, &otra);  // not registered: no balloon
  EXPECT_FALSE(globo->isVisible());
}

// Balloons of the bottom buttons at 1280 x 900 stay on the screen: above the
// pointer when there is no room below, pulled in from the right edge.
TEST(QorToolTip, BalloonStaysOnTheScreen) {
  // The balloon goes 2 right and 18 below the pointer: (100,100) gives (102,118). At y 880 it
  // would reach 948, past the 900 bottom, so it goes above: 880 - 54 = 826. At x 1270 it would end
  // at 1472, so it is pulled in to 1280 - 200 = 1080.
  const QRect pantalla(0, 0, 1280, 900);
  const QSize globo(200, 50);
  struct Caso {
    QPoint cursor, esperado;
  };
  const Caso casos[] = {
      {{100, 100}, {102, 118}},   // room below: as always
      {{100, 880}, {102, 826}},   // bottom button: above the pointer
      {{1270, 500}, {1080, 518}}, // right edge: pulled in
      {{1275, 895}, {1080, 841}}, // corner
  };
  for (const Caso& c : casos) {
    const QPoint p = PosicionGlobo(c.cursor, globo, pantalla);
    EXPECT_EQ(p, c.esperado) << c.cursor.x() << "," << c.cursor.y();
    EXPECT_TRUE(pantalla.contains(QRect(p, globo)));
  }
}

// Each guard gives back the state it found. The inner one found updates off and leaves them off;
// only the outer one turns them on again.
TEST(CongelarDibujo, NestedGuardsReleaseOnlyWhatTheyFroze) {
  AplicacionVentanas();
  QWidget w;
  {
    CongelarDibujo fuera(&w);
    EXPECT_FALSE(w.updatesEnabled());
    {
      CongelarDibujo dentro(&w);
      EXPECT_FALSE(w.updatesEnabled());
    }
    EXPECT_FALSE(w.updatesEnabled());
  }
  EXPECT_TRUE(w.updatesEnabled());
  // The guard must outlive its widget being deleted while it still exists.
  auto* borrada = new QWidget;
  {
    CongelarDibujo g(borrada);
    delete borrada;  // the guard outlives its window safely
  }
}

// The window's guard, then its picture's inside it (the order the project window
// takes when it opens another project): both redraw again once both are gone, in
// either order of release, and a picture frozen on its own stays frozen.
TEST(CongelarDibujo, GuardOnAChildInsideItsWindowsGuardGivesBackWhatItFound) {
  // Freezing the window turns off updates for its children too. So the picture's guard finds it
  // frozen and leaves it so, and the window's guard restores both.
  AplicacionVentanas();
  QWidget ventana;
  auto* dibujo = new QWidget(&ventana);
  {
    CongelarDibujo deVentana(&ventana);
    EXPECT_FALSE(dibujo->updatesEnabled());
    { CongelarDibujo deDibujo(dibujo); }
    EXPECT_FALSE(dibujo->updatesEnabled());
  }
  EXPECT_TRUE(ventana.updatesEnabled());
  EXPECT_TRUE(dibujo->updatesEnabled());

  {
    auto deVentana = std::make_unique<CongelarDibujo>(&ventana);
    CongelarDibujo deDibujo(dibujo);
    // Released first, the window's guard turns updates on for the window only. The picture's own
    // guard keeps it frozen until that guard ends.
    deVentana.reset();  // the window lets go first: the picture stays frozen by its guard
    EXPECT_TRUE(ventana.updatesEnabled());
    EXPECT_FALSE(dibujo->updatesEnabled());
  }
  EXPECT_TRUE(dibujo->updatesEnabled());

  // Here the picture was frozen before either guard existed, so it must still be frozen after
  // both.
  dibujo->setUpdatesEnabled(false);
  {
    CongelarDibujo deVentana(&ventana);
    CongelarDibujo deDibujo(dibujo);
  }
  EXPECT_TRUE(ventana.updatesEnabled());
  EXPECT_FALSE(dibujo->updatesEnabled());
}

// Counts constructions, so the test can see when VentanaUnica really makes a new window. The int
// argument lets Instancia pass values on.
struct Contada : QWidget {
  static int creadas;
  explicit Contada(int) { ++creadas; }
};
int Contada::creadas = 0;

// The first Instancia creates the window; later calls return it and ignore their arguments.
// Closing deletes it later, and sending the deferred deletes makes that happen now, so Existe
// turns false. The next Instancia creates a second one.
TEST(VentanaUnica, CreatedOnFirstUseDeletedOnCloseCreatedAgain) {
  AplicacionVentanas();
  VentanaUnica<Contada> unica;
  EXPECT_FALSE(unica.Existe());
  Contada& a = unica.Instancia(1);
  Contada& b = unica.Instancia(2);
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(Contada::creadas, 1);
  a.show();
  a.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(unica.Existe());
  unica.Instancia(3);
  EXPECT_EQ(Contada::creadas, 2);
  unica.Descargar();
  EXPECT_FALSE(unica.Existe());
}

// Setting the wait pointer twice must not stack two overrides. One Normal clears every override,
// leaving none.
TEST(PunteroPantalla, OneSettingWhateverTimesItWasSet) {
  AplicacionVentanas();
  PunteroPantalla(Puntero::Espera);
  PunteroPantalla(Puntero::Espera);
  EXPECT_EQ(PunteroActual(), Puntero::Espera);
  PunteroPantalla(Puntero::Normal);
  EXPECT_EQ(PunteroActual(), Puntero::Normal);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// In its own size the control takes the picture's size, 40 x 30, whatever it had before.
// Stretched, it keeps the size given and scales the picture to fill it (a blue middle pixel).
// Switching back resizes it to the picture again.
TEST(CuadroImagen, SizingModesAndUnreadablePictures) {
  AplicacionVentanas();
  QTemporaryDir dir;
  const QString buena = dir.filePath("a.png"), mala = dir.filePath("b.jpg");
  QImage imagen(40, 30, QImage::Format_RGB32);
  imagen.fill(Qt::blue);
  ASSERT_TRUE(imagen.save(buena));
  QFile f(mala);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("esto no es una imagen");
  f.close();

  CuadroImagen c;
  c.resize(5, 5);
  EXPECT_TRUE(c.CargarImagen(buena));
  EXPECT_EQ(c.size(), QSize(40, 30));  // own size
  c.FijeModo(ModoImagen::Estirada);
  c.resize(100, 10);
  EXPECT_TRUE(c.CargarImagen(buena));
  EXPECT_EQ(c.size(), QSize(100, 10));  // stretched keeps the size given
  QImage pintada = c.grab().toImage();
  EXPECT_EQ(pintada.pixelColor(50, 5), QColor(Qt::blue));
  c.FijeModo(ModoImagen::Propia);
  EXPECT_EQ(c.size(), QSize(40, 30));

  // A file that is not a picture, or is missing, gives false, and after a bad file the control
  // holds no picture. Any style value reads back as set.
  EXPECT_FALSE(c.CargarImagen(mala));
  EXPECT_FALSE(c.TieneImagen());
  EXPECT_FALSE(c.CargarImagen(dir.filePath("no existe.jpg")));
  for (int estilo : {0, 13, 27}) {
    c.FijeEstilo(estilo);
    EXPECT_EQ(c.Estilo(), estilo);
  }
}

// Only what is typed or pasted is converted; setText keeps the text as given and does not mark the
// box modified. Typed letters are converted wherever the cursor is, while the letters already
// there keep their case. "ß" becomes "SS", so the text and the cursor move on by two (1 to 3).
// With a maximum of 5 the typing stops at "ABCDE".
TEST(QorText, TypedLettersTakeTheBoxCaseWhereverTheCursorIs) {
  AplicacionVentanas();
  struct Caso {
    const char* caso;
    QorText::Caso autoCase;
    int largoMaximo;      // 0 none
    QString inicial;      // set from code, kept as given
    int cursor;           // where the typing starts
    QString tecleado;
    QString esperado;
    int cursorDespues;
  };
  const Caso casos[] = {
      {"mayúsculas", QorText::Mayusculas, 0, {}, 0, "viga ñ-1", "VIGA Ñ-1", 8},
      {"minúsculas", QorText::Minusculas, 0, {}, 0, "Viga B", "viga b", 6},
      {"sin caso", QorText::SinCaso, 0, {}, 0, "Viga b", "Viga b", 6},
      // The letters already there keep their case.
      {"en medio", QorText::Mayusculas, 0, "vIGa", 1, "x", "vXIGa", 2},
      {"al final", QorText::Mayusculas, 0, "Ing. ana", 8, " b", "Ing. ana B", 10},
      {"delante de su igual", QorText::Mayusculas, 0, "a", 0, "a", "Aa", 1},
      {"borrado", QorText::Mayusculas, 0, "abc", 2, "\b", "ac", 1},
      {"al tope", QorText::Mayusculas, 5, {}, 0, "abcdefg", "ABCDE", 5},
      {"ß se alarga", QorText::Mayusculas, 0, "xy", 1, "ß", "xSSy", 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    QorText caja;
    caja.FijeAutoCase(c.autoCase);
    if (c.largoMaximo) caja.setMaxLength(c.largoMaximo);
    caja.setText(c.inicial);
    EXPECT_EQ(caja.text(), c.inicial);
    EXPECT_FALSE(caja.isModified());
    caja.show();
    caja.setFocus();
    caja.setCursorPosition(c.cursor);
    // One key press per letter; keyClicks knows ASCII letters only.
    for (QChar letra : c.tecleado) {
      // Each letter goes out as one key event whose key code is the upper-case letter and whose
      // text is the letter as given, so that the box does the converting.
      if (letra == u'\b') QTest::keyClick(&caja, Qt::Key_Backspace);
      else
        QTest::sendKeyEvent(QTest::Click, &caja, Qt::Key(letra.toUpper().unicode()),
                            QString(letra), Qt::NoModifier);
    }
    EXPECT_EQ(caja.text(), c.esperado);
    EXPECT_EQ(caja.cursorPosition(), c.cursorDespues);
    // Windows that save only what the user changed read this.
    EXPECT_TRUE(caja.isModified()) << "a converted edit is still the user's edit";
  }

  // Pasted letters are put in as typed ones are.
  QorText caja;
  caja.FijeAutoCase(QorText::Mayusculas);
  caja.setText("Ing. ");
  caja.show();
  caja.setFocus();
  // The pasted text is converted like typed letters. "Ing. ANA PÉREZ" is 14 characters, so the
  // cursor ends at 14, after the paste.
  QApplication::clipboard()->setText("ana pérez");
  QTest::keyClick(&caja, Qt::Key_End);
  QTest::keyClick(&caja, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(caja.text(), "Ing. ANA PÉREZ");
  EXPECT_TRUE(caja.isModified());
  EXPECT_EQ(caja.cursorPosition(), 14);
}

}  // namespace
