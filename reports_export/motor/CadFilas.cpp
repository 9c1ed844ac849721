#include "CadFilas.h"

#include "ComunAnalisis.h"
#include "ProyectoViga.h"
#include "Redondeo.h"

namespace {

// The bar size the CAD program takes for stirrups and ribs: 3/8 and the inch mark.
const std::string Diametro = "3/8\"";

Valor Entero(int64_t v) { return v; }
Valor Doble(double v) { return v; }
Valor Texto(const std::string& v) { return v; }
Valor Logico(bool v) { return SiNo(v); }

// Width and depth of a span's concrete section, m.
double Ancho(const ModeloViga& v, int i) { return v.B1[TipoDeTramo(v, i)]; }
double Alto(const ModeloViga& v, int i) { return v.T1[TipoDeTramo(v, i)]; }

// The stirrup spacings are kept to the centimetre, a half going to the even one.
double Separacion(double x) { return RoundQorPar(x, 2); }

}  // namespace

const TablaCad TablaProyecto{
    "Proyecto",
    {"Proyecto", "Cliente", "Propietario", "Responsable", "Fecha", "FC", "FY", "RDivuz",
     "RColumnas", "DDivuz", "NormaSolape", "RDivuzR", "OpcionDiametro", "OpcionEspesor",
     "ValorDatum", "NMAX", "LMax"}};
const TablaCad TablaVigaDatos{
    "VigaDatos",
    {"Nombre", "NT", "EscViga", "EscCorte", "EscPlano", "Nivel", "Portico", "Repeticiones",
     "NodoSismico", "SepD", "OpcionRecubrimiento", "OpcionNervio", "SepN", "DiametroN", "B", "H",
     "Nervios", "Ramas", "ESolape"}};
const TablaCad TablaVigaTramos{"VigaTramos", {"Nombre", "Numero", "L", "B", "H", "Delta"}};
const TablaCad TablaVigaEjes{
    "VigaEjes",
    {"Nombre", "Numero", "Eje", "OpcionColInf", "LIzqInf", "LDerInf", "OpcionColSup", "LIzqSup",
     "LDerSup", "OpcionViga", "B", "H", "AlineacionV"}};
const TablaCad TablaVigaEstribos{
    "VigaEstribos",
    {"Nombre", "Tramo", "ESeparacionIzq", "ERamasIzq", "ESeparacionCentro", "ERamasCentro",
     "ESeparacionDer", "ERamasDer", "DistIzq", "DistCentro", "DistDer", "DiametroL", "DiametroC",
     "DiametroR"}};
const TablaCad TablaVigaRefTeorico{
    "VigaRefTeorico",
    {"Nombre", "Numero", "Tramo", "AsSupIzquierda", "AsSupCentro", "AsSupDerecha",
     "AsInfIzquierda", "AsInfCentro", "AsInfDerecha"}};

FilaCad FilaProyecto(const DatosProyecto& d, std::chrono::year_month_day hoy) {
  return {Texto(d.Proyecto), Texto(d.Cliente), Texto(d.Propietario), Texto(d.Calculista),
          Texto(TextoFecha(hoy)), Doble(d.FC), Doble(d.FY), Doble(0.025), Doble(0.025),
          Doble(0.05), Logico(true), Doble(0.04), Entero(0), Logico(true), Entero(0), Entero(0),
          Entero(12)};
}

// B and H are the CAD program's defaults for the beam, not its section: the
// sections go per span into VigaTramos.
FilaCad FilaVigaDatos(const ModeloViga& v, const DatosProyecto& d) {
  return {Texto(v.NombreVigaActual), Entero(v.NT), Entero(50), Entero(20), Entero(50),
          Texto(""), Texto(""), Entero(0), Logico(d.OpcionEstribos), Entero(0), Logico(false),
          Entero(0), Entero(0), Texto(Diametro), Doble(0.3), Doble(0.5), Entero(1),
          Logico(true), Logico(true)};
}

std::vector<FilaCad> FilasVigaTramos(const ModeloViga& v) {
  std::vector<FilaCad> filas;
  for (int i = 1; i <= v.NT; ++i)
    filas.push_back({Texto(v.NombreVigaActual), Entero(i), Doble(v.LT[i]), Doble(Ancho(v, i)),
                     Doble(Alto(v, i)), Entero(0)});
  return filas;
}

std::vector<FilaCad> FilasVigaEjes(const ModeloViga& v, ApoyoCad apoyo) {
  const bool columnas = apoyo == ApoyoCad::SobreColumnas;
  std::vector<FilaCad> filas;
  for (int j = 1; j <= v.NT + 1; ++j) {
    const double ancho = v.LIzq[j] + v.LDer[j];
    filas.push_back({Texto(v.NombreVigaActual), Entero(j), Texto(v.NombreEje[j]),
                     Logico(columnas), Doble(v.LIzq[j]), Doble(v.LDer[j]), Logico(false),
                     Entero(0), Entero(0), Logico(!columnas && ancho > 0), Doble(ancho),
                     Doble(v.HC[j]), Entero(0)});
  }
  return filas;
}

// Seismic layout: end zones of 2h at d/4 and the rest at d/2; ordinary layout: the
// whole clear span at d/2. A span shorter than its supports and end zones gets a
// negative middle zone, written as computed.
std::vector<FilaCad> FilasVigaEstribos(const ModeloViga& v, const DatosProyecto& datos) {
  const bool sismico = datos.OpcionEstribos;
  std::vector<FilaCad> filas;
  for (int i = 1; i <= v.NT; ++i) {
    const double h = Alto(v, i);
    const double d = h - datos.D8;
    const double libre = v.LT[i] - (v.LDer[i] + v.LIzq[i + 1]);
    const double extremo = Separacion(sismico ? d / 4 : d / 2);
    const double zona = sismico ? 2 * h : 0;
    filas.push_back({Texto(v.NombreVigaActual), Entero(i), Doble(extremo), Entero(2),
                     Doble(Separacion(d / 2)), Entero(2), Doble(extremo), Entero(2), Doble(zona),
                     Doble(libre - 2 * zona), Doble(zona), Texto(Diametro), Texto(Diametro),
                     Texto(Diametro)});
  }
  return filas;
}

std::vector<FilaCad> FilasVigaRefTeorico(const ModeloViga& v, const ResumenAcero& r) {
  std::vector<FilaCad> filas;
  for (int i = 1; i <= v.NT; ++i)
    filas.push_back({Texto(v.NombreVigaActual), Entero(0), Entero(i), Doble(r.AsSupIzquierda[i]),
                     Doble(r.AsSupCentro[i]), Doble(r.AsSupDerecha[i]), Doble(r.AsInfIzquierda[i]),
                     Doble(r.AsInfCentro[i]), Doble(r.AsInfDerecha[i])});
  return filas;
}
