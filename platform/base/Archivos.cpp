/*
 * Writes files by replace-by-rename. ReemplazoArchivo creates an exclusive sibling file, registers
 * it as a Resto (Senales.h) so that a tool stopped by a signal removes it, and copies the
 * destination's permissions. Writes go to the sibling through EscribaTodo. Confirme flushes it,
 * renames it over the destination while BaseAnterior is held, and flushes the folder. If Confirme
 * did not finish, the destructor removes the sibling and its side files. ReemplaceArchivo fixes
 * the order create, write, confirm. Around these are errno reasons in Spanish, same-file and
 * read-only checks, and a bounded read that never blocks.
 */
#include "Archivos.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "ErrorSistema.h"
#include "Laterales.h"

namespace {

// Every system failure becomes an ErrorDelSistema under ErrRuta, worded as: what failed, the
// quoted path, then the reason.
[[noreturn]] void FallaSistema(const std::string& que, const std::string& ruta, int error) {
  throw ErrorDelSistema(ErrRuta, que + " \"" + ruta + "\": " + MotivoDelSistema(error));
}

// Examples: "viga.qor" gives ".", "/viga.qor" gives "/", "/p/viga.qor" gives "/p".
std::string Carpeta(const std::string& ruta) {
  const auto barra = ruta.find_last_of('/');
  if (barra == std::string::npos) return ".";
  return barra == 0 ? "/" : ruta.substr(0, barra);
}

void EscribaTodo(int fd, std::string_view bytes, const std::string& ruta) {
  while (!bytes.empty()) {
    // write may take only part of the bytes; the loop resumes after them, and an interrupted call
    // is retried.
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes is reported as a full disk, so the loop cannot spin forever.
    if (n <= 0) FallaSistema("No se pudo escribir el archivo", ruta, n < 0 ? errno : ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

[[noreturn]] void FallaSoloLectura(const std::string& ruta) {
  throw ErrorQor(ErrRuta, "El archivo \"" + ruta + "\" es de sólo lectura.");
}

void SincroniceCarpeta(const std::string& ruta) {
  const int fd = ::open(Carpeta(ruta).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the file is in place; only the durability of the rename is at stake
  ::fsync(fd);
  ::close(fd);
}

// A size as people read it: whole mebibytes or kibibytes when it is one, else bytes.
std::string Tamano(unsigned long long bytes) {
  // Examples: 2097152 gives "2 MB", 3072 gives "3 KB", 1536 gives "1536 bytes".
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

// A file too large: under a file-size limit of the process (ulimit -f), that limit
// is what stopped it, whatever wrote the file; else the file system's own bound.
std::string MotivoTamano() {
  rlimit limite{};
  // With no readable limit, or an unlimited one, there is no process limit to name.
  if (::getrlimit(RLIMIT_FSIZE, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY)
    return "el archivo excede el tamaño permitido";
  return "el archivo llegó al límite de tamaño de archivo del proceso (RLIMIT_FSIZE, ulimit -f) de " +
         Tamano(limite.rlim_cur);
}

}  // namespace

std::string MotivoDelSistema(int error) {
  switch (error) {
    case ENOENT: return "no existe el archivo o la carpeta";
    case EACCES:
    case EPERM: return "permiso denegado";
    case ENOSPC: return "no queda espacio en el disco";
    case EDQUOT: return "se agotó la cuota de disco del usuario";
    case EROFS: return "el sistema de archivos es de sólo lectura";
    case EFBIG: return MotivoTamano();
    case EIO: return "error de lectura o escritura en el disco";
    case EISDIR: return "es una carpeta";
    case ENOTDIR: return "una parte de la ruta no es una carpeta";
    case ENAMETOOLONG: return "la ruta es demasiado larga";
    case ELOOP: return "demasiados enlaces simbólicos en la ruta";
    case EMFILE:
    case ENFILE: return "hay demasiados archivos abiertos";
    case ENOMEM: return "memoria insuficiente";
    case EBUSY:
    case ETXTBSY: return "el archivo está en uso";
    default: {
      // The error's symbolic name (EXDEV, ...): no sentence of the system's English.
      const char* nombre = ::strerrorname_np(error);
      return "error del sistema " + (nombre ? std::string(nombre) : std::to_string(error));
    }
  }
}

bool MismoArchivo(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool MismoArchivo(const std::string& a, const std::string& b) {
  struct stat da {}, db {};
  // stat follows links, so a link and its target compare equal; if either path cannot be read, the
  // answer is false.
  return ::stat(a.c_str(), &da) == 0 && ::stat(b.c_str(), &db) == 0 && MismoArchivo(da, db);
}

bool EsDeSoloLectura(const std::string& ruta) {
  struct stat datos {};
  // lstat makes a symbolic link never count as read-only. The mode test catches a file whose owner
  // write bit is off even though access() lets the administrator write it.
  return ::lstat(ruta.c_str(), &datos) == 0 && S_ISREG(datos.st_mode) &&
         (!(datos.st_mode & S_IWUSR) || ::access(ruta.c_str(), W_OK) != 0);
}

void CompruebeDestino(const std::string& destino, const std::vector<std::string>& entradas) {
  // The input check runs first, so a destination that is also an input is named as such rather
  // than by a later reason.
  for (const std::string& entrada : entradas)
    if (MismoArchivo(destino, entrada))
      throw ErrorQor(ErrRuta, "El archivo de salida \"" + destino + "\" es el mismo archivo que \"" +
                                  entrada + "\", que se lee: no se escribió nada.");
  struct stat datos {};
  // stat follows links, so a link to a folder is refused as a folder.
  if (::stat(destino.c_str(), &datos) == 0 && S_ISDIR(datos.st_mode))
    throw ErrorQor(ErrRuta, "\"" + destino + "\" es una carpeta, no un archivo.");
  if (EsDeSoloLectura(destino)) FallaSoloLectura(destino);
}

ReemplazoArchivo::ReemplazoArchivo(std::string destino, std::string temporal)
    : destino_(std::move(destino)), temporal_(std::move(temporal)) {
  // Refused before any file is created beside the destination.
  if (EsDeSoloLectura(destino_)) FallaSoloLectura(destino_);
  int error = 0;
  {
    const CreacionResto creacion;
    if (temporal_.empty()) {
      // Example: "/p/viga.qor" gives a sibling such as "/p/viga.qor.XXXXXX" with the X's replaced;
      // mkostemp needs a writable, NUL-terminated buffer.
      std::string plantilla = destino_ + ".XXXXXX";
      std::vector<char> nombre(plantilla.begin(), plantilla.end());
      nombre.push_back('\0');
      fd_ = ::mkostemp(nombre.data(), O_CLOEXEC);
      if (fd_ >= 0) temporal_ = nombre.data();
    } else {
      // O_EXCL makes an existing name fail instead of being reused or truncated.
      fd_ = ::open(temporal_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    // errno is saved here, before any later call can overwrite it.
    error = errno;
    // The Resto exists only once there is a file for it to remove.
    if (fd_ >= 0) resto_.emplace(temporal_, Resto::Tipo::Archivo);
  }
  if (fd_ < 0) {
    // After a failed create, `temporal_` may name someone else's file, which the destructor must
    // not delete.
    confirmado_ = true;  // nothing of ours to remove
    FallaSistema("No se pudo crear un archivo junto a", destino_, error);
  }
  struct stat actual {};
  // lstat keeps a link's target out of this: a link at the destination gives 0644. The mask keeps
  // permission and special bits and drops the file type.
  const mode_t modo = ::lstat(destino_.c_str(), &actual) == 0 && S_ISREG(actual.st_mode)
                          ? (actual.st_mode & 07777)
                          : 0644;
  ::fchmod(fd_, modo);
}

ReemplazoArchivo::~ReemplazoArchivo() {
  // The descriptor is still open only on a failure path; Confirme sets it to -1.
  if (fd_ >= 0) ::close(fd_);
  // After the rename `temporal_` no longer exists under that name; unlinking it, or a same-named
  // newcomer, must not happen.
  if (confirmado_) return;
  ::unlink(temporal_.c_str());
  // A database built in the new file may leave its journal when its writes failed
  // (SQLite keeps it to roll back); it goes with the file it belongs to.
  for (const char* sufijo : SufijosLaterales) ::unlink((temporal_ + sufijo).c_str());
}

// Failures name the destination the user asked for, never the new file beside it.
void ReemplazoArchivo::Escriba(std::string_view bytes) { EscribaTodo(fd_, bytes, destino_); }

void ReemplazoArchivo::Permisos(unsigned modo) { ::fchmod(fd_, static_cast<mode_t>(modo)); }

void ReemplazoArchivo::Confirme() {
  // The descriptor sees what was written through it and what was written by path.
  if (::fsync(fd_) != 0) FallaSistema("No se pudo asegurar en el disco el archivo", destino_, errno);
  ::close(fd_);
  fd_ = -1;
  const BaseAnterior anterior(destino_, temporal_);  // its lock held until the new file has the name
  if (::rename(temporal_.c_str(), destino_.c_str()) != 0)
    FallaSistema("No se pudo reemplazar el archivo", destino_, errno);
  // Set only after the rename succeeds, so a failed rename still leaves the destructor to remove
  // the sibling.
  confirmado_ = true;
  // The signal cleanup must stop holding the old path now that the file lives under the
  // destination's name.
  resto_.reset();
  SincroniceCarpeta(destino_);
}

void ReemplaceArchivo(const std::string& ruta,
                      const std::function<void(ReemplazoArchivo&)>& escribir) {
  ReemplazoArchivo nuevo(ruta);
  escribir(nuevo);
  // An exception from `escribir` skips Confirme, and the destructor removes the sibling.
  nuevo.Confirme();
}

void ReemplaceArchivo(const std::string& ruta, std::string_view contenido) {
  ReemplaceArchivo(ruta, [&](ReemplazoArchivo& nuevo) { nuevo.Escriba(contenido); });
}

std::optional<std::string> LeaArchivoRegular(const std::string& ruta, std::size_t maximo) {
  // Non-blocking, so that opening a pipe returns at once; fstat then refuses it.
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat datos {};
  std::optional<std::string> leido;
  if (::fstat(fd, &datos) == 0 && S_ISREG(datos.st_mode) &&
      static_cast<std::size_t>(datos.st_size) <= maximo) {
    std::string bytes(static_cast<std::size_t>(datos.st_size), '\0');
    std::size_t total = 0;
    bool fallo = false;
    while (total < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + total, bytes.size() - total);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // A read of zero ends early when the file shrank; a failed read makes the whole result
        // nothing.
        fallo = n < 0;
        break;
      }
      total += static_cast<std::size_t>(n);
    }
    if (!fallo) {
      // A file that shrank gives what was read; one that grew gives only its first st_size bytes.
      bytes.resize(total);
      leido = std::move(bytes);
    }
  }
  ::close(fd);
  return leido;
}

void CopieContenido(const std::string& origen, ReemplazoArchivo& nuevo) {
  const int fd = ::open(origen.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat datos {};
  // A missing path or a non-folder along it counts as not found; any other open failure is a
  // system failure.
  if (fd < 0 && errno != ENOENT && errno != ENOTDIR) FallaSistema("No se pudo leer el archivo", origen, errno);
  if (fd < 0 || ::fstat(fd, &datos) != 0 || !S_ISREG(datos.st_mode)) {
    if (fd >= 0) ::close(fd);
    throw ErrorQor(ErrArchivoNoEncontrado, "No se encuentra el archivo \"" + origen + "\".");
  }
  std::vector<char> bloque(1 << 16);
  try {
    for (;;) {
      const ssize_t n = ::read(fd, bloque.data(), bloque.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) FallaSistema("No se pudo leer el archivo", origen, errno);
      if (n == 0) break;
      nuevo.Escriba(std::string_view(bloque.data(), static_cast<std::size_t>(n)));
    }
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
}

void CreeDesdePlantilla(const std::string& plantilla, const std::string& destino) {
  ReemplaceArchivo(destino, [&](ReemplazoArchivo& nuevo) {
    CopieContenido(plantilla, nuevo);
    // 0644 replaces whatever mode the constructor copied from an existing destination.
    nuevo.Permisos(0644);
  });
}
