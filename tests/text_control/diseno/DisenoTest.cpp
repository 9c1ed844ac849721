// The control for hosts and designers: its property pages and dialog, its About box, the
// designer plugin, a form loaded at run time and the demo host.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPluginLoader>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QUndoStack>
#include <QRegularExpression>
#include <QBuffer>
#include <QTreeWidget>
#include <QtDesigner/QDesignerActionEditorInterface>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerObjectInspectorInterface>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionManager>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <functional>

#include "AcercaQorMText.h"
#include "AplicacionQorMText.h"
#include "PaginasQorMText.h"

using namespace qormtext;

namespace {

// Runs `mientras` once the next modal window is up, then lets the modal call return.
void AlAbrirse(std::function<void(QWidget*)> mientras) {
  QTimer::singleShot(0, [mientras] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return AlAbrirse(mientras);
    mientras(modal);
  });
}

// The next widget the Tab key reaches.
QWidget* Siguiente(QWidget* w) {
  do w = w->nextInFocusChain();
  while (!(w->focusPolicy() & Qt::TabFocus));
  return w;
}

QStringList Elementos(QComboBox* lista) {
  QStringList e;
  for (int i = 0; i < lista->count(); ++i) e << lista->itemText(i);
  return e;
}

}  // namespace

// What each page is made of: names, captions, places (twips / 15) and list items.
TEST(QorMTextPaginas, ControlesDeCadaPagina) {
  AplicacionQorMText();
  MultiTextGeneral general;
  XP xp;
  EXPECT_EQ(general.windowTitle(), QStringLiteral("General"));
  EXPECT_EQ(xp.windowTitle(), QStringLiteral(" Windows"));
  EXPECT_EQ(general.size(), QSize(395, 233));
  EXPECT_EQ(xp.size(), QSize(395, 233));
  struct Caso { QWidget* pagina; const char* nombre; const char* texto; QRect zona; };
  const Caso casos[] = {
      {&general, "Label1", "Appearance:", {8, 6, 181, 17}},
      {&general, "lblText", "Text:", {8, 90, 181, 17}},
      {&general, "txtText", nullptr, {8, 108, 181, 21}},
      {&general, "Label3", "Alignment:", {8, 134, 181, 17}},
      {&general, "Combo3", nullptr, {8, 150, 181, 21}},
      {&general, "chkScrollBar", "ScrollBar", {204, 22, 181, 19}},
      {&general, "chkEnabled", "Enabled", {204, 106, 181, 19}},
      {&xp, "Label1", "Border Color Option:", {8, 6, 181, 17}},
      {&xp, "chkXPBorderEFfect", "Border Efect", {8, 56, 181, 19}},
      {&xp, "Label3", "Theme:", {8, 132, 181, 17}},
      {&xp, "Combo3", nullptr, {8, 148, 181, 21}},
  };
  for (const Caso& c : casos) {
    auto* w = c.pagina->findChild<QWidget*>(QLatin1String(c.nombre));
    ASSERT_NE(w, nullptr) << c.nombre;
    EXPECT_EQ(w->geometry(), c.zona) << c.nombre;
    QString texto;
    if (auto* l = qobject_cast<QLabel*>(w)) texto = l->text();
    if (auto* k = qobject_cast<QCheckBox*>(w)) texto = k->text();
    if (c.texto) {
      EXPECT_EQ(texto, QLatin1String(c.texto));
    }
  }
  EXPECT_EQ(Elementos(general.Combo2), QStringList({"0 - None", "1 - Upper", "2 - Lower", "3 - Proper"}));
  EXPECT_EQ(Elementos(general.Combo3), QStringList({"0 - Left Justify", "1 - Right Justify", "2 - Center"}));
  EXPECT_EQ(Elementos(xp.Combo1), QStringList({"0 - Use Colors", "1 - Use BorderColor"}));
  EXPECT_EQ(Elementos(xp.Combo3), QStringList({"0 - Blue", "1 - Silver", "2 - Olive"}));
  // Tab order.
  const QList<QWidget*> orden = {general.Combo1, general.Combo2, general.txtText, general.Combo3,
                                 general.chkScrollBar, general.chkLocked, general.chkEnabled};
  for (int i = 0; i + 1 < orden.size(); ++i) EXPECT_EQ(Siguiente(orden[i]), orden[i + 1]) << i;
  EXPECT_EQ(Siguiente(xp.Combo1), xp.chkXPBorderEFfect);
  EXPECT_EQ(Siguiente(xp.chkXPBorderEFfect), xp.Combo2);
  EXPECT_EQ(Siguiente(xp.Combo2), xp.Combo3);
}

