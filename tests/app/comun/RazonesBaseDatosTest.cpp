// The tools' line when a database cannot be opened or written: under a file-size
// limit, on a full disk and for a project the user may not read, one Spanish line
// on standard error names the file and the cause. SQLite's English never shows,
// and no beam is blamed for what the disk or the limit did.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "HerramientaPrueba.h"

namespace {

namespace fs = std::filesystem;

// One line of ours holding `fragmentos`: no reason of SQLite's, no beam blamed.
void ExpectSoloNuestraLinea(const Corrida& c, const std::vector<std::string>& fragmentos) {
  ExpectRechazo(c, fragmentos.front());
  for (const std::string& f : fragmentos) EXPECT_NE(c.error.find(f), std::string::npos) << c.error;
  for (int codigo = SQLITE_ERROR; codigo <= SQLITE_WARNING; ++codigo)
    EXPECT_EQ(c.error.find(sqlite3_errstr(codigo)), std::string::npos) << c.error;
  EXPECT_NE(c.error.rfind("Viga ", 0), 0u) << "no beam is to blame: " << c.error;
}

class RazonesDeLaBase : public ProyectoHerramientas {
 protected:
  void SetUp() override {
    ProyectoHerramientas::SetUp();
    Guarde("V1", 3);
    Guarde("V2", 2);
    p_.BDProyecto.Cerrar();
    temporales_ = Carpeta("tmp");
    xdg_ = Carpeta("xdg", fs::perms::owner_all);
  }

  EntornoCorrida Entorno(long limite = 0) const {
    return {{"TMPDIR=" + temporales_.string(), "XDG_RUNTIME_DIR=" + xdg_.string()}, limite};
  }

  // The tools' temporary folder holds nothing after a run.
  void ExpectNadaTemporal() const {
    for (const auto& e : fs::directory_iterator(temporales_)) ADD_FAILURE() << e.path() << " left behind";
  }

