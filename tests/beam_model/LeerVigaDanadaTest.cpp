// Loading what the file holds when it is not what the writers make: gaps and
// missing rows, damaged rows, failures in the middle of a save, and a project
// written by an outside tool.
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "OperacionesModelo.h"
#include "ProyectoPrueba.h"
#include "VigaCompleta.h"

namespace {

class LeerDanada : public ProyectoPrueba {
 protected:
  // Beam "D" of three spans saved whole, then damaged by `sql` (inside the caller's
  // transaction); the model handed to the reader is another beam's, named "D".
  ModeloViga Danada(const char* sql, const ModeloViga& antes) {
    Nueva(VigaCompleta("D", 3));
    p_.BDProyecto.Ejecutar(sql);
    ModeloViga m = antes;
    m.NombreVigaActual = "D";
    return m;
  }
};

TEST_F(LeerDanada, GapsAndMissingRowsLoadAsTheFileHoldsThem) {
  struct Caso {
    const char* que;
    std::vector<const char*> sql;
    void (*comprobar)(const ModeloViga& m, const ModeloViga& original);
  };
  const Caso casos[] = {
      {"Tramo 1, 3, 4", {"UPDATE Tramos SET Tramo = Tramo + 1 WHERE Tramo >= 2"},
       [](const ModeloViga& m, const ModeloViga& o) {
         EXPECT_EQ(m.LT, o.LT);
         EXPECT_EQ(m.VT, o.VT);
       }},
      {"sin filas de Tramos (ni cargas, que no tendrían dónde estar)",
       {"DELETE FROM Tramos", "DELETE FROM CargasTramos"},
       [](const ModeloViga& m, const ModeloViga&) {
         for (int i = 1; i <= 3; ++i) EXPECT_EQ(m.LT[i] + m.VT[i] + m.FMTramo[i], 0) << i;
       }},
      {"sin filas de Juntas", {"DELETE FROM Juntas"},
       [](const ModeloViga& m, const ModeloViga&) {
         for (int j = 1; j <= 4; ++j) {
           EXPECT_EQ(m.LDer[j], 0.15);
           EXPECT_EQ(m.LIzq[j], 0.15);
           EXPECT_EQ(m.HC[j], 0.5);
           EXPECT_EQ(m.NombreEje[j], "");
         }
       }},
      {"tipo de concreto sin medidas", {"UPDATE TiposDivuz SET B1 = 0, T1 = -1 WHERE Tipo = 2",
                                        "UPDATE TiposDivuz SET B1 = -0.5 WHERE Tipo = 3"},
       [](const ModeloViga& m, const ModeloViga& o) {
         EXPECT_EQ(m.B1[2], 0.3);
         EXPECT_EQ(m.T1[2], 0.5);
         EXPECT_EQ(m.B1[3], 0.3);
         EXPECT_EQ(m.T1[3], o.T1[3]);
       }},
      {"tipo de concreto con medidas vacías", {"UPDATE TiposDivuz SET B1 = NULL WHERE Tipo = 2",
                                               "UPDATE TiposDivuz SET T1 = NULL WHERE Tipo = 3"},
       [](const ModeloViga& m, const ModeloViga& o) {
         EXPECT_EQ(m.B1[2], 0.3);
         EXPECT_EQ(m.T1[2], o.T1[2]);
         EXPECT_EQ(m.B1[3], o.B1[3]);
         EXPECT_EQ(m.T1[3], 0.5);
       }},
      {"tipo de acero sin medidas", {"UPDATE GeneralViga SET OpcionConcreto = 1",
                                     "UPDATE TiposDivuz SET B1 = 0, T1 = -1 WHERE Tipo = 2",
                                     "UPDATE TiposDivuz SET B1 = NULL WHERE Tipo = 3"},
       [](const ModeloViga& m, const ModeloViga&) {
         EXPECT_EQ(m.B1[2], 0);
         EXPECT_EQ(m.T1[2], 0);
         EXPECT_EQ(m.B1[3], 0);
       }},
      {"sin tipos, concreto", {"DELETE FROM TiposDivuz", "UPDATE Tramos SET VT = 1"},
       [](const ModeloViga& m, const ModeloViga&) {
         ASSERT_EQ(m.NumTiposDivuz, 1);
         EXPECT_EQ(m.B1[1], 0.3);
         EXPECT_EQ(m.T1[1], 0.5);
         EXPECT_EQ(m.Designacion[1], "");
       }},
      {"sin tipos, acero", {"DELETE FROM TiposDivuz", "UPDATE Tramos SET VT = 1",
                            "UPDATE GeneralViga SET OpcionConcreto = 1"},
       [](const ModeloViga& m, const ModeloViga&) {
         ASSERT_EQ(m.NumTiposDivuz, 1);
         EXPECT_EQ(m.B1[1] + m.T1[1], 0);
       }},
      {"más filas que tramos", {"INSERT INTO Tramos (NombreViga, Tramo, LT, VT) VALUES ('D', 9, 99, 1)"},
       [](const ModeloViga& m, const ModeloViga& o) { EXPECT_EQ(m.LT, o.LT); }},
      {"más filas que tramos, repetidas entre sí",
       {"INSERT INTO Tramos (NombreViga, Tramo, LT, VT) VALUES ('D', 9, 99, 1), ('D', 9, 98, 2)",
        "INSERT INTO Juntas (NombreViga, Numero, NombreEje) VALUES ('D', 5, 'X'), ('D', 5, 'Y')"},
       [](const ModeloViga& m, const ModeloViga& o) {
         EXPECT_EQ(m.LT, o.LT);
         EXPECT_EQ(m.NombreEje, o.NombreEje);
       }},
      {"dos apoyos en una junta", {"INSERT INTO Juntasrestringidas VALUES ('D', 2, 4)"},
       [](const ModeloViga& m, const ModeloViga&) {
         ASSERT_EQ(m.NumJuntasRestringidas, 5);
         EXPECT_EQ(m.R1[2], 2);
         EXPECT_EQ(m.R1[3], 2);
       }},
      {"sin listas", {"DELETE FROM JuntasDesplazadas", "DELETE FROM Juntasrestringidas",
                      "DELETE FROM JuntasResortes", "DELETE FROM AccionesNodales"},
       [](const ModeloViga& m, const ModeloViga&) {
         EXPECT_EQ(m.NumJuntasDesplazadas + m.NumJuntasRestringidas + m.NumJuntasResortes +
                       m.NumAccionesNodales, 0);
         EXPECT_EQ(m.R3.size() + m.R1.size() + m.R10.size() + m.QC3.size(), 4u);
       }},
  };
  for (const Caso& c : casos) {
    const ModeloViga original = VigaCompleta("D", 3);
    {
      Transaccion t(p_.BDProyecto);  // each case starts from the saved beam
      Nueva(original);
      for (const char* sql : c.sql) p_.BDProyecto.Ejecutar(sql);
      ModeloViga m = VigaCompleta("Otra", 5);
      m.NombreVigaActual = "D";
      m.TramoMarcado[1] = true;
      ASSERT_NO_THROW(LeerViga(p_.BDProyecto, m)) << c.que;
      EXPECT_EQ(m.NT, 3) << c.que;
      EXPECT_EQ(m.TramoMarcado, std::vector<bool>(4, false)) << c.que;
      SCOPED_TRACE(c.que);
      c.comprobar(m, original);
    }
  }
}

TEST_F(LeerDanada, ABeamWithoutItsRowIsANewBeamAndNoOtherTableIsRead) {
  p_.BDProyecto.Ejecutar("DROP TABLE CargasTramos");  // would fail if it were read
  for (const char* nombre : {"No está", ""}) {
    ModeloViga m = VigaCompleta(nombre, 3);
    m.TramoMarcado[1] = true;
    ModeloViga esperado = m;
    ValoresInicialesViga(esperado);
    LeerViga(p_.BDProyecto, m);
    EXPECT_EQ(m, esperado);
    EXPECT_DOUBLE_EQ(m.FMayoracionTC, 1.7);
    EXPECT_TRUE(m.TramoMarcado[1]);
  }
}

TEST_F(LeerDanada, ADamagedBeamRaisesAClearErrorAndKeepsTheModel) {
  struct Caso { const char* que; const char* sql; int error; };
  const Caso casos[] = {
      {"NT de 40000", "UPDATE GeneralViga SET NT = 40000", ErrDesbordamiento},
      {"NT de 32767", "UPDATE GeneralViga SET NT = 32767", ErrDesbordamiento},
      {"NT negativo", "UPDATE GeneralViga SET NT = -2", ErrDatosNoValidos},
      {"OpcionConcreto de 256", "UPDATE GeneralViga SET OpcionConcreto = 256", ErrDesbordamiento},
      {"factor infinito", "UPDATE GeneralViga SET FMayoracion = 1e999", ErrDesbordamiento},
      {"canto de concreto infinito", "UPDATE TiposDivuz SET T1 = -1e999 WHERE Tipo = 1", ErrDesbordamiento},
      {"faltan tramos", "DELETE FROM Tramos WHERE Tramo = 3", ErrSinRegistroActual},
      {"faltan juntas", "DELETE FROM Juntas WHERE Numero = 4", ErrSinRegistroActual},
      {"faltan cargas", "DELETE FROM CargasTramos WHERE Tramo > 1", ErrSinRegistroActual},
      {"11 cargas puntuales", "UPDATE CargasTramos SET CantW2 = 11 WHERE Tramo = 2", ErrDatosNoValidos},
      {"6 triángulos", "UPDATE CargasTramos SET CantW7 = 6", ErrDatosNoValidos},
      {"cuenta negativa", "UPDATE CargasTramos SET CantW3 = -1", ErrDatosNoValidos},
      {"junta fuera", "UPDATE Juntasrestringidas SET R1 = 5 WHERE R1 = 4", ErrDatosNoValidos},
      {"acción fuera", "UPDATE AccionesNodales SET R2 = -1 WHERE R2 = 1", ErrDatosNoValidos},
      {"tipo 4 de 3", "UPDATE Tramos SET VT = 4 WHERE Tramo = 1", ErrDatosNoValidos},
      {"LT nulo", "UPDATE Tramos SET LT = NULL WHERE Tramo = 2", ErrTipo},
      {"XX no numérico", "UPDATE JuntasDesplazadas SET XX = 'abc'", ErrTipo},
      {"W1 de 3e9", "UPDATE CargasTramos SET W1 = 3000000000", ErrDesbordamiento},
      {"Gravedad de 300", "UPDATE CargasTramos SET Gravedad = 300", ErrDesbordamiento},
      {"R3 de 70000", "UPDATE JuntasDesplazadas SET R3 = 70000", ErrDesbordamiento},
      {"columna que falta", "ALTER TABLE CargasTramos DROP COLUMN Lb8_5", ErrBaseDatos},
  };
  for (const Caso& c : casos) {
    Transaccion t(p_.BDProyecto);
    const ModeloViga antes = VigaCompleta("Otra", 2);
    ModeloViga m = Danada(c.sql, antes);
    EXPECT_EQ(NumeroError([&] { LeerViga(p_.BDProyecto, m); }), c.error) << c.que;
    m.NombreVigaActual = "Otra";
    EXPECT_EQ(m, antes) << c.que;
  }
}

// What the editor mends is read as stored, so that the beam opens there: a load
// outside its span (from 0 to the span's horizontal length, which a displaced joint
// or a negative length makes run backwards, lengthens or shortens). Saving refuses it
// naming the beam, the place and the load or field, and leaves the file as it was; a
// copy takes it as stored. Any other value is saved as it was read.
TEST_F(LeerDanada, WhatTheEditorMendsIsReadAsStoredAndRefusedOnSaving) {
  struct Caso {
    const char* sql;
    const char* fragmento;  // empty: a beam that saves
    int error = ErrDatosNoValidos;
  };
  // Spans of 3.25, 3.5 and 3.75 m; joint 1 displaced by 0.01 m and joint 4 by -0.02 m
  // make them 3.24, 3.5 and 3.73 m along X.
  const Caso casos[] = {
      // A negative length runs span 2 backwards, and its loads have no place on it.
      {"UPDATE Tramos SET LT = -4 WHERE Tramo = 2",
       "la carga del tipo 5 (el campo la5 vale 0.75) no tiene lugar en su tramo, porque el tramo 2 va hacia "
       "atrás: su junta 3 queda 4 m a la izquierda de su junta 2 (tabla CargasTramos, viga \"D\", tramo 2)"},
      {"UPDATE CargasTramos SET LP1 = 1e6 WHERE Tramo = 2",
       "la carga 1 del tipo 2 está fuera de su tramo: el campo LP1 vale 1e+06 y debe estar entre 0 y 3.5, la "
       "longitud horizontal del tramo (tabla CargasTramos, viga \"D\", tramo 2)"},
      {"UPDATE CargasTramos SET LP3 = -0.1 WHERE Tramo = 1", "la carga 3 del tipo 2"},
      {"UPDATE CargasTramos SET Lb3_10 = 3.51 WHERE Tramo = 2", "la carga 10 del tipo 3"},
      {"UPDATE CargasTramos SET La6_5 = -0.001 WHERE Tramo = 3", "la carga 5 del tipo 6"},
      {"UPDATE CargasTramos SET Lb7_1 = 3.74 WHERE Tramo = 3", "la carga 1 del tipo 7"},
      {"UPDATE CargasTramos SET La8_2 = 100 WHERE Tramo = 1", "la carga 2 del tipo 8"},
      {"UPDATE CargasTramos SET la5 = 9 WHERE Tramo = 1", "la carga del tipo 5 está fuera de su tramo"},
      {"UPDATE GeneralViga SET FMayoracion = 6", ""},
      // Values the file gives a meaning to beyond what the editor's fields enter: a
      // factor of any size or sign, a span of any length, a factor nothing reads, a
      // support kind that restrains nothing.
      {"UPDATE GeneralViga SET FMayoracion = 1e-320", ""},
      {"UPDATE GeneralViga SET FMayoracion = -0.5", ""},
      {"UPDATE Tramos SET LT = 1e308 WHERE Tramo = 2", ""},
      {"UPDATE GeneralViga SET FMayoracionTC = -1", ""},
      {"UPDATE Juntasrestringidas SET Apoyo = 9", ""},
      {"UPDATE Juntasrestringidas SET Apoyo = -3", ""},
      // Beyond what the editor's fields and cells hold: the analysis refuses what
      // overflows, by its own message.
      {"UPDATE GeneralViga SET FMayoracion = 1000.01", ""},
      {"UPDATE GeneralViga SET FMayoracion = 1e308, FMayoracionTC = 1e308", ""},
      {"UPDATE JuntasDesplazadas SET XX = -9.2e18 WHERE R3 = 1", ""},
      // Joint 1 moved past joint 2: span 1 runs backwards and its loads lie outside it.
      {"UPDATE JuntasDesplazadas SET XX = 9.2e18 WHERE R3 = 1",
       "la carga del tipo 5 (el campo la5 vale 0.75) no tiene lugar en su tramo, porque el tramo 1 va hacia "
       "atrás: su junta 2 queda 9.2e+18 m a la izquierda de su junta 1 (tabla CargasTramos"},
      {"UPDATE JuntasDesplazadas SET YY = -1e308 WHERE R3 = 4", ""},
      {"UPDATE GeneralViga SET OpcionConcreto = 2", ""},
      {"UPDATE CargasTramos SET Gravedad = 2", ""},
      {"UPDATE CargasTramos SET LP1 = 3.5 WHERE Tramo = 2", ""},
      {"UPDATE CargasTramos SET Lb7_1 = 3.73 WHERE Tramo = 3", ""},
      {"UPDATE CargasTramos SET la5 = 9, W5 = 0 WHERE Tramo = 1", ""},  // no load, no place
      {"UPDATE CargasTramos SET LP10 = -5, CantW2 = 9 WHERE Tramo = 1", ""},  // beyond the count
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sql);
    Transaccion t(p_.BDProyecto);
    ModeloViga m = Danada(c.sql, VigaCompleta("Otra", 2));
    LeerViga(p_.BDProyecto, m);
    const auto antes = Volcado();
    p_.NombreVigaCopia = "Copia";
    CopiarViga(p_, m);
    ModeloViga copia = Leer("Copia");
    copia.NombreVigaActual = "D";
    EXPECT_EQ(copia, m) << "the copy reads back as the stored beam";
    BorrarViga(p_, "Copia");
    if (*c.fragmento == '\0') {
      EXPECT_NO_THROW(ComprobarModelo(m));
      EXPECT_NO_THROW(SalvarViga(p_, m));
      EXPECT_EQ(Leer("D"), m) << "saved as read";
      continue;
    }
    try {
      SalvarViga(p_, m);
      ADD_FAILURE() << "saved";
    } catch (const ErrorQor& e) {
      EXPECT_EQ(e.Numero(), c.error);
      EXPECT_NE(e.Descripcion().find(c.fragmento), std::string::npos) << e.Descripcion();
      EXPECT_NE(e.Descripcion().find("viga \"D\""), std::string::npos) << e.Descripcion();
    }
    EXPECT_EQ(Volcado(), antes);
    EXPECT_EQ(NumeroError([&] { ComprobarModelo(m); }), c.error);
  }
  // A beam the editor made the same way is refused on saving too.
  ModeloViga fuera = VigaCompleta("F", 3);
  fuera.Lp[2][1] = 1e6;
  EXPECT_EQ(NumeroError([&] { Nueva(fuera); }), ErrDatosNoValidos);
  EXPECT_FALSE(ExisteViga(p_.BDProyecto, "F"));
}

