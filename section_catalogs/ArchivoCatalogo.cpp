/*
 * Reads and writes a section catalog database through BaseDatos. Both directions build their SQL
 * column lists from the shape's property columns, so the values of each SeccionCatalogo line up
 * with ColumnasPropiedad. Reading takes the first GeneralPerfil row, then every DatosPerfil row in
 * ascending Numero. Writing empties and refills both tables inside a single transaction.
 */
#include "ArchivoCatalogo.h"

#include "BaseDatos.h"
#include "CatalogoPerfiles.h"
#include "ErrorQor.h"

namespace {

// Each field carries a leading ", " so the list can follow "Designacion" directly. For example,
// the fields A and Ix give ", A, Ix", and a shape with no property columns gives an empty list.
std::string ListaCampos(const FormaCatalogo& forma, const std::vector<int>& columnas) {
  std::string lista;
  for (int c : columnas) lista += std::string(", ") + forma.Columna(c).campo;
  return lista;
}

}  // namespace

// Columns are numbered from 1 to Columnas().
std::vector<int> ColumnasPropiedad(const FormaCatalogo& forma) {
  std::vector<int> columnas;
  for (int c = 1; c <= forma.Columnas(); ++c)
    if (forma.EsPropiedad(c)) columnas.push_back(c);
  return columnas;
}

DatosCatalogo LeaCatalogo(BaseDatos& bd, const FormaCatalogo& forma) {
  DatosCatalogo datos;
  {
    Sentencia s(bd, "SELECT DescripcionTabla, ResistenciaFY FROM GeneralPerfil LIMIT 1");
    // An empty GeneralPerfil leaves general false, with an empty description and an Fy of 0.
    if (s.Paso()) {
      datos.general = true;
      datos.descripcion = s.Nula(0) ? std::string() : s.Texto(0);
      datos.fy = s.Nula(1) ? 0 : s.Corto(1);
    }
  }
  const std::vector<int> columnas = ColumnasPropiedad(forma);
  Sentencia s(bd, "SELECT Numero, Designacion" + ListaCampos(forma, columnas) +
                      " FROM DatosPerfil ORDER BY Numero");
  while (s.Paso()) {
    // The check runs before each push, so MaximoPerfiles rows read without error and one more row
    // raises.
    if (datos.secciones.size() == MaximoPerfiles)
      throw ErrorQor(ErrDesbordamiento, "La tabla tiene más de " + std::to_string(MaximoPerfiles) +
                                            " perfiles.");
    datos.secciones.push_back(LeaFilaCatalogo(datos.secciones.size() + 1, [&] {
      SeccionCatalogo seccion;
      seccion.numero = s.Nula(0) ? 0 : s.Corto(0);
      seccion.designacion = s.Nula(1) ? std::string() : s.Texto(1);
      seccion.valores.reserve(columnas.size());
      for (int i = 0; i < int(columnas.size()); ++i)
        seccion.valores.push_back(s.Nula(i + 2) ? 0.0 : NumeroCatalogo(s, i + 2));
      return seccion;
    }));
  }
  return datos;
}

void GuardeCatalogo(BaseDatos& bd, const FormaCatalogo& forma, const DatosCatalogo& datos) {
  const std::vector<int> columnas = ColumnasPropiedad(forma);
  std::string marcas;
  // Placeholders continue from ?3. For example, two property columns give ", ?3, ?4".
  for (size_t i = 0; i < columnas.size(); ++i) marcas += ", ?" + std::to_string(i + 3);
  Transaccion t(bd);
  bd.Ejecutar("DELETE FROM GeneralPerfil");
  bd.Ejecutar("INSERT INTO GeneralPerfil (DescripcionTabla, ResistenciaFY) VALUES (?1, ?2)",
              {datos.descripcion, int64_t(datos.fy)});
  bd.Ejecutar("DELETE FROM DatosPerfil");
  Sentencia s(bd, "INSERT INTO DatosPerfil (Numero, Designacion" + ListaCampos(forma, columnas) +
                      ") VALUES (?1, ?2" + marcas + ")");
  int64_t numero = 0;
  for (const SeccionCatalogo& seccion : datos.secciones) {
    // Numero is renumbered 1..n by position; the section's own numero is not written.
    s.Enlazar(1, ++numero).Enlazar(2, seccion.designacion);
    for (size_t i = 0; i < columnas.size(); ++i)
      s.Enlazar(int(i) + 3, i < seccion.valores.size() ? seccion.valores[i] : 0.0);
    s.Ejecutar();
    s.Reiniciar();
  }
  // The transaction is committed only after both tables have been fully rewritten.
  t.Confirmar();
}
