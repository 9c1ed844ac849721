#pragma once
// A project file of its own for each test: a copy of the empty template the build
// makes, with its project data row, opened with its beam list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ErrorPrueba.h"
#include "ProyectoViga.h"

// A file's bytes, to show that an action left it as it was.
inline std::string Bytes(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class ProyectoPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    dir_ = fs::temp_directory_path() /
           ("travenor_proyecto_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ruta_ = (dir_ / "Prueba.vig").string();
    fs::copy_file(std::string(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/ImagenViga.qor", ruta_);
    p_.BDProyecto = AbrirProyecto(ruta_);
    DatosProyecto d;
    d.Proyecto = "Edificio";
    d.Fecha = std::chrono::year(2024) / 3 / 5;
    d.FC = 250;
    d.FY = 4200;
    d.ModuloAcero = 2.1e6;
    EscribirDatosProyecto(p_.BDProyecto, d);
    AbrirRegistrosProyecto(p_);
  }
  void TearDown() override {
    p_.BDProyecto.Cerrar();
    std::filesystem::remove_all(dir_);
  }

  void Nueva(const ModeloViga& m) {
    p_.VigaNueva = true;
    SalvarViga(p_, m);
  }
  ModeloViga Leer(const std::string& nombre) {
    ModeloViga m;
    m.NombreVigaActual = nombre;
    LeerViga(p_.BDProyecto, m);
    return m;
  }
  // Rows holding exactly this name (byte for byte) in one table.
  int Filas(std::string_view tabla, const std::string& nombre) {
    Sentencia s(p_.BDProyecto, "SELECT count(*) FROM " + std::string(tabla) + " WHERE NombreViga = ?1");
    s.Enlazar(1, nombre);
    s.Paso();
    return s.Largo(0);
  }
  int Filas(std::string_view tabla) {
    Sentencia s(p_.BDProyecto, "SELECT count(*) FROM " + std::string(tabla));
    s.Paso();
    return s.Largo(0);
  }
  // Every row of the ten tables, as text, in storage order.
  std::map<std::string, std::vector<std::string>> Volcado() {
    std::map<std::string, std::vector<std::string>> r;
    for (std::string_view t : TablasProyecto) {
      Sentencia s(p_.BDProyecto, "SELECT * FROM " + std::string(t) + " ORDER BY rowid");
      auto& filas = r[std::string(t)];
      while (s.Paso()) {
        std::string fila;
        for (int i = 0; i < s.Columnas(); ++i)
          fila += (s.Nula(i) ? std::string("NULL") : s.Texto(i)) + "|";
        filas.push_back(fila);
      }
    }
    return r;
  }
  std::vector<std::string> Lista() {
    std::vector<std::string> r;
    if (p_.RsDivuz.Cantidad() == 0) return r;
    const int pos = p_.RsDivuz.Posicion();
    for (p_.RsDivuz.MoverPrimero(); !p_.RsDivuz.AlFinal(); p_.RsDivuz.MoverSiguiente())
      r.push_back(p_.RsDivuz.Texto("NombreViga"));
    if (pos >= 0) p_.RsDivuz.FijarPosicion(pos);
    return r;
  }

  std::filesystem::path dir_;
  std::string ruta_;
  ProyectoAbierto p_;
};

