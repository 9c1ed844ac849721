#pragma once
// Whole-file writes for every file the program makes or replaces (new project,
// save-as, compaction, the settings file, catalogs, CAD projects, reports).
//
// A file is never rewritten in place: the new contents go to a file beside the
// destination, which is flushed to disk, renamed over the destination's entry, and
// the folder is flushed so the rename itself survives a crash. A reader sees the
// old file or the new one, never a part of either; a failure at any step before the
// rename leaves the old file byte for byte and no file beside it.
//
// The entry is what gets replaced: a symbolic link, a pipe or a device at the
// destination is never opened for writing (a link's target is left alone, a pipe
// cannot block). An existing destination the user may not write is refused before
// anything is made (CompruebeDestino). The side files SQLite keeps beside an old
// database are taken back by it before the new file takes the name (Laterales.h), so
// that none acts on the new file. Failures raise ErrorQor(ErrRuta) with a
// Spanish description naming the destination; those of the system's calls are
// ErrorDelSistema.
#include <sys/stat.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Senales.h"

// The system's reason for a failed call (an errno value) in Spanish: no such file
// or folder, no permission, a full disk, a read-only file system, a file beyond
// its size (naming the process's file-size limit, RLIMIT_FSIZE, when one is set),
// and the other common ones; any other by its symbolic name (EXDEV), never in the
// system's English words.
std::string MotivoDelSistema(int error);

// Whether `a` and `b` are one file: the same device and inode, so that a link or
// another spelling of the path counts. False when either is missing.
bool MismoArchivo(const std::string& a, const std::string& b);
// The rule on the files' status: an inode number says nothing without its device.
bool MismoArchivo(const struct stat& a, const struct stat& b);

// A regular file at `ruta` the user may not write: refused by the system, or
// without its owner's write permission (which the administrator keeps too).
bool EsDeSoloLectura(const std::string& ruta);

// Refuses, before anything is written, a destination that is one of the files the
// work reads (`entradas`), a folder, or a file of EsDeSoloLectura, naming it.
void CompruebeDestino(const std::string& destino, const std::vector<std::string>& entradas);

class ReemplazoArchivo {
 public:
  // Makes the empty file beside `destino` (same folder, so the rename stays on one
  // file system), under a fresh name or under `temporal` when one is given (which
  // must not exist). It takes the permissions of a regular file at `destino`, else
  // rw-r--r--.
  explicit ReemplazoArchivo(std::string destino, std::string temporal = {});
  // Removes the new file, and a database journal left beside it, unless Confirme ran;
  // so does a tool stopped by a signal meanwhile (Senales.h).
  ~ReemplazoArchivo();
  ReemplazoArchivo(const ReemplazoArchivo&) = delete;
  ReemplazoArchivo& operator=(const ReemplazoArchivo&) = delete;

  // The new file, to be filled by path (a database's "VACUUM INTO") or by Escriba.
  const std::string& Temporal() const { return temporal_; }
  void Escriba(std::string_view bytes);
  // Sets the new file's permissions (e.g. a copy the user may write).
  void Permisos(unsigned modo);
  // Flushes the new file, has the old database at the destination take back its side
  // files (BaseAnterior), renames the new file over it and flushes the folder.
  void Confirme();

 private:
  std::string destino_, temporal_;
  int fd_ = -1;
  bool confirmado_ = false;
  std::optional<Resto> resto_;
};

// Replaces `ruta` with what `escribir` writes into the new file (through
// ReemplazoArchivo::Escriba); an exception from `escribir` leaves `ruta` as it was.
void ReemplaceArchivo(const std::string& ruta,
                      const std::function<void(ReemplazoArchivo&)>& escribir);
void ReemplaceArchivo(const std::string& ruta, std::string_view contenido);

// Writes the bytes of the regular file `origen` into the new file; raises
// ErrArchivoNoEncontrado when `origen` is not a regular file.
void CopieContenido(const std::string& origen, ReemplazoArchivo& nuevo);

// Makes `destino` a copy of the template `plantilla` (replacing whatever entry is
// there), owned and writable by the user whatever the template's permissions.
void CreeDesdePlantilla(const std::string& plantilla, const std::string& destino);

// The bytes of `ruta` when it is a regular file (a link to one counts) of at most
// `maximo` bytes; nothing for a missing file, a folder, a pipe, a device or a
// larger file. Never blocks on a pipe.
std::optional<std::string> LeaArchivoRegular(const std::string& ruta, std::size_t maximo);
