// The four tools under a file-size limit (a shell's `ulimit -f`): a write beyond it
// fails as on a full disk, reported in one Spanish line with status 1, and the tool
// removes what it made on the way out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HerramientaPrueba.h"

namespace {

namespace fs = std::filesystem;

class LimiteDeArchivo : public ProyectoHerramientas {
 protected:
  void SetUp() override {
    ProyectoHerramientas::SetUp();
    Guarde("V1", 3);
    p_.BDProyecto.Cerrar();
    temporales_ = Carpeta("tmp");
    salidas_ = Carpeta("salidas");
    Carpeta("xdg", fs::perms::owner_all);
  }

  // The tools' TMPDIR; where a shell writes an output. Qt's runtime folder lies apart.
  fs::path temporales_, salidas_;
};

TEST_F(LimiteDeArchivo, EachToolReportsTheLimitAndLeavesNothingBehind) {
  // The shell sets the limit in 512-byte blocks and runs the tool as a user's shell
  // would, SIGXFSZ at its default; the analysis writes its standard output to a file.
  const std::string conLimite = "ulimit -f 8 && exec \"$@\"";
  const std::string salidaEnArchivo = "ulimit -f 8 && s=$1 && shift && exec \"$@\" > \"$s\"";
  const std::string json = (salidas_ / "v.json").string();
  struct Caso {
    const char* nombre;
    std::string guion;
    std::vector<std::string> argumentos;
    std::string fragmento;
  };
  const Caso casos[] = {
      {"drawing", conLimite, {TRAVENOR_DIBUJO, ruta_, "V1", Ruta("v.png")}, "No se pudo escribir"},
      {"report", conLimite, {TRAVENOR_REPORTE, ruta_, Ruta("r.pdf")}, "No se pudo escribir"},
      {"CAD project", conLimite, {TRAVENOR_CAD, ruta_, Ruta("c.Cad"), "--nuevo"}, "\"" + Ruta("c.Cad") + "\""},
      {"analysis", salidaEnArchivo, {json, TRAVENOR_ANALISIS, ruta_, "V1", "--estaciones", "2000"},
       "No se pudo escribir la salida"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto entradas = Entradas();
    std::vector<std::string> argumentos = {"-c", c.guion, "sh"};
    argumentos.insert(argumentos.end(), c.argumentos.begin(), c.argumentos.end());
    ExpectRechazo(Corra("/bin/sh", argumentos, {{"TMPDIR=" + temporales_.string(), "XDG_RUNTIME_DIR=" + (dir_ / "xdg").string()}}), c.fragmento);
    EXPECT_EQ(Entradas(), entradas);
    for (const auto& e : fs::directory_iterator(temporales_)) ADD_FAILURE() << e.path() << " left behind";
  }
}

}  // namespace
