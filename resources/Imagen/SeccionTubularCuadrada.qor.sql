-- Empty square hollow section catalog: one description row and one row per section.
-- ResistenciaFY and Numero are 16-bit whole numbers (range checked by the program);
-- the designation "HxBxt" holds the sides; thickness and radius in mm, area cm2,
-- moduli cm3, inertia cm4, radius of gyration cm.
CREATE TABLE GeneralPerfil (
  DescripcionTabla TEXT NOT NULL DEFAULT '',
  ResistenciaFY INTEGER DEFAULT 0
);

CREATE TABLE DatosPerfil (
  Numero INTEGER DEFAULT 0,
  Designacion TEXT NOT NULL DEFAULT '',
  Area REAL DEFAULT 0,
  Espesor REAL DEFAULT 0,
  Radio REAL DEFAULT 0,
  Inercia REAL DEFAULT 0,
  ModuloSeccion REAL DEFAULT 0,
  RadioGiro REAL DEFAULT 0,
  MOduloPlastico REAL DEFAULT 0
);
