#include "BaseDatos.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <set>

#include "Archivos.h"
#include "ErrorPrueba.h"
#include "ErrorSistema.h"
#include "Nombres.h"

namespace fs = std::filesystem;

namespace {

class Carpeta : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("travenor_db_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A database made by SQLite itself, outside our layer.
  std::string Crear(const std::string& nombre, const char* sql) {
    const std::string ruta = (dir_ / nombre).string();
    sqlite3* db = nullptr;
    sqlite3_open(ruta.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    return ruta;
  }
  static std::string Bytes(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }

  fs::path dir_;
};


constexpr std::array<std::string_view, 2> kTablas{"Uno", "Dos"};

TEST_F(Carpeta, AMissingPathIsNeverCreated) {
  const std::string ruta = (dir_ / "no_existe.vig").string();
  EXPECT_EQ(NumeroError([&] { BaseDatos bd(ruta); }), ErrArchivoNoEncontrado);
  EXPECT_FALSE(fs::exists(ruta));
  EXPECT_EQ(NumeroError([&] { BaseDatos bd(dir_.string()); }), ErrArchivoNoEncontrado);
}

// What `accion` raises, tried in a process of its own, as the user nobody when
// `comoOtro` and the test runs as the administrator (who reads and writes any file
// and folder): its number and description, or "0" when it raises nothing.
std::string FallaEnOtroProceso(const std::function<void()>& accion, bool comoOtro) {
  int tubo[2];
  if (::pipe(tubo) != 0) return "no pipe";
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    ::close(tubo[0]);
    std::string r = "0";
    const bool cambia = comoOtro && ::geteuid() == 0;
    if (cambia && (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0))
      r = "no other user";
    else
      try {
        accion();
      } catch (const ErrorQor& e) {
        r = std::to_string(e.Numero()) + " " + e.Descripcion();
      }
    const ssize_t escrito = ::write(tubo[1], r.data(), r.size());
    ::_exit(escrito == static_cast<ssize_t>(r.size()) ? 0 : 1);
  }
  ::close(tubo[1]);
  std::string r;
  char bloque[512];
  for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof bloque)) > 0;) r.append(bloque, static_cast<size_t>(n));
  ::close(tubo[0]);
  int estado = 0;
  ::waitpid(hijo, &estado, 0);
  return r;
}

// What the user nobody owns, when the test runs as the administrator.
void DeNadie(const fs::path& ruta) {
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(ruta.c_str(), 65534, 65534), 0) << ruta;
  }
}

