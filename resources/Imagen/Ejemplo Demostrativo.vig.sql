.read ImagenViga.qor.sql
-- The example project: a small building's beams, together showing every support
-- kind, a spring, a displaced joint, nodal actions, the eight span-load kinds, a
-- concrete and a steel beam, and a beam of many spans.
BEGIN;

INSERT INTO GeneralProyecto (Proyecto, Propietario, Fecha, Calculista, Comentario, Cliente,
  PPV, DEFCOR, FC, FY, D8, PesoConcreto, CFormaConcreto, ModuloAcero, PesoAcero, CFormaAcero,
  OpcionEstribos)
VALUES ('EDIFICIO RESIDENCIAL DE EJEMPLO', 'INVERSIONES DEMOSTRATIVAS, C.A.', '15/03/2024',
  'ING. CALCULISTA DE EJEMPLO',
  'Ejemplo que acompaña al programa: vigas de techo, entrepiso, volado, cumbrera y una correa metálica.',
  'CONSTRUCTORA DEL EJEMPLO', -1, 0, 250, 4200, 0.05, 2500, 1.2, 2100000, 7850, 1.2, -1);

-- V-1 AZOTEA: five concrete spans, built in at the left end, rollers inside, pinned
-- at the right; uniform loads, two point loads and a partial uniform load.
INSERT INTO GeneralViga (NombreViga, NT, OpcionConcreto, OpcionCarga, FMayoracionTC, FMayoracion) VALUES ('V-1 AZOTEA', 5, 0, 0, 1.5, 1.5);
INSERT INTO Tramos (NombreViga, Tramo, LT, VT) VALUES ('V-1 AZOTEA', 1, 4.5, 1), ('V-1 AZOTEA', 2, 5.0, 1),
  ('V-1 AZOTEA', 3, 5.5, 2), ('V-1 AZOTEA', 4, 5.0, 1), ('V-1 AZOTEA', 5, 4.5, 1);
INSERT INTO Juntas (NombreViga, Numero, NombreEje, LDer, LIzq, HC) VALUES ('V-1 AZOTEA', 1, 'A', 0.15, 0.15, 0.5),
  ('V-1 AZOTEA', 2, 'B', 0.15, 0.15, 0.5), ('V-1 AZOTEA', 3, 'C', 0.2, 0.2, 0.6),
  ('V-1 AZOTEA', 4, 'D', 0.2, 0.2, 0.6), ('V-1 AZOTEA', 5, 'E', 0.15, 0.15, 0.5),
  ('V-1 AZOTEA', 6, 'F', 0.15, 0.15, 0.5);
INSERT INTO Juntasrestringidas (NombreViga, R1, Apoyo) VALUES ('V-1 AZOTEA', 1, 4), ('V-1 AZOTEA', 2, 2),
  ('V-1 AZOTEA', 3, 2), ('V-1 AZOTEA', 4, 2), ('V-1 AZOTEA', 5, 2), ('V-1 AZOTEA', 6, 1);
INSERT INTO TiposDivuz (NombreViga, Tipo, B1, T1, Designacion) VALUES ('V-1 AZOTEA', 1, 0.3, 0.6, ''), ('V-1 AZOTEA', 2, 0.3, 0.7, '');
INSERT INTO CargasTramos (NombreViga, Tramo, W1) VALUES ('V-1 AZOTEA', 1, 2200),
  ('V-1 AZOTEA', 2, 2200), ('V-1 AZOTEA', 4, 2200);
INSERT INTO CargasTramos (NombreViga, Tramo, W1, CantW2, P1, LP1, P2, LP2)
  VALUES ('V-1 AZOTEA', 3, 2400, 2, 3500, 1.5, 3500, 4.0);
INSERT INTO CargasTramos (NombreViga, Tramo, W1, CantW3, W3_1, La3_1, Lb3_1)
  VALUES ('V-1 AZOTEA', 5, 2200, 1, 1200, 0.5, 3.0);

