// The four tools stopped midway by the signals of a closed terminal, Ctrl+C or a kill:
// each removes what it made (its runtime folder, the report's work folder, the half-
// built CAD project and its journal), leaves its output as it was, and ends with the
// signal, as a tool without a handler would.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "HerramientaPrueba.h"

namespace {

namespace fs = std::filesystem;

class Interrupcion : public ProyectoHerramientas {
 protected:
  void SetUp() override {
    ProyectoHerramientas::SetUp();
    // Enough beams that the CAD export is still at work when the test catches it.
    for (int k = 1; k <= 30; ++k) Guarde("V" + std::to_string(k), 4);
    temporales_ = Carpeta("tmp");
    salidas_ = Carpeta("salidas");
    Escriba(temporales_ / "senuelo", "del usuario");
  }

  static void Escriba(const fs::path& ruta, const std::string& bytes) { std::ofstream(ruta) << bytes; }
  static std::string Lea(const fs::path& ruta) {
    std::ifstream f(ruta);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  // Whether the child runs `programa`: until it does, it is the test's fork, with the
  // test's own files open and the signals as the test has them.
  static bool Ejecuta(pid_t pid, const std::string& programa) {
    std::error_code e;
    return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", e) == fs::weakly_canonical(programa, e);
  }

  // Whether the tool holds the project file open.
  bool TieneProyecto(pid_t pid) const {
    const fs::path proyecto = fs::canonical(ruta_);
    std::error_code e;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", e))
      if (fs::read_symlink(fd.path(), e) == proyecto) return true;
    return false;
  }
  // Whether an entry of `carpeta` begins with `prefijo` and, when `dentro` is given,
  // holds it.
  static bool Hay(const fs::path& carpeta, const std::string& prefijo, const std::string& dentro = {}) {
    for (const auto& e : fs::directory_iterator(carpeta))
      if (e.path().filename().string().rfind(prefijo, 0) == 0 && (dentro.empty() || fs::exists(e.path() / dentro)))
        return true;
    return false;
  }

  struct Caso {
    const char* nombre;
    std::string programa;
    std::vector<std::string> argumentos;
    bool bloqueado;
    std::function<bool(pid_t)> enMedio;
    std::string salida;  // the output file; empty for standard output
  };

  // Each tool, and where it is midway.
  std::vector<Caso> Casos() {
    const std::string png = (salidas_ / "v.png").string(), pdf = (salidas_ / "r.pdf").string(),
                      cad = (salidas_ / "c.Cad").string();
    return {
        {"analysis, waiting for the project", TRAVENOR_ANALISIS, {ruta_, "V1"}, true,
         [this](pid_t p) { return TieneProyecto(p); }, ""},
        {"drawing, its runtime folder made", TRAVENOR_DIBUJO, {ruta_, "V1", png}, true,
         [this](pid_t p) { return TieneProyecto(p) && Hay(temporales_, "travenor-"); }, png},
        {"report, its work database made", TRAVENOR_REPORTE, {ruta_, pdf, "--diagramas"}, true,
         [this](pid_t p) { return TieneProyecto(p) && Hay(temporales_, "travenor-reporte-", "Temporal.mdb"); }, pdf},
        {"CAD project, half built", TRAVENOR_CAD, {ruta_, cad, "--nuevo"}, false,
         [this](pid_t) { return Hay(salidas_, "c.Cad."); }, cad},
    };
  }

  // The tool's way from its start to its end by `senal`: the project is locked from
  // the start when `bloqueado` (the tool waits for it), else once `enMedio` holds.
  // The signal comes once `enMedio` holds. When `ignorada`, the tool starts with the
  // signal ignored, and the project is let go as the signal is sent, for the tool to
  // go on. The wait status; what the tool wrote to its output and error in `error`.
  int Detenga(const Caso& c, int senal, std::string& error, bool ignorada = false) {
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0) return -1;
    if (c.bloqueado) p_.BDProyecto.Ejecutar("BEGIN EXCLUSIVE");
    EntornoCorrida entorno{{"TMPDIR=" + temporales_.string()}};
    if (ignorada) entorno.ignorada = senal;
    const pid_t hijo = Lance(c.programa, c.argumentos, entorno, tubo[1], tubo[1]);
    ::close(tubo[1]);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    siginfo_t fin{};
    bool alli = false;
    while (!(alli = Ejecuta(hijo, c.programa) && c.enMedio(hijo)) && std::chrono::steady_clock::now() < limite &&
           ::waitid(P_PID, static_cast<id_t>(hijo), &fin, WEXITED | WNOHANG | WNOWAIT) == 0 && fin.si_pid == 0)
      ::poll(nullptr, 0, 2);
    EXPECT_TRUE(alli) << "the tool never got midway";
    if (!c.bloqueado) p_.BDProyecto.Ejecutar("BEGIN EXCLUSIVE");
    ::kill(hijo, senal);
    if (ignorada) p_.BDProyecto.Ejecutar("ROLLBACK");
    int estado = -1;
    while (::waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
    }
    if (!ignorada) p_.BDProyecto.Ejecutar("ROLLBACK");
    char bloque[4096];
    for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof bloque)) > 0;) error.append(bloque, static_cast<size_t>(n));
    ::close(tubo[0]);
    return estado;
  }

  fs::path temporales_, salidas_;
};

TEST_F(Interrupcion, EachToolStoppedMidwayRemovesWhatItMadeAndEndsWithTheSignal) {
  const auto casos = Casos();
  const auto entradas = Entradas();
  for (const Caso& c : casos)
    for (const int senal : {SIGINT, SIGTERM, SIGHUP}) {
      SCOPED_TRACE(std::string(c.nombre) + ", " + ::sigabbrev_np(senal));
      for (const Caso& k : casos)
        if (!k.salida.empty()) Escriba(k.salida, "anterior");
      std::string error;
      const int estado = Detenga(c, senal, error);
      EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == senal) << "status " << estado << ": " << error;
      for (const auto& e : fs::directory_iterator(temporales_))
        if (e.path().filename() != "senuelo") ADD_FAILURE() << e.path() << " left behind";
      EXPECT_EQ(Lea(temporales_ / "senuelo"), "del usuario");
      for (const auto& e : fs::directory_iterator(salidas_))
        EXPECT_TRUE(Lea(e.path()) == "anterior") << e.path() << " is no output left as it was";
      EXPECT_EQ(Entradas(), entradas);
    }
}

// A tool started with SIGHUP ignored (under nohup) keeps it ignored: a closed
// terminal neither cleans up after it nor ends it, and it finishes its output.
TEST_F(Interrupcion, EachToolStartedWithTheHangupIgnoredFinishesItsOutput) {
  const auto entradas = Entradas();
  for (const Caso& c : Casos()) {
    SCOPED_TRACE(c.nombre);
    if (!c.salida.empty()) Escriba(c.salida, "anterior");
    std::string salida;
    const int estado = Detenga(c, SIGHUP, salida, true);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "status " << estado << ": " << salida;
    if (c.salida.empty()) {
      EXPECT_NE(salida.find("\"juntas\""), std::string::npos) << salida;
    } else {
      EXPECT_GT(fs::file_size(c.salida), std::string("anterior").size()) << c.salida;
    }
    for (const auto& e : fs::directory_iterator(temporales_))
      if (e.path().filename() != "senuelo") ADD_FAILURE() << e.path() << " left behind";
    EXPECT_EQ(Entradas(), entradas);
  }
}

}  // namespace
