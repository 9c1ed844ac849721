/*
 * Shared helpers of the beam analysis: refusals of bad input, and the Operando records that name a
 * stored field, its value and where it sits, so that an overflow message can point at one field.
 * The overflowing checks collect operands (OperandosRigidez, OperandosCargas, OperandosMayorados),
 * and CampoMasLejano picks the one farthest beyond the input range, falling back to the caller's
 * own wording. The rest reads span data with range checks: type, load counts and partial loads
 * given in left-to-right order.
 */
#include "ComunAnalisis.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "ErrorQor.h"
#include "Redondeo.h"
#include "TablasProyecto.h"

// Every invalid-model refusal in the engine goes through here, so all carry ErrDatosNoValidos.
void DatosNoValidos(const std::string& mensaje) { throw ErrorQor(ErrDatosNoValidos, mensaje); }

// Finds the project column bound to this member pointer; a field with no column is a programming
// error, hence logic_error rather than ErrorQor.
Operando OperandoDeProyecto(const DatosProyecto& datos, double DatosProyecto::*campo, bool divide) {
  for (const ColumnaDatos& c : tablas::GeneralProyecto)
    if (const auto* p = std::get_if<double DatosProyecto::*>(&c.campo); p && *p == campo)
      return {std::string(c.nombre), datos.*campo, " (tabla " + std::string(TablaDatosProyecto) + ")",
              divide};
  throw std::logic_error("OperandoDeProyecto: un campo sin columna");
}

// Searches every beam table for the column of this per-row field; the value and the file location
// both come from row `fila`.
Operando OperandoDeViga(const ModeloViga& viga, std::vector<double> ModeloViga::*campo, int fila,
                        bool divide) {
  for (const TablaViga& t : TablasViga)
    for (const ColumnaViga& c : t.columnas)
      if (const auto* p = std::get_if<std::vector<double> ModeloViga::*>(&c.campo); p && *p == campo)
        return {std::string(c.nombre), (viga.*campo)[static_cast<size_t>(fila)],
                LugarEnArchivo(t, viga.NombreVigaActual, fila), divide};
  throw std::logic_error("OperandoDeViga: un campo sin columna");
}

// Fields of the general beam record live in one table, so the location is row 0 of it.
Operando OperandoDeViga(const ModeloViga& viga, double ModeloViga::*campo, bool divide) {
  for (const ColumnaViga& c : TablaGeneralViga.columnas)
    if (const auto* p = std::get_if<double ModeloViga::*>(&c.campo); p && *p == campo)
      return {std::string(c.nombre), viga.*campo, LugarEnArchivo(TablaGeneralViga, viga.NombreVigaActual, 0),
              divide};
  throw std::logic_error("OperandoDeViga: un campo sin columna");
}

// All four operands have divide set: a tiny modulus, size or length can overflow the flexibility,
// and CampoMasLejano then weighs them by their smallness.
std::vector<Operando> OperandosRigidez(const ModeloViga& viga, const DatosProyecto& datos, int tramo) {
  const int tipo = TipoDeTramo(viga, tramo);
  const auto modulo = viga.OpcionConcreto == 0 ? &DatosProyecto::FC : &DatosProyecto::ModuloAcero;
  return {OperandoDeProyecto(datos, modulo, true), OperandoDeViga(viga, &ModeloViga::B1, tipo, true),
          OperandoDeViga(viga, &ModeloViga::T1, tipo, true),
          OperandoDeViga(viga, &ModeloViga::LT, tramo, true)};
}

std::vector<Operando> OperandosCargas(const ModeloViga& viga) {
  std::vector<Operando> e;
  for (int n = 1; n <= viga.NumAccionesNodales; ++n)
    for (auto campo : {&ModeloViga::QC1, &ModeloViga::QC2, &ModeloViga::QC3})
      e.push_back(OperandoDeViga(viga, campo, n, false));
  return e;
}

// `escala` is passed as divide for the load factor only; the nodal loads behind it never count as
// divisors.
std::vector<Operando> OperandosMayorados(const ModeloViga& viga, bool escala) {
  std::vector<Operando> e = {OperandoDeViga(viga, &ModeloViga::FMayoracion, escala)};
  for (Operando& carga : OperandosCargas(viga)) e.push_back(std::move(carga));
  return e;
}

namespace {

// How many orders of magnitude the value lies from 1 on the side that overflows.
double Lejania(const Operando& o) {
  // For 1e-12 with divide set this gives 12; with crece set, 1e12 gives 12. An operand with
  // neither flag gives -HUGE_VAL and is never chosen.
  const double orden = std::log10(std::fabs(o.valor));
  return std::max(o.crece ? orden : -HUGE_VAL, o.divide ? -orden : -HUGE_VAL);
}

}  // namespace

std::string CampoMasLejano(const std::vector<Operando>& operandos, const std::string& revise) {
  const Operando* causa = nullptr;
  // Only a field more than the input limit's order of magnitude away from 1 is named; zeros are
  // skipped, as their logarithm is infinite.
  double lejania = std::log10(MaximoEntrada);
  for (const Operando& o : operandos)
    if (o.valor != 0 && Lejania(o) > lejania) {
      lejania = Lejania(o);
      causa = &o;
    }
  return causa ? "el campo " + causa->campo + ", que vale " + TextoNumero(causa->valor) + causa->lugar : revise;
}

