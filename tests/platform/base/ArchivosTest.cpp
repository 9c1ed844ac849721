#include "Archivos.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <atomic>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include "ErrorQor.h"
#include "Laterales.h"
#include "Senales.h"

namespace fs = std::filesystem;

namespace {
// Set by a test that wants Ctrl+C the moment a new file beside a destination is made.
std::atomic<bool> interrumpaAlCrear{false};
}  // namespace

// The system's own, which raises SIGINT right after making the file when asked.
extern "C" int mkostemp(char* plantilla, int opciones) {
  using Original = int (*)(char*, int);
  static const auto original = reinterpret_cast<Original>(::dlsym(RTLD_NEXT, "mkostemp"));
  const int fd = original(plantilla, opciones);
  if (interrumpaAlCrear) ::raise(SIGINT);
  return fd;
}

namespace {

class CarpetaPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    char plantilla[] = "/tmp/archivos-XXXXXX";
    ASSERT_NE(::mkdtemp(plantilla), nullptr);
    carpeta_ = plantilla;
  }
  void TearDown() override { fs::remove_all(carpeta_); }

  std::string Ruta(const std::string& nombre) const { return (carpeta_ / nombre).string(); }
  static void Escriba(const std::string& ruta, const std::string& bytes) {
    std::ofstream(ruta, std::ios::binary) << bytes;
  }
  static std::string Lea(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  std::set<std::string> Entradas() const {
    std::set<std::string> nombres;
    for (const auto& e : fs::directory_iterator(carpeta_)) nombres.insert(e.path().filename());
    return nombres;
  }

  fs::path carpeta_;
};

const std::string kViejo("viejo\0con nulos\xff", 16);
const std::string kNuevo = "contenido nuevo";
// What every SQLite database begins with, the header included.
const std::string kBaseNueva = std::string("SQLite format 3\0", 16) + "páginas nuevas";

}  // namespace

TEST_F(CarpetaPrueba, ReplacesARegularFileKeepingItsPermissions) {
  const std::string ruta = Ruta("Tapiz.qor");
  Escriba(ruta, kViejo);
  ::chmod(ruta.c_str(), 0600);
  ReemplaceArchivo(ruta, kNuevo);
  EXPECT_EQ(Lea(ruta), kNuevo);
  EXPECT_EQ(fs::status(ruta).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Entradas(), std::set<std::string>{"Tapiz.qor"});
}

// What stands at the destination is replaced as an entry: the link's target keeps
// its bytes, the pipe is never opened (opening it for writing would block for ever).
TEST_F(CarpetaPrueba, LinkAndPipeAreReplacedNeverWrittenThrough) {
  const std::string objetivo = Ruta("objetivo.bin"), enlace = Ruta("enlace.qor");
  Escriba(objetivo, kViejo);
  fs::create_symlink(objetivo, enlace);
  ReemplaceArchivo(enlace, kNuevo);
  EXPECT_FALSE(fs::is_symlink(enlace));
  EXPECT_EQ(Lea(enlace), kNuevo);
  EXPECT_EQ(Lea(objetivo), kViejo);

  const std::string tubo = Ruta("tubo.qor");
  ASSERT_EQ(::mkfifo(tubo.c_str(), 0644), 0);
  ReemplaceArchivo(tubo, kNuevo);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(tubo)));
  EXPECT_EQ(Lea(tubo), kNuevo);
  EXPECT_EQ(Entradas(), (std::set<std::string>{"enlace.qor", "objetivo.bin", "tubo.qor"}));
}

TEST_F(CarpetaPrueba, FailureBeforeTheRenameLeavesTheOldFileByteForByte) {
  const std::string ruta = Ruta("Proyecto.vig");
  Escriba(ruta, kViejo);
  EXPECT_THROW(ReemplaceArchivo(ruta,
                                [](ReemplazoArchivo& nuevo) {
                                  nuevo.Escriba("medio escrito");
                                  throw std::runtime_error("falla inyectada");
                                }),
               std::runtime_error);
  EXPECT_EQ(Lea(ruta), kViejo);
  EXPECT_EQ(Entradas(), std::set<std::string>{"Proyecto.vig"});

  // A folder in the place of the file cannot be replaced: the failed rename is
  // reported naming the user's file, not the new file beside it (already removed),
  // and nothing is left.
  const std::string carpeta = Ruta("carpeta");
  fs::create_directory(carpeta);
  Escriba(carpeta + "/dentro", "x");
  try {
    ReemplaceArchivo(carpeta, kNuevo);
    ADD_FAILURE() << "a folder was replaced";
  } catch (const ErrorQor& e) {
    EXPECT_EQ(e.Numero(), ErrRuta);
    EXPECT_EQ(e.Descripcion().rfind("No se pudo reemplazar el archivo \"" + carpeta + "\": ", 0), 0u)
        << e.Descripcion();
    EXPECT_EQ(e.Descripcion().find(carpeta + "."), std::string::npos) << e.Descripcion();
  }
  EXPECT_EQ(Entradas(), (std::set<std::string>{"Proyecto.vig", "carpeta"}));
}

