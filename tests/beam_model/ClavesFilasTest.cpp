// The tables read by position (spans, span loads, joints, beam types): the k-th row
// in key order becomes entry k, whatever the keys hold, and rows beyond the beam's
// spans or joints are not read. Rows with one key, and rows of a joint list for one
// joint, come in the order the file stores them.
#include <algorithm>
#include <optional>

#include "ProyectoPrueba.h"
#include "VigaCompleta.h"

namespace {

struct Clave {
  std::string tabla, columna;
};
const Clave Claves[] = {{"Tramos", "Tramo"}, {"CargasTramos", "Tramo"}, {"Juntas", "Numero"}, {"TiposDivuz", "Tipo"}};

// `plantilla` with every "{t}" replaced by the table and every "{k}" by its key column.
std::string Sql(std::string plantilla, const Clave& c) {
  for (const auto& [marca, texto] : {std::pair{std::string("{t}"), c.tabla}, {"{k}", c.columna}})
    for (size_t p; (p = plantilla.find(marca)) != std::string::npos;) plantilla.replace(p, 3, texto);
  return plantilla;
}

class ClavesFilas : public ProyectoPrueba {
 protected:
  void SetUp() override {
    ProyectoPrueba::SetUp();
    Nueva(VigaCompleta("D", 3));
    p_.BDProyecto.Cerrar();
    limpio_ = Bytes(ruta_);
  }

  // The project as SetUp left it, then changed by the statements `sql` of each
  // keyed table (?1 bound to `valor` when given).
  void Cambiar(const std::vector<std::string>& sql, const std::vector<Clave>& claves,
               const std::optional<Valor>& valor = {}) {
    p_.BDProyecto.Cerrar();
    std::ofstream(ruta_, std::ios::binary | std::ios::trunc) << limpio_;
    p_.BDProyecto = AbrirProyecto(ruta_);
    for (const Clave& clave : claves)
      for (const std::string& texto : sql) {
        Sentencia s(p_.BDProyecto, Sql(texto, clave));
        if (valor) s.Enlazar(1, *valor);
        s.Ejecutar();
      }
  }

