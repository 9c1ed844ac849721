// Saving, copying and loading beams: round trips, row order, support sizes, the
// beam list, and names that must touch only their own rows.
#include "ProyectoPrueba.h"
#include "VigaCompleta.h"

#include <span>

namespace {

using GuardarLeer = ProyectoPrueba;

// TablasProyecto from its second entry on; the tests treat these as the tables that hold a beam's
// rows by name.
std::span<const std::string_view> TablasViga() { return std::span(TablasProyecto).subspan(1); }

// Vectors are indexed from 1, with slot 0 held at 0. For the 4-span beam, Tramos and CargasTramos
// need one row per span, and Juntas needs 5, one per joint.
TEST_F(GuardarLeer, ABeamFillingEveryTableReadsBackEqual) {
  const ModeloViga concreto = VigaCompleta("VIGA Ñ-1", 4);
  ModeloViga acero = VigaCompleta("Acero", 2);
  acero.OpcionConcreto = 1;
  acero.B1 = {0, 28.5, 35.1, 45.9};
  acero.T1 = {0, 1350, 2140, 3690};
  acero.Designacion = {"", "IPE 200", "IPE 240", "HEB 200"};
  for (const ModeloViga& m : {concreto, acero}) {
    Nueva(m);
    EXPECT_EQ(Leer(m.NombreVigaActual), m) << m.NombreVigaActual;
  }
  const struct { const char* tabla; int filas; } filas[] = {
      {"GeneralViga", 1}, {"Tramos", 4},         {"Juntas", 5},          {"JuntasDesplazadas", 2},
      {"Juntasrestringidas", 5}, {"JuntasResortes", 2}, {"TiposDivuz", 3}, {"CargasTramos", 4},
      {"AccionesNodales", 3}};
  for (const auto& f : filas) EXPECT_EQ(Filas(f.tabla, "VIGA Ñ-1"), f.filas) << f.tabla;
}

// CantW2 3 writes P1 to P3 and leaves P4 and LP10 at 0. CantW3 0 leaves W3_1 and La3_1 at 0.
// CantW6 2 writes W6_2 but not W6_3.
TEST_F(GuardarLeer, SlotsAboveACountAreNeitherWrittenNorRead) {
  ModeloViga m = VigaCompleta("S", 1);
  m.CantW2[1] = 3;
  m.CantW3[1] = 0;
  m.CantW6[1] = 2;
  Nueva(m);
  Sentencia s(p_.BDProyecto, "SELECT P3, P4, LP10, W3_1, La3_1, W6_2, W6_3 FROM CargasTramos");
  ASSERT_TRUE(s.Paso());
  EXPECT_EQ(s.Largo(0), m.P[1][3]);
  // Columns 1, 2, 3, 4 and 6 are P4, LP10, W3_1, La3_1 and W6_3.
  for (int c : {1, 2, 3, 4, 6}) EXPECT_EQ(s.Doble(c), 0) << s.NombreColumna(c);
  EXPECT_EQ(s.Largo(5), m.W6_[1][2]);

  // Stored values above the count stay unread.
  p_.BDProyecto.Ejecutar("UPDATE CargasTramos SET P4 = 999, LP4 = 9, W3_1 = 5, W6_3 = 77");
  // Values written straight into the table above each count must not reach the model.
  const ModeloViga leida = Leer("S");
  EXPECT_EQ(leida.CantW2[1], 3);
  EXPECT_EQ(leida.P[1][3], m.P[1][3]);
  for (int k = 4; k <= MaxCargas10; ++k) EXPECT_EQ(leida.P[1][k], 0);
  EXPECT_EQ(leida.Lp[1][4], 0);
  EXPECT_EQ(leida.W3_[1][1], 0);
  EXPECT_EQ(leida.W6_[1][3], 0);
}

// R1 stores joints 3, 1, 3 and R2 stores 4, 2, 1. Read back, they must be sorted by joint, each
// row keeping its own other columns.
TEST_F(GuardarLeer, ListsComeBackInJointOrder) {
  ModeloViga m = VigaCompleta("Orden", 3);
  m.NumJuntasRestringidas = 3;
  m.R1 = {0, 3, 1, 3};
  m.Apoyo = {0, ApoyoFijo, Empotramiento, RodilloEnY};
  m.R2 = {0, 4, 2, 1};
  Nueva(m);
  const ModeloViga r = Leer("Orden");
  ASSERT_EQ(r.NumJuntasRestringidas, 3);
  EXPECT_EQ(r.R1, (std::vector<int16_t>{0, 1, 3, 3}));
  EXPECT_EQ(r.Apoyo[1], Empotramiento);  // the row of joint 1 moved up with its kind
  EXPECT_EQ(r.R2, (std::vector<int16_t>{0, 1, 2, 4}));
  // Joint 1's action was R2's third entry, so its QC1 moves from slot 3 to slot 1.
  EXPECT_EQ(r.QC1[1], m.QC1[3]);
}

TEST_F(GuardarLeer, OnlyJointsHeldVerticallyKeepTheirSupportSizes) {
  // Joint 1: kind 3 only; 2: kind 3 then kind 1; 3: spring without vertical
  // stiffness; 4: spring with it; 5: nothing.
  ModeloViga m = VigaCompleta("Apoyos", 4);
  m.NumJuntasRestringidas = 3;
  m.R1 = {0, 1, 2, 2};
  m.Apoyo = {0, RodilloEnY, RodilloEnY, ApoyoFijo};
  m.NumJuntasResortes = 2;
  m.R10 = {0, 3, 4};
  m.SH10 = {0, 5e5, 0};
  m.SV10 = {0, 0, 1e5};
  m.SM10 = {0, 3e3, 0};
  Nueva(m);
  p_.NombreVigaCopia = "Apoyos copia";
  CopiarViga(p_, m);
  // Indexed by joint. Only joint 2 (kind 1 after kind 3) and joint 4 (a spring with vertical
  // stiffness) keep LDer, LIzq and HC when saved. The copy keeps HC on every joint.
  const bool apoyada[] = {false, false, true, false, true, false};
  const ModeloViga salvada = Leer("Apoyos"), copiada = Leer("Apoyos copia");
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(salvada.LDer[j], apoyada[j] ? m.LDer[j] : 0) << j;
    EXPECT_EQ(salvada.LIzq[j], apoyada[j] ? m.LIzq[j] : 0) << j;
    EXPECT_EQ(salvada.HC[j], apoyada[j] ? m.HC[j] : 0) << j;
    EXPECT_EQ(copiada.HC[j], m.HC[j]) << j;
  }
}