// A concrete type's size stored empty, 0 or negative is 0.30 x 0.50: each form
// reads as the beam that stores those sizes.
TEST_F(LeerDanada, AnEmptyOrNonPositiveSizeOfAConcreteTypeReadsAsTheDefault) {
  const char* formas[] = {"UPDATE TiposDivuz SET B1 = 0.3, T1 = 0.5 WHERE Tipo = 2",
                          "UPDATE TiposDivuz SET B1 = NULL, T1 = NULL WHERE Tipo = 2",
                          "UPDATE TiposDivuz SET B1 = 0, T1 = -1 WHERE Tipo = 2",
                          "UPDATE TiposDivuz SET B1 = -1e300, T1 = NULL WHERE Tipo = 2"};
  std::vector<ModeloViga> leidas;
  for (const char* sql : formas) {
    SCOPED_TRACE(sql);
    Transaccion t(p_.BDProyecto);
    ModeloViga m = Danada(sql, VigaCompleta("Otra", 2));
    ASSERT_NO_THROW(LeerViga(p_.BDProyecto, m));
    EXPECT_NO_THROW(ComprobarModelo(m));
    leidas.push_back(m);
    EXPECT_EQ(m, leidas.front());
  }
  EXPECT_EQ(leidas.front().B1[2], 0.3);
  EXPECT_EQ(leidas.front().T1[2], 0.5);
}

