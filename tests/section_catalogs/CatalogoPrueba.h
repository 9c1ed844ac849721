#pragma once
// Catalog files the section tests make: copies of the built templates and shipped catalogs,
// rows added through the database layer or by the sqlite3 shell.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "BaseDatos.h"

inline QString EnImagen(const QString& archivo) {
  return QDir(TRAVENOR_CARPETA_PROGRAMA "/Imagen").filePath(archivo);
}

// A copy of a template or shipped catalog of the program folder, writable.
inline QString CopieImagen(const QTemporaryDir& carpeta, const QString& archivo,
                           const QString& nombre) {
  const QString ruta = carpeta.filePath(nombre);
  QFile::remove(ruta);
  EXPECT_TRUE(QFile::copy(EnImagen(archivo), ruta)) << archivo.toStdString();
  QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
  return ruta;
}

// Runs SQL text on a file through the sqlite3 shell, as a user's own tool would.
inline void ShellSqlite(const QString& ruta, const QString& sql) {
  QProcess p;
  p.start("sqlite3", {"-bail", ruta, sql});
  ASSERT_TRUE(p.waitForFinished(20000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// A double-T catalog with sections of the given designations, areas and inertias.
struct SeccionPrueba {
  const char* designacion;
  double area, inercia;
};
inline QString CatalogoDobleTee(const QTemporaryDir& carpeta, const QString& nombre,
                                std::initializer_list<SeccionPrueba> secciones) {
  const QString ruta = CopieImagen(carpeta, "SeccionDobleTee.qor", nombre);
  BaseDatos bd(ruta.toStdString());
  int n = 0;
  for (const SeccionPrueba& s : secciones)
    bd.Ejecutar("INSERT INTO DatosPerfil (Numero, Designacion, Area, InerciaX) VALUES (?1, ?2, ?3, ?4)",
                {int64_t(++n), std::string(s.designacion), s.area, s.inercia});
  return ruta;
}
