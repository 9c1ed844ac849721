// travenor-analisis PROYECTO.vig NOMBRE_VIGA [--estaciones K]
// Reads the project data and the named beam, analyses it and prints the results
// as JSON on standard output. Any failure: a one-line Spanish message on
// standard error, nothing on standard output, exit status 1.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "Analisis.h"
#include "ErrorQor.h"
#include "ProyectoViga.h"
#include "SalidaJson.h"

namespace {

constexpr const char* Uso = "Uso: travenor-analisis PROYECTO.vig NOMBRE_VIGA [--estaciones K]";

struct Argumentos {
  std::string proyecto, viga;
  int estaciones = 0;
};

Argumentos LeerArgumentos(int argc, char** argv) {
  Argumentos a;
  if (argc != 3 && argc != 5) throw ErrorQor(ErrDatosNoValidos, Uso);
  a.proyecto = argv[1];
  a.viga = argv[2];
  if (argc == 5) {
    const std::string opcion = argv[3], valor = argv[4];
    char* fin = nullptr;
    const long k = std::strtol(valor.c_str(), &fin, 10);
    if (opcion != "--estaciones" || valor.empty() || *fin != '\0' || k < 1 || k > 100000)
      throw ErrorQor(
          ErrDatosNoValidos,
          std::string("El número de estaciones debe ser un entero de 1 a 100000. ") + Uso);
    a.estaciones = static_cast<int>(k);
  }
  return a;
}

std::string Analizar(const Argumentos& a) {
  BaseDatos bd = AbrirProyecto(a.proyecto);
  if (!ExisteViga(bd, a.viga))
    throw ErrorQor(ErrDatosNoValidos, "El proyecto no tiene la viga \"" + a.viga + "\".");
  ModeloViga viga;
  viga.NombreVigaActual = a.viga;
  LeerViga(bd, viga);
  DatosProyecto datos;
  ResultadosAnalisis resultados;
  AnalizarVigaContinua([&](DatosProyecto& d) { LeerDatosProyecto(bd, d); }, viga, datos,
                       resultados);
  return ResultadosJson(viga, datos, resultados, a.estaciones);
}

int Fallo(std::string mensaje) {
  for (char& c : mensaje)
    if (c == '\n' || c == '\r') c = ' ';
  std::fprintf(stderr, "%s\n", mensaje.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string json = Analizar(LeerArgumentos(argc, argv));
    std::fputs(json.c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : Fallo("No se pudo escribir la salida.");
  } catch (const ErrorQor& e) {
    return Fallo(e.Descripcion());
  } catch (const std::bad_alloc&) {
    return Fallo("Memoria insuficiente.");
  } catch (const std::exception& e) {
    return Fallo(std::string("Error: ") + e.what());
  }
}