// A new beam is appended to the open list, which shows B2, C3, A1 until Requery sorts it.
TEST_F(GuardarLeer, ANewBeamGetsOneRowAtTheEndOfTheListUntilRequery) {
  for (const char* n : {"B2", "C3"}) Nueva(VigaCompleta(n, 1));
  AbrirRegistrosProyecto(p_);
  p_.VigaNueva = true;
  p_.VigaSalvada = false;
  ModeloViga m = VigaCompleta("A1", 2);
  SalvarViga(p_, m);
  EXPECT_TRUE(p_.VigaSalvada);
  EXPECT_FALSE(p_.VigaNueva);
  EXPECT_EQ(Lista(), (std::vector<std::string>{"B2", "C3", "A1"}));
  p_.RsDivuz.MoverUltimo();
  EXPECT_EQ(p_.RsDivuz.Corto("NT"), 2);

  m = VigaCompleta("A1", 1);
  m.W1[1] = -5;
  p_.RsDivuz.MoverPrimero();  // the list may stand anywhere: the row is found by name
  // Saving twice must not duplicate rows: 1 span gives one Tramos row, one CargasTramos row and
  // two Juntas rows.
  SalvarViga(p_, m);
  SalvarViga(p_, m);
  EXPECT_EQ(Filas("GeneralViga", "A1"), 1);
  EXPECT_EQ(Filas("Tramos", "A1"), 1);
  EXPECT_EQ(Filas("Juntas", "A1"), 2);
  EXPECT_EQ(Filas("CargasTramos", "A1"), 1);
  EXPECT_EQ(Leer("A1"), m);
  EXPECT_EQ(Leer("B2"), VigaCompleta("B2", 1));
  p_.RsDivuz.MoverUltimo();
  EXPECT_EQ(p_.RsDivuz.Corto("NT"), 1);  // the list shows the saved header
  p_.RsDivuz.Requery();
  EXPECT_EQ(Lista(), (std::vector<std::string>{"A1", "B2", "C3"}));
}

