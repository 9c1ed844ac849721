#pragma once
// The files SQLite keeps beside a database, under the database's name and a suffix:
// its journal, its write-ahead log and that log's shared index. SQLite looks them up
// by name alone, so they act on whatever file bears the name next: it plays a
// journal that a writer which died left behind, and the frames of a log, into that
// file. A new file that takes a database's name first has the old database take
// them back.
#include <memory>
#include <string>

struct sqlite3;

inline constexpr const char* SufijosLaterales[] = {"-journal", "-wal", "-shm"};

// What the side file of `sufijo` is, as every message names it ("el diario").
const char* QueEsLateral(const char* sufijo);

// The reason a message gives for a link in a side file's place.
inline constexpr const char kEnlaceNoSeguido[] = "es un enlace simbólico, que el programa no sigue";

// The old database at `destino`, for as long as this object lives, while the new file
// `nuevo` takes its name. Where neither is a database, the side files are none of
// this replacement's business and stay as they are (a picture's export touches no
// "-journal" beside it). It opens the old database through SQLite, which rolls back a
// journal left by a writer that died, checkpoints its write-ahead log, leaves WAL
// mode so that the log and its index go, and holds the database's exclusive lock, so
// that no writer leaves new ones meanwhile. A side file beside no database (a
// missing file, a file that is no database) belongs to nothing and is removed.
// Where that cannot be done (a side file that is no regular file: a folder, a
// symbolic link, a pipe; or the old database locked by another process) it raises
// ErrorQor naming the side file, and the old file and its side files stay as they
// were, but for what SQLite had already taken back.
class BaseAnterior {
 public:
  BaseAnterior(const std::string& destino, const std::string& nuevo);
  ~BaseAnterior();
  BaseAnterior(const BaseAnterior&) = delete;
  BaseAnterior& operator=(const BaseAnterior&) = delete;

 private:
  struct Cierre {
    void operator()(sqlite3* db) const;
  };
  void Recupere();
  int Paso(const char* sql, std::string& primera);
  [[noreturn]] void Falle(int codigo) const;

  std::string destino_;
  std::unique_ptr<sqlite3, Cierre> db_;
};