// A page shows the first selected control, counts as unchanged, and writes every shown
// value back in its order, into the first control only.
TEST(QorMTextPaginas, MuestraYEscribeElPrimerControl) {
  Anfitrion a, b;
  QorMText& primero = *a.control;
  primero.setText(QStringLiteral("uno\ndos"));
  primero.setAutoCase(QorMText::TypeAutoCase::Lower);
  primero.setLocked(true);
  primero.setXPTheme(QorMText::TypeXPTheme::SilverTheme);
  MultiTextGeneral general;
  XP xp;
  for (PaginaPropiedades* p : std::initializer_list<PaginaPropiedades*>{&general, &xp}) {
    p->SelectedControls = {&primero, b.control};
    p->PropertyPage_SelectionChanged();
    EXPECT_FALSE(p->Changed());
  }
  EXPECT_TRUE(general.chkScrollBar->isChecked());
  EXPECT_TRUE(general.chkLocked->isChecked());
  EXPECT_EQ(general.Combo2->currentIndex(), 2);
  EXPECT_EQ(general.txtText->toPlainText(), QStringLiteral("uno\ndos"));
  EXPECT_EQ(xp.Combo3->currentIndex(), 1);

  QSignalSpy anuncios(&primero, &QorMText::PropertyChanged), otros(b.control, &QorMText::PropertyChanged);
  general.txtText->setPlainText(QStringLiteral("tres\ncuatro"));
  EXPECT_TRUE(general.Changed());
  general.PropertyPage_ApplyChanges();
  QStringList nombres;
  for (const auto& s : anuncios) nombres << s.at(0).toString();
  EXPECT_EQ(nombres, QStringList({"ScrollBar", "Text", "Locked", "Enabled", "Appearance", "AutoCase", "Alignment"}));
  EXPECT_EQ(primero.Text(), QStringLiteral("tres\ncuatro"));
  EXPECT_EQ(primero.AutoCase(), QorMText::TypeAutoCase::Lower);

  anuncios.clear();
  xp.Combo3->setCurrentIndex(xp.Combo3->findText(QStringLiteral("2 - Olive")));
  xp.PropertyPage_ApplyChanges();
  EXPECT_EQ(primero.XPTheme(), QorMText::TypeXPTheme::OliveTheme);
  EXPECT_EQ(anuncios.size(), 4);
  EXPECT_EQ(otros.size(), 0) << "the other selected control is not touched";
}

// A value with no item in its list shows no selection and stays as it is; every other
// control is still filled. The text keeps its line breaks and non-breaking spaces when
// only a box changed.
TEST(QorMTextPaginas, ValorFueraDeLaListaYTextoDeVariasLineas) {
  Anfitrion a;
  QorMText& control = *a.control;
  control.setAppearance(QorMText::TypeAppearanceM(5));
  control.setAlignment(QorMText::TypeAlignment::Center);
  control.setText(QStringLiteral("a\nb\u00A0b\n\nc"));
  MultiTextGeneral general;
  general.SelectedControls = {&control};
  general.PropertyPage_SelectionChanged();
  EXPECT_EQ(general.Combo1->currentIndex(), -1);
  EXPECT_EQ(general.Combo3->currentIndex(), 2) << "later lists still show their values";
  EXPECT_FALSE(general.Changed());
  general.chkLocked->click();
  general.PropertyPage_ApplyChanges();
  EXPECT_EQ(int(control.Appearance()), 5);
  EXPECT_EQ(control.Text(), QStringLiteral("a\nb\u00A0b\n\nc"));
  EXPECT_TRUE(control.Locked());
}

