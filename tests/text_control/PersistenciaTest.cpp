// The control's saved state: every property through a bag and a file into a fresh
// control, the defaults of an empty bag, and damaged bags that change nothing.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "AplicacionQorMText.h"
#include "BolsaPropiedades.h"

namespace {

using Q = QorMText;

// Every property of the control that a host can read, by name, but the pieces.
std::vector<std::pair<QString, QVariant>> Propiedades(const QorMText& control) {
  std::vector<std::pair<QString, QVariant>> valores;
  // Starting at propertyOffset() skips what QorMText inherits from QWidget and its bases, so only
  // the properties it declares are read. They come in declaration order, which is the same for any
  // two controls, so EspereIguales can pair them by position.
  const QMetaObject* meta = &QorMText::staticMetaObject;
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    const QMetaProperty p = meta->property(i);
    const QString nombre = QString::fromLatin1(p.name());
    // Each control owns its own inner box and drawing surface, and chWnd is the control itself, so
    // these three would differ between any two controls.
    if (nombre == QLatin1String("hWnd") || nombre == QLatin1String("chWnd") || nombre == QLatin1String("hDC"))
      continue;
    QVariant valor = p.read(&control);
    // QPixmap has no equality operator, so a QVariant holding one cannot be compared usefully. As
    // a QImage, operator== compares the pixels.
    if (valor.typeId() == QMetaType::QPixmap) valor = valor.value<QPixmap>().toImage();
    valores.emplace_back(nombre, valor);
  }
  return valores;
}

// Sets many properties away from what a fresh control holds, with values that test storage. These
// include text with an empty line, a no-break space and non-Latin letters, and Appearance 7,
// AutoCase 12 and XPTheme 5, which are plain numbers of their enumerations. There is also a
// SelStart of 70000, above the 16-bit range, and a negative LinkTimeout.
void ComoGuardado(QorMText& c) {
  QFont fuente(QStringLiteral("DejaVu Serif"));
  fuente.setPointSizeF(13.5);
  fuente.setBold(true);
  fuente.setItalic(true);
  fuente.setUnderline(true);
  fuente.setStrikeOut(true);
  QImage icono(16, 16, QImage::Format_ARGB32);
  icono.fill(Qt::transparent);
  for (int i = 0; i < 16; ++i) icono.setPixelColor(i, i, QColor(200, 10, 10));
  c.setText(QStringLiteral("Línea uno\nñandú\u00A0— dos\n\n日本語 y más"));
  c.setBackColor(0x80000012);
  c.setForeColor(0x00405060);
  c.setEnabled(false);
  c.setFont(fuente);
  c.setAppearance(Q::TypeAppearanceM(7));
  c.setAlignment(Q::TypeAlignment::Center);
  c.setLinkItem(QStringLiteral("F1C1"));
  c.setLinkMode(Q::TypeLinkMode::Manual);
  c.setLinkTimeout(-7);
  c.setLinkTopic(QStringLiteral("Hoja|Libro1"));
  c.setMouseIcon(QPixmap::fromImage(icono));
  c.setOLEDragMode(Q::TypeOleDragMode::Automatic);
  c.setOLEDropMode(Q::TypeOleDropMode::Manual);
  c.setRightToLeft(true);
  c.setSelLength(Q::TypeSelLength::AllText);
  c.setSelStart(Q::TypeSelStart(70000));
  c.setAutoCase(Q::TypeAutoCase(12));
  c.setWinBorderColor(0x00112233);
  c.setWinBorderEffect(true);
  c.setWinBorderOverColor(0x80000002);
  c.setLocked(true);
  // Custom is paired with the icon set above, so the saved state has both the pointer kind and its
  // picture.
  c.setMousePointer(Q::TypeMousePointer::Custom);
  c.setWinGetTheme(Q::TypeWinGetTheme::ManualGetTheme);
  c.setXPTheme(Q::TypeXPTheme(5));
  c.setWinBorderColorOption(Q::TypeWinBorderColorOption::UseBorderColor);
  c.setScrollBar(false);
  c.setWinCustomColor(0x00010203);
  c.setWinCustomArrowColor(0x00040506);
  c.setWinFlatColor(0x00070809);
  c.setWinFlatArrowColor(0x000A0B0C);
  c.setMaxLength(500);
  c.setShow_Caret(false);
}

