#include "ArchivosVigilados.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string>
#include <string_view>

namespace {

thread_local FallaArchivo falla;

// Our file: the system VFS's own file follows it in the same allocation. A database
// keeps its path (SQLite keeps the name valid until the file closes), the lock it
// holds, and which of its -wal and -shm were there when it was opened.
struct Archivo {
  sqlite3_file base;
  ArchivoDeBase cual;
  const char* nombre;
  int bloqueo;
  bool walPrevio, shmPrevio;
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

Archivo* De(sqlite3_file* f) { return reinterpret_cast<Archivo*>(f); }

// A short read is how SQLite learns a file's end, and a busy lock is waited on:
// neither is a failure.
bool Falla(int rc) {
  return rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ && (rc & 0xff) != SQLITE_BUSY &&
         rc != SQLITE_NOTFOUND;
}

int Anote(int rc, ArchivoDeBase cual, int error) {
  if (Falla(rc)) falla = {error, cual};
  return rc;
}

ArchivoDeBase PorTipo(int flags) {
  if (flags & SQLITE_OPEN_MAIN_DB) return ArchivoDeBase::Principal;
  if (flags & SQLITE_OPEN_MAIN_JOURNAL) return ArchivoDeBase::Diario;
  if (flags & SQLITE_OPEN_WAL) return ArchivoDeBase::Wal;
  return ArchivoDeBase::Temporal;
}

// A file named by path alone (a delete, an access test): told by its suffix.
ArchivoDeBase PorNombre(std::string_view nombre) {
  const auto termina = [nombre](std::string_view sufijo) { return nombre.ends_with(sufijo); };
  if (termina("-journal")) return ArchivoDeBase::Diario;
  if (termina("-wal")) return ArchivoDeBase::Wal;
  if (termina("-shm")) return ArchivoDeBase::Compartido;
  return ArchivoDeBase::Principal;
}

bool Existe(const std::string& ruta) {
  struct stat datos {};
  return ::lstat(ruta.c_str(), &datos) == 0;
}

// A -shm that SQLite could open only for reading (a folder, a file the user may only
// read) fails its later calls with no system error of their own: the reason is the
// one opening it for writing meets, without following a link, as SQLite opens it.
int RazonDelCompartido(const char* base) {
  const std::string shm = std::string(base) + "-shm";
  struct stat datos {};
  if (::lstat(shm.c_str(), &datos) != 0) return errno;
  if (S_ISDIR(datos.st_mode)) return EISDIR;
  if (S_ISLNK(datos.st_mode)) return ELOOP;
  return ::faccessat(AT_FDCWD, shm.c_str(), R_OK | W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// Every file call, passed to the system VFS's file and noted when it fails. errno is
// read at once: nothing runs between the failed system call and the return. The
// shared-memory calls, made on the database's handle, work on its -shm file.
template <auto Metodo, bool Compartido = false, class... A>
int Pase(sqlite3_file* f, A... a) {
  Archivo* archivo = De(f);
  errno = 0;
  const int rc = (archivo->Real()->pMethods->*Metodo)(archivo->Real(), a...);
  const int error = errno;
  if (!Compartido) return Anote(rc, archivo->cual, error);
  return Anote(rc, ArchivoDeBase::Compartido, error || !Falla(rc) ? error : RazonDelCompartido(archivo->nombre));
}

// A lock taken is held until released; SQLite asks for no lower one than it holds.
int Bloquear(sqlite3_file* f, int nivel) {
  const int rc = Pase<&sqlite3_io_methods::xLock, false, int>(f, nivel);
  if (rc == SQLITE_OK && nivel > De(f)->bloqueo) De(f)->bloqueo = nivel;
  return rc;
}

int Desbloquear(sqlite3_file* f, int nivel) {
  const int rc = Pase<&sqlite3_io_methods::xUnlock, false, int>(f, nivel);
  if (rc == SQLITE_OK) De(f)->bloqueo = nivel;
  return rc;
}

// The -wal and -shm this connection made and that hold nothing, removed once it
// closes them as the database's only connection (its exclusive lock says so), when
// SQLite keeps them: it does so when its checkpoint fails, as when the -shm could not
// be made. A -wal with frames in it keeps its -shm; one that was there stays.
void QuiteLateralesVacios(const Archivo& base) {
  const std::string wal = std::string(base.nombre) + "-wal", shm = std::string(base.nombre) + "-shm";
  struct stat datos {};
  const bool hayWal = ::lstat(wal.c_str(), &datos) == 0;
  if (hayWal && !(S_ISREG(datos.st_mode) && datos.st_size == 0)) return;
  if (hayWal && !base.walPrevio) ::unlink(wal.c_str());
  if (!base.shmPrevio && ::lstat(shm.c_str(), &datos) == 0 && S_ISREG(datos.st_mode)) ::unlink(shm.c_str());
}

int Desmapear(sqlite3_file* f, int borrar) {
  const int rc = Pase<&sqlite3_io_methods::xShmUnmap, true, int>(f, borrar);
  if (!borrar && De(f)->bloqueo == SQLITE_LOCK_EXCLUSIVE) QuiteLateralesVacios(*De(f));
  return rc;
}

int Cerrar(sqlite3_file* f) {
  const int rc = Pase<&sqlite3_io_methods::xClose>(f);
  De(f)->Real()->pMethods = nullptr;
  return rc;
}
int SectorSize(sqlite3_file* f) { return De(f)->Real()->pMethods->xSectorSize(De(f)->Real()); }
int Caracteristicas(sqlite3_file* f) {
  return De(f)->Real()->pMethods->xDeviceCharacteristics(De(f)->Real());
}
void Barrera(sqlite3_file* f) { De(f)->Real()->pMethods->xShmBarrier(De(f)->Real()); }

const sqlite3_io_methods kMetodos = {
    3,
    Cerrar,
    Pase<&sqlite3_io_methods::xRead, false, void*, int, sqlite3_int64>,
    Pase<&sqlite3_io_methods::xWrite, false, const void*, int, sqlite3_int64>,
    Pase<&sqlite3_io_methods::xTruncate, false, sqlite3_int64>,
    Pase<&sqlite3_io_methods::xSync, false, int>,
    Pase<&sqlite3_io_methods::xFileSize, false, sqlite3_int64*>,
    Bloquear,
    Desbloquear,
    Pase<&sqlite3_io_methods::xCheckReservedLock, false, int*>,
    Pase<&sqlite3_io_methods::xFileControl, false, int, void*>,
    SectorSize,
    Caracteristicas,
    Pase<&sqlite3_io_methods::xShmMap, true, int, int, int, void volatile**>,
    Pase<&sqlite3_io_methods::xShmLock, true, int, int, int>,
    Barrera,
    Desmapear,
    Pase<&sqlite3_io_methods::xFetch, false, sqlite3_int64, int, void**>,
    Pase<&sqlite3_io_methods::xUnfetch, false, sqlite3_int64, void*>,
};

sqlite3_vfs* Sistema(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

int Abrir(sqlite3_vfs* vfs, sqlite3_filename nombre, sqlite3_file* f, int flags, int* salida) {
  Archivo* archivo = De(f);
  archivo->cual = PorTipo(flags);
  archivo->base.pMethods = nullptr;
  archivo->nombre = nombre;
  archivo->bloqueo = SQLITE_LOCK_NONE;
  const bool base = archivo->cual == ArchivoDeBase::Principal && nombre;
  archivo->walPrevio = !base || Existe(std::string(nombre) + "-wal");
  archivo->shmPrevio = !base || Existe(std::string(nombre) + "-shm");
  errno = 0;
  const int rc = Sistema(vfs)->xOpen(Sistema(vfs), nombre, archivo->Real(), flags, salida);
  Anote(rc, archivo->cual, errno);
  // SQLite closes a file whose pMethods is set, even when opening it failed.
  if (archivo->Real()->pMethods) archivo->base.pMethods = &kMetodos;
  return rc;
}

int Borrar(sqlite3_vfs* vfs, const char* nombre, int sincronizar) {
  errno = 0;
  const int rc = Sistema(vfs)->xDelete(Sistema(vfs), nombre, sincronizar);
  return rc == SQLITE_IOERR_DELETE_NOENT ? rc : Anote(rc, PorNombre(nombre), errno);
}

int Acceso(sqlite3_vfs* vfs, const char* nombre, int que, int* resultado) {
  errno = 0;
  const int rc = Sistema(vfs)->xAccess(Sistema(vfs), nombre, que, resultado);
  return Anote(rc, PorNombre(nombre), errno);
}

}  // namespace

const char* SistemaArchivosVigilado() {
  static sqlite3_vfs vfs;
  static std::once_flag registrado;
  std::call_once(registrado, [] {
    sqlite3_vfs* sistema = sqlite3_vfs_find(nullptr);
    // The system VFS's other calls ignore the VFS they are given; only opening a
    // file needs its own (which we pass on).
    vfs = *sistema;
    vfs.szOsFile = static_cast<int>(sizeof(Archivo)) + sistema->szOsFile;
    vfs.pNext = nullptr;
    vfs.zName = "travenor-vigilado";
    vfs.pAppData = sistema;
    vfs.xOpen = Abrir;
    vfs.xDelete = Borrar;
    vfs.xAccess = Acceso;
    sqlite3_vfs_register(&vfs, 0);
  });
  return vfs.zName;
}

void OlvideFallaArchivo() { falla = {}; }

FallaArchivo UltimaFallaArchivo() { return falla; }
