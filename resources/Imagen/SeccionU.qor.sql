-- Empty channel section catalog: one description row and one row per section.
-- ResistenciaFY and Numero are 16-bit whole numbers (range checked by the program);
-- dimensions in mm, areas cm2, moduli cm3, inertias cm4, radii cm, Cw cm6.
CREATE TABLE GeneralPerfil (
  DescripcionTabla TEXT NOT NULL DEFAULT '',
  ResistenciaFY INTEGER DEFAULT 0
);

CREATE TABLE DatosPerfil (
  Numero INTEGER DEFAULT 0,
  Designacion TEXT NOT NULL DEFAULT '',
  Area REAL DEFAULT 0,
  DimensionD REAL DEFAULT 0,
  DimensionBF REAL DEFAULT 0,
  DimensionTF REAL DEFAULT 0,
  DimensionTw REAL DEFAULT 0,
  InerciaX REAL DEFAULT 0,
  ModuloSeccionX REAL DEFAULT 0,
  RadioGiroX REAL DEFAULT 0,
  InerciaY REAL DEFAULT 0,
  ModuloSeccionY REAL DEFAULT 0,
  RadioGiroY REAL DEFAULT 0,
  CosntanteTorsionJ REAL DEFAULT 0,
  ConstanteAlabeoCW REAL DEFAULT 0
);
