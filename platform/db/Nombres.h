#pragma once
// Names (beams, catalogs, sections) compare and sort without regard to case,
// accented letters included ("ñ" equals "Ñ"). The same rule runs in SQL through the
// collation registered on every database we open, so lists and lookups agree.
#include <string_view>

// Name of the SQLite collation: "ORDER BY NombreViga COLLATE NOMBRE".
inline constexpr char ColacionNombres[] = "NOMBRE";

// <0, 0 or >0 as a sorts before, equals or after b; texts are UTF-8.
int CompararNombres(std::string_view a, std::string_view b);
inline bool MismoNombre(std::string_view a, std::string_view b) {
  return CompararNombres(a, b) == 0;
}
