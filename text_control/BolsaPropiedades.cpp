/*
 * Keeps a control's properties as an ordered list of key–value pairs and serialises them with
 * QDataStream. The header holds a magic number, format, stream version and entry count, followed
 * by each key and its QVariant. Reading checks the header, bounds the count and key length, and
 * accepts only a fixed set of value types. It also requires the data to end exactly, and it builds
 * into a temporary list so that a failure leaves the bag unchanged. Guarde writes through
 * QSaveFile; Lea caps the file size before handing the whole content to DeBytes.
 */
#include "BolsaPropiedades.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QSaveFile>

namespace {

constexpr quint32 Magia = 0x514D5450;  // "QMTP"
constexpr quint16 Formato = 1;
// Written into the header; DeBytes accepts any version from Qt_6_0 up to this one.
constexpr QDataStream::Version VersionFlujo = QDataStream::Qt_6_4;
// Bounds that keep a damaged or hostile file from asking for much memory: a control
// writes 33 short keys; its text is the only large value.
constexpr qint64 TamanoMaximo = qint64(256) << 20;
constexpr quint32 EntradasMaximas = 1024;
constexpr qsizetype LargoClaveMaximo = 256;

void Informe(QString* error, const QString& texto) {
  if (error) *error = texto;
}

// One value as QVariant streams it (type number, null flag, value), of the kinds a
// control writes only: any other type number is refused before anything is read.
bool LeaValor(QDataStream& flujo, QVariant& valor) {
  quint32 tipo = 0;
  qint8 nulo = 0;
  flujo >> tipo >> nulo;
  // A truncated header stops here, before any type-specific read.
  if (flujo.status() != QDataStream::Ok) return false;
  switch (tipo) {
    case QMetaType::Bool: { bool v; flujo >> v; valor = v; break; }
    // fromValue keeps the value as a qint16 instead of widening it to int.
    case QMetaType::Short: { qint16 v; flujo >> v; valor = QVariant::fromValue(v); break; }
    case QMetaType::Int: { qint32 v; flujo >> v; valor = v; break; }
    case QMetaType::UInt: { quint32 v; flujo >> v; valor = v; break; }
    case QMetaType::QString: { QString v; flujo >> v; valor = v; break; }
    case QMetaType::QFont: { QFont v; flujo >> v; valor = v; break; }
    case QMetaType::QImage: { QImage v; flujo >> v; valor = v; break; }
    default: return false;
  }
  return flujo.status() == QDataStream::Ok;
}

}  // namespace

QVariant BolsaPropiedades::ReadProperty(const QString& clave, const QVariant& predeterminado) const {
  // Linear search returning the first match; WriteProperty keeps keys unique, so there is at most
  // one.
  for (const auto& [nombre, valor] : entradas_)
    if (nombre == clave) return valor;
  return predeterminado;
}

// The default argument is ignored; every value is stored.
void BolsaPropiedades::WriteProperty(const QString& clave, const QVariant& valor, const QVariant&) {
  for (auto& [nombre, guardado] : entradas_) {
    if (nombre == clave) {
      guardado = valor;
      return;
    }
  }
  entradas_.emplace_back(clave, valor);
}

QByteArray BolsaPropiedades::Bytes() const {
  QByteArray bytes;
  QDataStream flujo(&bytes, QIODevice::WriteOnly);
  flujo.setVersion(VersionFlujo);
  // The version is stored as a quint32 and the count is capped at 32 bits, matching what DeBytes
  // reads.
  flujo << Magia << Formato << quint32(VersionFlujo) << quint32(entradas_.size());
  for (const auto& [clave, valor] : entradas_) flujo << clave << valor;
  return bytes;
}

bool BolsaPropiedades::DeBytes(const QByteArray& bytes, QString* error) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QDataStream flujo(&buffer);
  quint32 magia = 0, version = 0, cuenta = 0;
  quint16 formato = 0;
  flujo >> magia >> formato >> version >> cuenta;
  // QDataStream stops reading and sets a non-Ok status on a short read, so one check after all
  // four fields covers any of them being truncated.
  if (flujo.status() != QDataStream::Ok || magia != Magia) {
    Informe(error, QStringLiteral("El contenido no es una bolsa de propiedades de QorMText."));
    return false;
  }
  if (formato != Formato || version < QDataStream::Qt_6_0 || version > quint32(VersionFlujo)) {
    Informe(error, QStringLiteral("La bolsa de propiedades tiene un formato que esta versión no lee."));
    return false;
  }
  if (cuenta > EntradasMaximas) {
    Informe(error, QStringLiteral("La bolsa de propiedades está dañada: dice tener %1 claves.").arg(cuenta));
    return false;
  }
  // Values are read with the writer's stream version so that fonts and images decode in the format
  // they were written in.
  flujo.setVersion(int(version));
  std::vector<std::pair<QString, QVariant>> leidas;
  for (quint32 i = 0; i < cuenta; ++i) {
    QString clave;
    flujo >> clave;
    // An empty key is refused, and so is a key longer than 256 characters; a key of exactly 256
    // passes.
    if (flujo.status() != QDataStream::Ok || clave.isEmpty() || clave.size() > LargoClaveMaximo) {
      Informe(error, QStringLiteral("La bolsa de propiedades está dañada en su clave número %1.").arg(i + 1));
      return false;
    }
    QVariant valor;
    if (!LeaValor(flujo, valor)) {
      Informe(error, QStringLiteral("La bolsa de propiedades está dañada en la clave «%1».").arg(clave));
      return false;
    }
    leidas.emplace_back(clave, valor);
  }
  // Bytes left after the last entry mean the content does not match its own count.
  if (!flujo.atEnd()) {
    Informe(error, QStringLiteral("La bolsa de propiedades está dañada: sobran datos al final."));
    return false;
  }
  // The bag is replaced only after every entry has been read and checked.
  entradas_ = std::move(leidas);
  return true;
}

bool BolsaPropiedades::Guarde(const QString& ruta, QString* error) const {
  QSaveFile archivo(ruta);
  // Short-circuiting stops at the first failure; without commit() QSaveFile discards the temporary
  // file and leaves the target as it was.
  if (!archivo.open(QIODevice::WriteOnly) || archivo.write(Bytes()) < 0 || !archivo.commit()) {
    Informe(error, QStringLiteral("No se pudo guardar «%1»: %2").arg(ruta, archivo.errorString()));
    return false;
  }
  return true;
}

bool BolsaPropiedades::Lea(const QString& ruta, QString* error) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) {
    Informe(error, QStringLiteral("No se pudo abrir «%1»: %2").arg(ruta, archivo.errorString()));
    return false;
  }
  // The size is checked before readAll(), so an oversized file is never loaded into memory.
  if (archivo.size() > TamanoMaximo) {
    Informe(error, QStringLiteral("«%1» es demasiado grande para ser una bolsa de propiedades.").arg(ruta));
    return false;
  }
  return DeBytes(archivo.readAll(), error);
}
