/*
 * Helpers that write files for a test and read them back. The writers make the parent folders
 * first, and a failed open or save records a fatal failure and returns from the helper.
 */
#pragma once
// Files the tests make and read back.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

inline QByteArray Contenido(const QString& ruta) {
  QFile f(ruta);
  // A file that cannot be opened reads as empty, like an empty file.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void Escriba(const QString& ruta, const QByteArray& datos) {
  QDir().mkpath(QFileInfo(ruta).path());
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
  f.write(datos);
}

// A picture of one colour.
inline void Imagen(const QString& ruta, QSize tamano, QColor color) {
  QDir().mkpath(QFileInfo(ruta).path());
  QImage i(tamano, QImage::Format_RGB32);
  i.fill(color);
  ASSERT_TRUE(i.save(ruta)) << ruta.toStdString();
}
