#pragma once
// The property bag a host keeps a control's saved state in: keys with values, in the
// order written, each value of the kind written (qint16, qint32, quint32, bool,
// QString, QFont or QImage). A host saves it as a file, or keeps Bytes() wherever it
// likes (QSettings, its own document).
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class BolsaPropiedades {
 public:
  // The value under `clave`, or `predeterminado` when the bag has none.
  QVariant ReadProperty(const QString& clave, const QVariant& predeterminado) const;
  // Keeps `valor` under `clave` (in place when the key is there already, else last).
  // The default is part of the call a control makes; this bag keeps every value.
  void WriteProperty(const QString& clave, const QVariant& valor, const QVariant& predeterminado);

  const std::vector<std::pair<QString, QVariant>>& Entradas() const { return entradas_; }

  // The file: magic, format 1, stream version (Qt 6.4), entry count, then each key and
  // its value as QVariant streams them.
  QByteArray Bytes() const;
  // Reads what Bytes() wrote. A damaged or foreign content leaves the bag as it was and
  // gives a Spanish message.
  bool DeBytes(const QByteArray& bytes, QString* error = nullptr);

  bool Guarde(const QString& ruta, QString* error = nullptr) const;  // whole file or nothing
  bool Lea(const QString& ruta, QString* error = nullptr);

 private:
  std::vector<std::pair<QString, QVariant>> entradas_;
};