  fs::path temporales_, xdg_;
};

// The limit is named whichever layer meets it: the copy of a template (our own
// write) or SQLite's write of the report's pictures or of an appended beam.
TEST_F(RazonesDeLaBase, TheFileSizeLimitIsNamedWhicheverLayerMeetsIt) {
  const std::string cad = Ruta("Obra.Cad"), nueva = Ruta("Nueva.Cad");
  ASSERT_EQ(Corra(TRAVENOR_CAD, {ruta_, cad, "--nuevo", "V1"}, Entorno()).estado, 0);
  const std::string temporal = "Temporal.mdb\"";
  struct Caso {
    const char* nombre;
    std::string programa;
    std::vector<std::string> argumentos;
    long limite;
    std::string tamano, nombrado;
  };
  const Caso casos[] = {
      {"report, its work database's copy", TRAVENOR_REPORTE, {ruta_, Ruta("r.pdf")}, 8 << 10, "8 KB", temporal},
      {"report, 16 KB", TRAVENOR_REPORTE, {ruta_, Ruta("r.pdf"), "--diagramas"}, 16 << 10, "16 KB", temporal},
      {"report, 256 KB", TRAVENOR_REPORTE, {ruta_, Ruta("r.pdf"), "--diagramas"}, 256 << 10, "256 KB", temporal},
      {"report, 2 MB", TRAVENOR_REPORTE, {ruta_, Ruta("r.xlsx"), "--diagramas"}, 2 << 20, "2 MB", temporal},
      {"new CAD project", TRAVENOR_CAD, {ruta_, nueva, "--nuevo"}, 16 << 10, "16 KB", "\"" + nueva + "\""},
      {"appending beyond the limit", TRAVENOR_CAD, {ruta_, cad, "--anexar", "V2"}, 16 << 10, "16 KB",
       "\"" + cad + "\""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string proyecto = Bytes(ruta_), antes = Bytes(cad);
    const auto entradas = Entradas();
    ExpectSoloNuestraLinea(Corra(c.programa, c.argumentos, Entorno(c.limite)),
                           {"(RLIMIT_FSIZE, ulimit -f) de " + c.tamano, c.nombrado});
    EXPECT_EQ(Entradas(), entradas);
    EXPECT_TRUE(Bytes(ruta_) == proyecto);
    EXPECT_TRUE(Bytes(cad) == antes) << "the CAD project is as it was";
    ExpectNadaTemporal();
  }
}

// Appending to a CAD project already larger than the file-size limit, the beam's
// pages past the limit could be neither written nor put back: the tool writes
// nothing, names the limit, and leaves the project as it was, with no journal. The
// example's concrete beams make an 88 KB CAD project, and appending one of them
// changes pages past 48 KB while its journal stays below.
TEST_F(RazonesDeLaBase, AnAppendToACadProjectBeyondTheLimitLeavesItAsItWas) {
  const std::string ejemplo = std::string(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/Ejemplo Demostrativo.vig";
  const std::string cad = Ruta("Obra.Cad");
  ASSERT_EQ(Corra(TRAVENOR_CAD, {ejemplo, cad, "--nuevo"}, Entorno()).estado, 0);
  ASSERT_GT(fs::file_size(cad), 80u << 10);
  const std::string antes = Bytes(cad);
  const auto entradas = Entradas();
  ExpectSoloNuestraLinea(Corra(TRAVENOR_CAD, {ejemplo, cad, "--anexar", "V-1 AZOTEA"}, Entorno(48 << 10)),
                         {"(RLIMIT_FSIZE, ulimit -f) de 48 KB", "\"" + cad + "\""});
  EXPECT_EQ(Entradas(), entradas);
  EXPECT_TRUE(Bytes(cad) == antes);
  ExpectNadaTemporal();
}

// A database in write-ahead-log mode whose index (its -shm) cannot be made: the tool's
// line names the index and why, and nothing is left beside the file that was not there
// before (SQLite makes the -wal before the index). A drawing of such a project under a
// file-size limit of 16 KB, and an append to such a CAD project under 4 KB, with a
// folder or a link in the place of its -shm.
TEST_F(RazonesDeLaBase, AWalModeFileWhoseIndexCannotBeMadeIsNamedAndLeftAsItWas) {
  const std::string cad = Ruta("Obra.Cad"), proyecto = Ruta("Registro.vig");
  ASSERT_EQ(Corra(TRAVENOR_CAD, {ruta_, cad, "--nuevo", "V1"}, Entorno()).estado, 0);
  fs::copy_file(ruta_, proyecto);
  for (const std::string& r : {cad, proyecto}) {
    sqlite3* db = nullptr;
    sqlite3_open(r.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  const auto indice = [](const std::string& r) {
    return "el índice compartido de la base de datos \"" + r + "\" (su archivo -shm, en la misma carpeta)";
  };
  const std::string limite = ": el archivo llegó al límite de tamaño de archivo del proceso (RLIMIT_FSIZE, ulimit -f) de ";
  struct Caso {
    const char* nombre;
    std::string programa;
    std::vector<std::string> argumentos;
    long limite;
    std::function<void(const std::string& shm)> enSuLugar;  // what stands as the -shm, if anything
    std::string archivo, linea;
  };
  const auto nada = [](const std::string&) {};
  const Caso casos[] = {
      {"drawing under 16 KB", TRAVENOR_DIBUJO, {proyecto, "V1", Ruta("v.png")}, 16 << 10, nada, proyecto,
       "No se pudo leer o escribir " + indice(proyecto) + limite + "16 KB.\n"},
      {"append under 4 KB", TRAVENOR_CAD, {ruta_, cad, "--anexar", "V2"}, 4 << 10, nada, cad,
       "No se pudo leer o escribir " + indice(cad) + limite + "4 KB.\n"},
      {"append, a folder as the -shm", TRAVENOR_CAD, {ruta_, cad, "--anexar", "V2"}, 0,
       [](const std::string& shm) { fs::create_directory(shm); }, cad,
       "No se pudo abrir " + indice(cad) + ": es una carpeta.\n"},
      {"append, a link as the -shm", TRAVENOR_CAD, {ruta_, cad, "--anexar", "V2"}, 0,
       [](const std::string& shm) { fs::create_symlink("otro", shm); }, cad,
       "No se pudo abrir " + indice(cad) + ": es un enlace simbólico, que el programa no sigue.\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.enSuLugar(c.archivo + "-shm");
    const std::string antes = Bytes(c.archivo);
    const auto entradas = Entradas();
    const Corrida r = Corra(c.programa, c.argumentos, Entorno(c.limite));
    EXPECT_EQ(r.error, c.linea);
    ExpectSoloNuestraLinea(r, {c.linea});
    EXPECT_EQ(Entradas(), entradas);
    EXPECT_TRUE(Bytes(c.archivo) == antes);
    ExpectNadaTemporal();
    fs::remove(c.archivo + "-shm");
  }
}

// A project the user may not read, or inside a folder the user may not read: the
// file and the system's reason, nothing else (a file hidden so is not missing).
TEST_F(RazonesDeLaBase, AProjectTheUserMayNotReadIsNamedWithItsReason) {
  const fs::path cerrada = Carpeta("cerrada");
  const std::string encerrado = (cerrada / "Obra.vig").string();
  fs::copy_file(ruta_, encerrado);
  if (!PuedeCorrerComoUsuario()) GTEST_SKIP() << "setpriv is needed to run as another user";
  EntornoCorrida entorno = Entorno();
  const fs::path casa = Carpeta("casa");
  for (const fs::path& p : {temporales_, xdg_, casa}) DeUsuario(p);
  entorno.variables.push_back("HOME=" + casa.string());
  struct Cerrado {
    const char* nombre;
    std::string proyecto, cerrado;  // the project given and what the user may not read
    mode_t modo;
  };
  const Cerrado cerrados[] = {
      {"unreadable file", ruta_, ruta_, 0},
      {"unreadable folder", encerrado, cerrada.string(), 0},
  };
  for (const Cerrado& k : cerrados) {
    SCOPED_TRACE(k.nombre);
    ::chmod(k.cerrado.c_str(), k.modo);
    struct Caso {
      std::string herramienta;
      std::vector<std::string> argumentos;
    };
    const Caso casos[] = {
        {TRAVENOR_ANALISIS, {k.proyecto, "V1"}},
        {TRAVENOR_DIBUJO, {k.proyecto, "V1", Ruta("v.png")}},
        {TRAVENOR_REPORTE, {k.proyecto, Ruta("r.pdf")}},
        {TRAVENOR_CAD, {k.proyecto, Ruta("c.Cad"), "--nuevo"}},
    };
    const std::string linea =
        "No se pudo abrir el archivo de la base de datos \"" + k.proyecto + "\": permiso denegado.\n";
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.herramienta);
      const auto entradas = Entradas();
      const Corrida r = CorraComoUsuario(c.herramienta, c.argumentos, entorno);
      EXPECT_EQ(r.estado, 1);
      EXPECT_EQ(r.salida, "");
      EXPECT_EQ(r.error, linea);
      EXPECT_EQ(Entradas(), entradas);
      ExpectNadaTemporal();
    }
    ::chmod(k.cerrado.c_str(), k.cerrado == ruta_ ? 0600 : 0700);
  }
}

// A full disk, on a small file system of a mount namespace of the run's own: the
// report's temporary folder, and the folder of a CAD project a beam is appended to.
TEST_F(RazonesDeLaBase, AFullDiskIsNamedForTheFileThatTookNoMore) {
  const Corrida prueba =
      Corra("/usr/bin/unshare", {"-m", "--", "/bin/sh", "-c", "mount -t tmpfs -o size=8k tmpfs \"$0\"",
                                 temporales_.string()});
  if (prueba.estado != 0) GTEST_SKIP() << "a private tmpfs cannot be mounted here: " << prueba.error;
  const std::string cad = Ruta("Obra.Cad");
  ASSERT_EQ(Corra(TRAVENOR_CAD, {ruta_, cad, "--nuevo", "V1"}, Entorno()).estado, 0);
  const fs::path lleno = dir_ / "lleno";
  fs::create_directory(lleno);
  const std::string enLleno = (lleno / "Obra.Cad").string(), restos = Ruta("restos");
  // $1: the folder given a file system of $2 bytes; $3: a file copied into it
  // first and compared after; then the tool. What the temporary folder still
  // holds, and a copy that changed, go to the file "restos".
  const std::string guion =
      "mount -t tmpfs -o size=$2 tmpfs \"$1\" || exit 99\n"
      "if [ -n \"$3\" ]; then cp \"$3\" \"$1/\" || exit 98; fi\n"
      "d=$1 o=$3 && shift 3\n"
      "\"$@\"; s=$?\n"
      "ls -A \"$TMPDIR\" > \"" + restos + "\"\n"
      "if [ -n \"$o\" ]; then cmp -s \"$o\" \"$d/${o##*/}\" || echo cambiado >> \"" + restos + "\"; fi\n"
      "exit $s\n";
  struct Caso {
    const char* nombre;
    std::string carpeta, tamano, copia;
    std::vector<std::string> herramienta;
    std::string linea;  // empty: checked by its parts
    std::vector<std::string> fragmentos;
  };
  const std::string tmp = temporales_.string();
  const Caso casos[] = {
      {"the work database's copy", tmp, "8k", "", {TRAVENOR_REPORTE, ruta_, Ruta("r.pdf")}, "",
       {"No se pudo escribir el archivo \"" + tmp + "/", "/Temporal.mdb\": no queda espacio en el disco\n"}},
      {"the report's pictures", tmp, "256k", "", {TRAVENOR_REPORTE, ruta_, Ruta("r.pdf")}, "",
       {"No queda espacio en el disco para la base de datos \"" + tmp + "/", "/Temporal.mdb\".\n"}},
      {"an appended beam", lleno.string(), std::to_string(fs::file_size(cad) + 4096), cad,
       {TRAVENOR_CAD, ruta_, enLleno, "--anexar", "V2"},
       "No queda espacio en el disco para la base de datos \"" + enLleno + "\".\n", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<std::string> argumentos = {"-m", "--", "/bin/sh", "-c", guion, "sh", c.carpeta, c.tamano, c.copia};
    argumentos.insert(argumentos.end(), c.herramienta.begin(), c.herramienta.end());
    const std::string proyecto = Bytes(ruta_);
    const Corrida r = Corra("/usr/bin/unshare", argumentos, Entorno());
    std::vector<std::string> fragmentos = c.fragmentos;
    if (!c.linea.empty()) {
      EXPECT_EQ(r.error, c.linea);
      fragmentos = {c.linea};
    }
    ExpectSoloNuestraLinea(r, fragmentos);
    EXPECT_EQ(Bytes(restos), "") << "left in the temporary folder, or the CAD project changed";
    EXPECT_TRUE(Bytes(ruta_) == proyecto);
  }
}

}  // namespace
