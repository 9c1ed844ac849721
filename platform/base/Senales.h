#pragma once
// The process's answer to the signals that end it from outside, and to the file-size
// limit.
//
// What a run makes for itself (a file beside its destination, a private folder in
// the temporary folder) is listed here while it exists. A command-line tool stopped
// by SIGINT, SIGTERM or SIGHUP (Ctrl+C, a closed terminal, a kill) removes what is
// listed in its signal handler, with the system's calls alone, and then ends with
// that signal, as it would have without the handler. SIGKILL cannot be caught: what
// a run killed so leaves stays.
#include <csignal>
#include <string>

class Resto {
 public:
  // A file goes with the database journal SQLite may keep beside it (-journal, -wal,
  // -shm); a folder is emptied, two levels down, and removed.
  enum class Tipo { Archivo, Carpeta };

  // Lists `ruta` until this object goes. A path longer than the list holds, or a full
  // list, is not listed.
  Resto(const std::string& ruta, Tipo tipo);
  ~Resto();
  Resto(const Resto&) = delete;
  Resto& operator=(const Resto&) = delete;

 private:
  int puesto_ = -1;
};

// Making an entry and listing it as one step: while this object lives, the signals
// wait in this thread, and a handler running in another thread waits for it, so that
// a signal never finds the entry made and not yet listed.
class CreacionResto {
 public:
  CreacionResto();
  ~CreacionResto();
  CreacionResto(const CreacionResto&) = delete;
  CreacionResto& operator=(const CreacionResto&) = delete;

 private:
  sigset_t antes_;
};

// SIGINT, SIGTERM and SIGHUP remove what is listed, then end the process with the
// signal's own status. A signal the process was started ignoring (nohup) stays so.
void LimpieAlInterrumpir();

// A write beyond the process's file-size limit (ulimit -f) fails with EFBIG, to be
// reported and cleaned up as a full disk is, instead of SIGXFSZ ending the process.
void FalleLaEscrituraSobreElLimite();
