#pragma once
// The command-line tools run as a user runs them: arguments handed over as the
// bytes they are (a path need not be UTF-8), standard output and error kept apart,
// over a project file of the test's own holding loaded concrete beams.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ProyectoPrueba.h"
#include "VigaPrueba.h"

struct Corrida {
  int estado = -1;  // the exit status; -1 when the tool did not end normally
  std::string salida, error;
};

struct EntornoCorrida {
  std::vector<std::string> variables;  // "NAME=value" set for the run
  long limiteArchivo = 0;              // bytes a file may grow to (0: no limit)
  int segundos = 120;                  // a tool still running then is killed, and the test fails
  int ignorada = 0;                    // a signal the tool starts with ignored, as under nohup (0: none)
  std::string carpeta{};               // the folder the tool runs in (empty: the test's own)
};

// The environment of a run: the test's own without XDG_RUNTIME_DIR (as a login
// without one) and without the variables the run sets, then those.
inline std::vector<std::string> EntornoDelHijo(const EntornoCorrida& entorno) {
  std::set<std::string> quitar{"XDG_RUNTIME_DIR"};
  for (const std::string& v : entorno.variables) quitar.insert(v.substr(0, v.find('=')));
  std::vector<std::string> r;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (!quitar.count(v.substr(0, v.find('=')))) r.push_back(v);
  }
  r.insert(r.end(), entorno.variables.begin(), entorno.variables.end());
  return r;
}

inline std::vector<char*> Punteros(std::vector<std::string>& textos) {
  std::vector<char*> r;
  for (std::string& t : textos) r.push_back(t.data());
  r.push_back(nullptr);
  return r;
}

// Starts `programa` with its output and error on the write ends given. The test may
// run threads, so everything the child needs is built before the fork, and the
// child only makes system calls until it runs the tool.
inline pid_t Lance(const std::string& programa, std::vector<std::string> argumentos,
                   const EntornoCorrida& entorno, int salida, int error) {
  argumentos.insert(argumentos.begin(), programa);
  std::vector<std::string> variables = EntornoDelHijo(entorno);
  const std::vector<char*> argv = Punteros(argumentos), envp = Punteros(variables);
  const rlim_t bytes = static_cast<rlim_t>(entorno.limiteArchivo);
  const rlimit limite{bytes, bytes};
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    ::setpgid(0, 0);  // a group of its own, so that a kill reaches what it started
    if (!entorno.carpeta.empty() && ::chdir(entorno.carpeta.c_str()) != 0) ::_exit(127);
    ::dup2(salida, STDOUT_FILENO);
    ::dup2(error, STDERR_FILENO);
    if (entorno.limiteArchivo > 0) ::setrlimit(RLIMIT_FSIZE, &limite);
    if (entorno.ignorada) ::signal(entorno.ignorada, SIG_IGN);
    ::execve(programa.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  if (hijo > 0) ::setpgid(hijo, hijo);  // set on both sides, so it holds before any kill
  return hijo;
}

// Runs `programa` with `argumentos` and the test's environment, without
// XDG_RUNTIME_DIR: what Qt would say about it shows. A signal that interrupts the
// wait loses nothing. A tool still running after `entorno.segundos`, or whose output
// something it started still holds open then, is killed with all it started, and the
// test fails naming it; whatever a tool that ended left running goes too.
inline Corrida Corra(const std::string& programa, const std::vector<std::string>& argumentos,
                     const EntornoCorrida& entorno = {}) {
  int salida[2], error[2];
  if (::pipe2(salida, O_CLOEXEC) != 0 || ::pipe2(error, O_CLOEXEC) != 0) return {};
  const pid_t hijo = Lance(programa, argumentos, entorno, salida[1], error[1]);
  ::close(salida[1]);
  ::close(error[1]);
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(entorno.segundos);
  const auto restante = [&limite] {
    const auto falta = std::chrono::duration_cast<std::chrono::milliseconds>(
        limite - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<long long>(falta.count(), 0));
  };
  Corrida c;
  pollfd abiertos[2] = {{salida[0], POLLIN, 0}, {error[0], POLLIN, 0}};
  std::string* destinos[2] = {&c.salida, &c.error};
  int quedan = hijo > 0 ? 2 : 0;
  while (quedan > 0) {
    const int listos = ::poll(abiertos, 2, restante());
    if (listos < 0 && errno == EINTR) continue;
    if (listos <= 0) break;
    for (int k = 0; k < 2; ++k) {
      if (abiertos[k].fd < 0 || !abiertos[k].revents) continue;
      char bloque[4096];
      const ssize_t n = ::read(abiertos[k].fd, bloque, sizeof bloque);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        destinos[k]->append(bloque, static_cast<size_t>(n));
      } else {
        ::close(abiertos[k].fd);
        abiertos[k].fd = -1;
        --quedan;
      }
    }
  }
  for (const pollfd& a : abiertos)
    if (a.fd >= 0) ::close(a.fd);
  // A tool may close its output and go on running: it gets the rest of its time. It
  // is awaited without being reaped, so that its group cannot be another's when it is
  // killed below.
  bool matado = false;
  while (hijo > 0) {
    siginfo_t fin{};
    const int r = ::waitid(P_PID, static_cast<id_t>(hijo), &fin, WEXITED | WNOWAIT | (matado ? 0 : WNOHANG));
    if ((r == 0 && fin.si_pid == hijo) || (r < 0 && errno != EINTR)) break;
    if (r < 0) continue;
    if (restante() > 0) {
      ::poll(nullptr, 0, 10);
    } else {
      ::kill(-hijo, SIGKILL);
      matado = true;
    }
  }
  const bool colgado = matado || quedan > 0;  // running, or its output held open, at the time limit
  if (colgado) ADD_FAILURE() << programa << " still ran after " << entorno.segundos << " s and was killed";
  int estado = 0;
  pid_t fin = -1;
  if (hijo > 0) {
    ::kill(-hijo, SIGKILL);  // what the tool started goes with it
    while ((fin = ::waitpid(hijo, &estado, 0)) < 0 && errno == EINTR) {
    }
  }
  c.estado = fin == hijo && !colgado && WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  return c;
}