// The Text box, one line high, holds several lines: a text typed over lines (one empty,
// one longer than the box is wide) scrolls inside it with the caret's line in view, and
// reaches the control as typed; the dialog shown again holds it exactly.
TEST(QorMTextPaginas, TextoDeVariasLineasEnteroEnLaCaja) {
  Anfitrion a;
  a.control->setText(QStringLiteral("anterior"));
  const QStringList lineas = {QStringLiteral("Primera línea"), QString(),
                              QStringLiteral("Tercera, bastante más larga que el ancho de la caja"),
                              QStringLiteral("Fin")};
  {
    DialogoPropiedades dialogo({a.control});
    dialogo.show();
    QPlainTextEdit* caja = static_cast<MultiTextGeneral*>(dialogo.Paginas[0])->txtText;
    caja->setFocus();
    caja->selectAll();
    for (int i = 0; i < lineas.size(); ++i) {
      if (i > 0) QTest::keyClick(caja, Qt::Key_Return);
      Teclee(caja, lineas[i]);
    }
    QApplication::processEvents();
    EXPECT_GT(caja->verticalScrollBar()->value(), 0) << "scrolled to the last line";
    EXPECT_TRUE(caja->viewport()->rect().contains(caja->cursorRect())) << "the caret's line shows";
    dialogo.Aceptar->click();
  }
  EXPECT_EQ(a.control->Text(), lineas.join(QLatin1Char('\n')));
  DialogoPropiedades otra({a.control});
  EXPECT_EQ(static_cast<MultiTextGeneral*>(otra.Paginas[0])->txtText->toPlainText(), a.control->Text());
}

// A line break typed with Shift+Enter, in the control or in the page's text box, reaches
// the other as "\n": the page shows and writes the text as Text gives it.
TEST(QorMTextPaginas, ElSaltoDeMayusIntroLlegaComoSalto) {
  Anfitrion a;
  a.EnfoqueControl();
  Teclee(a.control->hWnd(), QStringLiteral("uno dos\u2028tres\ncuatro"));
  MultiTextGeneral general;
  general.SelectedControls = {a.control};
  general.PropertyPage_SelectionChanged();
  general.show();
  QPlainTextEdit* caja = general.txtText;
  caja->setFocus();
  caja->moveCursor(QTextCursor::End);
  Teclee(caja, QStringLiteral("\u2028cinco"));
  general.PropertyPage_ApplyChanges();
  EXPECT_EQ(a.control->Text(), QStringLiteral("uno dos\ntres\ncuatro\ncinco"));
}

// The dialog: the five tabs in order, Apply off until any kind of edit, OK writes.
TEST(QorMTextPaginas, DialogoConPestanasYAplicar) {
  Anfitrion a;
  QorMText& control = *a.control;
  DialogoPropiedades dialogo({&control});
  QStringList pestanas;
  for (int i = 0; i < dialogo.Pestanas->count(); ++i) pestanas << dialogo.Pestanas->tabText(i);
  EXPECT_EQ(pestanas, QStringList({"General", " Windows", "Color", "Fuente", "Imagen"}));
  EXPECT_EQ(dialogo.Aceptar->text(), QStringLiteral("Aceptar"));
  EXPECT_EQ(dialogo.Cancelar->text(), QStringLiteral("Cancelar"));
  auto* general = static_cast<MultiTextGeneral*>(dialogo.Paginas[0]);
  auto* xp = static_cast<XP*>(dialogo.Paginas[1]);
  auto* color = static_cast<PaginaColor*>(dialogo.Paginas[2]);
  const std::vector<std::pair<const char*, std::function<void()>>> ediciones = {
      {"check box", [&] { general->chkEnabled->click(); }},
      {"list", [&] { xp->Combo2->setCurrentIndex(1); }},
      {"text", [&] { QTest::keyClicks(general->txtText, "x"); }},
      {"colour", [&] { color->Elija(0x80000005u); }},
  };
  for (const auto& [que, edite] : ediciones) {
    for (PaginaPropiedades* p : dialogo.Paginas) p->PropertyPage_SelectionChanged();
    EXPECT_FALSE(dialogo.Aplicar->isEnabled()) << que;
    edite();
    EXPECT_TRUE(dialogo.Aplicar->isEnabled()) << que;
  }
  for (const auto& edicion : ediciones) edicion.second();
  dialogo.Aplicar->click();
  EXPECT_FALSE(dialogo.Aplicar->isEnabled());
  EXPECT_EQ(control.WinGetTheme(), QorMText::TypeWinGetTheme::ManualGetTheme);
  EXPECT_EQ(control.property(color->Propiedades->currentText().toLatin1()).toUInt(), 0x80000005u);
  EXPECT_EQ(control.Text().right(1), QStringLiteral("x"));
}

