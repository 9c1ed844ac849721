#pragma once
// A project of its own with concrete beams built by hand, a CAD project target
// beside it, and the CAD project read back through the sqlite3 shell.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CadExportar.h"
#include "OperacionesModelo.h"
#include "ProyectoPrueba.h"
#include "VigaPrueba.h"

// A concrete beam on a support at every joint, support widths `ancho` each side of
// every joint, depth 0.5 under it, a uniform load on every span.
inline ModeloViga VigaCad(const std::string& nombre, const std::vector<double>& luces,
                          double b = 0.3, double h = 0.5, double ancho = 0.15) {
  ModeloViga v = VigaDeTramos(luces, b, h);
  v.NombreVigaActual = nombre;
  v.FMayoracion = 1.5;
  for (int j = 1; j <= v.NT + 1; ++j) {
    Apoyar(v, j, j == 1 ? ApoyoFijo : RodilloEnX);
    v.NombreEje[j] = std::string(1, char('A' + j - 1));
    v.LIzq[j] = v.LDer[j] = ancho;
    v.HC[j] = 0.5;
  }
  for (int i = 1; i <= v.NT; ++i) v.W1[i] = 2000;
  return v;
}

class CadPrueba : public ProyectoPrueba {
 protected:
  void SetUp() override {
    ProyectoPrueba::SetUp();
    DatosProyecto d = DatosDePrueba();
    d.Proyecto = "Torre Sur";
    d.Cliente = "Cliente Ñ";
    d.Propietario = "Dueño";
    d.Calculista = "Ing. Pérez";
    EscribirDatosProyecto(p_.BDProyecto, d);
    destino_ = (dir_ / "Obra.Cad").string();
  }

  // Stores the beam, as new or over its earlier self.
  void Guarde(const ModeloViga& m) {
    p_.VigaNueva = !ExisteViga(p_.BDProyecto, m.NombreVigaActual);
    SalvarViga(p_, m);
  }

  void Datos(bool sismico, double d8) {
    DatosProyecto d;
    LeerDatosProyecto(p_.BDProyecto, d);
    d.OpcionEstribos = sismico;
    d.D8 = d8;
    EscribirDatosProyecto(p_.BDProyecto, d);
  }

  PedidoCad Pedido(ModoCad modo, ApoyoCad apoyo = ApoyoCad::SobreDivuz) const {
    PedidoCad p;
    p.destino = destino_;
    p.plantilla = std::string(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/ImagenCAD8.qor";
    p.modo = modo;
    p.apoyo = apoyo;
    p.hoy = [] { return std::chrono::year(2025) / 1 / 9; };
    return p;
  }

  ResultadoCad Exporte(const std::vector<std::string>& nombres, ModoCad modo,
                       ApoyoCad apoyo = ApoyoCad::SobreDivuz) {
    std::vector<FilaExportar> filas;
    for (const auto& n : nombres) filas.push_back({n, true});
    return ExportarVigasCAD(p_.BDProyecto, filas, Pedido(modo, apoyo));
  }

  // The rows of a query on the CAD project, as the sqlite3 shell prints them
  // ("|" between fields).
  std::vector<std::string> Consulta(const std::string& sql) const {
    QProcess shell;
    shell.start(SQLITE3_SHELL, {"-bail", QString::fromStdString(destino_), QString::fromStdString(sql)});
    EXPECT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    std::vector<std::string> filas;
    std::istringstream salida(shell.readAllStandardOutput().toStdString());
    for (std::string linea; std::getline(salida, linea);) filas.push_back(linea);
    return filas;
  }
  // An SQL text literal of the shell's query, quotes doubled.
  static std::string Literal(const std::string& texto) {
    std::string r = "'";
    for (char c : texto) r += c == '\'' ? std::string("''") : std::string(1, c);
    return r + "'";
  }
  // Rows holding exactly this name (byte for byte).
  int Cuenta(const std::string& tabla, const std::string& nombre) const {
    return std::stoi(Consulta("SELECT count(*) FROM " + tabla + " WHERE Nombre = " + Literal(nombre))[0]);
  }
  void EjecuteCad(const std::string& sql) const { Consulta(sql); }

  std::string Bytes(const std::string& ruta) const {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // The files of the test folder, so that no temporary file is left behind.
  std::vector<std::string> Archivos() const {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }

  std::string destino_;
};