class ProyectoHerramientas : public ProyectoPrueba {
 protected:
  void SetUp() override {
    ProyectoPrueba::SetUp();
    EscribirDatosProyecto(p_.BDProyecto, DatosDePrueba());
  }

  // A loaded concrete beam of `tramos` spans on a pin and rollers.
  void Guarde(const std::string& nombre, int tramos) {
    ModeloViga v = VigaDeTramos(std::vector<double>(static_cast<size_t>(tramos), 4.0));
    v.NombreVigaActual = nombre;
    for (int s = 1; s <= tramos; ++s) v.W1[s] = 1000;
    Apoyar(v, 1, ApoyoFijo);
    for (int j = 2; j <= tramos + 1; ++j) Apoyar(v, j, RodilloEnX);
    Nueva(v);
  }

  std::set<std::string> Entradas() const {
    std::set<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) r.insert(e.path().filename());
    return r;
  }

  std::string Ruta(const std::string& nombre) const { return (dir_ / nombre).string(); }

  // A folder of the test's own (the tools' temporary folder, their outputs, Qt's runtime
  // folder), with the permissions `modo` where the test needs them.
  std::filesystem::path Carpeta(const std::string& nombre, std::optional<std::filesystem::perms> modo = {}) const {
    const std::filesystem::path carpeta = dir_ / nombre;
    std::filesystem::create_directory(carpeta);
    if (modo) std::filesystem::permissions(carpeta, *modo);
    return carpeta;
  }
};

// Whether the test can run a tool as a user who is not the administrator, who may
// read and write any file and folder: it is not the administrator, or setpriv can
// make it the user nobody.
inline bool PuedeCorrerComoUsuario() { return ::geteuid() != 0 || std::filesystem::exists("/usr/bin/setpriv"); }

// What the user nobody, who runs the tools, owns (when the test is the administrator).
inline void DeUsuario(const std::filesystem::path& ruta) {
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(ruta.c_str(), 65534, 65534), 0) << ruta;
  }
}

// Runs `programa` as Corra does, as the user nobody through setpriv when the test is
// the administrator (see PuedeCorrerComoUsuario).
inline Corrida CorraComoUsuario(const std::string& programa, std::vector<std::string> argumentos,
                                const EntornoCorrida& entorno) {
  if (::geteuid() != 0) return Corra(programa, argumentos, entorno);
  argumentos.insert(argumentos.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", "--", programa});
  return Corra("/usr/bin/setpriv", argumentos, entorno);
}

// A refusal: status 1, nothing on standard output, one line on standard error.
inline void ExpectRechazo(const Corrida& c, const std::string& fragmento) {
  EXPECT_EQ(c.estado, 1) << c.error;
  EXPECT_EQ(c.salida, "");
  ASSERT_FALSE(c.error.empty());
  EXPECT_EQ(c.error.find('\n'), c.error.size() - 1) << "one line: " << c.error;
  EXPECT_NE(c.error.find(fragmento), std::string::npos) << c.error;
}