-- V-2 ENTREPISO: three concrete spans; the right end slides vertically on a roller
-- along Y and is held up by a spring; triangular, trapezoidal and partial
-- triangular loads.
INSERT INTO GeneralViga (NombreViga, NT, OpcionConcreto, OpcionCarga, FMayoracionTC, FMayoracion) VALUES ('V-2 ENTREPISO', 3, 0, 0, 1.5, 1.4);
INSERT INTO Tramos (NombreViga, Tramo, LT, VT) VALUES ('V-2 ENTREPISO', 1, 6.0, 1), ('V-2 ENTREPISO', 2, 4.0, 1),
  ('V-2 ENTREPISO', 3, 6.0, 1);
INSERT INTO Juntas (NombreViga, Numero, NombreEje, LDer, LIzq, HC) VALUES ('V-2 ENTREPISO', 1, '1', 0.15, 0.15, 0.5),
  ('V-2 ENTREPISO', 2, '2', 0.15, 0.15, 0.5), ('V-2 ENTREPISO', 3, '3', 0.15, 0.15, 0.5),
  ('V-2 ENTREPISO', 4, '4', 0.2, 0.2, 0.6);
INSERT INTO Juntasrestringidas (NombreViga, R1, Apoyo) VALUES ('V-2 ENTREPISO', 1, 1), ('V-2 ENTREPISO', 2, 2),
  ('V-2 ENTREPISO', 3, 2), ('V-2 ENTREPISO', 4, 3);
INSERT INTO JuntasResortes (NombreViga, R10, SH10, SV10, SM10) VALUES ('V-2 ENTREPISO', 4, 0, 5000000, 0);
INSERT INTO TiposDivuz (NombreViga, Tipo, B1, T1, Designacion) VALUES ('V-2 ENTREPISO', 1, 0.25, 0.55, '');
INSERT INTO CargasTramos (NombreViga, Tramo, W4) VALUES ('V-2 ENTREPISO', 1, 1800);
INSERT INTO CargasTramos (NombreViga, Tramo, W5, la5) VALUES ('V-2 ENTREPISO', 2, 2000, 1.2);
INSERT INTO CargasTramos (NombreViga, Tramo, W1, CantW6, W6_1, La6_1, Lb6_1,
  CantW7, W7_1, La7_1, Lb7_1)
  VALUES ('V-2 ENTREPISO', 3, 800, 1, 1500, 0.0, 3.0, 1, 1500, 3.0, 6.0);

-- V-3 VOLADO: a built-in span with a cantilever; a partial trapezoidal load and a
-- force at the free end.
INSERT INTO GeneralViga (NombreViga, NT, OpcionConcreto, OpcionCarga, FMayoracionTC, FMayoracion) VALUES ('V-3 VOLADO', 2, 0, 0, 1.5, 1.5);
INSERT INTO Tramos (NombreViga, Tramo, LT, VT) VALUES ('V-3 VOLADO', 1, 5.0, 1), ('V-3 VOLADO', 2, 1.8, 1);
INSERT INTO Juntas (NombreViga, Numero, NombreEje, LDer, LIzq, HC) VALUES ('V-3 VOLADO', 1, 'A', 0.15, 0.15, 0.5),
  ('V-3 VOLADO', 2, 'B', 0.15, 0.15, 0.5), ('V-3 VOLADO', 3, 'VOLADO', 0, 0, 0);
INSERT INTO Juntasrestringidas (NombreViga, R1, Apoyo) VALUES ('V-3 VOLADO', 1, 4), ('V-3 VOLADO', 2, 1);
INSERT INTO TiposDivuz (NombreViga, Tipo, B1, T1, Designacion) VALUES ('V-3 VOLADO', 1, 0.3, 0.5, '');
INSERT INTO CargasTramos (NombreViga, Tramo, W1, CantW8, WIzq8_1, WDer8_1, La8_1, Lb8_1)
  VALUES ('V-3 VOLADO', 1, 1800, 1, 500, 1500, 1.0, 4.0);