// ASSERT_EQ only returns from this helper and does not stop the calling test. The names are used
// only to label a failing property.
void EspereIguales(const QorMText& a, const QorMText& b) {
  const auto pa = Propiedades(a), pb = Propiedades(b);
  ASSERT_EQ(pa.size(), pb.size());
  for (size_t i = 0; i < pa.size(); ++i)
    EXPECT_EQ(pa[i].second, pb[i].second) << pa[i].first.toStdString();
}

}  // namespace

// Goes through a file rather than straight from bag to bag, so the on-disk form must also keep
// every value.
TEST(QorMTextPersistencia, TodaPropiedadVuelveDeUnArchivo) {
  Anfitrion origen, destino;
  ComoGuardado(*origen.control);
  BolsaPropiedades bolsa;
  origen.control->WriteProperties(bolsa);
  // QTemporaryDir deletes its folder and the saved file when it goes out of scope at the end of
  // the test.
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("QorMText1.bolsa"));
  QString error;
  ASSERT_TRUE(bolsa.Guarde(ruta, &error)) << error.toStdString();

  BolsaPropiedades leida;
  ASSERT_TRUE(leida.Lea(ruta, &error)) << error.toStdString();
  QSignalSpy cambios(destino.control, &Q::Change);
  ASSERT_TRUE(destino.control->ReadProperties(leida, &error)) << error.toStdString();
  // Reading changes the text from empty to the saved lines, yet no Change may reach the host while
  // properties load.
  EXPECT_EQ(cambios.count(), 0);
  EspereIguales(*origen.control, *destino.control);
  // FontStrikethru and FontSize are checked separately because Propiedades only compares the whole
  // Font.
  EXPECT_TRUE(destino.control->FontStrikethru());
  EXPECT_DOUBLE_EQ(destino.control->FontSize(), 13.5);
  EXPECT_EQ(destino.control->BackColor(), 0x80000012u);
  // The no-break space written by ComoGuardado must survive and not be turned into an ordinary
  // space.
  EXPECT_TRUE(destino.control->hWnd()->document()->toRawText().contains(QChar::Nbsp));
}

// 33 keys, each of the kind written, in read order but for the text, written last.
TEST(QorMTextPersistencia, ClavesTiposYOrden) {
  Anfitrion a;
  BolsaPropiedades bolsa;
  a.control->WriteProperties(bolsa);
  const std::vector<std::pair<const char*, int>> esperadas = {
      {"BackColor", QMetaType::UInt},          {"ForeColor", QMetaType::UInt},
      {"Enabled", QMetaType::Bool},            {"Font", QMetaType::QFont},
      {"Appearance", QMetaType::Short},        {"Alignment", QMetaType::Short},
      {"LinkItem", QMetaType::QString},        {"LinkMode", QMetaType::Short},
      {"LinkTimeout", QMetaType::Short},       {"LinkTopic", QMetaType::QString},
      {"MouseIcon", QMetaType::QImage},        {"OLEDragMode", QMetaType::Short},
      {"OLEDropMode", QMetaType::Short},       {"RightToLeft", QMetaType::Bool},
      {"SelLength", QMetaType::Int},           {"SelStart", QMetaType::Int},
      {"AutoCase", QMetaType::Short},          {"WinBorderColor", QMetaType::UInt},
      {"WinBorderEffect", QMetaType::Bool},    {"WinBorderOverColor", QMetaType::UInt},
      {"Locked", QMetaType::Bool},             {"MousePointer", QMetaType::Int},
      {"WinGetTheme", QMetaType::Short},       {"XPTheme", QMetaType::Short},
      {"WinBorderColorOption", QMetaType::Short}, {"ScrollBar", QMetaType::Bool},
      {"WinCustomColor", QMetaType::UInt},     {"WinCustomArrowColor", QMetaType::UInt},
      {"WinFlatColor", QMetaType::UInt},       {"WinFlatArrowColor", QMetaType::UInt},
      {"MaxLength", QMetaType::Int},           {"Show_Caret", QMetaType::Bool},
      {"Text", QMetaType::QString}};
  // The count is exact, so a new saved property must be added to this list. The index loop then
  // checks both the name and the QMetaType of each entry.
  ASSERT_EQ(bolsa.Entradas().size(), esperadas.size());
  for (size_t i = 0; i < esperadas.size(); ++i) {
    EXPECT_EQ(bolsa.Entradas()[i].first, QString::fromLatin1(esperadas[i].first));
    EXPECT_EQ(bolsa.Entradas()[i].second.typeId(), esperadas[i].second) << esperadas[i].first;
  }
}

