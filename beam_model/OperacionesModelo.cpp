#include "OperacionesModelo.h"

#include <algorithm>
#include <string>

#include "ErrorQor.h"
#include "Redondeo.h"

namespace {

// Applies fn to each of the 25 span-load arrays.
template <typename Fn>
void CadaCarga(ModeloViga& m, Fn fn) {
  fn(m.W1); fn(m.Gravedad);
  fn(m.CantW2); fn(m.P); fn(m.Lp);
  fn(m.CantW3); fn(m.W3_); fn(m.La3_); fn(m.Lb3_);
  fn(m.W4); fn(m.W5); fn(m.la5);
  fn(m.CantW6); fn(m.W6_); fn(m.La6_); fn(m.Lb6_);
  fn(m.CantW7); fn(m.W7_); fn(m.La7_); fn(m.Lb7_);
  fn(m.CantW8); fn(m.WIzq8_); fn(m.WDer8_); fn(m.La8_); fn(m.Lb8_);
}

template <typename T>
void Nuevo(std::vector<T>& v, size_t n) {
  v.assign(n, T{});
}

void ListasVacias(ModeloViga& m) {
  m.NumJuntasDesplazadas = 0;
  Nuevo(m.R3, 1); Nuevo(m.XX, 1); Nuevo(m.YY, 1);
  m.NumJuntasRestringidas = 0;
  Nuevo(m.R1, 1); Nuevo(m.Apoyo, 1);
  m.NumJuntasResortes = 0;
  Nuevo(m.R10, 1); Nuevo(m.SH10, 1); Nuevo(m.SV10, 1); Nuevo(m.SM10, 1);
  m.NumAccionesNodales = 0;
  Nuevo(m.R2, 1); Nuevo(m.QC1, 1); Nuevo(m.QC2, 1); Nuevo(m.QC3, 1);
  m.NumTiposDivuz = 0;
  Nuevo(m.B1, 1); Nuevo(m.T1, 1); Nuevo(m.Designacion, 1);
}

void UnTipo(ModeloViga& m, double b, double t) {
  m.NumTiposDivuz = 1;
  Nuevo(m.B1, 2); Nuevo(m.T1, 2); Nuevo(m.Designacion, 2);
  m.B1[1] = b;
  m.T1[1] = t;
}

// Spans and joints counted from NT; raises the overflow error for NT + 1 beyond 16 bits.
size_t Tramos(const ModeloViga& m) {
  if (m.NT < 0) throw ErrorQor(ErrSubindice, "Subíndice fuera del intervalo: número de tramos negativo.");
  return static_cast<size_t>(m.NT);
}
size_t Juntas(const ModeloViga& m) { return static_cast<size_t>(SumaCorta(m.NT, 1)); }

[[noreturn]] void Invalido(const std::string& texto) {
  throw ErrorQor(ErrDatosNoValidos, "La viga no es válida: " + texto);
}

template <typename... V>
void ComprobarLargo(int16_t cuenta, const char* lista, const V&... arreglos) {
  if (cuenta < 0) Invalido("la cantidad de " + std::string(lista) + " es negativa.");
  if (((arreglos.size() < static_cast<size_t>(cuenta) + 1) || ...))
    throw ErrorQor(ErrSubindice, "Subíndice fuera del intervalo en la lista de " + std::string(lista) + ".");
}

void ComprobarJuntas(const std::vector<int16_t>& r, int16_t cuenta, int juntas, const char* lista) {
  for (int k = 1; k <= cuenta; ++k)
    if (r[k] < 0 || r[k] > juntas)
      Invalido("la fila " + std::to_string(k) + " de " + lista + " nombra la junta " +
               std::to_string(r[k]) + ", y la viga tiene las juntas 1 a " + std::to_string(juntas) + ".");
}

void ComprobarCuentas(const std::vector<int16_t>& cant, size_t nt, int tope, int tipo) {
  for (size_t i = 1; i <= nt; ++i)
    if (cant[i] < 0 || cant[i] > tope)
      Invalido("el tramo " + std::to_string(i) + " tiene " + std::to_string(cant[i]) +
               " cargas del tipo " + std::to_string(tipo) + " (de 0 a " + std::to_string(tope) + ").");
}

}  // namespace

void VaciarModelo(ModeloViga& m) {
  const size_t nt = Tramos(m);
  const size_t juntas = Juntas(m);
  Nuevo(m.FMTramo, nt + 1); Nuevo(m.TramoMarcado, nt + 1); Nuevo(m.VT, nt + 1); Nuevo(m.LT, nt + 1);
  Nuevo(m.NombreEje, juntas + 1);
  Nuevo(m.LDer, juntas + 1); Nuevo(m.LIzq, juntas + 1); Nuevo(m.HC, juntas + 1);
  CadaCarga(m, [&](auto& v) { Nuevo(v, nt + 1); });
  ListasVacias(m);
}

void ApoyosPorDefecto(ModeloViga& m) {
  for (int j = 1; j <= m.NT + 1; ++j) {
    m.LDer[j] = 0.15;
    m.LIzq[j] = 0.15;
    m.HC[j] = 0.5;
  }
}

void DimensionarModelo(ModeloViga& m) {
  VaciarModelo(m);
  UnTipo(m, 0, 0);
  for (int i = 1; i <= m.NT; ++i) m.FMTramo[i] = 1.5;
  ApoyosPorDefecto(m);
}

