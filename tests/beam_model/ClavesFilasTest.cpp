// The tables read by position (spans, span loads, joints, beam types): the k-th row
// in key order becomes entry k. A key that repeats, is no whole number, or lies
// outside 1 to 32767 would move rows onto other entries; it is refused naming the
// table, the beam and the number, and the file is left as it was. Sound keys, gaps
// and storage order included, read exactly as the rows say.
#include <cmath>
#include <limits>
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

TEST_F(ClavesFilas, ADamagedKeyIsRefusedNamingTableBeamAndNumber) {
  struct Caso {
    const char* que;
    const char* sql;
    std::optional<Valor> valor;
    std::string texto;  // after "el campo {k}"; $ stands for the table's last key
  };
  const std::string debe = " y debe ser un número entero entre 1 y 32767";
  const char* cambiar = "UPDATE {t} SET {k} = ?1 WHERE {k} = 2";
  const Caso casos[] = {
      {"repeated", "INSERT INTO {t} SELECT * FROM {t} WHERE {k} = 2", {}, " vale 2 en más de una fila"},
      {"the last row repeated", "INSERT INTO {t} SELECT * FROM {t} WHERE {k} = (SELECT max({k}) FROM {t})",
       {}, " vale $ en más de una fila"},
      {"text", cambiar, {std::string("dos")}, " de una fila no contiene un número" + debe},
      {"a row beyond the beam keyed by text", "INSERT INTO {t} (NombreViga, {k}) VALUES ('D', ?1)",
       {std::string("nueve")}, " de una fila no contiene un número" + debe},
      {"bytes", cambiar, {Blob{2}}, " de una fila no contiene un número" + debe},
      {"Null", cambiar, Valor{}, " de una fila no tiene valor" + debe},
      {"infinite", cambiar, {std::numeric_limits<double>::infinity()}, " vale inf" + debe},
      {"not whole", cambiar, {1.5}, " vale 1.5" + debe},
      {"zero", cambiar, {int64_t{0}}, " vale 0" + debe},
      {"negative", cambiar, {int64_t{-2}}, " vale -2" + debe},
      {"beyond any beam", cambiar, {int64_t{32768}}, " vale 32768" + debe},
      {"far beyond", cambiar, {int64_t{1} << 62}, " vale 4611686018427387904" + debe},
  };
  for (const Clave& clave : Claves)
    for (const Caso& c : casos) {
      SCOPED_TRACE(clave.tabla + ": " + c.que);
      std::string texto = c.texto;
      const std::string ultima = clave.columna == "Numero" ? "4" : "3";
      if (const size_t p = texto.find('$'); p != std::string::npos) texto.replace(p, 1, ultima);
      Cambiar({c.sql}, {clave}, c.valor);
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

// Keys with gaps, up to the largest, in any storage order, in all four tables at
// once: each row still lands on its entry.
TEST_F(ClavesFilas, SoundKeysReadExactlyWhateverTheirGapsAndStorageOrder) {
  const std::vector<std::string> casos[] = {
      {"UPDATE {t} SET {k} = {k} * 10 + 7"},
      {"UPDATE {t} SET {k} = 32767 WHERE {k} = (SELECT max({k}) FROM {t})"},
      {"CREATE TEMP TABLE copia AS SELECT * FROM {t}", "DELETE FROM {t}",
       "INSERT INTO {t} SELECT * FROM copia ORDER BY {k} DESC", "DROP TABLE copia"},
  };
  for (const auto& sql : casos) {
    SCOPED_TRACE(sql.front());
    Cambiar(sql, std::vector<Clave>(std::begin(Claves), std::end(Claves)));
    EXPECT_EQ(Leer("D"), VigaCompleta("D", 3));
  }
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
