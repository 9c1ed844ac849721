#pragma once
// What is left beside a database, made as real writers leave it, by SQLite itself
// (the sqlite3 shell, killed with nothing closed): a hot journal, from a writer
// killed in the middle of a transaction whose pages no longer fit in its cache;
// committed frames of a write-ahead log not yet checkpointed, from a WAL-mode writer
// killed after its commit; a folder where a side file goes; a hot journal whose
// database was deleted since.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <string>

enum class Sobrante { DiarioCaliente, WalSinPasar, CarpetaDiario, CarpetaWal, DiarioSinBase };

struct CasoSobrante {
  const char* nombre;
  Sobrante sobrante;
  const char* rechazo;  // the side file a refusal names; nullptr where the new file takes the name
};

inline constexpr CasoSobrante kSobrantes[] = {
    {"a hot journal", Sobrante::DiarioCaliente, nullptr},
    {"committed WAL frames not checkpointed", Sobrante::WalSinPasar, nullptr},
    {"a folder as -journal", Sobrante::CarpetaDiario, "-journal"},
    {"a folder as -wal", Sobrante::CarpetaWal, "-wal"},
    {"a hot journal with no database", Sobrante::DiarioSinBase, nullptr},
};

inline constexpr const char* kSufijosSobrantes[] = {"-journal", "-wal", "-shm"};

// The sqlite3 shell on `ruta`, given `entrada`; its standard output.
inline std::string ShellSqlite(const std::string& ruta, const std::string& entrada,
                               QProcess::ExitStatus esperado = QProcess::NormalExit) {
  QProcess shell;
  shell.start(SQLITE3_SHELL, {"-bail", QFile::decodeName(ruta.c_str())});
  EXPECT_TRUE(shell.waitForStarted());
  shell.write(QByteArray::fromStdString(entrada));
  shell.closeWriteChannel();
  EXPECT_TRUE(shell.waitForFinished(60000));
  EXPECT_EQ(shell.exitStatus(), esperado) << shell.readAllStandardError().toStdString();
  return shell.readAllStandardOutput().toStdString();
}

// What the database's tables hold, as SQL.
inline std::string Volcado(const std::string& ruta) { return ShellSqlite(ruta, ".dump\n"); }

// The first line where `volcado` departs from `esperado`; empty when they agree.
inline std::string PrimeraDiferencia(const std::string& volcado, const std::string& esperado) {
  std::size_t inicio = 0;
  while (inicio < volcado.size() && inicio < esperado.size()) {
    const std::size_t fin = volcado.find('\n', inicio);
    const std::string linea = volcado.substr(inicio, fin == std::string::npos ? fin : fin - inicio + 1);
    if (esperado.compare(inicio, linea.size(), linea) != 0) break;
    inicio += linea.size();
  }
  if (volcado.size() == esperado.size() && inicio == volcado.size()) return {};
  const auto linea = [inicio](const std::string& texto) { return texto.substr(inicio, texto.find('\n', inicio) - inicio); };
  return "read \"" + linea(volcado) + "\" where \"" + linea(esperado) + "\" was written";
}

// Runs `sql` on `ruta` and dies by SIGKILL, closing nothing.
inline void MuerteTrasSql(const std::string& ruta, const std::string& sql) {
  ShellSqlite(ruta, sql + "\n.shell kill -9 $PPID\n", QProcess::CrashExit);
}

// Empties every table of `ruta`.
inline std::string VacieTablas(const std::string& ruta) {
  return ShellSqlite(ruta, "SELECT group_concat('DELETE FROM \"' || name || '\";', ' ') FROM sqlite_master "
                           "WHERE type = 'table';\n");
}

inline void DejeSobrante(const std::string& ruta, Sobrante sobrante) {
  namespace fs = std::filesystem;
  const std::string vaciar = VacieTablas(ruta);
  switch (sobrante) {
    case Sobrante::CarpetaDiario:
      fs::create_directory(ruta + "-journal");
      return;
    case Sobrante::CarpetaWal:
      fs::create_directory(ruta + "-wal");
      return;
    case Sobrante::WalSinPasar:
      MuerteTrasSql(ruta, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; " + vaciar);
      ASSERT_GT(fs::file_size(ruta + "-wal"), 0u);
      return;
    case Sobrante::DiarioCaliente:
    case Sobrante::DiarioSinBase:
      // The rows' pages go to the journal; the blobs overflow the cache, so that SQLite
      // writes into the database itself, its journal made hot first.
      MuerteTrasSql(ruta, "PRAGMA cache_size = 1; BEGIN; " + vaciar +
                              " CREATE TABLE relleno (x); WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                              "FROM n WHERE i < 300) INSERT INTO relleno SELECT randomblob(3000) FROM n;");
      ASSERT_GT(fs::file_size(ruta + "-journal"), 0u);
      if (sobrante == Sobrante::DiarioSinBase) fs::remove(ruta);
      return;
  }
}

// The file's bytes and what lies in each side file's place, to tell whether any changed.
inline std::string EstadoJunto(const std::string& ruta) {
  namespace fs = std::filesystem;
  std::string estado;
  for (const std::string sufijo : {"", "-journal", "-wal", "-shm"}) {
    const fs::path p = ruta + sufijo;
    QFile f(QString::fromStdString(p.string()));
    estado += sufijo + ": ";
    if (fs::is_directory(fs::symlink_status(p))) estado += "carpeta";
    else if (f.open(QIODevice::ReadOnly))
      estado += QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex().toStdString();
    else estado += "nada";
    estado += "\n";
  }
  return estado;
}

// The side files left beside `ruta`, by suffix.
inline std::string Laterales(const std::string& ruta) {
  std::string hay;
  for (const char* sufijo : kSufijosSobrantes)
    if (std::filesystem::exists(std::filesystem::symlink_status(ruta + sufijo))) hay += sufijo;
  return hay;
}

// Removes the file and whatever lies in its side files' places.
inline void QuiteConLaterales(const std::string& ruta) {
  std::filesystem::remove(ruta);
  for (const char* sufijo : kSufijosSobrantes) std::filesystem::remove_all(ruta + sufijo);
}