// The material stored decides what an empty size reads as. OpcionConcreto is a byte:
// 0.4 rounds to 0 and is concrete, whose empty sizes are 0.30 x 0.50; any other value
// is steel, whose empty sizes stay 0 (the analysis refuses such a type).
TEST_F(LeerDanada, TheStoredMaterialDecidesWhatAnEmptySizeReadsAs) {
  struct Caso {
    const char* opcion;
    uint8_t leida;
    double b, t;
  };
  const Caso casos[] = {{"0", 0, 0.3, 0.5},   {"0.4", 0, 0.3, 0.5}, {"1", 1, 0, 0},
                        {"2", 2, 0, 0},       {"1.6", 2, 0, 0},     {"255", 255, 0, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.opcion);
    Transaccion t(p_.BDProyecto);
    ModeloViga m = Danada("UPDATE TiposDivuz SET B1 = NULL, T1 = NULL WHERE Tipo = 2", VigaCompleta("Otra", 2));
    p_.BDProyecto.Ejecutar(std::string("UPDATE GeneralViga SET OpcionConcreto = ") + c.opcion);
    ASSERT_NO_THROW(LeerViga(p_.BDProyecto, m));
    EXPECT_EQ(m.OpcionConcreto, c.leida);
    EXPECT_EQ(m.B1[2], c.b);
    EXPECT_EQ(m.T1[2], c.t);
    EXPECT_EQ(m.B1[1], 0.25) << "a size given stays";
  }
}