// A save that is not new needs an existing name. A new save refuses a name that differs from a
// stored one only in case, and refuses an empty name. Both refusals must leave the dump and both
// flags unchanged.
TEST_F(GuardarLeer, SavingRefusesAMissingOrTakenName) {
  Nueva(VigaCompleta("Existe", 1));
  const auto antes = Volcado();
  p_.VigaNueva = false;
  p_.VigaSalvada = false;
  EXPECT_EQ(NumeroError([&] { SalvarViga(p_, VigaCompleta("No existe", 1)); }), ErrSinRegistroActual);
  p_.VigaNueva = true;
  EXPECT_EQ(NumeroError([&] { SalvarViga(p_, VigaCompleta("EXISTE", 1)); }), ErrDatosNoValidos);
  EXPECT_EQ(NumeroError([&] { SalvarViga(p_, VigaCompleta("", 1)); }), ErrDatosNoValidos);
  EXPECT_EQ(Volcado(), antes);
  EXPECT_TRUE(p_.VigaNueva);
  EXPECT_FALSE(p_.VigaSalvada);
}

TEST_F(GuardarLeer, ACopyIsANewBeamAndLeavesTheSourceAlone) {
  const ModeloViga a = VigaCompleta("A", 3);
  Nueva(a);
  // The copy to "destino" must replace Destino's 5 spans with A's 3, leave no rows under the old
  // spelling, and take over its GeneralViga row, leaving 2.
  Nueva(VigaCompleta("Destino", 5));  // a copy over it leaves none of its old rows
  AbrirRegistrosProyecto(p_);
  p_.VigaNueva = false;
  p_.VigaSalvada = false;
  p_.NombreVigaCopia = "destino";
  CopiarViga(p_, a);
  ModeloViga copia = Leer("destino");
  copia.NombreVigaActual = "A";
  EXPECT_EQ(copia, a);
  EXPECT_EQ(Leer("A"), a);
  EXPECT_EQ(Filas("Tramos", "destino"), 3);
  EXPECT_EQ(Filas("Tramos", "Destino"), 0);
  EXPECT_EQ(Filas("GeneralViga"), 2);
  EXPECT_FALSE(p_.VigaNueva);
  EXPECT_FALSE(p_.VigaSalvada);
  EXPECT_EQ(Lista(), (std::vector<std::string>{"A", "destino"}));
}

TEST_F(GuardarLeer, NamesThatLookLikeSqlTouchOnlyTheirOwnRows) {
  // The names hold column names and quotes. Beam i gets i+1 spans, so a row landing under the
  // wrong name changes what is read.
  const std::vector<std::string> nombres = {"NT", "NombreViga", "A\"B", "O'Brien",
                                            "x\" OR \"1\"=\"1", "V' OR '1'='1"};
  std::vector<ModeloViga> vigas;
  for (size_t i = 0; i < nombres.size(); ++i) {
    vigas.push_back(VigaCompleta(nombres[i], static_cast<int16_t>(i + 1)));
    Nueva(vigas.back());
  }
  // Checks every beam but the one at index `salvo`; passing nombres.size() checks all of them.
  auto otrasIntactas = [&](size_t salvo) {
    for (size_t k = 0; k < vigas.size(); ++k)
      if (k != salvo) {
        EXPECT_EQ(Leer(nombres[k]), vigas[k]) << nombres[k];
      }
  };
  otrasIntactas(nombres.size());
  // Each beam in turn is saved over its own row, copied, deleted, and its copy
  // given the name back.
  for (size_t i = 0; i < nombres.size(); ++i) {
    SCOPED_TRACE(nombres[i]);
    vigas[i] = VigaCompleta(nombres[i], static_cast<int16_t>(i + 3));
    p_.VigaNueva = false;
    SalvarViga(p_, vigas[i]);
    // The copy's name adds a single and a double quote to the original.
    const std::string copia = nombres[i] + "'\"2";
    p_.NombreVigaCopia = copia;
    CopiarViga(p_, vigas[i]);
    std::map<std::string_view, int> filas;
    // The copy's row counts are kept to compare after it takes the name back.
    for (std::string_view t : TablasViga()) filas[t] = Filas(t, copia);
    BorrarViga(p_, nombres[i]);
    for (std::string_view t : TablasViga()) EXPECT_EQ(Filas(t, nombres[i]), 0) << t;
    otrasIntactas(i);
    RenombrarViga(p_, copia, nombres[i]);
    for (std::string_view t : TablasViga()) {
      EXPECT_EQ(Filas(t, copia), 0) << t;
      EXPECT_EQ(Filas(t, nombres[i]), filas[t]) << t;
    }
    EXPECT_EQ(Leer(nombres[i]), vigas[i]);
  }
  otrasIntactas(nombres.size());
  EXPECT_EQ(Filas("GeneralViga"), static_cast<int>(nombres.size()));
}

