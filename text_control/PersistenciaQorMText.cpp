// The control's saved state: 33 keys in a property bag, each the name of its property.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <limits>

#include "BolsaPropiedades.h"
#include "QorMTextPrivado.h"

using qormtext::AlmacenesQorMText;
using qormtext::QorMTextPrivado;

namespace {

// Every key of a bag, converted before anything is applied.
struct Leidas : AlmacenesQorMText {
  // Set to the ambient font before any key is read, so a bag without "Font" yields the parent's
  // font.
  QFont Font;
  int16_t Alignment = 0;
  QString LinkItem;
  int16_t LinkMode = 0;
  // The same 50 that WriteProperties passes as LinkTimeout's default, so a key that is absent
  // reads back as 50.
  int16_t LinkTimeout = 50;
  QString LinkTopic;
  QImage MouseIcon;
  int16_t OLEDragMode = 0;
  int16_t OLEDropMode = 0;
  bool RightToLeft = false;
  QString Text;
  bool Locked = false;
  int32_t MaxLength = 0;
};

// Reads keys with their defaults and converts each to its property's type; the first
// key that does not convert stops the reading and is named in the message.
class Lector {
 public:
  // The bag is held by reference, so it must outlive the reader. `error` may be null, and then
  // failures give no message.
  Lector(const BolsaPropiedades& bolsa, QString* error) : bolsa_(bolsa), error_(error) {}

  // A whole number of the kinds a bag holds, within [minimo, maximo].
  template <typename T>
  bool Entero(const char* clave, T& destino, qint64 minimo = std::numeric_limits<T>::min(),
              qint64 maximo = std::numeric_limits<T>::max()) {
    // The default handed to the bag is the field's current value, typed as T. For example, a Short
    // 2 read for Alignment converts to 2, passes 0 to 2, and is stored.
    qint64 numero;
    if (!Numero(Valor(clave, QVariant::fromValue(destino)), numero) || numero < minimo || numero > maximo)
      return Falle(clave);
    destino = T(numero);
    return true;
  }

  // A colour: any 32-bit whole number (a system colour may come back signed).
  bool Color(const char* clave, uint32_t& destino) {
    // The lower bound lets a signed read of a system colour through. For example, Int -2147483633
    // cast to uint32_t becomes 0x8000000F.
    qint64 numero;
    if (!Numero(Valor(clave, QVariant::fromValue(destino)), numero) ||
        numero < std::numeric_limits<qint32>::min() || numero > std::numeric_limits<quint32>::max())
      return Falle(clave);
    destino = uint32_t(numero);
    return true;
  }

  // A Boolean, or a whole number: not 0 is true.
  bool Logico(const char* clave, bool& destino) {
    const QVariant valor = Valor(clave, destino);
    qint64 numero;
    // A stored Bool is taken as it is. Short, Int and UInt count as true when not 0, and any other
    // type fails the key.
    if (valor.typeId() == QMetaType::Bool) destino = valor.toBool();
    else if (Numero(valor, numero)) destino = numero != 0;
    else return Falle(clave);
    return true;
  }

  template <typename T>
  bool De(const char* clave, T& destino) {
    const QVariant valor = Valor(clave, QVariant::fromValue(destino));
    // The type must match exactly, with no conversion. A QString stored under "Font", for
    // instance, fails.
    if (valor.typeId() != QMetaType::fromType<T>().id()) return Falle(clave);
    destino = valor.value<T>();
    return true;
  }

 private:
  static bool Numero(const QVariant& valor, qint64& numero) {
    // Only these three integer types are numbers here, so a LongLong or a Double under a numeric
    // key fails the read.
    switch (valor.typeId()) {
      case QMetaType::Short: numero = valor.value<qint16>(); return true;
      case QMetaType::Int: numero = valor.toInt(); return true;
      case QMetaType::UInt: numero = valor.toUInt(); return true;
      default: return false;
    }
  }
  QVariant Valor(const char* clave, const QVariant& predeterminado) const {
    return bolsa_.ReadProperty(QString::fromLatin1(clave), predeterminado);
  }
  bool Falle(const char* clave) {
    if (error_)
      *error_ = QStringLiteral("El valor guardado de «%1» no es válido: no se leyó ninguna propiedad.")
                    .arg(QLatin1String(clave));
    return false;
  }

