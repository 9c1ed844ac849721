-- The empty report work database: the project data row and the report pictures.
CREATE TABLE Generales (
  Usuario TEXT NOT NULL DEFAULT '',
  Version TEXT NOT NULL DEFAULT '',
  TiTulo TEXT NOT NULL DEFAULT '',
  Proyecto TEXT NOT NULL DEFAULT '',
  Propietario TEXT NOT NULL DEFAULT '',
  Calculista TEXT NOT NULL DEFAULT '',
  FC REAL NOT NULL DEFAULT 0,
  FY REAL NOT NULL DEFAULT 0,
  D8 REAL NOT NULL DEFAULT 0
);
CREATE TABLE Graficos (
  Numero INTEGER NOT NULL,
  Grafico BLOB
);
