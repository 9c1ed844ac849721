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

#include <filesystem>
#include <fstream>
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
};

// Runs `programa` with `argumentos` and the test's environment, without
// XDG_RUNTIME_DIR (as a login without one): what Qt would say about it shows.
inline Corrida Corra(const std::string& programa, const std::vector<std::string>& argumentos,
                     const EntornoCorrida& entorno = {}) {
  int salida[2], error[2];
  if (::pipe2(salida, O_CLOEXEC) != 0 || ::pipe2(error, O_CLOEXEC) != 0) return {};
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    ::dup2(salida[1], STDOUT_FILENO);
    ::dup2(error[1], STDERR_FILENO);
    ::unsetenv("XDG_RUNTIME_DIR");
    for (const std::string& v : entorno.variables) ::putenv(const_cast<char*>(v.c_str()));
    if (entorno.limiteArchivo > 0) {
      const rlimit limite{static_cast<rlim_t>(entorno.limiteArchivo),
                          static_cast<rlim_t>(entorno.limiteArchivo)};
      ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    std::vector<char*> argv{const_cast<char*>(programa.c_str())};
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(programa.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(salida[1]);
  ::close(error[1]);
  Corrida c;
  pollfd abiertos[2] = {{salida[0], POLLIN, 0}, {error[0], POLLIN, 0}};
  std::string* destinos[2] = {&c.salida, &c.error};
  for (int quedan = 2; quedan > 0;) {
    if (::poll(abiertos, 2, -1) < 0) break;
    for (int k = 0; k < 2; ++k) {
      if (abiertos[k].fd < 0 || !abiertos[k].revents) continue;
      char bloque[4096];
      const ssize_t n = ::read(abiertos[k].fd, bloque, sizeof bloque);
      if (n > 0) {
        destinos[k]->append(bloque, static_cast<size_t>(n));
      } else {
        ::close(abiertos[k].fd);
        abiertos[k].fd = -1;
        --quedan;
      }
    }
  }
  int estado = 0;
  ::waitpid(hijo, &estado, 0);
  c.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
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
};

// A refusal: status 1, nothing on standard output, one line on standard error.
inline void ExpectRechazo(const Corrida& c, const std::string& fragmento) {
  EXPECT_EQ(c.estado, 1) << c.error;
  EXPECT_EQ(c.salida, "");
  ASSERT_FALSE(c.error.empty());
  EXPECT_EQ(c.error.find('\n'), c.error.size() - 1) << "one line: " << c.error;
  EXPECT_NE(c.error.find(fragmento), std::string::npos) << c.error;
}