  const BolsaPropiedades& bolsa_;
  QString* error_;
};

bool LeaTodo(Lector& l, Leidas& v) {
  // Each reader returns false after recording its message, so the && chain stops at the first bad
  // key and the keys after it are never read. For example, an Alignment of 3 fails its range of 0
  // to 2, and LinkItem and the rest are skipped.
  return l.Color("BackColor", v.BackColor) && l.Color("ForeColor", v.ForeColor) &&
         l.Logico("Enabled", v.Enabled) && l.De("Font", v.Font) &&
         l.Entero("Appearance", v.Appearance) && l.Entero("Alignment", v.Alignment, 0, 2) &&
         l.De("LinkItem", v.LinkItem) && l.Entero("LinkMode", v.LinkMode, 0, 3) &&
         l.Entero("LinkTimeout", v.LinkTimeout) && l.De("LinkTopic", v.LinkTopic) &&
         l.De("MouseIcon", v.MouseIcon) && l.Entero("OLEDragMode", v.OLEDragMode, 0, 1) &&
         l.Entero("OLEDropMode", v.OLEDropMode, 0, 2) && l.Logico("RightToLeft", v.RightToLeft) &&
         l.Entero("SelLength", v.SelLength) && l.Entero("SelStart", v.SelStart) &&
         l.De("Text", v.Text) && l.Entero("AutoCase", v.AutoCase) &&
         l.Color("WinBorderColor", v.WinBorderColor) && l.Logico("WinBorderEffect", v.WinBorderEffect) &&
         l.Color("WinBorderOverColor", v.WinBorderOverColor) && l.Logico("Locked", v.Locked) &&
         l.Entero("MousePointer", v.MousePointer) && l.Entero("WinGetTheme", v.WinGetTheme) &&
         l.Entero("XPTheme", v.XPTheme) && l.Entero("WinBorderColorOption", v.WinBorderColorOption) &&
         l.Logico("ScrollBar", v.ScrollBar) && l.Color("WinCustomColor", v.WinCustomColor) &&
         l.Color("WinCustomArrowColor", v.WinCustomArrowColor) &&
         l.Color("WinFlatColor", v.WinFlatColor) && l.Color("WinFlatArrowColor", v.WinFlatArrowColor) &&
         l.Entero("MaxLength", v.MaxLength, 0) && l.Logico("Show_Caret", v.Show_Caret);
}

// Holds the loading flag for the length of a scope, so no path leaves it set.
class Cargando {
 public:
  // The constructor sets the flag to 1 and the destructor sets it to 0.
  explicit Cargando(QorMTextPrivado& d) : d_(d) { d_.CargandoPropiedades = 1; }
  ~Cargando() { d_.CargandoPropiedades = 0; }

 private:
  QorMTextPrivado& d_;
};

}  // namespace

QFont QorMTextPrivado::FuenteAmbiente() const {
  // The parent widget's font, or the application's font for a control without a parent.
  return q.parentWidget() ? q.parentWidget()->font() : QApplication::font();
}

void QorMText::InitProperties() {
  {
    // The inner scope clears the loading flag before the fonts are set and the pass is marked
    // pending.
    Cargando cargando(*d);
    d->PrimeraVez = 1;
    d->AsigneTextoCaja(objectName());
    // Assigning a default-constructed store to the base part of the private data puts every stored
    // field back to its default.
    static_cast<AlmacenesQorMText&>(*d) = AlmacenesQorMText{};
  }
  QWidget::setFont(d->FuenteAmbiente());
  d->Text1->setFont(d->FuenteAmbiente());
  d->pasadaPendiente = true;
}

bool QorMText::ReadProperties(const BolsaPropiedades& bolsa, QString* error) {
  Leidas v;
  v.Font = d->FuenteAmbiente();
  Lector lector(bolsa, error);
  // Every key is converted before anything is applied. On failure the control is left exactly as
  // it was, and `v` is discarded.
  if (!LeaTodo(lector, v)) return false;

  {
    Cargando cargando(*d);
    // The converted store fields are copied in through the base part of `Leidas`. The fields that
    // belong to the box are then set on Text1 one by one.
    static_cast<AlmacenesQorMText&>(*d) = v;
    d->Text1->setFont(v.Font);
    d->Text1->FijeAlineacion(v.Alignment);
    d->Text1->LinkItem = v.LinkItem;
    d->Text1->LinkMode = v.LinkMode;
    d->Text1->LinkTimeout = v.LinkTimeout;
    d->Text1->LinkTopic = v.LinkTopic;
    // Goes through the control's own setter. A missing image gives a null pixmap.
    setMouseIcon(QPixmap::fromImage(v.MouseIcon));
    d->Text1->OLEDragMode = v.OLEDragMode;
    d->Text1->OLEDropMode = v.OLEDropMode;
    // Runs after OLEDropMode is assigned, so the box accepts or refuses drops according to the
    // mode just read.
    d->Text1->AjusteArrastre();
    d->Text1->FijeDerechaIzquierda(v.RightToLeft);
    d->AsigneTextoCaja(v.Text);
    d->Text1->setReadOnly(v.Locked);
    d->Text1->MaxLength = v.MaxLength;
  }
  d->pasadaPendiente = true;
  return true;
}

