// The four tools leave the temporary folder as they found it, whatever runtime
// folder the environment names for Qt: none, one others may enter, a proper one, a
// symbolic link to a proper one, or one of another user's (Qt takes none of the last
// two, and would leave a folder of its own behind).
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HerramientaPrueba.h"

namespace {

namespace fs = std::filesystem;

class CarpetaTemporal : public ProyectoHerramientas {
 protected:
  void SetUp() override {
    ProyectoHerramientas::SetUp();
    Guarde("V1", 2);
    p_.BDProyecto.Cerrar();
    temporales_ = Carpeta("tmp");
    Carpeta("abierta", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                           fs::perms::others_exec);
    Carpeta("privada", fs::perms::owner_all);
    fs::create_directory_symlink(dir_ / "privada", dir_ / "enlace");
  }

  // The folder's names and modes.
  static std::vector<std::string> Contenido(const fs::path& carpeta) {
    std::vector<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(carpeta))
      r.push_back(e.path().string() + " " + std::to_string(static_cast<int>(e.status().permissions())));
    return r;
  }

  fs::path temporales_;
};

// The names made in a folder while it is watched, those removed again included.
class Vigia {
 public:
  explicit Vigia(const fs::path& carpeta) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(::inotify_add_watch(fd_, carpeta.c_str(), IN_CREATE), 0) << carpeta;
  }
  ~Vigia() { ::close(fd_); }
  Vigia(const Vigia&) = delete;
  Vigia& operator=(const Vigia&) = delete;

  std::vector<std::string> Hechos() const {
    std::vector<std::string> r;
    alignas(inotify_event) char bloque[4096];
    ssize_t n;
    while ((n = ::read(fd_, bloque, sizeof bloque)) > 0)
      for (const char* p = bloque; p < bloque + n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(p);
        if (e->len) r.emplace_back(e->name);
        p += sizeof(inotify_event) + e->len;
      }
    return r;
  }

 private:
  int fd_;
};

TEST_F(CarpetaTemporal, EachToolLeavesTheTemporaryFolderAsItWas) {
  struct Caso {
    const char* nombre;
    std::string programa;
    std::vector<std::string> argumentos;
    int estado;
  };
  const Caso casos[] = {
      {"drawing", TRAVENOR_DIBUJO, {ruta_, "V1", Ruta("v.png"), "--vista", "diseno"}, 0},
      {"drawing of a beam that is not there", TRAVENOR_DIBUJO, {ruta_, "NO", Ruta("v.png")}, 1},
      {"drawing with a wrong option", TRAVENOR_DIBUJO, {ruta_, "V1", Ruta("v.png"), "--zoom", "0"}, 1},
      {"report", TRAVENOR_REPORTE, {ruta_, Ruta("r.pdf"), "--diagramas"}, 0},
      {"report of a beam that is not there", TRAVENOR_REPORTE, {ruta_, Ruta("r.htm"), "--viga", "NO"}, 1},
      {"report of a wrong suffix", TRAVENOR_REPORTE, {ruta_, Ruta("r.doc")}, 1},
      {"CAD project", TRAVENOR_CAD, {ruta_, Ruta("c.Cad"), "--nuevo"}, 0},
      {"CAD project of a beam that is not there", TRAVENOR_CAD, {ruta_, Ruta("d.Cad"), "--nuevo", "NO"}, 1},
      {"analysis", TRAVENOR_ANALISIS, {ruta_, "V1", "--estaciones", "4"}, 0},
      {"analysis of a beam that is not there", TRAVENOR_ANALISIS, {ruta_, "NO"}, 1},
  };
  const std::string tmpdir = "TMPDIR=" + temporales_.string();
  std::vector<std::vector<std::string>> entornos = {
      {tmpdir},
      {tmpdir, "XDG_RUNTIME_DIR=" + (dir_ / "abierta").string()},
      {tmpdir, "XDG_RUNTIME_DIR=" + (dir_ / "privada").string()},
      {tmpdir, "XDG_RUNTIME_DIR=" + (dir_ / "enlace").string()},
  };
  // Only the administrator may give a folder away.
  if (::geteuid() == 0) {
    const fs::path ajena = Carpeta("ajena", fs::perms::owner_all);
    ASSERT_EQ(::chown(ajena.c_str(), 65534, 65534), 0);
    entornos.push_back({tmpdir, "XDG_RUNTIME_DIR=" + ajena.string()});
  }
  const auto antes = Contenido(dir_);
  for (const Caso& c : casos)
    for (const auto& variables : entornos) {
      SCOPED_TRACE(std::string(c.nombre) + " with " + variables.back());
      const Corrida r = Corra(c.programa, c.argumentos, {variables});
      EXPECT_EQ(r.estado, c.estado) << r.error;
      EXPECT_EQ(Contenido(temporales_), std::vector<std::string>{});
      for (const char* carpeta : {"abierta", "privada", "ajena"})
        if (fs::exists(dir_ / carpeta)) {
          EXPECT_EQ(Contenido(dir_ / carpeta), std::vector<std::string>{}) << carpeta;
        }
    }
  // Only the outputs were added.
  auto ahora = Contenido(dir_);
  std::erase_if(ahora, [](const std::string& e) {
    for (const char* salida : {"/v.png ", "/r.pdf ", "/c.Cad "})
      if (e.find(salida) != std::string::npos) return true;
    return false;
  });
  EXPECT_EQ(ahora, antes);
}

