// The tables read by position (spans, span loads, joints, beam types): the k-th row
// in key order becomes entry k, whatever the keys hold, and rows beyond the beam's
// spans or joints are not read. Two rows with one key, where either could be the
// entry, are refused naming the table, the beam and the key, and the file is left
// as it was.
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

// Two rows with one key, where either could be the entry: refused naming the table,
// the beam and the key; the model and the file stay as they were. Keys the engine
// holds equal tie whatever their kind (1 and 1.0).
TEST_F(ClavesFilas, TwoRowsWithOneKeyAmongTheRowsReadAreRefused) {
  struct Caso {
    const char* que;
    std::vector<const char*> sql;
    std::string texto;  // after "el campo {k}"; $ stands for the table's last key
  };
  const Caso casos[] = {
      {"repeated", {"INSERT INTO {t} SELECT * FROM {t} WHERE {k} = 2"}, " vale 2 en más de una fila"},
      {"the last row repeated (its twin lies beyond the beam)",
       {"INSERT INTO {t} SELECT * FROM {t} WHERE {k} = (SELECT max({k}) FROM {t})"}, " vale $ en más de una fila"},
      {"1 and 1.0", {"UPDATE {t} SET {k} = 1.0 WHERE {k} = 2"}, " vale 1 en más de una fila"},
      {"two without a value", {"UPDATE {t} SET {k} = NULL WHERE {k} <= 2"}, " no tiene valor en más de una fila"},
      {"one text twice", {"UPDATE {t} SET {k} = 'dos' WHERE {k} >= 2"}, " vale \"dos\" en más de una fila"},
      {"the same bytes twice", {"UPDATE {t} SET {k} = X'0102' WHERE {k} >= 2"},
       " tiene los mismos datos binarios en más de una fila"},
  };
  for (const Clave& clave : Claves)
    for (const Caso& c : casos) {
      SCOPED_TRACE(clave.tabla + ": " + c.que);
      std::string texto = c.texto;
      const std::string ultima = clave.columna == "Numero" ? "4" : "3";
      if (const size_t p = texto.find('$'); p != std::string::npos) texto.replace(p, 1, ultima);
      Cambiar({c.sql.begin(), c.sql.end()}, {clave});
      const std::string antes = Bytes(ruta_);
      const ModeloViga otra = VigaCompleta("Otra", 2);
      ModeloViga m = otra;
      m.NombreVigaActual = "D";
      try {
        LeerViga(p_.BDProyecto, m);
        ADD_FAILURE() << "read";
      } catch (const ErrorQor& e) {
        EXPECT_EQ(e.Numero(), ErrDatosNoValidos);
        EXPECT_EQ(e.Descripcion(), "La viga no es válida: el campo " + clave.columna + texto + " (tabla " +
                                       clave.tabla + ", viga \"D\").");
      }
      m.NombreVigaActual = "Otra";
      EXPECT_EQ(m, otra);
      EXPECT_TRUE(Bytes(ruta_) == antes) << "the project file changed";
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
  EXPECT_EQ(NumeroError([&] { Leer("D"); }), ErrDatosNoValidos);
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