void QorMText::WriteProperties(BolsaPropiedades& bolsa) const {
  // A default-constructed store supplies the default each field is written against.
  const AlmacenesQorMText pred;
  // Colours are always written as quint32, whether they are RGB or system values. Lector::Color
  // reads UInt back whole.
  const auto color = [&bolsa](const char* clave, uint32_t valor, uint32_t predeterminado) {
    bolsa.WriteProperty(QString::fromLatin1(clave), QVariant::fromValue<quint32>(valor),
                        QVariant::fromValue<quint32>(predeterminado));
  };
  const auto escriba = [&bolsa](const char* clave, const QVariant& valor, const QVariant& predeterminado) {
    bolsa.WriteProperty(QString::fromLatin1(clave), valor, predeterminado);
  };
  // 16-bit fields are written as Short, which Lector's Numero accepts.
  const auto corto = [](int16_t v) { return QVariant::fromValue<qint16>(v); };
  const qormtext::CajaTexto& caja = *d->Text1;
  color("BackColor", d->BackColor, pred.BackColor);
  color("ForeColor", d->ForeColor, pred.ForeColor);
  escriba("Enabled", d->Enabled, pred.Enabled);
  // Written against the ambient font, the same value ReadProperties starts from when the key is
  // absent.
  escriba("Font", caja.font(), d->FuenteAmbiente());
  escriba("Appearance", corto(d->Appearance), corto(pred.Appearance));
  escriba("Alignment", corto(caja.Alignment), corto(0));
  escriba("LinkItem", caja.LinkItem, QString());
  escriba("LinkMode", corto(caja.LinkMode), corto(0));
  escriba("LinkTimeout", corto(caja.LinkTimeout), corto(50));
  escriba("LinkTopic", caja.LinkTopic, QString());
  escriba("MouseIcon", caja.MouseIcon.toImage(), QImage());
  escriba("OLEDragMode", corto(caja.OLEDragMode), corto(0));
  escriba("OLEDropMode", corto(caja.OLEDropMode), corto(0));
  escriba("RightToLeft", caja.RightToLeft, false);
  // The default is narrowed to int16_t and written as Short, while the value itself is written as
  // the field's own type.
  escriba("SelLength", d->SelLength, corto(int16_t(pred.SelLength)));
  escriba("SelStart", d->SelStart, corto(int16_t(pred.SelStart)));
  escriba("AutoCase", corto(d->AutoCase), corto(pred.AutoCase));
  color("WinBorderColor", d->WinBorderColor, pred.WinBorderColor);
  // The default is a Short 0, while the value is a bool. Lector::Logico reads back either one.
  escriba("WinBorderEffect", d->WinBorderEffect, corto(0));
  color("WinBorderOverColor", d->WinBorderOverColor, pred.WinBorderOverColor);
  escriba("Locked", caja.isReadOnly(), false);
  escriba("MousePointer", d->MousePointer, corto(0));
  escriba("WinGetTheme", corto(d->WinGetTheme), corto(pred.WinGetTheme));
  escriba("XPTheme", corto(d->XPTheme), corto(pred.XPTheme));
  escriba("WinBorderColorOption", corto(d->WinBorderColorOption), corto(pred.WinBorderColorOption));
  escriba("ScrollBar", d->ScrollBar, pred.ScrollBar);
  color("WinCustomColor", d->WinCustomColor, pred.WinCustomColor);
  color("WinCustomArrowColor", d->WinCustomArrowColor, pred.WinCustomArrowColor);
  color("WinFlatColor", d->WinFlatColor, pred.WinFlatColor);
  color("WinFlatArrowColor", d->WinFlatArrowColor, pred.WinFlatArrowColor);
  // Written as the field's int32_t against a Short 0. Entero accepts both and requires the number
  // to be 0 or more.
  escriba("MaxLength", caja.MaxLength, corto(0));
  escriba("Show_Caret", d->Show_Caret, pred.Show_Caret);
  // The text comes through TextoDe, so its line and paragraph separators are stored as '\n'.
  escriba("Text", TextoDe(caja), QString());
}
