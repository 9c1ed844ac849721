// The harness that runs the tools: what a run is given and what it gives back hold
// whatever the test process is doing meanwhile.
#include <gtest/gtest-spi.h>
#include <sys/time.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "HerramientaPrueba.h"

namespace {

// Interrupts the test process every few milliseconds, without restarting what
// the signal breaks, while it lives.
class Interrupciones {
 public:
  Interrupciones() {
    struct sigaction accion {};
    accion.sa_handler = [](int) {};
    ::sigaction(SIGALRM, &accion, &anterior_);
    const itimerval cada{{0, 20000}, {0, 20000}};
    ::setitimer(ITIMER_REAL, &cada, nullptr);
  }
  ~Interrupciones() {
    const itimerval nunca{};
    ::setitimer(ITIMER_REAL, &nunca, nullptr);
    ::sigaction(SIGALRM, &anterior_, nullptr);
  }

 private:
  struct sigaction anterior_ {};
};

// Whether the process `pid` still runs: neither gone nor dead awaiting its reaper.
// Killing takes a moment to show: up to two seconds are given.
bool Vive(pid_t pid) {
  for (int k = 0; k < 200; ++k) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string linea;
    if (!std::getline(stat, linea)) return false;
    const size_t fin = linea.rfind(')');
    if (fin == std::string::npos || linea.compare(fin + 1, 3, " Z ") == 0) return false;
    ::poll(nullptr, 0, 10);
  }
  return true;
}

}  // namespace

// The tool sees the test's environment without XDG_RUNTIME_DIR, with the run's
// variables in place of the test's own of the same name; the test's environment
// stays as it was.
TEST(Corra, HandsTheToolItsEnvironment) {
  ::setenv("XDG_RUNTIME_DIR", "/run/user/prueba", 1);
  ::setenv("TRAVENOR_PRUEBA_A", "del proceso", 1);
  ::setenv("TRAVENOR_PRUEBA_B", "queda", 1);
  const Corrida c = Corra("/usr/bin/env", {}, {{"TRAVENOR_PRUEBA_A=de la corrida", "TRAVENOR_PRUEBA_C=nueva"}});
  EXPECT_EQ(c.estado, 0) << c.error;
  const std::string lineas = "\n" + c.salida;
  EXPECT_EQ(lineas.find("\nXDG_RUNTIME_DIR="), std::string::npos);
  EXPECT_EQ(lineas.find("\nTRAVENOR_PRUEBA_A=del proceso\n"), std::string::npos);
  for (const char* v : {"\nTRAVENOR_PRUEBA_A=de la corrida\n", "\nTRAVENOR_PRUEBA_B=queda\n",
                        "\nTRAVENOR_PRUEBA_C=nueva\n"})
    EXPECT_NE(lineas.find(v), std::string::npos) << v << " in " << c.salida;
  EXPECT_STREQ(std::getenv("XDG_RUNTIME_DIR"), "/run/user/prueba");
  EXPECT_STREQ(std::getenv("TRAVENOR_PRUEBA_A"), "del proceso");
  EXPECT_EQ(std::getenv("TRAVENOR_PRUEBA_C"), nullptr);
  for (const char* n : {"XDG_RUNTIME_DIR", "TRAVENOR_PRUEBA_A", "TRAVENOR_PRUEBA_B"}) ::unsetenv(n);
}

// Signals arriving while the run is awaited lose none of its output nor its status.
TEST(Corra, ASignalDuringTheRunLosesNothing) {
  Interrupciones interrupciones;
  const Corrida c =
      Corra("/bin/sh", {"-c", "sleep 0.3; echo hecho; echo aviso >&2; sleep 0.2; exit 3"});
  EXPECT_EQ(c.estado, 3);
  EXPECT_EQ(c.salida, "hecho\n");
  EXPECT_EQ(c.error, "aviso\n");
}

// A tool that does not end, with its output open or closed, is killed at its time
// limit and fails the test that ran it, naming it.
TEST(Corra, AToolThatDoesNotEndIsKilledAndFailsTheTest) {
  for (const char* guion : {"echo empieza; sleep 60", "exec >&- 2>&-; sleep 60"}) {
    SCOPED_TRACE(guion);
    Corrida c;
    EntornoCorrida entorno;
    entorno.segundos = 1;
    EXPECT_NONFATAL_FAILURE(c = Corra("/bin/sh", {"-c", guion}, entorno), "/bin/sh still ran after 1 s");
    EXPECT_EQ(c.estado, -1);
  }
}

// A tool's children go with it: the one of a tool that hangs, the one that holds the
// output of a tool that ended, and the one left running by a tool that ended at once.
// Only the first two fail the test.
TEST(Corra, WhatAToolStartedDoesNotOutliveTheRun) {
  struct Caso {
    const char* guion;  // prints the pid of the child it starts
    bool falla;
  };
  const Caso casos[] = {
      {"sleep 60 & echo $!; sleep 60", true},
      {"sleep 60 & echo $!", true},
      {"sleep 60 >/dev/null 2>&1 & echo $!", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.guion);
    Corrida r;
    EntornoCorrida entorno;
    entorno.segundos = 1;
    if (c.falla)
      EXPECT_NONFATAL_FAILURE(r = Corra("/bin/sh", {"-c", c.guion}, entorno), "/bin/sh still ran after 1 s");
    else
      r = Corra("/bin/sh", {"-c", c.guion}, entorno);
    EXPECT_EQ(r.estado, c.falla ? -1 : 0);
    pid_t hijo = 0;
    ASSERT_TRUE(std::istringstream(r.salida) >> hijo) << r.salida;
    if (Vive(hijo)) {
      ADD_FAILURE() << "the child " << hijo << " outlived the run";
      ::kill(hijo, SIGKILL);
    }
  }
}