TEST_F(GuardarLeer, NamesMatchAndSortWithoutRegardToCase) {
  for (const char* n : {"B2", "ñu", "a1", "Ña", "C3"}) Nueva(VigaCompleta(n, 2));
  ModeloViga m = VigaCompleta("VIGA ÑANDÚ", 3);
  Nueva(m);
  // The name matches without regard to case, Ñ included, and the beam reads back under the
  // spelling asked for. "Viga Nandu", without the tilde, matches nothing.
  const ModeloViga leida = Leer("viga ñandú");
  EXPECT_EQ(leida.NombreVigaActual, "viga ñandú");
  EXPECT_EQ(leida.NT, 3);
  EXPECT_TRUE(ExisteViga(p_.BDProyecto, "Viga Ñandú"));
  EXPECT_FALSE(ExisteViga(p_.BDProyecto, "Viga Nandu"));
  AbrirRegistrosProyecto(p_);
  // Spanish alphabetical order, case ignored: "ñ" between "n" and "o".
  EXPECT_EQ(Lista(), (std::vector<std::string>{"a1", "B2", "C3", "Ña", "ñu", "VIGA ÑANDÚ"}));
  EXPECT_TRUE(p_.RsDivuz.BuscarPrimero("NombreViga", std::string("ÑU")));
  // "ÑU" finds "ñu" at position 4 of the sorted list.
  EXPECT_EQ(p_.RsDivuz.Posicion(), 4);

  // Saved under another spelling, the beam keeps one set of rows.
  m = VigaCompleta("Viga Ñandú", 1);
  p_.VigaNueva = false;
  SalvarViga(p_, m);
  EXPECT_EQ(Filas("GeneralViga", "VIGA ÑANDÚ"), 1);
  // Tramos rows under either spelling add up to the single span.
  EXPECT_EQ(Filas("Tramos", "VIGA ÑANDÚ") + Filas("Tramos", "Viga Ñandú"), 1);
  EXPECT_EQ(Leer("VIGA ÑANDÚ").NT, 1);
  BorrarViga(p_, "viga ÑANDÚ");
  for (std::string_view t : TablasViga())
    EXPECT_EQ(Filas(t, "VIGA ÑANDÚ") + Filas(t, "Viga Ñandú"), 0) << t;
  EXPECT_EQ(Lista().size(), 5u);
}

// Renaming "b" finds B, and the list keeps its order with the cursor still on C. Renaming Z to "a"
// clashes with A when case is ignored.
TEST_F(GuardarLeer, RenameAndDeleteKeepTheListInLine) {
  for (const char* n : {"A", "B", "C"}) Nueva(VigaCompleta(n, 1));
  AbrirRegistrosProyecto(p_);
  p_.RsDivuz.FijarPosicion(2);
  RenombrarViga(p_, "b", "Z");
  EXPECT_EQ(Lista(), (std::vector<std::string>{"A", "Z", "C"}));
  EXPECT_EQ(p_.RsDivuz.Texto("NombreViga"), "C");
  EXPECT_EQ(NumeroError([&] { RenombrarViga(p_, "Z", "a"); }), ErrDatosNoValidos);
  RenombrarViga(p_, "Z", "z");  // a change of case only is allowed
  EXPECT_EQ(Filas("CargasTramos", "z"), 1);
  // After A is deleted, the cursor stays on C and no table keeps rows under A.
  BorrarViga(p_, "A");
  EXPECT_EQ(Lista(), (std::vector<std::string>{"z", "C"}));
  EXPECT_EQ(p_.RsDivuz.Texto("NombreViga"), "C");
  for (std::string_view t : TablasViga()) EXPECT_EQ(Filas(t, "A"), 0) << t;
}

}  // namespace
