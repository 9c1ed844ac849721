#include "ComunAnalisis.h"


#include "ErrorQor.h"
#include "Redondeo.h"
#include "TablasProyecto.h"

void DatosNoValidos(const std::string& mensaje) { throw ErrorQor(ErrDatosNoValidos, mensaje); }

void NoFinito(const std::string& que, const std::string& revise) {
  throw ErrorQor(ErrDesbordamiento,
                 "Desbordamiento: " + que + " no es un número finito; revise " + revise + ".");
}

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
  const int tipo = EnteroCorto(viga.VT[tramo]);
  if (tipo < 1 || tipo > viga.NumTiposDivuz)
    DatosNoValidos("El tramo " + std::to_string(tramo) + " usa el tipo de viga " +
                   std::to_string(tipo) + ", que no existe.");
  return tipo;
}

int CantidadCargas(const ModeloViga& viga, int tramo, TipoCarga tipo) {
  int cantidad = 0;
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

bool TieneCargasPosicionadas(const ModeloViga& viga, int tramo) {
  for (TipoCarga tipo : {CargaPuntual, CargaUniformeParcial, CargaTriangularDerecha,
                         CargaTriangularIzquierda, CargaTrapezoidalParcial})
    if (CantidadCargas(viga, tramo, tipo) > 0) return true;
  return viga.W4[tramo] != 0 || viga.W5[tramo] != 0;
}