void NoFinito(const std::string& que, const std::vector<Operando>& operandos, const std::string& revise) {
  throw ErrorQor(ErrDesbordamiento, "Desbordamiento: " + que + " no es un número finito; revise " +
                                        CampoMasLejano(operandos, revise) + ".");
}

// The message states kgf/m, so this is meant for load intensities; any ErrorQor from the
// conversion becomes an overflow naming the span and beam.
int32_t CargaEntera(double valor, const ModeloViga& viga, int tramo, const std::string& que) {
  try {
    return EnteroLargo(valor);
  } catch (const ErrorQor&) {
    throw ErrorQor(ErrDesbordamiento, "Desbordamiento: " + que + " del tramo " + std::to_string(tramo) +
                                          " de la viga \"" + viga.NombreVigaActual + "\" vale " +
                                          TextoNumero(valor) +
                                          " kgf/m, fuera del intervalo de -2147483648 a 2147483647.");
  }
}

void ComprobarTramo(const ModeloViga& viga, int tramo) {
  if (tramo < 1 || tramo > viga.NT)
    DatosNoValidos("El tramo " + std::to_string(tramo) + " no existe en la viga.");
}

int TipoDeTramo(const ModeloViga& viga, int tramo) {
  // The stored type is a double; it is made a whole number before the range check against the
  // defined types.
  const int tipo = EnteroCorto(viga.VT[tramo]);
  if (tipo < 1 || tipo > viga.NumTiposDivuz)
    DatosNoValidos("El tramo " + std::to_string(tramo) + " usa el tipo de viga " +
                   std::to_string(tipo) + ", que no existe.");
  return tipo;
}

int CantidadCargas(const ModeloViga& viga, int tramo, TipoCarga tipo) {
  int cantidad = 0;
  // Point and partial uniform loads allow MaxCargas10 per span, the triangular and trapezoidal
  // ones MaxCargas5; other types return 0 unchecked.
  int maximo = MaxCargas5;
  switch (tipo) {
    case CargaPuntual:
      cantidad = viga.CantW2[tramo];
      maximo = MaxCargas10;
      break;
    case CargaUniformeParcial:
      cantidad = viga.CantW3[tramo];
      maximo = MaxCargas10;
      break;
    case CargaTriangularDerecha:
      cantidad = viga.CantW6[tramo];
      break;
    case CargaTriangularIzquierda:
      cantidad = viga.CantW7[tramo];
      break;
    case CargaTrapezoidalParcial:
      cantidad = viga.CantW8[tramo];
      break;
    default:
      return 0;
  }
  if (cantidad < 0 || cantidad > maximo)
    DatosNoValidos("El tramo " + std::to_string(tramo) + " tiene " + std::to_string(cantidad) +
                   " cargas de tipo " + std::to_string(static_cast<int>(tipo)) +
                   "; se admiten de 0 a " + std::to_string(maximo) + ".");
  return cantidad;
}

namespace {

// Fields are wIzq, wDer, La, Lb: a right triangle rises from 0 at La to W6 at Lb, a left one falls
// from W7 to 0.
CargaParcial CargaParcialComoSeGuarda(const ModeloViga& v, int i, TipoCarga tipo, int k) {
  switch (tipo) {
    case CargaUniformeParcial:
      return {tipo, v.W3_[i][k], v.W3_[i][k], v.La3_[i][k], v.Lb3_[i][k]};
    case CargaTriangularDerecha:
      return {tipo, 0, v.W6_[i][k], v.La6_[i][k], v.Lb6_[i][k]};
    case CargaTriangularIzquierda:
      return {tipo, v.W7_[i][k], 0, v.La7_[i][k], v.Lb7_[i][k]};
    case CargaTrapezoidalParcial:
      return {tipo, v.WIzq8_[i][k], v.WDer8_[i][k], v.La8_[i][k], v.Lb8_[i][k]};
    default:
      throw std::logic_error("CargaParcialDelTramo: un tipo sin tramo de carga");
  }
}

}  // namespace

CargaParcial CargaParcialDelTramo(const ModeloViga& viga, int tramo, TipoCarga tipo, int k) {
  CargaParcial c = CargaParcialComoSeGuarda(viga, tramo, tipo, k);
  // Ends given backwards are swapped with their intensities, so a right triangle La=3, Lb=1
  // becomes La=1, Lb=3 with the peak on the left, a left triangle. Equal ends stay as stored.
  if (c.Lb < c.La) {
    std::swap(c.La, c.Lb);
    std::swap(c.wIzq, c.wDer);
    if (c.forma == CargaTriangularDerecha)
      c.forma = CargaTriangularIzquierda;
    else if (c.forma == CargaTriangularIzquierda)
      c.forma = CargaTriangularDerecha;
  }
  return c;
}

bool TieneCargasPosicionadas(const ModeloViga& viga, int tramo) {
  for (TipoCarga tipo : {CargaPuntual, CargaUniformeParcial, CargaTriangularDerecha,
                         CargaTriangularIzquierda, CargaTrapezoidalParcial})
    if (CantidadCargas(viga, tramo, tipo) > 0) return true;
  // A count out of range raises from CantidadCargas before this; W4 and W5 count as placed loads
  // whenever nonzero.
  return viga.W4[tramo] != 0 || viga.W5[tramo] != 0;
}