TEST(QorMTextAcerca, CajaConVersionYDibujoCentrado) {
  AplicacionQorMText();
  About caja;
  caja.show();
  EXPECT_EQ(caja.windowTitle(), QStringLiteral("About QorMText"));
  EXPECT_EQ(caja.size(), QSize(428, 262));
  EXPECT_FALSE(caja.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(caja.Label4->text(), QStringLiteral("Tavrix"));
  EXPECT_EQ(caja.Label4->font().family(), QStringLiteral("Arial"));
  EXPECT_DOUBLE_EQ(caja.Label4->font().pointSizeF(), 20.25);
  EXPECT_TRUE(caja.Label4->font().bold());
  EXPECT_EQ(caja.Label4->palette().color(QPalette::WindowText), QColor(58, 101, 152));
  EXPECT_EQ(caja.Label5->text(), QStringLiteral("ActiveX Controls."));
  EXPECT_EQ(caja.Label1->text(), QStringLiteral("Version: 3.0.68"));
  EXPECT_EQ(caja.Command1->text(), QStringLiteral("OK"));
  EXPECT_EQ(caja.Image1->size(), QSize(427, 261));
  EXPECT_EQ(caja.Image1->pos(), QPoint(0, 0));
  caja.setFixedSize(527, 361);
  QApplication::processEvents();
  EXPECT_EQ(caja.Image1->pos(), QPoint(50, 50)) << "centred on every resize";
}

TEST(QorMTextAcerca, CadaLlamadaUnaCajaNueva) {
  Anfitrion a;
  std::vector<QPointer<QWidget>> cajas;
  for (int vez = 0; vez < 2; ++vez) {
    AlAbrirse([&](QWidget* modal) {
      cajas.push_back(modal);
      static_cast<About*>(modal)->Command1->click();
    });
    a.control->Acerca();
  }
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_TRUE(cajas[0].isNull() && cajas[1].isNull()) << "each box goes when closed";
}

// The link opens the maker's page; when it cannot, a warning says so and the box stays.
TEST(QorMTextAcerca, EnlaceALaPaginaDelFabricante) {
  AplicacionQorMText();
  QUrl abierta;
  bool puede = true;
  FijeAbridorEnlaces([&](const QUrl& url) {
    abierta = url;
    return puede;
  });
  About caja;
  caja.show();
  QTest::mouseClick(caja.Label5, Qt::LeftButton);
  EXPECT_EQ(abierta, QUrl(QStringLiteral("https://www.tavrix.example/")));

  puede = false;
  QString titulo, texto;
  AlAbrirse([&](QWidget* modal) {
    auto* aviso = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(aviso, nullptr);
    titulo = aviso->windowTitle();
    texto = aviso->text();
    EXPECT_EQ(aviso->icon(), QMessageBox::Warning);
    aviso->accept();
  });
  caja.Label5_Click();
  EXPECT_TRUE(titulo.startsWith(QLatin1String("Err.Number = ")));
  EXPECT_TRUE(texto.endsWith(QLatin1String("    ")));
  EXPECT_TRUE(caja.isVisible());
  FijeAbridorEnlaces(nullptr);
}

// The built plugin: what Qt Designer lists, and the control it places.
TEST(QorMTextPlugin, ListaYColocaElControl) {
  AplicacionQorMText();
  QPluginLoader cargador(QStringLiteral(QORMTEXT_PLUGIN));
  auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(cargador.instance());
  ASSERT_NE(plugin, nullptr) << cargador.errorString().toStdString();
  EXPECT_EQ(plugin->name(), QStringLiteral("QorMText"));
  EXPECT_EQ(plugin->includeFile(), QStringLiteral("QorMText.h"));
  EXPECT_EQ(plugin->toolTip(), QStringLiteral("QorMText Control"));
  EXPECT_EQ(plugin->icon().availableSizes().value(0), QSize(16, 15));
  QXmlStreamReader xml(plugin->domXml());
  QString clase;
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("widget"))
      clase = xml.attributes().value(QLatin1String("class")).toString();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(clase, QStringLiteral("QorMText"));

  QDesignerFormEditorInterface editor;
  plugin->initialize(&editor);
  EXPECT_TRUE(plugin->isInitialized());
  QWidget forma;
  forma.resize(300, 200);
  auto* control = qobject_cast<QorMText*>(plugin->createWidget(&forma));
  ASSERT_NE(control, nullptr);
  control->setObjectName(QStringLiteral("QorMText1"));  // the designer names what it places
  control->setGeometry(10, 10, 200, 80);
  forma.show();
  QApplication::processEvents();
  EXPECT_FALSE(control->UserMode());
  EXPECT_EQ(control->Text(), QStringLiteral("QorMText1"));
  auto* barra = control->findChild<QWidget*>(QStringLiteral("Barra"));
  auto* fondo = control->findChild<QWidget*>(QStringLiteral("Fondo"));
  EXPECT_EQ(barra->height(), fondo->height()) << "in design mode the thumb fills the track";
  control->setObjectName(QStringLiteral("Otro"));
  EXPECT_EQ(control->Text(), QStringLiteral("QorMText1")) << "a rename keeps the text";
}

