#pragma once
// Names (beams, catalogs, sections) sort in Spanish alphabetical order: accented
// vowels with their plain letter (á next to a), ñ as a letter of its own between n
// and o, case ignored ("ñandú" equals "ÑANDÚ"). Two names that differ only in an
// accent are still two names ("Peña" and "Pena", "á" and "a"); the accent only
// orders them among equals. The same rule runs in SQL through the collation
// registered on every database we open, so lists, row numbers and lookups agree.
#include <string_view>

// Name of the SQLite collation: "ORDER BY NombreViga COLLATE NOMBRE".
inline constexpr char ColacionNombres[] = "NOMBRE";

// <0, 0 or >0 as a sorts before, equals or after b; texts are UTF-8.
int CompararNombres(std::string_view a, std::string_view b);
inline bool MismoNombre(std::string_view a, std::string_view b) {
  return CompararNombres(a, b) == 0;
}