// A beam of no spans is its joint 1 alone, with the list rows of that joint: it is
// read, passes the checks, and saves and reads back as itself.
TEST_F(LeerDanada, ABeamWithoutSpansReadsAsItsFirstJoint) {
  Nueva(VigaCompleta("D", 3));
  for (const char* sql : {"UPDATE GeneralViga SET NT = 0", "DELETE FROM Juntasrestringidas WHERE R1 > 1",
                          "DELETE FROM JuntasDesplazadas WHERE R3 > 1", "DELETE FROM JuntasResortes WHERE R10 > 1",
                          "DELETE FROM AccionesNodales WHERE R2 > 1"})
    p_.BDProyecto.Ejecutar(sql);
  const ModeloViga m = Leer("D");
  EXPECT_EQ(m.NT, 0);
  EXPECT_EQ(m.LT.size(), 1u);
  EXPECT_EQ(m.W1.size(), 1u);
  EXPECT_EQ(m.NombreEje, (std::vector<std::string>{"", "Eje Ñ1"}));
  EXPECT_EQ(m.R1, (std::vector<int16_t>{0, 1}));
  EXPECT_EQ(m.R2, (std::vector<int16_t>{0, 1}));
  EXPECT_EQ(m.NumTiposDivuz, 3);
  EXPECT_NO_THROW(ComprobarModelo(m));
  SalvarViga(p_, m);
  EXPECT_EQ(Filas("Tramos", "D"), 0);
  EXPECT_EQ(Filas("Juntas", "D"), 1);
  EXPECT_EQ(Leer("D"), m);
}