namespace {

QDesignerCustomWidgetInterface* Plugin() {
  static QPluginLoader cargador(QStringLiteral(QORMTEXT_PLUGIN));
  return qobject_cast<QDesignerCustomWidgetInterface*>(cargador.instance());
}

// The designer's own form editor with the plugin in it, and a new form holding one placed
// control; changes made the designer's way go through the form's cursor and undo history.
// The editor goes with the fixture, so the plugin serves forms loaded at run time again.
struct FormaDisenador {
  std::unique_ptr<QDesignerFormEditorInterface> editor;
  std::unique_ptr<QDesignerFormWindowInterface> forma;
  QorMText* control;

  FormaDisenador() {
    AplicacionQorMText();
    editor.reset(QDesignerComponents::createFormEditor(nullptr));
    QDesignerComponents::initializeResources();
    editor->setPropertyEditor(QDesignerComponents::createPropertyEditor(editor.get(), nullptr));
    editor->setObjectInspector(QDesignerComponents::createObjectInspector(editor.get(), nullptr));
    editor->setActionEditor(QDesignerComponents::createActionEditor(editor.get(), nullptr));
    new QDesignerIntegration(editor.get(), editor.get());
    Plugin()->initialize(editor.get());
    forma.reset(editor->formWindowManager()->createFormWindow(nullptr));
    forma->setContents(QStringLiteral("<ui version=\"4.0\"><class>Forma</class>"
                                      "<widget class=\"QWidget\" name=\"Forma\"/></ui>"));
    control = qobject_cast<QorMText*>(Plugin()->createWidget(forma->mainContainer()));
    control->setObjectName(QStringLiteral("QorMText1"));
    forma->manageWidget(control);
    forma->selectWidget(control);
  }
  QUndoStack* Historia() const { return forma->commandHistory(); }
  template <typename Extension>
  Extension* De() const { return qt_extension<Extension*>(editor->extensionManager(), control); }
  QAction* Accion(const QString& texto) const {
    for (QAction* a : De<QDesignerTaskMenuExtension>()->taskActions())
      if (a->text() == texto) return a;
    return nullptr;
  }
};

}  // namespace

