// Cell edits: a typed value reaches its model field after its column's check;
// refusals restore the cell, and only the edits the sketch shows redraw it.
#include <functional>
#include <string>
#include <variant>

#include "EdicionPrueba.h"

namespace {

using EdicionVigaCeldas = EdicionPrueba;
using enum VigaDatos::GridEditor;

// What a model field holds: a number or a text.
using ValorCampo = std::variant<double, std::string>;

// The expected content of a field, written as a number or a text literal.
struct Esperado {
  Esperado(double numero) : valor(numero) {}
  template <size_t N>
  Esperado(const char (&texto)[N]) : valor(std::string(texto)) {}
  ValorCampo valor;
};

// Entry `i` of one of the beam's lists: read, and copied from another model.
struct CampoModelo {
  std::function<ValorCampo(const ModeloViga&)> leer;
  std::function<void(ModeloViga&, const ModeloViga&)> copiar;
};

template <class T>
CampoModelo Entrada(std::vector<T> ModeloViga::*lista, size_t i) {
  return {[=](const ModeloViga& m) -> ValorCampo {
            if constexpr (std::is_same_v<T, std::string>) return (m.*lista)[i];
            else return double((m.*lista)[i]);
          },
          [=](ModeloViga& destino, const ModeloViga& origen) {
            (destino.*lista)[i] = (origen.*lista)[i];
          }};
}

struct CasoCelda {
  const char* nombre;
  int viga, pagina;
  VigaDatos::GridEditor grid;
  int columna, fila;
  const char* tecleado;
  CampoModelo campo;  // the one model field the cell lands in
  Esperado esperado;
  const char* celda;    // what the cell shows afterwards
  const char* mensaje;  // "title|text" of a refusal, or ""
  int pitidos;
  bool dibuja, modificada;
  int tiposAcero = 0;  // the steel type count typed first, when set
};

using M = ModeloViga;

// Beams: 1 "V-1 AZOTEA" (5 spans, 2 types), 2 "V-2 ENTREPISO" (3 spans, a spring at
// joint 4 with only a vertical stiffness), 4 "V-4 CUMBRERA" (2 spans, joint 2
// displaced, a nodal action at 2), 5 "VM-1 CORREA METALICA" (steel, 2 spans, 1 type).
// Each column of every grid has a row writing a value its field does not hold yet,
// so that a column sent to another field fails both checks; the span ticks are no
// cell edit (their own tests click them).
const CasoCelda kCasos[] = {
    {"axis name", 1, 1, Spread1, 1, 2, "B2 ", Entrada(&M::NombreEje, 2), "B2", "B2 ", "", 0, true,
     true},
    {"length", 2, 1, Spread2, 1, 2, "4.75", Entrada(&M::LT, 2), 4.75, "4.75", "", 0, true, true},
    {"length emptied", 2, 1, Spread2, 1, 2, "", Entrada(&M::LT, 2), 0, "0.00", "", 0, true, true},
    {"a length beyond the drawings", 2, 1, Spread2, 1, 2, "3277", Entrada(&M::LT, 2), 3277, "3,277.00", "", 0,
     true, true},
    {"the longest length", 2, 1, Spread2, 1, 2, "9999999999.99", Entrada(&M::LT, 2), 9999999999.99,
     "9,999,999,999.99", "", 0, true, true},
    {"joint taken", 4, 2, Spread3, 1, 1, "3", Entrada(&M::R3, 1), 3, "3", "", 0, true, true},
    {"joint emptied", 4, 2, Spread3, 1, 1, "", Entrada(&M::R3, 1), 0, "0", "", 0, true, true},
    {"joint 0 taken", 4, 2, Spread3, 1, 1, "0", Entrada(&M::R3, 1), 0, "0", "", 0, true, true},
    {"joint beyond", 4, 2, Spread3, 1, 1, "4", Entrada(&M::R3, 1), 2, "2",
     "Juntas Desplazadas|El Número de la Junta no puede ser mayor que 3    ", 0, false, false},
    {"joint beyond 16 bits", 4, 2, Spread3, 1, 1, "40000", Entrada(&M::R3, 1), 2, "2",
     "Juntas Desplazadas|El Número de la Junta no puede ser mayor que 3    ", 0, false, false},
    {"horizontal displacement", 4, 2, Spread3, 2, 1, "0.45", Entrada(&M::XX, 1), 0.45, "0.45", "", 0,
     true, true},
    {"displacement", 4, 2, Spread3, 3, 1, "-0.25", Entrada(&M::YY, 1), -0.25, "-0.25", "", 0, true,
     true},
    {"displacement emptied", 4, 2, Spread3, 3, 1, "", Entrada(&M::YY, 1), 0, "0.00", "", 0, true,
     true},
    {"restrained joint beyond", 4, 3, Spread4, 1, 2, "40000", Entrada(&M::R1, 2), 2, "2",
     "Juntas Totalmente restringidas|El Número de la Junta no puede ser mayor que 3    ", 0, false,
     false},
    {"restrained joint", 4, 3, Spread4, 1, 2, "1", Entrada(&M::R1, 2), 1, "1", "", 0, true, true},
    {"support kind", 4, 3, Spread4, 2, 2, "3", Entrada(&M::Apoyo, 2), 3, "3", "", 0, true, true},
    {"support kind 0", 4, 3, Spread4, 2, 2, "0", Entrada(&M::Apoyo, 2), 1, "1", "", 1, true, true},
    {"support kind emptied", 4, 3, Spread4, 2, 2, "", Entrada(&M::Apoyo, 2), 1, "1", "", 1, true, true},
    {"spring joint beyond goes on", 2, 4, Spread5, 1, 1, "9", Entrada(&M::R10, 1), 4, "4",
     "Juntas con Resortes|El Número de la Junta no puede ser mayor que 4    ", 0, true, true},
    {"spring joint", 2, 4, Spread5, 1, 1, "3", Entrada(&M::R10, 1), 3, "3", "", 0, true, true},
    {"horizontal stiffness", 2, 4, Spread5, 2, 1, "125", Entrada(&M::SH10, 1), 125, "125", "", 0, true,
     true},
    {"stiffness", 2, 4, Spread5, 3, 1, "250", Entrada(&M::SV10, 1), 250, "250", "", 0, true, true},
    {"stiffness emptied", 2, 4, Spread5, 3, 1, "", Entrada(&M::SV10, 1), 0, "0", "", 0, false, true},
    {"rotational stiffness", 2, 4, Spread5, 4, 1, "375", Entrada(&M::SM10, 1), 375, "375", "", 0, true,
     true},
    {"concrete width", 2, 5, Spread6, 1, 1, "0.35", Entrada(&M::B1, 1), 0.35, "0.35", "", 0, true, true},
    {"concrete width emptied", 2, 5, Spread6, 1, 1, "", Entrada(&M::B1, 1), 0, "0.00", "", 0, true,
     true},
    {"concrete depth", 1, 5, Spread6, 2, 2, "0.85", Entrada(&M::T1, 2), 0.85, "0.85", "", 0, true, true},
    {"type above the count", 1, 5, Spread7, 1, 3, "5", Entrada(&M::VT, 3), 2, "2", "", 0, true, true},
    {"type beyond 16 bits", 1, 5, Spread7, 1, 3, "40000", Entrada(&M::VT, 3), 2, "2", "", 0, true, true},
    {"type 0", 1, 5, Spread7, 1, 3, "0", Entrada(&M::VT, 3), 2, "2", "", 1, true, true},
    {"type emptied", 1, 5, Spread7, 1, 3, "", Entrada(&M::VT, 3), 2, "2", "", 1, true, true},
    {"type", 1, 5, Spread7, 1, 3, "1", Entrada(&M::VT, 3), 1, "1", "", 0, true, true},
    {"steel designation", 5, 6, Spread8, 1, 1, "W 250", Entrada(&M::Designacion, 1), "W 250", "W 250",
     "", 0, true, true},
    {"steel area", 5, 6, Spread8, 2, 1, "61.25", Entrada(&M::B1, 1), 61.25, "61.25", "", 0, true, true},
    {"steel inertia", 5, 6, Spread8, 3, 1, "869.5", Entrada(&M::T1, 1), 869.5, "869.50", "", 0, true,
     true},
    {"steel span type", 5, 6, Spread9, 1, 2, "2", Entrada(&M::VT, 2), 2, "2", "", 0, true, true, 2},
    {"nodal joint beyond", 4, 8, Spread11, 1, 1, "5", Entrada(&M::R2, 1), 2, "2",
     "Acciones Nodales|El Número de la Junta no puede ser mayor que 3    ", 0, false, false},
    {"nodal joint", 4, 8, Spread11, 1, 1, "3", Entrada(&M::R2, 1), 3, "3", "", 0, true, true},
    {"nodal moment", 4, 8, Spread11, 2, 1, "-1200", Entrada(&M::QC1, 1), -1200, "-1,200", "", 0, true,
     true},
    {"nodal moment emptied", 4, 8, Spread11, 2, 1, "", Entrada(&M::QC1, 1), 0, "0", "", 0, true,
     true},
    {"nodal vertical force", 4, 8, Spread11, 3, 1, "-650", Entrada(&M::QC2, 1), -650, "-650", "", 0,
     true, true},
    {"nodal horizontal force", 4, 8, Spread11, 4, 1, "425", Entrada(&M::QC3, 1), 425, "425", "", 0, true,
     true},
    {"support left dimension", 4, 9, Spread12, 1, 1, "0.25", Entrada(&M::LIzq, 1), 0.25, "0.25", "", 0,
     false, true},
    {"support dimension", 4, 9, Spread12, 2, 1, "0.35", Entrada(&M::LDer, 1), 0.35, "0.35", "", 0, false,
     true},
    {"support dimension emptied", 4, 9, Spread12, 2, 1, "", Entrada(&M::LDer, 1), 0, "0.00", "", 0,
     false, true},
    {"support depth", 4, 9, Spread12, 3, 1, "0.65", Entrada(&M::HC, 1), 0.65, "0.65", "", 0, false,
     true},
};

TEST_F(EdicionVigaCeldas, TypedValuesReachTheModelAfterTheirColumnsCheck) {
  for (const CasoCelda& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    VigaDatos& e = Abra(c.viga, c.pagina);
    if (c.tiposAcero) Campo(e.Long(Long6), QString::number(c.tiposAcero));
    const ModeloViga antes = sesion.Viga;
    if (c.mensaje[0]) guion.ResponderMensaje(RespuestaAceptar);
    const int dibujos = e.Redibujos();
    Grid& g = *e.Spread(c.grid);
    Teclee(g, c.columna, c.fila, c.tecleado);  // "": the text deleted, then Enter
    EXPECT_EQ(Teclado(&g), &g) << "the cell editor stays open";
    EXPECT_EQ(c.campo.leer(sesion.Viga), c.esperado.valor);
    // No other field of the beam changed.
    ModeloViga otros = sesion.Viga;
    c.campo.copiar(otros, antes);
    EXPECT_TRUE(otros == antes) << "the edit changed another field too";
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
