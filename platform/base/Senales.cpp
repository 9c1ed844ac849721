#include "Senales.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "Laterales.h"

namespace {

constexpr int Puestos = 32;
constexpr std::size_t LargoRuta = 4096;

// A place of the list. The handler reads a place only once it is Listado, and its
// path is written before that, so it never reads half a path.
enum Estado { Libre, Escribiendo, Listado };
struct Puesto {
  std::atomic<int> estado{Libre};
  bool carpeta = false;
  char ruta[LargoRuta];
};
Puesto puestos[Puestos];
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the list");

std::atomic<int> creando{0};  // CreacionResto objects alive
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads it");

constexpr int SenalesDeFin[] = {SIGINT, SIGTERM, SIGHUP};

sigset_t Conjunto() {
  sigset_t conjunto;
  sigemptyset(&conjunto);
  for (int senal : SenalesDeFin) sigaddset(&conjunto, senal);
  return conjunto;
}

// What follows runs in the signal handler: system calls and the string functions
// that may run there, no allocation, no lock.

void BorreArchivo(const char* ruta) {
  ::unlink(ruta);
  char diario[LargoRuta + 16];
  const std::size_t largo = std::strlen(ruta);
  std::memcpy(diario, ruta, largo);
  for (const char* sufijo : SufijosLaterales) {
    std::strcpy(diario + largo, sufijo);
    ::unlink(diario);
  }
}

// Removes what the folder `fd` holds, folders `niveles` deep included. A pass that
// removes entries may miss some the listing moved, so it reads again until none.
void VacieCarpeta(int fd, int niveles) {
  for (int pasada = 0; pasada < 4; ++pasada) {
    bool habia = false;
    ::lseek(fd, 0, SEEK_SET);
    alignas(dirent64) char bloque[2048];
    ssize_t n;
    while ((n = ::getdents64(fd, bloque, sizeof bloque)) > 0) {
      for (ssize_t i = 0; i < n;) {
        const auto* e = reinterpret_cast<const dirent64*>(bloque + i);
        i += e->d_reclen;
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
        habia = true;
        if (::unlinkat(fd, e->d_name, 0) == 0 || errno != EISDIR) continue;
        const int dentro = niveles > 0 ? ::openat(fd, e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
        if (dentro >= 0) {
          VacieCarpeta(dentro, niveles - 1);
          ::close(dentro);
        }
        ::unlinkat(fd, e->d_name, AT_REMOVEDIR);
      }
    }
    if (!habia) return;
  }
}

void BorreCarpeta(const char* ruta) {
  const int fd = ::open(ruta, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    VacieCarpeta(fd, 2);
    ::close(fd);
  }
  ::rmdir(ruta);
}

void AlInterrumpir(int senal) {
  // An entry being made in another thread is listed within moments.
  const timespec espera{0, 1000000};
  for (int k = 0; k < 2000 && creando.load(std::memory_order_acquire) > 0; ++k) ::nanosleep(&espera, nullptr);
  for (Puesto& p : puestos) {
    if (p.estado.load(std::memory_order_acquire) != Listado) continue;
    if (p.carpeta) BorreCarpeta(p.ruta);
    else BorreArchivo(p.ruta);
  }
  // Blocked while the handler runs, the signal raised again ends the process on the
  // handler's return, with the status its default gives.
  struct sigaction predeterminada {};
  predeterminada.sa_handler = SIG_DFL;
  ::sigaction(senal, &predeterminada, nullptr);
  ::raise(senal);
}

}  // namespace

Resto::Resto(const std::string& ruta, Tipo tipo) {
  if (ruta.empty() || ruta.size() >= LargoRuta) return;
  for (int k = 0; k < Puestos; ++k) {
    int libre = Libre;
    if (!puestos[k].estado.compare_exchange_strong(libre, Escribiendo)) continue;
    std::memcpy(puestos[k].ruta, ruta.c_str(), ruta.size() + 1);
    puestos[k].carpeta = tipo == Tipo::Carpeta;
    puestos[k].estado.store(Listado, std::memory_order_release);
    puesto_ = k;
    return;
  }
}

Resto::~Resto() {
  if (puesto_ >= 0) puestos[puesto_].estado.store(Libre, std::memory_order_release);
}

CreacionResto::CreacionResto() {
  const sigset_t conjunto = Conjunto();
  ::pthread_sigmask(SIG_BLOCK, &conjunto, &antes_);
  creando.fetch_add(1, std::memory_order_acq_rel);
}

// A signal that came meanwhile is handled here, once the mask is restored.
CreacionResto::~CreacionResto() {
  creando.fetch_sub(1, std::memory_order_acq_rel);
  ::pthread_sigmask(SIG_SETMASK, &antes_, nullptr);
}

void LimpieAlInterrumpir() {
  struct sigaction accion {};
  accion.sa_handler = AlInterrumpir;
  // One signal at a time: a second one waits until the first has ended the process.
  accion.sa_mask = Conjunto();
  for (int senal : SenalesDeFin) {
    struct sigaction antes {};
    if (::sigaction(senal, nullptr, &antes) == 0 && antes.sa_handler == SIG_IGN) continue;
    ::sigaction(senal, &accion, nullptr);
  }
}

void FalleLaEscrituraSobreElLimite() { std::signal(SIGXFSZ, SIG_IGN); }
