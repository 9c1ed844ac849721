// Every property of the control: read back as assigned, announced under its own name,
// and followed by the layout pass only where the property changes the look.
#include <gtest/gtest.h>

#include <QFont>
#include <QPixmap>
#include <QSignalSpy>
#include <QTimer>

#include "AplicacionQorMText.h"
#include "PintorGrabador.h"

namespace {

using Q = QorMText;

// When an assignment lays the control out again.
enum class Pasada { Nunca, Siempre, SoloWindows };

struct CasoPropiedad {
  const char* nombre;
  QVariant valor;  // a value other than the default
  Pasada pasada;
};

std::vector<CasoPropiedad> Casos() {
  AplicacionQorMText();
  QPixmap icono(16, 16);
  icono.fill(Qt::red);
  return {
      {"BackColor", QVariant::fromValue<quint32>(0x8000000F), Pasada::Siempre},
      {"ForeColor", QVariant::fromValue<quint32>(0x00123456), Pasada::Siempre},
      {"Enabled", false, Pasada::Siempre},
      {"Font", QFont(QStringLiteral("DejaVu Serif"), 14), Pasada::Siempre},
      {"Appearance", QVariant::fromValue(Q::TypeAppearanceM::FlatText), Pasada::Siempre},
      {"Alignment", QVariant::fromValue(Q::TypeAlignment::Center), Pasada::Siempre},
      {"LinkItem", QStringLiteral("F1C1"), Pasada::Nunca},
      {"LinkMode", QVariant::fromValue(Q::TypeLinkMode::Manual), Pasada::Nunca},
      {"LinkTimeout", QVariant::fromValue<qint16>(77), Pasada::Nunca},
      {"LinkTopic", QStringLiteral("Hoja|Libro1"), Pasada::Nunca},
      {"Locked", true, Pasada::Siempre},
      {"MouseIcon", icono, Pasada::Nunca},
      {"OLEDragMode", QVariant::fromValue(Q::TypeOleDragMode::Automatic), Pasada::Nunca},
      {"OLEDropMode", QVariant::fromValue(Q::TypeOleDropMode::Manual), Pasada::Nunca},
      {"RightToLeft", true, Pasada::Nunca},
      {"SelLength", QVariant::fromValue(Q::TypeSelLength::AllText), Pasada::Nunca},
      {"SelStart", QVariant::fromValue(Q::TypeSelStart::End), Pasada::Nunca},
      {"Text", QStringLiteral("uno\ndos"), Pasada::Nunca},
      {"AutoCase", QVariant::fromValue(Q::TypeAutoCase::Proper), Pasada::Nunca},
      {"WinBorderColor", QVariant::fromValue<quint32>(0x00FF00), Pasada::SoloWindows},
      {"WinBorderEffect", true, Pasada::SoloWindows},
      {"WinBorderOverColor", QVariant::fromValue<quint32>(0x0000FF), Pasada::Nunca},
      {"MousePointer", QVariant::fromValue(Q::TypeMousePointer::Cross), Pasada::Nunca},
      {"WinGetTheme", QVariant::fromValue(Q::TypeWinGetTheme::ManualGetTheme), Pasada::SoloWindows},
      {"XPTheme", QVariant::fromValue(Q::TypeXPTheme::OliveTheme), Pasada::SoloWindows},
      {"WinBorderColorOption", QVariant::fromValue(Q::TypeWinBorderColorOption::UseBorderColor),
       Pasada::SoloWindows},
      {"ScrollBar", false, Pasada::Siempre},
      {"WinCustomColor", QVariant::fromValue<quint32>(0x102030), Pasada::Siempre},
      {"WinCustomArrowColor", QVariant::fromValue<quint32>(0x405060), Pasada::Siempre},
      {"WinFlatColor", QVariant::fromValue<quint32>(0x708090), Pasada::Siempre},
      {"WinFlatArrowColor", QVariant::fromValue<quint32>(0xA0B0C0), Pasada::Siempre},
      {"MaxLength", QVariant::fromValue<qint32>(40), Pasada::Nunca},
      {"FontUnderline", true, Pasada::Siempre},
      {"FontStrikethru", true, Pasada::Siempre},
      {"FontSize", 15.5f, Pasada::Siempre},
      {"FontName", QStringLiteral("DejaVu Serif"), Pasada::Siempre},
      {"FontItalic", true, Pasada::Siempre},
      {"FontBold", true, Pasada::Siempre},
      {"Show_Caret", false, Pasada::Nunca},
  };
}

bool Iguales(const QVariant& leido, const QVariant& esperado) {
  if (esperado.typeId() == QMetaType::QPixmap)
    return leido.value<QPixmap>().toImage() == esperado.value<QPixmap>().toImage();
  if (esperado.typeId() == QMetaType::QFont) {
    const QFont a = leido.value<QFont>(), b = esperado.value<QFont>();
    return a.family() == b.family() && a.pointSizeF() == b.pointSizeF();
  }
  return leido == esperado;
}

int Pasadas(const PintorGrabador& grabador) {
  int n = 0;
  for (const LlamadaPintor& l : grabador.llamadas) n += l.metodo == "DibujeBorde";
  return n;
}

struct ControlGrabado : Anfitrion {
  std::shared_ptr<PintorGrabador> grabador = std::make_shared<PintorGrabador>();
  ControlGrabado() { qormtext::FijePintor(*control, grabador); }
};

}  // namespace

