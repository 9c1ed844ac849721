/*
 * Builds the fixture beam for a given span count. Per-span arrays get nt + 1 slots and per-joint
 * arrays nt + 2, with slot 0 unused. Values are derived from the span, joint or slot index, so
 * neighbouring rows differ and a mix-up between them shows after a round trip.
 */
#pragma once
// A beam that fills every table: all row lists, three beam types, and every span
// carrying every load kind at its cap. Lists are in joint order and every joint has
// a vertical support, so the beam reads back equal to itself.
#include <string>

#include "ModeloViga.h"

inline ModeloViga VigaCompleta(const std::string& nombre, int16_t nt) {
  ModeloViga m;
  m.NombreVigaActual = nombre;
  m.NT = nt;
  m.OpcionConcreto = 0;
  m.OpcionCarga = 2;
  m.FMayoracion = 1.4;
  m.FMayoracionTC = 1.7;
  // nt = 3 gives s = 4 span slots and j = 5 joint slots.
  const size_t s = static_cast<size_t>(nt) + 1, j = s + 1;
  m.LT.assign(s, 0); m.VT.assign(s, 0); m.FMTramo.assign(s, 0); m.TramoMarcado.assign(s, false);
  m.NombreEje.assign(j, ""); m.LDer.assign(j, 0); m.LIzq.assign(j, 0); m.HC.assign(j, 0);
  for (int i = 1; i <= nt; ++i) {
    // Lengths cycle from 3.0 to 4.5 m with i % 7, and VT cycles over the three types: span 1 gets
    // 3.25 m and type 2.
    m.LT[i] = 3.0 + 0.25 * (i % 7);
    m.VT[i] = 1 + i % 3;
    m.FMTramo[i] = m.FMayoracion;
  }
  for (size_t k = 1; k < j; ++k) {
    m.NombreEje[k] = "Eje Ñ" + std::to_string(k);
    m.LDer[k] = 0.1 + 0.01 * (k % 5);
    m.LIzq[k] = 0.2 + 0.01 * (k % 3);
    m.HC[k] = 0.45 + 0.05 * (k % 2);
  }
  m.NumTiposDivuz = 3;
  // Slot 0 is the unused placeholder; slots 1 to 3 are the three beam types VT refers to.
  m.B1 = {0, 0.25, 0.3, 0.4};
  m.T1 = {0, 0.5, 0.6, 0.7};
  m.Designacion = {"", "", "", ""};

  // Every joint restrained (kinds 1, 2 and 4 all hold it vertically).
  const int16_t juntas = static_cast<int16_t>(nt + 1);
  const int16_t tipos[] = {ApoyoFijo, RodilloEnX, Empotramiento};
  m.NumJuntasRestringidas = juntas;
  m.R1.assign(j, 0); m.Apoyo.assign(j, 0);
  for (int16_t k = 1; k <= juntas; ++k) {
    m.R1[k] = k;
    // The kind rotates with k % 3: joint 1 gets RodilloEnX, 2 Empotramiento, 3 ApoyoFijo, and so
    // on.
    m.Apoyo[k] = tipos[k % 3];
  }
  m.NumJuntasDesplazadas = 2;
  // The displacement and spring lists name the first and last joints, so both ends of the list
  // range are used.
  m.R3 = {0, 1, juntas}; m.XX = {0, 0.01, -0.02}; m.YY = {0, 0.005, 0.03};
  m.NumJuntasResortes = 2;
  m.R10 = {0, 1, juntas}; m.SH10 = {0, 1e6, 0}; m.SV10 = {0, 2.5e7, 3e5}; m.SM10 = {0, 0, 1.2e4};
  m.NumAccionesNodales = 3;
  m.R2 = {0, 1, 2, juntas}; m.QC1 = {0, 150, 0, -75.5}; m.QC2 = {0, 2000, -300, 0};
  m.QC3 = {0, 0, 10, 20};

  m.W1.assign(s, 0); m.Gravedad.assign(s, 0); m.CantW2.assign(s, 0); m.P.assign(s, {});
  m.Lp.assign(s, {}); m.CantW3.assign(s, 0); m.W3_.assign(s, {}); m.La3_.assign(s, {});
  m.Lb3_.assign(s, {}); m.W4.assign(s, 0); m.W5.assign(s, 0); m.la5.assign(s, 0);
  m.CantW6.assign(s, 0); m.W6_.assign(s, {}); m.La6_.assign(s, {}); m.Lb6_.assign(s, {});
  m.CantW7.assign(s, 0); m.W7_.assign(s, {}); m.La7_.assign(s, {}); m.Lb7_.assign(s, {});
  m.CantW8.assign(s, 0); m.WIzq8_.assign(s, {}); m.WDer8_.assign(s, {}); m.La8_.assign(s, {});
  m.Lb8_.assign(s, {});
  for (int i = 1; i <= nt; ++i) {
    m.W1[i] = 1000 + i;
    // Odd spans get 1 and even spans 0.
    m.Gravedad[i] = static_cast<uint8_t>(i % 2);
    m.W4[i] = 400 + i;
    m.W5[i] = 500 + i;
    m.la5[i] = 0.75;
    m.CantW2[i] = MaxCargas10;
    m.CantW3[i] = MaxCargas10;
    for (int k = 1; k <= MaxCargas10; ++k) {
      // Slots 1 and 2 hold the 32-bit integer extremes; the rest get 100k + i, so every span's
      // values differ.
      m.P[i][k] = (k == 1) ? INT32_MAX : (k == 2 ? INT32_MIN : 100 * k + i);
      m.Lp[i][k] = 0.1 * k;
      m.W3_[i][k] = 300 + k;
      m.La3_[i][k] = 0.05 * k;
      m.Lb3_[i][k] = 0.05 * k + 1;
    }
    m.CantW6[i] = m.CantW7[i] = m.CantW8[i] = MaxCargas5;
    for (int k = 1; k <= MaxCargas5; ++k) {
      m.W6_[i][k] = 600 + k;
      m.La6_[i][k] = 0.1 * k;
      m.Lb6_[i][k] = 0.1 * k + 0.5;
      m.W7_[i][k] = 700 + k;
      m.La7_[i][k] = 0.2 * k;
      m.Lb7_[i][k] = 0.2 * k + 0.5;
      m.WIzq8_[i][k] = 800 + k;
      // The right-hand value mirrors the left with opposite sign, so each trapezoid crosses zero.
      m.WDer8_[i][k] = -800 - k;
      m.La8_[i][k] = 0.3 * k;
      m.Lb8_[i][k] = 0.3 * k + 0.25;
    }
  }
  return m;
}