// An empty bag gives the defaults, the same a control only constructed holds.
TEST(QorMTextPersistencia, UnaBolsaVaciaDaLosPredeterminados) {
  Anfitrion nuevo, leido;
  // ComoGuardado runs first so that an empty bag must reset each property, not just leave the
  // values already there.
  ComoGuardado(*leido.control);
  ASSERT_TRUE(leido.control->ReadProperties(BolsaPropiedades()));
  EspereIguales(*nuevo.control, *leido.control);
  EXPECT_EQ(leido.control->BackColor(), 0x80000005u);
  EXPECT_EQ(leido.control->ForeColor(), 0x80000008u);
  EXPECT_EQ(leido.control->SelLength(), Q::TypeSelLength::None);
  EXPECT_EQ(leido.control->WinCustomArrowColor(), 0x2C140Au);
  EXPECT_EQ(leido.control->WinFlatArrowColor(), 0x2C140Au);
  EXPECT_EQ(leido.control->WinBorderColor(), 0xC00000u);
  EXPECT_EQ(leido.control->LinkTimeout(), 50);
  EXPECT_TRUE(leido.control->ScrollBar());
  EXPECT_TRUE(leido.control->Enabled());
  EXPECT_EQ(leido.control->Text(), QString());
  // With no saved font, the control takes its host window's font.
  EXPECT_EQ(leido.control->Font(), leido.ventana->font());
}

// A newly placed control shows its name as its text, without a Change.
TEST(QorMTextPersistencia, UnControlNuevoMuestraSuNombre) {
  Anfitrion a;
  ComoGuardado(*a.control);
  QSignalSpy cambios(a.control, &Q::Change);
  // InitProperties also resets properties that ComoGuardado changed, such as Appearance and
  // Show_Caret, not just the text.
  a.control->InitProperties();
  EXPECT_EQ(a.control->Text(), QStringLiteral("QorMText1"));
  EXPECT_EQ(cambios.count(), 0);
  EXPECT_EQ(a.control->Appearance(), Q::TypeAppearanceM::WindowsText);
  EXPECT_TRUE(a.control->Show_Caret());
}

namespace {

// Writes the four header fields one after another with QDataStream, so each damaged case can
// change just one: the magic, the format, the stream version or the entry count.
QByteArray Cabecera(quint32 magia, quint16 formato, quint32 cuenta) {
  QByteArray bytes;
  QDataStream flujo(&bytes, QIODevice::WriteOnly);
  flujo << magia << formato << quint32(QDataStream::Qt_6_4) << cuenta;
  return bytes;
}

}  // namespace