// A file is missing only where nothing is: a path that cannot be looked through (a
// folder the user may not read, a loop of links) is named with the system's reason,
// as a file the user may not read is.
TEST_F(Carpeta, APathThatCannotBeLookedThroughIsNotAMissingFile) {
  const std::string ruta = Crear("Obra.vig", "CREATE TABLE t (a);");
  const fs::path cerrada = dir_ / "cerrada";
  fs::create_directory(cerrada);
  fs::copy_file(ruta, cerrada / "Obra.vig");
  fs::permissions(cerrada, fs::perms::none);
  fs::create_symlink("b", dir_ / "a");
  fs::create_symlink("a", dir_ / "b");
  const auto abrir = [](const std::string& r) {
    return "No se pudo abrir el archivo de la base de datos \"" + r + "\": ";
  };
  struct Caso {
    const char* nombre;
    std::string ruta;
    bool comoOtro;
    std::string esperado;
  };
  const std::string enCerrada = (cerrada / "Obra.vig").string(), enBucle = (dir_ / "a/Obra.vig").string(),
                    enArchivo = ruta + "/Obra.vig", falta = (dir_ / "Falta.vig").string();
  const Caso casos[] = {
      {"the file itself", ruta, true, "0"},
      {"a folder the user may not read", enCerrada, true, "3000 " + abrir(enCerrada) + "permiso denegado."},
      {"a loop of links", enBucle, false,
       "3000 " + abrir(enBucle) + "demasiados enlaces simbólicos en la ruta."},
      {"missing", falta, false, "53 No se encuentra el archivo \"" + falta + "\"."},
      {"beneath a file", enArchivo, false, "53 No se encuentra el archivo \"" + enArchivo + "\"."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(FallaEnOtroProceso([&c] { BaseDatos bd(c.ruta); }, c.comoOtro), c.esperado);
  }
  fs::permissions(cerrada, fs::perms::owner_all);
}

// The names a folder holds.
std::set<std::string> Entradas(const fs::path& carpeta) {
  std::set<std::string> r;
  for (const auto& e : fs::directory_iterator(carpeta)) r.insert(e.path().filename().string());
  return r;
}

// A failure met on a file SQLite keeps beside the database names that file, and the
// call that failed on it, never the database, which the user may read and write: a
// folder, a link or a file the user may not read or write in the place of the -wal,
// the -shm or the -journal, an -shm the file-size limit stops, a folder that refuses
// the journal, a journal the commit may not delete. What SQLite made beside the
// database and holds nothing goes: the folder keeps only what it held before, but
// for a journal the folder would not let go.
TEST_F(Carpeta, AFailureBesideTheDatabaseNamesTheFileThatFailed) {
  const auto junto = [](const std::string& que, const std::string& ruta, const char* sufijo) {
    return que + " de la base de datos \"" + ruta + "\" (su archivo " + sufijo + ", en la misma carpeta)";
  };
  const auto diario = [&junto](const std::string& ruta) { return junto("el diario", ruta, "-journal"); };
  const auto indice = [&junto](const std::string& ruta) { return junto("el índice compartido", ruta, "-shm"); };
  const auto escriba = [](const std::string& ruta) {
    BaseDatos bd(ruta);
    bd.Ejecutar("INSERT INTO t VALUES (2)");
  };
  const auto abra = [](const fs::path&, const std::string& ruta) { BaseDatos bd(ruta); };
  const auto enlace = [](const char* sufijo) {
    return [sufijo](const fs::path&, const std::string& ruta) { fs::create_symlink("otro", ruta + sufijo); };
  };
  // An -shm of someone else's beside an empty -wal of the user's, both left before.
  const auto shmConPermisos = [](fs::perms permisos) {
    return [permisos](const fs::path& carpeta, const std::string& ruta) {
      DeNadie(carpeta);
      std::ofstream{ruta + "-wal"};
      DeNadie(ruta + "-wal");
      std::ofstream(ruta + "-shm") << std::string(32768, '\0');
      fs::permissions(ruta + "-shm", permisos);
    };
  };
  struct Caso {
    const char* nombre;
    const char* pragma;  // the database's journal mode
    std::function<void(const fs::path& carpeta, const std::string& ruta)> prepare;
    std::function<void(const fs::path& carpeta, const std::string& ruta)> accion;
    bool comoOtro;
    std::function<std::string(const std::string& ruta)> esperado;
    bool dejaDiario = false;  // the journal stays, its folder closed to the user
  };
  const Caso casos[] = {
      {"a folder in the place of the -shm", "PRAGMA journal_mode = WAL",
       [](const fs::path&, const std::string& ruta) { fs::create_directory(ruta + "-shm"); },
       [&escriba](const fs::path&, const std::string& ruta) { escriba(ruta); }, false,
       [&indice](const std::string& ruta) { return "3000 No se pudo abrir " + indice(ruta) + ": es una carpeta."; }},
      {"a link in the place of the -shm", "PRAGMA journal_mode = WAL", enlace("-shm"), abra, false,
       [&indice](const std::string& ruta) {
         return "3000 No se pudo abrir " + indice(ruta) + ": es un enlace simbólico, que el programa no sigue.";
       }},
      {"a -shm the user may not read", "PRAGMA journal_mode = WAL", shmConPermisos(fs::perms::none), abra, true,
       [&indice](const std::string& ruta) { return "3000 No se pudo abrir " + indice(ruta) + ": permiso denegado."; }},
      {"a -shm the user may only read", "PRAGMA journal_mode = WAL",
       shmConPermisos(fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read),
       [&escriba](const fs::path&, const std::string& ruta) { escriba(ruta); }, true,
       [&indice](const std::string& ruta) { return "3000 No se pudo abrir " + indice(ruta) + ": permiso denegado."; }},
      {"a -shm the file-size limit stops", "PRAGMA journal_mode = WAL",
       [](const fs::path&, const std::string&) {},
       [](const fs::path&, const std::string& ruta) {
         ::signal(SIGXFSZ, SIG_IGN);  // this process's own: the limit stays in it too
         const rlimit limite{16 << 10, 16 << 10};
         ::setrlimit(RLIMIT_FSIZE, &limite);
         BaseDatos bd(ruta);
       },
       false,
       [&indice](const std::string& ruta) {
         return "3000 No se pudo leer o escribir " + indice(ruta) +
                ": el archivo llegó al límite de tamaño de archivo del proceso (RLIMIT_FSIZE, ulimit -f) de 16 KB.";
       }},
      {"a link in the place of the -wal", "PRAGMA journal_mode = WAL", enlace("-wal"), abra, false,
       [&junto](const std::string& ruta) {
         return "3000 No se pudo abrir " + junto("el registro de escritura anticipada", ruta, "-wal") +
                ": es un enlace simbólico, que el programa no sigue.";
       }},
      {"a link in the place of the journal, once the database is open", "", enlace("-journal"),
       [&escriba](const fs::path&, const std::string& ruta) { escriba(ruta); }, false,
       [&diario](const std::string& ruta) {
         return "3000 No se pudo abrir " + diario(ruta) + ": es un enlace simbólico, que el programa no sigue.";
       }},
      {"a folder in the place of the -wal", "PRAGMA journal_mode = WAL",
       [](const fs::path&, const std::string& ruta) { fs::create_directory(ruta + "-wal"); },
       [](const fs::path&, const std::string& ruta) { BaseDatos bd(ruta); }, false,
       [&junto](const std::string& ruta) {
         return "3000 No se pudo abrir " + junto("el registro de escritura anticipada", ruta, "-wal") +
                ": es una carpeta.";
       }},
      {"a folder in the place of the journal, read", "",
       [](const fs::path&, const std::string& ruta) { fs::create_directory(ruta + "-journal"); },
       [](const fs::path&, const std::string& ruta) { BaseDatos bd(ruta); }, false,
       [&diario](const std::string& ruta) { return "3000 No se pudo leer " + diario(ruta) + ": es una carpeta."; }},
      {"a journal the user may not read", "",
       [](const fs::path&, const std::string& ruta) {
         std::ofstream(ruta + "-journal") << "diario de otro";
         fs::permissions(ruta + "-journal", fs::perms::none);
       },
       [](const fs::path&, const std::string& ruta) { BaseDatos bd(ruta); }, true,
       [&diario](const std::string& ruta) {
         return "3000 No se pudo abrir " + diario(ruta) + ": permiso denegado.";
       }},
      {"a folder that refuses the journal", "",
       [](const fs::path& carpeta, const std::string&) {
         fs::permissions(carpeta, fs::perms::owner_all, fs::perm_options::remove);
         fs::permissions(carpeta, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::add);
       },
       [&escriba](const fs::path&, const std::string& ruta) { escriba(ruta); }, true,
       [&diario](const std::string& ruta) {
         return "3000 No se pudo crear " + diario(ruta) + ": permiso denegado en la carpeta.";
       }},
      {"a journal the commit may not delete", "",
       [](const fs::path& carpeta, const std::string&) { DeNadie(carpeta); },
       [](const fs::path& carpeta, const std::string& ruta) {
         BaseDatos bd(ruta);
         Transaccion tx(bd);
         bd.Ejecutar("INSERT INTO t VALUES (2)");
         fs::permissions(carpeta, fs::perms::owner_read | fs::perms::owner_exec);
         tx.Confirmar();
       },
       true,
       [&diario](const std::string& ruta) {
         return "3000 No se pudo borrar " + diario(ruta) + ": permiso denegado.";
       },
       true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const fs::path carpeta = dir_ / c.nombre;
    fs::create_directory(carpeta);
    const std::string ruta = (carpeta / "w.vig").string();
    const std::string sql = std::string(c.pragma) + ";CREATE TABLE t (a); INSERT INTO t VALUES (1);";
    Crear(fs::relative(ruta, dir_).string(), sql.c_str());
    DeNadie(ruta);
    c.prepare(carpeta, ruta);
    std::set<std::string> antes = Entradas(carpeta);
    if (c.dejaDiario) antes.insert("w.vig-journal");
    EXPECT_EQ(FallaEnOtroProceso([&] { c.accion(carpeta, ruta); }, c.comoOtro), c.esperado(ruta));
    EXPECT_EQ(Entradas(carpeta), antes);
    fs::permissions(carpeta, fs::perms::owner_all);
  }
}

TEST_F(Carpeta, ForeignOrIncompleteFilesAreRefusedAndLeftUntouched) {
  struct Caso { std::string ruta; int error; };
  const std::string texto = (dir_ / "texto.vig").string();
  std::ofstream(texto) << "Proyecto de vigas, no una base de datos\n" << std::string(2000, 'x');
  const std::string vacio = (dir_ / "vacio.vig").string();
  std::ofstream{vacio};
  const Caso casos[] = {
      {texto, ErrArchivoNoValido},
      {vacio, ErrTablaNoEncontrada},
      {Crear("incompleto.vig", "CREATE TABLE uno (a);"), ErrTablaNoEncontrada},
  };
  for (const Caso& c : casos) {
    const std::string antes = Bytes(c.ruta);
    EXPECT_EQ(NumeroError([&] { BaseDatos bd(c.ruta, kTablas); }), c.error) << c.ruta;
    EXPECT_EQ(Bytes(c.ruta), antes) << c.ruta;
    EXPECT_FALSE(fs::exists(c.ruta + "-journal"));
  }
}

TEST_F(Carpeta, TableNamesMatchWithoutRegardToCase) {
  BaseDatos bd(Crear("ok.vig", "CREATE TABLE UNO (a); CREATE TABLE dos (b);"), kTablas);
  EXPECT_TRUE(bd.ExisteTabla("uNo"));
  EXPECT_FALSE(bd.ExisteTabla("tres"));
}

TEST_F(Carpeta, ValuesTravelOnlyAsBoundParameters) {
  BaseDatos bd(Crear("p.vig", "CREATE TABLE t (nombre TEXT, n INTEGER);"));
  const std::string raros[] = {"A\"B", "O'Brien", "x'); DROP TABLE t; --", "NombreViga", ""};
  for (const std::string& n : raros) bd.Ejecutar("INSERT INTO t VALUES (?1, ?2)", {n, int64_t{7}});
  for (const std::string& n : raros) {
    Sentencia s(bd, "SELECT count(*) FROM t WHERE nombre = ?1");
    s.Enlazar(1, n);
    ASSERT_TRUE(s.Paso());
    EXPECT_EQ(s.Largo(0), 1) << n;
  }
  EXPECT_TRUE(bd.ExisteTabla("t"));
  // A second statement hidden in a text never runs.
  EXPECT_EQ(NumeroError([&] { bd.Ejecutar("DELETE FROM t; DROP TABLE t"); }), ErrBaseDatos);
  EXPECT_TRUE(bd.ExisteTabla("t"));
  Sentencia c(bd, "SELECT count(*) FROM t");
  ASSERT_TRUE(c.Paso());
  EXPECT_EQ(c.Largo(0), 5);
}

// A name goes into SQL quoted whole: a quote inside it is part of the name, never the
// end of the quoting.
TEST_F(Carpeta, QuotedNamesKeepEveryCharacter) {
  BaseDatos bd(Crear("n.vig", "CREATE TABLE base (x INTEGER);"));
  const std::string nombres[] = {"Viga", "A\"B", "\"", "\"\"", "x\" FROM base; --", "con espacio", "Ñandú"};
  for (const std::string& n : nombres) {
    SCOPED_TRACE(n);
    bd.Ejecutar("CREATE TABLE " + Comillas(n) + " (" + Comillas(n + "c") + " INTEGER)");
    bd.Ejecutar("INSERT INTO " + Comillas(n) + " VALUES (?1)", {int64_t{42}});
    EXPECT_TRUE(bd.ExisteTabla(n));
    Sentencia s(bd, "SELECT " + Comillas(n + "c") + " FROM " + Comillas(n));
    ASSERT_TRUE(s.Paso());
    EXPECT_EQ(s.Largo(0), 42);
    EXPECT_EQ(s.NombreColumna(0), n + "c");
  }
}

TEST_F(Carpeta, ANaNIsRefusedInsteadOfBeingStoredAsNull) {
  // SQLite would store a NaN as Null, a value no reader accepts back.
  BaseDatos bd(Crear("nan.vig", "CREATE TABLE t (x REAL);"));
  const double infinito = std::numeric_limits<double>::infinity();
  struct Caso { double valor; int error; };
  const Caso casos[] = {{std::nan(""), ErrDesbordamiento}, {infinito, 0}, {-2.5, 0}};
  for (const Caso& c : casos)
    EXPECT_EQ(NumeroError([&] { bd.Ejecutar("INSERT INTO t VALUES (?1)", {c.valor}); }), c.error)
        << c.valor;
  Sentencia s(bd, "SELECT count(*), count(x) FROM t");
  ASSERT_TRUE(s.Paso());
  EXPECT_EQ(s.Largo(0), 2);
  EXPECT_EQ(s.Largo(1), 2);
}

TEST_F(Carpeta, ColumnsAreFoundByNameWithoutRegardToCase) {
  BaseDatos bd(Crear("c.vig", "CREATE TABLE t (LP1 REAL, Wizq8_1 INTEGER); INSERT INTO t VALUES (2.5, 9);"));
  Sentencia s(bd, "SELECT * FROM t");
  ASSERT_TRUE(s.Paso());
  EXPECT_DOUBLE_EQ(s.Doble(s.IndiceColumna("Lp1")), 2.5);
  EXPECT_EQ(s.Largo(s.IndiceColumna("WIzq8_1")), 9);
  EXPECT_EQ(NumeroError([&] { s.IndiceColumna("P1"); }), ErrBaseDatos);
}

TEST_F(Carpeta, ATransactionIsAllOrNothing) {
  BaseDatos bd(Crear("t.vig", "CREATE TABLE t (n INTEGER NOT NULL);"));
  auto cuenta = [&] {
    Sentencia s(bd, "SELECT count(*) FROM t");
    s.Paso();
    return s.Largo(0);
  };
  {
    Transaccion t(bd);
    bd.Ejecutar("INSERT INTO t VALUES (1)");
    t.Confirmar();
  }
  EXPECT_EQ(cuenta(), 1);
  EXPECT_EQ(NumeroError([&] {
              Transaccion t(bd);
              bd.Ejecutar("INSERT INTO t VALUES (2)");
              bd.Ejecutar("INSERT INTO t VALUES (NULL)");  // refused part-way
              t.Confirmar();
            }),
            ErrBaseDatos);
  EXPECT_EQ(cuenta(), 1);
  {
    // An inner failure rolls back only the inner part.
    Transaccion fuera(bd);
    bd.Ejecutar("INSERT INTO t VALUES (3)");
    {
      Transaccion dentro(bd);
      bd.Ejecutar("INSERT INTO t VALUES (4)");
    }
    fuera.Confirmar();
  }
  EXPECT_EQ(cuenta(), 2);
}

TEST_F(Carpeta, TheNameCollationSortsAndMatchesInSql) {
  BaseDatos bd(Crear("n.vig", "CREATE TABLE t (n TEXT);"));
  for (const char* n : {"viga b", "ÑANDÚ", "VIGA A", "ñu", "Viga C", "árbol"})
    bd.Ejecutar("INSERT INTO t VALUES (?1)", {std::string(n)});
  Sentencia s(bd, std::string("SELECT n FROM t ORDER BY n COLLATE ") + ColacionNombres);
  std::vector<std::string> orden;
  while (s.Paso()) orden.push_back(s.Texto(0));
  for (size_t i = 1; i < orden.size(); ++i)
    EXPECT_LT(CompararNombres(orden[i - 1], orden[i]), 0) << orden[i - 1] << " / " << orden[i];
  EXPECT_EQ(orden, (std::vector<std::string>{"árbol", "ÑANDÚ", "ñu", "VIGA A", "viga b", "Viga C"}));
  Sentencia e(bd, std::string("SELECT count(*) FROM t WHERE n = ?1 COLLATE ") + ColacionNombres);
  e.Enlazar(1, std::string("ñandú"));
  e.Paso();
  EXPECT_EQ(e.Largo(0), 1);
}

}  // namespace

// A database built in a replacement file that never takes the target's place goes
// whole: its journal, which SQLite leaves beside it when its writes failed, too.
TEST_F(Carpeta, AbandonedReplacementTakesItsDatabaseJournalAlong) {
  const std::string destino = (dir_ / "Obra.Cad").string();
  std::string temporal;
  {
    ReemplazoArchivo nuevo(destino);
    temporal = nuevo.Temporal();
    BaseDatos bd(temporal);
    bd.Ejecutar("PRAGMA journal_mode = PERSIST");  // the journal stays, as after a failed write
    bd.Ejecutar("CREATE TABLE VigaDatos (Nombre TEXT)");
    bd.Ejecutar("INSERT INTO VigaDatos VALUES ('V-1')");
    bd.Cerrar();
    ASSERT_TRUE(fs::exists(temporal + "-journal"));
  }
  EXPECT_TRUE(fs::is_empty(dir_)) << "left: " << fs::directory_iterator(dir_)->path();
}

// Every failure of the engine names the file it met, once: on opening, in a
// statement's preparation and in its steps; a database built in a temporary file
// names the user's file instead, never the temporary one.
TEST_F(Carpeta, EveryFailureNamesItsFileOnce) {
  const std::string ruta = Crear("Obra \"Sur\".vig",
                                 "CREATE TABLE Uno (a NOT NULL); CREATE TABLE Dos (b);"
                                 "INSERT INTO Dos VALUES (1);");
  const std::string usuario = (dir_ / "Obra.Cad").string();
  struct Caso {
    const char* nombre;
    std::string nombrado;  // empty: the database's own path
    std::function<void(BaseDatos&)> accion;
    std::string frase;
  };
  const Caso casos[] = {
      {"campo que falta", "", [](BaseDatos& bd) { Sentencia(bd, "SELECT Area FROM Uno"); },
       "No se encuentra el campo Area en la base de datos"},
      {"tabla que falta", "", [](BaseDatos& bd) { Sentencia(bd, "SELECT a FROM Tres"); },
       "No se encuentra la tabla Tres en la base de datos"},
      {"valor que la tabla no acepta", "", [](BaseDatos& bd) { bd.Ejecutar("INSERT INTO Uno VALUES (NULL)"); },
       "no acepta el valor dado"},
      {"disco lleno", "",
       [](BaseDatos& bd) {
         Sentencia(bd, "PRAGMA max_page_count = 3").Paso();
         bd.Ejecutar("INSERT INTO Dos SELECT zeroblob(100000)");
       },
       "No queda espacio en el disco"},
      {"disco lleno en un archivo temporal", usuario,
       [](BaseDatos& bd) {
         Sentencia(bd, "PRAGMA max_page_count = 3").Paso();
         bd.Ejecutar("INSERT INTO Dos SELECT zeroblob(100000)");
       },
       "No queda espacio en el disco"},
      {"campo que falta en un archivo temporal", usuario,
       [](BaseDatos& bd) { Sentencia(bd, "SELECT Area FROM Uno"); },
       "No se encuentra el campo Area en la base de datos"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    BaseDatos bd(ruta, kTablas, c.nombrado);
    const std::string nombrado = "\"" + (c.nombrado.empty() ? ruta : c.nombrado) + "\"";
    try {
      c.accion(bd);
      ADD_FAILURE() << "no failure";
    } catch (const ErrorQor& e) {
      const std::string& d = e.Descripcion();
      EXPECT_NE(d.find(c.frase), std::string::npos) << d;
      const size_t primera = d.find(nombrado);
      EXPECT_NE(primera, std::string::npos) << d;
      EXPECT_EQ(d.find(nombrado, primera + 1), std::string::npos) << "named once: " << d;
      if (!c.nombrado.empty()) {
        EXPECT_EQ(d.find("\"" + ruta + "\""), std::string::npos) << d;
      }
    }
  }
  // Opening: a file missing a table, and one that is no database, whether opened
  // alone or with SQLite's quick check.
  const std::string incompleto = Crear("incompleto.vig", "CREATE TABLE Uno (a);");
  const std::string texto = (dir_ / "texto.vig").string();
  std::ofstream(texto) << "Proyecto de vigas, no una base de datos\n" << std::string(5000, 'x');
  for (const std::string& archivo : {incompleto, texto}) {
    for (bool intacta : {false, true}) {
      SCOPED_TRACE(archivo + (intacta ? " intacta" : ""));
      try {
        if (intacta) {
          AbrirIntacta(archivo, kTablas);
        } else {
          BaseDatos bd(archivo, kTablas);
        }
        ADD_FAILURE() << "opened";
      } catch (const ErrorQor& e) {
        const std::string& d = e.Descripcion();
        const size_t primera = d.find("\"" + archivo + "\"");
        EXPECT_NE(primera, std::string::npos) << d;
        EXPECT_EQ(d.find(archivo, primera + 2), std::string::npos) << "named once: " << d;
      }
    }
  }
}

// A write the process's file-size limit stops, in the database's own file, in its
// journal, in its write-ahead log or in a temporary file of SQLite's (a sort too large
// for memory), names the file, which of them, and the limit in Spanish, as a failure
// of the system (no beam is blamed for it); the file keeps what it held.
TEST_F(Carpeta, AWriteStoppedByTheFileSizeLimitNamesTheLimit) {
  const char* esquema = "CREATE TABLE t (b BLOB); INSERT INTO t SELECT zeroblob(40000);";
  const std::string ruta = Crear("Limite.vig", esquema);
  const std::string wal = Crear("Wal.vig", (std::string("PRAGMA journal_mode = WAL;") + esquema).c_str());
  struct Caso {
    const char* nombre;
    std::string ruta;
    const char* sql;
    std::string archivo;  // as the message names it
  };
  const char* orden =
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
      "SELECT randomblob(100) AS r FROM n ORDER BY r";
  const Caso casos[] = {
      {"the file grows", ruta, "INSERT INTO t VALUES (zeroblob(200000))",
       "el archivo de la base de datos \"" + ruta + "\""},
      {"the journal grows", ruta, "UPDATE t SET b = zeroblob(30000)",
       "el diario de la base de datos \"" + ruta + "\" (su archivo -journal, en la misma carpeta)"},
      {"the write-ahead log grows", wal, "UPDATE t SET b = zeroblob(30000)",
       "el registro de escritura anticipada de la base de datos \"" + wal +
           "\" (su archivo -wal, en la misma carpeta)"},
      {"a temporary file of the sort", ruta, orden, "un archivo temporal de la base de datos \"" + ruta + "\""},
  };
  const auto senal = ::signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit fails with EFBIG
  rlimit antes{};
  ::getrlimit(RLIMIT_FSIZE, &antes);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string bytes = Bytes(c.ruta);
    BaseDatos bd(c.ruta);
    bd.Ejecutar("PRAGMA temp_store = FILE");  // SQLite's temporary files on disk, where the limit reaches them
    const rlimit limite{16 << 10, antes.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    try {
      bd.Ejecutar(c.sql);
      ADD_FAILURE() << "written";
    } catch (const ErrorQor& e) {
      EXPECT_EQ(e.Descripcion(), "No se pudo escribir " + c.archivo +
                                     ": el archivo llegó al límite de tamaño de archivo del proceso "
                                     "(RLIMIT_FSIZE, ulimit -f) de 16 KB.");
      EXPECT_NE(dynamic_cast<const ErrorDelSistema*>(&e), nullptr);
    }
    ::setrlimit(RLIMIT_FSIZE, &antes);
    bd.Cerrar();
    EXPECT_TRUE(Bytes(c.ruta) == bytes);
  }
  ::signal(SIGXFSZ, senal);
}

// Two failures of one connection in a row, as the windows keep one for the whole
// session: each is worded from its own system error, never from the one before.
// A folder in the journal's place fails the read SQLite makes of any journal there.
TEST_F(Carpeta, EachFailureOfAConnectionGivesItsOwnReason) {
  const std::string ruta = Crear("Sesion.vig",
                                 "CREATE TABLE t (b BLOB); INSERT INTO t SELECT zeroblob(40000);");
  const std::string bytes = Bytes(ruta);
  const std::string diario = ruta + "-journal";
  BaseDatos bd(ruta);
  fs::create_directory(diario);  // a folder where the journal goes
  try {
    bd.Ejecutar("UPDATE t SET b = zeroblob(30000)");
    ADD_FAILURE() << "written beside a folder";
  } catch (const ErrorQor& e) {
    EXPECT_EQ(e.Descripcion(), "No se pudo leer el diario de la base de datos \"" + ruta +
                                   "\" (su archivo -journal, en la misma carpeta): es una carpeta.");
    EXPECT_NE(dynamic_cast<const ErrorDelSistema*>(&e), nullptr);
  }
  fs::remove(diario);
  bd.Ejecutar("INSERT INTO t VALUES (1)");  // a success between the two failures
  const auto senal = ::signal(SIGXFSZ, SIG_IGN);
  rlimit antes{};
  ::getrlimit(RLIMIT_FSIZE, &antes);
  const rlimit limite{16 << 10, antes.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &limite);
  try {
    bd.Ejecutar("INSERT INTO t VALUES (zeroblob(200000))");
    ADD_FAILURE() << "written beyond the limit";
  } catch (const ErrorQor& e) {
    EXPECT_EQ(e.Descripcion(), "No se pudo escribir el archivo de la base de datos \"" + ruta +
                                   "\": el archivo llegó al límite de tamaño de archivo del proceso "
                                   "(RLIMIT_FSIZE, ulimit -f) de 16 KB.");
  }
  ::setrlimit(RLIMIT_FSIZE, &antes);
  ::signal(SIGXFSZ, senal);
  bd.Cerrar();
  EXPECT_NE(Bytes(ruta), bytes);  // the success between them was kept
}

// The -wal and -shm stand beside `ruta`, and the file opened anew reads the row
// written through them: a blob of `bytes`.
namespace {
void ExpectRegistroLeido(const std::string& ruta, int bytes) {
  ASSERT_TRUE(fs::exists(ruta + "-wal"));
  EXPECT_TRUE(fs::exists(ruta + "-shm"));
  BaseDatos bd(ruta);
  Sentencia s(bd, "SELECT length(b) FROM t");
  ASSERT_TRUE(s.Paso());
  EXPECT_EQ(s.Largo(0), bytes);
}
}  // namespace

// A write committed to the write-ahead log that the checkpoint at the close could not
// carry into the file (the file-size limit stops the file's growth) stays in the log,
// its index beside it, and the next opening reads it.
TEST_F(Carpeta, ACommitTheCloseCouldNotCarryIntoTheFileStaysInItsLog) {
  // Four pages of 4 KB; the row adds two, and its log of four frames stays below 20 KB.
  const std::string ruta = Crear("Registro.vig", "PRAGMA journal_mode = WAL; CREATE TABLE t (b BLOB);"
                                                 "CREATE TABLE u (a); CREATE TABLE v (a);");
  const auto senal = ::signal(SIGXFSZ, SIG_IGN);
  rlimit antes{};
  ::getrlimit(RLIMIT_FSIZE, &antes);
  try {
    BaseDatos bd(ruta);
    const rlimit limite{20 << 10, antes.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    bd.Ejecutar("INSERT INTO t VALUES (zeroblob(9000))");
  } catch (const ErrorQor& e) {
    ADD_FAILURE() << e.Descripcion();
  }
  ::setrlimit(RLIMIT_FSIZE, &antes);
  ::signal(SIGXFSZ, senal);
  EXPECT_GT(fs::exists(ruta + "-wal") ? fs::file_size(ruta + "-wal") : 0, 0u);
  ExpectRegistroLeido(ruta, 9000);
}

// The -wal and -shm a connection made stay while another connection still works with
// them, and what it writes there reaches the file.
TEST_F(Carpeta, TheLogOfAConnectionThatClosesStaysForTheOneStillOpen) {
  const std::string ruta = Crear("Dos.vig", "PRAGMA journal_mode = WAL; CREATE TABLE t (b BLOB);");
  auto primera = std::make_unique<BaseDatos>(ruta);
  BaseDatos segunda(ruta);
  primera.reset();
  segunda.Ejecutar("INSERT INTO t VALUES (zeroblob(7))");
  ExpectRegistroLeido(ruta, 7);
}

// A file failure belongs to the step that met it: the next step that fails on no file
// of its own (a write refused to a connection that only reads, prepared before) is
// worded from its own cause, not from the journal the step before it met.
TEST_F(Carpeta, AFileFailureOfOneStepDoesNotWordTheNextOnesFailure) {
  const std::string ruta = Crear("Pasos.vig", "CREATE TABLE t (a); INSERT INTO t VALUES (1);");
  BaseDatos bd(ruta);
  bd.Ejecutar("PRAGMA query_only = 1");
  Sentencia lectura(bd, "SELECT count(*) FROM t"), escritura(bd, "INSERT INTO t VALUES (2)");
  fs::create_directory(ruta + "-journal");
  try {
    lectura.Paso();
    ADD_FAILURE() << "read beside a folder";
  } catch (const ErrorQor& e) {
    EXPECT_EQ(e.Descripcion(), "No se pudo leer el diario de la base de datos \"" + ruta +
                                   "\" (su archivo -journal, en la misma carpeta): es una carpeta.");
  }
  fs::remove(ruta + "-journal");
  try {
    escritura.Paso();
    ADD_FAILURE() << "written by a connection that only reads";
  } catch (const ErrorQor& e) {
    EXPECT_EQ(e.Descripcion(), "La base de datos \"" + ruta + "\" es de sólo lectura.");
  }
}

// A transaction the file-size limit stops leaves the file as it was and no journal
// beside it, while the connection stays open as the windows keep theirs and once it
// is closed: whether the transaction grows the file past the limit, or the file is
// already beyond it, where the pages past the limit could be neither written nor put
// back.
TEST_F(Carpeta, ATransactionStoppedByTheFileSizeLimitLeavesTheFileWholeWithoutItsJournal) {
  struct Caso {
    const char* nombre;
    const char* esquema;
    rlim_t limite;
    const char* sql;
    int veces;
    const char* tamano;
  };
  const Caso casos[] = {
      {"the file grows past the limit", "CREATE TABLE t (b BLOB); INSERT INTO t VALUES (x'01');", 64 << 10,
       "INSERT INTO t SELECT zeroblob(20000)", 8, "de 64 KB"},
      {"the file is already beyond the limit",
       "CREATE TABLE t (b BLOB); INSERT INTO t SELECT zeroblob(20000) FROM (VALUES (1), (2), (3), (4));", 24 << 10,
       "UPDATE t SET b = zeroblob(20001)", 1, "de 24 KB"},
  };
  const auto senal = ::signal(SIGXFSZ, SIG_IGN);
  rlimit antes{};
  ::getrlimit(RLIMIT_FSIZE, &antes);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string ruta = Crear(std::string(c.nombre) + ".vig", c.esquema);
    const std::string bytes = Bytes(ruta);
    BaseDatos bd(ruta);
    bd.Ejecutar("PRAGMA cache_size = 8");  // pages go to the file before the commit, as a large fill's do
    const rlimit limite{c.limite, antes.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    try {
      Transaccion tx(bd);
      for (int k = 0; k < c.veces; ++k) bd.Ejecutar(c.sql);
      tx.Confirmar();
      ADD_FAILURE() << "written";
    } catch (const ErrorQor& e) {
      EXPECT_NE(e.Descripcion().find(c.tamano), std::string::npos) << e.Descripcion();
    }
    for (const char* momento : {"open", "closed"}) {
      SCOPED_TRACE(momento);
      EXPECT_FALSE(std::filesystem::exists(ruta + "-journal"));
      EXPECT_TRUE(Bytes(ruta) == bytes);
      bd.Cerrar();
    }
    ::setrlimit(RLIMIT_FSIZE, &antes);
  }
  ::signal(SIGXFSZ, senal);
}
