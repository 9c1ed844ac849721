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
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtDesigner/QDesignerFormEditorInterface>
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
// control is still filled. The text keeps its line breaks when only a box changed.
TEST(QorMTextPaginas, ValorFueraDeLaListaYTextoDeVariasLineas) {
  Anfitrion a;
  QorMText& control = *a.control;
  control.setAppearance(QorMText::TypeAppearanceM(5));
  control.setAlignment(QorMText::TypeAlignment::Center);
  control.setText(QStringLiteral("a\nb\n\nc"));
  MultiTextGeneral general;
  general.SelectedControls = {&control};
  general.PropertyPage_SelectionChanged();
  EXPECT_EQ(general.Combo1->currentIndex(), -1);
  EXPECT_EQ(general.Combo3->currentIndex(), 2) << "later lists still show their values";
  EXPECT_FALSE(general.Changed());
  general.chkLocked->click();
  general.PropertyPage_ApplyChanges();
  EXPECT_EQ(int(control.Appearance()), 5);
  EXPECT_EQ(control.Text(), QStringLiteral("a\nb\n\nc"));
  EXPECT_TRUE(control.Locked());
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

// A form read at run time through the plugin folder: enumerations, colour, font and text.
TEST(QorMTextPlugin, FormularioCargadoConQUiLoader) {
  AplicacionQorMText();
  QUiLoader cargador;
  cargador.addPluginPath(QStringLiteral(QORMTEXT_PLUGINS "/designer"));
  EXPECT_TRUE(cargador.availableWidgets().contains(QStringLiteral("QorMText")));
  QFile archivo(QStringLiteral(QORMTEXT_DEMO_UI));
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  std::unique_ptr<QWidget> ventana(cargador.load(&archivo));
  ASSERT_NE(ventana, nullptr) << cargador.errorString().toStdString();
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