  std::string limpio_;
};

// A rewrite of the keys of all four tables at once that keeps their order gives
// the beam stored with keys 1 to n: any keys order the rows, whatever they hold.
TEST_F(ClavesFilas, AnyKeysInTheSameOrderReadAsTheSameBeam) {
  const std::vector<std::string> casos[] = {
      {"UPDATE {t} SET {k} = ({k} - 1) * 10"},  // 0, 10, 20
      {"UPDATE {t} SET {k} = {k} * 10 + 7"},
      {"UPDATE {t} SET {k} = {k} - 100"},
      {"UPDATE {t} SET {k} = {k} / 4.0"},
      {"UPDATE {t} SET {k} = {k} + 40000"},
      {"UPDATE {t} SET {k} = {k} * 4611686018427387904"},
      {"UPDATE {t} SET {k} = NULL WHERE {k} = 1"},  // Null comes first
      {"UPDATE {t} SET {k} = 9e999 WHERE {k} = (SELECT max({k}) FROM {t})"},
      {"UPDATE {t} SET {k} = 'última' WHERE {k} = (SELECT max({k}) FROM {t})"},  // text after numbers
      {"UPDATE {t} SET {k} = X'00' WHERE {k} = (SELECT max({k}) FROM {t})"},     // bytes after text
      {"CREATE TEMP TABLE copia AS SELECT * FROM {t}", "DELETE FROM {t}",
       "INSERT INTO {t} SELECT * FROM copia ORDER BY {k} DESC", "DROP TABLE copia"},
  };
  for (const auto& sql : casos) {
    SCOPED_TRACE(sql.front());
    Cambiar(sql, std::vector<Clave>(std::begin(Claves), std::end(Claves)));
    EXPECT_EQ(Leer("D"), VigaCompleta("D", 3));
  }
}

// Rows with one key come in the order the file stores them (ascending rowid): each
// form reads as the beam stored with keys 1 to n in that order, and the keys all 0 a
// writer that does not set them leaves read as the beam itself. Saving writes keys 1
// to n and reads back as the same beam.
TEST_F(ClavesFilas, RowsWithOneKeyComeInTheOrderTheFileStoresThem) {
  const std::vector<std::string> alReves = {"CREATE TEMP TABLE copia AS SELECT * FROM {t}", "DELETE FROM {t}",
                                            "INSERT INTO {t} SELECT * FROM copia ORDER BY {k} DESC",
                                            "DROP TABLE copia"};
  // The keys 1 to n, taking tied rows in the order they are stored.
  const std::vector<std::string> numerar = {
      "CREATE TEMP TABLE orden AS SELECT rowid AS fila, ROW_NUMBER() OVER (ORDER BY {k}, rowid) AS n FROM {t}",
      "UPDATE {t} SET {k} = (SELECT n FROM orden WHERE fila = {t}.rowid)", "DROP TABLE orden"};
  const auto mas = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Caso {
    const char* que;
    std::vector<std::string> forma;
    bool otraViga;  // it is not the beam SetUp stored
  };
  const Caso casos[] = {
      {"every key 0", {"UPDATE {t} SET {k} = 0"}, false},
      {"every key 0, the last row stored first", mas(alReves, {"UPDATE {t} SET {k} = 0"}), true},
      {"the first row stored again under its key", {"INSERT INTO {t} SELECT * FROM {t} WHERE {k} = 1"}, true},
      {"1 and 1.0, the 1.0 stored first",
       mas(alReves, {"UPDATE {t} SET {k} = 1.0 WHERE {k} = 2", "UPDATE {t} SET {k} = 1 WHERE {k} = 3"}), true},
      {"two keys without a value", {"UPDATE {t} SET {k} = NULL WHERE {k} <= 2"}, false},
      {"one text twice", {"UPDATE {t} SET {k} = 'dos' WHERE {k} >= 2"}, false},
  };
  const ModeloViga guardada = VigaCompleta("D", 3);
  for (const Clave& clave : Claves)
    for (const Caso& c : casos) {
      SCOPED_TRACE(clave.tabla + ": " + c.que);
      Cambiar(mas(c.forma, numerar), {clave});
      const ModeloViga esperada = Leer("D");
      Cambiar(c.forma, {clave});
      ModeloViga m;
      ASSERT_NO_THROW(m = Leer("D"));
      EXPECT_EQ(m, esperada);
      EXPECT_EQ(m == guardada, !c.otraViga);
      p_.VigaNueva = false;
      SalvarViga(p_, m);
      EXPECT_EQ(Leer("D"), m);
      Sentencia s(p_.BDProyecto, Sql("SELECT {k} FROM {t} WHERE NombreViga = 'D' ORDER BY rowid", clave));
      for (int64_t k = 1; s.Paso(); ++k) EXPECT_EQ(s.Columna(0), Valor{k});
    }
}

// Two rows for one joint in a joint list both enter it, in the order the file stores
// them.
TEST_F(ClavesFilas, RowsForOneJointEnterItsListInTheOrderTheFileStoresThem) {
  for (const TablaViga& t : TablasViga) {
    if (t.filas != FilasTabla::Lista || !t.numero.empty()) continue;
    const Clave clave{std::string(t.nombre), std::string(t.columnas.front().nombre)};
    const auto junta = std::get<std::vector<int16_t> ModeloViga::*>(t.columnas.front().campo);
    for (const bool alReves : {false, true}) {
      SCOPED_TRACE(clave.tabla + (alReves ? ", the last row stored first" : ""));
      std::vector<std::string> sql = {"UPDATE {t} SET {k} = 2"};
      if (alReves)
        sql.insert(sql.begin(), {"CREATE TEMP TABLE copia AS SELECT * FROM {t}", "DELETE FROM {t}",
                                 "INSERT INTO {t} SELECT * FROM copia ORDER BY rowid DESC", "DROP TABLE copia"});
      Cambiar(sql, {clave});
      ModeloViga esperada = VigaCompleta("D", 3);
      std::fill((esperada.*junta).begin() + 1, (esperada.*junta).end(), int16_t{2});
      if (alReves) CadaArreglo(t, esperada, [](auto& v) { std::reverse(v.begin() + 1, v.end()); });
      EXPECT_EQ(Leer("D"), esperada);
    }
  }
}

// Rows beyond the beam's spans and joints are not read, repeated or not; a beam
// type row is, for every one of them is a type.
TEST_F(ClavesFilas, RowsBeyondTheBeamAreNotReadEvenRepeated) {
  const std::vector<std::string> sql = {"CREATE TEMP TABLE fila AS SELECT * FROM {t} WHERE {k} = 1",
                                        "UPDATE fila SET {k} = 9", "INSERT INTO {t} SELECT * FROM fila",
                                        "INSERT INTO {t} SELECT * FROM fila", "DROP TABLE fila"};
  Cambiar(sql, {Claves[0], Claves[1], Claves[2]});
  EXPECT_EQ(Leer("D"), VigaCompleta("D", 3));
  Cambiar(sql, {Claves[3]});
  EXPECT_EQ(Leer("D").NumTiposDivuz, 5);
}

// Each beam of the example project: the row keyed i of each table is what entry i holds.
TEST_F(ClavesFilas, EveryExampleBeamHoldsTheRowsItsKeysName) {
  const std::string ejemplo = (dir_ / "Ejemplo.vig").string();
  std::filesystem::copy_file(std::string(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/Ejemplo Demostrativo.vig", ejemplo);
  BaseDatos bd = AbrirProyecto(ejemplo);
  std::vector<std::string> nombres;
  for (Sentencia s(bd, "SELECT NombreViga FROM GeneralViga"); s.Paso();) nombres.push_back(s.Texto(0));
  ASSERT_FALSE(nombres.empty());
  for (const std::string& nombre : nombres) {
    SCOPED_TRACE(nombre);
    ModeloViga m;
    m.NombreVigaActual = nombre;
    ASSERT_NO_THROW(LeerViga(bd, m));
    const auto fila = [&](const char* sql, int i) {
      Sentencia s(bd, sql);
      s.Enlazar(1, nombre);
      s.Enlazar(2, int64_t{i});
      EXPECT_TRUE(s.Paso()) << sql << " " << i;
      return s.Columna(0);
    };
    for (int i = 1; i <= m.NT; ++i) {
      EXPECT_EQ(fila("SELECT LT FROM Tramos WHERE NombreViga = ?1 AND Tramo = ?2", i), Valor{m.LT[i]}) << i;
      EXPECT_EQ(fila("SELECT W1 FROM CargasTramos WHERE NombreViga = ?1 AND Tramo = ?2", i),
                Valor{int64_t{m.W1[i]}})
          << i;
    }
    for (int j = 1; j <= m.NT + 1; ++j)
      EXPECT_EQ(fila("SELECT NombreEje FROM Juntas WHERE NombreViga = ?1 AND Numero = ?2", j),
                Valor{m.NombreEje[j]})
          << j;
    for (int k = 1; k <= m.NumTiposDivuz; ++k)
      EXPECT_EQ(fila("SELECT T1 FROM TiposDivuz WHERE NombreViga = ?1 AND Tipo = ?2", k), Valor{m.T1[k]}) << k;
  }
}

}  // namespace
