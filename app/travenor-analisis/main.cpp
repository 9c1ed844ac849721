// travenor-analisis PROYECTO.vig NOMBRE_VIGA [--estaciones K] [--]
// Reads the project data and the named beam, analyses it and prints the results
// as JSON on standard output. Any failure: a one-line Spanish message on
// standard error, nothing on standard output, exit status 1.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ErrorQor.h"
#include "Herramienta.h"
#include "SalidaJson.h"

namespace {

constexpr const char* Uso =
    "Uso: travenor-analisis PROYECTO.vig NOMBRE_VIGA [--estaciones K] (\"--\" antes de un "
    "nombre que empiece por \"--\")";
// The whole JSON is built before anything is printed, so that a failure prints
// nothing; about 150 bytes a station keep this bound near 150 MB.
constexpr long long MaximoEstaciones = 1000000;

struct Argumentos {
  std::string proyecto, viga;
  int estaciones = 0;
};

Argumentos LeerArgumentos(int argc, char** argv) {
  const LineaOrdenes l = LeaLineaOrdenes(argc, argv, {"--estaciones"}, {}, Uso);
  if (l.posicionales.size() != 2) throw ErrorQor(ErrDatosNoValidos, Uso);
  Argumentos a{l.posicionales[0], l.posicionales[1]};
  if (const auto k = l.valores.find("--estaciones"); k != l.valores.end()) {
    const std::string& valor = k->second;
    char* fin = nullptr;
    const long n = std::strtol(valor.c_str(), &fin, 10);
    if (valor.empty() || *fin != '\0' || n < 1 || n > 100000)
      throw ErrorQor(ErrDatosNoValidos,
                     std::string("El número de estaciones debe ser un entero de 1 a 100000. ") + Uso);
    a.estaciones = static_cast<int>(n);
  }
  return a;
}

void LimiteEstaciones(const ModeloViga& viga, int estaciones) {
  const long long total = static_cast<long long>(viga.NT) * (estaciones + 1LL);
  if (estaciones > 0 && total > MaximoEstaciones)
    throw ErrorQor(ErrDatosNoValidos,
                   "La viga tiene " + std::to_string(viga.NT) + " tramos: con " +
                       std::to_string(estaciones) + " estaciones por tramo serían " +
                       std::to_string(total) + " estaciones, más que el máximo de " +
                       std::to_string(MaximoEstaciones) + ".");
}

}  // namespace

int main(int argc, char** argv) {
  return EjecuteHerramienta([&] {
    const Argumentos a = LeerArgumentos(argc, argv);
    const VigaAnalizada v = AnaliceVigaDelProyecto(
        a.proyecto, a.viga, [&](const ModeloViga& viga) { LimiteEstaciones(viga, a.estaciones); });
    const std::string json = ResultadosJson(v.viga, v.datos, v.resultados, a.estaciones);
    if (std::fputs(json.c_str(), stdout) < 0 || std::fflush(stdout) != 0)
      throw ErrorQor(ErrRuta, "No se pudo escribir la salida.");
  });
}
