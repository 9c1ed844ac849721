#pragma once
// The project data: the single GeneralProyecto row of the open project.
#include <chrono>
#include <string>

struct DatosProyecto {
  std::string Proyecto;
  std::string Propietario;
  std::string Calculista;
  std::string Comentario;
  // Date only, no time of day; a record never given a date holds the zero date of
  // a date column, 30/12/1899, so that it is always stored as a readable date.
  std::chrono::year_month_day Fecha{std::chrono::year{1899} / 12 / 30};
  std::string Cliente;
  bool PPV = false;     // add each span's self weight to its loads
  bool DEFCOR = false;  // include shear deformation in the member stiffness
  double FC = 0;        // concrete strength, kgf/cm2
  double FY = 0;        // reinforcement yield strength, kgf/cm2
  double D8 = 0;        // concrete face to reinforcement, m
  double PesoConcreto = 0;    // kgf/m3
  double CFormaConcreto = 0;  // shear form factor
  double ModuloAcero = 0;     // kgf/cm2
  double PesoAcero = 0;       // kgf/m3
  double CFormaAcero = 0;
  bool OpcionEstribos = false;  // seismic stirrup layout near supports

  bool operator==(const DatosProyecto&) const = default;
};
