-- Empty CAD project: the general data table and the thirteen beam tables that the
-- CAD export writes or empties, no rows. A new CAD project is a copy of this file.
-- Text columns are TEXT; Integer columns INTEGER (16-bit, checked by the program);
-- Double columns REAL; Yes/No columns INTEGER holding -1 for True and 0 for False.
-- Every beam table holds the beam's name in Nombre; the program matches it without
-- regard to case through the collation it registers, so the file opens in any
-- SQLite tool.

-- The CAD project's general data: one row, written when the project is created.
CREATE TABLE Proyecto (
  Proyecto TEXT NOT NULL DEFAULT '',
  Cliente TEXT NOT NULL DEFAULT '',
  Propietario TEXT NOT NULL DEFAULT '',
  Responsable TEXT NOT NULL DEFAULT '',
  Fecha TEXT NOT NULL DEFAULT '',
  FC REAL DEFAULT 0,
  FY REAL DEFAULT 0,
  RDivuz REAL DEFAULT 0,
  RColumnas REAL DEFAULT 0,
  DDivuz REAL DEFAULT 0,
  NormaSolape INTEGER DEFAULT 0 CHECK (NormaSolape IN (-1, 0)),
  RDivuzR REAL DEFAULT 0,
  OpcionDiametro INTEGER DEFAULT 0 CHECK (OpcionDiametro BETWEEN -32768 AND 32767),
  OpcionEspesor INTEGER DEFAULT 0 CHECK (OpcionEspesor IN (-1, 0)),
  ValorDatum INTEGER DEFAULT 0 CHECK (ValorDatum BETWEEN -32768 AND 32767),
  NMAX INTEGER DEFAULT 0 CHECK (NMAX BETWEEN -32768 AND 32767),
  LMax INTEGER DEFAULT 0 CHECK (LMax BETWEEN -32768 AND 32767)
);

-- One row per beam: its general data and drawing scales.
CREATE TABLE VigaDatos (
  Nombre TEXT NOT NULL DEFAULT '',
  NT INTEGER DEFAULT 0 CHECK (NT BETWEEN -32768 AND 32767),
  EscViga INTEGER DEFAULT 0 CHECK (EscViga BETWEEN -32768 AND 32767),
  EscCorte INTEGER DEFAULT 0 CHECK (EscCorte BETWEEN -32768 AND 32767),
  EscPlano INTEGER DEFAULT 0 CHECK (EscPlano BETWEEN -32768 AND 32767),
  Nivel TEXT NOT NULL DEFAULT '',
  Portico TEXT NOT NULL DEFAULT '',
  Repeticiones INTEGER DEFAULT 0 CHECK (Repeticiones BETWEEN -32768 AND 32767),
  NodoSismico INTEGER DEFAULT 0 CHECK (NodoSismico IN (-1, 0)),
  SepD INTEGER DEFAULT 0 CHECK (SepD BETWEEN -32768 AND 32767),
  OpcionRecubrimiento INTEGER DEFAULT 0 CHECK (OpcionRecubrimiento IN (-1, 0)),
  OpcionNervio INTEGER DEFAULT 0 CHECK (OpcionNervio BETWEEN -32768 AND 32767),
  SepN INTEGER DEFAULT 0 CHECK (SepN BETWEEN -32768 AND 32767),
  DiametroN TEXT NOT NULL DEFAULT '',
  B REAL DEFAULT 0,
  H REAL DEFAULT 0,
  Nervios INTEGER DEFAULT 0 CHECK (Nervios BETWEEN -32768 AND 32767),
  Ramas INTEGER DEFAULT 0 CHECK (Ramas IN (-1, 0)),
  ESolape INTEGER DEFAULT 0 CHECK (ESolape IN (-1, 0))
);
CREATE INDEX VigaDatosNombre ON VigaDatos (Nombre);

-- One row per span: length and section, m.
CREATE TABLE VigaTramos (
  Nombre TEXT NOT NULL DEFAULT '',
  Numero INTEGER DEFAULT 0 CHECK (Numero BETWEEN -32768 AND 32767),
  L REAL DEFAULT 0,
  B REAL DEFAULT 0,
  H REAL DEFAULT 0,
  Delta INTEGER DEFAULT 0 CHECK (Delta BETWEEN -32768 AND 32767)
);
CREATE INDEX VigaTramosNombre ON VigaTramos (Nombre);

