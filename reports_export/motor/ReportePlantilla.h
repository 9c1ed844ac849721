#pragma once
// The report template: our own JSON text (ReporteDivuz.rpt in the program's
// Reportes folder). It gives the page set-up, the sections of the report (report
// header, page header, detail over one table, page footer) with their items (text,
// field "Tabla.Campo" with a number format, picture, line, page number) and
// subreports with tables of their own. Opening a template and pointing its tables
// at a work database are two steps, as for any report: a table left without a
// location cannot be read.
#include <QString>
#include <Qt>
#include <map>
#include <vector>

struct FuenteReporte {
  QString nombre = "Arial";
  double tamano = 9;  // points
  bool negrita = false;
  bool cursiva = false;
};

enum class TipoElemento { Texto, Campo, Imagen, Linea, NumeroPagina, Subreporte };

// Positions and sizes in twips, relative to the section (a subreport's, to the
// place of its item).
struct ElementoPlantilla {
  TipoElemento tipo = TipoElemento::Texto;
  double x = 0, y = 0, ancho = 0, alto = 0;
  QString texto;           // Texto; NumeroPagina with {pagina} and {paginas}
  QString tabla, columna;  // Campo, Imagen
  QString formato;         // number format of a field: "0", "0.00", "#,##0.00"
  FuenteReporte fuente;
  Qt::Alignment alineacion = Qt::AlignLeft;
  double grosor = 15;      // Linea
  QString subreporte;      // Subreporte: the name of the subreport shown there
};

enum class TipoSeccion { EncabezadoReporte, EncabezadoPagina, Detalle, PiePagina };

struct SeccionPlantilla {
  TipoSeccion tipo = TipoSeccion::Detalle;
  double alto = 0;  // at least; a picture makes its band taller
  QString tabla;    // Detalle: the table whose rows it repeats
  QString orden;    // Detalle: the column the rows are ordered by
  std::vector<ElementoPlantilla> elementos;
};

struct TablaPlantilla {
  QString nombre;
  QString ubicacion;  // the database file it reads; empty until bound
};

// The main report or one subreport.
struct InformePlantilla {
  QString nombre;
  std::vector<TablaPlantilla> tablas;
  std::vector<SeccionPlantilla> secciones;
};

struct PlantillaReporte {
  double anchoPagina = 12240, altoPagina = 15840;  // twips (Letter)
  double margenIzquierdo = 720, margenDerecho = 720, margenSuperior = 720, margenInferior = 720;
  InformePlantilla principal;
  std::map<QString, InformePlantilla> subreportes;
};

// Reads and checks a template, its subreports included: a subreport that is not
// defined or that contains itself is refused here. A missing file raises ErrorQor
// ErrArchivoNoEncontrado, anything not a valid template ErrArchivoNoValido, each
// with a Spanish description naming the place.
PlantillaReporte AbrirPlantilla(const QString& ruta);

// Points every table of the report, and of every subreport it shows (directly or
// within another subreport), at the database file `ruta`.
void VincularPlantilla(PlantillaReporte& plantilla, const QString& ruta);

// The template of the program: <program folder>/Reportes/ReporteDivuz.rpt.
QString RutaPlantillaReporte(const QString& carpetaPrograma);