TEST(QorMTextPropiedades, SeLeenComoSeAsignaronSeAnuncianYRepintanSegunSuLista) {
  for (const CasoPropiedad& caso : Casos()) {
    SCOPED_TRACE(caso.nombre);
    ControlGrabado c;
    QSignalSpy anuncios(c.control, &QorMText::PropertyChanged);
    ASSERT_TRUE(c.control->setProperty(caso.nombre, caso.valor));
    EXPECT_TRUE(Iguales(c.control->property(caso.nombre), caso.valor)) << c.control->property(caso.nombre).toString().toStdString();
    ASSERT_EQ(anuncios.count(), 1);
    EXPECT_EQ(anuncios.at(0).at(0).toString(), QString::fromLatin1(caso.nombre));
    EXPECT_EQ(Pasadas(*c.grabador), caso.pasada == Pasada::Nunca ? 0 : 1);
  }
}

// Five look settings belong to the Windows look: in the other looks they repaint nothing.
TEST(QorMTextPropiedades, LosAjustesDelAspectoWindowsNoRepintanOtrosAspectos) {
  for (const CasoPropiedad& caso : Casos()) {
    if (caso.pasada != Pasada::SoloWindows) continue;
    SCOPED_TRACE(caso.nombre);
    ControlGrabado c;
    c.control->setAppearance(Q::TypeAppearanceM::CustomText);
    c.grabador->llamadas.clear();
    c.control->setProperty(caso.nombre, caso.valor);
    EXPECT_TRUE(Iguales(c.control->property(caso.nombre), caso.valor));
    EXPECT_EQ(Pasadas(*c.grabador), 0);
  }
}

// A system colour is kept as assigned and only drawn as its current value.
TEST(QorMTextPropiedades, UnColorDelSistemaSeGuardaTalCual) {
  Anfitrion a;
  a.control->setBackColor(0x00FFFFFF);
  a.control->setBackColor(0x80000005);
  EXPECT_EQ(a.control->BackColor(), 0x80000005u);
  EXPECT_EQ(a.control->hWnd()->palette().color(QPalette::Base),
            QApplication::palette().color(QPalette::Base));
}

