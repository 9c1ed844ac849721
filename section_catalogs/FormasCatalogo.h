#pragma once
// The four shapes of section catalog and everything that tells their catalogs and
// editor windows apart: file-name prefix, template, catalog fields by grid column,
// grid headers and formats, the editor's texts and behaviour, and its layout in
// twips. One editor window class and one file reader and writer follow this table.
#include <QString>
#include <span>

enum class TipoSeccion : int { DobleTee = 1, U = 2, Cuadrada = 3, Rectangular = 4 };

// A data column of the editor's grid: the catalog field it shows (nullptr: the
// stored section number of the double-T grid's hidden column), its four header
// rows, width in characters (0: the grid's own), and its kind: decimals -1 text,
// else a number with that many decimals, aligned 1 right or 2 centred.
struct ColumnaCatalogo {
  const char* campo;
  const char* encabezado[4];
  double ancho;
  int decimales;
  int alineacion;
};

// Joined header cells: first column, first header row, columns, rows.
struct UnionEncabezado {
  int columna, fila, columnas, filas;
};

// A control's place in its container, in twips.
struct RectTwips {
  int izquierda, arriba, ancho, alto;
};

// Layout A (double-T and channel): the fields on the panel Panel3 above the grid,
// the buttons on Panel1 below it, the preview panel floating over the grid.
// Layout B (tubes): every control inside the frame TxFrame1.
struct DisenoCatalogo {
  bool marco;                 // layout B
  int anchoInterior, altoInterior;
  RectTwips contenedor;       // Panel3 (A) or TxFrame1 (B)
  RectTwips text1, long1, long2, check1, ssPanel3;  // in the container
  RectTwips label1[3];        // in the container
  RectTwips spread1, panel1;  // in the window (A) or the frame (B)
  RectTwips txFrame3;         // the preview panel (A)
  int botones[4][2];          // left and width of each button of Panel1, left to right
};

// What the editor shows on a press in its grid.
enum class VistaPrevia { Ninguna, SoloClic, DobleTee, SeccionU };

struct FormaCatalogo {
  TipoSeccion tipo;
  const char* ventana;          // object name of the editor window
  const char* prefijo;          // file-name prefix
  const char* plantilla;        // empty catalog in the program folder's Imagen
  const char* opcion;           // the manager's option caption
  const char* caption;          // the editor's caption before the file name
  std::span<const ColumnaCatalogo> columnas;  // data columns 1..n
  std::span<const UnionEncabezado> uniones;
  double anchoEtiquetas;        // width of the row-header column (0: the grid's own)
  int columnaDesignacion;
  int columnaNumero;            // where the stored number is shown: 1 (hidden column) or 0
  int columnasFijas;
  bool bordeDesignacion;        // designation cells framed
  bool calculadora;             // the "Crear" button and the double-T calculator
  bool validarTotal;            // the count applies on validation too
  int modoEliminar;             // grid operation mode while the delete question shows
  bool totalHabilitado;         // count field enabled at open
  bool mayusculas;              // description typed in upper case
  const char* etiquetaFy;
  const char* ayudaEliminar;    // tooltip of the delete button
  const char* marco;            // caption of TxFrame1 (layout B)
  VistaPrevia vista;
  const char* eliminarInicio;   // the delete question: opening words,
  const char* eliminarMarca;    // closing mark
  const char* eliminarPregunta; // and question
  DisenoCatalogo diseno;

  int Columnas() const { return int(columnas.size()); }
  const ColumnaCatalogo& Columna(int c) const { return columnas[c - 1]; }
  // A number column that holds a property (not the number, not the designation).
  bool EsPropiedad(int c) const { return Columna(c).campo && Columna(c).decimales >= 0; }
};

const FormaCatalogo& Forma(TipoSeccion tipo);
inline constexpr TipoSeccion TiposSeccion[] = {TipoSeccion::DobleTee, TipoSeccion::U,
                                                TipoSeccion::Cuadrada, TipoSeccion::Rectangular};