-- One row per joint (axis): its supports below and above, m.
CREATE TABLE VigaEjes (
  Nombre TEXT NOT NULL DEFAULT '',
  Numero INTEGER DEFAULT 0 CHECK (Numero BETWEEN -32768 AND 32767),
  Eje TEXT NOT NULL DEFAULT '',
  OpcionColInf INTEGER DEFAULT 0 CHECK (OpcionColInf IN (-1, 0)),
  LIzqInf REAL DEFAULT 0,
  LDerInf REAL DEFAULT 0,
  OpcionColSup INTEGER DEFAULT 0 CHECK (OpcionColSup IN (-1, 0)),
  LIzqSup INTEGER DEFAULT 0 CHECK (LIzqSup BETWEEN -32768 AND 32767),
  LDerSup INTEGER DEFAULT 0 CHECK (LDerSup BETWEEN -32768 AND 32767),
  OpcionViga INTEGER DEFAULT 0 CHECK (OpcionViga IN (-1, 0)),
  B REAL DEFAULT 0,
  H REAL DEFAULT 0,
  AlineacionV INTEGER DEFAULT 0 CHECK (AlineacionV BETWEEN -32768 AND 32767)
);
CREATE INDEX VigaEjesNombre ON VigaEjes (Nombre);

-- One row per span: stirrup spacings and zone lengths, m; legs per stirrup.
CREATE TABLE VigaEstribos (
  Nombre TEXT NOT NULL DEFAULT '',
  Tramo INTEGER DEFAULT 0 CHECK (Tramo BETWEEN -32768 AND 32767),
  ESeparacionIzq REAL DEFAULT 0,
  ERamasIzq INTEGER DEFAULT 0 CHECK (ERamasIzq BETWEEN -32768 AND 32767),
  ESeparacionCentro REAL DEFAULT 0,
  ERamasCentro INTEGER DEFAULT 0 CHECK (ERamasCentro BETWEEN -32768 AND 32767),
  ESeparacionDer REAL DEFAULT 0,
  ERamasDer INTEGER DEFAULT 0 CHECK (ERamasDer BETWEEN -32768 AND 32767),
  DistIzq REAL DEFAULT 0,
  DistCentro REAL DEFAULT 0,
  DistDer REAL DEFAULT 0,
  DiametroL TEXT NOT NULL DEFAULT '',
  DiametroC TEXT NOT NULL DEFAULT '',
  DiametroR TEXT NOT NULL DEFAULT ''
);
CREATE INDEX VigaEstribosNombre ON VigaEstribos (Nombre);

-- One row per span: theoretical steel areas, cm2.
CREATE TABLE VigaRefTeorico (
  Nombre TEXT NOT NULL DEFAULT '',
  Numero INTEGER DEFAULT 0 CHECK (Numero BETWEEN -32768 AND 32767),
  Tramo INTEGER DEFAULT 0 CHECK (Tramo BETWEEN -32768 AND 32767),
  AsSupIzquierda REAL DEFAULT 0,
  AsSupCentro REAL DEFAULT 0,
  AsSupDerecha REAL DEFAULT 0,
  AsInfIzquierda REAL DEFAULT 0,
  AsInfCentro REAL DEFAULT 0,
  AsInfDerecha REAL DEFAULT 0
);
CREATE INDEX VigaRefTeoricoNombre ON VigaRefTeorico (Nombre);

-- The detailing tables of the CAD program: the export only empties a beam's rows.
CREATE TABLE VigaAuxiliares (Nombre TEXT NOT NULL DEFAULT '');
CREATE TABLE VigaCortes (Nombre TEXT NOT NULL DEFAULT '');
CREATE TABLE VigaIguales (Nombre TEXT NOT NULL DEFAULT '');
CREATE TABLE VigaParamento (Nombre TEXT NOT NULL DEFAULT '');
CREATE TABLE VigaRefuerzoEjeInferior (Nombre TEXT NOT NULL DEFAULT '');
CREATE TABLE VigaRefuerzoEjeSuperior (Nombre TEXT NOT NULL DEFAULT '');
CREATE TABLE VigaRefuerzoTramoInferior (Nombre TEXT NOT NULL DEFAULT '');
CREATE TABLE VigaRefuerzoTramoSuperior (Nombre TEXT NOT NULL DEFAULT '');
