/*
 * Gives the analysis and design calls fixed answers. AnalizarViga resets the results to their
 * empty defaults, and self weight, section forces and steel areas come out 0. No excess is
 * flagged, and the stirrup text is "@00".
 */
#include "Analisis.h"
#include "FuerzasEmpotramiento.h"

void AnalizarViga(const ModeloViga&, const DatosProyecto&, ResultadosAnalisis& r) { r = {}; }
void AnalizarVigaContinua(const LectorDatosProyecto& leer, const ModeloViga& v, DatosProyecto& d,
                          ResultadosAnalisis& r) {
  // The project data are read through `leer` before the analysis runs.
  leer(d);
  AnalizarViga(v, d, r);
}
int32_t PesoPropioTramo(const ModeloViga&, const DatosProyecto&, int) { return 0; }
void FuerzasSeccion(const ModeloViga&, const ResultadosAnalisis&, int16_t, int32_t, double, double,
                    double, double, double& M, double& V) { M = V = 0; }
void DisenarFlexion(const ModeloViga&, const DatosProyecto&, int16_t, double, double& a, double& b,
                    bool& e) { a = b = 0; e = false; }
void DisenarCortante(const ModeloViga&, const DatosProyecto&, int16_t, double, double, double,
                     std::string& t) { t = "@00"; }