// Ctrl+C between the making of the new file and its listing for the signal's
// clean-up: the file goes with the tool all the same, and the old one stays.
TEST_F(CarpetaPrueba, ASignalRightAfterTheNewFileIsMadeRemovesIt) {
  const std::string ruta = Ruta("o.Cad");
  Escriba(ruta, kViejo);
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    LimpieAlInterrumpir();
    interrumpaAlCrear = true;
    try {
      ReemplazoArchivo nuevo(ruta);
    } catch (...) {
    }
    ::_exit(0);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGINT) << "status " << estado;
  EXPECT_EQ(Lea(ruta), kViejo);
  EXPECT_EQ(Entradas(), std::set<std::string>{"o.Cad"});
}

// What lies beside the file a new one replaces, where SQLite would look for the old
// database's journal: beside a file that is no database it is nobody's and goes;
// a symbolic link is not followed, and a journal whose database a writer holds is
// not taken from it: both are refused, named, and all is left as it was.
TEST_F(CarpetaPrueba, SideFilesOfTheReplacedFile) {
  const std::string ruta = Ruta("o.Cad"), diario = ruta + "-journal", otro = Ruta("otro");
  const auto nombrado = [&ruta](const std::string& causa) {
    return "No se pudo reemplazar \"" + ruta +
           "\" sin recuperar el diario de la base de datos (su archivo -journal, en la misma carpeta): " + causa + ".";
  };
  sqlite3* escritor = nullptr;
  struct Caso {
    const char* nombre;
    std::function<void()> prepare;
    std::string rechazo;  // empty where the new file takes the name
  };
  const Caso casos[] = {
      {"a journal beside a file that is no database",
       [&] {
         Escriba(ruta, kViejo);
         Escriba(diario, "diario de nadie");
       },
       ""},
      {"a symbolic link as -journal",
       [&] {
         Escriba(ruta, kViejo);
         Escriba(otro, "de otro");
         fs::create_symlink(otro, diario);
       },
       nombrado("es un enlace simbólico, que el programa no sigue")},
      {"the journal of a writer at work",
       [&] {
         ASSERT_EQ(sqlite3_open(ruta.c_str(), &escritor), SQLITE_OK);
         ASSERT_EQ(sqlite3_exec(escritor, "CREATE TABLE t (x); BEGIN IMMEDIATE; INSERT INTO t VALUES (1);", nullptr,
                                nullptr, nullptr),
                   SQLITE_OK);
         ASSERT_TRUE(fs::exists(diario));
       },
       nombrado("la base de datos está bloqueada por otro proceso")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (const auto& e : fs::directory_iterator(carpeta_)) fs::remove_all(e.path());
    c.prepare();
    const std::set<std::string> antes = Entradas();
    const std::string viejo = Lea(ruta), viejoDiario = Lea(diario);
    try {
      ReemplaceArchivo(ruta, kBaseNueva);
      EXPECT_EQ(c.rechazo, "");
      EXPECT_EQ(Lea(ruta), kBaseNueva);
      EXPECT_EQ(Entradas(), std::set<std::string>{"o.Cad"});
    } catch (const ErrorQor& e) {
      EXPECT_EQ(e.Descripcion(), c.rechazo);
      EXPECT_EQ(Entradas(), antes);
      EXPECT_EQ(Lea(ruta), viejo);
      EXPECT_EQ(Lea(diario), viejoDiario);
    }
    sqlite3_close(escritor);
    escritor = nullptr;
  }
}

// Where neither the old file nor the new one is a database, what lies beside it is
// none of the replacement's business: a picture's export keeps a file or a folder
// that happens to bear a side file's name.
TEST_F(CarpetaPrueba, ANewFileThatIsNoDatabaseLeavesWhatLiesBesideIt) {
  const std::string ruta = Ruta("o.png");
  Escriba(ruta, kViejo);
  Escriba(ruta + "-journal", "de otro");
  fs::create_directory(ruta + "-wal");
  ReemplaceArchivo(ruta, kNuevo);
  EXPECT_EQ(Lea(ruta), kNuevo);
  EXPECT_EQ(Lea(ruta + "-journal"), "de otro");
  EXPECT_EQ(Entradas(), (std::set<std::string>{"o.png", "o.png-journal", "o.png-wal"}));
}

namespace {

// A writer that dies: `sql` run in a child that ends closing nothing.
void MuerteTrasSql(const std::string& ruta, const std::string& sql) {
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    sqlite3* db = nullptr;
    ::_exit(sqlite3_open(ruta.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK
                ? 0
                : 1);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << sql;
}

// What `sql` gives on `ruta` (its first column, rows joined by commas), or the
// failure's code; `sql` may be a write.
std::string Consulte(const std::string& ruta, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string filas;
  sqlite3_open(ruta.c_str(), &db);
  char* error = nullptr;
  const int rc = sqlite3_exec(
      db, sql.c_str(),
      [](void* salida, int, char** valores, char**) {
        auto& texto = *static_cast<std::string*>(salida);
        texto += (texto.empty() ? "" : ",") + std::string(valores[0] ? valores[0] : "");
        return 0;
      },
      &filas, &error);
  sqlite3_free(error);
  sqlite3_close(db);
  return rc == SQLITE_OK ? filas : "código " + std::to_string(rc);
}

}  // namespace

// The old database takes its side files back rather than losing them: it reads as
// its last commit left it, nothing beside it, whether the new file then takes its
// name or not; and no writer gets in until then.
TEST_F(CarpetaPrueba, TheOldDatabaseTakesItsSideFilesBackAndHoldsItsLock) {
  const std::string ruta = Ruta("o.Cad");
  struct Caso {
    const char* nombre;
    std::string muerte;
    const char* filas;
  };
  const Caso casos[] = {
      {"a writer killed in its transaction",
       "PRAGMA cache_size = 1; BEGIN; DELETE FROM t; CREATE TABLE relleno (x); WITH RECURSIVE n (i) AS "
       "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO relleno SELECT randomblob(3000) FROM n;",
       "1,2,3"},
      {"a WAL-mode writer killed after its commit",
       "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; DELETE FROM t; INSERT INTO t VALUES (9);", "9"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (const auto& e : fs::directory_iterator(carpeta_)) fs::remove_all(e.path());
    ASSERT_EQ(Consulte(ruta, "CREATE TABLE t (x); INSERT INTO t VALUES (1), (2), (3);"), "");
    MuerteTrasSql(ruta, c.muerte);
    ASSERT_GT(Entradas().size(), 1u) << "nothing left beside it";
    {
      const BaseAnterior anterior(ruta, ruta + ".nuevo");
      EXPECT_EQ(Entradas(), std::set<std::string>{"o.Cad"});
      EXPECT_EQ(Consulte(ruta, "PRAGMA busy_timeout = 0; BEGIN IMMEDIATE;"), "código " + std::to_string(SQLITE_BUSY));
    }
    EXPECT_EQ(Consulte(ruta, "SELECT x FROM t ORDER BY x"), c.filas);
    EXPECT_EQ(Consulte(ruta, "PRAGMA journal_mode"), "delete");
    EXPECT_EQ(Entradas(), std::set<std::string>{"o.Cad"});
  }
}

TEST_F(CarpetaPrueba, CopyOfATemplateIsTheUsersToWriteAndReplacesALink) {
  const std::string plantilla = Ruta("Plantilla.qor"), otro = Ruta("otro.vig");
  const std::string destino = Ruta("Obra \"Sur\" 2.vig");
  Escriba(plantilla, kViejo);
  ::chmod(plantilla.c_str(), 0444);
  Escriba(otro, kNuevo);
  fs::create_symlink(otro, destino);
  CreeDesdePlantilla(plantilla, destino);
  EXPECT_EQ(Lea(destino), kViejo);
  EXPECT_EQ(Lea(otro), kNuevo);
  EXPECT_EQ(fs::status(destino).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);

  // A template is missing only where nothing is; a path that cannot be looked
  // through (here a loop of links) says why.
  fs::create_symlink("b", Ruta("a"));
  fs::create_symlink("a", Ruta("b"));
  struct Caso {
    std::string plantilla;
    int numero;
    std::string mensaje;
  };
  const Caso casos[] = {
      {Ruta("no existe.qor"), ErrArchivoNoEncontrado,
       "No se encuentra el archivo \"" + Ruta("no existe.qor") + "\"."},
      {Ruta("a/Plantilla.qor"), ErrRuta,
       "No se pudo leer el archivo \"" + Ruta("a/Plantilla.qor") +
           "\": demasiados enlaces simbólicos en la ruta"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.plantilla);
    try {
      CreeDesdePlantilla(c.plantilla, Ruta("nuevo.vig"));
      ADD_FAILURE() << "copied";
    } catch (const ErrorQor& e) {
      EXPECT_EQ(e.Numero(), c.numero);
      EXPECT_EQ(e.Descripcion(), c.mensaje);
    }
    EXPECT_FALSE(fs::exists(Ruta("nuevo.vig")));
  }
}

TEST_F(CarpetaPrueba, OnlyARegularFileIsRead) {
  const std::string archivo = Ruta("Tapiz.qor"), enlace = Ruta("enlace"), tubo = Ruta("tubo");
  Escriba(archivo, kViejo);
  fs::create_symlink(archivo, enlace);
  ASSERT_EQ(::mkfifo(tubo.c_str(), 0644), 0);
  EXPECT_EQ(LeaArchivoRegular(archivo, 100), kViejo);
  EXPECT_EQ(LeaArchivoRegular(enlace, 100), kViejo);
  EXPECT_EQ(LeaArchivoRegular(archivo, kViejo.size() - 1), std::nullopt);  // too large
  EXPECT_EQ(LeaArchivoRegular(tubo, 100), std::nullopt);                   // no hang
  EXPECT_EQ(LeaArchivoRegular(carpeta_.string(), 100), std::nullopt);
  EXPECT_EQ(LeaArchivoRegular("/dev/null", 100), std::nullopt);
  EXPECT_EQ(LeaArchivoRegular(Ruta("falta"), 100), std::nullopt);
}

// The system's reason for a failed write is given in Spanish, after the file it
// names: a missing folder, and a file beyond the size the process may write.
TEST_F(CarpetaPrueba, TheSystemsReasonIsGivenInSpanish) {
  struct Caso {
    const char* nombre;
    std::string ruta;
    long limite;  // bytes a file may grow to while the case runs (0: as it was)
    std::string mensaje;
  };
  const std::string grande = Ruta("grande.bin");
  const Caso casos[] = {
      {"carpeta que falta", Ruta("falta/Obra.vig"), 0,
       "No se pudo crear un archivo junto a \"" + Ruta("falta/Obra.vig") + "\": no existe el archivo o la carpeta"},
      {"archivo más allá del límite", grande, 1000,
       "No se pudo escribir el archivo \"" + grande +
           "\": el archivo llegó al límite de tamaño de archivo del proceso (RLIMIT_FSIZE, ulimit -f) de 1000 bytes"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    rlimit antes{};
    ::getrlimit(RLIMIT_FSIZE, &antes);
    const auto senal = ::signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit fails with EFBIG
    if (c.limite) {
      const rlimit limite{static_cast<rlim_t>(c.limite), antes.rlim_max};
      ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    try {
      ReemplaceArchivo(c.ruta, std::string(5000, 'x'));
      ADD_FAILURE() << "written";
    } catch (const ErrorQor& e) {
      EXPECT_EQ(e.Descripcion(), c.mensaje);
    }
    ::setrlimit(RLIMIT_FSIZE, &antes);
    ::signal(SIGXFSZ, senal);
  }
  EXPECT_TRUE(Entradas().empty());
  // Every reason is Spanish words, or the error's symbolic name, never the system's
  // English sentence.
  for (int error = 1; error < 134; ++error) {
    const std::string motivo = MotivoDelSistema(error);
    EXPECT_FALSE(motivo.empty()) << error;
    EXPECT_EQ(motivo.find(std::strerror(error)), std::string::npos) << motivo;
  }
  EXPECT_EQ(MotivoDelSistema(EXDEV), "error del sistema EXDEV");
}

// One file is one device and one inode: the same inode number on another device
// (another file system, a tmpfs) is another file, and so is another inode on the
// same device.
TEST(MismoArchivo, TakesTheDeviceAndTheInodeTogether) {
  struct Caso {
    dev_t dispositivoA;
    ino_t inodoA;
    dev_t dispositivoB;
    ino_t inodoB;
    bool mismo;
  };
  const Caso casos[] = {{2049, 131, 2049, 131, true},
                        {2049, 131, 41, 131, false},
                        {2049, 131, 2049, 132, false},
                        {41, 7, 2049, 131, false}};
  for (const Caso& c : casos) {
    struct stat a {}, b {};
    a.st_dev = c.dispositivoA;
    a.st_ino = c.inodoA;
    b.st_dev = c.dispositivoB;
    b.st_ino = c.inodoB;
    EXPECT_EQ(MismoArchivo(a, b), c.mismo) << c.dispositivoA << ":" << c.inodoA << " " << c.dispositivoB << ":" << c.inodoB;
  }
}
