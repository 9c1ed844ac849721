/*
 * Keeps the beam model's arrays sized to its counts as the editor loads a beam and as count fields
 * change. All arrays are 1-based with slot 0 unused. Dimensione sizes each one, keeping existing
 * entries and zero-filling new ones. The model's rules for defaults are applied here: types, the
 * load factor, support kinds and support dimensions.
 */
#include "ModeloEditor.h"

#include <algorithm>

#include "OperacionesModelo.h"

namespace {

// Resizes each vector to max(ultimo, 0) + 1 so that indices 1..ultimo are valid. For example,
// ultimo 3 gives size 4, and a negative count gives size 1.
template <class... Vectores>
void Dimensione(int ultimo, Vectores&... v) {
  (v.resize(size_t(std::max(ultimo, 0)) + 1), ...);
}

}  // namespace

void AjusteModeloEditor(ModeloViga& m) {
  const int nt = m.NT;
  // Joint arrays need one entry more than the spans: nt spans have nt + 1 joints.
  Dimensione(nt + 1, m.NombreEje, m.LIzq, m.LDer, m.HC);
  Dimensione(nt, m.LT, m.VT, m.FMTramo);
  m.TramoMarcado.assign(size_t(std::max(nt, 0)) + 1, false);
  Dimensione(m.NumJuntasDesplazadas, m.R3, m.XX, m.YY);
  Dimensione(m.NumJuntasRestringidas, m.R1, m.Apoyo);
  Dimensione(m.NumJuntasResortes, m.R10, m.SH10, m.SV10, m.SM10);
  // With no types, type 1 is created as 0.30 x 0.50 before the general resize below keeps it.
  if (m.NumTiposDivuz <= 0) {
    m.NumTiposDivuz = 1;
    Dimensione(1, m.B1, m.T1, m.Designacion);
    m.B1[1] = 0.3;
    m.T1[1] = 0.5;
  }
  Dimensione(m.NumTiposDivuz, m.B1, m.T1, m.Designacion);
  if (m.OpcionConcreto == 0) {
    for (int t = 1; t <= m.NumTiposDivuz; ++t) {
      if (m.B1[size_t(t)] == 0) m.B1[size_t(t)] = 0.3;
      if (m.T1[size_t(t)] == 0) m.T1[size_t(t)] = 0.5;
    }
  }
  // The nodal actions keep their arrays; only a short one is lengthened.
  if (m.R2.size() <= size_t(m.NumAccionesNodales))
    Dimensione(m.NumAccionesNodales, m.R2, m.QC1, m.QC2, m.QC3);
  // Every span's factor is reset to the beam's, not only new spans.
  for (int i = 1; i <= nt; ++i) {
    if (m.VT[size_t(i)] == 0) m.VT[size_t(i)] = 1;
    m.FMTramo[size_t(i)] = m.FMayoracion;
  }
  const std::vector<bool> apoyada = JuntasApoyadas(m);
  for (int j = 1; j <= nt + 1; ++j)
    if (!apoyada[size_t(j)]) m.LIzq[size_t(j)] = m.LDer[size_t(j)] = m.HC[size_t(j)] = 0;
}

void CambieTramos(ModeloViga& m, int tramos) {
  // The old size marks where new spans start. Going from 3 spans (size 4) to 5, only indices 4 and
  // 5 get the beam's factor.
  const size_t antes = m.FMTramo.size();
  m.NT = int16_t(tramos);
  RedimensionarTramos(m);
  for (size_t i = 1; i < m.VT.size(); ++i) {
    if (m.VT[i] == 0) m.VT[i] = 1;
    if (i >= antes) m.FMTramo[i] = m.FMayoracion;
  }
}

void CambieLista(ModeloViga& m, ListaEditor lista, int cuenta) {
  switch (lista) {
    case ListaEditor::Desplazadas:
      m.NumJuntasDesplazadas = int16_t(cuenta);
      return Dimensione(cuenta, m.R3, m.XX, m.YY);
    case ListaEditor::Restringidas:
      m.NumJuntasRestringidas = int16_t(cuenta);
      Dimensione(cuenta, m.R1, m.Apoyo);
      // New rows arrive with kind 0. Existing kinds are left as they are.
      for (int k = 1; k <= cuenta; ++k)
        if (m.Apoyo[size_t(k)] == 0) m.Apoyo[size_t(k)] = ApoyoFijo;
      return;
    case ListaEditor::Resortes:
      m.NumJuntasResortes = int16_t(cuenta);
      return Dimensione(cuenta, m.R10, m.SH10, m.SV10, m.SM10);
    case ListaEditor::Acciones:
      m.NumAccionesNodales = int16_t(cuenta);
      return Dimensione(cuenta, m.R2, m.QC1, m.QC2, m.QC3);
  }
}

void CambieTipos(ModeloViga& m, int cuenta, bool secciones) {
  // An empty type list becomes one type, and every span's type is cleared so the loop below gives
  // each one type 1.
  if (cuenta <= 0) {
    cuenta = 1;
    m.VT.assign(size_t(std::max<int>(m.NT, 0)) + 1, 0.0);
  }
  m.NumTiposDivuz = int16_t(cuenta);
  for (size_t i = 1; i < m.VT.size(); ++i)
    if (m.VT[i] == 0 || m.VT[i] > cuenta) m.VT[i] = 1;
  Dimensione(cuenta, m.B1, m.T1, m.Designacion);
  if (!secciones) return;
  for (int t = 1; t <= cuenta; ++t) {
    if (m.B1[size_t(t)] == 0) m.B1[size_t(t)] = 0.3;
    if (m.T1[size_t(t)] == 0) m.T1[size_t(t)] = 0.5;
  }
}

// Span i runs from joint i to joint i + 1.
QString EtiquetaTramo(const ModeloViga& m, int tramo) {
  return QString::fromStdString(m.NombreEje[size_t(tramo)]) + " - " +
         QString::fromStdString(m.NombreEje[size_t(tramo) + 1]);
}