// Damaged or foreign contents: a Spanish message, and the bag keeps what it held.
TEST(QorMTextPersistencia, UnArchivoDanadoNoCambiaNada) {
  Anfitrion a;
  BolsaPropiedades buena;
  a.control->WriteProperties(buena);
  const QByteArray bytes = buena.Bytes();

  // A header for one entry whose key length prefix claims 0x7FFFFFF0 bytes, while only four bytes
  // follow it.
  QByteArray cadenaEnorme = Cabecera(0x514D5450, 1, 1);
  {
    QDataStream flujo(&cadenaEnorme, QIODevice::Append);
    flujo << quint32(0x7FFFFFF0);  // a key said to be 2 GB long
    flujo.writeRawData("abcd", 4);
  }
  // A correct header and key, followed by a QVariantList value, which no property of the control
  // stores.
  QByteArray tipoAjeno = Cabecera(0x514D5450, 1, 1);
  {
    QDataStream flujo(&tipoAjeno, QIODevice::Append);
    flujo.setVersion(QDataStream::Qt_6_4);
    flujo << QStringLiteral("Text") << QVariant(QVariantList{1, 2, 3});
  }
  // Covers no data at all, a wrong magic, a higher format, an entry count far beyond the data, a
  // good stream cut in half, a good stream with trailing bytes, and the two cases built above.
  const std::vector<std::pair<const char*, QByteArray>> danados = {
      {"vacío", QByteArray()},
      {"magia ajena", Cabecera(0x12345678, 1, 0)},
      {"formato futuro", Cabecera(0x514D5450, 2, 0)},
      {"cuenta enorme", Cabecera(0x514D5450, 1, 0xFFFFFFF0)},
      {"cortado", bytes.left(bytes.size() / 2)},
      {"con sobras", bytes + "xyz"},
      {"clave enorme", cadenaEnorme},
      {"tipo ajeno", tipoAjeno},
  };
  for (const auto& [nombre, contenido] : danados) {
    SCOPED_TRACE(nombre);
    // Each case starts from a copy of the good bag. Comparing Bytes() afterwards shows a failed
    // DeBytes left the old entries in place.
    BolsaPropiedades bolsa = buena;
    QString error;
    EXPECT_FALSE(bolsa.DeBytes(contenido, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(bolsa.Bytes(), bytes);
  }

  QTemporaryDir carpeta;
  BolsaPropiedades bolsa;
  QString error;
  // Opening a missing path fails before any parsing and reports the Spanish open error.
  EXPECT_FALSE(bolsa.Lea(carpeta.filePath(QStringLiteral("no-existe")), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("No se pudo abrir")));
}

// A key of the wrong kind, or out of its store's range, stops the reading before
// anything is applied; the loading flag is down again, so the text raises Change.
TEST(QorMTextPersistencia, UnaClaveMalaNoAplicaNinguna) {
  // Some values have the wrong QVariant type, such as strings for AutoCase and Font or an int for
  // Text. Appearance 70000 does not fit in 16 bits, while Alignment 4 and MaxLength -1 have the
  // right type but are values the inner box refuses.
  const std::vector<std::pair<const char*, QVariant>> malas = {
      {"AutoCase", QStringLiteral("Upper")},
      {"Appearance", QVariant::fromValue<qint32>(70000)},
      {"Font", QStringLiteral("Arial")},
      {"Text", 5},
      {"Alignment", QVariant::fromValue<qint16>(4)},
      {"MaxLength", -1},
  };
  for (const auto& [clave, valor] : malas) {
    SCOPED_TRACE(clave);
    Anfitrion a;
    BolsaPropiedades bolsa;
    // Good BackColor and Text entries sit in the same bag as the bad key. The checks below show
    // neither was applied, so reading validates every key before applying any.
    bolsa.WriteProperty(QStringLiteral("BackColor"), QVariant::fromValue<quint32>(0xFF), {});
    bolsa.WriteProperty(QStringLiteral("Text"), QStringLiteral("nuevo"), {});
    bolsa.WriteProperty(QString::fromLatin1(clave), valor, {});
    QString error;
    EXPECT_FALSE(a.control->ReadProperties(bolsa, &error));
    EXPECT_TRUE(error.contains(QString::fromLatin1(clave))) << error.toStdString();
    EXPECT_EQ(a.control->BackColor(), 0x80000005u);
    EXPECT_EQ(a.control->Text(), QString());
    // The spy is created after the failed read, so it counts only the setText below. A count of 1
    // shows that the flag which silences Change while loading was cleared on the failure path.
    QSignalSpy cambios(a.control, &Q::Change);
    a.control->setText(QStringLiteral("después"));
    EXPECT_EQ(cambios.count(), 1);
  }
}

// A host may keep the bytes anywhere: the same bag comes back from them.
TEST(QorMTextPersistencia, LosBytesVuelvenALaMismaBolsa) {
  Anfitrion a;
  ComoGuardado(*a.control);
  BolsaPropiedades bolsa, copia;
  a.control->WriteProperties(bolsa);
  // DeBytes must accept exactly what Bytes produced. The loop checks the same keys in the same
  // order with the same QMetaType, and the final check shows that writing the copy again gives
  // identical bytes.
  ASSERT_TRUE(copia.DeBytes(bolsa.Bytes()));
  ASSERT_EQ(copia.Entradas().size(), bolsa.Entradas().size());
  for (size_t i = 0; i < bolsa.Entradas().size(); ++i) {
    EXPECT_EQ(copia.Entradas()[i].first, bolsa.Entradas()[i].first);
    EXPECT_EQ(copia.Entradas()[i].second.typeId(), bolsa.Entradas()[i].second.typeId());
  }
  EXPECT_EQ(copia.Bytes(), bolsa.Bytes());
}
