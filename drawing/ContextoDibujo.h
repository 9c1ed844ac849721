#pragma once
// What a drawing reads and writes besides its picture: the shared records, reached
// through references so that tests build their own, and the way a failed drawing
// is reported (the windows show a message box; drawing itself has no widgets).
#include <functional>
#include <string>

#include "DatosProyecto.h"
#include "EstadoVista.h"
#include "ModeloViga.h"
#include "ResumenAcero.h"

struct ResultadosAnalisis;

// Shows a failed drawing to the user: the message and the title of an
// exclamation message box.
using InformeError = std::function<void(const std::string& mensaje, const std::string& titulo)>;

struct ContextoDibujo {
  const ModeloViga& viga;
  const DatosProyecto& proyecto;
  ResultadosAnalisis& resultados;  // the design strip and the reactions set NumeroJuntas
  EstadoVista& vista;
  ResumenAcero& resumen;
  InformeError informe;  // when empty, the failure goes to the standard error stream
  // A beam ComprobarModelo refuses is not drawn: the refusal is reported as a failure.
  bool comprobarViga = false;
};