// A temporary folder the user may not write: the report, which keeps its work
// database there, says which folder and why, and writes nothing.
TEST_F(CarpetaTemporal, ATemporaryFolderTheUserMayNotWriteIsNamedWithItsReason) {
  if (!PuedeCorrerComoUsuario()) GTEST_SKIP() << "setpriv is needed to run as another user";
  const fs::perms leer = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                         fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  const fs::path cerrada = Carpeta("cerrada", leer), casa = Carpeta("casa");
  for (const fs::path& p : {dir_ / "privada", casa}) DeUsuario(p);
  const Corrida r = CorraComoUsuario(TRAVENOR_REPORTE, {ruta_, Ruta("r.pdf")},
                                     {{"TMPDIR=" + cerrada.string(), "XDG_RUNTIME_DIR=" + (dir_ / "privada").string(),
                                       "HOME=" + casa.string()}});
  EXPECT_EQ(r.estado, 1);
  EXPECT_EQ(r.error, "No se pudo crear una carpeta temporal en " + cerrada.string() + ": permiso denegado.\n");
  EXPECT_FALSE(fs::exists(Ruta("r.pdf")));
  EXPECT_EQ(Contenido(cerrada), std::vector<std::string>{});
}


// A temporary folder that does not exist, the tools run from a folder they may write:
// neither the runtime folder nor the report's work folder is made there, even for a
// moment; the report says which folder is missing, and the other tools, which need
// no folder of their own, do their work. (Run as a user who is not the administrator,
// who may not write the root folder, where Qt would make its own runtime folder.)
TEST_F(CarpetaTemporal, ATemporaryFolderThatDoesNotExistIsNamedAndNothingIsMadeInTheCurrentFolder) {
  if (!PuedeCorrerComoUsuario()) GTEST_SKIP() << "setpriv is needed to run as another user";
  const fs::path actual = Carpeta("actual"), salidas = Carpeta("salidas"), casa = Carpeta("casa");
  const fs::path falta = dir_ / "falta", proyecto = salidas / "p.vig";
  fs::copy_file(ruta_, proyecto);
  for (const fs::path& p : {actual, salidas, casa, proyecto}) DeUsuario(p);
  struct Caso {
    const char* nombre;
    std::string programa;
    std::vector<std::string> argumentos;
    int estado;
    std::string error;
  };
  const Caso casos[] = {
      {"report", TRAVENOR_REPORTE, {proyecto, salidas / "r.pdf"}, 1,
       "No se pudo crear una carpeta temporal en " + falta.string() + ": la carpeta no existe.\n"},
      {"drawing", TRAVENOR_DIBUJO, {proyecto, "V1", salidas / "v.png"}, 0, ""},
      {"CAD project", TRAVENOR_CAD, {proyecto, salidas / "c.Cad", "--nuevo"}, 0, ""},
      {"analysis", TRAVENOR_ANALISIS, {proyecto, "V1"}, 0, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Vigia vigia(actual);
    EntornoCorrida entorno{{"TMPDIR=" + falta.string(), "HOME=" + casa.string()}};
    entorno.carpeta = actual;
    const Corrida r = CorraComoUsuario(c.programa, c.argumentos, entorno);
    EXPECT_EQ(r.estado, c.estado) << r.error;
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(vigia.Hechos(), std::vector<std::string>{});
    EXPECT_EQ(Contenido(actual), std::vector<std::string>{});
  }
  EXPECT_FALSE(fs::exists(salidas / "r.pdf"));
  EXPECT_FALSE(fs::exists(falta));
}

}  // namespace
