/*
 * Holds, for each of the four section shapes, the grid columns, joined header cells and window
 * layout that its catalog editor uses, gathered in the Formas table that Forma indexes by
 * TipoSeccion. Column tables number their data columns from 1. Each UnionEncabezado joins header
 * cells by those numbers, with column 0 as the row-header column. The double-T and channel editors
 * share layout A, built by DisenoA. The two tube editors write out layout B in full.
 */
#include "FormasCatalogo.h"

namespace {

// Derecha and Centro fill the alineacion field. Texto goes in decimales to mark a text column,
// which then takes alineacion 0.
constexpr int Derecha = 1, Centro = 2, Texto = -1;

// Eighteen columns. The first has no catalog field and holds the stored section number, which the
// double-T entry below shows in column 1 through columnaNumero.
constexpr ColumnaCatalogo ColumnasDobleTee[] = {
    {nullptr, {"Referencia", "", "", ""}, 9, 0, Derecha},
    {"Designacion", {"Designación", "", "", "mm x mm"}, 18, Texto, 0},
    {"Area", {"Area", "", "", "cm2"}, 9, 2, Derecha},
    {"DimensionD", {"Dimensiones", "Altura", "d", "mm"}, 9, 0, Centro},
    {"DimensionBF", {"", "Alas", "bf", "mm"}, 9, 0, Centro},
    {"DimensionTF", {"", "", "tf", "mm"}, 9, 0, Centro},
    {"DimensionTw", {"", "Alma", "tw", "mm"}, 9, 0, Centro},
    {"InerciaX", {"Propiedades", "Eje X-X", "Ix", "cm4"}, 9, 2, Derecha},
    {"ModuloSeccionX", {"", "", "Sx", "cm3"}, 9, 2, Derecha},
    {"RadioGiroX", {"", "", "Rx", "cm"}, 9, 2, Derecha},
    {"InerciaY", {"", "Eje Y-Y", "Iy", "cm4"}, 9, 2, Derecha},
    {"ModuloSeccionY", {"", "", "Sy", "cm3"}, 9, 2, Derecha},
    {"RadioGiroY", {"", "", "Ry", "cm"}, 9, 2, Derecha},
    {"ConstanteFlexionRT", {"Constante", "Flexión", "Rt", "cm"}, 9, 2, Derecha},
    {"CosntanteTorsionJ", {"Constante", "Torsión", "J", "cm4"}, 9, 3, Derecha},
    {"ConstanteAlabeoCW", {"", "", "Cw", "cm6"}, 9, 1, Derecha},
    {"ModuloPlasticoZX", {"Módulos Plásticos", "", "Zx", "cm3"}, 9, 2, Derecha},
    {"ModuloPlasticoZY", {"", "", "Zy", "cm3"}, 9, 2, Derecha},
};
// How to read these: {4, 1, 4, 1} joins row 1 of columns 4 to 7 under "Dimensiones", {5, 2, 2, 1}
// joins "Alas" over bf and tf, and {17, 1, 2, 2} spans the two plastic-module columns over rows 1
// and 2. Column 14 stays unjoined beside the "Constante" pair that starts at column 15.
constexpr UnionEncabezado UnionesDobleTee[] = {
    {0, 1, 1, 4}, {1, 1, 1, 4}, {2, 1, 1, 3}, {3, 1, 1, 3}, {4, 1, 4, 1}, {8, 1, 6, 1},
    {8, 2, 3, 1}, {11, 2, 3, 1}, {15, 1, 2, 1}, {17, 1, 2, 2}, {5, 2, 2, 1}};

// This table has no hidden number column, so the designation is column 1. Every dimension takes
// two decimals, whereas the double-T grid shows dimensions with none.
constexpr ColumnaCatalogo ColumnasU[] = {
    {"Designacion", {"Designación", "", "", "mm x mm"}, 15, Texto, 0},
    {"Area", {"Area", "", "", "cm2"}, 10, 2, Derecha},
    {"DimensionD", {"Dimensiones", "Altura", "d", "mm"}, 10, 2, Centro},
    {"DimensionBF", {"", "Alas", "bf", "mm"}, 10, 2, Centro},
    {"DimensionTF", {"", "", "tf", "mm"}, 10, 2, Centro},
    {"DimensionTw", {"", "Alma", "tw", "mm"}, 10, 2, Centro},
    {"InerciaX", {"Propiedades", "Eje X-X", "Ix", "cm4"}, 10, 2, Derecha},
    {"ModuloSeccionX", {"", "", "Sx", "cm3"}, 10, 2, Derecha},
    {"RadioGiroX", {"", "", "Rx", "cm"}, 10, 2, Derecha},
    {"InerciaY", {"", "Eje Y-Y", "Iy", "cm4"}, 10, 2, Derecha},
    {"ModuloSeccionY", {"", "", "Sy", "cm3"}, 10, 2, Derecha},
    {"RadioGiroY", {"", "", "Ry", "cm"}, 10, 2, Derecha},
    {"CosntanteTorsionJ", {"Constantes", "Torsión", "J", "cm4"}, 10, 3, Derecha},
    {"ConstanteAlabeoCW", {"", "", "Cw", "cm6"}, 10, 2, Derecha},
};
// {3, 1, 4, 1} covers the dimensions in columns 3 to 6. {13, 1, 2, 1} and {13, 2, 2, 1} join both
// header rows above J and Cw.
constexpr UnionEncabezado UnionesU[] = {{0, 1, 1, 4}, {1, 1, 1, 3},  {2, 1, 1, 3},
                                        {3, 1, 4, 1}, {4, 2, 2, 1},  {7, 1, 6, 1},
                                        {7, 2, 3, 1}, {10, 2, 3, 1}, {13, 1, 2, 1},
                                        {13, 2, 2, 1}};

// One set of properties serves both axes, so row 2 of columns 5 to 8 is joined under a single axes
// caption.
constexpr ColumnaCatalogo ColumnasCuadrada[] = {
    {"Designacion", {"Designación", "", "", "mm x mm"}, 15, Texto, 0},
    {"Area", {"Area", "", "", "cm2"}, 10, 2, Derecha},
    {"Espesor", {"Dimensiones", "Espesor", "t", "mm"}, 10, 2, Centro},
    {"Radio", {"", "Radio", "R", "mm"}, 10, 2, Centro},
    {"Inercia", {"Propiedades", "Ejes  X-X  Y-Y", "I", "cm4"}, 10, 2, Derecha},
    {"ModuloSeccion", {"", "", "S", "cm3"}, 10, 2, Derecha},
    {"RadioGiro", {"", "", "r", "cm"}, 10, 2, Derecha},
    {"MOduloPlastico", {"", "", "Z", "cm3"}, 10, 2, Derecha},
};
constexpr UnionEncabezado UnionesCuadrada[] = {{0, 1, 1, 4}, {1, 1, 1, 3}, {2, 1, 1, 3},
                                               {3, 1, 2, 1}, {5, 1, 4, 1}, {5, 2, 4, 1}};

// Rectangular tubes keep separate X and Y properties, joined in two groups of three below the
// six-column properties caption.
constexpr ColumnaCatalogo ColumnasRectangular[] = {
    {"Designacion", {"Designación", "", "", "mm x mm"}, 15, Texto, 0},
    {"Area", {"Area", "", "", "cm2"}, 10, 2, Derecha},
    {"Espesor", {"Dimensiones", "Espesor", "t", "mm"}, 10, 2, Centro},
    {"Radio", {"", "Radio", "R", "mm"}, 10, 2, Centro},
    {"InerciaX", {"Propiedades", "Eje X-X", "Ix", "cm4"}, 10, 2, Derecha},
    {"ModuloSeccionX", {"", "", "Sx", "cm3"}, 10, 2, Derecha},
    {"RadioGiroX", {"", "", "Rx", "cm"}, 10, 2, Derecha},
    {"InerciaY", {"", "Eje Y-Y", "Iy", "cm4"}, 10, 2, Derecha},
    {"ModuloSeccionY", {"", "", "Sy", "cm3"}, 10, 2, Derecha},
    {"RadioGiroY", {"", "", "Ry", "cm"}, 10, 2, Derecha},
};
constexpr UnionEncabezado UnionesRectangular[] = {{0, 1, 1, 4}, {1, 1, 1, 3}, {2, 1, 1, 3},
                                                  {3, 1, 2, 1}, {5, 1, 6, 1}, {5, 2, 3, 1},
                                                  {8, 2, 3, 1}};

// Layout A: the data panel's fields are the same in both windows.
constexpr DisenoCatalogo DisenoA(int ancho, RectTwips panel3, RectTwips spread1, RectTwips panel1,
                                 RectTwips txFrame3, const int (&botones)[4][2]) {
  DisenoCatalogo d{false, ancho, 9075, panel3, {1530, 120, 6795, 345}, {1560, 570, 795, 375},
                   {10770, 120, 945, 345}, {9390, 600, 2325, 375}, {11850, 390, 645, 525},
                   {{240, 150, 1275, 285}, {210, 630, 1275, 285}, {8250, 150, 2445, 285}},
                   spread1, panel1, txFrame3, {}};
  // A C array parameter cannot initialise the member array directly, so each left-and-width pair
  // is copied in a loop, still at compile time.
  for (int i = 0; i < 4; ++i) d.botones[i][0] = botones[i][0], d.botones[i][1] = botones[i][1];
  return d;
}

// The double-T set has four buttons. The three-button set leaves its fourth entry as {0, 0}.
constexpr int BotonesDobleTee[4][2] = {{60, 1635}, {1680, 1635}, {3300, 1635}, {4920, 735}};
constexpr int BotonesTres[4][2] = {{60, 1605}, {1650, 1605}, {3240, 735}, {0, 0}};

// Written out in full, with marco true, an empty preview rectangle and the same button places as
// BotonesTres.
constexpr DisenoCatalogo DisenoCuadrada{
    true, 11985, 9075, {210, 30, 11535, 8805}, {1530, 300, 5985, 345}, {1530, 750, 735, 345},
    {10230, 300, 1095, 345}, {9000, 750, 2325, 375}, {8700, 7980, 645, 525},
    {{300, 360, 1185, 255}, {270, 810, 1155, 285}, {7800, 360, 2355, 285}},
    {240, 1230, 11070, 5385}, {4140, 7260, 4035, 915}, {}, {{60, 1605}, {1650, 1605}, {3240, 735}, {0, 0}}};
constexpr DisenoCatalogo DisenoRectangular{
    true, 12585, 9435, {180, 30, 12135, 9135}, {1530, 300, 6585, 345}, {1530, 780, 735, 345},
    {10800, 330, 1095, 345}, {9570, 780, 2325, 375}, {11220, 8160, 645, 525},
    {{330, 330, 1185, 255}, {270, 810, 1155, 285}, {8430, 390, 2325, 285}},
    {240, 1260, 11655, 6825}, {4440, 8160, 4035, 915}, {}, {{60, 1605}, {1650, 1605}, {3240, 735}, {0, 0}}};

// Entries must stay in enumerator order, because Forma reads entry int(tipo) - 1. Only the
// double-T entry enables the calculator and shows the number in column 1. The tube entries frame
// designation cells, enable the count at open and leave mayusculas off. Only the rectangular entry
// turns validarTotal off.
const FormaCatalogo Formas[] = {
    {TipoSeccion::DobleTee, "TablaDobleTee", "DobleTee_", "SeccionDobleTee.qor",
     "Tabla de Seccines Doble Tee", "Perfiles de Sección Doble Tee     Tabla: [", ColumnasDobleTee,
     UnionesDobleTee, 0, 2, 1, 2, false, true, true, 2, false, true, "Resistencia Fy (kgf/cm2) =",
     "Eliminar el perfil seleccionado de la tabla. ", nullptr, VistaPrevia::DobleTee,
     "Eliminar el Perfil: ", "!        ", "¿Esta Usted Seguro?    ",
     DisenoA(12705, {150, 120, 13095, 1095}, {150, 1200, 11295, 4125}, {1890, 6450, 5715, 915},
             {7650, 3420, 3165, 4455}, BotonesDobleTee)},
    {TipoSeccion::U, "TablaSeccionU", "U_", "SeccionU.qor", "Tabla de Secciones en U",
     "Perfiles de Sección U     Tabla: [", ColumnasU, UnionesU, 5, 1, 0, 2, false, false, true, 2,
     false, true, "Resistencia Fy (kgf/cm2) =", "Eliminar el perfil seleccionado de la tabla. ",
     nullptr, VistaPrevia::SeccionU, "Eliminar el Perfil Seleccionado: ", "!      ",
     "¿Esta Usted Seguro?        \n",
     DisenoA(12495, {240, 120, 13095, 1095}, {390, 1260, 11655, 6285}, {3690, 7650, 4035, 915},
             {8970, 5160, 3375, 4395}, BotonesTres)},
    {TipoSeccion::Cuadrada, "TablaTubularCuadrada", "Cuadrada_", "SeccionTubularCuadrada.qor",
     "Tabla de Secciones Tubulares Cuadradas", "Perfiles Tubulares Cuadrados     Tabla: [",
     ColumnasCuadrada, UnionesCuadrada, 0, 1, 0, 0, true, false, true, 0, true, false,
     "Resistencia Fy (kgf/cm2):", "Eliminar un perfil de la tabla. ", "Tabla Tubulares Cuadrados",
     VistaPrevia::SoloClic, "Eliminar el Perfil: ", "...      ", "¿Esta Usted Seguro?    ",
     DisenoCuadrada},
    {TipoSeccion::Rectangular, "TablaTubularRectangular", "Rectangular_",
     "SeccionTubularRectangular.qor", "Tabla de Secciones Tubulares Rectangulares",
     "Perfiles Tubulares Rectangulares     Tabla: [", ColumnasRectangular, UnionesRectangular,
     4.37, 1, 0, 0, true, false, false, 0, true, false, "Resistencia Fy (kgf/cm2):",
     "Eliminar un perfil de la tabla. ", "Tabla de Perfiles Tubulares Rectangulares",
     VistaPrevia::Ninguna, "Eliminar el Perfil: ", "...      ", "¿Esta Usted Seguro?    ",
     DisenoRectangular},
};

}  // namespace

// tipo must be one of the four enumerators, because the index is not checked.
const FormaCatalogo& Forma(TipoSeccion tipo) { return Formas[int(tipo) - 1]; }