TEST_F(LeerDanada, AFailureInTheMiddleOfAWriteLeavesTheFileAsItWas) {
  Nueva(VigaCompleta("A", 2));
  Nueva(VigaCompleta("B", 4));
  AbrirRegistrosProyecto(p_);
  // The engine refuses the third loads row of any beam, after the others are written.
  p_.BDProyecto.Ejecutar(
      "CREATE TRIGGER falla BEFORE INSERT ON CargasTramos WHEN NEW.Tramo = 3 "
      "BEGIN SELECT RAISE(ABORT, 'falla inyectada'); END");
  const auto antes = Volcado();
  const std::vector<std::string> lista = Lista();

  // A length that is not a number fails at its row too, instead of being stored
  // as a Null that no load would take back.
  ModeloViga sinLongitud = VigaCompleta("B", 2);
  sinLongitud.LT[2] = std::nan("");
  struct Caso { const char* que; bool nueva; std::string copia; ModeloViga m; int error; };
  const Caso casos[] = {
      {"salvar existente", false, "", VigaCompleta("B", 3), ErrBaseDatos},
      {"salvar nueva", true, "", VigaCompleta("C", 3), ErrBaseDatos},
      {"copiar sobre otra", false, "A", VigaCompleta("B", 4), ErrBaseDatos},
      {"copiar nueva", false, "D", VigaCompleta("B", 4), ErrBaseDatos},
      {"longitud NaN", false, "", sinLongitud, ErrDesbordamiento},
  };
  for (const Caso& c : casos) {
    p_.VigaNueva = c.nueva;
    p_.VigaSalvada = false;
    p_.NombreVigaCopia = c.copia;
    p_.RsDivuz.FijarPosicion(1);
    const int error = NumeroError([&] {
      if (c.copia.empty())
        SalvarViga(p_, c.m);
      else
        CopiarViga(p_, c.m);
    });
    EXPECT_EQ(error, c.error) << c.que;
    EXPECT_EQ(Volcado(), antes) << c.que;
    EXPECT_EQ(p_.VigaNueva, c.nueva) << c.que;
    EXPECT_FALSE(p_.VigaSalvada) << c.que;
    EXPECT_EQ(Lista(), lista) << c.que;
    EXPECT_EQ(p_.RsDivuz.Posicion(), 1) << c.que;
  }
  EXPECT_EQ(Leer("B"), VigaCompleta("B", 4));
}

