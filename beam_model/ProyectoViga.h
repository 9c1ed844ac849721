#pragma once
// The project file: the beams of one project and its general data, kept in ten
// tables. Every beam table holds the beam's name in NombreViga; names are matched
// without regard to case (see Nombres.h) and enter SQL only as bound values. Every
// write of several statements is one transaction: all or nothing.
#include <chrono>
#include <string>
#include <string_view>

#include "BaseDatos.h"
#include "DatosProyecto.h"
#include "ModeloViga.h"
#include "Registros.h"
#include "TablasProyecto.h"

// The open project: the shell owns one; tests build their own.
struct ProyectoAbierto {
  BaseDatos BDProyecto;
  // GeneralViga in name order; its current row is the selected beam. Rows added by
  // SalvarViga / CopiarViga stay at its end until the next requery.
  Registros RsDivuz;
  std::string NombreVigaCopia;  // target of CopiarViga
  bool VigaNueva = false;       // SalvarViga adds the GeneralViga row instead of updating it
  bool VigaSalvada = false;     // set by every successful SalvarViga
};

// Opens an existing project file (never creates it) and checks its ten tables.
BaseDatos AbrirProyecto(const std::string& ruta);

// Loads the beam named m.NombreVigaActual. A beam without a GeneralViga row gets
// ValoresInicialesViga. The model is replaced only when the whole read succeeded;
// a damaged beam (too few rows, a Null, a value beyond its field's type, a count
// above its cap, a joint or type number outside the beam, a number that is not
// finite: ComprobarModeloLeido) raises ErrorQor naming the table, the field and the
// row, and leaves it as it was. What the editor mends (a value beyond its column's
// bounds, a load outside its span) is read as stored: the analysis, the drawings
// and SalvarViga refuse it. An empty, 0 or negative size of a beam type is 0.30 x
// 0.50 on a concrete beam and 0 on a steel one.
// Spans, joints and beam types are matched to their rows by key order, whatever the
// keys hold: the k-th row is entry k, and rows beyond the beam's spans or joints are
// not read. Rows with one key (Tramo, Numero, Tipo; the joint of a joint list) come
// in the order the file stores them, so a file whose keys are all 0 reads as the
// same beam with keys 1 to n.
void LeerViga(BaseDatos& bd, ModeloViga& m);

// Writes the model under its own name in one transaction: adds the GeneralViga
// row when p.VigaNueva is set (and the name is not taken), otherwise updates the
// row of that name, which must exist; then rewrites the beam's rows of the other
// eight tables. Joints without a vertical support store 0 support dimensions. On
// success VigaSalvada is set, VigaNueva cleared and RsDivuz brought in line (an
// added row at its end). A failure leaves the file, the flags and RsDivuz as they
// were and raises ErrorQor.
void SalvarViga(ProyectoAbierto& p, const ModeloViga& m);

// Writes the model as a new beam named p.NombreVigaCopia (replacing every row of a
// beam of that name), in one transaction; support dimensions are copied as they
// are, and so is what LeerViga reads for the editor to mend. The new GeneralViga row is appended to RsDivuz. No flag changes.
void CopiarViga(ProyectoAbierto& p, const ModeloViga& m);

// Removes a beam's rows from the nine beam tables (GeneralViga last), in one
// transaction, and drops it from RsDivuz.
void BorrarViga(ProyectoAbierto& p, std::string_view nombre);
// Gives a beam a new name in the nine beam tables (GeneralViga last), in one
// transaction; RsDivuz shows the new name where the row stands.
void RenombrarViga(ProyectoAbierto& p, std::string_view nombre, std::string_view nuevo);
// True when the project has a beam of that name (without regard to case).
bool ExisteViga(BaseDatos& bd, std::string_view nombre);

// Reads the project data row (the first GeneralProyecto row). `d` changes only when
// the whole row was read and passed ComprobarSiNoGuardados and
// ComprobarDatosProyecto; an empty table raises ErrSinRegistroActual.
void LeerDatosProyecto(BaseDatos& bd, DatosProyecto& d);
// The row as stored, unchecked: for the project data dialog, which mends it.
void LeerDatosGuardados(BaseDatos& bd, DatosProyecto& d);
// The detail of a refused value of the project data: its column, the value and
// what it must be ("estar entre 0 y 100"; empty for a number that is not finite).
struct DatoRechazado {
  std::string campo;
  double valor;
  std::string debe;
};
// Raises ErrDesbordamiento naming the first yes/no field of the stored row that
// holds a number that is not finite; any other number but 0 reads as yes.
void ComprobarSiNoGuardados(BaseDatos& bd);
// Raises ErrorQor naming the field of the first number of the project data that no
// analysis can take or no field of the project data dialog holds: NaN or infinite
// (ErrDesbordamiento), or outside its column's bounds (ErrDatosNoValidos), as FC,
// FY or ModuloAcero not above 0, or any of them above 9999999999.99. These
// refusals and ComprobarSiNoGuardados' carry a DatoRechazado.
void ComprobarDatosProyecto(const DatosProyecto& d);
// Replaces the project data row with `d`, in one transaction.
void EscribirDatosProyecto(BaseDatos& bd, const DatosProyecto& d);

// Opens RsDivuz: every GeneralViga row in name order, at the first row.
void AbrirRegistrosProyecto(ProyectoAbierto& p);

// The project date as stored: "dd/MM/yyyy".
std::string TextoFecha(std::chrono::year_month_day fecha);
// A stored date: "d/M/yyyy" or "yyyy-mm-dd", either with a time of day that is
// dropped, or a day count from 30/12/1899 as date columns hold it. Anything else
// raises ErrTipo.
std::chrono::year_month_day FechaDeValor(const Valor& valor);