// The 16-bit LinkTimeout is a whole number in the designer's sheet, so its property
// editor lists it and can change it; what is written keeps the property's 16-bit type, held within its range,
// and undoes. The colours keep their type.
TEST(QorMTextPlugin, LinkTimeoutSeEditaEnLaHoja) {
  FormaDisenador d;
  // The designer's property editor lists it, editable, with its value.
  d.editor->propertyEditor()->setObject(d.control);
  QList<QTreeWidgetItem*> filas;
  for (auto* arbol : d.editor->propertyEditor()->findChildren<QTreeWidget*>())
    filas << arbol->findItems(QStringLiteral("LinkTimeout"), Qt::MatchRecursive | Qt::MatchExactly);
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(filas[0]->text(1), QStringLiteral("50"));
  EXPECT_TRUE(filas[0]->flags() & Qt::ItemIsEditable);
  auto* hoja = d.De<QDesignerPropertySheetExtension>();
  ASSERT_NE(hoja, nullptr);
  const int indice = hoja->indexOf(QStringLiteral("LinkTimeout"));
  ASSERT_GE(indice, 0);
  EXPECT_EQ(hoja->property(indice), QVariant(50));
  const struct { int escrito; qint16 guardado; } casos[] = {{120, 120}, {-5, -5}, {40000, 32767}, {-40000, -32768}};
  for (const auto& c : casos) {
    d.forma->cursor()->setWidgetProperty(d.control, QStringLiteral("LinkTimeout"), c.escrito);
    EXPECT_EQ(d.control->LinkTimeout(), c.guardado) << c.escrito;
    EXPECT_EQ(hoja->property(indice), QVariant(int(c.guardado))) << c.escrito;
    EXPECT_EQ(d.control->property("LinkTimeout").userType(), QMetaType::Short);
  }
  // The form saves it as a number, which a form loaded at run time gives back.
  const QString contenido = d.forma->contents();
  EXPECT_TRUE(contenido.contains(QRegularExpression(QStringLiteral("\"LinkTimeout\">\\s*<number>-32768</number>"))))
      << contenido.toStdString();
  QUiLoader cargador;
  cargador.addPluginPath(QStringLiteral(QORMTEXT_PLUGINS "/designer"));
  QByteArray bytes = contenido.toUtf8();
  QBuffer buffer(&bytes);
  std::unique_ptr<QWidget> cargada(cargador.load(&buffer));
  ASSERT_NE(cargada, nullptr);
  auto* leido = cargada->findChild<QorMText*>(QStringLiteral("QorMText1"));
  ASSERT_NE(leido, nullptr);
  EXPECT_EQ(leido->LinkTimeout(), -32768);
  for (size_t i = 0; i < std::size(casos); ++i) d.Historia()->undo();
  EXPECT_EQ(d.control->LinkTimeout(), 50);
  EXPECT_EQ(hoja->property(hoja->indexOf(QStringLiteral("WinCustomColor"))).userType(), QMetaType::UInt);
}

// One "Aceptar" of the property dialog opened from the context menu is one step of the
// form's undo history: a single undo brings every property back.
TEST(QorMTextPlugin, UnAceptarEsUnPasoDeDeshacer) {
  FormaDisenador d;
  d.control->setText(QStringLiteral("antes"));
  const int pasos = d.Historia()->count();
  AlAbrirse([](QWidget* modal) {
    auto* dialogo = qobject_cast<DialogoPropiedades*>(modal);
    ASSERT_NE(dialogo, nullptr);
    auto* general = static_cast<MultiTextGeneral*>(dialogo->Paginas[0]);
    general->txtText->setPlainText(QStringLiteral("uno\ndos"));
    general->chkLocked->click();
    static_cast<XP*>(dialogo->Paginas[1])->Combo3->setCurrentIndex(2);
    dialogo->Aceptar->click();
  });
  d.Accion(QStringLiteral("Propiedades..."))->trigger();
  EXPECT_EQ(d.control->Text(), QStringLiteral("uno\ndos"));
  EXPECT_TRUE(d.control->Locked());
  EXPECT_EQ(d.control->XPTheme(), QorMText::OliveTheme);
  EXPECT_EQ(d.Historia()->count(), pasos + 1);
  d.Historia()->undo();
  EXPECT_EQ(d.control->Text(), QStringLiteral("antes"));
  EXPECT_FALSE(d.control->Locked());
  EXPECT_EQ(d.control->XPTheme(), QorMText::BlueTheme);
}

// "Colores..." opens the dialog on its "Color" page, where a colour property shows and
// changes as a colour; the change is one undo step.
TEST(QorMTextPlugin, ColoresDesdeElMenuContextual) {
  FormaDisenador d;
  QStringList acciones;
  for (QAction* a : d.De<QDesignerTaskMenuExtension>()->taskActions()) acciones << a->text();
  EXPECT_EQ(acciones, QStringList({"Propiedades...", "Colores...", "Acerca de QorMText..."}));
  const int pasos = d.Historia()->count();
  QString pagina;
  AlAbrirse([&pagina](QWidget* modal) {
    auto* dialogo = qobject_cast<DialogoPropiedades*>(modal);
    ASSERT_NE(dialogo, nullptr);
    pagina = dialogo->Pestanas->tabText(dialogo->Pestanas->currentIndex());
    auto* color = qobject_cast<PaginaColor*>(dialogo->Pestanas->currentWidget());
    ASSERT_NE(color, nullptr);
    color->Propiedades->setCurrentText(QStringLiteral("WinFlatColor"));
    color->Elija(0x0000FFu);
    dialogo->Aceptar->click();
  });
  d.Accion(QStringLiteral("Colores..."))->trigger();
  EXPECT_EQ(pagina, QStringLiteral("Color"));
  EXPECT_EQ(d.control->WinFlatColor(), 0x0000FFu);
  EXPECT_EQ(d.Historia()->count(), pasos + 1);
  d.Historia()->undo();
  EXPECT_EQ(d.control->WinFlatColor(), 0xEDC5B1u);
}