TEST_F(LeerDanada, AProjectWrittenByTheSqliteShellOpensAndLoads) {
  const std::string ruta = (dir_ / "Externo.vig").string();
  const std::string script = (dir_ / "externo.sql").string();
  std::ofstream(script) << ".read '" TRAVENOR_FUENTES "/resources/Imagen/ImagenViga.qor.sql'\n"
      "INSERT INTO GeneralProyecto (Proyecto, Propietario, Fecha, Calculista, Comentario, Cliente,"
      " PPV, DEFCOR, FC, FY, D8, PesoConcreto, CFormaConcreto, ModuloAcero, PesoAcero, CFormaAcero,"
      " OpcionEstribos) VALUES ('Torre', 'Dueño', '05/03/2024', 'Ing. Pérez', '', 'Cliente', -1, 0,"
      " 250, 4200, 0.05, 2500, 1.2, 2100000, 7850, 2.0, -1);\n"
      "INSERT INTO GeneralViga VALUES ('V-101', 2, 0, 0, 1.5, 1.6);\n"
      "INSERT INTO Tramos VALUES ('V-101', 1, 5.0, 1), ('V-101', 2, 4.0, 1);\n"
      "INSERT INTO Juntas VALUES ('V-101', 1, 'A', 0.2, 0.2, 0.6), ('V-101', 2, 'B', 0.2, 0.2, 0.6),"
      " ('V-101', 3, 'C', 0.2, 0.2, 0.6);\n"
      "INSERT INTO Juntasrestringidas VALUES ('V-101', 3, 2), ('V-101', 1, 1);\n"
      "INSERT INTO TiposDivuz VALUES ('V-101', 1, 0.3, 0.6, '');\n"
      "INSERT INTO CargasTramos (NombreViga, Tramo, W1, CantW2, P1, LP1) VALUES"
      " ('V-101', 1, 1200, 1, 5000, 2.5);\n"
      "INSERT INTO CargasTramos (NombreViga, Tramo, W1) VALUES ('V-101', 2, 800);\n";
  const std::string orden = std::string("'") + SQLITE3_SHELL + "' -bail '" + ruta + "' < '" + script + "'";
  ASSERT_EQ(std::system(orden.c_str()), 0);

  BaseDatos bd = AbrirProyecto(ruta);
  DatosProyecto d;
  LeerDatosProyecto(bd, d);
  EXPECT_EQ(d.Proyecto, "Torre");
  EXPECT_EQ(d.Fecha, std::chrono::year(2024) / 3 / 5);
  EXPECT_TRUE(d.PPV);
  EXPECT_FALSE(d.DEFCOR);
  EXPECT_EQ(d.FY, 4200);
  ModeloViga m;
  m.NombreVigaActual = "v-101";
  LeerViga(bd, m);
  EXPECT_EQ(m.NT, 2);
  EXPECT_EQ(m.LT, (std::vector<double>{0, 5.0, 4.0}));
  EXPECT_EQ(m.FMTramo, (std::vector<double>{0, 1.6, 1.6}));
  EXPECT_EQ(m.NombreEje, (std::vector<std::string>{"", "A", "B", "C"}));
  EXPECT_EQ(m.R1, (std::vector<int16_t>{0, 1, 3}));
  EXPECT_EQ(m.Apoyo, (std::vector<int16_t>{0, 1, 2}));
  EXPECT_EQ(m.W1, (std::vector<int32_t>{0, 1200, 800}));
  EXPECT_EQ(m.CantW2[1], 1);
  EXPECT_EQ(m.P[1][1], 5000);
  EXPECT_EQ(m.Lp[1][1], 2.5);
  EXPECT_EQ(m.CantW3[2], 0);
  EXPECT_NO_THROW(ComprobarModelo(m));
}

}  // namespace