// The settings kept in 16 bits refuse a value that does not fit: nothing is stored or
// announced, and the error is the overflow. A value that fits is kept, member of its
// enumeration or not.
TEST(QorMTextPropiedades, LosDe16BitsRechazanLoQueNoCabe) {
  const char* nombres[] = {"Appearance", "Alignment", "LinkMode", "OLEDragMode", "OLEDropMode",
                           "AutoCase", "WinGetTheme", "XPTheme", "WinBorderColorOption"};
  for (const char* nombre : nombres) {
    SCOPED_TRACE(nombre);
    ControlGrabado c;
    const QVariant antes = c.control->property(nombre);
    QSignalSpy anuncios(c.control, &QorMText::PropertyChanged);
    c.control->setProperty(nombre, 40000);
    EXPECT_EQ(c.control->property(nombre), antes);
    EXPECT_EQ(anuncios.count(), 0);
    EXPECT_EQ(c.control->LastError(), 6);
    EXPECT_EQ(Pasadas(*c.grabador), 0);
  }
  ControlGrabado c;
  c.control->setProperty("XPTheme", 7);
  c.control->setProperty("AutoCase", -3);
  EXPECT_EQ(int(c.control->XPTheme()), 7);
  EXPECT_EQ(int(c.control->AutoCase()), -3);
}

// The settings that live on the inner box take only what such a box takes.
TEST(QorMTextPropiedades, LaCajaRechazaValoresQueNoConoce) {
  Anfitrion a;
  QSignalSpy anuncios(a.control, &QorMText::PropertyChanged);
  a.control->setAlignment(Q::TypeAlignment(5));
  a.control->setOLEDropMode(Q::TypeOleDropMode(3));
  a.control->setMaxLength(-1);
  a.control->setFontSize(0);
  EXPECT_EQ(anuncios.count(), 0);
  EXPECT_EQ(a.control->LastError(), 380);
  EXPECT_EQ(a.control->Alignment(), Q::TypeAlignment::LeftJustify);
  EXPECT_EQ(a.control->OLEDropMode(), Q::TypeOleDropMode::None);
  EXPECT_EQ(a.control->MaxLength(), 0);
}

// The font members act on the inner box's font; the font is the box's.
TEST(QorMTextPropiedades, LosMiembrosDeLaFuenteActuanSobreLaDeLaCaja) {
  Anfitrion a;
  a.control->setFontBold(true);
  a.control->setFontSize(13);
  a.control->setFontStrikethru(true);
  const QFont fuente = a.control->hWnd()->font();
  EXPECT_TRUE(fuente.bold());
  EXPECT_TRUE(fuente.strikeOut());
  EXPECT_DOUBLE_EQ(fuente.pointSizeF(), 13);
  EXPECT_EQ(a.control->Font(), fuente);
}

TEST(QorMTextPropiedades, PiezasYEnlaces) {
  Anfitrion a;
  EXPECT_NE(static_cast<QWidget*>(a.control->hWnd()), a.control->chWnd());
  EXPECT_EQ(a.control->chWnd(), a.control);
  EXPECT_EQ(a.control->hDC()->size(), a.control->size());
  for (const auto& [nombre, intervalo] : {std::pair{"Timer1", 3}, {"Timer2", 500}, {"Timer3", 3}}) {
    auto* temporizador = a.control->findChild<QTimer*>(QString::fromLatin1(nombre));
    ASSERT_NE(temporizador, nullptr) << nombre;
    EXPECT_EQ(temporizador->interval(), intervalo);
    EXPECT_FALSE(temporizador->isActive());
  }
  // No other program answers: the link methods report that no link is open.
  a.control->setLinkTopic(QStringLiteral("Hoja|Libro1"));
  EXPECT_FALSE(a.control->LinkRequest());
  EXPECT_FALSE(a.control->LinkExecute(QStringLiteral("[ABRIR]")));
  EXPECT_EQ(a.control->LastError(), 282);
  EXPECT_EQ(a.control->LinkTopic(), QStringLiteral("Hoja|Libro1"));
  // The text is the control's user property: a host reading its value reads the text.
  a.control->setText(QStringLiteral("valor"));
  EXPECT_EQ(a.control->metaObject()->userProperty().read(a.control).toString(), QStringLiteral("valor"));
}