namespace {

// The demo's form read at run time through the plugin folder.
std::unique_ptr<QWidget> FormularioDemo() {
  AplicacionQorMText();
  QUiLoader cargador;
  cargador.addPluginPath(QStringLiteral(QORMTEXT_PLUGINS "/designer"));
  EXPECT_TRUE(cargador.availableWidgets().contains(QStringLiteral("QorMText")));
  QFile archivo(QStringLiteral(QORMTEXT_DEMO_UI));
  EXPECT_TRUE(archivo.open(QIODevice::ReadOnly));
  std::unique_ptr<QWidget> ventana(cargador.load(&archivo));
  EXPECT_NE(ventana, nullptr) << cargador.errorString().toStdString();
  return ventana;
}

}  // namespace

// A form read at run time through the plugin folder: enumerations, colour, font and text.
TEST(QorMTextPlugin, FormularioCargadoConQUiLoader) {
  const std::unique_ptr<QWidget> ventana = FormularioDemo();
  ASSERT_NE(ventana, nullptr);
  auto* custom = ventana->findChild<QorMText*>(QStringLiteral("textoCustom"));
  auto* olive = ventana->findChild<QorMText*>(QStringLiteral("textoOlive"));
  ASSERT_TRUE(custom && olive);
  EXPECT_EQ(custom->Appearance(), QorMText::TypeAppearanceM::CustomText);
  EXPECT_EQ(custom->WinCustomColor(), 8440992u);
  EXPECT_EQ(custom->Font().family(), QStringLiteral("DejaVu Sans"));
  EXPECT_TRUE(custom->Font().bold());
  EXPECT_TRUE(custom->Text().startsWith(QStringLiteral("Custom: línea 1\n")));
  EXPECT_EQ(olive->WinGetTheme(), QorMText::TypeWinGetTheme::ManualGetTheme);
  EXPECT_EQ(olive->XPTheme(), QorMText::TypeXPTheme::OliveTheme);
  EXPECT_TRUE(olive->UserMode());
}

// The demo's six controls share what the window gains, in width and in height; the
// captions and the buttons keep their own height.
TEST(QorMTextDemo, LosControlesSiguenElTamanoDeLaVentana) {
  const std::unique_ptr<QWidget> ventana = FormularioDemo();
  ASSERT_NE(ventana, nullptr);
  ventana->resize(640, 400);
  ventana->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
  const QList<QorMText*> controles = ventana->findChildren<QorMText*>();
  ASSERT_EQ(controles.size(), 6);
  std::vector<QSize> antes;
  for (const QorMText* control : controles) antes.push_back(control->size());

  const QSize mas(600, 500);
  ventana->resize(ventana->size() + mas);
  QApplication::processEvents();
  for (int i = 0; i < controles.size(); ++i) {
    SCOPED_TRACE(controles[i]->objectName().toStdString());
    const QSize ganado = controles[i]->size() - antes[size_t(i)];
    EXPECT_GE(ganado.width(), mas.width() / 3 - 2);
    EXPECT_GE(ganado.height(), mas.height() / 2 - 2);
  }
}

TEST(QorMTextDemo, CapturaLaVentana) {
  QTemporaryDir carpeta;
  const QString png = carpeta.filePath(QStringLiteral("demo.png"));
  QProcess demo;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  demo.setProcessEnvironment(entorno);
  demo.start(QStringLiteral(QORMTEXT_DEMO), {QStringLiteral("--lineas"), QStringLiteral("40"), QStringLiteral("--captura"), png});
  ASSERT_TRUE(demo.waitForFinished(60000));
  EXPECT_EQ(demo.exitCode(), 0) << demo.readAllStandardError().toStdString();
  const QImage imagen(png);
  EXPECT_FALSE(imagen.isNull());
  EXPECT_GT(imagen.width(), 300);
}
