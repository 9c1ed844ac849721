// Block fill: one value asked for a block of rows, checked, then written into the
// model and the cells of exactly those rows.
#include <functional>

#include "EdicionPrueba.h"

namespace {

using EdicionVigaBloques = EdicionPrueba;
using enum VigaDatos::GridEditor;

// One row of the block-fill table: which beam and page to open, the gesture that selects the
// block, the scripted answer to the input box, the prompt and refusal expected, and the model list
// the grid writes into, with its expected contents afterwards.
struct CasoBloque {
  const char* nombre;
  int viga, pagina;
  VigaDatos::GridEditor grid;
  std::function<void(Grid&)> gesto;
  std::optional<QString> respuesta;  // nothing: no input box expected
  const char* pregunta;               // "title|prompt" of the input box
  const char* mensaje;                // "title|text" of a refusal, or ""
  // Reads the whole list, not only the block's rows, so the comparison also catches writes outside
  // the selected rows.
  std::function<std::vector<double>(const ModeloViga&)> campo;
  std::vector<double> esperado;       // empty: the field as it was
  bool dibuja, seleccion;             // redrawn; the block still selected afterwards
};

// Accessors that return a copy of one model list, used as CasoBloque::campo so a case can snapshot
// it before the gesture and again after.
std::vector<double> LT(const ModeloViga& m) { return m.LT; }
std::vector<double> VT(const ModeloViga& m) { return m.VT; }
std::vector<double> XX(const ModeloViga& m) { return m.XX; }
std::vector<double> SV10(const ModeloViga& m) { return m.SV10; }
std::vector<double> LDer(const ModeloViga& m) { return m.LDer; }
std::vector<double> HC(const ModeloViga& m) { return m.HC; }

// Columna and Bloque wrap a gesture and its coordinates in a callable over the grid, so a table
// row can hold it; Bloque drags from cell (c1, f1) to cell (c2, f2).
auto Columna(int columna) {
  return [columna](Grid& g) { EdicionPrueba::ClicEncabezado(g, columna); };
}
auto Bloque(int c1, int f1, int c2, int f2) {
  return [=](Grid& g) { EdicionPrueba::Arrastre(g, c1, f1, c2, f2); };
}

// Expected dialogs in the "title|text" form that Mensajes and the loop below build; the leading
// newlines and trailing blanks are part of the compared text and must match exactly.
const char* const kLongitud = "Longitud de los Tramos|\n\n\n\n\nEntre la Longitud de los Tramos (m):";
const char* const kTipos = "Tipos de Viga|\n\n\n\n\nTipos de Divuz:";
const char* const kLargoMaximo = "Longitud de los Tramos|El Valor debe estar entre 0.00 y 9,999,999,999.99    ";
const char* const kMayor = "Tipos de Viga|El Tipo de Viga no puede ser mayor que 2      ";

// "V-1 AZOTEA": lengths 4.5, 5, 5.5, 5, 4.5, types 1, 1, 2, 1, 1 of two; "V-2
// ENTREPISO" a spring at joint 4; "V-4 CUMBRERA" joint 2 displaced.
const CasoBloque kCasos[] = {
    {"rows 2 to 4", 1, 1, Spread2, Bloque(1, 2, 1, 4), "5", kLongitud, "", LT, {0, 4.5, 5, 5, 5, 4.5}, true, false},
    {"whole column", 1, 1, Spread2, Columna(1), "6", kLongitud, "", LT, {0, 6, 6, 6, 6, 6}, true, false},
    {"empty answer", 1, 1, Spread2, Columna(1), "  ", kLongitud, "", LT, {}, false, false},
    {"cancelled", 1, 1, Spread2, Columna(1), std::nullopt, kLongitud, "", LT, {}, false, false},
    {"not a number", 1, 1, Spread2, Columna(1), "abc", kLongitud,
     "Longitud de los Tramos|Debe Introducir un Número...    ", LT, {}, false, false},
    {"negative length", 1, 1, Spread2, Columna(1), "-1", kLongitud, kLargoMaximo, LT, {}, false, false},
    // Any span the cells hold, however long: the result drawings refuse one too long
    // to draw with their own message.
    {"length beyond the drawings", 1, 1, Spread2, Bloque(1, 2, 1, 3), "3277", kLongitud, "", LT,
     {0, 4.5, 3277, 3277, 5, 4.5}, true, false},
    {"the longest length", 1, 1, Spread2, Bloque(1, 2, 1, 3), "9,999,999,999.99", kLongitud, "", LT,
     {0, 4.5, 9999999999.99, 9999999999.99, 5, 4.5}, true, false},
    {"length beyond the cells", 1, 1, Spread2, Columna(1), "10000000000", kLongitud, kLargoMaximo, LT, {},
     false, false},
    {"type halves to even", 1, 5, Spread7, Columna(1), "2.5", kTipos, "", VT, {0, 2, 2, 2, 2, 2}, true, false},
    {"type above the count", 1, 5, Spread7, Columna(1), "3.5", kTipos, kMayor, VT, {}, false, false},
    {"type beyond 16 bits", 1, 5, Spread7, Columna(1), "99999", kTipos, kMayor, VT, {}, false, false},
    {"type 0", 1, 5, Spread7, Columna(1), "0", kTipos, "", VT, {}, false, true},
    {"negative type", 1, 6, Spread9, Columna(1), "-2", kTipos, "", VT, {}, false, true},
    {"type not a number", 1, 6, Spread9, Columna(1), "x", kTipos, "Tipos de Divuz|Debe Introducir un Número...    ",
     VT, {}, false, false},
    {"displacement X", 4, 2, Spread3, Columna(2), "0.01",
     "Desplazamiento de las Juntas|\n\n\n\n\nEntre el Desplazamiento (m) X:", "", XX, {0, 0.01},
     true, false},
    {"displacement across columns", 4, 2, Spread3, Bloque(2, 1, 3, 1), std::nullopt, "", "", XX, {},
     false, false},
    {"spring not a number", 2, 4, Spread5, Columna(3), "x",
     "Entre el Valor|\n\n\n\n\nRigidez Vertical del Resorte RdY:",
     "Apoyos con Resortes|Debe Introducir un Número...    ", SV10, {}, false, false},
    {"support dimension", 4, 9, Spread12, Columna(2), "0.25",
     "Entre el Valor|\n\n\n\n\nAcotamiento a la Derecha LDer:", "", LDer, {0, 0.25, 0.25, 0.25},
     false, false},
    {"negative support dimension", 4, 9, Spread12, Columna(3), "-0.1",
     "Entre el Valor|\n\n\n\n\nAltura de la Viga H:",
     "Acotamientos para Marbelo|El Valor debe estar entre 0.00 y 9,999,999,999.99    ", HC, {},
     false, false},
    {"support dimensions across columns", 4, 9, Spread12, Bloque(1, 1, 2, 2), std::nullopt, "", "",
     LDer, {}, false, false},
};

// For each case, a snapshot of the field is taken before the gesture, and every effect is checked
// afterwards: the prompts, the refusals, the list, the modified flag, the redraw and the
// selection.
TEST_F(EdicionVigaBloques, ABlockTakesOneCheckedValueInItsRowsOnly) {
  for (const CasoBloque& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    VigaDatos& e = Abra(c.viga, c.pagina);
    const std::vector<double> antes = c.campo(sesion.Viga);
    // Answers are queued before the gesture, because the gesture itself raises the dialogs; a case
    // with an empty prompt queues no answer, and a refusal is accepted with the default button.
    if (c.pregunta[0]) guion.ResponderEntrada(c.respuesta);
    if (c.mensaje[0]) guion.ResponderMensaje(RespuestaAceptar);
    const int dibujos = e.Redibujos();
    Grid& g = *e.Spread(c.grid);
    c.gesto(g);
    QStringList preguntas;
    for (const LlamadaDialogo& l : guion.Llamadas())
      if (l.tipo == TipoDialogo::Entrada) {
        preguntas << l.mensaje.titulo + "|" + l.mensaje.texto;
        // Every input box must open with "0" as its starting value, whatever the block's cells
        // hold.
        EXPECT_EQ(l.valorInicial, "0");
      }
    EXPECT_EQ(preguntas, c.pregunta[0] ? QStringList{c.pregunta} : QStringList{});
    EXPECT_EQ(Mensajes(), c.mensaje[0] ? QStringList{c.mensaje} : QStringList{});
    const std::vector<double> despues = c.campo(sesion.Viga);
    // An empty expectation means nothing was written, so the list must equal its snapshot;
    // otherwise index 0 is skipped. In "rows 2 to 4", rows 2 to 4 take 5 and rows 1 and 5 keep
    // 4.5, giving {0, 4.5, 5, 5, 5, 4.5}.
    if (c.esperado.empty()) {
      EXPECT_EQ(despues, antes);
    } else {
      ASSERT_EQ(despues.size(), c.esperado.size());
      for (size_t i = 1; i < despues.size(); ++i) EXPECT_DOUBLE_EQ(despues[i], c.esperado[i]) << i;
    }
    // The beam counts as modified exactly when a value is written; "type 0" and "negative type"
    // write nothing yet keep the block selected.
    const bool escrito = !c.esperado.empty();
    EXPECT_EQ(e.VigaModificada, escrito);
    EXPECT_EQ(e.Redibujos() > dibujos, c.dibuja);
    EXPECT_EQ(ConSeleccion(g), c.seleccion);
    // A fresh script and Descargar on the single editor keep one case's calls and answers from
    // leaking into the next.
    guion = DialogosGuion();
    VigaDatos::Unica().Descargar();
  }
}

// The cells show two decimals: the dragged rows 2 to 4 read "5.00", while the untouched rows 1 and
// 5 still read "4.50".
TEST_F(EdicionVigaBloques, TheFilledCellsShowTheValue) {
  VigaDatos& e = Abra(1);
  guion.ResponderEntrada("5");
  Arrastre(*e.Spread(Spread2), 1, 2, 1, 4);
  QStringList celdas;
  for (int f = 1; f <= 5; ++f) celdas << e.Spread(Spread2)->Texto(1, f);
  EXPECT_EQ(celdas, (QStringList{"4.50", "5.00", "5.00", "5.00", "4.50"}));
}

}  // namespace
