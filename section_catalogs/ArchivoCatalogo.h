#pragma once
// A section catalog file as its editor reads and writes it: the description row of
// GeneralPerfil and the sections of DatosPerfil in ascending Numero, with the fields
// of the catalog's shape.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FormasCatalogo.h"

class BaseDatos;

struct SeccionCatalogo {
  int16_t numero = 0;
  std::string designacion;
  std::vector<double> valores;  // the shape's property columns, in column order
};

struct DatosCatalogo {
  bool general = false;  // GeneralPerfil has a row; description and Fy come from it
  std::string descripcion;
  int16_t fy = 0;
  std::vector<SeccionCatalogo> secciones;
};

// The property columns of a shape, in column order: the fields its sections carry.
std::vector<int> ColumnasPropiedad(const FormaCatalogo& forma);

// Reads the open catalog, texts byte for byte. A Null loads as 0 or the empty text.
// Raises ErrorQor when a field of the shape is missing, a number is out of its
// range (naming the row and the field), or the catalog holds more than 32767
// sections.
DatosCatalogo LeaCatalogo(BaseDatos& bd, const FormaCatalogo& forma);

// Rewrites both tables in one transaction: the description row, then every section
// numbered 1 to n in the order given. A failure raises ErrorQor and leaves the file
// as it was.
void GuardeCatalogo(BaseDatos& bd, const FormaCatalogo& forma, const DatosCatalogo& datos);
