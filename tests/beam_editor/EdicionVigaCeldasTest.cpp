// Cell edits: a typed value reaches its model field after its column's check;
// refusals restore the cell, and only the edits the sketch shows redraw it.
#include <functional>

#include "EdicionPrueba.h"

namespace {

using EdicionVigaCeldas = EdicionPrueba;
using enum VigaDatos::GridEditor;

struct CasoCelda {
  const char* nombre;
  int viga, pagina;
  VigaDatos::GridEditor grid;
  int columna, fila;
  const char* tecleado;
  std::function<double(const ModeloViga&)> campo;
  double esperado;
  const char* celda;    // what the cell shows afterwards
  const char* mensaje;  // "title|text" of a refusal, or ""
  int pitidos;
  bool dibuja, modificada;
};

double R3(const ModeloViga& m) { return m.R3[1]; }
double YY(const ModeloViga& m) { return m.YY[1]; }
double R1(const ModeloViga& m) { return m.R1[2]; }
double Apoyo(const ModeloViga& m) { return m.Apoyo[2]; }
double R10(const ModeloViga& m) { return m.R10[1]; }
double SV10(const ModeloViga& m) { return m.SV10[1]; }
double VT3(const ModeloViga& m) { return m.VT[3]; }
double R2(const ModeloViga& m) { return m.R2[1]; }
double QC1(const ModeloViga& m) { return m.QC1[1]; }
double LDer(const ModeloViga& m) { return m.LDer[1]; }
double LT2(const ModeloViga& m) { return m.LT[2]; }
double B1(const ModeloViga& m) { return m.B1[1]; }

// Beams: 1 "V-1 AZOTEA" (5 spans, 2 types), 2 "V-2 ENTREPISO" (3 spans, a spring at
// joint 4), 4 "V-4 CUMBRERA" (2 spans, joint 2 displaced, a nodal action at 2).
const CasoCelda kCasos[] = {
    {"joint taken", 4, 2, Spread3, 1, 1, "3", R3, 3, "3", "", 0, true, true},
    {"joint 0 taken", 4, 2, Spread3, 1, 1, "0", R3, 0, "0", "", 0, true, true},
    {"joint emptied", 4, 2, Spread3, 1, 1, "", R3, 0, "0", "", 0, true, true},
    {"joint beyond", 4, 2, Spread3, 1, 1, "4", R3, 2, "2",
     "Juntas Desplazadas|El Número de la Junta no puede ser mayor que 3    ", 0, false, false},
    {"joint beyond 16 bits", 4, 2, Spread3, 1, 1, "40000", R3, 2, "2",
     "Juntas Desplazadas|El Número de la Junta no puede ser mayor que 3    ", 0, false, false},
    {"displacement", 4, 2, Spread3, 3, 1, "-0.25", YY, -0.25, "-0.25", "", 0, true, true},
    {"displacement emptied", 4, 2, Spread3, 3, 1, "", YY, 0, "0.00", "", 0, true, true},
    {"restrained joint beyond", 4, 3, Spread4, 1, 2, "40000", R1, 2, "2",
     "Juntas Totalmente restringidas|El Número de la Junta no puede ser mayor que 3    ", 0, false,
     false},
    {"support kind", 4, 3, Spread4, 2, 2, "3", Apoyo, 3, "3", "", 0, true, true},
    {"support kind 0", 4, 3, Spread4, 2, 2, "0", Apoyo, 1, "1", "", 1, true, true},
    {"support kind emptied", 4, 3, Spread4, 2, 2, "", Apoyo, 1, "1", "", 1, true, true},
    {"spring joint beyond goes on", 2, 4, Spread5, 1, 1, "9", R10, 4, "4",
     "Juntas con Resortes|El Número de la Junta no puede ser mayor que 4    ", 0, true, true},
    {"stiffness", 2, 4, Spread5, 3, 1, "250", SV10, 250, "250", "", 0, true, true},
    {"stiffness emptied", 2, 4, Spread5, 3, 1, "", SV10, 0, "0", "", 0, false, true},
    {"type above the count", 1, 5, Spread7, 1, 3, "5", VT3, 2, "2", "", 0, true, true},
    {"type beyond 16 bits", 1, 5, Spread7, 1, 3, "40000", VT3, 2, "2", "", 0, true, true},
    {"type 0", 1, 5, Spread7, 1, 3, "0", VT3, 2, "2", "", 1, true, true},
    {"type emptied", 1, 5, Spread7, 1, 3, "", VT3, 2, "2", "", 1, true, true},
    {"type", 1, 5, Spread7, 1, 3, "1", VT3, 1, "1", "", 0, true, true},
    {"nodal joint beyond", 4, 8, Spread11, 1, 1, "5", R2, 2, "2",
     "Acciones Nodales|El Número de la Junta no puede ser mayor que 3    ", 0, false, false},
    {"nodal moment", 4, 8, Spread11, 2, 1, "-1200", QC1, -1200, "-1,200", "", 0, true, true},
    {"nodal moment emptied", 4, 8, Spread11, 2, 1, "", QC1, 0, "0", "", 0, true, true},
    {"support dimension", 4, 9, Spread12, 2, 1, "0.35", LDer, 0.35, "0.35", "", 0, false, true},
    {"support dimension emptied", 4, 9, Spread12, 2, 1, "", LDer, 0, "0.00", "", 0, false, true},
    {"length", 2, 1, Spread2, 1, 2, "4.75", LT2, 4.75, "4.75", "", 0, true, true},
    {"length emptied", 2, 1, Spread2, 1, 2, "", LT2, 0, "0.00", "", 0, true, true},
    {"concrete width", 2, 5, Spread6, 1, 1, "0.35", B1, 0.35, "0.35", "", 0, true, true},
    {"concrete width emptied", 2, 5, Spread6, 1, 1, "", B1, 0, "0.00", "", 0, true, true},
};

TEST_F(EdicionVigaCeldas, TypedValuesReachTheModelAfterTheirColumnsCheck) {
  for (const CasoCelda& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    VigaDatos& e = Abra(c.viga, c.pagina);
    if (c.mensaje[0]) guion.ResponderMensaje(RespuestaAceptar);
    const int dibujos = e.Redibujos();
    Grid& g = *e.Spread(c.grid);
    Teclee(g, c.columna, c.fila, c.tecleado);  // "": the text deleted, then Enter
    EXPECT_EQ(Teclado(&g), &g) << "the cell editor stays open";
    EXPECT_EQ(c.campo(sesion.Viga), c.esperado);
    EXPECT_EQ(g.Texto(c.columna, c.fila), c.celda);
    EXPECT_EQ(Mensajes(), c.mensaje[0] ? QStringList{c.mensaje} : QStringList{});
    EXPECT_EQ(guion.Pitidos(), c.pitidos);
    EXPECT_EQ(e.Redibujos() > dibujos, c.dibuja);
    EXPECT_EQ(e.VigaModificada, c.modificada);
    guion = DialogosGuion();
    VigaDatos::Unica().Descargar();
  }
}

// "V-1 AZOTEA" has axes A to F.
TEST_F(EdicionVigaCeldas, RenamingAnAxisRelabelsBothItsSpansOnEverySpanGrid) {
  VigaDatos& e = Abra(1);
  Teclee(*e.Spread(Spread1), 1, 2, "B2 ");
  EXPECT_EQ(sesion.Viga.NombreEje[2], "B2");
  for (GridEditor n : {Spread2, Spread7, Spread9, Spread10}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(e.Spread(n)->Texto(0, 1), "A - B2");
    EXPECT_EQ(e.Spread(n)->Texto(0, 2), "B2 - C");
  }
  EXPECT_TRUE(e.VigaModificada);
}

TEST_F(EdicionVigaCeldas, ASteelDesignationIsStoredTrimmedWhileTheCellKeepsTheBlanks) {
  VigaDatos& e = Abra(5, 6);
  Teclee(*e.Spread(Spread8), 1, 1, "  HEB 200  ");
  EXPECT_EQ(sesion.Viga.Designacion[1], "HEB 200");
  EXPECT_EQ(e.Spread(Spread8)->Texto(1, 1), "  HEB 200  ");
  Teclee(*e.Spread(Spread8), 3, 1, "5696");
  EXPECT_EQ(sesion.Viga.T1[1], 5696);
}

// A type row left by the other material's page after a lower count is no entry of
// the list: its edit writes nothing.
TEST_F(EdicionVigaCeldas, ARowBeyondItsListIsNotWritten) {
  VigaDatos& e = Abra(1, 5);
  Campo(e.Long(Long5), "1");
  ASSERT_EQ(e.Spread(Spread8)->Filas(), 2);
  const ModeloViga antes = sesion.Viga;
  e.Tab1()->FijarTab(6);
  Teclee(*e.Spread(Spread8), 2, 2, "12");
  EXPECT_EQ(sesion.Viga, antes);
}

}  // namespace