INSERT INTO CargasTramos (NombreViga, Tramo, W1) VALUES ('V-3 VOLADO', 2, 1800);
INSERT INTO AccionesNodales (NombreViga, R2, QC1, QC2, QC3) VALUES ('V-3 VOLADO', 3, 0, 1500, 0);

-- V-4 CUMBRERA: a ridge beam, the middle joint raised 1.5 m; a load perpendicular to a sloping
-- span, and a moment and a horizontal force at the ridge.
INSERT INTO GeneralViga (NombreViga, NT, OpcionConcreto, OpcionCarga, FMayoracionTC, FMayoracion) VALUES ('V-4 CUMBRERA', 2, 0, 0, 1.5, 1.5);
INSERT INTO Tramos (NombreViga, Tramo, LT, VT) VALUES ('V-4 CUMBRERA', 1, 5.0, 1), ('V-4 CUMBRERA', 2, 5.0, 1);
INSERT INTO Juntas (NombreViga, Numero, NombreEje, LDer, LIzq, HC) VALUES ('V-4 CUMBRERA', 1, 'R1', 0.15, 0.15, 0.5),
  ('V-4 CUMBRERA', 2, 'R2', 0.15, 0.15, 0.5), ('V-4 CUMBRERA', 3, 'R3', 0.15, 0.15, 0.5);
INSERT INTO JuntasDesplazadas (NombreViga, R3, XX, YY) VALUES ('V-4 CUMBRERA', 2, 0, 1.5);
INSERT INTO Juntasrestringidas (NombreViga, R1, Apoyo) VALUES ('V-4 CUMBRERA', 1, 1), ('V-4 CUMBRERA', 2, 2),
  ('V-4 CUMBRERA', 3, 2);
INSERT INTO TiposDivuz (NombreViga, Tipo, B1, T1, Designacion) VALUES ('V-4 CUMBRERA', 1, 0.3, 0.5, '');
INSERT INTO CargasTramos (NombreViga, Tramo, W1, Gravedad) VALUES ('V-4 CUMBRERA', 1, 1500, 1),
  ('V-4 CUMBRERA', 2, 1500, 0);
INSERT INTO AccionesNodales (NombreViga, R2, QC1, QC2, QC3) VALUES ('V-4 CUMBRERA', 2, 800, 0, 500);

-- VM-1 CORREA METALICA: a steel double-T section of two spans.
INSERT INTO GeneralViga (NombreViga, NT, OpcionConcreto, OpcionCarga, FMayoracionTC, FMayoracion) VALUES ('VM-1 CORREA METALICA', 2, 1, 0, 1.5, 1.4);
INSERT INTO Tramos (NombreViga, Tramo, LT, VT) VALUES ('VM-1 CORREA METALICA', 1, 6.0, 1),
  ('VM-1 CORREA METALICA', 2, 6.0, 1);
INSERT INTO Juntas (NombreViga, Numero, NombreEje, LDer, LIzq, HC) VALUES ('VM-1 CORREA METALICA', 1, '1', 0.1, 0.1, 0.3),
  ('VM-1 CORREA METALICA', 2, '2', 0.1, 0.1, 0.3), ('VM-1 CORREA METALICA', 3, '3', 0.1, 0.1, 0.3);
INSERT INTO Juntasrestringidas (NombreViga, R1, Apoyo) VALUES ('VM-1 CORREA METALICA', 1, 1),
  ('VM-1 CORREA METALICA', 2, 2), ('VM-1 CORREA METALICA', 3, 2);
INSERT INTO TiposDivuz (NombreViga, Tipo, B1, T1, Designacion) VALUES ('VM-1 CORREA METALICA', 1, 53.8, 8356, 'IPE 300');
INSERT INTO CargasTramos (NombreViga, Tramo, W1) VALUES ('VM-1 CORREA METALICA', 1, 600);
INSERT INTO CargasTramos (NombreViga, Tramo, W1, CantW2, P1, LP1)
  VALUES ('VM-1 CORREA METALICA', 2, 600, 1, 1200, 3.0);

COMMIT;