void RedimensionarTramos(ModeloViga& m) {
  const size_t nt = Tramos(m);
  m.FMTramo.resize(nt + 1);
  m.VT.resize(nt + 1);
  m.LT.resize(nt + 1);
  const size_t juntas = Juntas(m);
  m.NombreEje.resize(juntas + 1);
  Nuevo(m.TramoMarcado, nt + 1);
  CadaCarga(m, [&](auto& v) { v.resize(nt + 1); });
  m.LDer.resize(juntas + 1);
  m.LIzq.resize(juntas + 1);
  m.HC.resize(juntas + 1);
}

void ValoresInicialesViga(ModeloViga& m) {
  // Painters and the editor read TramoMarcado(1 .. NT): span 1 keeps its tick, if any.
  const bool marcado = m.TramoMarcado.size() > 1 && m.TramoMarcado[1];
  m.OpcionCarga = 0;
  m.OpcionConcreto = 0;
  m.FMayoracion = 1.5;
  m.NT = 1;
  VaciarModelo(m);
  m.TramoMarcado[1] = marcado;
  UnTipo(m, 0.3, 0.5);
  m.FMTramo[1] = m.FMayoracion;
  m.VT[1] = 1;
  m.LT[1] = 4.0;
  m.NombreEje[1] = "1";
  m.NombreEje[2] = "2";
  m.NumJuntasRestringidas = 2;
  m.R1 = {0, 1, 2};
  m.Apoyo = {0, ApoyoFijo, ApoyoFijo};
  ApoyosPorDefecto(m);
}

void ComprobarModelo(const ModeloViga& m) {
  const size_t nt = Tramos(m);
  const int juntas = Juntas(m);
  ComprobarLargo(m.NT, "tramos", m.LT, m.VT, m.W1, m.Gravedad, m.CantW2, m.P, m.Lp, m.CantW3,
                 m.W3_, m.La3_, m.Lb3_, m.W4, m.W5, m.la5, m.CantW6, m.W6_, m.La6_, m.Lb6_,
                 m.CantW7, m.W7_, m.La7_, m.Lb7_, m.CantW8, m.WIzq8_, m.WDer8_, m.La8_, m.Lb8_);
  ComprobarLargo(static_cast<int16_t>(juntas), "juntas", m.NombreEje, m.LDer, m.LIzq, m.HC);
  ComprobarLargo(m.NumJuntasDesplazadas, "juntas desplazadas", m.R3, m.XX, m.YY);
  ComprobarLargo(m.NumJuntasRestringidas, "juntas restringidas", m.R1, m.Apoyo);
  ComprobarLargo(m.NumJuntasResortes, "juntas con resortes", m.R10, m.SH10, m.SV10, m.SM10);
  ComprobarLargo(m.NumTiposDivuz, "tipos de viga", m.B1, m.T1, m.Designacion);
  ComprobarLargo(m.NumAccionesNodales, "acciones nodales", m.R2, m.QC1, m.QC2, m.QC3);

  ComprobarCuentas(m.CantW2, nt, MaxCargas10, CargaPuntual);
  ComprobarCuentas(m.CantW3, nt, MaxCargas10, CargaUniformeParcial);
  ComprobarCuentas(m.CantW6, nt, MaxCargas5, CargaTriangularDerecha);
  ComprobarCuentas(m.CantW7, nt, MaxCargas5, CargaTriangularIzquierda);
  ComprobarCuentas(m.CantW8, nt, MaxCargas5, CargaTrapezoidalParcial);

  ComprobarJuntas(m.R3, m.NumJuntasDesplazadas, juntas, "las juntas desplazadas");
  ComprobarJuntas(m.R1, m.NumJuntasRestringidas, juntas, "las juntas restringidas");
  ComprobarJuntas(m.R10, m.NumJuntasResortes, juntas, "las juntas con resortes");
  ComprobarJuntas(m.R2, m.NumAccionesNodales, juntas, "las acciones nodales");
  for (int k = 1; k <= m.NumJuntasRestringidas; ++k)
    if (m.Apoyo[k] < ApoyoFijo || m.Apoyo[k] > Empotramiento)
      Invalido("la fila " + std::to_string(k) + " de las juntas restringidas tiene el tipo de apoyo " +
               std::to_string(m.Apoyo[k]) + " (de 1 a 4).");
  for (size_t i = 1; i <= nt; ++i) {
    const int16_t tipo = EnteroCorto(m.VT[i]);
    if (tipo < 0 || tipo > m.NumTiposDivuz)
      Invalido("el tramo " + std::to_string(i) + " usa el tipo de viga " + std::to_string(tipo) +
               ", y la viga tiene los tipos 1 a " + std::to_string(m.NumTiposDivuz) + ".");
  }
}

std::vector<bool> JuntasApoyadas(const ModeloViga& m) {
  const int juntas = std::max(m.NT + 1, 0);
  std::vector<bool> apoyada(size_t(juntas) + 1, false);
  auto apoye = [&](int junta) {
    if (junta >= 1 && junta <= juntas) apoyada[size_t(junta)] = true;
  };
  for (int k = 1; k <= m.NumJuntasRestringidas; ++k)
    if (m.Apoyo[size_t(k)] != RodilloEnY) apoye(m.R1[size_t(k)]);
  for (int k = 1; k <= m.NumJuntasResortes; ++k)
    if (m.SV10[size_t(k)] != 0) apoye(m.R10[size_t(k)]);
  return apoyada;
}
